#include "host/pdf/template/print_run.h"

namespace tolvaren::host::pdf {

using namespace zaro::print2;

namespace {

constexpr std::size_t MaxTextSize = std::size_t{32} << 10;

} // namespace

PrintRun::PrintRun(zaro::plugin2::iface::IPrintDaten& daten)
    : globals_(makeObject<FormatStateVariables>()), service_(&daten)
{
    state_.setVariables(Scope::Global, globals_.get());
    state_.setVariables(Scope::Local, globals_.get());
    state_.setDataSetService(&service_);
}

std::string PrintRun::expand(std::string_view text)
{
    return expand(text, false);
}

std::string PrintRun::expand(std::string_view text, bool keepUnknown)
{
    std::string result;
    while (!text.empty()) {
        const std::size_t begin = text.find("${");
        const std::size_t end = text.find('}', begin);
        if (end == std::string_view::npos) {
            result += text;
            break;
        }
        const auto value = local().getStringVariable(text.substr(begin + 2, end - begin - 2));
        result += text.substr(0, !value && keepUnknown ? end + 1 : begin);
        if (value) {
            result += *value;
        }
        if (result.size() > MaxTextSize) {
            throw PrintException("Ein Text ist zu lang fuer den Druck");
        }
        budget_.spend(WorkBudget::Step + end - begin);
        text.remove_prefix(end + 1);
    }
    budget_.spend(WorkBudget::Step / 4 + result.size());
    return result;
}

void PrintRun::define(const Node& variable)
{
    const std::string& name = variable.get("varname");
    budget_.spend(WorkBudget::Step + name.size());
    local().setVariable(name, expand(variable.get("varstringwert"), true));
}

Store PrintRun::makeStore(const Node& node)
{
    budget_.spend(WorkBudget::Step);
    Store store = makeObject<FormatStateVariables>(&local(), ++lastContextId_);
    for (const auto& [name, value] : node.attributes) {
        budget_.spend(name.size());
        store->setVariable(name, expand(value));
    }
    return store;
}

PrintRun::Entered::Entered(PrintRun& run, Store store)
    : state_(run.state_), store_(std::move(store)), previous_(state_.getVariables(Scope::Local))
{
    state_.setVariables(Scope::Local, store_.get());
}

PrintRun::Entered::~Entered()
{
    state_.setVariables(Scope::Local, previous_);
}

} // namespace tolvaren::host::pdf
