#pragma once

#include "rules/runtime/dxml/dxml_reader.h"
#include "rules/runtime/dxml/universal_string_transcoder.h"

#include <xercesc/sax2/DefaultHandler.hpp>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace dravikrules_39_0 {

/// The payload is larger, in depth, path length or number of values, than any declaration.
class DXMLZuGrossException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Numbers the children of one element, each name on its own.
class VorkommenZaehler {
public:
    long zaehle(std::string_view name);
    void clear();

private:
    /// The first names, which for a real form are nearly all, are searched in turn and cost no node each.
    std::vector<std::pair<std::string, long>> erste_;
    std::map<std::string, long, std::less<>> weitere_;
};

/// Turns the parser's events for one payload into values, control information and read errors.
class DXMLNutzdatenHandler final : public xercesc::DefaultHandler {
public:
    DXMLNutzdatenHandler(const DXMLReader::Optionen& optionen, const LeseKontext& kontext, ILogger& logger,
                         std::vector<Einlesefehler>& fehler);

    void startElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qName,
                      const xercesc::Attributes& attribute) override;
    void characters(const XMLCh* zeichen, XMLSize_t anzahl) override;
    void endElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qName) override;

    void warning(const xercesc::SAXParseException& ausnahme) override;
    void error(const xercesc::SAXParseException& ausnahme) override;
    void fatalError(const xercesc::SAXParseException& ausnahme) override;

private:
    enum class Rolle { Huelle, Wurzel, Segment, Zusatzdaten, Zusatzeintrag };

    /// The open segments, which are at the same time the identifier of the current field.
    struct DXMLIdentifierImpl final : IIdentifier {
        const std::string& getName() const override { return pfad; }
        IndexSpan getIndizes() const override { return indizes; }
        int getUntersachbereich() const override { return KeinUntersachbereich; }
        std::unique_ptr<IIdentifier> clone() const override { return std::make_unique<DXMLIdentifierImpl>(*this); }

        std::string pfad;
        Indizes indizes;
    };

    Rolle rolleDesElements() const;
    void leseWurzel(const xercesc::Attributes& attribute);
    void leseAnhaengeVersion(const xercesc::Attributes& attribute);
    void leseAlias(const xercesc::Attributes& attribute);
    void meldeFehlendeVersion(std::string_view code, std::string_view text);
    void meldeAttribute(std::string_view welche);

    void oeffneSegment(std::string_view name);
    void schliesseSegment();
    std::string nimmWert();
    void speichereFeld();
    void speichere(const IIdentifier& identifier);
    void speichereZusatzeintrag();

    const DXMLReader::Optionen& optionen_;
    const LeseKontext& kontext_;
    ILogger& logger_;
    std::vector<Einlesefehler>& fehler_;
    const bool debug_;
    const UniversalStringTranscoder transcoder_;

    std::vector<Rolle> offen_;
    DXMLIdentifierImpl ort_;
    std::vector<VorkommenZaehler> vorkommen_; ///< For each depth, of the children of the segment open above it.
    bool wurzelGesehen_ = false;
    std::size_t anzahlWerte_ = 0;
    std::size_t pfadBytes_ = 0;

    // Of the element that began last.
    bool ohneKinder_ = false;
    std::string name_;
    std::string alias_;
    std::u16string text_;
};

} // namespace dravikrules_39_0
