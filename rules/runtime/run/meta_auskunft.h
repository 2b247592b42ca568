#pragma once

#include "rules/meta/model/entities.h"
#include "rules/meta/model/meta_data_validierung.h"

#include <string>
#include <string_view>

// Short ways to single facts of a form's model.
namespace dravikrules_39_0 {

const std::string& metaAnhaengeNamespace(const IMetaDatenartVZApp& datenart);
const std::string& metaAnhaengeVersion(const IMetaDatenartVZApp& datenart);
const std::string& metaDVLNamespace(const IMetaDatenartVZApp& datenart);
const std::string& metaRootElementName(const IMetaDatenartVZApp& datenart);
const std::string& metaSchemaSpecificationVersion(const IMetaDatenartVZApp& datenart);
bool metaRootGroupLevelAsRoot(const IMetaDatenartVZApp& datenart);
bool metaTransientField(const IMetaEntity& feld);

std::size_t metaAnzahlIndizes(const IMetaDataValidierung& meta, std::string_view uniqueName);
/// Throws `std::out_of_range` beyond the field's levels.
long metaMaxIndex(const IMetaDataValidierung& meta, std::string_view uniqueName, std::size_t ebene);
/// By path or unique name.
int metaMaxUSB(const IMetaDataValidierung& meta, std::string_view name);
std::string metaUniqueName(const IMetaDataValidierung& meta, std::string_view name);
bool metaFeldBekannt(const IMetaDataValidierung& meta, std::string_view name);
bool metaHatUSBIndexFelder(const IMetaDataValidierung& meta);
const std::string& metaVZOderAppVersion(const IMetaDataValidierung& meta);

bool metaIstZahlFeld(const ElementInfo& element);
/// False only for a field whose number format allows no sign.
bool metaKannNegativSein(const ElementInfo& element);
/// What the field's format lists for the value under the category; empty when it lists nothing.
std::string_view metaAnzeigeText(const ElementInfo& element, std::string_view wert, std::string_view kategorie);

[[noreturn]] void werfeValidatorException(const IMetaDataValidierung& meta, const std::string& text);

/// "A" of "/A/B/C".
constexpr std::string_view erstesPfadSegment(std::string_view pfad)
{
    pfad.remove_prefix(pfad.starts_with('/') ? 1 : 0);
    return pfad.substr(0, pfad.find('/'));
}

} // namespace dravikrules_39_0
