/*
 * Collects what a command produces and releases it in two steps: first what is written in place,
 * with the collected standard output, then the pending files. System errors become a `Failure`
 * that names the target.
 */
#include "host/cli/outputs.h"

#include "host/services/checker.h"

#include <system_error>

namespace tolvaren::host {
namespace {

void writing(const std::string& name, const auto& action)
{
    try {
        action();
    } catch (const std::system_error& error) {
        throw Failure("cannot write " + name + ": " + error.code().message());
    }
}

} // namespace

void Outputs::add(const std::string& name, std::string_view content)
{
    if (name == StandardStream) {
        standardOutput_ += content;
    } else {
        writing(name, [&] { files_.emplace_back(name, content); });
    }
}

void Outputs::writeStreams()
{
    // In-place targets precede standard output, so a failure there leaves it unwritten.
    commit(true);
    show(standardOutput_);
}

void Outputs::commitFiles()
{
    commit(false);
}

void Outputs::commit(bool inPlace)
{
    for (File& file : files_) {
        if (file.pending.writesInPlace() == inPlace) {
            writing(file.name, [&] { file.pending.commit(); });
        }
    }
}

void show(std::string_view text)
{
    writing("the standard output", [&] { platform::writeStandardOutput(text); });
}

std::string printable(std::string_view text)
{
    constexpr std::size_t MaxBytes = 2000;

    std::string line;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        // Cuts only where a character begins, so UTF-8 stays whole and a line may slightly exceed
        // the limit.
        if (line.size() >= MaxBytes && !continuesCharacter) {
            return line + "...";
        }
        // In UTF-8 these control characters are C2 followed by 80 to 9F.
        if (continuesCharacter && byte < 0xA0 && line.ends_with('\xC2')) {
            line.back() = ' '; // U+0080 to U+009F
        } else {
            line += byte < 0x20 || byte == 0x7F ? ' ' : c;
        }
    }
    return line;
}

} // namespace tolvaren::host
