/*
 * Turns UTF-8 into WinAnsi, one byte per character, and cuts such a string into lines by the
 * widths of a font. The lines are views into the string given to `wrap`, which must outlive them.
 * Widths are those at a size of 1, so a caller divides its room by the font size first.
 */
#include "host/pdf/page/text.h"

#include "util/text/utf8.h"

#include <algorithm>

namespace tolvaren::host::pdf {
namespace {

/// The codes 0x80 to 0x9F, in which WinAnsi differs from Latin-1. A blank stands for an unused one.
constexpr std::u16string_view WinAnsiFrom0x80 = u"€ ‚ƒ„…†‡ˆ‰Š‹Œ Ž  ‘’“”•–—˜™š›œ žŸ";
static_assert(WinAnsiFrom0x80.size() == 32);

constexpr char SectionSign = '\xA7';

char toWinAnsi(char16_t code)
{
    if (code < 0x20 || (code >= 0x7F && code < 0xA0)) {
        return code == '\n' ? '\n' : ' ';
    }
    if (code <= 0xFF) {
        return static_cast<char>(code);
    }
    // A blank has returned above, so the gaps of the table are never found. "…" has position 5 and
    // becomes 0x85.
    const std::size_t position = WinAnsiFrom0x80.find(code);
    return position != std::u16string_view::npos ? static_cast<char>(0x80 + position) : '?';
}

std::string_view skipBlanks(std::string_view text)
{
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

/// How many characters the first line takes.
std::size_t measureLine(std::string_view text, const FontMetrics& font, double width)
{
    std::size_t lastBlank = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            return i;
        }
        // "§" stays with its number.
        if (text[i] == ' ' && i > 0 && text[i - 1] != SectionSign) {
            lastBlank = i;
        }
        width -= font.width(text[i]);
        // The blank was noted before its width counted, so a blank that no longer fits is itself
        // the break. `i > 0` grants the line one character.
        if (width < 0 && i > 0) {
            return lastBlank > 0 ? lastBlank : i;
        }
    }
    return text.size();
}

} // namespace

std::string toWinAnsi(std::string_view utf8)
{
    std::string result;
    result.reserve(utf8.size());
    for (std::size_t position = 0; position < utf8.size();) {
        result += toWinAnsi(zaro::util::decodeUtf8Char(position, utf8));
    }
    return result;
}

double FontMetrics::width(std::string_view text) const
{
    double sum = 0;
    for (const char character : text) {
        sum += width(character);
    }
    return sum;
}

std::vector<std::string_view> wrap(std::string_view winAnsi, const FontMetrics& font, double width)
{
    std::vector<std::string_view> lines;
    winAnsi = skipBlanks(winAnsi);
    while (!winAnsi.empty()) {
        const std::size_t length = measureLine(winAnsi, font, width);
        const std::string_view line = winAnsi.substr(0, length);
        lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
        winAnsi = skipBlanks(winAnsi.substr(length));
        // The line feed belongs to the line just taken. If it stayed, the next round would take no
        // characters and the loop would never end.
        if (winAnsi.starts_with('\n')) {
            winAnsi.remove_prefix(1);
        }
    }
    return lines;
}

} // namespace tolvaren::host::pdf
