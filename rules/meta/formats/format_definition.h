#pragma once

#include "rules/meta/formats/format_beschreibung.h"
#include "rules/meta/formats/konvertierungs_information.h"
#include "rules/meta/formats/pruef_kontext.h"

#include <boost/any.hpp>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace dravikrules_39_0 {

enum class FormatTyp { Zahl = 0, String = 1, Datum = 2, DatumBereich = 3, Ja = 4, JaNein = 5, Vordefiniert = 6 };

/// Where a conversion leads.
enum class Richtung { Intern, Darstellung };

/// The answer of `vergleiche`: -1, 0 or 1.
template <typename T>
int vergleicheWerte(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

/// What a field's values look like. A format never changes, so all runs share it.
class IFormatDefinition {
public:
    virtual ~IFormatDefinition() = default;

    /// Reports the first fault of the value, if it has one. A bad value never throws.
    virtual PruefErgebnis pruefe(const PruefKontext& kontext) const = 0;

    /// For a value that has passed `pruefe`, or is in internal form.
    virtual std::string konvertiere(std::string_view wert, const KonvertierungsInformation& konvertierung,
                                    Richtung richtung, const IDefdatenSteuernummer* defdaten) const = 0;

    /// -1, 0 or 1 for two valid values in internal form.
    virtual int vergleiche(std::string_view a, std::string_view b) const = 0;

    /// Zero in display form; the empty text for all but numbers.
    virtual std::string getNullwert(const KonvertierungsInformation& konvertierung) const;

    /// Tells the class: `FormatTyp::Zahl` is a `FormatDefinitionZahl`, and so on.
    virtual FormatTyp getFormatTyp() const = 0;

    /// The value of "Feldtyp", such as "GeldBetragMitCent", "Enumeration" or "IBAN".
    virtual std::string_view getFeldtyp() const = 0;

    /// A metadata key's value, which lives as long as the format; empty for a key that the format does not know.
    /// Numbers are `int`, switches `bool`, texts `std::string` and lists `std::vector<std::string>`.
    const boost::any& getWert(std::string_view schluessel) const;

protected:
    using Werte = std::map<std::string_view, boost::any>;

    /// All keys but "Feldtyp". Asked once, when the first key is wanted; a run wants none.
    virtual Werte beschreibe() const = 0;

private:
    mutable std::once_flag beschrieben_;
    mutable Werte werte_;
};

/// Cheap: nothing is compiled or tabulated before it is needed.
std::unique_ptr<IFormatDefinition> erzeugeFormatDefinition(const FormatBeschreibung& beschreibung);

} // namespace dravikrules_39_0
