#pragma once

#include "rules/meta/formats/format_definition.h"
#include "rules/meta/verifiers/verifier.h"

namespace dravikrules_39_0 {

/// The way from the name of a predefined type, which it borrows, to that type's verifier and error texts.
/// An unknown name throws `std::runtime_error` as soon as either is needed.
class VordefinierterFeldtyp {
public:
    explicit VordefinierterFeldtyp(std::string_view name) : name_(name) {}

    std::string_view getName() const { return name_; }

    /// Whether only the tax-office definition data can tell a valid value.
    bool brauchtDefinitionsdaten() const;

    /// The message id under which the error is reported.
    std::string_view getFehlerSchluessel(FeldtypFehler fehler) const;

    /// For a value in internal form.
    FeldtypFehler pruefeWert(std::string_view wert, const IDefdatenSteuernummer* defdaten) const;
    PruefErgebnis pruefe(const PruefKontext& kontext) const;

    KonvertierungsErgebnis konvertiere(std::string_view wert, const KonvertierungsInformation& konvertierung,
                                       Richtung richtung, const IDefdatenSteuernummer* defdaten) const;

private:
    bool wirdKonvertiert(const KonvertierungsInformation& konvertierung) const;
    PruefErgebnis melde(FeldtypFehler fehler, const PruefKontext& kontext) const;

    std::string_view name_;
};

/// A type whose values a verifier checks, such as "IBAN" or "Steuernummer".
class FormatDefinitionVordefiniert final : public IFormatDefinition {
public:
    explicit FormatDefinitionVordefiniert(const VordefiniertFormat& format)
        : FormatDefinitionVordefiniert(format.minLaenge, format.maxLaenge, format.typ)
    {}
    FormatDefinitionVordefiniert(int minLaenge, int maxLaenge, std::string_view typ)
        : typ_(typ), minLaenge_(minLaenge), maxLaenge_(maxLaenge)
    {}

    PruefErgebnis pruefe(const PruefKontext& kontext) const override;
    std::string konvertiere(std::string_view wert, const KonvertierungsInformation& konvertierung, Richtung richtung,
                            const IDefdatenSteuernummer* defdaten) const override;
    int vergleiche(std::string_view a, std::string_view b) const override;
    FormatTyp getFormatTyp() const override { return FormatTyp::Vordefiniert; }
    std::string_view getFeldtyp() const override { return typ_.getName(); }

    /// The verifier's verdict on a value in internal form; nothing is reported. A test number is a `Fehler`.
    PruefErgebnis pruefe(std::string_view wert, const IDefdatenSteuernummer* defdaten) const;

private:
    Werte beschreibe() const override;

    VordefinierterFeldtyp typ_;
    int minLaenge_;
    int maxLaenge_;
};

} // namespace dravikrules_39_0
