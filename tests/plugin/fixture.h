#pragma once

#include "plugin/base/data/nutzdaten_liste.h"
#include "plugin/steps/step.h"
#include "plugin/ustt93/validator.h"
#include "tests/support/fake_host.h"

#include <gmock/gmock.h>

namespace zaro::plugin2::iface {

inline void PrintTo(Rueckgabe code, std::ostream* stream)
{
    *stream << static_cast<int>(code);
}

} // namespace zaro::plugin2::iface

namespace zaro::qir2 {

using iface::Rueckgabe;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using tolvaren::test::FakeHost;

/// A host with one request. Every test also shows that the module releases what the host's factories made.
class PluginTest : public testing::Test {
protected:
    ~PluginTest() override { EXPECT_EQ(host.liveObjects, 0); }

    /// Gives the request a new list with an empty declaration for each ticket.
    QIRNutzdatenListe& setBlocks(std::initializer_list<const char*> tickets)
    {
        auto liste = std::make_unique<QIRNutzdatenListe>();
        for (const char* ticket : tickets) {
            auto added = std::make_unique<QIREErklDaten>();
            added->setHeader({.nutzdatenTicket = ticket});
            liste->add(std::move(added));
        }
        auftrag.nutzdaten = std::move(liste);
        return *findNutzdatenListe(auftrag);
    }

    // Each run starts with an empty result and no logged errors.
    Rueckgabe run(const IProcessingStep& step) { return step.execute(auftrag, context, reset()); }
    Rueckgabe run(const INutzdatenProcessingStep& step) { return step.execute(parameter, block, context, reset()); }
    Rueckgabe run(const IErklProcessingStep& step) { return step.execute(parameter, block, context, reset()); }

    std::vector<std::string> fehlerIds() const
    {
        std::vector<std::string> ids;
        for (const ErgebnisEintrag& eintrag : ergebnis.getFehler()) {
            ids.push_back(eintrag.fachlicheId);
        }
        return ids;
    }

    QIRIdentifier feld(std::string_view name) const { return QIRIdentifier::fromFeldname(name, meta); }

    FakeHost host;
    tolvaren::test::FakeAuftrag auftrag;
    tolvaren::test::FakeParameter& parameter = auftrag.parameter;
    tolvaren::test::FakeDefinitionsdaten definitionsdaten;
    tolvaren::test::FakeFehlertexte fehlertexte;
    const ProcessingContext context{nullptr, definitionsdaten, fehlertexte};
    const rules::IMetaDatenartVZApp& meta = ustt93::getValidator().getMeta();
    QIREErklDaten block;
    VerarbeitungsErgebnis ergebnis;

private:
    VerarbeitungsErgebnis& reset()
    {
        host.errors.clear();
        return ergebnis = {};
    }
};

/// The document without the layout that the writer gives it.
inline std::string flat(std::string xml)
{
    std::erase_if(xml, [](char c) { return c == '\r' || c == '\n' || c == '\t'; });
    return xml;
}

} // namespace zaro::qir2
