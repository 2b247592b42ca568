// Changed at random bytes, a document is hardly ever well-formed, and only the parser gets to see it.
// So most changes here stay within one value, or move whole elements.
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using Random = std::minstd_rand;

constexpr std::size_t MaxGrowth = 64;

std::string_view behindAny(std::string_view text, std::string_view marks, Random& random)
{
    const std::size_t mark = text.find_first_of(marks, random() % (text.size() + 1));
    return text.substr(mark == std::string_view::npos ? text.size() : mark + 1);
}

/// The text of some element or attribute. Like `anyElement` it is empty, but within the document, where it finds none.
std::string_view anyValue(std::string_view document, Random& random)
{
    for (std::string_view rest = behindAny(document, "<", random); !rest.empty(); rest.remove_prefix(1)) {
        if (rest.starts_with("=\"")) {
            return rest.substr(2, rest.find('"', 2) - 2);
        }
        if (rest.size() > 1 && rest[0] == '>' && rest[1] != '\n') {
            return rest.substr(1, rest.find('<') - 1);
        }
    }
    return document.substr(document.size());
}

/// Up to the first end tag of its name, which is the right one unless the element holds its like.
std::string_view anyElement(std::string_view document, Random& random)
{
    const std::string_view rest = behindAny(document, "<", random);
    const std::string name(rest.substr(0, rest.find_first_of(" />")));
    const std::size_t tagEnd = rest.find('>');
    if (name.empty() || tagEnd == std::string_view::npos) {
        return rest.substr(rest.size());
    }
    const std::string end = rest[tagEnd - 1] == '/' ? "/>" : "</" + name + ">";
    const std::size_t position = rest.find(end);
    return {rest.data() - 1, position == std::string_view::npos ? 0 : 1 + position + end.size()};
}

std::string mutated(std::string_view text)
{
    std::string result(text);
    result.resize(text.size() + MaxGrowth);
    result.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(result.data()), text.size(), result.size()));
    return result;
}

/// Writes the document with another text in place of one of its parts, and answers the size.
std::size_t replace(std::string_view document, std::string_view part, std::string_view text, std::uint8_t* out,
                    std::size_t maxSize)
{
    const std::string result = std::string(document).replace(part.data() - document.data(), part.size(), text);
    return result.copy(reinterpret_cast<char*>(out), maxSize);
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    Random random(seed);
    const std::string_view document(reinterpret_cast<const char*>(data), size);
    const std::string_view value = anyValue(document, random);
    const std::string_view element = anyElement(document, random);
    switch (random() % 10) {
    case 0: return LLVMFuzzerMutate(data, size, maxSize);
    case 1:
    case 2: return replace(document, element, {}, data, maxSize);
    case 3: return replace(document, element.substr(0, 0), element, data, maxSize);
    case 4: return replace(document, value, anyValue(document, random), data, maxSize);
    case 5: return replace(document, value, mutated({}), data, maxSize); // Often a word of the dictionary.
    default: return replace(document, value, mutated(value), data, maxSize);
    }
}

/// Puts an element of the second document before one of the first.
extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* first, std::size_t firstSize,
                                                 const std::uint8_t* second, std::size_t secondSize, std::uint8_t* out,
                                                 std::size_t maxSize, unsigned seed)
{
    Random random(seed);
    const std::string_view document(reinterpret_cast<const char*>(first), firstSize);
    const std::string_view element = anyElement({reinterpret_cast<const char*>(second), secondSize}, random);
    return replace(document, anyElement(document, random).substr(0, 0), element, out, maxSize);
}
