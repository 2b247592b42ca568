#include "rules/meta/datenart/meta_datenart.h"
#include "rules/runtime/data/daten.h"
#include "tests/rules/testform.h"

#include <gmock/gmock.h>

namespace dravikrules_39_0 {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

template <typename Entity>
const Entity* suche(std::string_view schluessel, const std::string& name)
{
    return boost::any_cast<const Entity*>(testform::datenart().getWertParams(schluessel, {name}));
}

TEST(MetaDatenartVZApp, AnswersItsDescription)
{
    const MetaDatenartVZApp& datenart = testform::datenart();
    EXPECT_EQ(datenart.getName(), "probe_Test_2021_39.1.1");
    EXPECT_EQ(wertAls<std::string>(datenart, "VZ"), "2021");
    EXPECT_EQ(wertAls<long>(datenart, "MaxAnzahlUSB"), 3);
    EXPECT_EQ(wertAls<DatumZeit>(datenart, "VZFuerDatumsErgaenzung"), datumAus(1, 1, 2021));
    EXPECT_EQ(wertAls<std::vector<const IMetaContainer*>>(datenart, "ContainerListe").at(1)->getName(), "Rechnung");
    EXPECT_TRUE(datenart.getWert("AppVersion").empty());
    EXPECT_EQ(boost::any_cast<std::string>(datenart.getWertParams("Datenart", {1, 2})), "Test");
    EXPECT_THROW(datenart.getWert("vz"), SchluesselNichtDefiniertException);
}

TEST(MetaDatenartVZApp, StoresEachKeyAsExactlyItsType)
{
    const std::type_info& text = typeid(std::string);
    const std::type_info& schalter = typeid(bool);
    const std::pair<std::string_view, const std::type_info&> typen[] = {
        {"Datenart", text},
        {"LangName", text},
        {"VZ", text},
        {"VZFuerDatumsErgaenzung", typeid(DatumZeit)},
        {"Anwendung", text},
        {"Version", text},
        {"DRVersion", text},
        {"BranchUrsprung", text},
        {"Dezimaltrenner", typeid(char)},
        {"VZbasiert", schalter},
        {"ContainerListe", typeid(std::vector<const IMetaContainer*>)},
        {"ApplikationsBedingungen", typeid(std::set<std::string>)},
        {"MaxAnzahlUSB", typeid(long)},
        {"DRServletname", text},
        {"DRHostname", text},
        {"Feldnamen_Eindeutig", schalter},
        {"MitOberflaeche", schalter},
        {"Teilgenerierung", schalter},
        {"Jahressteuer", schalter},
        {"XMLReader", typeid(const IXMLReader*)},
        {"XMLWriter", typeid(const IXMLWriter*)},
        {"SortInfo", typeid(SortInfo)},
        {"IndexFields", schalter},
        {"dXMLRootGroupLevelAsRoot", schalter},
        {"dXMLRootElementName", text},
        {"dXMLSchemaSpecificationVersion", text},
        {"DVLNamespace", text},
        {"AnhaengeVersion", text},
        {"AnhaengeNamespace", text},
    };
    for (const auto& [schluessel, typ] : typen) {
        EXPECT_EQ(testform::datenart().getWert(schluessel).type(), typ) << schluessel;
    }
}

TEST(MetaDatenartVZApp, ListsTheMappingKeysOfItsRole)
{
    const DatenartBeschreibung ziel{.zieldatenart = true, .vz = 2021};
    const DatenartBeschreibung quelle{.quelldatenart = true, .vz = 2021};
    EXPECT_EQ(MetaDatenartVZApp({quelle}).getSchluessel().size(), 43);
    EXPECT_EQ(MetaDatenartVZApp({ziel}).getSchluessel().size(), 41);

    const MetaDatenartVZApp& datenart = testform::datenart();
    EXPECT_EQ(datenart.getSchluessel().size(), 38);
    EXPECT_TRUE(datenart.getWert("ZielDatenart").empty());
    const auto nurFuerQuellen = ThrowsMessage<std::runtime_error>(HasSubstr("darf nur fuer Quelldatenarten"));
    EXPECT_THAT([&] { datenart.getWert("ZuordnungReferenzierteQuellfelder"); }, nurFuerQuellen);
    EXPECT_THAT([&] { datenart.getWertParams("ZuordnungEinfuelldaten", {}); }, nurFuerQuellen);
}

TEST(MetaDatenartVZApp, FindsEntitiesByName)
{
    const IMetaFeld* ort = suche<IMetaFeld>("MetaFeld", "/Kopf/Adresse/Ort");
    ASSERT_NE(ort, nullptr);
    EXPECT_EQ(suche<IMetaFeld>("MetaFeld", "Ort"), ort);
    EXPECT_EQ(suche<IMetaFeld>("MetaFeldEindeutig", "Ort"), ort);
    EXPECT_EQ(suche<IMetaFeld>("MetaFeldEindeutig", "/Kopf/Adresse/Ort"), nullptr);
    EXPECT_EQ(suche<IMetaContainer>("MetaContainer", "/Kopf/Adresse")->getName(), "Adresse");
    EXPECT_EQ(suche<IMetaRegel>("MetaRegel", "OrtFehlt"), suche<IMetaRegel>("MetaRegel", "/Kopf/Adresse/OrtFehlt"));
    EXPECT_EQ(wertAls<const IMetaFeld*>(*suche<IMetaRegel>("MetaRegel", "OrtFehlt"), "Fehlerfeld"), ort);
}

TEST(MetaDatenartVZApp, RefusesWrongParameters)
{
    DatenImpl speicher;
    ErgebnisFacade sammler;
    IDaten* daten = &speicher;
    IErgebnis* ergebnis = &sammler;
    const struct {
        const char* schluessel;
        MetaParameter parameter;
        const char* text;
    } faelle[] = {
        {"MetaContainer", {}, "Anzahl der Parameter muss 1 sein"},
        {"MetaContainer", {1}, "(erwartet: std::string als Pfadname)."},
        {"SortedData", {daten}, "at least 2 parameters"},
        {"SortedData", {ergebnis, ergebnis}, "The first parameter"},
        {"SortedData", {daten, daten}, "The second parameter"},
        {"SortedData", {daten, ergebnis, 1}, "The third parameter"},
        {"EinfuelldatenAusVorjahr", {daten, 1, 1}, "Parameter muss 4 sein"},
        {"EinfuelldatenAusVorjahr", {daten, {}, 1, 1}, "duerfen nicht null sein."},
        {"DatenuebernahmeInnerhalbVonVZ",
         {daten, 1, 1},
         "Der zweite zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ IDefdatenSteuernummer sein."},
    };
    for (const auto& fall : faelle) {
        EXPECT_THAT([&] { testform::datenart().getWertParams(fall.schluessel, fall.parameter); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(fall.text)));
    }
    EXPECT_THAT([] { testform::datenart().getWert("MetaFeldEindeutig"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("'KEY_MetaFeldUnique' muss ein Parameter angegeben")));
}

TEST(MetaDatenartVZApp, HandsBackSortedData)
{
    IDaten* daten = new DatenImpl;
    daten->addWert(RtExternalIdentifier("/Rechnung/Posten/Betrag", {1, 1, 1}), "1,00");
    daten->addWert(RtExternalIdentifier("/Rechnung/Posten/Betrag", {1, 2, 1}), "2,00");
    ErgebnisFacade ergebnis;

    const std::unique_ptr<const IDaten> sortiert(boost::any_cast<const IDaten*>(
        testform::datenart().getWertParams("SortedData", {daten, static_cast<IErgebnis*>(&ergebnis)})));
    EXPECT_EQ(sortiert->getWert(RtExternalIdentifier("/Rechnung/Posten/Betrag", {1, 1, 1})), "2,00");
}

} // namespace
} // namespace dravikrules_39_0
