/*
 * Pins how values keyed by external identifiers are stored, walked in order and printed as paths,
 * and how index lists are sliced. Every test builds its own data, so none depends on another.
 */
#include "rules/runtime/data/daten.h"

#include <gmock/gmock.h>

namespace dravikrules_39_0 {
namespace {

using Id = RtExternalIdentifier;

TEST(DatenImpl, KeepsFirstValuesInIdentifierOrder)
{
    DatenImpl daten;
    daten.addWert(Id("B", {1}), "e");
    daten.addWert(Id("A", {1, 3}, 1), "d");
    daten.addWert(Id("A", {1, 2}, 1), "c");
    daten.addWert(Id("A", {1, 0}), "b");
    daten.addWert(Id("A", {1}), "a");
    // The first value for an identifier wins, so the loop below must read "a" here.
    daten.addWert(Id("A", {1}), "dropped");

    std::string werte;
    for (auto it = daten.createIterator(); it->hasNext(); it->next()) {
        werte += it->getWert();
    }
    EXPECT_EQ(werte, "abcde");
    EXPECT_EQ(daten.getWert(Id("A", {1, 2}, 1)), "c");
    EXPECT_EQ(daten.getWert(Id("A", {1, 2})), "");
}

TEST(DatenImpl, WritesInnerIndicesOnlyWhenEveryLevelHasOne)
{
    const DatenImpl daten;
    EXPECT_EQ(daten.getPfad(Id("A/B/C", {1, 2, 3})), "/[]/A[1]/B[2]/C[3]");
    // With two indices for three levels, the first and last level take them and the middle bracket
    // stays empty.
    EXPECT_EQ(daten.getPfad(Id("A/B/C", {1, 3})), "/[]/A[1]/B[]/C[3]");
    EXPECT_EQ(daten.getPfad(Id("A", {5}, 0)), "/[0]/A[5]");
}

TEST(Indizes, AreSlicedWithOrWithoutPadding)
{
    const Indizes quelle{5, 6, 7};
    EXPECT_EQ(teilePfadIndizes(quelle, 1, 5), (Indizes{6, 7, 0, 0}));
    EXPECT_EQ(teilePfadIndizes(quelle, 3, 5), Indizes());
    // Starting exactly at the size gives an empty slice; one step further throws here, while
    // kopiereIndizes just returns an empty list.
    EXPECT_THROW(teilePfadIndizes(quelle, 4, 5), std::invalid_argument);
    EXPECT_EQ(kopiereIndizes(quelle, 1, 5), (Indizes{6, 7}));
    EXPECT_EQ(kopiereIndizes(quelle, 4, 5), Indizes());
    EXPECT_LT(quelle, (Indizes{5, 7}));
}

} // namespace
} // namespace dravikrules_39_0
