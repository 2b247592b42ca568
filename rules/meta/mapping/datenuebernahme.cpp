/*
 * Answers four queries about carrying values from one declaration to another. Two of them walk
 * through a declaration and sort its values into proposals and rejected values, by whether the
 * form has a place for them. The other two select the mapping rules that read a field present in
 * the source data, then either run those rules or collect the target fields they need. Each query
 * first checks the number of its parameters, then that they are filled, then their types, because
 * the later checks rely on the earlier ones.
 */
#include "rules/meta/mapping/datenuebernahme.h"

#include "rules/meta/mapping/zuordnungen.h"
#include "rules/meta/model/meta_data_validierung.h"
#include "rules/meta/model/meta_feld.h"
#include "rules/runtime/run/validierungs_modus.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace dravikrules_39_0 {
namespace {

constexpr std::string_view TypIdentifierWerte = "std::map<PIIdentifier, std::string>*";
constexpr std::string_view QuellfelderFehlen = "die Quellfelder enthalten und darf nicht empty sein.";

void verlangeAnzahl(bool stimmt, std::string_view erwartet)
{
    if (!stimmt) {
        throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss " +
                                 std::string(erwartet));
    }
}

[[noreturn]] void parameterFehler(std::size_t position, std::string_view muss)
{
    // The position counts from zero, so 0 reads "erste". Four words cover the longest parameter
    // list here; at() throws for a higher position.
    constexpr std::array Ordnungszahlen{"erste", "zweite", "dritte", "vierte"};
    throw std::runtime_error(std::string("Der ") + Ordnungszahlen.at(position) +
                             " zusaetzlich zum Schluessel uebergebene Parameter muss " + std::string(muss));
}

[[noreturn]] void typFehler(std::size_t position, std::string_view typ)
{
    parameterFehler(position, "vom Typ " + std::string(typ) + " sein.");
}

// The caller checks the number of parameters first, so that this position exists.
void verlangeBelegt(const MetaParameter& parameter, std::size_t position, std::string_view muss)
{
    if (parameter[position].empty()) {
        parameterFehler(position, muss);
    }
}

void verlangeAlleBelegt(const MetaParameter& parameter)
{
    // An any that holds a null pointer is not empty and passes. Whether null is acceptable is
    // decided per parameter, by the choice between verlangeZeiger and verlangeObjekt.
    if (std::ranges::any_of(parameter, &boost::any::empty)) {
        throw std::runtime_error("Die zum Schluessel uebergebenen Parameter duerfen nicht null sein.");
    }
}

/// A pointer that may be null.
template <typename T>
T* verlangeZeiger(const MetaParameter& parameter, std::size_t position, std::string_view typ)
{
    // Two outcomes are kept apart: an empty optional means the wrong type, while a null pointer
    // inside it is a valid answer.
    const std::optional<T*> zeiger = zeigerParameter<T>(parameter, position);
    if (!zeiger) {
        typFehler(position, typ);
    }
    return *zeiger;
}

template <typename T>
T& verlangeObjekt(const MetaParameter& parameter, std::size_t position, std::string_view typ)
{
    // A null pointer is reported with the same message as a wrong type.
    T* objekt = verlangeZeiger<T>(parameter, position, typ);
    if (objekt == nullptr) {
        typFehler(position, typ);
    }
    return *objekt;
}

bool passtInsFormular(const IIdentifier& identifier, const std::string& wert, const Formmodell& modell,
                      const IDefdatenSteuernummer* defdaten)
{
    // The tests build on each other: the field must be known before its occurrences, its
    // Untersachbereich and its value can be checked.
    const FeldInfo* feld = modell.findeFeld(identifier.getName());
    if (feld == nullptr || !feld->hatVorkommen(identifier.getIndizes())) {
        return false;
    }
    const int usb = identifier.getUntersachbereich();
    // A field without Untersachbereich accepts just identifiers without one. With a maxUSB of 3
    // the numbers 1 to 3 fit, and 0 or 4 do not.
    const bool usbPasst =
        feld->maxUSB == KeinUntersachbereich ? usb == KeinUntersachbereich : 1 <= usb && usb <= feld->maxUSB;
    return usbPasst && istGueltigFuerZielfeld(*feld->meta, wert, defdaten);
}

std::vector<ZuordnungsGruppe> uebernimm(const IDaten& daten, const IMetaDataValidierung& meta,
                                        const IDefdatenSteuernummer* defdaten, IdentifierWerte& abgelehnt)
{
    std::vector<ZuordnungsGruppe> gruppen;
    for (auto it = daten.createIterator(); it->hasNext(); it->next()) {
        const RtExternalIdentifier identifier(it->getIdentifier());
        if (passtInsFormular(identifier, it->getWert(), meta.getModell(), defdaten)) {
            const IdentifierListe feld{identifier};
            // The field is source and target at once, with its value unchanged. Such a mapping
            // needs no decision by the user and stands alone in its group, numbered 1.
            gruppen.push_back({std::make_shared<MetaZuordnung>(feld, Zieleinheit{{feld, it->getWert()}}, false, 1)});
        } else {
            // The map belongs to the caller and is not cleared, and emplace leaves an entry that
            // is already there untouched.
            abgelehnt.emplace(identifier, it->getWert());
        }
    }
    return gruppen;
}

bool liestEinesVon(const ZuordnungsRegel& regel, const std::set<std::string>& pfade)
{
    // Compares paths without indices, so one occurrence of a field in any group is enough to
    // select the rule.
    return std::ranges::any_of(regel.slots, [&](const QuellSlot& slot) {
        return std::ranges::any_of(pfade, [&](const std::string& pfad) { return slot.liest(pfad); });
    });
}

} // namespace

std::vector<ZuordnungsGruppe> frageDatenuebernahmeInnerhalbVonVZ(const IMetaDataValidierung& meta,
                                                                 const MetaParameter& parameter)
{
    verlangeAnzahl(parameter.size() == 3, "3 sein.");
    verlangeAlleBelegt(parameter);
    const auto& daten = verlangeObjekt<const IDaten>(parameter, 0, "IDaten*");
    const auto* defdaten = verlangeZeiger<const IDefdatenSteuernummer>(parameter, 1, "IDefdatenSteuernummer");
    // The map for rejected values is checked before uebernimm starts, so a wrong parameter throws
    // before anything is written to it.
    return uebernimm(daten, meta, defdaten, verlangeObjekt<IdentifierWerte>(parameter, 2, TypIdentifierWerte));
}

std::vector<ZuordnungsGruppe> frageEinfuelldatenAusVorjahr(const IMetaDataValidierung& meta,
                                                           const MetaParameter& parameter)
{
    verlangeAnzahl(parameter.size() == 4, "4 sein");
    verlangeAlleBelegt(parameter);
    const auto& daten = verlangeObjekt<const IDaten>(parameter, 0, "IDaten*");
    // Called for its type check alone. A wrong type throws, whereas a null pointer is accepted.
    verlangeZeiger<IdentifierWerte>(parameter, 1, TypIdentifierWerte);
    const auto* defdaten = verlangeZeiger<const IDefdatenSteuernummer>(parameter, 2, "IDefdatenSteuernummer*");
    return uebernimm(daten, meta, defdaten, verlangeObjekt<IdentifierWerte>(parameter, 3, TypIdentifierWerte));
}

std::vector<ZuordnungsGruppe> frageZuordnungEinfuelldaten(const IZuordnungsAnbieter& anbieter,
                                                          const MetaParameter& parameter)
{
    verlangeAnzahl(parameter.size() == 2, "2 sein");
    verlangeBelegt(parameter, 0, QuellfelderFehlen);
    verlangeBelegt(parameter, 1, "die Zielfelder enthalten und darf nicht empty sein.");
    const auto* quellDaten = parameterAls<IdentifierWerte>(parameter, 0);
    const auto* zielDaten = parameterAls<IdentifierWerte>(parameter, 1);
    // Wrong type and null pointer share one message here, since parameterAls does not tell them
    // apart.
    if (quellDaten == nullptr || zielDaten == nullptr) {
        throw std::runtime_error("Die zusaetzlich zum Schluessel uebergebenen Parameter muessen vom Typ "
                                 "std::map<PIIdentifier, std::string> sein.");
    }
    // Both sets are checked against their own metadata before a rule runs, so one bad value stops
    // the whole query and no partial answer is returned.
    pruefeQuelldaten(*quellDaten, anbieter.getQuellMetadaten());
    pruefeQuelldaten(*zielDaten, anbieter.getZielMetadaten());

    // Occurrences of a field that differ only in their indices fall together into one path.
    std::set<std::string> pfade;
    for (const auto& [identifier, wert] : *quellDaten) {
        pfade.insert(identifier.getName());
    }
    std::vector<ZuordnungsGruppe> gruppen;
    for (const ZuordnungsRegel& regel : anbieter.getRegeln()) {
        if (liestEinesVon(regel, pfade)) {
            gruppen.push_back(ermittleZuordnungen(regel, *quellDaten, *zielDaten, anbieter));
        }
    }
    // A rule may read a field that is present and still propose nothing, for instance when its
    // conditions fail. Those empty groups are dropped here.
    std::erase(gruppen, ZuordnungsGruppe());
    return gruppen;
}

std::optional<IdentifierMenge> frageZuordnungBenoetigteZielFelder(const IZuordnungsAnbieter& anbieter,
                                                                  const MetaParameter& parameter)
{
    verlangeAnzahl(parameter.size() == 2 || parameter.size() == 3, "zwei oder drei sein.");
    verlangeBelegt(parameter, 0, QuellfelderFehlen);
    verlangeBelegt(parameter, 1, "eine Instanz von IErgebnis enthalten und darf nicht null sein.");
    const auto& daten = verlangeObjekt<const IDaten>(parameter, 0, "IDaten*");
    SornErgebnisImpl ergebnis(verlangeObjekt<IErgebnis>(parameter, 1, "IErgebnis*"));
    // Without a third parameter the logger wraps a null pointer, the same as when the caller
    // passes null.
    SornLoggerImpl logger(parameter.size() == 3 ? verlangeZeiger<ILogger>(parameter, 2, "const ILogger*") : nullptr);

    // Must run before the count below, which reads the errors this check has entered into
    // ergebnis.
    anbieter.getPruefer().check(daten, {}, ergebnis, ValidierungsModus(), logger);
    if (ergebnis.getAnzahl(Kategorie::WERT_FEHLER) > 0) {
        return IdentifierMenge();
    }

    std::set<std::string> pfade;
    for (auto it = daten.createIterator(); it->hasNext(); it->next()) {
        pfade.insert(it->getIdentifier().getName());
    }
    // Set at the first matching rule, which keeps two answers apart: no value if no rule matched,
    // and an empty set if the matching rules need no target fields.
    std::optional<IdentifierMenge> felder;
    for (const ZuordnungsRegel& regel : anbieter.getRegeln()) {
        if (liestEinesVon(regel, pfade)) {
            if (!felder) {
                felder.emplace();
            }
            felder->insert(regel.benoetigteZielFelder.begin(), regel.benoetigteZielFelder.end());
        }
    }
    return felder;
}

} // namespace dravikrules_39_0
