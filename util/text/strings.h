#pragma once

#include "util/text/utf8.h"

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Searching, trimming, replacing, filtering, padding and joining. A `part` is a run of bytes, a `set` holds characters.
// A byte that does not decode is a member of no set.
namespace zaro::util {

inline constexpr std::string_view whitespaceChars = " \t\r\n";
inline constexpr std::string_view lineBreak = "\r\n";
inline constexpr std::string_view newLine = "\n";

constexpr bool isDigit(char32_t codePoint)
{
    return codePoint >= '0' && codePoint <= '9';
}

constexpr bool isAsciiLetter(char32_t codePoint)
{
    return (codePoint >= 'A' && codePoint <= 'Z') || (codePoint >= 'a' && codePoint <= 'z');
}

constexpr bool isAsciiAlnum(char32_t codePoint)
{
    return isAsciiLetter(codePoint) || isDigit(codePoint);
}

constexpr bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.starts_with(prefix);
}

constexpr bool endsWith(std::string_view text, std::string_view suffix)
{
    return text.ends_with(suffix);
}

/// Whether the text ends with the suffix and is longer.
constexpr bool endsWithProper(std::string_view text, std::string_view suffix)
{
    return suffix.size() < text.size() && text.ends_with(suffix);
}

constexpr bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != NoPosition;
}

constexpr std::size_t findLast(std::string_view text, std::string_view part)
{
    return text.rfind(part);
}

std::string ensurePrefix(std::string_view text, std::string_view prefix);
std::string ensureSuffix(std::string_view text, std::string_view suffix);

/// The position of the part within the first `count` characters.
std::size_t findInFirstChars(std::string_view text, std::string_view part, std::size_t count);

/// Negative, 0 or positive, by the bytes of the lower-cased texts.
int compareIgnoreCase(std::string_view a, std::string_view b);

std::size_t countChar(std::string_view text, char byte);

/// Knows the marks of UTF-8, UTF-16, UTF-1, UTF-7 and UTF-EBCDIC. A null pointer has none.
bool hasByteOrderMark(const char* text);

// These four look at the characters from `start` on. A malformed set gives `NoPosition`.
std::size_t findFirstOf(std::string_view text, std::string_view set, std::size_t start = 0);
/// 0 for an empty set.
std::size_t findFirstNotOf(std::string_view text, std::string_view set, std::size_t start = 0);
/// 0 for an empty set.
std::size_t findLastOf(std::string_view text, std::string_view set, std::size_t start = 0);
std::size_t findLastNotOf(std::string_view text, std::string_view set, std::size_t start = 0);

/// Takes the set byte by byte, unlike `trimRight`.
[[nodiscard]] std::string trimLeft(std::string_view text, std::string_view set = whitespaceChars);
[[nodiscard]] std::string trimRight(std::string_view text, std::string_view set = whitespaceChars);
[[nodiscard]] std::string trim(std::string_view text, std::string_view set = whitespaceChars);
void trimLeftInPlace(std::string& text, std::string_view set = whitespaceChars);
void trimRightInPlace(std::string& text, std::string_view set = whitespaceChars);
void trimInPlace(std::string& text, std::string_view set = whitespaceChars);

/// Inserted text is not searched again. An empty `from` changes nothing.
[[nodiscard]] std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Also removes the occurrences that a removal creates.
[[nodiscard]] std::string removeAll(std::string_view text, std::string_view part);
[[nodiscard]] std::string removeAll(std::string_view text, char16_t codePoint);
[[nodiscard]] std::string removeChars(std::string_view text, std::string_view set);
void removeCharsInPlace(std::string& text, std::string_view set);

std::string digitsOnly(std::string_view text);
std::string keepAsciiAlnum(std::string_view text);
/// Keeps ß too.
std::string keepAlnumAndUmlauts(std::string_view text);
int digitSum(std::string_view text);

/// The width counts characters.
std::string padLeft(std::string_view text, std::size_t width, char16_t fill);
std::string padRight(std::string_view text, std::size_t width, char16_t fill);

/// "a, b oder c"; "{ leer! }" for no texts.
std::string joinOr(const std::vector<std::string>& texts);
/// Every text followed by the suffix.
std::string joinSet(const std::set<std::string>& texts, std::string_view suffix);

} // namespace zaro::util
