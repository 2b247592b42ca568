#pragma once

#include "rules/meta/model/formmodell.h"
#include "rules/runtime/dates/datum_zeit.h"

#include <bitset>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dravikrules_39_0 {

class RtInternalIdentifier;

/// One bit for each UTF-16 code unit.
using ZeichenMenge = std::bitset<0x10000>;

/// For each container path, the fields by which its occurrences are sorted; the most significant comes first.
using SortInfo = std::map<std::string, std::vector<std::pair<std::string, SortOrder>>, std::less<>>;

/// What a validation run may ask about its form. A `name` is a path or a unique name.
/// Where nothing else is said, a name that the form lacks throws `std::invalid_argument`.
class IMetaDataValidierung {
public:
    virtual ~IMetaDataValidierung() = default;

    /// The typed records behind all other answers. Code that runs for every value or rule reads these.
    virtual const Formmodell& getModell() const = 0;

    /// Part of a form's set-up: it must not run beside any other call.
    virtual void setErlaubteZeichen(std::u16string_view zeichen) = 0;
    virtual const ZeichenMenge& getErlaubteZeichen() const = 0;

    virtual const std::string& getAnwendung() const = 0;
    virtual const std::string& getDatenart() const = 0;
    virtual const std::string& getVersion() const = 0;
    /// Throws `boost::bad_any_cast` when the data kind has none.
    virtual const std::string& getAppVersion() const = 0;
    /// Throws `boost::bad_any_cast` when the data kind has none.
    virtual const std::string& getVZ() const = 0;
    /// 2000 for a data kind that is not organised by tax year.
    virtual int getVZZahl() const = 0;
    virtual DatumZeit getVZFuerDatumsErgaenzung() const = 0;
    virtual bool istVZbasiert() const = 0;
    virtual char getDezimaltrenner() const = 0;
    /// A source data kind also reports with the Sorn error texts.
    virtual bool istQuelldatenart() const = 0;
    virtual bool hatEindeutigeFeldnamen() const = 0;
    virtual bool hatIndexFields() const = 0;
    /// The last path segments of the fields that name an Untersachbereich.
    virtual const std::vector<std::string>& getUSBIndexFelder() const = 0;
    virtual const SortInfo& getSortInfo() const = 0;

    // These never throw.
    virtual bool istFeld(std::string_view name) const = 0;
    virtual bool istFeldEindeutig(std::string_view uniqueName) const = 0;
    virtual bool istContainer(std::string_view pfad) const = 0;
    virtual bool istIndexField(std::string_view uniqueName) const = 0;
    virtual bool istExplicitlyMandatory(std::string_view name) const = 0;

    /// Of a field's unique name or a container's path.
    virtual const std::string& getPfadName(std::string_view uniqueName) const = 0;
    /// For a container, its path.
    virtual const std::string& getUniqueName(std::string_view name) const = 0;
    virtual const IMetaFeld* getFeld(std::string_view name) const = 0;
    /// The internal field number.
    virtual int getValidierung(std::string_view uniqueName) const = 0;
    virtual const std::vector<long>& getMaxIndices(const IMetaEntity& entity) const = 0;
    virtual const std::vector<long>& getFeldMaxIndices(std::string_view uniqueName) const = 0;
    virtual const std::vector<long>& getContainerMaxIndices(std::string_view pfad) const = 0;
    virtual const std::vector<const IMetaFeld*>* getIndexFields(std::string_view pfad) const = 0;

    /// Of a field's unique name or a container's path; `KeinUntersachbereich` for any other name.
    virtual int getMaxUSB(std::string_view uniqueName) const = 0;
    /// 0 for an unknown name.
    virtual int getMaxZeile(std::string_view uniqueName) const = 0;
    /// Null for an unknown name.
    virtual const IFormatDefinition* getFormatDefinition(std::string_view uniqueName) const = 0;

    // The direct members of a container, fields by unique name and containers by path; none for an unknown path.
    virtual std::set<std::string> getFeldNamen(std::string_view pfad) const = 0;
    virtual std::set<std::string> getContainerNamen(std::string_view pfad) const = 0;
    virtual std::set<std::string> getUnterelemente(std::string_view pfad) const = 0;

    /// The fields that a rule reads, in table order; none for an unknown rule.
    virtual const std::vector<RtInternalIdentifier>& getReferenzierteFeldIdentifier(std::string_view regel) const = 0;
};

} // namespace dravikrules_39_0
