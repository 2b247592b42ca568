/*
 * Puts a scripted rule validator behind the validation step and checks both directions: the mode
 * and conditions that the step passes on, and how the reported findings become entries and a
 * return code. The script stands in for the rules, so a test decides which error, hint or
 * exception occurs. The step adds checks of its own, such as empty containers and the test date,
 * and turns an exception into a failure code. The last test collects fields from form metadata
 * without a validator.
 */
#include "plugin/validation/meta_walks.h"
#include "plugin/validation/qir_validator.h"
#include "rules/runtime/report/exceptions.h"
#include "tests/plugin/fixture.h"
#include "tests/rules/testform.h"

#include <functional>

namespace zaro::qir2 {
namespace {

using rules::Kategorie;
using rules::Regelart;

/// The form's metadata with rules of the test's own.
struct ScriptedValidator final : rules::IDRValidator {
    // The arguments are kept for later inspection, which is why the members are mutable in this
    // const method; then the script reports its findings.
    void checkAll(const rules::IDaten&, const rules::ApplikationsBedingungen& named, rules::IErgebnis& sink,
                  const rules::ValidierungsModus& asked, rules::ILogger&) const override
    {
        modus = asked;
        bedingungen = named;
        script(sink);
    }
    // Reports nothing, so a finding in a test proves that checkAll was called.
    void check(const rules::IDaten&, const rules::IdentifierMenge&, const rules::ApplikationsBedingungen&,
               rules::IErgebnis&, const rules::ValidierungsModus&, rules::ILogger&) const override
    {}
    const rules::IMetaDatenartVZApp& getMeta() const override { return ustt93::getValidator().getMeta(); }
    boost::any getInfo(std::string_view) const override { return {}; }

    std::function<void(rules::IErgebnis&)> script = [](rules::IErgebnis&) {};
    // Empty until checkAll runs, so it also tells whether the validator was called at all.
    mutable std::optional<rules::ValidierungsModus> modus;
    mutable rules::ApplikationsBedingungen bedingungen;
};

class RuleCheck : public PluginTest {
protected:
    Rueckgabe check(bool contextCheck = true) { return run(QirValidator(validator, contextCheck)); }

    void reportError(std::string_view id)
    {
        // The script keeps id as a view and runs later, so the text has to outlive the checks, as
        // string literals do.
        validator.script = [this, id](rules::IErgebnis& sink) {
            sink.addFehler({"Regel", id, identifier, "Text", Kategorie::AUSLASSUNGS_FEHLER});
        };
    }

    ScriptedValidator validator;
    QIRIdentifier identifier{"/A/B/C", {-5, 2, 3}, 4};
};

TEST_F(RuleCheck, FindingsBecomeEntriesAndDecideTheCode)
{
    ergebnis.addFehler("", 1, "from an earlier step");
    // The step is executed directly with an error already in the list: the code covers only its
    // own findings, so the result is still Ok.
    EXPECT_EQ(QirValidator(validator, true).execute(parameter, block, context, ergebnis), Rueckgabe::Ok);

    validator.script = [&](rules::IErgebnis& sink) {
        sink.addHinweis({"Regel", "17", identifier, "Text", Kategorie::WERT_FEHLER});
    };
    EXPECT_EQ(check(), Rueckgabe::Hinweise);

    block.setHeader({.nutzdatenTicket = "T"});
    block.addPrivateKennnummer(identifier, "K");
    reportError("18");
    // Findings of the rules arrive whether or not the context check is on.
    for (const bool contextCheck : {true, false}) {
        EXPECT_EQ(check(contextCheck), Rueckgabe::RegelFehler);
        // The ticket comes from the block's header and "K" from the number stored for the same
        // identifier. The negative index -5 comes out as 0, in the path and in the separate index
        // field.
        EXPECT_THAT(ergebnis.getFehler(),
                    ElementsAre(testing::FieldsAre("T", "/A[0]/B[2]/C[3]", "3", "0", "4", "K", "Regel", "18", "Text")));
    }
}

TEST_F(RuleCheck, TestIdentificationNumberPassesInATestCaseOnly)
{
    reportError("testIDNummer");
    EXPECT_EQ(check(), Rueckgabe::RegelFehler);
    parameter.testfall = true;
    // In a test case this one rule id is dropped before it can become an entry or affect the code.
    EXPECT_EQ(check(), Rueckgabe::Ok);
    EXPECT_THAT(ergebnis.getFehler(), IsEmpty());
}

TEST_F(RuleCheck, EmptyContainerIsAnError)
{
    // A container entry without content. Only the context check notices it, and it produces the
    // finding itself, without the rule validator. The indexes {2, 1} appear as [2] and [1] in the
    // path.
    block.addWert(QIRIdentifier("/USt2A/Allg", {2, 1}), "");
    EXPECT_EQ(check(false), Rueckgabe::Ok);
    EXPECT_EQ(check(), Rueckgabe::RegelFehler);
    EXPECT_THAT(ergebnis.getFehler(),
                ElementsAre(testing::FieldsAre("", "/USt2A[2]/Allg[1]", "", "2", "", "", "formalePruefung",
                                               "kontextLeer", "Der Kontext '/USt2A[2]/Allg[1]' ist leer.")));
}

TEST_F(RuleCheck, RunsTheRulesThatTheRequestWantsToSee)
{
    // Hints alone select only the hint rules. With neither kind wanted the error rules still run.
    const std::tuple<bool, bool, Regelart> cases[] = {{true, true, Regelart::ALLE},
                                                      {false, true, Regelart::HINWEIS},
                                                      {true, false, Regelart::FEHLER},
                                                      {false, false, Regelart::FEHLER}};
    for (const auto& [fehler, hinweise, regelart] : cases) {
        parameter.fehlerAusgeben = fehler;
        parameter.hinweiseAusgeben = hinweise;
        check();
        EXPECT_EQ(validator.modus->regelart, regelart);
    }
}

TEST_F(RuleCheck, TestDateNeedsATestCaseAndAValidMoment)
{
    const auto checkAt = [&](const char* datum) {
        host.settings[iface::setting::TestDatum] = datum;
        // Cleared so that a value afterwards can only come from this call.
        validator.modus.reset();
        return check();
    };
    // An empty setting means that no test date is set, so a real case passes.
    EXPECT_EQ(checkAt(""), Rueckgabe::Ok);
    EXPECT_EQ(checkAt("20210315120000"), Rueckgabe::EchtfallMitTestdatum);
    // The refusal comes before the validator is called.
    EXPECT_FALSE(validator.modus);

    parameter.testfall = true;
    // The fraction is accepted and dropped: both texts give second 56.
    for (const char* datum : {"20210315123456", "20210315123456.25"}) {
        ASSERT_EQ(checkAt(datum), Rueckgabe::Ok);
        EXPECT_EQ(validator.modus->aktuellesDatumFuerTest, rules::DatumZeit({2021, 3, 15, 12, 34, 56}));
    }
    // In turn: too short, 30 February, hour 25, a sign in place of a digit, and a point without
    // digits after it.
    for (const char* datum : {"2021", "20210230120000", "20210315250000", "2021+315120000", "20210315120000."}) {
        EXPECT_EQ(checkAt(datum), Rueckgabe::TestdatumUngueltig) << datum;
    }
}

TEST_F(RuleCheck, PartialCheckWithoutFieldsChecksAll)
{
    // No fields are found for the partial check. The step logs that and checks everything, as the
    // reported error shows.
    parameter.teilpruefung = true;
    reportError("18");
    EXPECT_EQ(check(), Rueckgabe::RegelFehler);
    EXPECT_THAT(host.errors, ElementsAre("Unerwarteter Fehler: MetaContainer für Kontext /ESt1A ist NULL."));
}

TEST_F(RuleCheck, CheckThatDoesNotFinishIsAFailure)
{
    // The exception does not leave the step; its text goes to the host's log.
    validator.script = [](rules::IErgebnis&) { throw rules::ValidatorException("", "", "", "kaputt"); };
    EXPECT_EQ(check(), Rueckgabe::InternerFehler);
    EXPECT_THAT(host.errors, ElementsAre("Aufruf des Validators scheiterte: kaputt"));
}

TEST_F(RuleCheck, ApplicationConditionsLearnTheirBlock)
{
    struct Always final : QirApplikationsbedingung {
        bool istErfuellt(const rules::IDaten&, const rules::IIdentifier&, const rules::IdentifierMenge&,
                         const rules::IdentifierMenge&, rules::ILogger&) override
        {
            return true;
        }
    };
    auto bedingung = std::make_unique<Always>();
    // The raw pointer is taken before the move, to recognise the object later. The step owns it,
    // so it is valid only while the step lives.
    const Always* latest = bedingung.get();
    QirValidator step(validator, true);
    step.addApplikationsbedingung("Name", std::make_unique<Always>());
    step.addApplikationsbedingung("Name", std::move(bedingung));

    run(step);
    // A second condition under the same name replaces the first. The run tells it which block is
    // being checked.
    EXPECT_THAT(validator.bedingungen, ElementsAre(testing::Pair("Name", latest)));
    EXPECT_EQ(latest->getBlock(), &block);
}

TEST(FirstPage, FieldsAreCollectedForEveryOccurrence)
{
    rules::IdentifierMenge felder;
    sammleKontextFelder("/Kopf", rules::testform::datenart(), felder);
    // Index 0 at both levels makes one entry stand for each occurrence.
    EXPECT_THAT(felder, ElementsAre(rules::RtExternalIdentifier("/Kopf/Adresse/Ort", {0, 0})));
}

} // namespace
} // namespace zaro::qir2
