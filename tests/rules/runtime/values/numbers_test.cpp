#include "rules/runtime/dates/qir_date.h"
#include "rules/runtime/values/combiner.h"
#include "rules/runtime/values/vergleich.h"

#include <gmock/gmock.h>

namespace dravikrules_39_0 {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;
using Zahl = RationalNumber;

constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();

/// A value followed by its flags: ">" may be larger, "<" may be smaller, "?" undefined.
QIRRationalNumber offen(std::string_view text)
{
    const auto hat = [&](char flag) { return text.find(flag) != std::string_view::npos; };
    return QIRRationalNumber(Zahl(text), hat('?'), hat('>'), hat('<'));
}

std::string alsText(const QIRRationalNumber& zahl)
{
    return zahl.getWert().toString() + (zahl.kannGroesserSein() ? ">" : "") + (zahl.kannKleinerSein() ? "<" : "") +
           (zahl.undefiniert() ? "?" : "");
}

TEST(RationalNumber, ReadsTextsAndCalculatesExactly)
{
    const std::pair<Zahl, std::string> faelle[] = {
        {Zahl("12,50"), "25/2"},
        {Zahl("1.000,5"), "2001/2000"},
        {Zahl("0,00"), "0/100"},
        {Zahl("5-"), "-5"},
        {Zahl("abc"), "0"},
        {Zahl(3, -6), "-1/2"},
        {Zahl("0,1") + Zahl("0,2"), "3/10"},
        {Zahl("0,25") - Zahl(1, 3), "-1/12"},
        {Zahl("1000") * Zahl("0.19"), "190"},
        {Zahl(1, 2) / -3, "-1/6"},
        {Zahl(-2).kehrwert(), "-1/2"},
        {Zahl("-1,5").abs(), "3/2"},
    };
    for (const auto& [zahl, erwartet] : faelle) {
        EXPECT_EQ(zahl.toString(), erwartet);
    }
    EXPECT_LT(Zahl(-2).kehrwert(), 0);
    EXPECT_EQ(Zahl("-7,9").toLong(), -7);
}

TEST(RationalNumber, OverflowsOnlyWhenTheReducedResultDoesNotFit)
{
    Zahl summe;
    for (int i = 0; i < 1000; ++i) {
        summe += Zahl("999999999999,99") * Zahl("0.19") + Zahl("0,1");
    }
    EXPECT_EQ(summe.toString(1), "190000000000098,1");
    EXPECT_EQ(Zahl(Max, 3) * Zahl(3, Max), 1);
    EXPECT_LT(Zahl(Max - 2, Max - 1), Zahl(Max - 1, Max));

    for (const Zahl zuGross : {Zahl("922337203685477580,8"), Zahl(Max) + 1, Zahl(-Max) - 1, Zahl(Max) * 2,
                               Zahl(1, Max) / 2, Zahl(Max, 2).runde(0) * 2, Zahl(Max, 3).runde(2)}) {
        EXPECT_TRUE(zuGross.istUngueltig()) << zuGross.toString();
    }
}

TEST(RationalNumber, TheInvalidNumberSpreadsAndComparesFalse)
{
    const Zahl ungueltig = Zahl(5) / 0;
    for (const Zahl zahl : {ungueltig + 1, 1 - ungueltig, 0 * ungueltig, 1 / ungueltig, ungueltig.kehrwert(),
                            Zahl().kehrwert(), ungueltig + ungueltig, ungueltig.runde(2)}) {
        EXPECT_EQ(zahl.toString(2), "Ungueltiger Wert");
        EXPECT_FALSE(zahl == zahl || zahl != 1 || zahl < 1 || zahl <= 1 || zahl > 1 || zahl >= 1);
    }
    EXPECT_THAT([] { Zahl::ungueltig().toLong(); },
                ThrowsMessage<DivisionByZero>(
                    StrEq("In Class RationalNumber. [Zaehler=0, Nenner=0, Gekuerzt=1, WertUngueltig=1]")));
}

TEST(RationalNumber, RoundsInThreeWays)
{
    const std::tuple<const char*, int, const char*, const char*, const char*> faelle[] = {
        {"2,5", 0, "3", "3", "2"},
        {"-2,5", 0, "-3", "-2", "-3"},
        {"1,249", 1, "1,2", "1,3", "1,2"},
        {"-0,004", 2, "0,00", "0,00", "-0,01"},
        {"9,995", 2, "10,00", "10,00", "9,99"},
        {"-1,5", 2, "-1,50", "-1,50", "-1,50"},
        {"7", 2, "7,00", "7,00", "7,00"},
    };
    for (const auto& [text, stellen, gerundet, aufgerundet, abgerundet] : faelle) {
        EXPECT_EQ(Zahl(text).toString(stellen, Rundungsart::RUNDEN), gerundet);
        EXPECT_EQ(Zahl(text).toString(stellen, Rundungsart::AUFRUNDEN), aufgerundet);
        EXPECT_EQ(Zahl(text).toString(stellen, Rundungsart::ABRUNDEN), abgerundet);
    }
    EXPECT_THROW(Zahl(1).runde(-1), std::runtime_error);
    EXPECT_THROW(Zahl(1, 3).runde(19), std::overflow_error);
}

TEST(QIRRationalNumber, TracksWhereTheTrueValueMayLie)
{
    const std::pair<QIRRationalNumber, std::string> faelle[] = {
        {{QIRString("1,5"), true}, "3/2"},
        {{QIRString::leererString(), false}, "0>"},
        {{QIRString::leererString(), true}, "0><"},
        {{QIRString::undefinierterString(), true}, "0?"},
        {offen("1>") + offen("2?"), "3>?"},
        {offen("5") - offen("0>"), "5<"},
        {offen("0>") * offen("-2"), "0<"},
        {offen("2") * offen("3>"), "6>"},
        {offen("0>") * offen("0"), "0"},
        {offen("0<") * offen("0<"), "0>"},
        {offen("0<") * offen("0>"), "0<"},
        {offen("6") / offen("2>"), "3<"},
        {offen("6") / offen("2<"), "3><"},
        {offen("6?") / offen("0>"), "Ungueltiger Wert"},
        {offen("-2<").abs(), "2>"},
        {offen("-2>").abs(), "2><"},
        {offen("1,1<").aufrunden(0), "2<"},
        {max(offen("1><"), offen("1")), "1>"},
        {min(offen("1>"), offen("2<")), "1><"},
        {max(QIRRationalNumber::ungueltigeZahl(), offen("1")), "Ungueltiger Wert"},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(alsText(fall.first), fall.second) << "row " << &fall - faelle;
    }
}

TEST(Combiner, ExtremesStartFromTheFirstValue)
{
    using namespace BedingungsOperatorHelper;
    EXPECT_EQ(alsText(MaxWertCombiner().kombiniere({}, offen("-4"), true)), "-4");
    EXPECT_EQ(alsText(MaxWertCombiner().kombiniere({}, offen("-4"), false)), "0");
    EXPECT_EQ(alsText(MinWertCombiner().kombiniere({}, offen("4"), true)), "4");
    EXPECT_EQ(alsText(MinWertCombiner().kombiniere({}, offen("4"), false)), "0");
}

TEST(Vergleich, NumbersAreTrueByOmissionWhenAMissingValueCouldUndoIt)
{
    using enum Vergleichsoperator;
    using enum Wahrheit;
    const std::tuple<const char*, Vergleichsoperator, const char*, Wahrheit> faelle[] = {
        {"5>", Groesser, "3<", Wahr},
        {"5", Groesser, "0>", WahrDurchAuslassung},
        {"5>", Groesser, "5", Falsch},
        {"5<", GroesserGleich, "5", WahrDurchAuslassung},
        {"0>", Kleiner, "3", WahrDurchAuslassung},
        {"3", Kleiner, "3", Falsch},
        {"3<", KleinerGleich, "3>", Wahr},
        {"1,0", Gleich, "1", Wahr},
        {"0", Gleich, "0<", WahrDurchAuslassung},
        {"0<", Ungleich, "1", Wahr},
        {"1", Ungleich, "0>", WahrDurchAuslassung},
        {"1", Ungleich, "0?", Falsch},
        {"10", AbweichungUeber10, "0", Falsch},
        {"10,01", AbweichungUeber10, "0", Wahr},
        {"0>", AbweichungUeber5, "5,01", WahrDurchAuslassung},
        {"-1", AbweichungUeber2, "1", Falsch},
        {"-1", AbweichungUeber1, "0,01", Wahr},
    };
    for (const auto& [a, op, b, erwartet] : faelle) {
        EXPECT_EQ(vergleicheRationalNumbers(op, offen(a), offen(b)), erwartet) << a << " with " << b;
    }
    EXPECT_EQ(vergleicheRationalNumbers(Ungleich, QIRRationalNumber::ungueltigeZahl(), offen("1")), Falsch);
    EXPECT_THAT(
        [] { vergleicheRationalNumbers(PasstNicht, {}, {}); },
        ThrowsMessage<std::runtime_error>(StrEq("Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <12>")));
}

TEST(Vergleich, DatesAreFalseForAnEmptyDateBeforeTheOperatorIsLookedAt)
{
    using enum Vergleichsoperator;
    for (const auto op : {Gleich, Ungleich, AbweichungUeber1, PasstNicht}) {
        EXPECT_FALSE(vergleicheDatumsWerte(op, {}, heute()));
    }
    EXPECT_THAT([] { vergleicheDatumsWerte(AbweichungUeber2, heute(), heute()); },
                ThrowsMessage<std::runtime_error>(StrEq(
                    "Fehlerhafte Codeerzeugung: Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <10>\n")));
}

TEST(Wahrheit, FalseDominatesAndThenOmissionAndTrueDominatesOr)
{
    using enum Wahrheit;
    constexpr Wahrheit werte[] = {Wahr, WahrDurchAuslassung, Falsch};
    constexpr Wahrheit und[3][3] = {{Wahr, WahrDurchAuslassung, Falsch},
                                    {WahrDurchAuslassung, WahrDurchAuslassung, Falsch},
                                    {Falsch, Falsch, Falsch}};
    constexpr Wahrheit oder[3][3] = {
        {Wahr, Wahr, Wahr}, {Wahr, WahrDurchAuslassung, WahrDurchAuslassung}, {Wahr, WahrDurchAuslassung, Falsch}};
    for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 3; ++b) {
            EXPECT_EQ(und3(werte[a], werte[b]), und[a][b]) << a << " und " << b;
            EXPECT_EQ(oder3(werte[a], werte[b]), oder[a][b]) << a << " oder " << b;
        }
    }
    EXPECT_EQ(und3(Wahr, WahrDurchAuslassung, Wahr), WahrDurchAuslassung);
    EXPECT_EQ(oder3(Falsch, WahrDurchAuslassung, Falsch), WahrDurchAuslassung);
}

} // namespace
} // namespace dravikrules_39_0
