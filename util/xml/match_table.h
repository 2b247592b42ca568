#pragma once

#include "util/xml/query.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zaro::util::xml {

/// A position in a document. It is small because a table may hold millions.
using Offset = std::uint32_t;

/// All that a query found, in two flat lists for each query node; result sets are views of it.
///
/// A scope is one occurrence of a node that has children. Every value and every scope names the scope of the parent
/// node that it lies in. These numbers ascend, so a row is a run of entries that a binary search finds.
class MatchTable {
public:
    using Index = std::uint32_t;
    static constexpr Index Root = 0;

    struct Match {
        Offset tagBegin = 0; ///< Of the element that carries the value.
        Offset valueBegin = 0;
        Offset valueEnd = 0;
        Offset elementEnd = 0; ///< 0 for an attribute.
        Index parentScope = 0;
    };

    struct Node {
        std::string path;
        std::size_t limit = 0;
        Index parent = Root;
        std::vector<Index> children;
        std::vector<Match> matches;
        std::vector<Index> scopes; ///< For each scope, the parent's.
        std::size_t taken = 0;     ///< The matches within the parent's last scope.
        bool scopeOpen = false;
    };

    /// Numbers the nodes so that parents come before their children.
    MatchTable(std::string_view document, const XmlQuery& query);

    const std::vector<Node>& nodes() const { return nodes_; }
    std::string_view text(std::size_t begin, std::size_t end) const;

    /// Takes the match unless the node, or one above it, has reached its limit. It ends the node's scope.
    bool record(Index index, Match match);

    /// Whether every node has a limit and no further match would be taken.
    bool isComplete() const;

private:
    Index addNode(const XmlQuery& query, Index parent);
    /// Starts the node's row in the current occurrence of its parent. False when that occurrence is beyond a limit.
    bool ensureRow(Index index) { return openScope(nodes_[index].parent); }
    bool hasRoom(Index index);
    bool openScope(Index index);
    void closeScope(Index index);
    Index parentScope(Index index) const;

    std::string_view document_;
    std::vector<Node> nodes_;
    bool allLimited_ = true;
};

} // namespace zaro::util::xml
