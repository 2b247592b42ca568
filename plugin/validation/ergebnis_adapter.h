#pragma once

#include "host/api/auftrag.h"
#include "plugin/base/data/daten.h"
#include "plugin/ergebnis/verarbeitungs_ergebnis.h"
#include "rules/runtime/report/ergebnis.h"

namespace zaro::qir2 {

/// Turns the rule engine's findings about one block into entries of the result.
class QirErgebnisAdapter final : public rules::IErgebnis {
public:
    QirErgebnisAdapter(const iface::IAuftragsParameter& parameter, const QIRDaten& block,
                       const rules::IMetaDatenartVZApp& meta, VerarbeitungsErgebnis& ergebnis);

    void addHinweis(const rules::Meldung& meldung) override;
    /// In a test case, a test identification number is no error.
    void addFehler(const rules::Meldung& meldung) override;

    // The same, for a finding in its parts. The referenced fields take no part in an entry.
    void addHinweis(std::string_view regelName, std::string_view meldungsId, const rules::IIdentifier& identifier,
                    std::span<const rules::RtExternalIdentifier> felder, std::string_view text,
                    rules::Kategorie kategorie)
    {
        addHinweis({regelName, meldungsId, identifier, text, kategorie, felder});
    }
    void addFehler(std::string_view regelName, std::string_view meldungsId, const rules::IIdentifier& identifier,
                   std::span<const rules::RtExternalIdentifier> felder, std::string_view text,
                   rules::Kategorie kategorie)
    {
        addFehler({regelName, meldungsId, identifier, text, kategorie, felder});
    }

    /// Errors only.
    int getAnzahl(rules::Kategorie kategorie) const override;
    int getAnzahlHinweise() const { return hinweise_; }

private:
    ErgebnisEintrag toEintrag(const rules::Meldung& meldung) const;

    bool shortNames_;
    bool testfall_;
    const QIRDaten& block_;
    VerarbeitungsErgebnis& ergebnis_;
    int hinweise_ = 0;
    int auslassungsFehler_ = 0;
    int wertFehler_ = 0;
};

} // namespace zaro::qir2
