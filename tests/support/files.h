#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tolvaren::test {

/// A file of the source tree, by its path from the project root.
std::filesystem::path sourcePath(std::string_view relative);

/// A fresh directory that disappears with all it holds.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    /// The names of its entries, sorted.
    std::vector<std::string> names() const;

private:
    std::filesystem::path path_;
};

} // namespace tolvaren::test
