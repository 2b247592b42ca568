#pragma once

#include "rules/meta/formats/format_beschreibung.h"
#include "rules/runtime/data/indizes.h"
#include "rules/runtime/report/ergebnis.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

// The rows of a form's tables. A model refers to its rows, so they must outlive it. Write them as `constexpr`
// aggregates with static storage: that also keeps alive the lists that are written inside a row. The texts in such
// lists are `const char*`, never null, because g++ 12 cannot construct a `std::string_view` there at compile time.

namespace dravikrules_39_0 {

/// Stands in for the tax year of a data kind that has none.
inline constexpr int JahrOhneVZ = 2000;

enum class SortOrder { Aufsteigend = 0, Absteigend = 1 };

struct SortInfoEintrag {
    const char* feld; ///< The last segment of the path of a field that lies directly in the group.
    SortOrder order = SortOrder::Aufsteigend;
};

struct SortInfoGruppe {
    const char* gruppe;                               ///< The container's path.
    std::initializer_list<SortInfoEintrag> eintraege; ///< The most significant comes first.
};

struct DatenartBeschreibung {
    std::string_view drVersion = {};
    char dezimaltrenner = ',';
    bool zieldatenart = false;
    bool quelldatenart = false;
    std::initializer_list<const char*> applikationsBedingungen = {};
    std::initializer_list<SortInfoGruppe> sortInfo = {};
    std::string_view datenart = {};
    std::string_view langName = datenart;
    int vz = 0;                      ///< The tax year; 0 for none.
    int vzFuerDatumsErgaenzung = vz; ///< Completes partly known dates; from 1400 to 9999.
    std::string_view appVersion = {};
    std::string_view anwendung = {};
    std::string_view version = {};
    std::string_view branchUrsprung = {};
    bool vzBasiert = false;
    std::optional<int> maxAnzahlUSB = {};
    std::string_view drServletname = {};
    std::string_view drHostname = {};
    bool feldnamenEindeutig = false;
    bool teilgenerierung = false;
    bool mitOberflaeche = false;
    bool jahressteuer = false;
    bool dXMLRootGroupLevelAsRoot = false;
    std::string_view dXMLRootElementName = {};
    std::string_view dXMLSchemaSpecificationVersion = {};
    std::string_view dvlNamespace = {};
    std::string_view anhaengeVersion = {};
    std::string_view anhaengeNamespace = {};
};

/// What follows the last "/"; the whole text when there is none.
constexpr std::string_view letztesSegment(std::string_view pfad)
{
    return pfad.substr(pfad.rfind('/') + 1);
}

/// What precedes the last "/"; empty when there is none.
constexpr std::string_view elternPfad(std::string_view pfad)
{
    const std::size_t trenner = pfad.rfind('/');
    return pfad.substr(0, trenner == std::string_view::npos ? 0 : trenner);
}

/// A parent comes before its children.
struct ContainerBeschreibung {
    std::string_view pfad;
    int maxIndex = 1;                                    ///< 0 for no limit.
    std::initializer_list<const char*> indexFelder = {}; ///< Its own fields, by path or by last segment.
    std::optional<int> maxUSB = {};
    std::string_view usbIndexFeld = {}; ///< The path of the field that names the Untersachbereich; top level only.
};

/// The subject area and code number of one occurrence of a field.
struct SbKzBeschreibung {
    const char* sachbereich;
    const char* kennzahl;
    std::array<long, 5> indizes = {-1, -1, -1, -1, -1}; ///< One for each repeatable level, outermost first.
};

struct FeldBeschreibung {
    std::string_view pfad;
    const FormatBeschreibung& format; ///< Fields that name the same constant share one format definition.
    std::string_view uniqueName = letztesSegment(pfad);
    std::optional<int> nummer = {}; ///< The internal field number, where it is not the row's position.
    int maxZeile = 1;

    // The first indices at which the field is mandatory; 0 stands for all of them.
    std::initializer_list<unsigned long> pflichtfeld = {};
    std::initializer_list<unsigned long> vordruckPflichtfeld = {};
    bool explicitlyMandatory = false;

    std::string_view formatKennzeichen = {};
    std::string_view sonderdruck = {};
    std::string_view eingefuegtKennzeichen = {};
    bool ersteSeiteFeld = false;
    bool globalesFeld = false;
    bool transientField = false;
    bool indexField = false;

    std::string_view vordruckZeilennummer = {};
    std::initializer_list<SbKzBeschreibung> sbKz = {};
    std::initializer_list<long> sbKzRepetition1 = {};   ///< The levels whose occurrences all share the first's entry.
    std::string_view indexFieldRequired4SbKzQuery = {}; ///< The enumeration field whose value selects the entry.

    std::string_view druckText = {};
    std::string_view oberflaechenText = druckText;
};

/// A field that a rule reads.
struct RefFeldBeschreibung {
    int feldNummer;
    std::initializer_list<long> indizes = {}; ///< Occurrences or index codes; none stands for 1 at every level.
    int untersachbereich = KeinUntersachbereich;

    // The semantic index: a key or, without one, the field that holds the key.
    const char* schluessel = "";
    const RefFeldBeschreibung* schluesselFeld = nullptr;
};

struct RegelBeschreibung {
    std::string_view pfad; ///< Its container's path, "/" and its name.
    std::string_view fehlercode = {};
    Meldungsart regelart = Meldungsart::Fehler;
    std::string_view fehlerfeld = {}; ///< By path or unique name.
    std::initializer_list<RefFeldBeschreibung> referenzen = {};
    std::string_view fehlertext = {};
    std::string_view name = letztesSegment(pfad);
};

struct Formtabellen {
    const DatenartBeschreibung& datenart;
    std::span<const FeldBeschreibung> felder = {};
    std::span<const RegelBeschreibung> regeln = {};
    std::span<const ContainerBeschreibung> container = {};
};

} // namespace dravikrules_39_0
