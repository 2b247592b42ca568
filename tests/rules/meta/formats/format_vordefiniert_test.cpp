/*
 * Checks the formats that are chosen by a type name, such as mail address, tax number or IBAN,
 * where the type brings its own verifier. The cases cover what surrounds that verifier: length
 * limits, warnings, source data mode and conversion between layouts.
 */
#include "rules/meta/formats/format_vordefiniert.h"
#include "tests/rules/meta/formats/format_probe.h"
#include "tests/rules/test_defdaten.h"

#include <gmock/gmock.h>

namespace dravikrules_39_0 {
namespace {

using testing::ThrowsMessage;
using tolvaren::test::TestDefdaten;

TEST(FormatVordefiniert, ChecksTheLengthOfMailAddressesOnly)
{
    FormatProbe mail(VordefiniertFormat{"EMail", 4, 6});
    EXPECT_EQ(mail.pruefe("a@b"), "stringZuKurz");
    EXPECT_EQ(mail.pruefe("abc@def"), "stringZuLang");
    // Seven characters are over the limit too, but the address is verified before its length.
    EXPECT_EQ(mail.pruefe("abcdefg"), "ungueltigeEmail");
    // Eight characters pass a maximum of two, since this type ignores the limits.
    EXPECT_EQ(FormatProbe(VordefiniertFormat{"BIC", 1, 2}).pruefe("TOLVDEM1"), "");
}

TEST(FormatVordefiniert, ATestNumberIsAWarningButNoValidValueForARule)
{
    FormatProbe probe(VordefiniertFormat{"IDNr"});
    EXPECT_EQ(probe.pruefe("01234567888"), "testIDNummer");
    EXPECT_EQ(probe.antwort, PruefErgebnis::Warnung);
    // The overload that takes no result object has no use for a warning and answers with an error.
    EXPECT_EQ(FormatDefinitionVordefiniert({"IDNr"}).pruefe("01234567888", nullptr), PruefErgebnis::Fehler);
}

TEST(FormatVordefiniert, SourceDataAreNotHeldAgainstTheDefinitionData)
{
    // In this mode even "?" passes as a tax number, while an IBAN is still verified.
    for (const auto& [typ, schluessel] : {std::pair("Steuernummer", ""), std::pair("IBAN", "ungueltigeIBAN")}) {
        FormatProbe probe(VordefiniertFormat{typ});
        probe.sornModus = true;
        EXPECT_EQ(probe.pruefe("?"), schluessel);
    }
}

TEST(FormatVordefiniert, TaxNumbersMayComeInTheirLandsLayout)
{
    const TestDefdaten defdaten;
    FormatProbe probe(VordefiniertFormat{"Steuernummer"}, {{"KonvertiereSteuernummer", "j"}});
    probe.defdaten = &defdaten;
    EXPECT_EQ(probe.pruefe(TestDefdaten::SteuernummerInDarstellung), "");
    EXPECT_EQ(probe.intern(TestDefdaten::SteuernummerInDarstellung), TestDefdaten::Steuernummer);
    EXPECT_EQ(probe.darstellung(TestDefdaten::Steuernummer), TestDefdaten::SteuernummerInDarstellung);
    EXPECT_EQ(probe.intern(""), "");
    // One lacks the "@91" ending, one has dashes for slashes, and one ends its number in 0 where
    // the others have 5.
    for (const char* wert : {"181/815/08155", "181-815-08155@91", "181/815/08150@91"}) {
        EXPECT_EQ(probe.pruefe(wert), "ungueltigeSteuernummer") << wert;
    }
}

TEST(FormatVordefiniert, AnUnknownTypeIsAFaultOfTheForm)
{
    EXPECT_THAT([] { FormatProbe(VordefiniertFormat{"iban"}).pruefe("1"); },
                ThrowsMessage<std::runtime_error>("Ungueltiger Vordefinierter Typ"));
}

} // namespace
} // namespace dravikrules_39_0
