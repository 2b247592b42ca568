#include "print/fixations/erkl_vorbereitung.h"

#include "plugin/base/host/log.h"
#include "print/access.h"
#include "print/fixations/base_fixation.h"
#include "print/variablen.h"
#include "util/text/numbers.h"
#include "util/text/strings.h"
#include "util/time/zaro_date.h"

namespace zaro::print2 {
namespace {

using businesslogic::BaseFixation2;
using qir2::logError;
using qir2::QIRErklDaten;
using qir2::Vorsatz;

constexpr businesslogic::Unterschrifttexte Unterschrift{"1031_lang", "1031_kurz", "1030_lang", "1030_kurz",
                                                        "1030_unterschriftlinie"};
/// Where declarations without return-delivery data ask for their notice.
constexpr const char* BescheidFeld = "0100076";

const QIRErklDaten* findErklaerung(const iface::IPrintDaten& daten)
{
    const auto* block = dynamic_cast<const QIRErklDaten*>(&daten.getNutzdatenblock());
    if (block == nullptr) {
        logError("Steuerfalldaten liegen in einem unbekannten Format vor");
    }
    return block;
}

void exportAusfertigungsdatum(SimplyTypedMap& exportMap)
{
    std::string datum = exportMap.getText(key::UebermittlungDatum);
    if (datum.empty()) {
        qir2::logInfo("Lokale Rechnerzeit ermitteln.");
        datum = util::ZaroDate().format("%d.%m.%Y");
    }
    exportMap.setStringVariable("export.meta.ausfertigungsdatum", datum);
}

} // namespace

void ErklVorbereitung::fixate(FormatState& state, const std::vector<std::string>& exportVariablen,
                              const SimplyTypedMap& variablen, SimplyTypedMap& exportMap)
{
    const DataSetServiceZaroDataImpl* service = getDataSetService(state);
    const iface::IPrintDaten* daten = service != nullptr ? findPrintDaten(*service) : nullptr;
    const QIRErklDaten* block = daten != nullptr ? findErklaerung(*daten) : nullptr;
    if (block == nullptr) {
        return;
    }
    const iface::IAuftragsParameter& parameter = daten->getAuftragsParameter();

    BaseFixation2 basis;
    basis.fixate(state, exportVariablen, variablen, exportMap);
    BaseFixation2::exportFinanzamtname(daten, exportMap);
    basis.exportSteuernamen(*service, variablen, exportMap);
    BaseFixation2::exportUnterfallart(block->unterfallart(), exportMap);
    exportAusfertigungsdatum(exportMap);
    const bool bescheid =
        block->getBescheid() == value::Ja || block->getBescheid() == "1" || leseDatenfeld(state, BescheidFeld) == "1";
    basis.exportDokumentTyp(parameter.isAuthentifiziert(), bescheid, Unterschrift, variablen, exportMap);
    exportHerstellerId(daten, variablen, exportMap);
    exportSteuernummerOderOrdnungsbegriff(*daten, variablen, exportMap);
    exportMap.setStringVariable("export.meta.telenummer", block->getTelenummer());
    exportMap.setStringVariable("export.meta.vorgang", block->vorgang());
    exportVeranlagungszeitraum(block->Zeitraum(), exportMap);
    exportAufbereiteteTelefonNr(*service, variablen, exportMap);
    exportMap.setStringVariable(key::Copyright, block->getCopyright());
    exportOutputFilename(parameter, *block, exportMap);
}

void ErklVorbereitung::exportHerstellerId(const iface::IPrintDaten* daten, const SimplyTypedMap& variablen,
                                          SimplyTypedMap& exportMap)
{
    if (daten == nullptr) {
        logError("Steuerfall ist nicht gesetzt!");
        return;
    }
    const std::string id = daten->getAuftragsParameter().getHerstellerId();
    exportMap.setStringVariable("export.schluesselbereich.herstellerid",
                                id.empty() ? " " : variablen.getText("schluesselbereich.prefixFuerSteuerIds") + id);
}

bool ErklVorbereitung::exportSteuernummerOderOrdnungsbegriff(const iface::IPrintDaten& daten,
                                                             const SimplyTypedMap& variablen, SimplyTypedMap& exportMap)
{
    const QIRErklDaten* block = findErklaerung(daten);
    if (block == nullptr) {
        return false;
    }
    const auto exportiere = [&](const std::string& seite1, const std::string& seite1Sb, const std::string& seite2ff) {
        exportMap.setStringVariable("steuernummer_oder_ordnungsbegriff_seite1", seite1);
        exportMap.setStringVariable("steuernummer_oder_ordnungsbegriff_seite1_sb", seite1Sb);
        exportMap.setStringVariable("steuernummer_oder_ordnungsbegriff_seite2ff", seite2ff);
    };

    const std::string art = block->ordNrArt();
    const std::string nummer = block->StNr();
    if (art == "S") {
        const std::string anzeige = daten.getDruckParameter().konvertiereSteuernummer(nummer).value_or(nummer);
        const std::string text = variablen.getText(key::PrefixSteuernummer) + util::trim(anzeige);
        exportiere(text, text, text);
    } else if (art == "O") {
        const std::string prefix = variablen.getText(key::PrefixOrdnungsbegriff);
        const std::string verweis = variablen.getText(key::OrdnungsbegriffErsteSeite);
        exportiere(prefix + (verweis.empty() ? nummer : verweis), " ", prefix + nummer);
    } else {
        logError("Weder Steuernummer noch Ordnungsbegriff sind verfuegbar!");
    }
    return true;
}

void ErklVorbereitung::exportVeranlagungszeitraum(std::string_view jahr, SimplyTypedMap& exportMap)
{
    exportMap.setStringVariable(key::Veranlagungszeitraum, jahr);
    exportMap.setStringVariable("export.meta.veranlagungszeitraum.kurzform", jahr.size() > 2 ? jahr.substr(2, 2) : "");
}

void ErklVorbereitung::exportAufbereiteteTelefonNr(const DataSetServiceZaroDataImpl& service,
                                                   const SimplyTypedMap& variablen, SimplyTypedMap& exportMap)
{
    const std::string id = variablen.getText("mitwirkung.telefon.feldid");
    const std::optional<std::string> telefon = findWert(service, id);
    if (!telefon) {
        qir2::logDetail("Daten für das Feld ", id, " (Telefonnummer im Bereich Mitwirkung) wurden nicht gefunden.");
        return;
    }
    const std::string prefix =
        util::isInteger(*telefon) ? variablen.getText("mitwirkung.telefon.prefixWennNumerisch") : "";
    const bool amEnde = istFZDoderKEeU(exportMap.getText(key::DokumentTyp));
    exportMap.setStringVariable(std::string("export.mitwirkung.aufbereiteteTelefonNr") + (amEnde ? ".ende" : ""),
                                prefix + *telefon);
}

void ErklVorbereitung::exportOutputFilename(const iface::IAuftragsParameter& parameter, const QIRErklDaten& block,
                                            SimplyTypedMap& exportMap)
{
    std::string identifikation = block.StNr();
    for (const Vorsatz feld : {Vorsatz::ID, Vorsatz::IDEhefrau}) {
        if (const std::string id = block.getVorsatz(feld); !id.empty()) {
            identifikation += "_" + id;
        }
    }
    BaseFixation2::getOutputFilename(parameter, block.Zeitraum(), identifikation, exportMap);
}

std::optional<std::string> ErklVorbereitung::leseDatenfeld(const FormatState& state, const std::string& name)
{
    return getDataSetService(state) != nullptr ? findWert(*getDataSetService(state), name) : std::nullopt;
}

} // namespace zaro::print2
