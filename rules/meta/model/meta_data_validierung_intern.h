#pragma once

#include "rules/meta/model/meta_data_validierung.h"

namespace dravikrules_39_0 {

/// The validation view over a typed model, which must outlive it.
class MetaDataValidierungIntern final : public IMetaDataValidierung {
public:
    /// Throws `std::out_of_range` when the year for completing dates lies outside 1400 to 9999.
    explicit MetaDataValidierungIntern(const Formmodell& modell);

    const Formmodell& getModell() const override { return modell_; }
    void setErlaubteZeichen(std::u16string_view zeichen) override;
    const ZeichenMenge& getErlaubteZeichen() const override { return erlaubteZeichen_; }
    const std::string& getAnwendung() const override { return anwendung_; }
    const std::string& getDatenart() const override { return datenart_; }
    const std::string& getVersion() const override { return version_; }
    const std::string& getAppVersion() const override;
    const std::string& getVZ() const override;
    int getVZZahl() const override;
    DatumZeit getVZFuerDatumsErgaenzung() const override { return datumsErgaenzung_; }
    bool istVZbasiert() const override { return modell_.getDatenart().vzBasiert; }
    char getDezimaltrenner() const override { return modell_.getDatenart().dezimaltrenner; }
    bool istQuelldatenart() const override { return modell_.getDatenart().quelldatenart; }
    bool hatEindeutigeFeldnamen() const override { return modell_.getDatenart().feldnamenEindeutig; }
    bool hatIndexFields() const override { return modell_.hatIndexFelder(); }
    const std::vector<std::string>& getUSBIndexFelder() const override { return usbIndexFelder_; }
    const SortInfo& getSortInfo() const override { return sortInfo_; }
    bool istFeld(std::string_view name) const override;
    bool istFeldEindeutig(std::string_view uniqueName) const override;
    bool istContainer(std::string_view pfad) const override;
    bool istIndexField(std::string_view uniqueName) const override;
    bool istExplicitlyMandatory(std::string_view name) const override;
    const std::string& getPfadName(std::string_view uniqueName) const override;
    const std::string& getUniqueName(std::string_view name) const override;
    const IMetaFeld* getFeld(std::string_view name) const override;
    int getValidierung(std::string_view uniqueName) const override;
    const std::vector<long>& getMaxIndices(const IMetaEntity& entity) const override;
    const std::vector<long>& getFeldMaxIndices(std::string_view uniqueName) const override;
    const std::vector<long>& getContainerMaxIndices(std::string_view pfad) const override;
    const std::vector<const IMetaFeld*>* getIndexFields(std::string_view pfad) const override;
    int getMaxUSB(std::string_view uniqueName) const override;
    int getMaxZeile(std::string_view uniqueName) const override;
    const IFormatDefinition* getFormatDefinition(std::string_view uniqueName) const override;
    std::set<std::string> getFeldNamen(std::string_view pfad) const override;
    std::set<std::string> getContainerNamen(std::string_view pfad) const override;
    std::set<std::string> getUnterelemente(std::string_view pfad) const override;
    const std::vector<RtInternalIdentifier>& getReferenzierteFeldIdentifier(std::string_view regel) const override;

private:
    const FeldInfo& verlangeFeld(std::string_view uniqueName) const;
    const ContainerInfo& verlangeContainer(std::string_view pfad) const;

    const Formmodell& modell_;
    std::string anwendung_;
    std::string datenart_;
    std::string version_;
    std::string appVersion_;
    std::string vz_;
    DatumZeit datumsErgaenzung_;
    std::vector<std::string> usbIndexFelder_;
    SortInfo sortInfo_;
    ZeichenMenge erlaubteZeichen_;
};

} // namespace dravikrules_39_0
