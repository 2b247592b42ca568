/*
 * Covers two adapters for Xerces: an input source that joins several memory buffers into one byte
 * stream, and a transcoder between UTF-8 and Xerces strings.
 */
#include "rules/runtime/dxml/mem_buf_sequence.h"
#include "rules/runtime/dxml/universal_string_transcoder.h"

#include <gmock/gmock.h>
#include <xercesc/util/XMLException.hpp>

#include <array>

namespace dravikrules_39_0 {
namespace {

TEST(MemBufSequenceInputSource, IsReadAcrossItsBuffersAndFromTheStartByEachStream)
{
    MemBufSequenceInputSource quelle;
    for (const std::string_view puffer : {"ab", "", "cdefghi", "jk"}) {
        quelle.addBuffer(puffer);
    }
    // The second pass shows that a new stream starts at the first byte again, whatever an earlier
    // one has consumed.
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        const std::unique_ptr<xercesc::BinInputStream> strom(quelle.makeStream());
        const auto lies = [&] {
            std::array<XMLByte, 4> bytes{};
            const XMLSize_t anzahl = strom->readBytes(bytes.data(), bytes.size());
            return std::string(bytes.begin(), bytes.begin() + anzahl);
        };
        // A braced list is evaluated from left to right, so the four reads happen in this order.
        // The buffers hold 2 + 0 + 7 + 2 = 11 bytes; the third read returns only 3 and the fourth
        // none.
        EXPECT_THAT((std::array{lies(), lies(), lies(), lies()}), testing::ElementsAre("abcd", "efgh", "ijk", ""));
        EXPECT_EQ(strom->curPos(), 11U);
    }
}

TEST(UniversalStringTranscoder, ConvertsBothWaysAndRefusesMalformedBytes)
{
    const UniversalStringTranscoder transcoder;
    EXPECT_EQ(transcoder.toString(transcoder.toXMLString("Zähler €😀").c_str()), "Zähler €😀");
    EXPECT_EQ(transcoder.toString(nullptr), "");
    // The byte E4 announces a longer UTF-8 sequence, but an ordinary "h" follows.
    EXPECT_THROW(transcoder.toXMLString("Z\xE4hler"), xercesc::XMLException);
}

} // namespace
} // namespace dravikrules_39_0
