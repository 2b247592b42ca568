/*
 * Serves print data from memory, so that tests can print without a real declaration. A test fills
 * werte, and the printer walks them through an Iterator in the order in which they are stored. The
 * object is its own data block as well. Lookups by identifier or name give fixed, mostly empty
 * answers, so values reach the printer only through the iterator.
 */
#pragma once

#include "host/api/print/print_daten.h"
#include "tests/support/fake_host.h"

#include <string>
#include <vector>

namespace tolvaren::test {

/// A block of plain texts, without a form. The values must be sorted as a module sorts them.
struct FakePrintDaten final : iface::IPrintDaten, iface::INutzdatenblock {
    struct Wert final : iface::IPrintIdentifier {
        Wert(std::string name, std::vector<long> tupel, std::string inhalt, int usb = -2)
            : pfad(std::move(name)), indizes(std::move(tupel)), text(std::move(inhalt)), untersachbereich(usb)
        {}
        const std::string& getName() const override { return pfad; }
        std::span<const long> getIndizes() const override { return indizes; }
        int getUntersachbereich() const override { return untersachbereich; }
        // The variant is the path itself, so getName and getVariante never differ.
        const std::string& getVariante() const override { return pfad; }

        std::string pfad;
        std::vector<long> indizes;
        std::string text;
        int untersachbereich;
    };

    struct Iterator final : iface::IPrintDatenIterator {
        // Holds only a view of the values. Adding to werte or destroying the fake while an
        // iterator is in use leaves it dangling.
        explicit Iterator(std::span<const Wert> alle) : rest(alle) {}
        bool hasNext() const override { return !rest.empty(); }
        // Needs hasNext() to be true, as do getIdentifier and getWert: taking the front of an
        // empty span is undefined.
        void next() override { rest = rest.subspan(1); }
        const Wert& getIdentifier() const override { return rest.front(); }
        const std::string& getWert() const override { return rest.front().text; }

        std::span<const Wert> rest;
    };

    using Id = const iface::IPrintIdentifier&;
    using Position = std::unique_ptr<iface::IPrintDatenIterator>;

    // Each iterator starts again at the first value, independent of others.
    Position createIterator() const override { return std::make_unique<Iterator>(werte); }
    const iface::IAuftragsParameter& getAuftragsParameter() const override { return parameter; }
    std::string getPdfFileName() const override { return pdfFileName; }
    std::string getFeldtyp(Id) const override { return "String"; }

    std::string getWert(Id) const override { return {}; }
    std::string getIdentifierText(Id) const override { return {}; }
    std::string getKennzahl(Id) const override { return {}; }
    std::string getSachbereich(Id) const override { return {}; }
    std::string getOberflaechenwert(const std::string&, const std::string&) const override { return {}; }
    std::string getSonderdruck(Id) const override { return {}; }
    std::string getFormat(Id) const override { return {}; }
    int getNachkommastellen(Id) const override { return -1; }
    bool getErsteSeiteFeld(Id) const override { return false; }
    bool isKennzahlIgnoriert(Id) const override { return false; }
    bool isFeldnameEindeutig() const override { return false; }
    const iface::IDefinitionsdaten& getDruckParameter() const override { return definitionsdaten; }
    const iface::INutzdatenblock& getNutzdatenblock() const override { return *this; }
    // Returns a reference, so it needs a string that outlives the call; the file name serves for
    // that.
    const std::string& getNutzdatenTicket() const override { return pdfFileName; }
    // Null whatever the name, in line with exists, which denies each name.
    Position findIterator(const std::string&) const override { return nullptr; }
    bool exists(const std::string&) const override { return false; }
    std::optional<std::string> getPfadName(const std::string&) const override { return {}; }
    int getBlockIndex() const override { return 0; }
    int getBlockAnzahl() const override { return 1; }
    void setOhneMetadaten(bool) override {}

    // Nothing here sorts or checks them; the order given by the test is the order printed from.
    std::vector<Wert> werte;
    std::string pdfFileName;
    FakeParameter parameter;
    FakeDefinitionsdaten definitionsdaten;
};

} // namespace tolvaren::test
