#pragma once

#include "rules/runtime/controller/datumsrechnung.h"
#include "rules/runtime/controller/vergleiche.h"
#include "rules/runtime/dates/datums_wert.h"
#include "rules/runtime/iteration/template_iteration.h"
#include "rules/runtime/report/validation_logger.h"
#include "rules/runtime/run/run_state.h"
#include "rules/runtime/values/combiner.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dravikrules_39_0 {

enum class FeldStatus {
    Gesetzt = 0,
    Leer = 1,
    Ausgeschlossen = 2, ///< It has a formal error or lies outside a partial run, and is neither filled nor empty.
};

/// How far a test cuts a repeatable template down to the data before it walks it.
enum class Begrenzung { Keine, MitMaske, Voll, VollMitExistenzpruefung };

using TextMenge = std::set<std::string, std::less<>>;

/// For each repeated group, the templates of the fields within it.
using GruppenTemplates = std::map<RtIdentifierTemplate, std::vector<const RtIdentifierTemplate*>>;

/// What `istZeileDoppelt` has found out. A rule keeps one for the length of its iteration.
struct DoppelteZeilen {
    std::optional<std::map<Indizes, Wahrheit>> zeilen;
};

/// What a rule may ask about the data of one run. A missing or excluded field never throws: it shows in the flags of a
/// value and in the third truth value. `z` is always the state at which the templates are read.
class RuntimeController {
public:
    RuntimeController(RunState& runState, ValidationLogger& logger);
    virtual ~RuntimeController() = default;
    RuntimeController(const RuntimeController&) = delete;
    RuntimeController& operator=(const RuntimeController&) = delete;

    // Identifiers and status. With `streng`, a group counts as excluded as soon as one of its members is.

    /// A repeatable template throws `std::invalid_argument`, as in every operation that reads one value.
    static Vorkommen getIdentifier(const IterationState& z, const RtIdentifierTemplate& feld)
    {
        return fromTemplate(feld, z);
    }
    bool istAuswertbar(const Vorkommen& feld, bool streng = false) const
    {
        return runState_.istAuswertbar(feld, streng && namenNichtEindeutig_);
    }
    FeldStatus getFeldStatus(const Vorkommen& feld, bool streng = false) const
    {
        if (!istAuswertbar(feld, streng)) {
            return FeldStatus::Ausgeschlossen;
        }
        return runState_.hatWert(feld) ? FeldStatus::Gesetzt : FeldStatus::Leer;
    }

    // Texts. Positions count characters from 0, and `bis` is not included.

    QIRString getString(const IterationState& z, const RtIdentifierTemplate& feld) const;
    QIRString getStringFuerIdentifier(const Vorkommen& feld) const;
    /// Empty for an excluded field too.
    std::string_view getWertText(const Vorkommen& feld) const;
    /// The empty text when the value is shorter than `bis`.
    QIRString getTeilstring(const Vorkommen& feld, std::size_t von, std::size_t bis) const;
    QIRRationalNumber getLaenge(const IterationState& z, const RtIdentifierTemplate& feld) const;
    QIRRationalNumber getLaenge(const Vorkommen& feld) const;

    // Numbers. An empty field is 0, open in each direction that its format allows.

    QIRRationalNumber getZahl(const IterationState& z, const RtIdentifierTemplate& feld) const;
    QIRRationalNumber getZahlFuerIdentifier(const Vorkommen& feld) const;
    QIRRationalNumber getZahlOhneAuswertbarkeit(const Vorkommen& feld) const;
    /// `getTeilstring` as a number; 0 unless it is all digits.
    QIRRationalNumber getZifferZahl(const Vorkommen& feld, std::size_t von, std::size_t bis) const;
    /// Undefined unless the field is filled.
    QIRRationalNumber getErsterIndex(const IterationState& z, const RtIdentifierTemplate& feld) const;
    QIRRationalNumber getErsterIndex(const Vorkommen& feld) const;
    QIRRationalNumber runden(const Vorkommen& feld, int stellen) const;
    QIRRationalNumber aufrunden(const Vorkommen& feld, int stellen) const;
    QIRRationalNumber abrunden(const Vorkommen& feld, int stellen) const;
    QIRRationalNumber betrag(const IterationState& z, const RtIdentifierTemplate& feld) const;
    QIRRationalNumber betrag(const Vorkommen& feld) const;

    // Dates. One without a year lies in the form's tax year.

    /// The empty date for a field that is no single date; a date range is read with the two below.
    QIRDate getDatum(const IterationState& z, const RtIdentifierTemplate& feld) const;
    QIRDate getDatum(const Vorkommen& feld) const;
    QIRDate getDatumVon(const Vorkommen& feld) const { return getBereichsDatum(feld, Ergaenzungsmodus::Anfang); }
    QIRDate getDatumBis(const Vorkommen& feld) const { return getBereichsDatum(feld, Ergaenzungsmodus::Ende); }
    /// Undefined when the value does not fit the format.
    QIRDate getDatumMitFormat(const Vorkommen& feld, Ergaenzungsmodus teil, std::string_view format) const;
    QIRDate parseDatum(std::string_view text, std::string_view format) const;
    /// Both follow the mode, not the clock.
    QIRDate getAktuellesDatum() const { return datumOhneZeit(getAktuelleZeit()); }
    QIRDate getAktuelleZeit() const { return QIRDate(runState_.getModus().aktuellesDatumFuerTest); }
    QIRDate getDatumFuerErgaenzung() const;

    // Field states.

    /// A repeatable template is filled only when all its occurrences are, however few the data holds.
    Wahrheit sindAlleGesetzt(const IterationState& z, Templates felder) const;
    Wahrheit sindAlleLeer(const IterationState& z, Templates felder) const;
    Wahrheit istEinesGesetzt(const IterationState& z, Templates felder) const;
    Wahrheit istEinesLeer(const IterationState& z, Templates felder) const;
    /// Some are filled and some empty.
    Wahrheit sindTeilweiseGesetzt(const IterationState& z, Templates felder) const;
    Wahrheit sindMehrereGesetzt(const IterationState& z, Templates felder) const;
    Wahrheit istNichtGenauEinesGesetzt(const IterationState& z, Templates felder) const;
    /// By the verifier of a predefined type. Both are false unless the field is filled.
    Wahrheit istGueltigerTyp(const IterationState& z, const RtIdentifierTemplate& feld, std::string_view typ) const;
    Wahrheit istUngueltigerTyp(const IterationState& z, const RtIdentifierTemplate& feld, std::string_view typ) const;

    // Aggregates and counts. One excluded field makes the result undefined; a missing one leaves it open.

    QIRRationalNumber summe(const IterationState& z, Templates felder) const;
    QIRRationalNumber maxWert(const IterationState& z, Templates felder) const;
    QIRRationalNumber minWert(const IterationState& z, Templates felder) const;
    /// Multiplies the occurrences of the first template with those of the last, pair by pair.
    QIRRationalNumber summeDerProdukte(const IterationState& z, Templates felder) const;
    QIRRationalNumber anzahlGesetzt(const IterationState& z, Templates felder) const;
    /// The fields that hold `zahl` if `numerisch`, else those that hold `text`.
    QIRRationalNumber anzahlGleich(std::string_view text, const QIRRationalNumber& zahl, const IterationState& z,
                                   Templates felder, bool numerisch) const;
    QIRRationalNumber anzahlGleichText(std::string_view text, const IterationState& z, Templates felder) const;
    QIRRationalNumber anzahlGleichZahl(const QIRRationalNumber& zahl, const IterationState& z, Templates felder) const;
    /// The occurrences of the groups in which some field is filled.
    QIRRationalNumber anzahlGruppenGesetzt(const IterationState& z, const GruppenTemplates& gruppen) const;
    /// The highest row that is filled.
    QIRRationalNumber hoechsterGesetzterIndex(const IterationState& z, Templates felder) const;

    // Sections, by the name of their top-level container without "/". `IndexBeliebig` matches any number.

    /// `container` supplies the key for the index `IndexSemantisch`, and the state that for `IndexSchluesselPosition`.
    Wahrheit existiertContainer(std::string_view name, long index, int untersachbereich, const IterationState& z,
                                const RtIdentifierTemplate& container) const;
    Wahrheit existiertContainerOhneState(std::string_view name, long index, int untersachbereich) const;
    // A partial run cannot tell what is missing, so there these four are false.
    Wahrheit existiertContainerNicht(std::string_view name, long index, int untersachbereich, const IterationState& z,
                                     const RtIdentifierTemplate& container) const;
    Wahrheit existiertContainerNichtOhneState(std::string_view name, long index, int untersachbereich) const;
    /// Whether the sender's Untersachbereich numbers in the section are other than 1 to n.
    Wahrheit sindContainerZeilenLueckenhaft(std::string_view name) const;
    /// Whether the first indices in the section are other than 1 to n.
    Wahrheit sindZeilenLueckenhaft(std::string_view name, int untersachbereich) const;

    // Value sets. Values compare as numbers when the first template of `felder` is a number field, else as texts.

    Wahrheit keinWertGleich(const IterationState& z, Templates felder, Templates andere) const;
    Wahrheit keinWertIn(const IterationState& z, Templates felder, const TextMenge& werte) const;
    Wahrheit einWertGleich(const IterationState& z, Templates felder, Templates andere) const;
    Wahrheit einWertIn(const IterationState& z, Templates felder, const TextMenge& werte) const;
    Wahrheit einWertNichtGleich(const IterationState& z, Templates felder, Templates andere) const;
    Wahrheit einWertNichtIn(const IterationState& z, Templates felder, const TextMenge& werte) const;
    Wahrheit enthaeltDoppelteWerte(const IterationState& z, Templates felder) const;
    // These four are false unless the field is filled.
    Wahrheit istZahlIn(const IterationState& z, const RtIdentifierTemplate& feld,
                       const std::set<QIRRationalNumber>& zahlen) const;
    Wahrheit istZahlNichtIn(const IterationState& z, const RtIdentifierTemplate& feld,
                            const std::set<QIRRationalNumber>& zahlen) const;
    Wahrheit istTextIn(const IterationState& z, const RtIdentifierTemplate& feld,
                       const std::set<QIRString>& texte) const;
    Wahrheit istTextNichtIn(const IterationState& z, const RtIdentifierTemplate& feld,
                            const std::set<QIRString>& texte) const;
    /// Of the first two filled fields: whether the second is other than the first four bytes of the first.
    Wahrheit ersteVierZeichenVerschieden(const IterationState& z, Templates felder) const;

    // Rows.

    /// Whether the second indices of the filled fields are 1 to n.
    Wahrheit sindIndizesLueckenlos(const IterationState& z, Templates felder) const;
    /// Whether another row has the same values; by omission when both leave some of the fields empty.
    /// The rows are the state's tuple, varied at `positionen` and at its end.
    Wahrheit istZeileDoppelt(const IterationState& z, Templates felder, std::span<const std::size_t> positionen,
                             DoppelteZeilen& bekannt,
                             int semantischerIndex = IndexIteration::KeinSemantischerIndex) const;
    /// Whether the row at position 2 of the state is filled while the one before it is empty.
    Wahrheit zeilenNichtAufsteigend(const IterationState& z, Templates felder) const;
    Wahrheit ueberschneidenSichZeitraeume(const IterationState& z, Templates felder) const;
    /// Whether the date range of the first of `felder` overlaps one of `andere`.
    Wahrheit ueberschneidetZeitraum(const IterationState& z, Templates felder, Templates andere) const;

    // The run.

    const RunState& getRunState() const { return runState_; }
    /// The upper bound for an iteration over a level, counted from 0.
    long getAnzahlIndizes(std::size_t ebene) const { return runState_.getAnzahlIndizes(ebene); }
    long getMaxIndex() const { return runState_.getHoechsterLetzterIndex(); }
    long getHoechsterUntersachbereich() const { return runState_.getAnzahl(0); }
    /// Both are undefined in a partial run.
    QIRRationalNumber getAnzahlZeilen(std::string_view name, int untersachbereich) const;
    QIRRationalNumber getAnzahlUntersachbereiche() const;
    /// False, with a log line, when the index fields do not tell the Untersachbereiche apart.
    bool pruefeUntersachbereichIndizes() const;

    ValidationLogger::Zeitpunkt starteRegelZeitmessung() const { return logger_.starteZeitmessung(); }
    void beendeRegelZeitmessung(std::string_view regel, long vorkommen, const ValidationLogger::Zeitpunkt& start) const
    {
        logger_.logVerstricheneZeit(regel, vorkommen, start);
    }
    virtual void regelNichtAusgewertet(std::string_view grund) const = 0;

protected:
    bool istTeillauf() const { return !positionsMaske_.istLeer(); }
    /// Long enough for all relevant fields, with every position free.
    void initialisierePositionsMaske();

    RunState& runState_;
    ValidationLogger& logger_;
    PositionsMaske positionsMaske_;

private:
    class Wertmenge;

    bool istGesetzt(const Vorkommen& feld) const { return getFeldStatus(feld) == FeldStatus::Gesetzt; }
    bool istLeer(const Vorkommen& feld) const { return getFeldStatus(feld, true) == FeldStatus::Leer; }
    /// Filled by the lenient test, empty only by the strict one.
    FeldStatus getGenauenStatus(const Vorkommen& feld) const;
    /// Whether a partial run may not know the field in all Untersachbereiche.
    bool fehlenUntersachbereiche(const RtIdentifierTemplate& feld) const;

    TemplateIteration expandiere(const IterationState& z, const RtIdentifierTemplate& feld, Begrenzung art) const;

    /// Reads the one occurrence of a template, without a copy where it does not depend on the state.
    static auto lies(const IterationState& z, const RtIdentifierTemplate& feld, auto&& leser)
    {
        const Vorkommen* fest = feld.getFestesVorkommen();
        return fest != nullptr ? leser(*fest) : leser(fromTemplate(feld, z));
    }

    /// Visits the occurrences of a template until the test holds for one.
    bool trifftEines(const IterationState& z, const RtIdentifierTemplate& feld, Begrenzung art, auto&& test) const
    {
        return feld.istWiederholbar() ? expandiere(z, feld, art).trifftEines(test) : lies(z, feld, test);
    }

    /// The same for a list. A hit in a filtered expansion holds by omission.
    Wahrheit suche(const IterationState& z, Templates felder, Begrenzung art, auto&& test) const
    {
        for (const RtIdentifierTemplate* feld : felder) {
            if (trifftEines(z, *feld, art, test)) {
                return wahr(istGefiltert(*feld));
            }
        }
        return Wahrheit::Falsch;
    }

    static bool istGefiltert(const RtIdentifierTemplate& feld) { return feld.istWiederholbar() && feld.hatFilter(); }

    QIRDate getBereichsDatum(const Vorkommen& feld, Ergaenzungsmodus teil) const;
    std::optional<bool> passtZumTyp(const Vorkommen& feld, std::string_view typ) const;
    QIRRationalNumber aggregiere(const IterationState& z, Templates felder,
                                 const BedingungsOperatorHelper::Combiner& combiner) const;
    long loeseIndexAuf(std::string_view name, long index, const IterationState& z,
                       const RtIdentifierTemplate& container) const;
    Wahrheit giltFuerAlleWerte(const IterationState& z, Templates felder, auto&& test) const;
    Wahrheit liegtKeinesIn(const IterationState& z, Templates felder, const Wertmenge& werte) const;
    Wahrheit liegtEinesIn(const IterationState& z, Templates felder, const Wertmenge& werte) const;
    Wahrheit liegtEinesAusserhalb(const IterationState& z, Templates felder, const Wertmenge& werte) const;
    Wahrheit sammleWerte(const IterationState& z, Templates felder, Wertmenge& werte) const;

    bool namenNichtEindeutig_;
};

} // namespace dravikrules_39_0
