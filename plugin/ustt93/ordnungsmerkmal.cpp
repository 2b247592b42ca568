/*
 * Builds the reference of a declaration from its recipient, a short code of the name, two digits
 * of the place and the tele number. erzeuge collects the parts from the block and joins them;
 * missing ones are logged, not refused. With recipient "9198", name "Bau AG", place "91052" and
 * tele number "123" the result is "9198BUAX52123".
 */
#include "plugin/ustt93/ordnungsmerkmal.h"

#include "util/random.h"
#include "util/text/characters.h"
#include "util/text/strings.h"

#include <algorithm>
#include <iterator>

namespace zaro::ustt93 {
namespace {

constexpr std::size_t KuerzelLength = 4;
constexpr std::size_t DigitCount = 2;

/// Removed in this order, and from within words too.
// clang-format off
constexpr std::string_view Rechtsformen[] = {
    "& PARTNER", "& SÖHNE", "AG", "AKTIENGESELLSCHAFT", "ARBEITSGEMEINSCHAFT", "ARCHITEKTENGEMEINSCHAFT", "ARGE",
    "AUTOHAUS", "BAVARIA", "BAYERISCHE", "BGB-GESELLSCHAFT", "DRES.", "DR.", "ERBENGEMEINSCHAFT", "FIRMA", "FONDS",
    "FOND", "GBR", "GDBR", "GEBR.", "GEBRÜDER", "GEMEINDE", "GEMEINSCHAFT", "GMBH & CO KG", "GMBH", "HAUSGEMEINSCHAFT",
    "HAUSVERWALTUNG", "IMMOBILIENFOND", "IMMOBILIENGESELLSCHAFT", "KANZLEI", "KG", "KLINIKUM", "LABORGEMEINSCHAFT",
    "MARKT", "MIETPOOLGESELLSCHAFT", "MODERNISIERUNG", "NORDBAYERISCHE", "NORDDEUTSCHE", "OBJEKTGESELLSCHAFT", "RADIO",
    "SANIERUNGSOBJEKT", "SANIERUNG", "SOZIETÄT", "STADT", "STEUERBERATER", "STEUERBERATUNGSGESELLSCHAFT", "STUDIO",
    "SÜDBAYERISCHE", "SÜDDEUTSCHE", "SÜDMILCH", "TERRAPLAN", "TERRA", "THESAURUS", "UNIVERSAL", "UNIVERSA", "UNI",
    "VEREIN DER", "VEREIN FÜR", "VERLAG", "VERMIETUNGSPOOL", "VERMÖGENSVERWALTUNG", "VERWALTUNGSGESELLSCHAFT",
    "WOHNBAU", "WOHNUNGSEIGENTÜMERGEMEINSCHAFT", "WOHNUNGSEIGENTÜMER-GEMEINSCHAFT", "ZWECKBAU", "ZWECKVERBAND",
};
// clang-format on

bool isVowel(char c)
{
    return std::string_view("AEIOU").find(c) != std::string_view::npos;
}

bool isConsonant(char c)
{
    return c >= 'A' && c <= 'Z' && !isVowel(c);
}

/// The last two digits of the text; random ones follow where it has fewer.
std::string lastDigits(std::string_view ort)
{
    std::string digits = util::digitsOnly(ort);
    if (digits.size() >= DigitCount) {
        // "91052" gives "52".
        return digits.substr(digits.size() - DigitCount);
    }
    // A single digit that was found stays in front. Because of the random part, two calls for the
    // same block can give different references.
    util::RandomGenerator random;
    while (digits.size() < DigitCount) {
        digits += std::to_string(random.randomInt(0, 10));
    }
    return digits;
}

// Passes the part on even when it is empty: an empty name still becomes "XXXX", but an empty
// recipient or tele number makes the reference shorter.
std::string loggedIfEmpty(std::string part, std::string_view complaint)
{
    if (part.empty()) {
        qir2::logError("Ordnungsmerkmal: ", complaint);
    }
    return part;
}

} // namespace

std::string UStT93Ordnungsmerkmal::erzeuge(const iface::IAuftragsParameter&, const qir2::QIRErklDaten& block,
                                           const qir2::ProcessingContext&) const
{
    const auto wert = [&](std::string_view feld) {
        return block.getWert(qir2::QIRIdentifier::fromFeldname(feld, meta_));
    };
    qir2::logInfo("Neuaufnahme einer Erklaerungssteuer");
    const std::string empfaenger = loggedIfEmpty(util::trim(block.getEmpfaenger()), "Kein Empfaenger angegeben");
    const std::string name = loggedIfEmpty(wert("E3000901"), "Name des Unternehmers nicht angegeben");
    const std::string ort = loggedIfEmpty(wert("E3001201"), "Postleitzahl nicht angegeben");
    const std::string telenummer = loggedIfEmpty(block.getTelenummer(), "Telenummer wurde nicht generiert");
    return empfaenger + namensKuerzel(name, KuerzelLength) + lastDigits(ort) + telenummer;
}

std::string UStT93Ordnungsmerkmal::namensKuerzel(std::string_view name, std::size_t length)
{
    std::string rest = util::toUpper(name);
    for (const std::string_view rechtsform : Rechtsformen) {
        // A blank takes the place of the legal form, so that the text on both sides cannot join
        // into another entry of the list.
        rest = util::replaceAll(rest, rechtsform, " ");
    }
    // Blanks and dots may go only now, as entries such as "VEREIN DER" and "DR." need them to
    // match. "SCH" then becomes a single consonant.
    rest = util::replaceAll(util::removeChars(rest, " -."), "SCH", "Y");

    std::string kuerzel;
    std::ranges::copy_if(rest, std::back_inserter(kuerzel), isConsonant);
    std::copy_if(rest.rbegin(), rest.rend(), std::back_inserter(kuerzel), isVowel);
    // Cuts or fills to the length: "Schneider GmbH" becomes "YNEIDER", then "YNDREIE" and at last
    // "YNDR", while "Bau AG" gives "BUA" and so "BUAX".
    kuerzel.resize(length, 'X');
    return kuerzel;
}

} // namespace zaro::ustt93
