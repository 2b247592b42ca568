#pragma once

#include "rules/meta/formats/format_definition.h"

#include <initializer_list>
#include <utility>

namespace dravikrules_39_0 {

using Einstellungen = std::initializer_list<std::pair<std::string_view, std::string_view>>;

/// With a decimal comma and the tax year 2021.
inline KonvertierungsInformation konvertierungMit(Einstellungen einstellungen)
{
    DarstellungsInformation darstellung;
    for (const auto& [schluessel, wert] : einstellungen) {
        darstellung.setWert(schluessel, wert);
    }
    return {',', darstellung, 2021};
}

/// One format under one set of display settings. Its field is written "/[]/F[1]".
struct FormatProbe {
    explicit FormatProbe(const FormatBeschreibung& beschreibung, Einstellungen einstellungen = {})
        : format(erzeugeFormatDefinition(beschreibung)), konvertierung(konvertierungMit(einstellungen))
    {}

    /// The message id of the finding; empty for none.
    std::string pruefe(std::string_view wert)
    {
        ErgebnisFacade ergebnis;
        LoggerImpl logger;
        antwort = format->pruefe({wert, RtExternalIdentifier("F", {1}), ergebnis, nichtMelden, konvertierung, defdaten,
                                  logger, DatenImpl(), sornModus});
        eintraege = ergebnis.getEintraege();
        return eintraege.empty() ? "" : eintraege.front().meldungsId;
    }

    std::string text(std::string_view wert) { return pruefe(wert).empty() ? "" : eintraege.front().text; }

    std::string intern(std::string_view wert) const
    {
        return format->konvertiere(wert, konvertierung, Richtung::Intern, defdaten);
    }
    std::string darstellung(std::string_view wert) const
    {
        return format->konvertiere(wert, konvertierung, Richtung::Darstellung, defdaten);
    }

    template <typename T>
    T wert(std::string_view schluessel) const
    {
        return boost::any_cast<T>(format->getWert(schluessel));
    }

    std::unique_ptr<IFormatDefinition> format;
    KonvertierungsInformation konvertierung;
    const IDefdatenSteuernummer* defdaten = nullptr;
    bool nichtMelden = false;
    bool sornModus = false;

    // Of the last check.
    PruefErgebnis antwort = PruefErgebnis::Gueltig;
    std::vector<ErgebnisEintrag> eintraege;
};

} // namespace dravikrules_39_0
