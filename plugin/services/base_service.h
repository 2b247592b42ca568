#pragma once

#include "host/api/services.h"
#include "plugin/base/namespaces.h"

#include <memory>
#include <utility>

namespace zaro::qir2 {

/// Owns the host's context for a service with this interface.
template <class Interface>
class BasePluginService : public Interface {
public:
    explicit BasePluginService(std::unique_ptr<iface::IServiceKontext> context) : context_(std::move(context)) {}

    const iface::IServiceKontext* getContext() const final { return context_.get(); }
    iface::IServiceKontext* getContext() final { return context_.get(); }

private:
    std::unique_ptr<iface::IServiceKontext> context_;
};

} // namespace zaro::qir2
