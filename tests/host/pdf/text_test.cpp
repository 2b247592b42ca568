/*
 * Checks how text is converted to the single-byte WinAnsi encoding and broken into lines.
 */
#include "host/pdf/page/text.h"

#include <gmock/gmock.h>

namespace tolvaren::host::pdf {
namespace {

TEST(PdfText, EncodesWhatWinAnsiHasAndReplacesTheRest)
{
    EXPECT_EQ(toWinAnsi("aä§€ŠšŒœŽžŸ"), "a\xE4\xA7\x80\x8A\x9A\x8C\x9C\x8E\x9E\x9F");
    // The length 8 is needed because the literal contains a zero byte. Control characters become
    // blanks except the line feed; "ł" and the incomplete last sequence become "?".
    EXPECT_EQ(toWinAnsi(std::string("ł\t\0\n\xC2\x85\xC3", 8)), "?  \n ?");
}

TEST(PdfText, WrapsAtBlanksAndWithinLongWords)
{
    FontMetrics font;
    // With each character 1 wide, a width of 5 means five characters: "bcdefghijkl" breaks into
    // "bcdef", "ghijk" and "l". At width 0 each line still takes one character.
    font.widths.fill(1);
    const struct {
        const char* text;
        double width;
        const char* lines;
    } cases[] = {
        {"", 5, ""},
        {" ab cd   ef ", 5, "ab cd|ef|"},
        {"a bcdefghijkl", 5, "a|bcdef|ghijk|l|"},
        {"abcde\n\nf\n", 5, "abcde||f|"},
        {"ab \xA7 12", 5, "ab|\xA7 12|"},
        {"ab c", 0, "a|b|c|"},
    };
    for (const auto& [text, width, expected] : cases) {
        std::string lines;
        for (const std::string_view line : wrap(text, font, width)) {
            lines.append(line).append("|");
        }
        EXPECT_EQ(lines, expected);
    }
}

} // namespace
} // namespace tolvaren::host::pdf
