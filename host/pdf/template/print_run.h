#pragma once

#include "host/api/print/format_state.h"
#include "host/pdf/template/node.h"
#include "host/pdf/work_budget.h"

#include <string>
#include <string_view>

namespace tolvaren::host::pdf {

using Store = zaro::print2::BaseIntrusivePtr<zaro::print2::FormatStateVariables>;

/// The variables and services of the print of one block.
class PrintRun {
public:
    explicit PrintRun(zaro::plugin2::iface::IPrintDaten& daten);
    PrintRun(const PrintRun&) = delete;
    PrintRun& operator=(const PrintRun&) = delete;

    zaro::print2::FormatState& state() { return state_; }
    zaro::print2::FormatStateVariables& local() { return *state_.getVariables(zaro::print2::Scope::Local); }
    WorkBudget& budget() { return budget_; }

    /// Replaces each "${name}" of a template text by the variable, or by nothing. What it inserts is never scanned.
    std::string expand(std::string_view text);

    /// Sets what a `variable` element says in the local store. In its value a name that is not set stays as it stands,
    /// for the class that reads the variable.
    void define(const Node& variable);

    /// A new store within the local one, which holds the attributes of the element.
    Store makeStore(const Node& node);

    /// While it lives, the store is the local one.
    class Entered {
    public:
        Entered(PrintRun& run, Store store);
        ~Entered();
        Entered(const Entered&) = delete;
        Entered& operator=(const Entered&) = delete;

    private:
        zaro::print2::FormatState& state_;
        Store store_;
        zaro::print2::FormatStateVariables* previous_;
    };

private:
    std::string expand(std::string_view text, bool keepUnknown);

    Store globals_;
    zaro::print2::DataSetServiceZaroDataImpl service_;
    zaro::print2::FormatState state_;
    WorkBudget budget_;
    int lastContextId_ = 0;
};

} // namespace tolvaren::host::pdf
