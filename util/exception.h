/*
 * Defines the exception that carries a numeric code and a message; the constructors without a code
 * delegate with DefaultCode, so both fields are set on each path.
 */
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace zaro::exception {

/// A failure with a result code of the host and a German message.
class ZaroException : public std::exception {
public:
    static constexpr int DefaultCode = 610001001;

    ZaroException(int code, std::string message) : code_(code), message_(std::move(message)) {}
    // Constructing a std::string from a null pointer is undefined, so null becomes the empty
    // message.
    ZaroException(int code, const char* message) : code_(code), message_(message != nullptr ? message : "") {}
    explicit ZaroException(std::string message) : ZaroException(DefaultCode, std::move(message)) {}
    explicit ZaroException(const char* message) : ZaroException(DefaultCode, message) {}

    const char* what() const noexcept override { return message_.c_str(); }
    int getCode() const { return code_; }
    const std::string& getMessage() const { return message_; }

private:
    int code_;
    std::string message_;
};

} // namespace zaro::exception
