/*
 * Declares the formats for fields that can only say yes and for fields that say yes or no. Each
 * keeps its permitted texts in internal form and hands them out unchanged; display texts arrive
 * with each call through the conversion settings, so the objects hold no state of a run.
 */
#pragma once

#include "rules/meta/formats/format_definition.h"

namespace dravikrules_39_0 {

class FormatDefinitionJa final : public IFormatDefinition {
public:
    explicit FormatDefinitionJa(const JaFormat& format) : format_(format) {}

    PruefErgebnis pruefe(const PruefKontext& kontext) const override;
    std::string konvertiere(std::string_view wert, const KonvertierungsInformation& konvertierung, Richtung richtung,
                            const IDefdatenSteuernummer* defdaten) const override;
    // Only one value is valid, so two valid values are always equal.
    int vergleiche(std::string_view, std::string_view) const override { return 0; }
    FormatTyp getFormatTyp() const override { return FormatTyp::Ja; }
    std::string_view getFeldtyp() const override { return "Ja"; }

    // The internal text, not the one shown to the user.
    std::string_view getWertWahr() const { return format_.wertWahr; }

private:
    Werte beschreibe() const override;

    JaFormat format_;
};

/// Yes sorts before no.
class FormatDefinitionJaNein final : public IFormatDefinition {
public:
    explicit FormatDefinitionJaNein(const JaNeinFormat& format) : format_(format) {}

    PruefErgebnis pruefe(const PruefKontext& kontext) const override;
    std::string konvertiere(std::string_view wert, const KonvertierungsInformation& konvertierung, Richtung richtung,
                            const IDefdatenSteuernummer* defdaten) const override;
    // Expects internal texts; a display text for yes that differs from the internal one would be
    // ranked as no.
    int vergleiche(std::string_view a, std::string_view b) const override;
    FormatTyp getFormatTyp() const override { return FormatTyp::JaNein; }
    std::string_view getFeldtyp() const override { return "JaNein"; }

    std::string_view getWertWahr() const { return format_.wertWahr; }
    std::string_view getWertFalsch() const { return format_.wertFalsch; }

private:
    Werte beschreibe() const override;

    JaNeinFormat format_;
};

} // namespace dravikrules_39_0
