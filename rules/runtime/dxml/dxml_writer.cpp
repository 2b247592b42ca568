/*
 * Turns a flat set of indexed fields into nested dXML. `sammleBlaetter` gives each field its path
 * of elements and sorts by it, which makes everything within one element a contiguous run.
 * `nimmElement` cuts such runs off, and the numbering check and the writing both descend through
 * the levels with it. Attachments are collected apart and follow the root element. The runs are
 * views of the sorted list, which must stay unchanged until writing is done.
 */
#include "rules/runtime/dxml/dxml_writer.h"

#include "rules/meta/model/entities.h"
#include "rules/meta/model/meta_data_validierung.h"
#include "rules/runtime/run/meta_auskunft.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

namespace dravikrules_39_0 {
namespace {

/// One occurrence of one element.
struct Schritt {
    // Points into the form model, which owns the element and must outlive the step.
    const ElementInfo* element;
    long index;

    /// The model's positions put fields before containers, and each in the order of their table.
    std::strong_ordering operator<=>(const Schritt& b) const
    {
        // The position decides before the index, so all occurrences of one element stand together,
        // in ascending order.
        return std::pair(element->position, index) <=> std::pair(b.element->position, b.index);
    }
    bool operator==(const Schritt&) const = default;
};

/// A value with the elements that lead to it, its own included.
struct Blatt {
    std::vector<Schritt> weg;
    std::string wert;
};

/// Leaves in document order that share their first steps: all that lies within one element.
using Teilbaum = std::span<const Blatt>;

std::vector<Schritt> wegZu(const FeldInfo& feld, IndexSpan indizes)
{
    std::vector<Schritt> weg(indizes.size());
    const ElementInfo* element = &feld;
    std::size_t ebene = weg.size();
    // Runs from the field up to the outermost container while filling from the back: with the
    // indices 1, 2, 1 the field gets the last 1 and its parent the 2.
    for (; ebene > 0 && element != nullptr; element = element->eltern) {
        --ebene;
        weg[ebene] = {element, indizes[ebene]};
    }
    // Both must run out together. A level left over means too many indices, an element left over
    // too few.
    if (ebene > 0 || element != nullptr) {
        throw std::invalid_argument("The field identifier '" + feld.pfad + "' must have one index for each level.");
    }
    return weg;
}

std::vector<Blatt> sammleBlaetter(const IDaten& daten, const Formmodell& modell, bool xmlMaskierung)
{
    std::vector<Blatt> blaetter;
    for (auto it = daten.createIterator(); it->hasNext(); it->next()) {
        const IIdentifier& identifier = it->getIdentifier();
        const ElementInfo* element = modell.finde(identifier.getName());
        if (element == nullptr) {
            throw std::invalid_argument("The field identifier '" + identifier.getName() +
                                        "' is not modelled in the meta data.");
        }
        if (const FeldInfo* feld = element->alsFeld(); feld != nullptr && !feld->beschreibung->transientField) {
            // This is the one place where values are masked. `schreibeElement` copies them as they
            // are, so without `xmlMaskierung` they must already be fit for XML.
            blaetter.push_back(
                {wegZu(*feld, identifier.getIndizes()), xmlMaskierung ? xmlMaskieren(it->getWert()) : it->getWert()});
        }
    }
    // Paths compare step by step from the outside in. Without this order one element could fall
    // into several runs and be written more than once.
    std::ranges::sort(blaetter, {}, &Blatt::weg);
    return blaetter;
}

/// Takes the first of the elements at this level out of `rest`.
Teilbaum nimmElement(Teilbaum& rest, std::size_t ebene)
{
    // Refers to the leaf list and not to the view, so it stays valid when `rest` moves on. `rest`
    // must not be empty.
    const Schritt& schritt = rest.front().weg[ebene];
    std::size_t anzahl = 1;
    // A field is a run of one even if the next leaf has the same step, so duplicates stay visible
    // to the numbering check. A container's leaves all go at least one level deeper, so the next
    // level exists for them.
    while (!schritt.element->istFeld && anzahl < rest.size() && rest[anzahl].weg[ebene] == schritt) {
        ++anzahl;
    }
    const Teilbaum element = rest.first(anzahl);
    rest = rest.subspan(anzahl);
    return element;
}

/// A payload has no indices: a reader counts, so a gap would move the occurrences behind it.
/// Depth first: a gap inside any element of a level is named before a gap between the elements of that level.
void pruefeNummerierung(Teilbaum alle, std::size_t ebene)
{
    for (Teilbaum rest = alle; !rest.empty();) {
        if (const Teilbaum element = nimmElement(rest, ebene); !element.front().weg[ebene].element->istFeld) {
            pruefeNummerierung(element, ebene + 1);
        }
    }
    // Starts without an element, so the first one at this level counts as new and must have index
    // 1.
    Schritt voriger{};
    for (Teilbaum rest = alle; !rest.empty();) {
        const Schritt& schritt = nimmElement(rest, ebene).front().weg[ebene];
        // Indices 1 and 3 of one element fail at the 3, since 2 is expected. A duplicate fails
        // too, as it repeats the index instead of raising it.
        if (schritt.index != (schritt.element == voriger.element ? voriger.index + 1 : 1)) {
            throw std::invalid_argument("The given data contains gaps (see " + schritt.element->pfad + ").");
        }
        voriger = schritt;
    }
}

// The name is passed separately because the outermost element may be written under the name of the
// root.
void schreibeElement(std::string& xml, std::string_view name, Teilbaum element, std::size_t ebene)
{
    xml.append("<").append(name).append(">");
    if (element.front().weg[ebene].element->istFeld) {
        xml += element.front().wert;
    } else {
        while (!element.empty()) {
            const Teilbaum kind = nimmElement(element, ebene + 1);
            schreibeElement(xml, kind.front().weg[ebene + 1].element->name, kind, ebene + 1);
        }
    }
    xml.append("</").append(name).append(">");
}

/// The model's second level named "Anhaenge" stands for the payload's one element of that name.
void schreibeInnereAnhaenge(std::string& xml, Teilbaum rest)
{
    // Other children of the section are passed over; if none matches, nothing is appended.
    while (!rest.empty()) {
        const Teilbaum kind = nimmElement(rest, 1);
        if (kind.front().weg[1].element->name == ElementAnhaenge) {
            schreibeElement(xml, ElementAnhaenge, kind, 1);
            return;
        }
    }
}

} // namespace

DXMLWriter::DXMLWriter(const IMetaDatenartVZApp& meta) : meta_(meta.getMetaDataValidierung())
{
    if (meta_.hatEindeutigeFeldnamen()) {
        throw std::invalid_argument(
            "The given IMetaDatenartVZApp must not correspond to a model version with unique names.");
    }
}

std::string DXMLWriter::schreibe(const IDaten& daten, const ZusatzDaten* zusatzDaten, const XMLWriterModus& parameter,
                                 ILogger&) const
{
    if (zusatzDaten != nullptr && !zusatzDaten->empty()) {
        throw std::invalid_argument("The parameter 'zusatzDaten' must be empty or null.");
    }
    if (!parameter.vorsatz.empty()) {
        throw std::invalid_argument("The parameter 'vorsatz' inside the parameter 'parameter' must be empty.");
    }
    const std::vector<Blatt> blaetter = sammleBlaetter(daten, meta_.getModell(), parameter.xmlMaskierung);
    // Needs the sorted leaves and comes before any output, so data with gaps yields no partial
    // text.
    pruefeNummerierung(blaetter, 0);

    const DatenartBeschreibung& datenart = meta_.getModell().getDatenart();
    const std::string_view schema = datenart.dXMLSchemaSpecificationVersion;
    // A form that states no schema version is treated like 1.8: no namespaces, and the attachment
    // section is written whole.
    const bool altesSchema = schema.empty() || schema == "1.8";
    const std::string wurzel(datenart.dXMLRootElementName);

    std::string xml;
    std::string anhaenge;
    for (Teilbaum rest = blaetter; !rest.empty();) {
        const Teilbaum abschnitt = nimmElement(rest, 0);
        const std::string_view name = abschnitt.front().weg[0].element->name;
        if (name != ElementAnhaenge) {
            // With `dXMLRootGroupLevelAsRoot` the section itself becomes the root and takes its
            // name; otherwise it keeps its own and is wrapped below.
            schreibeElement(xml, datenart.dXMLRootGroupLevelAsRoot ? wurzel : name, abschnitt, 0);
        } else if (altesSchema) {
            schreibeElement(anhaenge, name, abschnitt, 0);
        } else {
            schreibeInnereAnhaenge(anhaenge, abschnitt);
        }
    }
    // The empty case also matters when the group is the root: without data there would be no
    // element to carry the attributes.
    if (!datenart.dXMLRootGroupLevelAsRoot || xml.empty()) {
        xml = "<" + wurzel + ">" + xml + "</" + wurzel + ">";
    }

    const auto setzeAttribute = [&](std::string& element, std::string_view xmlns, std::string_view version) {
        // The first ">" closes the outermost start tag, since it comes before any content. The
        // text must therefore already hold an element.
        element.insert(element.find('>'),
                       (altesSchema ? "" : xmlAttribut("xmlns", xmlns)) + xmlAttribut("version", version));
    };
    setzeAttribute(xml, datenart.dvlNamespace, metaVZOderAppVersion(meta_));
    if (!anhaenge.empty()) {
        // Must happen before the attachments are appended; afterwards the first ">" would be that
        // of the root element.
        setzeAttribute(anhaenge, datenart.anhaengeNamespace, datenart.anhaengeVersion);
        xml += anhaenge;
    }
    return xml;
}

} // namespace dravikrules_39_0
