#pragma once

#include "rules/runtime/data/identifier.h"

#include <map>
#include <memory>
#include <string>

namespace dravikrules_39_0 {

/// Walks a data store: `for (auto it = daten.createIterator(); it->hasNext(); it->next())`.
/// What it answers stays valid until it moves or the store changes. It must not outlive the store.
class IDatenIterator {
public:
    virtual ~IDatenIterator() = default;

    /// Whether the iterator stands on a value; the other operations need this to be true.
    virtual bool hasNext() const = 0;
    virtual void next() = 0;
    virtual const IIdentifier& getIdentifier() const = 0;
    virtual const std::string& getWert() const = 0;
};

/// The values of one declaration, as UTF-8 texts in display form.
class IDaten {
public:
    virtual ~IDaten() = default;

    /// The empty text when there is no value.
    virtual std::string getWert(const IIdentifier& identifier) const = 0;

    /// How messages and log lines about this store write the identifier.
    virtual std::string getPfad(const IIdentifier& identifier) const = 0;

    virtual std::unique_ptr<IDatenIterator> createIterator() const = 0;

    /// A read-only store does not override this.
    virtual void addWert(const IIdentifier& identifier, std::string wert);
};

/// The engine's own store. Of two values for one identifier it keeps the first.
class DatenImpl final : public IDaten {
public:
    using Werte = std::map<RtExternalIdentifier, std::string, IdentifierOrdnung>;

    std::string getWert(const IIdentifier& identifier) const override;
    std::string getPfad(const IIdentifier& identifier) const override;
    std::unique_ptr<IDatenIterator> createIterator() const override;
    void addWert(const IIdentifier& identifier, std::string wert) override;

private:
    Werte werte_;
};

} // namespace dravikrules_39_0
