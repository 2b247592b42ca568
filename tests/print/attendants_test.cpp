/*
 * Drives the print attendants by hand, in the way a print run would, and checks the text variables
 * they leave behind. Variables live in three stores: global ones for the run, those of a block and
 * those of the current field. Begin methods write to whatever store is the local scope at that
 * moment, so tests set the scope before they call them. The block text attendant then reads these
 * variables to resolve references in static texts. Problems mostly show up as host log lines, not
 * as exceptions.
 */
#include "print/attendants/block_variable_attendant.h"
#include "print/attendants/iterator_attendants.h"
#include "print/attendants/property_publisher_attendant.h"
#include "tests/print/fixture.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

namespace zaro::print2 {
namespace {

using qir2::QIRIdentifier;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

class AttendantTest : public PrintFixture {
protected:
    DataItemDataField item(const std::string& pfad, const std::string& wert) const
    {
        return makeDataItem(daten, QIRIdentifier::fromPfad(pfad), wert);
    }

    /// What the attendant sets for the next field.
    Texte walk(const DataField& feld)
    {
        // Starts a new local store, so variables of the previous field cannot show up in the
        // result.
        nextFeld();
        attendant.beginFeld(state, feld);
        attendant.endFeld(state, feld);
        return toTexte(*local);
    }

    std::string resolve(const std::string& text)
    {
        // The text is put in as block.text, replaced in place by the attendant and read back under
        // the same name.
        const auto context = makeObject<FormatContext>(blockStore);
        context->setStringVariable("block.text", text);
        BlockVariableAttendant blockAttendant;
        blockAttendant.setFormatContext(context);
        // The field passed in is empty: the current identifier and its indexes are taken from the
        // local variables.
        blockAttendant.beginFeld(state, {});
        return context->getText("block.text");
    }

    ustt93::UStT93GenericIteratorAttendant attendant;
    const DataItemDataField betrag = item("/USt2A/Abz_VoSt/E3006201", "1234,50");
    const DataItemDataField name = item("/USt2A/Allg/Unternehmen/E3000901", "Müller");
};

TEST_F(AttendantTest, SetsTheVariablesOfAFieldAndCountsKennzahlen)
{
    // The amount gets its thousands separator, and having a Kennzahl adds the kz, kzwert and sb
    // variables. The name has none and gets just two variables.
    EXPECT_EQ(walk(betrag), (Texte{{"feld.wert", "1.234,50"},
                                   {"feld.kz", "320"},
                                   {"feld.kzwert", "1.234,50"},
                                   {"feld.sb", "11"},
                                   {"feld.sbkey", "99"}}));
    EXPECT_EQ(walk(name), (Texte{{"feld.wert", "Müller"}, {"feld.sbkey", "99"}}));
    walk(betrag);
    // Three fields were walked, but the name has no Kennzahl and is not counted.
    EXPECT_EQ(globals->getIntVariable(getContext_KEY_FELDMITKZ_NUMMER()), 2);
    EXPECT_EQ(globals->getText(getContext_KEY_LETZTER_SB()), "11");
}

TEST_F(AttendantTest, GivesSpaceToTheFirstFieldOfABlockOrRow)
{
    // The block's store becomes the local scope, so that the begin methods write there.
    state.setVariables(Scope::Local, blockStore.get());
    attendant.beginVordruck(state, "FV", 1);
    attendant.beginBlock(state);
    EXPECT_EQ(walk(name)["haru.platzDavor"], "5");
    // The space is used up by the first field; the second gets an empty text.
    EXPECT_EQ(walk(name)["haru.platzDavor"], "");

    globals->setStringVariable("layout.pdf.zeilenabstand.erstesFeldImBlock", "2");
    // Walking a field has changed the local scope, so it is set back to the block's store. This
    // time beginMziBereich starts the row, and the global setting of 2 replaces the 5 used before.
    state.setVariables(Scope::Local, blockStore.get());
    attendant.beginMziBereich(state, 7);
    attendant.beginUntersachbereich(state, 3);
    EXPECT_EQ(walk(name)["haru.platzDavor"], "2");
    EXPECT_THAT(toTexte(*blockStore), IsSupersetOf(Texte{{"vordruck.name", "FV"},
                                                         {"vordrucknr", "1"},
                                                         {"mzibereich.aktuellerMZI", "7"},
                                                         {"untersachbereich.aktuellerUSB", "3"}}));
}

TEST_F(AttendantTest, SurvivesAStateThatLacksSomething)
{
    state.setDataSetService(nullptr);
    // Without the data service the value is still set, and the error is only logged.
    EXPECT_EQ(walk(betrag)["feld.wert"], "1.234,50");
    EXPECT_EQ(host.errors.back(), "DataSetService nicht gefunden - wird ignoriert");

    host.errors.clear();
    state.setVariables(Scope::Local, nullptr);
    attendant.beginBlock(state);
    attendant.beginFeld(state, name);
    PropertyPublisherAttendant().beginFeld(state, name);
    BlockVariableAttendant().beginFeld(state, name);
    // One line for each of the four calls above: every attendant gives up when there is no local
    // scope.
    EXPECT_EQ(host.errors,
              std::vector<std::string>(4, "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch"));
}

TEST_F(AttendantTest, PublishesPropertiesByItsMode)
{
    DataItemDataField feld =
        makeDataItem(daten, QIRIdentifier("/FV/Aufst_aller_vertr_Unt/Einz/E3300201", {1, 1, 7, 1}), "Müller", 7);
    // One property that the mapping does not know and one that it deliberately leaves out, to tell
    // the two log lines apart later.
    feld.properties.setStringVariable("Fremd", "x");
    feld.properties.setVariable(DataItemSetZaroData2::getPropertySonderdruck(), true);
    PropertyPublisherAttendant publisher;
    publisher.beginIteration(state);
    publisher.beginFeld(state, feld);
    // Without a configuration the properties are exported under their own names, foreign ones
    // included.
    EXPECT_THAT(toTexte(*local), IsSupersetOf(Texte{{"Wert", "Müller"}, {"Fremd", "x"}}));

    // A new store and an empty log keep the first mode's output out of the second check.
    nextFeld();
    host.lines.clear();
    publisher.setConfiguration(toMap({{"exportModus", "mapping"}}));
    publisher.beginIteration(state);
    publisher.beginFeld(state, feld);
    publisher.beginFeld(state, DataField());
    EXPECT_THAT(
        toTexte(*local),
        IsSupersetOf(Texte{
            {"feld.kennung", feld.kennung}, {"feld.wert.laenge", "6"}, {"feld.mzi", "7"}, {"feld.index.2", "7"}}));
    // In turn: the unknown property, the excluded one, and the plain field that is no data item.
    EXPECT_THAT(host.lines, ElementsAre(HasSubstr("Property [Fremd]"), "3 Property nicht exportiert: Sonderdruck",
                                        HasSubstr("keine DataItem")));
}

TEST_F(AttendantTest, ResolvesReferencesInStaticTexts)
{
    block.addWert(QIRIdentifier("/A/B/C", {1, 2, 1}), "c");
    block.addWert(QIRIdentifier("/A/B/Beteiligter", {1, 2, 1}), "2");
    // The value itself contains references, to show that inserted text is not resolved again.
    block.addWert(QIRIdentifier("/A/B/Selbst", {1, 2, 1}), "$Selbst.Wert$ $#/A$");
    set("/_Beteiligter_/2", "Meier");
    blockStore->setStringVariable("kontext", "/A/B");
    local->setStringVariable("feld.kennung", "/A/B/C");
    // Selects the second B, the one under which the values above are stored. No index is set for
    // /A, which comes out as 1.
    local->setIntVariable("feld.index.1", 2);

    // A short name is completed with the block's context /A/B, a full path is taken as it is, and
    // # asks for the index at that level: 2 for B, 1 for A.
    EXPECT_EQ(resolve("ä $C.Wert$, $/A/B/C.Wert$ in $#/A/B$ von $#/A$."), "ä c, c in 2 von 1.");
    // The participant's name is looked up by the number 2 and added at the end of the whole text,
    // not next to the reference.
    EXPECT_EQ(resolve("Nr $Beteiligter.Wert$!"), "Nr 2! (Meier)");
    EXPECT_EQ(resolve("$Selbst.Wert$ $C.Wert$"), "$Selbst.Wert$ $#/A$ c");
    // The ending is matched by case. Text that does not match is no reference, so it stays and
    // logs no error.
    EXPECT_EQ(resolve("$C.wert$"), "$C.wert$");
    EXPECT_TRUE(host.errors.empty());

    // Values and indexes are resolved separately, and each pass stops at its first problem. The
    // first C is replaced, D has no value, and the later C stays; likewise /X does not fit the
    // context and the valid /A after it stays.
    EXPECT_EQ(resolve("$C.Wert$. $D.Wert$. $C.Wert$. $#/X$. $#/A$"), "c. $D.Wert$. $C.Wert$. $#/X$. $#/A$");
    EXPECT_THAT(host.errors, ElementsAre("Kein Wert für Variablenersetzung im Blocktext vorhanden! (/A/B/D)",
                                         "Indexkontext im Feld passt nicht zum Blockkontext (/X)"));
}

TEST_F(AttendantTest, ResolvesUniqueNames)
{
    block.addWert(QIRIdentifier("/A/Art", {2, 1}, 3), "v");
    qir2::PrintDaten eindeutig(block, {}, &eindeutigeForm(), parameter, "", definitionsdaten);
    DataSetServiceZaroDataImpl eigener(&eindeutig);
    state.setDataSetService(&eigener);
    // With unique names the form number and the sub-area are read from the block's variables.
    // Neither is set yet, and converting an empty text to a number throws.
    EXPECT_THROW(resolve("$Art.Wert$"), boost::bad_lexical_cast);

    // These match the stored value: first index 2 and third argument 3.
    blockStore->setStringVariable("vordrucknr", "2");
    blockStore->setStringVariable("untersachbereich.aktuellerUSB", "3");
    // Unlike with paths, a name without a value becomes empty and the replacement goes on. Index
    // references are left as they are, with an error.
    EXPECT_EQ(resolve("[$Fehlt.Wert$][$Art.Wert$] $#/A$"), "[][v] $#/A$");
    EXPECT_THAT(host.errors, ElementsAre("Kein Wert für Variablenersetzung im Blocktext vorhanden! (Fehlt)",
                                         "Keine Ersetzung von Indexvariablen bei dieser Datenart!"));
}

TEST_F(AttendantTest, KnowsTheTextsOfLegalForms)
{
    for (const auto& [schluessel, text] : Texte{{"35", "Gesellschaft mit beschränkter Haftung"},
                                                {"99", "Sonstige ausländische Rechtsform"},
                                                {"17", "Schlüssel unbekannt"},
                                                {"3a", "Schlüssel unbekannt"},
                                                {"", "Schlüssel unbekannt"}}) {
        EXPECT_EQ(attendant.getRechtsformText(item("/_R", schluessel)), text);
    }
}

TEST_F(AttendantTest, KnowsTheTextsOfReligionsByYear)
{
    struct Freitexte final : DataSetServiceZaroDataImpl {
        using DataSetServiceZaroDataImpl::DataSetServiceZaroDataImpl;
        // Returns the requested id as the value, so the expected text shows which field was asked
        // for.
        std::unique_ptr<DataField> getDataItem(const std::string& id) const override
        {
            auto feld = std::make_unique<DataField>();
            feld->wert = "Feld " + id;
            return feld;
        }
    } freitexte(&daten);
    state.setDataSetService(&freitexte);

    // The same key can change its meaning with the year: "06" is known in 2011 but not in 2012,
    // "24" from 2006 on, with a new spelling in 2012. Key "10" takes its text from a free-text
    // field for certain fields, 0100410 leading to 0100430 and 0101002 to 0101022; elsewhere it
    // gives a fixed word.
    const struct {
        const char *feld, *schluessel;
        int jahr;
        const char* text;
    } cases[] = {
        {"/_", "06", 2011, "evangelisch-uniert"},        {"/_", "06", 2012, "Schlüssel unbekannt"},
        {"/_", "24", 2005, "Schlüssel unbekannt"},       {"/_", "24", 2006, "jüdische Gemeinde Hamburg"},
        {"/_", "24", 2012, "Jüdische Gemeinde Hamburg"}, {"/_", "1", 2021, "Schlüssel unbekannt"},
        {"/_/0100410", "10", 2021, "Feld 0100430"},      {"/_/0101002", "10", 2021, "Feld 0101022"},
        {"/_/0100422", "10", 2012, "Sonstige"},          {"/_", "10", 2011, "sonstige"},
    };
    for (const auto& [feld, schluessel, jahr, text] : cases) {
        EXPECT_EQ(attendant.getReligionText(state, item(feld, schluessel), jahr), text) << schluessel << ' ' << jahr;
    }
}

} // namespace
} // namespace zaro::print2
