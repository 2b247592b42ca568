#pragma once

#include <string>
#include <string_view>

namespace tolvaren::platform {

/// Appends one code point, up to U+10FFFF, as one to four bytes.
void appendUtf8(std::string& target, char32_t code);

/// Appends UTF-16 text. An unpaired surrogate becomes U+FFFD.
void appendUtf8(std::string& target, std::u16string_view text);

} // namespace tolvaren::platform
