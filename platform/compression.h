#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tolvaren::platform {

/// A view of one zlib stream, with the size of what it holds.
struct Compressed {
    std::string_view bytes;
    std::size_t plainSize = 0;
};

std::string compress(std::string_view plain);

/// Nothing when the stream is damaged or does not give exactly `plainSize` bytes.
std::optional<std::string> uncompress(const Compressed& data);

} // namespace tolvaren::platform
