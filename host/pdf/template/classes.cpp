/*
 * Finds the object for a class name from a template. The module's factory is asked before the
 * built-in conditions and elements, so a module can replace one of them by registering the same
 * name.
 */
#include "host/pdf/template/classes.h"

#include "host/pdf/template/conditions.h"
#include "host/pdf/template/elements.h"

namespace tolvaren::host::pdf {

using namespace zaro::print2;

Classes::Classes(const ObjectFactory& module) : module_(module)
{
    registerConditions(own_);
    registerElements(own_);
}

BaseIntrusivePtr<BaseObject> Classes::newInstance(const Node& node, const std::string& name) const
{
    for (const ObjectFactory* factory : {&module_, &own_}) {
        if (auto object = factory->newInstance(name)) {
            return object;
        }
    }
    node.fail("Die Klasse \"" + name + "\" ist unbekannt");
}

} // namespace tolvaren::host::pdf
