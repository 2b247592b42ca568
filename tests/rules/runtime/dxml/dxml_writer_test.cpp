/*
 * Feeds data to DXMLWriter and compares the XML text it returns, or the exception it throws, with
 * the expected one. Where a document can supply the data, it is first read by Gelesen, so a test
 * can close the circle from text to data and back to text. The refusals fill a DatenImpl directly,
 * because they need index combinations that are set by hand. The annex test describes a small form
 * of its own; the others use the shared test form.
 */
#include "rules/runtime/dxml/dxml_writer.h"
#include "tests/rules/runtime/dxml/gelesen.h"
#include "tests/rules/testform.h"

#include <gmock/gmock.h>

namespace dravikrules_39_0 {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Id = RtExternalIdentifier;

std::string schreibe(const IDaten& daten, const IMetaDatenartVZApp& meta = testform::datenart(),
                     const XMLWriterModus& modus = {}, const ZusatzDaten* zusatzDaten = nullptr)
{
    LoggerImpl logger;
    return DXMLWriter(meta).schreibe(daten, zusatzDaten, modus, logger);
}

// The comparisons are of whole strings, so the order of the attributes and the double quotes
// matter here.
std::string inWurzel(const std::string& inhalt)
{
    return R"(<Test xmlns="http://dravik.example/test" version="2021">)" + inhalt + "</Test>";
}

TEST(DXMLWriter, WritesBackWhatWasRead)
{
    // The samples must already look the way the writer writes: fields in form order, no space
    // between elements, quotes and apostrophes as entities, and an empty value as a pair of tags.
    // Otherwise the comparison would fail even though the data is the same.
    for (const std::string& xml :
         {inWurzel(""), inWurzel("<Kopf><Name>&lt;A&gt; &amp; &quot;Ö&apos;</Name><Jahr></Jahr>"
                                 "<Notiz>a\nb</Notiz><Notiz>c</Notiz><Adresse><Ort>O</Ort></Adresse></Kopf>"
                                 "<Rechnung><Posten><Text>x</Text></Posten><Posten><Text>y</Text></Posten></Rechnung>"
                                 "<Rechnung><Summe>1,00</Summe></Rechnung>")}) {
        EXPECT_EQ(schreibe(*Gelesen(xml).daten), xml);
    }
}

TEST(DXMLWriter, FollowsTheFormsOrderAndLeavesOutWhatIsNotSent)
{
    const Gelesen gelesen(inWurzel("<Rechnung><Posten/></Rechnung><Anlage><Gewinn>1</Gewinn></Anlage>"
                                   "<Kopf><Adresse><Ort>O</Ort><Plz>P</Plz></Adresse><Intern>I</Intern>"
                                   "<Name>&amp;amp;</Name></Kopf>"));
    // The reader turns "&amp;amp;" into "&amp;", and with xmlMaskierung off the writer copies that
    // unchanged instead of escaping the ampersand again. Plz moves before Ort, Intern is dropped,
    // and so is the Rechnung whose only Posten is empty.
    EXPECT_EQ(schreibe(*gelesen.daten, testform::datenart(), {.xmlMaskierung = false}),
              inWurzel("<Kopf><Name>&amp;</Name><Adresse><Plz>P</Plz><Ort>O</Ort></Adresse></Kopf>"
                       "<Anlage><Gewinn>1</Gewinn></Anlage>"));
}

TEST(DXMLWriter, RefusesDataThatWouldReadBackDifferently)
{
    // Each case pairs identifiers with a part of the expected message. Indices count from 1 on
    // each level of the path: Posten 1 and 3 without 2 is a gap, and so is an index 0 or a
    // Rechnung 2 without a first one. The same Gewinn in two Untersachbereiche is refused in the
    // same way.
    const std::pair<std::vector<Id>, std::string_view> faelle[] = {
        {{Id("/X/Y", {1, 1})}, "The field identifier '/X/Y' is not modelled in the meta data."},
        {{Id("/Rechnung/Posten/Text", {1, 1, 1}), Id("/Rechnung/Posten/Text", {1, 3, 1})},
         "The given data contains gaps (see /Rechnung/Posten)."},
        {{Id("/Kopf/Notiz", {1, 0}), Id("/Kopf/Notiz", {1, 2})}, "gaps (see /Kopf/Notiz)"},
        {{Id("/Rechnung/Summe", {2, 1})}, "gaps (see /Rechnung)"},
        {{Id("/Kopf/Name", {2, 1}), Id("/Rechnung/Posten/Text", {1, 2, 1})}, "gaps (see /Rechnung/Posten)"},
        {{Id("/Anlage/Gewinn", {1, 1}, 1), Id("/Anlage/Gewinn", {1, 1}, 2)}, "gaps (see /Anlage/Gewinn)"},
        {{Id("/Kopf/Name", {})}, "one index for each level"},
        {{Id("/Kopf/Name", {1, 1, 1})}, "one index for each level"},
    };
    for (const auto& [identifier, text] : faelle) {
        DatenImpl daten;
        for (const Id& id : identifier) {
            daten.addWert(id, "1");
        }
        // The call sits in a lambda so that the matcher can catch the exception itself and look
        // into its message.
        EXPECT_THAT([&] { schreibe(daten); }, ThrowsMessage<std::invalid_argument>(HasSubstr(text)));
    }

    // Additional data and a vorsatz are each refused even when there are no values to write.
    const ZusatzDaten zusatzDaten{{"a", "b"}};
    EXPECT_THROW(schreibe(DatenImpl(), testform::datenart(), {}, &zusatzDaten), std::invalid_argument);
    EXPECT_THROW(schreibe(DatenImpl(), testform::datenart(), {.vorsatz = "v"}), std::invalid_argument);
}

TEST(DXMLWriter, PutsAnnexesBehindTheRoot)
{
    const FormatBeschreibung text = StringFormat{};
    const ContainerBeschreibung container[] = {{"/Anhaenge"}, {"/Anhaenge/Anhaenge"}, {"/Haupt"}};
    // One description serves both layouts below: Alt lies directly under the annex container, Neu
    // one container deeper.
    const FeldBeschreibung felder[] = {{"/Haupt/F", text}, {"/Anhaenge/Alt", text}, {"/Anhaenge/Anhaenge/Neu", text}};
    DatenartBeschreibung datenart{.vzFuerDatumsErgaenzung = 2000,
                                  .appVersion = "7",
                                  .dXMLRootGroupLevelAsRoot = true,
                                  .dXMLRootElementName = "W",
                                  .dvlNamespace = "urn:w",
                                  .anhaengeNamespace = "urn:a"};
    // datenart is captured by reference and the meta data is built anew on each call, so the
    // changes made between the calls take effect.
    const auto hinUndZurueck = [&](const std::string& xml) {
        // The documents call their root W while the field paths begin with /Haupt, so the reader
        // is told to use that name.
        const Gelesen gelesen(xml, {.wurzelAlsGruppe = true, .wurzelName = "Haupt", .nutzdatenEinfuegen = true});
        EXPECT_EQ(schreibe(*gelesen.daten, MetaDatenartVZApp({datenart, felder, {}, container})), xml);
    };

    datenart.dXMLSchemaSpecificationVersion = "1.8";
    datenart.anhaengeVersion = "1";
    hinUndZurueck(R"(<W version="7"><F>1</F></W><Anhaenge version="1"><Alt>2</Alt></Anhaenge>)");

    datenart.dXMLSchemaSpecificationVersion = "2.0";
    datenart.anhaengeVersion = "2";
    // Both namespaces now appear, which the 1.8 layout above left out although they were set, and
    // the text shows one Anhaenge where the path of Neu has two.
    hinUndZurueck(R"(<W xmlns="urn:w" version="7"></W><Anhaenge xmlns="urn:a" version="2"><Neu>2</Neu></Anhaenge>)");

    datenart.feldnamenEindeutig = true;
    // Only the constructor is called, so the form is refused before any data is seen.
    EXPECT_THROW(DXMLWriter(MetaDatenartVZApp({datenart, felder, {}, container})), std::invalid_argument);
}

} // namespace
} // namespace dravikrules_39_0
