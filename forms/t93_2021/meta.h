#pragma once

#include "rules/meta/datenart/meta_datenart.h"

namespace zaro_t93_2021 {

/// The model of the form, complete with its dXML reader and writer. It never changes, so any thread may ask it.
class Meta_zaro_t93_2021 final : public dravikrules_39_0::IMetaDatenartVZApp {
public:
    /// Built on first use; it lives until the module is unloaded.
    static const Meta_zaro_t93_2021& getInstance();

    /// The fixed facts of the data kind, answered without building the model.
    /// Any other key throws `std::runtime_error`.
    static boost::any getInfo(std::string_view schluessel);

    const dravikrules_39_0::SchluesselMenge& getSchluessel() const override { return datenart_.getSchluessel(); }
    const std::string& getName() const override { return datenart_.getName(); }
    const boost::any& getWert(std::string_view schluessel) const override { return datenart_.getWert(schluessel); }
    boost::any getWertParams(std::string_view schluessel,
                             const dravikrules_39_0::MetaParameter& parameter) const override;
    const dravikrules_39_0::IMetaDataValidierung& getMetaDataValidierung() const override;
    bool istGeneriertesModell() const override { return true; }

private:
    Meta_zaro_t93_2021();

    dravikrules_39_0::MetaDatenartVZApp datenart_;
};

} // namespace zaro_t93_2021
