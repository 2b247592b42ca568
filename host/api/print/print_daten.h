#pragma once

#include "host/api/auftrag.h"
#include "host/api/definitionsdaten.h"
#include "host/api/nutzdaten.h"
#include "host/api/print/object_factory.h"
#include "host/api/rueckgabe.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zaro::plugin2::iface {

/// One payload block as printing sees it. It is the module's, and lives for one `printPdf`, on that call's thread.
class TOLVAREN_API IPrintDaten {
public:
    virtual ~IPrintDaten();

    /// The empty text when there is no value.
    virtual std::string getWert(const IPrintIdentifier& identifier) const = 0;
    virtual std::unique_ptr<IPrintDatenIterator> createIterator() const = 0;
    virtual std::string getIdentifierText(const IPrintIdentifier& identifier) const = 0;

    // What the form knows about a field. All is empty for a field that it does not have.
    virtual std::string getKennzahl(const IPrintIdentifier& identifier) const = 0;
    virtual std::string getFeldtyp(const IPrintIdentifier& identifier) const = 0;
    virtual std::string getSachbereich(const IPrintIdentifier& identifier) const = 0;
    /// The display text of an enumeration value.
    virtual std::string getOberflaechenwert(const std::string& name, const std::string& wert) const = 0;
    virtual std::string getSonderdruck(const IPrintIdentifier& identifier) const = 0;
    virtual std::string getFormat(const IPrintIdentifier& identifier) const = 0;
    /// -1 for a field that is no number.
    virtual int getNachkommastellen(const IPrintIdentifier& identifier) const = 0;
    virtual bool getErsteSeiteFeld(const IPrintIdentifier& identifier) const = 0;
    virtual bool isKennzahlIgnoriert(const IPrintIdentifier& identifier) const = 0;
    virtual bool isFeldnameEindeutig() const = 0;

    virtual const IAuftragsParameter& getAuftragsParameter() const = 0;
    virtual const IDefinitionsdaten& getDruckParameter() const = 0;
    virtual const INutzdatenblock& getNutzdatenblock() const = 0;

    /// Starts at the first occurrence of the field; null when that has no value.
    virtual std::unique_ptr<IPrintDatenIterator> findIterator(const std::string& pfad) const = 0;
    virtual bool exists(const std::string& pfad) const = 0;
    /// Only forms whose field names are unique answer this.
    virtual std::optional<std::string> getPfadName(const std::string& name) const = 0;

    /// The block's position in the print run, from 0.
    virtual int getBlockIndex() const = 0;
    virtual int getBlockAnzahl() const = 0;
    /// A textual path, whose separator is "\" or "/".
    virtual std::string getPdfFileName() const = 0;

    /// While set, no field has a Kennzahl or a Sachbereich.
    virtual void setOhneMetadaten(bool ohneMetadaten) = 0;
};

/// The host's print framework. Arguments are borrowed for the call.
class TOLVAREN_API IPdfPrinter {
public:
    virtual ~IPdfPrinter();

    /// Renders the block to its PDF file, with the classes that the template names and the factory makes.
    /// Every object that it made is gone when it returns. It may throw a `std::exception`.
    virtual Rueckgabe printPdf(IAuftrag& auftrag, IPrintDaten& daten, const print2::ObjectFactory& factory,
                               std::string_view vorlage, bool mehrereBloecke) = 0;
};

} // namespace zaro::plugin2::iface
