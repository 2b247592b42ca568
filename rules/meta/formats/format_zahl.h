/*
 * Declares the format for plain numbers and money amounts: it checks a text, swaps its decimal
 * separator between display and internal form and orders two values by size. The constructor
 * adjusts its own `ZahlFormat` object and picks the field type's name; after that the methods only
 * read both.
 */
#pragma once

#include "rules/meta/formats/format_definition.h"

#include <algorithm>

namespace dravikrules_39_0 {

/// "Zahl", "GeldBetragOhneCent" and "GeldBetragMitCent".
class FormatDefinitionZahl final : public IFormatDefinition {
public:
    explicit FormatDefinitionZahl(const ZahlFormat& format);

    PruefErgebnis pruefe(const PruefKontext& kontext) const override;
    std::string konvertiere(std::string_view wert, const KonvertierungsInformation& konvertierung, Richtung richtung,
                            const IDefdatenSteuernummer* defdaten) const override;
    int vergleiche(std::string_view a, std::string_view b) const override;
    std::string getNullwert(const KonvertierungsInformation& konvertierung) const override;
    FormatTyp getFormatTyp() const override { return FormatTyp::Zahl; }
    std::string_view getFeldtyp() const override { return feldtyp_; }

    /// Whether negative values are allowed.
    bool hatVorzeichen() const { return format_.vorzeichen; }
    int getNachkommastellen() const { return std::max(format_.nachkommastellen, 0); }
    // Without a maximum the number of places is its own upper limit: two places and no maximum
    // give 2.
    int getMaxNachkommastellen() const { return format_.maxNachkommastellen.value_or(getNachkommastellen()); }

private:
    Werte beschreibe() const override;

    ZahlFormat format_;
    std::string_view feldtyp_;
};

} // namespace dravikrules_39_0
