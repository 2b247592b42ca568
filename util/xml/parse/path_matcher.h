#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zaro::util::xml {

enum class StepKind { Element = 0, Attribute = 1, Descendant = 2 };

struct PathStep {
    static constexpr int NoIndex = -1;

    std::string name;
    int index = NoIndex;
    StepKind kind = StepKind::Element;
};

/// Reads the path syntax of `XmlQuery`. An index that is no number throws `boost::bad_lexical_cast`.
std::vector<PathStep> parsePath(std::string_view path);
std::string formatPath(std::span<const PathStep> steps);

/// Follows a walk through a document with several patterns at once. For each level it keeps the steps that may come
/// next, so the work for an element does not depend on its depth.
class PathMatcher {
public:
    /// Patterns are numbered from 0, and are all added before the walk begins.
    using Pattern = std::size_t;

    Pattern add(std::string_view path);
    /// A pattern that continues an earlier one.
    Pattern add(Pattern prefix, std::string_view path);

    /// Goes down to a child element or an attribute; `occurrence` matters only where `needsOccurrence` says so.
    void enter(StepKind kind, std::string_view name, int occurrence);
    void leave();

    /// Whether the pattern matches exactly where the walk stands.
    bool matchPath(Pattern pattern) const;
    bool matchesAny() const;
    bool canMatchBelow() const;
    bool canMatchAttribute() const;
    bool needsOccurrence(std::string_view childName) const;

private:
    /// How far one pattern has matched.
    struct State {
        Pattern pattern;
        std::size_t step;

        bool operator<(State other) const
        {
            return pattern != other.pattern ? pattern < other.pattern : step < other.step;
        }
    };

    Pattern add(std::vector<PathStep> steps);
    void reach(State state);
    std::span<const State> current() const { return std::span(states_).subspan(levelStarts_.back()); }
    /// Null when the whole pattern has matched.
    const PathStep* nextStep(State state) const;

    std::vector<std::vector<PathStep>> patterns_;
    std::vector<State> states_; ///< Level after level, each in ascending order.
    std::vector<std::size_t> levelStarts_{0};
};

} // namespace zaro::util::xml
