/*
 * Tests how values from a source data kind become proposals for the fields of a form. The fixture
 * plays the provider of a single rule: a test fills the rule's slots and the table of groups, then
 * asks for proposals, and the metadata object calls back into the fixture for both. Answers are
 * flattened to short lines so that group, field, index and value can be compared at once. A last
 * test, without the fixture, carries data over within the same form and collects what does not
 * fit.
 */
#include "rules/meta/mapping/zuordnungen.h"
#include "tests/rules/testform.h"

#include <gmock/gmock.h>

namespace dravikrules_39_0 {
namespace {

using Id = RtExternalIdentifier;
using Art = Wiederholungsart;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

constexpr FormatBeschreibung Zahl = ZahlFormat{.vorzeichen = true, .maxNachkommastellen = 2};
constexpr FormatBeschreibung Text = StringFormat{.maxLaenge = 30};
constexpr FeldBeschreibung BelegFelder[] = {{"/B/Betrag", Zahl}, {"/B/Vorname", Text}, {"/B/Name", Text}};

// Builds a value map from identifiers in text form. Only the first identifier of each text is
// used, and at() throws if there is none.
IdentifierWerte werte(std::initializer_list<std::pair<const char*, const char*>> eintraege)
{
    IdentifierWerte daten;
    for (const auto& [identifier, wert] : eintraege) {
        daten.emplace(parseIdentifikatorListe(identifier).at(0), wert);
    }
    return daten;
}

// Makes a target group with one entry. The entry is a copy, so its targets can be replaced without
// touching the caller's.
ZielGruppe nach(const char* ziel, ZuordnungsEintrag eintrag = {})
{
    eintrag.ziele = parseIdentifikatorListe(ziel);
    return {{eintrag}};
}

/// One line for each proposed value: "group: field[first index]=value".
std::vector<std::string> alsZeilen(const boost::any& antwort)
{
    std::vector<std::string> zeilen;
    // The cast throws if the answer is empty or holds another type, so a wrong answer cannot pass
    // as an empty list.
    for (const ZuordnungsGruppe& gruppe : boost::any_cast<std::vector<ZuordnungsGruppe>>(antwort)) {
        for (const auto& zuordnung : gruppe) {
            for (const auto& [felder, wert] : wertAls<Zieleinheit>(*zuordnung, "Zieleinheit")) {
                // Only the first field of a target and its first index are shown. Further fields
                // or indices do not appear in the comparison.
                zeilen.push_back(std::to_string(wertAls<long>(*zuordnung, "GruppenIDFuerNaechsteFreie")) + ": " +
                                 std::string(letztesSegment(felder.at(0).getName())) + '[' +
                                 std::to_string(felder.at(0).getIndizes()[0]) + "]=" + wert);
            }
        }
    }
    return zeilen;
}

/// Receipts, which fill in the test form by one rule.
class Zuordnungen : public testing::Test, public IZuordnungsAnbieter, public IQuelldatenPruefer {
protected:
    // The arguments are ignored: the test itself decides the outcome through tabelle_.
    GruppenTabelle bewerteRegel(int, const IdentifierWerte&, const IdentifierWerte&) const override { return tabelle_; }
    // A view of the member, not a copy, so changes a test makes to regel_ take effect in the next
    // query.
    std::span<const ZuordnungsRegel> getRegeln() const override { return {&regel_, 1}; }
    const IMetaDatenartVZApp& getQuellMetadaten() const override { return belege_; }
    const IQuelldatenPruefer& getPruefer() const override { return *this; }

    void check(const IDaten& daten, const IdentifierMenge&, IErgebnis& ergebnis, const ValidierungsModus&,
               ILogger&) const override
    {
        // The only finding this checker knows, by which a test can make the source data invalid on
        // demand.
        if (const Id name("/B/Name", {1, 1}); daten.getWert(name) == "falsch") {
            ergebnis.addFehler({"regel", "1", name, "falsch", Kategorie::WERT_FEHLER});
        }
    }

    // Adds one source slot and, for slot sets 0, 1 and so on, the group of targets that belongs to
    // it. Slots and target groups are matched by position, so each call for a rule should pass the
    // same number of groups.
    void addSlot(const char* quellen, Art art, const std::vector<ZielGruppe>& zielJeSlotSet)
    {
        regel_.slots.push_back({parseIdentifikatorListe(quellen), art});
        for (int slotSet = 0; const ZielGruppe& ziel : zielJeSlotSet) {
            regel_.slotSets[slotSet++].push_back(ziel);
        }
    }

    std::vector<std::string> vorschlaege(const IdentifierWerte& quelle, const IdentifierWerte& ziel = {}) const
    {
        return alsZeilen(belege_.getWertParams("ZuordnungEinfuelldaten", {quelle, ziel}));
    }

    const IdentifierWerte betraege_ =
        werte({{"/B/Betrag[1,1]", "1,5"}, {"/B/Betrag[2,1]", "2"}, {"/B/Betrag[3,1]", "0,25"}});
    // Slot set 0 serves groups 1 to 4, one more than betraege_ has amounts, so a group without a
    // source value occurs too.
    GruppenTabelle tabelle_{{{0, {1, 2, 3, 4}}}, 2};
    ZuordnungsRegel regel_;
    // Declared last because it receives *this: the table and the rule are then constructed before
    // it and destroyed after it.
    const MetaDatenartVZApp belege_{{.datenart = "Beleg", .referenzierteQuellfelder = "/B/Betrag[1,1];/B/Name[1,1]"},
                                    testform::datenart(),
                                    *this,
                                    BelegFelder};
};

TEST_F(Zuordnungen, ASourceDataKindKnowsItsTargetAndItsFields)
{
    EXPECT_EQ(wertAls<std::string>(belege_, "Anwendung"), "probe");
    EXPECT_EQ(wertAls<IdentifierMenge>(belege_, "ZuordnungReferenzierteQuellfelder").size(), 2);
    EXPECT_TRUE(belege_.getWert("ContainerListe").empty());
    EXPECT_TRUE(belege_.getMetaDataValidierung().istQuelldatenart());
}

TEST_F(Zuordnungen, RefuseBadValuesBeforeAnyRuleRuns)
{
    const auto wirft = [](const char* text) { return ThrowsMessage<std::runtime_error>(HasSubstr(text)); };
    // The rule has no slots in this test, so these exceptions come from checking the values alone.
    EXPECT_THAT([&] { vorschlaege(werte({{"/B/Name[1,1]", " \t "}})); }, wirft("Der Leerstring und nur aus"));
    EXPECT_THAT([&] { vorschlaege(werte({{"/B/x[1,1]", "1"}})); }, wirft("Feld /B/x unbekannt."));
    EXPECT_THAT([&] { vorschlaege(werte({{"/B/Name[1,1,1]", "a"}})); }, wirft("fuer Feld /B/Name muss 2 sein."));
    EXPECT_THAT([&] { vorschlaege({}, werte({{"/Kopf/Jahr[1,1]", "21"}})); }, wirft("'/Kopf/Jahr' nicht gueltig."));
}

TEST_F(Zuordnungen, FollowTheRepetitionKindOfTheirSlot)
{
    // The index -1 comes out as 2 in the proposals, the same number as the second value of
    // tabelle_.
    addSlot("/B/Betrag[1,1]", Art::ErsteGruppe, {nach("/Rechnung/Summe[-1,1]")});
    const auto mit = [&](Art art) {
        // Only the kind changes between the calls, so differences in the result come from it.
        regel_.slots[0].art = art;
        return vorschlaege(betraege_);
    };

    // "1,5" becomes "1,50" because the value takes on the format of the target field.
    EXPECT_THAT(mit(Art::ErsteGruppe), ElementsAre("1: Summe[2]=1,50"));
    EXPECT_THAT(mit(Art::JedeGruppe), ElementsAre("1: Summe[2]=1,50", "2: Summe[2]=2,00", "3: Summe[2]=0,25"));
    EXPECT_THAT(mit(Art::Einmalig), ElementsAre("1: Summe[2]=1,50"));
    // 1,5 + 2 + 0,25 = 3,75, proposed once and under group 1.
    EXPECT_THAT(mit(Art::Summe), ElementsAre("1: Summe[2]=3,75"));
    EXPECT_THAT(mit(Art::Gemeinsam), ElementsAre("1: Summe[2]=1,50"));
    regel_.inAlleGruppenKopieren = true;
    // Group 4 is in the table but has no amount, so it gets no copy.
    EXPECT_THAT(mit(Art::Gemeinsam), ElementsAre("1: Summe[2]=1,50", "2: Summe[2]=1,50", "3: Summe[2]=1,50"));
    EXPECT_THAT([&] { mit(Art{7}); }, ThrowsMessage<std::runtime_error>("Unbekannte Wiederholungsart 7"));

    // A table without groups is no error; it just leads to no proposals.
    tabelle_ = {};
    EXPECT_THAT(mit(Art::JedeGruppe), IsEmpty());
}

TEST_F(Zuordnungen, JoinSeveralSourcesAndCutThemToTheTarget)
{
    // The sources are joined with a space and cut after 20 characters, not bytes:
    // "Jürgen-Maximilian" has 17, the space makes 18, and "Mü" fills the rest. A source of "null"
    // is left out together with its space.
    addSlot("/B/Vorname[0,1];/B/Name[0,1]", Art::JedeGruppe, {nach("/Kopf/Name[1,1]")});
    EXPECT_THAT(vorschlaege(werte({{"/B/Vorname[1,1]", "Jürgen-Maximilian"},
                                   {"/B/Name[1,1]", "Müller"},
                                   {"/B/Vorname[2,1]", "null"},
                                   {"/B/Name[2,1]", "Lang"}})),
                ElementsAre("1: Name[1]=Jürgen-Maximilian Mü", "2: Name[1]=Lang"));
}

TEST_F(Zuordnungen, ProposeOnlyValuesThatPassTheirEntrysTests)
{
    addSlot("/B/Betrag[0,1]", Art::JedeGruppe, {nach("/Rechnung/Summe[1,1]")});
    // This reference points into the rule, so changes through it take effect at once. It would be
    // at risk if another slot were added afterwards.
    ZuordnungsEintrag& eintrag = regel_.slotSets[0][0].eintraege[0];

    // Strictly greater: 1,5 itself fails, as does 0,25, and only 2 is left.
    eintrag.bedingung = {IfCondition::Operator::Groesser, "1,5"};
    EXPECT_THAT(vorschlaege(betraege_), ElementsAre("2: Summe[1]=2,00"));
    eintrag.nurWennAbweichend = true;
    // The target already holds the value that would be proposed.
    EXPECT_THAT(vorschlaege(betraege_, werte({{"/Rechnung/Summe[1,1]", "2,00"}})), IsEmpty());

    // Replacing the whole entry also removes the condition and the comparison with the target set
    // above.
    eintrag = {.ziele = {Id("/Rechnung/Posten/Menge", {1, 1, 1})}, .konvertierung = {Konvertierungsart::RUNDEN}};
    const IdentifierWerte mitNegativem = werte({{"/B/Betrag[1,1]", "-3"}, {"/B/Betrag[2,1]", "1,5"}});
    // -3 is not valid for the target, and one such value ends the whole query.
    EXPECT_THROW(vorschlaege(mitNegativem), std::runtime_error);
    eintrag.fehlerIgnorieren = true;
    // Now only the offending value is dropped, and 1,5 is still rounded to 2.
    EXPECT_THAT(vorschlaege(mitNegativem), ElementsAre("2: Menge[1]=2"));
    eintrag.konvertierung.negativZuNull = true;
    // -3 turns into 0 before the target's format is applied, so there is no error left to ignore.
    EXPECT_THAT(vorschlaege(mitNegativem), ElementsAre("1: Menge[1]=0", "2: Menge[1]=2"));
}

TEST_F(Zuordnungen, MergeTheSumsOfSeveralStepsTargetByTarget)
{
    // Groups 2 and 3 use slot set 0 and group 1 uses slot set 1, so each sum is built in two
    // parts: 2 + 0,25 = 2,25 and 1,5. They are merged to 3,75 under group 1.
    tabelle_.gruppenJeSlotSet = {{0, {2, 3}}, {1, {1}}};
    // Both slots read the same amounts, which shows that sums for different targets are kept
    // apart.
    for (const char* ziel : {"/Rechnung/Summe[1,1]", "/Rechnung/Satz/Steuer[1,1,1]"}) {
        addSlot("/B/Betrag[0,1]", Art::Summe, {nach(ziel), nach(ziel)});
    }
    // The single proposal goes to group 1, whose slot set 1 names "/Anlage/Gewinn". The value
    // still comes from the fixed index 2 of the source, not from the group's number.
    addSlot("/B/Betrag[2,1]", Art::Einmalig, {nach("/Betrieb/Umsatz[1,1]"), nach("/Anlage/Gewinn[1,1]")});
    EXPECT_THAT(vorschlaege(betraege_), ElementsAre("1: Summe[1]=3,75", "1: Steuer[1]=3,75", "1: Gewinn[1]=2"));
}

TEST_F(Zuordnungen, RefuseARuleThatDoesNotFitItsDataOrItsTable)
{
    const auto wirft = [](const char* text) { return ThrowsMessage<std::runtime_error>(HasSubstr(text)); };
    addSlot("/B/Betrag[0,1]", Art::JedeGruppe, {nach("/Rechnung/Summe[1,1]")});

    // Positions count from 0, so an identifier with two indices has only 0 and 1.
    regel_.slots[0].indexPosition = 2;
    EXPECT_THAT([&] { vorschlaege(betraege_); }, wirft("keinen Index an Position 2"));
    // The wrong index position is still set, yet the missing targets are reported: they are looked
    // up first.
    tabelle_.gruppenJeSlotSet = {{7, {1}}};
    EXPECT_THAT([&] { vorschlaege(betraege_); }, wirft("fehlen die Ziele zu 7"));
}

TEST_F(Zuordnungen, NameTheTargetFieldsThatTheyNeed)
{
    addSlot("/B/Name[0,1]", Art::JedeGruppe, {nach("/Kopf/Name[1,1]")});
    // One field is listed twice on purpose; the answer is a set and holds it once.
    regel_.benoetigteZielFelder = parseIdentifikatorListe("/Kopf/Name[1,1];/Kopf/Jahr[1,1];/Kopf/Name[1,1]");
    const auto frage = [&](const char* pfad, const char* wert) {
        DatenImpl daten;
        daten.addWert(Id(pfad, {1, 1}), wert);
        ErgebnisFacade ergebnis;
        // The casts pass the objects under their interface types. This matters wherever a value
        // sits in a boost::any, which gives back its content only as the exact type stored.
        return belege_.getWertParams("ZuordnungBenoetigteZielFelder",
                                     {static_cast<IDaten*>(&daten), static_cast<IErgebnis*>(&ergebnis)});
    };

    EXPECT_EQ(boost::any_cast<IdentifierMenge>(frage("/B/Name", "Lang")).size(), 2);
    // Source data with a finding still get an answer, a set without fields. In the next case,
    // where the data lack the field the rule reads, there is no answer at all.
    EXPECT_THAT(boost::any_cast<IdentifierMenge>(frage("/B/Name", "falsch")), IsEmpty());
    EXPECT_TRUE(frage("/B/Betrag", "1").empty());
}

TEST(Datenuebernahme, CarriesOverWhatFitsTheFormAndHandsBackTheRest)
{
    // Each entry fails for one reason: a bad value, an index out of range, too few indices, an
    // unknown field, or a third identifier argument that is superfluous, absent or not accepted.
    // The entry for "/Betrieb/Umsatz" added below passes with 3 as that argument.
    const IdentifierWerte unpassend{
        {Id("/Kopf/Jahr", {1, 1}), "21"},        {Id("/Kopf/Name", {2, 1}), "a"}, {Id("/Kopf/Name", {1}), "a"},
        {Id("/Kopf/Name", {1, 1}, 1), "a"},      {Id("/Kopf/x", {1, 1}), "a"},    {Id("/Betrieb/Umsatz", {1, 1}), "1"},
        {Id("/Betrieb/Umsatz", {1, 1}, 4), "1"},
    };
    DatenImpl speicher;
    for (const auto& [identifier, wert] : unpassend) {
        speicher.addWert(identifier, wert);
    }
    speicher.addWert(Id("/Kopf/Name", {1, 1}), "Lang");
    speicher.addWert(Id("/Betrieb/Umsatz", {2, 1}, 3), "5");

    IDaten* daten = &speicher;
    // A variable gives the null pointer its interface type, which a bare nullptr would not have.
    IDefdatenSteuernummer* defdaten = nullptr;
    IdentifierWerte abgelehnt;
    const auto passend = ElementsAre("1: Umsatz[2]=5", "1: Name[1]=Lang");
    EXPECT_THAT(
        alsZeilen(testform::datenart().getWertParams("DatenuebernahmeInnerhalbVonVZ", {daten, defdaten, &abgelehnt})),
        passend);
    // Equality in both directions: nothing that fits was handed back, and nothing unfit was lost.
    EXPECT_EQ(abgelehnt, unpassend);
    // The same map is passed twice and still holds the seven entries of the first call, and the
    // proposals remain the same.
    EXPECT_THAT(alsZeilen(testform::datenart().getWertParams("EinfuelldatenAusVorjahr",
                                                             {daten, &abgelehnt, defdaten, &abgelehnt})),
                passend);
}

} // namespace
} // namespace dravikrules_39_0
