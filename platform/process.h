#pragma once

namespace tolvaren::platform {

int processId();

} // namespace tolvaren::platform
