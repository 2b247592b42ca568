#include "tests/support/files.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace tolvaren::test {

namespace fs = std::filesystem;

fs::path sourcePath(std::string_view relative)
{
    return fs::path(TOLVAREN_SOURCE_DIR) / relative;
}

TempDirectory::TempDirectory()
{
    std::string name = fs::temp_directory_path() / "tolvaren-test-XXXXXX";
    if (::mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error("cannot create " + name);
    }
    path_ = name;
}

TempDirectory::~TempDirectory()
{
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::vector<std::string> TempDirectory::names() const
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(path_)) {
        names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

} // namespace tolvaren::test
