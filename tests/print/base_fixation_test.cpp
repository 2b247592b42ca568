/*
 * Checks how BaseFixation2 turns the fields of a block, the global variables and the variables of
 * a template into export variables. A test prepares these inputs, calls single export methods or
 * the whole of fixate, and compares the export map and the messages that the fake host collected.
 * Inputs, map and messages last for a whole test, so cases in a loop replace the fields through
 * present and empty the map, or rely on a new value overwriting the old one.
 */
#include "host/api/print/errors.h"
#include "print/fixations/base_fixation.h"
#include "tests/print/fixture.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

namespace zaro::print2::businesslogic {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

class BaseFixationTest : public PrintFixture {
protected:
    /// Gives each field "/_/<name>" its name as value, and drops all others.
    void present(std::string_view names)
    {
        // The calls of set below add to the block, so without this the fields of an earlier case
        // would leak into the next.
        block.setWerte({});
        for (const std::string& name : PrintUtil_splitStringX(names, ' ')) {
            set("/_/" + name, name);
        }
    }

    /// The variables of sender 1 but the heading, joined by "|"; the export map is then empty again.
    std::string takeAbsender()
    {
        std::string text;
        for (const char* suffix : {"name", "strasseMitHausNr", "plzort", "telefonnr", "email"}) {
            // An unset variable shows as "-" and an empty one as nothing: "A |-||-|-|" is a name,
            // no street, an empty place, no phone and no mail.
            text += exportMap.getStringVariable(std::string("export.absender.1.") + suffix).value_or("-") + "|";
        }
        exportMap = {};
        return text;
    }

    BaseFixation2 fixation;
    SimplyTypedMap exportMap;
};

TEST_F(BaseFixationTest, ThrowsWithoutServiceDataOrGlobals)
{
    DataSetServiceZaroDataImpl ohneDaten(nullptr);
    // None of these states has global variables; the second service also lacks its data, and the
    // third state has no service. A bare nullptr would stop the deduction of the list's element
    // type, hence the cast.
    for (DataSetServiceZaroDataImpl* dienst :
         {&service, &ohneDaten, static_cast<DataSetServiceZaroDataImpl*>(nullptr)}) {
        FormatState unvollstaendig;
        unvollstaendig.setDataSetService(dienst);
        EXPECT_THROW(fixation.fixate(unvollstaendig, {}, {}, exportMap), PrintException);
    }
    EXPECT_THROW(fixation.getVersandart(nullptr), PrintException);
}

TEST_F(BaseFixationTest, SetsOperatingModeAndSignedStateOnce)
{
    for (const auto& [angabe, modus] : Texte{{"", "client"}, {"1", "server"}, {"2", "client"}, {"x", "unbekannt"}}) {
        SimplyTypedMap store = angabe.empty() ? SimplyTypedMap() : toMap({{"zaro.betriebsmodus", angabe}});
        fixation.exportOperatingMode(state, store);
        // The mode of the first call has to survive a second one with another setting: "2" stays
        // client although "1" would give server.
        store.setStringVariable("zaro.betriebsmodus", "1");
        fixation.exportOperatingMode(state, store);
        EXPECT_EQ(store.getText("export.zaroprint.betriebsmodus"), modus);
    }
    EXPECT_THAT(host.errors, ElementsAre("Unbekannter Betriebsmodus von zaroprint: 0"));

    globals->setStringVariable("export.steuerfall.istSigniert", "nein");
    fixation.exportSigniert(*globals, &daten);
    EXPECT_EQ(globals->getText("export.steuerfall.istSigniert"), "nein");
}

TEST_F(BaseFixationTest, NamesPrintModesAndVersions)
{
    for (const auto& [modus, text] : std::map<int, std::string>{{0, "UNKNOWN Unbekannter Druckmodus"},
                                                                {1, "PREVIEW *** Entwurf ***"},
                                                                {3, "DEBUG *** Debugversion ***"},
                                                                {4, "UNGUELTIG Ungueltiger Druckmodus"}}) {
        fixation.exportDruckmodus(static_cast<PrintMode>(modus), exportMap);
        EXPECT_EQ(exportMap.getText("export.druckmodus") + " " + exportMap.getText("export.druckmodus.hinweis"), text);
    }
    EXPECT_THAT(host.errors, ElementsAre("Unbekannter Druckmodus", "Ungueltiger Druckmodus"));
    EXPECT_EQ(fixation.formatVersion("1 2"), "12");
    EXPECT_EQ(fixation.stripCheckPrefix("checkUSt"), "USt");
}

TEST_F(BaseFixationTest, ExportsTheFieldsThatTheTemplateLists)
{
    present("a c");
    globals->setIntVariable(getZAROPRINT2_CONTEXT_PRINT_MODE(), 2);
    // The lists may be separated with or without a space, and a variable is named by prefix plus
    // path, as in "f/_/a". The missing /_/b is reported, while the missing optional /_/d passes
    // silently.
    fixation.fixate(state, {},
                    toMap({{"prefix.feldvariablen", "f"},
                           {"feldvariablen.feldids", "/_/a, /_/b"},
                           {"feldvariablen.feldids.optional", "/_/c,/_/d"}}),
                    exportMap);
    EXPECT_THAT(toTexte(exportMap), IsSupersetOf(Texte{{"f/_/a", "a"}, {"f/_/c", "c"}}));
    EXPECT_THAT(host.errors, ElementsAre(HasSubstr("/_/b")));
}

TEST_F(BaseFixationTest, ExportsDebugItemsUpToTheFirstGap)
{
    struct DebugItems final : DataSetServiceZaroDataImpl {
        using DataSetServiceZaroDataImpl::DataSetServiceZaroDataImpl;
        std::unique_ptr<DataField> getDataItem(const std::string& name) const override
        {
            auto item = std::make_unique<DataItemDataField>();
            item->wert = name;
            // D.2 has a value but no property that names its target, so it is skipped with an
            // error and the search goes on to D.3. The null item for D.4 ends it.
            if (name != "D.2") {
                item->properties.setStringVariable("D", "ziel " + name);
            }
            return name == "D.4" ? nullptr : std::move(item);
        }
    } items(&daten);
    state.setDataSetService(&items);

    fixation.exportDebugVariablen(state, exportMap, "D");
    // The print mode is not yet 3, the debug mode, so nothing may be exported.
    EXPECT_EQ(toTexte(exportMap), Texte());
    globals->setIntVariable(getZAROPRINT2_CONTEXT_PRINT_MODE(), 3);
    fixation.exportDebugVariablen(state, exportMap, "D");
    EXPECT_EQ(toTexte(exportMap), (Texte{{"ziel D.1", "D.1"}, {"ziel D.3", "D.3"}}));
    EXPECT_THAT(host.errors, ElementsAre(HasSubstr("nicht gesetzt.Konnte")));
}

TEST_F(BaseFixationTest, SplitsTheSentencesForKEeUToo)
{
    exportMap.setStringVariable("export.dokument.typ", "KEeU");
    // The argument "t" names the template variable whose text is split after a full stop with a
    // space behind it: "Nr. 1.5" gives "Nr." and "1.5", as the stop inside the number does not
    // split.
    fixation.exportDokumentTyp(true, true, {.authentifiziertLang = "t"}, toMap({{"t", "Nr. 1.5"}}), exportMap);
    EXPECT_THAT(toTexte(exportMap), IsSupersetOf(Texte{{"export.block103031.beschreibung.1", "Nr."},
                                                       {"export.block103031.beschreibung.2", "1.5"}}));
}

TEST_F(BaseFixationTest, JoinsTheNamesOfTwoPersons)
{
    SimplyTypedMap variablen = toMap({{"feldid.stpfl1.nachname", "/_/N"},
                                      {"feldid.stpfl1.vorname", "/_/V"},
                                      {"feldid.stpfl2.nachname", "/_/n"},
                                      {"feldid.stpfl2.vorname", "/_/v"}});
    // A missing surname is left out, but the second person without the first, as in "n v", gives
    // an empty text.
    for (const auto& [felder, namen] : Texte{{"N V n v", "N V und n v"}, {"V v", "V und v"}, {"n v", ""}}) {
        present(felder);
        exportMap = {};
        fixation.exportSteuernamen(service, variablen, exportMap);
        EXPECT_EQ(exportMap.getText("export.steuernamen"), namen);
    }
    present("");
    variablen.setStringVariable("stpfl.name.optional", "ja");
    fixation.exportSteuernamen(service, variablen, exportMap);
    EXPECT_THAT(host.errors, ElementsAre(HasSubstr("Entweder >/_/N< oder >/_/V<")));
}

TEST_F(BaseFixationTest, ExportsPeriodAndTaxNumberUnderAnyName)
{
    // An empty code and 19 both mean the whole year, and 44 the fourth quarter. 13 names no
    // period, so just the blank and the year remain; a code that is not a number throws.
    for (const auto& [code, text] : Texte{{"", "Kalenderjahr 2021"},
                                          {"19", "Kalenderjahr 2021"},
                                          {"03", "März 2021"},
                                          {"12", "Dezember 2021"},
                                          {"44", "4. Kalendervierteljahr 2021"},
                                          {"13", " 2021"}}) {
        fixation.exportZeitraum(exportMap, "z", "2021", code);
        EXPECT_EQ(exportMap.getText("z"), text);
    }
    EXPECT_THROW(fixation.exportZeitraum(exportMap, "z", "2021", "Mai"), boost::bad_lexical_cast);

    const SimplyTypedMap variablen = toMap({{"prefix.steuernummer", "Nr "}});
    // Of 9181081508155 the leading 9 and the 0 in fifth place disappear, and the rest is grouped
    // as 181/815/08155 behind the prefix.
    EXPECT_TRUE(fixation.convertSteuernummer(definitionsdaten, "9181081508155", variablen, exportMap, "s"));
    // A number that cannot be converted leaves the variable alone, so the text of the call before
    // is still found below.
    EXPECT_FALSE(fixation.convertSteuernummer(definitionsdaten, "1", variablen, exportMap, "s"));
    EXPECT_EQ(exportMap.getText("s"), "Nr 181/815/08155");
    EXPECT_EQ(host.errors.size(), 2);
}

TEST_F(BaseFixationTest, BuildsASenderFromSingleFields)
{
    const AbsenderFelder felder{"/_/A",   "/_/B",   "/_/C",    "/_/Weg", "/_/007", "/_/a",  "/_/plz", "/_/Ort",
                                "/_/Süd", "/_/aus", "/_/fach", "/_/fpl", "/_/Alt", "/_/gk", "/_/tel", "/_/mail"};
    // With plz present, aus and Süd are ignored, and 007 loses its zeros. Without plz, aus
    // precedes the place and Süd follows it; gk goes with Alt instead of Ort, and fach with fpl
    // replaces the street. A alone still makes a sender, with a trailing blank, but B without A or
    // C makes none. Texte is a map, so the rows run sorted by key and must not depend on each
    // other.
    for (const auto& [vorhanden, erwartet] : Texte{
             {"A B C Weg 007 a plz aus Ort Süd tel mail", "A B C|Weg 7 a|plz Ort|T tel|mail|"},
             {"C aus gk Ort Süd", "C|-|aus Ort Süd|-|-|"},
             {"C gk fach Alt Ort", "C|-|gk Alt|-|-|"},
             {"C Weg fach fpl Ort", "C|Postfach fach|fpl Ort|-|-|"},
             {"A", "A |-||-|-|"},
             {"B Weg", "-|-|-|-|-|"},
         }) {
        present(vorhanden);
        fixation.exportAbsender(state, toMap({{"absender.prefix.telefonnr", "T "}}), exportMap, 1, "", felder);
        EXPECT_EQ(takeAbsender(), erwartet);
    }
}

TEST_F(BaseFixationTest, BuildsASenderFromLists)
{
    const AbsenderListen listen{"/_/",
                                {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9"},
                                {"B1", "007", "B3", "B4", "B5", "B6", "B7", "B8"},
                                {"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8"},
                                {"D1", "D2", "D3", "D4", "D5", "D6", "D7", "D8"}};
    // The number art picks the address list: 0 reads B, 1 reads C with C7 ahead of C5 and C6, and
    // 2 reads D with D8 as the post-office box. Under 3 the name stays but B1 is ignored, and
    // under 4 even the name is dropped. Here 007 keeps its zeros, unlike with single fields.
    const struct {
        int art;
        const char *vorhanden, *erwartet;
    } cases[] = {
        {0, "A1 A2 A4 A5 A8 A9 B1 007 B3 B5 B6 C5", "A1 A4 A5|B1 007 B3|B5 B6|A8|A9|"},
        {1, "A1 A5 B1 C2 C5 C6 C7 D8", "A5|C2|C7 C5 C6|-|-|"},
        {2, "A2 A5 D6 D8", "A2|Postfach D8|D6|-|-|"},
        {3, "A5 B1", "A5|-||-|-|"},
        {4, "A2 A5 B5", "-|-|-|-|-|"},
    };
    for (const auto& [art, vorhanden, erwartet] : cases) {
        present(vorhanden);
        fixation.exportAbsenderDaten(state, {}, exportMap, 1, "Absender", art, listen);
        // The heading is set even where no sender follows, and has to be read before takeAbsender
        // empties the map.
        EXPECT_EQ(exportMap.getText("export.absender.1.ueberschrift"), "Absender");
        EXPECT_EQ(takeAbsender(), erwartet);
    }
}

} // namespace
} // namespace zaro::print2::businesslogic
