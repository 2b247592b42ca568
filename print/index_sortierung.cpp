/*
 * Renumbers the rows of groups that have an index field, so that rows print in the order of that
 * field's values. First the metadata tree is walked and one `IndexSortierung` is built for each
 * group to sort; then every value of the block is copied under an identifier with the new row
 * numbers. The block itself stays as it is and keeps serving lookups by the old indices. The
 * second step needs the finished map, because a path may run through several sorted groups.
 */
#include "print/index_sortierung.h"

#include "plugin/base/data/metadaten.h"
#include "plugin/base/host/log.h"
#include "util/text/conversions.h"
#include "util/text/strings.h"

#include <algorithm>

namespace zaro::qir2 {
namespace {

using rules::IMetaContainer;
using rules::IMetaDatenartVZApp;
using rules::IMetaFeld;
using rules::wertAls;
using ContainerListe = std::vector<const IMetaContainer*>;
using Texte = std::vector<std::string>;

// Depths count the slashes of a path, which equals the number of indices needed: group "/A/B" has
// depth 2, its field "/A/B/C" depth 3. Ranks start at 1, as they become row indices.
struct IndexSortierung {
    std::string indexFeldPfad;
    std::size_t indexFeldTiefe = 0;
    std::size_t containerTiefe = 0;
    std::map<std::string, long> rang;
    std::map<std::string, std::string> anzeigetexte;
};

/// By the path of the group.
using Sortierungen = std::map<std::string, IndexSortierung, std::less<>>;

Texte sortierteVorkommen(const QIRDaten& block, const std::string& pfad, bool alsZahl)
{
    Texte werte;
    for (const auto& [identifier, wert] : block.getWerte()) {
        if (identifier.getName() == pfad) {
            werte.push_back(wert);
        }
    }
    if (alsZahl) {
        // Compared as numbers, "9" comes before "10"; as text it would come after.
        std::ranges::stable_sort(werte, {}, [](const std::string& wert) { return util::fromString<int>(wert); });
    } else {
        std::ranges::sort(werte);
    }
    return werte;
}

IndexSortierung beschreibe(const std::string& gruppe, const IMetaFeld& indexFeld, const QIRDaten& block)
{
    const auto& pfad = wertAls<std::string>(indexFeld, IMetaFeld::KEY_PfadName);
    const auto& feldtyp = wertAls<std::string>(indexFeld, IMetaFeld::KEY_Feldtyp);
    IndexSortierung sortierung{pfad, util::countChar(pfad, '/'), util::countChar(gruppe, '/')};

    const bool enumeration = feldtyp == "Enumeration";
    // An enumeration is ranked by the order in its metadata, whether or not a value occurs; other
    // fields are ranked by the sorted values found in the block.
    const Texte folge = enumeration ? wertAls<Texte>(indexFeld, IMetaFeld::KEY_EnumerationWerte)
                                    : sortierteVorkommen(block, pfad, feldtyp == "Zahl");
    const Texte anzeigen =
        enumeration ? wertOder(indexFeld, IMetaFeld::KEY_EnumerationOberflaechenwerte, Texte()) : Texte();
    for (std::size_t i = 0; i < folge.size(); ++i) {
        // `emplace` keeps the first rank of a repeated value, so "A", "A", "B" give A rank 1 and B
        // rank 3, which leaves a gap.
        sortierung.rang.emplace(folge[i], i + 1);
        if (i < anzeigen.size()) {
            sortierung.anzeigetexte.emplace(folge[i], anzeigen[i]);
        }
    }
    return sortierung;
}

void sammle(const IMetaContainer& eintrag, const QIRDaten& block, const IMetaDatenartVZApp& meta,
            Sortierungen& sortierungen)
{
    const auto& pfad = wertAls<std::string>(eintrag, IMetaContainer::KEY_PfadName);
    const IMetaContainer* container = findMetaContainer(meta, pfad);
    if (container == nullptr) {
        logError("Unerwarteter Fehler: MetaContainer für Kontext ", pfad, " ist NULL.");
        return;
    }
    const auto& indexFelder =
        *wertAls<const std::vector<const IMetaFeld*>*>(*container, IMetaContainer::KEY_IndexFields);
    // Sorting uses the first index field alone, and just when its metadata has an entry for
    // enumeration values.
    if (!indexFelder.empty() && !indexFelder.front()->getWert(IMetaFeld::KEY_EnumerationWerte).empty()) {
        sortierungen.emplace(pfad, beschreibe(pfad, *indexFelder.front(), block));
    }
    for (const IMetaContainer* kind : wertAls<ContainerListe>(*container, IMetaContainer::KEY_ContainerListe)) {
        if (kind == nullptr) {
            logError("Unerwarteter Fehler: MetaContainer in Kontext ", pfad, " ist NULL.");
        } else {
            sammle(*kind, block, meta, sortierungen);
        }
    }
}

void sortiereEin(const QIRIdentifier& identifier, std::string wert, const QIRDaten& block,
                 const Sortierungen& sortierungen, SortierteWerte& ergebnis)
{
    const std::string& pfad = identifier.getName();
    const rules::IndexSpan bisher = identifier.getIndizes();
    rules::Indizes indizes(bisher);
    std::string variante;
    // Visits the prefixes of the path from the outside in: "/A/B/C" tries an empty prefix, "/A"
    // and "/A/B". The full path is not tried, since no slash follows it.
    for (std::size_t ende = pfad.find('/'); ende != std::string::npos; ende = pfad.find('/', ende + 1)) {
        const auto gruppe = sortierungen.find(std::string_view(pfad).substr(0, ende));
        // The depth test protects `first` below, which must not ask for more indices than the
        // identifier has.
        if (gruppe == sortierungen.end() || gruppe->second.containerTiefe > bisher.size()) {
            continue;
        }
        const IndexSortierung& sortierung = gruppe->second;
        // The block knows the row by its old indices, also where an outer group has been renumbered.
        rules::Indizes zeile(bisher.first(sortierung.containerTiefe));
        // Where the index field lies deeper than its group, the missing indices are filled with 1.
        zeile.resize(sortierung.indexFeldTiefe, 1);
        // Overwritten by each sorted group on the path, so the innermost one decides what goes
        // into `indexWerte`.
        variante = block.getWert(QIRIdentifier(sortierung.indexFeldPfad, zeile));
        if (const auto rang = sortierung.rang.find(variante); rang != sortierung.rang.end()) {
            indizes[sortierung.containerTiefe - 1] = rang->second;
        }
        // Replaced just in the copy and after the lookup, so ranks and `variante` still work with
        // the stored value.
        if (pfad == sortierung.indexFeldPfad && sortierung.anzeigetexte.contains(wert)) {
            wert = sortierung.anzeigetexte.at(wert);
        }
    }

    const QIRIdentifier neu(pfad, indizes);
    // Two rows with the same index value get the same rank. The first value to arrive stays, and a
    // later one for the same identifier is logged and dropped.
    if (!ergebnis.werte.emplace(neu, std::move(wert)).second) {
        logWarning("Der Wert von ", block.getPfad(identifier), " wird nicht gedruckt: seine Zeile ist schon belegt");
    } else if (!variante.empty()) {
        ergebnis.indexWerte.emplace(neu, variante);
    }
}

} // namespace

std::optional<SortierteWerte> sortiereNachIndexfeldern(const QIRDaten& block, const IMetaDatenartVZApp& meta)
{
    Sortierungen sortierungen;
    const auto& container = wertAls<ContainerListe>(meta, IMetaDatenartVZApp::KEY_ContainerListe);
    for (std::size_t i = 0; i < container.size(); ++i) {
        if (container[i] == nullptr) {
            logError("Unerwarteter Fehler: MetaContainer[", i, "] ist NULL.");
        } else {
            sammle(*container[i], block, meta, sortierungen);
        }
    }
    // Lets the caller read the block directly instead of holding an identical copy.
    if (sortierungen.empty()) {
        return std::nullopt;
    }

    SortierteWerte ergebnis;
    for (const auto& [identifier, wert] : block.getWerte()) {
        sortiereEin(identifier, wert, block, sortierungen, ergebnis);
    }
    return ergebnis;
}

} // namespace zaro::qir2
