#pragma once

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Values to text and back, whatever the process's locale.
namespace zaro::util {

/// Integers in decimal.
template <typename T>
std::string toString(const T& value)
{
    static_assert(std::integral<T>);
    return std::to_string(value);
}

/// A text is its own form.
template <>
std::string toString(const std::string& value);
/// "true" or "false".
template <>
std::string toString(const bool& value);
/// 4 significant digits and a decimal comma.
template <>
std::string toString(const float& value);
/// 13 significant digits and a decimal comma.
template <>
std::string toString(const double& value);
/// The address in hexadecimal.
template <>
std::string toString(const void* const& value);

/// Hexadecimal digits without a prefix, zero-filled to the width.
std::string toHexString(unsigned long long value, bool upperCase, std::size_t width);

/// Two digits for each byte of the type; `unsigned long` counts as 32 bits.
template <std::unsigned_integral T>
std::string toHexString(T value, bool upperCase)
{
    return toHexString(value, upperCase, std::same_as<T, unsigned long> ? 8 : 2 * sizeof(T));
}

/// Throws `boost::bad_lexical_cast` when the first character that is no blank is "-". For parsers that would wrap a
/// negative number around; those below refuse it by themselves.
void rejectNegativeSign(std::string_view text);

/// The value that the whole text stands for, if any.
/// - `int`, `long`, `long long`, `unsigned`, `unsigned long`: a sign and digits, no blanks; `long` has 32 bits.
/// - `float`, `double`: with decimal comma or point, and whitespace around it.
/// - `bool`: "true", "yes", "ja", "ok", "1" and "false", "no", "nein", "0", in any case.
/// - `std::string`: any text, unchanged.
template <typename T>
std::optional<T> tryFromString(std::string_view text);

template <typename T>
T fromString(std::string_view text, T defaultValue)
{
    return tryFromString<T>(text).value_or(defaultValue);
}

/// Throws `boost::bad_lexical_cast`.
template <typename T>
T fromString(std::string_view text)
{
    if (const std::optional<T> value = tryFromString<T>(text)) {
        return *value;
    }
    throw boost::bad_lexical_cast(typeid(std::string), typeid(T));
}

} // namespace zaro::util
