/*
 * Connects one form's print classes and template with the shared print driver. printAuftrag
 * fetches the template, fills a fresh object factory with the classes that templates can name, and
 * passes both on together with the printer and the metadata. It owns the template text and the
 * factory for the length of the call, while the driver only refers to them.
 */
#include "print/ust_t93_print.h"

#include "plugin/base/host/log.h"
#include "print/attendants/block_variable_attendant.h"
#include "print/attendants/iterator_attendants.h"
#include "print/attendants/property_publisher_attendant.h"
#include "print/bearbeitungshinweis.h"
#include "print/expressions/bedingungen.h"
#include "print/fixations/ust_t93_vorbereitung.h"

namespace zaro::ustt93 {

// The strings are the link to the templates, so when a class is renamed its string has to stay as
// it is unless the templates change as well.
void registerPrintClasses(print2::ObjectFactory& factory)
{
    using namespace print2;
    factory.registerClass<PropertyPublisherAttendant>("PropertyPublisherAttendant");
    factory.registerClass<UStT93GenericIteratorAttendant>("UStT93GenericIteratorAttendant");
    factory.registerClass<ErklIteratorAttendant>("ErklIteratorAttendant");
    factory.registerClass<UStT93Vorbereitung>("UStT93Vorbereitung");
    factory.registerClass<XMLHaruDruckUStT93Bearbeitungshinweis>("XMLHaruDruckUStT93Bearbeitungshinweis");
    factory.registerClass<Bedingung_nichtFuerFABestimmt>("Bedingung_nichtFuerFABestimmt");
    factory.registerClass<Bedingung_hatKennzahl_istSachbereichswechsel>("Bedingung_hatKennzahl_istSachbereichswechsel");
    factory.registerClass<Bedingung_hatKennzahl_istErstesFeld>("Bedingung_hatKennzahl_istErstesFeld");
    factory.registerClass<Bedingung_hatKennzahl_keinSachbereichswechsel>(
        "Bedingung_hatKennzahl_keinSachbereichswechsel");
    factory.registerClass<Bedingung_hatMZI_1>("Bedingung_hatMZI_1");
    factory.registerClass<Bedingung_hatMZI_1_istSachbereichswechsel>("Bedingung_hatMZI_1_istSachbereichswechsel");
    factory.registerClass<Bedingung_hatUSB>("Bedingung_hatUSB");
    factory.registerClass<Bedingung_hatUSB_hatKennzahl>("Bedingung_hatUSB_hatKennzahl");
    factory.registerClass<Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel>(
        "Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel");
    factory.registerClass<Bedingung_mitSendAuthVersendet>("Bedingung_mitSendAuthVersendet");
    factory.registerClass<Bedingung_istFZDoderKEeU>("Bedingung_istFZDoderKEeU");
    factory.registerClass<BlockVariableAttendant>("BlockVariableAttendant");
}

iface::Rueckgabe printAuftrag(iface::IServiceKontext* context, iface::IAuftrag& auftrag,
                              const iface::IDefinitionsdaten& definitionsdaten, iface::IPdfPrinter& printer,
                              const rules::IMetaDatenartVZApp& meta, const tolvaren::platform::Compressed& druckvorlage)
{
    const std::optional<std::string> vorlage = qir2::PrintUtils::getPageDescription(context, druckvorlage);
    // An external template is returned before anything is inflated, so this failure can only come
    // from the embedded one.
    if (!vorlage) {
        qir2::logError("Die eingebettete Druckvorlage konnte nicht entpackt werden");
        return iface::Rueckgabe::AllgemeinerFehler;
    }
    print2::ObjectFactory factory;
    registerPrintClasses(factory);
    // Druckmittel holds a reference to factory and a view of the text in vorlage, so both locals
    // must live until printNutzdaten returns. The braces fill its members in the order of their
    // declaration, and false asks for all blocks, not just the first.
    return qir2::PrintUtils::printNutzdaten(auftrag, {printer, factory, definitionsdaten, *vorlage, &meta}, false);
}

} // namespace zaro::ustt93
