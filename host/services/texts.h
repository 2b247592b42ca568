#pragma once

#include "host/api/definitionsdaten.h"
#include "host/api/rueckgabe.h"

#include <string_view>

namespace tolvaren::host {

namespace iface = zaro::plugin2::iface;

/// The German texts of the errors that the module reports by number only.
class ErrorTexts final : public iface::IFehlertexte {
public:
    std::string& getFehlertext(std::string& text, iface::RegelFehlerNummer nummer) const override;
};

/// What a result code means, as a clause for the user.
std::string_view describe(iface::Rueckgabe code);

} // namespace tolvaren::host
