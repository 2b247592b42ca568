#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dravikrules_39_0 {

/// n delimiters give n + 1 pieces, empty ones included.
std::vector<std::string> split(std::string_view text, char trenner);

std::string join(std::span<const std::string> teile, std::string_view trenner);
std::string join(std::span<const std::string> teile, char trenner);

constexpr bool beginntMit(std::string_view text, std::string_view praefix)
{
    return text.starts_with(praefix);
}

constexpr bool endetMit(std::string_view text, std::string_view suffix)
{
    return text.ends_with(suffix);
}

/// A tab counts as a blank.
constexpr bool beginntMitLeerzeichen(std::string_view text)
{
    return text.starts_with(' ') || text.starts_with('\t');
}

constexpr bool endetMitLeerzeichen(std::string_view text)
{
    return text.ends_with(' ') || text.ends_with('\t');
}

/// Whether nothing is left after trimming blanks, then tabs, then line feeds, then carriage returns.
bool istLeer(std::string_view text);

/// Tables and settings write an absent text as "null".
constexpr bool istNullOderLeer(std::string_view text)
{
    return text.empty() || text == "null";
}

constexpr bool istZiffer(char zeichen)
{
    return zeichen >= '0' && zeichen <= '9';
}

/// One or more digits and nothing else.
bool istZiffernfolge(std::string_view text);

std::size_t zaehleZeichen(std::string_view text, char zeichen);

/// A view into `text`, without the given characters at either end.
std::string_view trimme(std::string_view text, std::string_view zeichen);

/// A view into `text`, without its first and last byte.
std::string_view ohneAnfuehrungszeichen(std::string_view text);

std::string ersetzeZeichen(std::string_view text, char alt, char neu);
std::string ersetzeUnerlaubteZeichen(std::string_view text, std::string_view unerlaubte, std::string_view ersatz);

/// From left to right, without looking into the replacements. An empty `alt` is never found.
std::string ersetzeAlle(std::string_view text, std::string_view alt, std::string_view neu);

/// The leading integer as `strtol` reads it, clamped to 32 bits; 0 when there is none.
long stringToLong(std::string_view text);

/// The whole text as a 32-bit integer with an optional sign.
std::optional<int> alsGanzzahl(std::string_view text);

/// The index of the first equal element, or -1.
long positionIn(std::span<const long> werte, long wert);

/// What `utf8NaechstesZeichen` answers when it cannot read a character.
inline constexpr char16_t KeinZeichen = 0xFFFF;

/// Reads a character of one to three bytes and moves behind it. Any other sequence gives `KeinZeichen` and leaves
/// the position; the end of the text gives `KeinZeichen` and the position `npos`.
char16_t utf8NaechstesZeichen(std::size_t& position, std::string_view text);

/// The number of characters, or of bytes when a character cannot be read.
std::size_t utf8Laenge(std::string_view text);

/// At most `anzahl` characters from `start` (0-based) on. Ends before a character that cannot be read.
std::string utf8Teilstring(std::string_view text, std::size_t start, std::size_t anzahl);

} // namespace dravikrules_39_0
