#include "host/api/print/print_daten.h"

namespace zaro::plugin2::iface {

IPrintDaten::~IPrintDaten() = default;
IPdfPrinter::~IPdfPrinter() = default;

} // namespace zaro::plugin2::iface
