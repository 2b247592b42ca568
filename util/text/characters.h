#pragma once

#include "util/text/utf8.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zaro::util {

enum class CharClass : std::uint8_t {
    Control = 0,
    Number = 2,
    Punctuation = 4,
    Letter = 5,
    Symbol = 8,
    Separator = 14,
    Absent = 20,
};

enum class CharCategory : std::uint8_t {
    Other = 0,
    Control = 1,
    DecimalDigit = 3,
    UpperCase = 6,
    LowerCase = 7,
    Modifier = 9,
    Mathematical = 10,
    InitialQuote = 11,
    FinalQuote = 12,
    Currency = 13,
    Space = 15,
    OpeningBracket = 16,
    ClosingBracket = 17,
    Dash = 18,
    Connector = 19,
    Absent = 20,
};

/// One of the Latin characters that the tax forms allow. The defaults describe every other character.
struct CharInfo {
    char16_t codePoint = NoChar;
    CharClass charClass = CharClass::Absent;
    CharCategory category = CharCategory::Absent;
    std::uint8_t isoByte = 0; ///< In ISO-8859-15; 0 for none.
    bool isoRepresentable = false;
    char16_t casePartner = 0; ///< 0 for none.

    constexpr bool isPresent() const { return codePoint != NoChar; }
};

const CharInfo& getCharInfo(char16_t codePoint);

/// The position just past the first character that ISO-8859-15 output cannot take, or `NoPosition`.
std::size_t firstNonIsoPosition(std::string_view text, bool allowTabAndLineBreaks);

/// Whether every character is in the table or a combining mark that fits its base; with `iso`, whether every
/// character is representable in ISO-8859-15. `position` gets the start of the first offender, or `NoPosition`.
bool isAllowedText(std::string_view text, bool iso, std::size_t* position = nullptr);

/// Characters without a partner in the table and bytes that do not decode are copied.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

/// A diagnostic: lists the table's record numbers by code point on standard output.
void dumpCharTable();

} // namespace zaro::util
