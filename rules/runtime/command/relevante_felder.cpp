/*
 * Turns the names given for a partial run into the fields and groups that the run state holds as
 * relevant, in two steps around the formal check. The first step expands names and groups into
 * field identifiers. The second translates their Untersachbereiche into internal numbers, so it
 * needs the numbering that the formal check sets up. It then builds one pattern per field for the
 * rules and, unless field names are unique, climbs from the fields to the groups whose members are
 * all relevant.
 */
#include "rules/runtime/command/relevante_felder.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace dravikrules_39_0 {
namespace {

/// For each occurrence of one group, the relevant identifiers directly inside it.
using Mitglieder = std::map<RtInternalIdentifier, InterneIdentifierMenge>;
/// The same for each group, by path.
using OffeneGruppen = std::map<std::string, Mitglieder>;

void sammleFeld(RunState& runState, const FeldInfo& feld, IndexSpan indizes, int untersachbereich,
                InterneIdentifierMenge& felder)
{
    felder.emplace(feld.uniqueName, Indizes(indizes), untersachbereich);
    if (untersachbereich == IndexBeliebig) {
        runState.markiereUsbUebergreifend(feld);
    }
}

// Descends through the subgroups but adds fields only. Each level hands its own index list down,
// so without unique names the length asked for grows by one per level: a group named with one
// index asks for two for its fields.
void sammleContainerFelder(RunState& runState, const ContainerInfo& gruppe, IndexSpan indizes, int untersachbereich,
                           InterneIdentifierMenge& felder)
{
    // With unique names a field has two indices however deep it lies.
    const std::size_t anzahl = runState.getMetaDaten().hatEindeutigeFeldnamen() ? 2 : indizes.size() + 1;
    const Indizes innere = teilePfadIndizes(indizes, 0, anzahl);
    for (const FeldInfo* feld : gruppe.felder) {
        sammleFeld(runState, *feld, innere, untersachbereich, felder);
    }
    for (const ContainerInfo* untergruppe : gruppe.container) {
        sammleContainerFelder(runState, *untergruppe, innere, untersachbereich, felder);
    }
}

// Elements of a set are const, so each identifier is copied, renumbered and put into a new set.
// The occurrence is resolved while the copy still has its old number, because that is the one to
// translate.
InterneIdentifierMenge inInternerNummerierung(RunState& runState, const InterneIdentifierMenge& felder)
{
    InterneIdentifierMenge interne;
    for (RtInternalIdentifier feld : felder) {
        feld.setUntersachbereich(
            runState.getUntersachbereiche().interneNummer(alsVorkommen(runState.getModell(), feld)));
        interne.insert(std::move(feld));
    }
    return interne;
}

// True when the fields cover only some of the Untersachbereiche, judged by the count of distinct
// numbers: with a limit of 3, fields in 1 and 2 give true, fields in 1, 2 and 3 give false. A
// single field open to any Untersachbereich makes it false.
bool pruefeTeilUSB(const InterneIdentifierMenge& felder, int maxUSB)
{
    std::set<int> nummern;
    for (const RtInternalIdentifier& feld : felder) {
        nummern.insert(feld.getUntersachbereich());
    }
    return !nummern.contains(IndexBeliebig) && std::ssize(nummern) != maxUSB;
}

/// Opens each position in which the two differ.
void verallgemeinere(RtInternalIdentifier& muster, const RtInternalIdentifier& weiterer)
{
    Indizes indizes = muster.getIndizes();
    // Only positions that both have are compared. (1, 2) and (1, 3) become (1, IndexBeliebig), and
    // a later (1, 2) leaves that position open.
    for (std::size_t i = 0; i < std::min(indizes.size(), weiterer.getIndizes().size()); ++i) {
        if (indizes[i] != weiterer.getIndizes()[i]) {
            indizes[i] = IndexBeliebig;
        }
    }
    muster.setIndizes(std::move(indizes));
    if (muster.getUntersachbereich() != weiterer.getUntersachbereich()) {
        muster.setUntersachbereich(IndexBeliebig);
    }
}

void merkeBeiEltern(OffeneGruppen& gruppen, const RtInternalIdentifier& mitglied, std::string_view pfad)
{
    if (const auto eltern = mitglied.elternIdentifier(pfad)) {
        gruppen[eltern->getPfad()][*eltern].insert(mitglied);
    }
}

// Tries each group with each member and keeps what fits. Called for one member path after another,
// it narrows the groups: one that finds no fitting member for some path is gone.
InterneIdentifierMenge konkretisiereAlle(const InterneIdentifierMenge& gruppen,
                                         const InterneIdentifierMenge& mitglieder)
{
    InterneIdentifierMenge ergebnis;
    for (const RtInternalIdentifier& gruppe : gruppen) {
        for (const RtInternalIdentifier& mitglied : mitglieder) {
            if (auto konkret = gruppe.konkretisiere(mitglied)) {
                ergebnis.insert(std::move(*konkret));
            }
        }
    }
    return ergebnis;
}

/// The occurrences of which every member is relevant, be it by its own indices or by a pattern.
InterneIdentifierMenge vollstaendigeGruppen(const ContainerInfo& gruppe, const Mitglieder& vorkommen)
{
    const std::size_t anzahlMitglieder = gruppe.felder.size() + gruppe.container.size();
    InterneIdentifierMenge vollstaendige;
    InterneIdentifierMenge uebrige;
    std::map<std::string_view, InterneIdentifierMenge> uebrigeMitglieder;
    for (const auto& [identifier, mitglieder] : vorkommen) {
        std::set<std::string_view> namen;
        for (const RtInternalIdentifier& mitglied : mitglieder) {
            namen.insert(mitglied.getPfad());
        }
        // Distinct paths are counted, since one member can be present with several indices and
        // must not stand in for another.
        if (namen.size() == anzahlMitglieder) {
            vollstaendige.insert(identifier);
            continue;
        }
        uebrige.insert(identifier);
        for (const RtInternalIdentifier& mitglied : mitglieder) {
            uebrigeMitglieder[mitglied.getPfad()].insert(mitglied);
        }
    }
    // A member missing in one occurrence may be covered by a pattern filed under another, so the
    // members of the incomplete ones are pooled by path. If a path is missing even from the pool,
    // no occurrence can be completed.
    if (uebrigeMitglieder.size() == anzahlMitglieder) {
        for (const auto& eintrag : uebrigeMitglieder) {
            uebrige = konkretisiereAlle(uebrige, eintrag.second);
        }
        vollstaendige.merge(uebrige);
    }
    return vollstaendige;
}

/// Replaces all allowed occurrences under one parent by a single pattern, and drops those beyond the limit.
InterneIdentifierMenge verdichte(const InterneIdentifierMenge& gruppen, long maxIndex)
{
    if (gruppen.size() <= 1 || maxIndex == 1) {
        return gruppen;
    }
    InterneIdentifierMenge dichte;
    std::map<Indizes, InterneIdentifierMenge> geschwister;
    for (const RtInternalIdentifier& gruppe : gruppen) {
        if (letzterIndex(gruppe) == IndexBeliebig) {
            dichte.insert(gruppe);
        } else if (letzterIndex(gruppe) <= maxIndex) {
            // Indices beyond the limit are left out before the count, or they would make up for a
            // missing one: with a limit of 3, the indices 1, 2 and 4 leave a row of two.
            geschwister[tupelOhneLetztenIndex(gruppe)].insert(gruppe);
        }
    }
    for (auto& [tupel, reihe] : geschwister) {
        // With a limit of 3, a row of 1 and 2 stays as it is, while 1, 2 and 3 become one pattern
        // with an open last index.
        if (std::ssize(reihe) < maxIndex) {
            dichte.merge(reihe);
        } else {
            dichte.insert(reihe.begin()->mitIndex(tupel.size() - 1, IndexBeliebig));
        }
    }
    return dichte;
}

/// Only an occurrence that stands for all of its group counts as a relevant member of the parent.
void gruppenFuerEltern(OffeneGruppen& offene, const ContainerInfo& gruppe, const InterneIdentifierMenge& vorkommen)
{
    for (const RtInternalIdentifier& identifier : vorkommen) {
        const long index = letzterIndex(identifier);
        // A group that may occur only once is fully covered by its index 1. Other occurrences stay
        // relevant themselves but are not passed up.
        if (index == IndexBeliebig || (index == 1 && gruppe.maxIndices.back() == 1)) {
            merkeBeiEltern(offene, identifier, gruppe.pfad);
        }
    }
}

// Uses up its own copy of the open groups and adds to it while running: a judged group files
// itself under its parent, which sorts earlier and is therefore still to come.
RelevanzTabelle ermittleRelevanteGruppen(const Formmodell& modell, OffeneGruppen offene)
{
    RelevanzTabelle relevante;
    while (!offene.empty()) {
        // A path sorts behind its parent's, so from the end a group is judged after all its subgroups.
        const auto eintrag = offene.extract(std::prev(offene.end()));
        const ContainerInfo* gruppe = modell.findeContainer(eintrag.key());
        if (gruppe == nullptr) {
            continue;
        }
        const InterneIdentifierMenge vorkommen =
            verdichte(vollstaendigeGruppen(*gruppe, eintrag.mapped()), gruppe->maxIndices.back());
        for (const RtInternalIdentifier& identifier : vorkommen) {
            relevante.fuegeEin(alsVorkommen(modell, identifier));
        }
        gruppenFuerEltern(offene, *gruppe, vorkommen);
    }
    return relevante;
}

} // namespace

InterneIdentifierMenge erweitereRelevanteFelder(RunState& runState, const IdentifierMenge& felder)
{
    runState.setzeRelevanteFelder(felder);
    InterneIdentifierMenge relevante;
    for (const RtExternalIdentifier& identifier : felder) {
        const ElementInfo* element = runState.getModell().finde(identifier.getName());
        // Tested before the indices, so an unknown name without an index is noted and does not
        // throw.
        if (element == nullptr) {
            runState.setzeUnbekanntesFeld(identifier);
        } else if (identifier.getIndizes().empty()) {
            throw std::invalid_argument("'" + identifier.getName() + "' is named for a partial run without any index.");
        } else if (const FeldInfo* feld = element->alsFeld()) {
            sammleFeld(runState, *feld, identifier.getIndizes(), identifier.getUntersachbereich(), relevante);
        } else {
            sammleContainerFelder(runState, *element->alsContainer(), identifier.getIndizes(),
                                  identifier.getUntersachbereich(), relevante);
        }
    }
    return relevante;
}

RelevanteFeldTabelle baueRelevanteFeldTabelle(RunState& runState, const InterneIdentifierMenge& relevante,
                                              std::optional<int> maxUSB)
{
    const InterneIdentifierMenge felder = inInternerNummerierung(runState, relevante);
    const bool namenEindeutig = runState.getMetaDaten().hatEindeutigeFeldnamen();
    runState.setzeTeilUSB(maxUSB && pruefeTeilUSB(felder, *maxUSB));

    RelevanteFeldTabelle tabelle;
    OffeneGruppen gruppen;
    std::vector<Vorkommen> aufgeloeste;
    for (const RtInternalIdentifier& feld : felder) {
        // The reference points into the vector and is valid only until the next `emplace_back`, so
        // it must not be used beyond this pass.
        const Vorkommen& vorkommen = aufgeloeste.emplace_back(alsVorkommen(runState.getModell(), feld));
        runState.registriereRelevant(vorkommen);
        runState.registriereRelevanteGruppen(vorkommen, namenEindeutig);
        if (!namenEindeutig) {
            merkeBeiEltern(gruppen, feld, vorkommen.element->pfad);
        }
        // The first occurrence becomes the pattern and is compared with itself, which changes
        // nothing; each further one opens the positions in which it differs.
        verallgemeinere(tabelle.try_emplace(feld.getPfad(), feld).first->second, feld);
    }
    runState.setzeRelevanteIdentifier(std::move(aufgeloeste));
    runState.setzeRelevanteGruppenMap(ermittleRelevanteGruppen(runState.getModell(), std::move(gruppen)));
    return tabelle;
}

} // namespace dravikrules_39_0
