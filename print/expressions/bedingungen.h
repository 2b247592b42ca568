#pragma once

#include "host/api/print/components.h"

// The conditions by which a template chooses a layout. One that cannot reach what it needs logs that and is false.
namespace zaro::print2 {

class Basic_Bedingung : public formatting::finder::FormatConditionalAssignmentPredicate {
protected:
    static const DataSetServiceZaroDataImpl* getDataSetService(const FormatState& state);
    static const FormatStateVariables* getVariables(const FormatState& state, Scope scope);

    static bool hatKennzahl(const DataField* item);
    static bool hatMzi1(const DataField* item);
    /// Never in a document that shows no Kennzahlen.
    static bool hatUSB(const DataItemDataField* item, const FormatState& state);
    /// Whether the current field has a Sachbereich, and another than the last field that had one.
    static bool istSachbereichswechsel(const FormatState& state);
};

/// A draft, or the copy of a signed transmission. Never on a server, and never for an adviser's document.
struct Bedingung_nichtFuerFABestimmt final : Basic_Bedingung {
    bool evaluate(const FormatState& state) const override;
};

struct Bedingung_hatKennzahl_istSachbereichswechsel final : Basic_Bedingung {
    bool evaluate(const FormatState& state) const override;
};

/// The first field of the print that has a Kennzahl.
struct Bedingung_hatKennzahl_istErstesFeld final : Basic_Bedingung {
    bool evaluate(const FormatState& state) const override;
};

struct Bedingung_hatKennzahl_keinSachbereichswechsel final : Basic_Bedingung {
    bool evaluate(const FormatState& state) const override;
};

struct Bedingung_hatMZI_1 final : Basic_Bedingung {
    bool evaluate(const FormatState& state) const override;
};

struct Bedingung_hatMZI_1_istSachbereichswechsel final : Basic_Bedingung {
    bool evaluate(const FormatState& state) const override;
};

/// This and the two following throw `IllegalStateException` unless the current field is a `DataItemDataField`.
struct Bedingung_hatUSB final : Basic_Bedingung {
    bool evaluate(const FormatState& state) const override;
};

struct Bedingung_hatUSB_hatKennzahl final : Basic_Bedingung {
    bool evaluate(const FormatState& state) const override;
};

struct Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel final : Basic_Bedingung {
    bool evaluate(const FormatState& state) const override;
};

/// Signed, and with a date of transmission.
struct Bedingung_mitSendAuthVersendet final : Basic_Bedingung {
    bool evaluate(const FormatState& state) const override;
};

/// Holds for "FZDoMStB" too. `negiert="ja"` inverts it.
struct Bedingung_istFZDoderKEeU final : Basic_Bedingung {
    bool evaluate(const FormatState& state) const override;
};

} // namespace zaro::print2
