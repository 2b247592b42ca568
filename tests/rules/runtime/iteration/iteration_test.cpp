/*
 * Checks which index tuples an IndexIteration yields, in which order, and how the text of a
 * template becomes an occurrence. zustaende runs an iteration to its end and joins the indices of
 * each state, so "12" means index 1, then 2. Where the result depends on the rows or keys present,
 * a Testlauf supplies the run state; the other cases set their bounds by hand.
 */
#include "tests/rules/runtime/testlauf.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

namespace dravikrules_39_0 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Each state as its indices without the Untersachbereich, then its key.
std::vector<std::string> zustaende(const IndexIteration& iteration)
{
    std::vector<std::string> texte;
    for (auto it = iteration.createIterator(); it.hasNext();) {
        const IterationState zustand = it.next();
        std::string text;
        for (const long index : kopiereIndizes(zustand.getIndizes(), 1, 9)) {
            text += index == IndexSchluesselPosition ? zustand.getSchluessel() : std::to_string(index);
        }
        texte.push_back(text);
    }
    return texte;
}

TEST(IndexIteration, VariesTheLastPositionFastest)
{
    EXPECT_THAT(zustaende({{-2, 1, 1}, {-2, 2, 2}}), ElementsAre("11", "12", "21", "22"));
    // A lower bound of 3 above an upper bound of 2 gives no state, whereas an iteration without
    // positions gives exactly one.
    EXPECT_THAT(zustaende({{-2, 1, 3}, {-2, 2, 2}}), IsEmpty());
    EXPECT_THAT(zustaende({{}, {}}), ElementsAre(""));

    // Position 0 is the Untersachbereich, so position 2 is the last one here, and the states 11
    // and 21 drop out.
    const OhneIndex filter(2, 1);
    EXPECT_THAT(zustaende({{-2, 1, 1}, {-2, 2, 2}, &filter}), ElementsAre("12", "22"));
}

TEST(IndexIteration, StillHasAFirstStateWhenItIsEmpty)
{
    // The position with -6 runs over keys, and nothing here supplies any. The first state puts 1
    // in its place.
    const IndexIteration iteration({-2, 2, -6, 1}, {-2, 2, -6, 1});
    EXPECT_THROW(iteration.createIterator().next(), std::runtime_error);
    EXPECT_EQ(iteration.ersterZustand().getIndizes(), (Indizes{-2, 2, 1, 1}));
}

TEST(IndexIteration, NarrowsWithinItsBoundsOnly)
{
    IndexIteration iteration({-2, 1, 1, 5}, {-2, 2, 3, 99});
    // The given indices start at position 1, and 0 leaves a position as it is. The 4 lies outside
    // the bounds 1 to 3, so this is refused; {0, 2} below fixes position 2 at 2.
    EXPECT_FALSE(iteration.beschraenkeAuf(Indizes{0, 4}));
    EXPECT_THROW(iteration.beschraenkeAuf(Indizes{1, 1, 5, 1}), std::out_of_range);
    EXPECT_TRUE(iteration.beschraenkeAuf(Indizes{0, 2}));
    EXPECT_FALSE(iteration.begrenzeObergrenze(2, 1));
    // The new limit 3 lies below the lower bound 5, yet the position keeps 5, as the states "125"
    // and "225" show.
    EXPECT_TRUE(iteration.begrenzeObergrenze(3, 3));
    EXPECT_THAT(zustaende(iteration), ElementsAre("125", "225"));
    EXPECT_THROW(iteration.ersterZustand().getIndex(4), std::out_of_range);
}

TEST(IndexIteration, SkipsAbsentRowsExceptTheFirst)
{
    Testlauf lauf({{"Text@-2@1@3@1", "a"}, {"Text@-2@3@2@1", "b"}});
    lauf.voll([](Controller& c) {
        const IndexBaum& baum = c.getRunState().getIndexBaum();
        // Only Posten 3 of Rechnung 1 and Posten 2 of Rechnung 3 exist. The first Posten of each
        // is yielded all the same, but Rechnung 2 is skipped entirely.
        EXPECT_THAT(zustaende({{-2, 1, 1}, {-2, 3, 5}, baum}), ElementsAre("11", "13", "31", "32"));
        EXPECT_THAT(zustaende({{-2, 2, 1}, {-2, 2, 5}, baum, 0}), ElementsAre("21", "22", "23"));

        IndexIteration klein({-2, 1, 1}, {-2, 1, 100});
        IndexIteration gross({-2, 1, 1}, {-2, 1, 101});
        klein.setzeExistenzpruefung(baum);
        gross.setzeExistenzpruefung(baum);
        // Set afterwards, the check takes hold only beyond 100 rows: bounds of 1 to 100 still
        // yield every state, 1 to 101 just the first and the existing one.
        EXPECT_EQ(zustaende(klein).size(), 100U);
        EXPECT_THAT(zustaende(gross), ElementsAre("11", "13"));
    });
}

TEST(IndexIteration, SkipsNoRowBelowAPositionThatAKeyNames)
{
    Testlauf lauf({{"Rabatt@-2@1@2@3", "1,00"}});
    lauf.voll([&](Controller& c) {
        IndexIteration gross = IndexIteration::ausTemplate(lauf.feld(R"(Rabatt@-2@1@-4@1-101#"k")"), {});
        gross.setzeExistenzpruefung(c.getRunState().getIndexBaum());
        // The key leaves open which Posten is meant, so Rabatt 3, present under Posten 2, has to
        // stay; Rabatt 1 stays as the first.
        EXPECT_THAT(zustaende(gross), ElementsAre("1-41", "1-43"));
    });
}

TEST(IndexIteration, RunsOverTheKeysOfEachParent)
{
    Testlauf lauf({{"Stufe@-2@1@1@1", "voll"}, {"Stufe@-2@1@2@1", "halb"}, {"Stufe@-2@2@1@1", "frei"}});
    lauf.voll([](Controller& c) {
        const RunState& run = c.getRunState();
        // The keys come sorted within their Rechnung, halb before voll although voll is in the
        // earlier row. Rechnung 3 has no key and yields nothing.
        EXPECT_THAT(zustaende({{-2, 1, -6, 1}, {-2, 3, -6, 2}, {"/Rechnung/Satz"}, run, &run.getIndexBaum()}),
                    ElementsAre("1halb1", "1voll1", "2frei1"));
    });
}

TEST(RtIdentifierTemplate, ReadsItsTextForm)
{
    const Formmodell& modell = testform::validierung().getModell();
    const auto vorlage = RtIdentifierTemplate::parse(modell, " Steuer@-2@e@-4@1 ->Kurz#Art@-2@e@1");
    // Each "e" takes its index from the state, here 3, both in the identifier and in the field
    // after "#" that supplies the key.
    const Vorkommen vorkommen = fromTemplate(vorlage, IterationState({-2, 3}));
    EXPECT_EQ(alsIdentifier(vorkommen),
              RtInternalIdentifier("Steuer", {3, -4, 1}, -2, "", SemanticIndexSpec({"Art", {3, 1}})));
    EXPECT_EQ(vorkommen.kategorie, "Kurz");

    // The range 1-5 can be parsed but does not name a single occurrence, so the error comes only
    // from fromTemplate.
    EXPECT_THROW(fromTemplate(RtIdentifierTemplate::parse(modell, "Text@-2@1@1-5@1"), {}), std::invalid_argument);
    EXPECT_THROW(RtIdentifierTemplate::parse(modell, "Text@-3@1"), boost::bad_lexical_cast);
    EXPECT_THROW(RtIdentifierTemplate::parse(modell, "Unbekannt@-2@1"), std::invalid_argument);
}

} // namespace
} // namespace dravikrules_39_0
