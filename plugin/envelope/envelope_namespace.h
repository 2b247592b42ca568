#pragma once

#include "host/api/host_objects.h"
#include "plugin/base/namespaces.h"

#include <string_view>

namespace zaro::qir2 {

/// The host's setting; 8 without one.
int getEnvelopeVersion(iface::IServiceKontext* context);

/// The namespace of that version, or "Nicht unterstuetzt".
std::string_view getEnvelopeNamespace(iface::IServiceKontext* context);

} // namespace zaro::qir2
