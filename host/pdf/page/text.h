#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tolvaren::host::pdf {

inline constexpr char WinAnsiEllipsis = '\x85';

/// A character that WinAnsi lacks becomes "?", and a control character other than the line feed a blank.
std::string toWinAnsi(std::string_view utf8);

/// The widths of a font's WinAnsi characters, at a size of 1.
struct FontMetrics {
    double width(char character) const { return widths[static_cast<unsigned char>(character)]; }
    double width(std::string_view text) const;

    std::array<double, 256> widths{};
};

/// Breaks at line feeds and blanks, and within a word that is wider than the line. Every line takes a character at
/// least.
std::vector<std::string_view> wrap(std::string_view winAnsi, const FontMetrics& font, double width);

} // namespace tolvaren::host::pdf
