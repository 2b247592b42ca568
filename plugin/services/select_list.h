/*
 * Declares the service that turns a form's open enumerations into XML select lists.
 */
#pragma once

#include "plugin/services/base_service.h"
#include "rules/meta/model/entities.h"

namespace zaro::qir2 {

/// Empty when the field has none.
std::string getFeldtyp(const rules::IMetaFeld& feld);

class SelectListService final : public BasePluginService<iface::ISelectListService> {
public:
    SelectListService(const rules::IMetaDatenartVZApp& meta, std::unique_ptr<iface::IServiceKontext> context)
        : BasePluginService(std::move(context)), meta_(meta)
    {}

    // With `InternerFehler`, `xml` may still hold a partial document.
    iface::Rueckgabe getSelectList(std::string_view feldkennung, std::string& xml) override;

private:
    // Not owned; the metadata must outlive the service.
    const rules::IMetaDatenartVZApp& meta_;
};

} // namespace zaro::qir2
