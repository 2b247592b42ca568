#include "rules/meta/formats/format_datum.h"

#include "rules/runtime/values/strings.h"

#include <stdexcept>
#include <utility>

namespace dravikrules_39_0 {
namespace {

constexpr FormalerFehler DatumFormatFalsch{"datumFormatFalsch", 51};
constexpr FormalerFehler DatumZuFrueh{"datumFalsch", 52};
constexpr FormalerFehler BereichTrennerFehlt{"datumBereichTrennerFehlt", 63};
constexpr FormalerFehler BereichFormatFalsch{"datumBereichFormatFalsch", 63};
constexpr FormalerFehler BereichNichtGueltig{"datumBereichNichtGueltig", 64};
constexpr FormalerFehler BereichZuFrueh{"datumBereichDatumFalsch", 65};

constexpr int FruehestesJahr = 1900;

/// Dates without a year are compared in a leap year, so that 29 February has its place.
constexpr int Vergleichsjahr = 2000;

/// "dd.MM.yyyy" as the key "Format" answers it: "TT.MM.JJJJ".
std::string mitDeutschenBuchstaben(std::string_view format)
{
    return ersetzeZeichen(ersetzeZeichen(format, 'd', 'T'), 'y', 'J');
}

/// As an error text shows the format: always with two places for day and month.
std::string platzhalterForm(std::string_view format)
{
    constexpr std::pair<std::string_view, std::string_view> Ersetzungen[] = {{"dd", "d"}, {"d", "TT"}, {"MM", "M"},
                                                                             {"M", "MM"}, {"y", "J"},  {"a", "AM/PM"}};
    std::string text(format);
    for (const auto& [alt, neu] : Ersetzungen) {
        text = ersetzeAlle(text, alt, neu);
    }
    return text;
}

std::string bereichsFormat(std::string_view format, std::string_view trenner)
{
    return std::string(format).append(trenner).append(format);
}

std::optional<std::string> nameVon(TeilBekanntArt art)
{
    switch (art) {
    case TeilBekanntArt::Bekannt: return "Bekannt";
    case TeilBekanntArt::TagOptional: return "TagOptional";
    case TeilBekanntArt::MonatOptional: return "MonatOptional";
    case TeilBekanntArt::JahrOptional: return "JahrOptional";
    }
    return std::nullopt;
}

} // namespace

PruefErgebnis FormatDefinitionDatum::pruefe(const PruefKontext& kontext) const
{
    if (kontext.logger.isDebugEnabled()) {
        kontext.logger.debug("Validiere Datum <###> .");
    }
    const KonvertierungsInformation& konvertierung = kontext.konvertierung;
    const std::string darstellung = konvertierung.getDarstellungsFormat(getDatumsformat());
    DatumsWert wert{std::string(kontext.wert), darstellung};
    normalisiereDatumsWert(wert, getDatumsformat(), konvertierung.istPunktSchreibweise(getDatumsformat()),
                           konvertierung.getErgaenzungsJahr());

    if (getDatumsOption()) {
        if (!istZerlegbar(wert)) {
            return melde(DatumFormatFalsch, darstellung, kontext);
        }
        if (const auto fehler = pruefeTeilbekanntheit(wert, format_.teilBekanntArt);
            fehler != TeilbekanntFehler::Keiner) {
            return meldeFormatfehler({"datumFalsch", static_cast<int>(fehler)}, kontext);
        }
        fuelleUnbekannteTeile(wert);
    }

    DatumZeit datum;
    try {
        datum = parseDatumStreng(wert);
    } catch (const std::runtime_error&) {
        return melde(DatumFormatFalsch, darstellung, kontext);
    }
    return istZuFrueh(datum) ? melde(DatumZuFrueh, darstellung, kontext) : PruefErgebnis::Gueltig;
}

std::string FormatDefinitionDatum::konvertiere(std::string_view wert, const KonvertierungsInformation& konvertierung,
                                               Richtung richtung, const IDefdatenSteuernummer*) const
{
    if (wert.empty()) {
        return {};
    }
    return richtung == Richtung::Intern ? konvertierung.datumIntern(wert, getDatumsformat(), getDatumsOption())
                                        : konvertierung.datumDarstellung(wert, getDatumsformat(), getDatumsOption());
}

int FormatDefinitionDatum::vergleiche(std::string_view a, std::string_view b) const
{
    const auto zeitpunkt = [this](std::string_view text) {
        const DatumsWert wert{std::string(text), std::string(getDatumsformat())};
        return getDatumsOption() ? teilbekanntesDatum(wert) : parseMitJahr(wert, Vergleichsjahr);
    };
    return vergleicheWerte(zeitpunkt(a), zeitpunkt(b));
}

IFormatDefinition::Werte FormatDefinitionDatum::beschreibe() const
{
    const auto laenge = static_cast<int>(getDatumsformat().size() - zaehleZeichen(getDatumsformat(), '\''));
    Werte werte{{"Format", mitDeutschenBuchstaben(getDatumsformat())}, {"MinLaenge", laenge}, {"MaxLaenge", laenge}};
    if (const auto name = nameVon(format_.teilBekanntArt)) {
        werte["TeilBekanntArt"] = *name;
    }
    return werte;
}

bool FormatDefinitionDatum::istZuFrueh(DatumZeit datum) const
{
    return format_.jahrespruefung && datum.getTeile().year < FruehestesJahr;
}

PruefErgebnis FormatDefinitionDatum::melde(FormalerFehler fehler, std::string_view darstellungsFormat,
                                           const PruefKontext& kontext) const
{
    return meldeFormatfehler(fehler, kontext, {{getFormatPlatzhalter(), platzhalterForm(darstellungsFormat)}});
}

FormatDefinitionDatumBereich::FormatDefinitionDatumBereich(const DatumBereichFormat& format)
    : FormatDefinitionDatum({format.datumsformat, format.jahrespruefung}), trenner_(format.trenner),
      option_(format.bereichsOption)
{}

PruefErgebnis FormatDefinitionDatumBereich::pruefe(const PruefKontext& kontext) const
{
    const KonvertierungsInformation& konvertierung = kontext.konvertierung;
    const std::string darstellung = konvertierung.getDarstellungsFormat(getDatumsformat());
    const std::string_view trenner = konvertierung.getBereichTrenner(trenner_);
    const auto meldeBereich = [&](FormalerFehler fehler) {
        return melde(fehler, bereichsFormat(darstellung, trenner), kontext);
    };

    if (kontext.wert.find(trenner) == std::string_view::npos) {
        return meldeBereich(BereichTrennerFehlt);
    }
    Enden<DatumZeit> bereich;
    try {
        const auto [anfang, ende] =
            parseDatumBereich(kontext.wert, trenner, darstellung, konvertierung.istPunktSchreibweise(getDatumsformat()),
                              konvertierung.getErgaenzungsJahr(), option_);
        bereich = {parseDatumStreng(anfang), parseDatumStreng(ende)};
    } catch (const std::runtime_error&) {
        return meldeBereich(BereichFormatFalsch);
    }
    if (bereich.ende < bereich.anfang) {
        return meldeBereich(BereichNichtGueltig);
    }
    return istZuFrueh(bereich.anfang) ? meldeBereich(BereichZuFrueh) : PruefErgebnis::Gueltig;
}

std::string FormatDefinitionDatumBereich::konvertiere(std::string_view wert,
                                                      const KonvertierungsInformation& konvertierung, Richtung richtung,
                                                      const IDefdatenSteuernummer*) const
{
    if (wert.empty()) {
        return {};
    }
    return richtung == Richtung::Intern
               ? konvertierung.datumsBereichIntern(wert, getDatumsformat(), trenner_, option_)
               : konvertierung.datumsBereichDarstellung(wert, getDatumsformat(), trenner_, option_);
}

int FormatDefinitionDatumBereich::vergleiche(std::string_view a, std::string_view b) const
{
    return FormatDefinitionDatum::vergleiche(teileBereich(a, trenner_).anfang, teileBereich(b, trenner_).anfang);
}

IFormatDefinition::Werte FormatDefinitionDatumBereich::beschreibe() const
{
    const std::string format = mitDeutschenBuchstaben(bereichsFormat(getDatumsformat(), trenner_));
    const auto laenge = static_cast<int>(format.size());
    return {{"Format", format}, {"MinLaenge", laenge}, {"MaxLaenge", laenge}};
}

} // namespace dravikrules_39_0
