/*
 * Searches, trims, filters, pads and joins UTF-8 texts, with positions given as byte offsets. The
 * searches for set characters share `findInSet`, and trimming on the right builds on them. The
 * filters share `keepIf`, which copies the original bytes of each kept character instead of
 * encoding it again. Trimming on the left and replacing compare plain bytes. The trims work on
 * views internally, so a copy is made only for the final result.
 */
#include "util/text/strings.h"

#include "util/text/characters.h"

#include <algorithm>

namespace zaro::util {
namespace {

bool isMember(char16_t codePoint, std::string_view set)
{
    // `NoChar` is turned away first, because an encoded U+FFFF in the set would otherwise match
    // every byte that does not decode. Decoding moves the position, so the loop has no step of its
    // own.
    for (std::size_t position = 0; codePoint != NoChar && position < set.size();) {
        if (decodeUtf8Char(position, set) == codePoint) {
            return true;
        }
    }
    return false;
}

enum class Which { First, Last };

/// The start of a character from `start` on whose membership in the set is `member`.
std::size_t findInSet(Which which, bool member, std::string_view text, std::string_view set, std::size_t start)
{
    if (!isValidUtf8(set)) {
        return NoPosition;
    }
    std::size_t found = NoPosition;
    // Both directions walk forward. A search for the first character stops at a hit, while one for
    // the last goes on to the end and overwrites the earlier hits: for the set "a", "abca" gives 0
    // or 3.
    for (std::size_t next = start; next < text.size() && (which == Which::Last || found == NoPosition);) {
        const std::size_t position = next;
        // Decoding moves `next` on, which is why the start was saved. A byte that does not decode
        // is no member, so the searches for non-members can stop at it.
        if (isMember(decodeUtf8Char(next, text), set) == member) {
            found = position;
        }
    }
    return found;
}

std::string_view trimmedLeft(std::string_view text, std::string_view set)
{
    // A text made up of set bytes alone gives npos, which the minimum turns into the end, so that
    // substr returns an empty view instead of throwing.
    return text.substr(std::min(text.find_first_not_of(set), text.size()));
}

std::string_view trimmedRight(std::string_view text, std::string_view set)
{
    std::size_t end = findLastNotOf(text, set);
    if (end == NoPosition) {
        return {};
    }
    // Moves from the start of the last kept character to just behind it, whatever its length. In
    // "aé" with two spaces behind it, é starts at 1 and `end` becomes 3.
    decodeUtf8Char(end, text);
    return set.empty() ? text : text.substr(0, end);
}

template <typename Predicate>
std::string keepIf(std::string_view text, Predicate keep)
{
    std::string result;
    forEachChar(text, [&](char16_t codePoint, std::string_view bytes) {
        if (keep(codePoint)) {
            result += bytes;
        }
    });
    return result;
}

std::string padding(std::string_view text, std::size_t width, char16_t fill)
{
    std::string result;
    // The length counts characters, so "é" needs two fill characters for a width of 3 although it
    // has two bytes. A text that is already wide enough gets no padding and is not shortened.
    for (std::size_t length = utf8Length(text); length < width; ++length) {
        writeUtf8Char(result, fill);
    }
    return result;
}

} // namespace

std::string ensurePrefix(std::string_view text, std::string_view prefix)
{
    return text.starts_with(prefix) ? std::string(text) : std::string(prefix).append(text);
}

std::string ensureSuffix(std::string_view text, std::string_view suffix)
{
    return text.ends_with(suffix) ? std::string(text) : std::string(text).append(suffix);
}

std::size_t findInFirstChars(std::string_view text, std::string_view part, std::size_t count)
{
    std::size_t end = 0;
    for (; count > 0 && end < text.size(); --count) {
        decodeUtf8Char(end, text);
    }
    // The part must lie wholly within these characters: "bc" is not found in the first two of
    // "abc".
    return text.substr(0, end).find(part);
}

int compareIgnoreCase(std::string_view a, std::string_view b)
{
    return toLower(a).compare(toLower(b));
}

std::size_t countChar(std::string_view text, char byte)
{
    return std::ranges::count(text, byte);
}

bool hasByteOrderMark(const char* text)
{
    static constexpr std::string_view Marks[] = {
        "\xEF\xBB\xBF", "\xFE\xFF", "\xFF\xFE", "\xF7\x64\x4C", "+/v8", "+/v9", "+/v+", "+/v/", "\xDD\x73\x66\x73",
    };
    // None of the marks holds a zero byte, so nothing is lost by reading only up to the first one.
    const std::string_view bytes = text != nullptr ? text : "";
    return std::ranges::any_of(Marks, [&](std::string_view mark) { return bytes.starts_with(mark); });
}

std::size_t findFirstOf(std::string_view text, std::string_view set, std::size_t start)
{
    return findInSet(Which::First, true, text, set, start);
}

std::size_t findFirstNotOf(std::string_view text, std::string_view set, std::size_t start)
{
    return set.empty() ? 0 : findInSet(Which::First, false, text, set, start);
}

std::size_t findLastOf(std::string_view text, std::string_view set, std::size_t start)
{
    return set.empty() ? 0 : findInSet(Which::Last, true, text, set, start);
}

std::size_t findLastNotOf(std::string_view text, std::string_view set, std::size_t start)
{
    // Each character is outside an empty set, so the answer is the start of the last one, or
    // `NoPosition` for an empty text.
    return set.empty() ? prevCharPos(NoPosition, text) : findInSet(Which::Last, false, text, set, start);
}

std::string trimLeft(std::string_view text, std::string_view set)
{
    return std::string(trimmedLeft(text, set));
}

std::string trimRight(std::string_view text, std::string_view set)
{
    return std::string(trimmedRight(text, set));
}

std::string trim(std::string_view text, std::string_view set)
{
    return trimRight(trimmedLeft(text, set), set);
}

void trimLeftInPlace(std::string& text, std::string_view set)
{
    // When nothing but set bytes is there, npos serves as the count and erase empties the text.
    text.erase(0, text.find_first_not_of(set));
}

void trimRightInPlace(std::string& text, std::string_view set)
{
    // The trimmed view starts where the text starts, or is empty, so its size is all that is
    // needed to cut in place.
    text.resize(trimmedRight(text, set).size());
}

void trimInPlace(std::string& text, std::string_view set)
{
    trimLeftInPlace(text, set);
    trimRightInPlace(text, set);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // The test for an empty `from` has to come first: find would report it at 0 each time and the
    // loop would not end. For "aXbX", X and "-", the passes append "a-" and "b-", and the rest is
    // empty.
    for (std::size_t found = 0; !from.empty() && (found = text.find(from)) != NoPosition;) {
        result.append(text, 0, found).append(to);
        text.remove_prefix(found + from.size());
    }
    result += text;
    return result;
}

std::string removeAll(std::string_view text, std::string_view part)
{
    std::string result;
    for (const char byte : text) {
        result += byte;
        // Looking at the end of the result after each byte finds occurrences that a removal has
        // just joined. Removing "ab" from "aabb" shrinks "aab" to "a", and the next b completes
        // "ab" again, which leaves nothing. An empty part matches each time but removes no bytes.
        if (result.ends_with(part)) {
            result.resize(result.size() - part.size());
        }
    }
    return result;
}

std::string removeAll(std::string_view text, char16_t codePoint)
{
    std::string part;
    writeUtf8Char(part, codePoint);
    return removeAll(text, part);
}

std::string removeChars(std::string_view text, std::string_view set)
{
    // A malformed set removes nothing, in line with the searches, which find nothing for one.
    if (!isValidUtf8(set)) {
        return std::string(text);
    }
    return keepIf(text, [&](char16_t codePoint) { return !isMember(codePoint, set); });
}

void removeCharsInPlace(std::string& text, std::string_view set)
{
    text = removeChars(text, set);
}

std::string digitsOnly(std::string_view text)
{
    return keepIf(text, isDigit);
}

std::string keepAsciiAlnum(std::string_view text)
{
    return keepIf(text, isAsciiAlnum);
}

std::string keepAlnumAndUmlauts(std::string_view text)
{
    // `isMember` decodes this literal as UTF-8, so the compiler must store it in that encoding.
    return keepIf(text, [](char16_t codePoint) { return isAsciiAlnum(codePoint) || isMember(codePoint, "ÄÖÜßäöü"); });
}

int digitSum(std::string_view text)
{
    int sum = 0;
    // Other characters add 0, so "4a17" gives 4 + 1 + 7 = 12.
    forEachChar(text, [&](char16_t codePoint, std::string_view) { sum += isDigit(codePoint) ? codePoint - '0' : 0; });
    return sum;
}

std::string padLeft(std::string_view text, std::size_t width, char16_t fill)
{
    return padding(text, width, fill).append(text);
}

std::string padRight(std::string_view text, std::size_t width, char16_t fill)
{
    return std::string(text) + padding(text, width, fill);
}

std::string joinOr(const std::vector<std::string>& texts)
{
    if (texts.empty()) {
        return "{ leer! }";
    }
    std::string result = texts.front();
    for (std::size_t i = 1; i < texts.size(); ++i) {
        // Only the last text is joined with " oder ", so two texts have no comma and a single one
        // stands alone.
        result.append(i + 1 < texts.size() ? ", " : " oder ").append(texts[i]);
    }
    return result;
}

std::string joinSet(const std::set<std::string>& texts, std::string_view suffix)
{
    std::string result;
    for (const std::string& text : texts) {
        // The set supplies the texts sorted and without duplicates, and the last one gets the
        // suffix too.
        result.append(text).append(suffix);
    }
    return result;
}

} // namespace zaro::util
