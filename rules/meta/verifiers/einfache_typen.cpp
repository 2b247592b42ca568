#include "rules/meta/verifiers/einfache_typen.h"

#include "rules/runtime/dates/datums_format.h"
#include "rules/runtime/values/regex_pattern.h"

namespace dravikrules_39_0 {
namespace {

/// For a value whose format ends with a two-digit year: from 2000 to 2099, every fourth year is a leap year.
FeldtypFehler pruefeKurzesDatum(std::string_view wert, std::string_view langesFormat)
{
    if (wert.size() < 2) {
        return FeldtypFehler::Datum;
    }
    const std::optional<DatumsZahlen> zahlen =
        zerlegeDatum(std::string(wert).insert(wert.size() - 2, "20"), langesFormat);
    return zahlen && pruefeTeile(*zahlen) ? FeldtypFehler::Keiner : FeldtypFehler::Datum;
}

} // namespace

FeldtypFehler DatumMMJJVerifier::check(std::string_view wert, const IDefdatenSteuernummer*) const
{
    return pruefeKurzesDatum(wert, "MM.yyyy");
}

FeldtypFehler DatumTTMMJJVerifier::check(std::string_view wert, const IDefdatenSteuernummer*) const
{
    return pruefeKurzesDatum(wert, "dd.MM.yyyy");
}

FeldtypFehler EMailVerifier::check(std::string_view wert, const IDefdatenSteuernummer*) const
{
    static const RegexPattern adresse("[a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+@"
                                      "[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?"
                                      R"((?:\.[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?)*)");
    return adresse.passtGanz(wert) ? FeldtypFehler::Keiner : FeldtypFehler::EMail;
}

} // namespace dravikrules_39_0
