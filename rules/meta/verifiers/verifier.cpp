/*
 * Maps the name of a predefined field type to the one object that checks its values. `getVerifier`
 * searches a constant table, whose entries hold functions instead of objects, so a verifier is
 * built when its type is first asked for. The base class supplies conversions that change nothing,
 * for types whose display and internal forms are the same.
 */
#include "rules/meta/verifiers/verifier.h"

#include "rules/meta/verifiers/bank.h"
#include "rules/meta/verifiers/einfache_typen.h"
#include "rules/meta/verifiers/einheitswert_aktenzeichen.h"
#include "rules/meta/verifiers/kennungen.h"
#include "rules/meta/verifiers/steuernummer.h"
#include "rules/meta/verifiers/ust_id_nr.h"

#include <algorithm>
#include <stdexcept>

namespace dravikrules_39_0 {
namespace {

template <typename Verifier>
const IFeldtypVordefiniert& instanz()
{
    // The language guarantees that a local static is built once, even when several threads arrive
    // together.
    static const Verifier verifier;
    return verifier;
}

struct Feldtyp {
    std::string_view name;
    const IFeldtypVordefiniert& (*verifier)();
};

constexpr Feldtyp Feldtypen[] = {
    {"IDNr", instanz<IdNrVerifier>},
    {"Steuernummer", instanz<SteuernummerVerifier>},
    {"Bundesfinanzamtsnummer", instanz<BundesfinanzamtsnummerVerifier>},
    {"Laenderkuerzel", instanz<LaenderkuerzelVerifier>},
    {"UStIdNr", instanz<UStIdNrVerifier>},
    {"Bundessteuernummer", instanz<BundessteuernummerVerifier>},
    {"EMail", instanz<EMailVerifier>},
    {"IBAN", instanz<IBANVerifier>},
    {"BIC", instanz<BICVerifier>},
    {"DATUM_MMJJ", instanz<DatumMMJJVerifier>},
    {"DATUM_TTMMJJ", instanz<DatumTTMMJJVerifier>},
    {"deutscheUStIdNr", instanz<DeutscheUStIdNrVerifier>},
    {"EinheitswertAktenzeichen", instanz<EWAzVerifier>},
    {"Verfahrenskennung", instanz<VerfahrenskennungVerifier>},
    {"Registrierungsnummer", instanz<RegistrierungsnummerVerifier>},
    {"FAMKASchluessel", instanz<FAMKASchluesselVerifier>},
    {"FAMKASchluesselNurNumerischerTeil", instanz<FAMKASchluesselNumerischVerifier>},
};

} // namespace

KonvertierungsErgebnis IFeldtypVordefiniert::convert(std::string_view wert, const IDefdatenSteuernummer*) const
{
    // The message stays empty, which marks success, and the copy frees the result from the
    // caller's buffer.
    return {std::string(wert)};
}

KonvertierungsErgebnis IFeldtypVordefiniert::convertBack(std::string_view wert, const IDefdatenSteuernummer*) const
{
    return {std::string(wert)};
}

const IFeldtypVordefiniert& FeldtypVordefiniertFactory::getVerifier(std::string_view feldtyp)
{
    // The comparison is exact: "IBAN" is found, "iban" ends in the exception.
    const auto* const fund = std::ranges::find(Feldtypen, feldtyp, &Feldtyp::name);
    if (fund == std::end(Feldtypen)) {
        throw std::runtime_error("Ungueltiger Vordefinierter Typ");
    }
    return fund->verifier();
}

} // namespace dravikrules_39_0
