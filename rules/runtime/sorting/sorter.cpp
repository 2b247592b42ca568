/*
 * Rebuilds a data store in sorted order. After a formal check, the values are filed in one tree of
 * groups for each Untersachbereich, and a recursive walk then writes them to a new store under
 * their new indices. Sorting happens during that walk, separately for the occurrences of each
 * group within one parent. It moves only pointers to tree nodes, so the tree must stay unchanged
 * until the walk is over.
 */
#include "rules/runtime/sorting/sorter.h"

#include "rules/meta/formats/format_definition.h"
#include "rules/meta/model/meta_data_validierung.h"
#include "rules/runtime/command/validation_command.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

namespace dravikrules_39_0 {
namespace {

/// One occurrence of a group. Its members are found by path, then by index.
struct DataGroupNode {
    // Empty when the data held no value for the group itself; then nothing is written for it.
    std::string wert; ///< Stored under the group's own identifier.
    std::map<std::string, std::map<long, std::string>> felder;
    std::map<std::string, std::map<long, DataGroupNode>> untergruppen;
};

/// The data of each Untersachbereich, which are numbered and so also sorted on their own.
using Baum = std::map<int, DataGroupNode>;

Baum baueBaum(const IDaten& daten, const Formmodell& modell)
{
    Baum baum;
    for (auto it = daten.createIterator(); it->hasNext(); it->next()) {
        const IIdentifier& identifier = it->getIdentifier();
        const std::string& pfad = identifier.getName();
        const IndexSpan indizes = identifier.getIndizes();
        const ElementInfo* element = modell.finde(pfad);
        if (element == nullptr) {
            throw std::runtime_error("Entity '" + pfad + "' was not found in the generated code.");
        }

        // The formal check has made sure of the number of indices.
        DataGroupNode* gruppe = &baum[identifier.getUntersachbereich()];
        std::size_t ende = 0;
        // All indices but the last lead through the enclosing groups, each with a longer piece of
        // the path. For "/A/B/f" with (2, 5, 1) that is "/A" at 2, then "/A/B" at 5; the last
        // index, 1, is the row of the field. Missing nodes are created on the way, so a member may
        // arrive before its group.
        for (const long index : indizes.first(indizes.size() - 1)) {
            ende = element->pfad.find('/', ende + 1);
            gruppe = &gruppe->untergruppen[element->pfad.substr(0, ende)][index];
        }
        // Files under the element's own path, as the identifier may name a field in another way.
        // For a repeated field and row, `try_emplace` keeps the first value.
        if (element->istFeld) {
            gruppe->felder[element->pfad].try_emplace(indizes.back(), it->getWert());
        } else {
            gruppe->untergruppen[element->pfad][indizes.back()].wert = it->getWert();
        }
    }
    return baum;
}

/// Whether one occurrence of a group comes before another.
class DataGroupNodeComparator {
public:
    DataGroupNodeComparator(const std::string& gruppe, const IMetaDataValidierung& meta)
    {
        if (const auto info = meta.getSortInfo().find(gruppe); info != meta.getSortInfo().end()) {
            // The order of the sort info is the order of precedence: a later criterion decides
            // only where the earlier ones find no difference.
            for (const auto& [name, order] : info->second) {
                // Must give the full path under which `baueBaum` files the values, since
                // `ersterWert` searches by it.
                const std::string pfad = (gruppe + "/").append(name);
                kriterien_.push_back({pfad, meta.getFormatDefinition(meta.getUniqueName(pfad)), order});
            }
        }
    }

    bool hatKriterien() const { return !kriterien_.empty(); }

    bool operator()(const DataGroupNode* a, const DataGroupNode* b) const
    {
        for (const Kriterium& kriterium : kriterien_) {
            const std::string* wertA = ersterWert(*a, kriterium.pfad);
            const std::string* wertB = ersterWert(*b, kriterium.pfad);
            // Tested before the sort order is applied, so a missing value goes last in descending
            // order too.
            if ((wertA == nullptr) != (wertB == nullptr)) {
                return wertA != nullptr;
            }
            // 0 means no difference, or that both lack the value; the next criterion then decides.
            if (const int vergleich = wertA != nullptr ? kriterium.format->vergleiche(*wertA, *wertB) : 0) {
                // Descending order turns the answer around: if the first value compares as
                // smaller, true == false yields false, and the larger one goes first.
                return (vergleich < 0) == (kriterium.order == SortOrder::Aufsteigend);
            }
        }
        return false;
    }

private:
    struct Kriterium {
        std::string pfad;
        const IFormatDefinition* format;
        SortOrder order;
    };

    static const std::string* ersterWert(const DataGroupNode& gruppe, const std::string& pfad)
    {
        const auto feld = gruppe.felder.find(pfad);
        // The row with the lowest index speaks for a repeated field. `begin()` exists because a
        // path gets into `felder` only together with a value.
        return feld == gruppe.felder.end() ? nullptr : &feld->second.begin()->second;
    }

    std::vector<Kriterium> kriterien_;
};

using Folge = std::vector<std::pair<long, const DataGroupNode*>>;

/// The occurrences of one group with their new indices.
Folge nummeriere(const std::map<long, DataGroupNode>& vorkommen, const DataGroupNodeComparator& kommtVor)
{
    Folge folge;
    folge.reserve(vorkommen.size());
    for (const auto& [index, gruppe] : vorkommen) {
        folge.emplace_back(index, &gruppe);
    }
    // Without criteria the old indices stay, gaps included. With criteria the occurrences are
    // numbered from 1 without gaps, so 2, 5, 9 become 1, 2, 3 in their new order.
    if (kommtVor.hatKriterien()) {
        // `std::cref` keeps the algorithm from copying the comparator along with its criteria.
        std::ranges::stable_sort(folge, std::cref(kommtVor), [](const auto& eintrag) { return eintrag.second; });
        for (long index = 0; auto& eintrag : folge) {
            eintrag.first = ++index;
        }
    }
    return folge;
}

/// Stores what lies within the group, whose own identifier is given.
void speichereSortiert(const DataGroupNode& gruppe, const RtExternalIdentifier& ort, const IMetaDataValidierung& meta,
                       IDaten& ziel)
{
    const auto darunter = [&](const std::string& pfad, long index) {
        Indizes indizes(ort.getIndizes());
        indizes.push_back(index);
        return RtExternalIdentifier(pfad, std::move(indizes), ort.getUntersachbereich());
    };
    // A root never has a value of its own, so its nameless identifier is not written.
    if (!gruppe.wert.empty()) {
        ziel.addWert(ort, gruppe.wert);
    }
    for (const auto& [pfad, zeilen] : gruppe.felder) {
        // Rows of a field keep their order but always close up: 2 and 4 become 1 and 2.
        for (long zeile = 0; const auto& [alteZeile, wert] : zeilen) {
            ziel.addWert(darunter(pfad, ++zeile), wert);
        }
    }
    for (const auto& [pfad, vorkommen] : gruppe.untergruppen) {
        for (const auto& [index, untergruppe] : nummeriere(vorkommen, DataGroupNodeComparator(pfad, meta))) {
            // Passes on the new index, so everything below the group moves with it.
            speichereSortiert(*untergruppe, darunter(pfad, index), meta, ziel);
        }
    }
}

/// The formats can compare only values that they accept.
bool istFormalGueltig(const IDaten& daten, const IMetaDataValidierung& meta, IErgebnis& ergebnis, ILogger* logger)
{
    // A validator without rules is enough here, as only the formal part of the check runs.
    const ValidatorInternDummy keineRegeln;
    SornLoggerImpl sornLogger(logger);
    SornErgebnisImpl sornErgebnis(ergebnis);
    CheckCommand(keineRegeln, meta, sornLogger, daten).pruefeFormal({}, sornErgebnis);
    // Counts all that the sink holds, so an error of these two kinds from before this call also
    // prevents sorting.
    return ergebnis.getAnzahl(Kategorie::WERT_FEHLER) == 0 && ergebnis.getAnzahl(Kategorie::AUSLASSUNGS_FEHLER) == 0;
}

} // namespace

std::unique_ptr<IDaten> StandardSorter::sortiere(std::unique_ptr<IDaten> daten, IErgebnis& ergebnis,
                                                 ILogger* logger) const
{
    // The test for sort info comes first: without any, the formal check does not run and reports
    // nothing.
    if (meta_.getSortInfo().empty() || !istFormalGueltig(*daten, meta_, ergebnis, logger)) {
        return daten;
    }
    auto sortiert = std::make_unique<DatenImpl>();
    for (const auto& [untersachbereich, wurzel] : baueBaum(*daten, meta_.getModell())) {
        // The root has no name and no indices, so the identifiers below it begin with their own
        // first index. Untersachbereiche keep their numbers.
        speichereSortiert(wurzel, RtExternalIdentifier("", {}, untersachbereich), meta_, *sortiert);
    }
    return sortiert;
}

} // namespace dravikrules_39_0
