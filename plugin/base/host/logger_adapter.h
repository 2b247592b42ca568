#pragma once

#include "host/api/host_objects.h"
#include "plugin/base/namespaces.h"
#include "rules/runtime/report/logger.h"

namespace zaro::qir2 {

/// Lets the rule engine write into the host's log. Debug and trace follow the host's setting for detail logging,
/// which is read once; the other levels are always on.
class QirLoggerAdapter final : public rules::ILogger {
public:
    explicit QirLoggerAdapter(iface::IServiceKontext* context);

    void log(rules::LogStufe stufe, std::string_view text) override;
    bool isEnabled(rules::LogStufe stufe) const override;

private:
    bool detail_;
};

} // namespace zaro::qir2
