/*
 * Checks PrintDaten, which answers questions about the fields of a block from the metadata of a
 * form and brings repeated rows into order. Most tests use the fixture's object for form T93;
 * where unique field names or sorting matter, a test builds another one over the same block with a
 * small form of its own. Answers for unknown fields are checked together with the lines they leave
 * in the host's log.
 */
#include "print/print_daten.h"
#include "tests/print/fixture.h"

namespace zaro::print2 {
namespace {

using qir2::PrintDaten;
using qir2::QIRIdentifier;
using testing::ElementsAre;
using testing::IsEmpty;
using PrintDatenTest = PrintFixture;

const std::string Umsatz = "/USt2A/Umsaetze/Ums_and/E3005002";
const std::string Name = "/USt2A/Allg/Unternehmen/E3000901";

/// A small form whose nested groups are both sorted by an index field.
const rules::IMetaDatenartVZApp& sortierteForm()
{
    using namespace rules;
    // Unlike in eindeutigeForm, field names are not declared unique here. The tables are static,
    // so they live as long as the form built from them.
    static constexpr DatenartBeschreibung Datenart{.datenart = "Probe", .vz = 2021};
    static constexpr ContainerBeschreibung Container[] = {
        {.pfad = "/A"},
        {.pfad = "/A/Satz", .maxIndex = 3, .indexFelder = {"Stufe"}},
        {.pfad = "/A/Satz/Teil", .maxIndex = 3, .indexFelder = {"Beruf"}},
    };
    // The order of this list is the sort order of the rows: "v" comes before "h", although the
    // alphabet says otherwise.
    static constexpr std::string_view Stufen[] = {"v", "h"};
    // Matched to Stufen by position, so "v" is shown as "voll" and "h" as "halb".
    static constexpr std::string_view StufenAnzeige[] = {"voll", "halb"};
    static constexpr FormatBeschreibung Stufe = EnumerationFormat{.werte = Stufen, .oberflaechenwerte = StufenAnzeige};
    static constexpr FormatBeschreibung Offen = NichtAbgeschlosseneEnumerationFormat{.werte = Stufen};
    static constexpr FormatBeschreibung Text = StringFormat{};
    // The Kennzahl of Steuer depends on the index field Stufe: 301 belongs to index 1 and 302 to
    // index 2.
    static constexpr FeldBeschreibung Felder[] = {
        {.pfad = "/A/Satz/Stufe", .format = Stufe, .indexField = true},
        {.pfad = "/A/Satz/Steuer",
         .format = Text,
         .sbKz = {{"13", "301", {1}}, {"13", "302", {2}}},
         .indexFieldRequired4SbKzQuery = "Stufe"},
        {.pfad = "/A/Satz/Teil/Beruf", .format = Offen, .indexField = true},
    };
    static constexpr Formtabellen Tabellen{.datenart = Datenart, .felder = Felder, .container = Container};
    static const MetaDatenartVZApp form(Tabellen);
    return form;
}

TEST_F(PrintDatenTest, AnswersTheMetadataOfAField)
{
    const auto umsatz = QIRIdentifier::fromPfad(Umsatz);
    EXPECT_EQ(daten.getKennzahl(umsatz), "156");
    EXPECT_EQ(daten.getSachbereich(umsatz), "11");
    EXPECT_EQ(daten.getNachkommastellen(umsatz), 2);
    // A text field has no decimal places, which is told apart from zero by -1.
    EXPECT_EQ(daten.getNachkommastellen(QIRIdentifier::fromPfad(Name)), -1);
    EXPECT_EQ(daten.getFormat(QIRIdentifier::fromPfad("/USt2A/Allg/Dauer_Unt_Eig/E3001401")), "TT.MM-TT.MM");
    EXPECT_EQ(daten.getIdentifierText(umsatz), "/USt2A[1]/Umsaetze[1]/Ums_and[1]/E3005002[1]");

    // From here on Kennzahl and Sachbereich come back empty without a warning, but the field type
    // is still answered.
    daten.setOhneMetadaten(true);
    EXPECT_EQ(daten.getKennzahl(umsatz) + daten.getSachbereich(umsatz), "");
    EXPECT_EQ(daten.getFeldtyp(umsatz), "GeldBetragMitCent");
    EXPECT_THAT(host.lines, IsEmpty());
}

TEST_F(PrintDatenTest, WarnsOfUnknownFieldsExceptThoseOutsideTheForm)
{
    EXPECT_EQ(daten.getNachkommastellen(QIRIdentifier::fromPfad("/X")), 0);
    EXPECT_EQ(daten.getFeldtyp(QIRIdentifier::fromPfad("/_X")), "");
    EXPECT_EQ(daten.getKennzahl(QIRIdentifier::fromPfad("/_Y")), "");
    // The query for the type of /_X leaves no line, while the one for the Kennzahl of /_Y does.
    EXPECT_THAT(host.lines, ElementsAre("3 Meta-Informationen zum Feld /X nicht gefunden",
                                        "3 Meta-Informationen zum Feld /_Y nicht gefunden"));
}

TEST_F(PrintDatenTest, GivesDisplayTexts)
{
    EXPECT_EQ(daten.getOberflaechenwert("/USt2A/Allg/Best_Art/E3002203", "2"), "vereinnahmten Entgelten (§ 20 UStG)");
    // A value that the enumeration does not know comes back unchanged and is not logged.
    EXPECT_EQ(daten.getOberflaechenwert("/USt2A/Allg/Best_Art/E3002203", "4"), "4");
    // A field that is no enumeration gives an empty text, whereas the enumeration without display
    // texts below gives the value itself; both are logged.
    EXPECT_EQ(daten.getOberflaechenwert(Name, "x"), "");
    EXPECT_EQ(
        PrintDaten(block, {}, &eindeutigeForm(), parameter, "", definitionsdaten).getOberflaechenwert("/A/Art", "v"),
        "v");
    EXPECT_THAT(host.lines, ElementsAre("4 Oberflaechenwerte konnte nicht bestimmt werden, Feldname: " + Name,
                                        "3 Oberflaechenwerte sind inkonsistent für Feld /A/Art"));
}

TEST_F(PrintDatenTest, FindsTheFirstOccurrenceOfAPath)
{
    set(Name, "Meier");
    // The path has three parts but gets two indices. The form T93 does not find it by its path,
    // while the form with unique names does.
    block.addWert(QIRIdentifier("/A/Satz/Steuer", {1, 1}), "zwei Indizes");
    // The object was built before the value was added and still finds it, so it reads the block
    // itself here and not an earlier copy.
    EXPECT_EQ(daten.findIterator(Name)->getWert(), "Meier");
    EXPECT_FALSE(daten.exists("/A/Satz/Steuer"));
    EXPECT_FALSE(daten.exists("0100076"));
    // The name is the last part of an existing path, but it leads to a path just in a form whose
    // field names are unique.
    EXPECT_EQ(daten.getPfadName("E3000901"), std::nullopt);

    const PrintDaten eindeutig(block, {}, &eindeutigeForm(), parameter, "", definitionsdaten);
    EXPECT_TRUE(eindeutig.exists("/A/Satz/Steuer"));
    EXPECT_EQ(eindeutig.getPfadName("Art"), "/A/Art");
    EXPECT_EQ(eindeutig.getPfadName("Fehlt"), std::nullopt);
}

TEST_F(PrintDatenTest, SortsRowsByTheirIndexFieldInACopy)
{
    // The rows are stored against their rank on purpose: sorted, row 2 with "v" comes first, then
    // row 1 with "h", and the value that the list lacks goes last.
    for (const auto& [zeile, stufe] : {std::pair{1L, "h"}, {2L, "v"}, {3L, "ohne Rang"}}) {
        block.addWert(QIRIdentifier("/A/Satz/Stufe", {1, zeile, 1}), stufe);
        block.addWert(QIRIdentifier("/A/Satz/Steuer", {1, zeile, 1}), "Zeile " + std::to_string(zeile));
    }
    block.addWert(QIRIdentifier("/A/Satz/Teil/Beruf", {1, 1, 1, 1}), "Maler");
    block.addWert(QIRIdentifier("/A/Satz/Teil/Beruf", {1, 1, 2, 1}), "Koch");
    const auto vorher = block.getWerte();

    const PrintDaten sortiert(block, {}, &sortierteForm(), parameter, "", definitionsdaten);
    std::vector<std::string> werte;
    for (const auto position = sortiert.createIterator(); position->hasNext(); position->next()) {
        werte.push_back(position->getWert());
    }
    // The iteration goes field by field, and within a field row by row. The index field now yields
    // its display text, "voll" for "v", while "ohne Rang" has none and stays.
    EXPECT_THAT(werte, ElementsAre("Zeile 2", "Zeile 1", "Zeile 3", "voll", "halb", "ohne Rang", "Koch", "Maler"));
    // The nested group moves with its row: what was stored under row 1 is now under row 2. Within
    // it Koch precedes Maler, though stored after it; neither is in the list of the open
    // enumeration.
    EXPECT_EQ(sortiert.getWert(QIRIdentifier("/A/Satz/Teil/Beruf", {1, 2, 1, 1})), "Koch");
    EXPECT_EQ(sortiert.getKennzahl(QIRIdentifier("/A/Satz/Steuer", {1, 2, 1})), "302");
    EXPECT_EQ(block.getWerte(), vorher);
}

} // namespace
} // namespace zaro::print2
