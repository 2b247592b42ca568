/*
 * Fixes the answers that the Controller gives rules about single values, groups of fields, rows
 * and sections. The fixture tests share one set of invoices, in which a faulty value is excluded
 * and not treated as empty. A claim that rests on missing values is Auslassung, and one that an
 * excluded value leaves undecided is Falsch. Numbers carry the same knowledge as marks: + or - for
 * the direction in which missing values could move them, ? for undefined. The last two tests build
 * small forms of their own.
 */
#include "tests/rules/runtime/testlauf.h"

namespace dravikrules_39_0 {
namespace {

/// Invoice 1 has three full rows; invoice 2 has a gap in row 2; invoice 3 has a formal error in row 2.
class RuntimeControllerTest : public testing::Test {
protected:
    Templates f(std::initializer_list<std::string_view> texte, const IIterationFilter* filter = nullptr)
    {
        return lauf.felder(texte, filter);
    }

    // The two x values fail the formal check and are excluded. Betrag is filled in invoice 1 only,
    // so it counts as empty in the other two.
    Testlauf lauf{
        {"Name@-2@1@1", "2021-Müller"},
        {"Jahr@-2@1@1", "x"},
        {"Art@-2@1@1", "2"},
        {"Datum@-2@1@1", "30.11.2020"},
        {"Geburt@-2@1@1", "00.00.1980"},
        {"Zeitraum@-2@1@1", "01.03.2021-30.06.2021"},
        {"Notiz@-2@1@1", "2021"},
        {"Notiz@-2@1@2", "DE02120300000000202051"},
        {"Tag@-2@1@1@1", "24.12"},
        {"Menge@-2@1@1@1", "4"},
        {"Menge@-2@1@2@1", "1"},
        {"Menge@-2@1@3@1", "4"},
        {"Betrag@-2@1@1@1", "-1,25"},
        {"Betrag@-2@1@2@1", "1,00"},
        {"Betrag@-2@1@3@1", "-1,25"},
        {"Menge@-2@2@1@1", "7"},
        {"Menge@-2@2@3@1", "7"},
        {"Menge@-2@3@1@1", "5"},
        {"Menge@-2@3@2@1", "x"},
    };
    const IterationState z{};
    // Filters out index 1 at position 2, counted from the Usb at 0. In Menge that is the row, so
    // of 4, 1 and 4 the last two remain.
    const OhneIndex ohneZeile1{2, 1};
};

TEST_F(RuntimeControllerTest, ReadsTextsAndNumbersWithTheirFlags)
{
    lauf.voll([&](Controller& c) {
        const Vorkommen name = lauf.vorkommen("Name@-2@1@1");
        const Vorkommen betrag = lauf.vorkommen("Betrag@-2@1@1@1");
        EXPECT_TRUE(c.getString(z, lauf.feld("Beruf@-2@1@1")).leer());
        EXPECT_TRUE(c.getString(z, lauf.feld("Jahr@-2@1@1")).undefiniert());
        EXPECT_EQ(c.getString(z, lauf.feld("Art@-2@1@1->Kuerzel")).getText(), "HW");
        // The start counts from 0 and the end is left out: 5 to 8 takes M, ü and l, counted as
        // characters. An end of 12 lies past the 11 characters and gives an empty text.
        EXPECT_EQ(c.getTeilstring(name, 5, 8).getText(), "Mül");
        EXPECT_EQ(c.getTeilstring(name, 5, 12).getText(), "");

        // An empty Menge reads as 0+, as it could only be larger, while Betrag may be negative and
        // reads as 0+-. A digit range that takes in the hyphen gives 0. Rounding -1,25 to one
        // place goes away from zero to -13/10; aufrunden goes up to -1 and abrunden down to -2.
        const std::pair<QIRRationalNumber, std::string_view> faelle[] = {
            {c.getZahl(z, lauf.feld("Menge@-2@2@2@1")), "0+"},
            {c.getZahl(z, lauf.feld("Betrag@-2@2@2@1")), "0+-"},
            {c.getZahl(z, lauf.feld("Menge@-2@3@2@1")), "?"},
            {c.getZahl(z, lauf.feld("Art@-2@1@1")), "2"},
            {c.getZahl(z, lauf.feld("Art@-2@1@1->Faktor")), "3"},
            {c.getLaenge(name), "11"},
            {c.getLaenge(z, lauf.feld("Beruf@-2@1@1")), "0+"},
            {c.getZifferZahl(name, 0, 4), "2021"},
            {c.getZifferZahl(name, 0, 5), "0"},
            {c.getErsterIndex(z, lauf.feld("Menge@-2@2@1@1")), "2"},
            {c.getErsterIndex(z, lauf.feld("Menge@-2@2@2@1")), "?"},
            {c.runden(betrag, 1), "-13/10"},
            {c.aufrunden(betrag, 0), "-1"},
            {c.abrunden(betrag, 0), "-2"},
            {c.betrag(betrag), "5/4"},
        };
        for (const auto& fall : faelle) {
            // The address difference is the row number, so a failure names its case.
            EXPECT_EQ(zeige(fall.first), fall.second) << "case " << &fall - faelle;
        }
    });
}

TEST_F(RuntimeControllerTest, ReadsDatesInTheTaxYear)
{
    lauf.modus.aktuellesDatumFuerTest = DatumZeit({2022, 5, 6, 7, 8, 9});
    lauf.voll([&](Controller& c) {
        const Vorkommen zeitraum = lauf.vorkommen("Zeitraum@-2@1@1");
        // Zero day and month of 00.00.1980 become 1 January, and 24.12 or 01.01. take the year
        // 2021 of the form. A period has no single date, only its two ends. With Ende, the bare
        // year 2021 is filled up to 31 December.
        const std::pair<QIRDate, DatumZeit> faelle[] = {
            {c.getDatum(z, lauf.feld("Datum@-2@1@1")), datumAus(30, 11, 2020)},
            {c.getDatum(z, lauf.feld("Geburt@-2@1@1")), datumAus(1, 1, 1980)},
            {c.getDatum(z, lauf.feld("Tag@-2@1@1@1")), datumAus(24, 12, 2021)},
            {c.getDatum(zeitraum), {}},
            {c.getDatumVon(zeitraum), datumAus(1, 3, 2021)},
            {c.getDatumBis(zeitraum), datumAus(30, 6, 2021)},
            {c.getDatumMitFormat(lauf.vorkommen("Notiz@-2@1@1"), Ergaenzungsmodus::Ende, "yyyy"),
             datumAus(31, 12, 2021)},
            {c.parseDatum("01.01.", "dd.MM."), datumAus(1, 1, 2021)},
            {c.getAktuellesDatum(), datumAus(6, 5, 2022)},
            {getUhrzeit(c.getAktuelleZeit()), zeitAus(7, 8, 9)},
        };
        for (const auto& fall : faelle) {
            EXPECT_EQ(fall.first.getWert(), fall.second) << "case " << &fall - faelle;
        }
        EXPECT_TRUE(c.getDatumMitFormat(zeitraum, Ergaenzungsmodus::Ende, "yyyy").undefiniert());
        // Tag was not given in this row, so it lacks a date by omission; Jahr is excluded, so
        // nothing is claimed.
        EXPECT_EQ(istKeinDatum(c.getDatum(z, lauf.feld("Tag@-2@1@2@1"))), Auslassung);
        EXPECT_EQ(istKeinDatum(c.getDatum(z, lauf.feld("Jahr@-2@1@1"))), Falsch);
    });
}

TEST(Datumsrechnung, BuildsNoDateFromMissingOrImpossibleParts)
{
    using Zahl = QIRRationalNumber;
    // Century 20 and year 0 make 2000, a leap year, so 29 February exists.
    EXPECT_EQ(datumAusJahrhundert(Zahl(29), Zahl(2), Zahl(20), Zahl(0)).getWert(), datumAus(29, 2, 2000));
    EXPECT_EQ(istKeinDatum(datumAusJahrhundert(Zahl(1), Zahl(2), Zahl(20), Zahl::offeneNull())), Auslassung);
    EXPECT_EQ(istKeinDatum(datumAus(Zahl(30), Zahl(2), Zahl(2021))), Wahr);
    EXPECT_EQ(istKeinDatum(datumAus(Zahl::ungueltigeZahl(), Zahl(2), Zahl(2021))), Wahr);
    EXPECT_EQ(istKeinDatum(zeitAus(Zahl(24), Zahl(0), Zahl(0))), Wahr);
    EXPECT_EQ(istKeinDatum(zeitAus(Zahl(1), Zahl::offeneNull(), Zahl(0))), Auslassung);
    // 31 March is the last day of quarter 1 and 1 October the first of quarter 4.
    EXPECT_EQ(zeige(getQuartal(QIRDate(datumAus(31, 3, 2021)))), "1");
    EXPECT_EQ(zeige(getQuartal(QIRDate(datumAus(1, 10, 2021)))), "4");
    EXPECT_EQ(zeige(getQuartal(QIRDate({}, true))), "0+-");
}

TEST_F(RuntimeControllerTest, TellsFilledFromEmptyFromExcluded)
{
    // The letters of each result string follow this order. Name filled and Beruf empty gives
    // fftooff: not all set, not all empty, one set, one empty by omission, partly set by omission,
    // not several, and exactly one.
    constexpr std::array Tests{&Controller::sindAlleGesetzt,          &Controller::sindAlleLeer,
                               &Controller::istEinesGesetzt,          &Controller::istEinesLeer,
                               &Controller::sindTeilweiseGesetzt,     &Controller::sindMehrereGesetzt,
                               &Controller::istNichtGenauEinesGesetzt};
    // One letter for each test: true, by omission, false.
    const std::pair<Templates, std::string_view> faelle[] = {
        {f({}), "toffffo"},
        {f({"Name@-2@1@1"}), "tftffff"},
        {f({"Beruf@-2@1@1"}), "fofoffo"},
        {f({"Jahr@-2@1@1"}), "fffffff"},
        {f({"Name@-2@1@1", "Art@-2@1@1"}), "tftfftt"},
        {f({"Name@-2@1@1", "Beruf@-2@1@1"}), "fftooff"},
        {f({"Name@-2@1@1", "Jahr@-2@1@1"}), "fftffff"},
        {f({"Beruf@-2@1@1", "Jahr@-2@1@1"}), "fffofff"},
        {f({"Menge@-2@1@1-3@1"}), "tftfftt"},
        {f({"Menge@-2@1@1-999@1"}), "fftoott"},
        {f({"Menge@-2@2@2-999@1"}), "fftooff"},
        {f({"Menge@-2@1@1-3@1"}, &ohneZeile1), "ofoffoo"},
        {f({"/Rechnung/Posten@-2@3@1-2"}), "fftffff"},
    };
    // A filter weakens what can be claimed: Menge rows 1 to 3 give tftfftt, and the same range
    // without row 1 gives ofoffoo, each t lowered to o although two filled rows remain. The
    // excluded Jahr alone gives f throughout.
    lauf.voll([&](Controller& c) {
        for (const auto& fall : faelle) {
            std::string ergebnis;
            for (const auto test : Tests) {
                // The enumerator serves as the position in the string, so Wahr, Auslassung and
                // Falsch must have the values 0, 1 and 2.
                ergebnis += "tof"[static_cast<int>((c.*test)(z, fall.first))];
            }
            EXPECT_EQ(ergebnis, fall.second) << "case " << &fall - faelle;
        }
    });
}

TEST_F(RuntimeControllerTest, AggregatesShowWhatMissingValuesCouldChange)
{
    lauf.voll([&](Controller& c) {
        // Counts the outer groups in which at least one inner field is filled. Over invoices 1 and
        // 2 that is three rows plus two, and the empty row 2 of invoice 2 makes it 5+.
        const auto gruppen = [&](std::string_view aussen, std::initializer_list<std::string_view> innen) {
            const Templates liste = f(innen);
            return c.anzahlGruppenGesetzt(z, {{lauf.feld(aussen), {liste.begin(), liste.end()}}});
        };
        // Menge sums to 4 + 1 + 4 = 9, and the first Betrag brings it to 31/4. Up to row 5 Menge
        // gives 9+, since it can only grow, while Betrag gives -3/2+-. The products are -5 + 1 - 5
        // = -9. An excluded value makes a sum undefined, and a filter adds both marks. The text 1
        // is matched once, because 1,00 is a different text, but as a number it matches twice.
        const std::pair<QIRRationalNumber, std::string_view> faelle[] = {
            {c.summe(z, f({})), "0"},
            {c.summe(z, f({"Menge@-2@1@1-3@1", "Betrag@-2@1@1@1"})), "31/4"},
            {c.summe(z, f({"Menge@-2@1@1-5@1"})), "9+"},
            {c.summe(z, f({"Betrag@-2@1@1-5@1"})), "-3/2+-"},
            {c.summe(z, f({"Menge@-2@2@2@1"})), "0+-"},
            {c.summe(z, f({"Menge@-2@1-3@2@1"})), "?"},
            {c.summe(z, f({"Menge@-2@1@1-3@1"}, &ohneZeile1)), "5+-"},
            {c.maxWert(z, f({"Betrag@-2@1@1@1", "Betrag@-2@2@1@1"})), "-5/4+"},
            {c.minWert(z, f({"Menge@-2@1-2@1-3@1"})), "1-"},
            {c.summeDerProdukte(z, f({"Menge@-2@1@1-3@1", "Betrag@-2@1@1-3@1"})), "-9"},
            {c.summeDerProdukte(z, f({"Menge@-2@1@1-5@1", "Betrag@-2@1@1-5@1"})), "-9+-"},
            {c.anzahlGesetzt(z, f({"Menge@-2@1@1-3@1"})), "3"},
            {c.anzahlGesetzt(z, f({"Menge@-2@1@1-5@1"})), "3+"},
            {c.anzahlGesetzt(z, f({"Menge@-2@3@1-5@1"})), "?"},
            {c.anzahlGleichText("1", z, f({"Menge@-2@1@1-3@1", "Betrag@-2@1@1-3@1"})), "1"},
            {c.anzahlGleichZahl(QIRRationalNumber(1), z, f({"Menge@-2@1@1-3@1", "Betrag@-2@1-2@2@1"})), "2+"},
            {gruppen("/Rechnung/Posten@-2@1@1-3", {"Menge@-2@1@1-3@1", "Betrag@-2@1@1-3@1"}), "3"},
            {gruppen("/Rechnung/Posten@-2@1-2@1-3", {"Betrag@-2@1-2@1-3@1", "Menge@-2@1-2@1-3@1"}), "5+"},
            {c.hoechsterGesetzterIndex(z, f({"Notiz@-2@1@1-3"})), "2+"},
            {maxWertDerMenge({QIRRationalNumber(-3), QIRRationalNumber(-2)}), "-2"},
            {c.getAnzahlZeilen("Rechnung", -2), "3+"},
        };
        for (const auto& fall : faelle) {
            EXPECT_EQ(zeige(fall.first), fall.second) << "case " << &fall - faelle;
        }
    });
}

TEST_F(RuntimeControllerTest, ComparesValuesWithSets)
{
    lauf.voll([&](Controller& c) {
        using Zahl = QIRRationalNumber;
        // Holds 4, 1 and 4; the next two sets hold 7, a gap, 7 and 5, an excluded value, a gap.
        const Templates voll = f({"Menge@-2@1@1-3@1"});
        const Templates mitLuecke = f({"Menge@-2@2@1-3@1"});
        const Templates mitFehler = f({"Menge@-2@3@1-3@1"});
        const Templates betraege = f({"Betrag@-2@1@1-3@1"});
        const RtIdentifierTemplate& vier = lauf.feld("Menge@-2@1@1@1");
        const RtIdentifierTemplate& leer = lauf.feld("Menge@-2@2@2@1");
        // Number fields compare by value, so 04,0 equals 4, whereas the text 2021 in Notiz differs
        // from 02021. One sure hit is enough for einWertIn even beside an excluded value, but
        // keinWertIn needs all values and yields Falsch there. An empty field satisfies neither
        // istZahlIn nor istZahlNichtIn, and an open zero in the list lowers a Wahr to Auslassung.
        const std::pair<Wahrheit, Wahrheit> faelle[] = {
            {c.keinWertIn(z, voll, {"2"}), Wahr},
            {c.keinWertIn(z, voll, {"04,0"}), Falsch},
            {c.keinWertIn(z, f({"Notiz@-2@1@1"}), {"02021"}), Wahr},
            {c.keinWertIn(z, mitLuecke, {}), Auslassung},
            {c.keinWertIn(z, mitFehler, {}), Falsch},
            {c.keinWertGleich(z, voll, betraege), Falsch},
            {c.keinWertGleich(z, voll, mitLuecke), Auslassung},
            {c.keinWertGleich(z, voll, mitFehler), Falsch},
            {c.einWertIn(z, mitFehler, {"5"}), Wahr},
            {c.einWertIn(z, voll, {}), Falsch},
            {c.einWertGleich(z, voll, betraege), Wahr},
            {c.einWertGleich(z, voll, f({"Betrag@-2@1@1-3@1"}, &ohneZeile1)), Auslassung},
            {c.einWertGleich(z, voll, f({"Menge@-2@1@1@1"}, &ohneZeile1)), Falsch},
            {c.einWertGleich(z, voll, mitLuecke), Falsch},
            {c.einWertNichtIn(z, voll, {"4"}), Wahr},
            {c.einWertNichtIn(z, mitLuecke, {"7"}), Falsch},
            {c.einWertNichtGleich(z, voll, mitLuecke), Auslassung},
            {c.einWertNichtGleich(z, voll, mitFehler), Falsch},
            {c.enthaeltDoppelteWerte(z, voll), Wahr},
            {c.enthaeltDoppelteWerte(z, f({"Menge@-2@1-3@1@1"})), Falsch},
            {c.istZahlIn(z, vier, {Zahl(3), Zahl(4)}), Wahr},
            {c.istZahlIn(z, leer, {Zahl(0)}), Falsch},
            {c.istZahlNichtIn(z, vier, {Zahl(3), Zahl::offeneNull()}), Auslassung},
            {c.istZahlNichtIn(z, vier, {Zahl::undefinierteZahl()}), Falsch},
            {c.istZahlNichtIn(z, leer, {}), Falsch},
            {c.istTextIn(z, leer, {QIRString::leererString()}), Falsch},
            {c.istTextNichtIn(z, vier, {QIRString("04")}), Wahr},
            {c.istTextNichtIn(z, vier, {QIRString::leererString()}), Auslassung},
            {c.ersteVierZeichenVerschieden(z, f({"Name@-2@1@1", "Beruf@-2@1@1", "Notiz@-2@1@1"})), Falsch},
            {c.ersteVierZeichenVerschieden(z, f({"Notiz@-2@1@1", "Name@-2@1@1"})), Wahr},
            {c.istGueltigerTyp(z, lauf.feld("Notiz@-2@1@2"), "IBAN"), Wahr},
            {c.istUngueltigerTyp(z, vier, "IBAN"), Wahr},
            {c.istUngueltigerTyp(z, leer, "IBAN"), Falsch},
            {passtMuster(Vergleichsoperator::PasstNicht, c.getString(z, vier), "[5-9]"), Wahr},
            {passtMuster(Vergleichsoperator::PasstNicht, c.getString(z, leer), "[5-9]"), Falsch},
            {vergleicheStrings(Vergleichsoperator::Ungleich, c.getString(z, leer), "4"), Falsch},
        };
        for (const auto& fall : faelle) {
            EXPECT_EQ(fall.first, fall.second) << "case " << &fall - faelle;
        }
    });
}

TEST_F(RuntimeControllerTest, FindsDuplicateRowsAndGaps)
{
    lauf.voll([&](Controller& c) {
        // One bekannt is handed to the calls for all three rows of an invoice. The array names
        // position 2, the Posten index, as the one in which the compared rows differ.
        const auto doppelte = [&](long rechnung) {
            DoppelteZeilen bekannt;
            std::vector<Wahrheit> ergebnis;
            for (long posten = 1; posten <= 3; ++posten) {
                ergebnis.push_back(c.istZeileDoppelt(IterationState({-2, rechnung, posten, 1}),
                                                     f({"Menge@-2@e@e@e", "Betrag@-2@e@e@e"}),
                                                     std::array<std::size_t, 1>{2}, bekannt));
            }
            return ergebnis;
        };
        // In invoice 1, rows 1 and 3 agree in Menge 4 and Betrag -1,25. In invoice 2 they agree in
        // 7 but have no Betrag, hence Auslassung. In invoice 3 row 2 is excluded and row 3 is
        // empty, so nothing matches row 1.
        EXPECT_THAT(doppelte(1), testing::ElementsAre(Wahr, Falsch, Wahr));
        EXPECT_THAT(doppelte(2), testing::ElementsAre(Auslassung, Falsch, Auslassung));
        EXPECT_THAT(doppelte(3), testing::Each(Falsch));

        EXPECT_EQ(c.zeilenNichtAufsteigend(IterationState({-2, 2, 3}), f({"Menge@-2@e@e@1"})), Auslassung);
        EXPECT_EQ(c.zeilenNichtAufsteigend(IterationState({-2, 1, 3}), f({"Menge@-2@e@e@1"})), Falsch);
        // Rows 1 to 3 have no gap but rows 4 and 5 are empty, so the claim holds by omission; the
        // gap in invoice 2 refutes it.
        EXPECT_EQ(c.sindIndizesLueckenlos(z, f({"Menge@-2@1@1-5@1"})), Auslassung);
        EXPECT_EQ(c.sindIndizesLueckenlos(z, f({"Menge@-2@2@1-5@1"})), Falsch);
    });
}

TEST(RuntimeController, KnowsASectionByItsAcceptedValues)
{
    // Kopf has only a refused value and so does not exist. Invoices 1 and 3 do, which leaves a gap
    // at 2.
    Testlauf lauf({{"Text@-2@1@2@1", "a"}, {"Summe@-2@3@1", "1,00"}, {"Umsatz@1@2@1", "1"}, {"Jahr@-2@1@1", "x"}});
    lauf.voll([](Controller& c) {
        // Index 0 and Usb 0 match any. The one Umsatz lies in Betrieb 2 at Usb 1, so asking for
        // Betrieb 1 or for Usb 2 gives Falsch.
        const std::tuple<std::string_view, long, int, Wahrheit> faelle[] = {
            {"Kopf", 0, 0, Falsch},  {"Rechnung", 0, 0, Wahr},  {"Rechnung", 3, -2, Wahr}, {"Rechnung", 2, -2, Falsch},
            {"Betrieb", 2, 0, Wahr}, {"Betrieb", 1, 0, Falsch}, {"Betrieb", 0, 1, Wahr},   {"Betrieb", 0, 2, Falsch},
        };
        for (const auto& [name, index, usb, existiert] : faelle) {
            EXPECT_EQ(c.existiertContainerOhneState(name, index, usb), existiert) << name << index << usb;
        }
        EXPECT_EQ(c.existiertContainerNichtOhneState("Kopf", 1, -2), Auslassung);
        EXPECT_EQ(c.sindZeilenLueckenhaft("Rechnung", -2), Auslassung);
    });
}

TEST(RuntimeController, FindsASectionByItsKey)
{
    const FormatBeschreibung zahl = ZahlFormat{.vorkommastellen = 2, .anzeigeMaxLaenge = 2};
    // Names Nr as the key of /A, so a row can be found by that value as well as by its number.
    const ContainerBeschreibung container[] = {{.pfad = "/A", .maxIndex = 3, .indexFelder = {"Nr"}}};
    const FeldBeschreibung felder[] = {{.pfad = "/A/Nr", .format = zahl, .indexField = true}};
    const DatenartBeschreibung datenart{.vz = 2021};
    MetaDatenartVZApp form({datenart, felder, {}, container});
    form.getMetaDataValidierung().setErlaubteZeichen(u"0123456789");

    Testlauf lauf({{"Nr@-2@2@1", "7"}}, form.getMetaDataValidierung());
    lauf.voll([&](Controller& c) {
        const IterationState z({-2, IndexSchluesselPosition}, "7");
        const RtIdentifierTemplate& acht = lauf.feld(R"(/A@-2@-4#"8")");
        // IndexSchluesselPosition takes the key 7 from the state and ignores the 8 in the
        // template; IndexSemantisch takes the template, so the 8 is not found. Keys of this number
        // field compare by value, which lets 07 find 7, and the last check reads the key from a
        // field.
        EXPECT_EQ(c.existiertContainer("A", IndexSchluesselPosition, -2, z, acht), Wahr);
        EXPECT_EQ(c.existiertContainerNicht("A", IndexSemantisch, -2, z, acht), Auslassung);
        EXPECT_EQ(c.existiertContainer("A", IndexSemantisch, -2, z, lauf.feld(R"(/A@-2@-4#"07")")), Wahr);
        EXPECT_EQ(c.existiertContainer("A", IndexSemantisch, -2, z, lauf.feld("/A@-2@-4#Nr@-2@2@1")), Wahr);
    });
}

TEST(RuntimeController, FindsOverlappingPeriods)
{
    const FormatBeschreibung zeitraum = DatumBereichFormat{.datumsformat = "dd.MM"};
    const ContainerBeschreibung container[] = {{"/A"}};
    const FeldBeschreibung felder[] = {{.pfad = "/A/Z", .format = zeitraum, .maxZeile = 9}};
    const DatenartBeschreibung datenart{.vz = 2021, .vzBasiert = true, .feldnamenEindeutig = true};
    MetaDatenartVZApp form({datenart, felder, {}, container});
    form.getMetaDataValidierung().setErlaubteZeichen(u"0123456789.-");

    // Row 3 is not given, and row 4 ends on 31 May, the one day that makes up row 5.
    Testlauf lauf({{"Z@-2@1@1", "01.06-30.06"},
                   {"Z@-2@1@2", "01.01-31.01"},
                   {"Z@-2@1@4", "01.02-31.05"},
                   {"Z@-2@1@5", "31.05-31.05"},
                   {"Z@-2@1@6", "01.01-31.12"}},
                  form.getMetaDataValidierung());
    lauf.voll([&](Controller& c) {
        EXPECT_EQ(c.ueberschneidenSichZeitraeume({}, lauf.felder({"Z@-2@1@1-4"})), Falsch);
        // Both ends belong to a period, so the shared 31 May is an overlap.
        EXPECT_EQ(c.ueberschneidenSichZeitraeume({}, lauf.felder({"Z@-2@1@1-5"})), Wahr);
        EXPECT_EQ(c.ueberschneidenSichZeitraeume({}, lauf.felder({"Z@-2@1@5-9"})), Wahr);
        EXPECT_EQ(c.ueberschneidetZeitraum({}, lauf.felder({"Z@-2@1@5"}), lauf.felder({"Z@-2@1@1-3"})), Falsch);
        EXPECT_EQ(c.ueberschneidetZeitraum({}, lauf.felder({"Z@-2@1@5"}), lauf.felder({"Z@-2@1@1-4"})), Wahr);

        const OhneIndex ohneZeile4(2, 4);
        const Templates gefiltert = lauf.felder({"Z@-2@1@4", "Z@-2@1@6"}, &ohneZeile4);
        // The filter drops row 4, the only row of the first template, so nothing is left to
        // overlap.
        EXPECT_EQ(c.ueberschneidetZeitraum({}, lauf.felder({"Z@-2@1@5"}), gefiltert.first(1)), Falsch);
        // Row 6 covers the whole year and overlaps row 5, but with a filter at work the Wahr is
        // lowered to Auslassung.
        EXPECT_EQ(c.ueberschneidetZeitraum({}, lauf.felder({"Z@-2@1@5"}), gefiltert), Auslassung);
    });
}

} // namespace
} // namespace dravikrules_39_0
