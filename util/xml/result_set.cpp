#include "util/xml/result_set.h"

#include "util/xml/match_table.h"
#include "util/xml/raw_text.h"

#include <algorithm>
#include <span>

namespace zaro::util::xml {
namespace {

using Match = MatchTable::Match;

NamespaceDecls declarationsIn(std::string_view startTag)
{
    constexpr std::string_view Prefixed = "xmlns:";
    NamespaceDecls declarations;
    while (const std::optional<RawAttribute> attribute = nextAttribute(startTag)) {
        const std::string_view name = attribute->qualifiedName;
        if (name == "xmlns" || name.starts_with(Prefixed)) {
            declarations.emplace(name.substr(std::min(Prefixed.size(), name.size())), decodeXmlValue(attribute->value));
        }
    }
    return declarations;
}

template <typename Convert>
auto convertAll(std::span<const Match> matches, Convert convert)
{
    std::vector<std::invoke_result_t<Convert, Match>> results(matches.size());
    std::ranges::transform(matches, results.begin(), convert);
    return results;
}

} // namespace

/// The part of one node's lists that lies in the set's scope.
struct XmlResultSet::Row {
    MatchTable::Index node = MatchTable::Root;
    std::span<const Match> matches;
    MatchTable::Index firstScope = 0;
    std::size_t scopeCount = 0;

    static Row of(const MatchTable& table, MatchTable::Index index, MatchTable::Index scope)
    {
        const MatchTable::Node& lists = table.nodes()[index];
        const auto [first, last] = std::equal_range(lists.scopes.begin(), lists.scopes.end(), scope);
        return {.node = index,
                .matches = {std::ranges::lower_bound(lists.matches, scope, {}, &Match::parentScope),
                            std::ranges::upper_bound(lists.matches, scope, {}, &Match::parentScope)},
                .firstScope = static_cast<MatchTable::Index>(first - lists.scopes.begin()),
                .scopeCount = static_cast<std::size_t>(last - first)};
    }
};

XmlResultSet::XmlResultSet(std::shared_ptr<const MatchTable> table, bool encodingDeclared, XmlError code,
                           std::string message)
    : table_(std::move(table)), code_(code), encodingDeclared_(encodingDeclared), message_(std::move(message))
{}

std::size_t XmlResultSet::getValueCount(RowKey row) const
{
    return findRow(row).matches.size();
}

std::string XmlResultSet::getValue(RowKey row) const
{
    try {
        return decodeXmlValue(getRawValue(row).value_or(""));
    } catch (ParseException& error) {
        error.setPath(table_->nodes()[findRow(row).node].path);
        throw;
    }
}

std::vector<std::string> XmlResultSet::getValues(RowKey row) const
{
    return convertAll(findRow(row).matches, [&](const Match& match) {
        return decodeXmlValue(table_->text(match.valueBegin, match.valueEnd));
    });
}

std::optional<XmlSpan> XmlResultSet::getRawValue(RowKey row) const
{
    const std::span<const Match> matches = findRow(row).matches;
    if (matches.empty()) {
        return std::nullopt;
    }
    return table_->text(matches.front().valueBegin, matches.front().valueEnd);
}

std::vector<XmlSpan> XmlResultSet::getRawValues(RowKey row) const
{
    return convertAll(findRow(row).matches,
                      [&](const Match& match) { return table_->text(match.valueBegin, match.valueEnd); });
}

std::optional<XmlSpan> XmlResultSet::getRawElement(RowKey row, std::size_t occurrence) const
{
    const std::span<const Match> matches = findRow(row).matches;
    if (occurrence >= matches.size()) {
        return std::nullopt;
    }
    return table_->text(matches[occurrence].tagBegin, matches[occurrence].elementEnd);
}

std::vector<NamespaceDecls> XmlResultSet::getNamespaceDecls(RowKey row) const
{
    return convertAll(findRow(row).matches, [&](const Match& match) {
        return declarationsIn(table_->text(match.tagBegin, std::string_view::npos));
    });
}

XmlResultSet XmlResultSet::getSubResult(RowKey row) const
{
    const Row found = findRow(row);
    if (found.scopeCount == 0) {
        return {nullptr, encodingDeclared_, XmlError::NoResults, "No results"};
    }
    return subResult(found.node, found.firstScope);
}

std::vector<XmlResultSet> XmlResultSet::getSubResults(RowKey row) const
{
    const Row found = findRow(row);
    std::vector<XmlResultSet> results;
    results.reserve(found.scopeCount);
    for (MatchTable::Index i = 0; i < found.scopeCount; ++i) {
        results.push_back(subResult(found.node, found.firstScope + i));
    }
    return results;
}

XmlResultSet::Row XmlResultSet::findRow(RowKey row) const
{
    if (!table_) {
        return {};
    }
    const std::vector<MatchTable::Index>& children = table_->nodes()[node_].children;
    if (const auto* index = std::get_if<std::size_t>(&row.key)) {
        return *index < children.size() ? Row::of(*table_, children[*index], scope_) : Row();
    }
    for (const MatchTable::Index child : children) {
        if (table_->nodes()[child].path == std::get<std::string_view>(row.key)) {
            if (const Row found = Row::of(*table_, child, scope_); !found.matches.empty() || found.scopeCount != 0) {
                return found;
            }
        }
    }
    return {};
}

XmlResultSet XmlResultSet::subResult(std::uint32_t node, std::uint32_t scope) const
{
    XmlResultSet result(table_, encodingDeclared_);
    result.node_ = node;
    result.scope_ = scope;
    return result;
}

} // namespace zaro::util::xml
