#pragma once

#include "host/api/module.h"
#include "plugin/base/namespaces.h"
#include "rules/runtime/command/dr_validator.h"

namespace zaro::qir2 {

/// Adds the value if it is a text that is not empty. A key that is present keeps its value.
void addInfoWennGesetzt(const boost::any& value, std::string_view key, iface::ServiceInfo& info);

/// What the host is told about the form when a service is registered.
iface::ServiceInfo getRegistrierungsInfo(const rules::IDRValidator& validator);

} // namespace zaro::qir2
