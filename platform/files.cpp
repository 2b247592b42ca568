/*
 * Wraps the system's file calls and reports most failures as exceptions. Output passes through
 * PendingFile: its constructor writes the content to a temporary file beside the target, and
 * commit renames that over the target, while devices and pipes are written only at commit.
 * OpenFile owns a descriptor for the length of a scope, and readAll and writeAll repeat partial or
 * interrupted transfers.
 */
#include "platform/files.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <random>
#include <system_error>
#include <utility>

namespace tolvaren::platform {
namespace {

namespace fs = std::filesystem;

// The default argument is evaluated at each call, so nothing that may change errno can stand
// between the failed system call and this one.
[[noreturn]] void fail(int error = errno)
{
    throw std::system_error(error, std::generic_category());
}

class OpenFile {
public:
    // O_CLOEXEC keeps the descriptor out of programs started later. The mode counts only when a
    // file is created, and the umask reduces it.
    OpenFile(const fs::path& path, int flags) : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0666))
    {
        if (descriptor_ < 0) {
            fail();
        }
    }
    ~OpenFile()
    {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int descriptor() const { return descriptor_; }

    /// Some file systems report a full disk only here.
    void close()
    {
        // The member becomes -1 before the result is known, so the destructor does not close the
        // same number again after a failure.
        if (::close(std::exchange(descriptor_, -1)) != 0) {
            fail();
        }
    }

private:
    int descriptor_;
};

std::string readAll(int descriptor, std::size_t limit)
{
    std::string content;
    std::array<char, 65536> buffer;
    while (const ssize_t count = ::read(descriptor, buffer.data(), buffer.size())) {
        if (count < 0) {
            if (errno != EINTR) {
                fail();
            }
        } else if (static_cast<std::size_t>(count) > limit - content.size()) {
            // The content never exceeds the limit, so the subtraction above cannot wrap. With a
            // limit of 10 and 8 bytes held, a read of 2 is kept and a read of 3 ends here.
            fail(EFBIG);
        } else {
            content.append(buffer.data(), count);
        }
    }
    return content;
}

void writeAll(int descriptor, std::string_view content)
{
    // One write may take only part of the content; the rest goes into the next round.
    while (!content.empty()) {
        const ssize_t count = ::write(descriptor, content.data(), content.size());
        if (count >= 0) {
            content.remove_prefix(count);
        } else if (errno != EINTR) {
            fail();
        }
    }
}

/// The file that a write to `path` reaches, so that a symbolic link is written through and not replaced.
fs::path followLinks(fs::path path)
{
    while (fs::is_symlink(path)) {
        // A relative link counts from the directory of the link: /a/b pointing to c gives /a/c. An
        // absolute one replaces the left side. Callers run fileKind first, which throws for a
        // cycle of links, so the loop ends.
        path = path.parent_path() / fs::read_symlink(path);
    }
    return path;
}

bool mayAccess(const fs::path& path, int mode)
{
    // Asks with the effective user, as open does; plain access would ask with the real one.
    return ::faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0;
}

} // namespace

std::optional<fs::path> nativePath(std::string_view text)
{
    std::string native(text);
    std::ranges::replace(native, '\\', '/');
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const bool hasDrive = native.size() >= 2 && isLetter(native[0]) && native[1] == ':';
    // Backslashes are already slashes here, so one test covers both spellings of UNC and device
    // paths.
    if (hasDrive || native.starts_with("//") || native.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    return native;
}

FileKind fileKind(const fs::path& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        // Other errors, such as a forbidden directory or a cycle of links, leave open whether the
        // file exists, so they throw.
        if (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG || errno == EINVAL) {
            return FileKind::Missing;
        }
        fail();
    }
    if (S_ISREG(status.st_mode)) {
        return FileKind::Regular;
    }
    return S_ISDIR(status.st_mode) ? FileKind::Directory : FileKind::Special;
}

fs::path currentDirectory()
{
    return fs::current_path();
}

fs::path tempDirectory()
{
    return fs::temp_directory_path();
}

fs::path executablePath()
{
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored);
}

fs::path modulePath(const void* address)
{
    static constexpr char here = 0;
    Dl_info info{};
    if (::dladdr(address != nullptr ? address : &here, &info) == 0) {
        return {};
    }
    std::error_code error;
    const fs::path path = fs::canonical(info.dli_fname, error);
    return error ? executablePath() : path; // For the program itself the loader only knows how it was called.
}

std::string readFile(const fs::path& path, std::size_t limit)
{
    // The temporary OpenFile lives until the whole expression ends, so the descriptor stays open
    // during the read.
    return readAll(OpenFile(path, O_RDONLY).descriptor(), limit);
}

std::string readStandardInput(std::size_t limit)
{
    return readAll(STDIN_FILENO, limit);
}

bool isWritable(const fs::path& path)
{
    try {
        const FileKind kind = fileKind(path);
        // An empty path counts as Missing and would otherwise be judged by the current directory.
        if (path.empty() || kind == FileKind::Directory || (kind != FileKind::Missing && !mayAccess(path, W_OK))) {
            return false;
        }
        // Replacing a file needs write and search rights on its directory. For a bare name such as
        // out.txt the parent is empty, and the added dot makes it the current directory.
        return kind == FileKind::Special || mayAccess(followLinks(path).parent_path() / ".", W_OK | X_OK);
    } catch (const std::system_error&) {
        return false;
    }
}

PendingFile::PendingFile(const fs::path& path, std::string_view content) : target_(path)
{
    const FileKind kind = fileKind(path);
    if (kind == FileKind::Directory) {
        fail(EISDIR);
    }
    if (kind == FileKind::Special) {
        inPlace_ = content;
        return;
    }
    // A rename asks only for rights on the directory, so a read-only target has to be refused
    // here.
    if (kind == FileKind::Regular && !mayAccess(path, W_OK)) {
        fail();
    }

    target_ = followLinks(path);
    // The same directory means the same file system, which rename requires. O_EXCL makes a name
    // that is already taken an error instead of overwriting that file.
    const fs::path temporary = target_.parent_path() / (".tolvaren-" + std::to_string(std::random_device()()));
    OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL);
    // The destructor does not run when a constructor throws, so the temporary file is removed
    // here.
    try {
        if (kind == FileKind::Regular) {
            fs::permissions(temporary, fs::status(target_).permissions()); // A private file stays private.
        }
        writeAll(file.descriptor(), content);
        file.close();
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    temporary_ = temporary;
}

PendingFile::~PendingFile()
{
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
    }
}

void PendingFile::commit()
{
    if (inPlace_) {
        OpenFile file(target_, O_WRONLY);
        writeAll(file.descriptor(), *inPlace_);
        file.close();
        return;
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        fail();
    }
    // The temporary name no longer exists, so the destructor must have nothing to remove.
    temporary_.clear();
}

void writeFile(const fs::path& path, std::string_view content)
{
    PendingFile(path, content).commit();
}

void writeStandardOutput(std::string_view content)
{
    writeAll(STDOUT_FILENO, content);
}

TempDirectory::TempDirectory()
{
    std::string name = fs::temp_directory_path() / "tolvaren-XXXXXX";
    // Replaces the six X in the string itself, so the name is complete only after this call.
    if (::mkdtemp(name.data()) == nullptr) {
        fail();
    }
    path_ = name;
}

TempDirectory::~TempDirectory()
{
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

} // namespace tolvaren::platform
