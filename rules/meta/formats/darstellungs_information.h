#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace dravikrules_39_0 {

class UngueltigeDarstellungsInformationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How a caller writes values: its decimal separator, its order of day and month, and so on.
/// The settings are checked when a `KonvertierungsInformation` is made from them.
class DarstellungsInformation {
public:
    static constexpr std::string_view KEY_DezimalTrenner = "DezimalTrenner";
    static constexpr std::string_view KEY_WertWahr = "WertWahr";
    static constexpr std::string_view KEY_WertFalsch = "WertFalsch";
    static constexpr std::string_view KEY_KonvertiereSteuernummer = "KonvertiereSteuernummer";
    static constexpr std::string_view KEY_KonvertiereEnumerationen = "KonvertiereEnumerationen";
    static constexpr std::string_view KEY_DatumTrenner = "DatumTrenner";
    static constexpr std::string_view KEY_DatumBereichTrenner = "DatumBereichTrenner";
    static constexpr std::string_view KEY_DatumReihenfolge = "DatumReihenfolge";
    static constexpr std::string_view KEY_DatumNullenOptional = "DatumNullenOptional";

    /// What an absent setting reads as. A setting with this value counts as absent.
    static constexpr std::string_view Fehlt = "null";

    /// Values by key and field name. The field name of a global setting is empty.
    using Eintraege = std::map<std::pair<std::string, std::string>, std::string>;

    /// An empty key throws `std::runtime_error`. Settings for one field are kept, but only global ones take effect.
    void setWert(std::string_view schluessel, std::string_view feld, std::string_view wert);
    void setWert(std::string_view schluessel, std::string_view wert) { setWert(schluessel, {}, wert); }

    std::string getWert(std::string_view schluessel, std::string_view feld = {}) const;

    /// A global setting, unless it is absent.
    std::optional<std::string> findeWert(std::string_view schluessel) const;

    const Eintraege& getEintraege() const { return eintraege_; }

private:
    Eintraege eintraege_;
};

} // namespace dravikrules_39_0
