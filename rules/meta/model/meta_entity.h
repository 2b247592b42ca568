#pragma once

#include "rules/meta/model/entities.h"

#include <map>
#include <mutex>
#include <optional>
#include <type_traits>

namespace dravikrules_39_0 {

/// The key/value store of an entity.
class MetaEntity final : public IMetaEntity {
public:
    /// All entities of a class share their key set, which must outlive them.
    explicit MetaEntity(const SchluesselMenge& schluessel) : schluessel_(&schluessel) {}

    const SchluesselMenge& getSchluessel() const override { return *schluessel_; }
    const std::string& getName() const override;
    const boost::any& getWert(std::string_view schluessel) const override;

    /// Replaces any earlier value. Throws `SchluesselNichtDefiniertException` for a key outside the set.
    void setWert(std::string_view schluessel, boost::any wert);
    /// Stores a `std::string`.
    void setText(std::string_view schluessel, std::string_view text) { setWert(schluessel, std::string(text)); }

private:
    /// The set's own view of the key, which outlives the caller's.
    std::string_view pruefeSchluessel(std::string_view schluessel) const;

    const SchluesselMenge* schluessel_;
    std::map<std::string_view, boost::any> werte_;
};

/// An entity that fills its store when the first key is asked for. A run reads the typed records and asks for none,
/// so setting up a form costs nothing for the keyed face.
template <typename Interface>
class LazyEntity : public Interface {
public:
    const SchluesselMenge& getSchluessel() const final { return werte_.getSchluessel(); }

    const boost::any& getWert(std::string_view schluessel) const override
    {
        std::call_once(beschrieben_, [this] { beschreibe(werte_); });
        return werte_.getWert(schluessel);
    }

protected:
    explicit LazyEntity(const SchluesselMenge& schluessel) : werte_(schluessel) {}

private:
    /// Must not ask this entity for a key.
    virtual void beschreibe(MetaEntity& werte) const = 0;

    mutable std::once_flag beschrieben_;
    mutable MetaEntity werte_;
};

/// Null when there is no parameter of exactly this type at the position.
template <typename T>
const T* parameterAls(const MetaParameter& parameter, std::size_t position)
{
    return position < parameter.size() ? boost::any_cast<T>(&parameter[position]) : nullptr;
}

/// The pointer at the position, which may be null; nothing for any other type. A pointer to const may be given without.
template <typename T>
std::optional<T*> zeigerParameter(const MetaParameter& parameter, std::size_t position)
{
    if (const auto* zeiger = parameterAls<T*>(parameter, position)) {
        return *zeiger;
    }
    if (const auto* zeiger = parameterAls<std::remove_const_t<T>*>(parameter, position)) {
        return *zeiger;
    }
    return std::nullopt;
}

/// The entities of a list of typed records.
template <typename Info>
auto entitiesVon(const std::vector<const Info*>& infos)
{
    std::vector<decltype(Info::meta)> entities;
    entities.reserve(infos.size());
    for (const Info* info : infos) {
        entities.push_back(info->meta);
    }
    return entities;
}

/// Null for null.
template <typename Info>
auto entityVon(const Info* info)
{
    return info != nullptr ? info->meta : nullptr;
}

} // namespace dravikrules_39_0
