#pragma once

#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

namespace tolvaren::test {

/// The names of the examples that are accepted.
inline constexpr std::array ValidExamples{"haendler", "kleinunternehmer", "auslaendischer_unternehmer",
                                          "fiskalvertreter", "vollstaendig"};

/// The text of examples/<name>.xml.
std::string example(std::string_view name);

/// The text with its first `from` replaced. Throws when there is none, so that no case goes stale unnoticed.
std::string replaced(std::string text, std::string_view from, std::string_view to);

/// From the first `open` to the end of the next `close`.
std::string excerpt(const std::string& text, std::string_view open, std::string_view close);

struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

/// Runs commands in a directory of their own, with the built `tolvaren` on the path.
class CommandTest : public testing::Test {
protected:
    /// A shell command line, with `input` as its standard input.
    Outcome shell(const std::string& commandLine, std::string_view input = {}) const;

    /// `tolvaren check` on the input.
    Outcome check(std::string_view input, const std::string& options = {}) const;

    std::string read(std::string_view name) const { return platform::readFile(dir / name); }
    void write(std::string_view name, std::string_view content) const { platform::writeFile(dir / name, content); }

    const TempDirectory dir{};
};

} // namespace tolvaren::test
