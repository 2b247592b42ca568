#pragma once

#include "host/api/print/druck_elemente.h"

#include <string>
#include <vector>

// What is left of the atoms once they have their place. Lengths are millimetres, from the upper left.
namespace tolvaren::host::pdf {

inline constexpr double PageWidth = 210;
inline constexpr double PageHeight = 297;
inline constexpr double PointsPerMillimetre = 72 / 25.4;

/// One line of text or, without a text, a filled rectangle.
struct Mark {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    zaro::print2::Farbe colour = 0;
    std::string text; ///< In WinAnsi.
    double fontSize = 0;
    bool bold = false;
};

using Marks = std::vector<Mark>;

} // namespace tolvaren::host::pdf
