#pragma once

#include "platform/files.h"

#include <list>
#include <string>
#include <string_view>

// A write that fails throws `Failure`, which names the file and the cause.
namespace tolvaren::host {

/// The file name of the standard input and output.
inline constexpr std::string_view StandardStream = "-";

/// Files that appear together or not at all.
class Outputs {
public:
    void add(const std::string& name, std::string_view content);

    /// The standard output, devices and pipes. They cannot be taken back and may still fail, so they come first.
    void writeStreams();
    void commitFiles();

private:
    struct File {
        File(const std::string& fileName, std::string_view content) : name(fileName), pending(fileName, content) {}

        std::string name;
        platform::PendingFile pending;
    };

    void commit(bool inPlace);

    std::string standardOutput_;
    std::list<File> files_;
};

void show(std::string_view text);

/// Text from the input, made fit for a terminal: one line of bounded length, without control characters.
std::string printable(std::string_view text);

} // namespace tolvaren::host
