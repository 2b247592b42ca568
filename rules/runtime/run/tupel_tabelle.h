#pragma once

#include "rules/runtime/data/indizes.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace dravikrules_39_0 {

/// A set of (number, index tuple) pairs that numbers them from 0 as they arrive. Every read of a rule ends here, so it
/// is a flat hash table: a look-up allocates nothing, and neither does an insertion once there is room.
class TupelTabelle {
public:
    void reserviere(std::size_t anzahl);

    /// The pair's number, and whether it is new.
    std::pair<std::size_t, bool> fuegeEin(std::size_t schluessel, IndexSpan tupel);
    std::optional<std::size_t> finde(std::size_t schluessel, IndexSpan tupel) const;

    std::size_t size() const { return eintraege_.size(); }
    bool empty() const { return eintraege_.empty(); }
    /// Valid until the next insertion.
    IndexSpan getTupel(std::size_t nummer) const;

private:
    struct Eintrag {
        std::uint64_t hash;
        std::size_t schluessel;
        std::uint32_t anfang;
        std::uint32_t laenge;
    };

    std::size_t findePlatz(std::uint64_t hash, std::size_t schluessel, IndexSpan tupel) const;

    std::vector<std::uint32_t> plaetze_; ///< An entry's number plus 1, or 0. A power of two, at most half full.
    std::vector<Eintrag> eintraege_;
    std::vector<long> tupel_;
};

} // namespace dravikrules_39_0
