/*
 * Fills the four entries of a mapping once, in its constructor, after which they are read by key.
 */
#include "rules/meta/mapping/meta_zuordnung.h"

namespace dravikrules_39_0 {
namespace {

const SchluesselMenge& zuordnungsSchluessel()
{
    using Z = IMetaZuordnung;
    // Built on first use and then shared, since the permitted keys are the same for each mapping.
    static const SchluesselMenge schluessel{Z::KEY_Quelleinheit, Z::KEY_Zieleinheit, Z::KEY_BenutzerEntscheidet,
                                            Z::KEY_GruppenIDFuerNaechsteFreie};
    return schluessel;
}

} // namespace

MetaZuordnung::MetaZuordnung(IdentifierListe quellen, Zieleinheit ziele, bool benutzerEntscheidet, long gruppe)
    : werte_(zuordnungsSchluessel())
{
    werte_.setWert(KEY_Quelleinheit, std::move(quellen));
    werte_.setWert(KEY_Zieleinheit, std::move(ziele));
    werte_.setWert(KEY_BenutzerEntscheidet, benutzerEntscheidet);
    werte_.setWert(KEY_GruppenIDFuerNaechsteFreie, gruppe);
}

} // namespace dravikrules_39_0
