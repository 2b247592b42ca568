/*
 * Answers a rule's questions about single field values of a run: texts, numbers, dates and simple
 * counts. A read first asks whether the field may be evaluated and reports exclusion or emptiness
 * in the flags of the result. Lengths, digit parts and dates build on the text of the field and
 * inherit its flags, while numbers come from the run state directly. The variants that take a
 * state resolve the template to one occurrence and hand it to the variant for an occurrence. A
 * position mask that is not empty marks a partial run, in which counts are undefined.
 */
#include "rules/runtime/controller/runtime_controller.h"

#include "rules/meta/formats/format_datum.h"
#include "rules/meta/formats/konvertierungs_information.h"
#include "rules/runtime/dates/datum_bereich.h"
#include "rules/runtime/dates/teilbekanntes_datum.h"
#include "rules/runtime/run/meta_auskunft.h"
#include "rules/runtime/values/strings.h"

#include <algorithm>

namespace dravikrules_39_0 {
namespace {

/// A number that is derived from a text, and could only grow if the text were there.
QIRRationalNumber zahlZuText(RationalNumber wert, const QIRString& text)
{
    // The flags are passed as undefined, then open upwards: an empty text gives a 0 that may still
    // grow.
    return QIRRationalNumber(wert, text.undefiniert(), text.leer());
}

QIRDate keinDatum(const QIRString& text)
{
    // Here emptiness comes before undefined, the reverse of `zahlZuText`. Both are plain booleans,
    // so the compiler would not notice a swap.
    return QIRDate({}, text.leer(), text.undefiniert());
}

template <typename Format>
const Format* formatAls(const Vorkommen& feld, FormatTyp typ)
{
    const IFormatDefinition* format = feld.getFormat();
    // The type check is what makes the `static_cast` valid, so `typ` must be the one that belongs
    // to `Format`. A field without a format gives a null pointer as well.
    return format != nullptr && format->getFormatTyp() == typ ? static_cast<const Format*>(format) : nullptr;
}

} // namespace

// Whether field names are unique is read once, here. Where they are, `streng` has no effect in any
// status test.
RuntimeController::RuntimeController(RunState& runState, ValidationLogger& logger)
    : runState_(runState), logger_(logger), namenNichtEindeutig_(!runState.getMetaDaten().hatEindeutigeFeldnamen())
{}

FeldStatus RuntimeController::getGenauenStatus(const Vorkommen& feld) const
{
    const FeldStatus status = getFeldStatus(feld);
    // The strict test is applied to empty fields alone: one that fails it counts as excluded,
    // while a filled field stays filled.
    return status == FeldStatus::Leer && !istAuswertbar(feld, true) ? FeldStatus::Ausgeschlossen : status;
}

bool RuntimeController::fehlenUntersachbereiche(const RtIdentifierTemplate& feld) const
{
    // A full run misses nothing, and a partial one still knows the fields that span the
    // Untersachbereiche.
    return istTeillauf() && !runState_.istUsbUebergreifend(feld.getElement());
}

TemplateIteration RuntimeController::expandiere(const IterationState& z, const RtIdentifierTemplate& feld,
                                                Begrenzung art) const
{
    TemplateIteration expansion(feld, z);
    if (art == Begrenzung::MitMaske) {
        // The mask limits only the positions that the partial run has fixed; the other kinds are
        // cut down by the run's data.
        expansion.begrenzeMitMaske(runState_, positionsMaske_);
    } else if (art != Begrenzung::Keine) {
        expansion.begrenzeVoll(runState_);
    }
    // Not an alternative to the branch above: this kind gets the full limits and the check against
    // the index tree.
    if (art == Begrenzung::VollMitExistenzpruefung) {
        expansion.setzeExistenzpruefung(runState_.getIndexBaum());
    }
    return expansion;
}

QIRString RuntimeController::getString(const IterationState& z, const RtIdentifierTemplate& feld) const
{
    return lies(z, feld, [this](const Vorkommen& vorkommen) { return getStringFuerIdentifier(vorkommen); });
}

QIRString RuntimeController::getStringFuerIdentifier(const Vorkommen& feld) const
{
    // An excluded field returns before its value is read, so a text with a formal error does not
    // reach the rule.
    if (!istAuswertbar(feld)) {
        return QIRString::undefinierterString();
    }
    const std::string_view text = runState_.getWert(feld);
    return QIRString(std::string(text), text.empty());
}

std::string_view RuntimeController::getWertText(const Vorkommen& feld) const
{
    return istAuswertbar(feld) ? runState_.getWert(feld) : std::string_view();
}

QIRString RuntimeController::getTeilstring(const Vorkommen& feld, std::size_t von, std::size_t bis) const
{
    // `getWertText` returns an empty text for excluded and for empty fields alike, so the two are
    // told apart here.
    const bool auswertbar = istAuswertbar(feld);
    const std::string_view text = getWertText(feld);
    // Characters 1 to 3 of "12345" are "23". With `bis` at 6 the result is an empty text with
    // neither flag set, since the field itself is filled. Testing `von < bis` also keeps the
    // unsigned difference from wrapping around.
    const bool reicht = von < bis && bis <= utf8Laenge(text);
    return QIRString(reicht ? utf8Teilstring(text, von, bis - von) : "", auswertbar && text.empty(), !auswertbar);
}

QIRRationalNumber RuntimeController::getLaenge(const IterationState& z, const RtIdentifierTemplate& feld) const
{
    return getLaenge(getIdentifier(z, feld));
}

QIRRationalNumber RuntimeController::getLaenge(const Vorkommen& feld) const
{
    const QIRString text = getStringFuerIdentifier(feld);
    // Counts characters, not bytes: "Öl" has length 2, though it takes three bytes in UTF-8.
    return zahlZuText(static_cast<long>(utf8Laenge(text.getText())), text);
}

QIRRationalNumber RuntimeController::getZahl(const IterationState& z, const RtIdentifierTemplate& feld) const
{
    return lies(z, feld, [this](const Vorkommen& vorkommen) { return getZahlFuerIdentifier(vorkommen); });
}

QIRRationalNumber RuntimeController::getZahlFuerIdentifier(const Vorkommen& feld) const
{
    return istAuswertbar(feld) ? getZahlOhneAuswertbarkeit(feld) : QIRRationalNumber::undefinierteZahl();
}

// Leaves out the test for exclusion, so a caller must have made it already, as
// `getZahlFuerIdentifier` does.
QIRRationalNumber RuntimeController::getZahlOhneAuswertbarkeit(const Vorkommen& feld) const
{
    if (const std::optional<RationalNumber> zahl = runState_.getZahl(feld)) {
        return QIRRationalNumber(*zahl);
    }
    // The second argument decides whether the missing number may also lie below 0. It reads the
    // element, so `feld.element` must not be null.
    return {QIRString::leererString(), metaKannNegativSein(*feld.element)};
}

QIRRationalNumber RuntimeController::getZifferZahl(const Vorkommen& feld, std::size_t von, std::size_t bis) const
{
    const QIRString teil = getTeilstring(feld, von, bis);
    // From "A42", positions 1 to 3 give 42, and positions 0 to 2 give 0 because of the letter.
    // That 0 is definite, while the 0 of an empty field is open.
    return zahlZuText(istZiffernfolge(teil.getText()) ? RationalNumber(teil.getText()) : RationalNumber(), teil);
}

QIRRationalNumber RuntimeController::getErsterIndex(const IterationState& z, const RtIdentifierTemplate& feld) const
{
    return getErsterIndex(getIdentifier(z, feld));
}

QIRRationalNumber RuntimeController::getErsterIndex(const Vorkommen& feld) const
{
    if (!istGesetzt(feld)) {
        return QIRRationalNumber::undefinierteZahl();
    }
    // The key is resolved to row numbers first. Position 0 holds the Untersachbereich, so the
    // first index is at 1.
    return QIRRationalNumber(runState_.loeseSemantischAuf(feld).tupel.at(1));
}

QIRRationalNumber RuntimeController::runden(const Vorkommen& feld, int stellen) const
{
    return getZahlFuerIdentifier(feld).runde(stellen);
}

QIRRationalNumber RuntimeController::aufrunden(const Vorkommen& feld, int stellen) const
{
    return getZahlFuerIdentifier(feld).aufrunden(stellen);
}

QIRRationalNumber RuntimeController::abrunden(const Vorkommen& feld, int stellen) const
{
    return getZahlFuerIdentifier(feld).abrunden(stellen);
}

QIRRationalNumber RuntimeController::betrag(const IterationState& z, const RtIdentifierTemplate& feld) const
{
    return getZahl(z, feld).abs();
}

QIRRationalNumber RuntimeController::betrag(const Vorkommen& feld) const
{
    return getZahlFuerIdentifier(feld).abs();
}

QIRDate RuntimeController::getDatum(const IterationState& z, const RtIdentifierTemplate& feld) const
{
    return lies(z, feld, [this](const Vorkommen& vorkommen) { return getDatum(vorkommen); });
}

QIRDate RuntimeController::getDatum(const Vorkommen& feld) const
{
    const QIRString text = getStringFuerIdentifier(feld);
    const auto* format = formatAls<FormatDefinitionDatum>(feld, FormatTyp::Datum);
    // A filled field of another format ends here too. Its text carries neither flag, so the result
    // is a date without a value that is neither empty nor undefined by flag.
    if (!text.hatText() || format == nullptr) {
        return keinDatum(text);
    }
    DatumsWert datum{text.getText(), std::string(format->getDatumsformat())};
    if (format->getDatumsOption()) {
        // Works on `datum` in place, so the parse below takes both text and format from there and
        // not from the field.
        ergaenzeTeilbekannt(datum, Ergaenzungsmodus::Anfang);
    }
    return parseDatum(datum.wert, datum.format);
}

QIRDate RuntimeController::getBereichsDatum(const Vorkommen& feld, Ergaenzungsmodus teil) const
{
    const QIRString text = getStringFuerIdentifier(feld);
    const auto* format = formatAls<FormatDefinitionDatumBereich>(feld, FormatTyp::DatumBereich);
    if (!text.hatText() || format == nullptr) {
        return keinDatum(text);
    }
    const bool mitAngleichen = runState_.getKonvertierungsInformation().istPunktSchreibweise(format->getDatumsformat());
    const auto enden = parseDatumBereich(text.getText(), format->getTrenner(), format->getDatumsformat(), mitAngleichen,
                                         runState_.getMetaDaten().getVZZahl(), format->getBereichsOption());
    // Refers into `enden`, which lives until the return. An end whose text is empty becomes the
    // default date in `parseDatum`.
    const DatumsWert& datum = teil == Ergaenzungsmodus::Anfang ? enden.anfang : enden.ende;
    return parseDatum(datum.wert, datum.format);
}

QIRDate RuntimeController::getDatumMitFormat(const Vorkommen& feld, Ergaenzungsmodus teil,
                                             std::string_view format) const
{
    const QIRString text = getStringFuerIdentifier(feld);
    if (!text.hatText()) {
        return keinDatum(text);
    }
    const DatumsWert datum{text.getText(), std::string(format)};
    if (!istZerlegbar(datum)) {
        // The text is there and has no flag of its own, so an undefined one is passed to mark the
        // misfit.
        return keinDatum(QIRString::undefinierterString());
    }
    // `teil` decides whether missing parts are filled in towards the beginning or the end of the
    // period.
    return QIRDate(parseMitErgaenzung(datum, teil, runState_.getMetaDaten().getVZZahl()));
}

QIRDate RuntimeController::parseDatum(std::string_view text, std::string_view format) const
{
    if (text.empty()) {
        return {};
    }
    // A text without a year takes the tax year of the form.
    return QIRDate(parseMitJahr({std::string(text), std::string(format)}, runState_.getMetaDaten().getVZZahl()));
}

QIRDate RuntimeController::getDatumFuerErgaenzung() const
{
    return QIRDate(runState_.getMetaDaten().getVZFuerDatumsErgaenzung());
}

QIRRationalNumber RuntimeController::getAnzahlZeilen(std::string_view name, int untersachbereich) const
{
    // A partial run does not see all rows, so it gives no number. Otherwise the count is defined
    // but open upwards: 3 rows mean at least 3, as more may still be entered.
    return istTeillauf() ? QIRRationalNumber::undefinierteZahl()
                         : QIRRationalNumber(runState_.anzahlTupel(name, untersachbereich), false, true);
}

QIRRationalNumber RuntimeController::getAnzahlUntersachbereiche() const
{
    return istTeillauf() ? QIRRationalNumber::undefinierteZahl()
                         : QIRRationalNumber(runState_.anzahlUntersachbereiche(), false, true);
}

bool RuntimeController::pruefeUntersachbereichIndizes() const
{
    // The reason is logged on each call, and the caller has to skip the rule when this returns
    // false.
    if (runState_.getUntersachbereiche().getKonflikt()) {
        regelNichtAusgewertet("Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.");
        return false;
    }
    return true;
}

void RuntimeController::initialisierePositionsMaske()
{
    // The Untersachbereich, at least one level, and the row.
    std::size_t bits = 3;
    // The longest tuple sets the size: one with 5 entries gives 5 bits, and without relevant
    // fields it stays at 3. The relevant identifiers must be known to the run state before this
    // call, since later ones are not measured.
    for (const Vorkommen& feld : runState_.getRelevanteIdentifier()) {
        bits = std::max(bits, feld.tupel.size());
    }
    positionsMaske_ = PositionsMaske(bits);
}

} // namespace dravikrules_39_0
