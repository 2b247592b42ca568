#pragma once

#include "print/print_driver.h"

namespace zaro::ustt93 {

/// The template that the module carries. The build makes it from print/template/.
tolvaren::platform::Compressed getDruckvorlage();

/// The module's classes, each under the name by which templates know it.
void registerPrintClasses(print2::ObjectFactory& factory);

/// The print operation of the data-processing service.
iface::Rueckgabe printAuftrag(iface::IServiceKontext* context, iface::IAuftrag& auftrag,
                              const iface::IDefinitionsdaten& definitionsdaten, iface::IPdfPrinter& printer,
                              const rules::IMetaDatenartVZApp& meta,
                              const tolvaren::platform::Compressed& druckvorlage = getDruckvorlage());

} // namespace zaro::ustt93
