#pragma once

#include "rules/runtime/report/ergebnis.h"
#include "rules/runtime/run/applikations_bed.h"

namespace dravikrules_39_0 {

class IMetaDataValidierung;
struct ValidierungsModus;

/// Lives around one validation call. While the debug level is on, it records the call's findings and at its end,
/// also when the call throws, logs the whole call as one `Testfall` document. Otherwise it costs nothing.
class TestfallAufruf {
public:
    /// Borrows everything. `felder` are those of a partial check; null stands for a full one.
    TestfallAufruf(const IDaten& daten, const IdentifierMenge* felder, const ApplikationsBedingungen& bedingungen,
                   IErgebnis& ergebnis, const ValidierungsModus& modus, ILogger& logger,
                   const IMetaDataValidierung& meta);
    ~TestfallAufruf();
    TestfallAufruf(const TestfallAufruf&) = delete;
    TestfallAufruf& operator=(const TestfallAufruf&) = delete;

    /// The sink for the call. All that it is given reaches the caller's.
    IErgebnis& getErgebnis() { return debug_ ? protokoll_ : ergebnis_; }

private:
    void schreibeTestfall() const;
    std::string aufrufElemente() const;

    const IDaten& daten_;
    const IdentifierMenge* felder_;
    const ApplikationsBedingungen& bedingungen_;
    IErgebnis& ergebnis_;
    const ValidierungsModus& modus_;
    ILogger& logger_;
    const IMetaDataValidierung& meta_;
    ErgebnisWrapper protokoll_;
    bool debug_;
};

} // namespace dravikrules_39_0
