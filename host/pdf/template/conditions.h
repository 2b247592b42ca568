#pragma once

#include "host/api/print/object_factory.h"

namespace tolvaren::host::pdf {

/// The general conditions, each of which `negiert="ja"` inverts:
/// - `Bedingung_istWahr` always holds.
/// - `Bedingung_istGesetzt`: the variable `varname` holds more than blanks.
/// - `Bedingung_variablenWert`: it equals `varstringwert`.
/// - `Bedingung_arithmetisch` compares two whole numbers or variables, as in "feld.wert.laenge > 400". The comparison
///   stands in `ausdruck` or, in place of the class name, in `auswerten`. An operand that is no number makes it false.
void registerConditions(zaro::print2::ObjectFactory& factory);

} // namespace tolvaren::host::pdf
