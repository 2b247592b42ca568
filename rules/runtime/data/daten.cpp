/*
 * Keeps the values of a declaration in an ordered map and hands them out by lookup or by
 * iteration. Both follow `IdentifierOrdnung`, so the iterator runs by path, then Untersachbereich,
 * then indices, and any kind of identifier can be looked up without a copy.
 */
#include "rules/runtime/data/daten.h"

#include <algorithm>
#include <utility>

namespace dravikrules_39_0 {
namespace {

class DatenIteratorImpl final : public IDatenIterator {
public:
    explicit DatenIteratorImpl(const DatenImpl::Werte& werte) : position_(werte.begin()), ende_(werte.end()) {}

    bool hasNext() const override { return position_ != ende_; }
    void next() override { ++position_; }
    const IIdentifier& getIdentifier() const override { return position_->first; }
    const std::string& getWert() const override { return position_->second; }

private:
    DatenImpl::Werte::const_iterator position_;
    DatenImpl::Werte::const_iterator ende_;
};

} // namespace

// The default drops the value silently; a caller gets no sign that the store is read-only.
void IDaten::addWert(const IIdentifier&, std::string) {} // NOLINT(performance-unnecessary-value-param)

std::string DatenImpl::getWert(const IIdentifier& identifier) const
{
    const auto eintrag = werte_.find(identifier);
    return eintrag == werte_.end() ? std::string() : eintrag->second;
}

std::string DatenImpl::getPfad(const IIdentifier& identifier) const
{
    std::string_view rest = identifier.getName();
    const IndexSpan indizes = identifier.getIndizes();
    // "A/B/C" has three pieces. With Untersachbereich 1 and the indices (2, 5) it becomes
    // "/[1]/A[2]/B[]/C[5]", with (2, 3, 5) "/[1]/A[2]/B[3]/C[5]".
    const std::size_t stuecke = std::ranges::count(rest, '/') + 1;
    const int usb = identifier.getUntersachbereich();

    std::string text = "/[" + (usb == KeinUntersachbereich ? "" : std::to_string(usb)) + "]";
    for (std::size_t i = 0; i < stuecke; ++i) {
        const std::string_view stueck = rest.substr(0, rest.find('/'));
        // No slash follows the last piece, and removing more than is left would be undefined.
        rest.remove_prefix(std::min(rest.size(), stueck.size() + 1));
        text.append("/").append(stueck).append("[");
        // The first and the last piece always show an index; those between only when each piece has its own.
        if (indizes.size() == stuecke || (i == 0 && !indizes.empty())) {
            text += std::to_string(indizes[i]);
        } else if (i + 1 == stuecke && !indizes.empty()) {
            text += std::to_string(indizes.back());
        }
        text += ']';
    }
    return text;
}

std::unique_ptr<IDatenIterator> DatenImpl::createIterator() const
{
    return std::make_unique<DatenIteratorImpl>(werte_);
}

void DatenImpl::addWert(const IIdentifier& identifier, std::string wert)
{
    // `emplace` leaves an existing entry alone, and the key is an owned copy of the identifier.
    werte_.emplace(RtExternalIdentifier(identifier), std::move(wert));
}

} // namespace dravikrules_39_0
