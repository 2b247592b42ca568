/*
 * Answers single questions about a form's model by reading keyed metadata values, asking the
 * validation metadata or inspecting a field's format. The functions keep no state of their own.
 * Questions about formats go through hatFormat, whose answer guards the downcast to the concrete
 * format class. werfeValidatorException passes the same metadata on as the context of an
 * exception, with the version chosen by metaVZOderAppVersion.
 */
#include "rules/runtime/run/meta_auskunft.h"

#include "rules/meta/formats/format_string.h"
#include "rules/meta/formats/format_zahl.h"
#include "rules/runtime/report/exceptions.h"

#include <stdexcept>

namespace dravikrules_39_0 {
namespace {

bool hatFormat(const ElementInfo& element, FormatTyp typ)
{
    // The istFeld test has to come first: for a group, && then skips alsFeld() and the format
    // behind it.
    return element.istFeld && element.alsFeld()->format->getFormatTyp() == typ;
}

} // namespace

const std::string& metaAnhaengeNamespace(const IMetaDatenartVZApp& datenart)
{
    return wertAls<std::string>(datenart, IMetaDatenartVZApp::KEY_AnhaengeNamespace);
}

const std::string& metaAnhaengeVersion(const IMetaDatenartVZApp& datenart)
{
    return wertAls<std::string>(datenart, IMetaDatenartVZApp::KEY_AnhaengeVersion);
}

const std::string& metaDVLNamespace(const IMetaDatenartVZApp& datenart)
{
    return wertAls<std::string>(datenart, IMetaDatenartVZApp::KEY_DVLNamespace);
}

const std::string& metaRootElementName(const IMetaDatenartVZApp& datenart)
{
    return wertAls<std::string>(datenart, IMetaDatenartVZApp::KEY_dXMLRootElementName);
}

const std::string& metaSchemaSpecificationVersion(const IMetaDatenartVZApp& datenart)
{
    return wertAls<std::string>(datenart, IMetaDatenartVZApp::KEY_dXMLSchemaSpecificationVersion);
}

bool metaRootGroupLevelAsRoot(const IMetaDatenartVZApp& datenart)
{
    return wertAls<bool>(datenart, IMetaDatenartVZApp::KEY_dXMLRootGroupLevelAsRoot);
}

bool metaTransientField(const IMetaEntity& feld)
{
    return wertAls<bool>(feld, IMetaFeld::KEY_TransientField);
}

std::size_t metaAnzahlIndizes(const IMetaDataValidierung& meta, std::string_view uniqueName)
{
    return meta.getFeldMaxIndices(uniqueName).size();
}

long metaMaxIndex(const IMetaDataValidierung& meta, std::string_view uniqueName, std::size_t ebene)
{
    const std::vector<long>& maxIndices = meta.getFeldMaxIndices(uniqueName);
    // Levels count from 0: with three stored limits, 2 reads the last one and 3 throws.
    if (ebene >= maxIndices.size()) {
        throw std::out_of_range("invalid vector<T> subscript");
    }
    return maxIndices[ebene];
}

int metaMaxUSB(const IMetaDataValidierung& meta, std::string_view name)
{
    // A leading '/' marks a path, which is translated to the unique name first; other names are
    // passed on unchanged. A string returned by getUniqueName lives until the full expression
    // ends, so the view on it outlasts the getMaxUSB call.
    return meta.getMaxUSB(name.starts_with('/') ? std::string_view(meta.getUniqueName(name)) : name);
}

std::string metaUniqueName(const IMetaDataValidierung& meta, std::string_view name)
{
    return meta.getUniqueName(name);
}

bool metaFeldBekannt(const IMetaDataValidierung& meta, std::string_view name)
{
    return meta.istFeld(name);
}

bool metaHatUSBIndexFelder(const IMetaDataValidierung& meta)
{
    return !meta.getUSBIndexFelder().empty();
}

const std::string& metaVZOderAppVersion(const IMetaDataValidierung& meta)
{
    // Both branches have to yield references, since a temporary would dangle once the function
    // returns.
    return meta.istVZbasiert() ? meta.getVZ() : meta.getAppVersion();
}

bool metaIstZahlFeld(const ElementInfo& element)
{
    return hatFormat(element, FormatTyp::Zahl);
}

bool metaKannNegativSein(const ElementInfo& element)
{
    // Groups and fields of other formats count as possibly negative. The cast is reached only
    // after metaIstZahlFeld has confirmed the number format.
    return !metaIstZahlFeld(element) ||
           static_cast<const FormatDefinitionZahl*>(element.alsFeld()->format)->hatVorzeichen();
}

std::string_view metaAnzeigeText(const ElementInfo& element, std::string_view wert, std::string_view kategorie)
{
    if (!hatFormat(element, FormatTyp::String)) {
        return {};
    }
    return static_cast<const FormatDefinitionString*>(element.alsFeld()->format)->getKategorieText(wert, kategorie);
}

void werfeValidatorException(const IMetaDataValidierung& meta, const std::string& text)
{
    throw ValidatorException(meta.getAnwendung(), metaVZOderAppVersion(meta), meta.getDatenart(), text);
}

} // namespace dravikrules_39_0
