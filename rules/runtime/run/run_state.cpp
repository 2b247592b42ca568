/*
 * Stores the values of one run, records how far their indices reach, and answers whether a rule
 * may look at an occurrence. A tuple's first entry is the Untersachbereich and its indices follow,
 * so level n sits at tuple position n + 1. wertNummern_ maps element and tuple to a slot in
 * werte_, and both grow together. Storing a value also feeds the key table, the sections and the
 * index tree, so standard values and exclusions have to come after the stored values. Reads go
 * through finde, which resolves a semantic index to a concrete occurrence before the look-up.
 */
#include "rules/runtime/run/run_state.h"

#include "rules/meta/formats/format_definition.h"
#include "rules/runtime/run/meta_auskunft.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace dravikrules_39_0 {
namespace {

/// The level at which a key names the occurrence.
std::optional<std::size_t> semantischeEbene(const Vorkommen& vorkommen)
{
    const IndexSpan indizes = vorkommen.getIndizes();
    const auto index = std::ranges::find(indizes, IndexSemantisch);
    return index == indizes.end() ? std::nullopt : std::optional<std::size_t>(index - indizes.begin());
}

bool enthaelt(const TupelTabelle& tabelle, const Vorkommen& vorkommen)
{
    return tabelle.finde(vorkommen.element->position, vorkommen.tupel).has_value();
}

} // namespace

RunState::RunState(const IMetaDataValidierung& metaDaten, const ValidierungsModus& modus,
                   const KonvertierungsInformation& konvertierung)
    : metaDaten_(metaDaten), modell_(metaDaten.getModell()), modus_(modus), konvertierung_(konvertierung),
      untersachbereiche_(metaHatUSBIndexFelder(metaDaten)), indexFelder_(modell_)
{
    wertNummern_.reserviere(modell_.getAnzahlElemente());
    // One slot per model element is just a starting size; repeated groups can need more, and
    // growth then moves the stored texts.
    werte_.reserve(modell_.getAnzahlElemente());
}

const IDaten& RunState::getDaten() const
{
    if (daten_ == nullptr) {
        throw std::logic_error("The run has not been given its data.");
    }
    return *daten_;
}

IApplikationsBed* RunState::getApplikationsBedingung(std::string_view name) const
{
    if (bedingungen_ == nullptr) {
        return nullptr;
    }
    const auto eintrag = bedingungen_->find(name);
    return eintrag == bedingungen_->end() ? nullptr : eintrag->second;
}

void RunState::setzeUnbekanntesFeld(const IIdentifier& identifier)
{
    // The multimap keeps several unknown fields of the same name side by side.
    unbekannteFelder_.emplace(identifier.getName(), RtExternalIdentifier(identifier));
}

void RunState::setzeWert(const Vorkommen& vorkommen, std::string eingabe, std::string intern)
{
    // A new number is the next index in werte_, so each successful insertion must be followed by
    // exactly one push_back.
    const auto [nummer, neu] = wertNummern_.fuegeEin(vorkommen.element->position, vorkommen.tupel);
    if (neu) {
        werte_.push_back({std::move(eingabe), std::move(intern)});
    } else if (werte_[nummer].nurGruppe) {
        // The placeholder of a surrounding group gives way to a real value and keeps its number.
        werte_[nummer] = {std::move(eingabe), std::move(intern)};
    } else {
        // Leaving here keeps a duplicate out of the key table and the extents as well.
        return;
    }
    indexFelder_.registriereWert(vorkommen, werte_[nummer].intern);
    registriereIndizes(vorkommen);
}

void RunState::setzeUmgebendeGruppen(const Vorkommen& vorkommen)
{
    Vorkommen gruppe{vorkommen.element, vorkommen.tupel};
    // The climb stops at the first group already entered, relying on that group's own surroundings
    // having been entered with it. Placeholders skip registriereIndizes, so they do not widen the
    // extents.
    while (steigeAuf(gruppe) && wertNummern_.fuegeEin(gruppe.element->position, gruppe.tupel).second) {
        werte_.push_back({std::string(WertVorhanden), std::string(WertVorhanden), true});
    }
}

void RunState::registriereIndizes(const Vorkommen& vorkommen)
{
    const ElementInfo& element = *vorkommen.element;
    IndexSpan ebenen = vorkommen.getIndizes();
    // Without indices there is no front() to read, and the occurrence leaves the extents
    // untouched.
    if (ebenen.empty()) {
        return;
    }
    // The section's key is a view into the element's path, so the model has to outlive this
    // object.
    abschnitte_[erstesPfadSegment(element.pfad)][vorkommen.getUntersachbereich()].insert(ebenen.front());
    if (element.istFeld) {
        // A field's last index is its own row and is tracked apart from the group levels. Indices
        // (2, 3, 5) raise the row maximum to 5 and the level maxima to 2 and 3.
        hoechsterLetzterIndex_ = std::max(hoechsterLetzterIndex_, ebenen.back());
        ebenen = ebenen.first(ebenen.size() - 1);
    }
    if (anzahlIndizes_.size() < ebenen.size()) {
        // New levels start at 1, the same minimum that getAnzahlIndizes reports for unknown
        // levels.
        anzahlIndizes_.resize(ebenen.size(), 1);
    }
    for (std::size_t i = 0; i < ebenen.size(); ++i) {
        anzahlIndizes_[i] = std::max(anzahlIndizes_[i], ebenen[i]);
    }
    hoechsteUntersachbereichNummer_ = std::max(hoechsteUntersachbereichNummer_, vorkommen.getUntersachbereich());
    hatUntersachbereichFelder_ = hatUntersachbereichFelder_ || element.maxUSB != KeinUntersachbereich;
    indexBaum_.fuegeEin(vorkommen.tupel);
}

void RunState::uebernehmeStandardwerte()
{
    for (const Vorkommen& indexFeld : indexFelder_.indexFelderMitStandardwert()) {
        // A partial run is recognised by the fields its caller named, so these must be set before
        // this call.
        if (!relevanteFelder_.empty()) {
            markiereStandardwertFeld(indexFeld);
            continue;
        }
        const FeldInfo& feld = *indexFeld.element->alsFeld();
        const std::string_view wert = IndexFeldTabelle::standardwert(feld);
        // The standard value is already in internal form; only the input text is converted, to the
        // display form.
        setzeWert(indexFeld,
                  feld.format->konvertiere(wert, konvertierung_, Richtung::Darstellung, modus_.defdatenSteuernummer),
                  std::string(wert));
    }
}

void RunState::markiereFelder()
{
    for (const RtExternalIdentifier& feld : fehlerhafteFelder_) {
        Vorkommen vorkommen = identifierAusExtern(feld);
        // Faulty fields carry the sender's number, whereas exclusions are looked up by the run's
        // own number.
        vorkommen.tupel.front() = untersachbereiche_.interneNummer(vorkommen);
        // markiereStandardwertFeld would not do here, as it inserts into the very set being
        // walked.
        markiereAusgeschlossen(vorkommen);
    }
}

const RunState::Wert* RunState::finde(const Vorkommen& vorkommen) const
{
    const std::size_t position = vorkommen.element->position;
    // Resolving copies the occurrence, so the common case without a key searches with the given
    // tuple directly.
    const auto nummer = vorkommen.spec.istKeine() ? wertNummern_.finde(position, vorkommen.tupel)
                                                  : wertNummern_.finde(position, loeseSemantischAuf(vorkommen).tupel);
    return nummer ? &werte_[*nummer] : nullptr;
}

std::string_view RunState::getWert(const Vorkommen& vorkommen) const
{
    const Wert* wert = finde(vorkommen);
    if (wert == nullptr) {
        return {};
    }
    if (!vorkommen.kategorie.empty()) {
        return metaAnzeigeText(*vorkommen.element, wert->intern, vorkommen.kategorie);
    }
    return wert->intern;
}

std::string_view RunState::getEingabewert(const Vorkommen& vorkommen) const
{
    const Wert* wert = finde(vorkommen);
    return wert == nullptr ? std::string_view() : wert->eingabe;
}

std::optional<RationalNumber> RunState::getZahl(const Vorkommen& vorkommen) const
{
    // A category's text is parsed on each call, because the cached number belongs to the internal
    // value.
    if (!vorkommen.kategorie.empty()) {
        const std::string_view text = getWert(vorkommen);
        return text.empty() ? std::nullopt : std::optional(RationalNumber(text));
    }
    const Wert* wert = finde(vorkommen);
    if (wert == nullptr || wert->intern.empty()) {
        return std::nullopt;
    }
    if (!wert->zahl) {
        wert->zahl = RationalNumber(wert->intern);
    }
    return wert->zahl;
}

Vorkommen RunState::identifierAusExtern(const IIdentifier& identifier) const
{
    return alsVorkommen(holeElement(modell_, identifier.getName()), identifier.getUntersachbereich(),
                        identifier.getIndizes());
}

RtExternalIdentifier RunState::identifierNachExtern(const Vorkommen& vorkommen) const
{
    // Resolving first puts the found occurrence number, not the semantic marker, into the external
    // indices.
    const Vorkommen aufgeloest = loeseSemantischAuf(vorkommen);
    return {aufgeloest.element->pfad, Indizes(aufgeloest.getIndizes()), untersachbereiche_.externeNummer(aufgeloest)};
}

Vorkommen RunState::loeseSemantischAuf(const Vorkommen& vorkommen) const
{
    Vorkommen aufgeloest{vorkommen.element, vorkommen.tupel, vorkommen.kategorie};
    // Only the first semantic level is resolved. For indices (2, IndexSemantisch, 1) the level is
    // 1, the prefix is (2), and tuple position 2 receives the result. Without a key specification
    // the marker stays. The result is built without the specification, so a later look-up does not
    // resolve it again.
    if (const auto ebene = semantischeEbene(vorkommen); ebene && !vorkommen.spec.istKeine()) {
        const ContainerInfo* gruppe = containerAufEbene(*vorkommen.element, *ebene);
        aufgeloest.tupel[*ebene + 1] =
            gruppe == nullptr ? IndexNichtGefunden
                              : indexFelder_.vorkommenZuSchluessel(*gruppe, vorkommen.getIndizes().first(*ebene),
                                                                   getSchluesselText(vorkommen.spec));
    }
    return aufgeloest;
}

std::string_view RunState::getSchluesselText(const SemanticIndexSpec& spec) const
{
    // Reading the key from a field goes through getWert, which resolves that field's own key if it
    // has one.
    return spec.istIdentifier() ? getWert(alsVorkommen(modell_, *spec.getIdentifier())) : spec.getSchluessel();
}

Vorkommen RunState::getIndexFeldIdentifier(const Vorkommen& vorkommen) const
{
    const auto ebene = semantischeEbene(vorkommen);
    const ContainerInfo* gruppe = ebene ? containerAufEbene(*vorkommen.element, *ebene) : nullptr;
    if (gruppe == nullptr || gruppe->indexFelder.empty()) {
        throw std::invalid_argument("The semantic index of '" + vorkommen.element->pfad +
                                    "' addresses no group with an index field.");
    }
    // Keeps the indices up to and including the semantic one and adds row 1: (2, IndexSemantisch,
    // 4, 1) becomes (2, IndexSemantisch, 1). The marker and the copied specification let
    // loeseSemantischAuf find the row later.
    Vorkommen indexFeld =
        alsVorkommen(*gruppe->indexFelder.front(), KeinUntersachbereich, vorkommen.getIndizes().first(*ebene + 1));
    indexFeld.tupel.push_back(1);
    indexFeld.spec = vorkommen.spec;
    return indexFeld;
}

std::vector<std::string> RunState::getSchluessel(std::span<const std::string> gruppen, IndexSpan tupel) const
{
    std::set<std::string_view> schluessel;
    const Indizes position(tupel);
    for (const std::string& pfad : gruppen) {
        const std::vector<long>& maxIndices = metaDaten_.getContainerMaxIndices(pfad);
        Indizes praefix;
        for (std::size_t i = 0; i + 1 < maxIndices.size(); ++i) {
            // The group's own level is left out, since its occurrences are what the keys name.
            // With limits (1, 5, 20) and tuple (0, 3, 4) the prefix is (1, 4): a level that occurs
            // once is 1 whatever the tuple says.
            praefix.push_back(maxIndices[i] == 1 ? 1 : position.at(i + 1));
        }
        // Each path has to name a container of the model, as the result is dereferenced.
        if (const auto* tabelle = indexFelder_.schluesselMap(*modell_.findeContainer(pfad), praefix)) {
            for (const auto& eintrag : *tabelle) {
                schluessel.insert(eintrag.first);
            }
        }
    }
    return {schluessel.begin(), schluessel.end()};
}

long RunState::vorkommenInOberstemGruppe(std::string_view name, std::string_view schluessel) const
{
    const ContainerInfo* gruppe = modell_.findeContainer("/" + std::string(name));
    // The prefix is empty because no group lies above a top-level one.
    return gruppe == nullptr ? IndexNichtGefunden : indexFelder_.vorkommenZuSchluessel(*gruppe, {}, schluessel);
}

long RunState::getAnzahl(std::size_t position) const
{
    return position == 0 ? hoechsteUntersachbereichNummer_ : getAnzahlIndizes(position - 1);
}

long RunState::anzahlUntersachbereiche() const
{
    if (!hatUntersachbereichFelder_) {
        return 0;
    }
    // Key mode counts the known entries; otherwise the highest number decides, so data under 1 and
    // 4 alone gives 4.
    return untersachbereiche_.istSchluesselModus() ? static_cast<long>(untersachbereiche_.getAnzahl())
                                                   : hoechsteUntersachbereichNummer_;
}

const RunState::Abschnitt* RunState::getAbschnitt(std::string_view name) const
{
    const auto eintrag = abschnitte_.find(name);
    return eintrag == abschnitte_.end() ? nullptr : &eintrag->second;
}

const std::set<long>* RunState::getZeilen(std::string_view name, int untersachbereich) const
{
    const Abschnitt* abschnitt = getAbschnitt(name);
    if (abschnitt == nullptr) {
        return nullptr;
    }
    const auto eintrag = abschnitt->find(untersachbereich);
    return eintrag == abschnitt->end() ? nullptr : &eintrag->second;
}

long RunState::anzahlTupel(std::string_view name, int untersachbereich) const
{
    const std::set<long>* zeilen = getZeilen(name, untersachbereich);
    // Counts distinct first indices, not the highest: rows 1 and 5 give 2.
    return zeilen == nullptr ? 0 : std::ssize(*zeilen);
}

int RunState::hoechsteUntersachbereichNummerIn(std::span<const std::string_view> namen) const
{
    int hoechste = 0;
    for (const std::string_view name : namen) {
        if (const Abschnitt* abschnitt = getAbschnitt(name)) {
            // The map is sorted, so its last key is the highest. It is never empty, because
            // registriereIndizes creates a section together with its first entry.
            hoechste = std::max(hoechste, abschnitt->rbegin()->first);
        }
    }
    return hoechste;
}

void RunState::markiereAusgeschlossen(const Vorkommen& vorkommen)
{
    // A repeated exclusion must not reach the key table, where istEinmalAusgeschlossen depends on
    // the number of exclusions.
    if (!ausgeschlosseneFelder_.fuegeEin(vorkommen.element->position, vorkommen.tupel).second) {
        return;
    }
    indexFelder_.registriereAusgeschlossen(vorkommen);
    for (Vorkommen gruppe = vorkommen; steigeAuf(gruppe);) {
        ausgeschlosseneGruppen_.fuegeEin(gruppe.element->position, gruppe.tupel);
    }
}

void RunState::markiereStandardwertFeld(const Vorkommen& vorkommen)
{
    markiereAusgeschlossen(loeseSemantischAuf(vorkommen));
    // The set holds external identifiers, so the sender's number is restored before insertion.
    fehlerhafteFelder_.insert(identifierNachExtern(vorkommen));
}

bool RunState::istAusgeschlossen(const Vorkommen& vorkommen, bool mitGruppen) const
{
    // A field is judged by its own exclusion alone; the group table matters just for groups, and
    // only on request.
    return enthaelt(ausgeschlosseneFelder_, vorkommen) ||
           (mitGruppen && !vorkommen.element->istFeld && enthaelt(ausgeschlosseneGruppen_, vorkommen));
}

bool RunState::pruefeAuswertbarkeit(const Vorkommen& vorkommen, bool mitGruppen) const
{
    const SemanticIndexSpec& spec = vorkommen.spec;
    if (spec.istKeine()) {
        return istSelbstAuswertbar(vorkommen, mitGruppen);
    }
    // If the field that supplies the key is not evaluable, the key text cannot be relied on to
    // choose an occurrence.
    if (spec.istIdentifier() && !istSelbstAuswertbar(alsVorkommen(modell_, *spec.getIdentifier()), mitGruppen)) {
        return false;
    }
    // The key field in the row found must be evaluable too, even when the rule reads another field
    // of that row. Without such a field, getIndexFeldIdentifier throws.
    const Vorkommen indexFeld = loeseSemantischAuf(getIndexFeldIdentifier(vorkommen));
    if (!istSelbstAuswertbar(indexFeld, mitGruppen)) {
        return false;
    }
    // A key that was not found may be the very one that could not be read.
    const Vorkommen aufgeloest = loeseSemantischAuf(vorkommen);
    if (std::ranges::count(aufgeloest.getIndizes(), IndexNichtGefunden) != 0 &&
        istIndexZeileAusgeschlossen(indexFeld)) {
        return false;
    }
    return istSelbstAuswertbar(aufgeloest, mitGruppen);
}

bool RunState::istSelbstAuswertbar(const Vorkommen& vorkommen, bool mitGruppen) const
{
    if (istAusgeschlossen(vorkommen, mitGruppen)) {
        return false;
    }
    // Until the partial run is prepared, exclusion alone decides.
    if (!teilvalidierungVorbereitet_) {
        return true;
    }
    // A group asked about with its members needs an entry in both tables: being around a relevant
    // field is not enough, all its members have to be relevant.
    return relevanteFeldMap_.istRelevant(vorkommen) &&
           (!mitGruppen || vorkommen.element->istFeld || relevanteGruppenMap_.istRelevant(vorkommen));
}

bool RunState::istIndexZeileAusgeschlossen(Vorkommen indexFeld) const
{
    if (indexFelder_.istEinmalAusgeschlossen(indexFeld)) {
        return true;
    }
    // The last entry is the field's row, the one before it the group's occurrence. Left open, it
    // matches only patterns that are open there too, so a partial run covering just some
    // occurrences counts as possibly hiding the key.
    indexFeld.tupel[indexFeld.tupel.size() - 2] = IndexBeliebig;
    return teilvalidierungVorbereitet_ && !relevanteFeldMap_.istRelevant(indexFeld);
}

void RunState::registriereRelevanteGruppen(const Vorkommen& feld, bool namenEindeutig)
{
    for (const ContainerInfo* gruppe = feld.element->eltern; gruppe != nullptr; gruppe = gruppe->eltern) {
        // For a group with three levels around a field at (2, 3, 4, 1), this keeps (2, 3, 4), or
        // just (2) when names are unique.
        const Indizes indizes = kopiereIndizes(feld.getIndizes(), 0, namenEindeutig ? 1 : gruppe->maxIndices.size());
        registriereRelevant(alsVorkommen(*gruppe, feld.getUntersachbereich(), indizes));
    }
}

} // namespace dravikrules_39_0
