#pragma once

#include "plugin/base/data/daten.h"

#include <stdexcept>

namespace zaro::qir2 {

/// The sender data of a declaration.
enum class Vorsatz {
    Unterfallart,
    OrdNrArt, ///< "S": the declaration has a tax number. "O": it gets a generated reference.
    Vorgang,
    StNr,
    ID,
    IDEhefrau,
    Zeitraum,
    Erstelldatum,
    Erstellzeit,
    AbsName,
    AbsStr,
    AbsPlz,
    AbsOrt,
};

/// How the notice is to come back, copied from the payload after reading.
struct Rueckuebermittlung {
    std::string copyright;
    std::string bescheid; ///< "1": the notice will be collected. "2": it will not.
    std::string art;
    std::string schluessel;
    std::string adresse;
};

class PrivateKennnummerFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The payload block of a declaration.
class QIRErklDaten : public QIRDaten {
public:
    std::string getPfad(const rules::IIdentifier& identifier) const override;
    void dump() const override;

    /// The sender data are values of the block, so these are `getWert` and `addWert` on their paths.
    virtual std::string getVorsatz(Vorsatz feld) const;
    virtual void setVorsatz(Vorsatz feld, std::string wert);

    const Rueckuebermittlung& getRueckuebermittlung() const { return rueckuebermittlung_; }
    void setRueckuebermittlung(Rueckuebermittlung angaben) { rueckuebermittlung_ = std::move(angaben); }

    const std::string& getTelenummer() const { return telenummer_; }
    void setTelenummer(std::string telenummer) { telenummer_ = std::move(telenummer); }

    /// The sender's own number for a value, which findings quote. Empty when there is none.
    virtual std::string getPrivateKennnummer(const rules::IIdentifier& identifier) const;
    /// A second number for one identifier throws `PrivateKennnummerFehler`; the first stays.
    void addPrivateKennnummer(const rules::IIdentifier& identifier, std::string nummer);

private:
    Rueckuebermittlung rueckuebermittlung_;
    std::string telenummer_;
    Werte privateKennnummern_;
};

/// A declaration in the dXML format, whose sender data lie below "/Vorsatz". Reading makes blocks of this kind.
class QIREErklDaten final : public QIRErklDaten {
public:
    std::string getPfad(const rules::IIdentifier& identifier) const override;
    void dump() const override;

    /// Unless `OrdNrArt` is "S", `StNr` answers the reference.
    std::string getVorsatz(Vorsatz feld) const override;
    void setVorsatz(Vorsatz feld, std::string wert) override;
};

} // namespace zaro::qir2
