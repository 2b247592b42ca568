/*
 * Covers the identifiers that address a value, the block that stores values under them, and the
 * wrapper through which the rules read that block. An identifier joins a path, a list of indices
 * and an optional further number, and the block sorts by all three. Field names are turned into
 * identifiers through the metadata, so setters such as setOrdNrArt and plain addWert calls can
 * reach the same value.
 */
#include "plugin/base/data/metadaten.h"
#include "plugin/validation/daten_wrapper.h"
#include "tests/plugin/fixture.h"

#include <climits>

namespace zaro::qir2 {
namespace {

using Id = QIRIdentifier;
using PayloadBlock = PluginTest;

TEST(QIRIdentifier, HasTwoTextForms)
{
    // The indexed form puts the last index on the last step and the first on the first, with * for
    // steps that have none: {2, 4} on three steps gives 2, *, 4. The short form keeps the last
    // step with the first and last index, so {1, 2, 3} becomes 1.3. A negative index turns into 0,
    // INT_MIN after the @ into -2, and text before the first slash is dropped.
    const struct {
        Id identifier;
        const char* indexed;
        const char* erkl;
    } cases[] = {
        {{"/USt2A/Ber/Kz", {1, 2, 3}, 0}, "/USt2A[1]/Ber[2]/Kz[3]", "Kz/1.3@0"},
        {{"/USt2A/Ber/Kz", {4}}, "/USt2A[*]/Ber[*]/Kz[4]", "Kz/4.4"},
        {{"/USt2A/Ber/Kz", {2, 4}, INT_MIN}, "/USt2A[2]/Ber[*]/Kz[4]", "Kz/2.4@-2"},
        {{"vorn/A/B", {-5, 6, 7}}, "/A[0]/B[7]", "B/0.7"},
        {{"Kz", {1}}, "", "Kz/1.1"},
    };
    for (const auto& [identifier, indexed, erkl] : cases) {
        EXPECT_EQ(toIndexedPath(identifier), indexed);
        EXPECT_EQ(toErklPfad(identifier), erkl);
    }
}

TEST_F(PayloadBlock, IdentifiersComeFromPathsAndFieldNames)
{
    // A field name yields one index per path step, here three, whereas fromPfad with false yields
    // two for the same depth. A null path counts as empty, but an empty index list is refused.
    EXPECT_EQ(feld("Bescheid"), Id("/Vorsatz/Rueckuebermittlung/Bescheid", {1, 1, 1}));
    EXPECT_EQ(Id::fromPfad("/A/B/C", false), Id("/A/B/C", {1, 1}));
    EXPECT_EQ(Id(nullptr), Id("", {1, 1}));
    EXPECT_THROW(Id("/A", {}), std::invalid_argument);
    EXPECT_THAT([&] { feld("X"); }, testing::ThrowsMessage<std::runtime_error>(
                                        "Es liegen keine entsprechenden Meta-Informationen zum Feld \"X\" vor: "
                                        "Meta-Informationen zum Feld \"X\" koennen nicht geladen werden"));
}

TEST_F(PayloadBlock, KeepsTheLastValueInIdentifierOrder)
{
    // Values are added roughly backwards so that the order must come from the identifiers. The
    // path decides first, then the optional number, then the indices: "c" with number 0 follows
    // "b" although its indices {1, 1} are lower than {1, 2}.
    block.addWert(Id("/B/X", {1, 1}), "d");
    block.addWert(Id("/A/X", {1, 1}, 0), "c");
    block.addWert(Id("/A/X", {1, 2}), "replaced");
    block.addWert(Id("/A/X", {1, 2}), "b");
    EXPECT_FALSE(block.addWertWennNeu(Id("/A/X", {1, 2}), "dropped"));
    EXPECT_TRUE(block.addWertWennNeu(Id("/A/X", {1}), "a"));

    std::string werte;
    for (auto it = block.createPrintIterator(); it->hasNext(); it->next()) {
        werte += it->getWert();
    }
    EXPECT_EQ(werte, "abcd");
    EXPECT_TRUE(block.hatAbschnitt("B"));
    // X occurs only as the last step of a path, which names a field and not a section.
    EXPECT_FALSE(block.hatAbschnitt("X"));
    EXPECT_THROW(block.getWert(rules::RtExternalIdentifier("/A/X", {})), std::invalid_argument);
}

TEST_F(PayloadBlock, TaxNumberGivesWayToTheReference)
{
    block.setStNr("nummer");
    block.addWert(feld("Ordnungsbegriff"), "begriff");
    block.setOrdNrArt("S");
    EXPECT_EQ(block.StNr(), "nummer");
    // Writing the field directly has the same effect as setOrdNrArt: with type O, StNr() answers
    // with the reference.
    block.addWert(feld("OrdNrArt"), "O");
    EXPECT_EQ(block.StNr(), "begriff");

    // The plain base data knows no form, so the type is stored under a general path.
    QIRErklDaten plain;
    plain.setOrdNrArt("S");
    EXPECT_EQ(plain.getWert(Id("/Vorsatzdat/Vorsatzdaten/ordNrArt", {1, 1})), "S");
}

TEST_F(PayloadBlock, TakesOnePrivateNumberForAValue)
{
    block.addPrivateKennnummer(Id("/A", {1}), "first");
    // The second number is refused even though the identifier is the same, and the first one
    // stays.
    EXPECT_THROW(block.addPrivateKennnummer(Id("/A", {1}), "second"), PrivateKennnummerFehler);
    EXPECT_EQ(block.getPrivateKennnummer(Id("/A", {1})), "first");
    EXPECT_EQ(block.getPrivateKennnummer(Id("/A", {2})), "");
}

TEST_F(PayloadBlock, DumpShowsNoValues)
{
    QIRNutzdatenListe& liste = setBlocks({"1"});
    liste.at(0).addWert(Id("/A/B", {1, 2}), "geheim");
    liste.dump();
    // The list of lines is exact, so an additional line showing the stored value would fail.
    EXPECT_THAT(host.lines,
                ElementsAre("2 QIRNutzdatenListe  Nutzdatenliste mit 1 Nutzdatensaetzen:",
                            "1 QIRNutzdatenListe  - 1. Nutzdatensatz:", StartsWith("2 QIREErklDaten  Nutzdaten eines"),
                            "1 QIRDaten  Nutzdaten mit 1 Feldern.",
                            "1 QIRDaten  /A/B (1, 2), Usb: -2, Index Lieferung: DEFAULT"));
}

TEST_F(PayloadBlock, WrapperFillsContainersAndRefusesValues)
{
    block.addWert(feld("StNr"), "1");
    QIRErklDatenWrapper wrapper(block, meta);
    // The block has no value for the container /Vorsatz; the wrapper answers "x" in its place. The
    // iterator below still starts with the real value.
    EXPECT_EQ(wrapper.getWert(Id("/Vorsatz", {1})), "x");
    EXPECT_EQ(wrapper.getWert(feld("StNr")), "1");
    EXPECT_EQ(wrapper.createIterator()->getWert(), "1");
    EXPECT_THROW(wrapper.addWert(feld("StNr"), "2"), std::runtime_error);
}

} // namespace
} // namespace zaro::qir2
