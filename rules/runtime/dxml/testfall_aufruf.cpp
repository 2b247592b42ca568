/*
 * Logs a validation call as a `Testfall` document when the object around the call is destroyed.
 * The constructor decides once whether debugging is on. If so, the call reports into a wrapper
 * around the caller's sink, and the destructor combines the recorded findings with fields,
 * conditions, display settings, mode and data. The data are read at the end, so the document shows
 * them as the call left them. Everything borrowed must therefore outlive this object.
 */
#include "rules/runtime/dxml/testfall_aufruf.h"

#include "rules/meta/model/meta_data_validierung.h"
#include "rules/runtime/dates/datums_format.h"
#include "rules/runtime/dxml/testfall_dokument.h"
#include "rules/runtime/dxml/xml_writer.h"
#include "rules/runtime/run/meta_auskunft.h"
#include "rules/runtime/run/validierungs_modus.h"

namespace dravikrules_39_0 {
namespace {

std::string_view nameVon(Pruefungsart art)
{
    using enum Pruefungsart;
    switch (art) {
    case NurFormalOhnePflichtFeldPruefung: return "nurFormalOhnePflichtFeldPruefung";
    case GesamtPruefungMitAbbruchBeiFormalenFehlern: return "gesamtPruefungMitAbbruchBeiFormalenFehlern";
    case GesamtPruefung: return "gesamtPruefung";
    }
    // Reached for a value outside the enumerators, which gives an empty attribute. The switch has
    // no default, so a compiler can warn when an enumerator is added.
    return {};
}

std::string_view nameVon(Regelart art)
{
    switch (art) {
    case Regelart::FEHLER: return "FEHLER";
    case Regelart::HINWEIS: return "HINWEIS";
    case Regelart::ALLE: return "ALLE";
    }
    return {};
}

std::string kopfzeile(const IMetaDataValidierung& meta)
{
    return "Validierungsergebnis (" + meta.getAnwendung() + "_" + meta.getDatenart() + "_" +
           metaVZOderAppVersion(meta) + " " + meta.getVersion() + "): ";
}

// Each entry is keyed by a setting and a field, where an empty field means the whole form. An
// entry for a single field causes a warning but is still written, under its setting's name.
// Without entries there is no element at all.
std::string darstellungsElement(const DarstellungsInformation& darstellung, ILogger& logger)
{
    std::string attribute;
    for (const auto& [name, wert] : darstellung.getEintraege()) {
        const auto& [schluessel, feld] = name;
        if (!feld.empty()) {
            logger.warn(("Die DarstellungsInformation '" + schluessel + "' wurde fuer das Feld '")
                            .append(feld)
                            .append("' definiert. Es wird nicht erwartet, dass eine Darstellungsinformation fuer nur "
                                    "ein Feld definiert ist."));
        }
        attribute += xmlAttribut(schluessel, wert);
    }
    return attribute.empty() ? "" : "<DarstellungsInfo" + attribute + " />";
}

std::string modusElement(const ValidierungsModus& modus)
{
    return "<Modus" + xmlAttribut("pruefungsart", nameVon(modus.pruefungsart)) +
           xmlAttribut("regelart", nameVon(modus.regelart)) +
           xmlAttribut("aktuellesDatumFuerTest", formatiereDatum(modus.aktuellesDatumFuerTest, "dd.MM.yyyy")) + "/>";
}

// One element per recorded finding, in the order of the record. Each two-way choice writes its
// second word for anything but the value tested.
std::string fehlerElemente(const std::vector<ProtokollEintrag>& protokoll)
{
    std::string text;
    for (const ProtokollEintrag& eintrag : protokoll) {
        text += "<Fehler" + xmlAttribut("name", testfallText(eintrag.identifier)) +
                xmlAttribut("meldungsart", eintrag.art == Meldungsart::Fehler ? "Fehler" : "Hinweis") +
                xmlAttribut("id", eintrag.meldungsId) + xmlAttribut("regel", eintrag.regelName) +
                xmlAttribut("kategory",
                            eintrag.kategorie == Kategorie::WERT_FEHLER ? "WERT_FEHLER" : "AUSLASSUNGS_FEHLER") +
                xmlAttribut("fehlerText", xmlMaskieren(eintrag.text)) + "/>";
    }
    return text;
}

} // namespace

// The level is asked once and kept. If it changed during the call, `getErgebnis` and the
// destructor could otherwise disagree, and a document without findings would be logged.
TestfallAufruf::TestfallAufruf(const IDaten& daten, const IdentifierMenge* felder,
                               const ApplikationsBedingungen& bedingungen, IErgebnis& ergebnis,
                               const ValidierungsModus& modus, ILogger& logger, const IMetaDataValidierung& meta)
    : daten_(daten), felder_(felder), bedingungen_(bedingungen), ergebnis_(ergebnis), modus_(modus), logger_(logger),
      meta_(meta), protokoll_(ergebnis), debug_(logger.isDebugEnabled())
{}

TestfallAufruf::~TestfallAufruf()
{
    // Destructors are `noexcept` by default, so an exception leaving this one would terminate the
    // program.
    try {
        if (debug_) {
            schreibeTestfall();
        }
    } catch (...) {
        // Not even the failure could be logged. That must not change the outcome of the call.
    }
}

// Failures are handled in two stages. If building the document fails, a fixed text takes its place
// and the log line still appears. If the header or the logging fails, the exception goes to the
// destructor, which drops it.
void TestfallAufruf::schreibeTestfall() const
{
    std::string dokument;
    try {
        dokument = testfallDokument("", felder_ == nullptr ? "checkAll" : "check", aufrufElemente(), daten_,
                                    fehlerElemente(protokoll_.getProtokoll()));
    } catch (...) {
        dokument = TestfallGescheitert;
    }
    logger_.debug(kopfzeile(meta_) + dokument);
}

// The order is fields, application conditions, display settings, mode. Of a condition just the
// name is written, and a full check lists no fields. A warning about display settings appears in
// the log before the document itself.
std::string TestfallAufruf::aufrufElemente() const
{
    std::string text;
    if (felder_ != nullptr) {
        for (const RtExternalIdentifier& feld : *felder_) {
            text += testfallFeld(feld);
        }
    }
    for (const auto& [name, bedingung] : bedingungen_) {
        text += "<ApplBed" + xmlAttribut("appl", name) + "/>";
    }
    return text + darstellungsElement(modus_.darstellungsInformation, logger_) + modusElement(modus_);
}

} // namespace dravikrules_39_0
