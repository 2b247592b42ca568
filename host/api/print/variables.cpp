#include "host/api/print/variables.h"

#include <charconv>

namespace zaro::print2 {
namespace {

template <class Number>
std::optional<Number> toNumber(const std::optional<std::string>& text)
{
    if (!text) {
        return std::nullopt;
    }
    Number number{};
    const char* const end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, number);
    return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

struct ToText {
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(auto number) const { return std::to_string(number); }
};

} // namespace

std::optional<std::string> SimplyTypedMap::getStringVariable(std::string_view name) const
{
    const Value* value = find(name);
    return value != nullptr ? std::optional(std::visit(ToText{}, *value)) : std::nullopt;
}

std::optional<int> SimplyTypedMap::getIntVariable(std::string_view name) const
{
    return toNumber<int>(getStringVariable(name));
}

std::optional<unsigned> SimplyTypedMap::getUnsignedVariable(std::string_view name) const
{
    return toNumber<unsigned>(getStringVariable(name));
}

void SimplyTypedMap::setVariable(std::string_view name, Value value)
{
    entries_.insert_or_assign(std::string(name), std::move(value));
}

const SimplyTypedMap::Value* SimplyTypedMap::find(std::string_view name) const
{
    for (const SimplyTypedMap* map = this; map != nullptr; map = map->fallback_) {
        if (const auto found = map->entries_.find(name); found != map->entries_.end()) {
            return &found->second;
        }
    }
    return nullptr;
}

FormatStateVariables::FormatStateVariables(BaseIntrusivePtr<FormatStateVariables> parent, int contextId)
    : parent_(std::move(parent)), contextId_(contextId)
{
    fallback_ = parent_.get();
}

FormatStateVariables::~FormatStateVariables() = default;

} // namespace zaro::print2
