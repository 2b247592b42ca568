/*
 * Declares the formats for a single date and for a date range, both used through
 * IFormatDefinition. The range class derives from the date class: it takes over the stored date
 * format and adds a separator and a range option. It overrides checking, converting, comparing and
 * describing, and inherits the protected helpers of the date class.
 */
#pragma once

#include "rules/meta/formats/format_definition.h"

namespace dravikrules_39_0 {

class FormatDefinitionDatum : public IFormatDefinition {
public:
    explicit FormatDefinitionDatum(const DatumFormat& format) : format_(format) {}

    PruefErgebnis pruefe(const PruefKontext& kontext) const override;
    std::string konvertiere(std::string_view wert, const KonvertierungsInformation& konvertierung, Richtung richtung,
                            const IDefdatenSteuernummer* defdaten) const override;
    int vergleiche(std::string_view a, std::string_view b) const override;
    FormatTyp getFormatTyp() const override { return FormatTyp::Datum; }
    std::string_view getFeldtyp() const override { return "Datum"; }

    /// The internal format of one date, such as "dd.MM.yyyy".
    std::string_view getDatumsformat() const { return format_.datumsformat; }
    /// Whether parts of the date may be unknown.
    bool getDatumsOption() const { return format_.teilBekanntArt != TeilBekanntArt::Bekannt; }
    /// What stands for the required format in this type's error texts.
    virtual std::string_view getFormatPlatzhalter() const { return "<dateFormat>"; }

protected:
    Werte beschreibe() const override;
    // Takes a parsed date, so the text must have been read successfully before this can be asked.
    bool istZuFrueh(DatumZeit datum) const;
    PruefErgebnis melde(FormalerFehler fehler, std::string_view darstellungsFormat, const PruefKontext& kontext) const;

private:
    DatumFormat format_;
};

/// Ranges sort by their first date.
class FormatDefinitionDatumBereich final : public FormatDefinitionDatum {
public:
    explicit FormatDefinitionDatumBereich(const DatumBereichFormat& format);

    PruefErgebnis pruefe(const PruefKontext& kontext) const override;
    std::string konvertiere(std::string_view wert, const KonvertierungsInformation& konvertierung, Richtung richtung,
                            const IDefdatenSteuernummer* defdaten) const override;
    int vergleiche(std::string_view a, std::string_view b) const override;
    // A range is a FormatDefinitionDatum by inheritance but not by this answer, so a test for
    // FormatTyp::Datum does not match it.
    FormatTyp getFormatTyp() const override { return FormatTyp::DatumBereich; }
    std::string_view getFeldtyp() const override { return "DatumBereich"; }
    // Virtual, so that inherited code asking for the placeholder gets the one for ranges.
    std::string_view getFormatPlatzhalter() const override { return "<timeIntervalFormat>"; }

    std::string_view getTrenner() const { return trenner_; }
    BereichsOption getBereichsOption() const { return option_; }

private:
    // Private here though protected in the base; getWert still reaches it by virtual dispatch.
    Werte beschreibe() const override;

    // A view, not a copy: the text behind it must outlive this format.
    std::string_view trenner_;
    BereichsOption option_;
};

} // namespace dravikrules_39_0
