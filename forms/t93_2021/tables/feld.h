#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace zaro_t93_2021 {

/// The fields of the form by name. The value is the internal field number, the position in the field table.
enum class Feld {
#define FELD(name, ...) name,
#include "forms/t93_2021/tables/felder.def"
};
using enum Feld;

inline constexpr Feld AlleFelder[] = {
#define FELD(name, ...) name,
#include "forms/t93_2021/tables/felder.def"
};
inline constexpr std::size_t AnzahlFelder = std::size(AlleFelder);

constexpr int nummer(Feld feld)
{
    return static_cast<int>(feld);
}

/// A set of fields, written as one field or as a list of fields and sets. It is walked in the order of the form.
class Felder {
public:
    class Iterator;

    constexpr Felder() = default;
    constexpr Felder(Feld feld) { bits_[nummer(feld) / WortBreite] = Wort{1} << (nummer(feld) % WortBreite); }
    constexpr Felder(std::initializer_list<Felder> teile)
    {
        for (const Felder& teil : teile) {
            for (std::size_t i = 0; i < bits_.size(); ++i) {
                bits_[i] |= teil.bits_[i];
            }
        }
    }

    constexpr bool contains(Feld feld) const
    {
        return (bits_[nummer(feld) / WortBreite] >> (nummer(feld) % WortBreite) & 1) != 0;
    }

    constexpr std::size_t size() const
    {
        std::size_t anzahl = 0;
        for (const Wort wort : bits_) {
            anzahl += std::popcount(wort);
        }
        return anzahl;
    }

    constexpr Iterator begin() const;
    constexpr std::default_sentinel_t end() const { return {}; }

private:
    using Wort = std::uint64_t;
    static constexpr int WortBreite = 64;
    using Bits = std::array<Wort, (AnzahlFelder + WortBreite - 1) / WortBreite>;

    Bits bits_{};
};

class Felder::Iterator {
public:
    constexpr explicit Iterator(const Bits& bits) : rest_(bits) { ueberspringeLeere(); }

    constexpr Feld operator*() const { return static_cast<Feld>(wort_ * WortBreite + std::countr_zero(rest_[wort_])); }
    constexpr bool operator==(std::default_sentinel_t) const { return wort_ == rest_.size(); }

    constexpr Iterator& operator++()
    {
        rest_[wort_] &= rest_[wort_] - 1;
        ueberspringeLeere();
        return *this;
    }

private:
    constexpr void ueberspringeLeere()
    {
        while (wort_ < rest_.size() && rest_[wort_] == 0) {
            ++wort_;
        }
    }

    Bits rest_;
    std::size_t wort_ = 0;
};

constexpr Felder::Iterator Felder::begin() const
{
    return Iterator(bits_);
}

} // namespace zaro_t93_2021
