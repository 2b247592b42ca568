#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zaro::util {

struct FormatToken {
    std::string_view token;
    std::string text;
};

/// Replaces one token after the other, so a token's text may hold tokens that come later in the list.
std::string replaceTokens(std::string_view pattern, std::initializer_list<FormatToken> tokens);

std::string zeroFilled(int value, std::size_t width = 2);

} // namespace zaro::util
