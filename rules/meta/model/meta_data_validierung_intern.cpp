#include "rules/meta/model/meta_data_validierung_intern.h"

#include "rules/meta/model/entities.h"
#include "rules/runtime/data/internal_identifier.h"

#include <stdexcept>

namespace dravikrules_39_0 {
namespace {

[[noreturn]] void nichtDefiniert(std::string_view art, std::string_view name)
{
    throw std::invalid_argument(std::string(art) + " <" + std::string(name) + "> in Regelmenge nicht definiert");
}

/// Fails as reading a key without a value does.
const std::string& verlangeWert(const std::string& text)
{
    if (text.empty()) {
        throw boost::bad_any_cast();
    }
    return text;
}

template <typename Info>
std::set<std::string> namenVon(const std::vector<const Info*>& elemente)
{
    std::set<std::string> namen;
    for (const Info* element : elemente) {
        namen.insert(element->uniqueName);
    }
    return namen;
}

} // namespace

MetaDataValidierungIntern::MetaDataValidierungIntern(const Formmodell& modell) : modell_(modell)
{
    const DatenartBeschreibung& datenart = modell.getDatenart();
    anwendung_ = datenart.anwendung;
    datenart_ = datenart.datenart;
    version_ = datenart.version;
    appVersion_ = datenart.appVersion;
    vz_ = datenart.vz != 0 ? std::to_string(datenart.vz) : "";

    datumsErgaenzung_ = datumAus(1, 1, datenart.vzFuerDatumsErgaenzung);
    if (datumsErgaenzung_.istLeer()) {
        throw std::out_of_range("Das Jahr fuer die Datumsergaenzung muss zwischen 1400 und 9999 liegen.");
    }

    for (const ContainerInfo* abschnitt : modell.getAbschnitte()) {
        if (const std::string_view pfad = abschnitt->beschreibung->usbIndexFeld; !pfad.empty()) {
            usbIndexFelder_.emplace_back(letztesSegment(pfad));
        }
    }
    for (const SortInfoGruppe& gruppe : datenart.sortInfo) {
        auto& felder = sortInfo_[gruppe.gruppe];
        for (const SortInfoEintrag& eintrag : gruppe.eintraege) {
            felder.emplace_back(eintrag.feld, eintrag.order);
        }
    }
}

void MetaDataValidierungIntern::setErlaubteZeichen(std::u16string_view zeichen)
{
    erlaubteZeichen_.reset();
    for (const char16_t erlaubt : zeichen) {
        erlaubteZeichen_.set(erlaubt);
    }
}

const std::string& MetaDataValidierungIntern::getAppVersion() const
{
    return verlangeWert(appVersion_);
}

const std::string& MetaDataValidierungIntern::getVZ() const
{
    return verlangeWert(vz_);
}

int MetaDataValidierungIntern::getVZZahl() const
{
    return istVZbasiert() ? modell_.getDatenart().vz : JahrOhneVZ;
}

bool MetaDataValidierungIntern::istFeld(std::string_view name) const
{
    return modell_.findeFeld(name) != nullptr;
}

bool MetaDataValidierungIntern::istFeldEindeutig(std::string_view uniqueName) const
{
    return modell_.findeFeldEindeutig(uniqueName) != nullptr;
}

bool MetaDataValidierungIntern::istContainer(std::string_view pfad) const
{
    return modell_.findeContainer(pfad) != nullptr;
}

bool MetaDataValidierungIntern::istIndexField(std::string_view uniqueName) const
{
    const FeldInfo* feld = modell_.findeFeldEindeutig(uniqueName);
    return feld != nullptr && feld->beschreibung->indexField;
}

bool MetaDataValidierungIntern::istExplicitlyMandatory(std::string_view name) const
{
    const FeldInfo* feld = modell_.findeFeld(name);
    return feld != nullptr && feld->beschreibung->explicitlyMandatory;
}

const std::string& MetaDataValidierungIntern::getPfadName(std::string_view uniqueName) const
{
    const FeldInfo* feld = modell_.findeFeldEindeutig(uniqueName);
    return feld != nullptr ? feld->pfad : verlangeContainer(uniqueName).pfad;
}

const std::string& MetaDataValidierungIntern::getUniqueName(std::string_view name) const
{
    const ElementInfo* element = modell_.finde(name);
    if (element == nullptr) {
        nichtDefiniert("Feld", name);
    }
    return element->uniqueName;
}

const IMetaFeld* MetaDataValidierungIntern::getFeld(std::string_view name) const
{
    const FeldInfo* feld = modell_.findeFeld(name);
    if (feld == nullptr) {
        throw std::invalid_argument("The set of fields does not contain <" + std::string(name) + ">.");
    }
    return feld->meta;
}

int MetaDataValidierungIntern::getValidierung(std::string_view uniqueName) const
{
    return verlangeFeld(uniqueName).nummer;
}

const std::vector<long>& MetaDataValidierungIntern::getMaxIndices(const IMetaEntity& entity) const
{
    return wertAls<std::vector<long>>(entity, IMetaFeld::KEY_MaxIndices);
}

const std::vector<long>& MetaDataValidierungIntern::getFeldMaxIndices(std::string_view uniqueName) const
{
    return verlangeFeld(uniqueName).maxIndices;
}

const std::vector<long>& MetaDataValidierungIntern::getContainerMaxIndices(std::string_view pfad) const
{
    return verlangeContainer(pfad).maxIndices;
}

const std::vector<const IMetaFeld*>* MetaDataValidierungIntern::getIndexFields(std::string_view pfad) const
{
    return wertAls<const std::vector<const IMetaFeld*>*>(*verlangeContainer(pfad).meta,
                                                         IMetaContainer::KEY_IndexFields);
}

int MetaDataValidierungIntern::getMaxUSB(std::string_view uniqueName) const
{
    const ElementInfo* element = modell_.finde(uniqueName);
    return element != nullptr && element->uniqueName == uniqueName ? element->maxUSB : KeinUntersachbereich;
}

int MetaDataValidierungIntern::getMaxZeile(std::string_view uniqueName) const
{
    const FeldInfo* feld = modell_.findeFeldEindeutig(uniqueName);
    return feld != nullptr ? feld->beschreibung->maxZeile : 0;
}

const IFormatDefinition* MetaDataValidierungIntern::getFormatDefinition(std::string_view uniqueName) const
{
    const FeldInfo* feld = modell_.findeFeldEindeutig(uniqueName);
    return feld != nullptr ? feld->format : nullptr;
}

std::set<std::string> MetaDataValidierungIntern::getFeldNamen(std::string_view pfad) const
{
    const ContainerInfo* container = modell_.findeContainer(pfad);
    return container != nullptr ? namenVon(container->felder) : std::set<std::string>();
}

std::set<std::string> MetaDataValidierungIntern::getContainerNamen(std::string_view pfad) const
{
    const ContainerInfo* container = modell_.findeContainer(pfad);
    return container != nullptr ? namenVon(container->container) : std::set<std::string>();
}

std::set<std::string> MetaDataValidierungIntern::getUnterelemente(std::string_view pfad) const
{
    std::set<std::string> namen = getFeldNamen(pfad);
    namen.merge(getContainerNamen(pfad));
    return namen;
}

const std::vector<RtInternalIdentifier>&
MetaDataValidierungIntern::getReferenzierteFeldIdentifier(std::string_view regel) const
{
    if (const RegelInfo* info = modell_.findeRegel(regel)) {
        return wertAls<std::vector<RtInternalIdentifier>>(*info->meta,
                                                          IMetaRegel::KEY_ReferenzierteFeldIdentifierIntern);
    }
    static const std::vector<RtInternalIdentifier> keine;
    return keine;
}

const FeldInfo& MetaDataValidierungIntern::verlangeFeld(std::string_view uniqueName) const
{
    const FeldInfo* feld = modell_.findeFeldEindeutig(uniqueName);
    if (feld == nullptr) {
        nichtDefiniert("Feld", uniqueName);
    }
    return *feld;
}

const ContainerInfo& MetaDataValidierungIntern::verlangeContainer(std::string_view pfad) const
{
    const ContainerInfo* container = modell_.findeContainer(pfad);
    if (container == nullptr) {
        nichtDefiniert("Container", pfad);
    }
    return *container;
}

} // namespace dravikrules_39_0
