#include "host/api/print/placeable.h"

#include "host/api/print/errors.h"

#include <algorithm>
#include <charconv>

namespace zaro::print2 {
namespace {

bool assign(std::optional<std::string>& target, std::string& value)
{
    target = std::move(value);
    return true;
}

template <class Number>
bool assign(std::optional<Number>& target, const std::string& value)
{
    const char* const end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, target.emplace());
    return error == std::errc{} && stop == end;
}

} // namespace

XMLConfigObject::~XMLConfigObject() = default;

void XMLConfigObject::setAttribute(std::string_view name, std::string value)
{
    const auto parameter = std::ranges::find(parameters_, name, &decltype(parameters_)::value_type::first);
    if (parameter == parameters_.end()) {
        throw PrintException(className_ + " hat kein Attribut \"" + std::string(name) + "\"");
    }
    if (!std::visit([&](auto* target) { return assign(*target, value); }, parameter->second)) {
        throw PrintException("Das Attribut \"" + std::string(name) + "\" von " + className_ +
                             " ist keine passende Zahl: \"" + value + "\"");
    }
}

XDBase::XDBase(std::string_view className) : XMLConfigObject(className)
{
    addAttributeParameter("name", &name_);
}

XDBasePlaceable::XDBasePlaceable(std::string_view className) : XDBase(className)
{
    addAttributeParameter("xpos", &xpos_);
    addAttributeParameter("ypos", &ypos_);
    addAttributeParameter("breite", &breite_);
    addAttributeParameter("hoehe", &hoehe_);
}

DruckPosInfo XDBasePlaceable::getPrintCoordinates() const
{
    return {.x = static_cast<DruckPosition>(xpos_.value_or(0)), .y = static_cast<DruckPosition>(ypos_.value_or(0))};
}

output::pdf::OutputNode::~OutputNode() = default;
output::pdf::XMLHaruBasePlaceable::~XMLHaruBasePlaceable() = default;

} // namespace zaro::print2
