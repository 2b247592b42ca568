#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace zaro::util {

enum class PathKind {
    Device = 0,        ///< Begins with `\\?` or `\\.`
    Unc = 1,           ///< `\\server\share`
    DriveAbsolute = 2, ///< `C:\x`
    Other = 3,
};

enum class SpecialLocation { TempDirectory = 0, CurrentDirectory = 1 };

/// A path as text, with drive letters and the backslash as its only separator: every "/" that enters becomes one.
/// `tolvaren::platform::nativePath` turns `str` into what the system takes.
class Path {
public:
    struct Parts {
        std::string directory; ///< Ends in a separator only when it is a root.
        std::string stem;
        std::string extension; ///< With its dot.

        bool operator==(const Parts&) const = default;
    };

    Path() = default;
    Path(std::string text);
    Path(std::string_view text) : Path(std::string(text)) {}
    Path(const char* text) : Path(std::string(text != nullptr ? text : "")) {}
    explicit Path(SpecialLocation location);

    Path& assign(const Path& other) { return *this = other; }
    const std::string& str() const { return text_; }
    const char* c_str() const { return text_.c_str(); }

    /// Appends without a separator.
    Path& operator+=(const Path& other);
    Path& operator+=(char character) { return *this += std::string(1, character); }
    /// Appends with a separator, unless a side is empty or has one at the seam.
    Path& operator/=(const Path& other);
    Path operator+(const Path& other) const { return Path(*this) += other; }
    Path operator+(char character) const { return Path(*this) += character; }
    Path operator/(const Path& other) const { return Path(*this) /= other; }

    /// Case matters.
    bool operator==(const Path&) const = default;

    /// The stem of a path that ends in a separator is ".", unless the path is a root.
    Parts split() const;
    std::string stem() const { return split().stem; }
    std::string extension() const { return split().extension; }
    std::string fileName() const;
    Path parentPath() const { return Path(*this).removeFileName(); }

    Path& removeFileName();
    /// The dot is optional; an empty extension removes the present one.
    Path& replaceExtension(std::string_view extension);
    Path& removeTrailingSeparator();

    PathKind pathKind() const;
    bool isAbsolute() const { return pathKind() != PathKind::Other; }

    /// The position of the separator that closes the root, or `NoPosition`.
    std::size_t rootEnd() const;
    /// The position of the extension's dot, or `NoPosition`.
    std::size_t extensionPosition() const;
    std::size_t lastComponentStart() const;

private:
    std::string text_;
};

std::ostream& operator<<(std::ostream& stream, const Path& path);

} // namespace zaro::util
