#pragma once

#include "plugin/base/host/processing_context.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zaro::qir2 {

/// One error or hint, as the result document shows it.
struct ErgebnisEintrag {
    std::string nutzdatenticket;
    std::string feldidentifikator;
    std::string mehrfachzeilenindex;
    std::string lfdNrVordruck;
    std::string untersachbereich;
    std::string privateKennnummer;
    std::string regelName;
    std::string fachlicheId; ///< `FachlicheFehlerId` or `FachlicheHinweisId`.
    std::string text;

    bool operator==(const ErgebnisEintrag&) const = default;
};

/// What one processing call finds and generates. Findings keep the order in which they were added.
class VerarbeitungsErgebnis {
public:
    void addFehlerEintrag(ErgebnisEintrag eintrag) { fehler_.push_back(std::move(eintrag)); }
    void addHinweisEintrag(ErgebnisEintrag eintrag) { hinweise_.push_back(std::move(eintrag)); }

    /// An error about the block as a whole.
    void addFehler(std::string_view ticket, int nummer, std::string text);
    /// The same, with the host's text for the number.
    void addRegelFehler(std::string_view ticket, iface::RegelFehlerNummer nummer, const ProcessingContext& context);

    const std::vector<ErgebnisEintrag>& getFehler() const { return fehler_; }
    const std::vector<ErgebnisEintrag>& getHinweise() const { return hinweise_; }

    const std::string& getTelenummer() const { return telenummer_; }
    void setTelenummer(std::string telenummer) { telenummer_ = std::move(telenummer); }

    const std::string& getOrdnungsbegriff() const { return ordnungsbegriff_; }
    void setOrdnungsbegriff(std::string ordnungsbegriff) { ordnungsbegriff_ = std::move(ordnungsbegriff); }

    /// A message for the host, beside the result document.
    const std::string& getText() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

private:
    std::vector<ErgebnisEintrag> fehler_;
    std::vector<ErgebnisEintrag> hinweise_;
    std::string telenummer_;
    std::string ordnungsbegriff_;
    std::string text_;
};

} // namespace zaro::qir2
