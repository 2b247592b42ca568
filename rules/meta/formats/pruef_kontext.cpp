/*
 * Fills in the texts of formal errors and hands them to the result sink. The checks call
 * `meldeFormatfehler` with an error id or a finished text; the id form looks up its text and fills
 * in the given placeholders, then goes on to the other, which replaces the field name and answers
 * the verdict. `pruefeLaenge` takes the same path for values that are too short or too long.
 */
#include "rules/meta/formats/pruef_kontext.h"

#include "rules/meta/texts/fehler_lookup.h"
#include "rules/runtime/values/strings.h"

#include <utility>

namespace dravikrules_39_0 {
namespace {

constexpr FormalerFehler StringZuKurz{"stringZuKurz", 46};
constexpr FormalerFehler StringZuLang{"stringZuLang", 47};

} // namespace

std::string getFehlertext(int fehlerId, const PruefKontext& kontext, std::initializer_list<Platzhalter> platzhalter)
{
    std::string text = getFormalenFehlertext(fehlerId, kontext.sornModus);
    for (const auto& [name, wert] : platzhalter) {
        text = ersetzeAlle(text, name, wert);
    }
    return text;
}

std::string ersetzeFeldname(std::string_view text, const PruefKontext& kontext)
{
    return ersetzeAlle(text, "<fieldName>", kontext.daten.getPfad(kontext.identifier));
}

// The path keeps a dollar sign on either side, and the value appears in display form, as it was
// checked.
std::string ersetzeFeldPlatzhalter(std::string_view text, const PruefKontext& kontext)
{
    return ersetzeAlle(ersetzeAlle(text, "$Feld.Wert$", kontext.wert), "$Feld$",
                       "$" + kontext.daten.getPfad(kontext.identifier) + "$");
}

PruefErgebnis meldeFormatfehler(std::string_view schluessel, std::string_view text, const PruefKontext& kontext)
{
    if (!kontext.nichtMelden) {
        // Has to outlive the call below, which gets a pointer to it.
        const RtExternalIdentifier feld(kontext.identifier);
        kontext.ergebnis.addFehler({.regelName = RegelFormalePruefung,
                                    .meldungsId = schluessel,
                                    .identifier = kontext.identifier,
                                    .text = ersetzeFeldname(text, kontext),
                                    .kategorie = Kategorie::WERT_FEHLER,
                                    .referenzierteFelder = {&feld, 1}});
    }
    // The key alone decides between warning and error, so the calling checks need not tell them
    // apart.
    return schluessel == MeldungTestIDNummer ? PruefErgebnis::Warnung : PruefErgebnis::Fehler;
}

PruefErgebnis meldeFormatfehler(FormalerFehler fehler, const PruefKontext& kontext,
                                std::initializer_list<Platzhalter> platzhalter)
{
    return meldeFormatfehler(fehler.schluessel, getFehlertext(fehler.id, kontext, platzhalter), kontext);
}

PruefErgebnis pruefeLaenge(int minLaenge, int maxLaenge, const PruefKontext& kontext)
{
    // No text has more characters than bytes, so most values need not be counted.
    const bool kannZuLangSein = maxLaenge > 0 && std::cmp_greater(kontext.wert.size(), maxLaenge);
    if (minLaenge > 0 && std::cmp_less(utf8Laenge(kontext.wert), minLaenge)) {
        return meldeFormatfehler(StringZuKurz, kontext, {{"<minLength>", std::to_string(minLaenge)}});
    }
    // The characters decide, not the bytes: with a limit of 6, "Müller" has 7 bytes, is counted
    // and passes with 6 characters.
    if (kannZuLangSein && std::cmp_greater(utf8Laenge(kontext.wert), maxLaenge)) {
        return meldeFormatfehler(StringZuLang, kontext, {{"<maxLength>", std::to_string(maxLaenge)}});
    }
    return PruefErgebnis::Gueltig;
}

} // namespace dravikrules_39_0
