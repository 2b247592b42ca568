#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace zaro::util::xml {

/// The values wanted from a document, as a tree of paths. A child's path continues its parent's; the root's is unused.
///
/// A path has steps between slashes: `name`, `name[2]` for the second child of that name, `@name` for an attribute,
/// and the empty step of `//` for any number of levels. Names are local names. A leading slash means nothing.
class XmlQuery {
public:
    static constexpr int NoLimit = -1;

    /// A root.
    XmlQuery() = default;
    /// A node that collects at most `limit` values for each occurrence of its parent.
    XmlQuery(std::string path, int limit) : path_(std::move(path)), limit_(limit) {}
    /// A root whose only child has this path. For a node, name the limit too.
    explicit XmlQuery(std::string childPath) { addChild(std::move(childPath)); }

    /// A root with this child.
    static XmlQuery rootOf(XmlQuery child)
    {
        XmlQuery root;
        root.addChild(std::move(child));
        return root;
    }

    /// Returns the child's index, which is its row in the result set.
    std::size_t addChild(XmlQuery child)
    {
        children_.push_back(std::move(child));
        return children_.size() - 1;
    }
    std::size_t addChild(std::string path, int limit = NoLimit) { return addChild(XmlQuery(std::move(path), limit)); }
    std::size_t add(XmlQuery child) { return addChild(std::move(child)); }

    const std::string& getPath() const { return path_; }
    int getLimit() const { return limit_; }
    const std::vector<XmlQuery>& getChildren() const { return children_; }

private:
    std::string path_ = "/";
    int limit_ = NoLimit;
    std::vector<XmlQuery> children_;
};

} // namespace zaro::util::xml
