#pragma once

#include "plugin/base/host/host_objects.h"

#include <cstddef>

namespace zaro::qir2 {

/// Tells the host, if it listens, how many blocks of one phase are done.
class Progress {
public:
    Progress(iface::IServiceKontext* context, iface::Phase phase, std::size_t total)
        : reporter_(createHostObject(iface::factory::Fortschritt, context)), phase_(phase), total_(total)
    {}

    void report(std::size_t done)
    {
        if (reporter_) {
            reporter_->report(phase_, static_cast<int>(done), static_cast<int>(total_));
        }
    }
    void finish() { report(total_); }

private:
    std::unique_ptr<iface::IFortschritt> reporter_;
    iface::Phase phase_;
    std::size_t total_;
};

} // namespace zaro::qir2
