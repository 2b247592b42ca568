#include "host/api/print/base_object.h"

#include <boost/core/demangle.hpp>

#include <typeinfo>

namespace zaro::print2 {

BaseObject::~BaseObject() = default;

std::string BaseObject::dump() const
{
    return boost::core::demangle(typeid(*this).name());
}

} // namespace zaro::print2
