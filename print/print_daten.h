/*
 * Presents one payload block to the print engine through the `IPrintDaten` interface, combining
 * values, form metadata and job parameters. Reads go through `werte()`, which picks the sorted
 * copy or the block, and metadata queries go through `findFeld`. The object holds references and a
 * pointer to what it was given, so these must outlive it. Apart from the switch for metadata, its
 * state is fixed at construction.
 */
#pragma once

#include "host/api/print/print_daten.h"
#include "plugin/base/data/daten.h"
#include "print/index_sortierung.h"

#include <optional>
#include <string>

namespace dravikrules_39_0 {
class IMetaFeld;
}

namespace zaro::qir2 {

/// Where a block stands in its print run.
struct BlockPosition {
    // The defaults describe a run with a single block, counted from 0.
    int index = 0;
    int anzahl = 1;
};

/// The view of one payload block while it is printed. It borrows all that it is given, and never changes the block:
/// where the form sorts rows by an index field, it shows a sorted copy.
class PrintDaten final : public iface::IPrintDaten {
public:
    /// Without metadata, the form has no fields.
    PrintDaten(const QIRDaten& block, BlockPosition position, const rules::IMetaDatenartVZApp* meta,
               const iface::IAuftragsParameter& parameter, std::string pdfFileName,
               const iface::IDefinitionsdaten& definitionsdaten);

    std::string getWert(const iface::IPrintIdentifier& identifier) const override;
    // The iterator points into the values of this object or its block, and must not be used after
    // they are gone.
    std::unique_ptr<iface::IPrintDatenIterator> createIterator() const override;
    std::string getIdentifierText(const iface::IPrintIdentifier& identifier) const override;

    std::string getKennzahl(const iface::IPrintIdentifier& identifier) const override;
    std::string getFeldtyp(const iface::IPrintIdentifier& identifier) const override;
    std::string getSachbereich(const iface::IPrintIdentifier& identifier) const override;
    std::string getOberflaechenwert(const std::string& name, const std::string& wert) const override;
    std::string getSonderdruck(const iface::IPrintIdentifier& identifier) const override;
    std::string getFormat(const iface::IPrintIdentifier& identifier) const override;
    int getNachkommastellen(const iface::IPrintIdentifier& identifier) const override;
    bool getErsteSeiteFeld(const iface::IPrintIdentifier& identifier) const override;
    bool isKennzahlIgnoriert(const iface::IPrintIdentifier&) const override { return false; }
    bool isFeldnameEindeutig() const override;

    const iface::IAuftragsParameter& getAuftragsParameter() const override { return parameter_; }
    const iface::IDefinitionsdaten& getDruckParameter() const override { return definitionsdaten_; }
    // Returns the block itself, so its rows have their original indices even where `getWert`
    // expects sorted ones.
    const iface::INutzdatenblock& getNutzdatenblock() const override { return block_; }

    std::unique_ptr<iface::IPrintDatenIterator> findIterator(const std::string& pfad) const override;
    bool exists(const std::string& pfad) const override { return findIterator(pfad) != nullptr; }
    std::optional<std::string> getPfadName(const std::string& name) const override;

    int getBlockIndex() const override { return position_.index; }
    int getBlockAnzahl() const override { return position_.anzahl; }
    std::string getPdfFileName() const override { return pdfFileName_; }
    // Affects Kennzahl and Sachbereich; field type, format, decimal places and display texts are
    // still read from the metadata.
    void setOhneMetadaten(bool ohneMetadaten) override { ohneMetadaten_ = ohneMetadaten; }

    static const std::string& getFeldname(const iface::IPrintIdentifier& identifier) { return identifier.getName(); }

private:
    // Decides whether a missing auxiliary field is logged as well, or just missing fields of the
    // form.
    enum class Meldung { Immer, AusserHilfsfeld };

    // Values should be read through this rather than from `block_`, or sorted and unsorted row
    // numbers get mixed.
    const QIRDaten::Werte& werte() const { return sortiert_ ? sortiert_->werte : block_.getWerte(); }
    const rules::IMetaFeld* findFeld(const std::string& name, Meldung meldung = Meldung::AusserHilfsfeld) const;
    std::string getMetaText(const iface::IPrintIdentifier& identifier, std::string_view key) const;
    // Empty when nothing is sorted, or when the row has no index value.
    std::string getVariante(const iface::IPrintIdentifier& identifier) const;

    const QIRDaten& block_;
    BlockPosition position_;
    // May be null, so it has to be tested before use.
    const rules::IMetaDatenartVZApp* meta_;
    const iface::IAuftragsParameter& parameter_;
    const iface::IDefinitionsdaten& definitionsdaten_;
    std::string pdfFileName_;
    bool ohneMetadaten_ = false;
    // Empty when the form has no group to sort; it then costs no copy of the values.
    std::optional<SortierteWerte> sortiert_;
};

} // namespace zaro::qir2
