#include "rules/meta/formats/darstellungs_information.h"

namespace dravikrules_39_0 {

void DarstellungsInformation::setWert(std::string_view schluessel, std::string_view feld, std::string_view wert)
{
    if (schluessel.empty()) {
        throw std::runtime_error(
            "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '', Wert = '" +
            std::string(wert) + "')");
    }
    eintraege_[Eintraege::key_type(schluessel, feld)] = wert;
}

std::string DarstellungsInformation::getWert(std::string_view schluessel, std::string_view feld) const
{
    const auto eintrag = eintraege_.find(Eintraege::key_type(schluessel, feld));
    return eintrag == eintraege_.end() ? std::string(Fehlt) : eintrag->second;
}

std::optional<std::string> DarstellungsInformation::findeWert(std::string_view schluessel) const
{
    if (eintraege_.empty()) {
        return std::nullopt;
    }
    std::string wert = getWert(schluessel);
    return wert == Fehlt ? std::nullopt : std::optional(std::move(wert));
}

} // namespace dravikrules_39_0
