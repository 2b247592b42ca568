#pragma once

#include "plugin/base/data/erkl_daten.h"
#include "plugin/base/data/metadaten.h"

#include <stdexcept>

namespace zaro::qir2 {

/// A read-only view of a block in which every container of the form has the value "x".
/// It copies the header, but reads the values from the block, which must outlive it.
template <class Block>
class BasicDatenWrapper : public Block {
public:
    BasicDatenWrapper(const Block& block, const rules::IMetaDatenartVZApp& meta) : block_(block), meta_(meta)
    {
        this->setHeader(block.getHeader());
        this->setDxmlAngaben(block.getDxmlAngaben());
    }

    std::string getWert(const rules::IIdentifier& identifier) const override
    {
        return findMetaContainer(meta_, identifier.getName()) != nullptr ? "x" : block_.getWert(identifier);
    }
    const QIRDaten::Werte& getWerte() const override { return block_.getWerte(); }
    std::string getPfad(const rules::IIdentifier& identifier) const override { return block_.getPfad(identifier); }

    void addWert(const rules::IIdentifier&, std::string) override
    {
        throw std::runtime_error("Die Methode 'addWert()' wird vom QIRDatenWrapper nicht unterstuetzt");
    }

protected:
    const Block& getBlock() const { return block_; }

private:
    const Block& block_;
    const rules::IMetaDatenartVZApp& meta_;
};

using QIRDatenWrapper = BasicDatenWrapper<QIRDaten>;

class QIRErklDatenWrapper final : public BasicDatenWrapper<QIRErklDaten> {
public:
    QIRErklDatenWrapper(const QIRErklDaten& block, const rules::IMetaDatenartVZApp& meta)
        : BasicDatenWrapper(block, meta)
    {
        setRueckuebermittlung(block.getRueckuebermittlung());
        setTelenummer(block.getTelenummer());
    }

    std::string getPrivateKennnummer(const rules::IIdentifier& identifier) const override
    {
        return getBlock().getPrivateKennnummer(identifier);
    }
};

} // namespace zaro::qir2
