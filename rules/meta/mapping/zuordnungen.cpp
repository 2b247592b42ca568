/*
 * Runs one mapping rule over the source data and turns it into proposals for target fields. The
 * rule's table says which groups belong to which slot set; groups without source data are dropped,
 * and the rest become steps. Each step adds one unit or several per slot to a common list, which
 * is then sorted by group, has its partial sums merged and loses groups without a value. That
 * order matters, because the merge keeps the first unit it finds. The checks for field values at
 * the end also serve callers that validate data before running rules.
 */
#include "rules/meta/mapping/zuordnungen.h"

#include "rules/meta/model/meta_data_validierung.h"
#include "rules/runtime/values/rational_number.h"
#include "rules/runtime/values/strings.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <set>
#include <stdexcept>

namespace dravikrules_39_0 {
namespace {

// Placeholder in the target indices of a rule. baueZiele replaces it with the number from the
// rule's table.
constexpr long NaechsteFreie = -1;
// Sums are first written with this many decimals, then surplus zeros are removed.
constexpr int SummenStellen = 4;

const IMetaFeld& verlangeFeld(const IMetaDatenartVZApp& meta, const std::string& pfad)
{
    const FeldInfo* feld = meta.getMetaDataValidierung().getModell().findeFeld(pfad);
    if (feld == nullptr) {
        throw std::runtime_error("Feld " + pfad + " unbekannt.");
    }
    return *feld->meta;
}

int zahlOder(const IMetaFeld& feld, std::string_view schluessel, int sonst)
{
    // The pointer form of any_cast yields null instead of throwing, so a missing entry and one
    // that is not an int both lead to the default.
    const int* zahl = boost::any_cast<int>(&feld.getWert(schluessel));
    return zahl != nullptr ? *zahl : sonst;
}

/// With the field's separator, and with as many decimals as the field requires or the sum needs.
std::string summiere(const std::vector<std::string>& werte, const IMetaFeld& feld)
{
    RationalNumber summe;
    for (const std::string& wert : werte) {
        summe += RationalNumber(wert);
    }
    // Checked before formatting, so that an invalid sum ends in an error naming the field and not
    // in a text.
    if (summe.istUngueltig()) {
        throw std::runtime_error("Die Summe fuer das Feld " + feld.getInfo().pfad + " ist zu gross.");
    }
    // A sum of 3,5 is written as "3,5000". It becomes "3,50" for a field with two required places
    // and "3,5" for a field that states none.
    const std::string text =
        entferneNachkommaNullen(summe.toString(SummenStellen), zahlOder(feld, IMetaFeld::KEY_Nachkommastellen, 0));
    return ersetzeZeichen(text, ',', wertAls<char>(feld, IMetaFeld::KEY_DezimalTrenner));
}

// Has to run before an index is accessed at slot.indexPosition, because operator[] does not check
// the position.
void pruefeIndexPosition(const RtExternalIdentifier& quelle, const QuellSlot& slot)
{
    if (slot.indexPosition >= quelle.getIndizes().size()) {
        throw std::runtime_error("Das Feld " + quelle.getName() + " hat keinen Index an Position " +
                                 std::to_string(slot.indexPosition) + ".");
    }
}

/// The slot's sources in each of the groups.
IdentifierListe ergaenzeIndex(const QuellSlot& slot, IndexSpan gruppen)
{
    IdentifierListe quellen;
    // The groups form the outer loop: sources A and B with groups 1 and 3 give A1, B1, A3, B3.
    // Joined texts later follow this order. Indices at other positions keep the rule's values.
    for (const long gruppe : gruppen) {
        for (const RtExternalIdentifier& quelle : slot.quellen) {
            pruefeIndexPosition(quelle, slot);
            Indizes indizes(quelle.getIndizes());
            indizes[slot.indexPosition] = gruppe;
            quellen.emplace_back(quelle.getName(), std::move(indizes), quelle.getUntersachbereich());
        }
    }
    return quellen;
}

/// A mapping in the making.
struct Einheit {
    IdentifierListe quellen;
    // A target without a proposal stays in the list with an empty text.
    Zieleinheit ziele;
    bool benutzerEntscheidet;
    // Orders the units, and decides together with hatWert whether they are kept.
    long gruppe;

    bool hatWert() const
    {
        return std::ranges::any_of(ziele, [](const auto& ziel) { return !istNullOderLeer(ziel.second); });
    }
};

/// One slot set of a rule, with those of its groups that the source data has.
struct ZuordnungsSchritt {
    // Refers into the rule, which must outlive the step. The entry at position i belongs to the
    // rule's slot i.
    const std::vector<ZielGruppe>& zielGruppen;
    // Not empty in the steps that baueSchritte returns, so front() may be used on it.
    std::vector<long> gruppen;
};

/// Runs one rule and collects its mappings.
class ZuordnungsSammler {
public:
    // Keeps references to its arguments, so they must outlive the object. The rule is evaluated
    // here already, before sammle is called.
    ZuordnungsSammler(const ZuordnungsRegel& regel, const IdentifierWerte& quellDaten, const IdentifierWerte& zielDaten,
                      const IZuordnungsAnbieter& anbieter)
        : regel_(regel), quellDaten_(quellDaten), zielDaten_(zielDaten), quellMeta_(anbieter.getQuellMetadaten()),
          zielMeta_(anbieter.getZielMetadaten()),
          tabelle_(anbieter.bewerteRegel(regel.schluessel, quellDaten, zielDaten))
    {}

    ZuordnungsGruppe sammle();

private:
    std::vector<ZuordnungsSchritt> baueSchritte() const;
    std::set<long> vorhandeneGruppen(const std::vector<ZielGruppe>& zielGruppen) const;
    void ordneZu(const QuellSlot& slot, const ZielGruppe& ziel, IndexSpan gruppen, bool ersterSchritt);
    std::string quellwert(const QuellSlot& slot, const IdentifierListe& quellen) const;
    std::string zielwert(const QuellSlot& slot, const ZuordnungsEintrag& eintrag, const std::string& wert) const;
    Zieleinheit baueZiele(const QuellSlot& slot, const ZielGruppe& ziel, const std::string& wert) const;
    void summiereUeberGruppen(const std::string& quellPfad);
    Einheit vereinige(const std::vector<Einheit>& summanden) const;

    const ZuordnungsRegel& regel_;
    const IdentifierWerte& quellDaten_;
    const IdentifierWerte& zielDaten_;
    const IMetaDatenartVZApp& quellMeta_;
    const IMetaDatenartVZApp& zielMeta_;
    GruppenTabelle tabelle_;
    // Grows with each call of ordneZu and is not cleared, so an object is good for one run of
    // sammle.
    std::vector<Einheit> einheiten_;
};

ZuordnungsGruppe ZuordnungsSammler::sammle()
{
    const std::vector<ZuordnungsSchritt> schritte = baueSchritte();
    long ersteGruppe = std::numeric_limits<long>::max();
    for (const ZuordnungsSchritt& schritt : schritte) {
        // Finds the first group of the whole rule: steps that begin with groups 3 and 1 give 1.
        // Values meant to appear once are placed there.
        ersteGruppe = std::min(ersteGruppe, schritt.gruppen.front());
    }
    for (const ZuordnungsSchritt& schritt : schritte) {
        for (std::size_t i = 0; i < regel_.slots.size(); ++i) {
            // A slot may have no targets in this slot set and then contributes nothing to the
            // step.
            if (!schritt.zielGruppen[i].eintraege.empty()) {
                ordneZu(regel_.slots[i], schritt.zielGruppen[i], schritt.gruppen,
                        schritt.gruppen.front() == ersteGruppe);
            }
        }
    }

    // Stable, so units of one group stay in the order in which they were added. It must come
    // before the summing, which leaves the total at the first matching unit and thus in the lowest
    // group.
    std::ranges::stable_sort(einheiten_, {}, &Einheit::gruppe);
    for (const QuellSlot& slot : regel_.slots) {
        if (slot.art == Wiederholungsart::Summe && !slot.quellen.empty()) {
            summiereUeberGruppen(slot.quellen.front().getName());
        }
    }

    // Groups are kept or dropped as a whole. If group 1 has one filled and one empty unit, both
    // remain; if group 2 has just empty ones, it disappears.
    std::set<long> gruppenMitWert;
    for (const Einheit& einheit : einheiten_) {
        if (einheit.hatWert()) {
            gruppenMitWert.insert(einheit.gruppe);
        }
    }
    ZuordnungsGruppe zuordnungen;
    for (const auto& [quellen, ziele, benutzerEntscheidet, gruppe] : einheiten_) {
        if (gruppenMitWert.contains(gruppe)) {
            zuordnungen.push_back(std::make_shared<MetaZuordnung>(quellen, ziele, benutzerEntscheidet, gruppe));
        }
    }
    return zuordnungen;
}

/// Leaves out the steps that have no group.
std::vector<ZuordnungsSchritt> ZuordnungsSammler::baueSchritte() const
{
    std::vector<ZuordnungsSchritt> schritte;
    // Binds a copy, so the groups can be thinned out and moved away without changing the table.
    for (auto [schluessel, gruppen] : tabelle_.gruppenJeSlotSet) {
        const auto slotSet = regel_.slotSets.find(schluessel);
        // The targets are later accessed by the slot's number, so the slot set needs exactly one
        // entry per slot.
        if (slotSet == regel_.slotSets.end() || slotSet->second.size() != regel_.slots.size()) {
            throw std::runtime_error("Der Zuordnungsregel " + std::to_string(regel_.schluessel) +
                                     " fehlen die Ziele zu " + std::to_string(schluessel) + ".");
        }
        const std::set<long> vorhandene = vorhandeneGruppen(slotSet->second);
        // If the table names groups 1, 2 and 3 and the data has 1 and 3, the step keeps 1 and 3 in
        // the table's order.
        std::erase_if(gruppen, [&](long gruppe) { return !vorhandene.contains(gruppe); });
        if (!gruppen.empty()) {
            schritte.push_back({slotSet->second, std::move(gruppen)});
        }
    }
    return schritte;
}

/// Slots that want only the first group count when no other slot has data, and then with their smallest group alone.
std::set<long> ZuordnungsSammler::vorhandeneGruppen(const std::vector<ZielGruppe>& zielGruppen) const
{
    std::set<long> gruppen;
    std::set<long> nachrangige;
    for (std::size_t i = 0; i < regel_.slots.size(); ++i) {
        const QuellSlot& slot = regel_.slots[i];
        // A slot without targets in this slot set must not make a group count as present.
        if (zielGruppen[i].eintraege.empty()) {
            continue;
        }
        for (const auto& [identifier, wert] : quellDaten_) {
            if (slot.liest(identifier.getName())) {
                pruefeIndexPosition(identifier, slot);
                (slot.art == Wiederholungsart::ErsteGruppe ? nachrangige : gruppen)
                    .insert(identifier.getIndizes()[slot.indexPosition]);
            }
        }
    }
    // With no regular groups and 2 and 5 found for ErsteGruppe, the result is 2, as the set is
    // sorted. If another slot has data in group 5, the result is 5 and the 2 is ignored.
    if (gruppen.empty() && !nachrangige.empty()) {
        gruppen.insert(*nachrangige.begin());
    }
    return gruppen;
}

/// `ersterSchritt`: the step begins with the first group of the whole rule.
void ZuordnungsSammler::ordneZu(const QuellSlot& slot, const ZielGruppe& ziel, IndexSpan gruppen, bool ersterSchritt)
{
    // Without mitWert the unit is still created, but with an empty value and therefore with empty
    // proposals.
    const auto ergaenze = [&](long gruppe, const IdentifierListe& quellen, bool mitWert = true) {
        const std::string wert = mitWert ? quellwert(slot, quellen) : "";
        einheiten_.push_back({quellen, baueZiele(slot, ziel, wert), ziel.benutzerEntscheidet, gruppe});
    };
    // Relies on a step having at least one group, which baueSchritte ensures.
    const long erste = gruppen.front();

    switch (slot.art) {
    case Wiederholungsart::ErsteGruppe: ergaenze(erste, ergaenzeIndex(slot, gruppen.first(1))); return;
    case Wiederholungsart::JedeGruppe:
        for (const long gruppe : gruppen) {
            ergaenze(gruppe, ergaenzeIndex(slot, {&gruppe, 1}));
        }
        return;
    case Wiederholungsart::Gemeinsam:
        // Gives a unit to every group of the step, from the same sources. With groups 1, 2 and 3
        // and inAlleGruppenKopieren unset, the value appears in group 1 if the step is the first,
        // and 2 and 3 get empty units, which survive if something else in their group has a value.
        ergaenze(erste, slot.quellen, regel_.inAlleGruppenKopieren || ersterSchritt);
        for (const long gruppe : gruppen) {
            if (gruppe != erste) {
                ergaenze(gruppe, slot.quellen, regel_.inAlleGruppenKopieren);
            }
        }
        return;
    case Wiederholungsart::Einmalig:
        // Steps that begin with a later group leave the slot out, so its value is not proposed
        // again there.
        if (ersterSchritt) {
            ergaenze(erste, slot.quellen);
        }
        return;
    // The sources of all groups of the step enter one unit, which is filed under the step's first
    // group.
    case Wiederholungsart::Summe: ergaenze(erste, ergaenzeIndex(slot, gruppen)); return;
    }
    throw std::runtime_error("Unbekannte Wiederholungsart " + std::to_string(static_cast<int>(slot.art)));
}

std::string ZuordnungsSammler::quellwert(const QuellSlot& slot, const IdentifierListe& quellen) const
{
    std::vector<std::string> werte;
    for (const RtExternalIdentifier& quelle : quellen) {
        // Missing and empty sources are skipped, so they leave no double blanks in the joined
        // text, and the result is empty when nothing is left.
        if (const auto wert = quellDaten_.find(quelle); wert != quellDaten_.end() && !istNullOderLeer(wert->second)) {
            werte.push_back(wert->second);
        }
    }
    if (slot.art == Wiederholungsart::Summe && !werte.empty()) {
        // The sum takes its decimals and separator from the source field, since the conversion
        // into the target's form follows in zielwert.
        return summiere(werte, verlangeFeld(quellMeta_, quellen.front().getName()));
    }
    return join(werte, ' ');
}

std::string ZuordnungsSammler::zielwert(const QuellSlot& slot, const ZuordnungsEintrag& eintrag,
                                        const std::string& wert) const
{
    // The condition is tested against the joined or summed source value, before any conversion. A
    // slot without sources also leaves here, because its value is empty, which makes the access to
    // the first source below possible.
    if (wert.empty() || eintrag.ziele.empty() || !eintrag.bedingung.istErfuellt(wert)) {
        return {};
    }
    const IMetaFeld& zielFeld = verlangeFeld(zielMeta_, eintrag.ziele.front().getName());
    // A text joined from several sources is not converted, merely cut to the target's length. A
    // length of zero or less means no limit.
    if (slot.art != Wiederholungsart::Summe && slot.quellen.size() > 1) {
        const int maxLaenge = zahlOder(zielFeld, IMetaFeld::KEY_MaxLaenge, Unbegrenzt);
        return maxLaenge > 0 ? utf8Teilstring(wert, 0, maxLaenge) : wert;
    }

    const IMetaFeld& quellFeld = verlangeFeld(quellMeta_, slot.quellen.front().getName());
    const auto& [art, parameter, negativZuNull] = eintrag.konvertierung;
    try {
        // The kind travels as its name and the flag as a char. These types are part of the
        // agreement with the receiver, since an any is read back by its exact type.
        return boost::any_cast<std::string>(quellFeld.getWertParams(
            IMetaFeld::KEY_WertTransformation, {wert, &zielFeld, std::string(getKonvertierungsartName(art)), parameter,
                                                static_cast<char>(negativZuNull)}));
    } catch (const std::runtime_error&) {
        // fehlerIgnorieren turns a std::runtime_error into an empty proposal. Other exceptions,
        // such as std::out_of_range or boost::bad_any_cast, are not caught here and pass through
        // either way.
        if (!eintrag.fehlerIgnorieren) {
            throw;
        }
        return {};
    }
}

Zieleinheit ZuordnungsSammler::baueZiele(const QuellSlot& slot, const ZielGruppe& ziel, const std::string& wert) const
{
    Zieleinheit ziele;
    for (const ZuordnungsEintrag& eintrag : ziel.eintraege) {
        // A copy, as the rule's own targets must keep their placeholders for the next group.
        IdentifierListe felder = eintrag.ziele;
        for (RtExternalIdentifier& feld : felder) {
            Indizes indizes(feld.getIndizes());
            // With 4 as the next free number, the indices {1, -1} become {1, 4}. This has to
            // precede the lookup below, which needs the final indices.
            std::ranges::replace(indizes, NaechsteFreie, tabelle_.naechsteFreie);
            feld.setIndizes(std::move(indizes));
        }

        std::string vorschlag = zielwert(slot, eintrag, wert);
        if (eintrag.nurWennAbweichend && !felder.empty()) {
            const auto bisher = zielDaten_.find(felder.front());
            // Compares with the first target field alone. A field missing from the target data
            // counts as empty, so an empty proposal for it is dropped, while an empty proposal for
            // a filled field differs and stays.
            if (bisher != zielDaten_.end() ? vorschlag == bisher->second : vorschlag.empty()) {
                continue;
            }
        }
        ziele.emplace_back(std::move(felder), std::move(vorschlag));
    }
    return ziele;
}

/// Where several steps have summed this source into the same field, one mapping with the total replaces theirs.
void ZuordnungsSammler::summiereUeberGruppen(const std::string& quellPfad)
{
    // Gives the target path of a unit that can be merged, and an empty text for one that cannot:
    // other source, several targets or no target field.
    const auto einzigesZiel = [&](const Einheit& einheit) -> std::string {
        const bool passt = !einheit.quellen.empty() && einheit.quellen.front().getName() == quellPfad &&
                           einheit.ziele.size() == 1 && !einheit.ziele.front().first.empty();
        return passt ? einheit.ziele.front().first.front().getName() : "";
    };

    for (auto erste = einheiten_.begin(); erste != einheiten_.end(); ++erste) {
        const std::string zielPfad = einzigesZiel(*erste);
        const auto istSummand = [&](const Einheit& einheit) { return einzigesZiel(einheit) == zielPfad; };
        std::vector<Einheit> summanden;
        std::copy_if(erste, einheiten_.end(), std::back_inserter(summanden), istSummand);
        // The empty path has to be excluded, because units that cannot be merged would otherwise
        // match one another.
        if (!zielPfad.empty() && summanden.size() > 1) {
            *erste = vereinige(summanden);
            // Erasing starts behind erste, so that iterator stays valid and the loop can go on.
            einheiten_.erase(std::remove_if(erste + 1, einheiten_.end(), istSummand), einheiten_.end());
        }
    }
}

Einheit ZuordnungsSammler::vereinige(const std::vector<Einheit>& summanden) const
{
    std::map<long, RtExternalIdentifier> quelleJeIndex;
    std::vector<std::string> werte;
    for (const Einheit& summand : summanden) {
        for (const RtExternalIdentifier& quelle : summand.quellen) {
            // The map sorts the sources by their largest index and keeps the first one for each
            // such index.
            quelleJeIndex.emplace(std::ranges::max(quelle.getIndizes()), quelle);
        }
        if (summand.hatWert()) {
            werte.push_back(summand.ziele.front().second);
        }
    }

    // Targets and group come from the first summand, which after sorting by group is the one with
    // the lowest number.
    Einheit summe{{}, summanden.front().ziele, false, summanden.front().gruppe};
    for (const auto& [index, quelle] : quelleJeIndex) {
        summe.quellen.push_back(quelle);
    }
    if (!werte.empty()) {
        auto& [felder, wert] = summe.ziele.front();
        const IMetaFeld& zielFeld = verlangeFeld(zielMeta_, felder.front().getName());
        // Adds up the proposals, which are already converted, so the total is written in the
        // target field's form.
        wert = summiere(werte, zielFeld);
        // Called for its check alone; the result is not used. The total has to be checked anew
        // because it was not among the values converted before.
        zielFeld.getWertParams(IMetaFeld::KEY_Validierung, {wert});
    }
    return summe;
}

} // namespace

void pruefeFeldwert(const IIdentifier& identifier, const IMetaDatenartVZApp& meta, const std::string& wert)
{
    const std::string& pfad = identifier.getName();
    const IMetaFeld& feld = verlangeFeld(meta, pfad);
    // With unique field names two indices are expected. Otherwise it is one per slash in the path,
    // so "/A/B/C" needs three.
    const std::size_t anzahl = meta.getMetaDataValidierung().hatEindeutigeFeldnamen() ? 2 : zaehleZeichen(pfad, '/');
    if (identifier.getIndizes().size() != anzahl) {
        throw std::runtime_error("Anzahl der Indizes fuer Feld " + pfad + " muss " + std::to_string(anzahl) + " sein.");
    }
    feld.getWertParams(IMetaFeld::KEY_Validierung, {wert});
}

void pruefeQuelldaten(const IdentifierWerte& daten, const IMetaDatenartVZApp& meta)
{
    for (const auto& [identifier, wert] : daten) {
        // Covers the empty text too, as nothing is found in it either. Checking stops at the first
        // bad entry.
        if (wert.find_first_not_of(" \t\n\r") == std::string::npos) {
            throw std::runtime_error("Fuer das Feld " + identifier.getName() +
                                     " wurde ein ungueltiger Wert uebergeben. "
                                     "Der Leerstring und nur aus Leerzeichen bestehende Werte sind nicht erlaubt.");
        }
        pruefeFeldwert(identifier, meta, wert);
    }
}

ZuordnungsGruppe ermittleZuordnungen(const ZuordnungsRegel& regel, const IdentifierWerte& quellDaten,
                                     const IdentifierWerte& zielDaten, const IZuordnungsAnbieter& anbieter)
{
    // The collector lives for this one expression, so the references it holds do not outlast the
    // arguments.
    return ZuordnungsSammler(regel, quellDaten, zielDaten, anbieter).sammle();
}

} // namespace dravikrules_39_0
