#pragma once

#include "platform/xerces.h"
#include "util/xml/match_table.h"
#include "util/xml/parse/document_limits.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zaro::util::xml {

struct OpenElement {
    std::string name; ///< Kept only for a later call.
    int occurrence = 0;
    Offset tagBegin = 0;
    Offset contentBegin = 0;
    /// Only of the names whose occurrence a pattern asks for, unless a later call may ask for others.
    std::map<std::string, int, std::less<>> childCounts;
};

/// Where a parse stands. It outlasts the handlers, of which each call has its own.
struct ParseState {
    /// A later call may go on with another query, so no element can be passed over.
    bool resumable = false;
    DocumentLimits limits;
    std::unique_ptr<xercesc::SAX2XMLReader> reader;
    std::string_view document;
    std::size_t origin = 0;
    /// Where the current token begins; each step of the reader takes one token.
    Offset stepOffset = 0;
    /// The document itself comes first.
    std::vector<OpenElement> openElements{1};

    /// Just behind what the reader has taken, and never outside the document.
    Offset sourceOffset() const
    {
        return static_cast<Offset>(
            std::clamp<std::size_t>(origin + reader->getSrcOffset(), stepOffset, document.size()));
    }
};

} // namespace zaro::util::xml
