/*
 * Copies the properties of the current field into the local print variables, under names that
 * depend on the configuration. beginIteration reads the configuration and fixes the naming mode;
 * beginFeld then asks getExportName for the name of each property. beginIteration has to run
 * before the first field, or the properties keep their own names.
 */
#include "print/attendants/property_publisher_attendant.h"

#include "plugin/base/host/log.h"
#include "print/access.h"
#include "print/variablen.h"
#include "util/text/characters.h"

namespace zaro::print2 {
namespace {

using Names = DataItemSetZaroData2;

// In mapping mode a property without an entry is logged as an error, so an entry is useful even
// for one that is not to be published. Whether it is published then depends on the type of its
// value, as beginFeld skips a bool.
constexpr std::pair<std::string_view, std::string_view> ExportNames[] = {
    {Names::getPropertyFeldkennung(), key::FeldKennung},
    {Names::getPropertyKennzahl(), "feld.kennzahl"},
    {Names::getPropertyKennzahl_ignoriert(), "feld.kennzahlIgnoriert"},
    {Names::getPropertyLfdnr_vordruck(), "feld.lfdnrvordruck"},
    {Names::getPropertyMzi(), "feld.mzi"},
    {Names::getPropertySachbereich(), "feld.sachbereich"},
    {Names::getPropertySonderdruck(), "feld.sonderdruck"},
    {Names::getPropertyUntersachbereich(), "feld.untersachbereich"},
    {Names::getPropertyWert(), "feld.wert"},
    {Names::getPropertyWertlaenge(), "feld.wert.laenge"},
    {Names::getPropertyFormat(), "feld.format"},
    {Names::getPropertyAnzahlnachkommastellen(), "feld.anzahlNachkommastellen"},
    {Names::getPropertyFeldformat(), "feld.feldformat.wird.nicht.exportiert"},
    {Names::getPropertyErste_seite_feld(), "feld.ersteSeiteFeld.wird.nicht.exportiert"},
};

} // namespace

void PropertyPublisherAttendant::beginIteration(FormatState&)
{
    // The comparison ignores case, so "mapping" counts too. Any other text selects Durchreichen.
    const bool mapping = util::toUpper(getConfiguration().getText("exportModus")) == "MAPPING";
    exportModus_ = mapping ? ExportModus::Mapping : ExportModus::Durchreichen;
}

void PropertyPublisherAttendant::beginFeld(FormatState& state, const DataField& feld)
{
    FormatStateVariables* local = findLocalVariables(state);
    const DataItemDataField* item = local != nullptr ? asDataItem(feld) : nullptr;
    if (item == nullptr) {
        return;
    }
    for (const auto& [property, wert] : item->properties.getEntries()) {
        const std::optional<std::string> name = getExportName(property);
        // The name is checked before the type, so a bool property that the mapping lacks is logged
        // as an error and not as a warning.
        if (!name) {
            qir2::logError("Fehlende Information, worunter die Property [", property,
                           "] veroeffentlicht werden soll - wird ignoriert");
        } else if (std::holds_alternative<bool>(wert)) {
            qir2::logWarning("Property nicht exportiert: ", property);
        } else {
            local->setVariable(*name, wert);
        }
    }
}

std::optional<std::string> PropertyPublisherAttendant::getExportName(std::string_view property) const
{
    if (exportModus_ == ExportModus::Durchreichen) {
        return std::string(property);
    }
    // Index properties are matched by their prefix, and what follows it is kept: the prefix
    // followed by "2" becomes key::FeldIndex followed by "2".
    if (property.starts_with(Names::getPropertyIndex())) {
        return std::string(key::FeldIndex).append(property.substr(Names::getPropertyIndex().size()));
    }
    for (const auto& [name, variable] : ExportNames) {
        if (name == property) {
            return std::string(variable);
        }
    }
    return std::nullopt;
}

} // namespace zaro::print2
