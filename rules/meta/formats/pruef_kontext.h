#pragma once

#include "rules/meta/formats/konvertierungs_information.h"
#include "rules/runtime/data/daten.h"
#include "rules/runtime/report/ergebnis.h"
#include "rules/runtime/report/logger.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace dravikrules_39_0 {

class IDefdatenSteuernummer;

/// The rule name of every formal finding.
inline constexpr std::string_view RegelFormalePruefung = "formalePruefung";

enum class PruefErgebnis {
    Gueltig = 0,
    Fehler = 1,
    Warnung = 2, ///< A finding was reported, but the rules may use the value.
};

/// One value under a formal check, and where its finding goes. It borrows everything.
struct PruefKontext {
    std::string_view wert; ///< In display form.
    const IIdentifier& identifier;
    IErgebnis& ergebnis;
    bool nichtMelden = false; ///< The check answers the same, but the sink hears nothing.
    const KonvertierungsInformation& konvertierung;
    const IDefdatenSteuernummer* defdaten = nullptr;
    ILogger& logger;
    const IDaten& daten; ///< Asked only how a message writes the identifier.
    bool sornModus = false;
};

/// A kind of finding: its message id and the id of its text.
struct FormalerFehler {
    std::string_view schluessel;
    int id;
};

/// A placeholder of an error text, such as "<maxLength>", and what takes its place.
struct Platzhalter {
    std::string_view name;
    std::string_view wert;
};

/// The text of a formal error id in the context's wording, with the given placeholders filled in.
std::string getFehlertext(int fehlerId, const PruefKontext& kontext, std::initializer_list<Platzhalter> platzhalter);

/// Fills in "<fieldName>".
std::string ersetzeFeldname(std::string_view text, const PruefKontext& kontext);

/// Fills in "$Feld.Wert$" and "$Feld$" of a format's own error text.
std::string ersetzeFeldPlatzhalter(std::string_view text, const PruefKontext& kontext);

/// Reports a formal finding with the key as its message id. "<fieldName>" is filled in.
PruefErgebnis meldeFormatfehler(std::string_view schluessel, std::string_view text, const PruefKontext& kontext);

/// The same with the text of a formal error id.
PruefErgebnis meldeFormatfehler(FormalerFehler fehler, const PruefKontext& kontext,
                                std::initializer_list<Platzhalter> platzhalter = {});

/// Checks the number of characters of the value. A limit below 1 is none.
PruefErgebnis pruefeLaenge(int minLaenge, int maxLaenge, const PruefKontext& kontext);

} // namespace dravikrules_39_0
