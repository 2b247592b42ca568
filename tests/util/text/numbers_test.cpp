/*
 * Covers reading, rewriting and formatting of numbers with a decimal comma, and the conversions
 * between values and text. Two styles of reading meet here: the parse functions return 0 for text
 * they refuse and saturate on overflow, while fromString throws and tryFromString returns nothing.
 * The locale test changes state of the whole process and must put it back.
 */
#include "util/text/conversions.h"
#include "util/text/numbers.h"

#include <gmock/gmock.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace zaro::util {
namespace {

TEST(NumberTexts, AreRecognisedAndRead)
{
    const struct {
        std::string_view text;
        bool integer;
        bool decimal;
        // Refused texts expect 0. A lone minus sign passes as decimal text and still reads as 0.
        double value;
    } cases[] = {
        {" - 012 ", true, true, -12}, {"+12,99", false, true, 12.99}, {"-,5", false, true, -0.5},
        {"-", false, true, 0},        {" ", false, false, 0},         {"1,2,3", false, false, 0},
        {"1.234,5", false, false, 0}, {"1\xC7", false, false, 0},     {"--1", false, false, 0},
    };
    for (const auto& [text, integer, decimal, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(isInteger(text), integer);
        EXPECT_EQ(isDecimalText(text), decimal);
        EXPECT_EQ(hasTwoDecimals(text), text == "+12,99");
        EXPECT_EQ(parseDouble(text), value);
        // The integer reader drops the decimals: 12,99 gives 12 and -,5 gives 0.
        EXPECT_EQ(parseInt64(text), static_cast<std::int64_t>(value));
    }
    EXPECT_EQ(parseInt64(std::string(30, '9')), std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE(std::isinf(parseFloat(std::string(50, '9'))));
    EXPECT_EQ(atoiText(" +12x"), 12);
    // Clamps to 32 bits, even where long is wider.
    EXPECT_EQ(atolText("-99999999999"), std::numeric_limits<std::int32_t>::min());
}

TEST(NumberTexts, AreRewritten)
{
    // A shared signature lets one table drive all three functions. Only groupThousands keeps a
    // plus sign, and it leaves digits after the comma ungrouped.
    const std::tuple<std::string (*)(std::string_view), std::string_view, std::string_view> cases[] = {
        {normalizeNumberText, "-,5", "-0,5"},
        {normalizeNumberText, "+ 3", "3"},
        {normalizeNumberText, "  ", ""},
        {stripLeadingZeros, "-007", "-7"},
        {stripLeadingZeros, "000", "0"},
        {stripLeadingZeros, "+00,50", "0,50"},
        {groupThousands, "1234567,8901", "1.234.567,8901"},
        {groupThousands, "-100", "-100"},
        {groupThousands, "+1000", "+1.000"},
    };
    for (const auto& [rewrite, text, expected] : cases) {
        EXPECT_EQ(rewrite(text), expected);
    }
    EXPECT_THROW(groupThousands(""), std::out_of_range);
    // The width counts digits without the sign.
    EXPECT_EQ(signedZeroPad("-5", 2), "-05");
    EXPECT_EQ(signedZeroPad("", 2), "00");
}

TEST(NumberTexts, AreFormattedWithoutOverflow)
{
    EXPECT_EQ(formatDecimalComma(2.5, 2), "2,50");
    EXPECT_THAT(formatDecimalComma(1e300, 2), testing::MatchesRegex("1[0-9]{300},00"));
    // A negative precision falls back to six decimals, as in printf. The number itself has 309
    // digits, so a small fixed buffer would not do.
    EXPECT_THAT(formatDecimalComma(-1.7e308, -1), testing::MatchesRegex("-1[0-9]{308},000000"));
    // The first argument limits the length of the result, cutting 12345 to 123.
    EXPECT_EQ(formatText(3, "%d", 12345), "123");
    EXPECT_EQ(formatText(30, "%s", "ab"), "ab");
}

TEST(NumberTexts, IgnoreTheProcesssLocale)
{
    // Copied, because a later setlocale call may overwrite the string the pointer refers to.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    // A failed call leaves the locale unchanged, so skipping needs no restore.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "The machine has no German locale.";
    }
    // All conversions run before the locale is restored; the text is "2.5", "1234,5" and "1,5"
    // joined.
    const std::string text = formatText(20, "%.1f", 2.5) + formatDecimalComma(1234.5, 1) + toString(1.5);
    const double value = parseDouble("1,5") + fromString<double>("0.5");
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(text, "2.51234,51,5");
    EXPECT_EQ(value, 2);
}

TEST(Conversions, WriteValues)
{
    EXPECT_EQ(toString(-1234567L), "-1234567");
    EXPECT_EQ(toString(false), "false");
    EXPECT_EQ(toString(1.0 / 3), "0,3333333333333");
    EXPECT_EQ(toString(123456.0F), "1,235e+05");
    EXPECT_EQ(toHexString<unsigned short>(171, true), "00AB");
    // Eight digits for unsigned long, whatever its size on the platform.
    EXPECT_EQ(toHexString<unsigned long>(171, false), "000000ab");
}

TEST(Conversions, ReadOnlyWholeTexts)
{
    EXPECT_EQ(fromString<int>("+5"), 5);
    EXPECT_EQ(fromString<long>("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(fromString<unsigned>("4294967295"), 4294967295U);
    // The last text exceeds the 32-bit range, which applies to long as well.
    for (const char* text : {"", " 5", "5 ", "+-5", "+", "1,0", "2147483648"}) {
        EXPECT_THROW(fromString<long>(text), boost::bad_lexical_cast) << text;
    }
    // The second argument is returned in place of an error.
    EXPECT_EQ(fromString<unsigned>("-1", 7), 7);
    EXPECT_THROW(rejectNegativeSign("  -1"), boost::bad_lexical_cast);
    EXPECT_EQ(toString(fromString<std::string>(" a ")), " a ");

    EXPECT_EQ(fromString<double>(" -,5 "), -0.5);
    EXPECT_EQ(fromString<float>("+1.5e2"), 150);
    // Overflow is refused here, whereas parseFloat gives infinity.
    for (const char* text : {"", "1e", "1.234,5", "inf", "nan", "1e999"}) {
        EXPECT_EQ(tryFromString<double>(text), std::nullopt) << text;
    }

    EXPECT_EQ(tryFromString<bool>("JA"), true);
    EXPECT_EQ(tryFromString<bool>("Nein"), false);
    EXPECT_EQ(tryFromString<bool>(" yes"), std::nullopt);
}

} // namespace
} // namespace zaro::util
