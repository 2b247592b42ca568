/*
 * Writes small documents into a string and compares the text exactly. Start calls open elements,
 * text and attribute calls fill them, and end calls close them; the start tag stays open for
 * attributes and declarations until other content follows. The flag given to the constructor turns
 * line breaks and indentation on.
 */
#include "util/xml/writer.h"

#include <gmock/gmock.h>

namespace zaro::util::xml {
namespace {

auto failsWith(const char* message)
{
    return testing::ThrowsMessage<XmlStreamWriterException>(testing::StrEq(message));
}

TEST(XmlStreamWriter, LaysElementsOutOnLinesOfTheirOwn)
{
    std::string text;
    XmlStreamWriter writer(text, "UTF-8", true);
    writer.writeStartDocument();
    writer.writeStartElement("A");
    writer.writeTextElement("B", "x");
    writer.writeTextElement("C", "");
    writer.writeOptionalTextElement("None", "");
    writer.writeStartElement("D");
    writer.writeStartElement("E");
    writer.writeRaw("<raw/>");
    // Closes the three elements still open, E, D and A, in that order. The end tag of E stays on
    // its line because raw content precedes it.
    writer.writeEndDocument();

    EXPECT_EQ(text, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                    "<A>\r\n\t<B>x</B>\r\n\t<C/>\r\n\t<D>\r\n\t\t<E><raw/></E>\r\n\t</D>\r\n</A>");
}

TEST(XmlStreamWriter, EscapesWhatWouldEndEachKindOfText)
{
    std::string text = "kept";
    XmlStreamWriter writer(text, "UTF-8", false);
    writer.writeDTD("a");
    writer.writeEmptyElement("a");
    writer.writeAttribute("k", "<\"'&>");
    writer.writeCharacters("<\"ä&>");
    writer.writeComment("a-->b");
    writer.writeCData("a]]>b");
    writer.writeProcessingInstruction("p", "a?>b");

    // The writer appends, so "kept" survives. Double quotes are escaped in attributes but not in
    // text. A CDATA section cannot hold its own end mark, so the mark is split over two sections.
    EXPECT_EQ(text, "kept<!DOCTYPE a><a k=\"&lt;&quot;'&amp;&gt;\"/>&lt;\"ä&amp;&gt;"
                    "<!--a--&gt;b--><![CDATA[a]]]]><![CDATA[>b]]><?p a?&gt;b?>");
}

TEST(XmlStreamWriter, DeclaresTheDefaultNamespaceOnceUnlessItIsKnown)
{
    for (const bool declared : {false, true}) {
        std::string text;
        XmlStreamWriter writer(text, "UTF-8", false);
        writer.setDefaultNamespace("urn:d");
        writer.setDefaultNamespaceDeclared(declared);
        writer.setPrefix("p", "urn:p");
        writer.writeEmptyElement("urn:d", "a");
        // Must come before the next element, since that call closes the tag of "a".
        writer.writeNamespace("p", "urn:p");
        writer.writeAttribute("urn:p", "k", "1");
        writer.writeTextElement("urn:p", "b", "x");

        EXPECT_EQ(text,
                  std::string(declared ? "<a" : R"(<a xmlns="urn:d")") + R"( xmlns:p="urn:p" p:k="1"/><p:b>x</p:b>)");
    }
}

TEST(XmlStreamWriter, RefusesMisuse)
{
    std::string text;
    XmlStreamWriter writer(text, "UTF-8", false);
    writer.writeTextElement("a", "x");

    EXPECT_THAT([&] { writer.writeAttribute("k", "v"); },
                failsWith("Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist"));
    EXPECT_THAT([&] { writer.writeEndElement(); },
                failsWith("Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element."));
    EXPECT_THAT([&] { writer.writeStartElement("urn:x", "b"); }, failsWith("Namensraum nicht gefunden"));
    // The refused calls left nothing behind in the output.
    EXPECT_EQ(text, "<a>x</a>");
}

} // namespace
} // namespace zaro::util::xml
