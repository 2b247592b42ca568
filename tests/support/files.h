#pragma once

#include "platform/files.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tolvaren::test {

/// A file of the source tree, by its path from the project root.
std::filesystem::path sourcePath(std::string_view relative);

struct TempDirectory : platform::TempDirectory {
    /// The names of its entries, sorted.
    std::vector<std::string> names() const;
};

} // namespace tolvaren::test
