/*
 * Covers UTF-8 stepping and validation, then the character table and the functions built on it.
 * Positions are byte offsets, with NoPosition for none, and code points are limited to sixteen
 * bits, with NoChar standing for whatever cannot be decoded. The table test walks every code point
 * below NoChar, so its totals change whenever a character is added or removed.
 */
#include "util/text/characters.h"

#include <gmock/gmock.h>

#include <map>

namespace zaro::util {
namespace {

std::u16string decoded(std::string_view text)
{
    std::u16string chars;
    forEachChar(text, [&](char16_t codePoint, std::string_view) { chars += codePoint; });
    return chars;
}

TEST(Utf8, DecodesSixteenBitsAndStepsOverAnythingElseByteByByte)
{
    EXPECT_EQ(decoded("aä€"), u"aä€");
    // The emoji needs more than sixteen bits, so each of its four bytes gives one NoChar.
    EXPECT_EQ(decoded("😀"), std::u16string(4, NoChar));
    EXPECT_EQ(decoded("\xC3x\xE2\x82"), (std::u16string{NoChar, 'x', NoChar, NoChar}));
    EXPECT_EQ(utf8Length("aä€"), 3);
    // Ill-formed text gives its byte count, 3, not its two visible units.
    EXPECT_EQ(utf8Length("ä\xFF"), 3);

    EXPECT_EQ(nextCharPos(1, "a€"), 4);
    EXPECT_EQ(nextCharPos(4, "a€"), NoPosition);
    EXPECT_EQ(prevCharPos(NoPosition, "ä€"), 2);
    EXPECT_EQ(prevCharPos(2, "ä€"), 0);
    EXPECT_EQ(prevCharPos(0, "ä€"), NoPosition);
}

TEST(Utf8, ValidationNamesTheLastByteLookedAt)
{
    // Valid text reports its last byte. "\xC3xyz" reports 1, where x stands in place of a
    // continuation byte.
    const std::tuple<std::string_view, bool, std::size_t> cases[] = {
        {"", true, NoPosition}, {"aä", true, 2},       {"\xE2\x82", false, 1},
        {"a\x80z", false, 1},   {"\xC3xyz", false, 1}, {"a😀", false, 1},
    };
    for (const auto& [text, valid, expected] : cases) {
        std::size_t position = 0;
        EXPECT_EQ(isValidUtf8(text, &position), valid) << text;
        EXPECT_EQ(position, expected) << text;
    }
}

TEST(CharTable, HoldsTheLatinCharactersWithTheirPartners)
{
    std::map<CharCategory, int> counts;
    int representable = 0;
    for (char16_t codePoint = 0; codePoint < NoChar; ++codePoint) {
        const CharInfo& info = getCharInfo(codePoint);
        ASSERT_EQ(info.codePoint, info.isPresent() ? codePoint : NoChar);
        ++counts[info.category];
        representable += info.isoRepresentable ? 1 : 0;
        // The capital sharp s is paired one way only: it lowers to ß, but ß has no way back.
        if (info.casePartner != 0 && codePoint != u'ẞ') {
            EXPECT_EQ(getCharInfo(info.casePartner).casePartner, codePoint);
        }
    }
    // The loop counts NoChar code points in all, so the difference is the number present.
    EXPECT_EQ(NoChar - counts[CharCategory::Absent], 481);
    EXPECT_EQ(counts[CharCategory::UpperCase], 200);
    EXPECT_EQ(counts[CharCategory::LowerCase], 205);
    EXPECT_EQ(representable, 186);
    EXPECT_EQ(getCharInfo(u'€').isoByte, 0xA4);
    EXPECT_EQ(getCharInfo(u'¤').isoByte, 0);
}

TEST(CharTable, FindsTheFirstCharacterThatIsNotAllowed)
{
    EXPECT_EQ(firstNonIsoPosition("ab€", false), NoPosition);
    // The result lies just past the offender: Ș fills bytes 2 and 3, giving 4.
    EXPECT_EQ(firstNonIsoPosition("abȘc", false), 4);
    EXPECT_EQ(firstNonIsoPosition("a\tb", false), 2);
    EXPECT_EQ(firstNonIsoPosition("a\tb", true), NoPosition);

    // Here the position is the start of the offender. A combining mark is judged by what precedes
    // it: accepted after M, refused after x.
    const std::tuple<std::string_view, bool, std::size_t> cases[] = {
        {"M\u0302\u0302\tȘ", false, NoPosition},
        {"x\u0302", false, 1},
        {"J\u030C\u0302", false, 3},
        {"a\x7F", false, 1},
        {"Š€", true, NoPosition},
        {"ä©", true, 2},
    };
    for (const auto& [text, iso, offender] : cases) {
        std::size_t position = 0;
        EXPECT_EQ(isAllowedText(text, iso, &position), offender == NoPosition) << text;
        EXPECT_EQ(position, offender) << text;
    }
}

TEST(CharTable, MapsCaseAndCopiesWhatItDoesNotKnow)
{
    // No single capital exists for ǰ, so it becomes J with a combining caron; lowering joins the
    // pair again.
    EXPECT_EQ(toUpper("straße ÿ ǰ ѐ 😀 \xFF"), "STRAßE Ÿ J\u030C ѐ 😀 \xFF");
    EXPECT_EQ(toLower("ÄẞỸ J\u030C :\u030C Ѐ 😀 \xFF"), "äßỹ ǰ :\u030C Ѐ 😀 \xFF");
}

TEST(CharTable, DumpEndsAtTheFirstAbsentRecord)
{
    testing::internal::CaptureStdout();
    dumpCharTable();
    const std::string listing = testing::internal::GetCapturedStdout();
    // Eight characters per value and a newline for every sixteen values.
    EXPECT_EQ(listing.size(), 65536 * 8 + 65536 / 16);
    EXPECT_TRUE(listing.ends_with("0xffff, 0x0000, \n"));
}

} // namespace
} // namespace zaro::util
