#include "rules/runtime/values/regex_pattern.h"
#include "rules/runtime/values/strings.h"
#include "rules/runtime/values/vergleich.h"

#include <gmock/gmock.h>

#include <future>

namespace dravikrules_39_0 {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(Strings, SplitKeepsEmptyPiecesAndJoinRestoresThem)
{
    EXPECT_THAT(split("/a//b/", '/'), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(split("", '/'), ElementsAre(""));
    EXPECT_EQ(join(split("/a//b/", '/'), '/'), "/a//b/");
    EXPECT_EQ(join({}, ", "), "");
}

TEST(Strings, TrimAndReplace)
{
    EXPECT_EQ(trimme("xyaxbyx", "xy"), "axb");
    EXPECT_EQ(trimme("xxx", "x"), "");
    EXPECT_TRUE(istLeer("   \t\t\n\r"));
    EXPECT_FALSE(istLeer("\t \t"));
    EXPECT_EQ(ohneAnfuehrungszeichen("\"a\""), "a");
    EXPECT_EQ(ohneAnfuehrungszeichen("\""), "");
    EXPECT_EQ(ersetzeUnerlaubteZeichen("a.b-", ".-", "(.)"), "a(.)b(.)");
    EXPECT_EQ(ersetzeAlle("aaab", "aa", "aaa"), "aaaab");
    EXPECT_EQ(ersetzeAlle("ab", "", "x"), "ab");
}

TEST(Strings, IntegersStayWithin32Bits)
{
    EXPECT_EQ(stringToLong(" -12x"), -12);
    EXPECT_EQ(stringToLong("x"), 0);
    EXPECT_EQ(stringToLong("99999999999"), 2147483647);
    EXPECT_EQ(alsGanzzahl("+7"), 7);
    for (const char* text : {"", "+-7", "7x", " 7", "2147483648"}) {
        EXPECT_EQ(alsGanzzahl(text), std::nullopt) << text;
    }
}

TEST(Strings, Utf8CountsCharactersAndStopsAtWhatItCannotRead)
{
    EXPECT_EQ(utf8Laenge("aä€"), 3U);
    EXPECT_EQ(utf8Laenge("ä\U0001F600"), 6U);
    EXPECT_EQ(utf8Laenge("ä\xE2\x82"), 4U);
    EXPECT_EQ(utf8Laenge("ä\xC3z"), 4U);

    EXPECT_EQ(utf8Teilstring("aä€z", 1, 2), "ä€");
    EXPECT_EQ(utf8Teilstring("aä€z", 2, std::string::npos), "€z");
    EXPECT_EQ(utf8Teilstring("", 0, 3), "");
    EXPECT_EQ(utf8Teilstring("ab\U0001F600z", 1, std::string::npos), "b");
}

TEST(QIRString, IsEmptyOnlyWhenAllItsPiecesAre)
{
    const QIRString leer = QIRString::leererString();
    EXPECT_TRUE((leer + leer + "").leer());
    EXPECT_FALSE((leer + "a").leer());
    EXPECT_TRUE((QIRString("a") + QIRString::undefinierterString()).undefiniert());
}

TEST(Vergleich, TextsKnowOnlyEqualityAndNeverHoldWhenEmpty)
{
    using enum Vergleichsoperator;
    EXPECT_TRUE(vergleicheStringWerte(Gleich, "a", "a"));
    EXPECT_TRUE(vergleicheStringWerte(Ungleich, "a", "A"));
    EXPECT_FALSE(vergleicheStringWerte(Ungleich, "a", ""));
    EXPECT_FALSE(vergleicheStringWerte(Kleiner, "", "a"));
    EXPECT_FALSE(vergleicheStringWerte(PasstNicht, "", "a")); // Before the operator is looked at.

    const std::pair<Vergleichsoperator, const char*> texte[] = {
        {Kleiner, "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt."},
        {AbweichungUeber1, "Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Stringparametern"},
        {PasstNicht, "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <12>\n"},
    };
    for (const auto& [op, text] : texte) {
        EXPECT_THAT([op] { vergleicheStringWerte(op, "a", "b"); }, ThrowsMessage<std::runtime_error>(StrEq(text)));
    }
}

TEST(RegexPattern, MatchesWholeSubjectsOnly)
{
    const RegexPattern muster("(x)?([0-9]{3})|.?");
    EXPECT_TRUE(muster.passtGanz(""));
    EXPECT_TRUE(muster.passtGanz("€"));
    for (const char* text : {"1234", "y123", "123\n", "\xFF"}) {
        EXPECT_FALSE(muster.passtGanz(text)) << text;
    }

    RegexMatcher matcher(muster, "123");
    ASSERT_TRUE(matcher.passtGanz());
    EXPECT_EQ(matcher.gruppe(1), "");
    EXPECT_EQ(matcher.gruppe(2), "123");
    EXPECT_EQ(matcher.gruppe(3), "");
}

TEST(RegexPattern, TheCacheCompilesOnceForAllThreadsAndKeepsNoFailure)
{
    const auto hole = [] { return &holeKompiliertesMuster("a+b"); };
    auto nebenan = std::async(std::launch::async, hole);
    const RegexPattern* const hier = hole();
    EXPECT_EQ(nebenan.get(), hier);
    EXPECT_THROW(holeKompiliertesMuster("("), std::runtime_error);
    EXPECT_THROW(holeKompiliertesMuster("("), std::runtime_error);
}

} // namespace
} // namespace dravikrules_39_0
