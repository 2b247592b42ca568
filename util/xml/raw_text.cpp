#include "util/xml/raw_text.h"

#include "platform/utf8.h"
#include "util/text/strings.h"
#include "util/xml/result_set.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace zaro::util::xml {
namespace {

constexpr std::uint32_t MaxCodePoint = 0x10FFFF;

bool consume(std::string_view& text, std::string_view prefix)
{
    const bool present = text.starts_with(prefix);
    text.remove_prefix(present ? prefix.size() : 0);
    return present;
}

/// Takes the text up to and with the terminator, and returns it without.
std::string_view consumeUntil(std::string_view& text, std::string_view terminator)
{
    const std::string_view taken = text.substr(0, text.find(terminator));
    text.remove_prefix(taken.size());
    consume(text, terminator);
    return taken;
}

/// The text begins behind "&#".
bool decodeCharacterReference(std::string_view& text, std::string& result)
{
    const int base = consume(text, "x") ? 16 : 10;
    if (text.starts_with(';')) {
        throw XmlResultSet::ParseException("Fehler beim Aufloesen einer XML-Entitaet: Zeichen #0 nicht zulaessig bei ");
    }
    std::uint32_t codePoint = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), codePoint, base);
    text.remove_prefix(end - text.data());
    if (error != std::errc() || codePoint > MaxCodePoint || !consume(text, ";")) {
        return false;
    }
    tolvaren::platform::appendUtf8(result, char32_t{codePoint});
    return true;
}

/// The text begins behind "&".
bool decodeEntity(std::string_view& text, std::string& result)
{
    static constexpr std::pair<std::string_view, char> Entities[] = {
        {"amp;", '&'}, {"apos;", '\''}, {"gt;", '>'}, {"lt;", '<'}, {"quot;", '"'},
    };
    const auto lower = [](char byte) { return isAsciiLetter(byte) ? byte | ('a' - 'A') : byte; };
    for (const auto& [name, character] : Entities) {
        if (std::ranges::equal(text.substr(0, name.size()), name, {}, lower)) {
            text.remove_prefix(name.size());
            result += character;
            return true;
        }
    }
    return false;
}

} // namespace

std::string decodeXmlValue(std::string_view raw)
{
    std::string result;
    result.reserve(raw.size());
    while (!raw.empty()) {
        if (raw.front() != '&' && raw.front() != '<') {
            result += raw.front();
            raw.remove_prefix(1);
        } else if (consume(raw, "&")) {
            if (!(consume(raw, "#") ? decodeCharacterReference(raw, result) : decodeEntity(raw, result))) {
                return {};
            }
        } else if (consume(raw, "<![CDATA[")) {
            result += consumeUntil(raw, "]]>");
        } else if (consume(raw, "<!--")) {
            consumeUntil(raw, "-->");
        } else if (raw.starts_with("<?")) {
            result.append(consumeUntil(raw, "?>")).append("?>"); // An ampersand in here starts no reference.
        } else {
            result += '<';
            raw.remove_prefix(1);
        }
    }
    return result;
}

std::optional<RawAttribute> nextAttribute(std::string_view& tag)
{
    const auto quote = std::ranges::find_if(tag, [](char byte) { return byte == '"' || byte == '\'' || byte == '>'; });
    if (quote == tag.end() || *quote == '>') {
        return std::nullopt;
    }
    std::string_view name(tag.begin(), quote);
    tag.remove_prefix(name.size() + 1);
    name = name.substr(0, name.find_last_not_of("= \t\r\n") + 1);
    name.remove_prefix(name.find_last_of(whitespaceChars) + 1);
    return RawAttribute{.qualifiedName = name, .value = consumeUntil(tag, {quote, quote + 1})};
}

} // namespace zaro::util::xml
