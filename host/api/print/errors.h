#pragma once

#include "host/api/visibility.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace zaro::print2 {

/// Ends the print of a block.
class TOLVAREN_API PrintException : public std::runtime_error {
public:
    explicit PrintException(const std::string& message, const char* file = __builtin_FILE(),
                            int line = __builtin_LINE());
    ~PrintException() override;

    /// Where it was thrown.
    const char* getFile() const { return file_; }
    int getLine() const { return line_; }

private:
    const char* file_;
    int line_;
};

class TOLVAREN_API IllegalStateException : public PrintException {
public:
    using PrintException::PrintException;
    ~IllegalStateException() override;
};

/// For the framework's own errors. Without a host log, the line is dropped.
TOLVAREN_API void logPrintError(std::string_view text);

} // namespace zaro::print2
