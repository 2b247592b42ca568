/*
 * Checks how tables of containers, fields and rules are linked into one form model, and what that
 * model then answers. Some tests read the ready-made forms of testform, others feed small tables
 * of their own to Formmodell to get a refusal or an unusual limit. A lookup leads from a path or
 * unique name to an element record, and its meta pointer leads on to an object that answers text
 * keys. The closing tests put the same questions through the validation interface, where a path
 * and a unique name can give different results.
 */
#include "rules/meta/model/formmodell.h"
#include "rules/meta/model/meta_regel.h"
#include "tests/rules/testform.h"

#include <gmock/gmock.h>

namespace dravikrules_39_0 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// The two years differ, so a test can tell from which of them an answer was taken.
constexpr DatenartBeschreibung OhneJahr{.vz = 2019, .vzFuerDatumsErgaenzung = 2000};
constexpr FormatBeschreibung Text = StringFormat{};

TEST(Formmodell, LinksEveryElementToItsPlaceInTheForm)
{
    const Formmodell& modell = testform::validierung().getModell();
    for (std::size_t position = 0; position < modell.getAnzahlElemente(); ++position) {
        const ElementInfo& element = modell.getElement(position);
        EXPECT_EQ(element.position, position);
        // Addresses are compared, not contents: both lookups have to lead to the element stored in
        // the model, since parents and meta objects refer to that same record.
        EXPECT_EQ(modell.finde(element.pfad), &element);
        EXPECT_EQ(modell.finde(element.uniqueName), &element);
        EXPECT_EQ(element.eltern, modell.finde(elternPfad(element.pfad)));
    }

    const FeldInfo& rabatt = *modell.findeFeld("Rabatt");
    EXPECT_EQ(rabatt.abschnitt->pfad, "/Rechnung");
    EXPECT_THAT(rabatt.maxIndices, ElementsAre(3, 5, 3));
    EXPECT_EQ(&rabatt.meta->getInfo(), &rabatt);
    // The typed lookups give null for an element of the other kind, so a caller can probe with
    // them. findeFeldEindeutig is narrower still: it finds nothing for a path, even that of an
    // existing field.
    EXPECT_EQ(modell.findeFeld("/Rechnung"), nullptr);
    EXPECT_EQ(modell.findeContainer("Rabatt"), nullptr);
    EXPECT_EQ(modell.findeFeldEindeutig(rabatt.pfad), nullptr);
}

TEST(Formmodell, RefusesTablesThatContradictThemselves)
{
    // Returns a callable and builds nothing yet, because ThrowsMessage has to run the constructor
    // itself to catch its exception. The inner lambda captures by value and so holds its own
    // copies of the three vectors.
    const auto baue = [](const std::vector<ContainerBeschreibung>& container,
                         const std::vector<FeldBeschreibung>& felder,
                         const std::vector<RegelBeschreibung>& regeln = {}) {
        return [=] { const Formmodell modell({OhneJahr, felder, regeln, container}); };
    };
    const auto nennt = [](const char* name) { return ThrowsMessage<std::logic_error>(HasSubstr(name)); };

    // Parents have to come before their children in the container table: /A is present here, but
    // too late for /A/B.
    EXPECT_THAT(baue({{"/A/B"}, {"/A"}}, {}), nennt("</A/B>"));
    EXPECT_THAT(baue({{"/A"}}, {{"/B/x", Text}}), nennt("</B/x>"));
    EXPECT_THAT(baue({{"/A"}}, {}, {{"/B/r"}}), nennt("</B/r>"));
    // Both fields end in x and give no unique name of their own, so they clash although their
    // paths differ.
    EXPECT_THAT(baue({{"/A"}, {"/B"}}, {{"/A/x", Text}, {"/B/x", Text}}), nennt("<x>"));
    EXPECT_THAT(baue({{"/A"}}, {{"/A/x", Text}, {.pfad = "/A/y", .format = Text, .nummer = 0}}), nennt("</A/y>"));
}

TEST(MetaContainer, AnswersItsMembersAndLimits)
{
    const Formmodell& modell = testform::validierungMitUsbIndexFeldern().getModell();
    const IMetaContainer& satz = *modell.findeContainer("/Rechnung/Satz")->meta;
    const IMetaFeld* stufe = modell.findeFeld("Stufe")->meta;
    using Felder = std::vector<const IMetaFeld*>;

    EXPECT_EQ(satz.getName(), "Satz");
    EXPECT_EQ(wertAls<long>(satz, "MaxIndex"), 3);
    // A key can be known and still hold nothing. MaxUSB gives an empty any, which has to be tested
    // before a cast, while USBIndexFeld further down holds a null pointer of the proper type.
    EXPECT_TRUE(satz.getWert("MaxUSB").empty());
    EXPECT_THAT(wertAls<Felder>(satz, "FelderListe"), ElementsAre(stufe, modell.findeFeld("Steuer")->meta));
    EXPECT_THAT(*wertAls<const Felder*>(satz, "IndexFields"), ElementsAre(stufe));
    EXPECT_EQ(wertAls<const IMetaFeld*>(satz, "USBIndexFeld"), nullptr);

    const IMetaContainer& anlage = *modell.findeContainer("/Anlage")->meta;
    EXPECT_EQ(wertAls<long>(anlage, "MaxUSB"), 3);
    EXPECT_EQ(wertAls<const IMetaFeld*>(anlage, "USBIndexFeld")->getName(), "AnlageNr");
    EXPECT_EQ(wertAls<std::vector<const IMetaRegel*>>(anlage, "RegelListe").at(0)->getName(), "GewinnZuHoch");
}

TEST(MetaContainer, WithoutALimitIsLeftOutOfItsFieldsLimits)
{
    // A limit of 0 stands for no limit. The container still lists it, giving 2, 0, but its field x
    // skips it and appends its own maxZeile, giving 2, 4.
    const ContainerBeschreibung container[] = {{"/A", 2}, {"/A/B", 0}};
    const FeldBeschreibung felder[] = {{.pfad = "/A/B/x", .format = Text, .maxZeile = 4}};
    const Formmodell modell({OhneJahr, felder, {}, container});

    const IMetaContainer& b = *modell.findeContainer("/A/B")->meta;
    EXPECT_TRUE(b.getWert("MaxIndex").empty());
    EXPECT_THAT(wertAls<std::vector<long>>(b, "MaxIndices"), ElementsAre(2, 0));
    EXPECT_THAT(modell.findeFeld("x")->maxIndices, ElementsAre(2, 4));
}

TEST(MetaRegel, ResolvesItsReferencesByFieldNumber)
{
    static constexpr ContainerBeschreibung Container[] = {{"/A"}};
    static constexpr FeldBeschreibung Felder[] = {{"/A/x", Text, "X", 7}, {"/A/y", Text, "Y", 3}};
    // Has to be static, because the constexpr rule table below stores its address.
    static constexpr RefFeldBeschreibung Schluessel{3};
    static constexpr RegelBeschreibung Regeln[] = {{.pfad = "/A/r",
                                                    .regelart = Meldungsart::Hinweis,
                                                    .fehlerfeld = "/A/z",
                                                    .referenzen = {{99},
                                                                   {7, {IndexSemantisch, 1}, 2, "", &Schluessel},
                                                                   {3, {IndexSemantisch, 1}, 0, "k", &Schluessel}}}};
    const Formmodell modell({OhneJahr, Felder, Regeln, Container});
    const MetaDataValidierungIntern validierung(modell);

    using Id = RtInternalIdentifier;
    // Number 99 belongs to no field and is dropped without an error; the others keep their table
    // order. Number 7 is X, and its key reference 3 turns into an identifier for Y with indices 1,
    // 1. In the last entry the text "k" takes precedence over the key reference.
    EXPECT_THAT(validierung.getReferenzierteFeldIdentifier("r"),
                ElementsAre(Id("X", {IndexSemantisch, 1}, 2, "", SemanticIndexSpec(Id("Y", {1, 1}))),
                            Id("Y", {IndexSemantisch, 1}, 0, "", SemanticIndexSpec("k"))));
    EXPECT_THAT(validierung.getReferenzierteFeldIdentifier("s"), IsEmpty());

    const IMetaRegel& regel = *modell.findeRegel("/A/r")->meta;
    EXPECT_EQ(wertAls<std::string>(regel, "Regelart"), "Hinweis");
    EXPECT_EQ(wertAls<MetaRegel::RefFelder>(regel, "RefFelder").at("").size(), 2);
    // The rule names /A/z, which the model lacks. Building the model still succeeds, and the gap
    // shows only here as a null pointer.
    EXPECT_EQ(wertAls<const IMetaFeld*>(regel, "Fehlerfeld"), nullptr);
    EXPECT_TRUE(regel.getWertKopie("RefVordrucke").empty());
    EXPECT_THAT([&] { regel.getWert("Vordruck"); },
                ThrowsMessage<SchluesselNichtDefiniertException>(
                    "Unbekannter Schluessel 'Vordruck' beim Zugriff auf die Metadatenschnittstelle."));
}

TEST(MetaDataValidierung, TellsPathsFromUniqueNames)
{
    const IMetaDataValidierung& meta = testform::validierung();
    EXPECT_EQ(meta.getPfadName("Ort"), "/Kopf/Adresse/Ort");
    EXPECT_EQ(meta.getPfadName("/Kopf"), "/Kopf");
    EXPECT_EQ(meta.getUniqueName("/Kopf/Adresse/Ort"), "Ort");
    EXPECT_EQ(meta.getUniqueName("/Kopf"), "/Kopf");
    // Umsatz lies in /Betrieb and shares its limit of 3 when asked by unique name. Asked by its
    // path, the same field reports no limit, so callers have to pass the unique name for fields.
    EXPECT_EQ(meta.getMaxUSB("Umsatz"), 3);
    EXPECT_EQ(meta.getMaxUSB("/Betrieb"), 3);
    EXPECT_EQ(meta.getMaxUSB("/Betrieb/Umsatz"), KeinUntersachbereich);
    EXPECT_EQ(meta.getMaxZeile("/Kopf/Notiz"), 0);
    // Child containers are listed by path, child fields by unique name. A field has no children
    // and gives an empty list, not an error.
    EXPECT_THAT(meta.getUnterelemente("/Rechnung"), ElementsAre("/Rechnung/Posten", "/Rechnung/Satz", "Summe"));
    EXPECT_THAT(meta.getUnterelemente("Summe"), IsEmpty());

    const auto wirft = [](const char* text) { return ThrowsMessage<std::invalid_argument>(text); };
    EXPECT_THAT([&] { meta.getPfadName("/Kopf/Name"); }, wirft("Container </Kopf/Name> in Regelmenge nicht definiert"));
    EXPECT_THAT([&] { meta.getValidierung("/Kopf/Name"); }, wirft("Feld </Kopf/Name> in Regelmenge nicht definiert"));
    EXPECT_THAT([&] { meta.getUniqueName("x"); }, wirft("Feld <x> in Regelmenge nicht definiert"));
    EXPECT_THAT([&] { meta.getFeld("x"); }, wirft("The set of fields does not contain <x>."));
}

TEST(MetaDataValidierung, HasATaxYearOnlyWhereTheDataKindIsBasedOnOne)
{
    EXPECT_EQ(testform::validierung().getVZZahl(), 2021);
    EXPECT_THROW(testform::validierung().getAppVersion(), boost::bad_any_cast);
    // The answer is vzFuerDatumsErgaenzung, not the 2019 held in vz.
    EXPECT_EQ(MetaDatenartVZApp({OhneJahr}).getMetaDataValidierung().getVZZahl(), 2000);

    const DatenartBeschreibung zuFrueh{.vz = 1399};
    // The year is checked during construction, before anything is asked of the object.
    EXPECT_THROW(MetaDatenartVZApp({zuFrueh}), std::out_of_range);
}

} // namespace
} // namespace dravikrules_39_0
