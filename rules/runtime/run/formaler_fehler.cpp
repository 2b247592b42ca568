/*
 * Gathers what a formal check needs from the run into one context and reports findings through it.
 * In a hint run the context carries `nichtMelden`, which also silences the log line here.
 */
#include "rules/runtime/run/formaler_fehler.h"

#include <string>

namespace dravikrules_39_0 {

PruefKontext pruefKontext(const RunState& runState, IErgebnis& ergebnis, ILogger& logger, const IIdentifier& identifier,
                          std::string_view wert)
{
    // Designated initialisers must keep the order in which `PruefKontext` declares its members.
    return {.wert = wert,
            .identifier = identifier,
            .ergebnis = ergebnis,
            .nichtMelden = runState.getModus().regelart == Regelart::HINWEIS,
            .konvertierung = runState.getKonvertierungsInformation(),
            .defdaten = runState.getModus().defdatenSteuernummer,
            .logger = logger,
            .daten = runState.getDaten(),
            .sornModus = runState.getMetaDaten().istQuelldatenart()};
}

void meldeFormalenFehler(const PruefKontext& kontext, std::string_view schluessel, std::string_view text,
                         bool mitLogzeile)
{
    // Tested first, so that the path and the text are built only for a line that is wanted.
    if (mitLogzeile && !kontext.nichtMelden && kontext.logger.isInfoEnabled()) {
        kontext.logger.info("Feld <" + kontext.daten.getPfad(kontext.identifier) + "> hat formalen Fehler " +
                            std::string(schluessel) + ": " + ersetzeFeldname(text, kontext));
    }
    meldeFormatfehler(schluessel, text, kontext);
}

} // namespace dravikrules_39_0
