/*
 * Bundles the host objects that one call needs, so that they travel through the processing code as
 * a single argument.
 */
#pragma once

#include "host/api/definitionsdaten.h"
#include "host/api/host_objects.h"
#include "plugin/base/namespaces.h"

namespace zaro::qir2 {

/// What the host lends to one processing call.
class ProcessingContext {
public:
    ProcessingContext(iface::IServiceKontext* context, const iface::IDefinitionsdaten& definitionsdaten,
                      const iface::IFehlertexte& fehlertexte)
        : context_(context), definitionsdaten_(definitionsdaten), fehlertexte_(fehlertexte)
    {}

    iface::IServiceKontext* getContext() const { return context_; }
    const iface::IDefinitionsdaten& getDefinitionsdaten() const { return definitionsdaten_; }
    const iface::IFehlertexte& getFehlertexte() const { return fehlertexte_; }

private:
    // Nothing here is owned: the lent objects must outlive this one. The two references also rule
    // out assignment, though not copying.
    iface::IServiceKontext* context_;
    const iface::IDefinitionsdaten& definitionsdaten_;
    const iface::IFehlertexte& fehlertexte_;
};

} // namespace zaro::qir2
