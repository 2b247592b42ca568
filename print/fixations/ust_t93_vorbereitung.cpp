/*
 * Chooses the document type of a declaration and puts the details of an adviser's participation
 * into the export map. The type steers what follows: whether metadata is switched off, and whether
 * the participation goes to the plain variables or to those of the block at the end.
 * `ErklVorbereitung` has to run last, because it reads the document type that is stored in the
 * same map here. Without a data set service, print data or a declaration block, the work stops
 * before that.
 */
#include "print/fixations/ust_t93_vorbereitung.h"

#include "plugin/base/host/log.h"
#include "print/access.h"
#include "print/fixations/erkl_vorbereitung.h"
#include "print/variablen.h"
#include "util/text/conversions.h"
#include "util/version.h"

#include <array>
#include <utility>

namespace zaro::ustt93 {

using namespace print2;

namespace {

constexpr const char* MitBeraterFeld = "/USt2A/Mitwirk/Mitwirk_Erkl/E3002602";

using Mitwirkungsfelder = std::array<std::pair<const char*, const char*>, 7>;

// Pairs of field path and export variable, exported in the order of the array.
constexpr Mitwirkungsfelder Mitwirkung{{
    {"/USt2A/Mitwirk/Bearb/E3002501", "export.mitwirkung.nachname"},
    {"/USt2A/Mitwirk/Bearb/E3002502", "export.mitwirkung.vorname"},
    {"/USt2A/Mitwirk/Adr/E3002503", "export.mitwirkung.strasse"},
    {"/USt2A/Mitwirk/Adr/E3002504", "export.mitwirkung.ort"},
    {"/USt2A/Mitwirk/Kanzlei/E3002506", "export.mitwirkung.mandantennummer"},
    {"/USt2A/Mitwirk/Kontakt/E3002508", "export.mitwirkung.freitext"},
    {"/USt2A/Mitwirk/Kanzlei/E3002509", "export.mitwirkung.bearbeiterk"},
}};

/// The block at the end reads the adviser's own details first, and the firm's number last.
constexpr Mitwirkungsfelder MitwirkungAmEnde{{
    Mitwirkung[0],
    Mitwirkung[1],
    Mitwirkung[2],
    Mitwirkung[3],
    Mitwirkung[5],
    Mitwirkung[6],
    Mitwirkung[4],
}};

// The adviser's mark is tested before authentication, so an authenticated declaration with an
// adviser gets FZD and not FZDoMStB.
std::string_view waehleDokumentTyp(const iface::IAuftragsParameter& parameter, bool mitBerater)
{
    if (parameter.isOhneDokumentTyp()) {
        return {};
    }
    if (mitBerater) {
        return value::FZD;
    }
    return parameter.isAuthentifiziert() ? value::FZDoMStB : value::KE;
}

} // namespace

void UStT93Vorbereitung::fixate(FormatState& state, const std::vector<std::string>& exportVariablen,
                                const SimplyTypedMap& variablen, SimplyTypedMap& exportMap)
{
    if (getDataSetService(state) == nullptr) {
        return;
    }
    if (FormatStateVariables* globals = getVariables(state, Scope::Global)) {
        globals->setStringVariable(key::PluginName, "Tolvaren_2021");
        globals->setStringVariable(key::PluginVersion, util::getProductVersion().toString());
    }
    iface::IPrintDaten* daten = findPrintDaten(*getDataSetService(state));
    if (daten == nullptr) {
        return;
    }
    const auto* block = dynamic_cast<const qir2::QIRErklDaten*>(&daten->getNutzdatenblock());
    if (block == nullptr) {
        qir2::logError("Steuerfalldaten liegen nicht im erwarteten Format vor");
        return;
    }
    // Only for its exception: a declaration without a year is not printed.
    util::fromString<int>(block->Zeitraum());

    // A missing field gives an iterator that tests false, and counts as no adviser just as a value
    // other than "1" does.
    const auto beraterAngabe = daten->findIterator(MitBeraterFeld);
    const bool mitBerater = beraterAngabe && beraterAngabe->getWert() == "1";
    if (mitBerater) {
        exportMap.setStringVariable("export.mitwirkung.berater", variablen.getText("mitwirkung.berater"));
    }
    const std::string_view dokumentTyp = waehleDokumentTyp(daten->getAuftragsParameter(), mitBerater);
    // After this, `PrintDaten` returns empty text for Kennzahl and Sachbereich, so it must happen
    // before they are read.
    if (istFZDoderKEeU(dokumentTyp)) {
        daten->setOhneMetadaten(true);
    }
    exportMap.setStringVariable("export.block103031.beschreibung.zusatz",
                                mitBerater ? "" : variablen.getText("block103031_beschreibung_zusatz"));
    exportMap.setStringVariable(key::DokumentTyp, dokumentTyp);
    exportMitwirkung(state, dokumentTyp, exportMap);

    ErklVorbereitung().fixate(state, exportVariablen, variablen, exportMap);
}

void UStT93Vorbereitung::exportMitwirkung(const FormatState& state, std::string_view dokumentTyp,
                                          SimplyTypedMap& exportMap)
{
    // For the block at the end the names get a suffix: the first field goes to
    // "export.mitwirkung.nachname.ende".
    const bool amEnde = istFZDoderKEeU(dokumentTyp);
    bool mitAngaben = false;
    for (const auto& [feld, variable] : amEnde ? MitwirkungAmEnde : Mitwirkung) {
        // `|=` does not short-circuit, so the remaining fields are exported even after one call
        // has returned true.
        mitAngaben |=
            exportDataField(state, feld, exportMap, std::string(variable) + (amEnde ? ".ende" : ""), true, "");
    }
    // FZD sets the mark even if no field call returned true; otherwise at least one has to.
    if (amEnde && (mitAngaben || dokumentTyp == value::FZD)) {
        exportMap.setStringVariable("export.mitwirkung.ende", value::Ja);
    }
}

} // namespace zaro::ustt93
