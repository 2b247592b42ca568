/*
 * Checks the caller's display settings and converts dates and date ranges between a field's
 * internal format and the display form. The constructors read the settings and throw on a bad one;
 * afterwards the methods only read them. Both directions share one path: `getDarstellungsFormat`
 * derives the display pattern, `wandleDatum` parses with one pattern and writes with the other,
 * and ranges are split first and joined again with the target's separator. The length methods
 * measure the same patterns.
 */
#include "rules/meta/formats/konvertierungs_information.h"

#include "rules/runtime/values/strings.h"

#include <algorithm>
#include <array>
#include <vector>

namespace dravikrules_39_0 {
namespace {

using Einstellung = DarstellungsInformation;

[[noreturn]] void lehneAb(const std::string& grund)
{
    throw UngueltigeDarstellungsInformationException(grund);
}

// An entry counts when the second part of its key is empty. One such entry of whatever kind
// switches the date conversions on, and dates are then parsed strictly even if their pattern stays
// the same.
bool hatGlobaleEinstellung(const DarstellungsInformation& darstellung)
{
    return std::ranges::any_of(darstellung.getEintraege(),
                               [](const auto& eintrag) { return eintrag.first.second.empty(); });
}

std::optional<std::string> leseReihenfolge(const DarstellungsInformation& darstellung)
{
    auto wert = darstellung.findeWert(Einstellung::KEY_DatumReihenfolge);
    // Each of T, M and J must occur exactly once: "JMT" passes, "TM" and "TTM" do not.
    // `istPunktSchreibweise` relies on this when it compares positions.
    if (wert && !std::ranges::is_permutation(*wert, std::string_view("TMJ"))) {
        lehneAb("Ungueltige Reihenfolge '" + *wert + "' fuer Datumsbestandteile.");
    }
    return wert;
}

bool leseNullenOptional(const DarstellungsInformation& darstellung)
{
    const auto wert = darstellung.findeWert(Einstellung::KEY_DatumNullenOptional);
    if (wert && wert != "j" && wert != "n") {
        lehneAb("Schluessel 'DatumNullenOptional' hat unzulaessigen Wert '" + *wert + "'");
    }
    // A missing setting compares unequal to "j" and so counts as no.
    return wert == "j";
}

std::optional<char> leseDezimalTrenner(const DarstellungsInformation& darstellung)
{
    const auto wert = darstellung.findeWert(Einstellung::KEY_DezimalTrenner);
    if (!wert) {
        return std::nullopt;
    }
    if (wert != "." && wert != ",") {
        lehneAb("Ungueltiger Dezimaltrenner '" + *wert + "' in Darstellungsinformation.");
    }
    return wert->front();
}

std::string_view musterFuer(DatumsTeil teil, bool nullenOptional)
{
    if (teil == TeilJahr) {
        return "yyyy";
    }
    return teil == TeilMonat ? monatsMuster(nullenOptional) : tagesMuster(nullenOptional);
}

// The order is fixed: unknown parts are filled in before the strict parse and put back once the
// target text exists. Without `teilbekannt` the list stays empty, and the value goes on with
// whatever it holds.
std::string wandleDatum(std::string_view wert, std::string_view von, std::string_view nach, bool teilbekannt, int jahr)
{
    DatumsWert quelle{std::string(wert), std::string(von)};
    const std::vector<DatumsTeil> unbekannt = teilbekannt ? fuelleUnbekannteTeile(quelle) : std::vector<DatumsTeil>();
    normalisiereDatumsWert(quelle, von, !enthaeltZeichen(TeilStunde, von), jahr);

    DatumsWert ziel{formatiereDatum(parseDatumStreng(quelle), nach), std::string(nach)};
    stelleUnbekannteTeileWiederHer(ziel, unbekannt);
    return ziel.wert;
}

/// One way of writing a range.
struct BereichsForm {
    std::string_view format;
    std::string_view trenner;
};

// Each end is converted with its own year from `pruefeDatumsFormat`, which sees both ends
// together. Unknown parts are not supported in ranges, hence the `false`.
std::string wandleBereich(std::string_view wert, BereichsForm von, BereichsForm nach, BereichsOption option,
                          const DatumsDarstellung& darstellung)
{
    const Enden<std::string_view> teile = teileBereich(wert, von.trenner);
    const Enden<int> jahre = pruefeDatumsFormat(teile, von.format, option, darstellung.getErgaenzungsJahr(),
                                                darstellung.istPunktSchreibweise(von.format));
    return wandleDatum(teile.anfang, von.format, nach.format, false, jahre.anfang)
        .append(nach.trenner)
        .append(wandleDatum(teile.ende, von.format, nach.format, false, jahre.ende));
}

} // namespace

DatumsDarstellung::DatumsDarstellung(const DarstellungsInformation& darstellung, int ergaenzungsJahr)
    : aktiv_(hatGlobaleEinstellung(darstellung)), trenner_(darstellung.findeWert(Einstellung::KEY_DatumTrenner)),
      bereichTrenner_(darstellung.findeWert(Einstellung::KEY_DatumBereichTrenner)),
      reihenfolge_(leseReihenfolge(darstellung)), nullenOptional_(leseNullenOptional(darstellung)),
      ergaenzungsJahr_(ergaenzungsJahr)
{
    pruefeEinstellungen();
}

void DatumsDarstellung::pruefeEinstellungen() const
{
    if (trenner_ == " ") {
        lehneAb("Datumstrenner darf nicht das Leerzeichen sein");
    }
    // An empty separator is accepted and gives dates without separators, whereas the range
    // separator below needs exactly one character.
    if (trenner_ && trenner_->size() > 1) {
        lehneAb("Datumstrenner darf nur ein Zeichen umfassen ('" + *trenner_ + "')");
    }
    if (bereichTrenner_ && bereichTrenner_->size() != 1) {
        lehneAb("DatumsBereichtrenner darf nur ein Zeichen umfassen");
    }
    if (trenner_.has_value() != bereichTrenner_.has_value() || trenner_.has_value() != reihenfolge_.has_value()) {
        lehneAb("Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' ein Wert "
                "spezifiziert wird, muss fuer die anderen Schluessel auch ein Wert spezifiziert werden.");
    }
    // Without a separator, dropped zeros make a date ambiguous: "1112025" could be 1.11.2025 or
    // 11.1.2025.
    if (nullenOptional_ && trenner_.value_or("").empty()) {
        lehneAb("DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert.");
    }
    // The first test is needed because two missing separators also compare equal, and a caller
    // without date settings would be refused.
    if (trenner_ && trenner_ == bereichTrenner_) {
        lehneAb("DatumTrenner und DatumBereichTrenner muessen verschieden sein.");
    }
}

// Parts follow the configured order, and a part missing from the format is left out, so "MM.yyyy"
// gets no day. Formats with hours keep their internal form.
std::string DatumsDarstellung::getDarstellungsFormat(std::string_view format) const
{
    if (!reihenfolge_ || !trenner_ || format.find("HH") != std::string_view::npos) {
        return std::string(format);
    }
    std::vector<std::string> teile;
    for (const char kuerzel : *reihenfolge_) {
        if (const DatumsTeil teil = datumsTeilFuer(kuerzel); enthaeltZeichen(teil, format)) {
            teile.emplace_back(musterFuer(teil, nullenOptional_));
        }
    }
    return join(teile, *trenner_);
}

// The result points into this object or into the argument's text, so it must not outlive either.
std::string_view DatumsDarstellung::getBereichTrenner(std::string_view internerTrenner) const
{
    return bereichTrenner_ ? *bereichTrenner_ : internerTrenner;
}

bool DatumsDarstellung::istPunktSchreibweise(std::string_view format) const
{
    return trenner_ == "." && brauchtJahresergaenzung(format) && reihenfolge_ &&
           reihenfolge_->find('T') < reihenfolge_->find('M');
}

std::string DatumsDarstellung::datumIntern(std::string_view wert, std::string_view format, bool teilbekannt) const
{
    return aktiv_ ? wandleDatum(wert, getDarstellungsFormat(format), format, teilbekannt, ergaenzungsJahr_)
                  : std::string(wert);
}

std::string DatumsDarstellung::datumDarstellung(std::string_view wert, std::string_view format, bool teilbekannt) const
{
    return aktiv_ ? wandleDatum(wert, format, getDarstellungsFormat(format), teilbekannt, ergaenzungsJahr_)
                  : std::string(wert);
}

std::string DatumsDarstellung::datumsBereichIntern(std::string_view wert, std::string_view format,
                                                   std::string_view internerTrenner, BereichsOption option) const
{
    if (!aktiv_) {
        return std::string(wert);
    }
    // The display pattern is a temporary that the view in `BereichsForm` borrows; it lasts until
    // `wandleBereich` returns.
    return wandleBereich(wert, {getDarstellungsFormat(format), getBereichTrenner(internerTrenner)},
                         {format, internerTrenner}, option, *this);
}

std::string DatumsDarstellung::datumsBereichDarstellung(std::string_view wert, std::string_view format,
                                                        std::string_view internerTrenner, BereichsOption option) const
{
    if (!aktiv_) {
        return std::string(wert);
    }
    return wandleBereich(wert, {format, internerTrenner},
                         {getDarstellungsFormat(format), getBereichTrenner(internerTrenner)}, option, *this);
}

int DatumsDarstellung::getMinDatumsLaenge(std::string_view format) const
{
    return static_cast<int>(getDarstellungsFormat(format).size());
}

// Measures the pattern with leading zeros, as a date may be written with them, plus one for a
// closing point: "24.12" has five characters, "24.12." six.
int DatumsDarstellung::getMaxDatumsLaenge(std::string_view format) const
{
    const std::string darstellung = getDarstellungsFormat(format);
    return static_cast<int>(mitFuehrendenNullen(darstellung).size()) + (istPunktSchreibweise(darstellung) ? 1 : 0);
}

int DatumsDarstellung::getMinBereichsLaenge(std::string_view format, std::string_view internerTrenner) const
{
    return 2 * getMinDatumsLaenge(format) + static_cast<int>(getBereichTrenner(internerTrenner).size());
}

// Both ends may carry the closing point, so dates of up to six characters and a one-character
// separator give 13.
int DatumsDarstellung::getMaxBereichsLaenge(std::string_view format, std::string_view internerTrenner) const
{
    return 2 * getMaxDatumsLaenge(format) + static_cast<int>(getBereichTrenner(internerTrenner).size());
}

// The date settings are checked first, in the base class. For the two conversion switches a value
// other than "j" means no and is not refused, unlike `DatumNullenOptional`.
KonvertierungsInformation::KonvertierungsInformation(char standardDezimalTrenner,
                                                     const DarstellungsInformation& darstellung, int ergaenzungsJahr)
    : DatumsDarstellung(darstellung, ergaenzungsJahr), standardDezimalTrenner_(standardDezimalTrenner),
      dezimalTrenner_(leseDezimalTrenner(darstellung)), wertWahr_(darstellung.findeWert(Einstellung::KEY_WertWahr)),
      wertFalsch_(darstellung.findeWert(Einstellung::KEY_WertFalsch)),
      konvertiereSteuernummer_(darstellung.findeWert(Einstellung::KEY_KonvertiereSteuernummer) == "j"),
      konvertiereEnumerationen_(darstellung.findeWert(Einstellung::KEY_KonvertiereEnumerationen) == "j")
{}

std::string_view dezimalTrennerMuster(std::size_t index)
{
    // The point is escaped because it would otherwise match any character. The literals have
    // static storage, so the returned view stays valid.
    constexpr std::array Muster{R"(\.)", ","};
    return Muster.at(index);
}

} // namespace dravikrules_39_0
