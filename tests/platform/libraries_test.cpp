/*
 * Pins down how the wrappers around the XML, Unicode, regex and compression libraries treat
 * awkward input. Refusal shows up as an exception in the XML reader, a replacement character in
 * the UTF-8 conversion, false in the regex match and an empty optional in decompression.
 */
#include "platform/compression.h"
#include "platform/regex.h"
#include "platform/utf8.h"
#include "platform/xerces.h"

#include <gtest/gtest.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>

namespace tolvaren::platform {
namespace {

void parse(std::string_view xml)
{
    const auto reader = makeSaxReader();
    reader->parse(xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "test"));
}

TEST(SaxReader, RefusesEveryDoctype)
{
    EXPECT_NO_THROW(parse("<a/>"));
    for (const char* xml : {"<!DOCTYPE a><a/>", R"(<!DOCTYPE a SYSTEM "/etc/passwd"><a/>)",
                            R"(<!DOCTYPE a [<!ENTITY e SYSTEM "/etc/passwd">]><a>&e;</a>)"}) {
        EXPECT_THROW(parse(xml), xercesc::SAXParseException) << xml;
    }
}

TEST(Utf8, ConvertsEveryLengthBothWays)
{
    EXPECT_EQ(toUtf8(u"aä€😀z"), "aä€😀z");
    EXPECT_EQ(toUtf16("aä€😀z"), u"aä€😀z");
    // A lone high surrogate has no UTF-8 form; it becomes U+FFFD and the text before it is kept.
    EXPECT_EQ(toUtf8(u"a\xD800"), "a\uFFFD");
}

TEST(Regex, MatchesSubjectsBeyondTheJitStack)
{
    const Regex regex("(a|b)*", {.whole = true});
    EXPECT_TRUE(RegexMatch(regex).matchesWhole(std::string(99'999, 'a')));
    // The byte 0xFF cannot occur in UTF-8, and such a subject counts as no match.
    EXPECT_FALSE(RegexMatch(regex).matchesWhole("a\xFF"));
}

TEST(Compression, RefusesDamagedStreamsAndWrongSizes)
{
    const std::string bytes = compress("Vorsteuer");
    EXPECT_EQ(uncompress({bytes, 9}), "Vorsteuer");
    // The stated size must be exact: the text has 9 bytes, so 8 and 10 are both refused.
    EXPECT_EQ(uncompress({bytes, 8}), std::nullopt);
    EXPECT_EQ(uncompress({bytes, 10}), std::nullopt);
    EXPECT_EQ(uncompress({std::string_view(bytes).substr(1), 9}), std::nullopt);
}

} // namespace
} // namespace tolvaren::platform
