#pragma once

#include <string>
#include <string_view>

// What registration and processing need to know about printing.
namespace zaro::qir2 {

/// Describes the print template that a module carries.
struct DruckvorlagenDeskriptor {
    std::string_view version;
    std::string_view datenart;
    std::string_view veranlagungszeitraum;
    std::string_view dateiName;
};

namespace PrintUtils {

/// File name and version, as in "2021_T93.xml*3.0".
std::string getDruckvorlageInformation(const DruckvorlagenDeskriptor& deskriptor);

/// The PDF file of one block, with "\" as separator. With several blocks the ticket replaces each "%t" or, without one,
/// follows the stem; the name is then empty for a ticket that could lead into another directory.
std::string getPdfFileName(std::string_view requested, std::string_view ticket, bool several);

} // namespace PrintUtils
} // namespace zaro::qir2

namespace zaro::ustt93 {

inline constexpr qir2::DruckvorlagenDeskriptor DruckvorlageT93{
    .version = "3.0", .datenart = "T93", .veranlagungszeitraum = "2021", .dateiName = "2021_T93.xml"};

} // namespace zaro::ustt93
