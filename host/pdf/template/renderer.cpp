#include "host/pdf/template/renderer.h"

#include <algorithm>

namespace tolvaren::host::pdf {

using namespace zaro::print2;

namespace {

constexpr std::string_view RendererComponent = "FormatTemplateRenderer";

constexpr auto pathOf = [](const auto& value) -> const std::string& { return value.identifier->getName(); };

/// Of values that are sorted by path, those with this one.
template <class Value>
std::span<const Value> valuesAt(std::span<const Value> values, const std::string& path)
{
    return {std::ranges::lower_bound(values, path, {}, pathOf), std::ranges::upper_bound(values, path, {}, pathOf)};
}

const Node& findConfiguration(const Node& root, std::string_view klient)
{
    for (const Node& section : root.all("konfigurationen")) {
        for (const Node& configuration : section.all("konfiguration")) {
            if (configuration.has("typ", "pdf") && configuration.has("klienten", klient)) {
                return configuration;
            }
        }
    }
    root.fail("Die Konfiguration fuer \"" + std::string(klient) + "\" fehlt");
}

const Node& findComponent(const Node& configuration, std::string_view name)
{
    for (const Node& component : configuration.all("komponente")) {
        if (component.has("name", name)) {
            return component;
        }
    }
    configuration.fail("Die Komponente \"" + std::string(name) + "\" fehlt");
}

/// Lets no page end between the rows from `first` on.
void keepTogether(DruckZeile& body, std::size_t first)
{
    for (std::size_t i = first; i + 1 < body.elemente.size(); ++i) {
        if (auto* row = dynamic_cast<DruckZeile*>(body.elemente[i].get())) {
            row->mitNaechster = true;
        }
    }
}

} // namespace

FormatTemplateRendererIndexed::FormatTemplateRendererIndexed(const Node& root, std::string_view klient,
                                                             const Classes& classes, Layouts& layouts, PrintRun& run)
    : root_(root), layouts_(layouts), run_(run)
{
    const Node& configuration = findConfiguration(root, klient);
    const Node& renderer = findComponent(configuration, RendererComponent);
    if (!renderer.has("klassenname", "FormatTemplateRendererIndexed")) {
        renderer.fail("Die Klasse \"" + renderer.get("klassenname") + "\" ist unbekannt");
    }
    for (const std::string& name : PrintUtil_splitStringX(readVariables(renderer).getText("benutzeKomponenten"), ',')) {
        run_.budget().spend(WorkBudget::Fixation);
        const Node& component = findComponent(configuration, name);
        auto attendant = classes.create<IteratorAttendant>(component, component.get("klassenname"));
        attendant->setName(name);
        attendant->setConfiguration(readVariables(component));
        attendants_.push_back(std::move(attendant));
    }
}

template <class Hook, class... Arguments>
void FormatTemplateRendererIndexed::notify(Hook hook, const Arguments&... arguments)
{
    run_.budget().spend(attendants_.size() * WorkBudget::Hook);
    for (const auto& attendant : attendants_) {
        ((*attendant).*hook)(run_.state(), arguments...);
    }
}

void FormatTemplateRendererIndexed::render(DruckZeile& body)
{
    body_ = &body;
    std::vector<Value> values;
    const auto position = run_.state().getDataSetService()->getPrintDaten()->createIterator();
    for (; position->hasNext(); position->next()) {
        if (!position->getIdentifier().getIndizes().empty()) {
            values.push_back({&position->getIdentifier(), &position->getWert()});
        }
    }

    notify(&IteratorAttendant::beginIteration);
    for (const Node& laufdaten : root_.all("laufdaten")) {
        renderChildren(laufdaten, {.values = values});
    }
    notify(&IteratorAttendant::endIteration);
}

void FormatTemplateRendererIndexed::renderChildren(const Node& parent, const Selection& selection)
{
    const std::size_t firstRow = body_->elemente.size();
    std::size_t inherited = pending_.size();
    for (const Node& node : parent.children) {
        run_.budget().spend(WorkBudget::Step);
        if (node.name == "feld") {
            for (const Value& value : valuesAt(selection.values, node.get("id"))) {
                renderFeld(node, value, selection.mzi);
            }
        } else if (node.name == "block") {
            const PrintRun::Entered block(run_, makeStore(node));
            notify(&IteratorAttendant::beginBlock);
            renderChildren(node, selection);
            notify(&IteratorAttendant::endBlock);
        } else if (node.name == "vordruck") {
            renderVordruck(node, selection);
        } else if (node.name == "wiederholungsblock") {
            renderWiederholungsblock(node, selection);
        } else if (node.name == "statischerinhalt" || node.name == "statischerinhaltwhb") {
            pending_.push_back({&node, makeStore(node)});
        } else if (node.name == "ausgabe") {
            const PrintRun::Entered ausgabe(run_, makeStore(node));
            layouts_.render(node, "vorlage", *body_);
        } else if (node.name != "variable") {
            node.fail("Das Element ist in den Laufdaten unbekannt");
        }
        if (pending_.empty()) {
            inherited = 0;
        }
    }
    // The texts of this block that no field has followed are dropped.
    pending_.resize(inherited);
    if (parent.has("zusammenhalten", "ja")) {
        keepTogether(*body_, firstRow);
    }
}

void FormatTemplateRendererIndexed::renderVordruck(const Node& node, const Selection& selection)
{
    const std::string& name = node.get("name");
    for (const auto& [nummer, values] : findOccurrences("/" + name, selection)) {
        const PrintRun::Entered vordruck(run_, makeStore(node));
        notify(&IteratorAttendant::beginVordruck, name, nummer);
        renderChildren(node, {.values = values});
        notify(&IteratorAttendant::endVordruck);
    }
}

void FormatTemplateRendererIndexed::renderWiederholungsblock(const Node& node, const Selection& selection)
{
    for (const auto& [mzi, values] : findOccurrences(node.get("kontext"), selection)) {
        const PrintRun::Entered row(run_, makeStore(node));
        if (node.find("max") != nullptr && mzi > run_.local().getIntVariable("max").value_or(0)) {
            node.fail("Die Zeile " + std::to_string(mzi) + " ueberschreitet max=\"" + node.get("max") + "\"");
        }
        notify(&IteratorAttendant::beginMziBereich, mzi);
        renderChildren(node, {.values = values, .mzi = mzi});
        notify(&IteratorAttendant::endMziBereich);
    }
}

void FormatTemplateRendererIndexed::renderFeld(const Node& node, const Value& value, std::optional<int> mzi)
{
    run_.budget().spend(value.wert->size() * (attendants_.size() + 1));
    DataSetServiceZaroDataImpl& service = *run_.state().getDataSetService();
    const DataItemDataField item = makeDataItem(*service.getPrintDaten(), *value.identifier, *value.wert, mzi);
    if (item.untersachbereich) {
        notify(&IteratorAttendant::beginUntersachbereich, *item.untersachbereich);
    }
    for (const StaticText& text : pending_) {
        // Each "$" may be a reference that an attendant resolves.
        const std::string written = text.context->getText("block.text");
        run_.budget().spend((written.size() + std::ranges::count(written, '$') * WorkBudget::Hook) *
                            attendants_.size());
        for (const auto& attendant : attendants_) {
            attendant->setFormatContext(text.context);
        }
    }
    {
        const PrintRun::Entered feld(run_, makeStore(node));
        service.setCurrentDataItem(&item);
        notify(&IteratorAttendant::beginFeld, item);
        for (const StaticText& text : std::exchange(pending_, {})) {
            const PrintRun::Entered context(run_, text.context);
            layouts_.render(*text.node, "vorlage", *body_);
        }
        layouts_.render(node, "vorlage", *body_);
        notify(&IteratorAttendant::endFeld, item);
        service.setCurrentDataItem(nullptr);
    }
    if (item.untersachbereich) {
        notify(&IteratorAttendant::endUntersachbereich);
    }
}

Store FormatTemplateRendererIndexed::makeStore(const Node& node)
{
    Store store = run_.makeStore(node);
    const PrintRun::Entered entered(run_, store);
    run_.budget().spend(node.children.size());
    for (const Node& variable : node.all("variable")) {
        run_.define(variable);
    }
    return store;
}

/// The values below a container, by the index that they have at its level.
std::map<int, std::vector<FormatTemplateRendererIndexed::Value>>
FormatTemplateRendererIndexed::findOccurrences(const std::string& kontext, const Selection& selection)
{
    const std::string prefix = kontext + '/';
    const auto depth = static_cast<std::size_t>(std::ranges::count(kontext, '/'));
    run_.budget().spend(prefix.size());

    std::map<int, std::vector<Value>> occurrences;
    auto value = std::ranges::lower_bound(selection.values, prefix, {}, pathOf);
    for (; value != selection.values.end() && pathOf(*value).starts_with(prefix); ++value) {
        run_.budget().spend(WorkBudget::Step);
        // Forms with unique field names have two indices only: that of the Vordruck and that of the row.
        const std::span<const long> indizes = value->identifier->getIndizes();
        const std::size_t level = std::clamp<std::size_t>(depth, 1, indizes.size()) - 1;
        occurrences[static_cast<int>(indizes[level])].push_back(*value);
    }
    return occurrences;
}

} // namespace tolvaren::host::pdf
