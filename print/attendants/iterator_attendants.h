#pragma once

#include "host/api/print/components.h"
#include "print/formatters.h"

#include <string>

namespace zaro::print2 {

/// Turns each field into print variables: its formatted value, Kennzahl and Sachbereich, and the space above the first
/// field of a block or row.
class BasicIteratorAttendant : public IteratorAttendant {
public:
    void beginBlock(FormatState& state) override;
    void beginFeld(FormatState& state, const DataField& feld) override;
    void beginVordruck(FormatState& state, std::string_view name, int nummer) override;
    void beginUntersachbereich(FormatState& state, int nummer) override;
    void beginMziBereich(FormatState& state, int mzi) override;

    virtual businesslogic::formatter::Formatiert formatFeldwert(const FormatState& state, const DataField& feld) const;

    /// The text of a legal-form key.
    virtual std::string getRechtsformText(const DataField& feld) const;
    /// The text of a religion key, as it was worded in the tax year.
    virtual std::string getReligionText(const FormatState& state, const DataField& feld, int jahr) const;

protected:
    // What is missing is logged.
    static FormatStateVariables* getVariables(const FormatState& state, Scope scope);
    static const DataSetServiceZaroDataImpl* getDataSetService(const FormatState& state);
};

/// Also remembers the last Sachbereich.
class ErklIteratorAttendant : public BasicIteratorAttendant {
public:
    void endFeld(FormatState& state, const DataField& feld) override;
};

} // namespace zaro::print2

namespace zaro::ustt93 {

/// Also counts the fields with a Kennzahl.
class UStT93GenericIteratorAttendant final : public print2::ErklIteratorAttendant {
public:
    void beginFeld(print2::FormatState& state, const print2::DataField& feld) override;
};

} // namespace zaro::ustt93
