#pragma once

#include "host/api/print/components.h"
#include "host/api/print/placeable.h"
#include "host/pdf/template/classes.h"
#include "host/pdf/template/print_run.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tolvaren::host::pdf {

/// The named layouts under `formatvorlagen`. A layout is a sequence of:
/// - a registered element, which draws;
/// - `variable`, which sets a local variable;
/// - `bedingung`: when it does not hold, the rest of its sequence is left out;
/// - `alternativen`: the first `alternative` whose leading conditions hold;
/// - `vorlage` or `bedingtevorlage`: a nested sequence or, with `verwende`, the layout of that name, to which the other
///   attributes are local variables.
class Layouts {
public:
    /// Creates every element and condition, so that a fault shows whatever the declaration holds.
    /// The template must outlive the object.
    Layouts(const Node& root, const Classes& classes, PrintRun& run);

    /// Draws the layout that the attribute of the element names.
    void render(const Node& user, std::string_view attribute, zaro::print2::DruckZeile& container);

private:
    using Element = zaro::print2::output::pdf::XMLHaruBasePlaceable;
    using Condition = zaro::print2::formatting::finder::FormatConditionalAssignmentPredicate;

    struct Step {
        enum class Kind { Sequence, Call, Alternatives, Variable, Condition, Element };

        Kind kind = Kind::Sequence;
        const Node* node = nullptr;
        zaro::print2::BaseIntrusivePtr<Element> element;
        zaro::print2::BaseIntrusivePtr<Condition> condition;
        std::vector<Step> children;
    };
    class Children;

    Step compile(const Node& node, const Classes& classes) const;
    /// False when a leading condition did not hold.
    bool runSequence(const Step& parent, zaro::print2::DruckZeile& container);
    void runStep(const Step& step, zaro::print2::DruckZeile& container);
    bool holds(const Step& step);
    void draw(const Step& step, zaro::print2::DruckZeile& container);

    PrintRun& run_;
    std::map<std::string, std::string> classOfElement_;
    std::map<std::string, Step> layouts_;
    int depth_ = 0;
};

} // namespace tolvaren::host::pdf
