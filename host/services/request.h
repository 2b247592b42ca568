#pragma once

#include "host/api/auftrag.h"

#include <memory>
#include <string>
#include <utility>

namespace tolvaren::host {

namespace iface = zaro::plugin2::iface;

/// What a request asks for. Errors are always asked for: without them the module runs no error rule.
struct Parameters {
    bool authenticated = true;
    std::string testMarker; ///< Empty, "0" and "000000000" stand for a real case.
    std::string makerId;
    std::string transmittedAt; ///< YYYYMMDDhhmmss; empty before the transmission.
    std::string transmissionKind;
    std::string hashCode;
    std::string fileName;

    bool partial = false;
    bool hints = true;
    bool teleNumber = true;
    bool reference = true;

    std::string pdfFile; ///< Empty: nothing is printed.
    bool preview = false;
    bool documentType = true;
    std::string footer;
};

/// One declaration with its parameters, and all that the module leaves with it. It borrows the input.
class Request final : public iface::IAuftrag, private iface::IAuftragsParameter {
public:
    explicit Request(std::string_view input, Parameters parameters = {})
        : input_(input), parameters_(std::move(parameters))
    {}

    std::string_view getEingabe() const override { return input_; }
    iface::IAuftragsParameter& getParameter() override { return *this; }
    iface::INutzdaten* getNutzdaten() override { return payload_.get(); }
    void setNutzdaten(std::unique_ptr<iface::INutzdaten> nutzdaten) override { payload_ = std::move(nutzdaten); }
    void setTransferdaten(std::string transferdaten) override { transfer_ = std::move(transferdaten); }

    const std::string& transfer() const { return transfer_; }

private:
    // Only a host that transmits needs the data part and the recipient of the transfer.
    void setDatenTeil(std::string_view) override {}
    void setEmpfaengerId(std::string) override {}
    void setEmpfaenger(std::string) override {}

    std::string getDateiname() const override { return parameters_.fileName; }
    std::string getUebermittlungszeitpunkt() const override { return parameters_.transmittedAt; }
    std::string getHerstellerId() const override { return parameters_.makerId; }
    std::string getTestmerker() const override { return parameters_.testMarker; }
    std::string getHashcode() const override { return parameters_.hashCode; }
    std::string getVersandart() const override { return parameters_.transmissionKind; }
    bool isAuthentifiziert() const override { return parameters_.authenticated; }
    bool isTestfall() const override
    {
        return !parameters_.testMarker.empty() && parameters_.testMarker != "0" &&
               parameters_.testMarker != "000000000";
    }

    bool isTeilpruefung() const override { return parameters_.partial; }
    bool isFehlerAusgeben() const override { return true; }
    bool isHinweiseAusgeben() const override { return parameters_.hints; }
    bool isTelenummerAusgeben() const override { return parameters_.teleNumber; }
    bool isOrdnungsbegriffAusgeben() const override { return parameters_.reference; }

    bool isDruckAngefordert() const override { return !parameters_.pdfFile.empty(); }
    bool isVorschau() const override { return parameters_.preview; }
    bool isOhneDokumentTyp() const override { return !parameters_.documentType; }
    std::string getPdfDateiname() const override { return parameters_.pdfFile; }
    std::string getFusstext() const override { return parameters_.footer; }

    std::string_view input_;
    Parameters parameters_;
    std::unique_ptr<iface::INutzdaten> payload_;
    std::string transfer_;
};

} // namespace tolvaren::host
