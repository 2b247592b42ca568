/*
 * Presents one rule through keyed values: the name is read from the values that beschreibe
 * supplies, while getInfo hands out the underlying data directly.
 */
#pragma once

#include "rules/meta/model/formmodell.h"
#include "rules/meta/model/meta_entity.h"

namespace dravikrules_39_0 {

class MetaRegel final : public LazyEntity<IMetaRegel> {
public:
    /// What "RefFelder" holds. Its one entry has the empty name.
    using RefFelder = std::map<std::string, const std::vector<const IMetaFeld*>>;

    explicit MetaRegel(const RegelInfo& info);

    const std::string& getName() const override { return wertAls<std::string>(*this, KEY_Name); }
    const RegelInfo& getInfo() const override { return info_; }
    boost::any getWertKopie(std::string_view schluessel) const override { return getWert(schluessel); }

private:
    void beschreibe(MetaEntity& werte) const override;

    // Held by reference, so the RegelInfo must outlive this object.
    const RegelInfo& info_;
};

} // namespace dravikrules_39_0
