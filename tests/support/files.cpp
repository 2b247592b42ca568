/*
 * Lets tests find files of the source tree by relative path, and list a temporary directory in a
 * stable order.
 */
#include "tests/support/files.h"

#include <algorithm>

namespace tolvaren::test {

namespace fs = std::filesystem;

fs::path sourcePath(std::string_view relative)
{
    return fs::path(TOLVAREN_SOURCE_DIR) / relative;
}

std::vector<std::string> TempDirectory::names() const
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(path())) {
        names.push_back(entry.path().filename());
    }
    // directory_iterator visits entries in an unspecified order.
    std::ranges::sort(names);
    return names;
}

} // namespace tolvaren::test
