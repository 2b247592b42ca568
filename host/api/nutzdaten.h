#pragma once

#include "host/api/visibility.h"

#include <span>
#include <string>

// What the host sees of a payload that the module has read. The code of these objects lies in the module, so all must
// be destroyed before it is unloaded. They belong to one request, and so to one thread at a time.
namespace zaro::plugin2::iface {

/// The payload blocks of one request.
class TOLVAREN_API INutzdaten {
public:
    virtual ~INutzdaten();

    /// Logs the identifiers of every block, without their values.
    virtual void dump() const = 0;
};

/// One payload block, owned by its list.
class TOLVAREN_API INutzdatenblock {
public:
    virtual ~INutzdatenblock();

    /// Lives as long as the block.
    virtual const std::string& getNutzdatenTicket() const = 0;
};

/// Names one value of a block. It is only ever borrowed, and its answers live as long as it does.
class TOLVAREN_API IPrintIdentifier {
public:
    /// The field's path, such as "/Vorsatz/StNr".
    virtual const std::string& getName() const = 0;
    /// One occurrence for each level of the path, counted from 1.
    virtual std::span<const long> getIndizes() const = 0;
    /// -2 for none.
    virtual int getUntersachbereich() const = 0;
    virtual const std::string& getVariante() const = 0;

protected:
    ~IPrintIdentifier() = default;
};

/// Walks the values of a block in identifier order: `for (; it->hasNext(); it->next())`.
/// It and its answers are valid while the block lives and does not change.
class TOLVAREN_API IPrintDatenIterator {
public:
    virtual ~IPrintDatenIterator();

    /// Whether the iterator stands on a value; the other operations need this to be true.
    virtual bool hasNext() const = 0;
    virtual void next() = 0;
    virtual const IPrintIdentifier& getIdentifier() const = 0;
    virtual const std::string& getWert() const = 0;
};

} // namespace zaro::plugin2::iface
