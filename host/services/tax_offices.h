#pragma once

#include "host/api/definitionsdaten.h"

namespace tolvaren::host {

namespace iface = zaro::plugin2::iface;

/// Tax-number layouts and check-digit methods by Land. These are not official data: every office of a known Land
/// counts as known, and no number or tele number is barred.
class TaxOffices final : public iface::IDefinitionsdaten {
public:
    std::optional<std::string> konvertiereSteuernummer(std::string_view steuernummer) const override;
    std::optional<iface::FinanzamtAdresse> getFinanzamtAdresse(std::string_view bufa) const override;
    bool istBufaBekannt(int bufa) const override;
    std::string& getText(std::string& text, int land) const override;
    bool istLaenderkuerzelBekannt(std::string_view kuerzel) const override;
    iface::Formatierung getFormatierung(int land) const override;
    iface::Pruefziffernverfahren getPruefziffernverfahren(int land, int bufa, int bezirk) const override;
    std::vector<std::pair<std::string, std::string>> getNegativmuster(int) const override { return {}; }
    std::set<std::string> getTelenummerAusschluesse() const override { return {}; }
};

} // namespace tolvaren::host
