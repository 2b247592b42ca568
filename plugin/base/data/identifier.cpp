#include "plugin/base/data/identifier.h"

#include "plugin/base/data/metadaten.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace zaro::qir2 {
namespace {

rules::Indizes firstOccurrence(std::string_view pfad)
{
    return rules::Indizes(std::ranges::count(pfad, '/'), 1);
}

} // namespace

void pruefeIndizes(rules::IndexSpan indizes)
{
    if (indizes.empty()) {
        throw std::invalid_argument("Es muss immer mindestens ein Index angegeben werden");
    }
}

QIRIdentifier::QIRIdentifier(std::string name, rules::Indizes indizes, int untersachbereich)
    : name_(std::move(name)), indizes_(std::move(indizes)), untersachbereich_(untersachbereich)
{
    pruefeIndizes(indizes_);
}

QIRIdentifier::QIRIdentifier(const rules::IIdentifier& identifier)
    : QIRIdentifier(identifier.getName(), rules::Indizes(identifier.getIndizes()), identifier.getUntersachbereich())
{}

QIRIdentifier::QIRIdentifier(const rules::IIdentifier* identifier)
    : QIRIdentifier(identifier == nullptr ? QIRIdentifier() : QIRIdentifier(*identifier))
{}

QIRIdentifier QIRIdentifier::fromPfad(std::string pfad, bool countLevels)
{
    QIRIdentifier identifier;
    if (countLevels) {
        identifier.indizes_ = firstOccurrence(pfad);
    }
    identifier.name_ = std::move(pfad);
    return identifier;
}

QIRIdentifier QIRIdentifier::fromFeldname(std::string_view feldname, const rules::IMetaDatenartVZApp& meta)
{
    const std::string& pfad = getPfadName(feldname, meta);
    return {pfad, firstOccurrence(pfad)};
}

std::unique_ptr<rules::IIdentifier> QIRIdentifier::clone() const
{
    return std::make_unique<QIRIdentifier>(*this);
}

const std::string& QIRIdentifier::getVariante() const
{
    static const std::string variante = "DEFAULT";
    return variante;
}

std::string getKurzname(const rules::IIdentifier& identifier)
{
    const std::string& name = identifier.getName();
    return name.substr(name.rfind('/') + 1);
}

std::string toIndexedPath(const rules::IIdentifier& identifier)
{
    const std::string& name = identifier.getName();
    const rules::IndexSpan indizes = identifier.getIndizes();

    std::string text;
    std::size_t level = 0;
    for (std::size_t begin = name.find('/'); begin != std::string::npos; ++level) {
        const std::size_t end = name.find('/', begin + 1);
        text.append(name, begin, end - begin).append("[");
        if (end == std::string::npos && !indizes.empty()) {
            text += indexText(indizes.back());
        } else if (level + 1 < indizes.size()) {
            text += indexText(indizes[level]);
        } else {
            text += '*';
        }
        text += ']';
        begin = end;
    }
    return text;
}

std::string toErklPfad(const rules::IIdentifier& identifier)
{
    const rules::IndexSpan indizes = identifier.getIndizes();
    pruefeIndizes(indizes);
    std::string text = getKurzname(identifier) + "/" + indexText(indizes.front()) + "." + indexText(indizes.back());
    if (identifier.getUntersachbereich() != rules::KeinUntersachbereich) {
        text += "@" + untersachbereichText(identifier.getUntersachbereich());
    }
    return text;
}

std::string indexText(long index)
{
    return std::to_string(index == rules::IndexNichtGefunden ? 0 : index);
}

std::string untersachbereichText(int untersachbereich)
{
    if (untersachbereich == rules::KeinUntersachbereich) {
        return {};
    }
    const bool undefined = untersachbereich == std::numeric_limits<int>::min();
    return std::to_string(undefined ? rules::KeinUntersachbereich : untersachbereich);
}

} // namespace zaro::qir2
