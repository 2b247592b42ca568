#include "util/xml/transformation.h"

#include <algorithm>

namespace zaro::util::xml {
namespace {

class StaticTransformationFunction final : public ITransformationFunction {
public:
    explicit StaticTransformationFunction(std::string_view text) : text_(text) {}

    std::string transform(std::string_view) override { return text_; }

private:
    std::string text_;
};

} // namespace

std::size_t TransformationRegistry::addReplacement(std::string_view path, std::string_view replacement)
{
    ownedFunctions_.push_back(std::make_unique<StaticTransformationFunction>(replacement));
    return addFunction(path, *ownedFunctions_.back());
}

std::size_t TransformationRegistry::addFunction(std::string_view path, ITransformationFunction& function)
{
    entries_.push_back({.path = std::string(path), .function = &function});
    return entries_.size() - 1;
}

std::vector<TransformationRegistry::Span> TransformationRegistry::getSpans(std::size_t entry) const
{
    return entry < entries_.size() ? entries_[entry].spans : std::vector<Span>();
}

std::vector<TransformationRegistry::Span> TransformationRegistry::getSpans(std::string_view path) const
{
    return getSpans(std::ranges::find(entries_, path, &Entry::path) - entries_.begin());
}

} // namespace zaro::util::xml
