#include "plugin/base/data/daten.h"
#include "plugin/base/host/log.h"
#include "print/access.h"
#include "print/fixations/base_fixation.h"
#include "print/variablen.h"
#include "util/text/conversions.h"
#include "util/text/strings.h"

#include <algorithm>

// What `BaseFixation2` exports of the declaration's own content.
namespace zaro::print2::businesslogic {
namespace {

using qir2::logError;

constexpr std::string_view Beschreibung = "export.block103031.beschreibung";

constexpr std::array<std::string_view, 12> Monate{"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                                  "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
constexpr int CodeKalenderjahr = 19;
constexpr int CodeErstesQuartal = 41;

/// A sentence ends at every ". ", so the texts must do without abbreviations.
void exportSaetze(std::string_view text, SimplyTypedMap& exportMap)
{
    for (int nummer = 1;; ++nummer) {
        const std::size_t punkt = text.find(". ");
        const bool letzter = punkt == std::string_view::npos;
        exportMap.setStringVariable(std::string(Beschreibung) + "." + std::to_string(nummer),
                                    letzter ? text : text.substr(0, punkt + 1));
        if (letzter) {
            return;
        }
        text.remove_prefix(punkt + 2);
    }
}

std::string zeitraumText(std::string_view code)
{
    const int nummer = code.empty() ? CodeKalenderjahr : util::fromString<int>(code);
    if (nummer == CodeKalenderjahr) {
        return "Kalenderjahr";
    }
    if (nummer >= 1 && nummer <= std::ssize(Monate)) {
        return std::string(Monate[nummer - 1]);
    }
    if (nummer >= CodeErstesQuartal && nummer < CodeErstesQuartal + 4) {
        return std::to_string(nummer - CodeErstesQuartal + 1) + ". Kalendervierteljahr";
    }
    logError("Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: ", code, " - wird ignoriert");
    return {};
}

} // namespace

void BaseFixation2::exportDokumentTyp(bool authentifiziert, bool bescheid, const Unterschrifttexte& texte,
                                      const SimplyTypedMap& variablen, SimplyTypedMap& exportMap)
{
    if (!authentifiziert) {
        exportMap.setStringVariable(Beschreibung,
                                    variablen.getText(bescheid ? texte.unterschriebenLang : texte.unterschriebenKurz));
        exportMap.setStringVariable("export.block1030.unterschriftlinie", variablen.getText(texte.unterschriftlinie));
        return;
    }
    std::string text = variablen.getText(bescheid ? texte.authentifiziertLang : texte.authentifiziertKurz);
    if (istFZDoderKEeU(exportMap.getText(key::DokumentTyp))) {
        exportSaetze(text, exportMap);
        text = "-";
    }
    exportMap.setStringVariable(Beschreibung, text);
}

void BaseFixation2::exportSteuernamen(const DataSetServiceZaroDataImpl& service, const SimplyTypedMap& variablen,
                                      SimplyTypedMap& exportMap)
{
    const std::string nachnameId = variablen.getText(key::Nachname1);
    const std::string vornameId = variablen.getText(key::Vorname1);
    if (nachnameId.empty() && vornameId.empty()) {
        return;
    }
    const auto teil = [&](std::string_view variable) {
        const std::optional<std::string> wert = findWert(service, variablen.getText(variable));
        return wert ? " " + *wert : "";
    };

    std::string namen = util::trim(teil(key::Nachname1) + teil(key::Vorname1));
    if (namen.empty()) {
        if (variablen.getText(key::NameOptional) != value::Ja) {
            logError("Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >", nachnameId, "< oder >",
                     vornameId, "< muss im Nutzdatensatz vorhanden sein.");
        }
        return;
    }
    if (const std::string zweiter = teil(key::Nachname2) + teil(key::Vorname2); !zweiter.empty()) {
        namen += " und" + zweiter;
    }
    exportMap.setStringVariable("export.steuernamen", util::trim(namen));
}

void BaseFixation2::exportFinanzamtname(const iface::IPrintDaten* daten, SimplyTypedMap& exportMap)
{
    if (daten == nullptr) {
        logError("Steuerfall ist nicht gesetzt!");
        return;
    }
    const auto* block = dynamic_cast<const qir2::QIRDaten*>(&daten->getNutzdatenblock());
    if (block == nullptr) {
        logError("Steuerfalldaten liegen nicht im erwarteten Format vor");
        return;
    }
    const std::string empfaenger = util::trim(block->getEmpfaenger());
    const auto adresse = util::trim(block->getEmpfaengerId()) == "F"
                             ? daten->getDruckParameter().getFinanzamtAdresse(empfaenger)
                             : std::nullopt;
    std::string name = empfaenger;
    if (adresse) {
        name = adresse->name + (adresse->nameFortsetzung.empty() ? "" : " ") + adresse->nameFortsetzung;
    } else {
        logError("Kann Namen fuer Finanzamt mit Nr=", empfaenger, " nicht ermitteln - vermerke Nummer");
    }
    exportMap.setStringVariable("export.meta.finanzamtname", name);
}

void BaseFixation2::exportUnterfallart(std::string_view unterfallart, SimplyTypedMap& exportMap)
{
    exportMap.setStringVariable(key::Unterfallart, unterfallart);
}

void BaseFixation2::getOutputFilename(const iface::IAuftragsParameter& parameter, std::string_view jahr,
                                      std::string_view identifikation, SimplyTypedMap& exportMap)
{
    std::string name = std::string(jahr).append(parameter.getDateiname()).append(identifikation);
    std::ranges::replace_if(
        name, [](unsigned char byte) { return byte == '/' || byte == '\\' || byte < ' ' || byte == 0x7F; }, '_');
    exportMap.setStringVariable("zaroprint.output.filename", name + (parameter.isVorschau() ? "_Preview.pdf" : ".pdf"));
}

bool BaseFixation2::convertSteuernummer(const iface::IDefinitionsdaten& definitionsdaten, std::string_view steuernummer,
                                        const SimplyTypedMap& variablen, SimplyTypedMap& exportMap,
                                        std::string_view variable)
{
    const std::optional<std::string> anzeige = definitionsdaten.konvertiereSteuernummer(steuernummer);
    if (!anzeige) {
        logError("Kann Steuernummer nicht in das laenderspezifische Format konvertieren");
        return false;
    }
    exportMap.setStringVariable(variable, variablen.getText(key::PrefixSteuernummer) + *anzeige);
    return true;
}

bool BaseFixation2::exportZeitraum(SimplyTypedMap& exportMap, std::string_view variable, std::string_view jahr,
                                   std::string_view code)
{
    exportMap.setStringVariable(variable, zeitraumText(code).append(" ").append(jahr));
    return true;
}

} // namespace zaro::print2::businesslogic
