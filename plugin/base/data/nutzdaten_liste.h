#pragma once

#include "host/api/auftrag.h"
#include "plugin/base/data/daten.h"

#include <memory>
#include <vector>

namespace zaro::qir2 {

/// The payload blocks of one request, in document order.
class QIRNutzdatenListe final : public iface::INutzdaten {
public:
    void add(std::unique_ptr<QIRDaten> block) { blocks_.push_back(std::move(block)); }

    std::size_t size() const { return blocks_.size(); }
    bool empty() const { return blocks_.empty(); }
    QIRDaten& at(std::size_t index) { return *blocks_.at(index); }
    const QIRDaten& at(std::size_t index) const { return *blocks_.at(index); }

    void dump() const override;

private:
    std::vector<std::unique_ptr<QIRDaten>> blocks_;
};

/// Null when the request has no list, or one that another module has read.
QIRNutzdatenListe* findNutzdatenListe(iface::IAuftrag& auftrag);

inline constexpr std::string_view NutzdatenInkonsistent =
    "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor";

/// Like `findNutzdatenListe`, but logs `NutzdatenInkonsistent` for null.
QIRNutzdatenListe* expectNutzdatenListe(iface::IAuftrag& auftrag);

} // namespace zaro::qir2
