#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace dravikrules_39_0 {

/// A fault of the engine, its caller or a form's tables. Findings about the data are never exceptions.
class DravikRulesException : public std::runtime_error {
public:
    DravikRulesException(std::string anwendung, std::string version, std::string datenart, const std::string& message)
        : std::runtime_error(message), anwendung_(std::move(anwendung)), version_(std::move(version)),
          datenart_(std::move(datenart))
    {}

    std::string getMessage() const { return what(); }

    // The form for which the fault happened; empty where that is not known.
    const std::string& getAnwendung() const { return anwendung_; }
    const std::string& getVersion() const { return version_; }
    const std::string& getDatenart() const { return datenart_; }

private:
    std::string anwendung_;
    std::string version_;
    std::string datenart_;
};

/// A rule could not be evaluated.
class ValidatorException : public DravikRulesException {
public:
    using DravikRulesException::DravikRulesException;
};

/// A payload could not be read or written.
class XMLException : public DravikRulesException {
public:
    using DravikRulesException::DravikRulesException;
};

} // namespace dravikrules_39_0
