/*
 * Writes a block back into the XML form in which it is transmitted. writeNutzdatenblock sets up
 * the writer and the namespace, lets writeNutzdatenHeader produce the header and then places the
 * dXML writer's output inside the Nutzdaten element.
 */
#include "plugin/envelope/write_transfer.h"

#include "plugin/base/data/metadaten.h"
#include "plugin/base/host/logger_adapter.h"
#include "plugin/envelope/envelope_namespace.h"
#include "rules/runtime/dxml/xml_writer.h"

namespace zaro::qir2 {
namespace {

using Meta = rules::IMetaDatenartVZApp;

constexpr std::size_t MaxInfos = 10;

/// As in "#!T93_2021_3.0".
std::string formInfo(const Meta& meta)
{
    const auto text = [&](std::string_view key) { return rules::wertAls<std::string>(meta, key); };
    // A non-empty branch origin adds a fixed suffix, as in "#!T93_2021_3.0_branch"; its own text
    // is not written.
    return "#!" + text(Meta::KEY_Datenart) + "_" + text(Meta::KEY_VZ) + "_" + text(Meta::KEY_Version) +
           (text(Meta::KEY_BranchUrsprung).empty() ? "" : "_branch");
}

} // namespace

void writeNutzdatenHeader(std::string_view envelopeNamespace, const NutzdatenHeader& header,
                          util::xml::XmlStreamWriter& writer, std::string_view extraInfo)
{
    writer.writeStartElement(envelopeNamespace, "NutzdatenHeader");
    writer.writeAttribute("version", header.version);
    writer.writeTextElement(envelopeNamespace, "NutzdatenTicket", header.nutzdatenTicket);

    writer.writeStartElement(envelopeNamespace, "Empfaenger");
    writer.writeAttribute("id", header.empfaengerId);
    writer.writeCharacters(header.empfaenger);
    writer.writeEndElement();

    // One of the two values is enough for the element, which then holds just that one.
    if (!header.produktName.empty() || !header.produktVersion.empty()) {
        writer.writeStartElement(envelopeNamespace, "Hersteller");
        writer.writeOptionalTextElement(envelopeNamespace, "ProduktName", header.produktName);
        writer.writeOptionalTextElement(envelopeNamespace, "ProduktVersion", header.produktVersion);
        writer.writeEndElement();
    }
    writer.writeOptionalTextElement(envelopeNamespace, "DatenLieferant", header.datenLieferant);

    if (!header.zusatzInfos.empty() || !extraInfo.empty()) {
        writer.writeStartElement(envelopeNamespace, "Zusatz");
        for (const std::string& info : header.zusatzInfos) {
            writer.writeTextElement(envelopeNamespace, "Info", info);
        }
        // The header's own entries are written however many there are. The extra one needs a free
        // place, so it follows nine but is dropped after ten.
        if (header.zusatzInfos.size() < MaxInfos) {
            writer.writeOptionalTextElement(envelopeNamespace, "Info", extraInfo);
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

std::string writeNutzdatenblock(iface::IServiceKontext* context, const QIRDaten& block, const Meta& meta)
{
    // A copy, so the block keeps its header. The form's entry joins the header's own list rather
    // than going in as extraInfo, and is therefore written even when ten entries precede it.
    NutzdatenHeader header = block.getHeader();
    header.zusatzInfos.push_back(formInfo(meta));
    const std::string_view envelopeNamespace = getEnvelopeNamespace(context);
    const auto* dxmlWriter = rules::wertAls<const rules::IXMLWriter*>(meta, Meta::KEY_XMLWriter);
    QirLoggerAdapter logger(context);

    std::string xml;
    util::xml::XmlStreamWriter writer(xml, "UTF-8", true);
    writer.setDefaultNamespace(envelopeNamespace);
    // Makes the writer take the namespace as already declared, so that it writes no xmlns here.
    writer.setDefaultNamespaceDeclared(true);
    writer.writeStartElement(envelopeNamespace, "Nutzdatenblock");
    writeNutzdatenHeader(envelopeNamespace, header, writer);
    writer.writeStartElement(envelopeNamespace, "Nutzdaten");
    // The dXML writer delivers markup, which must not be escaped again.
    writer.writeRaw(dxmlWriter->schreibe(block, nullptr, {.xmlMaskierung = true}, logger));
    // Also closes Nutzdaten and Nutzdatenblock, which are still open.
    writer.writeEndDocument();
    return xml;
}

} // namespace zaro::qir2
