/*
 * Asks the select list service for the permitted values of fields and compares the XML it returns.
 * One test uses a small form with an open enumeration, the other the fixture's metadata, where the
 * names asked for yield no list. The return code decides whether the output text was written.
 */
#include "plugin/services/select_list.h"
#include "tests/plugin/fixture.h"
#include "tests/rules/testform.h"

namespace zaro::qir2 {
namespace {

using SelectList = PluginTest;

TEST_F(SelectList, ReplacesTheTextByTheOpenEnumerations)
{
    const auto document = [](const std::string& feldkennung) {
        return R"(<?xml version="1.0" encoding="UTF-8"?><ZaroGetAuswahlListen )"
               R"(xmlns="http://dravik.example/ZaroXML/1.0/ZaroGetAuswahlListen"><AuswahlListe><Feldkennung>)" +
               feldkennung +
               "</Feldkennung><ListenElement>Maler</ListenElement><ListenElement>Koch</ListenElement>"
               "</AuswahlListe></ZaroGetAuswahlListen>";
    };
    SelectListService service(rules::testform::datenart(), nullptr);
    std::string xml = "stale";
    EXPECT_EQ(service.getSelectList("Beruf", xml), Rueckgabe::Ok);
    EXPECT_EQ(flat(xml), document("Beruf"));
    // An empty name asks for all open enumerations. The answer then gives the full path, while a
    // name that was passed in is echoed as given.
    EXPECT_EQ(service.getSelectList("", xml), Rueckgabe::Ok);
    EXPECT_EQ(flat(xml), document("/Kopf/Beruf"));
}

TEST_F(SelectList, StaleTextIsNoSuccess)
{
    SelectListService service(meta, nullptr);
    // The text stays untouched when there is no list, so callers have to look at the code before
    // they use it.
    for (const char* feldkennung : {"", "Vorgang", "Unbekannt"}) {
        std::string xml = "stale";
        EXPECT_EQ(service.getSelectList(feldkennung, xml), Rueckgabe::KeineAuswahlliste) << feldkennung;
        EXPECT_EQ(xml, "stale");
    }
}

} // namespace
} // namespace zaro::qir2
