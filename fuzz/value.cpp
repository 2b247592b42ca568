/*
 * Puts one value through the formats of the form's fields and those in OtherFormats, and checks
 * that the engine agrees with itself. The input is split at tabs into the value and its display
 * settings; Formats, built once, then asks each format whether the value passes. If it does, its
 * internal form must be valid too. Without settings, the value is also put into an envelope, and
 * the XML schema may refuse it only if the formal check does. A broken promise leaves as the
 * exception that require throws.
 */
#include "forms/t93_2021/meta.h"
#include "forms/t93_2021/schemas/schemas.h"
#include "forms/t93_2021/tables/tabellen.h"
#include "forms/t93_2021/validator.h"
#include "fuzz/harness.h"
#include "fuzz/targets.h"
#include "host/services/schema_set.h"
#include "host/services/tax_offices.h"
#include "plugin/validation/defdaten_steuernummer.h"
#include "rules/meta/formats/format_definition.h"
#include "rules/runtime/command/formale_pruefung.h"
#include "rules/runtime/dxml/xml_writer.h"
#include "rules/runtime/values/strings.h"

#include <algorithm>
#include <set>
#include <vector>

namespace tolvaren::fuzz {
namespace {

using namespace dravikrules_39_0;
using namespace zaro_t93_2021;
using Darstellung = DarstellungsInformation;

/// In the order in which they follow the value. An empty one is not set.
constexpr std::string_view Settings[] = {
    Darstellung::KEY_DezimalTrenner,
    Darstellung::KEY_DatumTrenner,
    Darstellung::KEY_DatumBereichTrenner,
    Darstellung::KEY_DatumReihenfolge,
    Darstellung::KEY_DatumNullenOptional,
    Darstellung::KEY_WertWahr,
    Darstellung::KEY_WertFalsch,
    Darstellung::KEY_KonvertiereSteuernummer,
    Darstellung::KEY_KonvertiereEnumerationen,
};

constexpr std::string_view Proposals[] = {"Eins", "Zwei"};

/// What the engine can check and T93 does not use.
constexpr FormatBeschreibung OtherFormats[] = {
    ZahlFormat{.vorzeichen = true, .fuehrendeNullen = true, .nachkommastellen = Unbegrenzt},
    ZahlFormat{.vorzeichen = true, .nullErlaubt = false, .maxNachkommastellen = 4, .minWert = "-1.5", .maxWert = "99"},
    StringFormat{.maxLaenge = 20, .zeilenumbruch = true},
    DatumFormat{.datumsformat = "dd.MM.yyyy", .teilBekanntArt = TeilBekanntArt::TagOptional},
    DatumFormat{.datumsformat = "dd.MM.yyyy", .teilBekanntArt = TeilBekanntArt::JahrOptional},
    DatumFormat{.datumsformat = "MM.yyyy"},
    DatumFormat{.datumsformat = "yyyy"},
    DatumFormat{.datumsformat = "HH:mm:ss"},
    DatumBereichFormat{.datumsformat = "dd.MM.yyyy", .jahrespruefung = true},
    NichtAbgeschlosseneEnumerationFormat{.werte = Proposals, .maxLaenge = 10},
    VordefiniertFormat{"Bundessteuernummer"},
    VordefiniertFormat{"DATUM_MMJJ"},
    VordefiniertFormat{"DATUM_TTMMJJ"},
    VordefiniertFormat{"deutscheUStIdNr"},
    VordefiniertFormat{"EinheitswertAktenzeichen"},
    VordefiniertFormat{"FAMKASchluessel"},
    VordefiniertFormat{"FAMKASchluesselNurNumerischerTeil"},
    VordefiniertFormat{"Laenderkuerzel"},
    VordefiniertFormat{"Registrierungsnummer"},
    VordefiniertFormat{"UStIdNr"},
    VordefiniertFormat{"Verfahrenskennung"},
};

// Cuts the first part off the text and drops the tab behind it. From "a", tab, "b" it takes "a"
// and leaves "b". Without a tab it takes everything: for "abc" the minimum of 4 and 3 keeps
// remove_prefix within the text, which ends up empty.
std::string_view takeUpToTab(std::string_view& text)
{
    const std::string_view taken = text.substr(0, text.find('\t'));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

KonvertierungsInformation readSettings(std::string_view text)
{
    Darstellung darstellung;
    // Parts are matched to keys by position, so an empty part skips its key. A comma, two tabs and
    // a hyphen set the first key to the comma and the third to the hyphen. Keys beyond the end of
    // the text stay unset, and parts after the last key are ignored.
    for (const std::string_view key : Settings) {
        if (const std::string_view setting = takeUpToTab(text); !setting.empty()) {
            darstellung.setWert(key, setting);
        }
    }
    return {getTabellen().datenart.dezimaltrenner, darstellung, Steuerjahr};
}

/// An envelope with nothing but this field.
std::string envelopeWith(std::string_view pfad, std::string_view wert)
{
    // An XML parser turns a bare carriage return into a line feed, so it is written as a character
    // reference. This must follow the masking, which would otherwise escape the reference's own
    // ampersand.
    std::string xml = ersetzeAlle(xmlMaskieren(wert), "\r", "&#13;");
    // Wraps from the inside out: for "/A/B" the value is first enclosed in B, then in A, and the
    // empty parent path ends the loop.
    for (; !pfad.empty(); pfad = elternPfad(pfad)) {
        const std::string name(letztesSegment(pfad));
        xml.insert(0, "<" + name + ">").append("</" + name + ">");
    }
    return "<Dravik xmlns='" + std::string(EnvelopeNamespace) +
           "'><TransferHeader/><DatenTeil><Nutzdatenblock><NutzdatenHeader><NutzdatenTicket/><Empfaenger/>"
           "</NutzdatenHeader><Nutzdaten><T93 version='2021' xmlns='" +
           std::string(FormNamespace) + "'>" + xml + "</T93></Nutzdaten></Nutzdatenblock></DatenTeil></Dravik>";
}

class Formats {
public:
    Formats()
    {
        std::set<const FormatBeschreibung*> seen;
        for (const FeldBeschreibung& feld : getTabellen().felder) {
            // Formats are told apart by address, not by content. The first field that has a format
            // lends it the path for the schema comparison.
            if (seen.insert(&feld.format).second) {
                formats_.push_back({erzeugeFormatDefinition(feld.format), feld.pfad});
            }
        }
        for (const FormatBeschreibung& format : OtherFormats) {
            formats_.push_back({erzeugeFormatDefinition(format)});
        }
    }

    // The schema comparison is left out when there are settings, because the envelope and the
    // formal check behind it take the value as it stands, without them.
    void tryAll(std::string_view wert, const KonvertierungsInformation& settings, bool hasSettings)
    {
        // Other characters break the XML, and the formal check refuses them for every field.
        const bool withSchema = !hasSettings && legalCharacters_.pruefe(wert);
        for (const auto& [format, pfad] : formats_) {
            if (passes(*format, wert, settings)) {
                requireConvertible(*format, wert, settings);
                if (withSchema && !pfad.empty()) {
                    requireSchemaAgrees(pfad, wert);
                }
            }
        }
    }

private:
    struct Format {
        std::unique_ptr<IFormatDefinition> definition;
        std::string_view pfad; ///< Of a field of T93 that has it, if there is one.
    };

    bool passes(const IFormatDefinition& format, std::string_view wert, const KonvertierungsInformation& settings)
    {
        // New for each call, so that the entries counted below stem from this format alone.
        ErgebnisFacade ergebnis;
        const PruefErgebnis answer = format.pruefe(
            {wert, RtExternalIdentifier("F", {1}), ergebnis, false, settings, &defdaten_, logger_, DatenImpl()});
        require((answer == PruefErgebnis::Gueltig) == ergebnis.getEintraege().empty(),
                "a value has a finding unless it is valid", format.getFeldtyp());
        // Any answer but Fehler passes, even one that came with a finding.
        return answer != PruefErgebnis::Fehler;
    }

    void requireConvertible(const IFormatDefinition& format, std::string_view wert,
                            const KonvertierungsInformation& settings)
    {
        const std::string intern = format.konvertiere(wert, settings, Richtung::Intern, &defdaten_);
        const std::string detail = std::string(format.getFeldtyp()) + " " + intern;
        // Checked with plain_ instead of the caller's settings, since the internal form no longer
        // follows them.
        require(passes(format, intern, plain_), "the internal form of a valid value is valid", detail);
        require(format.vergleiche(intern, intern) == 0, "a value equals itself", detail);
        // The result is dropped; the call is there to run the conversion back for display.
        format.konvertiere(intern, settings, Richtung::Darstellung, &defdaten_);
    }

    /// A format alone allows more than the formal check does, such as blanks at either end.
    void requireSchemaAgrees(std::string_view pfad, std::string_view wert)
    {
        const auto violation = schemas_.findViolation(envelopeWith(pfad, wert));
        // The promise holds in one direction only: the formal check may refuse what the schema
        // allows. It runs only after a violation, which spares most values a whole validation.
        require(!violation || hasFormalError(pfad, wert), "the schema allows what the formal check allows",
                violation.value_or(""));
    }

    bool hasFormalError(std::string_view pfad, std::string_view wert)
    {
        DatenImpl daten;
        // Each level of the path gets the index 1, so a path with four slashes gets four of them.
        daten.addWert(RtExternalIdentifier(std::string(pfad), Indizes(std::ranges::count(pfad, '/'), 1)),
                      std::string(wert));
        ErgebnisFacade ergebnis;
        validator_.checkAll(daten, {}, ergebnis, {.defdatenSteuernummer = &defdaten_}, logger_);
        // A declaration with a single field may break other rules as well; only findings of the
        // formal check count here.
        return std::ranges::count(ergebnis.getEintraege(), RegelFormalePruefung, &ErgebnisEintrag::regelName) > 0;
    }

    std::vector<Format> formats_;
    const KonvertierungsInformation plain_ = readSettings({});
    // The order of the members matters: defdaten_ is built from taxOffices_, and legalCharacters_
    // from the metadata of validator_.
    const host::TaxOffices taxOffices_;
    const zaro::qir2::DefdatenSteuernummerImpl defdaten_{taxOffices_};
    const DRValidator_zaro_t93_2021 validator_;
    const LegalCharTester legalCharacters_{validator_.getMeta().getMetaDataValidierung().getErlaubteZeichen()};
    host::SchemaSet schemas_{loadedModule().schemaResolver()};
    LoggerImpl logger_;
};

} // namespace

void tryValue(std::string_view input)
{
    // Built even for an empty value, so the empty call at the start of the fuzzer already loads
    // the module and creates the formats.
    static Formats formats;
    const std::string_view wert = takeUpToTab(input);
    if (wert.empty()) {
        return; // The formal check refuses it before any format sees it.
    }
    try {
        // readSettings works on its own copy of the view, so the test for settings sees the whole
        // rest, whichever argument is evaluated first. A value with just a tab behind it counts as
        // having none.
        formats.tryAll(wert, readSettings(input), !input.empty());
    } catch (const UngueltigeDarstellungsInformationException&) {
        // Such settings never start a run.
    }
}

} // namespace tolvaren::fuzz
