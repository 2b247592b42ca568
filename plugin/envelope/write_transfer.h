#pragma once

#include "host/api/host_objects.h"
#include "plugin/base/data/daten.h"
#include "util/xml/writer.h"

namespace zaro::qir2 {

/// `extraInfo`, unless it is empty, follows the header's own `Info` elements if they leave room for it.
void writeNutzdatenHeader(std::string_view envelopeNamespace, const NutzdatenHeader& header,
                          util::xml::XmlStreamWriter& writer, std::string_view extraInfo = {});

/// The block as it is transmitted: a `Nutzdatenblock` for the host to put into an envelope, and so without XML
/// declaration or namespace declaration. Its last `Info` names the form. Passes on what the dXML writer throws.
std::string writeNutzdatenblock(iface::IServiceKontext* context, const QIRDaten& block,
                                const rules::IMetaDatenartVZApp& meta);

} // namespace zaro::qir2
