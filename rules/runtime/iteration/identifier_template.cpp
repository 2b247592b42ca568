/*
 * Turns text or concrete identifiers into templates whose positions hold a number, a range or a
 * marker to be filled from an iteration state. The builder collects the parts, and `build` derives
 * the start occurrence and the flags from them. `fromTemplate` later resolves a non-repeatable
 * template against a state. A semantic index may itself be a template for a key field, so parsing
 * and resolving call each other recursively. Position 0 of the ranges and index tuples belongs to
 * the Untersachbereich, and the indices follow.
 */
#include "rules/runtime/iteration/identifier_template.h"

#include "rules/runtime/values/strings.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace dravikrules_39_0 {
namespace {

// Text that is not an integer throws and never yields a default index.
long parseIndex(std::string_view text)
{
    const std::optional<int> index = alsGanzzahl(text);
    if (!index) {
        throw boost::bad_lexical_cast(typeid(std::string), typeid(long));
    }
    return *index;
}

// Reads "3-7" as 3 to 7. In "5" no hyphen is found, so both ends take the whole text and become 5.
IndexBereich parseBereich(std::string_view text)
{
    if (text == "e") {
        return {IndexAusZustand, IndexAusZustand};
    }
    // These negative numbers are single values. They must be caught here, or their minus sign
    // would be taken for the separator of a range.
    if (text == "-2" || text == "-4" || text == "-6") {
        return {parseIndex(text), parseIndex(text)};
    }
    return {parseIndex(text.substr(0, text.find('-'))), parseIndex(text.substr(text.rfind('-') + 1))};
}

/// Cuts the text at the first separator, and answers what followed it.
std::optional<std::string_view> trenneAb(std::string_view& text, std::string_view trenner)
{
    const std::size_t position = text.find(trenner);
    if (position == std::string_view::npos) {
        return std::nullopt;
    }
    // `exchange` shortens the caller's text and returns the old view, from which the rest is cut.
    // "A->B" leaves "A" and answers "B".
    return std::exchange(text, text.substr(0, position)).substr(position + trenner.size());
}

bool haengtVomZustandAb(const IndexBereich& bereich)
{
    return bereich.von == IndexAusZustand || bereich.von == IndexSchluesselPosition || bereich.von == IndexSemantisch;
}

} // namespace

// The template is held by pointer because it contains a semantic index of its own. Copies share
// it.
SemanticIndexTemplate::SemanticIndexTemplate(RtIdentifierTemplate schluesselFeld)
    : template_(std::make_shared<RtIdentifierTemplate>(std::move(schluesselFeld)))
{}

SemanticIndexTemplate SemanticIndexTemplate::ausSpec(const Formmodell& modell, const SemanticIndexSpec& spec)
{
    if (spec.istIdentifier()) {
        return SemanticIndexTemplate(RtIdentifierTemplate::ausIdentifier(modell, *spec.getIdentifier()));
    }
    return SemanticIndexTemplate(spec);
}

// Empty or quoted text is a fixed key, anything else a template for the key field. An empty text
// and a lone quotation mark both give the empty key, which also keeps the unquoting away from
// texts that are too short for it.
SemanticIndexTemplate SemanticIndexTemplate::parse(const Formmodell& modell, std::string_view text)
{
    if (text.empty() || text.starts_with('"')) {
        return SemanticIndexTemplate(std::string(text.size() < 2 ? "" : ohneAnfuehrungszeichen(text)));
    }
    return SemanticIndexTemplate(RtIdentifierTemplate::parse(modell, text));
}

// A template needs a state to be resolved. With the empty state, as `build` passes it, the stored
// spec is answered instead. A repeatable key field makes `fromTemplate` throw.
SemanticIndexSpec SemanticIndexTemplate::aufloesen(const IterationState& zustand) const
{
    if (template_ == nullptr || zustand.istLeer()) {
        return spec_;
    }
    return SemanticIndexSpec(alsIdentifier(fromTemplate(*template_, zustand)));
}

std::strong_ordering SemanticIndexTemplate::operator<=>(const SemanticIndexTemplate& b) const
{
    // Compares the contents, not the pointers, so separately built but equal templates are
    // equivalent.
    if (template_ != nullptr && b.template_ != nullptr) {
        return *template_ <=> *b.template_;
    }
    // None, then a template, then a fixed spec.
    const auto nachSpec = spec_ <=> b.spec_;
    return std::is_neq(nachSpec) ? nachSpec : (template_ != nullptr) <=> (b.template_ != nullptr);
}

// "/A/B@e@1@1-3->K#/C@e@e" gives the name "/A/B", the Untersachbereich from the state, the indices
// 1 and 1 to 3, the text "K" and the key field "/C@e@e".
RtIdentifierTemplate RtIdentifierTemplate::parse(const Formmodell& modell, std::string_view text)
{
    RtIdentifierTemplateBuilder builder(modell);
    // This must be cut off first, since the key field after it may contain "->" and "@" itself.
    // The arrow must go before the ranges are read, because its hyphen would look like a range
    // separator.
    if (const auto semantik = trenneAb(text, "#")) {
        builder.setSemanticIndexTemplate(SemanticIndexTemplate::parse(modell, *semantik));
    }
    if (const auto kategorie = trenneAb(text, "->")) {
        builder.setText(std::string(*kategorie));
    }
    const std::vector<std::string> teile = split(trimme(text, " "), '@');
    builder.setName(teile.front());
    for (std::size_t i = 1; i < teile.size(); ++i) {
        const auto [von, bis] = parseBereich(teile[i]);
        if (i == 1) {
            builder.setUntersachbereichBereich(von, bis);
        } else {
            builder.addIndexBereich(von, bis);
        }
    }
    return builder.build();
}

RtIdentifierTemplate RtIdentifierTemplate::ausIdentifier(const Formmodell& modell,
                                                         const RtInternalIdentifier& identifier)
{
    RtIdentifierTemplateBuilder builder(modell);
    builder.setName(identifier.getPfad()).setUntersachbereich(identifier.getUntersachbereich());
    for (const long index : identifier.getIndizes()) {
        builder.addIndex(index);
    }
    return builder.setText(identifier.getKategorie()).build();
}

// The filter takes no part, so templates that differ only in it are equivalent, also as keys of an
// ordered container.
std::strong_ordering RtIdentifierTemplate::operator<=>(const RtIdentifierTemplate& b) const
{
    return std::tie(getName(), bereiche_, semanticIndexTemplate_, getText()) <=>
           std::tie(b.getName(), b.bereiche_, b.semanticIndexTemplate_, b.getText());
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setName(std::string_view name)
{
    return setElement(holeElement(modell_, name));
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setElement(const ElementInfo& element)
{
    // Borrowed, and `build` hands the pointer on. The element must outlive the builder and its
    // templates.
    element_ = &element;
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setUntersachbereichBereich(long von, long bis)
{
    // Replaces the first range, whereas `addIndexBereich` appends. The call order of the two
    // therefore does not matter, but that of the indices does.
    bereiche_.front() = {von, bis};
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::addIndexBereich(long von, long bis)
{
    bereiche_.push_back({von, bis});
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setText(std::string text)
{
    text_ = std::move(text);
    return *this;
}

RtIdentifierTemplateBuilder&
RtIdentifierTemplateBuilder::setSemanticIndexTemplate(SemanticIndexTemplate semanticIndexTemplate)
{
    semanticIndexTemplate_ = std::move(semanticIndexTemplate);
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setSemanticIndexTemplateAusSchluessel(std::string schluessel)
{
    return setSemanticIndexTemplate(SemanticIndexTemplate(std::move(schluessel)));
}

RtIdentifierTemplateBuilder&
RtIdentifierTemplateBuilder::setSemanticIndexTemplateAusTemplate(RtIdentifierTemplate schluesselFeld)
{
    return setSemanticIndexTemplate(SemanticIndexTemplate(std::move(schluesselFeld)));
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setFilter(const IIterationFilter* filter)
{
    // Not owned, and passed on to the built templates like the element.
    filter_ = filter;
    return *this;
}

// Replaces element, text and all ranges, including those added before. The builder's own semantic
// index and filter stay as they are.
RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::uebernimmTemplate(const RtIdentifierTemplate& vorlage)
{
    bereiche_ = vorlage.bereiche_;
    return setElement(vorlage.getElement()).setText(vorlage.getText());
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::ersetzeAusZustand(long wert)
{
    // The first range, the Untersachbereich, is skipped and keeps its marker. Of "e", "e", 2 with
    // the value 5 there remain "e", 5, 2.
    for (IndexBereich& bereich : std::span(bereiche_).subspan(1)) {
        if (bereich.von == IndexAusZustand) {
            bereich = {wert, wert};
        }
    }
    return *this;
}

// Leaves the builder unchanged, so it can be altered and used again.
RtIdentifierTemplate RtIdentifierTemplateBuilder::build() const
{
    if (element_ == nullptr) {
        throw std::logic_error("A template needs a name.");
    }
    RtIdentifierTemplate vorlage;
    // The start occurrence takes the lower end of each range, with markers left unresolved because
    // no state is known yet.
    vorlage.anfang_ = {element_, {}, text_, semanticIndexTemplate_.aufloesen({})};
    for (const IndexBereich& bereich : bereiche_) {
        vorlage.anfang_.tupel.push_back(bereich.von);
        vorlage.wiederholbar_ = vorlage.wiederholbar_ || bereich.von != bereich.bis;
    }
    vorlage.bereiche_ = bereiche_;
    vorlage.semanticIndexTemplate_ = semanticIndexTemplate_;
    vorlage.filter_ = filter_;
    // Such a template names the same occurrence whatever the state: it has one value per position,
    // no filter, no key field to look up and no marker.
    vorlage.fest_ = !vorlage.wiederholbar_ && filter_ == nullptr && semanticIndexTemplate_.getTemplate() == nullptr &&
                    std::ranges::none_of(bereiche_, haengtVomZustandAb);
    return vorlage;
}

Vorkommen fromTemplate(const RtIdentifierTemplate& vorlage, const IterationState& zustand)
{
    if (vorlage.istWiederholbar()) {
        throw std::invalid_argument("Internal error: the method must not be called for repeatable templates!");
    }
    Vorkommen vorkommen{
        &vorlage.getElement(), {}, vorlage.getText(), vorlage.getSemanticIndexTemplate().aufloesen(zustand)};
    for (const IndexBereich& bereich : vorlage.getBereiche()) {
        // The tuple grows by one per round, so its size is the current position and selects the
        // matching index of the state. Ranges 0, 1, "e" with the state's 0, 4, 7 give 0, 1, 7.
        long index = bereich.von == IndexAusZustand ? zustand.getIndex(vorkommen.tupel.size()) : bereich.von;
        // The marker may come from the template or from the state. Both forms end as
        // `IndexSemantisch`, and the state's key is used unless the template brought its own spec.
        if (index == IndexSchluesselPosition || index == IndexSemantisch) {
            index = IndexSemantisch;
            if (vorkommen.spec.istKeine()) {
                vorkommen.spec = SemanticIndexSpec(zustand.getSchluessel());
            }
        }
        vorkommen.tupel.push_back(index);
    }
    return vorkommen;
}

// Takes over all indices of the state for another element. If one of them marks the key position,
// it becomes semantic, and a spec given by the caller wins over the state's key.
Vorkommen fromIterationState(const ElementInfo& element, const IterationState& zustand, std::string kategorie,
                             SemanticIndexSpec spec)
{
    if (zustand.getIndizes().empty()) {
        throw std::out_of_range("The empty iteration state names no occurrence of '" + element.pfad + "'.");
    }
    Vorkommen vorkommen{&element, zustand.getIndizes(), std::move(kategorie), std::move(spec)};
    if (const auto index = std::ranges::find(vorkommen.tupel, IndexSchluesselPosition);
        index != vorkommen.tupel.end()) {
        *index = IndexSemantisch;
        if (vorkommen.spec.istKeine()) {
            vorkommen.spec = SemanticIndexSpec(zustand.getSchluessel());
        }
    }
    return vorkommen;
}

} // namespace dravikrules_39_0
