#pragma once

#include "rules/runtime/dates/datum_bereich.h"
#include "rules/runtime/dates/teilbekanntes_datum.h"

#include <optional>
#include <span>
#include <string_view>
#include <variant>

// The formats as a form's tables state them. A record borrows its texts and lists, which must outlive every format
// made from it. The "anzeige" lengths are what a field tells an input mask; no check enforces them.
namespace dravikrules_39_0 {

/// For a length or a number of digits: no limit.
inline constexpr int Unbegrenzt = -1;

using TextListe = std::span<const std::string_view>;

/// A number or an amount of money. Lengths count the bytes of the whole text, with sign and separator.
struct ZahlFormat {
    bool geldbetrag = false;
    bool vorzeichen = false; ///< A minus sign is allowed.
    bool nullErlaubt = true;
    bool fuehrendeNullen = false;
    int vorkommastellen = Unbegrenzt;
    int nachkommastellen = 0;               ///< As many are required; `Unbegrenzt` allows any number.
    std::optional<int> maxNachkommastellen; ///< Where more than the required ones are allowed.
    int minLaenge = Unbegrenzt;
    int maxLaenge = Unbegrenzt;
    int anzeigeMinLaenge = 1;
    int anzeigeMaxLaenge = Unbegrenzt;
    std::string_view minWert; ///< Decimal text; empty for none.
    std::string_view maxWert;
};

/// Free text. Lengths count characters.
struct StringFormat {
    int minLaenge = Unbegrenzt;
    int maxLaenge = Unbegrenzt;
    std::optional<int> anzeigeMinLaenge; ///< Where it differs from `minLaenge`, or from 1 without that.
    std::optional<int> anzeigeMaxLaenge; ///< Where it differs from `maxLaenge`.
    std::string_view muster;             ///< The whole value must match it; empty for none.
    std::string_view fehlertext;         ///< For a value that does not. It may hold "$Feld$" and "$Feld.Wert$".
    bool zeilenumbruch = false;
    bool noValueValidation = false; ///< The value is neither checked nor converted.
};

struct DatumFormat {
    std::string_view datumsformat; ///< Such as "dd.MM.yyyy". Day and month alone lie in the tax year.
    bool jahrespruefung = false;   ///< Years before 1900 are refused.
    TeilBekanntArt teilBekanntArt = TeilBekanntArt::Bekannt;
};

struct DatumBereichFormat {
    std::string_view datumsformat; ///< Of each of the two dates.
    bool jahrespruefung = false;
    std::string_view trenner = "-";
    BereichsOption bereichsOption = BereichsOption::GleichesJahr;
};

/// A tick box.
struct JaFormat {
    std::string_view wertWahr;
};

struct JaNeinFormat {
    std::string_view wertWahr;
    std::string_view wertFalsch;
};

/// A type with a verifier of its own, such as "IBAN". Only for "EMail" does the check enforce the lengths.
struct VordefiniertFormat {
    std::string_view typ;
    int minLaenge = Unbegrenzt;
    int maxLaenge = Unbegrenzt;
};

struct EnumerationFormat {
    TextListe werte;
    TextListe oberflaechenwerte; ///< None, or one for each value.
    std::string_view fehlertext; ///< As in `StringFormat`; empty for the general text.
    TextListe kategorien;
    TextListe kategorieTexte; ///< Value by value, one text for each category.
    std::string_view sValue;  ///< The standard value; empty for none.
};

/// Free text with proposals.
struct NichtAbgeschlosseneEnumerationFormat {
    TextListe werte;
    int maxLaenge = Unbegrenzt;
};

/// The index of the alternative is the format's type code.
using FormatBeschreibung =
    std::variant<ZahlFormat, StringFormat, DatumFormat, DatumBereichFormat, JaFormat, JaNeinFormat, VordefiniertFormat,
                 EnumerationFormat, NichtAbgeschlosseneEnumerationFormat>;

} // namespace dravikrules_39_0
