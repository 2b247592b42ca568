#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Number texts in German notation: whitespace around them, an optional sign, digits and at most one decimal comma.
// None of these depends on the process's locale.
namespace zaro::util {

/// True for the empty text.
bool isAllDigits(std::string_view text);
bool isInteger(std::string_view text);
/// Needs no digit: a lone sign or comma passes.
bool isDecimalText(std::string_view text);
bool hasTwoDecimals(std::string_view text);

/// Trimmed and without its sign.
std::string stripSign(std::string_view text);
/// `stripSign`, but "0" in place of nothing.
std::string absNumberText(std::string_view text);
/// `absNumberText` behind a minus sign, if the text has one.
std::string signedNumberText(std::string_view text);
/// `absNumberText`, filled to the width with leading zeros.
std::string zeroPadNumber(std::string_view text, std::size_t width);
/// The sign does not count towards the width: "-5" becomes "-05".
std::string signedZeroPad(std::string_view text, std::size_t width);
/// The form that number parsers take: "- ,5" becomes "-0,5", "+3" becomes "3".
std::string normalizeNumberText(std::string_view text);
/// "-007" becomes "-7", "00,50" becomes "0,50".
std::string stripLeadingZeros(std::string_view text);
/// "-1234,5" becomes "-1.234,5". Throws `std::out_of_range` for the empty text.
std::string groupThousands(std::string_view text);

// These give 0 for what is no number text.
double parseDouble(std::string_view text);
float parseFloat(std::string_view text);
/// Cuts decimals off and saturates.
std::int64_t parseInt64(std::string_view text);

/// The number that the text starts with, else 0, as in C. Both saturate at 32 bits.
int atoiText(std::string_view text);
long atolText(std::string_view text);

/// "true", "yes", "ja" and "ok" in any case, and "1".
bool isTrue(std::string_view text);

/// The decimal point of the classic locale, the only one in use.
std::string localeDecimalPoint();

std::string formatDecimalComma(double value, int precision);

/// As `printf` in the "C" locale, cut to `maxLength` bytes. A null format gives the empty text.
[[gnu::format(printf, 2, 3)]] std::string formatText(std::size_t maxLength, const char* format, ...);

} // namespace zaro::util
