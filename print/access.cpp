#include "print/access.h"

#include "plugin/base/host/log.h"

namespace zaro::print2 {

FormatStateVariables* findLocalVariables(const FormatState& state)
{
    FormatStateVariables* local = state.getVariables(Scope::Local);
    if (local == nullptr) {
        qir2::logError("Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch");
    }
    return local;
}

const DataItemDataField* asDataItem(const DataField& feld)
{
    const auto* item = dynamic_cast<const DataItemDataField*>(&feld);
    if (item == nullptr) {
        qir2::logError("Fehler: aufruf mit DataField, das keine DataItem ist! "
                       "Dieser Iterator kann nur mit dem neuen Data API benutzt werden!");
    }
    return item;
}

plugin2::iface::IPrintDaten* findPrintDaten(const DataSetServiceZaroDataImpl& service)
{
    if (service.getPrintDaten() == nullptr) {
        qir2::logError(
            "Keine Steuerfalldaten vorhanden. Besteht eine ZaroData Anbindung? Klasse nicht funktionsfaehig!");
    }
    return service.getPrintDaten();
}

std::optional<std::string> findWert(const DataSetServiceZaroDataImpl& service, const std::string& name)
{
    const std::unique_ptr<DataField> item = name.empty() ? nullptr : service.getDataItem(name);
    return item ? std::optional(item->wert) : std::nullopt;
}

} // namespace zaro::print2
