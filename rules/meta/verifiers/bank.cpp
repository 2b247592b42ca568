/*
 * Checks BIC and IBAN texts in steps and reports the first one that fails. A general pattern comes
 * first, and the later steps rely on it when they cut out the country code by position. The
 * country must then be in a table, which for an IBAN also supplies the country's own pattern; the
 * check digits come last. The tax data argument is not read, so it may be null.
 */
#include "rules/meta/verifiers/bank.h"

#include "rules/meta/verifiers/pruefziffern.h"
#include "rules/runtime/values/regex_pattern.h"

#include <algorithm>

namespace dravikrules_39_0 {
namespace {

// Also lists codes that IbanLaender lacks, such as GF and RE, so one table cannot replace the
// other.
constexpr std::string_view BicLaender[] = {
    "AT", "BE", "BG", "BL", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB", "GF",
    "GI", "GP", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU", "LV", "MC", "MF", "MQ",
    "MT", "NL", "NO", "PL", "PM", "PT", "RE", "RO", "SE", "SI", "SK", "SM", "YT",
};

struct IbanLand {
    std::string_view code;
    std::string_view bban; ///< The pattern of what follows the check digits.
};

constexpr IbanLand IbanLaender[] = {
    {"AT", "[0-9]{16}"},
    {"BE", "[0-9]{12}"},
    {"BG", "[A-Z]{4}[0-9]{6}[a-zA-Z0-9]{8}"},
    {"CH", "[0-9]{5}[a-zA-Z0-9]{12}"},
    {"CY", "[0-9]{8}[a-zA-Z0-9]{16}"},
    {"CZ", "[0-9]{20}"},
    {"DE", "[0-9]{18}"},
    {"DK", "[0-9]{14}"},
    {"EE", "[0-9]{16}"},
    {"ES", "[0-9]{20}"},
    {"FI", "[0-9]{14}"},
    {"FR", "[0-9]{10}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"GB", "[A-Z]{4}[0-9]{14}"},
    {"GI", "[A-Z]{4}[a-zA-Z0-9]{15}"},
    {"GR", "[0-9]{7}[a-zA-Z0-9]{16}"},
    {"HR", "[0-9]{17}"},
    {"HU", "[0-9]{24}"},
    {"IE", "[A-Z]{4}[0-9]{14}"},
    {"IS", "[0-9]{22}"},
    {"IT", "[A-Z][0-9]{10}[a-zA-Z0-9]{12}"},
    {"LI", "[0-9]{5}[a-zA-Z0-9]{12}"},
    {"LT", "[0-9]{16}"},
    {"LU", "[0-9]{3}[a-zA-Z0-9]{13}"},
    {"LV", "[A-Z]{4}[a-zA-Z0-9]{13}"},
    {"MC", "[0-9]{10}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"MT", "[A-Z]{4}[0-9]{5}[a-zA-Z0-9]{18}"},
    {"NL", "[A-Z]{4}[0-9]{10}"},
    {"NO", "[0-9]{11}"},
    {"PL", "[0-9]{24}"},
    {"PT", "[0-9]{21}"},
    {"RO", "[A-Z]{4}[a-zA-Z0-9]{16}"},
    {"SE", "[0-9]{20}"},
    {"SI", "[0-9]{15}"},
    {"SK", "[0-9]{20}"},
    {"SM", "[A-Z][0-9]{10}[a-zA-Z0-9]{12}"},
};

// The last ten digits of a German IBAN are the account number. Check digits can be computed for
// account zero too, so the checksum alone would not reject it.
bool istDeutschesNullkonto(std::string_view iban)
{
    return iban.starts_with("DE") && iban.ends_with("0000000000");
}

} // namespace

FeldtypFehler BICVerifier::check(std::string_view wert, const IDefdatenSteuernummer*) const
{
    static const RegexPattern aufbau("[a-zA-Z]{6}[0-9a-zA-Z]{2}([0-9a-zA-Z]{3})?");
    if (!aufbau.passtGanz(wert)) {
        return FeldtypFehler::BicAufbau;
    }
    // The pattern ensures 8 or 11 characters, so substr stays in range. A lower-case country code
    // passes the pattern but is not found here.
    return std::ranges::count(BicLaender, wert.substr(4, 2)) > 0 ? FeldtypFehler::Keiner : FeldtypFehler::BicLand;
}

FeldtypFehler IBANVerifier::check(std::string_view wert, const IDefdatenSteuernummer*) const
{
    static const RegexPattern aufbau("[a-zA-Z]{2}[0-9]{2}[0-9a-zA-Z]{1,30}");
    if (!aufbau.passtGanz(wert)) {
        return FeldtypFehler::IbanAufbau;
    }
    const IbanLand* const land = std::ranges::find(IbanLaender, wert.substr(0, 2), &IbanLand::code);
    if (land == std::end(IbanLaender)) {
        return FeldtypFehler::IbanLand;
    }
    const std::string_view bban = wert.substr(4);
    // The country's pattern also fixes the length: DE needs 18 digits, hence 22 characters in all.
    if (!holeKompiliertesMuster(land->bban).passtGanz(bban) || istDeutschesNullkonto(wert)) {
        return FeldtypFehler::IbanLandesAufbau;
    }
    // ISO 7064 MOD 97-10, with country code and check digits moved to the end.
    const int rest = restVon(wert.substr(0, 4), 97, restVon(bban, 97));
    return rest == 1 ? FeldtypFehler::Keiner : FeldtypFehler::IbanPruefziffer;
}

} // namespace dravikrules_39_0
