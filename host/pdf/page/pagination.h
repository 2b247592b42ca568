#pragma once

#include "host/pdf/page/typesetter.h"

#include <functional>

namespace tolvaren::host::pdf {

inline constexpr int MaxPages = 999;

/// What stands above and below the body of a page.
struct Frame {
    zaro::print2::DruckZeile header;
    zaro::print2::DruckZeile footer;
};

/// Fills the frame of a page. It is asked twice: with `MaxPages` for the room that it takes, then with the real count.
using FrameSource = std::function<void(int page, int pageCount, Frame& frame)>;

/// Sets the rows of the body one below the other, on as many pages as they need.
void writePages(const zaro::print2::DruckZeile& body, const FrameSource& frames, const Margins& margins,
                WorkBudget& budget, Document& document);

} // namespace tolvaren::host::pdf
