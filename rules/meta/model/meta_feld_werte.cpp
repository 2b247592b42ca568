#include "rules/meta/formats/format_datum.h"
#include "rules/meta/formats/format_ja_nein.h"
#include "rules/meta/formats/format_string.h"
#include "rules/meta/formats/wert_transformation.h"
#include "rules/meta/model/meta_feld.h"
#include "rules/runtime/values/strings.h"

#include <algorithm>

namespace dravikrules_39_0 {
namespace {

using WertZuordnung = std::map<std::string, std::string>;

int zeichenzahl(std::string_view text)
{
    return static_cast<int>(utf8Laenge(text));
}

TransformationsFeld alsTransformationsFeld(const IMetaFeld& feld)
{
    const int* maxLaenge = boost::any_cast<int>(&feld.getWert(IMetaFeld::KEY_MaxLaenge));
    return {.name = feld.getName(),
            .format = *feld.getInfo().format,
            .dezimalTrenner = wertAls<char>(feld, IMetaFeld::KEY_DezimalTrenner),
            .maxLaenge = maxLaenge != nullptr ? *maxLaenge : Unbegrenzt};
}

} // namespace

bool istGueltigFuerZielfeld(const IMetaFeld& feld, const std::string& wert, const IDefdatenSteuernummer* defdaten)
{
    try {
        feld.getWertParams(IMetaFeld::KEY_Validierung, {wert, defdaten});
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

boost::any MetaFeld::getWertParams(std::string_view schluessel, const MetaParameter& parameter) const
{
    if (schluessel == KEY_Validierung) {
        return validiere(parameter);
    }
    if (schluessel == KEY_WertTransformation) {
        return transformiere(parameter);
    }
    if (schluessel == KEY_WertZuordnung) {
        return WertZuordnung(); // A form's tables have no column for value assignments.
    }
    if (schluessel == KEY_MinLaenge || schluessel == KEY_MaxLaenge) {
        return getLaenge(schluessel, parameter);
    }
    return getWert(schluessel);
}

std::string MetaFeld::convert(std::string_view wert, const DarstellungsInformation* darstellung, Richtung richtung,
                              const IDefdatenSteuernummer* defdaten) const
{
    const auto* text = alsTextFormat(*info_.format);
    if (text != nullptr && text->istNoValueValidation()) {
        return std::string(wert);
    }

    const KonvertierungsInformation konvertierung = erzeugeKonvertierungsInformation(darstellung);
    const KonvertierungsInformation vorher =
        richtung == Richtung::Intern ? konvertierung : erzeugeKonvertierungsInformation(nullptr);
    const std::string eingabe = ersetzeAlle(wert, "\r\n", "\n");
    if (const auto fehler = pruefeEinzelwert(eingabe, RtExternalIdentifier(name_, {1, 1}), vorher, defdaten)) {
        throw FormalUngueltigException("Der Wert '" + eingabe +
                                       "' ist mit der gegebenen Darstellungsinformation formal ungueltig: " + *fehler);
    }
    return info_.format->konvertiere(eingabe, konvertierung, richtung, defdaten);
}

boost::any MetaFeld::validiere(const MetaParameter& parameter) const
{
    if (parameter.empty()) {
        throw std::runtime_error("Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
    }
    const auto& wert = boost::any_cast<const std::string&>(parameter[0]);
    const auto gegeben = zeigerParameter<const IDefdatenSteuernummer>(parameter, 1);
    if (parameter.size() > 1 && !gegeben) {
        throw boost::bad_any_cast();
    }
    const IDefdatenSteuernummer* defdaten = gegeben.value_or(nullptr);
    if (defdaten == nullptr && brauchtDefinitionsdaten()) {
        return ValidType::NichtGeprueft;
    }
    if (pruefeEinzelwert(wert, RtExternalIdentifier(info_.pfad, {1, 1}, 1), erzeugeKonvertierungsInformation(nullptr),
                         defdaten)) {
        throw std::runtime_error("Der Wert '" + wert + "' ist fuer das Feld '" + info_.pfad + "' nicht gueltig.");
    }
    return true;
}

boost::any MetaFeld::transformiere(const MetaParameter& parameter) const
{
    const auto* wert = parameterAls<std::string>(parameter, 0);
    const auto* ziel = parameterAls<const IMetaFeld*>(parameter, 1);
    const auto* art = parameterAls<std::string>(parameter, 2);
    const auto* konstante = parameterAls<std::string>(parameter, 3);
    const auto* negativZuNull = parameterAls<char>(parameter, 4);
    if (!wert || !ziel || !*ziel || !art || !konstante || !negativZuNull) {
        throw std::runtime_error("Der zweite Parameter muss drei Referencen in der Reihenfolge [String, IMetaFeld, "
                                 "KonvertierungsInformation] beinhalten.");
    }
    return transformiereWert(*wert, **ziel, *art, *konstante, *negativZuNull != 0);
}

std::string MetaFeld::transformiereWert(const std::string& wert, const IMetaFeld& ziel, std::string_view art,
                                        std::string parameter, bool negativZuNull) const
{
    const std::string& zielPfad = ziel.getInfo().pfad;
    std::string ergebnis;
    try {
        const Konvertierung konvertierung{parseKonvertierungsart(art), std::move(parameter), negativZuNull};
        ergebnis = getWertTransformation(info_.format->getFeldtyp())
                       .wandle(wert, konvertierung, alsTransformationsFeld(*this), alsTransformationsFeld(ziel));
    } catch (const std::exception&) {
        throw std::runtime_error("Der Wert '" + wert + "' kann nicht vom Quellfeld '" + info_.pfad +
                                 "' ins Zielfeld '" + zielPfad + "' transformiert werden.");
    }
    if (ergebnis.empty() || !(brauchtDefinitionsdaten() || istGueltigFuerZielfeld(ziel, ergebnis, nullptr))) {
        throw std::runtime_error("Der Wert '" + ergebnis + "' ist fuer das Zielfeld '" + zielPfad + "' nicht gueltig.");
    }
    return ergebnis;
}

boost::any MetaFeld::getLaenge(std::string_view schluessel, const MetaParameter& parameter) const
{
    if (parameter.size() > 1) {
        throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
    }
    const std::string_view feldtyp = info_.format->getFeldtyp();
    if (parameter.empty() || !(feldtyp.starts_with("Datum") || feldtyp.starts_with("Ja"))) {
        return getWert(schluessel);
    }
    const auto* darstellung = parameterAls<DarstellungsInformation>(parameter, 0);
    if (darstellung == nullptr) {
        throw std::runtime_error("Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
    }
    return getLaengeFuerDarstellung(*darstellung, schluessel);
}

int MetaFeld::getLaengeFuerDarstellung(const DarstellungsInformation& darstellung, std::string_view schluessel) const
{
    const KonvertierungsInformation konvertierung = erzeugeKonvertierungsInformation(&darstellung);
    const bool maximum = schluessel == KEY_MaxLaenge;

    if (const auto* ja = dynamic_cast<const FormatDefinitionJa*>(info_.format)) {
        return zeichenzahl(konvertierung.getWertWahr(ja->getWertWahr()));
    }
    if (const auto* jaNein = dynamic_cast<const FormatDefinitionJaNein*>(info_.format)) {
        const int wahr = zeichenzahl(konvertierung.getWertWahr(jaNein->getWertWahr()));
        const int falsch = zeichenzahl(konvertierung.getWertFalsch(jaNein->getWertFalsch()));
        return maximum ? std::max(wahr, falsch) : std::min(wahr, falsch);
    }
    if (const auto* bereich = dynamic_cast<const FormatDefinitionDatumBereich*>(info_.format)) {
        return maximum ? konvertierung.getMaxBereichsLaenge(bereich->getDatumsformat(), bereich->getTrenner())
                       : konvertierung.getMinBereichsLaenge(bereich->getDatumsformat(), bereich->getTrenner());
    }
    if (const auto* datum = dynamic_cast<const FormatDefinitionDatum*>(info_.format)) {
        return maximum ? konvertierung.getMaxDatumsLaenge(datum->getDatumsformat())
                       : konvertierung.getMinDatumsLaenge(datum->getDatumsformat());
    }
    return wertAls<int>(*this, schluessel);
}

/// The text of the finding, when the value is invalid.
std::optional<std::string> MetaFeld::pruefeEinzelwert(std::string_view wert, const IIdentifier& identifier,
                                                      const KonvertierungsInformation& konvertierung,
                                                      const IDefdatenSteuernummer* defdaten) const
{
    ErgebnisFacade ergebnis;
    LoggerImpl logger;
    const DatenImpl daten;
    const PruefKontext kontext{.wert = wert,
                               .identifier = identifier,
                               .ergebnis = ergebnis,
                               .konvertierung = konvertierung,
                               .defdaten = defdaten,
                               .logger = logger,
                               .daten = daten,
                               .sornModus = modell_.getDatenart().quelldatenart};
    if (info_.format->pruefe(kontext) != PruefErgebnis::Fehler) {
        return std::nullopt;
    }
    return ergebnis.getEintraege().at(0).text;
}

KonvertierungsInformation MetaFeld::erzeugeKonvertierungsInformation(const DarstellungsInformation* darstellung) const
{
    return {modell_.getDatenart().dezimaltrenner, darstellung != nullptr ? *darstellung : DarstellungsInformation(),
            getVZZahl()};
}

int MetaFeld::getVZZahl() const
{
    const int vz = modell_.getDatenart().vz;
    return vz != 0 ? vz : JahrOhneVZ;
}

bool MetaFeld::brauchtDefinitionsdaten() const
{
    const std::string_view feldtyp = info_.format->getFeldtyp();
    return feldtyp == "Steuernummer" || feldtyp == "Laenderkuerzel" || feldtyp == "Bundesfinanzamtsnummer" ||
           feldtyp == "Bundessteuernummer";
}

} // namespace dravikrules_39_0
