/*
 * Answers questions about files and well-known directories through the platform layer, and makes
 * paths canonical by working on their text. canonical is the centre: toWidePath builds on it, and
 * it turns to currentDirectory for paths that have no root. System errors that are caught here
 * leave as ZaroException, with a code for the kind of failure and the system's number in the
 * message.
 */
#include "util/files/file_system.h"

#include "platform/files.h"
#include "platform/xerces.h"
#include "util/exception.h"
#include "util/text/pieces.h"
#include "util/text/strings.h"

#include <xercesc/util/XMLException.hpp>

#include <cerrno>
#include <system_error>

namespace zaro::util {
namespace {

namespace platform = tolvaren::platform;
using exception::ZaroException;

constexpr int EnvironmentFailure = 610001014;
constexpr int FileAccessFailure = 610001053;

std::string withSystemError(const std::string& message, int error)
{
    return message + ", Systemfehlercode " + std::to_string(error);
}

// Takes the query as a function pointer so that the directory lookups share one translation of
// system errors.
Path systemDirectory(std::filesystem::path (*query)(), const char* failure)
{
    try {
        return query().string();
    } catch (const std::system_error& error) {
        throw ZaroException(EnvironmentFailure, withSystemError(failure, error.code().value()));
    }
}

[[noreturn]] void failCanonical(const Path& path)
{
    throw ZaroException(FileAccessFailure, "Der Dateipfad von \"" + path.str() + "\" konnte nicht kanonisiert werden");
}

/// Resolves "." and ".." behind the root. A final separator stays.
Path withoutDotSteps(const Path& path)
{
    const std::string& text = path.str();
    // Without a closed root, as in "\\server", the whole text counts as root and nothing is
    // resolved.
    const std::size_t rootSize = path.rootEnd() == NoPosition ? text.size() : path.rootEnd() + 1;
    std::vector<std::string> steps;
    // For "C:\a\.\..\b\" the root is "C:\". The step "a" is stored and taken away again by "..",
    // "b" remains, and the result is "C:\b\".
    for (std::string& step : split(std::string_view(text).substr(rootSize), "\\")) {
        // A ".." with nothing left to remove falls through to the next condition and is dropped,
        // so a path cannot climb above its root.
        if (step == ".." && !steps.empty()) {
            steps.pop_back();
        } else if (!step.empty() && step != "." && step != "..") {
            steps.push_back(std::move(step));
        }
    }
    Path result = text.substr(0, rootSize);
    for (const std::string& step : steps) {
        result /= step;
    }
    return text.ends_with('\\') ? ensureSuffix(result.str(), "\\") : result;
}

} // namespace

FileStatus getFileStatus(const Path& path)
{
    // No native form means that the path cannot name anything here, which counts as missing and
    // not as an error.
    const std::optional<std::filesystem::path> native = platform::nativePath(path.str());
    try {
        switch (native ? platform::fileKind(*native) : platform::FileKind::Missing) {
        case platform::FileKind::Missing: return FileStatus::notFound;
        case platform::FileKind::Directory: return FileStatus::directory;
        default: return FileStatus::regularFile;
        }
    } catch (const std::system_error& error) {
        const std::string message = "Die Dateiattribute von " + path.str() + " konnten nicht gelesen werden";
        throw ZaroException(FileAccessFailure, withSystemError(message, error.code().value()));
    }
}

bool exists(const Path& path)
{
    return getFileStatus(path) != FileStatus::notFound;
}

Path canonical(const Path& path)
{
    if (path.str().empty()) {
        return currentDirectory();
    }
    // An absolute path is settled by its text alone. One with a NUL goes on to the check below and
    // is refused there.
    if (path.isAbsolute() && path.str().find('\0') == NoPosition) {
        return withoutDotSteps(path);
    }
    if (!platform::nativePath(path.str())) {
        failCanonical(path); // It holds a NUL, or is relative to the current directory of a drive.
    }
    try {
        // A path with a single leading backslash already has a root, so it is not joined to the
        // current directory. Failure to find that directory is reported as a failure of this path.
        return withoutDotSteps(path.str().starts_with('\\') ? path : currentDirectory() / path);
    } catch (const ZaroException&) {
        failCanonical(path);
    }
}

std::u16string toWidePath(const Path& path)
{
    const std::string text = canonical(path).str();
    try {
        // "C:\a" becomes "\\?\C:\a". UNC and device paths already begin with two backslashes and
        // stay unchanged.
        return platform::toUtf16(text.starts_with("\\\\") ? text : "\\\\?\\" + text);
    } catch (const xercesc::XMLException&) {
        throw ZaroException(
            withSystemError("Fehler bei der Pfadkonvertierung von " + path.str() + " nach UTF-16", EILSEQ));
    }
}

std::string fromWidePath(const char16_t* text)
{
    // The result is converted back and compared below, which finds characters lost on the way. A
    // null pointer skips that check, as there is no text to compare.
    std::string result = platform::toUtf8(text);
    // An unpaired surrogate has no UTF-8 form, so it does not come back.
    if (text != nullptr && platform::toUtf16(result) != text) {
        throw ZaroException(EnvironmentFailure,
                            "Unicode-Pfad enthaelt Zeichen, die in der FileAPI-Codepage nicht vorhanden sind");
    }
    return result;
}

Path currentDirectory()
{
    return systemDirectory(platform::currentDirectory, "Konnte das aktuelle Arbeitsverzeichnis nicht ermitteln");
}

Path tempDirectory()
{
    const Path directory = systemDirectory(platform::tempDirectory,
                                           "Konnte das Anwenderverzeichnis fuer temporaere Dateien nicht ermitteln");
    return ensureSuffix(directory.str(), "\\");
}

Path executablePath()
{
    return platform::executablePath().string();
}

Path modulePath(const void* address)
{
    return platform::modulePath(address).string();
}

Path moduleDirectory(const void* address)
{
    return modulePath(address).parentPath();
}

} // namespace zaro::util
