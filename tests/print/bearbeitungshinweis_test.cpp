/*
 * Checks what the Bearbeitungshinweis element adds to a print line. The helper render sets the
 * attributes by name, as text, and draws into a container that the test owns; the tests then pick
 * single parts of the drawn box by index, or look at the errors of the fake host.
 */
#include "print/bearbeitungshinweis.h"
#include "tests/print/fixture.h"

namespace zaro::print2 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

void render(DruckZeile& container, const Texte& attributes)
{
    struct Leaf final : output::pdf::OutputNode {
        void renderChildren(DruckZeile&) override {}
    } node;
    ustt93::XMLHaruDruckUStT93Bearbeitungshinweis element;
    for (const auto& [name, value] : attributes) {
        element.setAttribute(name, value);
    }
    element.render(container, node);
}

TEST(Bearbeitungshinweis, DrawsThreeRectanglesAndFourTexts)
{
    DruckZeile container;
    render(container, {{"xpos", "13"}, {"titel", "T"}, {"vermerk", "V"}, {"breitevermerk", "50"}});

    const auto& box = dynamic_cast<const DruckZeile&>(*container.elemente.at(0));
    EXPECT_EQ(box.position, (DruckPosInfo{13, 0}));
    // Three rectangles of four lines each and four texts make 3 * 4 + 4 = 16, so index 10 lies in
    // the third rectangle and index 15 is the last text.
    ASSERT_EQ(box.elemente.size(), 16);
    const auto& linkerRand = dynamic_cast<const DruckLinieSenkrecht&>(*box.elemente[10]);
    EXPECT_EQ(linkerRand.position, (DruckPosInfo{127, 21}));
    EXPECT_EQ(linkerRand.laenge, 20);
    const auto& vermerk = dynamic_cast<const DruckText&>(*box.elemente[15]);
    EXPECT_EQ(vermerk.text, "V");
    EXPECT_EQ(vermerk.position, (DruckPosInfo{129, 22}));
    // The text keeps 2 from each side of its box: it starts at 127 + 2 and is 50 - 2 * 2 wide.
    EXPECT_EQ(vermerk.breite, 46);
}

TEST(Bearbeitungshinweis, NeedsItsTitleAndTheWidthOfTheMark)
{
    tolvaren::test::FakeHost host;
    DruckZeile container;
    // Each of the two calls stops at the first missing attribute, so one message comes from each
    // and nothing is drawn.
    render(container, {});
    render(container, {{"titel", "T"}});
    EXPECT_TRUE(container.elemente.empty());
    EXPECT_THAT(host.errors, ElementsAre(HasSubstr("Angaben zum Titel"), HasSubstr("Breite fuer die Box")));
}

} // namespace
} // namespace zaro::print2
