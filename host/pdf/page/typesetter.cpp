/*
 * Works out where the atoms of a print template lie, in millimetres, and records them as marks.
 * `append` stacks an atom below what the strip holds and passes it to `set`, which adds the atom's
 * own offset and hands texts and rows on to `setText` and `setRow`. A row calls `set` again for
 * its elements, so rows nest. These three return the foot they reached, from which the caller
 * derives the next place and the height of the row.
 */
#include "host/pdf/page/typesetter.h"

#include <algorithm>

namespace tolvaren::host::pdf {

using namespace zaro::print2;

namespace {

constexpr double MinFontSize = 1;
constexpr double MaxFontSize = 72;
constexpr double MaxLineHeight = 40;
constexpr double MaxLineWidth = 20;
constexpr double LineSpacing = 1.3;

/// Refuses what is not a number, too.
double within(double value, double minimum, double maximum, const std::string_view what)
{
    // For NaN both comparisons are false, so the negated test throws. Asking whether the value
    // lies below or above the limits would let it through.
    if (!(value >= minimum && value <= maximum)) {
        throw PrintException("Die Druckvorlage verlangt " + std::string(what) + " ausserhalb des Moeglichen");
    }
    return value;
}

double vertical(double length)
{
    return within(length, 0, PageHeight, "eine Hoehe");
}

const DruckZeile* asRow(const DruckElement& element)
{
    return dynamic_cast<const DruckZeile*>(&element);
}

std::string withEllipsis(std::string_view line, const FontMetrics& font, double width)
{
    // All widths here are those at a size of 1. A line of 5 with an ellipsis of 1 in a room of 5.5
    // has an excess of 0.5, and loses characters from its end until that is used up. An empty line
    // leaves the ellipsis alone.
    for (double excess = font.width(line) + font.width(WinAnsiEllipsis) - width; excess > 0 && !line.empty();) {
        excess -= font.width(line.back());
        line.remove_suffix(1);
    }
    return std::string(line) + WinAnsiEllipsis;
}

} // namespace

double spaceBefore(const DruckElement& element)
{
    const DruckZeile* row = asRow(element);
    return row != nullptr ? vertical(row->platzDavor) : 0;
}

void Typesetter::append(const DruckElement& element, Strip& strip) const
{
    // With a height of 10, 2 after the last row and 3 before this one, the atom starts at 15. The
    // two spaces add up; neither swallows the other.
    const double top = strip.height > 0 ? strip.height + strip.spaceAfter + spaceBefore(element) : 0;
    strip.height = set(element, margins_.left, top, strip.marks);
    const DruckZeile* row = asRow(element);
    strip.spaceAfter = row != nullptr ? vertical(row->platzDanach) : 0;
}

double Typesetter::set(const DruckElement& element, double x, double y, Marks& marks) const
{
    x = within(x + element.position.x, 0, PageWidth, "eine Position");
    y += vertical(element.position.y);
    if (const auto* text = dynamic_cast<const DruckText*>(&element)) {
        return setText(*text, x, y, marks);
    }
    if (const DruckZeile* row = asRow(element)) {
        return setRow(*row, x, y, marks);
    }
    if (const auto* area = dynamic_cast<const DruckFlaeche*>(&element)) {
        // The height stays 0 until `setRow` knows the foot of the row.
        marks.push_back({.x = x, .y = y, .width = width(area->breite, x), .colour = area->farbe});
    } else if (const auto* line = dynamic_cast<const DruckLinie*>(&element)) {
        // The thickness comes in points, the length in millimetres.
        const double thickness = within(line->staerke, 0, MaxLineWidth, "eine Linienstaerke") / PointsPerMillimetre;
        if (dynamic_cast<const DruckLinieSenkrecht*>(line) != nullptr) {
            marks.push_back({x, y, thickness, vertical(line->laenge), line->farbe});
        } else {
            marks.push_back({x, y, width(line->laenge, x), thickness, line->farbe});
        }
        return y + marks.back().height;
    }
    return y;
}

double Typesetter::setRow(const DruckZeile& row, double x, double y, Marks& marks) const
{
    double foot = y + vertical(row.mindesthoehe);
    double belowRows = y;
    std::vector<std::size_t> areas;
    for (const auto& element : row.elemente) {
        if (const DruckZeile* inner = asRow(*element)) {
            // An inner row goes below the latest one, or with `daneben` back to the top of the
            // outer row. If the first ends at 30 and a `daneben` row at 10, a third starts at 10,
            // while the foot stays at 30.
            const double top = (inner->daneben ? y : belowRows) + vertical(inner->platzDavor);
            belowRows = set(*inner, x, top, marks) + vertical(inner->platzDanach);
            foot = std::max(foot, belowRows);
            continue;
        }
        if (dynamic_cast<const DruckFlaeche*>(element.get()) != nullptr) {
            // An index, because further marks may move the vector's contents.
            areas.push_back(marks.size());
        }
        foot = std::max(foot, set(*element, x, y, marks));
    }
    for (const std::size_t area : areas) {
        // Areas are stretched last, when every element has had its say on the foot. That includes
        // the area's own `y`, so the height is never negative.
        marks[area].height = foot - marks[area].y;
    }
    return foot;
}

double Typesetter::setText(const DruckText& text, double x, double y, Marks& marks) const
{
    const double em = within(text.schriftgroesse, MinFontSize, MaxFontSize, "eine Schrift") / PointsPerMillimetre;
    const double wantedHeight = within(text.zeilenhoehe, 0, MaxLineHeight, "eine Zeilenhoehe");
    const double lineHeight = wantedHeight > 0 ? std::max(wantedHeight, em) : em * LineSpacing;
    const double available = width(text.breite, x);
    const double share = text.ausrichtung == Ausrichtung::Links ? 0 : text.ausrichtung == Ausrichtung::Mitte ? 0.5 : 1;
    const FontMetrics& font = document_.font(text.fett);

    const std::string encoded = toWinAnsi(text.text);
    std::vector<std::string_view> lines = wrap(encoded, font, available / em);
    budget_.spend(lines.size() * WorkBudget::Step);
    // `lines.back()` will point into this string, so it has to live until the marks are made.
    std::string shortened;
    if (text.maxZeilen > 0 && std::ssize(lines) > text.maxZeilen) {
        lines.resize(text.maxZeilen);
        lines.back() = shortened = withEllipsis(lines.back(), font, available / em);
    }

    for (const std::string_view line : lines) {
        if (!line.empty()) {
            const double used = font.width(line) * em;
            // With 100 available and 60 used, the text moves by 0, 20 or 40 for left, centre or
            // right. An empty line leaves no mark but still takes its height.
            marks.push_back({x + share * (available - used), y, used, lineHeight, text.farbe, std::string(line),
                             text.schriftgroesse, text.fett});
        }
        y += lineHeight;
    }
    return y;
}

double Typesetter::width(double wanted, double x) const
{
    // A width of 0 means "up to the right margin", and throws if `x` is already beyond it. A given
    // width may reach into the margin, but not past the edge of the page.
    return within(wanted != 0 ? wanted : PageWidth - margins_.right - x, 0, PageWidth - x, "eine Breite");
}

} // namespace tolvaren::host::pdf
