#pragma once

#include "host/api/print/base_object.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zaro::print2 {

/// Values by name. A number also reads as its decimal text, and a decimal text as its number.
class TOLVAREN_API SimplyTypedMap {
public:
    using Value = std::variant<std::string, int, unsigned, bool>;
    using Entries = std::map<std::string, Value, std::less<>>;

    bool hasVariable(std::string_view name) const { return find(name) != nullptr; }

    std::optional<std::string> getStringVariable(std::string_view name) const;
    std::optional<int> getIntVariable(std::string_view name) const;
    std::optional<unsigned> getUnsignedVariable(std::string_view name) const;
    /// The empty text for a variable that is not set.
    std::string getText(std::string_view name) const { return getStringVariable(name).value_or(""); }

    void setVariable(std::string_view name, Value value);
    void setStringVariable(std::string_view name, std::string_view value) { setVariable(name, std::string(value)); }
    void setIntVariable(std::string_view name, int value) { setVariable(name, value); }
    void setUnsignedVariable(std::string_view name, unsigned value) { setVariable(name, value); }

    /// Its own variables, without those that it falls back to.
    const Entries& getEntries() const { return entries_; }

protected:
    const SimplyTypedMap* fallback_ = nullptr;

private:
    const Value* find(std::string_view name) const;

    Entries entries_;
};

/// The variables of one element of a print. Reading falls back through the enclosing elements to the globals;
/// writing never leaves the store.
class TOLVAREN_API FormatStateVariables : public BaseObject, public SimplyTypedMap {
public:
    explicit FormatStateVariables(BaseIntrusivePtr<FormatStateVariables> parent = nullptr, int contextId = 0);
    ~FormatStateVariables() override;

    int getContextId() const { return contextId_; }
    /// Null for the globals.
    FormatStateVariables* getParent() const { return parent_.get(); }

private:
    BaseIntrusivePtr<FormatStateVariables> parent_;
    int contextId_;
};

/// The store of a static text, which attendants may rewrite before it is drawn.
using FormatContext = FormatStateVariables;

enum class PrintMode { Unknown = 0, Preview = 1, Live = 2, Debug = 3 };
enum class Betriebsmodus { Server = 1, Client = 2 };

// Globals that the framework sets before the fixations run.
constexpr std::string_view getZAROPRINT2_CONTEXT_PRINT_MODE()
{
    return "zaro.print.modus";
}
inline constexpr std::string_view BetriebsmodusVariable = "zaro.betriebsmodus";
inline constexpr std::string_view PrintVersionVariable = "zaro.print.zaroPrintVersion";

// Globals in which attendants leave their findings for the conditions.
constexpr std::string_view getContext_KEY_LETZTER_SB()
{
    return "kontext.letzterSachbereich";
}
constexpr std::string_view getContext_KEY_FELDMITKZ_NUMMER()
{
    return "kontext.feldMitKennzahlNummer";
}

// What a template reads of the current field.
constexpr std::string_view getPrintOutput_VAR_FIELD_VALUE()
{
    return "feld.wert";
}
constexpr std::string_view getPrintOutput_VAR_FIELD_KZ()
{
    return "feld.kz";
}
constexpr std::string_view getPrintOutput_VAR_FIELD_KZVALUE()
{
    return "feld.kzwert";
}
constexpr std::string_view getPrintOutput_VAR_FIELD_SB()
{
    return "feld.sb";
}
constexpr std::string_view getPrintOutput_VAR_FIELD_SBKEY()
{
    return "feld.sbkey";
}

} // namespace zaro::print2
