#pragma once

#include "host/api/auftrag.h"
#include "host/api/host_objects.h"
#include "host/api/rueckgabe.h"
#include "plugin/base/namespaces.h"
#include "rules/runtime/run/validierungs_modus.h"

namespace zaro::qir2 {

/// Puts the host's test date, if it has one, into the mode. Fails for a real case, and for a date that cannot be read.
iface::Rueckgabe applyTestDatum(iface::IServiceKontext* context, const iface::IAuftragsParameter& parameter,
                                rules::ValidierungsModus& modus);

} // namespace zaro::qir2
