#pragma once

#include <span>
#include <string_view>

namespace dravikrules_39_0 {

/// One state's rule for its VAT identification numbers.
struct UstIdNrValidator {
    std::string_view countryCode;

    /// Takes what follows the country code, and never throws.
    bool (*isValid)(std::string_view nummer);
};

/// The member states of the EU, with Greece as "EL", and "GB".
std::span<const UstIdNrValidator> getUstIdNrValidatoren();

/// Null for any other code.
const UstIdNrValidator* findeValidator(std::string_view countryCode);

} // namespace dravikrules_39_0
