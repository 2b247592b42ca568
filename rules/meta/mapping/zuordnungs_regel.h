#pragma once

#include "rules/meta/formats/wert_transformation.h"
#include "rules/meta/mapping/meta_zuordnung.h"
#include "rules/runtime/data/daten.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The rules by which a source data kind proposes values for the fields of its target data kind.

namespace dravikrules_39_0 {

struct ValidierungsModus;

/// Every map from identifier to value that enters or leaves a mapping query.
using IdentifierWerte = DatenImpl::Werte;

/// Reads "/A/B[1,2];/A/C[1,3]". Throws `boost::bad_lexical_cast` for an element without a list of integers.
IdentifierListe parseIdentifikatorListe(std::string_view text);

/// Compares a source value with a constant, both as exact numbers.
struct IfCondition {
    enum class Operator {
        Groesser = 0,
        GroesserGleich = 1,
        Kleiner = 2,
        KleinerGleich = 3,
        Gleich = 4,
        Ungleich = 5,
        Immer = 6
    };

    Operator op = Operator::Immer;
    std::string konstante;

    bool istErfuellt(std::string_view wert) const;
};

/// One target of a slot.
struct ZuordnungsEintrag {
    IdentifierListe ziele; ///< The index -1 stands for the next free repetition.
    Konvertierung konvertierung;
    bool fehlerIgnorieren = false;  ///< A failing transformation proposes the empty value.
    IfCondition bedingung;          ///< A source value that fails it proposes the empty value.
    bool nurWennAbweichend = false; ///< Nothing is proposed when the target holds the value already.
};

/// The targets of one slot.
struct ZielGruppe {
    std::vector<ZuordnungsEintrag> eintraege;
    bool benutzerEntscheidet = false;
};

/// How a slot treats the repetitions ("groups") of its source.
enum class Wiederholungsart {
    ErsteGruppe = 0,
    JedeGruppe = 1,
    Gemeinsam = 2, ///< The source is not repeated. It goes to the rule's first group, or to all of them.
    Einmalig = 3,  ///< The source is not repeated, and only the rule's first group gets a mapping.
    Summe = 4,
};

struct QuellSlot {
    IdentifierListe quellen; ///< The values of several are joined with blanks.
    Wiederholungsart art = Wiederholungsart::ErsteGruppe;
    std::size_t indexPosition = 0; ///< The index that carries the group number.

    bool liest(std::string_view pfad) const;
};

struct ZuordnungsRegel {
    int schluessel = 0; ///< Names the rule to its provider.
    std::vector<QuellSlot> slots;
    std::map<int, std::vector<ZielGruppe>> slotSets; ///< Alternative targets, each with one entry for each slot.
    IdentifierListe benoetigteZielFelder;            ///< What the rule must know of the target data.
    bool inAlleGruppenKopieren = false;
};

/// Which groups of the source data go to which targets of a rule.
struct GruppenTabelle {
    std::map<int, std::vector<long>> gruppenJeSlotSet;
    long naechsteFreie = 1;
};

/// Validates the data of a source data kind.
class IQuelldatenPruefer {
public:
    virtual ~IQuelldatenPruefer() = default;

    virtual void check(const IDaten& daten, const IdentifierMenge& felder, IErgebnis& ergebnis,
                       const ValidierungsModus& modus, ILogger& logger) const = 0;
};

/// What the code of a source data kind supplies. Any thread may call.
class IZuordnungsAnbieter {
public:
    virtual ~IZuordnungsAnbieter() = default;

    /// An empty table when the rule does not apply.
    virtual GruppenTabelle bewerteRegel(int schluessel, const IdentifierWerte& quellDaten,
                                        const IdentifierWerte& zielDaten) const = 0;
    virtual std::span<const ZuordnungsRegel> getRegeln() const = 0;
    /// Its "ZielDatenart" is the target data kind.
    virtual const IMetaDatenartVZApp& getQuellMetadaten() const = 0;
    virtual const IQuelldatenPruefer& getPruefer() const = 0;

    const IMetaDatenartVZApp& getZielMetadaten() const;
};

} // namespace dravikrules_39_0
