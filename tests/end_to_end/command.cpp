/*
 * Runs the commands of the end-to-end tests and prepares the XML they read. A test takes an
 * example, edits it with replaced or cuts a piece out with excerpt, and hands the text to check or
 * shell as standard input. Commands run in the fixture's directory, while the streams pass through
 * files in a second temporary directory and so do not mix with what a command leaves behind.
 */
#include "tests/end_to_end/command.h"

#include <sys/wait.h>

#include <cstdlib>
#include <stdexcept>

namespace tolvaren::test {
namespace {

std::size_t positionOf(const std::string& text, std::string_view part, std::size_t from = 0)
{
    const std::size_t position = text.find(part, from);
    if (position == std::string::npos) {
        throw std::logic_error("the text does not hold " + std::string(part));
    }
    return position;
}

std::string quoted(const std::filesystem::path& path)
{
    return "'" + path.string() + "'";
}

} // namespace

std::string example(std::string_view name)
{
    return platform::readFile(sourcePath("examples/" + std::string(name) + ".xml"));
}

std::string replaced(std::string text, std::string_view from, std::string_view to)
{
    text.replace(positionOf(text, from), from.size(), to);
    return text;
}

std::string excerpt(const std::string& text, std::string_view open, std::string_view close)
{
    const std::size_t begin = positionOf(text, open);
    // The search for `close` starts at `begin`, so an earlier one is passed over. In
    // "a</x><x>1</x>" the open tag is at 5 and the close tag at 9, and 9 + 4 - 5 = 8 characters
    // give "<x>1</x>".
    return text.substr(begin, positionOf(text, close, begin) + close.size() - begin);
}

Outcome CommandTest::shell(const std::string& commandLine, std::string_view input) const
{
    const TempDirectory streams;
    platform::writeFile(streams / "in", input);
    // A sanitizer's exit code must not pass for one of ours.
    const std::string script = "export PATH='" TOLVAREN_BINARY_DIR "/bin':$PATH ASAN_OPTIONS=exitcode=99 "
                               "UBSAN_OPTIONS=exitcode=99; cd " +
                               quoted(dir.path()) + " && (" + commandLine + ") <" + quoted(streams / "in") + " >" +
                               quoted(streams / "out") + " 2>" + quoted(streams / "err");
    const int status = std::system(script.c_str());
    // A shell ended by a signal has no exit code. It gives -1, which no command can return.
    return {.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            .out = platform::readFile(streams / "out"),
            .err = platform::readFile(streams / "err")};
}

Outcome CommandTest::check(std::string_view input, const std::string& options) const
{
    return shell("tolvaren check - " + options, input);
}

} // namespace tolvaren::test
