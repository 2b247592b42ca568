#include "plugin/validation/test_datum.h"

#include "host/api/settings.h"
#include "plugin/base/host/host_objects.h"
#include "plugin/base/host/log.h"
#include "util/text/conversions.h"
#include "util/text/strings.h"

#include <algorithm>

namespace zaro::qir2 {
namespace {

using iface::Rueckgabe;

constexpr std::size_t TimestampLength = 14;

bool isDigits(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, util::isDigit);
}

/// YYYYMMDDhhmmss, perhaps with a fraction of a second, which is dropped. Any other text gives the empty date.
rules::DatumZeit parseTimestamp(std::string_view text)
{
    const std::size_t point = text.find_first_of(".,");
    const std::string_view digits = text.substr(0, point);
    if (digits.size() != TimestampLength || !isDigits(digits) ||
        (point != std::string_view::npos && !isDigits(text.substr(point + 1)))) {
        return {};
    }
    const auto part = [&](std::size_t at, std::size_t length) {
        return util::fromString(digits.substr(at, length), 0);
    };
    return rules::DatumZeit({part(0, 4), part(4, 2), part(6, 2), part(8, 2), part(10, 2), part(12, 2)});
}

} // namespace

Rueckgabe applyTestDatum(iface::IServiceKontext* context, const iface::IAuftragsParameter& parameter,
                         rules::ValidierungsModus& modus)
{
    const HostSettings settings(context);
    const std::optional<std::string> text = settings.getString(iface::setting::TestDatum);
    if (!text && settings.isAvailable()) {
        logInfo("Die Einstellung 'test.datum' ist unbekannt.");
    }
    if (!text || text->empty()) {
        return Rueckgabe::Ok;
    }
    if (!parameter.isTestfall()) {
        logError("Wenn in den Einstellungen ein Test-Datum gesetzt ist, darf kein Echtfall übergeben werden.");
        return Rueckgabe::EchtfallMitTestdatum;
    }
    const rules::DatumZeit datum = parseTimestamp(*text);
    if (datum.istLeer()) {
        logError("Fehler beim Auswerten des Test-Datums '", *text, "': kein Zeitpunkt der Form JJJJMMTThhmmss");
        return Rueckgabe::TestdatumUngueltig;
    }
    modus.aktuellesDatumFuerTest = datum;
    return Rueckgabe::Ok;
}

} // namespace zaro::qir2
