#include "util/xml/match_table.h"

#include <algorithm>

namespace zaro::util::xml {

MatchTable::MatchTable(std::string_view document, const XmlQuery& query) : document_(document)
{
    addNode(query, Root);
    nodes_[Root].scopes.push_back(0);
    nodes_[Root].scopeOpen = true;
}

MatchTable::Index MatchTable::addNode(const XmlQuery& query, Index parent)
{
    const auto index = static_cast<Index>(nodes_.size());
    nodes_.push_back({.path = query.getPath(), .limit = static_cast<std::size_t>(query.getLimit()), .parent = parent});
    nodes_.back().children.reserve(query.getChildren().size());
    for (const XmlQuery& child : query.getChildren()) {
        allLimited_ = allLimited_ && child.getLimit() != XmlQuery::NoLimit;
        const Index childIndex = addNode(child, index);
        nodes_[index].children.push_back(childIndex);
    }
    return index;
}

std::string_view MatchTable::text(std::size_t begin, std::size_t end) const
{
    const std::string_view head = document_.substr(0, end);
    return head.substr(std::min(begin, head.size()));
}

bool MatchTable::record(Index index, Match match)
{
    if (!hasRoom(index)) {
        return false;
    }
    Node& node = nodes_[index];
    if (!node.children.empty()) {
        openScope(index); // An occurrence with nothing in it has a scope too.
        closeScope(index);
    }
    match.parentScope = parentScope(index);
    node.matches.push_back(match);
    ++node.taken;
    return true;
}

bool MatchTable::isComplete() const
{
    return allLimited_ && std::ranges::all_of(nodes_[Root].children,
                                              [&](Index child) { return nodes_[child].taken >= nodes_[child].limit; });
}

bool MatchTable::hasRoom(Index index)
{
    const Node& node = nodes_[index];
    return ensureRow(index) && node.taken < node.limit;
}

bool MatchTable::openScope(Index index)
{
    Node& node = nodes_[index];
    if (!node.scopeOpen && hasRoom(index)) {
        node.scopes.push_back(parentScope(index));
        node.scopeOpen = true;
        for (const Index child : node.children) {
            nodes_[child].taken = 0;
        }
    }
    return node.scopeOpen;
}

void MatchTable::closeScope(Index index)
{
    nodes_[index].scopeOpen = false;
    for (const Index child : nodes_[index].children) {
        closeScope(child);
    }
}

MatchTable::Index MatchTable::parentScope(Index index) const
{
    return static_cast<Index>(nodes_[nodes_[index].parent].scopes.size() - 1);
}

} // namespace zaro::util::xml
