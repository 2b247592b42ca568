#pragma once

#include "host/api/print/data_field.h"
#include "host/api/print/print_daten.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zaro::print2 {

/// The way of a print class to the block's values.
class TOLVAREN_API DataSetServiceZaroDataImpl : public BaseObject {
public:
    explicit DataSetServiceZaroDataImpl(plugin2::iface::IPrintDaten* printDaten) : printDaten_(printDaten) {}
    ~DataSetServiceZaroDataImpl() override;

    static constexpr std::string_view getDataSetServiceName() { return "DataSetService"; }

    /// May be null.
    plugin2::iface::IPrintDaten* getPrintDaten() const { return printDaten_; }

    /// The field that is being rendered; null between fields.
    const DataField* getCurrentDataItem() const { return current_; }
    void setCurrentDataItem(const DataField* item) { current_ = item; }

    /// The first occurrence of a field, by its path or unique name; null when that has no value.
    virtual std::unique_ptr<DataField> getDataItem(const std::string& name) const;

private:
    plugin2::iface::IPrintDaten* printDaten_;
    const DataField* current_ = nullptr;
};

/// Describes one value of the block.
TOLVAREN_API DataItemDataField makeDataItem(const plugin2::iface::IPrintDaten& daten,
                                            const plugin2::iface::IPrintIdentifier& identifier, std::string wert,
                                            std::optional<int> mzi = std::nullopt);

} // namespace zaro::print2
