#pragma once

#include "rules/meta/formats/format_definition.h"
#include "rules/runtime/values/regex_pattern.h"

#include <atomic>

namespace dravikrules_39_0 {

/// The texts of one enumeration value, by category name.
using EnumerationCategory = std::map<std::string, std::string>;
/// What "EnumerationCategoryValues" holds: the categories of each value.
using EnumerationCategoryValues = std::map<std::string, EnumerationCategory>;

/// "String", "Enumeration" and "NichtAbgeschlosseneEnumeration".
class FormatDefinitionString final : public IFormatDefinition {
public:
    explicit FormatDefinitionString(const StringFormat& format);
    explicit FormatDefinitionString(const EnumerationFormat& format);
    explicit FormatDefinitionString(const NichtAbgeschlosseneEnumerationFormat& format);

    PruefErgebnis pruefe(const PruefKontext& kontext) const override;
    std::string konvertiere(std::string_view wert, const KonvertierungsInformation& konvertierung, Richtung richtung,
                            const IDefdatenSteuernummer* defdaten) const override;
    int vergleiche(std::string_view a, std::string_view b) const override;
    FormatTyp getFormatTyp() const override { return FormatTyp::String; }
    std::string_view getFeldtyp() const override;

    /// True for "Enumeration" only, not for the open kind.
    bool istEnumeration() const { return art_ == Art::Enumeration; }
    bool istNoValueValidation() const { return text_.noValueValidation; }
    int getAnzeigeMinLaenge() const;
    int getAnzeigeMaxLaenge() const;

    TextListe getEnumerationWerte() const { return enumeration_.werte; }
    std::string_view getSValue() const { return enumeration_.sValue; }
    std::string getEnumerationFehlertext(bool sornModus) const;

    bool hatEnumerationCategory(std::string_view wert) const;
    /// Empty for a value without categories.
    EnumerationCategory getEnumerationCategory(std::string_view wert) const;
    /// One text of `getEnumerationCategory`; empty when there is none.
    std::string_view getKategorieText(std::string_view wert, std::string_view kategorie) const;

private:
    enum class Art { String, Enumeration, NichtAbgeschlosseneEnumeration };

    Werte beschreibe() const override;
    bool passtZumMuster(std::string_view wert) const;
    bool zeigtOberflaechenwerte(const KonvertierungsInformation& konvertierung) const;

    Art art_;
    StringFormat text_;
    EnumerationFormat enumeration_;
    mutable std::atomic<const RegexPattern*> muster_ = nullptr; ///< Spares every value the lock of the pattern cache.
};

/// Null for a format of another class.
inline const FormatDefinitionString* alsTextFormat(const IFormatDefinition& format)
{
    return format.getFormatTyp() == FormatTyp::String ? static_cast<const FormatDefinitionString*>(&format) : nullptr;
}

/// -1, 0 or 1, without regard to the case of ASCII letters.
int vergleicheTexte(std::string_view a, std::string_view b);

} // namespace dravikrules_39_0
