/*
 * Computes MD5 over data that arrives in pieces. update passes bytes to append, which collects
 * them in a block buffer and calls hashBlock whenever the block is full. finalize pads the message
 * through the same path and then writes the state out as the digest. It does not reset state_ or
 * byteCount_, so bytes added later would continue the padded message.
 */
#include "util/md5.h"

#include <bit>

namespace zaro::digest {
namespace {

/// The integer parts of 2^32 * |sin(i + 1)|.
constexpr std::uint32_t Sines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

constexpr int Rotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

struct Mix {
    std::uint32_t bits;
    std::size_t word;
};

constexpr Mix mix(std::size_t step, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    // Each group of 16 steps has its own function and its own order of words: step 16 reads word
    // 1, step 17 word 6.
    switch (step / 16) {
    case 0: return {(b & c) | (~b & d), step};
    case 1: return {(d & b) | (~d & c), (5 * step + 1) % 16};
    case 2: return {b ^ c ^ d, (3 * step + 5) % 16};
    default: return {c ^ (b | ~d), (7 * step) % 16};
    }
}

} // namespace

void MD5::update(std::string_view data, std::size_t offset, std::size_t length)
{
    // substr cuts a length that is too long, but throws std::out_of_range when the offset lies
    // past the end.
    for (const char byte : data.substr(offset, length)) {
        append(static_cast<std::uint8_t>(byte));
    }
}

MD5::Digest MD5::finalize()
{
    // Taken before the padding, because append raises byteCount_ with each byte.
    const std::uint64_t bitCount = byteCount_ * 8;
    append(0x80);
    // Leaves room for the eight length bytes that fill the block. After 3 bytes of data, the 0x80
    // and 52 zeros lead to 56. After 60 bytes the length no longer fits, so the zeros fill this
    // block and run on into another.
    while (byteCount_ % BlockSize != BlockSize - sizeof bitCount) {
        append(0);
    }
    for (std::size_t i = 0; i < sizeof bitCount; ++i) {
        append(static_cast<std::uint8_t>(bitCount >> (8 * i)));
    }
    for (std::size_t i = 0; i < digestBytes_.size(); ++i) {
        digestBytes_[i] = static_cast<std::uint8_t>(state_[i / 4] >> (8 * (i % 4)));
    }
    return digestBytes_;
}

MD5::Digest MD5::digest(std::string_view data, std::size_t offset, std::size_t length)
{
    update(data, offset, length);
    return finalize();
}

int MD5::compare(const MD5& other) const
{
    // Compares the stored digests byte by byte and gives -1, 0 or 1. They hold a result once
    // finalize has run on both objects.
    return (digestBytes_ > other.digestBytes_) - (digestBytes_ < other.digestBytes_);
}

void MD5::append(std::uint8_t byte)
{
    buffer_[byteCount_ % BlockSize] = byte;
    if (++byteCount_ % BlockSize == 0) {
        hashBlock();
    }
}

void MD5::hashBlock()
{
    std::array<std::uint32_t, 16> words{};
    for (std::size_t i = 0; i < BlockSize; ++i) {
        // The first byte goes into the lowest bits. In the padded empty message the leading 0x80
        // makes the first word 0x00000080.
        words[i / 4] |= std::uint32_t{buffer_[i]} << (8 * (i % 4));
    }
    std::array<std::uint32_t, 4> working = state_;
    for (std::size_t step = 0; step < std::size(Sines); ++step) {
        // Copies the four values, since working is overwritten below while they are still in use.
        const auto [a, b, c, d] = working;
        const auto [bits, word] = mix(step, b, c, d);
        working = {d, b + std::rotl(a + bits + Sines[step] + words[word], Rotations[step / 16][step % 4]), b, c};
    }
    for (std::size_t i = 0; i < state_.size(); ++i) {
        // Adds to the state from before the block, modulo 2^32, which chains the blocks together.
        state_[i] += working[i];
    }
}

} // namespace zaro::digest
