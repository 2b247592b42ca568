/*
 * Splits paths into steps and follows all patterns through the tree at once. A state says how many
 * steps of a pattern are done; the states of all open levels lie behind one another in one vector.
 * Entering derives a new level from the topmost one, and leaving cuts it off, so the two calls
 * must be paired. The questions about matches look at the topmost level only.
 */
#include "util/xml/parse/path_matcher.h"

#include "util/text/conversions.h"

#include <algorithm>

namespace zaro::util::xml {
namespace {

PathStep parseStep(std::string_view piece)
{
    if (piece.empty()) {
        return {.kind = StepKind::Descendant};
    }
    if (piece.starts_with('@')) {
        return {.name = std::string(piece.substr(1)), .kind = StepKind::Attribute};
    }
    const std::size_t open = piece.find('[');
    // Without an opening bracket the search starts at `npos` and fails too, so one test covers
    // both cases. The piece a[2] gives the name a and the index 2.
    const std::size_t close = piece.find(']', open);
    if (close == std::string_view::npos) {
        return {.name = std::string(piece)};
    }
    return {.name = std::string(piece.substr(0, open)),
            .index = fromString<int>(piece.substr(open + 1, close - open - 1))};
}

void appendSteps(std::vector<PathStep>& steps, std::string_view path)
{
    // Only one slash is dropped: //b leaves /b, whose empty first piece becomes the descendant
    // step. A lone slash gives no steps at all.
    path.remove_prefix(path.starts_with('/') ? 1 : 0);
    steps.reserve(steps.size() + std::ranges::count(path, '/') + 1);
    while (!path.empty()) {
        const std::string_view piece = path.substr(0, path.find('/'));
        steps.push_back(parseStep(piece));
        // The last piece has no slash behind it, hence the minimum.
        path.remove_prefix(std::min(piece.size() + 1, path.size()));
    }
}

} // namespace

std::vector<PathStep> parsePath(std::string_view path)
{
    std::vector<PathStep> steps;
    appendSteps(steps, path);
    return steps;
}

std::string formatPath(std::span<const PathStep> steps)
{
    std::string path;
    for (const PathStep& step : steps) {
        path += step.kind == StepKind::Descendant ? "//" : step.kind == StepKind::Attribute ? "/@" : "/";
        path += step.name;
        if (step.index != PathStep::NoIndex) {
            path += '[' + toString(step.index) + ']';
        }
    }
    return path;
}

PathMatcher::Pattern PathMatcher::add(std::string_view path)
{
    return add(parsePath(path));
}

PathMatcher::Pattern PathMatcher::add(Pattern prefix, std::string_view path)
{
    // Copies the steps, so the prefix must have been added before.
    std::vector<PathStep> steps = patterns_[prefix];
    appendSteps(steps, path);
    return add(std::move(steps));
}

PathMatcher::Pattern PathMatcher::add(std::vector<PathStep> steps)
{
    const Pattern pattern = patterns_.size();
    patterns_.push_back(std::move(steps));
    // Pattern numbers grow, which keeps the bottom level in ascending order.
    states_.push_back({pattern, 0});
    return pattern;
}

// Take the pattern //b, with a descendant step and then b. Entering a yields the states 0 and 1.
// Entering b below it yields 0, 1 and 2, and 2 is the full match.
void PathMatcher::enter(StepKind kind, std::string_view name, int occurrence)
{
    const std::size_t parentStart = levelStarts_.back();
    const std::size_t parentEnd = states_.size();
    levelStarts_.push_back(parentEnd);
    for (std::size_t i = parentStart; i < parentEnd; ++i) {
        // A copy, read by index, because `reach()` appends to the same vector and may move its
        // contents.
        State state = states_[i];
        const PathStep* step = nextStep(state);
        // A descendant step takes this level and stays, takes it and ends, or leaves it to the step behind.
        for (; step != nullptr && step->kind == StepKind::Descendant; step = nextStep(state)) {
            reach(state);
            ++state.step;
            reach(state);
        }
        if (step != nullptr && step->kind == kind && step->name == name &&
            (step->index == PathStep::NoIndex || step->index == occurrence)) {
            reach({state.pattern, state.step + 1});
        }
    }
}

// The test for an empty level keeps `back()` from being a state of the parent.
void PathMatcher::reach(State state)
{
    // States are reached in ascending runs, so one that is not beyond the last is there already.
    if (current().empty() || states_.back() < state) {
        states_.push_back(state);
    }
}

void PathMatcher::leave()
{
    states_.resize(levelStarts_.back());
    levelStarts_.pop_back();
}

const PathStep* PathMatcher::nextStep(State state) const
{
    const std::vector<PathStep>& steps = patterns_[state.pattern];
    return state.step < steps.size() ? &steps[state.step] : nullptr;
}

bool PathMatcher::matchPath(Pattern pattern) const
{
    const std::span<const State> states = current();
    // The search relies on the ascending order within a level.
    return std::binary_search(states.begin(), states.end(), State{pattern, patterns_[pattern].size()});
}

bool PathMatcher::matchesAny() const
{
    return std::ranges::any_of(current(), [&](State state) { return nextStep(state) == nullptr; });
}

// A step that waits for an attribute counts as well, so only a false answer is certain. That is
// enough for skipping a subtree.
bool PathMatcher::canMatchBelow() const
{
    return std::ranges::any_of(current(), [&](State state) { return nextStep(state) != nullptr; });
}

bool PathMatcher::canMatchAttribute() const
{
    return std::ranges::any_of(current(), [&](State state) {
        const PathStep* step = nextStep(state);
        // A descendant step can lead to an attribute too, as in //@id.
        return step != nullptr && step->kind != StepKind::Element;
    });
}

bool PathMatcher::needsOccurrence(std::string_view childName) const
{
    return std::ranges::any_of(current(), [&](State state) {
        const PathStep* step = nextStep(state);
        // Looks past descendant steps as `enter()` does, so that //b[2] asks for the count of b on
        // every level.
        for (; step != nullptr && step->kind == StepKind::Descendant; step = nextStep(state)) {
            ++state.step;
        }
        return step != nullptr && step->index != PathStep::NoIndex && step->name == childName;
    });
}

} // namespace zaro::util::xml
