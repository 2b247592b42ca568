#pragma once

#include "host/api/print/format_state.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The bases of the fixations, attendants and conditions that a template names. The framework makes its objects anew for
// each block, and calls them on one thread.
namespace zaro::print2 {

/// Turns a block into print variables before anything is rendered.
class TOLVAREN_API FormatFixationExternalClass : public BaseObject {
public:
    ~FormatFixationExternalClass() override;

    /// `exportVariablen` names what the template expects, `variablen` is what it gives.
    /// All that is written to `exportMap` becomes a global variable.
    virtual void fixate(FormatState& state, const std::vector<std::string>& exportVariablen,
                        const SimplyTypedMap& variablen, SimplyTypedMap& exportMap) = 0;
    /// Follows the rendering.
    virtual void cleanup(FormatState& state) = 0;

    /// Stores prefix and value of the field under `variable`. False when the field has no value, which is logged as
    /// an error unless it is optional.
    virtual bool exportDataField(const FormatState& state, const std::string& feldId, SimplyTypedMap& target,
                                 std::string_view variable, bool optional, std::string_view prefix);

    // Null when the state has none.
    static const DataSetServiceZaroDataImpl* getDataSetService(const FormatState& state)
    {
        return state.getDataSetService();
    }
    static FormatStateVariables* getVariables(const FormatState& state, Scope scope)
    {
        return state.getVariables(scope);
    }

    static constexpr std::string_view getDataSetServiceName()
    {
        return DataSetServiceZaroDataImpl::getDataSetServiceName();
    }
};

/// A `komponente` of the template's configuration.
class TOLVAREN_API XMLConfigComponent : public BaseObject {
public:
    ~XMLConfigComponent() override;

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    /// Its `variable` children.
    const SimplyTypedMap& getConfiguration() const { return configuration_; }
    void setConfiguration(SimplyTypedMap configuration) { configuration_ = std::move(configuration); }

private:
    std::string name_;
    SimplyTypedMap configuration_;
};

/// Follows the renderer through the template's run data.
/// During each hook, the local store is that of the element entered or left.
class TOLVAREN_API IteratorAttendant : public XMLConfigComponent {
public:
    ~IteratorAttendant() override;

    virtual void beginIteration(FormatState& /*state*/) {}
    virtual void endIteration(FormatState& /*state*/) {}
    virtual void beginBlock(FormatState& /*state*/) {}
    virtual void endBlock(FormatState& /*state*/) {}
    /// Comes before the field's conditions and layout.
    virtual void beginFeld(FormatState& /*state*/, const DataField& /*feld*/) {}
    virtual void endFeld(FormatState& /*state*/, const DataField& /*feld*/) {}
    virtual void beginVordruck(FormatState& /*state*/, std::string_view /*name*/, int /*nummer*/) {}
    virtual void endVordruck(FormatState& /*state*/) {}
    virtual void beginUntersachbereich(FormatState& /*state*/, int /*nummer*/) {}
    virtual void endUntersachbereich(FormatState& /*state*/) {}
    virtual void beginMziBereich(FormatState& /*state*/, int /*mzi*/) {}
    virtual void endMziBereich(FormatState& /*state*/) {}

    /// Announces a static text, which is drawn after the next `beginFeld`.
    virtual void setFormatContext(const BaseIntrusivePtr<FormatContext>& /*context*/) {}
};

namespace formatting::finder {

/// A `bedingung` of the template.
class TOLVAREN_API FormatConditionalAssignmentPredicate : public BaseObject {
public:
    ~FormatConditionalAssignmentPredicate() override;

    virtual bool evaluate(const FormatState& state) const = 0;

    /// The parameters are the attributes of the element.
    std::optional<std::string> getParameter(std::string_view name) const { return parameters_.getStringVariable(name); }
    void setParameters(SimplyTypedMap parameters) { parameters_ = std::move(parameters); }

private:
    SimplyTypedMap parameters_;
};

} // namespace formatting::finder

/// The parts between the separators that are not blank, trimmed.
TOLVAREN_API std::vector<std::string> PrintUtil_splitStringX(std::string_view text, char separator);

} // namespace zaro::print2
