#pragma once

#include "plugin/base/namespaces.h"
#include "rules/runtime/command/dr_validator.h"

namespace zaro::ustt93 {

/// The form's one validator. It lives until the module is unloaded.
const rules::IDRValidator& getValidator();

} // namespace zaro::ustt93
