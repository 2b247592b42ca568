#pragma once

#include "platform/clock.h"
#include "rules/meta/formats/darstellungs_information.h"
#include "rules/runtime/dates/datum_zeit.h"

namespace dravikrules_39_0 {

class IDefdatenSteuernummer;

enum class Pruefungsart {
    NurFormalOhnePflichtFeldPruefung = 0,
    GesamtPruefungMitAbbruchBeiFormalenFehlern = 1,
    GesamtPruefung = 2,
};

/// Which rules run. With `HINWEIS`, formal findings still exclude their fields but are not reported.
enum class Regelart { FEHLER = 0, HINWEIS = 1, ALLE = 2 };

/// What the caller of a validation asks for.
struct ValidierungsModus {
    const IDefdatenSteuernummer* defdatenSteuernummer = nullptr; ///< The caller owns it.
    DarstellungsInformation darstellungsInformation = {};
    Pruefungsart pruefungsart = Pruefungsart::GesamtPruefung;
    Regelart regelart = Regelart::ALLE;
    /// What the rules take for the present.
    DatumZeit aktuellesDatumFuerTest = DatumZeit(tolvaren::platform::localNow());
};

} // namespace dravikrules_39_0
