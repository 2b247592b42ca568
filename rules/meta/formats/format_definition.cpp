/*
 * Builds the format object that belongs to a format description and answers metadata keys for
 * every kind of format. Creation picks a constructor by the type held in the variant, at compile
 * time. The key table is filled on the first query and only read afterwards, so a shared format
 * can be asked from several threads.
 */
#include "rules/meta/formats/format_definition.h"

#include "rules/meta/formats/format_datum.h"
#include "rules/meta/formats/format_ja_nein.h"
#include "rules/meta/formats/format_string.h"
#include "rules/meta/formats/format_vordefiniert.h"
#include "rules/meta/formats/format_zahl.h"

namespace dravikrules_39_0 {
namespace {

template <typename Definition, typename Format>
struct Erzeugt {
    std::unique_ptr<IFormatDefinition> operator()(const Format& format) const
    {
        return std::make_unique<Definition>(format);
    }
};

// Inherits every row and pulls their call operators into one overload set; without the using line
// the call would be ambiguous.
template <typename... Zeilen>
struct Fabrik : Zeilen... {
    using Zeilen::operator()...;
};

// clang-format off
using FormatFabrik = Fabrik<
    Erzeugt<FormatDefinitionZahl, ZahlFormat>,
    Erzeugt<FormatDefinitionString, StringFormat>,
    Erzeugt<FormatDefinitionDatum, DatumFormat>,
    Erzeugt<FormatDefinitionDatumBereich, DatumBereichFormat>,
    Erzeugt<FormatDefinitionJa, JaFormat>,
    Erzeugt<FormatDefinitionJaNein, JaNeinFormat>,
    Erzeugt<FormatDefinitionVordefiniert, VordefiniertFormat>,
    Erzeugt<FormatDefinitionString, EnumerationFormat>,
    Erzeugt<FormatDefinitionString, NichtAbgeschlosseneEnumerationFormat>>;
// clang-format on

} // namespace

std::string IFormatDefinition::getNullwert(const KonvertierungsInformation&) const
{
    return {};
}

const boost::any& IFormatDefinition::getWert(std::string_view schluessel) const
{
    // If beschreibe throws, the flag stays unset and the next query tries again.
    std::call_once(beschrieben_, [this] {
        werte_ = beschreibe();
        // Keys are views, so they have to be texts that outlive the map, such as literals.
        werte_["Feldtyp"] = std::string(getFeldtyp());
    });
    // Static because the function returns a reference, which must stay valid for unknown keys too.
    static const boost::any keinWert;
    const auto eintrag = werte_.find(schluessel);
    return eintrag == werte_.end() ? keinWert : eintrag->second;
}

std::unique_ptr<IFormatDefinition> erzeugeFormatDefinition(const FormatBeschreibung& beschreibung)
{
    return std::visit(FormatFabrik(), beschreibung);
}

} // namespace dravikrules_39_0
