/*
 * Checks how StandardSorter rearranges repeated groups. rechnung reads a short XML text into data,
 * which then moves through the sorter by unique_ptr and is compared as a list of entries. Sorting
 * shows in the indices: a group gets a new number, and what lies below it follows. sortiert also
 * demands that no finding arises, so the test with faulty data calls the sorter itself.
 */
#include "rules/runtime/sorting/sorter.h"
#include "tests/rules/runtime/dxml/gelesen.h"
#include "tests/rules/testform.h"

#include <gmock/gmock.h>

namespace dravikrules_39_0 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Id = RtExternalIdentifier;

std::unique_ptr<IDaten> rechnung(const std::string& inhalt)
{
    // The data is moved out of the temporary Gelesen and so outlives it.
    return Gelesen("<T version='1'><Rechnung>" + inhalt + "</Rechnung></T>").daten;
}

std::vector<std::string> sortiert(std::unique_ptr<IDaten> daten)
{
    ErgebnisFacade ergebnis;
    daten = StandardSorter(testform::validierung()).sortiere(std::move(daten), ergebnis, nullptr);
    EXPECT_THAT(ergebnis.getEintraege(), IsEmpty());
    return eintraegeVon(*daten);
}

TEST(StandardSorter, OrdersByEachSortFieldInTurn)
{
    // Betrag decides first, larger before smaller and as a number: 10,00 precedes 9,00, and the
    // row without one comes last. Among the three equal amounts Text decides, "a" before "B" and
    // "b", whose rows stay in their given order. This gives 5, 4, 2, 3, 1.
    const auto eintraege = sortiert(rechnung("<Posten><Menge>1</Menge><Text>a</Text></Posten>"
                                             "<Posten><Menge>2</Menge><Betrag>9,00</Betrag><Text>B</Text></Posten>"
                                             "<Posten><Menge>3</Menge><Betrag>9,00</Betrag><Text>b</Text></Posten>"
                                             "<Posten><Menge>4</Menge><Betrag>9,00</Betrag><Text>a</Text></Posten>"
                                             "<Posten><Menge>5</Menge><Betrag>10,00</Betrag></Posten>"));
    std::string mengen;
    for (const std::string& eintrag : eintraege) {
        // Each Menge is a single digit, so the last character of its entry identifies the original
        // row.
        mengen += eintrag.find("Menge") != std::string::npos ? eintrag.substr(eintrag.size() - 1) : "";
    }
    EXPECT_EQ(mengen, "54231");
}

TEST(StandardSorter, MovesAGroupWithAllThatItHolds)
{
    // The second Posten becomes the first because it has a Betrag; the other becomes number 2
    // together with its Teil and Rabatt entries. Within it, Teil is sorted by number, 9,5 before
    // 10, while the two Rabatt values keep their order.
    auto daten = rechnung("<Posten><Teil><Anteil>10</Anteil></Teil><Teil><Anteil>9,5</Anteil></Teil>"
                          "<Rabatt>2,00</Rabatt><Rabatt>1,00</Rabatt></Posten>"
                          "<Posten><Betrag>1,00</Betrag></Posten>");
    // A value on the group itself has to move with the group as well.
    daten->addWert(Id("/Rechnung/Posten", {1, 1}), "X");
    // The lone Posten 4 is renumbered to 1, but Rechnung 3 keeps its number.
    daten->addWert(Id("/Rechnung/Posten/Text", {3, 4, 1}), "Luecke");
    daten->addWert(Id("/Anlage/Gewinn", {1, 1}, 1), "5");
    daten->addWert(Id("/Anlage/Gewinn", {1, 1}, 2), "6");
    EXPECT_THAT(sortiert(std::move(daten)),
                ElementsAre("/[1]/Anlage[1]/Gewinn[1]=5", "/[2]/Anlage[1]/Gewinn[1]=6", "/Rechnung[1]/Posten[2]=X",
                            "/Rechnung[1]/Posten[1]/Betrag[1]=1,00", "/Rechnung[1]/Posten[2]/Rabatt[1]=2,00",
                            "/Rechnung[1]/Posten[2]/Rabatt[2]=1,00", "/Rechnung[1]/Posten[2]/Teil[1]/Anteil[1]=9,5",
                            "/Rechnung[1]/Posten[2]/Teil[2]/Anteil[1]=10", "/Rechnung[3]/Posten[1]/Text[1]=Luecke"));
}

TEST(StandardSorter, HandsBackFaultyDataAndThatOfAFormWithoutSortFields)
{
    const DatenartBeschreibung datenart{.vz = 2021};
    // The pairs below hold references, so this object has to live as long as they are used.
    const MetaDatenartVZApp ohneSortierung({datenart});
    // "viel" is not a number. The form that sorts reports it once; the form without sort fields
    // reports nothing.
    const std::pair<const IMetaDataValidierung&, std::size_t> faelle[] = {{testform::validierung(), 1},
                                                                          {ohneSortierung.getMetaDataValidierung(), 0}};
    for (const auto& [meta, anzahlFehler] : faelle) {
        auto daten = rechnung("<Posten><Betrag>viel</Betrag></Posten>");
        // The address is noted before the move, so the comparison shows that the very same object
        // comes back.
        const IDaten* gegeben = daten.get();
        ErgebnisFacade ergebnis;
        EXPECT_EQ(StandardSorter(meta).sortiere(std::move(daten), ergebnis, nullptr).get(), gegeben);
        EXPECT_EQ(ergebnis.getEintraege().size(), anzahlFehler);
    }
}

} // namespace
} // namespace dravikrules_39_0
