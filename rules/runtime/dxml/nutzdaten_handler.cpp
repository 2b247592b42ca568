/*
 * Follows the SAX events of one payload and stores the text of each childless field under its path
 * and indices. A stack of roles decides at every start tag what the element is, and the end tag
 * undoes what the start tag opened. Path, indices and the counters per depth move together, and
 * the name, alias and text belong to the element that began last. Structural faults are appended
 * to the caller's list and reading goes on, while exceeded limits and fatal parser errors end it
 * with an exception.
 */
#include "rules/runtime/dxml/nutzdaten_handler.h"

#include "platform/utf8.h"
#include "platform/xerces.h"

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>

namespace dravikrules_39_0 {
namespace {

using tolvaren::platform::appendUtf8;
using tolvaren::platform::MaxXmlDepth;

// Counted in bytes of UTF-8, slashes included.
constexpr std::size_t MaxPfadLaenge = 1024;
constexpr std::size_t MaxEinlesefehler = 100'000;
// From the 33rd different name on, names go to the map, which keeps the linear search short for
// elements with many distinct children.
constexpr std::size_t MaxErsteNamen = 32;

constexpr std::u16string_view SchemaInstanceNamespace = u"http://www.w3.org/2001/XMLSchema-instance";

// Expects a path with a leading slash. In "/Anhaenge/B" the second slash is at 9, so 8 characters
// from position 1 are compared. Without a second slash the count stays huge and the whole rest is
// compared.
bool liegtInAnhaengen(std::string_view pfad)
{
    return pfad.substr(1, pfad.find('/', 1) - 1) == ElementAnhaenge;
}

std::string alsText(IndexSpan indizes)
{
    std::string text;
    for (const long index : indizes) {
        text.append(text.empty() ? "" : ",").append(std::to_string(index));
    }
    return text;
}

} // namespace

// Answers the running number of this name, starting at 1. A name stays in the container where it
// was first counted, so its number never restarts before `clear`.
long VorkommenZaehler::zaehle(std::string_view name)
{
    for (auto& [bekannt, anzahl] : erste_) {
        if (bekannt == name) {
            return ++anzahl;
        }
    }
    if (erste_.size() < MaxErsteNamen) {
        return erste_.emplace_back(name, 1).second;
    }
    // A new map entry starts at 0, so the first count is 1 here as well.
    return ++weitere_[std::string(name)];
}

void VorkommenZaehler::clear()
{
    erste_.clear();
    weitere_.clear();
}

// The one initial counter numbers the segments at the top level. `oeffneSegment` relies on there
// being one more counter than open segments.
DXMLNutzdatenHandler::DXMLNutzdatenHandler(const DXMLReader::Optionen& optionen, const LeseKontext& kontext,
                                           ILogger& logger, std::vector<Einlesefehler>& fehler)
    : optionen_(optionen), kontext_(kontext), logger_(logger), fehler_(fehler), debug_(logger.isDebugEnabled()),
      vorkommen_(1)
{}

void DXMLNutzdatenHandler::startElement(const XMLCh*, const XMLCh* localName, const XMLCh*,
                                        const xercesc::Attributes& attribute)
{
    // Checked before the push, so the stack never grows beyond the limit.
    if (offen_.size() == MaxXmlDepth) {
        throw DXMLZuGrossException("Die Elemente sind tiefer als " + std::to_string(MaxXmlDepth) +
                                   " Ebenen verschachtelt.");
    }
    // The list belongs to the caller, so entries it held before this read count too.
    if (fehler_.size() > MaxEinlesefehler) {
        throw DXMLZuGrossException("Es sind mehr als " + std::to_string(MaxEinlesefehler) + " Fehler aufgetreten.");
    }
    // This state describes one element at a time. Starting a child discards the text its parent
    // had gathered so far, so the text of mixed content is not stored.
    name_.clear();
    appendUtf8(name_, localName);
    alias_.clear();
    text_.clear();
    ohneKinder_ = true;

    // Pushed before the early returns below, because `endElement` pops one role for every element.
    const Rolle rolle = offen_.emplace_back(rolleDesElements());
    if (rolle == Rolle::Huelle) {
        return;
    }
    if (rolle == Rolle::Wurzel) {
        leseWurzel(attribute);
        // Without the group option the root adds nothing to the path, and its children become the
        // first segments. `endElement` tests the same option, so that opening and closing stay
        // paired.
        if (!optionen_.wurzelAlsGruppe) {
            return;
        }
    }

    const bool anhaenge = name_ == ElementAnhaenge;
    if (anhaenge) {
        leseAnhaengeVersion(attribute);
    } else if (rolle != Rolle::Wurzel) {
        leseAlias(attribute);
    }

    if (rolle == Rolle::Wurzel) {
        // A root named "Anhaenge" keeps its name even if another root name is configured, because
        // `speichereFeld` recognizes annexes by their first path segment.
        oeffneSegment(anhaenge || optionen_.wurzelName.empty() ? name_ : optionen_.wurzelName);
    } else if (rolle == Rolle::Segment) {
        oeffneSegment(name_);
    } else if (rolle == Rolle::Zusatzdaten) {
        logger_.info("inZusatzdaten gesetzt auf true");
    }
}

void DXMLNutzdatenHandler::characters(const XMLCh* zeichen, XMLSize_t anzahl)
{
    // After a child has ended, the flag is false, so text between or behind children is ignored.
    if (ohneKinder_) {
        text_.append(zeichen, anzahl);
    }
}

void DXMLNutzdatenHandler::endElement(const XMLCh*, const XMLCh*, const XMLCh*)
{
    const Rolle rolle = offen_.back();
    offen_.pop_back();

    if (rolle == Rolle::Segment || (rolle == Rolle::Wurzel && optionen_.wurzelAlsGruppe)) {
        // Still true only if no child ended in between. Then name, alias and text are those of the
        // element that ends here. The field must be stored before its segment is closed, as the
        // path is its identifier.
        if (ohneKinder_) {
            speichereFeld();
        }
        schliesseSegment();
    } else if (rolle == Rolle::Zusatzeintrag && ohneKinder_) {
        speichereZusatzeintrag();
    } else if (rolle == Rolle::Zusatzdaten) {
        logger_.info("inZusatzdaten gesetzt auf false");
    }
    // Whatever ended here is a child of the element around it, so that one is no longer a
    // candidate for a value.
    ohneKinder_ = false;
}

/// The two special names are special only near the top, so that they cannot hide or splice the text of a field.
DXMLNutzdatenHandler::Rolle DXMLNutzdatenHandler::rolleDesElements() const
{
    // At the top of the document there is no parent, and the element is judged as if it stood in a
    // wrapper. For Nutzdaten holding A with child B, followed by Anhaenge, the roles are Huelle,
    // Wurzel, Segment and Segment.
    const Rolle eltern = offen_.empty() ? Rolle::Huelle : offen_.back();
    if (eltern == Rolle::Segment) {
        return Rolle::Segment;
    }
    if (eltern == Rolle::Zusatzdaten || eltern == Rolle::Zusatzeintrag) {
        return Rolle::Zusatzeintrag;
    }
    if (eltern == Rolle::Huelle && name_ == "Nutzdaten") {
        return Rolle::Huelle;
    }
    // Here the parent is a wrapper or the root. `leseWurzel` sets the flag right after this
    // answer, so there is one root per handler, and a handler cannot serve a second payload.
    if (!wurzelGesehen_) {
        return Rolle::Wurzel;
    }
    return name_ == "Zusatzdaten" ? Rolle::Zusatzdaten : Rolle::Segment;
}

// Missing details do not stop the read. Without "art" the element's name stands in as the data
// kind.
void DXMLNutzdatenHandler::leseWurzel(const xercesc::Attributes& attribute)
{
    wurzelGesehen_ = true;
    const XMLCh* version = attribute.getValue(u"version");
    const XMLCh* art = attribute.getValue(u"art");

    if (version != nullptr) {
        kontext_.steuerungsInformation.setVersion(transcoder_.toString(version));
    }
    // An empty version is stored and reported, a missing one is just reported.
    if (version == nullptr || *version == 0) {
        meldeFehlendeVersion("versionNichtGesetzt", "Es wurde keine Versioninformation für die Datenart gesetzt.");
    }
    kontext_.steuerungsInformation.setArt(art != nullptr ? transcoder_.toString(art) : name_);

    for (XMLSize_t i = 0; i < attribute.getLength(); ++i) {
        const std::u16string_view name = attribute.getQName(i);
        // Attributes of the schema instance namespace, such as a schema location, are tolerated on
        // the root.
        if (name != u"version" && name != u"art" && attribute.getURI(i) != SchemaInstanceNamespace) {
            meldeAttribute("zusaetzliche");
            // One report per root is enough, however many extra attributes there are.
            break;
        }
    }
}

// The version is stored if it is the sole attribute. Otherwise a fault is reported, and
// `speichereFeld` goes by whatever version was set before.
void DXMLNutzdatenHandler::leseAnhaengeVersion(const xercesc::Attributes& attribute)
{
    const std::string version = transcoder_.toString(attribute.getValue(u"version"));
    if (version.empty()) {
        meldeFehlendeVersion("anhaengeVersionNichtGesetzt",
                             "Es wurde keine Version für den Vordruck Anhaenge gesetzt.");
    } else if (attribute.getLength() == 1) {
        kontext_.steuerungsInformation.setAnhaengeVersion(version);
    } else {
        meldeAttribute("ungültige");
    }
}

// An alias next to other attributes is still used, though the element is reported. An attribute
// list without "alias" leaves the alias empty, and `speichere` then stores none.
void DXMLNutzdatenHandler::leseAlias(const xercesc::Attributes& attribute)
{
    if (attribute.getLength() == 0) {
        return;
    }
    const XMLCh* alias = attribute.getValue(u"alias");
    alias_ = transcoder_.toString(alias);
    if (alias == nullptr || attribute.getLength() > 1) {
        meldeAttribute("ungueltige");
    }
}

void DXMLNutzdatenHandler::meldeFehlendeVersion(std::string_view code, std::string_view text)
{
    if (logger_.isErrorEnabled()) {
        logger_.error("Das Attribut 'version' ist im Element " + name_ + " nicht gesetzt.");
    }
    fehler_.push_back({std::string(code), std::string(text)});
}

// `welche` changes the log line alone. The entry in the fault list is the same for every caller.
void DXMLNutzdatenHandler::meldeAttribute(std::string_view welche)
{
    if (logger_.isErrorEnabled()) {
        logger_.error("Das Element " + name_ + " besitzt " + std::string(welche) + " Attribute.");
    }
    fehler_.push_back(
        {"ungueltigeAttributeVorhanden", "Es existieren XML-Elemente mit zusätzlichen ungültigen Attributen."});
}

// Numbers the segment among its siblings of the same name. If a second A begins inside the first
// K, the path is "/K/A" and the indices are 1 and 2.
void DXMLNutzdatenHandler::oeffneSegment(std::string_view name)
{
    if (ort_.pfad.size() + 1 + name.size() > MaxPfadLaenge) {
        throw DXMLZuGrossException("Ein Pfad ist laenger als " + std::to_string(MaxPfadLaenge) + " Bytes.");
    }
    ort_.pfad += '/';
    ort_.pfad += name;
    // The number of indices before the push is the depth of the new segment, which selects the
    // counter of its siblings.
    ort_.indizes.push_back(vorkommen_[ort_.indizes.size()].zaehle(name));

    if (vorkommen_.size() == ort_.indizes.size()) {
        vorkommen_.emplace_back();
    }
    // The level below may still hold the counts of an earlier sibling's children. Without this
    // reset the new segment's children would continue that numbering.
    vorkommen_[ort_.indizes.size()].clear();
}

// An element name cannot contain a slash, so the last slash starts the innermost segment. The
// counters stay, because the next sibling must go on counting.
void DXMLNutzdatenHandler::schliesseSegment()
{
    ort_.pfad.erase(ort_.pfad.rfind('/'));
    ort_.indizes.pop_back();
}

// Counts every value against both limits before converting it, so a value beyond a limit is never
// stored. With a `long` of 8 bytes, a path of 20 bytes and 3 indices adds 44.
std::string DXMLNutzdatenHandler::nimmWert()
{
    if (++anzahlWerte_ > MaxAnzahlWerte) {
        throw DXMLZuGrossException("Es sind mehr als " + std::to_string(MaxAnzahlWerte) + " Werte angegeben.");
    }
    pfadBytes_ += ort_.pfad.size() + ort_.indizes.size() * sizeof(long);
    if (pfadBytes_ > MaxPfadBytes) {
        throw DXMLZuGrossException("Die Pfade aller Werte sind zusammen laenger als " + std::to_string(MaxPfadBytes) +
                                   " Bytes.");
    }
    std::string wert;
    appendUtf8(wert, text_);
    return wert;
}

/// From annex version 2 on, the form's model has a second level named "Anhaenge", which the payload leaves out.
void DXMLNutzdatenHandler::speichereFeld()
{
    // With annex version 2, "/Anhaenge/B" with indices 1, 2 is stored as "/Anhaenge/Anhaenge/B"
    // with 1, 1, 2. The change is made on a copy, since `schliesseSegment` still needs the real
    // position. With no version or "1" the position is used as it is.
    if (liegtInAnhaengen(ort_.pfad)) {
        if (const std::string& version = kontext_.steuerungsInformation.getAnhaengeVersion();
            !version.empty() && version != "1") {
            DXMLIdentifierImpl imModell = ort_;
            imModell.pfad.insert(0, "/" + std::string(ElementAnhaenge));
            imModell.indizes.insert(imModell.indizes.begin() + 1, 1);
            speichere(imModell);
            return;
        }
    }
    speichere(ort_);
}

// The alias goes under the same identifier as the value, including any inserted annex level, so
// that both can be matched later.
void DXMLNutzdatenHandler::speichere(const IIdentifier& identifier)
{
    if (debug_) {
        logger_.debug("Fuege Element '" + identifier.getName() + "' mit Indices [" + alsText(identifier.getIndizes()) +
                      "] und Wert hinzu.");
    }
    kontext_.daten.addWert(identifier, nimmWert());
    if (kontext_.aliasDaten != nullptr && !alias_.empty()) {
        kontext_.aliasDaten->addWert(identifier, alias_);
    }
}

void DXMLNutzdatenHandler::speichereZusatzeintrag()
{
    std::string wert = nimmWert();
    logger_.info("Zusatzdaten-Name: " + name_);
    logger_.info("Zusatzdaten-Wert: " + wert);
    // If a name occurs twice, the first value stays.
    kontext_.zusatzDaten.try_emplace(name_, std::move(wert));
}

void DXMLNutzdatenHandler::warning(const xercesc::SAXParseException& ausnahme)
{
    if (logger_.isWarnEnabled()) {
        logger_.warn(transcoder_.toString(ausnahme.getMessage()));
    }
}

// Errors that the parser can continue after are logged and do not enter the fault list.
void DXMLNutzdatenHandler::error(const xercesc::SAXParseException& ausnahme)
{
    if (logger_.isErrorEnabled()) {
        logger_.error(transcoder_.toString(ausnahme.getMessage()));
    }
}

// Throwing from the callback is what ends the parse. The exception arrives as an argument and is
// not in flight here, so a copy is thrown.
void DXMLNutzdatenHandler::fatalError(const xercesc::SAXParseException& ausnahme)
{
    error(ausnahme);
    throw xercesc::SAXParseException(ausnahme);
}

} // namespace dravikrules_39_0
