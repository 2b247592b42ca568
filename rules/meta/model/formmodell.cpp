#include "rules/meta/model/formmodell.h"

#include "rules/meta/formats/format_definition.h"
#include "rules/meta/model/meta_container.h"
#include "rules/meta/model/meta_feld.h"
#include "rules/meta/model/meta_regel.h"

#include <algorithm>
#include <stdexcept>

namespace dravikrules_39_0 {
namespace {

[[noreturn]] void tabellenFehler(std::string_view name, std::string_view fehler)
{
    throw std::logic_error("Fehlerhafte Formtabellen: <" + std::string(name) + "> " + std::string(fehler) + ".");
}

template <typename Map>
typename Map::mapped_type findeIn(const Map& map, const typename Map::key_type& schluessel)
{
    const auto eintrag = map.find(schluessel);
    return eintrag != map.end() ? eintrag->second : nullptr;
}

void benenne(ElementInfo& element, std::string_view pfad, std::string_view uniqueName)
{
    element.pfad = pfad;
    element.uniqueName = uniqueName;
    element.name = letztesSegment(pfad);
}

void setzeEltern(ElementInfo& element, const ContainerInfo& eltern)
{
    element.eltern = &eltern;
    element.abschnitt = eltern.abschnitt;
    element.maxUSB = eltern.maxUSB;
    element.maxIndices.reserve(eltern.maxIndices.size() + 1);
    element.maxIndices = eltern.maxIndices;
}

void addContainer(ContainerInfo& eltern, ContainerInfo& container)
{
    setzeEltern(container, eltern);
    eltern.container.push_back(&container);
}

void addFeld(ContainerInfo& eltern, FeldInfo& feld)
{
    setzeEltern(feld, eltern);
    eltern.felder.push_back(&feld);
    const auto meintFeld = [&](std::string_view name) { return name == feld.name || name == feld.pfad; };
    if (std::ranges::any_of(eltern.beschreibung->indexFelder, meintFeld)) {
        eltern.indexFelder.push_back(&feld);
    }
}

/// Turns the limits that a field has taken from its container into its own.
void initialisiereIndexdaten(FeldInfo& feld)
{
    std::erase(feld.maxIndices, 0);
    feld.maxIndices.push_back(feld.beschreibung->maxZeile);
}

} // namespace

bool ElementInfo::hatVorkommen(IndexSpan indizes) const
{
    return std::ranges::equal(indizes, maxIndices, [](long index, long max) { return 1 <= index && index <= max; });
}

// The records point at each other, so each vector gets its final size before it is filled.
Formmodell::Formmodell(const Formtabellen& tabellen, Aufbau aufbau)
    : datenart_(tabellen.datenart), felder_(tabellen.felder.size()), container_(tabellen.container.size()),
      regeln_(tabellen.regeln.size())
{
    entities_.reserve(felder_.size() + container_.size() + regeln_.size());
    elementZuName_.reserve(2 * felder_.size() + container_.size());
    feldZuNummer_.reserve(felder_.size());
    regelZuName_.reserve(2 * regeln_.size());

    baueContainer(tabellen.container);
    baueFelder(tabellen.felder);
    if (aufbau == Aufbau::MitContainern) {
        haengeFelderEin();
    }
    baueRegeln(tabellen.regeln);
}

Formmodell::~Formmodell() = default;

const ElementInfo* Formmodell::finde(std::string_view name) const
{
    return findeIn(elementZuName_, name);
}

const FeldInfo* Formmodell::findeFeld(std::string_view name) const
{
    const ElementInfo* element = finde(name);
    return element != nullptr ? element->alsFeld() : nullptr;
}

const FeldInfo* Formmodell::findeFeldEindeutig(std::string_view uniqueName) const
{
    const FeldInfo* feld = findeFeld(uniqueName);
    return feld != nullptr && feld->uniqueName == uniqueName ? feld : nullptr;
}

const FeldInfo* Formmodell::findeFeldZuNummer(int nummer) const
{
    return findeIn(feldZuNummer_, nummer);
}

const ContainerInfo* Formmodell::findeContainer(std::string_view pfad) const
{
    const ElementInfo* element = finde(pfad);
    return element != nullptr ? element->alsContainer() : nullptr;
}

const RegelInfo* Formmodell::findeRegel(std::string_view name) const
{
    return findeIn(regelZuName_, name);
}

void Formmodell::baueContainer(std::span<const ContainerBeschreibung> zeilen)
{
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const ContainerBeschreibung& zeile = zeilen[i];
        ContainerInfo& container = container_[i];
        container.position = felder_.size() + i;
        container.beschreibung = &zeile;
        benenne(container, zeile.pfad, zeile.pfad);

        if (elternPfad(zeile.pfad).empty()) {
            container.abschnitt = &container;
            container.maxUSB = zeile.maxUSB.value_or(KeinUntersachbereich);
            abschnitte_.push_back(&container);
        } else {
            addContainer(containerUm(zeile.pfad), container);
        }
        container.maxIndices.push_back(zeile.maxIndex);
        container.meta = erzeugeEntity<MetaContainer>(container);
        trageEin(container.pfad, container);

        hatIndexFelder_ |= !std::empty(zeile.indexFelder);
        hatUntersachbereiche_ |= container.maxUSB != KeinUntersachbereich;
    }
}

void Formmodell::baueFelder(std::span<const FeldBeschreibung> zeilen)
{
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const FeldBeschreibung& zeile = zeilen[i];
        FeldInfo& feld = felder_[i];
        feld.position = i;
        feld.istFeld = true;
        feld.beschreibung = &zeile;
        feld.nummer = zeile.nummer.value_or(static_cast<int>(i));
        benenne(feld, zeile.pfad, zeile.uniqueName);

        auto& format = formate_[&zeile.format];
        if (!format) {
            format = erzeugeFormatDefinition(zeile.format);
        }
        feld.format = format.get();
        feld.meta = erzeugeEntity<MetaFeld>(*this, feld);

        trageEin(feld.pfad, feld);
        trageEin(feld.uniqueName, feld);
        if (!feldZuNummer_.emplace(feld.nummer, &feld).second) {
            tabellenFehler(feld.pfad, "hat die Nummer eines anderen Feldes");
        }
    }
}

void Formmodell::haengeFelderEin()
{
    for (FeldInfo& feld : felder_) {
        addFeld(containerUm(feld.pfad), feld);
        initialisiereIndexdaten(feld);
    }
    for (ContainerInfo& container : container_) {
        if (container.eltern == nullptr) {
            container.usbIndexFeld = findeFeld(container.beschreibung->usbIndexFeld);
        }
    }
}

void Formmodell::baueRegeln(std::span<const RegelBeschreibung> zeilen)
{
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const RegelBeschreibung& zeile = zeilen[i];
        RegelInfo& regel = regeln_[i];
        regel.beschreibung = &zeile;
        regel.fehlerfeld = findeFeld(zeile.fehlerfeld);
        regel.referenzen.reserve(zeile.referenzen.size());
        for (const RefFeldBeschreibung& referenz : zeile.referenzen) {
            if (const FeldInfo* feld = findeFeldZuNummer(referenz.feldNummer)) {
                regel.referenzen.push_back(loeseAuf(referenz, *feld));
            }
        }
        regel.meta = erzeugeEntity<MetaRegel>(regel);

        containerUm(zeile.pfad).regeln.push_back(&regel);
        regelZuName_[zeile.name] = &regel;
        regelZuName_[zeile.pfad] = &regel;
    }
}

RegelReferenz Formmodell::loeseAuf(const RefFeldBeschreibung& referenz, const FeldInfo& feld) const
{
    RegelReferenz ergebnis{.feld = &feld,
                           .indizes = Indizes(IndexSpan(referenz.indizes)),
                           .untersachbereich = referenz.untersachbereich,
                           .schluessel = referenz.schluessel};
    if (ergebnis.indizes.empty()) {
        ergebnis.indizes.assign(std::ranges::count(feld.pfad, '/'), 1L);
    }
    if (ergebnis.schluessel.empty() && referenz.schluesselFeld != nullptr) {
        const FeldInfo* schluesselFeld = findeFeldZuNummer(referenz.schluesselFeld->feldNummer);
        if (schluesselFeld == nullptr) {
            tabellenFehler(feld.pfad, "wird ueber ein unbekanntes Feld indiziert");
        }
        ergebnis.schluesselFeld = std::make_unique<RegelReferenz>(loeseAuf(*referenz.schluesselFeld, *schluesselFeld));
    }
    return ergebnis;
}

template <typename Entity, typename... Argumente>
const Entity* Formmodell::erzeugeEntity(const Argumente&... argumente)
{
    return static_cast<const Entity*>(entities_.emplace_back(std::make_unique<Entity>(argumente...)).get());
}

void Formmodell::trageEin(std::string_view name, const ElementInfo& element)
{
    if (elementZuName_.emplace(name, &element).first->second != &element) {
        tabellenFehler(name, "ist mehrfach definiert");
    }
}

ContainerInfo& Formmodell::containerUm(std::string_view pfad)
{
    const ContainerInfo* container = findeContainer(elternPfad(pfad));
    if (container == nullptr) {
        tabellenFehler(pfad, "liegt in keinem zuvor definierten Container");
    }
    return container_[container->position - felder_.size()];
}

} // namespace dravikrules_39_0
