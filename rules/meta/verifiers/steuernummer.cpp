#include "rules/meta/verifiers/steuernummer.h"

#include "rules/meta/texts/fehler_lookup.h"
#include "rules/meta/verifiers/pruefziffern.h"
#include "rules/runtime/values/regex_pattern.h"
#include "rules/runtime/values/strings.h"

#include <stdexcept>

namespace dravikrules_39_0 {
namespace {

constexpr std::size_t Stellen = 13;
constexpr std::size_t StellenBundesland = 2;
constexpr std::size_t StellenFinanzamt = 4;
constexpr std::size_t AnfangBezirk = StellenFinanzamt + 1;
constexpr std::size_t AnzahlFaktoren = Stellen - 1;
constexpr int KeinFinanzamt = -1;

int zahlAus(std::string_view ziffern, std::size_t anfang, std::size_t stellen)
{
    return static_cast<int>(zahlVon(ziffern.substr(anfang, stellen)));
}

bool passtNegativmuster(std::string_view wert, const std::string& muster)
{
    try {
        return holeKompiliertesMuster(muster).passtGanz(wert);
    } catch (const std::runtime_error&) {
        throw std::runtime_error("Das Negativmuster \"" + muster + "\" hat eine ungueltige Syntax.");
    }
}

bool pruefeModifiziertesElferVerfahren(std::string_view wert, Gewichte faktoren)
{
    std::int64_t summe = 0;
    for (std::size_t i = 0; i < faktoren.size(); ++i) {
        const std::int64_t produkt = std::int64_t{faktoren[i]} * ziffernwert(wert[i]);
        summe += produkt < 10 ? produkt : produkt % 10 + 1;
    }
    return bisZumVielfachen(summe, 10) == ziffernwert(wert.back());
}

bool pruefePruefziffer(std::string_view wert, const PruefziffernverfahrenDefinition& verfahren)
{
    const auto& [bezeichnung, faktoren, summanden] = verfahren;
    if (faktoren.size() != AnzahlFaktoren) {
        throw std::runtime_error(
            "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht die erwartete Laenge 12.");
    }
    if (bezeichnung == "11er-Verfahren") {
        return pruefeElferVerfahren(wert, faktoren);
    }
    if (bezeichnung == "2er-Verfahren") {
        if (summanden.size() > AnzahlFaktoren) {
            throw std::runtime_error(
                "Der Array mit den im Pruefziffernverfahren notwendigen Summanden hat nicht die erwartete Laenge 12.");
        }
        return pruefeZweierVerfahren(wert, faktoren, summanden);
    }
    if (bezeichnung == "modifiziertes 11er-Verfahren") {
        return pruefeModifiziertesElferVerfahren(wert, faktoren);
    }
    return bezeichnung == "11er-Verfahren-NRW" && gewichteteSumme(wert, faktoren) % 11 == ziffernwert(wert.back());
}

/// For 13 digits.
FeldtypFehler pruefeGegenDefinitionen(std::string_view wert, const IDefdatenSteuernummer& defdaten, int finanzamt)
{
    const int bundesland = zahlAus(wert, 0, StellenBundesland);
    const int bezirk = zahlAus(wert, AnfangBezirk, defdaten.getFormatierung(bundesland).stellenBezirk);
    if (bezirk == 0) {
        return FeldtypFehler::SteuernummerBezirk;
    }
    for (const auto& eintrag : defdaten.getNegativmuster(bundesland)) {
        if (passtNegativmuster(wert, eintrag.first)) {
            return FeldtypFehler::SteuernummerNegativmuster;
        }
    }
    return pruefePruefziffer(wert, defdaten.getPruefziffernverfahren(bundesland, finanzamt, bezirk))
               ? FeldtypFehler::Keiner
               : FeldtypFehler::SteuernummerPruefziffer;
}

std::string fehlertext(FeldtypFehler fehler)
{
    return DefaultFehlerLookup().getFehlertext("ungueltigeSteuernummer", static_cast<int>(fehler));
}

void verlangeDefdaten(const IDefdatenSteuernummer* defdaten)
{
    if (!defdaten) {
        throw std::runtime_error("Die Convert-Methode im SteuernummerVerifier benoetigt eine gueltige "
                                 "defdatenSteuernummer! (IMetafeld::convert)");
    }
}

std::string darstellungsMuster(const Formatierung& format)
{
    const auto gruppe = [](int stellen) { return "([0-9]{" + std::to_string(stellen) + "})"; };
    return format.praefix + gruppe(format.stellenFinanzamt) + format.trenner1 + gruppe(format.stellenBezirk) +
           format.trenner2 + gruppe(format.stellenUnterscheidung) + format.trenner3 + "([0-9]{1})@([0-9]{2})";
}

/// Nothing when the value is not a display form of the Bundesland that it names.
std::optional<std::string> interneForm(std::string_view wert, std::string_view landText,
                                       const IDefdatenSteuernummer& defdaten)
{
    const std::optional<int> bundesland = alsGanzzahl(landText);
    if (!bundesland) {
        return std::nullopt;
    }
    try {
        const Formatierung format = defdaten.getFormatierung(*bundesland);
        RegexMatcher teile(holeKompiliertesMuster(darstellungsMuster(format)), wert);
        if (!teile.passtGanz()) {
            return std::nullopt;
        }
        std::string nummer = std::to_string(*bundesland).substr(0, StellenFinanzamt - format.stellenFinanzamt);
        nummer += teile.gruppe(1);
        if (nummer.substr(0, StellenBundesland) != landText) {
            return std::nullopt;
        }
        return nummer.append("0").append(teile.gruppe(2)).append(teile.gruppe(3)).append(teile.gruppe(4));
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

} // namespace

FeldtypFehler SteuernummerVerifier::check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const
{
    if (!sindZiffern(wert, Stellen) || wert[StellenFinanzamt] != '0') {
        return FeldtypFehler::SteuernummerAufbau;
    }
    if (!defdaten) {
        return FeldtypFehler::Keiner;
    }
    const int finanzamt = zahlAus(wert, 0, StellenFinanzamt);
    if (!defdaten->istBufaBekannt(finanzamt)) {
        return FeldtypFehler::SteuernummerFinanzamt;
    }
    return pruefeGegenDefinitionen(wert, *defdaten, finanzamt);
}

KonvertierungsErgebnis SteuernummerVerifier::convert(std::string_view wert, const IDefdatenSteuernummer* defdaten) const
{
    verlangeDefdaten(defdaten);
    const std::size_t at = wert.find('@');
    if (at == std::string_view::npos) {
        throw std::runtime_error("Der uebergebene String \"" + std::string(wert) +
                                 "\" muss neben der Steuernummer in Oberflaechendarstellung, "
                                 "getrennt durch das Zeichen '@', auch die Bundeslandnummer enthalten.");
    }
    if (std::optional<std::string> nummer = interneForm(wert, wert.substr(at + 1), *defdaten)) {
        return {std::move(*nummer)};
    }
    return {std::string(wert), fehlertext(FeldtypFehler::SteuernummerAufbau)};
}

KonvertierungsErgebnis SteuernummerVerifier::convertBack(std::string_view wert,
                                                         const IDefdatenSteuernummer* defdaten) const
{
    verlangeDefdaten(defdaten);
    const std::string nummer(wert);
    if (!fehlertextZu(wert, defdaten).empty()) {
        return {nummer, "Konvertiere nur gültige Steuernummmern."};
    }
    const Formatierung format = defdaten->getFormatierung(zahlAus(wert, 0, StellenBundesland));
    const std::size_t anfangUnterscheidung = AnfangBezirk + format.stellenBezirk;
    return {format.praefix + nummer.substr(StellenFinanzamt - format.stellenFinanzamt, format.stellenFinanzamt) +
            format.trenner1 + nummer.substr(AnfangBezirk, format.stellenBezirk) + format.trenner2 +
            nummer.substr(anfangUnterscheidung, format.stellenUnterscheidung) + format.trenner3 +
            nummer.substr(anfangUnterscheidung + format.stellenUnterscheidung) + '@' +
            nummer.substr(0, StellenBundesland)};
}

std::string SteuernummerVerifier::fehlertextZu(std::string_view wert, const IDefdatenSteuernummer* defdaten) const
{
    return fehlertext(check(wert, defdaten));
}

FeldtypFehler BundessteuernummerVerifier::check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const
{
    const bool gueltig =
        !defdaten || (sindZiffern(wert, Stellen) && wert.starts_with("91160") &&
                      pruefeGegenDefinitionen(wert, *defdaten, KeinFinanzamt) == FeldtypFehler::Keiner);
    return gueltig ? FeldtypFehler::Keiner : FeldtypFehler::Bundessteuernummer;
}

FeldtypFehler BundesfinanzamtsnummerVerifier::check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const
{
    if (!defdaten) {
        return FeldtypFehler::Keiner;
    }
    if (!sindZiffern(wert, StellenFinanzamt)) {
        return FeldtypFehler::BufaAufbau;
    }
    return defdaten->istBufaBekannt(zahlAus(wert, 0, StellenFinanzamt)) ? FeldtypFehler::Keiner
                                                                        : FeldtypFehler::BufaUnbekannt;
}

FeldtypFehler LaenderkuerzelVerifier::check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const
{
    return !defdaten || defdaten->istLaenderkuerzelBekannt(wert) ? FeldtypFehler::Keiner
                                                                 : FeldtypFehler::Laenderkuerzel;
}

} // namespace dravikrules_39_0
