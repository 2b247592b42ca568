#include "host/pdf/template/layouts.h"

#include <span>

namespace tolvaren::host::pdf {

using namespace zaro::print2;

namespace {

constexpr int MaxDepth = 64;

SimplyTypedMap readAttributes(const Node& node)
{
    SimplyTypedMap map;
    for (const auto& [name, value] : node.attributes) {
        map.setStringVariable(name, value);
    }
    return map;
}

} // namespace

class Layouts::Children final : public output::pdf::OutputNode {
public:
    Children(Layouts& layouts, const Step& step) : layouts_(layouts), step_(step) {}

    void renderChildren(DruckZeile& container) override { layouts_.runSequence(step_, container); }

private:
    Layouts& layouts_;
    const Step& step_;
};

Layouts::Layouts(const Node& root, const Classes& classes, PrintRun& run) : run_(run)
{
    for (const Node& entry : root.all("registrierklasse")) {
        classes.create<Element>(entry, entry.get("klassenname"));
        classOfElement_[entry.get("elementname")] = entry.get("klassenname");
    }
    for (const Node& section : root.all("formatvorlagen")) {
        if (!section.has("typ", "PDF")) {
            continue;
        }
        for (const Node& layout : section.children) {
            if (!layouts_.emplace(layout.get("name"), compile(layout, classes)).second) {
                layout.fail("Die Vorlage \"" + layout.get("name") + "\" gibt es schon");
            }
        }
    }
}

Layouts::Step Layouts::compile(const Node& node, const Classes& classes) const
{
    Step step{.node = &node};
    if (node.name == "vorlage" || node.name == "bedingtevorlage" || node.name == "alternative") {
        step.kind = node.find("verwende") != nullptr ? Step::Kind::Call : Step::Kind::Sequence;
    } else if (node.name == "alternativen") {
        step.kind = Step::Kind::Alternatives;
    } else if (node.name == "variable") {
        step.kind = Step::Kind::Variable;
    } else if (node.name == "bedingung") {
        const std::string& auswerten = node.get("auswerten");
        const bool vergleich = auswerten.find_first_of("<=>") != std::string::npos;
        step.kind = Step::Kind::Condition;
        step.condition = classes.create<Condition>(node, vergleich ? "Bedingung_arithmetisch" : auswerten);
        step.condition->setParameters(readAttributes(node));
    } else if (const auto registered = classOfElement_.find(node.name); registered != classOfElement_.end()) {
        step.kind = Step::Kind::Element;
        step.element = classes.create<Element>(node, registered->second);
    } else {
        node.fail("Das Element ist nicht registriert");
    }
    for (const Node& child : node.children) {
        step.children.push_back(compile(child, classes));
    }
    return step;
}

void Layouts::render(const Node& user, std::string_view attribute, DruckZeile& container)
{
    const std::string name = run_.expand(user.get(attribute));
    const auto layout = layouts_.find(name);
    if (layout == layouts_.end()) {
        user.fail("Die Vorlage \"" + name + "\" gibt es nicht");
    }
    runSequence(layout->second, container);
}

bool Layouts::runSequence(const Step& parent, DruckZeile& container)
{
    run_.budget().spend(WorkBudget::Step);
    if (++depth_ > MaxDepth) {
        parent.node->fail("Die Vorlagen sind zu tief verschachtelt");
    }
    bool chosen = true;
    bool leading = true;
    for (const Step& step : parent.children) {
        if (step.kind != Step::Kind::Condition) {
            leading = false;
            runStep(step, container);
        } else if (!holds(step)) {
            chosen = !leading;
            break;
        }
    }
    --depth_;
    return chosen;
}

void Layouts::runStep(const Step& step, DruckZeile& container)
{
    if (step.kind == Step::Kind::Element) {
        draw(step, container);
    } else if (step.kind == Step::Kind::Variable) {
        run_.define(*step.node);
    } else if (step.kind == Step::Kind::Call) {
        const PrintRun::Entered call(run_, run_.makeStore(*step.node));
        render(*step.node, "verwende", container);
    } else if (step.kind == Step::Kind::Alternatives) {
        run_.budget().spend(WorkBudget::Step);
        for (const Step& alternative : step.children) {
            if (runSequence(alternative, container)) {
                break;
            }
        }
    } else {
        runSequence(step, container);
    }
}

bool Layouts::holds(const Step& step)
{
    for (const auto& [name, value] : step.node->attributes) {
        const std::size_t read = name == "varname" ? run_.local().getText(value).size() : 0;
        run_.budget().spend(WorkBudget::Step + value.size() + read);
    }
    return step.condition->evaluate(run_.state());
}

void Layouts::draw(const Step& step, DruckZeile& container)
{
    try {
        for (const auto& [name, value] : step.node->attributes) {
            step.element->setAttribute(name, run_.expand(value));
        }
    } catch (const PrintException& error) {
        step.node->fail(error.what());
    }
    const std::size_t before = container.elemente.size();
    Children children(*this, step);
    step.element->render(container, children);

    // An element of the module may make a whole row of atoms at once.
    std::size_t atoms = 1;
    for (const auto& added : std::span(container.elemente).subspan(before)) {
        if (const auto* row = dynamic_cast<const DruckZeile*>(added.get())) {
            atoms += row->elemente.size();
        }
    }
    run_.budget().spend(atoms * WorkBudget::Step);
}

} // namespace tolvaren::host::pdf
