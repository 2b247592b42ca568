#pragma once

#include "rules/meta/model/formmodell.h"
#include "rules/meta/model/meta_entity.h"

namespace dravikrules_39_0 {

class MetaContainer final : public LazyEntity<IMetaContainer> {
public:
    explicit MetaContainer(const ContainerInfo& info);

    const std::string& getName() const override { return name_; }
    const ContainerInfo& getInfo() const override { return info_; }

    /// The path of the field that names the Untersachbereich; empty without one, and below the top level.
    std::string_view getUSBIndexFeldName() const;

private:
    void beschreibe(MetaEntity& werte) const override;
    void speichereListen(MetaEntity& werte) const;

    const ContainerInfo& info_;
    std::string name_;
    mutable std::vector<const IMetaFeld*> indexFelder_; ///< What "IndexFields" points at; filled with the store.
};

} // namespace dravikrules_39_0
