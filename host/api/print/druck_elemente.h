#pragma once

#include "host/api/visibility.h"

#include <memory>
#include <string>
#include <vector>

// The atoms that a page is made of. Lengths are millimetres; font sizes and line widths are points.
namespace zaro::print2 {

using DruckPosition = double;

/// The upper left corner of an atom, from that of the row that holds it.
struct DruckPosInfo {
    DruckPosition x = 0;
    DruckPosition y = 0;

    bool operator==(const DruckPosInfo&) const = default;
};

/// 0xRRGGBB.
using Farbe = unsigned;

enum class Ausrichtung { Links, Mitte, Rechts };

struct TOLVAREN_API DruckElement {
    virtual ~DruckElement();

    DruckPosInfo position;
    Farbe farbe = 0;
};

/// Wraps within its width, and makes its row as high as it needs.
struct TOLVAREN_API DruckText : DruckElement {
    ~DruckText() override;

    std::string text;
    DruckPosition breite = 0; ///< 0: up to the right margin.
    double schriftgroesse = 9;
    DruckPosition zeilenhoehe = 0; ///< 0: to suit the font. Texts of one line height share their baselines.
    bool fett = false;
    Ausrichtung ausrichtung = Ausrichtung::Links;
    int maxZeilen = 0; ///< A longer text ends in an ellipsis. 0: no limit.
};

struct TOLVAREN_API DruckLinie : DruckElement {
    ~DruckLinie() override;

    DruckPosition laenge = 0;
    double staerke = 0;
};

struct TOLVAREN_API DruckLinieWaagrecht : DruckLinie {
    ~DruckLinieWaagrecht() override;
};

struct TOLVAREN_API DruckLinieSenkrecht : DruckLinie {
    ~DruckLinieSenkrecht() override;
};

/// A background that reaches down to the foot of its row.
struct TOLVAREN_API DruckFlaeche : DruckElement {
    ~DruckFlaeche() override;

    DruckPosition breite = 0; ///< 0: up to the right margin.
};

/// Atoms that stay on one page unless they are higher than a page. Rows within a row stand one below the other.
struct TOLVAREN_API DruckZeile : DruckElement {
    ~DruckZeile() override;

    /// The new atom lives as long as the row.
    template <class Element, class... Arguments>
    Element& add(Arguments&&... arguments)
    {
        elemente.push_back(std::make_unique<Element>(std::forward<Arguments>(arguments)...));
        return static_cast<Element&>(*elemente.back());
    }

    std::vector<std::unique_ptr<DruckElement>> elemente;
    DruckPosition platzDavor = 0;
    DruckPosition platzDanach = 0;
    DruckPosition mindesthoehe = 0;
    bool mitNaechster = false; ///< No page ends between this row and the next.
    bool neueSeite = false;
    bool daneben = false; ///< Within a row: starts at its top again, as a further column.
};

} // namespace zaro::print2
