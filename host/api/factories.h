#pragma once

#include "host/api/host_objects.h"
#include "host/api/visibility.h"

#include <memory>
#include <type_traits>

// The one table of the process through which the module reaches the host. Any thread may read or set an entry at any
// time, and the module keeps none beyond a service operation. A host may leave any entry empty.
namespace zaro::plugin2::iface {

/// Makes a new object for the caller, or null. It gets the context of the calling service, which may be null, and may
/// be called from several threads at once.
template <class Object>
using Factory = std::unique_ptr<Object> (*)(IServiceKontext* context);

/// Answers the host's log, or null. The log must live until the running service operations have returned.
using LogFactory = ILog* (*)();

/// The number of an entry, with the type of its function.
template <class Function>
struct FactoryId {
    int number;
};

namespace factory {

inline constexpr FactoryId<Factory<IEinstellungen>> Einstellungen{1};
inline constexpr FactoryId<Factory<IFileSystemObject>> FileSystemObject{3};
inline constexpr FactoryId<Factory<IFortschritt>> Fortschritt{4};
inline constexpr FactoryId<Factory<ISchluesselPruefer>> SchluesselPruefer{6};
inline constexpr FactoryId<Factory<IHersteller>> Hersteller{7};
inline constexpr FactoryId<LogFactory> Log{8};

} // namespace factory

namespace detail {

using AnyFactory = void (*)();
TOLVAREN_API AnyFactory loadFactory(int number);
TOLVAREN_API void storeFactory(int number, AnyFactory function);

} // namespace detail

/// Null when the host offers none.
template <class Function>
Function getFactoryFuncById(FactoryId<Function> id)
{
    return reinterpret_cast<Function>(detail::loadFactory(id.number));
}

/// For the host. Null clears the entry.
template <class Function>
void setFactoryFuncById(FactoryId<Function> id, std::type_identity_t<Function> function)
{
    detail::storeFactory(id.number, reinterpret_cast<detail::AnyFactory>(function));
}

/// For the host: clears every entry.
TOLVAREN_API void clearFactories();

} // namespace zaro::plugin2::iface
