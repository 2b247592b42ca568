#pragma once

#include "util/files/path.h"

#include <string>

// Failures throw `zaro::exception::ZaroException`.
namespace zaro::util {

/// Whatever exists and is no directory counts as a regular file.
enum class FileStatus { notFound = 0, regularFile = 2, directory = 3 };

/// Drive, UNC and device forms name nothing on this system and are `notFound`.
FileStatus getFileStatus(const Path& path);
bool exists(const Path& path);

/// Absolute and without "." and ".." steps, by the text alone: links are not followed and nothing need exist.
Path canonical(const Path& path);

/// The canonical path as UTF-16, behind the long-path prefix `\\?\` unless it begins with two backslashes.
std::u16string toWidePath(const Path& path);
/// A null pointer is the empty text.
std::string fromWidePath(const char16_t* text);

Path currentDirectory();
/// Ends in a separator.
Path tempDirectory();

// These give the empty path when the system cannot tell. A null address stands for this module.
Path executablePath();
Path modulePath(const void* address = nullptr);
Path moduleDirectory(const void* address = nullptr);

} // namespace zaro::util
