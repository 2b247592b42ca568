/*
 * Builds the names used for printing: the label of a print template and the path of the PDF file
 * for each block.
 */
#include "plugin/base/print_utils.h"

#include "util/files/path.h"
#include "util/text/strings.h"

#include <algorithm>

namespace zaro::qir2::PrintUtils {
namespace {

/// The ticket comes from the input, and must not choose the directory.
bool isSafeInFileName(std::string_view ticket)
{
    // As unsigned char, the bytes of UTF-8 sequences are 0x80 or more and do not count as below
    // the space.
    const auto isUnsafe = [](unsigned char c) { return c < ' ' || c == '\x7f' || c == '/' || c == '\\' || c == ':'; };
    return ticket != "." && ticket != ".." && std::ranges::none_of(ticket, isUnsafe);
}

} // namespace

std::string getDruckvorlageInformation(const DruckvorlagenDeskriptor& deskriptor)
{
    return std::string(deskriptor.dateiName).append("*").append(deskriptor.version);
}

std::string getPdfFileName(std::string_view requested, std::string_view ticket, bool several)
{
    const util::Path path(requested);
    if (!several) {
        return path.str();
    }
    if (!isSafeInFileName(ticket)) {
        return {};
    }
    // Works on the whole path, so a "%t" in a directory name is filled in as well.
    if (util::contains(path.str(), "%t")) {
        return util::replaceAll(path.str(), "%t", ticket);
    }
    // With ticket "7", "a.pdf" becomes "a_7.pdf" in the same directory.
    const util::Path::Parts parts = path.split();
    return (util::Path(parts.directory) / (parts.stem + "_" + std::string(ticket) + parts.extension)).str();
}

} // namespace zaro::qir2::PrintUtils
