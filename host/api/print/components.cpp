#include "host/api/print/components.h"

#include "host/api/print/errors.h"

#include <algorithm>

namespace zaro::print2 {

FormatFixationExternalClass::~FormatFixationExternalClass() = default;
XMLConfigComponent::~XMLConfigComponent() = default;
IteratorAttendant::~IteratorAttendant() = default;
formatting::finder::FormatConditionalAssignmentPredicate::~FormatConditionalAssignmentPredicate() = default;

bool FormatFixationExternalClass::exportDataField(const FormatState& state, const std::string& feldId,
                                                  SimplyTypedMap& target, std::string_view variable, bool optional,
                                                  std::string_view prefix)
{
    const DataSetServiceZaroDataImpl* service = getDataSetService(state);
    const auto item = service != nullptr ? service->getDataItem(feldId) : nullptr;
    if (item) {
        target.setStringVariable(variable, std::string(prefix) + item->wert);
    } else if (!optional) {
        logPrintError("Das Feld " + feldId + " hat keinen Wert und kann nicht exportiert werden");
    }
    return item != nullptr;
}

std::vector<std::string> PrintUtil_splitStringX(std::string_view text, char separator)
{
    constexpr std::string_view Blanks = " \t\r\n";
    std::vector<std::string> parts;
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = std::min(text.find(separator, begin), text.size());
        const std::string_view part = text.substr(begin, end - begin);
        if (const std::size_t first = part.find_first_not_of(Blanks); first != std::string_view::npos) {
            parts.emplace_back(part.substr(first, part.find_last_not_of(Blanks) + 1 - first));
        }
        begin = end + 1;
    }
    return parts;
}

} // namespace zaro::print2
