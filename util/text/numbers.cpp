#include "util/text/numbers.h"

#include "util/text/characters.h"
#include "util/text/strings.h"

#include <locale.h>

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace zaro::util {
namespace {

/// While it lives, the C library formats numbers on this thread in the "C" locale, whatever the process has set.
class ClassicCLocale {
public:
    ClassicCLocale() : previous_(::uselocale(classic())) {}
    ~ClassicCLocale() { ::uselocale(previous_); }
    ClassicCLocale(const ClassicCLocale&) = delete;
    ClassicCLocale& operator=(const ClassicCLocale&) = delete;

private:
    static locale_t classic()
    {
        static const locale_t locale = ::newlocale(LC_ALL_MASK, "C", nullptr);
        return locale;
    }

    locale_t previous_;
};

bool startsWithSign(std::string_view text)
{
    return text.starts_with('+') || text.starts_with('-');
}

/// "-" for a negative number text, else nothing.
std::string minusOf(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(whitespaceChars);
    return first != NoPosition && text[first] == '-' ? "-" : "";
}

/// C's conversion: whitespace, a sign and as many digits as follow.
template <typename Integer>
Integer leadingInteger(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Integer value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range) {
        return text.starts_with('-') ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
    }
    return value;
}

} // namespace

bool isAllDigits(std::string_view text)
{
    return std::ranges::all_of(text, isDigit);
}

bool isInteger(std::string_view text)
{
    const std::string digits = stripSign(text);
    return !digits.empty() && isAllDigits(digits);
}

bool isDecimalText(std::string_view text)
{
    std::string digits = stripSign(text);
    return text.find_first_not_of(whitespaceChars) != NoPosition && std::erase(digits, ',') <= 1 && isAllDigits(digits);
}

bool hasTwoDecimals(std::string_view text)
{
    const std::string trimmed = trim(text);
    return isDecimalText(trimmed) && trimmed.size() >= 3 && trimmed[trimmed.size() - 3] == ',';
}

std::string stripSign(std::string_view text)
{
    const std::string trimmed = trim(text);
    return startsWithSign(trimmed) ? trimLeft(std::string_view(trimmed).substr(1)) : trimmed;
}

std::string absNumberText(std::string_view text)
{
    const std::string digits = stripSign(text);
    return digits.empty() ? "0" : digits;
}

std::string signedNumberText(std::string_view text)
{
    return minusOf(text) + absNumberText(text);
}

std::string zeroPadNumber(std::string_view text, std::size_t width)
{
    return padLeft(absNumberText(text), width, '0');
}

std::string signedZeroPad(std::string_view text, std::size_t width)
{
    return minusOf(text) + zeroPadNumber(text, width);
}

std::string normalizeNumberText(std::string_view text)
{
    if (text.find_first_not_of(whitespaceChars) == NoPosition) {
        return {};
    }
    const std::string digits = absNumberText(text);
    return minusOf(text) + (isDigit(digits.front()) ? "" : "0") + digits;
}

std::string stripLeadingZeros(std::string_view text)
{
    std::string digits = absNumberText(text);
    if (digits.starts_with('0')) {
        trimLeftInPlace(digits, "0");
        if (digits.empty() || digits.starts_with(',')) {
            digits.insert(0, "0");
        }
    }
    return minusOf(text) + digits;
}

std::string groupThousands(std::string_view text)
{
    if (text.empty()) {
        throw std::out_of_range("invalid string position");
    }
    const std::size_t first = startsWithSign(text) ? 1 : 0;
    const std::size_t end = std::min(text.rfind(','), text.size());
    std::string result(text.substr(0, first));
    for (std::size_t i = first; i < end; ++i) {
        if (i > first && (end - i) % 3 == 0) {
            result += '.';
        }
        result += text[i];
    }
    result += text.substr(end);
    return result;
}

double parseDouble(std::string_view text)
{
    double value = 0;
    if (isDecimalText(text)) {
        const std::string number = replaceAll(normalizeNumberText(text), ",", localeDecimalPoint());
        std::from_chars(number.data(), number.data() + number.size(), value);
    }
    return value;
}

float parseFloat(std::string_view text)
{
    static_assert(std::numeric_limits<float>::is_iec559, "beyond its range a float must become infinite");
    return static_cast<float>(parseDouble(text));
}

std::int64_t parseInt64(std::string_view text)
{
    return isDecimalText(text) ? leadingInteger<std::int64_t>(signedNumberText(text)) : 0;
}

int atoiText(std::string_view text)
{
    return leadingInteger<int>(text);
}

long atolText(std::string_view text)
{
    return leadingInteger<std::int32_t>(text);
}

bool isTrue(std::string_view text)
{
    const std::string lower = toLower(text);
    return lower == "true" || lower == "yes" || lower == "ja" || lower == "ok" || text == "1";
}

std::string localeDecimalPoint()
{
    return ".";
}

std::string formatDecimalComma(double value, int precision)
{
    // The sign, the integer digits, the point, and the six decimals that a negative precision stands for.
    constexpr std::size_t Reserve = 1 + (std::numeric_limits<double>::max_exponent10 + 1) + 1 + 6;
    std::string text(Reserve + std::max(precision, 0), '\0');
    const char* end =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, precision).ptr;
    return replaceAll({text.data(), end}, localeDecimalPoint(), ",");
}

std::string formatText(std::size_t maxLength, const char* format, ...)
{
    if (format == nullptr) {
        return {};
    }
    std::string text(maxLength, '\0');
    const ClassicCLocale classic;
    std::va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(text.data(), maxLength + 1, format, arguments);
    va_end(arguments);
    text.resize(std::min<std::size_t>(std::max(length, 0), maxLength));
    return text;
}

} // namespace zaro::util
