#pragma once

#include "host/api/print/components.h"

#include <vector>

namespace zaro::print2 {

/// Resolves the references in the "block.text" of static texts when the next field begins: "$name.Wert$" becomes the
/// value of a field, "$#path$" the current row of a group. What it inserts is never scanned for references.
/// It reads what `PropertyPublisherAttendant` publishes in mapping mode, and so must follow that attendant.
class BlockVariableAttendant final : public IteratorAttendant {
public:
    void beginFeld(FormatState& state, const DataField& feld) override;
    void setFormatContext(const BaseIntrusivePtr<FormatContext>& context) override;

private:
    std::vector<BaseIntrusivePtr<FormatContext>> contexts_;
};

} // namespace zaro::print2
