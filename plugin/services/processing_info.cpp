/*
 * Answers a query with a copy of the stored text, or with `nullopt` for an unknown key.
 */
#include "plugin/services/processing_info.h"

namespace zaro::qir2 {

std::optional<std::string> ProcessingInfoService::getInfo(std::string_view key) const
{
    const auto property = properties_.find(key);
    return property == properties_.end() ? std::nullopt : std::optional(property->second);
}

} // namespace zaro::qir2
