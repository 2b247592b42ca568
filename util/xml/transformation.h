#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zaro::util::xml {

class ITransformationFunction {
public:
    virtual ~ITransformationFunction() = default;

    /// From the raw content of an element to its new raw content.
    virtual std::string transform(std::string_view input) = 0;
};

/// The element contents that `processXml` replaces, by path, and where the replacements stand in its output.
/// An element within a replaced content is not transformed itself.
class TransformationRegistry {
public:
    struct Span {
        std::size_t offset = 0;
        std::size_t length = 0;

        bool operator==(const Span&) const = default;
    };

    struct Entry {
        std::string path;
        ITransformationFunction* function = nullptr;
        std::vector<Span> spans;
    };

    // Both return the index of the new entry.
    std::size_t addReplacement(std::string_view path, std::string_view replacement);
    /// The function stays the caller's and must outlive the parse.
    std::size_t addFunction(std::string_view path, ITransformationFunction& function);

    const std::vector<Entry>& entries() const { return entries_; }
    void addSpan(std::size_t entry, Span span) { entries_.at(entry).spans.push_back(span); }

    // Empty when there is no such entry.
    std::vector<Span> getSpans(std::size_t entry) const;
    std::vector<Span> getSpans(std::string_view path) const;

private:
    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<ITransformationFunction>> ownedFunctions_;
};

} // namespace zaro::util::xml
