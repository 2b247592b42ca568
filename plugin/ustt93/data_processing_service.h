/*
 * Declares the service through which a host reads, processes, converts and prints a request of
 * this form. Its calls share the validator given at construction, while the payload travels from
 * call to call inside the IAuftrag.
 */
#pragma once

#include "plugin/services/base_service.h"
#include "rules/runtime/command/dr_validator.h"

namespace zaro::ustt93 {

class UStT93DataProcessingService final : public qir2::BasePluginService<iface::IDravikDataProcessingService> {
public:
    // Takes over the context, but only refers to the validator.
    UStT93DataProcessingService(const rules::IDRValidator& validator, std::unique_ptr<iface::IServiceKontext> context)
        : BasePluginService(std::move(context)), validator_(validator)
    {}

    iface::Rueckgabe read(iface::IAuftrag& auftrag) override;
    iface::Rueckgabe readAlternative(iface::IAuftrag& auftrag) override { return read(auftrag); }
    iface::Rueckgabe process(iface::IAuftrag& auftrag, const iface::IDefinitionsdaten& definitionsdaten,
                             const iface::IFehlertexte& fehlertexte, std::string& ergebnis, std::string& text) override;
    iface::Rueckgabe transformNutzdaten(iface::IAuftrag& auftrag) override;
    iface::Rueckgabe print(iface::IAuftrag& auftrag, const iface::IDefinitionsdaten& definitionsdaten,
                           iface::IPdfPrinter& printer) override;

private:
    // Not owned: it must outlive the service.
    const rules::IDRValidator& validator_;
};

} // namespace zaro::ustt93
