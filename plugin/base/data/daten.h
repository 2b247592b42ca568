#pragma once

#include "host/api/nutzdaten.h"
#include "plugin/base/data/identifier.h"
#include "rules/runtime/data/daten.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zaro::qir2 {

/// The texts of a block's `NutzdatenHeader` as they were read, untrimmed.
struct NutzdatenHeader {
    std::string nutzdatenTicket;
    std::string version;
    std::string empfaengerId; ///< "F" for a tax office, "L" for a Land.
    std::string empfaenger;
    std::string produktName;
    std::string produktVersion;
    std::string datenLieferant;
    std::vector<std::string> zusatzInfos;
};

/// What a payload says about itself.
struct DxmlAngaben {
    std::string art;
    std::string version;
    std::string anhaengeVersion;
};

/// One payload block: its header and its values. Operations on an identifier without indices throw.
class QIRDaten : public rules::IDaten, public iface::INutzdatenblock {
public:
    using Werte = std::map<QIRIdentifier, std::string, rules::IdentifierOrdnung>;

    /// `getPfad` puts the prefix before every path.
    explicit QIRDaten(std::string pfadPrefix = {}) : pfadPrefix_(std::move(pfadPrefix)) {}

    std::string getWert(const rules::IIdentifier& identifier) const override;
    std::string getPfad(const rules::IIdentifier& identifier) const override;
    std::unique_ptr<rules::IDatenIterator> createIterator() const override;
    std::unique_ptr<iface::IPrintDatenIterator> createPrintIterator() const;

    /// Replaces an earlier value.
    void addWert(const rules::IIdentifier& identifier, std::string wert) override;
    /// False when there is a value already, which then stays.
    bool addWertWennNeu(const rules::IIdentifier& identifier, std::string wert);
    bool hatWert(const rules::IIdentifier& identifier) const;
    /// Whether some value lies below the top-level container of this name.
    bool hatAbschnitt(std::string_view abschnitt) const;

    virtual const Werte& getWerte() const { return werte_; }
    void setWerte(Werte werte) { werte_ = std::move(werte); }

    const NutzdatenHeader& getHeader() const { return header_; }
    void setHeader(NutzdatenHeader header) { header_ = std::move(header); }
    const std::string& getNutzdatenTicket() const override { return header_.nutzdatenTicket; }
    const std::string& getEmpfaengerId() const { return header_.empfaengerId; }
    const std::string& getEmpfaenger() const { return header_.empfaenger; }
    const std::vector<std::string>& getZusatzInfos() const { return header_.zusatzInfos; }
    void addZusatzInfo(std::string info) { header_.zusatzInfos.push_back(std::move(info)); }

    const DxmlAngaben& getDxmlAngaben() const { return dxml_; }
    void setDxmlAngaben(DxmlAngaben angaben) { dxml_ = std::move(angaben); }

    /// Logs the identifiers, but never the values.
    virtual void dump() const;

private:
    std::string pfadPrefix_;
    NutzdatenHeader header_;
    DxmlAngaben dxml_;
    Werte werte_;
};

/// Walks a range of a block's values. It is valid while the block lives and its values do not change.
class QIRDatenIterator final : public rules::IDatenIterator, public iface::IPrintDatenIterator {
public:
    QIRDatenIterator(QIRDaten::Werte::const_iterator position, QIRDaten::Werte::const_iterator end)
        : position_(position), end_(end)
    {}

    bool hasNext() const override { return position_ != end_; }
    void next() override { ++position_; }
    const QIRIdentifier& getIdentifier() const override { return position_->first; }
    const std::string& getWert() const override { return position_->second; }

private:
    QIRDaten::Werte::const_iterator position_;
    QIRDaten::Werte::const_iterator end_;
};

} // namespace zaro::qir2
