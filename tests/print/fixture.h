#pragma once

#include "forms/t93_2021/meta.h"
#include "host/api/print/format_state.h"
#include "plugin/base/data/erkl_daten.h"
#include "print/print_daten.h"
#include "tests/support/fake_host.h"

#include <gmock/gmock.h>

#include <map>
#include <string>

namespace zaro::print2 {

using Texte = std::map<std::string, std::string>;

inline SimplyTypedMap toMap(const Texte& texte)
{
    SimplyTypedMap map;
    for (const auto& [name, text] : texte) {
        map.setStringVariable(name, text);
    }
    return map;
}

/// Its own variables.
inline Texte toTexte(const SimplyTypedMap& map)
{
    Texte texte;
    for (const auto& entry : map.getEntries()) {
        texte[entry.first] = map.getText(entry.first);
    }
    return texte;
}

/// The state that a print framework is in during a field of a block of form T93.
class PrintFixture : public testing::Test {
protected:
    PrintFixture()
    {
        state.setVariables(Scope::Global, globals.get());
        state.setDataSetService(&service);
        nextFeld();
    }

    /// Gives the first occurrence of a field its value.
    void set(const std::string& pfad, const std::string& wert)
    {
        block.addWert(qir2::QIRIdentifier::fromPfad(pfad), wert);
    }

    /// A fresh local store within the block's.
    void nextFeld()
    {
        local = makeObject<FormatStateVariables>(blockStore);
        state.setVariables(Scope::Local, local.get());
    }

    tolvaren::test::FakeHost host;
    tolvaren::test::FakeParameter parameter;
    tolvaren::test::FakeDefinitionsdaten definitionsdaten;
    qir2::QIREErklDaten block;
    qir2::PrintDaten daten{block,     {},      &zaro_t93_2021::Meta_zaro_t93_2021::getInstance(),
                           parameter, "a.pdf", definitionsdaten};
    DataSetServiceZaroDataImpl service{&daten};
    BaseIntrusivePtr<FormatStateVariables> globals = makeObject<FormatStateVariables>();
    BaseIntrusivePtr<FormatStateVariables> blockStore = makeObject<FormatStateVariables>(globals);
    BaseIntrusivePtr<FormatStateVariables> local;
    FormatState state;
};

/// A form with unique field names, and the one field "/A/Art": an enumeration without display texts.
inline const rules::IMetaDatenartVZApp& eindeutigeForm()
{
    using namespace rules;
    static constexpr DatenartBeschreibung Datenart{.datenart = "Probe", .vz = 2021, .feldnamenEindeutig = true};
    static constexpr ContainerBeschreibung Container[] = {{.pfad = "/A"}};
    static constexpr std::string_view Arten[] = {"v", "h"};
    static constexpr FormatBeschreibung Art = EnumerationFormat{.werte = Arten};
    static constexpr FeldBeschreibung Felder[] = {{.pfad = "/A/Art", .format = Art}};
    static constexpr Formtabellen Tabellen{.datenart = Datenart, .felder = Felder, .container = Container};
    static const MetaDatenartVZApp form(Tabellen);
    return form;
}

} // namespace zaro::print2
