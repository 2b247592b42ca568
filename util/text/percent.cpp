/*
 * Percent-encodes text byte by byte and decodes it again.
 */
#include "util/text/percent.h"

#include "util/text/conversions.h"

#include <stdexcept>

namespace zaro::util {

std::string percentEncode(std::string_view text)
{
    constexpr std::string_view Reserved = "$&+,/:;=?@ #%";
    std::string result;
    for (const char byte : text) {
        // As a signed char, a byte from 0x80 on is negative, so this one comparison catches bytes
        // beyond ASCII as well as control bytes, whether or not plain char is signed.
        if (static_cast<signed char>(byte) < ' ' || Reserved.find(byte) != std::string_view::npos) {
            result += '%' + toHexString(static_cast<unsigned char>(byte), true);
        } else {
            result += byte;
        }
    }
    return result;
}

std::string percentDecode(std::string_view text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            result += text[i];
            continue;
        }
        try {
            // For a "%" at the very end, i + 1 equals the size, so substr gives an empty text and
            // stoi throws.
            result += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
        } catch (const std::invalid_argument&) {
            throw std::invalid_argument("invalid stoi argument"); // The library's own text only says "stoi".
        }
        i += 2;
    }
    return result;
}

} // namespace zaro::util
