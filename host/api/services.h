#pragma once

#include "host/api/auftrag.h"
#include "host/api/definitionsdaten.h"
#include "host/api/host_objects.h"
#include "host/api/rueckgabe.h"
#include "host/api/visibility.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The services of a module. The host owns each, and destroys it before it unloads the module. Any thread may call a
// service, one at a time; different service objects may run at once. Arguments are borrowed for the call.
// Faults that nobody expects, such as a lack of memory, reach the host as a `std::exception`.
namespace zaro::plugin2::iface {

class IPdfPrinter;

class TOLVAREN_API IService {
public:
    /// Destroys the context too.
    virtual ~IService();

    /// The context that the service was created with; it stays the service's.
    virtual const IServiceKontext* getContext() const = 0;
    virtual IServiceKontext* getContext() = 0;
};

/// Takes a request through `read` and `process`, and then, if it was accepted, `transformNutzdaten` and `print`.
/// All state lies in the request, so one service may serve many.
class TOLVAREN_API IDravikDataProcessingService : public IService {
public:
    ~IDravikDataProcessingService() override;

    /// Parses the input and gives the request its payload list. After a failure it gets none.
    virtual Rueckgabe read(IAuftrag& auftrag) = 0;
    /// The same as `read`.
    virtual Rueckgabe readAlternative(IAuftrag& auftrag) = 0;

    /// Checks and enriches the payload. `ergebnis` brings an earlier result document, whose findings are kept, or is
    /// empty; one that cannot be read throws. With `Ok`, `Hinweise` and `RegelFehler` it receives the new document,
    /// else it stays as it was. `text` is replaced by a message for the host, which may be empty.
    virtual Rueckgabe process(IAuftrag& auftrag, const IDefinitionsdaten& definitionsdaten,
                              const IFehlertexte& fehlertexte, std::string& ergebnis, std::string& text) = 0;

    /// Gives the request the first payload block as it is to be transmitted.
    virtual Rueckgabe transformNutzdaten(IAuftrag& auftrag) = 0;

    /// Has the printer render each payload block.
    virtual Rueckgabe print(IAuftrag& auftrag, const IDefinitionsdaten& definitionsdaten, IPdfPrinter& printer) = 0;
};

/// What the declaration type allows, such as "allowPrinting". Flags are "true" or "false".
class TOLVAREN_API IProcessingInfoService : public IService {
public:
    ~IProcessingInfoService() override;

    virtual std::optional<std::string> getInfo(std::string_view key) const = 0;
    /// Adds a property. One that exists keeps its value.
    virtual void setInfo(std::string_view key, std::string_view value) = 0;
};

/// One zlib stream. The bytes are the module's, and live until it is unloaded.
struct CompressedSchema {
    std::string_view bytes;
    std::size_t plainSize = 0;
};

/// The XML schemas of the declaration type. Those of the two headers are the host's own.
class TOLVAREN_API ISchemaResolverService : public IService {
public:
    ~ISchemaResolverService() override;

    /// The relative location of the envelope's schema, beginning with "./".
    virtual std::string getMainSchema() const = 0;
    virtual bool hasSchemaCatalog() const = 0;

    /// Takes the exact file name, without a directory. Nothing for a schema that the module does not carry.
    virtual std::optional<CompressedSchema> resolveSchema(std::string_view name) const = 0;

    /// The year of the form.
    virtual std::string getSchemaVersion() const = 0;
    virtual std::string getSchemaZusatz() const = 0;
};

/// The values that open enumeration fields offer.
class TOLVAREN_API ISelectListService : public IService {
public:
    ~ISelectListService() override;

    /// Replaces `xml` by a `ZaroGetAuswahlListen` document for one field or, given the empty text, for all.
    /// With `KeineAuswahlliste` it stays as it was.
    virtual Rueckgabe getSelectList(std::string_view feldkennung, std::string& xml) = 0;
};

} // namespace zaro::plugin2::iface
