/*
 * Checks the lookup of error texts by number alone and by error key with number, including the
 * reworded variant chosen by a flag.
 */
#include "rules/meta/texts/fehler_lookup.h"

#include <gmock/gmock.h>

namespace dravikrules_39_0 {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

TEST(FehlerLookup, KnowsEveryIdInItsRangeAndNoOther)
{
    // Number 0 gives an empty text and no exception, and below it does so even for a made-up key.
    EXPECT_EQ(getFormalenFehlertext(0, false), "");
    for (int id = 1; id <= 85; ++id) {
        EXPECT_NE(getFormalenFehlertext(id, false), "") << id;
    }
    EXPECT_THAT([] { getFormalenFehlertext(86, true); },
                ThrowsMessage<std::runtime_error>("Unbekannte fehlerId '86'\n"));

    EXPECT_EQ(getVordefiniertenFehlertext("egal", 0, false), "");
    // For this key the number is not held against a list, so 12345 still finds the text. IBAN
    // numbers are: 604 is known, 605 throws.
    EXPECT_THAT(getVordefiniertenFehlertext("ungueltigeEmail", 12345, false), HasSubstr("E-Mail-Adresse"));
    EXPECT_THAT(
        [] { getVordefiniertenFehlertext("ungueltigeIBAN", 605, false); },
        ThrowsMessage<std::runtime_error>("Unbekannte Kombination aus errorKey 'ungueltigeIBAN' und fehlerId '605'\n"));
}

TEST(FehlerLookup, VariantsRewordSomeTexts)
{
    EXPECT_THAT(getFormalenFehlertext(8, true), HasSubstr("dürfen kein Vorzeichen enthalten"));
    // A number without a reworded text falls back to the common one.
    EXPECT_EQ(getFormalenFehlertext(9, true), getFormalenFehlertext(9, false));
    EXPECT_THAT(getVordefiniertenFehlertext("ungueltigeBundessteuernummer", 301, true), HasSubstr("Die angegebene"));

    EXPECT_THAT(UtilFehlerLookup().getFehlertext("ungueltigeIBAN", 604), StartsWith("Ungültige IBAN: Die"));
    EXPECT_THAT(UtilFehlerLookup().getFehlertext("testIDNummer", 705), StartsWith("Feld "));
}

} // namespace
} // namespace dravikrules_39_0
