#include "rules/meta/datenart/pflichtfelder.h"
#include "tests/rules/testform.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>

namespace dravikrules_39_0 {
namespace {

using Id = RtExternalIdentifier;
using Intern = RtInternalIdentifier;
using testing::ElementsAre;
using testing::IsEmpty;

MetaLokalePflichtInfo gruppe(std::initializer_list<const char*> ausloeser, const char* pflicht,
                             const char* vordrucke = "")
{
    std::vector<FeldReferenz> felder;
    std::ranges::transform(ausloeser, std::back_inserter(felder), parseFeldReferenz);
    return {testform::validierung(), felder, {parseFeldReferenz(pflicht)}, vordrucke, "0-0"};
}

InterneIdentifierMenge pflichtFuer(const MetaLokalePflichtInfo& info, const InterneIdentifierMenge& eingabe)
{
    InterneIdentifierMenge ausgabe;
    info.pruefe(eingabe, KeinUntersachbereich, ausgabe);
    return ausgabe;
}

TEST(FeldReferenz, TakesOpenPositionsFromTheIteration)
{
    const Indizes tupel{7, 8};
    EXPECT_EQ(parseFeldReferenz("F[3]").alsIdentifier(tupel, 4), Intern("F", {3}));
    EXPECT_EQ(parseFeldReferenz("F[2][3]").alsIdentifier(tupel, 4), Intern("F", {3}));
    EXPECT_EQ(parseFeldReferenz("F[-1][-1,2,-1]").alsIdentifier(tupel, 4), Intern("F", {7, 2, -1}, 4));
    EXPECT_EQ(parseFeldReferenz("F[-1][1]").alsIdentifier(tupel, 0), Intern("F", {1}));
    for (const char* text : {"", "F", "F[", "F[]", "F[1,]", "F[x][1]"}) {
        EXPECT_THROW(parseFeldReferenz(text), boost::bad_lexical_cast) << text;
    }
}

TEST(MetaLokalePflichtInfo, AppliesWhenTheWholeInputLiesWithinItsTriggers)
{
    const auto info = gruppe({"Betrag[1,0,1]", "Summe[1,1]"}, "Summe[1,1]");
    const Intern summe("Summe", {1, 1});
    EXPECT_THAT(pflichtFuer(info, {Intern("Betrag", {1, 5, 0})}), ElementsAre(summe));
    EXPECT_THAT(pflichtFuer(info, {}), ElementsAre(summe));
    EXPECT_THAT(pflichtFuer(info, {Intern("Betrag", {2, 5, 1})}), IsEmpty());
    EXPECT_THAT(pflichtFuer(info, {summe, Intern("Text", {1, 1, 1})}), IsEmpty());
}

TEST(MetaLokalePflichtInfo, FillsOpenPositionsFromTheInputWithinItsRanges)
{
    const auto info = gruppe({"Betrag[-1,-1,1]", "Menge[0,0,1]"}, "Text[-1,-1,1]", "1-2");
    EXPECT_THAT(pflichtFuer(info, {Intern("Betrag", {2, 4, 1})}), ElementsAre(Intern("Text", {2, 4, 1})));
    EXPECT_THAT(pflichtFuer(info, {Intern("Betrag", {3, 4, 1})}), IsEmpty());
    EXPECT_EQ(pflichtFuer(info, {Intern("Menge", {1, 2, 1}), Intern("Menge", {2, 4, 1})}).size(), 2 * 3);
    EXPECT_THROW(gruppe({}, "Text[1]", "3"), std::invalid_argument);
}

TEST(PflichtFelder, CombineAdditiveGroupsWithTheMandatoryFieldsOfTheContext)
{
    MetaDatenartVZApp datenart(testform::tabellen());
    datenart.setAdditivPflichtfelder({gruppe({"Plz[1,1,1]"}, "Ort[1,1,1]")});
    const auto frage = [&](IdentifierMenge eingabe) {
        return boost::any_cast<IdentifierMenge>(datenart.getWertParams("PflichtFelder", {eingabe}));
    };
    const Id summe1("/Rechnung/Summe", {1, 0});
    const Id summe2("/Rechnung/Summe", {2, 0});

    EXPECT_THAT(frage({Id("Plz", {1, 1, 1})}),
                ElementsAre(Id("/Kopf/Adresse/Ort", {1, 1, 1}), Id("/Kopf/Name", {1, 0})));
    EXPECT_THAT(frage({Id("Text", {2, 1, 1})}), ElementsAre(summe2));
    EXPECT_THAT(frage({Id("Text", {3, 1, 1})}), IsEmpty());
    EXPECT_THAT(frage({Id("Text", {2, 1, 1}), Id("Text", {3, 1, 1})}), ElementsAre(summe1, summe2));
    EXPECT_THAT(frage({Id("BetriebNr", {2, 1}, 3), Id("Umsatz", {2, 1})}),
                ElementsAre(Id("/Betrieb/Umsatz", {2, 0}, 3)));
    EXPECT_THAT(frage({Id("/Kopf/Jahr", {1, 1}), Id("Gewinn", {1, 1}, 1)}),
                ElementsAre(Id("/Kopf/Name", {0, 0}), summe1, summe2));
}

TEST(PflichtFelder, AreTheEmptyValueAfterAnyFailure)
{
    const MetaParameter faelle[] = {
        {},
        {1},
        {IdentifierMenge()},
        {IdentifierMenge{Id("/Kopf", {1})}},
        {IdentifierMenge{Id("Name", {})}},
        {IdentifierMenge{Id("Umsatz", {1, 1}, 1), Id("Gewinn", {1, 1}, 2)}},
    };
    for (const MetaParameter& parameter : faelle) {
        EXPECT_TRUE(testform::datenart().getWertParams("PflichtFelder", parameter).empty());
    }
}

} // namespace
} // namespace dravikrules_39_0
