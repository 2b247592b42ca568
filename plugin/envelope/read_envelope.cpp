/*
 * Splits the request's XML envelope into its payload blocks and has each one parsed on its own.
 * One query over the whole input collects headers and raw elements; the blocks are then taken in
 * document order, and for each the header is checked, the payload is wrapped in the namespace
 * declarations of its surroundings and handed to readXml. The first failure ends the run with its
 * return code. The list of blocks stays local until the last one has been read, so the request
 * never receives a partial list.
 */
#include "plugin/envelope/read_envelope.h"

#include "plugin/base/data/erkl_daten.h"
#include "plugin/base/data/nutzdaten_liste.h"
#include "plugin/base/host/log.h"
#include "plugin/base/host/progress.h"
#include "plugin/envelope/prefix_scope.h"
#include "plugin/envelope/read_payload.h"
#include "util/xml/query.h"
#include "util/xml/reader.h"

#include <algorithm>

namespace zaro::qir2 {
namespace {

using iface::Rueckgabe;
using util::xml::XmlQuery;
using util::xml::XmlResultSet;

// These three are absolute, the next three relative to a block or, for InfoPath, to its header.
// The same strings serve as keys when results are fetched, so query and lookup must use the same
// constant.
constexpr const char* RootPath = "/Dravik[1]";
constexpr const char* DatenTeilPath = "/Dravik[1]/DatenTeil[1]";
constexpr const char* BlockPath = "/Dravik[1]/DatenTeil[1]/Nutzdatenblock";
constexpr const char* HeaderPath = "NutzdatenHeader";
constexpr const char* PayloadPath = "Nutzdaten";
constexpr const char* InfoPath = "Zusatz/Info";

/// Every finding repeats the ticket, so a long one would multiply.
constexpr std::size_t MaxTicketLength = 256;
/// Every payload repeats the envelope's namespace prefixes; this limits the bytes of all repetitions.
constexpr std::size_t MaxPrefixBytes = std::size_t{1} << 20;

// Ties a path below the header to the field it fills. The query, toHeader and the check for
// control characters run over this table, so a new row takes part in all three.
struct HeaderValue {
    const char* path;
    std::string NutzdatenHeader::*member;
};

constexpr HeaderValue HeaderValues[] = {
    {"NutzdatenTicket[1]", &NutzdatenHeader::nutzdatenTicket},
    {"@version", &NutzdatenHeader::version},
    {"Empfaenger[1]", &NutzdatenHeader::empfaenger},
    {"Empfaenger[1]/@id", &NutzdatenHeader::empfaengerId},
    {"Hersteller[1]/ProduktName[1]", &NutzdatenHeader::produktName},
    {"Hersteller[1]/ProduktVersion[1]", &NutzdatenHeader::produktVersion},
    {"DatenLieferant[1]", &NutzdatenHeader::datenLieferant},
};

XmlQuery makeEnvelopeQuery()
{
    XmlQuery header(HeaderPath, XmlQuery::NoLimit);
    for (const HeaderValue& value : HeaderValues) {
        header.addChild(value.path);
    }
    header.addChild(InfoPath);

    XmlQuery block(BlockPath, XmlQuery::NoLimit);
    block.addChild(std::move(header));
    block.addChild(PayloadPath);

    // The last two paths are there for their raw text: both start tags supply namespace prefixes,
    // and the DatenTeil is also stored in the request.
    XmlQuery root = XmlQuery::rootOf(std::move(block));
    root.addChild(DatenTeilPath);
    root.addChild(RootPath);
    return root;
}

NutzdatenHeader toHeader(const XmlResultSet& found)
{
    NutzdatenHeader header;
    for (const auto& [path, member] : HeaderValues) {
        header.*member = found.getValue(path);
    }
    header.zusatzInfos = found.getValues(InfoPath);
    return header;
}

/// XML 1.1 can bring them in, but result document and transfer payload, which repeat the header, cannot hold them.
bool hasControlCharacter(const NutzdatenHeader& header)
{
    // As unsigned char, the bytes of UTF-8 sequences are not negative and so do not pass for
    // control characters.
    const auto isControl = [](unsigned char c) { return c < ' ' && c != '\t' && c != '\n' && c != '\r'; };
    const auto holdsOne = [&](const std::string& text) { return std::ranges::any_of(text, isControl); };
    return std::ranges::any_of(HeaderValues,
                               [&](const HeaderValue& value) { return holdsOne(header.*value.member); }) ||
           std::ranges::any_of(header.zusatzInfos, holdsOne);
}

std::unique_ptr<QIRDaten> makeBlock(std::size_t number, bool erklaerung)
{
    if (erklaerung) {
        return std::make_unique<QIREErklDaten>();
    }
    // XPath counts from 1, so the second block gets
    // "/Dravik[1]/DatenTeil[1]/Nutzdatenblock[2]/Nutzdaten[1]".
    return std::make_unique<QIRDaten>(std::string(BlockPath) + "[" + std::to_string(number) + "]/Nutzdaten[1]");
}

/// Reads the header, and finds the `Nutzdaten` element.
Rueckgabe readFrame(const XmlResultSet& found, std::size_t number, QIRDaten& block, std::string_view& payload)
{
    // Counted first, because the lookup below takes only element 0 and would silently pass over a
    // second one.
    if (found.getValueCount(PayloadPath) > 1) {
        logError("Mehrere Nutzdaten-Elemente innerhalb des ", number, ". Nutzdatenblocks gefunden");
        return Rueckgabe::MehrereNutzdaten;
    }
    block.setHeader(toHeader(found.getSubResult(HeaderPath)));
    if (block.getNutzdatenTicket().size() > MaxTicketLength) {
        logError("Das NutzdatenTicket des ", number, ". Nutzdatenblocks ist laenger als ", MaxTicketLength, " Bytes");
        return Rueckgabe::EingabeUnlesbar;
    }
    if (hasControlCharacter(block.getHeader())) {
        logError("Der NutzdatenHeader des ", number, ". Nutzdatenblocks enthaelt ein Steuerzeichen");
        return Rueckgabe::EingabeUnlesbar;
    }
    // With its tags, since annexes stand beside the form's root and a document can have but one root.
    const auto element = found.getRawElement(PayloadPath, 0);
    if (!element) {
        logError("Kein Nutzdaten-Element innerhalb des ", number, ". Nutzdatenblock gefunden");
        return Rueckgabe::EingabeUnlesbar;
    }
    payload = *element;
    return Rueckgabe::Ok;
}

/// Holds all blocks together to the limits that the dXML reader has for one.
class Totals {
public:
    /// False, with a line in the log, when they are too large with this one.
    bool add(const QIRDaten& block)
    {
        // The sums grow from call to call and include a refused block, so the object is of no use
        // after a false. Exactly the limit still passes.
        values_ += block.getWerte().size();
        for (const auto& [identifier, wert] : block.getWerte()) {
            pathBytes_ += identifier.getName().size() + identifier.getIndizes().size_bytes();
        }
        if (values_ > rules::MaxAnzahlWerte) {
            logError("Die Nutzdatenbloecke enthalten zusammen mehr als ", rules::MaxAnzahlWerte, " Werte");
            return false;
        }
        if (pathBytes_ > rules::MaxPfadBytes) {
            logError("Die Pfade aller Nutzdatenbloecke sind zusammen laenger als ", rules::MaxPfadBytes, " Bytes");
            return false;
        }
        return true;
    }

private:
    std::size_t values_ = 0;
    std::size_t pathBytes_ = 0;
};

Rueckgabe readBlocks(iface::IServiceKontext* context, iface::IAuftrag& auftrag, const rules::IXMLReader* reader,
                     bool erklaerung, const XmlResultSet& envelope)
{
    const std::vector<XmlResultSet> blocks = envelope.getSubResults(BlockPath);
    if (blocks.empty()) {
        logError("Kein Nutzdatenblock in den XML-Daten gefunden");
        return Rueckgabe::EingabeUnlesbar;
    }
    // A missing element yields empty text, which declares no prefixes.
    const auto element = [&](const char* path, std::size_t index) {
        return envelope.getRawElement(path, index).value_or("");
    };
    // From the outside in, so that a prefix declared again on the inner element wins, as it does
    // in the envelope.
    const PrefixScope prefixes = PrefixScope().within(element(RootPath, 0)).within(element(DatenTeilPath, 0));
    // Checked before any wrapping: 2048 bytes of outer declarations pass with 512 blocks, exactly
    // 1 MiB, and fail with 513. Declarations on a block itself are left out, since they are
    // written for that block alone.
    if (prefixes.size() * blocks.size() > MaxPrefixBytes) {
        logError("Die Namensraum-Deklarationen ausserhalb der Nutzdatenbloecke sind zu umfangreich");
        return Rueckgabe::EingabeUnlesbar;
    }

    Progress progress(context, iface::Phase::Lesen, blocks.size());
    auto liste = std::make_unique<QIRNutzdatenListe>();
    Totals totals;
    for (const XmlResultSet& found : blocks) {
        // Correct as a running number because each pass either adds its block or returns.
        const std::size_t number = liste->size() + 1;
        std::unique_ptr<QIRDaten> block = makeBlock(number, erklaerung);
        std::string_view payload;
        if (const Rueckgabe code = readFrame(found, number, *block, payload); code != Rueckgabe::Ok) {
            return code;
        }
        // Counts finished blocks, so three blocks give 0, 1 and 2 here and 3 from finish.
        progress.report(number - 1);
        // Comes after readFrame, so a faulty first frame is reported ahead of the missing reader.
        if (reader == nullptr) {
            logError("Kein QIR-Reader vorhanden");
            return Rueckgabe::KeinReader;
        }
        logInfo("Lese mit QIR-XML Reader");
        // Raw elements are indexed from 0, blocks numbered from 1. The block's own prefixes go
        // into a new scope, so they do not reach the next block.
        const std::string document = prefixes.within(element(BlockPath, number - 1)).wrap(payload);
        if (const Rueckgabe code = readXml(context, document, number, *reader, *block, erklaerung);
            code != Rueckgabe::Ok) {
            return code;
        }
        if (!totals.add(*block)) {
            return Rueckgabe::EingabeUnlesbar;
        }
        liste->add(std::move(block));
    }
    auftrag.setNutzdaten(std::move(liste));
    progress.finish();
    return Rueckgabe::Ok;
}

} // namespace

Rueckgabe readNutzdaten(iface::IServiceKontext* context, iface::IAuftrag& auftrag, const rules::IXMLReader* reader,
                        bool erklaerung)
{
    const ScopeTrace trace(iface::LogLevel::Info, "zaro::qir2::readNutzdaten");
    // Built on the first call and reused, as it does not depend on the request.
    static const XmlQuery query = makeEnvelopeQuery();

    logInfo("Lese DatenTeil...");
    const XmlResultSet envelope = util::xml::readXml(auftrag.getEingabe(), query, {.expectedEncoding = "UTF-8"});
    if (envelope.hasError()) {
        logError("Fehler beim Lesen der XML-Daten: ", envelope.getErrorMessage());
        return Rueckgabe::EingabeUnlesbar;
    }
    const auto datenTeil = envelope.getRawElement(DatenTeilPath, 0);
    if (!datenTeil) {
        logError("Keinen DatenTeil in den XML-Daten gefunden");
        return Rueckgabe::KeinDatenTeil;
    }
    // Set before the blocks are read, so it stays in the request even if one of them fails.
    auftrag.setDatenTeil(*datenTeil);

    try {
        return readBlocks(context, auftrag, reader, erklaerung, envelope);
    } catch (const XmlResultSet::ParseException& error) {
        logError("Fehler beim Einlesen des XML-Daten: ", error.what(), error.getPath());
        return Rueckgabe::EingabeUnlesbar;
    }
}

} // namespace zaro::qir2
