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

    std::string unterfallart() const { return getVorsatz(Vorsatz::Unterfallart); }
    std::string ordNrArt() const { return getVorsatz(Vorsatz::OrdNrArt); }
    std::string vorgang() const { return getVorsatz(Vorsatz::Vorgang); }
    std::string StNr() const { return getVorsatz(Vorsatz::StNr); }
    std::string ID() const { return getVorsatz(Vorsatz::ID); }
    std::string IDEhefrau() const { return getVorsatz(Vorsatz::IDEhefrau); }
    std::string Zeitraum() const { return getVorsatz(Vorsatz::Zeitraum); }
    std::string Erstelldatum() const { return getVorsatz(Vorsatz::Erstelldatum); }
    std::string Erstellzeit() const { return getVorsatz(Vorsatz::Erstellzeit); }
    std::string AbsName() const { return getVorsatz(Vorsatz::AbsName); }
    std::string AbsStr() const { return getVorsatz(Vorsatz::AbsStr); }
    std::string AbsPlz() const { return getVorsatz(Vorsatz::AbsPlz); }
    std::string AbsOrt() const { return getVorsatz(Vorsatz::AbsOrt); }

    void setUnterfallart(std::string wert) { setVorsatz(Vorsatz::Unterfallart, std::move(wert)); }
    void setOrdNrArt(std::string wert) { setVorsatz(Vorsatz::OrdNrArt, std::move(wert)); }
    void setVorgang(std::string wert) { setVorsatz(Vorsatz::Vorgang, std::move(wert)); }
    void setStNr(std::string wert) { setVorsatz(Vorsatz::StNr, std::move(wert)); }
    void setID(std::string wert) { setVorsatz(Vorsatz::ID, std::move(wert)); }
    void setIDEhefrau(std::string wert) { setVorsatz(Vorsatz::IDEhefrau, std::move(wert)); }
    void setZeitraum(std::string wert) { setVorsatz(Vorsatz::Zeitraum, std::move(wert)); }
    void setErstelldatum(std::string wert) { setVorsatz(Vorsatz::Erstelldatum, std::move(wert)); }
    void setErstellzeit(std::string wert) { setVorsatz(Vorsatz::Erstellzeit, std::move(wert)); }
    void setAbsName(std::string wert) { setVorsatz(Vorsatz::AbsName, std::move(wert)); }
    void setAbsStr(std::string wert) { setVorsatz(Vorsatz::AbsStr, std::move(wert)); }
    void setAbsPlz(std::string wert) { setVorsatz(Vorsatz::AbsPlz, std::move(wert)); }
    void setAbsOrt(std::string wert) { setVorsatz(Vorsatz::AbsOrt, std::move(wert)); }

    const Rueckuebermittlung& getRueckuebermittlung() const { return rueckuebermittlung_; }
    void setRueckuebermittlung(Rueckuebermittlung angaben) { rueckuebermittlung_ = std::move(angaben); }
    const std::string& getCopyright() const { return rueckuebermittlung_.copyright; }
    const std::string& getBescheid() const { return rueckuebermittlung_.bescheid; }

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
