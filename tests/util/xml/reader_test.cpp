/*
 * Feeds small and generated documents to the reader, the transformation and the transcoding
 * functions, and checks values, exact positions and German messages. readXml reports faults
 * through the code and message of its result set, while the single-value readers and transformXml
 * throw with the path in the text. An XmlParseContext carries state between calls: the next read
 * goes on where the last one stopped.
 */
#include "util/text/strings.h"
#include "util/xml/parse/transcoding.h"
#include "util/xml/reader.h"
#include "util/xml/transformation.h"

#include <gmock/gmock.h>

namespace zaro::util::xml {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

constexpr XmlReadOptions Utf8{.expectedEncoding = "UTF-8"};

/// The piece `count` times, each with its number in place of "#".
std::string repeated(std::string_view piece, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        // Numbers start at 0, so two copies of "k#" give "k0k1".
        text += replaceAll(piece, "#", std::to_string(i));
    }
    return text;
}

TEST(XmlReader, SpansAreExactAcrossTheParsersBuffers)
{
    XmlQuery query("/r/ä");
    query.addChild("/r/ä/@k");
    for (const char* prolog :
         {"", "\xEF\xBB\xBF", "\xEF\xBB\xBF<?xml version='1.0'\r\nencoding='utf-8'?><!--€-->\r\n"}) {
        std::string document = std::string(prolog) + "<r>";
        std::vector<std::string> values;
        for (int i = 0; document.size() < 300'000; ++i) {
            // The piece mixes characters of two, three and four bytes with a line break, and the
            // count runs from 0 to 22. Lengths therefore keep shifting, and buffer borders fall at
            // changing places within characters. A count of 0 gives an empty value.
            values.push_back(repeated("ä€😀\r\n#", i % 23));
            // The same text stands in the attribute and in the content, so one list serves both
            // children of the query. The tag inside the comment must not be taken for an element.
            document += "<ä\r\n k='" + values.back() + "'>" + values.back() + "</ä ><!--<ä>-->\r\n";
        }
        document += "</r>";

        for (const XmlReadOptions& options : {XmlReadOptions(), Utf8}) {
            const XmlResultSet result = readXml(document, query, options);
            EXPECT_TRUE(result.getValues(0) == values && result.getValues(1) == values) << prolog;
            // Comparing addresses shows that the raw element is a view into the caller's document,
            // not a copy, so the document has to outlive it.
            EXPECT_EQ(result.getRawElement(0, 0)->data(), document.data() + document.find("<ä\r\n"));
        }
    }
}

TEST(XmlReader, ReportsWhereAFaultLiesAndKeepsWhatCameBefore)
{
    const XmlResultSet result = readXml("<a><b>1</b>\r\n<ä></a>", XmlQuery("/a/b"));
    EXPECT_EQ(result.getErrorCode(), XmlError::NotWellFormed);
    // Columns count characters, not bytes. In the second line the "a" of the end tag is the sixth
    // character but the seventh byte, because "ä" takes two. The line break "\r\n" counts once.
    EXPECT_EQ(result.getErrorMessage(),
              "Fehler beim Einlesen der XML-Daten in Zeile 2 Spalte 6. Nachricht: \"expected end of tag 'ä'\"");
    EXPECT_EQ(result.getValue(0), "1");

    // The length 11 is given because the text holds a NUL, at which a plain literal would end. The
    // run of 70,000 line breaks takes the line number past 65,535. In the last case column 13 is
    // the opening bracket of the DOCTYPE, which is refused as such.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Zeile 1 Spalte 1."},
        {"<a/><b/>", "Zeile 1 Spalte 5."},
        {std::string("<a/>\n \0<b/>", 11), "Zeile 2 Spalte 2."},
        {"<a></a><!---->\xC3", "Zeile 1 Spalte 15."},
        {"\xEF\xBB\xBF\xEF\xBB\xBF<a/>", "Zeile 1 Spalte 1."},
        {"<a>\n<b>\nä😀 M\xFCller</b></a>", "Zeile 3 "},
        {"<a>" + std::string(70'000, '\n') + "  \xED\xA0\x80</a>", "Zeile 70001 Spalte 3."},
        {"\n<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>",
         "Zeile 2 Spalte 13. Nachricht: \"a DOCTYPE"},
    };
    for (const auto& [document, place] : cases) {
        EXPECT_THAT(readXml(document, XmlQuery(), Utf8).getErrorMessage(), HasSubstr(place));
    }
}

TEST(XmlReader, RefusesShapesThatWouldExhaustTheParser)
{
    // Each builder meets a limit of n exactly. In the second case for names, 1000 names without a
    // namespace, the same 1000 in "u", n - 2001 others and "r" make n, so a local name counts once
    // per namespace. In the last case one declaration on "r" and n - 1 on its child are in scope
    // together; they share one URI, which keeps the limit on different namespaces out of play.
    const struct {
        int limit;
        std::string_view what;
        std::string (*document)(int);
    } cases[] = {
        {64, "levels", [](int n) { return repeated("<a>", n) + repeated("</a>", n); }},
        {256, "attributes", [](int n) { return "<a" + repeated(" k#='>'", n) + "/>"; }},
        {2048, "different element", [](int n) { return "<r>" + repeated("<a#/><r/>", n - 1) + "</r>"; }},
        {2048, "different element",
         [](int n) { return "<r>" + repeated("<a#/><a# xmlns='u'/>", 1000) + repeated("<b#/>", n - 2001) + "</r>"; }},
        {2048, "different namespace", [](int n) { return "<r>" + repeated("<a xmlns:p='u#'/>", n - 1) + "</r>"; }},
        {256, "namespace", [](int n) { return "<r xmlns='u'><a" + repeated(" xmlns:p#='u'", n - 1) + "/></r>"; }},
    };
    for (const auto& [limit, what, document] : cases) {
        // The limit itself still passes, and one more fails.
        EXPECT_EQ(readXml(document(limit), XmlQuery()).getErrorMessage(), "");
        EXPECT_THAT(readXml(document(limit + 1), XmlQuery()).getErrorMessage(),
                    HasSubstr("more than " + std::to_string(limit) + " " + std::string(what)));
    }
    // What looks like 300 attributes inside a comment does not count towards the limit of 256.
    EXPECT_FALSE(readXml("<a><!--<b" + repeated(" k#=''", 300) + "--></a>", XmlQuery()).hasError());
}

TEST(XmlReader, ChecksTheDeclaredEncodingBeforeItMeetsForeignBytes)
{
    // The byte E4 is no valid UTF-8 here, so a reader that reached it first would report a
    // malformed document instead of the wrong encoding.
    const XmlResultSet foreign = readXml("<?xml version='1.0' encoding='ISO-8859-15'?><a>\xE4</a>", XmlQuery(), Utf8);
    EXPECT_EQ(foreign.getErrorCode(), XmlError::Encoding);
    EXPECT_EQ(foreign.getErrorMessage(),
              R"(Falsches Encoding der XML-Daten: "ISO-8859-15". Erwartetes Encoding ist "UTF-8")");

    // The comparison ignores case and the trailing blank of the expected name.
    const XmlResultSet same = readXml("<?xml version='1.0' encoding='UTF-8'?><a/>", {}, {.expectedEncoding = "utf-8 "});
    EXPECT_FALSE(same.hasError());
    EXPECT_TRUE(same.isEncodingDeclared());
    EXPECT_FALSE(readXml("<?xml version='1.0'?><a/>", {}, Utf8).isEncodingDeclared());
    EXPECT_EQ(readXml("<a/>", {}, {.expectedEncoding = "unknown"}).getErrorCode(), XmlError::Parser);
}

TEST(XmlReader, ReadsSingleValuesAndNoFurther)
{
    // Reading ends with the first match, so the broken rest goes unnoticed. Without a match the
    // reader has to go on, and the same kind of rest makes it throw further down.
    EXPECT_EQ(readXmlValue("<a><b>&lt;</b><broken", "/a/b"), "<");
    EXPECT_EQ(readXmlRawValue("<a k='&lt;'><broken", "/a/@k"), "&lt;");
    EXPECT_EQ(readXmlValue("<a/>", "/a/b"), "");
    EXPECT_FALSE(readXml("<a><b/><broken", XmlQuery::rootOf({"/a/b", 1})).hasError());
    EXPECT_THAT([] { readXmlValue("<a><broken", "/a/b"); },
                ThrowsMessage<std::runtime_error>(StartsWith("Fehler beim Lesen der XML-Daten (XPath: /a/b): Fehler")));
}

TEST(XmlReader, GoesOnWhereAContextStopped)
{
    constexpr std::string_view Document = "<r><b>1</b><x><y/><stop k='v'>s</stop></x><b>2</b><b>3</b></r>";
    XmlParseContext context;
    // The read stops before it reports the stop element, so its attribute is not found.
    EXPECT_FALSE(readXml(Document, XmlQuery("//@k"), {.stopPath = "/r/x/stop", .context = &context}).hasValue(0));
    // The element "x" was already open when the first read stopped, yet its value comes back
    // whole, including the part read earlier.
    EXPECT_EQ(readXml(Document, XmlQuery::rootOf({"/r/x[1]", 1}), {.context = &context}).getValue(0),
              "<y/><stop k='v'>s</stop>");
    // The first "b" went by in the first call and still counts, which makes "3" the third.
    EXPECT_THAT(readXml(Document, XmlQuery("/r/b[3]"), {.context = &context}).getValues(0), ElementsAre("3"));
    // The previous read had no limit and ran to the end, so nothing is left to find.
    EXPECT_FALSE(readXml(Document, XmlQuery("/r"), {.context = &context}).hasValue(0));
}

TEST(XmlTransformation, ReplacesContentsAndCopiesTheRest)
{
    // An empty-element tag is opened into a pair when there is text to put in, and stays as it is
    // for an empty replacement. The slash inside the namespace value must not be mistaken for the
    // end of the tag. When matches nest, the outer one is replaced and the inner one disappears
    // with it.
    const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
        {"\xEF\xBB\xBF<a><b>1</b> <b></b></a>\r\n", "x", "\xEF\xBB\xBF<a><b>x</b> <b>x</b></a>\r\n"},
        {"<p:b xmlns:p='/' />", "x", "<p:b xmlns:p='/' >x</p:b>"},
        {"<a><b/><b>1</b></a>", "", "<a><b/><b></b></a>"},
        {"<b>1<b>2</b>3</b>", "x", "<b>x</b>"},
        {"<a/>", "x", "<a/>"},
    };
    for (const auto& [document, replacement, expected] : cases) {
        EXPECT_EQ(transformXml(document, "//b", replacement), expected);
    }
    EXPECT_THAT([] { transformXml("<b>", "b", "x"); },
                ThrowsMessage<std::runtime_error>(StartsWith("Fehler beim Transformieren der XML-Daten (XPath: b): ")));
}

TEST(XmlTransformation, TellsWhereTheResultsStand)
{
    struct Bracket : ITransformationFunction {
        std::string transform(std::string_view input) override { return "[" + std::string(input) + "]"; }
    } bracket;
    TransformationRegistry registry;
    registry.addFunction("/a/b", bracket);
    const std::size_t second = registry.addReplacement("/a/b[2]", "x");

    std::string output;
    // The query sees the input, hence "1" and not "[1]". The second "b" matches both entries, and
    // their results are joined in the order of registration.
    EXPECT_EQ(processXml("<a><b>1</b><b/></a>", XmlQuery("/a/b"), registry, &output).getValue(0), "1");
    EXPECT_EQ(output, "<a><b>[1]</b><b>[]x</b></a>");
    using Span = TransformationRegistry::Span;
    // Spans are offset and length in the output: "[1]" begins at 6 behind the two start tags, "[]"
    // at 16 and "x" at 18.
    EXPECT_THAT(registry.getSpans("/a/b"), ElementsAre(Span{6, 3}, Span{16, 2}));
    EXPECT_THAT(registry.getSpans(second), ElementsAre(Span{18, 1}));
    EXPECT_THAT(registry.getSpans("/a"), testing::IsEmpty());
}

TEST(Transcoding, HandlesFailuresAsAsked)
{
    using enum TranscodeErrorMode;
    const auto utf8 = makeTranscoder("UTF-8");
    EXPECT_EQ(transcodeToUtf8(toXmlCh("ä😀", *utf8), *utf8, Throw), "ä😀");

    const auto ascii = makeTranscoder("US-ASCII");
    EXPECT_EQ(transcodeToUtf8(u"Bär", *ascii, Substitute), "B?r");
    // One character without a counterpart discards the whole text, not just that character.
    EXPECT_EQ(transcodeToUtf8(u"Bär", *ascii, Discard), "");
    EXPECT_THAT([&] { transcodeToUtf8(u"Bär", *ascii, Throw); },
                ThrowsMessage<std::runtime_error>(StartsWith("Fehler beim Transkodieren von Unicode: \"")));
    EXPECT_EQ(makeTranscoder("unknown"), nullptr);
}

} // namespace
} // namespace zaro::util::xml
