#pragma once

#include "platform/compression.h"

#include <string_view>

// The XML schemas, as the build embeds them.
namespace zaro_t93_2021 {

inline constexpr std::string_view EnvelopeNamespace = "http://dravik.example/dravikxml/schema/v11";

tolvaren::platform::Compressed envelopeSchema();
tolvaren::platform::Compressed nutzdatenSchema();
tolvaren::platform::Compressed formSchema();

} // namespace zaro_t93_2021
