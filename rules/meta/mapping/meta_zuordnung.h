#pragma once

#include "rules/meta/model/meta_entity.h"
#include "rules/runtime/data/identifier.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace dravikrules_39_0 {

using IdentifierListe = std::vector<RtExternalIdentifier>;

/// What "Zieleinheit" holds: each value with the fields that it is proposed for.
using Zieleinheit = std::vector<std::pair<IdentifierListe, std::string>>;

/// The mappings of one rule, or of one value that is carried over.
using ZuordnungsGruppe = std::vector<std::shared_ptr<const IMetaZuordnung>>;

class MetaZuordnung final : public IMetaZuordnung {
public:
    MetaZuordnung(IdentifierListe quellen, Zieleinheit ziele, bool benutzerEntscheidet, long gruppe);

    const SchluesselMenge& getSchluessel() const override { return werte_.getSchluessel(); }
    const std::string& getName() const override { return werte_.getName(); }
    const boost::any& getWert(std::string_view schluessel) const override { return werte_.getWert(schluessel); }

private:
    MetaEntity werte_;
};

} // namespace dravikrules_39_0
