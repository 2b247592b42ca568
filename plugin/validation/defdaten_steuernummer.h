#pragma once

#include "host/api/definitionsdaten.h"
#include "plugin/base/namespaces.h"
#include "rules/meta/verifiers/defdaten_steuernummer.h"

namespace zaro::qir2 {

/// Answers the rule engine's questions about tax offices from the host's data.
class DefdatenSteuernummerImpl final : public rules::IDefdatenSteuernummer {
public:
    explicit DefdatenSteuernummerImpl(const iface::IDefinitionsdaten& host) : host_(host) {}

    rules::Formatierung getFormatierung(int bundesland) const override;
    bool istBufaBekannt(int finanzamt) const override { return host_.istBufaBekannt(finanzamt); }
    rules::PruefziffernverfahrenDefinition getPruefziffernverfahren(int bundesland, int finanzamt,
                                                                    int bezirk) const override;
    /// The three lines of the address, then the name. All are empty for an unknown office.
    rules::FinanzamtAdresse getFinanzamtAdresse(int finanzamt) const override;
    std::string getText(int nummer) const override;
    Negativmuster getNegativmuster(int bundesland) const override { return host_.getNegativmuster(bundesland); }
    bool istLaenderkuerzelBekannt(std::string_view kuerzel) const override
    {
        return host_.istLaenderkuerzelBekannt(kuerzel);
    }

private:
    const iface::IDefinitionsdaten& host_;
};

} // namespace zaro::qir2
