/*
 * Checks matching with a reusable matcher that keeps its place between calls. It refers to the
 * subject string instead of copying it, so the caller must keep that string alive and sees edits
 * take effect.
 */
#include "util/text/regex.h"

#include <gmock/gmock.h>

namespace zaro::util {
namespace {

TEST(RegexMatcher, WalksMatchesAndSeesAChangedSubject)
{
    const RegexPattern pattern(R"(\$(\w+)(!)?\$)");
    std::string subject = "ä$a$y$b$z";
    RegexMatcher matcher(pattern, subject);

    ASSERT_TRUE(matcher.find());
    EXPECT_EQ(matcher.textBefore() + "|" + matcher.group(1) + "|" + matcher.textAfter(), "ä|a|y$b$z");
    // An optional group that took no part and a group that does not exist both read as empty.
    EXPECT_EQ(matcher.group(2) + matcher.group(5), "");
    ASSERT_TRUE(matcher.find());
    EXPECT_FALSE(matcher.find());
    // The failed search keeps the last match, and textBefore starts at the end of the match before
    // it.
    EXPECT_EQ(matcher.textBefore() + "|" + matcher.group(0) + "|" + matcher.textAfter(), "y|$b$|z");

    subject = "$c$";
    // The old match ended at byte 9, beyond the new three-byte subject.
    EXPECT_EQ(matcher.textAfter(), "");
    ASSERT_TRUE(matcher.findFirst());
    EXPECT_EQ(matcher.group(1), "c");
}

TEST(RegexPattern, NamesAPatternThatDoesNotCompile)
{
    EXPECT_THAT([] { RegexPattern("(a"); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("Pattern (a nicht valide")));
}

TEST(RegexMatcher, TriesEveryAlternativeForAWholeMatch)
{
    const RegexPattern pattern("a|ab");
    std::string subject = "ab";
    RegexMatcher matcher(pattern, subject);
    EXPECT_TRUE(matcher.matchesWhole());
    subject = "abc";
    EXPECT_FALSE(matcher.matchesWhole());
}

} // namespace
} // namespace zaro::util
