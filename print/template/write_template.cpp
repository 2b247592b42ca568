// Build step: replaces each `felder` line of the template's source by the entries of that container's fields.
// A field of a printed form that the source neither places nor leaves out fails the build.

#include "forms/t93_2021/tables/tabellen.h"
#include "platform/files.h"
#include "platform/regex.h"
#include "rules/runtime/dxml/xml_writer.h"
#include "util/text/pieces.h"
#include "util/text/strings.h"

#include <iostream>
#include <set>

namespace {

using namespace dravikrules_39_0;
namespace platform = tolvaren::platform;
namespace util = zaro::util;

// Starts with a space so that calls can be strung together behind an element name: vorlage and
// Text give ' vorlage="Text"'. Values are masked here, so callers pass them raw.
std::string attribute(std::string_view name, std::string_view value)
{
    return " " + std::string(name) + "=\"" + xmlMaskieren(value) + "\"";
}

/// Empty when the line does not have it.
std::string readAttribute(std::string_view line, const std::string& name)
{
    // The space in front keeps a name from matching the tail of a longer attribute name. The value
    // runs to the next quotation mark and is returned as it stands in the source, with no
    // unmasking.
    const platform::Regex pattern(" " + name + "=\"([^\"]*)\"", {});
    platform::RegexMatch match(pattern);
    return match.find(line) ? std::string(match.group(line, 1)) : std::string();
}

/// The layout that suits the format, and what its formatter needs to know.
std::string layoutAttributes(const FormatBeschreibung& format)
{
    if (const auto* zahl = std::get_if<ZahlFormat>(&format)) {
        return attribute("vorlage", zahl->geldbetrag ? "Betrag" : "Kurzwert");
    }
    if (const auto* ja = std::get_if<JaFormat>(&format)) {
        return attribute("vorlage", "Merkmal") + attribute("jaWert", ja->wertWahr);
    }
    if (const auto* jaNein = std::get_if<JaNeinFormat>(&format)) {
        return attribute("vorlage", "Merkmal") + attribute("jaWert", jaNein->wertWahr);
    }
    if (std::holds_alternative<EnumerationFormat>(format)) {
        return attribute("vorlage", "Auswahl") + attribute("oberflaechenwertDrucken", "ja");
    }
    // Catches each format not tested above, so a new alternative of the variant prints as text
    // until it gets a branch of its own.
    return attribute("vorlage", "Text");
}

// Walks through the whole field table and writes one entry for each field whose parent path equals
// the line's kontext, in the order of the table.
std::string fieldEntries(const std::string& line, std::set<std::string_view>& mentioned)
{
    const std::string kontext = readAttribute(line, "kontext");
    const std::string ohne = readAttribute(line, "ohne");
    const std::string summen = readAttribute(line, "summen");
    const std::string vorlage = readAttribute(line, "vorlage");
    std::string entries;
    for (const FeldBeschreibung& feld : zaro_t93_2021::getTabellen().felder) {
        if (elternPfad(feld.pfad) != kontext) {
            continue;
        }
        // The path is recorded before ohne is looked at, so a field that is left out on purpose
        // still counts as handled in makeTemplate. A second line for the same container therefore
        // throws, even if the first one left its fields out.
        if (!mentioned.insert(feld.pfad).second) {
            throw std::runtime_error(kontext + " is placed twice");
        }
        if (util::contains(ohne, feld.uniqueName)) {
            continue;
        }
        // A listing in summen wins over the line's vorlage. If neither applies, chosen is empty
        // and the field's format decides the layout.
        const std::string chosen = util::contains(summen, feld.uniqueName) ? "Summe" : vorlage;
        // The text before the "<" is the line's indentation, which each entry takes over.
        entries += line.substr(0, line.find('<')) + "<feld" + attribute("id", feld.pfad) +
                   (chosen.empty() ? layoutAttributes(feld.format) : attribute("vorlage", chosen)) +
                   attribute("zeile", feld.vordruckZeilennummer) + attribute("label", feld.druckText) + "/>\n";
    }
    return entries;
}

std::string makeTemplate(const std::string& source)
{
    std::string result;
    std::set<std::string_view> mentioned;
    for (const std::string& line : util::split(util::trimRight(source), "\n")) {
        result += util::trimLeft(line).starts_with("<felder ") ? fieldEntries(line, mentioned) : line + "\n";
    }
    for (const FeldBeschreibung& feld : zaro_t93_2021::getTabellen().felder) {
        // The fixations print these.
        const bool exported = feld.pfad.starts_with("/Vorsatz/") || feld.pfad.starts_with("/USt2A/Mitwirk/");
        // Fields under the two exported prefixes may be missing from the source, but placing them
        // is not an error.
        if (!exported && !mentioned.contains(feld.pfad)) {
            throw std::runtime_error(std::string(feld.pfad) + " has no place");
        }
    }
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: tolvaren-write-template INPUT OUTPUT\n";
        return 2;
    }
    try {
        // The template is complete before writeFile is called, so a failed check leaves the output
        // file untouched.
        platform::writeFile(argv[2], makeTemplate(platform::readFile(argv[1])));
    } catch (const std::exception& error) {
        std::cerr << "tolvaren-write-template: " << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
