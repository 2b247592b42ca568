#include "rules/runtime/dxml/dxml_reader.h"

#include "platform/xerces.h"
#include "rules/runtime/dxml/nutzdaten_handler.h"
#include "rules/runtime/dxml/testfall_dokument.h"
#include "rules/runtime/report/exceptions.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/XMLException.hpp>

namespace dravikrules_39_0 {
namespace {

namespace platform = tolvaren::platform;

[[noreturn]] void brichAb(const std::string& grund)
{
    throw XMLException("", "", "", "Fehler beim Parsen des dXMLs: " + grund);
}

void parse(std::string_view dokument, DXMLNutzdatenHandler& handler)
{
    const auto parser = platform::makeSaxReader();
    parser->setContentHandler(&handler);
    parser->setErrorHandler(&handler);
    xercesc::MemBufInputSource quelle(reinterpret_cast<const XMLByte*>(dokument.data()), dokument.size(), u"");
    quelle.setCopyBufToStream(false);
    try {
        parser->parse(quelle);
    } catch (const xercesc::XMLException& ausnahme) {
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
    if (nutzdaten.empty()) {
        throw std::runtime_error("Die uebergebenen Nutzdaten duerfen nicht leer sein");
    }
    DXMLNutzdatenHandler handler(optionen_, kontext, logger, fehler);
    if (optionen_.nutzdatenEinfuegen) {
        parse("<Nutzdaten>" + std::string(nutzdaten) + "</Nutzdaten>", handler);
    } else {
        parse(nutzdaten, handler);
    }
    if (logger.isDebugEnabled()) {
        logger.debug(debugAusgabe(kontext));
    }
}

} // namespace dravikrules_39_0
