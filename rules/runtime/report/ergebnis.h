#pragma once

#include "rules/runtime/data/identifier.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dravikrules_39_0 {

enum class Kategorie {
    AUSLASSUNGS_FEHLER = 0, ///< The error condition holds only because a value is missing.
    WERT_FEHLER = 1,        ///< It holds by the values.
};

enum class Meldungsart { Fehler = 0, Hinweis = 1 };

/// The message id for an identification number that is valid in test cases only.
inline constexpr std::string_view MeldungTestIDNummer = "testIDNummer";

/// One finding on its way into a sink. It borrows everything, and only for the call.
struct Meldung {
    std::string_view regelName;
    std::string_view meldungsId;
    const IIdentifier& identifier;
    std::string_view text;
    Kategorie kategorie;

    // Each list is in identifier order and holds no identifier twice.
    std::span<const RtExternalIdentifier> referenzierteFelder = {};
    std::span<const RtExternalIdentifier> weitereFelder = {};
    std::span<const RtExternalIdentifier> nichtGefundeneFelder = {}; ///< Referenced by a key that names no occurrence.
};

/// The sink of a run's findings, in the order in which they arise.
class IErgebnis {
public:
    virtual ~IErgebnis() = default;

    virtual void addHinweis(const Meldung& meldung) = 0;
    virtual void addFehler(const Meldung& meldung) = 0;
    virtual int getAnzahl(Kategorie kategorie) const = 0;
};

/// A finding that is kept.
struct ErgebnisEintrag {
    ErgebnisEintrag(Meldungsart meldungsart, const Meldung& meldung);

    Meldungsart art;
    std::string regelName;
    std::string meldungsId;
    RtExternalIdentifier identifier;
    std::string text;
    Kategorie kategorie;
};

/// Collects findings. Its counts include the hints.
class ErgebnisFacade final : public IErgebnis {
public:
    void addHinweis(const Meldung& meldung) override;
    void addFehler(const Meldung& meldung) override;
    int getAnzahl(Kategorie kategorie) const override;

    /// The same as `getAnzahl`: the text takes no part.
    int getAnzahlMitText(std::string_view text, Kategorie kategorie) const;
    const std::vector<ErgebnisEintrag>& getEintraege() const { return eintraege_; }

private:
    std::vector<ErgebnisEintrag> eintraege_;
};

using ProtokollEintrag = ErgebnisEintrag;

/// Passes findings on to another sink and records them for the test-case dump.
class ErgebnisWrapper final : public IErgebnis {
public:
    explicit ErgebnisWrapper(IErgebnis& ziel) : ziel_(ziel) {}

    void addHinweis(const Meldung& meldung) override;
    void addFehler(const Meldung& meldung) override;
    int getAnzahl(Kategorie kategorie) const override { return ziel_.getAnzahl(kategorie); }

    const std::vector<ProtokollEintrag>& getProtokoll() const { return protokoll_; }

private:
    IErgebnis& ziel_;
    std::vector<ProtokollEintrag> protokoll_;
};

/// Passes findings on to another sink, except those about test identification numbers.
class SornErgebnisImpl final : public IErgebnis {
public:
    explicit SornErgebnisImpl(IErgebnis& ziel) : ziel_(ziel) {}

    void addHinweis(const Meldung& meldung) override;
    void addFehler(const Meldung& meldung) override;
    int getAnzahl(Kategorie kategorie) const override { return ziel_.getAnzahl(kategorie); }

private:
    IErgebnis& ziel_;
};

} // namespace dravikrules_39_0
