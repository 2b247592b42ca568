/*
 * Pins down the path type and the file system functions, which keep Windows spelling in their
 * results while the tests run on a POSIX file system. The Path tests work on text alone. The
 * FileSystem tests create real entries in a temporary directory or compare canonical and converted
 * texts. Expected failures go through one matcher that checks both the code and the full message
 * of the exception.
 */
#include "platform/files.h"
#include "tests/support/files.h"
#include "util/exception.h"
#include "util/files/file_system.h"
#include "util/files/path.h"

#include <gmock/gmock.h>

namespace zaro::util {
namespace {

using exception::ZaroException;

// Matches a callable, not a value, so callers wrap the failing call in a lambda. Code and message
// must both be equal, not merely contained.
auto failsWith(int code, const std::string& message)
{
    return testing::Throws<ZaroException>(testing::AllOf(testing::Property(&ZaroException::getCode, code),
                                                         testing::Property(&ZaroException::getMessage, message)));
}

TEST(Path, JoinsWithBackslashes)
{
    // The slash operator adds a separator and binds tighter than plus, which appends without one:
    // C:\Daten\x, then _, then 2\y.
    EXPECT_EQ((Path("C:/Daten") / "x" + '_' + "2/y").str(), R"(C:\Daten\x_2\y)");
    EXPECT_EQ(Path("C:/") / "x", "C:/x");
    // An empty side of a join adds no separator.
    EXPECT_EQ(Path() / "x" / "", "x");
    EXPECT_NE(Path("C:/A"), "c:/a");
}

TEST(Path, ComesApartAndKeepsItsRoot)
{
    // Rows without a kind expect PathKind::Other. A trailing separator gives the stem ".", while
    // ".." stays whole and ".profile" is all extension.
    const struct {
        Path path;
        Path directory;
        std::string stem;
        std::string extension;
        PathKind kind = PathKind::Other;
    } cases[] = {
        {"C:/Daten/Druck.pdf", "C:/Daten", "Druck", ".pdf", PathKind::DriveAbsolute},
        {"C:/Druck.pdf", "C:/", "Druck", ".pdf", PathKind::DriveAbsolute},
        {"C:/Daten/", "C:/Daten", ".", "", PathKind::DriveAbsolute},
        {"//server/share/a/x", "//server/share/a", "x", "", PathKind::Unc},
        {"//?/C:/a/x", "//?/C:/a", "x", "", PathKind::Device},
        {"/x.pdf", "/", "x", ".pdf"},
        {"/tmp/a.b/..", "/tmp/a.b", "..", ""},
        {"a/.profile", "a", "", ".profile"},
        {"archiv.tar.gz", "", "archiv.tar", ".gz"},
        {"", "", "", ""},
    };
    for (const auto& [path, directory, stem, extension, kind] : cases) {
        EXPECT_THAT(path.split(), testing::FieldsAre(directory.str(), stem, extension)) << path;
        EXPECT_EQ(path.parentPath(), directory);
        EXPECT_EQ(path.pathKind(), kind) << path;
    }
    EXPECT_EQ(Path("C:x").split().directory, "C:");
    // The separator after the share belongs to the root and stays, as it does for C:/; below the
    // root it is dropped.
    EXPECT_EQ(Path("//server/share/x").parentPath(), "//server/share/");
}

TEST(Path, ReplacesOnlyTheExtensionOfItsLastComponent)
{
    EXPECT_EQ(Path("x.txt").replaceExtension("pdf"), "x.pdf");
    EXPECT_EQ(Path("x.txt").replaceExtension(""), "x");
    EXPECT_EQ(Path("a.b/x").replaceExtension(".pdf"), "a.b/x.pdf");
}

TEST(FileSystem, TellsTheStatusOfAPath)
{
    const tolvaren::test::TempDirectory directory;
    const Path root = directory.path().string();
    tolvaren::platform::writeFile(directory / "file", "");
    // The link names itself, so resolving it never ends and the system reports error 40, ELOOP on
    // Linux.
    std::filesystem::create_symlink("loop", directory / "loop");

    EXPECT_EQ(getFileStatus(root), FileStatus::directory);
    EXPECT_EQ(getFileStatus(root / "file"), FileStatus::regularFile);
    // A file used as a directory, an overlong name, a drive or UNC form and an embedded null all
    // count as absent instead of raising an error.
    for (const Path& path : {root / "none", root / "file/x", root / std::string(5000, 'x'), Path("C:") + root,
                             Path("/") + root, root + '\0', Path()}) {
        EXPECT_FALSE(exists(path)) << path;
    }
    EXPECT_THAT([&] { exists(root / "loop"); },
                failsWith(610001053, "Die Dateiattribute von " + root.str() +
                                         "\\loop konnten nicht gelesen werden, Systemfehlercode 40"));
}

TEST(FileSystem, CanonicalisesByTextAlone)
{
    // Relative input is resolved against the current directory, and nothing has to exist. Going up
    // stops at the root, which for a UNC path includes the share.
    EXPECT_EQ(canonical(""), std::filesystem::current_path().string());
    EXPECT_EQ(canonical("none/./a/..//b"), currentDirectory() / "none/b");
    EXPECT_EQ(canonical("/../a/"), "/a/");
    EXPECT_EQ(canonical("C:/a/../../b"), "C:/b");
    EXPECT_EQ(canonical("//server/share/../b"), "//server/share/b");
    EXPECT_THAT([] { canonical("C:x"); },
                failsWith(610001053, "Der Dateipfad von \"C:x\" konnte nicht kanonisiert werden"));
}

TEST(FileSystem, ConvertsWidePaths)
{
    EXPECT_EQ(toWidePath("C:/ä/./x"), uR"(\\?\C:\ä\x)");
    EXPECT_EQ(toWidePath("//server/share"), uR"(\\server\share)");
    // \xE4 announces a three-byte sequence but x does not continue it, hence 84, EILSEQ on Linux.
    EXPECT_THAT(
        [] { toWidePath("/\xE4xyz"); },
        failsWith(610001001, "Fehler bei der Pfadkonvertierung von \\\xE4xyz nach UTF-16, Systemfehlercode 84"));
    EXPECT_EQ(fromWidePath(u"ä😀") + fromWidePath(nullptr), "ä😀");
    EXPECT_THROW(fromWidePath(u"\xD800"), ZaroException);
}

TEST(FileSystem, FindsItsSpecialPlaces)
{
    EXPECT_TRUE(Path(SpecialLocation::TempDirectory).str().ends_with('\\'));
    // Holds only while the test binary is called util_test.
    EXPECT_EQ(moduleDirectory() / "util_test", executablePath());
}

} // namespace
} // namespace zaro::util
