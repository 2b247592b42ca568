/*
 * Turns identifiers into occurrences that point at their element in the form model, turns them
 * back, and climbs from an element to its enclosing groups. Occurrences do not own the element, so
 * the model must outlive them.
 */
#include "rules/runtime/run/vorkommen.h"

#include <algorithm>
#include <stdexcept>

namespace dravikrules_39_0 {

const ElementInfo& holeElement(const Formmodell& modell, std::string_view name)
{
    const ElementInfo* element = modell.finde(name);
    if (element == nullptr) {
        const std::string art = name.starts_with('/') ? "Container" : "Feld";
        throw std::invalid_argument(art + " <" + std::string(name) + "> in Regelmenge nicht definiert");
    }
    return *element;
}

Vorkommen alsVorkommen(const ElementInfo& element, int untersachbereich, IndexSpan indizes)
{
    // Fills every position with the Untersachbereich and then overwrites all but the first: 2 with
    // the indices (4, 1) gives [2, 4, 1].
    Vorkommen vorkommen{&element, Indizes(indizes.size() + 1, untersachbereich)};
    std::ranges::copy(indizes, vorkommen.tupel.begin() + 1);
    return vorkommen;
}

Vorkommen alsVorkommen(const Formmodell& modell, const RtInternalIdentifier& identifier)
{
    return {&holeElement(modell, identifier.getPfad()), kombiniertesTupel(identifier), identifier.getKategorie(),
            identifier.getSemanticIndexSpec()};
}

RtInternalIdentifier alsIdentifier(const Vorkommen& vorkommen)
{
    return RtInternalIdentifier::ausTupel(vorkommen.element->uniqueName, vorkommen.tupel, vorkommen.kategorie,
                                          vorkommen.spec);
}

bool steigeAuf(Vorkommen& vorkommen)
{
    if (vorkommen.element->eltern == nullptr) {
        return false;
    }
    vorkommen.element = vorkommen.element->eltern;
    // The last index belongs to the level being left, but the first one stays: [2, 5, 3] becomes
    // [2, 5] and remains so on further steps.
    if (vorkommen.getIndizes().size() > 1) {
        vorkommen.tupel.pop_back();
    }
    return true;
}

const ContainerInfo* containerAufEbene(const ElementInfo& element, std::size_t ebene)
{
    // A container can be its own answer, a field starts at its group. The number of `maxIndices`
    // serves as the depth, so level 0 means a container with one index.
    const ContainerInfo* container = element.istFeld ? element.eltern : element.alsContainer();
    while (container != nullptr && container->maxIndices.size() > ebene + 1) {
        container = container->eltern;
    }
    return container != nullptr && container->maxIndices.size() == ebene + 1 ? container : nullptr;
}

} // namespace dravikrules_39_0
