#include "rules/meta/datenart/pflichtfelder.h"

#include "rules/meta/model/meta_data_validierung.h"

#include <algorithm>

namespace dravikrules_39_0 {
namespace {

/// What the identifiers of the input have in common.
struct PflichtFeldKontext {
    InterneIdentifierMenge felder;
    const ContainerInfo* abschnitt = nullptr; ///< Null when they lie in several.
    long ersterIndex = IndexBeliebig;         ///< Any, when they differ.
    int untersachbereich = KeinUntersachbereich;
};

std::optional<PflichtFeldKontext> bestimmeKontext(const IdentifierMenge& eingabe, const Formmodell& modell)
{
    std::optional<PflichtFeldKontext> kontext;
    for (const RtExternalIdentifier& identifier : eingabe) {
        const FeldInfo* feld = modell.findeFeld(identifier.getName());
        const IndexSpan indizes = identifier.getIndizes();
        if (feld == nullptr || indizes.empty()) {
            return std::nullopt;
        }
        if (!kontext) {
            kontext = {.abschnitt = feld->abschnitt, .ersterIndex = indizes.front()};
        }
        if (kontext->abschnitt != feld->abschnitt) {
            kontext->abschnitt = nullptr;
        }
        if (kontext->ersterIndex != indizes.front()) {
            kontext->ersterIndex = IndexBeliebig;
        }

        const int untersachbereich = identifier.getUntersachbereich();
        if (kontext->untersachbereich == KeinUntersachbereich) {
            kontext->untersachbereich = untersachbereich;
        } else if (untersachbereich != KeinUntersachbereich && untersachbereich != kontext->untersachbereich) {
            return std::nullopt;
        }
        kontext->felder.emplace(feld->uniqueName, Indizes(indizes), untersachbereich);
    }
    return kontext;
}

/// Every occurrence of the field within one occurrence of its section.
RtExternalIdentifier imVordruck(const FeldInfo& feld, long ersterIndex, int untersachbereich)
{
    Indizes indizes(std::max<std::size_t>(feld.maxIndices.size(), 1), long{IndexBeliebig});
    indizes.front() = ersterIndex;
    return {feld.pfad, std::move(indizes), untersachbereich};
}

void ergaenzeVordruckPflicht(const FeldInfo& feld, const PflichtFeldKontext& kontext, IdentifierMenge& ausgabe)
{
    for (const unsigned long eintrag : feld.beschreibung->vordruckPflichtfeld) {
        const auto index = static_cast<long>(eintrag);
        if (kontext.ersterIndex == IndexBeliebig) {
            ausgabe.insert(imVordruck(feld, index, kontext.untersachbereich));
        } else if (index == IndexBeliebig || index == kontext.ersterIndex) {
            ausgabe.insert(imVordruck(feld, kontext.ersterIndex, kontext.untersachbereich));
        }
    }
}

} // namespace

std::optional<IdentifierMenge> ermittlePflichtFelder(const IdentifierMenge& eingabe, const IMetaDataValidierung& meta,
                                                     std::span<const MetaLokalePflichtInfo> additiveGruppen)
{
    const std::optional<PflichtFeldKontext> kontext = bestimmeKontext(eingabe, meta.getModell());
    if (!kontext) {
        return std::nullopt;
    }

    InterneIdentifierMenge additive;
    for (const MetaLokalePflichtInfo& gruppe : additiveGruppen) {
        gruppe.pruefe(kontext->felder, kontext->untersachbereich, additive);
    }
    IdentifierMenge ausgabe;
    for (const RtInternalIdentifier& feld : additive) {
        ausgabe.emplace(meta.getPfadName(feld.getPfad()), feld.getIndizes(), feld.getUntersachbereich());
    }

    for (const FeldInfo& feld : meta.getModell().getFelder()) {
        if (kontext->abschnitt == nullptr) {
            for (const unsigned long index : feld.beschreibung->pflichtfeld) {
                ausgabe.insert(imVordruck(feld, static_cast<long>(index), KeinUntersachbereich));
            }
        } else if (feld.abschnitt == kontext->abschnitt) {
            ergaenzeVordruckPflicht(feld, *kontext, ausgabe);
        }
    }
    return ausgabe;
}

} // namespace dravikrules_39_0
