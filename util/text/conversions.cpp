#include "util/text/conversions.h"

#include "util/text/characters.h"
#include "util/text/numbers.h"
#include "util/text/strings.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace zaro::util {
namespace {

constexpr std::string_view decimalPoint = ".";
constexpr std::string_view decimalComma = ",";

template <typename Number, typename... Format>
std::string toChars(Number value, Format... format)
{
    std::array<char, 32> buffer{};
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format...).ptr};
}

std::string toGeneralNotation(double value, int significantDigits)
{
    return replaceAll(toChars(value, std::chars_format::general, significantDigits), decimalPoint, decimalComma);
}

template <typename Number>
std::optional<Number> fromChars(std::string_view text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

template <typename Integer>
std::optional<Integer> toInteger(std::string_view text)
{
    return fromChars<Integer>(text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text);
}

std::optional<bool> toBool(std::string_view text)
{
    if (isTrue(text)) {
        return true;
    }
    const std::string lower = toLower(text);
    return lower == "false" || lower == "no" || lower == "nein" || lower == "0" ? std::optional(false) : std::nullopt;
}

} // namespace

template <>
std::string toString(const std::string& value)
{
    return value;
}

template <>
std::string toString(const bool& value)
{
    return value ? "true" : "false";
}

template <>
std::string toString(const float& value)
{
    return toGeneralNotation(value, 4);
}

template <>
std::string toString(const double& value)
{
    return toGeneralNotation(value, 13);
}

template <>
std::string toString(const void* const& value)
{
    return toHexString(reinterpret_cast<std::uintptr_t>(value), true, 2 * sizeof value);
}

std::string toHexString(unsigned long long value, bool upperCase, std::size_t width)
{
    const std::string digits = padLeft(toChars(value, 16), width, '0');
    return upperCase ? toUpper(digits) : digits;
}

void rejectNegativeSign(std::string_view text)
{
    if (trimLeft(text, " ").starts_with('-')) {
        throw boost::bad_lexical_cast();
    }
}

template <typename T>
std::optional<T> tryFromString(std::string_view text)
{
    if constexpr (std::same_as<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::same_as<T, bool>) {
        return toBool(text);
    } else if constexpr (std::floating_point<T>) {
        return fromChars<T>(replaceAll(normalizeNumberText(text), decimalComma, decimalPoint));
    } else if constexpr (std::same_as<T, long>) {
        return toInteger<std::int32_t>(text);
    } else if constexpr (std::same_as<T, unsigned long>) {
        return toInteger<std::uint32_t>(text);
    } else {
        return toInteger<T>(text);
    }
}

template std::optional<std::string> tryFromString(std::string_view);
template std::optional<bool> tryFromString(std::string_view);
template std::optional<float> tryFromString(std::string_view);
template std::optional<double> tryFromString(std::string_view);
template std::optional<int> tryFromString(std::string_view);
template std::optional<long> tryFromString(std::string_view);
template std::optional<long long> tryFromString(std::string_view);
template std::optional<unsigned> tryFromString(std::string_view);
template std::optional<unsigned long> tryFromString(std::string_view);

} // namespace zaro::util
