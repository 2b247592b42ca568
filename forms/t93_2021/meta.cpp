/*
 * Builds the form's single model from its tables and answers questions about it. The constructor
 * creates `datenart_` and then fits it with writer, reader, additional field checks and permitted
 * characters; after that it is reachable only as const through `getInstance`. The member getters
 * forward to `datenart_`, while `getInfo` reads the tables directly.
 */
#include "forms/t93_2021/meta.h"

#include "forms/t93_2021/tables/additiv_pflichtfelder.h"
#include "forms/t93_2021/tables/tabellen.h"
#include "rules/runtime/dxml/dxml_reader.h"
#include "rules/runtime/dxml/dxml_writer.h"

#include <stdexcept>
#include <utility>

namespace zaro_t93_2021 {

using namespace dravikrules_39_0;

Meta_zaro_t93_2021::Meta_zaro_t93_2021() : datenart_(getTabellen())
{
    // A reference into `datenart_`, so what is set through it changes the model itself.
    IMetaDataValidierung& validierung = datenart_.getMetaDataValidierung();
    datenart_.setXMLWriter(std::make_unique<DXMLWriter>(datenart_));
    datenart_.setXMLReader(std::make_unique<DXMLReader>());
    datenart_.setAdditivPflichtfelder(erzeugeAdditivPflichtfelder(validierung));
    validierung.setErlaubteZeichen(ErlaubteZeichen);
}

const Meta_zaro_t93_2021& Meta_zaro_t93_2021::getInstance()
{
    // The language initialises this once even if several threads arrive together; if the
    // constructor throws, the next call tries again.
    static const Meta_zaro_t93_2021 instanz;
    return instanz;
}

boost::any Meta_zaro_t93_2021::getInfo(std::string_view schluessel)
{
    const DatenartBeschreibung& datenart = getTabellen().datenart;
    // The stored type is part of the answer, since `any_cast` needs an exact match: texts are
    // `std::string`, and so is the year, 2021 becoming "2021". An empty `appVersion` or a missing
    // `maxAnzahlUSB` gives an empty `any`, unlike an unknown key, which throws.
    const std::pair<std::string_view, boost::any> antworten[] = {
        {KEY_Datenart, std::string(datenart.datenart)},
        {KEY_LangName, std::string(datenart.langName)},
        {KEY_AppVersion, datenart.appVersion.empty() ? boost::any() : std::string(datenart.appVersion)},
        {KEY_Version, std::string(datenart.version)},
        {KEY_Anwendung, std::string(datenart.anwendung)},
        {KEY_BranchUrsprung, std::string(datenart.branchUrsprung)},
        {KEY_DRVersion, std::string(datenart.drVersion)},
        {KEY_Dezimaltrenner, datenart.dezimaltrenner},
        {KEY_VZbasiert, datenart.vzBasiert},
        {KEY_MaxAnzahlUSB, datenart.maxAnzahlUSB ? *datenart.maxAnzahlUSB : boost::any()},
        {KEY_DRServletname, std::string(datenart.drServletname)},
        {KEY_DRHostname, std::string(datenart.drHostname)},
        {KEY_Feldnamen_Eindeutig, datenart.feldnamenEindeutig},
        {KEY_MitOberflaeche, datenart.mitOberflaeche},
        {KEY_Teilgenerierung, datenart.teilgenerierung},
        {KEY_Jahressteuer, datenart.jahressteuer},
        {KEY_VZ, std::to_string(datenart.vz)},
    };
    for (const auto& [name, antwort] : antworten) {
        if (name == schluessel) {
            return antwort;
        }
    }
    throw std::runtime_error("Der Schlüssel wird nicht unterstützt!");
}

boost::any Meta_zaro_t93_2021::getWertParams(std::string_view schluessel, const MetaParameter& parameter) const
{
    return datenart_.getWertParams(schluessel, parameter);
}

const IMetaDataValidierung& Meta_zaro_t93_2021::getMetaDataValidierung() const
{
    return datenart_.getMetaDataValidierung();
}

} // namespace zaro_t93_2021
