#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <string_view>

namespace zaro::util {

/// Digits and capitals without "0" and "O", which readers confuse.
inline constexpr std::string_view randomAlphabet = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";

/// Mixes the time, the process id and the processor clock. It can be guessed.
std::uint32_t makeSeed();

/// Random values that are no secrets.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = makeSeed()) : engine_(seed) {}

    /// From [min, max). Throws `std::range_error` when that is empty.
    int randomInt(int min, int max);
    /// Any `int` that is not negative.
    int randomInt();

    /// A text that contains none of the excluded ones, which must leave some text of that length possible.
    std::string randomString(std::size_t length, const std::set<std::string>& excluded = {});
    std::string randomString(std::size_t length, std::string_view alphabet, const std::set<std::string>& excluded);

private:
    std::mt19937 engine_;
};

} // namespace zaro::util
