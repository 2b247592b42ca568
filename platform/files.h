#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Functions that touch the file system throw `std::system_error` with the system's error number.
namespace tolvaren::platform {

/// The system's form of a textual path, whose separator is "\" or "/".
/// Drive, UNC and device forms and texts with a NUL have none.
std::optional<std::filesystem::path> nativePath(std::string_view text);

enum class FileKind { Missing, Regular, Directory, Special };

/// Follows symbolic links. A path that cannot name a file is `Missing`; an unreadable status throws.
FileKind fileKind(const std::filesystem::path& path);

std::filesystem::path currentDirectory();
std::filesystem::path tempDirectory();

/// The running program; empty when the system cannot tell.
std::filesystem::path executablePath();

/// The loaded file that holds the address (null: the one that holds this code); empty when there is none.
std::filesystem::path modulePath(const void* address);

/// The whole content. More than `limit` bytes throw `std::errc::file_too_large`.
std::string readFile(const std::filesystem::path& path, std::size_t limit = std::numeric_limits<std::size_t>::max());
std::string readStandardInput(std::size_t limit);

/// Whether `writeFile` may be expected to succeed. Creates and changes nothing.
bool isWritable(const std::filesystem::path& path);

/// An output that appears whole or not at all: the content waits beside its target until `commit` puts it in place.
/// A device or pipe is never replaced; it is written in place by `commit`.
class PendingFile {
public:
    PendingFile(const std::filesystem::path& path, std::string_view content);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    /// Writing in place can still fail, so of several outputs these are committed first.
    bool writesInPlace() const { return inPlace_.has_value(); }
    void commit();

private:
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::optional<std::string> inPlace_;
};

/// Writes one `PendingFile` and commits it.
void writeFile(const std::filesystem::path& path, std::string_view content);
void writeStandardOutput(std::string_view content);

/// A fresh directory that only this user can enter. It disappears with all it holds.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace tolvaren::platform
