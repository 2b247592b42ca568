#pragma once

#include "host/api/factories.h"
#include "plugin/base/namespaces.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zaro::qir2 {

/// Null when the host has no such factory, or the factory makes nothing.
template <class Object>
std::unique_ptr<Object> createHostObject(iface::FactoryId<iface::Factory<Object>> id, iface::IServiceKontext* context)
{
    const auto factory = iface::getFactoryFuncById(id);
    return factory == nullptr ? nullptr : factory(context);
}

/// The host's settings by their readable names. A host that offers no settings object has none of them.
class HostSettings {
public:
    explicit HostSettings(iface::IServiceKontext* context);

    bool isAvailable() const { return settings_ != nullptr; }

    std::optional<std::string> getString(std::string_view name) const;
    std::optional<int> getInt(std::string_view name) const;
    std::optional<bool> getBool(std::string_view name) const;

private:
    std::unique_ptr<iface::IEinstellungen> settings_;
};

} // namespace zaro::qir2
