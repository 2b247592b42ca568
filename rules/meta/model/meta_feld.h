#pragma once

#include "rules/meta/model/formmodell.h"
#include "rules/meta/model/meta_entity.h"

namespace dravikrules_39_0 {

class KonvertierungsInformation;

class MetaFeld final : public LazyEntity<IMetaFeld> {
public:
    /// What "SbKz" holds: the subject area and the code number of each occurrence that has them.
    using SbKzTabelle = std::map<std::vector<long>, std::pair<std::string, std::string>>;

    MetaFeld(const Formmodell& modell, const FeldInfo& info);

    const std::string& getName() const override { return name_; }
    const FeldInfo& getInfo() const override { return info_; }
    const boost::any& getWert(std::string_view schluessel) const override;
    boost::any getWertParams(std::string_view schluessel, const MetaParameter& parameter) const override;
    std::string getSbKz(IndexSpan indizes, std::string_view anfrage) const override;
    std::string getSbKzZusatz(IndexSpan indizes, std::string_view anfrage) const override;
    std::string convert(std::string_view wert, const DarstellungsInformation* darstellung, Richtung richtung,
                        const IDefdatenSteuernummer* defdaten) const override;

    /// The section that holds the field; null in a source data kind.
    const IMetaContainer* getHauptContainer() const { return entityVon(info_.abschnitt); }
    /// The tax year; 2000 for a data kind that has none.
    int getVZZahl() const;

    /// Whether the key asks about the field's format.
    static bool istFormatSchluessel(std::string_view schluessel);

private:
    // meta_feld.cpp: the keys and the code numbers.
    void beschreibe(MetaEntity& werte) const override;
    void beschreibeFormat(MetaEntity& werte) const;
    const FeldInfo* getSbKzIndexFeld() const;
    bool pruefeSbKzAnfrage(IndexSpan indizes, std::string_view anfrage) const;
    std::vector<long> bildeSbKzSchluessel(IndexSpan indizes, std::string_view anfrage) const;
    const SbKzBeschreibung* findeSbKz(IndexSpan indizes, std::string_view anfrage) const;

    // meta_feld_werte.cpp: the questions about one value.
    boost::any validiere(const MetaParameter& parameter) const;
    boost::any transformiere(const MetaParameter& parameter) const;
    boost::any getLaenge(std::string_view schluessel, const MetaParameter& parameter) const;
    std::string transformiereWert(const std::string& wert, const IMetaFeld& ziel, std::string_view art,
                                  std::string parameter, bool negativZuNull) const;
    int getLaengeFuerDarstellung(const DarstellungsInformation& darstellung, std::string_view schluessel) const;
    std::optional<std::string> pruefeEinzelwert(std::string_view wert, const IIdentifier& identifier,
                                                const KonvertierungsInformation& konvertierung,
                                                const IDefdatenSteuernummer* defdaten) const;
    KonvertierungsInformation erzeugeKonvertierungsInformation(const DarstellungsInformation* darstellung) const;
    bool brauchtDefinitionsdaten() const;

    const Formmodell& modell_;
    const FeldInfo& info_;
    std::string name_;
};

/// Whether the field's "Validierung" accepts the value, or cannot decide without definition data.
bool istGueltigFuerZielfeld(const IMetaFeld& feld, const std::string& wert, const IDefdatenSteuernummer* defdaten);

} // namespace dravikrules_39_0
