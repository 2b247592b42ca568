#pragma once

#include "host/api/auftrag.h"
#include "host/api/host_objects.h"
#include "host/api/rueckgabe.h"
#include "plugin/base/namespaces.h"
#include "rules/runtime/dxml/xml_reader.h"

namespace zaro::qir2 {

/// Reads the request's input and gives it a `QIRNutzdatenListe` of at least one block, or after a failure none.
/// The blocks are `QIREErklDaten` with `erklaerung`, else plain `QIRDaten`. A null reader is a failure.
iface::Rueckgabe readNutzdaten(iface::IServiceKontext* context, iface::IAuftrag& auftrag,
                               const rules::IXMLReader* reader, bool erklaerung);

} // namespace zaro::qir2
