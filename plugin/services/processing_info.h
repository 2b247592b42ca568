/*
 * Keeps text properties for the host to query by key.
 */
#pragma once

#include "plugin/services/base_service.h"

#include <map>

namespace zaro::qir2 {

/// Starts out with "isBetaVersion" alone.
class ProcessingInfoService final : public BasePluginService<iface::IProcessingInfoService> {
public:
    using BasePluginService::BasePluginService;

    std::optional<std::string> getInfo(std::string_view key) const override;
    // The first value stays: setting "isBetaVersion" to "true" leaves it at "false".
    void setInfo(std::string_view key, std::string_view value) override { properties_.emplace(key, value); }

private:
    // `std::less<>` lets `find` compare a `string_view` without building a string.
    std::map<std::string, std::string, std::less<>> properties_{{"isBetaVersion", "false"}};
};

} // namespace zaro::qir2
