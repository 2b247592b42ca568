/*
 * Hashes each pair into an open-addressing table made of three arrays: the slots hold entry
 * numbers, the entries hold hash, key and the range of their tuple, and the tuples lie back to
 * back in one vector. An insertion makes room first and then probes, a look-up only probes. Both
 * use `findePlatz`, whose loop is sure to end because at least half of the slots are free.
 */
#include "rules/runtime/run/tupel_tabelle.h"

#include <algorithm>
#include <bit>

namespace dravikrules_39_0 {
namespace {

constexpr std::size_t MindestAnzahl = 16;
constexpr std::size_t UeblicheTupelLaenge = 6;

std::uint64_t berechneHash(std::size_t schluessel, IndexSpan tupel)
{
    constexpr std::uint64_t GoldenerSchnitt = 0x9E3779B97F4A7C15;
    // The 1 keeps key 0 from starting at hash 0, where tuples of zeros would all hash to 0
    // whatever their length.
    std::uint64_t hash = (schluessel + 1) * GoldenerSchnitt;
    for (const long index : tupel) {
        hash = (hash + static_cast<std::uint64_t>(index)) * GoldenerSchnitt;
    }
    // Only the upper half depends on every bit, and the table reads the lower one.
    return std::rotl(hash, 32);
}

} // namespace

void TupelTabelle::reserviere(std::size_t anzahl)
{
    // Counts entries against twice as many slots. With 16 entries in 32 slots, the 17th asks for
    // 34 and gets 64.
    if (2 * anzahl <= plaetze_.size()) {
        return;
    }
    plaetze_.assign(std::bit_ceil(2 * anzahl), 0);
    eintraege_.reserve(plaetze_.size() / 2);
    tupel_.reserve(plaetze_.size() / 2 * UeblicheTupelLaenge);
    // The mask has changed, so each entry is placed anew from its stored hash. Numbers and tuples
    // stay as they are.
    for (std::uint32_t nummer = 0; nummer < eintraege_.size(); ++nummer) {
        const Eintrag& eintrag = eintraege_[nummer];
        plaetze_[findePlatz(eintrag.hash, eintrag.schluessel, getTupel(nummer))] = nummer + 1;
    }
}

std::pair<std::size_t, bool> TupelTabelle::fuegeEin(std::size_t schluessel, IndexSpan tupel)
{
    // Must come before the probe, since growing moves the slots. At the limit even a pair that is
    // already there makes the table grow.
    reserviere(std::max(size() + 1, MindestAnzahl));
    const std::uint64_t hash = berechneHash(schluessel, tupel);
    // The reference survives the two appends below, which touch only the other arrays.
    std::uint32_t& platz = plaetze_[findePlatz(hash, schluessel, tupel)];
    if (platz != 0) {
        return {platz - 1, false};
    }
    eintraege_.push_back(
        {hash, schluessel, static_cast<std::uint32_t>(tupel_.size()), static_cast<std::uint32_t>(tupel.size())});
    tupel_.insert(tupel_.end(), tupel.begin(), tupel.end());
    platz = static_cast<std::uint32_t>(size());
    return {platz - 1, true};
}

std::optional<std::size_t> TupelTabelle::finde(std::size_t schluessel, IndexSpan tupel) const
{
    // A table without entries may have no slots at all, and then the mask would be meaningless.
    const std::uint32_t platz = empty() ? 0 : plaetze_[findePlatz(berechneHash(schluessel, tupel), schluessel, tupel)];
    return platz == 0 ? std::nullopt : std::optional<std::size_t>(platz - 1);
}

IndexSpan TupelTabelle::getTupel(std::size_t nummer) const
{
    return IndexSpan(tupel_).subspan(eintraege_[nummer].anfang, eintraege_[nummer].laenge);
}

/// Where the pair is, or else where it belongs.
inline std::size_t TupelTabelle::findePlatz(std::uint64_t hash, std::size_t schluessel, IndexSpan tupel) const
{
    const std::size_t maske = plaetze_.size() - 1;
    std::size_t platz = hash & maske;
    // Probes slot by slot and wraps at the end. The stored hash is compared first, which spares
    // most tuple comparisons.
    for (; plaetze_[platz] != 0; platz = (platz + 1) & maske) {
        const std::size_t nummer = plaetze_[platz] - 1;
        const Eintrag& eintrag = eintraege_[nummer];
        if (eintrag.hash == hash && eintrag.schluessel == schluessel && std::ranges::equal(getTupel(nummer), tupel)) {
            break;
        }
    }
    return platz;
}

} // namespace dravikrules_39_0
