#pragma once

#include "host/api/rueckgabe.h"
#include "host/api/visibility.h"

#include <optional>
#include <string>
#include <string_view>

// What the host's factories make. Except for the log, the module owns each object, uses it on the thread that asked
// for it, and destroys it before the service operation returns. Arguments are borrowed for the call.
namespace zaro::plugin2::iface {

/// Whatever the host wants its factories to know. A service owns one and hands it to them; it never looks inside.
class TOLVAREN_API IServiceKontext {
public:
    virtual ~IServiceKontext();
};

/// Names arrive in the form of `encodeSettingName`. A setting that is not found gives nothing.
class TOLVAREN_API IEinstellungen {
public:
    virtual ~IEinstellungen();

    virtual std::optional<std::string> getString(std::string_view storedName) const = 0;
    virtual std::optional<int> getInt(std::string_view storedName) const = 0;
    virtual std::optional<bool> getBool(std::string_view storedName) const = 0;
};

enum class AccessMode { Exists = 0, Writable = 2 };

/// One file, named by a textual path whose separator is "\" or "/".
class TOLVAREN_API IFileSystemObject {
public:
    virtual ~IFileSystemObject();

    virtual std::string getPath() const = 0;
    virtual void setPath(std::string_view path) = 0;

    /// Creates the file, empty. False when that fails.
    virtual bool create() = 0;
    virtual void remove() = 0;

    /// The whole content; nothing when it cannot be read.
    virtual std::optional<std::string> lese() const = 0;
    virtual bool access(AccessMode mode) const = 0;
};

enum class Phase { Lesen = 10, Verarbeiten = 30 };

class TOLVAREN_API IFortschritt {
public:
    virtual ~IFortschritt();

    /// `current` of `total` payload blocks are done.
    virtual void report(Phase phase, int current, int total) = 0;
};

class TOLVAREN_API ISchluesselPruefer {
public:
    virtual ~ISchluesselPruefer();

    /// `Ok` for the bytes of a valid public key. Any other code becomes the result of processing.
    virtual Rueckgabe check(std::string_view key) = 0;
};

/// What the host knows about makers of tax software.
class TOLVAREN_API IHersteller {
public:
    /// The state of a maker whose id may stand in place of a public key.
    static constexpr int ZustandSchluesselHinterlegt = 4;

    virtual ~IHersteller();

    /// Chooses the maker that `hatZustand` answers for.
    virtual void setSchluessel(std::string_view schluessel) = 0;
    virtual bool hatZustand(int zustand) const = 0;
};

enum class LogLevel { Trace = 0, Detail = 1, Info = 2, Warning = 3, Error = 4 };

/// Stays the host's. Every thread that is inside the module may call it, at the same time.
class TOLVAREN_API ILog {
public:
    virtual ~ILog();

    /// One complete line in UTF-8. It may quote the input, control characters included.
    virtual void log(LogLevel level, std::string_view text) = 0;

    /// A host that drops a level says so here, which spares the module building its lines.
    virtual bool isEnabled(LogLevel) const { return true; }
};

} // namespace zaro::plugin2::iface
