#include "host/api/print/data_set_service.h"

#include <algorithm>
#include <array>

namespace zaro::print2 {
namespace {

using plugin2::iface::IPrintDaten;
using plugin2::iface::IPrintIdentifier;

/// Every other type of field is a predefined one.
constexpr auto Grundtypen =
    std::to_array<std::string_view>({"String", "Zahl", "GeldBetragMitCent", "GeldBetragOhneCent", "Datum",
                                     "DatumBereich", "Ja", "JaNein", "Enumeration", "NichtAbgeschlosseneEnumeration"});

unsigned countCharacters(std::string_view text)
{
    return static_cast<unsigned>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

void setProperties(DataItemDataField& item, const IPrintDaten& daten, const IPrintIdentifier& identifier)
{
    using Names = DataItemSetZaroData2;
    SimplyTypedMap& map = item.properties;
    map.setStringVariable(Names::getPropertyFeldkennung(), item.kennung);
    map.setStringVariable(Names::getPropertyWert(), item.wert);
    map.setUnsignedVariable(Names::getPropertyWertlaenge(), countCharacters(item.wert));
    map.setStringVariable(Names::getPropertyFeldformat(), item.feldformat);
    map.setStringVariable(Names::getPropertyFormat(), item.zahlenformat + item.datumsformat);
    map.setIntVariable(Names::getPropertyAnzahlnachkommastellen(), item.nachkommastellen);
    map.setStringVariable(Names::getPropertySachbereich(), item.sachbereich);
    map.setStringVariable(Names::getPropertyKennzahl(), item.kennzahl);
    map.setIntVariable(Names::getPropertyKennzahl_ignoriert(), daten.isKennzahlIgnoriert(identifier) ? 1 : 0);
    map.setStringVariable(Names::getPropertySonderdruck(), daten.getSonderdruck(identifier));
    map.setIntVariable(Names::getPropertyErste_seite_feld(), daten.getErsteSeiteFeld(identifier) ? 1 : 0);
    if (item.mzi) {
        map.setIntVariable(Names::getPropertyMzi(), *item.mzi);
    }
    if (item.untersachbereich) {
        map.setIntVariable(Names::getPropertyUntersachbereich(), *item.untersachbereich);
    }
    const auto indizes = identifier.getIndizes();
    if (!indizes.empty()) {
        map.setIntVariable(Names::getPropertyLfdnr_vordruck(), static_cast<int>(indizes.front()));
    }
    for (std::size_t level = 0; level < indizes.size(); ++level) {
        map.setIntVariable(std::string(Names::getPropertyIndex()) + std::to_string(level),
                           static_cast<int>(indizes[level]));
    }
}

} // namespace

DataSetServiceZaroDataImpl::~DataSetServiceZaroDataImpl() = default;

std::unique_ptr<DataField> DataSetServiceZaroDataImpl::getDataItem(const std::string& name) const
{
    if (printDaten_ == nullptr) {
        return nullptr;
    }
    const auto position = printDaten_->findIterator(printDaten_->getPfadName(name).value_or(name));
    if (!position) {
        return nullptr;
    }
    return std::make_unique<DataItemDataField>(
        makeDataItem(*printDaten_, position->getIdentifier(), position->getWert()));
}

DataItemDataField makeDataItem(const IPrintDaten& daten, const IPrintIdentifier& identifier, std::string wert,
                               std::optional<int> mzi)
{
    DataItemDataField item;
    item.kennung = identifier.getName();
    item.wert = std::move(wert);
    item.feldformat = daten.getFeldtyp(identifier);
    if (std::ranges::find(Grundtypen, item.feldformat) == Grundtypen.end()) {
        item.vordefinierterTyp = item.feldformat;
    }
    (item.feldformat.starts_with("Datum") ? item.datumsformat : item.zahlenformat) = daten.getFormat(identifier);
    item.nachkommastellen = daten.getNachkommastellen(identifier);
    item.sachbereich = daten.getSachbereich(identifier);
    item.kennzahl = daten.getKennzahl(identifier);
    item.mzi = mzi;
    if (identifier.getUntersachbereich() >= 0) {
        item.untersachbereich = identifier.getUntersachbereich();
    }
    setProperties(item, daten, identifier);
    return item;
}

} // namespace zaro::print2
