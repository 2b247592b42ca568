#pragma once

#include "rules/runtime/report/logger.h"

#include <string>
#include <vector>

namespace tolvaren::test {

/// A logger for the rule engine with every level on.
struct RecordingLogger final : dravikrules_39_0::ILogger {
    void log(dravikrules_39_0::LogStufe, std::string_view text) override { lines.emplace_back(text); }
    bool isEnabled(dravikrules_39_0::LogStufe) const override { return true; }

    std::vector<std::string> lines;
};

} // namespace tolvaren::test
