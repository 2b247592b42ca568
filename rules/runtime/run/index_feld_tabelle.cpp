/*
 * Resolves the key value of an index field to the occurrence of the group that holds it.
 * Registering values fills two tables, both addressed by group position and the indices above the
 * group: one maps keys to occurrences, the other collects the occurrences seen. A separate count
 * tracks excluded index fields. The queries read these tables as they stand, so values have to be
 * registered before a lookup can find them.
 */
#include "rules/runtime/run/index_feld_tabelle.h"

#include "rules/meta/formats/format_string.h"

#include <algorithm>

namespace dravikrules_39_0 {
namespace {

/// An index field's indices end with the occurrence of its group and its own row.
constexpr std::size_t IndizesAbGruppe = 2;

// The size test matters to `registriereSchluessel`, which reads the second index from the end.
bool istIndexFeld(const Vorkommen& vorkommen)
{
    const FeldInfo* feld = vorkommen.element->alsFeld();
    return feld != nullptr && feld->beschreibung->indexField && feld->eltern != nullptr &&
           vorkommen.getIndizes().size() >= IndizesAbGruppe;
}

Indizes praefixVon(const Vorkommen& indexFeld)
{
    const IndexSpan indizes = indexFeld.getIndizes();
    // Indices (3,5,1) give the prefix (3). The `max` keeps the unsigned subtraction from wrapping
    // when there are fewer than two indices; the prefix is then empty.
    return kopiereIndizes(indizes, 0, std::max(indizes.size(), IndizesAbGruppe) - IndizesAbGruppe);
}

std::string_view ohneAmEnde(std::string_view text, char zeichen)
{
    // If the text consists of `zeichen` only, the search yields `npos`, and adding 1 wraps to 0,
    // which leaves an empty text.
    return text.substr(0, text.find_last_not_of(zeichen) + 1);
}

} // namespace

void IndexFeldTabelle::registriereWert(const Vorkommen& vorkommen, std::string_view wert)
{
    if (istIndexFeld(vorkommen)) {
        registriereSchluessel(vorkommen, wert);
    }
    // Applies to every value, not just to keys: any value below a group shows that this occurrence
    // of the group exists.
    if (modell_.hatIndexFelder()) {
        registriereVorkommen(vorkommen);
    }
}

void IndexFeldTabelle::registriereSchluessel(const Vorkommen& indexFeld, std::string_view wert)
{
    const FeldInfo& feld = *indexFeld.element->alsFeld();
    SchluesselMap& schluessel = schluesselTabelle_[{feld.eltern->position, praefixVon(indexFeld)}];
    // A key registered again under the same prefix replaces the earlier occurrence, so the last
    // one wins.
    schluessel[normalisiereSchluessel(feld, wert)] = indexFeld.tupel[indexFeld.tupel.size() - IndizesAbGruppe];
}

void IndexFeldTabelle::registriereVorkommen(const Vorkommen& vorkommen)
{
    const IndexSpan indizes = vorkommen.getIndizes();
    const ElementInfo& element = *vorkommen.element;
    // Climbs from the element's own group to the root, so one value registers its occurrence in
    // each enclosing group that has index fields.
    for (auto* gruppe = element.istFeld ? element.eltern : element.alsContainer(); gruppe; gruppe = gruppe->eltern) {
        // A group with two entries in `maxIndices` has level 1: from (3,5,1) it takes the prefix
        // (3) and the number 5. Without entries the subtraction wraps to a huge value, which the
        // comparison with the size below rejects.
        const std::size_t ebene = gruppe->maxIndices.size() - 1;
        if (!gruppe->indexFelder.empty() && ebene < indizes.size()) {
            vorkommenTabelle_[{gruppe->position, Indizes(indizes.first(ebene))}].insert(indizes[ebene]);
        }
    }
}

void IndexFeldTabelle::registriereAusgeschlossen(const Vorkommen& vorkommen)
{
    if (istIndexFeld(vorkommen)) {
        ++ausgeschlosseneIndexFelder_[{vorkommen.element->position, praefixVon(vorkommen)}];
    }
}

bool IndexFeldTabelle::istEinmalAusgeschlossen(const Vorkommen& indexFeld) const
{
    // True for a count of exactly one; no exclusion and two exclusions both answer false.
    const auto eintrag = ausgeschlosseneIndexFelder_.find({indexFeld.element->position, praefixVon(indexFeld)});
    return eintrag != ausgeschlosseneIndexFelder_.end() && eintrag->second == 1;
}

long IndexFeldTabelle::vorkommenZuSchluessel(const ContainerInfo& gruppe, IndexSpan praefix,
                                             std::string_view schluessel) const
{
    const SchluesselMap* tabelle = schluesselMap(gruppe, praefix);
    if (tabelle == nullptr) {
        return IndexNichtGefunden;
    }
    // Only a group with a single index field settles which format normalises the key; otherwise
    // the text is looked up as given.
    const auto eintrag = gruppe.indexFelder.size() == 1
                             ? tabelle->find(normalisiereSchluessel(*gruppe.indexFelder.front(), schluessel))
                             : tabelle->find(schluessel);
    return eintrag == tabelle->end() ? IndexNichtGefunden : eintrag->second;
}

const IndexFeldTabelle::SchluesselMap* IndexFeldTabelle::schluesselMap(const ContainerInfo& gruppe,
                                                                       IndexSpan praefix) const
{
    const auto eintrag = schluesselTabelle_.find({gruppe.position, Indizes(praefix)});
    return eintrag == schluesselTabelle_.end() ? nullptr : &eintrag->second;
}

std::set<std::string_view> IndexFeldTabelle::indexFeldPfade(const ContainerInfo& gruppe)
{
    std::set<std::string_view> pfade;
    // Includes the index fields of all enclosing groups; the set drops repeated paths.
    for (const ContainerInfo* container = &gruppe; container != nullptr; container = container->eltern) {
        for (const FeldInfo* feld : container->indexFelder) {
            pfade.insert(feld->pfad);
        }
    }
    return pfade;
}

std::vector<Vorkommen> IndexFeldTabelle::indexFelderMitStandardwert() const
{
    std::vector<Vorkommen> felder;
    for (const auto& [ort, nummern] : vorkommenTabelle_) {
        const ContainerInfo& gruppe = *modell_.getElement(ort.first).alsContainer();
        // A default can stand for a key only where the prefix has a single occurrence; with two,
        // both would get the same key.
        if (nummern.size() != 1 || !keineSchluessel(gruppe, ort.second)) {
            continue;
        }
        Indizes indizes = ort.second;
        // Prefix (3) with the only occurrence 4 becomes (3,4,1): the group's occurrence, then row
        // 1 of the field.
        indizes.insert(indizes.end(), {*nummern.begin(), 1});
        for (const FeldInfo* feld : gruppe.indexFelder) {
            if (hatStandardwert(*feld) && !feld->beschreibung->explicitlyMandatory) {
                felder.push_back(alsVorkommen(*feld, KeinUntersachbereich, indizes));
            }
        }
    }
    return felder;
}

std::string_view IndexFeldTabelle::standardwert(const FeldInfo& feld)
{
    // A format that is not a text format yields an empty default.
    const FormatDefinitionString* text = alsTextFormat(*feld.format);
    return text != nullptr ? text->getSValue() : "";
}

// Gives equal numbers one spelling, so that registering and looking up meet at the same key. With
// ',' as separator "-007,50" becomes "-7,5" and "0,5" becomes ",5". Empty text and other formats
// stay unchanged.
std::string IndexFeldTabelle::normalisiereSchluessel(const FeldInfo& feld, std::string_view text) const
{
    if (text.empty() || feld.format->getFormatTyp() != FormatTyp::Zahl) {
        return std::string(text);
    }
    const bool negativ = text.starts_with('-');
    // Removes the minus sign together with the leading zeros; it is put back at the end. For "000"
    // the search finds nothing, and `min` limits the cut to the whole text.
    text.remove_prefix(std::min(text.find_first_not_of('0', negativ ? 1 : 0), text.size()));
    // Trailing zeros go only when there is a separator, so "100" keeps its value. The zeros have
    // to go before the separator: "7,00" becomes "7," and then "7".
    if (const char trenner = modell_.getDatenart().dezimaltrenner; text.find(trenner) != std::string_view::npos) {
        text = ohneAmEnde(ohneAmEnde(text, '0'), trenner);
    }
    // Nothing is left of a zero in any spelling, so "-0,00" also ends as "0", without its sign.
    return text.empty() ? "0" : (negativ ? "-" : "") + std::string(text);
}

} // namespace dravikrules_39_0
