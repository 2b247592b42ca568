#pragma once

#include "host/pdf/page/document.h"
#include "host/pdf/work_budget.h"

namespace tolvaren::host::pdf {

/// The distances of everything printed from the edges of the page.
struct Margins {
    double left = 20;
    double right = 14;
    double top = 12;
    double bottom = 12;
};

/// Marks that belong together. They have their place across the page; `y` counts from the top of the strip.
struct Strip {
    Marks marks;
    double height = 0;
    double spaceAfter = 0; ///< Before whatever follows on the same page.
};

/// Turns atoms into marks. An atom that does not lie on the page, or whose measures are absurd, throws
/// `PrintException`.
class Typesetter {
public:
    Typesetter(const Document& document, const Margins& margins, WorkBudget& budget)
        : document_(document), margins_(margins), budget_(budget)
    {}

    /// Sets an atom below what the strip holds. The space before the first one is left to the caller.
    void append(const zaro::print2::DruckElement& element, Strip& strip) const;

private:
    // Each answers the foot of what it has set. `set` takes the corner of the enclosing row, the others their own.
    double set(const zaro::print2::DruckElement& element, double x, double y, Marks& marks) const;
    double setRow(const zaro::print2::DruckZeile& row, double x, double y, Marks& marks) const;
    double setText(const zaro::print2::DruckText& text, double x, double y, Marks& marks) const;
    double width(double wanted, double x) const;

    const Document& document_;
    Margins margins_;
    WorkBudget& budget_;
};

/// The space that a row asks for above itself; 0 for any other atom.
double spaceBefore(const zaro::print2::DruckElement& element);

} // namespace tolvaren::host::pdf
