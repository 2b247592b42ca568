#include "host/api/print/object_factory.h"

namespace zaro::print2 {

ObjectAllocatorBase::~ObjectAllocatorBase() = default;

void ObjectFactory::registerClass(std::string name, std::unique_ptr<ObjectAllocatorBase> allocator)
{
    allocators_.insert_or_assign(std::move(name), std::move(allocator));
}

BaseIntrusivePtr<BaseObject> ObjectFactory::newInstance(std::string_view name) const
{
    const auto found = allocators_.find(name);
    return found != allocators_.end() ? found->second->newInstance() : nullptr;
}

} // namespace zaro::print2
