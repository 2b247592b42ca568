#pragma once

#include "host/api/print/print_daten.h"

#include <string_view>

namespace tolvaren::host {

/// Our print framework: it interprets a `zaroprint` template and knows no particular form.
/// It has no state, so any number of threads may print through one object.
class PdfPrinter final : public zaro::plugin2::iface::IPdfPrinter {
public:
    /// Writes the file whole or not at all. A faulty template gives `AllgemeinerFehler`, a failed write
    /// `PdfNichtSchreibbar`; the cause is in the host's log. Other exceptions of the module's classes pass through.
    zaro::plugin2::iface::Rueckgabe printPdf(zaro::plugin2::iface::IAuftrag& auftrag,
                                             zaro::plugin2::iface::IPrintDaten& daten,
                                             const zaro::print2::ObjectFactory& factory, std::string_view vorlage,
                                             bool mehrereBloecke) override;
};

} // namespace tolvaren::host
