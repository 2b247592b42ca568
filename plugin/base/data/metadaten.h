#pragma once

#include "plugin/base/namespaces.h"
#include "rules/meta/model/entities.h"

#include <string>
#include <string_view>

// Look-ups in the form's metadata. What they answer lives as long as the metadata.
namespace zaro::qir2 {

/// By path or by name; null when the form has no such field.
const rules::IMetaFeld* findMetaFeld(const rules::IMetaDatenartVZApp& meta, std::string_view name);

/// By path; null when the form has no such container.
const rules::IMetaContainer* findMetaContainer(const rules::IMetaDatenartVZApp& meta, std::string_view pfad);

/// The path of a field. Throws `std::runtime_error` when the metadata cannot tell it.
const std::string& getPfadName(std::string_view feldname, const rules::IMetaDatenartVZApp& meta);

/// The value under the key, or the fallback when it holds none. A value of another type throws `boost::bad_any_cast`.
template <class T>
T wertOder(const rules::IMetaEntity& entity, std::string_view key, T fallback)
{
    const boost::any& wert = entity.getWert(key);
    return wert.empty() ? fallback : boost::any_cast<T>(wert);
}

} // namespace zaro::qir2
