/*
 * Takes texts apart, by a number of characters or at separators. The functions that count
 * characters decode the text to 16-bit code points, cut there and encode again, so a cut does not
 * fall inside a multi-byte character. Those that look for a separator work with byte offsets in
 * the original text. The cutting functions also shorten the caller's string, so the piece has to
 * come from its old content.
 */
#include "util/text/pieces.h"

#include "util/text/strings.h"

#include <algorithm>

namespace zaro::util {
namespace {

std::u16string decode(std::string_view text)
{
    std::u16string chars;
    forEachChar(text, [&](char16_t codePoint, std::string_view) { chars += codePoint; });
    return chars;
}

std::string encode(std::u16string_view chars)
{
    std::string text;
    for (const char16_t codePoint : chars) {
        writeUtf8Char(text, codePoint);
    }
    return text;
}

/// The text behind the character at the position; nothing for `NoPosition`.
std::string_view behindChar(std::string_view text, std::size_t position)
{
    // The minimum turns `NoPosition`, and a position beyond a truncated last character, into the
    // end of the text; substr would throw for either.
    return text.substr(std::min(nextCharPos(position, text), text.size()));
}

} // namespace

std::string leftChars(std::string_view text, std::size_t count)
{
    return encode(decode(text).substr(0, count));
}

std::string rightChars(std::string_view text, std::size_t count)
{
    const std::u16string chars = decode(text);
    // The comparison comes first because the subtraction would wrap around for a count above the
    // size.
    return count >= chars.size() ? std::string(text) : encode(chars.substr(chars.size() - count));
}

std::string dropLeftChars(std::string_view text, std::size_t count)
{
    return encode(decode(text).erase(0, count));
}

std::string dropRightChars(std::string_view text, std::size_t count)
{
    const std::u16string chars = decode(text);
    return count >= chars.size() ? std::string() : encode(chars.substr(0, chars.size() - count));
}

std::string reverse(std::string_view text)
{
    std::u16string chars;
    forEachChar(text, [&](char16_t codePoint, std::string_view) {
        // A mark goes in ahead of its base, so that the reversal puts it behind again: a, e, caron
        // is stored as a, caron, e and comes out as e, caron, a. A mark at the very start has no
        // base and is simply appended.
        chars.insert(isCombiningMark(codePoint) && !chars.empty() ? chars.end() - 1 : chars.end(), codePoint);
    });
    std::ranges::reverse(chars);
    return encode(chars);
}

std::string textBeforeFirst(std::string_view text, std::string_view part)
{
    // Without a match, find gives npos, and substr then takes the whole text.
    return std::string(text.substr(0, text.find(part)));
}

std::string textFromFirst(std::string_view text, std::string_view part)
{
    const std::size_t found = text.find(part);
    return std::string(found == NoPosition ? text : text.substr(found));
}

std::string textBeforeLast(std::string_view text, std::string_view part)
{
    return std::string(text.substr(0, text.rfind(part)));
}

std::string textAfterLast(std::string_view text, std::string_view part)
{
    const std::size_t found = text.rfind(part);
    // rfind places an empty part at the end of the text, which would leave nothing; the extra test
    // returns the whole text instead.
    return std::string(found == NoPosition || part.empty() ? text : text.substr(found + part.size()));
}

std::string cutFirstChars(std::string& text, std::size_t count)
{
    // The remainder is computed before exchange overwrites the text, and the piece is then taken
    // from the old content that exchange hands back.
    return leftChars(std::exchange(text, dropLeftChars(text, count)), count);
}

std::string cutLastChars(std::string& text, std::size_t count)
{
    return rightChars(std::exchange(text, dropRightChars(text, count)), count);
}

std::string cutBefore(std::string& text, std::string_view separator)
{
    const std::size_t found = text.find(separator);
    // With "=" as the separator, "key=value" leaves "value" in the text and returns "key". Without
    // a match the text becomes empty and the whole old content is returned.
    return std::exchange(text, std::string(behindChar(text, found))).substr(0, found);
}

std::string cutAfterLast(std::string& text, std::string_view separators)
{
    const std::size_t found = findLastOf(text, separators);
    if (found == NoPosition) {
        return std::exchange(text, {});
    }
    // Has to be copied before the resize, which cuts these bytes off together with the separator.
    std::string piece(behindChar(text, found));
    text.resize(found);
    return piece;
}

std::pair<std::string, std::string> splitAt(std::string_view separator, std::string_view text)
{
    const std::size_t found = text.find(separator);
    return {std::string(text.substr(0, found)),
            found == NoPosition ? std::string() : std::string(text.substr(found + separator.size()))};
}

std::vector<std::string> split(std::string_view text, std::string_view delimiters)
{
    std::vector<std::string> pieces;
    // Starting at 0 forces a first pass, so an empty text still gives one empty piece. The piece
    // behind the last delimiter is added in the pass that finds none: "a," gives "a" and "".
    for (std::size_t found = 0; found != NoPosition; text = behindChar(text, found)) {
        found = findFirstOf(text, delimiters);
        pieces.emplace_back(text.substr(0, found));
    }
    return pieces;
}

} // namespace zaro::util
