#include "plugin/validation/ergebnis_adapter.h"

#include "plugin/base/data/erkl_daten.h"
#include "plugin/base/data/metadaten.h"

namespace zaro::qir2 {

using rules::Kategorie;

QirErgebnisAdapter::QirErgebnisAdapter(const iface::IAuftragsParameter& parameter, const QIRDaten& block,
                                       const rules::IMetaDatenartVZApp& meta, VerarbeitungsErgebnis& ergebnis)
    : shortNames_(wertOder(meta, rules::IMetaDatenartVZApp::KEY_Feldnamen_Eindeutig, false)),
      testfall_(parameter.isTestfall()), block_(block), ergebnis_(ergebnis)
{}

void QirErgebnisAdapter::addHinweis(const rules::Meldung& meldung)
{
    ergebnis_.addHinweisEintrag(toEintrag(meldung));
    ++hinweise_;
}

void QirErgebnisAdapter::addFehler(const rules::Meldung& meldung)
{
    if (testfall_ && meldung.meldungsId == rules::MeldungTestIDNummer) {
        return;
    }
    ergebnis_.addFehlerEintrag(toEintrag(meldung));
    ++(meldung.kategorie == Kategorie::AUSLASSUNGS_FEHLER ? auslassungsFehler_ : wertFehler_);
}

int QirErgebnisAdapter::getAnzahl(Kategorie kategorie) const
{
    return kategorie == Kategorie::AUSLASSUNGS_FEHLER ? auslassungsFehler_ : wertFehler_;
}

ErgebnisEintrag QirErgebnisAdapter::toEintrag(const rules::Meldung& meldung) const
{
    const rules::IIdentifier& identifier = meldung.identifier;
    const rules::IndexSpan indizes = identifier.getIndizes();
    pruefeIndizes(indizes);
    const auto* erklaerung = dynamic_cast<const QIRErklDaten*>(&block_);
    return {
        .nutzdatenticket = block_.getNutzdatenTicket(),
        .feldidentifikator = shortNames_ ? getKurzname(identifier) : toIndexedPath(identifier),
        .mehrfachzeilenindex = std::to_string(indizes.back()),
        .lfdNrVordruck = indexText(indizes.front()),
        .untersachbereich = untersachbereichText(identifier.getUntersachbereich()),
        .privateKennnummer = erklaerung != nullptr ? erklaerung->getPrivateKennnummer(identifier) : std::string(),
        .regelName = std::string(meldung.regelName),
        .fachlicheId = std::string(meldung.meldungsId),
        .text = std::string(meldung.text),
    };
}

} // namespace zaro::qir2
