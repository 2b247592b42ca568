#pragma once

#include "host/api/services.h"
#include "host/services/log.h"
#include "host/services/module.h"
#include "host/services/request.h"
#include "host/services/schema_set.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tolvaren::host {

/// A request was refused or has failed, so there is no verdict.
class Failure : public std::runtime_error {
public:
    /// The message tells what the code means, and ends with its number.
    explicit Failure(iface::Rueckgabe code, std::vector<std::string> details = {});
    explicit Failure(const std::string& message, std::vector<std::string> details = {});

    std::optional<iface::Rueckgabe> code() const { return code_; }
    const std::vector<std::string>& details() const { return details_; }

private:
    std::optional<iface::Rueckgabe> code_;
    std::vector<std::string> details_;
};

struct Finding {
    std::string id;    ///< A rule's number, or the key of a formal error.
    std::string field; ///< Empty for a finding about the request as a whole.
    std::string text;
};

/// The outcome of a check that ran to its end. The lists stop at the limits of the settings.
struct Verdict {
    iface::Rueckgabe code;
    std::string document;
    std::vector<Finding> errors;
    std::vector<Finding> hints;

    bool accepted() const { return code != iface::Rueckgabe::RegelFehler; }
};

/// Takes declarations through a module, one after the other. Threads each need their own.
/// An operation that gives no verdict throws `Failure`, or the `std::exception` that the module let pass.
class Checker {
public:
    explicit Checker(const Module& module, const Settings& settings = {}, Log::Sink sink = {});

    /// The module's checks come first, so that users get its messages; what it accepts must then fit the schemas.
    Verdict check(Request& request);

    // For an accepted request:
    const std::string& transform(Request& request);
    void print(Request& request, iface::IPdfPrinter& printer);

private:
    std::unique_ptr<iface::IDravikDataProcessingService> service_;
    SchemaSet schemas_;
    Log::Sink sink_;
};

} // namespace tolvaren::host
