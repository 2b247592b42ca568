/*
 * Decodes, writes and measures UTF-8 characters of one to three bytes. The length of a character
 * is read from its lead byte, and a byte that cannot lead such a sequence counts as one of length
 * 1. A walk with `decodeUtf8Char` therefore moves on even through malformed text.
 */
#include "util/text/utf8.h"

#include "platform/utf8.h"

#include <algorithm>

namespace zaro::util {
namespace {

constexpr bool isAscii(unsigned char byte)
{
    return byte < 0x80;
}

constexpr bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

/// 1 also for a byte that starts no sequence.
constexpr std::size_t sequenceLength(unsigned char lead)
{
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    return (lead & 0xF0) == 0xE0 ? 3 : 1;
}

} // namespace

char16_t decodeUtf8Char(std::size_t& position, std::string_view text)
{
    if (position >= text.size()) {
        position = NoPosition;
        return NoChar;
    }
    const auto lead = static_cast<unsigned char>(text[position++]);
    if (isAscii(lead)) {
        return lead;
    }
    const std::size_t length = sequenceLength(lead);
    const std::string_view rest = text.substr(position, length - 1);
    // Covers a byte that starts no sequence, a text that ends too early and a wrong byte inside.
    // The position has moved by one byte only, so the next call looks at the byte right behind the
    // lead.
    if (rest.empty() || rest.size() != length - 1 || !std::ranges::all_of(rest, isContinuation)) {
        return NoChar;
    }
    // The lead gives the top bits and each further byte six more: E2 82 AC starts as 0x2, becomes
    // 0x82 and ends as 0x20AC.
    int codePoint = lead & (length == 2 ? 0x1F : 0x0F);
    for (const char byte : rest) {
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    position += rest.size();
    return static_cast<char16_t>(codePoint);
}

void writeUtf8Char(std::string& target, char16_t codePoint)
{
    tolvaren::platform::appendUtf8(target, char32_t{codePoint});
}

std::size_t nextCharPos(std::size_t position, std::string_view text)
{
    return position < text.size() ? position + sequenceLength(text[position]) : NoPosition;
}

std::size_t prevCharPos(std::size_t position, std::string_view text)
{
    // Brings `NoPosition` down to the end of the text.
    position = std::min(position, text.size());
    if (position == 0) {
        return NoPosition;
    }
    if (!isAscii(text[position - 1])) {
        // A lead byte counts only if its sequence reaches exactly to the position; otherwise the
        // step back is a single byte.
        for (const std::size_t length : {2, 3}) {
            if (position >= length && sequenceLength(text[position - length]) == length) {
                return position - length;
            }
        }
    }
    return position - 1;
}

std::size_t utf8Length(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t position = 0; position < text.size(); ++count) {
        if (decodeUtf8Char(position, text) == NoChar) {
            return text.size();
        }
    }
    return count;
}

bool isValidUtf8(std::string_view text, std::size_t* position)
{
    std::size_t outstanding = 0;
    // `outstanding` holds how many continuation bytes are still due. It is captured by reference
    // because the value left after the last byte is needed below.
    const auto offender = std::ranges::find_if_not(text, [&](unsigned char byte) {
        if (outstanding > 0) {
            --outstanding;
            return isContinuation(byte);
        }
        outstanding = sequenceLength(byte) - 1;
        return isAscii(byte) || outstanding > 0;
    });
    // When no byte offends, the search stops at the end, and the minimum brings that back to the
    // last byte.
    if (position != nullptr) {
        *position = text.empty() ? NoPosition : std::min<std::size_t>(offender - text.begin(), text.size() - 1);
    }
    // Bytes still due at the end mean that the last sequence is cut off.
    return offender == text.end() && outstanding == 0;
}

} // namespace zaro::util
