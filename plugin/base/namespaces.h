#pragma once

namespace dravikrules_39_0 {}
namespace zaro::plugin2::iface {}

// Short names for the two sides that the module stands between.
namespace zaro {

namespace iface = plugin2::iface;
namespace rules = dravikrules_39_0;

} // namespace zaro
