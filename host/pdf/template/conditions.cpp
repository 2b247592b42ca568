/*
 * Supplies the conditions that decide which parts of a template apply. The base class reads the
 * local variables, lets the derived class judge them in `holds`, and applies the negation itself,
 * so a new condition has only `holds` to write. A missing attribute throws instead of counting as
 * false.
 */
#include "host/pdf/template/conditions.h"

#include "host/api/print/components.h"
#include "host/api/print/errors.h"
#include "util/text/conversions.h"
#include "util/text/strings.h"

namespace tolvaren::host::pdf {
namespace {

using namespace zaro::print2;

class Bedingung : public formatting::finder::FormatConditionalAssignmentPredicate {
public:
    bool evaluate(const FormatState& state) const final
    {
        // Inverts only for exactly "ja"; a missing `negiert` or another text leaves the result as
        // it is.
        return holds(*state.getVariables(Scope::Local)) != (getParameter("negiert") == "ja");
    }

protected:
    std::string require(const std::string& name) const
    {
        if (auto value = getParameter(name)) {
            return *value;
        }
        throw PrintException("Einer Bedingung der Druckvorlage fehlt das Attribut \"" + name + "\"");
    }

private:
    virtual bool holds(const SimplyTypedMap& variables) const = 0;
};

class Bedingung_istWahr final : public Bedingung {
    bool holds(const SimplyTypedMap&) const override { return true; }
};

class Bedingung_istGesetzt final : public Bedingung {
    bool holds(const SimplyTypedMap& variables) const override
    {
        return variables.getText(require("varname")).find_first_not_of(zaro::util::whitespaceChars) !=
               std::string::npos;
    }
};

class Bedingung_variablenWert final : public Bedingung {
    bool holds(const SimplyTypedMap& variables) const override
    {
        // Compares as text, so "1" and "01" differ.
        return variables.getText(require("varname")) == require("varstringwert");
    }
};

class Bedingung_arithmetisch final : public Bedingung {
    bool holds(const SimplyTypedMap& variables) const override
    {
        const std::string ausdruck = getParameter("ausdruck").value_or(require("auswerten"));
        const std::vector<std::string> words = PrintUtil_splitStringX(ausdruck, ' ');
        const std::set<std::string_view> operators{"<", "<=", "==", "!=", ">=", ">"};
        // The operator needs blanks around it: "a>4" is a single word and throws.
        if (words.size() != 3 || !operators.contains(words[1])) {
            throw PrintException("Die Bedingung \"" + ausdruck + "\" der Druckvorlage ist kein Vergleich");
        }
        const std::optional<int> a = operand(words[0], variables);
        const std::optional<int> b = operand(words[2], variables);
        if (!a || !b) {
            // `negiert` applies afterwards, so the inverted condition holds in this case.
            return false;
        }
        // Must come first: "!=" contains "=", which the search below would take for equality.
        if (words[1] == "!=") {
            return *a != *b;
        }
        // Looks for the sign of the actual relation in the operator. For 3 and 3 that is '=',
        // found in "<=", "==" and ">=" but not in "<".
        return words[1].find(*a < *b ? '<' : *a > *b ? '>' : '=') != std::string::npos;
    }

    static std::optional<int> operand(const std::string& word, const SimplyTypedMap& variables)
    {
        // A number wins over a variable of the same name.
        const std::optional<int> number = zaro::util::tryFromString<int>(word);
        return number ? number : variables.getIntVariable(word);
    }
};

} // namespace

void registerConditions(ObjectFactory& factory)
{
    factory.registerClass<Bedingung_istWahr>("Bedingung_istWahr");
    factory.registerClass<Bedingung_istGesetzt>("Bedingung_istGesetzt");
    factory.registerClass<Bedingung_variablenWert>("Bedingung_variablenWert");
    factory.registerClass<Bedingung_arithmetisch>("Bedingung_arithmetisch");
}

} // namespace tolvaren::host::pdf
