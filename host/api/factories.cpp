#include "host/api/factories.h"

#include <array>
#include <atomic>

namespace zaro::plugin2::iface {

namespace {

constinit std::array<std::atomic<detail::AnyFactory>, factory::Log.number + 1> table{};

} // namespace

detail::AnyFactory detail::loadFactory(int number)
{
    return table.at(number).load();
}

void detail::storeFactory(int number, AnyFactory function)
{
    table.at(number).store(function);
}

void clearFactories()
{
    for (auto& entry : table) {
        entry.store(nullptr);
    }
}

} // namespace zaro::plugin2::iface
