/*
 * Maps error numbers, and for predefined field types a key as well, to German message templates.
 * Formal errors are looked up in two switches, errors of predefined types in one table that is
 * searched from top to bottom. The SORN variant tries its own wording first and falls back to the
 * default, while the util variant shortens what the default returns. The classes have no state, so
 * the free functions at the end create a temporary lookup for each call and choose it by
 * sornModus. The placeholders are still unfilled in the returned copies.
 */
#include "rules/meta/texts/fehler_lookup.h"

#include <optional>
#include <stdexcept>

namespace dravikrules_39_0 {
namespace {

constexpr int KeinFehler = 0;

// One text to a line, so that a message can be searched for.
// clang-format off
std::optional<std::string_view> formalerText(int fehlerId)
{
    // An empty optional means an unknown id, and a filled one a known id, even if its text is
    // empty. The ids run without a gap from 0 to 85, so 86 or -1 reaches the default branch. The
    // views point to string literals and stay valid after the return. An id that is to get its own
    // wording must first leave the line it shares, since a duplicate label does not compile.
    switch (fehlerId) {
    // This has to be a filled optional with an empty view. With std::nullopt,
    // getFormalenFehlertext would throw for the id that stands for no error.
    case 0: return "";
    case 1: case 9: return "Das Feld '$<fieldName>$' darf nur einen ganzzahligen Wert enthalten.";
    // The placeholders zeros and numberOfDecimalPlaces must be filled from the same number to
    // agree: with 3 places and a comma, the format reads '0,000'.
    case 2: return "Das Feld '$<fieldName>$' muss vom Format '0<decimalSeparator><zeros>' mit genau <numberOfDecimalPlaces> Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.";
    case 3: return "Das Feld '$<fieldName>$' muss vom Format '0<decimalSeparator><zeros>' oder '-0<decimalSeparator><zeros>' mit genau <numberOfDecimalPlaces> Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.";
    case 4: return "Das Feld '$<fieldName>$' muss eine Zahl mit <numberOfDecimalPlaces> bis <maxNumberOfDecimalPlaces> Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.";
    case 5: return "Das Feld '$<fieldName>$' muss eine Zahl sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.";
    case 6: return "Das Feld '$<fieldName>$' darf nur maximal <maxLength> Stellen umfassen.";
    case 7: return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Werte müssen ohne Vorzeichen eingetragen werden.";
    case 8: case 10: return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte müssen ohne Vorzeichen eingetragen werden.";
    case 11: case 39: return "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Vorkommastellen enthalten.";
    case 12: case 40: return "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Vorkommastellen und ein negatives Vorzeichen enthalten.";
    case 13: case 27: return "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Stellen enthalten.";
    case 14: case 28: return "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Stellen und ein negatives Vorzeichen enthalten.";
    // The bound 0 is part of the wording and is excluded, whereas ids 20 and 21 include the bound
    // that fills their placeholder. A value of 0 thus breaks this rule but would meet a minValue
    // of 0.
    case 15: return "Der im Feld '$<fieldName>$' eingegebene Wert muss größer als 0 sein.";
    case 16: return "Der im Feld '$<fieldName>$' eingegebene Wert muss ungleich 0 sein.";
    case 17: case 29: case 41: return "Im Feld '$<fieldName>$' sind führende Nullen nicht zulässig.";
    case 18: case 30: case 42: case 46: return "Das Feld '$<fieldName>$' muss mindestens <minLength> Zeichen enthalten.";
    case 19: case 31: case 43: case 47: return "Das Feld '$<fieldName>$' darf maximal <maxLength> Zeichen enthalten.";
    case 20: case 32: case 44: return "Der im Feld '$<fieldName>$' eingegebene Wert muss größer oder gleich <minValue> sein.";
    case 21: case 33: case 45: return "Der im Feld '$<fieldName>$' eingegebene Wert muss kleiner oder gleich <maxValue> sein.";
    case 22: return "Feld '$<fieldName>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma eingetragen werden. Negative Geldbeträge sind nicht zulässig.";
    case 23: return "Feld '$<fieldName>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma eingetragen werden. Negativen Geldbeträgen ist ein negatives Vorzeichen voranzustellen.";
    case 24: case 36: return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen werden.";
    // The texts of 25 and 26 differ in one word, eingetragen against eingegeben, and so do those
    // of 37 and 38. Merging the labels would change one of the messages.
    case 25: return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen eingetragen werden.";
    case 26: return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen eingegeben werden.";
    case 34: return "Feld '$<fieldName>$': Geldbeträge müssen vom Format '0<decimalSeparator>00' mit genau 2 Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.";
    case 35: return "Feld '$<fieldName>$': Geldbeträge müssen vom Format '0<decimalSeparator>00' oder '-0<decimalSeparator>00' mit genau 2 Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.";
    case 37: return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie positive Beträge müssen ohne Vorzeichen eingetragen werden.";
    case 38: return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie positive Beträge müssen ohne Vorzeichen eingegeben werden.";
    case 48: return "Das Feld '$<fieldName>$' darf keine Zeilenumbrüche enthalten.";
    case 49: return "'$<fieldName>$': Unzulässiges Zeichen: Es darf nur '<trueValue>' (für Ja) oder '<falseValue>' (für Nein) eingetragen werden.";
    case 50: return "'$<fieldName>$': Unzulässiges Zeichen: Es darf nur '<trueValue>' (für Ja) eingetragen werden.";
    case 51: return "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: <dateFormat>).";
    case 52: return "Das Datum im Feld '$<fieldName>$' darf nicht vor dem Jahr 1900 liegen. (Erforderliches Format: <dateFormat>).";
    // The year 1900 is fixed in the wording, here and in id 65. That id is the counterpart for
    // date ranges and needs timeIntervalFormat filled instead of dateFormat.
    case 53: return "'$<fieldName>$': Es wurde '00' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss.";
    // Ids 53 to 62 treat '0' and '00' as different entries. A month of '00' gets 53 where a month
    // is required, but 56 where '00' is allowed and the day is not '00' too. A month of '0' gets
    // 54, 57, 59 or 62, depending on what may be entered instead.
    case 54: return "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss.";
    case 55: return "'$<fieldName>$': Es wurde '0000' für das Jahr spezifiziert, obwohl eine Jahresangabe erfolgen muss.";
    case 56: return "'$<fieldName>$': Es wurde '00' für den Monat spezifiziert, daher muss '00' für den Tag spezifiziert werden.";
    case 57: return "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert. Dies ist nicht zulässig.";
    case 58: return "'$<fieldName>$': Es wurde '0000' für das Jahr spezifiziert, daher muss '00' für den Tag und '00' für den Monat spezifiziert werden.";
    case 59: return "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl eine genaue Monatsangabe oder die Angabe '00' erfolgen muss.";
    case 60: return "'$<fieldName>$': Es wurde '0' für den Tag spezifiziert, obwohl eine genaue Tagesangabe oder die Angabe '00' erfolgen muss.";
    case 61: return "'$<fieldName>$': Es wurde '0' für den Tag spezifiziert, obwohl die Angabe '00' erfolgen muss.";
    case 62: return "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl die Angabe '00' erfolgen muss.";
    case 63: return "Der Datumsbereich im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: <timeIntervalFormat>).";
    case 64: return "Der Datumsbereich im Feld '$<fieldName>$' beschreibt kein gültiges Datumsintervall, da das Ende des Datumsbereiches vor dem Anfang des Datumsbereiches liegt. (Erforderliches Format: <timeIntervalFormat>).";
    case 65: return "Datumsangaben für das Feld '$<fieldName>$' dürfen nicht vor dem Jahr 1900 liegen. (Erforderliches Format: <timeIntervalFormat>).";
    case 66: return "Das Feld '$<fieldName>$' befindet sich auf einem Vordruck mit ungültiger Nummer.";
    case 67: return "Laufende Nummer für das Feld '$<fieldName>$' ist größer als die maximal erlaubte laufende Nummer.";
    case 68: return "Das Feld '$<fieldName>$' hat eine ungültige Zeilennummer.";
    case 69: return "Zeilenangabe für das Feld '$<fieldName>$' ist größer als die maximal erlaubte Zeilenangabe.";
    case 70: return "Das Feld '$<fieldName>$' hat einen ungültigen USB.";
    case 71: return "Der angegebene USB für das Feld '$<fieldName>$' ist größer als der maximal erlaubte USB.";
    case 72: return "Für das Feld '$<fieldName>$' wurde kein oder ein ungültiger USB angegeben.";
    case 73: return "Für das Feld '$<fieldName>$' wurde ein USB angegeben, obwohl es auf einem Vordruck ohne USB liegt.";
    case 74: return "Der Wert des Feldes '$<fieldName>$' darf kein Leerstring sein.";
    case 75: return "Der Wert des Feldes '$<fieldName>$' überschreitet die maximal erlaubte Anzahl an Zeichen.";
    case 76: return "Der Wert des Feldes '$<fieldName>$' darf nicht mit einem Leerzeichen beginnen.";
    case 77: return "Der Wert des Feldes '$<fieldName>$' darf nicht mit einem Leerzeichen enden.";
    case 78: return "Das Feld '$<fieldName>$' wird im angegebenen Veranlagungszeitraum bzw. bei der angegebenen Veranlagungsart nicht unterstützt.";
    case 79: return "Das Feld '$<fieldName>$' enthält ein oder mehrere ungültige Zeichen.";
    // This text and the next two have placeholders of their own and none called fieldName, so
    // filling in the field name alone would leave them incomplete.
    case 80: return "Für das Feld '<fieldPathName>' wurden <numberOfIndicesSpecified> Indices spezifiziert, aber <numberOfIndicesExpected> Indices erwartet.";
    case 81: return "Die Instanznummer für Kontext '<groupName>' wurde mit <groupIndexSpecified> spezifiziert, es sind aber nur Zahlen größer 0 erlaubt.";
    case 82: return "Die Instanznummer für Kontext '<groupName>' wurde mit <groupIndexSpecified> spezifiziert, es sind aber maximal <maxGroupIndex> erlaubt.";
    case 83: return "'$<fieldName>$': Das Feld muss angegeben werden.";
    case 84: return "'$<fieldName>$': Die Werte des Feldes müssen eindeutig sein.";
    case 85: return "Das Feld '$Feld$' enthält einen ungültigen Wert.";
    default: return std::nullopt;
    }
}

// Holds just the ids whose wording differs for SORN. An empty optional does not mean an unknown id
// here but sends the caller on to the default texts, which answer ids 0 and 1, for example. Each
// default text that calls a value eingetragen or eingegeben has a counterpart in this switch; a
// new one needs its own, or SORN mode would show the default wording. All ids here exist in
// formalerText too, so both modes know the same ids.
std::optional<std::string_view> formalerSornText(int fehlerId)
{
    switch (fehlerId) {
    case 7: return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Werte dürfen keine Vorzeichen enthalten.";
    case 8: case 10: return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte dürfen kein Vorzeichen enthalten.";
    case 15: return "Der im Feld '$<fieldName>$' enthaltene Wert muss größer als 0 sein.";
    case 16: return "Der im Feld '$<fieldName>$' enthaltene Wert muss ungleich 0 sein.";
    case 20: case 32: case 44: return "Der im Feld '$<fieldName>$' enthaltene Wert muss größer oder gleich <minValue> sein.";
    case 21: case 33: case 45: return "Der im Feld '$<fieldName>$' enthaltene Wert muss kleiner oder gleich <maxValue> sein.";
    // One text serves both ids, as it leaves out the remark on negative amounts in which the
    // default texts of 22 and 23 differ.
    case 22: case 23: return "Feld '$<fieldName>$': Volle Geldbeträge dürfen keinen Punkt, Leerzeichen oder Komma enthalten.";
    case 24: case 36: return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Geldbeträge dürfen kein Vorzeichen enthalten.";
    case 25: case 26: return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge dürfen kein Vorzeichen enthalten.";
    case 37: case 38: return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie positive Beträge dürfen kein Vorzeichen enthalten.";
    case 49: return "Der im Feld '$<fieldName>$' enthaltene Wert darf nur '<trueValue>' (für Ja) oder '<falseValue>' (für Nein) sein.";
    case 50: return "Der im Feld '$<fieldName>$' enthaltene Wert darf nur '<trueValue>' (für Ja) sein.";
    default: return std::nullopt;
    }
}

struct VordefinierterText {
    std::string_view schluessel;
    std::optional<int> fehlerId; ///< None: the one text for all errors of this key.
    std::string_view text;
};

// Shared by the rows 905 and 1103 under two different keys, so a change here reaches both.
constexpr std::string_view UStIdNrUngueltig = "Feld '$<fieldName>$': Ungültige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer ist ungültig.";
constexpr std::string_view RegistrierungsnummerUngueltig = "Feld '$<fieldName>$': Ungültige Registrierungsnummer: Die angegebene Registrierungsnummer ist ungültig.";

// The order matters, because the first row that fits is returned. Each key has either a single row
// without an id or only rows with one. Mixing them is risky: a row without an id hides later rows
// of its key, and after them it answers for ids that would otherwise be unknown. Where a text
// begins with "Feld" and contains a colon, the first colon must end the field prefix, because
// UtilFehlerLookup cuts there.
constexpr VordefinierterText VordefinierteTexte[] = {
    {"ungueltigeEmail", {}, "Feld '$<fieldName>$': ungültige E-Mail-Adresse."},
    {"ungueltigeIBAN", 601, "Feld '$<fieldName>$': Ungültige IBAN: IBAN muss aus zweistelligem Ländercode gefolgt von zweistelliger Prüfziffer gefolgt von der Basic Bank Account Number bestehen. Achten Sie auch darauf, keine Leerzeichen einzugeben."},
    {"ungueltigeIBAN", 602, "Feld '$<fieldName>$': Ungültige IBAN: Der angegebene Ländercode ist ungültig oder wird aktuell im DRAVIK-Verfahren nicht unterstützt."},
    {"ungueltigeIBAN", 603, "Feld '$<fieldName>$': Ungültige IBAN: Die angegebene IBAN entspricht nicht dem für das angegebene Land definierten formalen Aufbau der IBAN."},
    {"ungueltigeIBAN", 604, "Feld '$<fieldName>$': Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt zu einer abweichenden Prüfziffer."},
    {"ungueltigeBIC", 101, "Feld '$<fieldName>$': Ungültiger BIC: Der formale Aufbau des angegebenen BIC ist ungültig."},
    {"ungueltigeBIC", 102, "Feld '$<fieldName>$': Ungültiger BIC: Der angegebene Ländercode ist ungültig oder wird aktuell im DRAVIK-Verfahren nicht unterstützt."},
    {"ungueltigesDatumMMJJ", {}, "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: MM.JJ)."},
    {"ungueltigesDatumTTMMJJ", {}, "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: TT.MM.JJ)."},
    {"testIDNummer", 705, "Feld '$<fieldName>$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen."},
    {"ungueltigeIDNummer", {}, "Feld '$<fieldName>$': Ungültige Identifikationsnummer."},
    {"ungueltigeUStIDNr", 901, "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr muss mit zwei Großbuchstaben beginnen, dem Länderkürzel. Die folgenden Zeichen können Kleinbuchstaben, Großbuchstaben, Ziffern oder die Sonderzeichen '+' und '*', jedoch keine anderen Sonderzeichen, keine Leerzeichen und keine Umlaute sein."},
    {"ungueltigeUStIDNr", 902, "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland muss die UStIDNr nach dem zweistelligen Länderkürzel genau 9 Zeichen enthalten."},
    {"ungueltigeUStIDNr", 903, "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr muss nach dem zweistelligen Länderkürzel mindestens 5 Zeichen enthalten."},
    {"ungueltigeUStIDNr", 904, "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr darf nach dem zweistelligen Länderkürzel maximal 12 Zeichen enthalten."},
    {"ungueltigeUStIDNr", 905, UStIdNrUngueltig},
    {"ungueltigeDeutscheUStIDNr", 1101, "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland muss die UStIDNr genau 9 Ziffern enthalten."},
    {"ungueltigeDeutscheUStIDNr", 1102, "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland besteht die UStIDNr aus 9 Ziffern, wobei die erste Ziffer von 0 verschieden ist."},
    {"ungueltigeDeutscheUStIDNr", 1103, UStIdNrUngueltig},
    {"ungueltigeSteuernummer", {}, "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."},
    {"ungueltigesEinheitswertAktenzeichen", {}, "Feld '$<fieldName>$': Sie haben ein ungültiges Einheitswert-Aktenzeichen angegeben."},
    {"ungueltigeBundesfinanzamtsnummer", 201, "Feld '$<fieldName>$': Ungültige Bundesfinanzamtsnummer: Der formale Aufbau der angegebenen Bundesfinanzamtsnummer ist ungültig. Die Bundesfinanzamtsnummer ist als vierstellige Zahl anzugeben."},
    {"ungueltigeBundesfinanzamtsnummer", 202, "Feld '$<fieldName>$': Ungültige Bundesfinanzamtsnummer: Die Bundesfinanzamtsnummer ist ungültig oder wird aktuell im DRAVIK-Verfahren nicht unterstützt."},
    {"ungueltigesLaenderkuerzel", {}, "Feld '$<fieldName>$': Ungültiges Länderkürzel: Das Länderkürzel ist ungültig oder wird aktuell im DRAVIK-Verfahren nicht unterstützt."},
    {"ungueltigeBundessteuernummer", {}, "Feld '$<fieldName>$': Sie haben eine ungültige Bundessteuernummer angegeben."},
    {"ungueltigeVerfahrenskennung", 1201, "Feld '$<fieldName>$': Ungültige Verfahrenskennung bzw. Zulassungsnummer: Der formale Aufbau der angegebenen Verfahrenskennung bzw. Zulassungsnummer ist ungültig. Die Verfahrenskennung bzw. Zulassungsnummer muss genau 11 Ziffern enthalten."},
    {"ungueltigeVerfahrenskennung", 1202, "Feld '$<fieldName>$': Ungültige Verfahrenskennung bzw. Zulassungsnummer: Der formale Aufbau der angegebenen Verfahrenskennung bzw. Zulassungsnummer ist ungültig. Die Verfahrenskennung bzw. Zulassungsnummer besteht aus 11 Ziffern, wobei die erste Ziffer von 0 verschieden ist."},
    {"ungueltigeVerfahrenskennung", 1203, "Feld '$<fieldName>$': Ungültige Verfahrenskennung bzw. Zulassungsnummer: Die angegebene Verfahrenskennung bzw. Zulassungsnummer ist ungültig."},
    {"ungueltigeRegistrierungsnummer", 1301, "Feld '$<fieldName>$': Ungültige Registrierungsnummer: Der formale Aufbau der angegebenen Registrierungsnummer ist ungültig. Die Registrierungsnummer muss genau 11 Zeichen enthalten."},
    {"ungueltigeRegistrierungsnummer", 1302, "Feld '$<fieldName>$': Ungültige Registrierungsnummer: Der formale Aufbau der angegebenen Registrierungsnummer ist ungültig. Die Registrierungsnummer muss nach dem Präfix EU 9 Ziffern enthalten."},
    {"ungueltigeRegistrierungsnummer", 1303, RegistrierungsnummerUngueltig},
    {"ungueltigeRegistrierungsnummer", 1304, RegistrierungsnummerUngueltig},
    {"ungueltigerFAMKASchluessel", 1401, "Feld '$<fieldName>$': Ungültiger FAMKA-Schlüssel: Der formale Aufbau des angegebenen FAMKA-Schlüssels ist ungültig. Der FAMKA-Schlüssel beginnt mit dem Präfix FK. Danach folgen 9 Ziffern."},
    {"ungueltigerFAMKASchluessel", 1402, "Feld '$<fieldName>$': Ungültiger FAMKA-Schlüssel: Der angegebene FAMKA-Schlüssel ist ungültig."},
    {"ungueltigerFAMKASchluesselNurNumerischerTeil", 1501, "Feld '$<fieldName>$': Ungültiger FAMKA-Schlüssel (nur numerischer Teil): Der formale Aufbau des angegebenen FAMKA-Schlüssels ist ungültig. Der Schlüssel muss aus genau 9 Ziffern bestehen."},
    {"ungueltigerFAMKASchluesselNurNumerischerTeil", 1502, "Feld '$<fieldName>$': Ungültiger FAMKA-Schlüssel (nur numerischer Teil): Die Prüfziffernberechnung zum angegebenen FAMKA-Schlüssel führt zu einer abweichenden Prüfziffer."},
};
// clang-format on

} // namespace

// Key and id must fit together. For ("ungueltigeBIC", 102) the rows before the BIC ones fail on
// the key and row 101 fails on the id, so the text on the country code is returned. The pair
// ("ungueltigeBIC", 601) fits no row and throws.
std::string DefaultFehlerLookup::getFehlertext(std::string_view schluessel, int fehlerId) const
{
    // This must come before the search, because a row without an id would fit 0 as well:
    // ("ungueltigeEmail", 0) would return an error text where there is no error. The key is not
    // looked at in this case, so an unknown key gives the empty text too.
    if (fehlerId == KeinFehler) {
        return {};
    }
    for (const VordefinierterText& zeile : VordefinierteTexte) {
        // For a row without an id, value_or makes the argument compare with itself, which is
        // always true. So ("ungueltigeEmail", 7) fits the e-mail row, while a row with 601 fits
        // 601 alone.
        if (zeile.schluessel == schluessel && zeile.fehlerId.value_or(fehlerId) == fehlerId) {
            return std::string(zeile.text);
        }
    }
    throw std::runtime_error("Unbekannte Kombination aus errorKey '" + std::string(schluessel) + "' und fehlerId '" +
                             std::to_string(fehlerId) + "'\n");
}

std::string DefaultFehlerLookup::getFormalenFehlertext(int fehlerId) const
{
    if (const auto text = formalerText(fehlerId)) {
        return std::string(*text);
    }
    throw std::runtime_error("Unbekannte fehlerId '" + std::to_string(fehlerId) + "'\n");
}

std::string SornFehlerLookup::getFehlertext(std::string_view schluessel, int fehlerId) const
{
    // The default row for this key has no id and so accepts every id but 0 as well; answering here
    // therefore hides no unknown id. Id 0 has to fall through, as the default lookup turns it into
    // the empty text.
    if (schluessel == "ungueltigeBundessteuernummer" && fehlerId != KeinFehler) {
        return "Feld '$<fieldName>$': Die angegebene Bundessteuernummer ist ungültig.";
    }
    // The class name in front switches off virtual dispatch; without it the method would call
    // itself endlessly.
    return DefaultFehlerLookup::getFehlertext(schluessel, fehlerId);
}

std::string SornFehlerLookup::getFormalenFehlertext(int fehlerId) const
{
    const auto text = formalerSornText(fehlerId);
    // Id 7 gets its SORN wording, while id 6 has none and gets the default text. An id that
    // neither knows, such as 86, throws in the default lookup.
    return text ? std::string(*text) : DefaultFehlerLookup::getFormalenFehlertext(fehlerId);
}

// Starts from the default text, so an unknown key or id throws before anything is cut. The cut
// relies on the placeholder being unfilled, since a field name with a colon in it would move the
// cutting point. Formal texts are not overridden here and keep their prefix, as id 7 does.
std::string UtilFehlerLookup::getFehlertext(std::string_view schluessel, int fehlerId) const
{
    std::string text = DefaultFehlerLookup::getFehlertext(schluessel, fehlerId);
    // Both conditions are needed. The text for "ungueltigesDatumMMJJ" has a colon but begins with
    // "Das Datum", and a cut would leave just "MM.JJ).". The text for "testIDNummer" begins with
    // "Feld" but has no colon, so it stays whole. The empty text of id 0 passes unchanged.
    if (const std::size_t doppelpunkt = text.find(':'); text.starts_with("Feld") && doppelpunkt != std::string::npos) {
        // In the text for "ungueltigeIDNummer" the first colon stands at index 20 and the next
        // non-blank at 22, so 22 characters go and "Ungültige Identifikationsnummer." remains.
        // Later colons survive, as in "Ungültige IBAN: ...". If only blanks followed the colon,
        // npos would erase the whole text.
        text.erase(0, text.find_first_not_of(' ', doppelpunkt + 1));
    }
    return text;
}

std::string getFormalenFehlertext(int fehlerId, bool sornModus)
{
    // The temporary lookup ends with this statement, which does no harm because the text is
    // returned as a std::string of its own and not as a view.
    return sornModus ? SornFehlerLookup().getFormalenFehlertext(fehlerId)
                     : DefaultFehlerLookup().getFormalenFehlertext(fehlerId);
}

// The util variant is not offered here, so the field prefix stays; a caller that wants it removed
// has to create a UtilFehlerLookup.
std::string getVordefiniertenFehlertext(std::string_view schluessel, int fehlerId, bool sornModus)
{
    return sornModus ? SornFehlerLookup().getFehlertext(schluessel, fehlerId)
                     : DefaultFehlerLookup().getFehlertext(schluessel, fehlerId);
}

} // namespace dravikrules_39_0
