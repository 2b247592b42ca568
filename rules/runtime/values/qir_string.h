#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <utility>

namespace dravikrules_39_0 {

/// The text of a field as the rules see it. Comparisons look at the text alone.
class QIRString {
public:
    explicit QIRString(std::string text, bool leer = false, bool undefiniert = false)
        : text_(std::move(text)), leer_(leer), undefiniert_(undefiniert)
    {}

    static QIRString leererString() { return QIRString({}, true, false); }
    static QIRString undefinierterString() { return QIRString({}, false, true); }

    const std::string& getText() const { return text_; }
    bool hatText() const { return !text_.empty(); }

    /// The field has no value.
    bool leer() const { return leer_; }
    /// The field is excluded from evaluation.
    bool undefiniert() const { return undefiniert_; }

    friend bool operator==(const QIRString& a, const QIRString& b) { return a.text_ == b.text_; }
    friend std::strong_ordering operator<=>(const QIRString& a, const QIRString& b) { return a.text_ <=> b.text_; }

    friend QIRString operator+(const QIRString& a, const QIRString& b)
    {
        return QIRString(a.text_ + b.text_, a.leer_ && b.leer_, a.undefiniert_ || b.undefiniert_);
    }
    friend QIRString operator+(const QIRString& a, std::string_view b)
    {
        return a + QIRString(std::string(b), b.empty());
    }

private:
    std::string text_;
    bool leer_;
    bool undefiniert_;
};

} // namespace dravikrules_39_0
