/*
 * Checks what single fields of the test form answer: plain keys through getWert, keys with
 * arguments through getWertParams, and direct calls for conversion and code numbers. Answers
 * travel as boost::any, so the exact stored type of a key is as much a part of the contract as its
 * value. Almost all tests share one form through feld(); the thread test builds its own model, so
 * that its readers are the first ones. Values go through a check before they are converted, and
 * after a transformation they are checked again against the target field.
 */
#include "rules/meta/formats/format_string.h"
#include "rules/meta/model/meta_feld.h"
#include "tests/rules/testform.h"

#include <gmock/gmock.h>

#include <thread>

namespace dravikrules_39_0 {
namespace {

using namespace std::string_literals;
using testing::StartsWith;
using testing::ThrowsMessage;

// Hands out the field of the shared form itself, so tests can compare addresses, as they do with
// Stufe. The pointer needs no null check, since getFeld throws for an unknown name.
const IMetaFeld& feld(std::string_view name)
{
    return *testform::validierung().getFeld(name);
}

TEST(MetaFeld, AnswersEveryKeyOfItsSetAndNoOther)
{
    for (const FeldInfo& info : testform::validierung().getModell().getFelder()) {
        // The number of keys is the same for each field, whatever its format. A key that does not
        // suit a field stays in the set and may hold an empty any, as InterneNr does for Name.
        ASSERT_EQ(info.meta->getSchluessel().size(), 47);
        for (const std::string_view schluessel : info.meta->getSchluessel()) {
            EXPECT_NO_THROW(info.meta->getWert(schluessel)) << info.pfad << ' ' << schluessel;
        }
    }
    EXPECT_TRUE(feld("Name").getWert("InterneNr").empty());
    EXPECT_TRUE(feld("Name").getWert("SbKzRepetition1").empty());
    EXPECT_NO_THROW(feld("Name").getWert("Zusatzpruefung"));
    // WertTransformation needs arguments and is answered by getWertParams only, so the plain
    // getWert treats it as an unknown key.
    EXPECT_THROW(feld("Name").getWert("WertTransformation"), SchluesselNichtDefiniertException);
}

TEST(MetaFeld, StoresEachKeyAsExactlyItsType)
{
    const std::type_info& text = typeid(std::string);
    const std::type_info& zahl = typeid(int);
    const std::type_info& schalter = typeid(bool);
    // boost::any_cast matches the exact type and does not convert: MaxZeile is a long and
    // MaxLaenge an int, and mixing them up throws. The pairs hold references because
    // std::type_info cannot be copied.
    const std::pair<std::string_view, const std::type_info&> typen[] = {
        {"Name", text},
        {"PfadName", text},
        {"UniqueName", text},
        {"MaxZeile", typeid(long)},
        {"Validierung", zahl},
        {"DezimalTrenner", typeid(char)},
        {"FormatKennzeichen", text},
        {"Sonderdruck", text},
        {"EingefuegtKennzeichen", text},
        {"VordruckZeilennummer", text},
        {"DruckText", text},
        {"OberflaechenText", text},
        {"ErsteSeiteFeld", schalter},
        {"Pflichtfeld", schalter},
        {"VordruckPflichtfeld", schalter},
        {"ExplicitlyMandatory", schalter},
        {"GlobalesFeld", schalter},
        {"TransientField", schalter},
        {"IndexField", schalter},
        {"MaxIndices", typeid(std::vector<long>)},
        {"SbKz", typeid(MetaFeld::SbKzTabelle)},
        {"IndexFieldRequired4SbKzQuery", typeid(const IMetaFeld*)},
        {"Feldtyp", text},
        {"MinLaenge", zahl},
        {"MaxLaenge", zahl},
        {"Nachkommastellen", zahl},
        {"MaxNachkommastellen", zahl},
        {"Vorkommastellen", zahl},
        {"NullErlaubt", schalter},
        {"FuehrendeNullen", schalter},
        {"Vorzeichen", schalter},
        {"EnumerationCategoryValues", typeid(EnumerationCategoryValues)},
    };
    for (const auto& [schluessel, typ] : typen) {
        // An empty any reports typeid(void), so this also shows that Summe holds a value for each
        // of these keys.
        EXPECT_EQ(feld("Summe").getWert(schluessel).type(), typ) << schluessel;
    }
    const std::pair<std::string_view, const std::type_info&> auswahl[] = {
        {"EnumerationWerte", typeid(std::vector<std::string>)},
        {"EnumerationOberflaechenwerte", typeid(std::vector<std::string>)},
        {"Fehlertext", text},
        {"SValue", text},
        {"NoValueValidation", schalter},
    };
    for (const auto& [schluessel, typ] : auswahl) {
        EXPECT_EQ(feld("Art").getWert(schluessel).type(), typ) << schluessel;
    }
}

TEST(MetaFeld, DerivesValuesFromItsRowAndItsFormat)
{
    EXPECT_EQ(wertAls<int>(feld("Jahr"), "Validierung"), 1);
    EXPECT_EQ(wertAls<long>(feld("Notiz"), "MaxZeile"), 3);
    EXPECT_EQ(wertAls<std::string>(feld("Name"), "OberflaechenText"), "Name der Firma");
    EXPECT_TRUE(wertAls<bool>(feld("Name"), "Pflichtfeld"));
    EXPECT_FALSE(wertAls<bool>(feld("Summe"), "Pflichtfeld")) << "mandatory in some occurrences only";
    EXPECT_EQ(wertAls<const IMetaFeld*>(feld("Steuer"), "IndexFieldRequired4SbKzQuery"), &feld("Stufe"));
    // The main container is the outermost one: Steuer sits in /Rechnung/Satz, yet the answer is
    // Rechnung and not Satz.
    EXPECT_EQ(dynamic_cast<const MetaFeld&>(feld("Steuer")).getHauptContainer()->getName(), "Rechnung");

    EXPECT_EQ(wertAls<std::string>(feld("Summe"), "Feldtyp"), "GeldBetragMitCent");
    EXPECT_EQ(wertAls<int>(feld("Summe"), "MaxLaenge"), 16);
    EXPECT_EQ(wertAls<int>(feld("Jahr"), "MinLaenge"), 4);
    EXPECT_EQ(wertAls<int>(feld("Art"), "MinLaenge"), 1);
    EXPECT_EQ(wertAls<int>(feld("Art"), "MaxLaenge"), 2);
    EXPECT_NE(wertAls<std::string>(feld("Art"), "Fehlertext"), "");
    // The table goes from an enumeration value to its categories and from there to a text. A field
    // without such values gives an empty table of the same type, so the cast works for it too.
    EXPECT_EQ(wertAls<EnumerationCategoryValues>(feld("Art"), "EnumerationCategoryValues").at("2").at("Kuerzel"), "HW");
    EXPECT_TRUE(wertAls<EnumerationCategoryValues>(feld("Summe"), "EnumerationCategoryValues").empty());
}

TEST(MetaFeld, GivesConcurrentFirstReadersTheSameValue)
{
    const Formmodell modell(testform::tabellen());
    // One slot per thread for the address it read. Equal addresses mean that all readers got the
    // one stored value, not equal copies.
    std::array<const std::string*, 4> gelesen{};
    {
        // The threads join when this vector is destroyed at the end of the inner block, so the
        // slots are complete before they are compared.
        std::vector<std::jthread> leser;
        leser.reserve(gelesen.size());
        for (const std::string*& pfad : gelesen) {
            leser.emplace_back([&] { pfad = &wertAls<std::string>(*modell.findeFeld("Art")->meta, "PfadName"); });
        }
    }
    EXPECT_THAT(gelesen, testing::Each(gelesen[0]));
    EXPECT_EQ(*gelesen[0], "/Kopf/Art");
}

TEST(MetaFeld, FindsTheCodeNumberOfAnOccurrence)
{
    // An empty kennzahl means that no number belongs to the occurrence. The count of indices
    // matters too: Name gives 100 for 1, 1 but nothing for a single 1.
    const struct {
        const char* feld;
        Indizes indizes;
        const char* anfrage;
        const char* kennzahl;
    } faelle[] = {
        {"Name", {1, 1}, "", "100"},
        {"Name", {1, 1}, "voll", ""},
        {"Name", {1}, "", ""},
        {"Jahr", {1, 1}, "", ""},
        {"Betrag", {1, 2, 1}, "", "202"},
        {"Betrag", {2, 2, 1}, "", ""},
        {"Steuer", {3, 1, 1}, "halb", "302"}, // The key picks the row, and all invoices share the first one's numbers.
        {"Steuer", {4, 1, 1}, "halb", ""},
        {"Steuer", {1, 1, 1}, "frei", ""},
        {"Steuer", {1, 1, 1}, "anders", ""},
        {"Steuer", {1, 1, 1}, "", ""},
    };
    for (const auto& [name, indizes, anfrage, kennzahl] : faelle) {
        EXPECT_EQ(feld(name).getSbKzZusatz(indizes, anfrage), kennzahl) << name << ' ' << anfrage;
    }
    EXPECT_EQ(feld("Name").getSbKz(Indizes{1, 1}, ""), "11");
    // The second half of a table entry is what getSbKzZusatz answers, here the 202 from the cases
    // above.
    EXPECT_EQ(wertAls<MetaFeld::SbKzTabelle>(feld("Betrag"), "SbKz").at({1, 2, 1}).second, "202");
}

TEST(MetaFeld, ChecksASingleValue)
{
    // The s suffix puts a std::string into the any; a bare literal would be stored as a const char
    // pointer.
    EXPECT_TRUE(boost::any_cast<bool>(feld("Summe").getWertParams("Validierung", {"1,50"s})));
    EXPECT_THAT(
        [] { feld("Summe").getWertParams("Validierung", {"1,5x"s}); },
        ThrowsMessage<std::runtime_error>("Der Wert '1,5x' ist fuer das Feld '/Rechnung/Summe' nicht gueltig."));
    // A predefined type answers a bad value with a ValidType::Value, where Summe throws. A caller
    // has to look at the type of the result, not just wait for an exception.
    EXPECT_EQ(feld("Steuernummer").getWertParams("Validierung", {"x"s}).type(), typeid(ValidType::Value));
    EXPECT_THROW(feld("Summe").getWertParams("Validierung", {}), std::runtime_error);
}

TEST(MetaFeld, ConvertsOnlyValuesThatAreValidInTheFormTheyComeFrom)
{
    DarstellungsInformation englisch;
    englisch.setWert("DezimalTrenner", ".");

    // Intern reads the display form and gives the stored one, Darstellung goes the other way. The
    // separator of the input is checked first: with a point set for display, "1,50" is refused as
    // display input but is the right stored form.
    EXPECT_EQ(feld("Summe").convert("1.50", &englisch, Richtung::Intern, nullptr), "1,50");
    EXPECT_EQ(feld("Summe").convert("1,50", &englisch, Richtung::Darstellung, nullptr), "1.50");
    EXPECT_THROW(feld("Summe").convert("1,50", &englisch, Richtung::Intern, nullptr), FormalUngueltigException);
    EXPECT_THAT([&] { feld("Summe").convert("1.50", &englisch, Richtung::Darstellung, nullptr); },
                ThrowsMessage<FormalUngueltigException>(
                    StartsWith("Der Wert '1.50' ist mit der gegebenen Darstellungsinformation formal ungueltig: ")));
    EXPECT_EQ(feld("Notiz").convert("a\r\nb", nullptr, Richtung::Intern, nullptr), "a\nb");
    EXPECT_EQ(feld("Roh").convert("zu\r\nlang", nullptr, Richtung::Intern, nullptr), "zu\r\nlang");
}

TEST(MetaFeld, MeasuresItsValuesInTheCallersDisplayForm)
{
    DarstellungsInformation darstellung;
    darstellung.setWert("WertWahr", "✓");
    darstellung.setWert("WertFalsch", "");
    darstellung.setWert("DatumTrenner", "/");
    darstellung.setWert("DatumBereichTrenner", "-");
    darstellung.setWert("DatumReihenfolge", "MTJ");
    darstellung.setWert("DatumNullenOptional", "j");
    const auto laengen = [&](std::string_view name) {
        return std::pair(boost::any_cast<int>(feld(name).getWertParams("MinLaenge", {darstellung})),
                         boost::any_cast<int>(feld(name).getWertParams("MaxLaenge", {darstellung})));
    };

    // Lengths count characters, not bytes: the check mark takes three bytes in UTF-8 and still
    // measures 1.
    EXPECT_EQ(laengen("Berichtigt"), std::pair(1, 1));
    EXPECT_EQ(laengen("Privat"), std::pair(0, 1));
    // With optional zeros a date runs from 1/2/2021, 8 characters, to 01/02/2021, 10 characters. A
    // range is two dates and a separator: 8 + 1 + 8 = 17 and 10 + 1 + 10 = 21.
    EXPECT_EQ(laengen("Datum"), std::pair(8, 10));
    EXPECT_EQ(laengen("Zeitraum"), std::pair(17, 21));
    EXPECT_EQ(laengen("Name"), std::pair(1, 20));
    EXPECT_THROW(feld("Datum").getWertParams("MaxLaenge", {1}), std::runtime_error);
    EXPECT_THROW(feld("Name").getWertParams("MaxLaenge", {darstellung, darstellung}), std::runtime_error);
}

TEST(MetaFeld, TransformsAValueAndChecksItAgainstTheTarget)
{
    // The arguments are told apart by position and exact type, so the target goes in as a pointer
    // to IMetaFeld and the last one as a char.
    const auto wandle = [](const std::string& wert, std::string_view ziel, const std::string& art) {
        return boost::any_cast<std::string>(
            feld("Summe").getWertParams("WertTransformation", {wert, &feld(ziel), art, ""s, char{0}}));
    };
    const auto wirft = [](const char* text) { return ThrowsMessage<std::runtime_error>(StartsWith(text)); };

    // Halves round away from zero: 1,50 becomes 2 and -1,50 becomes -2. The second result is then
    // refused because Menge does not accept it, and the message names the rounded value, not the
    // input.
    EXPECT_EQ(wandle("1,50", "Umsatz", "RUNDEN"), "2");
    EXPECT_THAT([&] { wandle("-1,50", "Menge", "RUNDEN"); },
                wirft("Der Wert '-2' ist fuer das Zielfeld '/Rechnung/Posten/Menge' nicht gueltig."));
    EXPECT_THAT([&] { wandle("1,50", "Umsatz", "RATEN"); },
                wirft("Der Wert '1,50' kann nicht vom Quellfeld '/Rechnung/Summe' ins Zielfeld '/Betrieb/Umsatz'"));
    EXPECT_THAT([] { feld("Summe").getWertParams("WertTransformation", {"1"s}); }, wirft("Der zweite Parameter muss"));
}

} // namespace
} // namespace dravikrules_39_0
