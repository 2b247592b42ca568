#pragma once

#include "rules/runtime/run/vorkommen.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace dravikrules_39_0 {

/// Translates between the sender's Untersachbereich numbers and the dense ones, from 1, that the rules work with.
/// `IndexBeliebig` and `KeinUntersachbereich` pass unchanged.
class UntersachbereichTabelle {
public:
    /// In keyed mode a sender's number holds only within one occurrence of a section. There an index field says which
    /// Untersachbereich it means, so that several sections can speak of the same one.
    explicit UntersachbereichTabelle(bool schluesselModus) : schluesselModus_(schluesselModus) {}

    static bool istUSBIndexFeld(const ElementInfo& element);

    /// For each accepted value of a field that has Untersachbereiche, before any number is asked for.
    /// An index field whose value is no integer throws `boost::bad_lexical_cast`.
    void registriereIndexwert(const Vorkommen& vorkommen, std::string_view wert);

    /// Hands out a new number when there is none yet.
    int interneNummer(const Vorkommen& vorkommen);
    /// 1 for a number that was never handed out.
    int externeNummer(const Vorkommen& vorkommen) const;

    /// The sender's number across all sections: in keyed mode, the value of the index field.
    std::optional<int> findeExterneNummer(int intern) const { return global_.findeExtern(intern); }
    std::string externeNummerText(int intern) const { return std::to_string(findeExterneNummer(intern).value_or(0)); }
    std::size_t getAnzahl() const { return global_.externNachIntern.size(); }

    bool istSchluesselModus() const { return schluesselModus_; }
    /// Some Untersachbereich lacks its index field, or two of one section occurrence name the same.
    bool getKonflikt() const { return konflikt_; }

private:
    struct Zuordnung {
        std::map<int, int> internNachExtern;
        std::map<int, int> externNachIntern;

        void verknuepfe(int intern, int externe);
        std::optional<int> findeIntern(int externe) const;
        std::optional<int> findeExtern(int intern) const;
    };

    /// A section's name and its first index.
    using Schluessel = std::pair<std::string_view, long>;

    static Schluessel schluessel(const Vorkommen& vorkommen);
    int interneNummerFuer(const Schluessel& ort, int externe);
    int holeNummer(Zuordnung& zuordnung, int externe);

    Zuordnung global_;
    std::map<Schluessel, Zuordnung> jeAbschnitt_;
    int zaehler_ = 0;
    bool schluesselModus_;
    bool konflikt_ = false;
};

} // namespace dravikrules_39_0
