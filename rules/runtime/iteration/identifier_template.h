#pragma once

#include "rules/runtime/iteration/iteration_state.h"
#include "rules/runtime/run/vorkommen.h"

#include <compare>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dravikrules_39_0 {

class RtIdentifierTemplate;

/// The values that a template runs over at one position, both ends included.
struct IndexBereich {
    long von = 0;
    long bis = 0;

    bool operator==(const IndexBereich&) const = default;
    std::strong_ordering operator<=>(const IndexBereich& b) const
    {
        return von != b.von ? von <=> b.von : bis <=> b.bis;
    }
};

/// Gives the identifiers of a template their semantic index: none, a fixed one, or the field that another template
/// denotes at the current state.
class SemanticIndexTemplate {
public:
    SemanticIndexTemplate() = default;
    explicit SemanticIndexTemplate(RtIdentifierTemplate schluesselFeld);
    explicit SemanticIndexTemplate(SemanticIndexSpec spec) : spec_(std::move(spec)) {}
    explicit SemanticIndexTemplate(std::string schluessel) : spec_(std::move(schluessel)) {}

    /// A spec that names a field becomes a template, so that its `IndexAusZustand` positions follow the state.
    static SemanticIndexTemplate ausSpec(const Formmodell& modell, const SemanticIndexSpec& spec);
    /// A key in double quotes, or a template text.
    static SemanticIndexTemplate parse(const Formmodell& modell, std::string_view text);

    /// Null unless the key is read from a field.
    const RtIdentifierTemplate* getTemplate() const { return template_.get(); }
    SemanticIndexSpec aufloesen(const IterationState& zustand) const;

    std::strong_ordering operator<=>(const SemanticIndexTemplate& b) const;
    bool operator==(const SemanticIndexTemplate& b) const { return std::is_eq(*this <=> b); }

private:
    SemanticIndexSpec spec_;
    std::shared_ptr<const RtIdentifierTemplate> template_;
};

/// A field or container with one index range for each level. It is resolved against the model, which must outlive it,
/// and never changes: a form builds its templates once and shares them between runs and threads.
class RtIdentifierTemplate {
public:
    /// From "name@Untersachbereich@index@...", then optionally "->category" and "#semantic index".
    /// An index is a number, a range such as "1-99", or "e" for that of the current state.
    static RtIdentifierTemplate parse(const Formmodell& modell, std::string_view text);
    /// Without the identifier's semantic index.
    static RtIdentifierTemplate ausIdentifier(const Formmodell& modell, const RtInternalIdentifier& identifier);

    const ElementInfo& getElement() const { return *anfang_.element; }
    const std::string& getName() const { return getElement().uniqueName; }
    bool istFeld() const { return getElement().istFeld; }
    /// The range of the Untersachbereich, then that of each level.
    std::span<const IndexBereich> getBereiche() const { return bereiche_; }
    IndexBereich getUntersachbereich() const { return bereiche_.front(); }
    std::span<const IndexBereich> getIndizes() const { return getBereiche().subspan(1); }
    const SemanticIndexTemplate& getSemanticIndexTemplate() const { return semanticIndexTemplate_; }
    /// The category of its identifiers.
    const std::string& getText() const { return anfang_.kategorie; }
    const IIterationFilter* getFilter() const { return filter_; }
    bool hatFilter() const { return filter_ != nullptr; }
    /// Whether some range has more than one value.
    bool istWiederholbar() const { return wiederholbar_; }

    /// The occurrence that it denotes at every state; null when it is repeatable or filtered or depends on the state.
    const Vorkommen* getFestesVorkommen() const { return fest_ ? &anfang_ : nullptr; }

    /// The filter takes no part.
    std::strong_ordering operator<=>(const RtIdentifierTemplate& b) const;

private:
    friend class RtIdentifierTemplateBuilder;
    RtIdentifierTemplate() = default;

    bool fest_ = false;
    bool wiederholbar_ = false;
    Vorkommen anfang_;
    std::vector<IndexBereich> bereiche_;
    SemanticIndexTemplate semanticIndexTemplate_;
    const IIterationFilter* filter_ = nullptr;
};

/// The templates that one test looks at, borrowed for the call: any array or vector of pointers will do.
using Templates = std::span<const RtIdentifierTemplate* const>;

/// `RtIdentifierTemplateBuilder(modell).setName("Betrag").setUntersachbereich(-2).addIndex(1).addIndexBereich(1, 99)`
class RtIdentifierTemplateBuilder {
public:
    explicit RtIdentifierTemplateBuilder(const Formmodell& modell) : modell_(modell) {}

    /// A field's unique name or a container's path; any other name throws `std::invalid_argument`.
    RtIdentifierTemplateBuilder& setName(std::string_view name);
    RtIdentifierTemplateBuilder& setElement(const ElementInfo& element);
    RtIdentifierTemplateBuilder& setUntersachbereich(long wert) { return setUntersachbereichBereich(wert, wert); }
    RtIdentifierTemplateBuilder& setUntersachbereichBereich(long von, long bis);
    RtIdentifierTemplateBuilder& addIndex(long wert) { return addIndexBereich(wert, wert); }
    RtIdentifierTemplateBuilder& addIndexBereich(long von, long bis);
    RtIdentifierTemplateBuilder& setText(std::string text);
    RtIdentifierTemplateBuilder& setSemanticIndexTemplate(SemanticIndexTemplate semanticIndexTemplate);
    RtIdentifierTemplateBuilder& setSemanticIndexTemplateAusSchluessel(std::string schluessel);
    RtIdentifierTemplateBuilder& setSemanticIndexTemplateAusTemplate(RtIdentifierTemplate schluesselFeld);
    /// The filter must outlive the template.
    RtIdentifierTemplateBuilder& setFilter(const IIterationFilter* filter);
    /// Takes name, ranges and text, but neither semantic index nor filter.
    RtIdentifierTemplateBuilder& uebernimmTemplate(const RtIdentifierTemplate& vorlage);
    /// Pins every level that would follow the state.
    RtIdentifierTemplateBuilder& ersetzeAusZustand(long wert);

    /// Throws `std::logic_error` when no name was set.
    RtIdentifierTemplate build() const;

private:
    const Formmodell& modell_;
    const ElementInfo* element_ = nullptr;
    std::vector<IndexBereich> bereiche_{IndexBereich()};
    SemanticIndexTemplate semanticIndexTemplate_;
    std::string text_;
    const IIterationFilter* filter_ = nullptr;
};

/// The one occurrence that a template denotes at a state. A repeatable template throws `std::invalid_argument`.
Vorkommen fromTemplate(const RtIdentifierTemplate& vorlage, const IterationState& zustand);

/// The element's occurrence at the state's own tuple. Without a `spec`, a key position takes the state's key.
Vorkommen fromIterationState(const ElementInfo& element, const IterationState& zustand, std::string kategorie = {},
                             SemanticIndexSpec spec = {});

} // namespace dravikrules_39_0
