// Build step: fills the placeholders of a schema source from the form's tables.
// The simple types are never stricter than the formal check, which has the better messages.

#include "forms/t93_2021/schemas/schemas.h"
#include "forms/t93_2021/tables/tabellen.h"
#include "platform/files.h"
#include "rules/runtime/dxml/xml_writer.h"

#include <boost/algorithm/string/replace.hpp>

#include <algorithm>
#include <exception>
#include <iostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace zaro_t93_2021 {
namespace {

using namespace dravikrules_39_0;

/// Indented lines of XML.
class Lines {
public:
    // The starting depth indents text that is later pasted into the middle of a document; one
    // level is two spaces.
    explicit Lines(std::size_t depth) : depth_(depth) {}

    // The line break goes before every line but the first, so the text ends without one and the
    // place it is pasted into supplies it.
    void add(const std::string& line) { text_.append(text_.empty() ? "" : "\n").append(2 * depth_, ' ').append(line); }

    // The callback must write to this same object, since its depth is raised only while the
    // callback runs. Attributes go in as they are, so they have to come from attribute() already
    // escaped.
    void element(const std::string& name, const std::string& attributes, const auto& writeContent)
    {
        add("<" + name + attributes + ">");
        ++depth_;
        writeContent();
        --depth_;
        add("</" + name + ">");
    }

    const std::string& text() const { return text_; }

private:
    std::string text_;
    std::size_t depth_;
};

// The leading space lets a call be appended directly to an element name or to another attribute.
std::string attribute(const std::string& name, std::string_view value)
{
    return " " + name + "=\"" + xmlMaskieren(value) + "\"";
}

/// "dd.MM." gives two digits, a point, two digits and a point.
std::string datePattern(std::string_view format)
{
    std::string pattern;
    for (const char c : format) {
        // Each letter of the format stands for one digit, and any other character gets a class of
        // its own so that a point matches just a point. This checks the shape alone: "99.99."
        // passes for "dd.MM.".
        pattern += std::string_view("dMy").find(c) != std::string_view::npos ? "[0-9]" : "[" + std::string(1, c) + "]";
    }
    return pattern;
}

/// Writes the facets of one format.
struct Facets {
    Lines& out;

    void facet(const std::string& name, std::string_view value) const
    {
        out.add("<xs:" + name + attribute("value", value) + "/>");
    }

    void lengths(int min, int max) const
    {
        // A minimum below 1 is raised to 1, so an element that is present but empty is refused. A
        // maximum of 0 or less writes no facet.
        facet("minLength", std::to_string(std::max(min, 1)));
        if (max > 0) {
            facet("maxLength", std::to_string(max));
        }
    }

    void operator()(const ZahlFormat& format) const
    {
        // A negative count means no limit and leaves the upper bound of the quantifier open, as in
        // "{1,}".
        const auto upTo = [](int count) { return count < 0 ? "" : std::to_string(count); };
        // Without leading zeros the first digit is counted apart from the rest: 12 places give
        // "(0|[1-9][0-9]{0,11})", which takes "0" and "10" but not "010".
        const std::string whole = format.fuehrendeNullen ? "[0-9]{1," + upTo(format.vorkommastellen) + "}"
                                                         : "(0|[1-9][0-9]{0," + upTo(format.vorkommastellen - 1) + "})";
        const int required = format.nachkommastellen;
        // Without a separate maximum, exactly the required number of decimals is allowed.
        const int allowed = format.maxNachkommastellen.value_or(required);
        std::string decimals;
        // With 2 required and 2 allowed, the separator and "{2,2}" digits must follow. With none
        // required the whole group becomes optional, so a whole number passes too.
        if (allowed > 0) {
            decimals = "([" + std::string(1, getTabellen().datenart.dezimaltrenner) + "][0-9]{" + upTo(required) + "," +
                       upTo(allowed) + (required > 0 ? "})" : "})?");
        }
        lengths(format.minLaenge, format.maxLaenge);
        // A maximum value does not reach the schema: Vorjahresumsatz stops at 22000, yet "99999"
        // fits its five digits here. That check is left to others, in keeping with a schema that
        // is no stricter than they are.
        facet("pattern", (format.vorzeichen ? "-?" : "") + whole + decimals);
    }

    void operator()(const StringFormat& format) const
    {
        lengths(format.minLaenge, format.maxLaenge);
        if (!format.muster.empty()) {
            // A schema pattern has to match the whole value, so the formats need no anchors.
            facet("pattern", format.muster);
        }
    }

    void operator()(const DatumFormat& format) const { facet("pattern", datePattern(format.datumsformat)); }

    void operator()(const DatumBereichFormat& format) const
    {
        const std::string date = datePattern(format.datumsformat);
        // The separator enters the pattern unescaped, so it must not be a character with a meaning
        // in regular expressions; "-" outside brackets stands for itself.
        facet("pattern", date + std::string(format.trenner) + date);
    }

    // There is one permitted value; "no" is expressed by leaving the element out.
    void operator()(const JaFormat& format) const { facet("enumeration", format.wertWahr); }

    void operator()(const JaNeinFormat& format) const
    {
        facet("enumeration", format.wertWahr);
        facet("enumeration", format.wertFalsch);
    }

    /// The verifiers accept some values beyond the stated lengths.
    void operator()(const VordefiniertFormat&) const { lengths(Unbegrenzt, Unbegrenzt); }

    void operator()(const EnumerationFormat& format) const
    {
        for (const std::string_view wert : format.werte) {
            facet("enumeration", wert);
        }
    }

    // The listed values are not written as facets, because values outside the list are allowed;
    // just the maximum length remains.
    void operator()(const NichtAbgeschlosseneEnumerationFormat& format) const { lengths(Unbegrenzt, format.maxLaenge); }
};

// The constructor walks the tables once and fills two texts side by side: the nested element
// declarations, and the flat list of types they refer to.
class FormSchema {
public:
    FormSchema() { writeChildren(""); }

    const std::string& elements() const { return elements_.text(); }
    const std::string& types() const { return types_.text(); }

private:
    /// In the order of the dXML writer: fields before groups, each in the order of their table.
    void writeChildren(std::string_view pfad)
    {
        // Each call scans both tables for the direct children of its path and calls itself for
        // every group found, so the nesting follows the paths. The recursion ends at groups
        // without subgroups.
        elements_.element("xs:sequence", "", [&] {
            for (const FeldBeschreibung& feld : getTabellen().felder) {
                if (elternPfad(feld.pfad) == pfad) {
                    elements_.add("<xs:element" + attribute("name", letztesSegment(feld.pfad)) +
                                  attribute("type", typeOf(feld.format)) + occurs(feld.maxZeile) + "/>");
                }
            }
            for (const ContainerBeschreibung& gruppe : getTabellen().container) {
                if (elternPfad(gruppe.pfad) == pfad) {
                    elements_.element(
                        "xs:element", attribute("name", letztesSegment(gruppe.pfad)) + occurs(gruppe.maxIndex),
                        [&] { elements_.element("xs:complexType", "", [&] { writeChildren(gruppe.pfad); }); });
                }
            }
        });
    }

    /// What is mandatory is the rules' business.
    static std::string occurs(int max)
    {
        // The schema default for maxOccurs is 1, so it is written for repeated items alone: 10
        // rows give minOccurs="0" maxOccurs="10".
        return attribute("minOccurs", "0") + (max > 1 ? attribute("maxOccurs", std::to_string(max)) : "");
    }

    /// Formats are numbered, and their types written, in the order of their first use.
    std::string typeOf(const FormatBeschreibung& format)
    {
        // Formats are compared by address, not by content. Two equal formats stored separately get
        // two types.
        const auto position = std::ranges::find(formats_, &format);
        // The name is made before the push_back, which may invalidate the position. With two
        // formats known, a new one is found at the end, 2 + 1, and becomes "Format3".
        std::string name = "Format" + std::to_string(position - formats_.begin() + 1);
        if (position == formats_.end()) {
            formats_.push_back(&format);
            writeType(name, format);
        }
        return name;
    }

    // The restriction sits on simpleContent because the base type Feld is a complex type with a
    // text value; the schema source has to declare it.
    void writeType(const std::string& name, const FormatBeschreibung& format)
    {
        types_.element("xs:complexType", attribute("name", name), [&] {
            types_.element("xs:simpleContent", "", [&] {
                types_.element("xs:restriction", attribute("base", "Feld"),
                               [&] { std::visit(Facets{types_}, format); });
            });
        });
    }

    Lines elements_{3};
    Lines types_{1};
    // Pointers into the form's tables, which own the formats.
    std::vector<const FormatBeschreibung*> formats_;
};

std::string fillIn(std::string source)
{
    const DatenartBeschreibung& datenart = getTabellen().datenart;
    const FormSchema schema;
    const std::string year = std::to_string(datenart.vz);
    // The pairs hold views, so the year and the schema have to be named locals that live until the
    // loop is done.
    const std::pair<std::string_view, std::string_view> placeholders[] = {
        {"@ENVELOPE@", EnvelopeNamespace},
        {"@FORM@", datenart.dvlNamespace},
        {"@GENERATOR@", datenart.drServletname},
        {"@DXML_VERSION@", datenart.dXMLSchemaSpecificationVersion},
        {"@ROOT@", datenart.dXMLRootElementName},
        {"@YEAR@", year},
        {"@VERSION@", datenart.version},
        {"@ELEMENTS@", schema.elements()},
        {"@TYPES@", schema.types()},
    };
    // Each replacement runs over the text filled in so far, so an inserted text that contained a
    // later placeholder would be replaced as well. The texts go in unescaped and must already be
    // valid where they land.
    for (const auto& [placeholder, text] : placeholders) {
        boost::replace_all(source, placeholder, text);
    }
    return source;
}

} // namespace
} // namespace zaro_t93_2021

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: tolvaren-write-schema SOURCE OUTPUT\n";
        return 2;
    }
    try {
        // The source is read and filled in before the output is opened, so a failure there leaves
        // an existing output file as it was.
        tolvaren::platform::writeFile(argv[2], zaro_t93_2021::fillIn(tolvaren::platform::readFile(argv[1])));
    } catch (const std::exception& error) {
        std::cerr << "tolvaren-write-schema: " << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
