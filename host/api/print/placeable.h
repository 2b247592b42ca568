#pragma once

#include "host/api/print/base_object.h"
#include "host/api/print/druck_elemente.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace zaro::print2 {

/// An object whose members are filled from the attributes of a template element.
class TOLVAREN_API XMLConfigObject : public BaseObject {
public:
    ~XMLConfigObject() override;
    XMLConfigObject(const XMLConfigObject&) = delete;
    XMLConfigObject& operator=(const XMLConfigObject&) = delete;

    /// Throws `PrintException` for an attribute that the object does not have, and for a number that is none.
    void setAttribute(std::string_view name, std::string value);

protected:
    using Target = std::variant<std::optional<std::string>*, std::optional<int>*, std::optional<double>*>;

    explicit XMLConfigObject(std::string_view className) : className_(className) {}

    /// The name must be a constant, the target a member.
    void addAttributeParameter(std::string_view name, Target target) { parameters_.emplace_back(name, target); }

private:
    std::string className_;
    std::vector<std::pair<std::string_view, Target>> parameters_;
};

class TOLVAREN_API XDBase : public XMLConfigObject {
protected:
    explicit XDBase(std::string_view className);

    std::optional<std::string> name_;
};

class TOLVAREN_API XDBasePlaceable : public XDBase {
protected:
    explicit XDBasePlaceable(std::string_view className);

    DruckPosInfo getPrintCoordinates() const;

    std::optional<int> xpos_;
    std::optional<int> ypos_;
    std::optional<int> breite_;
    std::optional<int> hoehe_;
};

namespace output::pdf {

/// The template element that is being rendered.
class TOLVAREN_API OutputNode {
public:
    virtual ~OutputNode();
    virtual void renderChildren(DruckZeile& container) = 0;
};

/// The base of every element that draws. One object serves one element of the template, and is given that element's
/// attributes anew before each `render`.
class TOLVAREN_API XMLHaruBasePlaceable : public XDBasePlaceable {
public:
    ~XMLHaruBasePlaceable() override;

    /// Adds its atoms to the container.
    virtual void render(DruckZeile& container, OutputNode& node) = 0;

protected:
    using XDBasePlaceable::XDBasePlaceable;
};

} // namespace output::pdf
} // namespace zaro::print2
