#pragma once

#include <string>
#include <string_view>

namespace zaro::util {

/// Writes control bytes, bytes beyond ASCII and the reserved characters of URLs as "%XX".
std::string percentEncode(std::string_view text);

/// Throws `std::invalid_argument` for a "%" that no hexadecimal number follows.
std::string percentDecode(std::string_view text);

} // namespace zaro::util
