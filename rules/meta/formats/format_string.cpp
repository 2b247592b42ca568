/*
 * Implements free texts, closed enumerations and open enumerations in one class, told apart by
 * art_. Text rules sit in text_ and value lists in enumeration_; each constructor fills what its
 * kind needs and leaves the rest at its defaults. Lists are linked by position: a value's index
 * finds its display text, its rank in comparisons and its row of category texts. The compiled
 * pattern is fetched on first use and then shared by all threads.
 */
#include "rules/meta/formats/format_string.h"

#include "rules/meta/texts/fehler_lookup.h"

#include <algorithm>
#include <vector>

namespace dravikrules_39_0 {
namespace {

constexpr std::string_view StringFalschesMuster = "stringFalschesMuster";
constexpr FormalerFehler StringMitNewline{"stringMitNewline", 48};
constexpr int FehlerUngueltigerWert = 85;

/// The length of the list for a text that is not in it.
std::size_t position(TextListe liste, std::string_view text)
{
    // With duplicates the first match counts, which also decides the result of conversions and
    // comparisons.
    return std::ranges::find(liste, text) - liste.begin();
}

bool enthaelt(TextListe liste, std::string_view text)
{
    return position(liste, text) < liste.size();
}

bool hatZeilenumbruch(std::string_view text)
{
    return text.find('\n') != std::string_view::npos || text.find('\r') != std::string_view::npos;
}

std::vector<std::string> alsVector(TextListe liste)
{
    return {liste.begin(), liste.end()};
}

/// What the keys answer for a minimum: a value has at least one character.
int minLaengeOder1(int minLaenge)
{
    // Only for describing the format; pruefe passes the raw minimum to the length check.
    return minLaenge == Unbegrenzt ? 1 : minLaenge;
}

} // namespace

FormatDefinitionString::FormatDefinitionString(const StringFormat& format) : art_(Art::String), text_(format) {}

FormatDefinitionString::FormatDefinitionString(const EnumerationFormat& format)
    : art_(Art::Enumeration), enumeration_(format)
{}

FormatDefinitionString::FormatDefinitionString(const NichtAbgeschlosseneEnumerationFormat& format)
    : art_(Art::NichtAbgeschlosseneEnumeration)
{
    // Only the maximum length limits an open enumeration. Its values are listed for callers, but
    // pruefe does not demand that a value be among them.
    text_.maxLaenge = format.maxLaenge;
    enumeration_.werte = format.werte;
}

PruefErgebnis FormatDefinitionString::pruefe(const PruefKontext& kontext) const
{
    // The order of the checks decides which fault is reported: pattern, list, line break, then
    // length.
    if (!text_.muster.empty() && !passtZumMuster(kontext.wert)) {
        return meldeFormatfehler(StringFalschesMuster, ersetzeFeldPlatzhalter(text_.fehlertext, kontext), kontext);
    }
    if (istEnumeration() && !enumeration_.werte.empty()) {
        const bool oberflaeche = zeigtOberflaechenwerte(kontext.konvertierung);
        // While display values are in use the input has not been converted yet, so it must be
        // searched in the display list.
        if (!enthaelt(oberflaeche ? enumeration_.oberflaechenwerte : enumeration_.werte, kontext.wert)) {
            const std::string text = getEnumerationFehlertext(kontext.sornModus);
            return meldeFormatfehler(StringFalschesMuster, ersetzeFeldPlatzhalter(text, kontext), kontext);
        }
    }
    // Either character alone counts as a line break.
    if (!text_.zeilenumbruch && hatZeilenumbruch(kontext.wert)) {
        return meldeFormatfehler(StringMitNewline, kontext);
    }
    return pruefeLaenge(text_.minLaenge, text_.maxLaenge, kontext);
}

std::string FormatDefinitionString::konvertiere(std::string_view wert, const KonvertierungsInformation& konvertierung,
                                                Richtung richtung, const IDefdatenSteuernummer*) const
{
    if (!zeigtOberflaechenwerte(konvertierung)) {
        return std::string(wert);
    }
    TextListe von = enumeration_.werte;
    TextListe nach = enumeration_.oberflaechenwerte;
    if (richtung == Richtung::Intern) {
        std::swap(von, nach);
    }
    // With values "1", "2" and display texts "Kauf", "Miete", "Miete" is found at 1 and becomes
    // "2" for Richtung::Intern. A text not found gets the length of the list, fails the bound and
    // comes back unchanged. The smaller of both lengths also covers a display list shorter than
    // the value list.
    const std::size_t i = position(von, wert);
    return std::string(i < std::min(von.size(), nach.size()) ? nach[i] : wert);
}

int FormatDefinitionString::vergleiche(std::string_view a, std::string_view b) const
{
    if (istEnumeration() && !enumeration_.werte.empty()) {
        // Enumeration values sort in list order, not by alphabet. A value missing from the list
        // ranks after all listed ones, and two missing values are equal.
        return vergleicheWerte(position(enumeration_.werte, a), position(enumeration_.werte, b));
    }
    return vergleicheTexte(a, b);
}

std::string_view FormatDefinitionString::getFeldtyp() const
{
    if (art_ == Art::String) {
        return "String";
    }
    return istEnumeration() ? "Enumeration" : "NichtAbgeschlosseneEnumeration";
}

int FormatDefinitionString::getAnzeigeMinLaenge() const
{
    // An explicit display minimum wins; otherwise an unlimited minimum is shown as 1. Both
    // enumeration kinds answer Unbegrenzt.
    return art_ == Art::String ? text_.anzeigeMinLaenge.value_or(minLaengeOder1(text_.minLaenge)) : Unbegrenzt;
}

int FormatDefinitionString::getAnzeigeMaxLaenge() const
{
    return text_.anzeigeMaxLaenge.value_or(text_.maxLaenge);
}

std::string FormatDefinitionString::getEnumerationFehlertext(bool sornModus) const
{
    // The enumeration's own text takes precedence, and sornModus matters only for the general
    // text.
    return enumeration_.fehlertext.empty() ? getFormalenFehlertext(FehlerUngueltigerWert, sornModus)
                                           : std::string(enumeration_.fehlertext);
}

bool FormatDefinitionString::hatEnumerationCategory(std::string_view wert) const
{
    // Looks in the internal values, so a display text has no categories here.
    return !enumeration_.kategorien.empty() && enthaelt(enumeration_.werte, wert);
}

EnumerationCategory FormatDefinitionString::getEnumerationCategory(std::string_view wert) const
{
    EnumerationCategory texte;
    if (hatEnumerationCategory(wert)) {
        for (const std::string_view kategorie : enumeration_.kategorien) {
            texte.emplace(kategorie, getKategorieText(wert, kategorie));
        }
    }
    return texte;
}

std::string_view FormatDefinitionString::getKategorieText(std::string_view wert, std::string_view kategorie) const
{
    const std::size_t spalten = enumeration_.kategorien.size();
    const std::size_t spalte = position(enumeration_.kategorien, kategorie);
    // The texts form one flat table with a row per value and a column per category. With two
    // categories, the value at index 3 and the category at index 1 give 3 * 2 + 1 = 7.
    const std::size_t i = position(enumeration_.werte, wert) * spalten + spalte;
    // The column needs its own check: with two categories an unknown one gets column 2, which for
    // the first value would land on the first text of the second value.
    return spalte < spalten && i < enumeration_.kategorieTexte.size() ? enumeration_.kategorieTexte[i] : "";
}

IFormatDefinition::Werte FormatDefinitionString::beschreibe() const
{
    EnumerationCategoryValues kategorien;
    for (const std::string_view wert : enumeration_.werte) {
        if (hatEnumerationCategory(wert)) {
            kategorien.emplace(wert, getEnumerationCategory(wert));
        }
    }
    Werte werte{{"MinLaenge", minLaengeOder1(text_.minLaenge)},
                {"MaxLaenge", text_.maxLaenge},
                {"NoValueValidation", text_.noValueValidation},
                {"EnumerationCategoryValues", std::move(kategorien)},
                {"SValue", std::string(enumeration_.sValue)}};
    // Pattern and error text get a key only when they are set, so getWert answers with an empty
    // any otherwise.
    if (!text_.muster.empty()) {
        werte["Muster"] = std::string(text_.muster);
    }
    if (!text_.fehlertext.empty()) {
        werte["Fehlertext"] = std::string(text_.fehlertext);
    }
    if (art_ == Art::String) {
        werte["Zeilenumbruch"] = text_.zeilenumbruch;
    } else {
        werte["EnumerationWerte"] = alsVector(enumeration_.werte);
    }
    if (istEnumeration()) {
        // Unlike the free text, an enumeration has this key even when its text is empty.
        werte["Fehlertext"] = std::string(enumeration_.fehlertext);
        werte["EnumerationOberflaechenwerte"] = alsVector(enumeration_.oberflaechenwerte);
    }
    return werte;
}

bool FormatDefinitionString::passtZumMuster(std::string_view wert) const
{
    // Acquire pairs with the release below: a thread that sees the pointer also sees the finished
    // pattern behind it. The format does not own the pattern, so the cache must keep it for as
    // long as the format is used.
    const RegexPattern* muster = muster_.load(std::memory_order_acquire);
    if (muster == nullptr) {
        // Threads that race here all get the cache's one compilation.
        muster = &holeKompiliertesMuster(text_.muster);
        muster_.store(muster, std::memory_order_release);
    }
    return muster->passtGanz(wert);
}

bool FormatDefinitionString::zeigtOberflaechenwerte(const KonvertierungsInformation& konvertierung) const
{
    return konvertierung.istKonvertiereEnumerationen() && !enumeration_.oberflaechenwerte.empty();
}

int vergleicheTexte(std::string_view a, std::string_view b)
{
    // The cast to signed char makes the order the same on platforms where char is unsigned. Bytes
    // from 0x80 up become negative and sort before ASCII: 0xC3 is -61, while 'A' is 65.
    const auto gross = [](char c) { return static_cast<signed char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); };
    if (std::ranges::lexicographical_compare(a, b, {}, gross, gross)) {
        return -1;
    }
    // Neither text being smaller means equal, as with "ab" and "AB". A text that is the beginning
    // of the other sorts first.
    return std::ranges::lexicographical_compare(b, a, {}, gross, gross) ? 1 : 0;
}

} // namespace dravikrules_39_0
