#pragma once

#include "rules/runtime/data/daten.h"
#include "rules/runtime/report/logger.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace dravikrules_39_0 {

/// The element, beside the root, that holds the annexes of a declaration.
inline constexpr std::string_view ElementAnhaenge = "Anhaenge";

/// A payload with more values is refused.
inline constexpr std::size_t MaxAnzahlWerte = 100'000;
/// The same for the paths and indices of all values together, which the store and every finding repeat.
inline constexpr std::size_t MaxPfadBytes = 16'000'000;

/// What a payload says about itself: its data kind, that kind's version, and the version of its annexes.
class ISteuerungsInformation {
public:
    virtual ~ISteuerungsInformation() = default;

    virtual std::string getArt() const = 0;
    virtual std::string getVersion() const = 0;
    virtual const std::string& getAnhaengeVersion() const = 0;
    virtual void setArt(const std::string& art) = 0;
    virtual void setVersion(const std::string& version) = 0;
    virtual void setAnhaengeVersion(const std::string& version) = 0;
};

/// The elements of a payload's `Zusatzdaten` section, by name.
using ZusatzDaten = std::map<std::string, std::string>;

/// Where one read puts what it finds.
struct LeseKontext {
    ISteuerungsInformation& steuerungsInformation;
    IDaten& daten;
    ZusatzDaten& zusatzDaten;
    IDaten* aliasDaten = nullptr; ///< Takes the "alias" attributes, under the identifiers of their fields.
};

/// A fault in the structure of a well-formed payload. It does not stop the read.
struct Einlesefehler {
    std::string code;
    std::string text;

    bool operator==(const Einlesefehler&) const = default;
};

class IXMLReader {
public:
    virtual ~IXMLReader() = default;

    /// Reads one payload and appends its faults to `fehler`; any thread may call.
    /// Throws `XMLException` for ill-formed or outsized XML, and `std::runtime_error` for the empty text.
    /// What was stored until then stays stored.
    virtual void lese(std::string_view nutzdaten, const LeseKontext& kontext, ILogger& logger,
                      std::vector<Einlesefehler>& fehler) const = 0;
};

} // namespace dravikrules_39_0
