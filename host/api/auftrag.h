#pragma once

#include "host/api/nutzdaten.h"
#include "host/api/visibility.h"

#include <memory>
#include <string>
#include <string_view>

// The request is the host's. The module borrows it for one service operation, and calls it on that thread only.
namespace zaro::plugin2::iface {

/// What the host asks for, and where the module leaves the recipient of the transfer.
class TOLVAREN_API IAuftragsParameter {
public:
    virtual ~IAuftragsParameter();

    // The transmission
    virtual std::string getDateiname() const = 0;
    /// YYYYMMDDhhmmss; empty before the transmission.
    virtual std::string getUebermittlungszeitpunkt() const = 0;
    /// The number of the software's maker.
    virtual std::string getHerstellerId() const = 0;
    virtual std::string getTestmerker() const = 0;
    virtual std::string getHashcode() const = 0;
    virtual std::string getVersandart() const = 0;
    virtual bool isAuthentifiziert() const = 0;
    virtual bool isTestfall() const = 0;
    virtual void setEmpfaengerId(std::string id) = 0;
    virtual void setEmpfaenger(std::string empfaenger) = 0;

    // The check and its result document
    virtual bool isTeilpruefung() const = 0;
    /// These two also choose the rules: with hints but without errors, no error rule runs, so success proves nothing.
    virtual bool isFehlerAusgeben() const = 0;
    virtual bool isHinweiseAusgeben() const = 0;
    virtual bool isTelenummerAusgeben() const = 0;
    virtual bool isOrdnungsbegriffAusgeben() const = 0;

    // Printing
    virtual bool isDruckAngefordert() const = 0;
    virtual bool isVorschau() const = 0;
    virtual bool isOhneDokumentTyp() const = 0;
    virtual std::string getPdfDateiname() const = 0;
    virtual std::string getFusstext() const = 0;
};

/// One declaration on its way through reading, processing, transforming and printing.
class TOLVAREN_API IAuftrag {
public:
    virtual ~IAuftrag();

    /// The envelope as UTF-8 XML. It must stay in place and unchanged while the request lives.
    virtual std::string_view getEingabe() const = 0;

    /// Lives as long as the request.
    virtual IAuftragsParameter& getParameter() = 0;

    /// What `setNutzdaten` was given, which stays the request's; null before that.
    virtual INutzdaten* getNutzdaten() = 0;
    /// The list must be destroyed before the module is unloaded.
    virtual void setNutzdaten(std::unique_ptr<INutzdaten> nutzdaten) = 0;

    /// Where `DatenTeil` lies within the input.
    virtual void setDatenTeil(std::string_view datenTeil) = 0;
    virtual void setTransferdaten(std::string transferdaten) = 0;
};

} // namespace zaro::plugin2::iface
