#include "rules/meta/datenart/pflichtfelder.h"

#include "rules/meta/model/meta_data_validierung.h"

#include <algorithm>
#include <stdexcept>

namespace dravikrules_39_0 {
namespace {

std::string_view abschnittVon(const FeldInfo* feld)
{
    return feld != nullptr && feld->abschnitt != nullptr ? feld->abschnitt->name : "";
}

InterneIdentifierMenge alsInterne(const IdentifierMenge& eingabe, const Formmodell& modell)
{
    InterneIdentifierMenge felder;
    for (const RtExternalIdentifier& identifier : eingabe) {
        const FeldInfo* feld = modell.findeFeld(identifier.getName());
        if (feld == nullptr) {
            throw std::invalid_argument("Feld <" + identifier.getName() + "> in Regelmenge nicht definiert");
        }
        felder.emplace(feld->uniqueName, Indizes(identifier.getIndizes()), identifier.getUntersachbereich());
    }
    return felder;
}

bool liegenIn(const InterneIdentifierMenge& felder, int untersachbereich)
{
    return std::ranges::all_of(felder, [&](const RtInternalIdentifier& feld) {
        return feld.getUntersachbereich() == KeinUntersachbereich || feld.getUntersachbereich() == untersachbereich;
    });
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
        if (kontext.getErsterIndex() == IndexBeliebig) {
            ausgabe.insert(imVordruck(feld, index, kontext.getUntersachbereich()));
        } else if (index == IndexBeliebig || index == kontext.getErsterIndex()) {
            ausgabe.insert(imVordruck(feld, kontext.getErsterIndex(), kontext.getUntersachbereich()));
        }
    }
}

} // namespace

PflichtFeldKontext::PflichtFeldKontext(const InterneIdentifierMenge& felder, const Formmodell& modell)
{
    for (const RtInternalIdentifier& feld : felder) {
        if (feld.getIndizes().empty()) {
            throw std::invalid_argument("Das Feld <" + feld.getPfad() + "> hat keine Indizes.");
        }
        abschnitte_.insert(abschnittVon(modell.findeFeld(feld.getPfad())));
        const long index = feld.getIndizes().front();
        ersterIndex_ = ersterIndex_.value_or(index) == index ? index : IndexBeliebig;
        if (feld.getUntersachbereich() != KeinUntersachbereich) {
            untersachbereich_ = feld.getUntersachbereich();
        }
    }
}

std::optional<IdentifierMenge> ermittlePflichtFelder(const IdentifierMenge& eingabe, const IMetaDataValidierung& meta,
                                                     std::span<const MetaLokalePflichtInfo> additiveGruppen)
{
    const InterneIdentifierMenge felder = alsInterne(eingabe, meta.getModell());
    const PflichtFeldKontext kontext(felder, meta.getModell());
    if (felder.empty() || !liegenIn(felder, kontext.getUntersachbereich())) {
        return std::nullopt;
    }

    InterneIdentifierMenge additive;
    for (const MetaLokalePflichtInfo& gruppe : additiveGruppen) {
        gruppe.pruefe(felder, kontext.getUntersachbereich(), additive);
    }
    IdentifierMenge ausgabe;
    for (const RtInternalIdentifier& feld : additive) {
        ausgabe.emplace(meta.getPfadName(feld.getPfad()), feld.getIndizes(), feld.getUntersachbereich());
    }

    for (const FeldInfo& feld : meta.getModell().getFelder()) {
        if (!kontext.hatGenauEinenAbschnitt()) {
            for (const unsigned long index : feld.beschreibung->pflichtfeld) {
                ausgabe.insert(imVordruck(feld, static_cast<long>(index), KeinUntersachbereich));
            }
        } else if (feld.abschnitt != nullptr && kontext.getAbschnitte().contains(feld.abschnitt->name)) {
            ergaenzeVordruckPflicht(feld, kontext, ausgabe);
        }
    }
    return ausgabe;
}

} // namespace dravikrules_39_0
