#include "plugin/base/data/erkl_daten.h"

#include "plugin/base/host/log.h"

#include <array>

namespace zaro::qir2 {
namespace {

struct VorsatzName {
    std::string_view erkl;
    std::string_view dxml = erkl;
};

/// In the order of `Vorsatz`.
constexpr std::array<VorsatzName, 13> VorsatzNamen{{
    {"unterfallart", "Unterfallart"},
    {"ordNrArt", "OrdNrArt"},
    {"vorgang", "Vorgang"},
    {"StNr"},
    {"ID"},
    {"IDEhefrau"},
    {"Zeitraum"},
    {"Erstelldatum"},
    {"Erstellzeit"},
    {"AbsName"},
    {"AbsStr"},
    {"AbsPlz"},
    {"AbsOrt"},
}};

QIRIdentifier erklIdentifier(Vorsatz feld)
{
    const std::string_view name = VorsatzNamen.at(static_cast<std::size_t>(feld)).erkl;
    return {std::string("/Vorsatzdat/Vorsatzdaten/").append(name), {1, 1}};
}

QIRIdentifier dxmlIdentifier(Vorsatz feld)
{
    const std::string_view name = VorsatzNamen.at(static_cast<std::size_t>(feld)).dxml;
    return {std::string("/Vorsatz/").append(name), {1, 1}};
}

} // namespace

std::string QIRErklDaten::getPfad(const rules::IIdentifier& identifier) const
{
    return toErklPfad(identifier);
}

void QIRErklDaten::dump() const
{
    logInfo("QIRErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten");
    QIRDaten::dump();
}

std::string QIRErklDaten::getVorsatz(Vorsatz feld) const
{
    return getWert(erklIdentifier(feld));
}

void QIRErklDaten::setVorsatz(Vorsatz feld, std::string wert)
{
    addWert(erklIdentifier(feld), std::move(wert));
}

std::string QIRErklDaten::getPrivateKennnummer(const rules::IIdentifier& identifier) const
{
    const auto entry = privateKennnummern_.find(identifier);
    return entry == privateKennnummern_.end() ? std::string() : entry->second;
}

void QIRErklDaten::addPrivateKennnummer(const rules::IIdentifier& identifier, std::string nummer)
{
    if (!privateKennnummern_.emplace(QIRIdentifier(identifier), std::move(nummer)).second) {
        throw PrivateKennnummerFehler("Unter " + identifier.getName() +
                                      " ist bereits eine private Kennnummer hinterlegt worden");
    }
}

std::string QIREErklDaten::getPfad(const rules::IIdentifier& identifier) const
{
    return toIndexedPath(identifier);
}

void QIREErklDaten::dump() const
{
    logInfo("QIREErklDaten  Nutzdaten eines dXML-Erklaerungssteuerfalls inklusive Vorsatzdaten");
    QIRDaten::dump(); // NOLINT(bugprone-parent-virtual-call): the heading above replaces the parent's.
}

std::string QIREErklDaten::getVorsatz(Vorsatz feld) const
{
    if (feld == Vorsatz::StNr && getVorsatz(Vorsatz::OrdNrArt) != "S") {
        return getWert(QIRIdentifier::fromPfad("/Vorsatz/Ordnungsbegriff"));
    }
    return getWert(dxmlIdentifier(feld));
}

void QIREErklDaten::setVorsatz(Vorsatz feld, std::string wert)
{
    addWert(dxmlIdentifier(feld), std::move(wert));
}

} // namespace zaro::qir2
