#pragma once

#include "host/api/print/components.h"

namespace zaro::ustt93 {

/// The form's fixation: chooses the document type, exports the adviser's participation, then runs `ErklVorbereitung`.
class UStT93Vorbereitung final : public print2::FormatFixationExternalClass {
public:
    /// Throws for a declaration whose Zeitraum is no number.
    void fixate(print2::FormatState& state, const std::vector<std::string>& exportVariablen,
                const print2::SimplyTypedMap& variablen, print2::SimplyTypedMap& exportMap) override;
    void cleanup(print2::FormatState&) override {}

private:
    void exportMitwirkung(const print2::FormatState& state, std::string_view dokumentTyp,
                          print2::SimplyTypedMap& exportMap);
};

} // namespace zaro::ustt93
