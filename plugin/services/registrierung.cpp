/*
 * Gathers the texts that describe the form from the validator's metadata into the map that
 * accompanies a service registration. Values that are missing, empty or of another type are left
 * out, so only the runtime version is certain to be there.
 */
#include "plugin/services/registrierung.h"

#include "rules/meta/model/entities.h"

namespace zaro::qir2 {

void addInfoWennGesetzt(const boost::any& value, std::string_view key, iface::ServiceInfo& info)
{
    // The pointer form of `any_cast` gives null for a wrong type or an empty `any`, where the
    // reference form would throw.
    if (const auto* text = boost::any_cast<std::string>(&value); text != nullptr && !text->empty()) {
        info.emplace(key, *text);
    }
}

iface::ServiceInfo getRegistrierungsInfo(const rules::IDRValidator& validator)
{
    using Meta = rules::IMetaDatenartVZApp;

    iface::ServiceInfo info{{"QIR Runtime-Version", "39_0"}};
    addInfoWennGesetzt(validator.getInfo(Meta::KEY_Version), "Label-Information", info);
    addInfoWennGesetzt(validator.getInfo(Meta::KEY_BranchUrsprung), "Branch-Information", info);
    addInfoWennGesetzt(validator.getInfo(Meta::KEY_Datenart), "Datenart", info);

    const boost::any vzBasiert = validator.getInfo(Meta::KEY_VZbasiert);
    // Without a `bool` here, neither period nor version is added.
    if (const bool* byYear = boost::any_cast<bool>(&vzBasiert)) {
        if (*byYear) {
            addInfoWennGesetzt(validator.getInfo(Meta::KEY_VZ), "Veranlagungszeitraum", info);
        } else {
            addInfoWennGesetzt(validator.getInfo(Meta::KEY_AppVersion), "Version", info);
        }
    }
    return info;
}

} // namespace zaro::qir2
