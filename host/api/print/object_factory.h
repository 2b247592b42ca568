#pragma once

#include "host/api/print/base_object.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace zaro::print2 {

class TOLVAREN_API ObjectAllocatorBase {
public:
    virtual ~ObjectAllocatorBase();
    virtual BaseIntrusivePtr<BaseObject> newInstance() const = 0;
};

template <class Object>
class ObjectAllocator final : public ObjectAllocatorBase {
public:
    BaseIntrusivePtr<BaseObject> newInstance() const override { return makeObject<Object>(); }
};

/// The classes that a template may name. One factory serves one print call.
class TOLVAREN_API ObjectFactory {
public:
    /// A later class of the same name replaces the earlier one.
    void registerClass(std::string name, std::unique_ptr<ObjectAllocatorBase> allocator);

    template <class Object>
    void registerClass(std::string name)
    {
        registerClass(std::move(name), std::make_unique<ObjectAllocator<Object>>());
    }

    /// Null for a name that nobody has registered.
    BaseIntrusivePtr<BaseObject> newInstance(std::string_view name) const;

private:
    std::map<std::string, std::unique_ptr<ObjectAllocatorBase>, std::less<>> allocators_;
};

} // namespace zaro::print2
