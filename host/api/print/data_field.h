#pragma once

#include "host/api/print/variables.h"

#include <optional>
#include <string>
#include <string_view>

namespace zaro::print2 {

/// One value, with what printing needs to know about its field. What a field does not have is empty.
struct TOLVAREN_API DataField {
    virtual ~DataField();

    bool hatSachbereich() const { return !sachbereich.empty(); }
    bool hatKennzahl() const { return !kennzahl.empty(); }

    std::string kennung; ///< The field's path, without indices.
    std::string wert;
    std::string feldformat; ///< Such as "GeldBetragMitCent", or the name of a predefined type.
    std::string vordefinierterTyp;
    std::string zahlenformat;
    std::string datumsformat;
    int nachkommastellen = -1;
    std::string sachbereich;
    std::string kennzahl;
    std::optional<int> mzi; ///< The row within a repeated group, from 1.
};

/// A value of a payload block.
struct TOLVAREN_API DataItemDataField : DataField {
    ~DataItemDataField() override;

    std::optional<int> untersachbereich;
    SimplyTypedMap properties;
};

/// The names of a data item's properties.
struct DataItemSetZaroData2 {
    static constexpr std::string_view getPropertyFeldkennung() { return "Feldkennung"; }
    static constexpr std::string_view getPropertyKennzahl() { return "Kennzahl"; }
    static constexpr std::string_view getPropertyKennzahl_ignoriert() { return "KennzahlIgnoriert"; }
    static constexpr std::string_view getPropertyLfdnr_vordruck() { return "LfdNrVordruck"; }
    static constexpr std::string_view getPropertyMzi() { return "Mzi"; }
    static constexpr std::string_view getPropertySachbereich() { return "Sachbereich"; }
    static constexpr std::string_view getPropertySonderdruck() { return "Sonderdruck"; }
    static constexpr std::string_view getPropertyUntersachbereich() { return "Untersachbereich"; }
    static constexpr std::string_view getPropertyWert() { return "Wert"; }
    static constexpr std::string_view getPropertyWertlaenge() { return "Wertlaenge"; }
    static constexpr std::string_view getPropertyFormat() { return "Format"; }
    static constexpr std::string_view getPropertyAnzahlnachkommastellen() { return "Nachkommastellen"; }
    /// A prefix: it is followed by the level of the path, from 0.
    static constexpr std::string_view getPropertyIndex() { return "Index"; }
    static constexpr std::string_view getPropertyFeldformat() { return "Feldformat"; }
    static constexpr std::string_view getPropertyErste_seite_feld() { return "ErsteSeiteFeld"; }
};

} // namespace zaro::print2
