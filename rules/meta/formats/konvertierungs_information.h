#pragma once

#include "rules/meta/formats/darstellungs_information.h"
#include "rules/meta/formats/format_beschreibung.h"

#include <optional>
#include <string>
#include <string_view>

namespace dravikrules_39_0 {

/// The caller's way of writing dates. Every `format` is a field's internal date format, such as "dd.MM.yyyy".
/// Without any display setting, the conversions answer the value as it is; otherwise it must be a valid date.
class DatumsDarstellung {
public:
    /// Throws `UngueltigeDarstellungsInformationException`.
    DatumsDarstellung(const DarstellungsInformation& darstellung, int ergaenzungsJahr);

    /// The year of a date that is written without one.
    int getErgaenzungsJahr() const { return ergaenzungsJahr_; }

    std::string getDarstellungsFormat(std::string_view format) const;
    std::string_view getBereichTrenner(std::string_view internerTrenner) const;

    /// Whether a date of this format may be written with a closing point or without, as "24.12." and "24.12".
    bool istPunktSchreibweise(std::string_view format) const;

    std::string datumIntern(std::string_view wert, std::string_view format, bool teilbekannt) const;
    std::string datumDarstellung(std::string_view wert, std::string_view format, bool teilbekannt) const;
    std::string datumsBereichIntern(std::string_view wert, std::string_view format, std::string_view internerTrenner,
                                    BereichsOption option) const;
    std::string datumsBereichDarstellung(std::string_view wert, std::string_view format,
                                         std::string_view internerTrenner, BereichsOption option) const;

    // The lengths of a value in display form.
    int getMinDatumsLaenge(std::string_view format) const;
    int getMaxDatumsLaenge(std::string_view format) const;
    int getMinBereichsLaenge(std::string_view format, std::string_view internerTrenner) const;
    int getMaxBereichsLaenge(std::string_view format, std::string_view internerTrenner) const;

private:
    void pruefeEinstellungen() const;

    bool aktiv_;
    std::optional<std::string> trenner_;
    std::optional<std::string> bereichTrenner_;
    std::optional<std::string> reihenfolge_;
    bool nullenOptional_ = false;
    int ergaenzungsJahr_;
};

/// The checked display settings of one run or one conversion, as the formats read them.
class KonvertierungsInformation : public DatumsDarstellung {
public:
    /// Throws `UngueltigeDarstellungsInformationException`.
    KonvertierungsInformation(char standardDezimalTrenner, const DarstellungsInformation& darstellung,
                              int ergaenzungsJahr);

    bool istKonvertiereSteuernummer() const { return konvertiereSteuernummer_; }
    bool istKonvertiereEnumerationen() const { return konvertiereEnumerationen_; }

    bool istDezimalTrennerGesetzt() const { return dezimalTrenner_.has_value(); }
    bool istDezimalTrennerKeinPunkt() const { return getDezimalTrenner() != '.'; }
    /// That of the display form.
    char getDezimalTrenner() const { return dezimalTrenner_.value_or(standardDezimalTrenner_); }
    /// That of the internal form.
    char getStandardDezimalTrenner() const { return standardDezimalTrenner_; }

    // The display texts for yes and no, or else the given ones, as a rule those of the field.
    std::string_view getWertWahr(std::string_view sonst = DarstellungsInformation::Fehlt) const
    {
        return wertWahr_ ? *wertWahr_ : sonst;
    }
    std::string_view getWertFalsch(std::string_view sonst = DarstellungsInformation::Fehlt) const
    {
        return wertFalsch_ ? *wertFalsch_ : sonst;
    }

private:
    char standardDezimalTrenner_;
    std::optional<char> dezimalTrenner_;
    std::optional<std::string> wertWahr_;
    std::optional<std::string> wertFalsch_;
    bool konvertiereSteuernummer_;
    bool konvertiereEnumerationen_;
};

/// A decimal separator as part of a regular expression: the point for index 0, the comma for 1.
/// Any other index throws `std::out_of_range`.
std::string_view dezimalTrennerMuster(std::size_t index);

} // namespace dravikrules_39_0
