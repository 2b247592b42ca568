/*
 * Checks the form of the given values before any rule runs on them, and fills the run state with
 * those that pass. For each entry of the data store it tests the indices, the Untersachbereich,
 * the characters and blanks, then the format, and converts the value to its internal form.
 * Accepted values are stored at once or held back until the whole store has been read. After that
 * come the default values, the marking of fields and the report on unknown names. Findings go to
 * the sink and are counted or recorded along the way; a bad value does not stop the run.
 */
#include "rules/runtime/command/formale_pruefung.h"

#include "rules/meta/formats/format_string.h"
#include "rules/meta/formats/konvertierungs_information.h"
#include "rules/runtime/command/feld_werte_iterator.h"
#include "rules/runtime/run/formaler_fehler.h"
#include "rules/runtime/values/strings.h"

#include <algorithm>
#include <map>
#include <utility>

namespace dravikrules_39_0 {
namespace {

/// A value with this many characters is not even shown to its format.
constexpr std::size_t ZuVieleZeichen = 100'000;

// One kind of formal error: the key it is reported under, the number that selects its text, and
// whether a log line goes with it. The four kinds for a number that is too small go without one.
struct Fehlerart {
    std::string_view schluessel;
    int fehlerId;
    bool mitLogzeile = true;
};

constexpr Fehlerart ZuKleineLfdNummer{"zuKleineLfdNummer", 66, false};
constexpr Fehlerart ZuGrosseLfdNummer{"zuGrosseLfdNummer", 67};
constexpr Fehlerart ZuKleineZeile{"zuKleineZeile", 68, false};
constexpr Fehlerart ZuGrosseZeile{"zuGrosseZeile", 69};
constexpr Fehlerart ZuKleinerUsb{"zuKleinerUsb", 70, false};
constexpr Fehlerart ZuGrosserUsb{"zuGrosserUsb", 71};
constexpr Fehlerart KeinUsbAngegeben{"keinUsbAngegeben", 72};
constexpr Fehlerart UsbAngegebenBeiMaxUsbNull{"usbAngegebenBeiMaxUsbNull", 73};
constexpr Fehlerart FeldLeer{"feldLeer", 74};
constexpr Fehlerart WertZuLang{"wertZuLang", 75};
constexpr Fehlerart FuehrendesBlank{"fuehrendesBlank", 76};
constexpr Fehlerart NachfolgendesBlank{"nachfolgendesBlank", 77};
constexpr Fehlerart FeldUnbekannt{"feldUnbekannt", 78};
constexpr Fehlerart ZeichenNichtImZeichensatz{"ZeichenNichtImZeichensatz", 79};
constexpr Fehlerart FalscheAnzahlIndices{"falscheAnzahlIndices", 80};
constexpr Fehlerart ZuKleineKontextnummer{"zuKleineKontextnummer", 81, false};
constexpr Fehlerart ZuGrosseKontextnummer{"zuGrosseKontextnummer", 82};

/// The first `ebene + 1` segments.
std::string_view pfadBisEbene(std::string_view pfad, std::size_t ebene)
{
    std::size_t ende = 0;
    for (std::size_t i = 0; i <= ebene && ende != std::string_view::npos; ++i) {
        // The search starts one character on, so a leading slash belongs to the first segment: for
        // "/A/B/C", level 0 gives "/A" and level 1 gives "/A/B". When no slash is left, the loop
        // stops and the whole path is returned.
        ende = pfad.find('/', ende + 1);
    }
    return pfad.substr(0, ende);
}

class FormalePruefung {
public:
    FormalePruefung(RunState& runState, const InterneIdentifierMenge& relevante, IErgebnis& ergebnis,
                    ValidationLogger& logger);

    FormalBefund fuehreAus();

private:
    // The value as entered, with line ends unified, beside its internal form. Both are the same
    // for groups and for fields without value validation.
    struct Wertpaar {
        std::string eingabe;
        std::string intern;
    };

    void pruefeFeld(const FeldInfo& feld, const IIdentifier& identifier, std::string_view wert);
    void pruefeGruppe(const ElementInfo& gruppe, const IIdentifier& identifier, const std::string& wert);
    bool pruefeIndizes(const ElementInfo& element, const IIdentifier& identifier) const;
    bool pruefeUntersachbereich(const FeldInfo& feld, const IIdentifier& identifier);
    PruefErgebnis pruefeWert(const IFormatDefinition& format, const IIdentifier& identifier,
                             std::string_view wert) const;
    void meldeUnbekannteFelder() const;
    void melde(const Fehlerart& art, const IIdentifier& identifier,
               std::initializer_list<Platzhalter> platzhalter = {}) const;

    bool istRelevantFuerFormalpruefung(const Vorkommen& vorkommen) const
    {
        return !relevante_ || relevante_->istRelevant(vorkommen);
    }
    void nimmAn(Vorkommen&& vorkommen, Wertpaar&& werte);
    void speichere(Vorkommen&& vorkommen, Wertpaar&& werte);

    RunState& runState_;
    const Formmodell& modell_;
    IErgebnis& ergebnis_;
    ValidationLogger& logger_;
    LegalCharTester legalCharTester_;
    // True when field names are not unique. Then groups may carry values of their own, and storing
    // a value also sets the groups around it.
    bool mitGruppen_;
    // Without a table everything is relevant, which is not the same as an empty table.
    std::optional<RelevanzTabelle> relevante_;
    // Ordered by identifier, so held-back values are stored in that order and not in the order of
    // the data store.
    std::map<RtInternalIdentifier, Wertpaar> zurueckgestellt_;
    FormalBefund befund_;
};

FormalePruefung::FormalePruefung(RunState& runState, const InterneIdentifierMenge& relevante, IErgebnis& ergebnis,
                                 ValidationLogger& logger)
    : runState_(runState), modell_(runState.getModell()), ergebnis_(ergebnis), logger_(logger),
      legalCharTester_(runState.getMetaDaten().getErlaubteZeichen()),
      mitGruppen_(!runState.getMetaDaten().hatEindeutigeFeldnamen())
{
    // An empty set means a full check, so no table is created.
    if (!relevante.empty()) {
        relevante_.emplace();
    }
    for (const RtInternalIdentifier& identifier : relevante) {
        Vorkommen vorkommen = alsVorkommen(modell_, identifier);
        do {
            // The occurrence itself always goes in. Where groups count, the groups around it
            // follow, level by level, so that they are relevant too.
            relevante_->fuegeEin(vorkommen);
        } while (mitGruppen_ && steigeAuf(vorkommen));
    }
}

FormalBefund FormalePruefung::fuehreAus()
{
    for (FeldWerteIteratorWrapper it(&logger_, runState_.getDaten().createIterator()); it.hasNext(); it.weiter()) {
        const IIdentifier& identifier = it.getIdentifier();
        const ElementInfo* element = modell_.finde(identifier.getName());
        if (element != nullptr && element->istFeld) {
            pruefeFeld(*element->alsFeld(), identifier, it.getWert());
        } else if (element != nullptr && mitGruppen_) {
            // Where field names are unique, the name of a group is treated like an unknown field.
            pruefeGruppe(*element, identifier, it.getWert());
        } else {
            // Only noted here; the report follows after the loop.
            runState_.setzeUnbekanntesFeld(identifier);
        }
    }
    // By now all index values have been registered, so `speichere` can ask for the final numbers
    // of the Untersachbereiche.
    for (auto& [identifier, werte] : zurueckgestellt_) {
        speichere(alsVorkommen(modell_, identifier), std::move(werte));
    }
    runState_.uebernehmeStandardwerte();
    runState_.markiereFelder();
    meldeUnbekannteFelder();
    return befund_;
}

void FormalePruefung::pruefeFeld(const FeldInfo& feld, const IIdentifier& identifier, std::string_view wert)
{
    // Both tests come before the one for relevance. Their errors are therefore reported for fields
    // outside the requested set as well, and such fields still count for `maxUSB`.
    if (!pruefeIndizes(feld, identifier) || !pruefeUntersachbereich(feld, identifier)) {
        return;
    }
    if (logger_.isEnabled(LogStufe::Trace)) {
        logger_.trace("Field == " + runState_.getDaten().getPfad(identifier));
    }
    Vorkommen vorkommen = alsVorkommen(feld, identifier.getUntersachbereich(), identifier.getIndizes());
    if (!istRelevantFuerFormalpruefung(vorkommen)) {
        return;
    }
    // The real value is neither checked nor stored; a fixed mark takes its place in both forms, so
    // the rules can see no more than that something was given.
    if (const auto* format = alsTextFormat(*feld.format); format != nullptr && format->istNoValueValidation()) {
        nimmAn(std::move(vorkommen), {std::string(WertVorhanden), std::string(WertVorhanden)});
        return;
    }
    // UTF-8 text never has more characters than bytes, so the costly count runs only for values
    // with enough bytes. A value of exactly 100,000 characters is already refused.
    if (wert.size() >= ZuVieleZeichen && utf8Laenge(wert) >= ZuVieleZeichen) {
        melde(WertZuLang, identifier);
        runState_.setzeFehlerhaftesFeld(identifier);
        return;
    }

    std::string eingabe =
        wert.find('\r') == std::string_view::npos ? std::string(wert) : ersetzeAlle(wert, "\r\n", "\n");
    // From here on the text with unified line ends is used, for the check as well as for the
    // conversion.
    const PruefErgebnis ergebnis = pruefeWert(*feld.format, identifier, eingabe);
    if (ergebnis == PruefErgebnis::Fehler) {
        runState_.setzeFehlerhaftesFeld(identifier);
        return;
    }
    // A warning is counted, but the value is accepted like a correct one.
    if (ergebnis == PruefErgebnis::Warnung) {
        ++befund_.anzahlWarnungen;
    }
    // The conversion comes after the check, so it sees only values that the format has not
    // refused.
    std::string intern = feld.format->konvertiere(eingabe, runState_.getKonvertierungsInformation(), Richtung::Intern,
                                                  runState_.getModus().defdatenSteuernummer);
    nimmAn(std::move(vorkommen), {std::move(eingabe), std::move(intern)});
}

void FormalePruefung::pruefeGruppe(const ElementInfo& gruppe, const IIdentifier& identifier, const std::string& wert)
{
    // An empty group value is passed over without an error, unlike an empty field.
    if (pruefeIndizes(gruppe, identifier) && !wert.empty()) {
        nimmAn(alsVorkommen(gruppe, identifier.getUntersachbereich(), identifier.getIndizes()), {wert, wert});
    }
}

bool FormalePruefung::pruefeIndizes(const ElementInfo& element, const IIdentifier& identifier) const
{
    const IndexSpan indizes = identifier.getIndizes();
    const std::vector<long>& grenzen = element.maxIndices;
    // The loops below use one level for both lists, so their lengths must agree first.
    if (indizes.size() != grenzen.size()) {
        melde(FalscheAnzahlIndices, identifier,
              {{"<fieldPathName>", identifier.getName()},
               {"<numberOfIndicesSpecified>", std::to_string(indizes.size())},
               {"<numberOfIndicesExpected>", std::to_string(grenzen.size())}});
        return false;
    }

    const auto meldeEbene = [&](std::size_t ebene, const Fehlerart& erste, const Fehlerart& innere,
                                const Fehlerart& letzte) {
        const Fehlerart& weitere = ebene + 1 == indizes.size() ? letzte : innere;
        // The outermost level has its own kind of error, and so has the last; those between share
        // one. With three indices these are LfdNummer, Kontextnummer and Zeile. A single index is
        // both first and last, and counts as first.
        melde(ebene == 0 ? erste : weitere, identifier,
              {{"<groupName>", pfadBisEbene(element.pfad, ebene)},
               {"<groupIndexSpecified>", std::to_string(indizes[ebene])},
               {"<maxGroupIndex>", std::to_string(grenzen[ebene])}});
    };
    // All lower bounds are tested before any upper bound, and the first hit ends the check.
    // Indices 7 and 0 with limits 5 and 5 report the 0 as too small, not the 7 as too large.
    for (std::size_t ebene = 0; ebene < indizes.size(); ++ebene) {
        if (indizes[ebene] < 1) {
            meldeEbene(ebene, ZuKleineLfdNummer, ZuKleineKontextnummer, ZuKleineZeile);
            return false;
        }
    }
    for (std::size_t ebene = 0; ebene < indizes.size(); ++ebene) {
        if (indizes[ebene] > grenzen[ebene]) {
            meldeEbene(ebene, ZuGrosseLfdNummer, ZuGrosseKontextnummer, ZuGrosseZeile);
            return false;
        }
    }
    return true;
}

bool FormalePruefung::pruefeUntersachbereich(const FeldInfo& feld, const IIdentifier& identifier)
{
    const int nummer = identifier.getUntersachbereich();
    if (feld.maxUSB == KeinUntersachbereich) {
        if (nummer != KeinUntersachbereich) {
            melde(UsbAngegebenBeiMaxUsbNull, identifier);
        }
        return nummer == KeinUntersachbereich;
    }

    // Raised before the number is judged, so the limit of a field counts even if its own number is
    // wrong or absent.
    befund_.maxUSB = std::max(befund_.maxUSB.value_or(feld.maxUSB), feld.maxUSB);
    if (nummer == KeinUntersachbereich) {
        melde(KeinUsbAngegeben, identifier);
    } else if (nummer < 1) {
        melde(ZuKleinerUsb, identifier);
    } else if (nummer > feld.maxUSB) {
        melde(ZuGrosserUsb, identifier);
    } else {
        return true;
    }
    return false;
}

PruefErgebnis FormalePruefung::pruefeWert(const IFormatDefinition& format, const IIdentifier& identifier,
                                          std::string_view wert) const
{
    // The display values of an enumeration are the form's own, whatever characters they use.
    const auto istAnzeigewert = [&] {
        const FormatDefinitionString* text = alsTextFormat(format);
        return text != nullptr && text->istEnumeration() &&
               runState_.getKonvertierungsInformation().istKonvertiereEnumerationen();
    };
    // The first fault found is the one reported: a value with blanks at both ends gets the error
    // for the leading one. The format sees a value only when none of these tests has objected.
    if (wert.empty()) {
        melde(FeldLeer, identifier);
    } else if (!legalCharTester_.pruefe(wert) && !istAnzeigewert()) {
        melde(ZeichenNichtImZeichensatz, identifier);
    } else if (beginntMitLeerzeichen(wert)) {
        melde(FuehrendesBlank, identifier);
    } else if (endetMitLeerzeichen(wert)) {
        melde(NachfolgendesBlank, identifier);
    } else {
        return format.pruefe(pruefKontext(runState_, ergebnis_, logger_, identifier, wert));
    }
    return PruefErgebnis::Fehler;
}

void FormalePruefung::meldeUnbekannteFelder() const
{
    for (const auto& [name, identifier] : runState_.getUnbekannteFelder()) {
        const bool ohneUntersachbereich = identifier.getUntersachbereich() == KeinUntersachbereich;
        // The report names the field for any occurrence, with as many open indices as the noted
        // identifier has.
        melde(FeldUnbekannt, RtExternalIdentifier(name, Indizes(identifier.getIndizes().size(), IndexBeliebig),
                                                  ohneUntersachbereich ? KeinUntersachbereich : IndexBeliebig));
    }
}

void FormalePruefung::melde(const Fehlerart& art, const IIdentifier& identifier,
                            std::initializer_list<Platzhalter> platzhalter) const
{
    const PruefKontext kontext = pruefKontext(runState_, ergebnis_, logger_, identifier);
    meldeFormalenFehler(kontext, art.schluessel, getFehlertext(art.fehlerId, kontext, platzhalter), art.mitLogzeile);
}

/// Untersachbereiche can be numbered only when all index fields have been seen, and their numbers and the keys of rows
/// depend on the order of storing. So a form with either holds its values back; any other stores them at once.
void FormalePruefung::nimmAn(Vorkommen&& vorkommen, Wertpaar&& werte)
{
    if (!modell_.hatUntersachbereiche() && !modell_.hatIndexFelder()) {
        speichere(std::move(vorkommen), std::move(werte));
        return;
    }
    // For a repeated identifier the first value stays and the later one is dropped.
    const auto [eintrag, neu] = zurueckgestellt_.try_emplace(alsIdentifier(vorkommen), std::move(werte));
    if (neu && vorkommen.element->istFeld && vorkommen.element->maxUSB != KeinUntersachbereich) {
        // The value has been moved into the map, so it is read from the entry and no longer from
        // `werte`.
        runState_.getUntersachbereiche().registriereIndexwert(vorkommen, eintrag->second.intern);
    }
}

void FormalePruefung::speichere(Vorkommen&& vorkommen, Wertpaar&& werte)
{
    // Must be asked before the next line overwrites the number in the tuple, so that relevance is
    // judged by the number as given, as in `pruefeFeld`.
    const bool mitGruppen = mitGruppen_ && istRelevantFuerFormalpruefung(vorkommen);
    vorkommen.tupel.front() = runState_.getUntersachbereiche().interneNummer(vorkommen);
    runState_.setzeWert(vorkommen, std::move(werte.eingabe), std::move(werte.intern));
    if (mitGruppen) {
        runState_.setzeUmgebendeGruppen(vorkommen);
    }
}

} // namespace

// Passes when every character is allowed, and so also for an empty value, which `pruefeWert` has
// sorted out before.
bool LegalCharTester::pruefe(std::string_view wert) const
{
    constexpr char16_t ErstesMehrbyteZeichen = 0x80;
    constexpr char16_t ErstesDreibyteZeichen = 0x800;
    for (std::size_t position = 0; position < wert.size();) {
        // Without the cast, a byte from 0x80 on could become negative where `char` is signed, and
        // turn into a wrong large character.
        char16_t zeichen = static_cast<unsigned char>(wert[position]);
        if (zeichen < ErstesMehrbyteZeichen) {
            ++position;
        } else {
            const std::size_t anfang = position;
            zeichen = utf8NaechstesZeichen(position, wert);
            // Two bytes must encode at least 0x80 and three at least 0x800. The bytes C0 AF would
            // give 0x2F, a plain "/", and are refused.
            if (zeichen < (position - anfang == 2 ? ErstesMehrbyteZeichen : ErstesDreibyteZeichen)) {
                return false; // An overlong form would take a character past every pattern and every escaping.
            }
        }
        // The mark for an unreadable character is tested first, so it is never used as an index.
        if (zeichen == KeinZeichen || !erlaubteZeichen_[zeichen]) {
            return false;
        }
    }
    return true;
}

FormalBefund pruefeFormal(RunState& runState, const InterneIdentifierMenge& relevante, IErgebnis& ergebnis,
                          ValidationLogger& logger)
{
    if (logger.isDebugEnabled()) {
        logger.debug("Starte die formale Pruefung");
    }
    const auto start = logger.starteZeitmessung();
    // The checker lives for this one statement; what outlasts it is the returned result and what
    // it wrote to the run state and the sink.
    const FormalBefund befund = FormalePruefung(runState, relevante, ergebnis, logger).fuehreAus();
    logger.getVerstricheneZeit("Die formale Pruefung benoetigt ", start);
    return befund;
}

} // namespace dravikrules_39_0
