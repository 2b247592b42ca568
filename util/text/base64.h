#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// CR and LF are skipped. A text whose other characters do not come in fours throws `std::runtime_error`.
namespace zaro::util {

/// Does not report characters outside the alphabet; they give arbitrary bytes.
std::string base64Decode(std::string_view text);

/// Appends to the output. False when a character lies outside the alphabet.
bool decodeBase64(std::string_view text, std::string& output);

/// Returns the number of bytes. Throws `std::runtime_error` when text or buffer is absent or the buffer too small.
std::size_t decodeBase64Into(std::span<char> buffer, std::string_view text);

/// The buffer size that suffices for a text of that length.
std::size_t base64DecodedSize(std::size_t length);

} // namespace zaro::util
