/*
 * Presents a list of memory blocks to the parser as one input. The source collects views, and each
 * stream it makes works on its own copy of that list, so reading one stream leaves the source
 * unchanged.
 */
#include "rules/runtime/dxml/mem_buf_sequence.h"

#include "platform/xerces.h"

#include <utility>

namespace dravikrules_39_0 {
namespace {

// Initialization must come first, because Xerces sets its global memory manager there and the base
// class constructor already needs it.
xercesc::MemoryManager* speicherverwaltung()
{
    tolvaren::platform::initializeXerces();
    return xercesc::XMLPlatformUtils::fgMemoryManager;
}

} // namespace

MemBufSequenceInputSource::MemBufSequenceInputSource(const XMLCh* systemId)
    : InputSource(systemId, speicherverwaltung())
{}

xercesc::BinInputStream* MemBufSequenceInputSource::makeStream() const
{
    return new BinMemSequenceInputStream(puffer_);
}

BinMemSequenceInputStream::BinMemSequenceInputStream(std::vector<std::string_view> puffer)
    : ungelesen_(std::move(puffer))
{}

XMLSize_t BinMemSequenceInputStream::readBytes(XMLByte* ziel, XMLSize_t maxAnzahl)
{
    XMLSize_t gelesen = 0;
    // With blocks of 3 and 5 bytes and room for 4, the first call takes 3 + 1 bytes and the next
    // the other 4. Used-up views stay in the list as empty ones and yield nothing, so the result 0
    // marks the end.
    for (std::string_view& rest : ungelesen_) {
        const std::size_t anzahl = rest.copy(reinterpret_cast<char*>(ziel + gelesen), maxAnzahl - gelesen);
        rest.remove_prefix(anzahl);
        gelesen += anzahl;
    }
    position_ += gelesen;
    return gelesen;
}

} // namespace dravikrules_39_0
