#pragma once

#include "host/api/print/object_factory.h"

namespace tolvaren::host::pdf {

/// The general elements. Each makes the atom of its name; flags are "ja", colours "#RRGGBB".
/// - `XMLHaruDruckZeile`: xpos, ypos, hoehe, platzdavor, platzdanach, mitnaechster, neueseite, daneben; children.
/// - `XMLHaruDruckText`: xpos, ypos, breite, text, groesse, zeilenhoehe, fett, ausrichtung, maxzeilen, farbe.
/// - `XMLHaruDruckLinieWaagrecht` and `XMLHaruDruckLinieSenkrecht`: xpos, ypos, breite or hoehe, staerke, farbe.
/// - `XMLHaruDruckFlaeche`: xpos, ypos, breite, farbe.
void registerElements(zaro::print2::ObjectFactory& factory);

} // namespace tolvaren::host::pdf
