/*
 * Checks the conditions by which a template decides what to print. The helper holds creates a
 * condition by name from the factory, gives it parameters and evaluates it on a copy of the
 * fixture's state with its own global variables. Conditions on a field take it from the data set
 * service as the current item, so a test sets that item first; the others depend on variables such
 * as document type, signature and print mode.
 */
#include "host/api/print/errors.h"
#include "print/expressions/bedingungen.h"
#include "print/ust_t93_print.h"
#include "tests/print/fixture.h"

namespace zaro::print2 {
namespace {

// The order counts: the digit at a position in an expected text belongs to the name at the same
// position here.
constexpr std::array FeldBedingungen{"hatKennzahl_istSachbereichswechsel",
                                     "hatKennzahl_keinSachbereichswechsel",
                                     "hatKennzahl_istErstesFeld",
                                     "hatMZI_1",
                                     "hatMZI_1_istSachbereichswechsel",
                                     "hatUSB",
                                     "hatUSB_hatKennzahl",
                                     "hatUSB_hatMZI_1_istSachbereichswechsel"};

const std::string Typ = "export.dokument.typ";
const std::string Signiert = "export.steuerfall.istSigniert";

class BedingungTest : public PrintFixture {
protected:
    // The factory starts empty, and holds can create a condition by name just because its class is
    // registered here.
    BedingungTest() { ustt93::registerPrintClasses(factory); }

    bool holds(const std::string& name, const Texte& variablen, const Texte& parameters = {})
    {
        FormatStateVariables store;
        for (const auto& [variable, text] : variablen) {
            store.setStringVariable(variable, text);
        }
        // The copy keeps the fixture's service, so a current item set there is seen here, but the
        // pointer to the local store does not stay behind in the fixture's state.
        FormatState eigener = state;
        eigener.setVariables(Scope::Global, &store);
        const auto bedingung = boost::dynamic_pointer_cast<Basic_Bedingung>(factory.newInstance("Bedingung_" + name));
        bedingung->setParameters(toMap(parameters));
        return bedingung->evaluate(eigener);
    }

    ObjectFactory factory;
};

TEST_F(BedingungTest, TestTheCurrentField)
{
    const std::string letzter(getContext_KEY_LETZTER_SB());
    const std::string zaehler(getContext_KEY_FELDMITKZ_NUMMER());
    // No last Sachbereich counts as a change (first row), an equal one does not (second), and
    // neither does an empty current one (third). Without a Kennzahl the third row is not the first
    // field either, although the counter is 1. In the fifth row mzi 2 fails the tests for MZI 1.
    // In the last row the type KEeU turns off the three conditions on USB, although the field has
    // an Untersachbereich.
    const struct {
        const char *sachbereich, *kennzahl;
        std::optional<int> mzi, untersachbereich;
        Texte variablen;
        const char* erwartet; ///< A digit for each of `FeldBedingungen`.
    } cases[] = {
        {"11", "110", {}, {}, {{zaehler, "1"}}, "10100000"},
        {"11", "110", 1, {}, {{zaehler, "2"}, {letzter, "11"}}, "01010000"},
        {"", "", 1, 1, {{zaehler, "1"}, {letzter, "11"}}, "00010100"},
        {"12", "110", 1, 1, {{letzter, "11"}, {Typ, "KE"}}, "10011111"},
        {"12", "110", 2, 1, {{letzter, "11"}}, "10000110"},
        {"12", "110", 1, 1, {{Typ, "KEeU"}}, "10011000"},
    };
    for (const auto& fall : cases) {
        DataItemDataField feld;
        feld.sachbereich = fall.sachbereich;
        feld.kennzahl = fall.kennzahl;
        feld.mzi = fall.mzi;
        feld.untersachbereich = fall.untersachbereich;
        // The service gets the address of a local, so feld has to outlive the calls of holds in
        // this round.
        service.setCurrentDataItem(&feld);
        std::string antworten;
        for (const char* name : FeldBedingungen) {
            antworten += holds(name, fall.variablen) ? '1' : '0';
        }
        EXPECT_EQ(antworten, fall.erwartet);
    }
}

TEST_F(BedingungTest, AreFalseOrThrowWithoutAField)
{
    for (const std::string name : FeldBedingungen) {
        // With a service but no current item, the conditions on USB throw while the others answer
        // false.
        if (name.starts_with("hatUSB")) {
            EXPECT_THROW(holds(name, {}), IllegalStateException) << name;
        } else {
            EXPECT_FALSE(holds(name, {})) << name;
        }
    }
    // Without any service no condition throws. Over both loops the log holds as many messages as
    // there are conditions.
    state.setDataSetService(nullptr);
    for (const char* name : FeldBedingungen) {
        EXPECT_FALSE(holds(name, {})) << name;
    }
    EXPECT_EQ(host.errors.size(), FeldBedingungen.size());
}

TEST_F(BedingungTest, TestTheDocument)
{
    EXPECT_TRUE(holds("istFZDoderKEeU", {{Typ, "FZDoMStB"}}, {{"negiert", "nein"}}));
    // The negation is recognised in upper and lower case. It turns a match into false here, and
    // the type KE, which does not match, into true below.
    EXPECT_FALSE(holds("istFZDoderKEeU", {{Typ, "KEeU"}}, {{"negiert", "Ja"}}));
    EXPECT_TRUE(holds("istFZDoderKEeU", {{Typ, "KE"}}, {{"negiert", "ja"}}));
    EXPECT_FALSE(holds("istFZDoderKEeU", {}));

    const std::string datum = "export.meta.datenuebermittlung.datum";
    EXPECT_TRUE(holds("mitSendAuthVersendet", {{Signiert, "ja"}, {datum, "15.03.2022"}}));
    EXPECT_FALSE(holds("mitSendAuthVersendet", {{Signiert, "nein"}, {datum, "15.03.2022"}}));
    EXPECT_FALSE(holds("mitSendAuthVersendet", {{Signiert, "ja"}}));
}

TEST_F(BedingungTest, KnowWhatIsNotForTheTaxOffice)
{
    // In client mode KE counts under print mode 1 but not 2, while FZDoMStB also counts under 2.
    // FZD does not count under 1, and in server mode not even KE does.
    const auto nichtFuerFA = [&](const char* betrieb, const char* typ, const char* modus, const char* signiert) {
        return holds("nichtFuerFABestimmt", {{"export.zaroprint.betriebsmodus", betrieb},
                                             {Typ, typ},
                                             {std::string(getZAROPRINT2_CONTEXT_PRINT_MODE()), modus},
                                             {Signiert, signiert}});
    };
    EXPECT_TRUE(nichtFuerFA("client", "KE", "1", "nein"));
    EXPECT_TRUE(nichtFuerFA("client", "FZDoMStB", "2", "ja"));
    EXPECT_FALSE(nichtFuerFA("client", "KE", "2", "nein"));
    EXPECT_FALSE(nichtFuerFA("client", "FZD", "1", "ja"));
    EXPECT_FALSE(nichtFuerFA("server", "KE", "1", "ja"));
    EXPECT_TRUE(host.errors.empty());

    // Missing variables give false as well, but unlike the complete sets above they are logged.
    EXPECT_FALSE(holds("nichtFuerFABestimmt", {}));
    EXPECT_EQ(host.errors.size(), 2);
}

} // namespace
} // namespace zaro::print2
