#pragma once

#include "host/api/print/components.h"
#include "host/pdf/template/layouts.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tolvaren::host::pdf {

/// Walks the `laufdaten` of a template along the values of a block, and tells the attendants. The run data are:
/// - `vordruck` (name) and `wiederholungsblock` (kontext, max): once for each occurrence with values;
/// - `block`, which groups;
/// - `feld` (id, vorlage): drawn when the field of that path has a value;
/// - `statischerinhalt` and `statischerinhaltwhb` (vorlage): drawn before the next field of their block, if any;
/// - `ausgabe` (vorlage): always drawn.
/// The attributes and `variable` children of each are its local variables. With `zusammenhalten="ja"`, a block or an
/// occurrence stays on one page if it can.
class FormatTemplateRendererIndexed {
public:
    /// Creates the attendants that the configuration for `klient` names.
    FormatTemplateRendererIndexed(const Node& root, std::string_view klient, const Classes& classes, Layouts& layouts,
                                  PrintRun& run);

    void render(zaro::print2::DruckZeile& body);

private:
    struct Value {
        const zaro::plugin2::iface::IPrintIdentifier* identifier;
        const std::string* wert;
    };
    /// The values that an element of the run data can see, sorted by path.
    struct Selection {
        std::span<const Value> values;
        std::optional<int> mzi;
    };
    struct StaticText {
        const Node* node;
        Store context;
    };

    void renderChildren(const Node& parent, const Selection& selection);
    void renderVordruck(const Node& node, const Selection& selection);
    void renderWiederholungsblock(const Node& node, const Selection& selection);
    void renderFeld(const Node& node, const Value& value, std::optional<int> mzi);
    Store makeStore(const Node& node);
    std::map<int, std::vector<Value>> findOccurrences(const std::string& kontext, const Selection& selection);

    template <class Hook, class... Arguments>
    void notify(Hook hook, const Arguments&... arguments);

    const Node& root_;
    Layouts& layouts_;
    PrintRun& run_;
    std::vector<zaro::print2::BaseIntrusivePtr<zaro::print2::IteratorAttendant>> attendants_;
    std::vector<StaticText> pending_;
    zaro::print2::DruckZeile* body_ = nullptr;
};

} // namespace tolvaren::host::pdf
