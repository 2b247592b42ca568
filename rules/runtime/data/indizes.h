#pragma once

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <compare>
#include <span>
#include <string_view>

namespace dravikrules_39_0 {

// Occurrences and Untersachbereiche count from 1; the values below are codes.

/// In a pattern or restriction: any occurrence, any Untersachbereich.
inline constexpr int IndexBeliebig = 0;
/// In a template: the value that the current iteration state has at this position.
inline constexpr int IndexAusZustand = -1;
/// The field lies in no Untersachbereich.
inline constexpr int KeinUntersachbereich = -2;
/// The occurrence is named by a key: the identifier's semantic index.
inline constexpr int IndexSemantisch = -4;
/// The key of a semantic index names no occurrence.
inline constexpr int IndexNichtGefunden = -5;
/// In a template or iteration: the position that runs over keys. It becomes `IndexSemantisch` in an identifier.
inline constexpr int IndexSchluesselPosition = -6;

/// A borrowed index tuple.
using IndexSpan = std::span<const long>;

/// Lexicographic; a prefix comes first.
inline std::strong_ordering vergleicheIndizes(IndexSpan a, IndexSpan b)
{
    return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end());
}

/// An index tuple, one entry for each level of a path. Tuples of the depth that forms have need no allocation.
class Indizes : public boost::container::small_vector<long, 7> {
public:
    using small_vector::small_vector;
    explicit Indizes(IndexSpan indizes) : small_vector(indizes.data(), indizes.data() + indizes.size()) {}

    operator IndexSpan() const { return {data(), size()}; }

    friend bool operator==(const Indizes& a, const Indizes& b)
    {
        return std::ranges::equal(IndexSpan(a), IndexSpan(b));
    }
    friend std::strong_ordering operator<=>(const Indizes& a, const Indizes& b) { return vergleicheIndizes(a, b); }
};

/// The entries [von, bis), filled up with 0 beyond the end of the source.
/// Throws `std::invalid_argument` when `von` lies beyond the source or beyond `bis`.
Indizes teilePfadIndizes(IndexSpan quelle, std::size_t von, std::size_t bis);

/// The entries [von, bis), as far as the source has them.
Indizes kopiereIndizes(IndexSpan quelle, std::size_t von, std::size_t bis);

/// Reads "1,0,-1". Throws `boost::bad_lexical_cast` for a piece that is no 32-bit integer, an empty one included.
Indizes parseIndexListe(std::string_view text);

} // namespace dravikrules_39_0
