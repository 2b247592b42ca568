#include "util/text/base64.h"

#include "util/text/strings.h"

#include <algorithm>
#include <stdexcept>

namespace zaro::util {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char Padding = '=';

bool decodeQuartet(std::string_view quartet, std::string& output)
{
    bool valid = true;
    std::size_t bits = 0;
    for (const char character : quartet) {
        const std::size_t value = character == Padding ? 0 : Alphabet.find(character);
        valid = valid && value != NoPosition;
        bits = bits << 6 | (value & 0x3F);
    }
    const char bytes[] = {static_cast<char>(bits >> 16), static_cast<char>(bits >> 8), static_cast<char>(bits)};
    const std::size_t padded = quartet.ends_with("==") ? 2 : quartet.ends_with(Padding) ? 1 : 0;
    output.append(bytes, sizeof bytes - padded);
    return valid;
}

} // namespace

std::string base64Decode(std::string_view text)
{
    std::string bytes;
    decodeBase64(text, bytes);
    return bytes;
}

bool decodeBase64(std::string_view text, std::string& output)
{
    const std::string characters = removeChars(text, "\r\n");
    output.reserve(output.size() + base64DecodedSize(characters.size()));
    bool valid = true;
    for (std::string_view rest = characters; !rest.empty(); rest.remove_prefix(4)) {
        valid = decodeQuartet(rest.substr(0, 4), output) && valid;
    }
    return valid;
}

std::size_t decodeBase64Into(std::span<char> buffer, std::string_view text)
{
    const std::string bytes = base64Decode(text);
    if (buffer.data() == nullptr || text.data() == nullptr || bytes.size() > buffer.size()) {
        throw std::runtime_error("Invalid parameter");
    }
    std::ranges::copy(bytes, buffer.begin());
    return bytes.size();
}

std::size_t base64DecodedSize(std::size_t length)
{
    if (length % 4 != 0) {
        throw std::runtime_error("Invalid source, size is not a multiple of 4");
    }
    return length / 4 * 3;
}

} // namespace zaro::util
