/*
 * Checks VAT numbers in two steps: first the form, then the rule of the state, which `istGueltig`
 * looks up by country code. Both verifiers end in that lookup, one with the code cut from the
 * value, the other with a fixed "DE". The first test that fails decides the error.
 */
#include "rules/meta/verifiers/ust_id_nr.h"

#include "rules/meta/verifiers/ust_id_nr_staaten.h"
#include "rules/runtime/values/regex_pattern.h"
#include "rules/runtime/values/strings.h"

namespace dravikrules_39_0 {
namespace {

// Without the country code.
constexpr std::size_t DeutscheLaenge = 9;
constexpr std::size_t MinLaenge = 5;
constexpr std::size_t MaxLaenge = 12;

bool istGueltig(std::string_view staat, std::string_view nummer)
{
    const UstIdNrValidator* const validator = findeValidator(staat);
    // An unknown country code has no validator and counts as invalid.
    return validator && validator->isValid(nummer);
}

} // namespace

FeldtypFehler UStIdNrVerifier::check(std::string_view wert, const IDefdatenSteuernummer*) const
{
    static const RegexPattern aufbau("[A-Z]{2}[a-zA-Z0-9+*]*");
    if (!aufbau.passtGanz(wert)) {
        return FeldtypFehler::UStIdNrAufbau;
    }
    const std::string_view staat = wert.substr(0, 2);
    const std::string_view nummer = wert.substr(2);
    if (staat == "DE" && nummer.size() != DeutscheLaenge) {
        return FeldtypFehler::UStIdNrDeutscheLaenge;
    }
    if (nummer.size() < MinLaenge) {
        return FeldtypFehler::UStIdNrZuKurz;
    }
    if (nummer.size() > MaxLaenge) {
        return FeldtypFehler::UStIdNrZuLang;
    }
    // The pattern lets "+" and "*" through for any state, so "ATU1234+678" is refused here.
    const bool zeichenErlaubt = staat == "NL" || nummer.find_first_of("+*") == std::string_view::npos;
    return zeichenErlaubt && istGueltig(staat, nummer) ? FeldtypFehler::Keiner : FeldtypFehler::UStIdNrUngueltig;
}

FeldtypFehler DeutscheUStIdNrVerifier::check(std::string_view wert, const IDefdatenSteuernummer*) const
{
    if (wert.size() != DeutscheLaenge) {
        return FeldtypFehler::DeutscheUStIdNrLaenge;
    }
    // `deutschland` tests both again; here they yield the error for the form instead of the one
    // for the check digit.
    if (!istZiffernfolge(wert) || wert.front() == '0') {
        return FeldtypFehler::DeutscheUStIdNrAufbau;
    }
    return istGueltig("DE", wert) ? FeldtypFehler::Keiner : FeldtypFehler::DeutscheUStIdNrPruefziffer;
}

} // namespace dravikrules_39_0
