/*
 * Prints declarations to PDF and examines the result with outside tools. PrintTest::print runs the
 * command, has qpdf check the file and returns the text that pdftotext finds, while
 * expectTidyPages reads the position of each word. Tests compare that text with the values in the
 * XML, with expected phrases and with the options given. Both methods work on a.pdf in the
 * fixture's directory, so expectTidyPages judges whichever print came last.
 */
#include "platform/files.h"
#include "platform/regex.h"
#include "tests/end_to_end/command.h"
#include "util/text/pieces.h"
#include "util/text/strings.h"

#include <gmock/gmock.h>

#include <set>

namespace tolvaren::test {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;
using zaro::util::removeChars;
using zaro::util::replaceAll;

/// Calls `visit` with a function that answers the groups of each match.
void forEachMatch(const std::string& text, std::string_view pattern, const auto& visit)
{
    const platform::Regex regex(pattern, {.utf = false});
    platform::RegexMatch match(regex);
    // Each search starts where the last match ended, so matches do not overlap. A pattern has to
    // match at least one character, or the loop would stay at the same place.
    for (std::size_t offset = 0; match.find(text, offset); offset = match.end()) {
        visit([&](std::size_t group) { return std::string(match.group(text, group)); });
    }
}

std::string without(const std::string& xml, const std::string& element)
{
    // Only the first element of that name goes, and its start tag must have no attributes to be
    // found.
    return replaced(xml, excerpt(xml, "<" + element + ">", "</" + element + ">"), "");
}

/// The full example, as one that is signed on paper and had no adviser.
std::string signedOnPaper()
{
    return without(without(without(example("vollstaendig"), "E3000013"), "Mitwirk_Erkl"), "Ang_Unterschr");
}

class PrintTest : public CommandTest {
protected:
    /// The text of the printed declaration in the order of drawing, with blanks for line breaks.
    std::string print(std::string_view input, const std::string& options = {}) const
    {
        const Outcome outcome = check(input, "--pdf a.pdf " + options);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.out << outcome.err;
        EXPECT_EQ(shell("qpdf --check a.pdf").exitCode, 0);
        // The -raw option keeps the order of the content stream. Line breaks become blanks so that
        // a phrase is found even when it wraps, while form feeds stay and let a test split the
        // text into pages.
        return replaceAll(shell("pdftotext -raw a.pdf -").out, "\n", " ");
    }

    /// Of the last print: every word lies within the margins, and none touches another.
    void expectTidyPages() const
    {
        struct Box {
            double left, top, right, bottom;
        };
        const std::string words = shell("pdftotext -bbox a.pdf -").out;
        std::vector<Box> page;
        // The pattern matches either the start of a page or a word with its box. At a page start
        // the groups are empty, and the list is cleared because words on different pages cannot
        // collide. The trailing .* adds the word itself to the failure message.
        forEachMatch(words, R"re(<page |xMin="(.*?)" yMin="(.*?)" xMax="(.*?)" yMax="(.*?)">.*)re", [&](auto group) {
            if (group(1).empty()) {
                page.clear();
                return;
            }
            const Box a{std::stod(group(1)), std::stod(group(2)), std::stod(group(3)), std::stod(group(4))};
            EXPECT_TRUE(a.left > 56 && a.right < 556 && a.top > 30 && a.bottom < 815) << group(0);
            for (const Box& b : page) {
                // Two boxes collide only if they overlap both across and down. The comparisons are
                // strict, so a word from 60 to 90 and one from 90 to 120 on the same line pass, as
                // 90 < 90 is false.
                EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom) << group(0);
            }
            page.push_back(a);
        });
        // Without this, output that the pattern does not match would pass with no word checked.
        EXPECT_FALSE(page.empty());
    }
};

TEST_F(PrintTest, GivesBackEveryValueOfEveryExample)
{
    // These two fields are exempt from the search below.
    const std::set<std::string> unprinted{"E3000013", "E3002507"};
    for (const char* name : ValidExamples) {
        SCOPED_TRACE(name);
        const std::string xml = example(name);
        // Blanks and dots are dropped from the print and from the value alike. A number printed as
        // 1.284.500 is then found as 1284500, and a text is found even if it was wrapped.
        const std::string text = removeChars(print(xml), " .");
        // Values of a single character are left out, since they would be found almost anywhere.
        // Some of them are also printed as words, such as "Ja (1)".
        forEachMatch(xml, "<(E3[0-9]+)>([^<]{2,})<", [&](auto group) {
            if (!unprinted.contains(group(1))) {
                const std::string value = removeChars(replaceAll(group(2), "&amp;", "&"), " .");
                EXPECT_TRUE(zaro::util::contains(text, value)) << group(0);
            }
        });
        expectTidyPages();
    }
}

TEST_F(PrintTest, ShowsOnlyTheSectionsWithValuesInsideTheFrame)
{
    const std::string text = print(example("haendler"), "--transmitted-at 20220315143005 --footer Kanzlei");
    const auto pages = zaro::util::split(text, "\f");
    // The text ends with a form feed, so two pages split into three pieces, the last one without a
    // page. The later indexes rely on this count, hence the assertion.
    ASSERT_EQ(pages.size(), 3);
    const auto footer = [](const std::string& page) {
        return ContainsRegex("Tolvaren_2021 33.3.6 Kanzlei .c. 2021 Beispielsteuer GmbH Seite " + page + " von 2");
    };
    EXPECT_THAT(pages[0], AllOf(HasSubstr("Umsatzsteuererklärung 2021"), HasSubstr("Finanzamt 9181"),
                                HasSubstr("Steuernummer 181/815/08155"), HasSubstr("Ausgefertigt am 15.03.2022"),
                                HasSubstr("14:30:05"), ContainsRegex("Telenummer [A-Z0-9]{3}"), footer("1"),
                                HasSubstr("berechnet nach vereinbarten Entgelten"),
                                HasSubstr("38 Lieferungen und sonstige Leistungen zu 19 Prozent (Steuer) 35.007,50")));
    EXPECT_THAT(pages[1], AllOf(ContainsRegex("^Feinkost Löwenzahn GmbH Steuernummer 181/815/08155 .{1,30} 2021"),
                                HasSubstr("bedarf keiner Unterschrift"), footer("2")));
    for (const char* absent : {"Kleinunternehmer", "Anlage", "Kennzahl", "Entwurf", "Testfall", "Bearbeitungshinweis",
                               "eigenhändige", "nicht gedruckt", "${"}) {
        EXPECT_THAT(text, Not(HasSubstr(absent)));
    }
}

TEST_F(PrintTest, EachDocumentTypeHasItsOwnParts)
{
    // The regular expressions fix the order in which the parts appear, the plain substrings only
    // their presence.
    EXPECT_THAT(print(example("vollstaendig")),
                AllOf(ContainsRegex("bedarf keiner Unterschrift.*unter Mitwirkung.*Maren Krähenbühl"),
                      HasSubstr("äöüß § € Š Œ"), Not(HasSubstr("Kennzahl"))));

    EXPECT_THAT(
        print(signedOnPaper(), "--unauthenticated"),
        AllOf(HasSubstr("99 / 11 110 Ja (1)"), HasSubstr("177 1.284.500"), HasSubstr("870 Nein (2)"),
              ContainsRegex("Maren Krähenbühl.*ohne Mitwirkung.*eigenhändige Unterschrift.*Bearbeitungshinweis"),
              Not(HasSubstr("nicht zur Vorlage"))));
    // This has to stand before the next print, which overwrites a.pdf.
    expectTidyPages();

    EXPECT_THAT(
        print(example("vollstaendig"), "--no-document-type"),
        AllOf(HasSubstr("177 1.284.500"), HasSubstr("unter Mitwirkung"), Not(HasSubstr("Bearbeitungshinweis"))));
}

TEST_F(PrintTest, MarksEveryPageOfAPreviewAndATestCase)
{
    auto pages = zaro::util::split(print(example("haendler"), "--preview --test-marker 700000004"), "\f");
    // The empty piece behind the last form feed is no page and would fail the match for each page.
    pages.pop_back();
    EXPECT_THAT(pages, testing::Each(AllOf(HasSubstr("*** Entwurf ***"), HasSubstr("Testfall (Testmerker 700000004)"),
                                           Not(HasSubstr("Telenummer")))));
    expectTidyPages();
}

TEST_F(PrintTest, APrintOfOnePageShowsTheReferenceItself)
{
    // The pattern asks for 2129 and nine more letters or digits, thirteen characters in all.
    EXPECT_THAT(print(example("kleinunternehmer")), ContainsRegex("Ordnungsbegriff 2129[A-Z0-9]{9}.*Seite 1 von 1"));
}

TEST_F(PrintTest, NumbersAllRowsAndKeepsEachOnOnePage)
{
    const std::string text = print(example("fiskalvertreter"));
    int rows = 0;
    // The gap cannot cross a form feed, so a row broken over two pages does not match. Were row 5
    // broken, the next match would be number 6 against a count of 5, and the total would fall
    // short of 99.
    forEachMatch(text, "Vertretener Unternehmer Nr. ([0-9]+)[^\f]*?jeweiligen Bemessungsgrundlagen",
                 [&](auto group) { EXPECT_EQ(group(1), std::to_string(++rows)); });
    EXPECT_EQ(rows, 99);
}

TEST_F(PrintTest, HasRoomForTheLongestValuesInEveryRow)
{
    const std::string shortValues = example("fiskalvertreter");
    std::string xml = shortValues;
    std::size_t letters = 0;
    // The matches run over the unchanged text while the edits go into a copy, so the offsets stay
    // valid. A filled field no longer shows its old value, so equal entries are filled one after
    // another.
    forEachMatch(shortValues, "(<(?:E3001001|E3300201|E3300202)>)[^<]*", [&](auto group) {
        xml = replaced(xml, group(0), group(1) + std::string(999, '@'));
        letters += 999;
    });
    xml =
        replaced(xml, excerpt(xml, "<E3000901>", "</E3000901>"), "<E3000901>" + std::string(999, 'W') + "</E3000901>");
    // Every inserted @ has to come out again, so a value cut short anywhere in the print changes
    // the count.
    EXPECT_EQ(zaro::util::countChar(print(xml), '@'), letters);
    expectTidyPages();
}

TEST_F(PrintTest, AnExternalTemplateChangesThePrint)
{
    const std::string vorlage = platform::readFile(TOLVAREN_BINARY_DIR "/print/2021_T93.xml");
    write("eigene.xml", replaced(vorlage, "A. Allgemeine Angaben", "Über $/USt2A/Allg/Unternehmen/E3001001.Wert$"));
    // The value looks like a placeholder. The print must show it literally in both places, in the
    // heading where the template inserts it and in its usual row, so inserted values are not
    // expanded again.
    const std::string input = replaced(example("haendler"), "Einzelhandel mit Lebensmitteln", "${k_titel}");
    EXPECT_THAT(print(input, "--template eigene.xml"),
                AllOf(HasSubstr("Über ${k_titel}"), HasSubstr("Art des Unternehmens ${k_titel}")));

    // Both failing runs name b.pdf, because a.pdf already exists from the print above. The listing
    // at the end then shows that neither left a file.
    write("kaputt.xml", replaced(vorlage, "\"UStT93Vorbereitung\"", "\"Fehlt\""));
    const Outcome outcome = check(input, "--pdf b.pdf --template kaputt.xml");
    EXPECT_EQ(outcome.exitCode, 3);
    EXPECT_THAT(outcome.err, HasSubstr("Die Klasse \"Fehlt\" ist unbekannt"));
    EXPECT_THAT(check(input, "--pdf b.pdf --template fehlt.xml").err, HasSubstr("Pfad einer lesbaren XML-Datei"));
    EXPECT_THAT(dir.names(), Not(testing::Contains("b.pdf")));
}

} // namespace
} // namespace tolvaren::test
