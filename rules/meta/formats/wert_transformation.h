#pragma once

#include "rules/meta/formats/format_definition.h"

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace dravikrules_39_0 {

enum class Konvertierungsart {
    RUNDEN = 0,
    AUFRUNDEN = 1,
    ABRUNDEN = 2,
    TRUNCATE = 3, ///< Cuts a text to the target's length.
    VORZEICHEN_WECHSEL = 4,
    AUFRUNDEN_UND_VORZEICHEN_WECHSEL = 5,
    ABRUNDEN_UND_VORZEICHEN_WECHSEL = 6,
    RUNDEN_UND_VORZEICHEN_WECHSEL = 7,
    WERTE_ZUORDNUNG = 8,
    FOLGE_JAHR = 9,
    KONSTANTE_ZUORDNUNG = 10,
    NONE = 11, ///< Adjusts only the form of the value.
};

/// Case does not matter, and the empty name is `NONE`. An unknown name throws `std::runtime_error`.
Konvertierungsart parseKonvertierungsart(std::string_view name);
std::string_view getKonvertierungsartName(Konvertierungsart art);

struct Konvertierung {
    Konvertierungsart art = Konvertierungsart::NONE;
    std::string parameter; ///< The constant of `KONSTANTE_ZUORDNUNG`.
    bool negativZuNull = false;
};

/// What a transformation needs to know of its source field and of its target field.
struct TransformationsFeld {
    std::string_view name;
    const IFormatDefinition& format;
    char dezimalTrenner;
    int maxLaenge = Unbegrenzt;                       ///< Of the target: the field's "MaxLaenge".
    std::map<std::string, std::string> wertZuordnung; ///< Of the source: its table for the target's name.
};

/// Gives a value of one type of field the form of another field. The result is not checked against the target.
class WertTransformation {
public:
    using Transformiere = std::string (*)(std::string_view wert, const Konvertierung& konvertierung,
                                          const TransformationsFeld& quelle, const TransformationsFeld& ziel);

    constexpr WertTransformation(Transformiere funktion, std::span<const Konvertierungsart> erlaubt)
        : transformiere_(funktion), erlaubt_(erlaubt)
    {}

    /// Throws `std::runtime_error` for a kind that is not allowed. A constant may be set for any type.
    std::string wandle(std::string_view wert, const Konvertierung& konvertierung, const TransformationsFeld& quelle,
                       const TransformationsFeld& ziel) const;

    /// `wandle` without its test of the kind.
    std::string transformiere(std::string_view wert, const Konvertierung& konvertierung,
                              const TransformationsFeld& quelle, const TransformationsFeld& ziel) const
    {
        return transformiere_(wert, konvertierung, quelle, ziel);
    }

    std::span<const Konvertierungsart> getErlaubteKonvertierungsarten() const { return erlaubt_; }

private:
    Transformiere transformiere_;
    std::span<const Konvertierungsart> erlaubt_;
};

/// Keeps at least that many decimal places, and drops a separator that is left at the end.
std::string entferneNachkommaNullen(std::string text, int stellen);

/// For the "Feldtyp" of the source field. Throws `std::runtime_error` for a type whose values cannot be carried over.
const WertTransformation& getWertTransformation(std::string_view feldtyp);

} // namespace dravikrules_39_0
