#pragma once

#include "host/api/services.h"

#include <xercesc/util/XercesDefs.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

XERCES_CPP_NAMESPACE_BEGIN
class SAX2XMLReader;
XERCES_CPP_NAMESPACE_END

namespace tolvaren::host {

namespace iface = zaro::plugin2::iface;

/// A module's schemas together with our two base schemas, which lie in a folder beside them.
/// A schema that is missing or broken throws `std::runtime_error`. One thread at a time may use the set.
class SchemaSet {
public:
    explicit SchemaSet(std::unique_ptr<iface::ISchemaResolverService> resolver);
    ~SchemaSet();

    /// Where the main schema lies among `files`.
    std::filesystem::path mainPath() const;

    /// The main schema and all that it needs, by their relative paths.
    std::map<std::filesystem::path, std::string> files() const;

    /// The first thing in the document that the schemas do not allow, with its line; nothing when it is valid.
    std::optional<std::string> findViolation(std::string_view document);

private:
    class Handler;

    std::filesystem::path pathOf(std::string_view location) const;
    std::string load(std::string_view location) const;
    void collect(std::string_view location, std::map<std::filesystem::path, std::string>& files) const;
    void compile();

    std::unique_ptr<iface::ISchemaResolverService> resolver_;
    std::unique_ptr<Handler> handler_;
    std::unique_ptr<xercesc::SAX2XMLReader> reader_;
};

} // namespace tolvaren::host
