/*
 * Describes the value formats that the form's fields share: amounts, marks, dates, texts, account
 * data and header entries. Each constant is a variant holding one kind of format, and members that
 * are not named keep the defaults of that kind. Code that uses a format visits the variant, as the
 * schema writer does to turn it into facets. Being inline constants, they have one address each
 * across the program, which lets that writer recognise a format it has met before.
 */
#pragma once

#include "rules/meta/formats/format_beschreibung.h"

#include <array>
#include <string_view>

namespace zaro_t93_2021::formate {

using namespace dravikrules_39_0;
using Format = FormatBeschreibung;

// Amounts and numbers
inline constexpr Format Euro = ZahlFormat{
    .geldbetrag = true,
    .vorzeichen = true,
    .vorkommastellen = 12,
    .anzeigeMaxLaenge = 13,
};
// Twelve digits fill the display width of 12; the signed format above needs 13 for the minus.
inline constexpr Format EuroOhneVorzeichen = ZahlFormat{
    .geldbetrag = true,
    .vorkommastellen = 12,
    .anzeigeMaxLaenge = 12,
};
// The longest display is sign, 12 digits, separator and 2 decimals, 1 + 12 + 1 + 2 = 16. The
// shortest is a zero with its decimals, 1 + 1 + 2 = 4.
inline constexpr Format EuroCent = ZahlFormat{
    .geldbetrag = true,
    .vorzeichen = true,
    .vorkommastellen = 12,
    .nachkommastellen = 2,
    .anzeigeMinLaenge = 4,
    .anzeigeMaxLaenge = 16,
};
// One character shorter than the signed format, 12 + 1 + 2 = 15.
inline constexpr Format EuroCentOhneVorzeichen = ZahlFormat{
    .geldbetrag = true,
    .vorkommastellen = 12,
    .nachkommastellen = 2,
    .anzeigeMinLaenge = 4,
    .anzeigeMaxLaenge = 15,
};
// The length counts the minus in the schema, so "-2200" fits and "-22000" does not. The upper
// limit is separate from the length: "22001" has five digits but exceeds it.
inline constexpr Format Vorjahresumsatz = ZahlFormat{
    .geldbetrag = true,
    .vorzeichen = true,
    .vorkommastellen = 5,
    .minLaenge = 1,
    .maxLaenge = 5,
    .anzeigeMaxLaenge = 5,
    .maxWert = "22000",
};
// Not marked as money, and unsigned, but still with two mandatory decimals.
inline constexpr Format Umfang = ZahlFormat{
    .nachkommastellen = 2,
    .anzeigeMinLaenge = 4,
    .anzeigeMaxLaenge = 16,
};

// Marks and choices
inline constexpr Format JaAlsEins = JaFormat{.wertWahr = "1"};
// Differs from the mark above just in its value, and the two are not interchangeable: "1" is no
// valid cross.
inline constexpr Format Kreuz = JaFormat{.wertWahr = "X"};
// Here "no" is a value of its own, so it can be told apart from a field left empty.
inline constexpr Format JaNein = JaNeinFormat{.wertWahr = "1", .wertFalsch = "2"};
inline constexpr auto BesteuerungsartWerte = std::to_array<std::string_view>({"1", "2", "3"});
// Texts and values belong together by position, so both arrays must keep the same order and
// length. The last two literals have no comma between them and form the single text for "3".
inline constexpr auto BesteuerungsartTexte = std::to_array<std::string_view>({
    "vereinbarten Entgelten (§ 16 Absatz 1 Satz 1 UStG)",
    "vereinnahmten Entgelten (§ 20 UStG)",
    "vereinnahmten Entgelten nur für einzelne Unternehmensteile (§ 20 Satz 1 Nummer 2 in Verbindung mit Satz 2 oder § "
    "20 Satz 1 Nummer 3 UStG)",
});
// The message spells out the permitted values by hand and has to change together with the array.
inline constexpr Format Besteuerungsart = EnumerationFormat{
    .werte = BesteuerungsartWerte,
    .oberflaechenwerte = BesteuerungsartTexte,
    .fehlertext = "Bitte wählen Sie im Feld '$Feld$' einen zulässigen Wert aus. Es sind die Werte \"1\", \"2\" oder "
                  "\"3\" erlaubt.",
};

// Dates
inline constexpr Format Tagesdatum = DatumFormat{.datumsformat = "dd.MM.yyyy", .jahrespruefung = true};
// The final point is part of the value, as in "31.12.". Without a year there is nothing for a year
// check to compare.
inline constexpr Format TagUndMonat = DatumFormat{.datumsformat = "dd.MM."};
// Neither date ends in a point, so a range reads "01.01-31.12".
inline constexpr Format Tagesbereich =
    DatumBereichFormat{.datumsformat = "dd.MM", .jahrespruefung = true, .trenner = "-"};

// Free text
inline constexpr Format Freitext = StringFormat{.maxLaenge = 999};
inline constexpr Format Text10 = StringFormat{.minLaenge = 1, .maxLaenge = 10};
// In this family the number in the name is the maximum length, so a new length calls for a new
// name.
inline constexpr Format Text14 = StringFormat{.maxLaenge = 14};
inline constexpr Format Text29 = StringFormat{.maxLaenge = 29};
inline constexpr Format Text30 = StringFormat{.maxLaenge = 30};
inline constexpr Format Text45 = StringFormat{.maxLaenge = 45};
inline constexpr Format Text50 = StringFormat{.maxLaenge = 50};
inline constexpr Format Text55 = StringFormat{.maxLaenge = 55};
inline constexpr Format Text60 = StringFormat{.maxLaenge = 60};

// Addresses and accounts
inline constexpr Format Hausnummer = StringFormat{
    .maxLaenge = 4,
    .muster = "[0-9]+",
    .fehlertext = "Das Feld '$Feld$' darf nur Ziffern enthalten.",
};
// No pattern here, in contrast to the house number, which takes digits alone: "12a" has to be
// split into "12" and "a".
inline constexpr Format Hausnummerzusatz = StringFormat{.maxLaenge = 6};
inline constexpr Format Adressergaenzung = StringFormat{.maxLaenge = 25};
inline constexpr Format Postfach = StringFormat{
    .maxLaenge = 6,
    .muster = "[0-9]+",
    .fehlertext = "Das Feld '$Feld$' darf nur Ziffern enthalten.",
};
// The pattern accepts any number of digits; it is the two lengths that fix it at five.
inline constexpr Format PostfachPlz = StringFormat{
    .minLaenge = 5,
    .maxLaenge = 5,
    .muster = R"(\d+)",
    .fehlertext = "Das Feld '$Feld$' zum Postfach des Unternehmens wurde nicht 5-stellig numerisch angegeben.",
};
// The pattern itself demands five digits, so no minimum length is needed to refuse "1234".
inline constexpr Format AbsenderPlz = StringFormat{
    .maxLaenge = 5,
    .anzeigeMinLaenge = 5,
    .muster = "[0-9]{5}",
    .fehlertext = "Die Angabe der Absenderangabe \"Postleitzahl\"  im Feld '$Feld$' ist 5-stellig numerisch "
                  "vorzunehmen. Bei Auslandspostleitzahlen lassen Sie bitte ggf. die Angabe der Postleitzahl in diesem "
                  "Feld weg und nehmen Sie die Postleitzahl in die Angabe des Absenderortes mit auf.",
};
// For predefined types the lengths stated here do not reach the schema, which requires just a
// non-empty value.
inline constexpr Format EMail = VordefiniertFormat{.typ = "EMail", .minLaenge = 1, .maxLaenge = 290};
inline constexpr Format Iban = VordefiniertFormat{.typ = "IBAN", .minLaenge = 5, .maxLaenge = 34};
inline constexpr Format Bic = VordefiniertFormat{.typ = "BIC", .minLaenge = 8, .maxLaenge = 11};
// The first character must be a digit, which guarantees at least one. Separators count towards the
// ten characters: "12 345-6" passes, "-123" does not.
inline constexpr Format Kontonummer = StringFormat{
    .maxLaenge = 10,
    .muster = "[0-9][0-9. -]*",
    .fehlertext = "Die Kontonummer im Feld $Feld$ muss mindestens eine Ziffer enthalten. Bei der Angabe der "
                  "Kontonummer sind nur die Ziffern 0 bis 9, der Punkt, das Leerzeichen und der Bindestrich zulässig.",
};

// The header
inline constexpr Format Unterfallart = StringFormat{
    .minLaenge = 2,
    .maxLaenge = 2,
    .muster = "50",
    .fehlertext = "Bei der Umsatzsteuererklärung ist die Unterfallart \"50\" im Feld '$Feld$' anzugeben.",
};
inline constexpr auto VorgangWerte = std::to_array<std::string_view>({"01"});
inline constexpr Format Vorgang = EnumerationFormat{
    .werte = VorgangWerte,
    .fehlertext = "Bei der Umsatzsteuererklärung ist im Feld '$Feld$' nur der Wert \"01\" zulässig.",
};
// The header rules compare with these same letters: "S" demands a tax number and "O" forbids one.
// A new letter needs a look at them too.
inline constexpr Format Ordnungsnummernart = StringFormat{
    .minLaenge = 1,
    .maxLaenge = 1,
    .muster = "S|O",
    .fehlertext = "Aktuell werden nur die Werte \"S\" für Steuernummer und \"O\" für Ordnungsbegriff (Beantragung "
                  "neuer Steuernummer, sogenannte Neuaufnahme) im Feld '$Feld$' unterstützt.",
};
inline constexpr Format Steuernummer = VordefiniertFormat{.typ = "Steuernummer", .minLaenge = 13, .maxLaenge = 13};
// Same length as the tax number, but plain text without a predefined type.
inline constexpr Format Ordnungsbegriff = StringFormat{.minLaenge = 13, .maxLaenge = 13};
inline constexpr Format Identifikationsnummer = VordefiniertFormat{.typ = "IDNr", .minLaenge = 11, .maxLaenge = 11};
// Any four digits fit; that the year is the form's tax year is checked by the rule
// regel_Vorsatzdaten_Zeitraum_VZ.
inline constexpr Format Jahr = StringFormat{
    .minLaenge = 4,
    .maxLaenge = 4,
    .muster = "[0-9]+",
    .fehlertext = "Der Veranlagungszeitraum ist im Feld '$Feld$' als 4-stellige Jahreszahl im Format JJJJ anzugeben.",
};
// Letters must be capitals: "A1Z" matches, "a1Z" does not.
inline constexpr Format Telenummer = StringFormat{
    .minLaenge = 3,
    .maxLaenge = 3,
    .muster = "([A-Z]|[0-9]){3}",
    .fehlertext = "Der angegebene Wert im $Feld$ entspricht keiner gültigen Telenummer.",
};
inline constexpr Format Finanzamtsnummer =
    VordefiniertFormat{.typ = "Bundesfinanzamtsnummer", .minLaenge = 4, .maxLaenge = 4};
// Bounded in length alone; no pattern restricts the characters.
inline constexpr Format Schluessel = StringFormat{.minLaenge = 1, .maxLaenge = 2997};

} // namespace zaro_t93_2021::formate
