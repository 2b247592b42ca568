/*
 * Checks Base64 decoding into strings and fixed buffers, including how each entry point reports
 * bad input.
 */
#include "util/text/base64.h"

#include <gmock/gmock.h>

#include <array>

namespace zaro::util {
namespace {

TEST(Base64, DecodesPaddedAndWrappedTexts)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"QQ==", "A"},
        {"QUI=", "AB"},
        {"QU\r\nJD+/8=\n", "ABC\xFB\xFF"},
    };
    for (const auto& [text, bytes] : cases) {
        // The marker shows that decoding appends to the output.
        std::string output = ">";
        EXPECT_TRUE(decodeBase64(text, output));
        EXPECT_EQ(output, ">" + std::string(bytes));
    }
}

TEST(Base64, ReportsBadInputAndNeverOverrunsABuffer)
{
    std::string output;
    EXPECT_FALSE(decodeBase64("Q \xFF*QUJD", output));
    // The fifth character carries only six bits, too few for a byte.
    EXPECT_THROW(base64Decode("QUJDR\r\n"), std::runtime_error);

    std::array<char, 2> buffer{};
    EXPECT_EQ(decodeBase64Into(buffer, "QUI="), 2);
    EXPECT_THAT(buffer, testing::ElementsAre('A', 'B'));
    // Three decoded bytes do not fit into two.
    EXPECT_THROW(decodeBase64Into(buffer, "QUJD"), std::runtime_error);
}

} // namespace
} // namespace zaro::util
