#pragma once

#include "host/api/print/object_factory.h"
#include "host/pdf/template/node.h"

#include <string>

namespace tolvaren::host::pdf {

/// The classes that a template may name: the module's, then ours.
class Classes {
public:
    explicit Classes(const zaro::print2::ObjectFactory& module);

    /// Fails at the element when there is no such class, or it is of another kind.
    template <class Base>
    zaro::print2::BaseIntrusivePtr<Base> create(const Node& node, const std::string& name) const
    {
        const auto object = newInstance(node, name);
        auto typed = boost::dynamic_pointer_cast<Base>(object);
        if (!typed) {
            node.fail("Die Klasse " + object->dump() + " ist hier nicht verwendbar");
        }
        return typed;
    }

private:
    zaro::print2::BaseIntrusivePtr<zaro::print2::BaseObject> newInstance(const Node& node,
                                                                         const std::string& name) const;

    const zaro::print2::ObjectFactory& module_;
    zaro::print2::ObjectFactory own_;
};

} // namespace tolvaren::host::pdf
