#pragma once

#include "host/api/print/format_state.h"

#include <map>
#include <string>
#include <string_view>

namespace zaro::print2::businesslogic::formatter {

/// What a formatter may look at. It lives for one call.
struct FieldContext {
    const DataField& feld;
    const FormatState& state;
    std::string zeitraum; ///< The tax period; may be empty.
    const plugin2::iface::IPrintDaten* printDaten = nullptr;
};

struct Formatiert {
    std::string wert;
    std::string kennzahlWert; ///< What stands beside a Kennzahl, for data capture.

    bool operator==(const Formatiert&) const = default;
};

/// Turns a stored value into what is printed. Formatters have no state, and all threads share them.
class Formatter : public BaseObject {
public:
    virtual Formatiert format(const FieldContext& context) const = 0;
};

class FormatterRegistry {
public:
    static const FormatterRegistry& getInstance();

    /// An unknown format is logged, and printed as "String".
    const Formatter& getFormatter(std::string_view feldformat) const;

private:
    FormatterRegistry();

    BaseIntrusivePtr<Formatter> default_;
    std::map<std::string_view, BaseIntrusivePtr<Formatter>> formatters_;
};

} // namespace zaro::print2::businesslogic::formatter
