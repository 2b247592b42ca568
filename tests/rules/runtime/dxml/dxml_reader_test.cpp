/*
 * Feeds small XML texts to the dXML reader through Gelesen and checks the values, aliases,
 * additional data, faults and log lines that come out. Faulty attributes are collected while
 * reading goes on, whereas malformed or oversized input ends in an exception. Size limits are
 * approached from both sides, so changing one of them means adjusting the generated payloads too.
 */
#include "rules/runtime/report/exceptions.h"
#include "tests/rules/runtime/dxml/gelesen.h"
#include "tests/support/recording_logger.h"

#include <gmock/gmock.h>

namespace dravikrules_39_0 {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;

std::string inWurzel(const std::string& inhalt)
{
    // The version is set because leaving it out would add a fault of its own to each case.
    return "<T version='1'>" + inhalt + "</T>";
}

std::string wiederholt(std::string_view text, int anzahl)
{
    std::string alle;
    for (int i = 0; i < anzahl; ++i) {
        alle += text;
    }
    return alle;
}

TEST(DXMLReader, NumbersEachNameWithinItsParent)
{
    // Numbering restarts in each parent, so the R in the second G is 1 again. Text next to child
    // elements is dropped, while spaces inside a leaf are kept and entities and CDATA are joined
    // to its text. The expected list is sorted by path before indices, which puts X last.
    const Gelesen gelesen("<Nutzdaten><n:T xmlns:n='urn:n' version='2021'>"
                          "<G> <R><F>a</F></R> <X/> <R><F>b</F><F> c </F></R> verloren </G>"
                          "<G><R><F>&lt;ä<![CDATA[&]]>😀</F></R></G>"
                          "</n:T></Nutzdaten>");
    EXPECT_THAT(gelesen.eintraege(), ElementsAre("/G[1]/R[1]/F[1]=a", "/G[1]/R[2]/F[1]=b", "/G[1]/R[2]/F[2]= c ",
                                                 "/G[2]/R[1]/F[1]=<ä&😀", "/G[1]/X[1]="));
    EXPECT_EQ(gelesen.art, "T");
    EXPECT_EQ(gelesen.version, "2021");
    EXPECT_THAT(gelesen.fehler, IsEmpty());
    EXPECT_THAT(Gelesen(inWurzel("nur Text")).eintraege(), IsEmpty());
}

TEST(DXMLReader, CanAddTheWrapperAndMakeTheRootASegment)
{
    // The payload has two top-level elements, which XML does not allow without the added wrapper.
    // The root's segment is called W as configured, not T.
    const Gelesen gelesen(inWurzel("<F>1</F>") + "<Anhaenge version='1'><F>2</F></Anhaenge>",
                          {.wurzelAlsGruppe = true, .wurzelName = "W", .nutzdatenEinfuegen = true});
    EXPECT_THAT(gelesen.eintraege(), ElementsAre("/Anhaenge[1]/F[1]=2", "/W[1]/F[1]=1"));
}

TEST(DXMLReader, GivesLaterAnnexVersionsASecondLevel)
{
    // From the annex version "2" the content moves one Anhaenge level deeper, unlike version '1'
    // above. AnhaengeX shows that the whole name is compared, not just its beginning.
    const Gelesen gelesen(inWurzel("<AnhaengeX>0</AnhaengeX>") + "<Anhaenge version='2'><X/><X><F>1</F></X></Anhaenge>",
                          {.nutzdatenEinfuegen = true});
    EXPECT_EQ(gelesen.anhaengeVersion, "2");
    EXPECT_THAT(gelesen.eintraege(), ElementsAre("/Anhaenge[1]/Anhaenge[1]/X[1]=",
                                                 "/Anhaenge[1]/Anhaenge[1]/X[2]/F[1]=1", "/AnhaengeX[1]=0"));
}

TEST(DXMLReader, KeepsAliasesAndAdditionalDataApart)
{
    // Additional data is keyed by bare name without a path, and the first Z wins over the nested
    // one. U only contains others and gets no entry; the alias on the group G likewise leaves
    // none. Reading then returns to ordinary fields with C.
    const Gelesen gelesen(inWurzel("<G alias='g'><A>1</A><B alias='b'>2</B></G><Zusatzdaten/>"
                                   "<Zusatzdaten><Z>erster</Z><U><Z>zweiter</Z><Y/></U></Zusatzdaten><C>3</C>"));
    EXPECT_THAT(gelesen.eintraege(), ElementsAre("/C[1]=3", "/G[1]/A[1]=1", "/G[1]/B[1]=2"));
    EXPECT_THAT(eintraegeVon(gelesen.aliasDaten), ElementsAre("/G[1]/B[1]=b"));
    EXPECT_EQ(gelesen.zusatzDaten, (ZusatzDaten{{"Y", ""}, {"Z", "erster"}}));
}

TEST(DXMLReader, SpecialNamesCannotHideOrSpliceAValue)
{
    // Inside a field the special names are ordinary children, so the field counts as a group and
    // its text is dropped. In the second case "1" and "3" must not be joined into "13".
    EXPECT_THAT(Gelesen(inWurzel("<F>100<Zusatzdaten/></F>")).eintraege(), ElementsAre("/F[1]/Zusatzdaten[1]="));
    EXPECT_THAT(Gelesen(inWurzel("<F>1<Nutzdaten>2</Nutzdaten>3</F><Nutzdaten/>")).eintraege(),
                ElementsAre("/F[1]/Nutzdaten[1]=2", "/Nutzdaten[1]="));
}

TEST(DXMLReader, CollectsFaultsOfAttributesAndReadsOn)
{
    // Namespace declarations, the schema location and art are allowed on the root. Two unknown
    // attributes on one element give a single fault, and a permitted alias does not excuse another
    // attribute beside it.
    const std::pair<std::string, std::string_view> faelle[] = {
        {"<T version='1' art='A' xmlns:i='http://www.w3.org/2001/XMLSchema-instance' i:schemaLocation='a b'><F/></T>",
         ""},
        {"<T><F/></T>", "versionNichtGesetzt"},
        {"<T version=''><F/></T>", "versionNichtGesetzt"},
        {"<T version='1' a='1' b='2'><F/></T>", "ungueltigeAttributeVorhanden"},
        {inWurzel("<F a='1'/>"), "ungueltigeAttributeVorhanden"},
        {inWurzel("<F alias='x' a='1'/>"), "ungueltigeAttributeVorhanden"},
        {inWurzel("<Anhaenge/>"), "anhaengeVersionNichtGesetzt"},
        {inWurzel("<Anhaenge version='1' a='1'/>"), "ungueltigeAttributeVorhanden"},
    };
    for (const auto& [xml, code] : faelle) {
        const Gelesen gelesen(xml);
        std::string codes;
        for (const Einlesefehler& fehler : gelesen.fehler) {
            codes += fehler.code;
        }
        // The codes are joined before comparing, so a fault reported twice fails as well.
        EXPECT_EQ(codes, code) << xml;
        EXPECT_EQ(gelesen.eintraege().size(), 1) << xml;
    }
    // The art attribute takes precedence over the element name T.
    EXPECT_EQ(Gelesen(faelle[0].first).art, "A");
}

TEST(DXMLReader, RefusesBrokenAndOutsizedPayloads)
{
    const std::string langerName(1000, 'g');
    // Each payload is built to hit one limit without reaching the others. The long group name
    // stays below 1024 bytes, but repeated in 16,000 child paths it adds up to 16 million. In the
    // last row, 50,002 pairs give 100,004 faults but only 50,002 values. The 200,000 unclosed tags
    // must fail on depth, before the missing end tags are noticed.
    const std::pair<std::string, std::string_view> faelle[] = {
        {inWurzel("<F>"), "end of tag 'F'"},
        {inWurzel("<F>\xFF</F>"), "byte"},
        {"<!DOCTYPE T>" + inWurzel(""), "DOCTYPE"},
        {wiederholt("<a>", 200'000), "64 Ebenen"},
        {inWurzel("<" + std::string(1024, 'a') + "/>"), "1024 Bytes"},
        {inWurzel("<" + langerName + ">" + wiederholt("<a/>", 16'000) + "</" + langerName + ">"), "Pfade aller Werte"},
        {inWurzel(wiederholt("<a/>", 100'001)), "100000 Werte"},
        {inWurzel(wiederholt("<a b=''><a b=''/></a>", 50'002)), "100000 Fehler"},
    };
    for (const auto& fall : faelle) {
        EXPECT_THAT(
            [&] { Gelesen gelesen(fall.first); },
            ThrowsMessage<XMLException>(AllOf(StartsWith("Fehler beim Parsen des dXMLs: "), HasSubstr(fall.second))));
    }
    EXPECT_THAT([] { Gelesen gelesen(""); }, ThrowsMessage<std::runtime_error>(HasSubstr("nicht leer")));
    // Together with the root, 63 nested elements make exactly the 64 levels still allowed.
    EXPECT_NO_THROW(Gelesen(inWurzel(wiederholt("<a>", 63) + wiederholt("</a>", 63))));
}

TEST(DXMLReader, CountsAmongManyDifferentSiblings)
{
    std::string felder;
    // With the three extra fields below this comes to exactly 100,000 values, the most the reader
    // accepts. Searching all earlier siblings for each element would take about five billion
    // comparisons, so counting has to work by name.
    for (int i = 0; i < 99'997; ++i) {
        felder += "<f" + std::to_string(i) + "/>";
    }
    const Gelesen gelesen(inWurzel("<G>" + felder + "<f0>a</f0><f9999>b</f9999></G><G><f9999>c</f9999></G>"));
    EXPECT_EQ(gelesen.daten->getWert(RtExternalIdentifier("/G/f0", {1, 2})), "a");
    EXPECT_EQ(gelesen.daten->getWert(RtExternalIdentifier("/G/f9999", {1, 2})), "b");
    EXPECT_EQ(gelesen.daten->getWert(RtExternalIdentifier("/G/f9999", {2, 1})), "c");
}

TEST(DXMLReader, LogsTheFieldsButNotTheirValues)
{
    tolvaren::test::RecordingLogger logger;
    const Gelesen gelesen(inWurzel("<G><F>geheim</F></G>"), {}, &logger);
    // Whole lines are compared, so the value would be noticed wherever it appeared. The path and
    // indices stay visible, and the closing summary lists the field by name only.
    EXPECT_THAT(logger.lines,
                ElementsAre("Fuege Element '/G/F' mit Indices [1,1] und Wert hinzu.",
                            R"(Ergebnis des dXML-Readers (T_1): <Testfall aktiv="ja" nr="0" )"
                            R"(beschreibung="Datenartversion laut dXML-Reader: T-1" methodName="checkAll">)"
                            R"(<Daten><Feld name="/[]/G[1]/F[1]"/></Daten><Ergebnis></Ergebnis></Testfall>)"));
}

} // namespace
} // namespace dravikrules_39_0
