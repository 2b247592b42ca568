#include "plugin/base/host/host_objects.h"

#include "host/api/settings.h"

namespace zaro::qir2 {

HostSettings::HostSettings(iface::IServiceKontext* context)
    : settings_(createHostObject(iface::factory::Einstellungen, context))
{}

std::optional<std::string> HostSettings::getString(std::string_view name) const
{
    return settings_ ? settings_->getString(iface::encodeSettingName(name)) : std::nullopt;
}

std::optional<int> HostSettings::getInt(std::string_view name) const
{
    return settings_ ? settings_->getInt(iface::encodeSettingName(name)) : std::nullopt;
}

std::optional<bool> HostSettings::getBool(std::string_view name) const
{
    return settings_ ? settings_->getBool(iface::encodeSettingName(name)) : std::nullopt;
}

} // namespace zaro::qir2
