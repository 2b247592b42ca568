#pragma once

#include <cstddef>

namespace tolvaren::host {

/// The host reads no larger file, be it a declaration or a print template.
inline constexpr std::size_t MaxFileSize = std::size_t{16} << 20;

/// Fills all six entries of the factory table: settings, files, progress, key checker, makers and log.
void installFactories();

} // namespace tolvaren::host
