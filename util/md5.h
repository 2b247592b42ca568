#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zaro::digest {

/// The digest of RFC 1321. It mixes well but protects nothing.
class MD5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    void update(std::string_view data, std::size_t offset = 0, std::size_t length = std::string_view::npos);
    /// Ends the message; no `update` may follow.
    Digest finalize();
    /// `update`, then `finalize`.
    Digest digest(std::string_view data, std::size_t offset = 0, std::size_t length = std::string_view::npos);

    /// Orders two finalised digests: -1, 0 or 1.
    int compare(const MD5& other) const;

private:
    static constexpr std::size_t BlockSize = 64;

    void append(std::uint8_t byte);
    void hashBlock();

    std::uint64_t byteCount_ = 0;
    std::array<std::uint32_t, 4> state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::array<std::uint8_t, BlockSize> buffer_{};
    Digest digestBytes_{};
};

} // namespace zaro::digest
