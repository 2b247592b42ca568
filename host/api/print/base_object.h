#pragma once

#include "host/api/visibility.h"

#include <boost/smart_ptr/intrusive_ptr.hpp>
#include <boost/smart_ptr/intrusive_ref_counter.hpp>

#include <string>
#include <utility>

namespace zaro::print2 {

/// The root of what framework and module hand to each other. Its reference count is atomic.
class TOLVAREN_API BaseObject : public boost::intrusive_ref_counter<BaseObject, boost::thread_safe_counter> {
public:
    virtual ~BaseObject();

    /// Describes the object for a log line; by default with the name of its class.
    virtual std::string dump() const;
};

/// Deletes the object with the last reference, so it is only for objects that `makeObject` has made.
template <class Object>
using BaseIntrusivePtr = boost::intrusive_ptr<Object>;

template <class Object, class... Arguments>
BaseIntrusivePtr<Object> makeObject(Arguments&&... arguments)
{
    return BaseIntrusivePtr<Object>(new Object(std::forward<Arguments>(arguments)...));
}

} // namespace zaro::print2
