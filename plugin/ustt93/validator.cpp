/*
 * Builds the form's validator on the first call and shares it afterwards.
 */
#include "plugin/ustt93/validator.h"

#include "forms/t93_2021/validator.h"

namespace zaro::ustt93 {

const rules::IDRValidator& getValidator()
{
    static const zaro_t93_2021::DRValidator_zaro_t93_2021 validator;
    return validator;
}

} // namespace zaro::ustt93
