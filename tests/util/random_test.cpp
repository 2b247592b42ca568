/*
 * Checks MD5 against known digests and the random generator against its bounds and exclusions.
 * Each message is hashed whole and again in two parts, which must agree. The random tests draw
 * often enough to expect every permitted result in a sorted set.
 */
#include "util/md5.h"
#include "util/random.h"
#include "util/text/conversions.h"

#include <gmock/gmock.h>

namespace zaro::util {
namespace {

TEST(MD5, GivesTheDigestsOfTheRfcInOnePieceOrTwo)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [message, expected] : cases) {
        digest::MD5 whole;
        std::string hex;
        for (const std::uint8_t byte : whole.digest(message)) {
            hex += toHexString(byte, false);
        }
        EXPECT_EQ(hex, expected);

        digest::MD5 pieces;
        // The first third goes through update and digest takes the rest from that offset: 26 and
        // 54 bytes of the 80-byte message.
        pieces.update(message, 0, message.size() / 3);
        pieces.digest(message, message.size() / 3);
        EXPECT_EQ(pieces.compare(whole), 0);
    }
}

TEST(RandomGenerator, ExcludesTheUpperBound)
{
    RandomGenerator generator(1);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) {
        seen.insert(generator.randomInt(-1, 2));
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    // With equal bounds the range is empty.
    EXPECT_THROW(generator.randomInt(3, 3), std::range_error);
}

TEST(RandomGenerator, AvoidsExcludedTexts)
{
    RandomGenerator generator(1);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        // Exclusions apply to substrings: "AB" rules out AAB, ABA, ABB and BAB, and "BBB" itself,
        // leaving three of eight.
        seen.insert(generator.randomString(3, "AB", {"AB", "BBB"}));
    }
    EXPECT_THAT(seen, testing::ElementsAre("AAA", "BAA", "BBA"));
    EXPECT_THAT(RandomGenerator().randomString(500), testing::MatchesRegex("[1-9A-NP-Z]{500}"));
}

} // namespace
} // namespace zaro::util
