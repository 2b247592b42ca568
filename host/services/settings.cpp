/*
 * Carries the host's settings to the module inside a service context. `makeContext` stores them
 * under encoded names, and `makeEinstellungen` later wraps the same context in a typed lookup. A
 * name is searched exactly as the caller passes it, so it has to be in the encoded form already.
 */
#include "host/services/settings.h"

#include "host/api/settings.h"

#include <map>
#include <variant>

namespace tolvaren::host {
namespace {

struct Context final : iface::IServiceKontext {
    /// By the stored form of their names.
    std::map<std::string, std::variant<std::string, int, bool>, std::less<>> values;
};

// Borrows the context, which must therefore outlive it.
class Einstellungen final : public iface::IEinstellungen {
public:
    explicit Einstellungen(const Context& context) : context_(context) {}

    std::optional<std::string> getString(std::string_view name) const override { return get<std::string>(name); }
    std::optional<int> getInt(std::string_view name) const override { return get<int>(name); }
    std::optional<bool> getBool(std::string_view name) const override { return get<bool>(name); }

private:
    template <class T>
    std::optional<T> get(std::string_view name) const
    {
        const auto entry = context_.values.find(name);
        // The type must match exactly: asking for the number under `MaxFehler` with `getString`
        // yields nothing, just like an unknown name.
        if (entry == context_.values.end() || !std::holds_alternative<T>(entry->second)) {
            return std::nullopt;
        }
        return std::get<T>(entry->second);
    }

    const Context& context_;
};

} // namespace

std::unique_ptr<iface::IServiceKontext> makeContext(const Settings& settings)
{
    using iface::encodeSettingName;
    namespace setting = iface::setting;

    auto context = std::make_unique<Context>();
    // The type of each field decides which getter finds it. Empty strings are stored too, so an
    // unset `testDate` comes back as an empty string and not as a missing value.
    context->values = {
        {encodeSettingName(setting::Druckvorlage), settings.printTemplate},
        {encodeSettingName(setting::EnvelopeVersion), settings.envelopeVersion},
        {encodeSettingName(setting::MaxFehler), settings.maxErrors},
        {encodeSettingName(setting::MaxHinweise), settings.maxHints},
        {encodeSettingName(setting::DetailLog), settings.detailLog},
        {encodeSettingName(setting::TestDatum), settings.testDate},
    };
    return context;
}

std::unique_ptr<iface::IEinstellungen> makeEinstellungen(iface::IServiceKontext* context)
{
    const auto* ours = dynamic_cast<const Context*>(context);
    return ours != nullptr ? std::make_unique<Einstellungen>(*ours) : nullptr;
}

} // namespace tolvaren::host
