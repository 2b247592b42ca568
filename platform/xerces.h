#pragma once

#include <xercesc/sax2/SAX2XMLReader.hpp>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace tolvaren::platform {

/// Readers refuse documents that nest deeper, since their work and memory grow with the depth.
inline constexpr std::size_t MaxXmlDepth = 64;

/// Initialises Xerces once for this program or module, and terminates it at exit or unload.
/// Xerces counts its users without a lock, so a module and its host each call this before threads start.
void initializeXerces();

/// The only source of XML parsers: namespace-aware, not validating, and unable to reach anything but its input.
/// A DOCTYPE is a fatal error: it goes to the error handler and, unless that throws, is thrown as `SAXParseException`.
std::unique_ptr<xercesc::SAX2XMLReader> makeSaxReader();

/// A text of the parser as UTF-8; a null pointer is the empty text.
std::string toUtf8(const XMLCh* text);

/// Malformed UTF-8 throws `xercesc::XMLException`.
std::u16string toUtf16(std::string_view text);

} // namespace tolvaren::platform
