/*
 * Turns errors about a whole block into entries with ticket, number and text; the members that
 * would point to a single field stay empty.
 */
#include "plugin/ergebnis/verarbeitungs_ergebnis.h"

namespace zaro::qir2 {

void VerarbeitungsErgebnis::addFehler(std::string_view ticket, int nummer, std::string text)
{
    addFehlerEintrag(
        {.nutzdatenticket = std::string(ticket), .fachlicheId = std::to_string(nummer), .text = std::move(text)});
}

void VerarbeitungsErgebnis::addRegelFehler(std::string_view ticket, iface::RegelFehlerNummer nummer,
                                           const ProcessingContext& context)
{
    std::string text;
    // The enumerator's numeric value ends up in `fachlicheId` as decimal text.
    addFehler(ticket, static_cast<int>(nummer), context.getFehlertexte().getFehlertext(text, nummer));
}

} // namespace zaro::qir2
