/*
 * Streams a dXML payload through a SAX parser into `DXMLNutzdatenHandler`, which gets the context
 * and the error list of the caller. Failures during parsing leave as one exception type with a
 * common prefix. The debug output comes last, since it shows the data that has been read.
 */
#include "rules/runtime/dxml/dxml_reader.h"

#include "platform/xerces.h"
#include "rules/runtime/dxml/mem_buf_sequence.h"
#include "rules/runtime/dxml/nutzdaten_handler.h"
#include "rules/runtime/dxml/testfall_dokument.h"
#include "rules/runtime/report/exceptions.h"

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/XMLException.hpp>

namespace dravikrules_39_0 {
namespace {

namespace platform = tolvaren::platform;

[[noreturn]] void brichAb(const std::string& grund)
{
    throw XMLException("", "", "", "Fehler beim Parsen des dXMLs: " + grund);
}

void parse(const xercesc::InputSource& quelle, DXMLNutzdatenHandler& handler)
{
    const auto parser = platform::makeSaxReader();
    parser->setContentHandler(&handler);
    // The parser keeps plain pointers to the handler, so the handler must live until parsing is
    // over.
    parser->setErrorHandler(&handler);
    try {
        parser->parse(quelle);
    } catch (const xercesc::XMLException& ausnahme) {
        // `brichAb` throws from within a handler, and the handlers beside it do not catch that, so
        // the message is not replaced by the general one below.
        brichAb(platform::toUtf8(ausnahme.getMessage()));
    } catch (const xercesc::SAXParseException& ausnahme) {
        brichAb(platform::toUtf8(ausnahme.getMessage()));
    } catch (const DXMLZuGrossException& ausnahme) {
        brichAb(ausnahme.what());
    } catch (...) {
        brichAb("Unexpected Exception\n");
    }
}

std::string debugAusgabe(const LeseKontext& kontext)
{
    const std::string art = kontext.steuerungsInformation.getArt();
    const std::string version = kontext.steuerungsInformation.getVersion();
    const std::string kopf = "Ergebnis des dXML-Readers (" + art + "_" + version + "): ";
    // Building the debug text may fail; the failure then becomes part of the text, so that logging
    // does not spoil a successful read.
    try {
        return kopf + testfallDokument("Datenartversion laut dXML-Reader: " + art + "-" + version, "checkAll", {},
                                       kontext.daten, {});
    } catch (const std::exception& ausnahme) {
        return kopf + std::string(TestfallGescheitert) + ausnahme.what();
    }
}

} // namespace

void DXMLReader::lese(std::string_view nutzdaten, const LeseKontext& kontext, ILogger& logger,
                      std::vector<Einlesefehler>& fehler) const
{
    // Must be tested before the wrapping, which would turn an empty payload into a well-formed
    // empty element.
    if (nutzdaten.empty()) {
        throw std::runtime_error("Die uebergebenen Nutzdaten duerfen nicht leer sein");
    }
    MemBufSequenceInputSource quelle;
    if (optionen_.nutzdatenEinfuegen) {
        // XML needs a single root element. The parser reads the three buffers as one document.
        quelle.addBuffer("<Nutzdaten>");
        quelle.addBuffer(nutzdaten);
        quelle.addBuffer("</Nutzdaten>");
    } else {
        quelle.addBuffer(nutzdaten);
    }
    DXMLNutzdatenHandler handler(optionen_, kontext, logger, fehler);
    parse(quelle, handler);
    // Asked first because the text covers the whole data set and is costly to build.
    if (logger.isDebugEnabled()) {
        logger.debug(debugAusgabe(kontext));
    }
}

} // namespace dravikrules_39_0
