#include "plugin/base/data/metadaten.h"

#include <stdexcept>

namespace zaro::qir2 {

using rules::IMetaDatenartVZApp;

const rules::IMetaFeld* findMetaFeld(const IMetaDatenartVZApp& meta, std::string_view name)
{
    return boost::any_cast<const rules::IMetaFeld*>(
        meta.getWertParams(IMetaDatenartVZApp::KEY_MetaFeld, {std::string(name)}));
}

const rules::IMetaContainer* findMetaContainer(const IMetaDatenartVZApp& meta, std::string_view pfad)
{
    return boost::any_cast<const rules::IMetaContainer*>(
        meta.getWertParams(IMetaDatenartVZApp::KEY_MetaContainer, {std::string(pfad)}));
}

const std::string& getPfadName(std::string_view feldname, const IMetaDatenartVZApp& meta)
{
    const auto subject = [&] { return "Meta-Informationen zum Feld \"" + std::string(feldname) + "\""; };
    try {
        const rules::IMetaFeld* feld = findMetaFeld(meta, feldname);
        if (feld == nullptr) {
            throw std::runtime_error(subject() + " koennen nicht geladen werden");
        }
        return rules::wertAls<std::string>(*feld, rules::IMetaFeld::KEY_PfadName);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("Es liegen keine entsprechenden " + subject() + " vor: " + error.what());
    } catch (const boost::bad_any_cast& error) {
        throw std::runtime_error(subject() + " liegen nicht im richtigen Format vor: " + error.what());
    }
}

} // namespace zaro::qir2
