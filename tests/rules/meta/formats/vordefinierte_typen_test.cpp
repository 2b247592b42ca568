/*
 * Sends a valid and an invalid value of each listed type through the complete formal check of a
 * small form, to show that the type name leads to the right verifier. A helper builds the form,
 * stores both values in one repeatable field, runs the validation command and returns the
 * findings. The test then expects a single finding, located at the second value.
 */
#include "rules/meta/datenart/meta_datenart.h"
#include "rules/runtime/command/validation_command.h"
#include "tests/rules/test_defdaten.h"

#include <gmock/gmock.h>

namespace dravikrules_39_0 {
namespace {

using testing::ElementsAre;
using testing::Field;
using tolvaren::test::TestDefdaten;

/// The findings of a run over a form that has one field of the type, once for each value.
std::vector<ErgebnisEintrag> pruefeFormal(std::string_view typ, const std::string& erster, const std::string& zweiter)
{
    const DatenartBeschreibung datenart{.vz = 2021};
    const FormatBeschreibung format = VordefiniertFormat{typ};
    const ContainerBeschreibung container[] = {{"/G"}};
    // Two rows are allowed, so the second value is a regular entry and does not cause a finding by
    // its position.
    const FeldBeschreibung felder[] = {{.pfad = "/G/F", .format = format, .maxZeile = 2}};
    MetaDatenartVZApp form({datenart, felder, {}, container});
    const std::string zeichen = erster + zweiter;
    // The allowed characters are exactly those of the two values, so a finding has to come from
    // the type. Each byte becomes one UTF-16 unit, which is right only for ASCII values.
    form.getMetaDataValidierung().setErlaubteZeichen(std::u16string(zeichen.begin(), zeichen.end()));

    DatenImpl daten;
    daten.addWert(RtExternalIdentifier("/G/F", {1, 1}), erster);
    daten.addWert(RtExternalIdentifier("/G/F", {1, 2}), zweiter);

    // The command gets the address of this object, so it has to live until checkAll returns.
    const TestDefdaten defdaten;
    LoggerImpl logger;
    ErgebnisFacade ergebnis;
    ValidationCommand(ValidatorInternDummy(), {.defdatenSteuernummer = &defdaten}, form.getMetaDataValidierung(),
                      logger)
        .checkAll(daten, {}, ergebnis);
    return ergebnis.getEintraege();
}

TEST(VordefinierteTypen, EachReachesItsVerifierThroughTheFormalCheck)
{
    const struct {
        // Plain pointers convert implicitly to the std::string parameters of the helper; a
        // string_view would not.
        const char *typ, *gueltig, *ungueltig, *schluessel;
    } faelle[] = {
        {"IDNr", "89106373438", "89106373439", "ungueltigeIDNummer"},
        {"Steuernummer", TestDefdaten::Steuernummer, "9181081508150", "ungueltigeSteuernummer"},
        {"Bundesfinanzamtsnummer", "9181", "7781", "ungueltigeBundesfinanzamtsnummer"},
        {"Laenderkuerzel", "BY", "XX", "ungueltigesLaenderkuerzel"},
        {"UStIdNr", "DE603683993", "DE603683994", "ungueltigeUStIDNr"},
        {"Bundessteuernummer", TestDefdaten::Bundessteuernummer, "9116081508150", "ungueltigeBundessteuernummer"},
        {"EMail", "a@post.example", "a.post.example", "ungueltigeEmail"},
        {"IBAN", "DE58123456780123456789", "DE59123456780123456789", "ungueltigeIBAN"},
        {"BIC", "TOLVDEM1", "TOLVXXM1", "ungueltigeBIC"},
        {"DATUM_MMJJ", "12.21", "13.21", "ungueltigesDatumMMJJ"},
        {"DATUM_TTMMJJ", "30.04.21", "31.04.21", "ungueltigesDatumTTMMJJ"},
        {"deutscheUStIdNr", "603683993", "603683994", "ungueltigeDeutscheUStIDNr"},
        {"EinheitswertAktenzeichen", "119012345671", "119012345672", "ungueltigesEinheitswertAktenzeichen"},
        {"Verfahrenskennung", "12345678903", "12345678904", "ungueltigeVerfahrenskennung"},
        {"Registrierungsnummer", "EU004123454", "EU004123455", "ungueltigeRegistrierungsnummer"},
        {"FAMKASchluessel", "FK123456788", "FK123456789", "ungueltigerFAMKASchluessel"},
        {"FAMKASchluesselNurNumerischerTeil", "123456788", "123456789", "ungueltigerFAMKASchluesselNurNumerischerTeil"},
    };
    for (const auto& fall : faelle) {
        // ElementsAre with one matcher demands exactly one finding, so it also proves that the
        // valid value in row 1 caused none. For "DATUM_TTMMJJ", "30.04.21" passes and "31.04.21"
        // is reported, as April has 30 days.
        EXPECT_THAT(pruefeFormal(fall.typ, fall.gueltig, fall.ungueltig),
                    ElementsAre(AllOf(Field(&ErgebnisEintrag::meldungsId, fall.schluessel),
                                      Field(&ErgebnisEintrag::identifier, RtExternalIdentifier("/G/F", {1, 2})))))
            << fall.typ;
    }
}

} // namespace
} // namespace dravikrules_39_0
