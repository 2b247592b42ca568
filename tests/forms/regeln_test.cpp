/*
 * Holds tables of cases for the form's rules and checks them against the validator. Each table
 * function returns a rule's number, the finding expected and the declarations that must or must
 * not bring it up; small helpers build such cases from lists of fields, so that one line yields
 * many declarations. The test at the end sends them through befundeVon, which keeps the findings
 * of the rule at hand and the formal ones. It also demands that no rule from getRegeln lacks a
 * case that makes it report, so a new rule needs an entry here.
 */
#include "forms/t93_2021/tables/regel.h"
#include "tests/forms/erklaerung.h"

#include <gmock/gmock.h>

#include <set>

namespace zaro_t93_2021::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What one rule does with declarations that hold nothing but the given values.
struct Fall {
    std::string nummer;
    std::string befund;                     ///< As `beschreibe` writes it, without the number.
    // Several faulty fields in one declaration must still give a single finding.
    std::vector<std::string> meldet;        ///< Each gives that finding, once.
    // May be left out where another entry with the same number already covers the silent side.
    std::vector<std::string> schweigt = {}; ///< Each gives none of this rule.
};
using Faelle = std::vector<Fall>;

std::string auslassung(const std::string& feld)
{
    return "Fehler " + feld + " Auslassung";
}

std::string wertfehler(const std::string& feld)
{
    return "Fehler " + feld + " Wert";
}

/// Each of the values alone, together with `dazu`.
std::vector<std::string> jedes(const std::string& werte, const std::string& dazu = "")
{
    // Each word becomes a declaration of its own: "A B" with "C" gives "A C" and "B C". An empty
    // `dazu` leaves a trailing blank, which the later split into words ignores.
    std::vector<std::string> erklaerungen = woerter(werte);
    for (std::string& erklaerung : erklaerungen) {
        erklaerung += " " + dazu;
    }
    return erklaerungen;
}

/// Any of `angaben` needs some of `verlangt`.
Fall verlangt(const std::string& nummer, const std::string& befund, const std::string& angaben,
              const std::string& verlangt)
{
    // Each trigger must report by itself. On the silent side all triggers stand together with just
    // one of the required fields, which proves that any one of them is enough. A rule that needs
    // several fields at once cannot be written this way and has to be spelled out.
    return {nummer, befund, jedes(angaben), jedes(verlangt, angaben)};
}

Faelle allgemeineAngaben()
{
    // An entry with an empty text checks a declaration without any value, and AbsName alone stands
    // for one whose form proper is empty. For 30675 and 30917 exactly one field of a pair is the
    // error, and both together are fine. The second period of 30081 may begin on 30.06, the day on
    // which the first ends, but not on 29.06. For 30676 the full year reports, and a day less at
    // either end silences it. The three reporting cases of 30944 each leave out a different one of
    // E3002501, E3002503 and E3002504.
    return {
        {"30096", auslassung("E3000901"), {"E3001001"}, {"E3000901", "AbsName"}},
        {"30094", auslassung("E3001101"), {"", "E3001203"}, jedes("E3001101 E3001201 E3001403 E3001404")},
        {"30675", auslassung("E3001101"), jedes("E3001101 E3001201"), {"E3001101 E3001201", "E3001203"}},
        verlangt("30097", "Hinweis E3001203 Auslassung", "E3001101", "E3001203"),
        verlangt("30092", auslassung("E3001203"), "E3001204", "E3001203"),
        {"30095", auslassung("E3001403"), jedes("E3001403 E3001404"), {"E3001403 E3001404"}},
        verlangt("30087", auslassung("E3001402"), "E3001402", "E3201501"),
        verlangt("30088", auslassung("E3001402"), "E3201501", "E3001402"),
        verlangt("30938", auslassung("E3001801"), "E3001801", "E3300301"),
        verlangt("30939", auslassung("E3001801"), "E3300301", "E3001801"),
        verlangt("30086", auslassung("E3001501"), "E3001501=01.07-31.12", "E3001401=01.01-31.03"),
        {"30081",
         wertfehler("E3001501"),
         {"E3001401=01.01-30.06 E3001501=29.06-31.12"},
         {"E3001401=01.01-30.06 E3001501=30.06-31.12"}},
        {"30089",
         "Hinweis E3001401 Auslassung",
         {"E3000901"},
         {"AbsName", "E3001401=01.01-30.06", "E3001501=01.07-31.12"}},
        {"30676", "Hinweis E3001401 Wert", {"E3001401=01.01-31.12"}, {"E3001401=02.01-31.12", "E3001401=01.01-30.12"}},
        {"30093", auslassung("E3002203"), {""}, jedes("E3002203 E3002301 E3002401")},
        {"30098", "Hinweis E3002203 Wert", jedes("E3002301 E3002401", "E3002203"), {"E3002203", "E3002401"}},
        {"30917", auslassung("E3002201"), jedes("E3002201 E3002202"), {"E3002201 E3002202"}},
        {"30937", "Hinweis E3002201 Wert", {"E3002201 E3002202"}, jedes("E3002201 E3002202")},
        {"30944",
         auslassung("E3002501"),
         {"E3002506 E3002503 E3002504", "E3002507 E3002501 E3002504", "E3002506 E3002501 E3002503"},
         {"E3002506 E3002501 E3002503 E3002504", "E3002501"}},
        verlangt("30945", "Hinweis E3002602 Auslassung", "E3002506 E3002507", "E3002602"),
    };
}

Faelle kleinunternehmer()
{
    // Builds the case for a rule that forbids fields beside E3002301 or E3002401. With E3002401
    // each field is tried by itself, with E3002301 all of them at once. The fields without either
    // of the two must pass, and so must E3002401 with the fields in `erlaubt`.
    const auto verbietet = [](const char* nummer, const char* feld, const std::string& felder, const char* erlaubt) {
        Fall fall{nummer, wertfehler(feld), jedes(felder, "E3002401"), {felder, std::string("E3002401 ") + erlaubt}};
        fall.meldet.push_back("E3002301 " + felder);
        return fall;
    };
    // A finding on E3002401 names that field even where the declaration holds E3002301 instead.
    // What one rule allows another may forbid: E3105301 passes 30740 but is refused by 30745. That
    // does no harm, since findings of other rules are filtered out by their number.
    return {
        verbietet("30700", "E3002401",
                  "E3003303 E3003304 E3003405 E3003406 E3003505 E3003506 E3004401 E3004402 E3003703 E3003704 "
                  "E3003803 E3003804 E3005001 E3005002 E3102901",
                  "E3005301 E3005901"),
        verbietet("30705", "E3002401", "E3006201 E3006301 E3006401 E3006503 E3006502 E3006501 E3006601 E3006801",
                  "E3006701"),
        verbietet("30710", "E3007801", "E3007801 E3007802", "E3007803"),
        verbietet("30720", "E3002401", "E3007901 E3008001 E3008202 E3008401 E3008402", "E3007803"),
        verbietet("30725", "E3002401", "E3008701 E3008801 E3008803 E3008901", "E3008702 E3008902"),
        verbietet("30730", "E3002401", "E3010001 E3010602", "E3009901"),
        verbietet("30735", "E3002401", "E3103801 E3103901 E3103902 E3104001 E3104101 E3104201 E3104901 E3104902",
                  "E3103301 E3104401"),
        verbietet("30740", "E3105201", "E3105201", "E3105301"),
        verbietet("30745", "E3105301", "E3105301", "E3106001"),
        verbietet("30755", "E3106001", "E3106001", "E3105201"),
        verbietet("30760", "E3002401", "E3201101", "E3001402"),
    };
}

Faelle steuersaetze()
{
    // The tax may differ from the exact amount by 1,00 in either direction, the limit included. On
    // 100000 the exact tax is 19000,00, so 19001,00 passes while 19001,01 and 18998,99 report. The
    // largest base, 999999999999, has a tax of 189999999999,81, so 190000000000,81 is the last
    // that passes; this also shows that no cent is lost at that size. A negative base needs a
    // negative tax: -1000 goes with -190,00. For 30916 a tax of 0,00 is an error only beside a
    // base other than zero.
    Faelle faelle{
        {"30916",
         "Hinweis E3005001 Wert",
         {"E3005001=100 E3005002=0,00"},
         {"E3005001=100", "E3005001=0 E3005002=0,00", "E3005001=100 E3005002=0,01"}},
        {"30946",
         "Hinweis E3005801 Wert",
         {"E3005003=1000 E3005701=1000 E3005801=2000"},
         {"E3005003=1000 E3005701=1001 E3005801=2000", "E3005301"}},
        {"30946", "Hinweis E3005801 Auslassung", {"E3005003=4000"}},
        // Exactly 31.99, which no binary fraction is.
        {"30642", wertfehler("E3004402"), {"E3004401=457 E3004402=33,00"}, {"E3004401=457 E3004402=32,99"}},
        {"30639",
         wertfehler("E3003304"),
         {"E3003303=999999999999 E3003304=190000000000,82", "E3003303=-1000 E3003304=190,00"},
         {"E3003303=999999999999 E3003304=190000000000,81", "E3003303=-1000 E3003304=-190,00"}},
        {"30639",
         wertfehler("E3003304"),
         {"E3003303=100000 E3003304=19001,01", "E3003303=100000 E3003304=18998,99"},
         {"E3003303=100000 E3003304=19000,00", "E3003303=100000 E3003304=19001,00"}},
    };

    const struct {
        // `paarregel` reports when one of the two fields is given without the other. `satzregel`
        // compares the tax with the base, and stays empty for a line without a fixed rate.
        std::string basis, steuer, paarregel, satzregel = {};
        // The rate in tenths of a percent, which is also the tax on a base of 1000: 83 means 8.3
        // percent.
        int steuerAuf1000 = 0;
    } zeilen[] = {
        {"E3003303", "E3003304", "30649", "30639", 190},
        {"E3003405", "E3003406", "30650", "30640", 190},
        {"E3003505", "E3003506", "30651", "30641", 190},
        {"E3004401", "E3004402", "30652", "30642", 70},
        {"E3003703", "E3003704", "30653", "30643", 70},
        {"E3003803", "E3003804", "30654", "30644", 70},
        {"E3005003", "E3005004", "30655", "30646", 83},
        {"E3100902", "E3100903", "30669", "30656", 190},
        {"E3101301", "E3101302", "30670", "30658", 70},
        {"E3101701", "E3101702", "30671", "30660", 190},
        {"E3102301", "E3102302", "30672", "30661", 70},
        {"E3005001", "E3005002", "30091"},
        {"E3005301", "E3005302", "30101"},
        {"E3005701", "E3005702", "30113"},
        {"E3101303", "E3101304", "30115"},
        {"E3101401", "E3101402", "30120"},
        {"E3102303", "E3102304", "30125"},
        {"E3102804", "E3102805", "30131"},
        {"E3102205", "E3102206", "30137"},
        {"E3102307", "E3102308", "30139"},
        {"E3102503", "E3102504", "30147"},
    };
    for (const auto& zeile : zeilen) {
        // A line with a fixed rate reports on its tax, any other on its base.
        const bool festerSatz = !zeile.satzregel.empty();
        const std::string beide = zeile.basis + " " + zeile.steuer;
        // Each field alone must report, both together must not.
        faelle.push_back({zeile.paarregel, auslassung(festerSatz ? zeile.steuer : zeile.basis), jedes(beide), {beide}});
        if (festerSatz) {
            // Builds the tax from whole units and a text for the cents, so no fraction has to be
            // rounded. For a tax of 190, steuer(1, ",01") gives 191,01 and steuer(-2, ",99") gives
            // 188,99, each 1,01 away from the exact amount.
            const auto steuer = [&](int abweichung, const char* cent) {
                return zeile.basis + "=1000 " + zeile.steuer + "=" + std::to_string(zeile.steuerAuf1000 + abweichung) +
                       cent;
            };
            // 191,01 and 188,99 lie a cent beyond the tolerance, 191,00 and 189,00 just within it.
            // A base or a tax alone is left to the pair rule, so the rate rule has to stay silent
            // there.
            faelle.push_back({zeile.satzregel,
                              wertfehler(zeile.steuer),
                              {steuer(1, ",01"), steuer(-2, ",99")},
                              {steuer(1, ",00"), steuer(-1, ",00"), zeile.basis + "=1000", zeile.steuer + "=5,00",
                               zeile.basis + "=0 " + zeile.steuer + "=0,00"}});
        }
    }
    return faelle;
}

Faelle summen()
{
    // A field without a value holds 1, so the total is the number of its amounts, or else off by the smallest step.
    const struct {
        // The first three are rule numbers: amounts without their total, a total without any
        // amount, and a total that does not match. `falsch` lies one step from `richtig`, which is
        // a cent, or 1 for the whole numbers of E3104201 and E3104601. E3010201 is the one total
        // that subtracts: 1,00 - 1,00 - 1,00 gives -1,00.
        std::string summeFehlt, postenFehlen, weichtAb, summe, richtig, falsch, posten;
    } summen[] = {
        {"30364", "30900", "30314", "E3006001", "12,00", "12,01",
         "E3003304 E3003406 E3003506 E3004402 E3003704 E3003804 E3005002 E3005302 E3005004 E3005702 E3102901 E3005901"},
        {"30415", "30804", "30345", "E3104201", "4", "5", "E3103801 E3103902 E3104001 E3104101"},
        {"30416", "30805", "30346", "E3104601", "2", "1", "E3104401 E3104502"},
        {"30392", "30800", "30342", "E3101501", "4,00", "3,99", "E3100903 E3101302 E3101304 E3101402"},
        {"30404", "30801", "30354", "E3102904", "1,00", "1,01", "E3102805"},
        {"30406", "30802", "30356", "E3102401", "3,00", "3,01", "E3101702 E3102302 E3102304"},
        {"30408", "30803", "30358", "E3102601", "3,00", "2,99", "E3102206 E3102308 E3102504"},
        {"30367", "30901", "30317", "E3006901", "9,00", "9,01",
         "E3006201 E3006301 E3006401 E3006503 E3006502 E3006501 E3006601 E3006701 E3006801"},
        {"30371", "30902", "30321", "E3008901", "3,00", "3,01", "E3008701 E3008801 E3008803"},
        {"30381", "30903", "30331", "E3008902", "3,00", "2,99", "E3008702 E3008802 E3008804"},
        {"30912", "30905", "30630", "E3009801", "5,00", "5,01", "E3009201 E3009401 E3009501 E3009502 E3009602"},
        {"30913", "30907", "30632", "E3010201", "-1,00", "-1,01", "E3009801 E3009901 E3010001"},
        {"30914", "30909", "30634", "E3010601", "5,00", "4,99", "E3010201 E3009701 E3010301 E3010401 E3010501"},
        {"30418", "30950", "30348", "E3202102", "2,00", "2,01", "E3201902 E3202002"},
    };
    // With a total of 70,00 and an amount of 60,00 an empty line could hold the missing 10,00, so
    // 30321 reports an omission. With 80,00 no further amount can bring the sum down, so the value
    // itself is wrong. For 30342 the same 80,00 counts as an omission, because there a negative
    // amount in an empty line could still mend the total.
    Faelle faelle{
        // The category tells whether filling an empty line could mend the total. These lines cannot be negative.
        {"30321", auslassung("E3008901"), {"E3008901=70,00 E3008701=60,00"}, {"E3008901=70,00 E3008701=70,00"}},
        {"30321", wertfehler("E3008901"), {"E3008901=70,00 E3008701=80,00"}},
        {"30342", auslassung("E3101501"), {"E3101501=70,00 E3100903=80,00"}},
        // A total of zero still needs its amounts, and the name of a provision is no amount.
        {"30901", auslassung("E3006901"), {"E3006901=0,00"}},
        {"30804", auslassung("E3104201"), {"E3104201 E3103901"}},
    };
    for (const auto& s : summen) {
        // Each amount alone calls for the total, and the total silences the rule even with all
        // amounts present.
        faelle.push_back(verlangt(s.summeFehlt, auslassung(s.summe), s.posten, s.summe));
        // The other direction: one amount is enough, whether or not it adds up, because a wrong
        // sum is for `weichtAb`.
        faelle.push_back(verlangt(s.postenFehlen, auslassung(s.summe), s.summe, s.posten));
        // All amounts are filled here, so no empty line could explain the difference and the
        // finding is one of value. Amounts without a total, or a total without amounts, belong to
        // the two rules above.
        faelle.push_back({s.weichtAb,
                          wertfehler(s.summe),
                          {s.posten + " " + s.summe + "=" + s.falsch},
                          {s.posten + " " + s.summe + "=" + s.richtig, s.posten, s.summe}});
    }
    return faelle;
}

Faelle uebertraege()
{
    const struct {
        // A total must appear again in a second field. `uebertragFehlt` and `summeFehlt` are the
        // rules for one of the two being absent, `weichtAb` is the one for unequal values.
        // `gemeldetAuf` is the field that `uebertragFehlt` names, which is the total in some rows
        // and the second field in others.
        std::string summe, uebertrag, uebertragFehlt, gemeldetAuf, summeFehlt, weichtAb;
    } uebertraege[] = {
        {"E3006001", "E3009201", "30142", "E3006001", "30452", "30232"},
        {"E3101501", "E3009401", "30180", "E3009401", "30490", "30270"},
        {"E3102904", "E3009602", "30193", "E3009602", "30540", "30311"},
        {"E3102401", "E3009501", "30190", "E3009501", "30500", "30280"},
        {"E3102601", "E3009502", "30146", "E3009502", "30503", "30283"},
        {"E3006901", "E3009901", "30150", "E3006901", "30460", "30240"},
        {"E3008901", "E3010001", "30160", "E3008901", "30470", "30250"},
        {"E3008902", "E3009701", "30170", "E3008902", "30480", "30260"},
        {"E3202102", "E3010602", "30225", "E3010602", "30545", "30313"},
    };
    Faelle faelle;
    for (const auto& u : uebertraege) {
        const std::string beide = u.summe + " " + u.uebertrag;
        faelle.push_back(verlangt(u.uebertragFehlt, auslassung(u.gemeldetAuf), u.summe, u.uebertrag));
        // Rule 30545 names the absent total, E3202102; the other rules of this column name the
        // field that was given.
        faelle.push_back(
            verlangt(u.summeFehlt, auslassung(u.summeFehlt == "30545" ? u.summe : u.uebertrag), u.uebertrag, u.summe));
        // The text ends with the second field, so the appended value belongs to that one: 1,00
        // stands against 1,01.
        faelle.push_back({u.weichtAb, wertfehler(u.uebertrag), {beide + "=1,01"}, {beide, u.summe, u.uebertrag}});
    }
    return faelle;
}

Faelle ergaenzendeAngaben()
{
    // Any of these satisfies 30940. E3003405 is not among them, and cases for 30940 and 30941
    // depend on that.
    const std::string umsaetze = "E3002401 E3003303 E3003304 E3004401 E3004402 E3005001 E3005002 E3005301 E3005302 "
                                 "E3005003 E3005004 E3005701 E3005702 E3005801";
    // Many cases sit right on a limit. For 30808 E3003303 and E3004401 count together: 2000 + 999
    // falls short of 3000, 2000 + 1000 reaches it. For 30810 E3004401 does not count, so 9000 +
    // 999 + 1 still reports against 10000, while 9000 + 1000 passes. A value of 10001 is the
    // business of 30809, and 30810 and 30811 then keep silent. For 30941 and 30943 a sum of zero
    // is no excuse: 1 and -1 cancel out and still report.
    return {
        {"30807", "Hinweis E3105602 Wert", {"E3105602=0"}, {"E3105702"}},
        {"30808",
         "Hinweis E3105501 Auslassung",
         {"E3105501=3000", "E3105501=3000 E3003303=2000 E3004401=999"},
         {"E3105501=3000 E3003303=2000 E3004401=1000", "E3105501=3000 E3002301", "E3105501=0 E3003303=-1"}},
        {"30814",
         "Hinweis E3002401 Wert",
         {"E3105501=3000 E3002401=2999"},
         {"E3105501=3000 E3002401=3000", "E3105501=3000", "E3105501=0 E3002401=-1"}},
        {"30809", wertfehler("E3105101"), {"E3105101=10001"}, {"E3105101=10000"}},
        {"30810",
         "Hinweis E3105101 Auslassung",
         {"E3105101=10000 E3003303=9000 E3003505=999 E3004401=1"},
         {"E3105101=10000 E3003303=9000 E3003505=1000", "E3105101=10001", "E3105101=5000 E3002401", "E3105101=0"}},
        {"30811",
         "Hinweis E3105101 Wert",
         {"E3105101=10000 E3002401=9999"},
         {"E3105101=5000 E3002401=5000", "E3105101=10001 E3002401", "E3105101=5000", "E3105101=0 E3002401=-1"}},
        {"30811", "Hinweis E3105101 Auslassung", {"E3105101=5000 E3002301=6000"}},
        {"30812", wertfehler("E3105102"), {"E3105102=10001"}, {"E3105102=10000"}},
        {"30813", wertfehler("E3105101"), {"E3105101=-1 E3105102"}, {"E3105101=0 E3105102", "E3105101 E3105102=0"}},
        verlangt("30940", auslassung("E3106101"), "E3106101", umsaetze),
        {"30940", auslassung("E3106101"), {"E3106101 E3003405"}, {"E3106101=0"}},
        {"30941",
         "Hinweis E3106101 Auslassung",
         {"E3002401=-1", "E3003304=-0,01 E3005801=-1", "E3003303 E3005801=-1"},
         {"E3003303=0", "E3003303=-1 E3106101=0", "E3003405=-1"}},
        verlangt("30942", auslassung("E3007001"), "E3007001", "E3006201 E3006501 E3006601 E3006701"),
        {"30942", auslassung("E3007001"), {"E3007001 E3006301"}, {"E3007001=0,00"}},
        {"30943",
         "Hinweis E3007001 Auslassung",
         {"E3006201=-0,01", "E3006201 E3006701=-1,00"},
         {"E3006201=0,00", "E3006201=-1,00 E3007001", "E3006301=-1,00"}},
    };
}

Faelle vorsteuerberichtigung()
{
    // The field named may be the one given or the one absent: 30925 and 30926 both name E3007601,
    // the first when it stands alone, the second when it is missing.
    const auto hinweis = [](const char* nummer, const std::string& feld, const char* angaben, const char* dazu) {
        return verlangt(nummer, "Hinweis " + feld + " Auslassung", angaben, dazu);
    };
    // The rules come in pairs that check the same link from either side. 30931 and 30932 link two
    // whole groups, where any field of one is satisfied by any field of the other. In the last
    // four, E3002301 and E3002401 are listed as if they were required, because either of them
    // silences the rule just as well.
    return {
        hinweis("30925", "E3007601", "E3007601", "E3008701 E3008702"),
        hinweis("30926", "E3007601", "E3008701 E3008702", "E3007601"),
        hinweis("30927", "E3008501", "E3008501", "E3008801 E3008802"),
        hinweis("30928", "E3008501", "E3008801 E3008802", "E3008501"),
        hinweis("30929", "E3008601", "E3008601", "E3008803 E3008804"),
        hinweis("30930", "E3008601", "E3008803 E3008804", "E3008601"),
        hinweis("30931", "E3007801", "E3007601 E3008501 E3008601", "E3007801 E3007802 E3007803 E3007901"),
        hinweis("30932", "E3007601", "E3007801 E3007802 E3007803 E3007901", "E3007601 E3008501 E3008601"),
        // A small business gets none of these four.
        hinweis("30933", "E3008001", "E3007901", "E3008001 E3008202 E3008401 E3002301 E3002401"),
        hinweis("30934", "E3007901", "E3008001 E3008202 E3008401", "E3007901 E3002301 E3002401"),
        hinweis("30935", "E3008402", "E3008401", "E3008402 E3002301 E3002401"),
        hinweis("30936", "E3008401", "E3008402", "E3008401 E3002301 E3002401"),
    };
}

Faelle berechnung()
{
    // For 30449 both E3011101 and E3011401 must be given as 0,00; one of them absent, or 0,01,
    // still reports. For 30636 500,00 - 100,00 gives 400,00 with a tolerance of 10,00, so 410,00
    // and 390,00 pass and a cent more reports. Without E3010602 the same 400,00 is an omission, as
    // the empty line could hold the 100,00. For 30630 unused lines are written as 0,00, so that
    // none counts as empty. For 30638 -300,00 - 200,00 gives -500,00, and -100,00 is what adding
    // would give.
    return {
        {"30449",
         auslassung("E3002301"),
         {"E3000601", "E3011101=0,00", "E3011101=0,00 E3011401=0,01", "E3011101=500,00 E3011401=0,00 E3003304"},
         {"E3011101=0,00 E3011401=0,00 E3000601", "E3000601 E3006201", "E3011101 E3202002", "E3000901"}},
        {"30070", auslassung("E3011101"), {""}, {"E3011101=0,00"}},
        {"30915", auslassung("E3011301"), {""}, {"E3011301=0,00"}},
        {"30620", auslassung("E3011401"), {""}, {"E3011401=0,00"}},
        {"30910",
         auslassung("E3011101"),
         {"E3011101=-0,01"},
         {"E3011101=0,00", "E3011101 E3010601", "E3011101 E3010602"}},
        verlangt("30911", auslassung("E3011401"), "E3011401=0,00", "E3011101 E3011301"),
        {"30636", wertfehler("E3011101"), jedes("E3011101=410,01 E3011101=389,99", "E3010601=500,00 E3010602=100,00"),
         jedes("E3011101=410,00 E3011101=390,00", "E3010601=500,00 E3010602=100,00")},
        {"30636", auslassung("E3011101"), {"E3010601=500,00 E3011101=400,00"}, {"E3011101=400,00"}},
        {"30630",
         wertfehler("E3009801"),
         {"E3009201=1000,00 E3009401=200,00 E3009602=0,00 E3009501=0,00 E3009502=0,00 E3009801=1200,01"},
         {"E3009201=1000,00 E3009401=200,00 E3009602=0,00 E3009501=0,00 E3009502=0,00 E3009801=1200,00"}},
        // Line 159 cannot be negative, so its filling could mend line 160 only if that is too small.
        {"30632",
         wertfehler("E3010201"),
         {"E3009801=10,00 E3009901=5,00 E3010201=6,00"},
         {"E3009801=10,00 E3009901=5,00 E3010201=5,00"}},
        {"30632", auslassung("E3010201"), {"E3009801=10,00 E3009901=5,00 E3010201=4,00"}},
        {"30638",
         wertfehler("E3011401"),
         {"E3011101=-300,00 E3011301=200,00 E3011401=-500,01", "E3011101=-300,00 E3011301=200,00 E3011401=-100,00"},
         {"E3011101=-300,00 E3011301=200,00 E3011401=-500,00", "E3011401"}},
    };
}

Faelle anlageUN()
{
    const std::string deutsch = "E3201001=DE14123456780000004711";
    // Three values for the same field, so this text must go through `jedes`, which makes a
    // declaration of each. In a single declaration the first would hide the others.
    const std::string auslaendisch =
        "E3201001=CH3600000000000000000 E3201001=SM14A0000000000000000000000 E3201001=MC5800000000000000000000000";
    const std::string bic = "E3201002=TESTCHZZXXX";
    const std::string konto = "E3200902 " + deutsch + " " + bic;
    const std::string anschrift = "E3201601 E3201402 E3201503 E3201504";
    // For 30612 the numbers with CH, SM and MC need E3201002 beside them, the one with DE does
    // not. 30614 wants one of E3200904 and E3200905, while 30615 refuses both together. 30617
    // accepts E3201501 alone or with both E3201503 and E3201504, but not with one of them. For
    // 30685 E3201601 or E3201402 beside E3201501 reports, and the two together pass. The second
    // entry for 30673 has silent cases only.
    return {
        {"30610", wertfehler("E3200902"), jedes(deutsch + " " + bic, "E3200902"), {"E3200902", deutsch + " " + bic}},
        {"30612", auslassung("E3201001"), jedes(auslaendisch), jedes(auslaendisch, bic)},
        {"30612", auslassung("E3201001"), {bic}, {deutsch}},
        verlangt("30613", auslassung("E3200901"), konto, "E3200901"),
        verlangt("30614", auslassung("E3200904"), konto + " E3200901", "E3200904 E3200905"),
        {"30615", wertfehler("E3200904"), {"E3200904 E3200905"}, jedes("E3200904 E3200905")},
        verlangt("30616", auslassung("E3201302"), "E3201303", "E3201302"),
        {"30617",
         auslassung("E3201503"),
         {"E3201503 E3201504", "E3201501 E3201503", "E3201501 E3201504"},
         {"E3201501", "E3201501 E3201503 E3201504"}},
        verlangt("30673", auslassung("E3201101"), "E3201501", "E3201101=2"),
        {"30673", auslassung("E3201101"), {}, {"", "E3000901"}},
        verlangt("30674", auslassung("E3201501"), "E3201301 E3201401", "E3201501 " + anschrift),
        verlangt("30680", auslassung("E3201301"), "E3201501 " + anschrift, "E3201301 E3201401"),
        verlangt("30684", "Hinweis E3201302 Auslassung", "E3201601", "E3201302"),
        {"30685",
         auslassung("E3201501"),
         jedes("E3201601 E3201302 E3201303 E3201304 E3201402", "E3201501"),
         {"E3201501", "E3201302", "E3201501 E3201601 E3201402"}},
        verlangt("30686", auslassung("E3201601"), "E3201501", anschrift),
    };
}

Faelle anlageFV()
{
    // For 31000 row 1 is complete and row 3 holds one of its three fields, so the finding must
    // carry row 3 and not be satisfied by row 1. 31002 adds over all rows, however far apart: 10
    // in row 1 and 20 in row 99 make 30, and 31 reports. 31001 and 31004 accept a field in
    // whichever row it stands.
    return {
        {"31000",
         auslassung("E3300201[3]"),
         jedes("E3300201[3] E3300202[3] E3300204[3]", "E3300201 E3300202 E3300204"),
         {"E3300201[3] E3300202[3] E3300204[3]", "E3300203[3]"}},
        verlangt("31001", auslassung("E3300201"), "E3300301 E3300203", "E3300201 E3300202[2] E3300204[99]"),
        {"31002",
         auslassung("E3300301"),
         {"E3300204=10 E3300204[99]=20 E3300301=31"},
         {"E3300204=10 E3300204[99]=20 E3300301=30", "E3300301", "E3300204"}},
        verlangt("31003", auslassung("E3300301"), "E3300204 E3300204[99]", "E3300301"),
        verlangt("31004", auslassung("E3300301"), "E3300301", "E3300204 E3300204[99]"),
    };
}

Faelle vorsatz()
{
    // An empty declaration must already report the field. Fields that take certain codes need a
    // fitting `wert`, since a value refused by the formal check would show up as a finding of its
    // own.
    const auto pflicht = [](const char* nummer, const std::string& feld, const std::string& wert = "1") {
        return Fall{nummer, auslassung(feld), {""}, {feld + "=" + wert}};
    };
    // 109000004 is content with 2020, because it asks just for a value; the wrong year is left to
    // 109000005. The same number in ID and in IDEhefrau must be reported by a different rule each
    // time.
    return {
        pflicht("10100", "AbsName"),
        pflicht("10110", "AbsStr"),
        pflicht("10130", "AbsOrt"),
        pflicht("10435", "Copyright"),
        pflicht("10423", "OrdNrArt", "O"),
        pflicht("10425", "Unterfallart", "50"),
        pflicht("10427", "Vorgang", "01"),
        pflicht("109000004", "Zeitraum", "2020"),
        pflicht("10436", "Bundesfinanzamtsnummer", "9198"),
        pflicht("10438", "Bescheid"),
        {"109000005", wertfehler("Zeitraum"), {"Zeitraum=2020", "Zeitraum=2022"}, {"Zeitraum=2021", "AbsName", ""}},
        {"10079", wertfehler("ID"), {"ID=12345678995"}, {"IDEhefrau=12345678995"}},
        {"10080", wertfehler("IDEhefrau"), {"IDEhefrau=12345678995"}, {"ID=12345678995"}},
        {"10433", auslassung("StNr"), {"OrdNrArt=S"}, {"OrdNrArt=S StNr=9198011310010", "OrdNrArt=O"}},
        {"10434",
         wertfehler("OrdNrArt"),
         {"OrdNrArt=O StNr=9198011310010"},
         {"OrdNrArt=S StNr=9198011310010", "OrdNrArt=O"}},
        {"10437",
         wertfehler("Bescheid"),
         jedes("SchluesselRueckuebermittlung AdresseRueckuebermittlung=post@firma.example", "Bescheid=2"),
         {"Bescheid=2", "Bescheid=1 SchluesselRueckuebermittlung"}},
    };
}

/// The findings of one rule, and all formal ones: a value that is refused would silence the rule for a wrong reason.
std::vector<std::string> befundeVon(const std::string& nummer, const std::string& werte)
{
    std::vector<std::string> befunde;
    // The date is fixed, so results do not depend on the day on which the test runs.
    for (const ErgebnisEintrag& eintrag : pruefe(werte, modusAm(2021, 12, 31))) {
        if (eintrag.meldungsId == nummer || eintrag.regelName == "formalePruefung") {
            befunde.push_back(beschreibe(eintrag));
        }
    }
    return befunde;
}

TEST(Regeln, EachReportsWhereItShouldAndNowhereElse)
{
    // Begins with the number of every rule and loses those that a case makes report. It holds
    // views, so the texts of the rule table must outlive it.
    std::set<std::string_view> ohneFall;
    for (const Regel& regel : getRegeln()) {
        ohneFall.insert(regel.nummer);
    }
    for (const Faelle& faelle :
         {allgemeineAngaben(), kleinunternehmer(), steuersaetze(), summen(), uebertraege(), ergaenzendeAngaben(),
          vorsteuerberichtigung(), berechnung(), anlageUN(), anlageFV(), vorsatz()}) {
        for (const Fall& fall : faelle) {
            for (const std::string& werte : fall.meldet) {
                // The list must match in full, so a second finding or a formal one fails the case
                // as well.
                EXPECT_THAT(befundeVon(fall.nummer, werte), ElementsAre(fall.nummer + " " + fall.befund)) << werte;
                // Silent cases do not strike a rule off, since a rule that does nothing at all
                // would pass them too.
                ohneFall.erase(fall.nummer);
            }
            for (const std::string& werte : fall.schweigt) {
                EXPECT_THAT(befundeVon(fall.nummer, werte), IsEmpty()) << werte;
            }
        }
    }
    EXPECT_THAT(ohneFall, IsEmpty());
}

} // namespace
} // namespace zaro_t93_2021::test
