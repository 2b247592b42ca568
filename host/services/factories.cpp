/*
 * Supplies the objects that the module requests through the factory table. Files, progress, key
 * checker and maker come from one generic factory that makes a new object for each call, while
 * settings and log bring functions of their own. File operations report a `std::system_error` as
 * false or as a missing value, and progress goes to whichever log is the newest on the calling
 * thread.
 */
#include "host/services/factories.h"

#include "host/api/factories.h"
#include "host/services/log.h"
#include "host/services/settings.h"
#include "platform/files.h"

#include <openssl/err.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <system_error>

namespace tolvaren::host {
namespace {

namespace fs = std::filesystem;

// Keeps the path twice: as the text that was set, which `getPath` returns unchanged, and in the
// native form that the file operations use.
class FileSystemObject final : public iface::IFileSystemObject {
public:
    std::string getPath() const override { return text_; }

    void setPath(std::string_view path) override
    {
        text_ = path;
        native_ = platform::nativePath(path).value_or(fs::path()); // Every call fails for the empty path.
    }

    bool create() override
    {
        try {
            platform::writeFile(native_, "");
            return true;
        } catch (const std::system_error&) {
            return false;
        }
    }

    void remove() override
    {
        std::error_code ignored;
        // The overload with an error code does not throw, so a file that is absent or locked goes
        // unreported.
        fs::remove(native_, ignored);
    }

    std::optional<std::string> lese() const override
    {
        try {
            // The limit is 16 << 20 = 16,777,216 bytes.
            return platform::readFile(native_, MaxFileSize);
        } catch (const std::system_error&) {
            return std::nullopt;
        }
    }

    bool access(iface::AccessMode mode) const override
    {
        std::error_code ignored;
        // `Exists` asks for no more than presence; any other mode also needs write permission. An
        // error while looking counts as absent.
        return fs::exists(native_, ignored) && (mode == iface::AccessMode::Exists || platform::isWritable(native_));
    }

private:
    std::string text_;
    fs::path native_;
};

struct Fortschritt final : iface::IFortschritt {
    void report(iface::Phase phase, int current, int total) override
    {
        // Looked up anew for each report, because the newest log changes from one operation to the
        // next. `current` gives no null, so it may be dereferenced.
        iface::ILog& log = *Log::current();
        // Asking first saves building the text for a log that would drop it.
        if (log.isEnabled(iface::LogLevel::Trace)) {
            log.log(iface::LogLevel::Trace, (phase == iface::Phase::Lesen ? "Blocks read: " : "Blocks processed: ") +
                                                std::to_string(current) + " of " + std::to_string(total));
        }
    }
};

/// Whether the bytes are one DER object of the kind that `decode` reads, with nothing behind it.
template <class Object>
bool isDer(std::string_view bytes, Object* (*decode)(Object**, const unsigned char**, long), void (*free)(Object*))
{
    const auto* begin = reinterpret_cast<const unsigned char*>(bytes.data());
    // The decoder moves this pointer behind what it has read, so `begin` is kept for comparison.
    // If an object takes 294 of 300 bytes, the pointer stops 6 bytes short of the end and the
    // input is refused.
    const unsigned char* position = begin;
    const std::unique_ptr<Object, void (*)(Object*)> object(decode(nullptr, &position, std::ssize(bytes)), free);
    // A failed attempt leaves entries in OpenSSL's error queue for this thread, where later
    // OpenSSL code could mistake them for its own.
    ERR_clear_error();
    return object && position == begin + bytes.size();
}

struct SchluesselPruefer final : iface::ISchluesselPruefer {
    iface::Rueckgabe check(std::string_view key) override
    {
        // The reader for any key takes as long as the rest of a check and holds process-wide locks, so the usual
        // kind of key is tried first.
        const bool valid = isDer(key, d2i_RSA_PUBKEY, RSA_free) || isDer(key, d2i_PUBKEY, EVP_PKEY_free) ||
                           isDer(key, d2i_X509, X509_free);
        return valid ? iface::Rueckgabe::Ok : iface::Rueckgabe::SchluesselUngueltig;
    }
};

/// This host knows no maker.
struct Hersteller final : iface::IHersteller {
    void setSchluessel(std::string_view) override {}
    bool hatZustand(int) const override { return false; }
};

// `Object` needs a default constructor, since the service context is ignored here. An object that
// depends on the context needs its own function, as the settings do.
template <class Object, class Interface>
void install(iface::FactoryId<iface::Factory<Interface>> id)
{
    iface::setFactoryFuncById(
        id, [](iface::IServiceKontext*) -> std::unique_ptr<Interface> { return std::make_unique<Object>(); });
}

} // namespace

void installFactories()
{
    iface::setFactoryFuncById(iface::factory::Einstellungen, makeEinstellungen);
    install<FileSystemObject>(iface::factory::FileSystemObject);
    install<Fortschritt>(iface::factory::Fortschritt);
    install<SchluesselPruefer>(iface::factory::SchluesselPruefer);
    install<Hersteller>(iface::factory::Hersteller);
    // This entry hands out a pointer to an existing log, so the receiver must not delete it.
    iface::setFactoryFuncById(iface::factory::Log, Log::current);
}

} // namespace tolvaren::host
