/*
 * Checks the result document that is returned to the caller, by comparing its text and by reading
 * it back. Errors, hints and success compete for the content of the root: an error rules out
 * success even when it is not listed, whereas a hint does so only when it is. Output flags in the
 * parameters and limits in the host's settings decide what is listed. The tests fill the result
 * directly and never call run(), so entries stay until the end of a test.
 */
#include "plugin/ergebnis/ergebnis_xml.h"
#include "tests/plugin/fixture.h"

namespace zaro::qir2 {
namespace {

class ResultDocument : public PluginTest {
protected:
    std::string write() const { return writeErgebnisXml(nullptr, parameter, ergebnis); }

    /// What stands within the root.
    std::string content() const
    {
        // Cuts from the end of the root's opening tag to the last "<", which starts its closing
        // tag. The layout is removed first, so the comparisons do not depend on indentation.
        const std::string xml = flat(write());
        const std::size_t begin = xml.find('>', xml.find("<ZaroBearbeiteVorgang")) + 1;
        return xml.substr(begin, xml.rfind('<') - begin);
    }
};

TEST_F(ResultDocument, SuccessCarriesWhatWasGeneratedAndAskedFor)
{
    ergebnis.setTelenummer("ABC");
    EXPECT_EQ(flat(write()), R"(<?xml version="1.0" encoding="UTF-8"?><ZaroBearbeiteVorgang )"
                             R"(xmlns="http://dravik.example/ZaroXML/1.0/ZaroBearbeiteVorgang">)"
                             "<Erfolg><Telenummer>ABC</Telenummer></Erfolg></ZaroBearbeiteVorgang>");
    ergebnis.setOrdnungsbegriff("O");
    // The tele number still appears although its own flag is off, because the reference is being
    // written. Once that is switched off as well, neither is left.
    parameter.telenummerAusgeben = false;
    EXPECT_EQ(content(), "<Erfolg><Telenummer>ABC</Telenummer><Ordnungsbegriff>O</Ordnungsbegriff></Erfolg>");
    parameter.ordnungsbegriffAusgeben = false;
    EXPECT_EQ(content(), "<Erfolg/>");
}

TEST_F(ResultDocument, ListedHintsTakeThePlaceOfSuccess)
{
    ergebnis.addHinweisEintrag({.fachlicheId = "2"});
    EXPECT_EQ(content(), "<Hinweis><FachlicheHinweisId>2</FachlicheHinweisId></Hinweis>");
    // A hint that is not listed no longer stands in the way of success.
    parameter.hinweiseAusgeben = false;
    EXPECT_EQ(content(), "<Erfolg/>");
}

TEST_F(ResultDocument, AnErrorRulesOutSuccessEvenWhenItIsNotListed)
{
    // The empty ticket is written as "-", while the empty text gets no element.
    ergebnis.addFehler("", 1, "");
    EXPECT_EQ(content(), "<FehlerRegelpruefung><Nutzdatenticket>-</Nutzdatenticket>"
                         "<FachlicheFehlerId>1</FachlicheFehlerId></FehlerRegelpruefung>");
    parameter.fehlerAusgeben = false;
    EXPECT_THAT(write(), Not(testing::ContainsRegex("Erfolg|Fehler")));
    parameter.fehlerAusgeben = true;
    // A limit of 0 acts like the switched-off flag: neither the error nor a success is written.
    host.settings[iface::setting::MaxFehler] = 0;
    EXPECT_THAT(write(), Not(testing::ContainsRegex("Erfolg|Fehler")));
}

TEST_F(ResultDocument, ListsTheFirstFindingsUpToTheLimits)
{
    // The error ids run from 0 to 24, so the last id that is read back tells how many were
    // written: 19 means twenty.
    for (int i = 0; i < 25; ++i) {
        ergebnis.addFehler("T", i, "");
        ergebnis.addHinweisEintrag({.text = "h"});
    }
    const auto listed = [&] {
        const VerarbeitungsErgebnis read = readErgebnisXml(write());
        return std::pair(read.getFehler().back().fachlicheId, read.getHinweise().size());
    };
    EXPECT_THAT(listed(), testing::Pair("19", 20));
    // A negative limit falls back to the default of 20, while the 2 for hints is taken as it is.
    // Below, 1000 exceeds the 25 errors and all are listed; the hints, having no setting any more,
    // return to 20.
    host.settings = {{iface::setting::MaxFehler, -3}, {iface::setting::MaxHinweise, 2}};
    EXPECT_THAT(listed(), testing::Pair("19", 2));
    host.settings = {{iface::setting::MaxFehler, 1000}};
    EXPECT_THAT(listed(), testing::Pair("24", 20));
}

TEST_F(ResultDocument, ReadsBackWhatItWrote)
{
    // Different values in all nine fields reveal any two that are swapped. The text mixes markup
    // characters, quotes and umlauts to test escaping in both directions.
    ergebnis.addFehlerEintrag({"1", "2", "3", "4", "5", "6", "7", "8", "<'ä' & \"ß\">"});
    // The ticket is empty here and must come back empty, not as the "-" that errors get.
    ergebnis.addHinweisEintrag({"", "b", "c", "d", "e", "f", "g", "h", "i"});
    EXPECT_THAT(content(), StartsWith("<FehlerRegelpruefung><Nutzdatenticket>1</Nutzdatenticket>"
                                      "<Feldidentifikator>2</Feldidentifikator>"
                                      "<Mehrfachzeilenindex>3</Mehrfachzeilenindex><LfdNrVordruck>4</LfdNrVordruck>"
                                      "<Untersachbereich>5</Untersachbereich><PrivateKennnummer>6</PrivateKennnummer>"
                                      "<RegelName>7</RegelName><FachlicheFehlerId>8</FachlicheFehlerId><Text>&lt;"));
    const VerarbeitungsErgebnis read = readErgebnisXml(write());
    EXPECT_EQ(read.getFehler(), ergebnis.getFehler());
    EXPECT_EQ(read.getHinweise(), ergebnis.getHinweise());

    // A root that is never closed is reported as an exception, not as an empty result.
    EXPECT_THROW(readErgebnisXml("<ZaroBearbeiteVorgang>"), XmlError);
}

} // namespace
} // namespace zaro::qir2
