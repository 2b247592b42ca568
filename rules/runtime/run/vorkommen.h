#pragma once

#include "rules/meta/model/formmodell.h"
#include "rules/runtime/data/internal_identifier.h"

#include <string>
#include <string_view>

namespace dravikrules_39_0 {

/// An `RtInternalIdentifier` whose name has been looked up: the form in which a run addresses its values.
struct Vorkommen {
    const ElementInfo* element = nullptr;
    Indizes tupel; ///< [Untersachbereich, index 1, ..., index n]; never empty.
    std::string kategorie = {};
    SemanticIndexSpec spec = {};

    int getUntersachbereich() const { return static_cast<int>(tupel.front()); }
    IndexSpan getIndizes() const { return IndexSpan(tupel).subspan(1); }
    /// Null for a container.
    const IFormatDefinition* getFormat() const { return element->istFeld ? element->alsFeld()->format : nullptr; }
};

/// A field by path or unique name, or a container by path. Any other name throws `std::invalid_argument`.
const ElementInfo& holeElement(const Formmodell& modell, std::string_view name);

Vorkommen alsVorkommen(const ElementInfo& element, int untersachbereich, IndexSpan indizes);
Vorkommen alsVorkommen(const Formmodell& modell, const RtInternalIdentifier& identifier);
RtInternalIdentifier alsIdentifier(const Vorkommen& vorkommen);

/// Moves on to the enclosing group, which keeps at least the first index. At the top: false, and nothing changes.
bool steigeAuf(Vorkommen& vorkommen);

/// The container that a path's first `ebene + 1` segments name; null when the element lies no deeper.
const ContainerInfo* containerAufEbene(const ElementInfo& element, std::size_t ebene);

} // namespace dravikrules_39_0
