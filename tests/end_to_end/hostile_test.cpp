/*
 * Feeds the command oversized, deeply nested or misleading declarations and checks that it ends
 * with the expected exit code. The inputs are edits of one example: inForm, inTransferHeader and
 * withInfos choose the place, and repeated supplies the bulk. The first test walks a table of
 * limits, the second puts a named pipe wherever XML can name another file. The helpers throw when
 * their marker is gone, so a changed example stops a test instead of leaving it with an unedited
 * input.
 */
#include "tests/end_to_end/command.h"
#include "util/text/strings.h"

#include <gmock/gmock.h>

namespace tolvaren::test {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

using Hostile = CommandTest;

// The blanks at both ends let this follow an element name directly and stand before another
// attribute.
const std::string Xsi = R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )";

/// The piece `count` times, each with its number in place of "#".
std::string repeated(std::string_view piece, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        // The count starts at 0, so "<a#/>" twice gives "<a0/><a1/>". Numbered names are needed
        // where equal ones would be malformed, as with attributes of one element.
        text += zaro::util::replaceAll(piece, "#", std::to_string(i));
    }
    return text;
}

std::string trader(std::string_view from, std::string_view to)
{
    return replaced(example("haendler"), from, to);
}

std::string inForm(const std::string& xml)
{
    // The marker is put back behind the new text, so the form keeps its own content.
    return trader("<Allg>", xml + "<Allg>");
}

std::string inTransferHeader(const std::string& xml)
{
    return trader("<TransferHeader/>", "<TransferHeader>" + xml + "</TransferHeader>");
}

std::string withInfos(const std::string& xml)
{
    return trader("</NutzdatenHeader>", "<Zusatz>" + xml + "</Zusatz></NutzdatenHeader>");
}

/// Each input is just large enough to meet the limit that stops it and its larger kin.
TEST_F(Hostile, InputsEndInAVerdictOrARefusal)
{
    const std::string valid = example("haendler");
    const std::string block = excerpt(valid, "<Nutzdatenblock>", "</Nutzdatenblock>");
    const std::string huge(1 << 20, '9');
    // Each of the 15,000 leaves lies below 56 open elements, which makes its path long. Two copies
    // in one form meet the limit for all values. One copy in each of two blocks meets the limit
    // for all blocks instead.
    const std::string deepValues = repeated("<a>", 56) + repeated("<b/>", 15'000) + repeated("</a>", 56);
    const std::string deepBlock = replaced(block, "<Allg>", deepValues + "<Allg>");
    // This binds the prefix e, and its text does not contain `xmlns="`. The case that uses it can
    // therefore strip the default namespace that follows and leave this binding in place.
    const std::string typedRoot =
        R"(<Dravik xmlns:e="http://dravik.example/dravikxml/schema/v11" xsi:type="e:TransferHeaderCType")" + Xsi;
    // Code 0 is an accepted declaration, 1 a verdict with errors and 3 a refusal. Some cases
    // differ only in size: 2000 empty elements still get a verdict, 100,000 are refused. Inputs
    // with a zero byte need the s suffix, because a plain literal would end at the first one.
    const struct {
        std::string input;
        int exitCode;
        std::string message;
    } cases[] = {
        {inTransferHeader(repeated("<a>", 100'000)), 3, "64 levels"},
        {inTransferHeader("<a" + repeated(" a#=''", 100'000) + "/>"), 3, "256 attributes"},
        {inTransferHeader(repeated("<a xmlns='u#'/><b xmlns='u#'/>", 1500)), 3, "different element names"},
        {inTransferHeader("<a xmlns='" + huge + "'>" + repeated("<b/>", 1000) + "</a>"), 3, "tell the names apart"},
        {inTransferHeader(repeated("<" + std::string(999, 'a') + "#/>", 1900)), 3, "tell the names apart"},
        {inForm("<a" + huge + "/>"), 3, "Ein Pfad ist laenger"},
        {inForm(deepValues + deepValues), 3, "Pfade aller Werte"},
        {trader(block, deepBlock + deepBlock), 3, "Pfade aller Nutzdatenbloecke"},
        {inForm(repeated("<a/>", 100'000)), 3, "100000 Werte"},
        {inForm(repeated("<a b=''/>", 10'000)), 3, "ungueltige Attribute"},
        {inForm(repeated("<a/>", 2000)), 1, "at least 1000 errors"},
        {trader("<E3003303>", "<E3003303>" + huge), 1, "wertZuLang"},
        {trader("<E3003303>", "<E3003303 alias='" + huge + "'>"), 3, "does not fit the schema"},
        {trader("<NutzdatenTicket>", "<NutzdatenTicket>" + huge), 3, "NutzdatenTicket"},
        {trader(block, repeated(block, 200)), 3, "610301110"},
        {replaced(trader("<Dravik ", typedRoot), R"(xmlns="http://dravik.example/dravikxml/schema/v11")", ""), 3,
         "xsi:type"},
        {trader("<T93 ", "<T93 xsi:nil='true'" + Xsi), 3, "xsi:nil"},
        {replaced(withInfos("<Info>&#1;</Info>"), R"(version="1.0")", R"(version="1.1")"), 3, "Steuerzeichen"},
        {valid + "\0<"s, 3, "behind the root"},
        {"\xFF\xFE<\0a\0/\0>\0"s, 3, "610301006"},
        {inTransferHeader(repeated("<a b='#'/>", 20'000) + huge), 0, "Accepted."},
        {withInfos(repeated("<Info>#</Info>", 20'000)), 0, "Accepted."},
    };
    for (const auto& [input, exitCode, message] : cases) {
        const Outcome outcome = check(input, "--result /dev/null --transfer /dev/null --pdf /dev/null");
        EXPECT_EQ(outcome.exitCode, exitCode) << message;
        // The streams are joined, so the table need not say which of them carries the message.
        EXPECT_THAT(outcome.out + outcome.err, HasSubstr(message));
        // Some inputs hold over a million characters, and this bound fails if a message repeats
        // them.
        EXPECT_LT(outcome.err.size(), 4096U) << message;
    }
}

/// Whoever opens the pipe waits for ever.
TEST_F(Hostile, NoInputMakesTheCommandOpenAnotherFile)
{
    // Opening a pipe for reading blocks until someone opens it for writing, and nobody does here.
    // A command that followed one of the references would hang until timeout ends it, and
    // timeout's own exit code matches neither 0 nor 3.
    ASSERT_EQ(shell("mkfifo pipe").exitCode, 0);
    const std::string pipe = dir / "pipe";
    // A schema location lists pairs of a namespace and a place. The pipe is given once as a bare
    // path and once as a file URL, the latter for the namespace of the form itself.
    const std::string location = Xsi + "xsi:noNamespaceSchemaLocation='" + pipe + "' xsi:schemaLocation='urn:a " +
                                 pipe + " http://dravik.example/dravikerklaerung/ust/t93/v2021 file://" + pipe + "' ";
    // A document type is refused outright. Schema locations and the include are accepted, so there
    // the exit code 0 shows that they were passed over.
    const std::pair<std::string, int> cases[] = {
        {trader("<Dravik ", "<!DOCTYPE Dravik SYSTEM '" + pipe + "'><Dravik "), 3},
        {trader("<Dravik ", "<!DOCTYPE Dravik [<!ENTITY % e SYSTEM '" + pipe + "'>%e;]><Dravik "), 3},
        {trader("<Dravik ", "<Dravik" + location), 0},
        {trader("<T93 ", "<T93" + location), 0},
        {inTransferHeader("<include xmlns='http://www.w3.org/2001/XInclude' href='" + pipe + "'/>"), 0},
    };
    for (const auto& [input, exitCode] : cases) {
        EXPECT_EQ(shell("timeout 60 tolvaren check -", input).exitCode, exitCode) << input;
    }
}

} // namespace
} // namespace tolvaren::test
