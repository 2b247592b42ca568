#include "rules/meta/model/meta_container.h"

#include <utility>

namespace dravikrules_39_0 {
namespace {

const SchluesselMenge& containerSchluessel()
{
    using C = IMetaContainer;
    static const SchluesselMenge schluessel{
        C::KEY_Name,       C::KEY_PfadName, C::KEY_ContainerListe, C::KEY_RegelListe,   C::KEY_FelderListe,
        C::KEY_MaxIndices, C::KEY_MaxIndex, C::KEY_MaxUSB,         C::KEY_USBIndexFeld, C::KEY_IndexFields};
    return schluessel;
}

} // namespace

MetaContainer::MetaContainer(const ContainerInfo& info)
    : LazyEntity(containerSchluessel()), info_(info), name_(info.name)
{}

std::string_view MetaContainer::getUSBIndexFeldName() const
{
    return info_.eltern == nullptr ? info_.beschreibung->usbIndexFeld : "";
}

void MetaContainer::beschreibe(MetaEntity& werte) const
{
    werte.setText(KEY_Name, name_);
    werte.setText(KEY_PfadName, info_.pfad);
    werte.setWert(KEY_MaxIndices, info_.maxIndices);
    werte.setWert(KEY_USBIndexFeld, entityVon(info_.usbIndexFeld));

    const ContainerBeschreibung& zeile = *info_.beschreibung;
    if (zeile.maxIndex != 0) {
        werte.setWert(KEY_MaxIndex, long{zeile.maxIndex});
    }
    if (zeile.maxUSB) {
        werte.setWert(KEY_MaxUSB, long{*zeile.maxUSB});
    }
    speichereListen(werte);
}

void MetaContainer::speichereListen(MetaEntity& werte) const
{
    werte.setWert(KEY_ContainerListe, entitiesVon(info_.container));
    werte.setWert(KEY_RegelListe, entitiesVon(info_.regeln));
    werte.setWert(KEY_FelderListe, entitiesVon(info_.felder));
    indexFelder_ = entitiesVon(info_.indexFelder);
    werte.setWert(KEY_IndexFields, &std::as_const(indexFelder_));
}

} // namespace dravikrules_39_0
