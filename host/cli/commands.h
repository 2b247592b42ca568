#pragma once

#include "host/services/request.h"
#include "host/services/settings.h"

#include <stdexcept>
#include <string>

// The commands throw `UsageError`, or any other `std::exception` when they refuse or fail.
namespace tolvaren::host {

/// Scripts rely on these numbers.
enum class ExitCode { Success = 0, DeclarationHasErrors = 1, WrongUsage = 2, Failed = 3 };

class UsageError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

struct CheckOptions {
    // File names; "-" is the standard input or output, and an empty output is not wanted.
    std::string input;
    std::string result;
    std::string transfer;
    std::string pdf;

    Parameters parameters;
    Settings settings;
    int verbosity = 0;
};

ExitCode check(CheckOptions options);
void writeSchemas(const std::string& directory);
void showSelectList(const std::string& field);
void showInfo();

} // namespace tolvaren::host
