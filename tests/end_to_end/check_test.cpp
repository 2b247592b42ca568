/*
 * Runs the `tolvaren` command on example documents and pins its exit codes, its two output streams
 * and the files it leaves behind. Exit code 0 means accepted, 1 rejected with errors, 2 wrong
 * usage, and 3 an input that is refused or an output that cannot be written. Most inputs are the
 * accepted `haendler` example with one passage replaced, so a different outcome can be traced to
 * that passage. The file checks follow the outcome: a rejected declaration leaves only its result,
 * a refused one nothing.
 */
#include "tests/end_to_end/command.h"

#include <gmock/gmock.h>

namespace tolvaren::test {
namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

using Check = CommandTest;

// `OneOutputThatFailsHoldsBackAllOthers` replaces single file names in this text, so its list has
// to use the same names.
const std::string AllOutputs = "--result result.xml --transfer transfer.xml --pdf out.pdf";

std::string trader(std::string_view from, std::string_view to)
{
    return replaced(example("haendler"), from, to);
}

TEST_F(Check, AcceptsTheExamplesAndEnrichesThem)
{
    for (const char* name : ValidExamples) {
        SCOPED_TRACE(name);
        const Outcome outcome = check(example(name), "--result result.xml --transfer transfer.xml");
        ASSERT_EQ(outcome.exitCode, 0) << outcome.out << outcome.err;
        // The `s` suffix makes this a comparison of contents; two plain `const char*` would
        // compare addresses. This example ends with hints, so the exact one-line check below does
        // not suit it.
        if (name == "vollstaendig"s) {
            EXPECT_THAT(outcome.out, EndsWith("\nAccepted with 2 hints.\n"));
            continue;
        }
        // Joined, the two streams may hold this one line and nothing else.
        EXPECT_EQ(outcome.out + outcome.err, "Accepted.\n");

        // "<Telenummer>" is 12 characters long, so this takes the three characters behind it. The
        // number is read from the result, not fixed here, and must return in the transfer, where
        // the tag is spelled `TeleNummer`.
        const std::string teleNumber = excerpt(read("result.xml"), "<Telenummer>", "</").substr(12, 3);
        EXPECT_THAT(read("transfer.xml"), AllOf(HasSubstr("<TeleNummer>" + teleNumber + "</TeleNummer>"),
                                                HasSubstr("#!T93_2021_3.0"), Not(HasSubstr("Bundesfinanzamtsnummer"))));
    }
}

TEST_F(Check, GivesANewBusinessItsReference)
{
    const Outcome outcome = check(example("kleinunternehmer"), "--result -");
    // With `-` the result itself goes to standard output, so the verdict must move to standard
    // error to keep the XML intact. The three dots match any characters: the test fixes the start
    // and the length of the reference, not its end.
    EXPECT_THAT(outcome.out, AllOf(StartsWith("<?xml"), ContainsRegex("<Ordnungsbegriff>2129JRDS03...<"),
                                   Not(HasSubstr("Accepted"))));
    EXPECT_EQ(outcome.err, "Accepted.\n");
}

TEST_F(Check, AcceptsOtherSpellingsOfTheSameDocument)
{
    // In order: a leading byte order mark, no XML declaration, CDATA with a comment and a
    // character reference, content in an otherwise empty header, and an additional attribute.
    for (const std::string& input : {
             "\xEF\xBB\xBF" + example("haendler"),
             trader(R"(<?xml version="1.0" encoding="UTF-8"?>)", ""),
             trader("Löwenzahn GmbH", "<![CDATA[Löwen & Zahn]]> <!-- Kommentar -->&#x20AC;"),
             trader("<TransferHeader/>", R"(<TransferHeader version="11">Text<Frei a="1"/></TransferHeader>)"),
             trader("<E3003303>", R"(<E3003303 alias="Konto 8400">)"),
         }) {
        const Outcome outcome = check(input);
        EXPECT_EQ(outcome.out + outcome.err, "Accepted.\n") << input;
    }
}

TEST_F(Check, HintsDoNotPreventAcceptance)
{
    const std::string input = trader("<E3001203>12</E3001203>", "");
    const Outcome outcome = check(input, "--transfer transfer.xml");
    EXPECT_EQ(outcome.exitCode, 0);
    // The path names the element that was removed from the input, so a message can point to
    // something the document does not contain.
    EXPECT_EQ(outcome.out, "hint 30097 /USt2A[1]/Allg[1]/Unternehmen[1]/Adr[1]/E3001203[1]: Es wurde eine Straße "
                           "eingegeben, aber keine Hausnummer. Bitte die Hausnummer ergänzen.\n"
                           "Accepted with 1 hint.\n");
    EXPECT_THAT(dir.names(), ElementsAre("transfer.xml"));
    // Without hints the count disappears from the verdict too, not just the hint's own line.
    EXPECT_EQ(check(input, "--no-hints").out, "Accepted.\n");
}

TEST_F(Check, ErrorsAreListedAndOnlyTheResultIsWritten)
{
    // Planted beforehand to show that a rejected run neither overwrites nor deletes a file from an
    // earlier one.
    write("out.pdf", "earlier");
    const Outcome outcome = check(example("fehlerhaft"), AllOutputs);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.out, AllOf(StartsWith("error stringFalschesMuster /Vorsatz[1]/AbsPlz[1]: "),
                                   EndsWith("\nRejected: 4 errors, 1 hint.\n")));
    // `out.pdf` is the planted file; `transfer.xml` was requested as well but must not appear.
    EXPECT_THAT(dir.names(), ElementsAre("out.pdf", "result.xml"));
    EXPECT_EQ(read("out.pdf"), "earlier");
    EXPECT_THAT(read("result.xml"), AllOf(HasSubstr("<FehlerRegelpruefung>"), Not(HasSubstr("Erfolg"))));
}

TEST_F(Check, NoOptionTurnsErrorsIntoSuccess)
{
    // These options limit or hide messages or change the kind of run. Even with room for 0 errors,
    // the exit code and the verdict must still say rejected.
    for (const std::string options : {"--max-errors 0 --max-hints 0", "--partial", "--no-hints", "--preview"}) {
        const Outcome outcome = check(example("fehlerhaft"), options + " --result -");
        EXPECT_EQ(outcome.exitCode, 1) << options;
        EXPECT_THAT(outcome.err, HasSubstr("Rejected")) << options;
        EXPECT_THAT(outcome.out, Not(HasSubstr("Erfolg"))) << options;
    }
}

TEST_F(Check, ErrorsAboutTheRequestHaveTheHostsTexts)
{
    // `line` holds only the beginning of the expected output, so the rest of each message may
    // change. The `--unauthenticated` case leaves the document untouched and fails through the
    // option alone.
    const struct {
        std::string input;
        std::string options;
        std::string line;
    } cases[] = {
        {trader(">9181<", ">9182<"), "", "error 10010: Das Finanzamt"},
        {trader("<Bescheid>2", "<Bescheid>1"), "", "error 10150: Wird die"},
        {trader(R"(id="F")", R"(id="L")"), "", "error 10422: Als Empfänger"},
        {example("haendler"), "--unauthenticated", "error 10441: Die Erklärung wird nicht"},
        {trader(excerpt(example("haendler"), "<Ber_Erkl>", "</Ber_Erkl>"), ""), "",
         "error 10442: Die Erklärung wird auth"},
    };
    for (const auto& [input, options, line] : cases) {
        const Outcome outcome = check(input, options);
        EXPECT_EQ(outcome.exitCode, 1) << line;
        EXPECT_THAT(outcome.out, StartsWith(line));
    }
}

TEST_F(Check, RefusesWhatIsNoDeclarationAndWritesNothing)
{
    const std::string valid = example("haendler");
    const std::string block = excerpt(valid, "<Nutzdatenblock>", "</Nutzdatenblock>");
    // The excerpt includes both delimiters, which is why the replacement below spells out the
    // opening tag and "</" again.
    const std::string key = excerpt(example("vollstaendig"), "<SchluesselRueckuebermittlung>", "</");
    // `cause` is a part of the message that tells one refusal from another, since all share exit
    // code 3. The `s` suffix keeps the NUL bytes of the PNG case, where a plain literal would end
    // at the first. The size case adds 16 << 20 = 16,777,216 blanks to a complete document, which
    // takes it beyond the 16 MiB named in the message.
    const struct {
        std::string input;
        std::string cause;
    } cases[] = {
        {"", "empty"},
        {valid.substr(0, valid.size() / 2), "610301006"},
        {trader("ö", "\xF6"), "610301006"},
        {trader("UTF-8", "ISO-8859-1"), "ISO-8859-1"},
        {"\x89PNG\r\n\x1A\n\0\0\0"s, "610301006"},
        {valid + '\0' + valid, "behind the root element"},
        {trader("<Dravik ", "<!DOCTYPE Dravik><Dravik "), "DOCTYPE"},
        {valid + std::string(16 << 20, ' '), "16 MiB"},
        {"<Steuer/>", "610301252"},
        {trader(block, block + block), "610301110"},
        {trader(">9181<", ">7081<"), "610001038"},
        {trader("<OrdNrArt>", "<TeleNummer>ABC</TeleNummer><OrdNrArt>"), "610301106"},
        {replaced(example("vollstaendig"), key, "<SchluesselRueckuebermittlung>a2VpbiBTY2hsdWVzc2Vs</"), "610001048"},
        // The module has nothing against these; the schemas have.
        {replaced(trader("<T93 ", "<T94 "), "</T93>", "</T94>"), "T94"},
        {trader(R"(version="2021")", R"(version="2020")"), "2020"},
        {trader("t93/v2021", "t93/v2020"), "T93"},
        {trader("schema/v11", "schema/v12"), "Dravik"},
        {trader("<Allg>", "<Allg>verloren"), "line 22"},
    };
    for (const auto& [input, cause] : cases) {
        const Outcome outcome = check(input, AllOutputs);
        EXPECT_EQ(outcome.exitCode, 3) << cause;
        EXPECT_THAT(outcome.err, AllOf(StartsWith("tolvaren: "), HasSubstr(cause)));
        EXPECT_THAT(outcome.out, IsEmpty()) << cause;
        EXPECT_THAT(dir.names(), IsEmpty()) << cause;
    }
}

TEST_F(Check, ATestDateNeedsATestCase)
{
    EXPECT_THAT(check(example("haendler"), "--test-date 20220315120000").err, HasSubstr("610001019"));
    // Has the marker, so only the date can be at fault: its month is 13.
    EXPECT_THAT(check(example("haendler"), "--test-date 20221315120000 --test-marker 7").err, HasSubstr("610001861"));
    EXPECT_EQ(check(example("haendler"), "--test-date 20220315120000 --test-marker 7").exitCode, 0);
}

TEST_F(Check, OneOutputThatFailsHoldsBackAllOthers)
{
    // The first target fails when it is opened, as its directory does not exist; `/dev/full` opens
    // normally and fails only when data is written.
    for (const std::string target : {"missing/file", "/dev/full"}) {
        for (const char* name : {"result.xml", "transfer.xml", "out.pdf"}) {
            const Outcome outcome = check(example("haendler"), replaced(AllOutputs, name, target));
            EXPECT_EQ(outcome.exitCode, 3) << name;
            EXPECT_THAT(outcome.err, HasSubstr("cannot write " + target));
            EXPECT_THAT(outcome.out, IsEmpty()) << name;
            // The two outputs with good targets must be absent as well, whichever position the
            // failing one has.
            EXPECT_THAT(dir.names(), IsEmpty()) << name;
        }
    }
    // Here all three files could be written and only the verdict on standard output fails, which
    // still has to hold them back.
    EXPECT_EQ(check(example("haendler"), AllOutputs + " >/dev/full").exitCode, 3);
    EXPECT_THAT(dir.names(), IsEmpty());
}

TEST_F(Check, TheStandardOutputIsAppendedToUnderItsPathToo)
{
    write("log", "earlier\n");
    // Opened by its path, standard output could be truncated and lose the earlier line; the test
    // demands that the result lands behind it. The verdict goes to standard error, as it does for
    // `-`.
    EXPECT_EQ(check(example("haendler"), "--result /dev/stdout >>log").err, "Accepted.\n");
    EXPECT_THAT(read("log"), StartsWith("earlier\n<?xml"));
}

TEST_F(Check, WrongUsageChangesNothing)
{
    // The input is valid, so every failure below comes from the arguments.
    write("in.xml", example("haendler"));
    // Some cases only look well-formed: 20220230 is a 30 February, `./in.xml` is the input under
    // another spelling, and the last two send two outputs to one target.
    for (const std::string arguments :
         {"", "pruefe", "check", "check missing.xml", "check .", "check ''", "schema ''", "check in.xml --result --pdf",
          "check in.xml --max-errors -1", "check in.xml --test-date 2022",
          "check in.xml --transmitted-at 20220230120000", "check in.xml --result ''", "check in.xml --result ./in.xml",
          "check in.xml --result a --pdf a", "check in.xml --result - --transfer -"}) {
        const Outcome outcome = shell("tolvaren " + arguments);
        EXPECT_EQ(outcome.exitCode, 2) << arguments;
        EXPECT_THAT(outcome.err, StartsWith("tolvaren: ")) << arguments;
    }
    EXPECT_THAT(dir.names(), ElementsAre("in.xml"));
    EXPECT_EQ(read("in.xml"), example("haendler"));
}

} // namespace
} // namespace tolvaren::test
