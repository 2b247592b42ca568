#include "plugin/validation/meta_walks.h"

#include "plugin/base/data/metadaten.h"
#include "plugin/base/host/log.h"

namespace zaro::qir2 {
namespace {

using rules::IMetaContainer;
using rules::IMetaFeld;
using rules::wertAls;

const std::vector<const IMetaFeld*>& felderIn(const IMetaContainer& container)
{
    return wertAls<std::vector<const IMetaFeld*>>(container, IMetaContainer::KEY_FelderListe);
}

const std::vector<const IMetaContainer*>& containerIn(const IMetaContainer& container)
{
    return wertAls<std::vector<const IMetaContainer*>>(container, IMetaContainer::KEY_ContainerListe);
}

} // namespace

void sammleKontextFelder(std::string_view kontext, const rules::IMetaDatenartVZApp& meta,
                         rules::IdentifierMenge& felder)
{
    const IMetaContainer* container = findMetaContainer(meta, kontext);
    if (container == nullptr) {
        logError("Unerwarteter Fehler: MetaContainer für Kontext ", kontext, " ist NULL.");
        return;
    }
    for (const IMetaFeld* feld : felderIn(*container)) {
        if (feld == nullptr) {
            logError("Unerwarteter Fehler: MetaFeld in Kontext ", kontext, " ist NULL.");
        } else if (wertAls<bool>(*feld, IMetaFeld::KEY_ErsteSeiteFeld)) {
            felder.emplace(wertAls<std::string>(*feld, IMetaFeld::KEY_PfadName),
                           rules::Indizes{rules::IndexBeliebig, rules::IndexBeliebig});
        }
    }
    for (const IMetaContainer* inner : containerIn(*container)) {
        if (inner == nullptr) {
            logError("Unerwarteter Fehler: MetaContainer in Kontext ", kontext, " ist NULL.");
        } else {
            sammleKontextFelder(wertAls<std::string>(*inner, IMetaContainer::KEY_PfadName), meta, felder);
        }
    }
}

void collectMetaEintraege(const IMetaContainer& container, std::vector<const IMetaFeld*>& felder)
{
    const auto& own = felderIn(container);
    felder.insert(felder.end(), own.begin(), own.end());
    for (const IMetaContainer* inner : containerIn(container)) {
        collectMetaEintraege(*inner, felder);
    }
}

} // namespace zaro::qir2
