#include "plugin/base/data/nutzdaten_liste.h"

#include "plugin/base/host/log.h"

namespace zaro::qir2 {

void QIRNutzdatenListe::dump() const
{
    logInfo("QIRNutzdatenListe  Nutzdatenliste mit ", size(), " Nutzdatensaetzen:");
    for (std::size_t i = 0; i < size(); ++i) {
        logDetail("QIRNutzdatenListe  - ", i + 1, ". Nutzdatensatz:");
        at(i).dump();
    }
}

QIRNutzdatenListe* findNutzdatenListe(iface::IAuftrag& auftrag)
{
    return dynamic_cast<QIRNutzdatenListe*>(auftrag.getNutzdaten());
}

QIRNutzdatenListe* expectNutzdatenListe(iface::IAuftrag& auftrag)
{
    QIRNutzdatenListe* liste = findNutzdatenListe(auftrag);
    if (liste == nullptr) {
        logError(NutzdatenInkonsistent);
    }
    return liste;
}

} // namespace zaro::qir2
