/*
 * Turns a setting name into lowercase hexadecimal, high digit first, so that "xml" becomes
 * "786d6c".
 */
#include "host/api/settings.h"

namespace zaro::plugin2::iface {

std::string encodeSettingName(std::string_view name)
{
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string stored;
    stored.reserve(2 * name.size());
    for (const char character : name) {
        // A negative `char` would otherwise give an index outside the digits.
        const auto byte = static_cast<unsigned char>(character);
        stored += Digits[byte / Digits.size()];
        stored += Digits[byte % Digits.size()];
    }
    return stored;
}

} // namespace zaro::plugin2::iface
