#pragma once

#include "host/api/host_objects.h"
#include "host/api/print/print_daten.h"
#include "platform/compression.h"
#include "plugin/base/namespaces.h"

#include <optional>
#include <string>
#include <string_view>

namespace dravikrules_39_0 {
class IMetaDatenartVZApp;
}

namespace zaro::qir2::PrintUtils {

/// The template that the host's setting holds or names, else the embedded one; nothing when that cannot be inflated.
/// A path that names no file is itself taken for the template, which a print framework then refuses.
std::optional<std::string> getPageDescription(iface::IServiceKontext* context,
                                              const tolvaren::platform::Compressed& embedded);

/// What every block of a request is printed with.
struct Druckmittel {
    iface::IPdfPrinter& printer;
    const print2::ObjectFactory& factory;
    const iface::IDefinitionsdaten& definitionsdaten;
    std::string_view vorlage;
    const rules::IMetaDatenartVZApp* meta;
};

/// Prints block after block up to the first failure, and nothing unless each has a file name of its own.
iface::Rueckgabe printNutzdaten(iface::IAuftrag& auftrag, const Druckmittel& mittel, bool nurErsterBlock);

} // namespace zaro::qir2::PrintUtils
