#include "plugin/base/data/daten.h"

#include "plugin/base/host/log.h"

#include <algorithm>

namespace zaro::qir2 {

std::string QIRDaten::getWert(const rules::IIdentifier& identifier) const
{
    pruefeIndizes(identifier.getIndizes());
    const Werte& werte = getWerte();
    const auto entry = werte.find(identifier);
    return entry == werte.end() ? std::string() : entry->second;
}

std::string QIRDaten::getPfad(const rules::IIdentifier& identifier) const
{
    return pfadPrefix_ + toIndexedPath(identifier);
}

std::unique_ptr<rules::IDatenIterator> QIRDaten::createIterator() const
{
    return std::make_unique<QIRDatenIterator>(getWerte().begin(), getWerte().end());
}

std::unique_ptr<iface::IPrintDatenIterator> QIRDaten::createPrintIterator() const
{
    return std::make_unique<QIRDatenIterator>(getWerte().begin(), getWerte().end());
}

void QIRDaten::addWert(const rules::IIdentifier& identifier, std::string wert)
{
    werte_.insert_or_assign(QIRIdentifier(identifier), std::move(wert));
}

bool QIRDaten::addWertWennNeu(const rules::IIdentifier& identifier, std::string wert)
{
    if (hatWert(identifier)) {
        return false;
    }
    addWert(identifier, std::move(wert));
    return true;
}

bool QIRDaten::hatWert(const rules::IIdentifier& identifier) const
{
    pruefeIndizes(identifier.getIndizes());
    return getWerte().contains(identifier);
}

bool QIRDaten::hatAbschnitt(std::string_view abschnitt) const
{
    return std::ranges::any_of(getWerte(), [&](const auto& entry) {
        const std::string_view name = entry.first.getName();
        return name.starts_with('/') && name.substr(1, name.find('/', 1) - 1) == abschnitt;
    });
}

void QIRDaten::dump() const
{
    logDetail("QIRDaten  Nutzdaten mit ", getWerte().size(), " Feldern.");
    for (const auto& [identifier, wert] : getWerte()) {
        std::string indizes;
        for (const long index : identifier.getIndizes()) {
            indizes += (indizes.empty() ? "" : ", ") + std::to_string(index);
        }
        logDetail("QIRDaten  ", identifier.getName(), " (", indizes, "), Usb: ", identifier.getUntersachbereich(),
                  ", Index Lieferung: ", identifier.getVariante());
    }
}

} // namespace zaro::qir2
