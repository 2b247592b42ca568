#include "tests/rules/testform.h"

#include <algorithm>

namespace dravikrules_39_0::testform {
namespace {

constexpr DatenartBeschreibung Datenart{
    .drVersion = "39.1.1",
    .applikationsBedingungen = {"Probe"},
    .sortInfo = {{"/Rechnung/Posten", {{"Betrag", SortOrder::Absteigend}, {"Text"}}},
                 {"/Rechnung/Posten/Teil", {{"Anteil"}}}},
    .datenart = "Test",
    .vz = 2021,
    .anwendung = "probe",
    .version = "1.0",
    .vzBasiert = true,
    .maxAnzahlUSB = 3,
    .dXMLRootElementName = "Test",
    .dXMLSchemaSpecificationVersion = "2.0",
    .dvlNamespace = "http://dravik.example/test",
    .anhaengeVersion = "1",
    .anhaengeNamespace = "http://dravik.example/test/anhaenge",
};

constexpr std::array<ContainerBeschreibung, 8> Container{{
    {.pfad = "/Kopf"},
    {.pfad = "/Kopf/Adresse"},
    {.pfad = "/Rechnung", .maxIndex = 3},
    {.pfad = "/Rechnung/Posten", .maxIndex = 5},
    {.pfad = "/Rechnung/Posten/Teil", .maxIndex = 4},
    {.pfad = "/Rechnung/Satz", .maxIndex = 3, .indexFelder = {"Stufe"}},
    {.pfad = "/Betrieb", .maxIndex = 2, .maxUSB = 3},
    {.pfad = "/Anlage", .maxUSB = 3},
}};

constexpr auto ContainerMitUsbIndexFeldern = [] {
    auto container = Container;
    container[6].usbIndexFeld = "/Betrieb/BetriebNr";
    container[7].usbIndexFeld = "/Anlage/AnlageNr";
    return container;
}();

constexpr std::string_view Arten[] = {"1", "2", "10"};
constexpr std::string_view ArtenAnzeige[] = {"Handel", "Handwerk", "Sonstiges"};
constexpr std::string_view ArtenKategorien[] = {"Kuerzel", "Faktor"};
constexpr std::string_view ArtenKategorieTexte[] = {"HA", "2", "HW", "3", "SO", "5"};
constexpr std::string_view Berufe[] = {"Maler", "Koch"};
constexpr std::string_view Stufen[] = {"voll", "halb", "frei"};

constexpr FormatBeschreibung Text = StringFormat{.maxLaenge = 20};
constexpr FormatBeschreibung Absatz = StringFormat{.minLaenge = 2, .maxLaenge = 40, .zeilenumbruch = true};
constexpr FormatBeschreibung Ungeprueft = StringFormat{.maxLaenge = 3, .noValueValidation = true};
constexpr FormatBeschreibung Jahr = StringFormat{.maxLaenge = 4,
                                                 .anzeigeMinLaenge = 4,
                                                 .muster = "[0-9]{4}",
                                                 .fehlertext = "'$Feld.Wert$' in $Feld$ ist kein Jahr."};
constexpr FormatBeschreibung Art = EnumerationFormat{.werte = Arten,
                                                     .oberflaechenwerte = ArtenAnzeige,
                                                     .kategorien = ArtenKategorien,
                                                     .kategorieTexte = ArtenKategorieTexte};
constexpr FormatBeschreibung Stufe =
    EnumerationFormat{.werte = Stufen, .fehlertext = "Unbekannte Stufe.", .sValue = "voll"};
constexpr FormatBeschreibung Beruf = NichtAbgeschlosseneEnumerationFormat{.werte = Berufe, .maxLaenge = 10};
constexpr FormatBeschreibung Kreuz = JaFormat{"X"};
constexpr FormatBeschreibung JaNein = JaNeinFormat{"ja", "nein"};
constexpr FormatBeschreibung Datum = DatumFormat{.datumsformat = "dd.MM.yyyy", .jahrespruefung = true};
constexpr FormatBeschreibung TagUndMonat = DatumFormat{.datumsformat = "dd.MM"};
constexpr FormatBeschreibung Teildatum =
    DatumFormat{.datumsformat = "dd.MM.yyyy", .teilBekanntArt = TeilBekanntArt::MonatOptional};
constexpr FormatBeschreibung Zeitraum = DatumBereichFormat{.datumsformat = "dd.MM.yyyy"};
constexpr FormatBeschreibung Ganzzahl = ZahlFormat{.vorkommastellen = 5, .anzeigeMaxLaenge = 5};
constexpr FormatBeschreibung Dezimalzahl =
    ZahlFormat{.vorkommastellen = 3, .maxNachkommastellen = 3, .anzeigeMaxLaenge = 7, .maxWert = "100"};
constexpr FormatBeschreibung Euro =
    ZahlFormat{.geldbetrag = true, .vorzeichen = true, .vorkommastellen = 12, .anzeigeMaxLaenge = 13};
constexpr FormatBeschreibung EuroCent = ZahlFormat{.geldbetrag = true,
                                                   .vorzeichen = true,
                                                   .vorkommastellen = 12,
                                                   .nachkommastellen = 2,
                                                   .anzeigeMinLaenge = 4,
                                                   .anzeigeMaxLaenge = 16};
constexpr FormatBeschreibung Iban = VordefiniertFormat{"IBAN", 1, 34};
constexpr FormatBeschreibung Steuernummer = VordefiniertFormat{"Steuernummer", 13, 13};
constexpr FormatBeschreibung IdNr = VordefiniertFormat{"IDNr", 11, 11};
constexpr FormatBeschreibung Mail = VordefiniertFormat{"EMail", 1, 30};

constexpr FeldBeschreibung Felder[] = {
    {.pfad = "/Kopf/Name",
     .format = Text,
     .pflichtfeld = {0},
     .vordruckPflichtfeld = {0},
     .vordruckZeilennummer = "1",
     .sbKz = {{"11", "100"}},
     .druckText = "Name der Firma"},
    {.pfad = "/Kopf/Jahr", .format = Jahr, .explicitlyMandatory = true},
    {.pfad = "/Kopf/Art", .format = Art},
    {.pfad = "/Kopf/Beruf", .format = Beruf},
    {.pfad = "/Kopf/Berichtigt", .format = Kreuz},
    {.pfad = "/Kopf/Privat", .format = JaNein},
    {.pfad = "/Kopf/Datum", .format = Datum},
    {.pfad = "/Kopf/Geburt", .format = Teildatum},
    {.pfad = "/Kopf/Zeitraum", .format = Zeitraum},
    {.pfad = "/Kopf/Notiz", .format = Absatz, .maxZeile = 3},
    {.pfad = "/Kopf/Roh", .format = Ungeprueft},
    {.pfad = "/Kopf/Iban", .format = Iban},
    {.pfad = "/Kopf/Steuernummer", .format = Steuernummer},
    {.pfad = "/Kopf/IdNr", .format = IdNr},
    {.pfad = "/Kopf/Mail", .format = Mail},
    {.pfad = "/Kopf/Intern", .format = Text, .eingefuegtKennzeichen = "J", .transientField = true},
    {.pfad = "/Kopf/Adresse/Plz", .format = Text},
    {.pfad = "/Kopf/Adresse/Ort", .format = Text, .ersteSeiteFeld = true},
    {.pfad = "/Rechnung/Summe", .format = EuroCent, .pflichtfeld = {1, 2}, .vordruckPflichtfeld = {1, 2}},
    {.pfad = "/Rechnung/Posten/Text", .format = Text},
    {.pfad = "/Rechnung/Posten/Betrag", .format = EuroCent, .sbKz = {{"12", "201", {1, 1}}, {"12", "202", {1, 2}}}},
    {.pfad = "/Rechnung/Posten/Menge", .format = Ganzzahl},
    {.pfad = "/Rechnung/Posten/Rabatt", .format = EuroCent, .maxZeile = 3},
    {.pfad = "/Rechnung/Posten/Tag", .format = TagUndMonat},
    {.pfad = "/Rechnung/Posten/Teil/Anteil", .format = Dezimalzahl},
    {.pfad = "/Rechnung/Satz/Stufe", .format = Stufe, .indexField = true},
    {.pfad = "/Rechnung/Satz/Steuer",
     .format = EuroCent,
     .sbKz = {{"13", "301", {1, 1}}, {"13", "302", {1, 2}}},
     .sbKzRepetition1 = {0},
     .indexFieldRequired4SbKzQuery = "Stufe"},
    {.pfad = "/Betrieb/BetriebNr", .format = Ganzzahl},
    {.pfad = "/Betrieb/Umsatz", .format = Euro, .vordruckPflichtfeld = {0}},
    {.pfad = "/Anlage/AnlageNr", .format = Ganzzahl},
    {.pfad = "/Anlage/Gewinn", .format = Euro},
};

consteval int nummer(std::string_view name)
{
    return static_cast<int>(std::ranges::find(Felder, name, &FeldBeschreibung::uniqueName) - Felder);
}

constexpr RegelBeschreibung Regeln[] = {
    {.pfad = "/Kopf/NameFehlt",
     .fehlercode = "1",
     .fehlerfeld = "/Kopf/Name",
     .referenzen = {{nummer("Name")}},
     .fehlertext = "Der Name fehlt."},
    {.pfad = "/Kopf/Adresse/OrtFehlt",
     .fehlercode = "2",
     .regelart = Meldungsart::Hinweis,
     .fehlerfeld = "/Kopf/Adresse/Ort",
     .referenzen = {{nummer("Plz")}, {nummer("Ort")}},
     .fehlertext = "Zur Postleitzahl fehlt der Ort."},
    {.pfad = "/Rechnung/SummeFalsch",
     .fehlercode = "3",
     .fehlerfeld = "/Rechnung/Summe",
     .referenzen = {{nummer("Summe"), {-1, 1}}, {nummer("Betrag"), {-1, 0, 1}}},
     .fehlertext = "Die Summe stimmt nicht."},
    {.pfad = "/Rechnung/SteuerFehlt",
     .fehlercode = "4",
     .fehlerfeld = "/Rechnung/Summe",
     .referenzen = {{nummer("Summe"), {-1, 1}},
                    {.feldNummer = nummer("Steuer"), .indizes = {-1, IndexSemantisch, 1}, .schluessel = "voll"}},
     .fehlertext = "Die Steuer zum vollen Satz fehlt."},
    {.pfad = "/Rechnung/Posten/TextFehlt",
     .fehlercode = "5",
     .fehlerfeld = "/Rechnung/Posten/Text",
     .referenzen = {{nummer("Text"), {-1, -1, 1}}, {nummer("Betrag"), {-1, -1, 1}}},
     .fehlertext = "Zum Betrag fehlt der Text."},
    {.pfad = "/Anlage/GewinnZuHoch",
     .fehlercode = "6",
     .fehlerfeld = "/Anlage/Gewinn",
     .referenzen = {{nummer("Gewinn"), {1, 1}, IndexAusZustand}, {nummer("Umsatz"), {0, 1}, IndexAusZustand}},
     .fehlertext = "Der Gewinn übersteigt den Umsatz."},
};

struct Testform {
    explicit Testform(const Formtabellen& tabellen) : datenart(tabellen)
    {
        std::u16string zeichen = u"\n\rÄÖÜäöüß€";
        for (char16_t druckbar = u' '; druckbar <= u'~'; ++druckbar) {
            zeichen += druckbar;
        }
        datenart.getMetaDataValidierung().setErlaubteZeichen(zeichen);
    }

    MetaDatenartVZApp datenart;
};

} // namespace

const Formtabellen& tabellen()
{
    static constexpr Formtabellen Tabellen{Datenart, Felder, Regeln, Container};
    return Tabellen;
}

const MetaDatenartVZApp& datenart()
{
    static const Testform form(tabellen());
    return form.datenart;
}

const IMetaDataValidierung& validierung()
{
    return datenart().getMetaDataValidierung();
}

const IMetaDataValidierung& validierungMitUsbIndexFeldern()
{
    static const Testform form({Datenart, Felder, Regeln, ContainerMitUsbIndexFeldern});
    return form.datenart.getMetaDataValidierung();
}

} // namespace dravikrules_39_0::testform
