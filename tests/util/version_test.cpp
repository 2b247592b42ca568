/*
 * Checks that versions are read from loose text into four numbers and compared by those alone.
 */
#include "util/version.h"

#include <gmock/gmock.h>

namespace zaro::util {
namespace {

TEST(Version, TakesTheNumbersOfAnyText)
{
    // The flag is true only if four numbers were read. Reading stops at 40000, leaving zeros after
    // the 1.
    const std::tuple<std::string_view, std::string_view, bool> cases[] = {
        {"33.0.0.0", "33, 0, 0, 0", true},
        {"1.2.3.4.5", "1, 2, 3, 4", true},
        {"release 01-2 build 7", "1, 2, 7, 0", false},
        {"1.40000.2.3", "1, 0, 0, 0", false},
        {"", "", false},
    };
    for (const auto& [text, printed, complete] : cases) {
        // The nines prove that parse resets every part.
        Version version(9, 9, 9, 9);
        EXPECT_EQ(version.parse(text), complete) << text;
        EXPECT_EQ(version.toString(), printed);
    }
}

TEST(Version, IsOrderedByItsNumbersAlone)
{
    EXPECT_EQ(Version("2.10").compare(Version("2.9")), 1);
    EXPECT_EQ(Version(-1, 0, 0, 0).compare(Version()), -1);
    EXPECT_EQ(Version("1.2"), Version("1.2.0.0.7"));
}

} // namespace
} // namespace zaro::util
