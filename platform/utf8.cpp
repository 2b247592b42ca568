/*
 * Encodes code points and UTF-16 text as UTF-8 at the end of a string. The UTF-16 overload copies
 * the leading ASCII run, joins surrogate pairs after it and passes each code point to the other
 * overload.
 */
#include "platform/utf8.h"

#include <algorithm>

namespace tolvaren::platform {

void appendUtf8(std::string& target, char32_t code)
{
    if (code < 0x80) {
        target += static_cast<char>(code);
        return;
    }
    const int trailing = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The shifted mask supplies the length bits of the first byte. U+20AC has two trailing bytes
    // and gives E2, then 82 and AC.
    target += static_cast<char>((0xFF80U >> trailing) | (code >> (6 * trailing)));
    for (int shift = 6 * (trailing - 1); shift >= 0; shift -= 6) {
        target += static_cast<char>(0x80 | ((code >> shift) & 0x3F));
    }
}

void appendUtf8(std::string& target, std::u16string_view text)
{
    // Nearly all names and values are ASCII: copy that run in one go.
    const auto rest = std::ranges::find_if(text, [](char16_t unit) { return unit >= 0x80; });
    const std::size_t ascii = rest - text.begin();
    target.resize(target.size() + ascii);
    std::transform(text.begin(), rest, target.end() - ascii, [](char16_t unit) { return static_cast<char>(unit); });

    for (std::size_t i = ascii; i < text.size(); ++i) {
        char32_t code = text[i];
        if (code >= 0xD800 && code <= 0xDFFF) {
            const bool paired = code < 0xDC00 && i + 1 < text.size() && (text[i + 1] & 0xFC00) == 0xDC00;
            // D83D and DE00 give 0x10000 + 0xF400 + 0x200, which is U+1F600. The increment skips
            // the second half.
            code = paired ? 0x10000 + ((code & 0x3FF) << 10) + (text[++i] & 0x3FF) : 0xFFFD;
        }
        appendUtf8(target, code);
    }
}

} // namespace tolvaren::platform
