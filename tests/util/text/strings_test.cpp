/*
 * Covers searching, trimming, replacing, cutting and percent coding of UTF-8 text. Searches return
 * byte offsets, but counts and widths are in characters, so multibyte letters appear throughout.
 * Broken bytes are mixed in to show which functions pass them through and which replace them. The
 * cutting functions shorten their argument, so the order of those calls matters.
 */
#include "util/text/percent.h"
#include "util/text/pieces.h"
#include "util/text/strings.h"

#include <gmock/gmock.h>

namespace zaro::util {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Strings, AreSearchedByCharacters)
{
    EXPECT_EQ(findFirstOf("öäöä", "ä"), 2); // Both letters share their first byte.
    EXPECT_EQ(findFirstOf("öäöä", "ä", 4), 6);
    EXPECT_EQ(findLastOf("öäöä", "ö"), 4);
    // A broken byte is not a member of the set, even if the set holds U+FFFF.
    EXPECT_EQ(findFirstNotOf("öö\xFF", "ö\uFFFF"), 4);
    EXPECT_EQ(findLastNotOf("öäöä", "ä"), 4);
    // An ill-formed set finds nothing, not even its valid "a".
    EXPECT_EQ(findFirstOf("a", "a\xFF"), NoPosition);
    EXPECT_EQ(findLastNotOf("aä", ""), 1);
    EXPECT_EQ(findInFirstChars("ääbc", "b", 3), 4);
    // The match would begin within the first three characters but end after them.
    EXPECT_EQ(findInFirstChars("ääbc", "bc", 3), NoPosition);
    EXPECT_EQ(compareIgnoreCase("ÄB", "äb"), 0);
    EXPECT_LT(compareIgnoreCase("a", "AB"), 0);
    EXPECT_TRUE(hasByteOrderMark("\xEF\xBB\xBF<"));
    EXPECT_FALSE(hasByteOrderMark("+/v7"));
    EXPECT_FALSE(hasByteOrderMark(nullptr));
}

TEST(Strings, TrimmingLeavesTheBytesBetweenAlone)
{
    const std::pair<std::string, std::string> cases[] = {
        {"  \t", ""}, {" a b\r\n", "a b"}, {" € ", "€"}, {" 😀 ", "😀"}, {"x\xC3  ", "x\xC3"},
    };
    // Taken by value, since trimInPlace alters the text and the table is const.
    for (auto [text, trimmed] : cases) {
        EXPECT_EQ(trim(text), trimmed);
        trimInPlace(text);
        EXPECT_EQ(text, trimmed);
    }
    EXPECT_EQ(trimRight("xöää", "ä"), "xö");
    EXPECT_EQ(trim(" a ", ""), " a ");
}

TEST(Strings, AreReplacedFilteredPaddedAndJoined)
{
    // Inserted text is not searched again, or this would never end.
    EXPECT_EQ(replaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    // Removal does continue across joins: xaabby becomes xaby, then xy.
    EXPECT_EQ(removeAll("xaabby", "ab"), "xy");
    EXPECT_EQ(removeAll("abc", ""), "abc");
    EXPECT_EQ(removeAll("a€b€", u'€'), "ab");
    EXPECT_EQ(removeChars("aäöb😀", "äb"), "aö😀");
    EXPECT_EQ(digitsOnly("1a²ä2"), "12");
    EXPECT_EQ(keepAsciiAlnum("Maß-1"), "Ma1");
    EXPECT_EQ(keepAlnumAndUmlauts("Maß-é Ü1"), "MaßÜ1");
    EXPECT_EQ(digitSum("1ä9-5"), 15);
    EXPECT_EQ(padLeft("äb", 3, '0'), "0äb");
    EXPECT_EQ(padRight("a", 3, u'€'), "a€€");
    EXPECT_EQ(joinOr({}), "{ leer! }");
    EXPECT_EQ(joinOr({"a"}), "a");
    EXPECT_EQ(joinOr({"a", "b", "c"}), "a, b oder c");
    // The separator also follows the last entry.
    EXPECT_EQ(joinSet({"b", "a"}, ";"), "a;b;");
}

TEST(Pieces, CountCharacters)
{
    EXPECT_EQ(leftChars("äbc", 2), "äb");
    // leftChars replaces the broken byte by U+FFFF; rightChars keeps it.
    EXPECT_EQ(leftChars("\xFFx", 1), "\uFFFF");
    EXPECT_EQ(rightChars("ab€", 2), "b€");
    EXPECT_EQ(rightChars("\xFFx", 5), "\xFFx");
    EXPECT_EQ(dropLeftChars("äbc", 5), "");
    // A letter and its combining mark move as one.
    EXPECT_EQ(reverse("aJ\u030Cb"), "bJ\u030Ca");

    std::string text = "ä1212";
    EXPECT_EQ(cutFirstChars(text, 1), "ä");
    EXPECT_EQ(cutLastChars(text, 2), "12");
    EXPECT_EQ(text, "12");
}

TEST(Pieces, AreCutAtSeparators)
{
    std::string text = "1€2€3:4";
    EXPECT_EQ(cutBefore(text, "€"), "1");
    // Separators are a set of characters here. After the first two cuts "2€3" remains; the final
    // cutBefore finds no separator and takes everything.
    EXPECT_EQ(cutAfterLast(text, ":€"), "4");
    EXPECT_EQ(cutAfterLast(text, ":€"), "3");
    EXPECT_EQ(cutBefore(text, "€"), "2");
    EXPECT_EQ(text, "");

    // Here the separator is matched as a whole string.
    EXPECT_EQ(textBeforeLast("a--b--c", "--"), "a--b");
    EXPECT_EQ(textAfterLast("a--b--c", "--"), "c");
    EXPECT_EQ(textFromFirst("a--b", "--"), "--b");
    EXPECT_EQ(textFromFirst("a", "--"), "a");
    EXPECT_THAT(splitAt("--", "a--b--c"), Pair("a", "b--c"));
    EXPECT_THAT(splitAt("--", "a"), Pair("a", ""));
    EXPECT_THAT(split("a€b,,", ",€"), ElementsAre("a", "b", "", ""));
    EXPECT_THAT(split("", ","), ElementsAre(""));
    EXPECT_THAT(split("a,b", ""), ElementsAre("a,b"));
}

TEST(Percent, CodingIsReversible)
{
    EXPECT_EQ(percentEncode("a b/ä\n%~"), "a%20b%2F%C3%A4%0A%25~");
    // A single hex digit at the end is accepted, so %9 is a tab; a percent sign without digits
    // throws.
    EXPECT_EQ(percentDecode("a%20b%2f%C3%A4%9"), "a b/ä\t");
    EXPECT_THROW(percentDecode("100%"), std::invalid_argument);
}

} // namespace
} // namespace zaro::util
