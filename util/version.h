#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace zaro::util {

/// Four numbers: major, minor, build and revision.
class Version {
public:
    Version() = default;
    Version(std::int16_t major, std::int16_t minor, std::int16_t build, std::int16_t revision);
    explicit Version(std::string_view text) { parse(text); }

    /// Takes the runs of digits, whatever separates them, up to the first that exceeds 32767. Returns `isComplete`.
    bool parse(std::string_view text);
    /// Whether it was read from a text with at least four numbers.
    bool isComplete() const { return complete_; }

    void setMajor(int value) { parts_[0] = static_cast<std::int16_t>(value); }
    void setMinor(int value) { parts_[1] = static_cast<std::int16_t>(value); }
    void setBuild(int value) { parts_[2] = static_cast<std::int16_t>(value); }
    void setRevision(int value) { parts_[3] = static_cast<std::int16_t>(value); }

    /// -1, 0 or 1.
    int compare(const Version& other) const;
    bool operator==(const Version& other) const { return parts_ == other.parts_; }
    std::strong_ordering operator<=>(const Version& other) const { return parts_ <=> other.parts_; }

    /// "33, 3, 6, 0"; empty when all four numbers are 0.
    std::string toString() const;

private:
    std::array<std::int16_t, 4> parts_{};
    bool complete_ = false;
};

std::ostream& operator<<(std::ostream& stream, const Version& version);

/// The version of the host's plugin interface that the module implements.
std::string getApiVersionText();
Version getFileVersion();
Version getProductVersion();

} // namespace zaro::util
