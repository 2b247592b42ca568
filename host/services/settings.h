#pragma once

#include "host/api/host_objects.h"

#include <memory>
#include <string>

namespace tolvaren::host {

namespace iface = zaro::plugin2::iface;

/// What the module finds under the names of host/api/settings.h.
struct Settings {
    std::string printTemplate; ///< A template or its path; empty for the module's own.
    int envelopeVersion = 11;
    int maxErrors = 1000;
    int maxHints = 1000;
    bool detailLog = false;
    std::string testDate; ///< YYYYMMDDhhmmss; empty for the present.
};

/// Each service carries its settings in its context, so services with different settings can run side by side.
std::unique_ptr<iface::IServiceKontext> makeContext(const Settings& settings);

/// The factory for `IEinstellungen`. Null for a context that is not ours.
std::unique_ptr<iface::IEinstellungen> makeEinstellungen(iface::IServiceKontext* context);

} // namespace tolvaren::host
