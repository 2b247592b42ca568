#pragma once

#include "rules/meta/formats/format_definition.h"

namespace dravikrules_39_0 {

/// A type whose values a verifier checks, such as "IBAN" or "Steuernummer".
/// An unknown type name throws `std::runtime_error` as soon as its verifier is needed.
class FormatDefinitionVordefiniert final : public IFormatDefinition {
public:
    explicit FormatDefinitionVordefiniert(const VordefiniertFormat& format) : format_(format) {}
    FormatDefinitionVordefiniert(int minLaenge, int maxLaenge, std::string_view typ)
        : format_{typ, minLaenge, maxLaenge}
    {}

    PruefErgebnis pruefe(const PruefKontext& kontext) const override;
    std::string konvertiere(std::string_view wert, const KonvertierungsInformation& konvertierung, Richtung richtung,
                            const IDefdatenSteuernummer* defdaten) const override;
    int vergleiche(std::string_view a, std::string_view b) const override;
    FormatTyp getFormatTyp() const override { return FormatTyp::Vordefiniert; }
    std::string_view getFeldtyp() const override { return format_.typ; }

    /// The verifier's verdict on a value in internal form; nothing is reported. A test number is a `Fehler`.
    PruefErgebnis pruefe(std::string_view wert, const IDefdatenSteuernummer* defdaten) const;

private:
    Werte beschreibe() const override;

    VordefiniertFormat format_;
};

} // namespace dravikrules_39_0
