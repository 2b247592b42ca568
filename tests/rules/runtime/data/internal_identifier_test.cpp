/*
 * Pins the ordering, matching and completion rules of internal identifiers, where an index of 0
 * marks an open position. Each case compares small literals, so a failure points at one rule.
 */
#include "rules/runtime/data/internal_identifier.h"

#include <gtest/gtest.h>

namespace dravikrules_39_0 {
namespace {

using Id = RtInternalIdentifier;

TEST(RtInternalIdentifier, OrdersByShapeBeforePathAndIgnoresTheCategory)
{
    // The shorter path wins although its index 9 is larger; in the next line the indices 1,1 and
    // 1,2 decide before the paths are looked at.
    EXPECT_LT(Id("ZZ", {9}), Id("AAA", {1}));
    EXPECT_LT(Id("B", {1, 1}), Id("A", {1, 2}));
    EXPECT_LT(Id("A", {-4}, -2, "", SemanticIndexSpec(Id("K", {1}))), Id("A", {-4}, -2, "", SemanticIndexSpec("k")));
    EXPECT_EQ(Id("A", {1}, -2, "Kategorie"), Id("A", {1}));
}

TEST(RtInternalIdentifier, FillsOnlyOpenPositions)
{
    const Id kandidat("A", {1, 5}, 3);
    EXPECT_EQ(Id("A", {1, 0}, 0).konkretisiere(kandidat), kandidat);
    EXPECT_EQ(Id("A", {2, 0}, 0).konkretisiere(kandidat), std::nullopt);
    EXPECT_EQ(Id("A", {1, 0}, 2).konkretisiere(kandidat), std::nullopt);
    // The known indices agree, but three positions cannot be completed from a candidate with two.
    EXPECT_EQ(Id("A", {1, 5, 0}, 3).konkretisiere(kandidat), std::nullopt);
}

TEST(RtInternalIdentifier, MatchesAnOpenIndexOnlyWhereOneOccurrenceIsAllowed)
{
    EXPECT_TRUE(Id("A", {1, 0}, 0).passtAufMuster(Id("A", {1, 7}, 2)));
    EXPECT_FALSE(Id("A", {1, 1}).passtAufMuster(Id("A", {1, 0})));
    // The limits apply by position: the open second index may match because its maximum is 1,
    // while the open first index below has maximum 9 and fails.
    EXPECT_TRUE(Id("A", {1, 1}).passtMitMaxIndices(Id("A", {1, 0}), Indizes{9, 1}));
    EXPECT_FALSE(Id("A", {1, 1}).passtMitMaxIndices(Id("A", {0, 1}), Indizes{9, 1}));
}

TEST(RtInternalIdentifier, NamesItsEnclosingGroup)
{
    EXPECT_EQ(Id("C", {1, 2, 3}, 4).elternIdentifier("/A/B/C"), Id("/A/B", {1, 2}, 4));
    EXPECT_EQ(Id("C", {7}).elternIdentifier("/A/C"), Id("/A", {7}));
    EXPECT_EQ(Id("/A", {1}).elternIdentifier("/A"), std::nullopt);
}

} // namespace
} // namespace dravikrules_39_0
