#pragma once

#include "rules/meta/model/beschreibungen.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dravikrules_39_0 {

class IFormatDefinition;
class IMetaContainer;
class IMetaEntity;
class IMetaFeld;
class IMetaRegel;
struct ContainerInfo;
struct FeldInfo;
struct RegelInfo;

/// What fields and containers have in common.
struct ElementInfo {
    /// Dense over the form: the fields in table order from 0, then the containers in table order.
    std::size_t position = 0;
    bool istFeld = false;
    std::string uniqueName; ///< The name that rules use; for a container, its path.
    std::string pfad;
    std::string_view name; ///< The last segment of the path.

    // Both are null for the fields of a source data kind, which has no containers.
    const ContainerInfo* eltern = nullptr;    ///< Null at the top level.
    const ContainerInfo* abschnitt = nullptr; ///< The top-level container, which may be this one.

    /// The limit of each level, from the top down. A field's list leaves out the containers that have no limit.
    std::vector<long> maxIndices;
    int maxUSB = KeinUntersachbereich; ///< That of the top-level container.

    /// Whether there is one index for each limit, and each lies between 1 and its limit.
    bool hatVorkommen(IndexSpan indizes) const;

    /// Null for a container.
    const FeldInfo* alsFeld() const;
    /// Null for a field.
    const ContainerInfo* alsContainer() const;
};

struct FeldInfo : ElementInfo {
    const FeldBeschreibung* beschreibung = nullptr; ///< Rows, flags and texts.
    const IFormatDefinition* format = nullptr;
    const IMetaFeld* meta = nullptr;
    int nummer = 0; ///< The internal field number, by which a partial run selects rules.
};

/// All lists are in table order and hold direct members only.
struct ContainerInfo : ElementInfo {
    const ContainerBeschreibung* beschreibung = nullptr;
    const IMetaContainer* meta = nullptr;
    std::vector<const ContainerInfo*> container;
    std::vector<const FeldInfo*> felder;
    std::vector<const FeldInfo*> indexFelder;
    std::vector<const RegelInfo*> regeln;
    const FeldInfo* usbIndexFeld = nullptr;
};

inline const FeldInfo* ElementInfo::alsFeld() const
{
    return istFeld ? static_cast<const FeldInfo*>(this) : nullptr;
}

inline const ContainerInfo* ElementInfo::alsContainer() const
{
    return istFeld ? nullptr : static_cast<const ContainerInfo*>(this);
}

/// A field that a rule reads.
struct RegelReferenz {
    const FeldInfo* feld = nullptr;
    Indizes indizes; ///< Occurrences or index codes.
    int untersachbereich = KeinUntersachbereich;

    // The semantic index; at most one of the two is set.
    std::string_view schluessel;
    std::unique_ptr<const RegelReferenz> schluesselFeld;
};

struct RegelInfo {
    const RegelBeschreibung* beschreibung = nullptr;
    const IMetaRegel* meta = nullptr;
    const FeldInfo* fehlerfeld = nullptr; ///< Null when the row names no field.
    std::vector<RegelReferenz> referenzen;
};

/// A form's tables, resolved into typed records that point at each other. It never changes, so any thread may read it.
/// Each `finde…` is one hash look-up and answers null when there is nothing of that name.
class Formmodell {
public:
    enum class Aufbau { MitContainern, NurFelder };

    /// Throws `std::logic_error` for tables that contradict themselves.
    explicit Formmodell(const Formtabellen& tabellen, Aufbau aufbau = Aufbau::MitContainern);
    ~Formmodell();
    Formmodell(const Formmodell&) = delete;
    Formmodell& operator=(const Formmodell&) = delete;

    const DatenartBeschreibung& getDatenart() const { return datenart_; }
    std::span<const FeldInfo> getFelder() const { return felder_; }
    std::span<const ContainerInfo> getContainer() const { return container_; }
    const std::vector<const ContainerInfo*>& getAbschnitte() const { return abschnitte_; }
    std::span<const RegelInfo> getRegeln() const { return regeln_; }

    std::size_t getAnzahlElemente() const { return felder_.size() + container_.size(); }
    const ElementInfo& getElement(std::size_t position) const
    {
        if (position < felder_.size()) {
            return felder_[position];
        }
        return container_[position - felder_.size()];
    }

    /// A field by path or unique name, or a container by path.
    const ElementInfo* finde(std::string_view name) const;
    /// By path or unique name.
    const FeldInfo* findeFeld(std::string_view name) const;
    /// By unique name only.
    const FeldInfo* findeFeldEindeutig(std::string_view uniqueName) const;
    const FeldInfo* findeFeldZuNummer(int nummer) const;
    const ContainerInfo* findeContainer(std::string_view pfad) const;
    /// By path or name.
    const RegelInfo* findeRegel(std::string_view name) const;

    /// Whether some container declares index fields.
    bool hatIndexFelder() const { return hatIndexFelder_; }
    /// Whether some section has Untersachbereiche.
    bool hatUntersachbereiche() const { return hatUntersachbereiche_; }

private:
    void baueContainer(std::span<const ContainerBeschreibung> zeilen);
    void baueFelder(std::span<const FeldBeschreibung> zeilen);
    void haengeFelderEin();
    void baueRegeln(std::span<const RegelBeschreibung> zeilen);
    template <typename Entity, typename... Argumente>
    const Entity* erzeugeEntity(const Argumente&... argumente);
    void trageEin(std::string_view name, const ElementInfo& element);
    ContainerInfo& containerUm(std::string_view pfad);
    RegelReferenz loeseAuf(const RefFeldBeschreibung& referenz, const FeldInfo& feld) const;

    const DatenartBeschreibung& datenart_;
    std::vector<FeldInfo> felder_;
    std::vector<ContainerInfo> container_;
    std::vector<const ContainerInfo*> abschnitte_;
    std::vector<RegelInfo> regeln_;
    std::unordered_map<const FormatBeschreibung*, std::unique_ptr<const IFormatDefinition>> formate_;
    std::vector<std::unique_ptr<const IMetaEntity>> entities_;
    std::unordered_map<std::string_view, const ElementInfo*> elementZuName_;
    std::unordered_map<int, const FeldInfo*> feldZuNummer_;
    std::unordered_map<std::string_view, const RegelInfo*> regelZuName_;
    bool hatIndexFelder_ = false;
    bool hatUntersachbereiche_ = false;
};

} // namespace dravikrules_39_0
