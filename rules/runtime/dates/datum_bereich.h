#pragma once

#include "rules/runtime/dates/datums_wert.h"

#include <span>
#include <string_view>

namespace dravikrules_39_0 {

/// What it means when a range without years ends before it begins.
enum class BereichsOption {
    GleichesJahr = 0,
    EndeImFolgejahr = 1,
    AnfangImVorjahr = 2,
};

/// Something of each end of a range.
template <typename T>
struct Enden {
    T anfang;
    T ende;

    bool operator==(const Enden&) const = default;
};

/// Views of what stands before and after the first separator; the end is empty when the separator is missing.
/// An empty separator splits in the middle.
Enden<std::string_view> teileBereich(std::string_view wert, std::string_view trenner);

/// The years in which the two ends lie. Unless the option is `GleichesJahr`, throws as `parseDatumStreng` does.
Enden<int> pruefeDatumsFormat(Enden<std::string_view> teile, std::string_view format, BereichsOption option, int jahr,
                              bool mitAngleichen);

/// Both ends, each normalised with its own year. Throws as `pruefeDatumsFormat` does.
Enden<DatumsWert> parseDatumBereich(std::string_view wert, std::string_view trenner, std::string_view format,
                                    bool mitAngleichen, int jahr, BereichsOption option);

/// A period that includes both of its ends.
class DatumBereich {
public:
    /// Throws `std::runtime_error` for an empty date.
    DatumBereich(DatumZeit anfang, DatumZeit ende);

    bool istGueltig() const { return anfang_ <= ende_; }

    /// A range that is not valid overlaps nothing.
    bool ueberschneidet(const DatumBereich& anderer) const;
    bool ueberschneidetEinen(std::span<const DatumBereich> andere) const;

private:
    DatumZeit anfang_;
    DatumZeit ende_;
};

} // namespace dravikrules_39_0
