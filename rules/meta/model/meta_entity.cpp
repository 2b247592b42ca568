#include "rules/meta/model/meta_entity.h"

namespace dravikrules_39_0 {

const std::string& MetaEntity::getName() const
{
    static const std::string name = "MetaEntity";
    return name;
}

const boost::any& MetaEntity::getWert(std::string_view schluessel) const
{
    if (const auto wert = werte_.find(schluessel); wert != werte_.end()) {
        return wert->second;
    }
    pruefeSchluessel(schluessel);
    static const boost::any leer;
    return leer;
}

void MetaEntity::setWert(std::string_view schluessel, boost::any wert)
{
    werte_.insert_or_assign(pruefeSchluessel(schluessel), std::move(wert));
}

std::string_view MetaEntity::pruefeSchluessel(std::string_view schluessel) const
{
    const auto eigener = schluessel_->find(schluessel);
    if (eigener == schluessel_->end()) {
        throw SchluesselNichtDefiniertException(schluessel, this);
    }
    return *eigener;
}

} // namespace dravikrules_39_0
