/*
 * Splits, trims, replaces, parses and decodes text, byte by byte except for the UTF-8 functions at
 * the end. Those share one decoder, `utf8NaechstesZeichen`, which moves the caller's position past
 * a character it could read and leaves it in front of one it could not. Its two callers here
 * therefore have to stop at `KeinZeichen`, or they would read the same byte for ever.
 */
#include "rules/runtime/values/strings.h"

#include "platform/utf8.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>

namespace dravikrules_39_0 {
namespace {

constexpr std::size_t Nirgends = std::string_view::npos;

} // namespace

std::vector<std::string> split(std::string_view text, char trenner)
{
    std::vector<std::string> teile;
    // Each round cuts off one piece with its delimiter, so "a,,b" gives "a", "" and "b", and an
    // empty text gives one empty piece.
    for (std::size_t ende = text.find(trenner); ende != Nirgends; ende = text.find(trenner)) {
        teile.emplace_back(text.substr(0, ende));
        text.remove_prefix(ende + 1);
    }
    teile.emplace_back(text);
    return teile;
}

std::string join(std::span<const std::string> teile, std::string_view trenner)
{
    std::string text;
    for (const std::string& teil : teile) {
        // Compares addresses, not texts, so an empty first piece still gets a delimiter behind it.
        if (&teil != teile.data()) {
            text += trenner;
        }
        text += teil;
    }
    return text;
}

std::string join(std::span<const std::string> teile, char trenner)
{
    return join(teile, std::string_view(&trenner, 1));
}

bool istLeer(std::string_view text)
{
    // Each character is trimmed once, in this order: "\t\n" ends up empty, while "\t \t" keeps its
    // blank and counts as text.
    return trimme(trimme(trimme(trimme(text, " "), "\t"), "\n"), "\r").empty();
}

bool istZiffernfolge(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, istZiffer);
}

std::size_t zaehleZeichen(std::string_view text, char zeichen)
{
    return std::ranges::count(text, zeichen);
}

std::string_view trimme(std::string_view text, std::string_view zeichen)
{
    const std::size_t anfang = text.find_first_not_of(zeichen);
    return anfang == Nirgends ? std::string_view() : text.substr(anfang, text.find_last_not_of(zeichen) + 1 - anfang);
}

std::string_view ohneAnfuehrungszeichen(std::string_view text)
{
    return text.size() < 2 ? std::string_view() : text.substr(1, text.size() - 2);
}

std::string ersetzeZeichen(std::string_view text, char alt, char neu)
{
    std::string ergebnis(text);
    std::ranges::replace(ergebnis, alt, neu);
    return ergebnis;
}

std::string ersetzeUnerlaubteZeichen(std::string_view text, std::string_view unerlaubte, std::string_view ersatz)
{
    std::string ergebnis;
    for (const char zeichen : text) {
        if (unerlaubte.find(zeichen) == Nirgends) {
            ergebnis += zeichen;
        } else {
            ergebnis += ersatz;
        }
    }
    return ergebnis;
}

std::string ersetzeAlle(std::string_view text, std::string_view alt, std::string_view neu)
{
    std::string ergebnis;
    // An empty `alt` would be found at 0 for ever, hence the second condition. Cutting `text`
    // behind the hit keeps replacements out of the search: "aaa" with "aa" replaced by "a" gives
    // "aa".
    for (std::size_t fund = text.find(alt); fund != Nirgends && !alt.empty(); fund = text.find(alt)) {
        ergebnis.append(text.substr(0, fund)).append(neu);
        text.remove_prefix(fund + alt.size());
    }
    ergebnis += text;
    return ergebnis;
}

long stringToLong(std::string_view text)
{
    // The copy supplies the terminating NUL that `strtol` needs and a view lacks.
    return std::clamp<long>(std::strtol(std::string(text).c_str(), nullptr, 10), INT32_MIN, INT32_MAX);
}

std::optional<int> alsGanzzahl(std::string_view text)
{
    // `std::from_chars` takes a minus but no plus. Requiring a digit behind the plus keeps "+-5"
    // from being read as -5.
    if (text.size() > 1 && text[0] == '+' && istZiffer(text[1])) {
        text.remove_prefix(1);
    }
    int zahl = 0;
    const auto [ende, fehler] = std::from_chars(text.begin(), text.end(), zahl);
    return fehler == std::errc() && ende == text.end() ? std::optional(zahl) : std::nullopt;
}

long positionIn(std::span<const long> werte, long wert)
{
    const auto fund = std::ranges::find(werte, wert);
    return fund == werte.end() ? -1 : fund - werte.begin();
}

char16_t utf8NaechstesZeichen(std::size_t& position, std::string_view text)
{
    if (position >= text.size()) {
        position = Nirgends;
        return KeinZeichen;
    }
    const auto erstes = static_cast<unsigned char>(text[position]);
    if (erstes < 0x80) {
        ++position;
        return erstes;
    }
    const std::size_t laenge = (erstes & 0xE0) == 0xC0 ? 2 : (erstes & 0xF0) == 0xE0 ? 3 : 0;
    if (laenge == 0 || laenge > text.size() - position) {
        return KeinZeichen;
    }
    // Five bits also suit the first of three bytes, whose fifth bit is 0. E2 82 AC runs through
    // 0x2 and 0x82 to 0x20AC.
    unsigned code = erstes & 0x1FU;
    for (const char weiteres : text.substr(position + 1, laenge - 1)) {
        if ((weiteres & 0xC0) != 0x80) {
            return KeinZeichen;
        }
        code = code << 6 | (weiteres & 0x3F);
    }
    position += laenge;
    return static_cast<char16_t>(code);
}

std::size_t utf8Laenge(std::string_view text)
{
    std::size_t laenge = 0;
    for (std::size_t position = 0; position < text.size(); ++laenge) {
        if (utf8NaechstesZeichen(position, text) == KeinZeichen) {
            return text.size();
        }
    }
    return laenge;
}

std::string utf8Teilstring(std::string_view text, std::size_t start, std::size_t anzahl)
{
    std::string teil;
    std::size_t position = 0;
    // Written as a difference because `start + anzahl` could wrap for a huge `anzahl`; the test
    // before it keeps the difference from going below 0.
    for (std::size_t index = 0; index < start || index - start < anzahl; ++index) {
        const char32_t zeichen = utf8NaechstesZeichen(position, text);
        if (zeichen == KeinZeichen) {
            break;
        }
        // Skipped characters are decoded as well, since only that tells where the next one begins.
        if (index >= start) {
            tolvaren::platform::appendUtf8(teil, zeichen);
        }
    }
    return teil;
}

} // namespace dravikrules_39_0
