/*
 * Runs queries over small inline documents and compares what the result sets hold. A query is
 * built from a path, or from a named node that is given children, and readXml applies it; the
 * values are then fetched by path or by child index. The last test calls decodeXmlValue directly,
 * without a query.
 */
#include "util/xml/parse/path_matcher.h"
#include "util/xml/query.h"
#include "util/xml/raw_text.h"
#include "util/xml/reader.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>

namespace zaro::util::xml {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(XmlQuery, SelectsByLocalNamesOccurrencesAndDescent)
{
    constexpr std::string_view Document =
        R"(<r xmlns:p="u" xmlns:k="no"><a k = 'x"y>' j="z"><b>1</b><c/><p:b>2</p:b></a>)"
        R"(<a p:k="w"><b>3</b><c><b>4</b></c></a></r>)";
    // An index counts among the matches under one parent, so //b[1] gives 1, 3 and 4. A prefix in
    // the document is passed over, which is how /r/a/b finds p:b, but a prefix in the path finds
    // nothing. A trailing // takes the elements below, so c// gives 4, the text of the inner b.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"/r/a/b", {"1", "2", "3"}},
        {"r/a/b[1]/", {"1", "3"}},
        {"/r/a[1]/b[2]", {"2"}},
        {"//b", {"1", "2", "3", "4"}},
        {"//b[1]", {"1", "3", "4"}},
        {"/r//a[2]///b", {"3", "4"}},
        {"/r/a[2]/c//", {"4"}},
        {"//@k", {"x\"y>", "w"}},
        {"/r/a/@j", {"z"}},
        {"/r/a/c", {"", "<b>4</b>"}},
        {"/r/a/p:b", {}},
        {"/r/a/k", {}},
        {"/a", {}},
        {"/", {}},
    };
    for (const auto& [path, values] : cases) {
        EXPECT_EQ(readXml(Document, XmlQuery(path)).getValues(path), values) << path;
    }
    // Text in the brackets that is no number surfaces as Boost's cast exception, not as an error
    // code in the result set.
    EXPECT_THROW(readXml(Document, XmlQuery("/r[x]")), boost::bad_lexical_cast);
    EXPECT_EQ(formatPath(parsePath("a[2]/b/@c")), "/a[2]/b/@c");
}

TEST(XmlQuery, GivesEachOccurrenceItsOwnSubResult)
{
    XmlQuery head("head", XmlQuery::NoLimit);
    head.addChild("@v");
    head.addChild("to[1]");
    head.addChild("to[1]/@id");
    head.addChild("more/info");
    XmlQuery block("/r/block", XmlQuery::NoLimit);
    block.addChild(head);
    const std::size_t data = block.addChild("data");

    const XmlResultSet result = readXml(R"(<r><block><head v="1"><to id="F">x</to><to id="L">y</to>)"
                                        R"(<more><info>a</info></more><more><info>b</info></more></head></block>)"
                                        R"(<block/><block><data><x>&lt;</x></data><head v="3"/><data/></block></r>)",
                                        XmlQuery::rootOf(block));
    // The empty second block still counts, so positions in this list match the order in the
    // document.
    const std::vector<XmlResultSet> blocks = result.getSubResults(0);
    ASSERT_EQ(blocks.size(), 3);

    const XmlResultSet first = blocks[0].getSubResult("head");
    EXPECT_EQ(first.getValue("@v") + first.getValue("to[1]") + first.getValue("to[1]/@id"), "1xF");
    EXPECT_THAT(first.getValues("more/info"), ElementsAre("a", "b"));
    // nullopt marks an absent element; an empty one has the raw value "", as the second data of
    // the last block shows.
    EXPECT_EQ(blocks[0].getRawValue(data), std::nullopt);

    EXPECT_EQ(blocks[1].getSubResult("head").getErrorCode(), XmlError::NoResults);
    EXPECT_EQ(blocks[1].getSubResult("head").getValue("@v"), "");

    EXPECT_EQ(blocks[2].getSubResult("head").getValue("@v"), "3");
    EXPECT_FALSE(blocks[2].getSubResult("head").hasValue("more/info"));
    EXPECT_THAT(blocks[2].getRawValues(data), ElementsAre("<x>&lt;</x>", ""));
    EXPECT_EQ(blocks[2].getRawElement(data, 1), "<data/>");
    EXPECT_EQ(blocks[2].getRawElement(data, 2), std::nullopt);
    EXPECT_EQ(blocks[2].getSubResult(data).getErrorMessage(), "No results");
    EXPECT_EQ(blocks[2].getValueCount(7), 0);
}

TEST(XmlQuery, LimitsCountForEachParentAndCoverWhatLiesBelow)
{
    // The count for b starts again in the next a, so 1 and 3 are found and 2 is not. The third a
    // lies beyond the limit of 2, and its b goes with it.
    XmlQuery a("/r/a", 2);
    a.addChild("b", 1);
    XmlQuery query = XmlQuery::rootOf(a);
    query.addChild("/r/z"); // Keeps the parse going.

    const XmlResultSet result = readXml("<r><a><b>1</b><b>2</b></a><a><b>3</b></a><a><b>4</b></a></r>", query);
    const std::vector<XmlResultSet> occurrences = result.getSubResults(0);
    ASSERT_EQ(occurrences.size(), 2);
    EXPECT_THAT(occurrences[0].getValues(0), ElementsAre("1"));
    EXPECT_THAT(occurrences[1].getValues(0), ElementsAre("3"));
}

TEST(XmlQuery, ValuesCarryTheDeclarationsOfTheirOwnElement)
{
    constexpr std::string_view Document = R"(<r xmlns="d" xmlns:p='u&amp;'><p:a k="v"/><a k="w" xmlns:q="x"/></r>)";
    EXPECT_THAT(readXml(Document, XmlQuery("/r")).getNamespaceDecls(0),
                ElementsAre(ElementsAre(Pair("", "d"), Pair("p", "u&"))));
    // An attribute value brings the declarations on the element that bears it. The first a has
    // none of its own, and those inherited from r are left out.
    EXPECT_THAT(readXml(Document, XmlQuery("/r/a/@k")).getNamespaceDecls(0),
                ElementsAre(IsEmpty(), ElementsAre(Pair("q", "x"))));
}

TEST(XmlValues, AreDecodedButNeverTrimmed)
{
    // Decoding runs once, so an escaped ampersand before "lt;" does not turn into "<". CDATA
    // content is literal, comments vanish, and tags and processing instructions stay. One unknown,
    // unfinished or out-of-range reference empties the whole result, as 110000 does, one past the
    // last code point 10FFFF.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {" a\r\n", " a\r\n"},
        {"&amp;&LT;&gt;&quot;&apos;&amp;lt;", "&<>\"'&lt;"},
        {"&#65;&#xe9;&#x10000;&#0000000000066;", "Aé\U00010000B"},
        {"<![CDATA[A & B <!--&lt;]]>&lt;", "A & B <!--&lt;<"},
        {"a<!-- & <![CDATA[ -->b", "ab"},
        {"<x>1</x><?p & ?>", "<x>1</x><?p & ?>"},
        {"a&nbsp;b", ""},
        {"a&#X41;", ""},
        {"a&#x110000;", ""},
        {"a&#65", ""},
        {"a&", ""},
    };
    for (const auto& [raw, decoded] : cases) {
        EXPECT_EQ(decodeXmlValue(raw), decoded) << raw;
    }
    // A reference without digits throws instead of giving the empty text.
    EXPECT_THROW(decodeXmlValue("&#x;"), XmlResultSet::ParseException);
}

} // namespace
} // namespace zaro::util::xml
