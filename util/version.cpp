#include "util/version.h"

#include <algorithm>
#include <charconv>
#include <ostream>

namespace zaro::util {

Version::Version(std::int16_t major, std::int16_t minor, std::int16_t build, std::int16_t revision)
    : parts_{major, minor, build, revision}
{}

bool Version::parse(std::string_view text)
{
    parts_ = {};
    complete_ = std::ranges::all_of(parts_, [&](std::int16_t& part) {
        text.remove_prefix(std::min(text.find_first_of("0123456789"), text.size()));
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), part);
        text.remove_prefix(end - text.data());
        return error == std::errc();
    });
    return complete_;
}

int Version::compare(const Version& other) const
{
    return (*this > other) - (*this < other);
}

std::string Version::toString() const
{
    std::string text;
    if (*this != Version()) {
        for (const std::int16_t part : parts_) {
            text.append(text.empty() ? "" : ", ").append(std::to_string(part));
        }
    }
    return text;
}

std::ostream& operator<<(std::ostream& stream, const Version& version)
{
    return stream << version.toString();
}

std::string getApiVersionText()
{
    return "33.0.0.0";
}

Version getFileVersion()
{
    return Version("2021, 2, 21, 1");
}

Version getProductVersion()
{
    return Version("33, 3, 6, 0");
}

} // namespace zaro::util
