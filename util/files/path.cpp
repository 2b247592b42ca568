/*
 * Edits and dissects a path as one string, in which the constructor has turned slashes into
 * backslashes. lastComponentStart, extensionPosition and rootEnd find positions, and split and the
 * editing methods cut there. NoPosition marks an absent part, so it is tested or clamped to the
 * text size before a cut. The file system is asked just for the two special locations.
 */
#include "util/files/path.h"

#include "util/files/file_system.h"
#include "util/text/strings.h"

#include <algorithm>
#include <ostream>
#include <utility>

namespace zaro::util {
namespace {

constexpr char Separator = '\\';
constexpr std::string_view TwoSeparators = "\\\\";
constexpr std::string_view ComponentEnds = ":\\";

} // namespace

Path::Path(std::string text) : text_(std::move(text))
{
    std::ranges::replace(text_, '/', Separator);
}

Path::Path(SpecialLocation location)
{
    if (location == SpecialLocation::TempDirectory) {
        *this = tempDirectory();
    } else if (location == SpecialLocation::CurrentDirectory) {
        *this = currentDirectory();
    }
}

Path& Path::operator+=(const Path& other)
{
    text_ += other.text_;
    return *this;
}

Path& Path::operator/=(const Path& other)
{
    // "a" and "b" give "a\b", and "a\" and "b" give the same. A separator is added at most, never
    // removed, so "a\" and "\b" keep both of theirs.
    const bool seamIsBare =
        !text_.empty() && !other.text_.empty() && !text_.ends_with(Separator) && !other.text_.starts_with(Separator);
    text_ += seamIsBare ? Separator + other.text_ : other.text_;
    return *this;
}

Path::Parts Path::split() const
{
    const std::size_t colon = text_.find(':');
    std::size_t root = colon == NoPosition ? 0 : colon;
    if (root + 1 < text_.size() && text_[root + 1] == Separator && colon != NoPosition) {
        ++root;
    }
    const std::size_t name = lastComponentStart();
    const std::size_t dot = std::min(extensionPosition(), text_.size());

    // In "C:\a\b.txt" the root ends at 2 and the name starts at 5, so the directory is "C:\a"
    // without its separator. In "C:\b.txt" the name starts right behind the root, and the
    // directory keeps the separator as "C:\".
    Parts parts{.directory = text_.substr(0, name > root + 1 ? name - 1 : name),
                .stem = text_.substr(name, dot - name),
                .extension = text_.substr(dot)};
    if (text_.ends_with(Separator) && !parts.directory.ends_with(Separator)) {
        parts.stem = ".";
    }
    return parts;
}

std::string Path::fileName() const
{
    const Parts parts = split();
    return parts.stem + parts.extension;
}

Path& Path::removeFileName()
{
    const std::size_t separator = text_.find_last_of(ComponentEnds);
    const std::size_t root = rootEnd();
    if (separator == NoPosition) {
        text_.clear();
    } else {
        // Cutting at the separator turns "C:\a\b" into "C:\a". For "C:\a" the separator belongs to
        // the root and stays, which gives "C:\".
        text_.resize(root != NoPosition && separator <= root ? root + 1 : separator);
    }
    return *this;
}

Path& Path::replaceExtension(std::string_view extension)
{
    // NoPosition is larger than any size, so a path without an extension keeps its full length.
    text_.resize(std::min(extensionPosition(), text_.size()));
    return extension.empty() ? *this : *this += ensurePrefix(extension, ".");
}

Path& Path::removeTrailingSeparator()
{
    if (text_.ends_with(Separator)) {
        text_.pop_back();
    }
    return *this;
}

PathKind Path::pathKind() const
{
    // Guards the access to the third character below.
    if (text_.size() < 3) {
        return PathKind::Other;
    }
    if (text_.starts_with(TwoSeparators)) {
        return text_[2] == '?' || text_[2] == '.' ? PathKind::Device : PathKind::Unc;
    }
    return isAsciiLetter(text_[0]) && text_[1] == ':' && text_[2] == Separator ? PathKind::DriveAbsolute
                                                                               : PathKind::Other;
}

std::size_t Path::rootEnd() const
{
    if (text_.size() > 4 && text_.starts_with(TwoSeparators)) {
        const std::size_t serverEnd = text_.find(Separator, TwoSeparators.size());
        // In "\\server\share\x" this is the separator behind the share. When the text ends with
        // the share, it is the last character instead, so that position plus one still covers the
        // whole root.
        return serverEnd == NoPosition ? NoPosition : std::min(text_.find(Separator, serverEnd + 1), text_.size() - 1);
    }
    if (text_.size() >= 3 && text_[1] == ':' && text_[2] == Separator) {
        return 2;
    }
    return text_.starts_with(Separator) ? 0 : NoPosition;
}

std::size_t Path::extensionPosition() const
{
    const std::size_t start = lastComponentStart();
    const std::string_view name = std::string_view(text_).substr(start);
    const std::size_t dot = name.rfind('.');
    // The last dot counts, so "a.tar.gz" has the extension ".gz". The names "." and ".." are
    // directory steps and have none.
    return dot == NoPosition || name == "." || name == ".." ? NoPosition : start + dot;
}

std::size_t Path::lastComponentStart() const
{
    const std::size_t separator = text_.find_last_of(ComponentEnds);
    return separator == NoPosition ? 0 : separator + 1;
}

std::ostream& operator<<(std::ostream& stream, const Path& path)
{
    return stream << path.str();
}

} // namespace zaro::util
