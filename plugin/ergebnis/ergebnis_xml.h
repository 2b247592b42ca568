#pragma once

#include "host/api/auftrag.h"
#include "plugin/ergebnis/verarbeitungs_ergebnis.h"

#include <exception>
#include <stdexcept>

// The result document, `ZaroBearbeiteVorgang`.
namespace zaro::qir2 {

class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    explicit XmlError(const std::exception& cause) : std::runtime_error(cause.what()) {}
};

/// The errors and hints of an earlier document; none for the empty text. Throws `XmlError`.
VerarbeitungsErgebnis readErgebnisXml(std::string_view document);

/// Lists the findings that the request asks for, up to the host's limits. `Erfolg` stands in their place when there is
/// no error at all, listed or not, and no hint is listed.
std::string writeErgebnisXml(iface::IServiceKontext* context, const iface::IAuftragsParameter& parameter,
                             const VerarbeitungsErgebnis& ergebnis);

} // namespace zaro::qir2
