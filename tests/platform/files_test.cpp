/*
 * Checks path translation, the replacing file writer, the writability probe and the size-limited
 * reader against the real file system. The file tests work in temporary directories, and the
 * writer tests end by listing theirs, so a leftover helper file would show. Device nodes such as
 * /dev/full supply failures that ordinary files cannot.
 */
#include "platform/files.h"
#include "tests/support/files.h"

#include <gmock/gmock.h>

namespace tolvaren::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;
using test::TempDirectory;
using testing::ElementsAre;

TEST(NativePath, TurnsSeparatorsAndRefusesWindowsForms)
{
    EXPECT_EQ(nativePath(R"(\tmp\a/b.pdf)"), "/tmp/a/b.pdf");
    EXPECT_EQ(nativePath("ab:c"), "ab:c");
    // The sv suffix keeps the length, so the NUL inside the last text reaches nativePath instead
    // of ending it after "a".
    for (const std::string_view text : {R"(C:\x)"sv, "c:x"sv, R"(\\server\share)"sv, R"(\\?\C:\x)"sv, "a\0b"sv}) {
        EXPECT_EQ(nativePath(text), std::nullopt) << text;
    }
}

TEST(PendingFile, LeavesTheOldFileUntilItIsCommitted)
{
    const TempDirectory dir;
    writeFile(dir / "out", "old");
    fs::permissions(dir / "out", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("out", dir / "link");

    {
        const PendingFile abandoned(dir / "out", "never");
    }
    EXPECT_EQ(readFile(dir / "out"), "old");

    // Writing through the link must replace its target and keep the link; the target's owner-only
    // permissions must survive too.
    writeFile(dir / "link", "new");
    EXPECT_EQ(readFile(dir / "out"), "new");
    EXPECT_EQ(fs::status(dir / "out").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THAT(dir.names(), ElementsAre("link", "out"));
}

TEST(PendingFile, WritesDevicesInPlaceAndReportsFailures)
{
    const TempDirectory dir;
    writeFile("/dev/null", "gone");
    EXPECT_EQ(fileKind("/dev/null"), FileKind::Special);
    EXPECT_THROW(writeFile("/dev/full", "x"), std::system_error);

    EXPECT_TRUE(isWritable(dir / "new"));
    for (const fs::path& path : {dir.path(), dir / "missing/out"}) {
        EXPECT_FALSE(isWritable(path)) << path;
        EXPECT_THROW(writeFile(path, "x"), std::system_error) << path;
    }
    EXPECT_THAT(dir.names(), ElementsAre());
}

TEST(ReadFile, StopsAtItsLimit)
{
    const TempDirectory dir;
    writeFile(dir / "in", "12345");
    EXPECT_EQ(readFile(dir / "in", 5), "12345");
    EXPECT_THROW(readFile(dir / "in", 4), std::system_error);
    // /dev/zero never ends, so the limit has to act during reading.
    EXPECT_THROW(readFile("/dev/zero", 1 << 20), std::system_error);
}

} // namespace
} // namespace tolvaren::platform
