/*
 * Reads, checks and writes dates according to a format text. `nimmElement` cuts a format into
 * placeholders and literal characters, and the reader, the pattern builder and the separator and
 * letter lists all rest on it, so they agree on what a format means. `zerlegeDatum` only extracts
 * numbers; `pruefeTeile` must then decide whether they form a possible date. `istGueltigesDatum`
 * takes a separate path that looks at fixed positions, and `formatiereDatum` rebuilds a text from
 * the letter and separator lists.
 */
#include "rules/runtime/dates/datums_format.h"

#include "rules/runtime/values/strings.h"

#include <algorithm>
#include <array>

namespace dravikrules_39_0 {
namespace {

using tolvaren::platform::LocalTime;

constexpr std::size_t Nirgends = std::string_view::npos;
// A letter from this list is never a separator, even where it forms no placeholder, such as a lone
// "y".
constexpr std::string_view Buchstaben = "dMyHms";
constexpr std::string_view LiteralT = "'T'";

/// The letters that stand for one number. A single letter may leave out a leading zero.
struct Platzhalter {
    std::string_view text;
    // The most digits it can take, hence 2 for "d" as well.
    std::size_t stellen;
    // Has to agree with the first digit class in `gruppe`, because `lies` uses this and the
    // pattern uses the group.
    char hoechsteErsteZiffer;
    std::string_view gruppe;
    // `zahl` is where reading stores the number, `teil` where formatting fetches it.
    std::optional<int> DatumsZahlen::*zahl;
    int LocalTime::*teil;
};

// `nimmElement` takes the first entry that fits, so the longer text must come before the shorter
// one; with "d" first, "dd" would become two days.
constexpr std::array<Platzhalter, 8> AllePlatzhalter{{
    {"dd", 2, '3', "([0-3][0-9])", &DatumsZahlen::tag, &LocalTime::day},
    {"d", 2, '3', "([0-3]?[0-9])", &DatumsZahlen::tag, &LocalTime::day},
    {"MM", 2, '1', "([0-1][0-9])", &DatumsZahlen::monat, &LocalTime::month},
    {"M", 2, '1', "([0-1]?[0-9])", &DatumsZahlen::monat, &LocalTime::month},
    {"yyyy", 4, '9', "([0-9]{4})", &DatumsZahlen::jahr, &LocalTime::year},
    {"HH", 2, '2', "([0-2][0-9])", &DatumsZahlen::stunde, &LocalTime::hour},
    {"mm", 2, '5', "([0-5][0-9])", &DatumsZahlen::minute, &LocalTime::minute},
    {"ss", 2, '5', "([0-5][0-9])", &DatumsZahlen::sekunde, &LocalTime::second},
}};

/// A placeholder, or else a literal character.
struct Element {
    // Null for a literal character.
    const Platzhalter* platzhalter = nullptr;
    char zeichen = 0;

    // The quoted T counts as a separator too, since 'T' is not among the letters; that is how it
    // reaches the separator list and the formatted text.
    bool istTrenner() const { return Buchstaben.find(zeichen) == Nirgends; }
};

/// Takes the first element off a format that is not empty.
Element nimmElement(std::string_view& format)
{
    // Tested before the table, so that the quotes are dropped instead of becoming separators
    // themselves.
    if (format.starts_with(LiteralT)) {
        format.remove_prefix(LiteralT.size());
        return {.zeichen = 'T'};
    }
    const char zeichen = format.front();
    for (const Platzhalter& platzhalter : AllePlatzhalter) {
        if (platzhalter.text.front() == zeichen && format.starts_with(platzhalter.text)) {
            format.remove_prefix(platzhalter.text.size());
            return {&platzhalter, zeichen};
        }
    }
    // Letters without a matching placeholder end up here one at a time: "yy" gives two literal
    // "y". At least one character is removed on each call, which is what ends the loops over a
    // format.
    format.remove_prefix(1);
    return {.zeichen = zeichen};
}

std::optional<int> zahlAn(std::string_view text, std::size_t position, std::size_t stellen)
{
    // `substr` returns less than asked near the end of the text, so the size has to be compared.
    // The position must not lie beyond the text, or `substr` throws.
    const std::string_view ziffern = text.substr(position, stellen);
    return ziffern.size() == stellen && istZiffernfolge(ziffern) ? alsGanzzahl(ziffern) : std::nullopt;
}

/// Matches as the pattern of the format would, at a fraction of the cost: dates are read on every run.
bool lies(std::string_view wert, std::string_view format, DatumsZahlen& zahlen)
{
    if (format.empty() || wert.empty()) {
        return format.empty() && wert.empty();
    }
    // From here on `format` holds only the rest, which the recursive calls match against the rest
    // of the value.
    const auto [platzhalter, zeichen] = nimmElement(format);
    if (!platzhalter) {
        return wert.front() == zeichen && lies(wert.substr(1), format, zahlen);
    }
    std::optional<int>& zahl = zahlen.*platzhalter->zahl;
    const auto liesZahl = [&](std::size_t stellen) {
        // A second attempt overwrites the number left by the first, so a successful match keeps no
        // digits from an abandoned one.
        zahl = zahlAn(wert, 0, stellen);
        return zahl && lies(wert.substr(stellen), format, zahlen);
    };
    // Two digits are tried before one, with a step back if the rest does not fit. For "dMM" and
    // "101", day 10 leaves "1" for the month and fails, so day 1 and month 01 are taken. With "45"
    // the first digit exceeds '3', so "d" can take only the 4.
    return (wert.front() <= platzhalter->hoechsteErsteZiffer && liesZahl(platzhalter->stellen)) ||
           (platzhalter->text.size() == 1 && liesZahl(1));
}

int mitJahrhundert(int zweistelligesJahr)
{
    const int aktuell = tolvaren::platform::localNow().year;
    // Assumes the current century first. If the current year is 2025, 25 stays 2025, while 30
    // gives 2030, lies in the future and becomes 1930.
    const int jahr = aktuell / 100 * 100 + zweistelligesJahr;
    return jahr > aktuell ? jahr - 100 : jahr;
}

bool fehltOderLiegtIn(std::optional<int> zahl, int von, int bis)
{
    return !zahl || (von <= *zahl && *zahl <= bis);
}

bool pruefeTagUndMonat(const DatumsZahlen& zahlen)
{
    // The month is tested first because `tageImMonat` needs 1 to 12. A missing month counts as
    // January with 31 days and a missing year as a leap year, so 29 February passes without a year
    // but not with 2023.
    return fehltOderLiegtIn(zahlen.monat, 1, 12) &&
           fehltOderLiegtIn(zahlen.tag, 1, tageImMonat(zahlen.monat.value_or(1), zahlen.jahr.value_or(Schaltjahr)));
}

} // namespace

bool brauchtJahresergaenzung(std::string_view format)
{
    return enthaeltZeichen(TeilTag, format) && enthaeltZeichen(TeilMonat, format) && !enthaeltZeichen(TeilJahr, format);
}

std::string trennzeichenDesFormats(std::string_view format)
{
    const std::size_t position = format.find_first_not_of("dMy");
    return position == Nirgends ? std::string() : std::string(1, format[position]);
}

std::string trennzeichenListe(std::string_view format)
{
    std::string trenner;
    while (!format.empty()) {
        if (const Element element = nimmElement(format); element.istTrenner()) {
            trenner += element.zeichen;
        }
    }
    return trenner;
}

std::string buchstabenFolge(std::string_view format)
{
    std::string buchstaben;
    while (!format.empty()) {
        if (const Element element = nimmElement(format); element.platzhalter) {
            buchstaben += element.zeichen;
        }
    }
    return buchstaben;
}

std::string ohneFuehrendeNullen(std::string_view format)
{
    return ersetzeAlle(ersetzeAlle(format, "dd", "d"), "MM", "M");
}

std::string mitFuehrendenNullen(std::string_view format)
{
    // Shortens first, so that an existing "dd" is not doubled again: "dd.M.yyyy" becomes
    // "d.M.yyyy" and then "dd.MM.yyyy".
    return ersetzeAlle(ersetzeAlle(ohneFuehrendeNullen(format), "d", "dd"), "M", "MM");
}

RegexPattern musterFuerFormat(std::string_view format)
{
    std::string muster;
    while (!format.empty()) {
        const Element element = nimmElement(format);
        if (element.platzhalter) {
            muster += element.platzhalter->gruppe;
        } else {
            // Separators are groups as well and shift the numbering: in "dd.MM.yyyy" the year is
            // group 5. A character inserted as it stands is one of the format letters, so it needs
            // no escaping.
            muster += element.istTrenner() ? std::string_view("(.)") : std::string_view(&element.zeichen, 1);
        }
    }
    return RegexPattern(muster);
}

std::optional<DatumsZahlen> zerlegeDatum(std::string_view wert, std::string_view format)
{
    DatumsZahlen zahlen;
    const auto gelesen = [&](const Platzhalter& platzhalter) { return (zahlen.*platzhalter.zahl).has_value(); };
    // A match without any number, such as an empty value for an empty format, is no date.
    if (!lies(wert, format, zahlen) || std::ranges::none_of(AllePlatzhalter, gelesen)) {
        return std::nullopt;
    }
    return zahlen;
}

bool pruefeTeile(const DatumsZahlen& zahlen)
{
    return fehltOderLiegtIn(zahlen.jahr, ErstesJahr, LetztesJahr) && pruefeTagUndMonat(zahlen) &&
           fehltOderLiegtIn(zahlen.stunde, 0, 23) && fehltOderLiegtIn(zahlen.minute, 0, 59) &&
           fehltOderLiegtIn(zahlen.sekunde, 0, 59);
}

bool istGueltigesDatum(std::string_view wert, std::string_view format)
{
    // Equal lengths let a position in the format serve as the position in the value.
    if (wert.size() != format.size()) {
        return false;
    }
    // Tells a placeholder with unreadable digits from one that the format lacks, as `zahlFuer`
    // returns nothing for both.
    bool lesbar = true;
    const auto zahlFuer = [&](std::string_view platzhalter) -> std::optional<int> {
        const std::size_t position = format.find(platzhalter);
        if (position == Nirgends) {
            return std::nullopt;
        }
        const std::optional<int> zahl = zahlAn(wert, position, platzhalter.size());
        lesbar = lesbar && zahl;
        return zahl;
    };
    DatumsZahlen zahlen{.tag = zahlFuer("dd"), .monat = zahlFuer("MM"), .jahr = zahlFuer("yyyy")};
    // "yy" is also found inside "yyyy"; the full year then takes precedence.
    if (const std::optional<int> kurz = zahlFuer("yy"); kurz && !zahlen.jahr) {
        zahlen.jahr = mitJahrhundert(*kurz);
    }
    // Without a month only a year on its own is accepted; a day without a month is not.
    return lesbar && (zahlen.monat ? pruefeTagUndMonat(zahlen) : zahlen.jahr && !zahlen.tag);
}

std::string formatiereDatum(DatumZeit datum, std::string_view format)
{
    const LocalTime teile = datum.getTeile();
    const std::string trenner = trennzeichenListe(format);
    const std::string buchstaben = buchstabenFolge(format);
    // A format without placeholders supplies just the separator: "." turns 5 March 2024 into
    // "5.3.2024", without leading zeros.
    if (buchstaben.empty()) {
        const std::string erster = trenner.substr(0, 1);
        return std::to_string(teile.day) + erster + std::to_string(teile.month) + erster + std::to_string(teile.year);
    }

    std::string text;
    for (std::size_t i = 0; i < buchstaben.size(); ++i) {
        const auto passt = [&](const Platzhalter& platzhalter) { return platzhalter.text.front() == buchstaben[i]; };
        // The search cannot fail, because each letter comes from an entry of the same table. "d"
        // and "dd" lead to the same part, so both are written with two digits.
        const int zahl = teile.*std::ranges::find_if(AllePlatzhalter, passt)->teil;
        text.append(zahl < 10 ? "0" : "").append(std::to_string(zahl));
        // The separator with index i follows the number with the same index, which fits formats
        // with one separator between neighbouring parts.
        if (i + 1 < buchstaben.size() && i < trenner.size()) {
            text += trenner[i];
        }
    }
    // The loop writes nothing after the last number, so a closing separator is added here:
    // "dd.MM." gives "05.03.".
    if (!trenner.empty() && format.back() == trenner.back()) {
        text += trenner.back();
    }
    return text;
}

} // namespace dravikrules_39_0
