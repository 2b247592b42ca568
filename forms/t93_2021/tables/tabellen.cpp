#include "forms/t93_2021/tables/tabellen.h"

#include "forms/t93_2021/tables/container.h"
#include "forms/t93_2021/tables/formate.h"
#include "forms/t93_2021/tables/regel.h"

#include <array>
#include <utility>

namespace zaro_t93_2021 {
namespace {

using namespace dravikrules_39_0;

constexpr DatenartBeschreibung Datenart{
    .drVersion = "39.1.1",
    .dezimaltrenner = ',',
    .datenart = "T93",
    .vz = Steuerjahr,
    .anwendung = "zaro",
    .version = "3.0",
    .vzBasiert = true,
    .drServletname = "generator version 9.1.2 (Build: 2020-11-17T15:45:29CET)",
    .drHostname = "tolvaren",
    .mitOberflaeche = true,
    .dXMLRootElementName = "T93",
    .dXMLSchemaSpecificationVersion = "2.0",
    .dvlNamespace = FormNamespace,
    .anhaengeVersion = "1",
    .anhaengeNamespace = AnhaengeNamespace,
};

/// Mandatory in every occurrence of its section.
constexpr std::initializer_list<unsigned long> Pflicht{IndexBeliebig};

constexpr SbKzBeschreibung kennzahl(const char* text)
{
    return {.sachbereich = "11", .kennzahl = text};
}

constexpr FeldBeschreibung FeldTabelle[] = {
#define FELD(name, container, formatName, ...)                                                                         \
    {.pfad = container "/" #name, .format = formate::formatName, __VA_ARGS__},
#include "forms/t93_2021/tables/felder.def"
};

using Meldungsart::Hinweis;

constexpr Regel Regeln[] = {
#define REGEL(name, container, ...) {.pfad = container "/" #name, __VA_ARGS__},
#include "forms/t93_2021/tables/regeln.def"
};

// The rows of annex FV are the only repeated group that rules read. A rule that lies in the group reads one row at
// a time; any other reads them all.
constexpr std::string_view ZeilenDerAnlageFV = "/FV/Aufst_aller_vertr_Unt/Einz";
constexpr std::initializer_list<long> DieseZeile{1, 1, IndexAusZustand, 1};
constexpr std::initializer_list<long> AlleZeilen{1, 1, IndexBeliebig, 1};

constexpr RefFeldBeschreibung referenz(const Regel& regel, std::size_t position)
{
    auto feld = regel.getReferenzen().begin();
    for (std::size_t i = 0; i < position; ++i) {
        ++feld;
    }
    RefFeldBeschreibung ergebnis{.feldNummer = nummer(*feld)};
    if (elternPfad(FeldTabelle[nummer(*feld)].pfad) == ZeilenDerAnlageFV) {
        ergebnis.indizes = elternPfad(regel.pfad) == ZeilenDerAnlageFV ? DieseZeile : AlleZeilen;
    }
    return ergebnis;
}

// A row only borrows its references, so each rule's list needs a variable of its own. So does each entry, because
// g++ 12 cannot call a function inside such a list.
template <std::size_t R, std::size_t Position>
constexpr RefFeldBeschreibung Referenz = referenz(Regeln[R], Position);
template <std::size_t R, std::size_t... Position>
constexpr std::initializer_list<RefFeldBeschreibung> Referenzen{Referenz<R, Position>...};

template <std::size_t R, std::size_t... Position>
constexpr RegelBeschreibung beschreibeRegel(std::index_sequence<Position...>)
{
    return {
        .pfad = Regeln[R].pfad,
        .fehlercode = Regeln[R].nummer,
        .regelart = Regeln[R].art,
        .fehlerfeld = FeldTabelle[nummer(Regeln[R].feld)].pfad,
        .referenzen = Referenzen<R, Position...>,
        .fehlertext = Regeln[R].text,
    };
}

template <std::size_t... R>
constexpr std::array<RegelBeschreibung, sizeof...(R)> beschreibeRegeln(std::index_sequence<R...>)
{
    return {beschreibeRegel<R>(std::make_index_sequence<Regeln[R].getReferenzen().size()>())...};
}

constexpr auto RegelTabelle = beschreibeRegeln(std::make_index_sequence<std::size(Regeln)>());

constexpr Formtabellen Tabellen{
    .datenart = Datenart,
    .felder = FeldTabelle,
    .regeln = RegelTabelle,
    .container = ContainerTabelle,
};

} // namespace

const Formtabellen& getTabellen()
{
    return Tabellen;
}

std::span<const Regel> getRegeln()
{
    return Regeln;
}

} // namespace zaro_t93_2021
