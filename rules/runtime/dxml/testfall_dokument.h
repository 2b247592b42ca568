#pragma once

#include "rules/runtime/data/daten.h"

#include <string>
#include <string_view>

namespace dravikrules_39_0 {

/// What the debug log says in place of a `Testfall` document that could not be built.
inline constexpr std::string_view TestfallGescheitert = "Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ";

/// How a test case names an identifier, such as "/[]/A[1]/B[2]".
std::string testfallText(const IIdentifier& identifier);

std::string testfallFeld(const IIdentifier& identifier);

/// A whole `Testfall` element. It names every identifier of the data, but no value: those do not belong in a log.
/// `aufruf` holds the elements before the data, `ergebnis` those of the result.
std::string testfallDokument(std::string_view beschreibung, std::string_view methode, std::string_view aufruf,
                             const IDaten& daten, std::string_view ergebnis);

} // namespace dravikrules_39_0
