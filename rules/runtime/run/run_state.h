#pragma once

#include "rules/meta/model/meta_data_validierung.h"
#include "rules/runtime/run/applikations_bed.h"
#include "rules/runtime/run/index_baum.h"
#include "rules/runtime/run/index_feld_tabelle.h"
#include "rules/runtime/run/relevanz_tabelle.h"
#include "rules/runtime/run/tupel_tabelle.h"
#include "rules/runtime/run/untersachbereich_tabelle.h"
#include "rules/runtime/run/validierungs_modus.h"
#include "rules/runtime/run/vorkommen.h"
#include "rules/runtime/values/rational_number.h"

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dravikrules_39_0 {

class KonvertierungsInformation;

/// What the rules read where only presence counts: of a group, and of a field whose value is not validated.
inline constexpr std::string_view WertVorhanden = "X";

/// All that one run knows about its data. The formal check fills it, then the rules read it.
/// It borrows whatever it is given by reference, and serves one thread.
class RunState {
public:
    /// For each Untersachbereich, the first indices under which a section holds values.
    using Abschnitt = std::map<int, std::set<long>>;
    using UnbekannteFelder = std::multimap<std::string, RtExternalIdentifier>;

    RunState(const IMetaDataValidierung& metaDaten, const ValidierungsModus& modus,
             const KonvertierungsInformation& konvertierung);

    const IMetaDataValidierung& getMetaDaten() const { return metaDaten_; }
    const Formmodell& getModell() const { return modell_; }
    const ValidierungsModus& getModus() const { return modus_; }
    const KonvertierungsInformation& getKonvertierungsInformation() const { return konvertierung_; }

    void setzeDaten(const IDaten& daten) { daten_ = &daten; }
    /// Throws `std::logic_error` before `setzeDaten`.
    const IDaten& getDaten() const;
    void setzeApplikationsBedingungen(const ApplikationsBedingungen& bedingungen) { bedingungen_ = &bedingungen; }
    /// Null when there is none of that name.
    IApplikationsBed* getApplikationsBedingung(std::string_view name) const;

    // Filling, in this order. A `Vorkommen` carries the run's own Untersachbereich number.

    void setzeFehlerhaftesFeld(const IIdentifier& identifier) { fehlerhafteFelder_.emplace(identifier); }
    void setzeUnbekanntesFeld(const IIdentifier& identifier);
    /// Of two values for one occurrence, the first stays.
    void setzeWert(const Vorkommen& vorkommen, std::string eingabe, std::string intern);
    /// Gives each group around the occurrence the value `WertVorhanden`, unless it has or gets one of its own.
    void setzeUmgebendeGruppen(const Vorkommen& vorkommen);
    /// Fills in the missing keys that have a standard value. A partial run excludes them instead.
    void uebernehmeStandardwerte();
    /// Excludes the faulty fields.
    void markiereFelder();

    // Reading. An absent value is the empty text; a text stays valid until the next value is stored.

    /// In internal form, or the text that the format lists for it under the occurrence's category.
    std::string_view getWert(const Vorkommen& vorkommen) const;
    /// As the data store gave it.
    std::string_view getEingabewert(const Vorkommen& vorkommen) const;
    /// `getWert` as a number, which is parsed once; nothing for the empty text.
    std::optional<RationalNumber> getZahl(const Vorkommen& vorkommen) const;
    /// Also true for a stored empty text.
    bool hatWert(const Vorkommen& vorkommen) const { return finde(vorkommen) != nullptr; }

    const IdentifierMenge& getFehlerhafteFelderAlsMenge() const { return fehlerhafteFelder_; }
    const UnbekannteFelder& getUnbekannteFelder() const { return unbekannteFelder_; }

    /// Keeps the sender's Untersachbereich number. An unknown name throws `std::invalid_argument`.
    Vorkommen identifierAusExtern(const IIdentifier& identifier) const;
    /// With the path, the resolved key and the sender's Untersachbereich number.
    RtExternalIdentifier identifierNachExtern(const Vorkommen& vorkommen) const;

    // Keys.

    /// Replaces the semantic index by the occurrence that its key names, or by `IndexNichtGefunden`.
    Vorkommen loeseSemantischAuf(const Vorkommen& vorkommen) const;
    /// The text of a key, or the value of the field that holds it.
    std::string_view getSchluesselText(const SemanticIndexSpec& spec) const;
    /// The key field of the group that the semantic index addresses. Throws `std::invalid_argument` without one.
    Vorkommen getIndexFeldIdentifier(const Vorkommen& vorkommen) const;
    /// The keys of the groups below the tuple, sorted and distinct.
    std::vector<std::string> getSchluessel(std::span<const std::string> gruppen, IndexSpan tupel) const;
    long vorkommenInOberstemGruppe(std::string_view name, std::string_view schluessel) const;

    // The extent of the data, to which iterations are cut.

    /// The highest value at a position of a tuple.
    long getAnzahl(std::size_t position) const;
    /// The highest index at a level, not counting the rows of fields; at least 1.
    long getAnzahlIndizes(std::size_t ebene) const { return ebene < anzahlIndizes_.size() ? anzahlIndizes_[ebene] : 1; }
    long getHoechsterLetzterIndex() const { return hoechsterLetzterIndex_; }
    long anzahlUntersachbereiche() const;
    const IndexBaum& getIndexBaum() const { return indexBaum_; }
    bool existiertPraefix(IndexSpan praefix, int ebene) const { return indexBaum_.existiertPraefix(praefix, ebene); }
    UntersachbereichTabelle& getUntersachbereiche() { return untersachbereiche_; }
    const UntersachbereichTabelle& getUntersachbereiche() const { return untersachbereiche_; }

    /// By the name of a top-level container, without "/". Null when the section holds no value.
    const Abschnitt* getAbschnitt(std::string_view name) const;
    bool hatAbschnitt(std::string_view name) const { return getAbschnitt(name) != nullptr; }
    /// The first indices of one Untersachbereich of a section; null when there are none.
    const std::set<long>* getZeilen(std::string_view name, int untersachbereich) const;
    long anzahlTupel(std::string_view name, int untersachbereich) const;
    int hoechsteUntersachbereichNummerIn(std::span<const std::string_view> namen) const;

    // Exclusion. `mitGruppen` also counts a group as excluded when one of its members is.

    void markiereAusgeschlossen(const Vorkommen& vorkommen);
    /// Excludes the occurrence and counts it among the faulty fields.
    void markiereStandardwertFeld(const Vorkommen& vorkommen);
    bool istAusgeschlossen(const Vorkommen& vorkommen, bool mitGruppen) const;
    /// Whether a rule may look at the occurrence: neither it nor its key is excluded or outside a partial run.
    bool istAuswertbar(const Vorkommen& vorkommen, bool mitGruppen) const
    {
        return (ausgeschlosseneFelder_.empty() && !teilvalidierungVorbereitet_) ||
               pruefeAuswertbarkeit(vorkommen, mitGruppen);
    }

    // What narrows a partial run. All of it is empty in a full run.

    /// As the caller named them.
    void setzeRelevanteFelder(IdentifierMenge felder) { relevanteFelder_ = std::move(felder); }
    const IdentifierMenge& getRelevanteFelder() const { return relevanteFelder_; }
    /// The fields that those names stand for, in the run's Untersachbereich numbers.
    void setzeRelevanteIdentifier(std::vector<Vorkommen> felder) { relevanteIdentifier_ = std::move(felder); }
    const std::vector<Vorkommen>& getRelevanteIdentifier() const { return relevanteIdentifier_; }

    void registriereRelevant(const Vorkommen& muster) { relevanteFeldMap_.fuegeEin(muster); }
    /// Registers every group around the field. With unique names a group has only its first index.
    void registriereRelevanteGruppen(const Vorkommen& feld, bool namenEindeutig);
    const RelevanzTabelle& getRelevanteFeldMap() const { return relevanteFeldMap_; }
    /// The groups whose members are all relevant.
    void setzeRelevanteGruppenMap(RelevanzTabelle gruppen) { relevanteGruppenMap_ = std::move(gruppen); }

    /// The field is named for every Untersachbereich.
    void markiereUsbUebergreifend(const ElementInfo& feld) { usbUebergreifend_.insert(feld.position); }
    bool istUsbUebergreifend(const ElementInfo& feld) const { return usbUebergreifend_.contains(feld.position); }
    /// The run covers only some Untersachbereiche.
    void setzeTeilUSB(bool teilUSB) { teilUSB_ = teilUSB; }
    bool istTeilUSB() const { return teilUSB_; }

    /// From now on only what is relevant is evaluable.
    void setzeTeilvalidierungVorbereitet() { teilvalidierungVorbereitet_ = true; }
    bool istTeilvalidierungVorbereitet() const { return teilvalidierungVorbereitet_; }

private:
    struct Wert {
        std::string eingabe;
        std::string intern;
        bool nurGruppe = false; ///< It only says that the group holds something.
        mutable std::optional<RationalNumber> zahl = {};
    };

    const Wert* finde(const Vorkommen& vorkommen) const;
    void registriereIndizes(const Vorkommen& vorkommen);
    bool pruefeAuswertbarkeit(const Vorkommen& vorkommen, bool mitGruppen) const;
    bool istSelbstAuswertbar(const Vorkommen& vorkommen, bool mitGruppen) const;
    bool istIndexZeileAusgeschlossen(Vorkommen indexFeld) const;

    const IMetaDataValidierung& metaDaten_;
    const Formmodell& modell_;
    const ValidierungsModus& modus_;
    const KonvertierungsInformation& konvertierung_;
    const IDaten* daten_ = nullptr;
    const ApplikationsBedingungen* bedingungen_ = nullptr;

    TupelTabelle wertNummern_;
    std::vector<Wert> werte_;
    TupelTabelle ausgeschlosseneFelder_;
    TupelTabelle ausgeschlosseneGruppen_;
    IdentifierMenge fehlerhafteFelder_;
    UnbekannteFelder unbekannteFelder_;

    Indizes anzahlIndizes_;
    long hoechsterLetzterIndex_ = 0;
    int hoechsteUntersachbereichNummer_ = 0;
    bool hatUntersachbereichFelder_ = false;
    std::map<std::string_view, Abschnitt> abschnitte_;
    IndexBaum indexBaum_;
    UntersachbereichTabelle untersachbereiche_;
    IndexFeldTabelle indexFelder_;

    IdentifierMenge relevanteFelder_;
    std::vector<Vorkommen> relevanteIdentifier_;
    RelevanzTabelle relevanteFeldMap_;
    RelevanzTabelle relevanteGruppenMap_;
    std::set<std::size_t> usbUebergreifend_;
    bool teilUSB_ = false;
    bool teilvalidierungVorbereitet_ = false;
};

} // namespace dravikrules_39_0
