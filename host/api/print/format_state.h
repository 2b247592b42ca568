#pragma once

#include "host/api/print/data_set_service.h"
#include "host/api/print/variables.h"

namespace zaro::print2 {

enum class Scope { Global = 1, Local = 2 };

/// Where the print of one block stands. It owns nothing, and whatever it hands out may be null.
class FormatState {
public:
    /// The local store is that of the element being rendered.
    FormatStateVariables* getVariables(Scope scope) const { return scope == Scope::Global ? global_ : local_; }
    void setVariables(Scope scope, FormatStateVariables* store) { (scope == Scope::Global ? global_ : local_) = store; }

    /// During a field, the store of its block: what is written there, the following fields see too.
    FormatStateVariables* getBlockVariables() const { return local_ != nullptr ? local_->getParent() : nullptr; }

    DataSetServiceZaroDataImpl* getDataSetService() const { return service_; }
    void setDataSetService(DataSetServiceZaroDataImpl* service) { service_ = service; }

private:
    FormatStateVariables* global_ = nullptr;
    FormatStateVariables* local_ = nullptr;
    DataSetServiceZaroDataImpl* service_ = nullptr;
};

} // namespace zaro::print2
