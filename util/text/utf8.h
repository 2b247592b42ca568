#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts are UTF-8, positions are byte offsets, and characters are the 16-bit code points up to U+FFFF.
namespace zaro::util {

inline constexpr std::size_t NoPosition = std::string_view::npos;

/// Stands for a byte that does not decode, as each byte of a four-byte sequence does.
inline constexpr char16_t NoChar = 0xFFFF;

inline constexpr char16_t CombiningCircumflex = 0x0302;
inline constexpr char16_t CombiningCaron = 0x030C;

/// The two combining marks that names may hold.
constexpr bool isCombiningMark(char16_t codePoint)
{
    return codePoint == CombiningCircumflex || codePoint == CombiningCaron;
}

/// Moves the position past the character, or one byte on for `NoChar`; at the end it becomes `NoPosition`.
/// Overlong forms and surrogates decode like any other sequence.
char16_t decodeUtf8Char(std::size_t& position, std::string_view text);

/// Calls `visit(codePoint, bytes)` for each character.
template <typename Visit>
void forEachChar(std::string_view text, Visit visit)
{
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        const char16_t codePoint = decodeUtf8Char(position, text);
        visit(codePoint, text.substr(start, position - start));
    }
}

/// Appends one to three bytes.
void writeUtf8Char(std::string& target, char16_t codePoint);

/// Judged by the byte at the position alone, so the result may lie beyond a truncated text.
std::size_t nextCharPos(std::size_t position, std::string_view text);

/// Where the character before the position starts. `NoPosition` stands for the end of the text.
std::size_t prevCharPos(std::size_t position, std::string_view text);

/// The number of characters; the number of bytes when one of them does not decode.
std::size_t utf8Length(std::string_view text);

/// Whether every byte belongs to a sequence of up to three bytes. `position` gets the last byte looked at.
bool isValidUtf8(std::string_view text, std::size_t* position = nullptr);

} // namespace zaro::util
