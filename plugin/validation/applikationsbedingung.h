#pragma once

#include "host/api/auftrag.h"
#include "plugin/base/data/daten.h"
#include "plugin/base/host/processing_context.h"
#include "rules/runtime/report/ergebnis.h"
#include "rules/runtime/run/applikations_bed.h"

namespace zaro::qir2 {

/// The base of conditions that rules ask by name, and that only the module can decide.
/// Its getters answer null before the first rule check, and their answers are valid during one only.
class QirApplikationsbedingung : public rules::IApplikationsBed {
public:
    void setKontext(const iface::IAuftragsParameter& parameter, QIRDaten& block, const ProcessingContext& context,
                    rules::IErgebnis& ergebnis)
    {
        parameter_ = &parameter;
        block_ = &block;
        context_ = &context;
        ergebnis_ = &ergebnis;
    }

    const iface::IAuftragsParameter* getParameter() const { return parameter_; }
    QIRDaten* getBlock() const { return block_; }
    const ProcessingContext* getContext() const { return context_; }
    rules::IErgebnis* getErgebnis() const { return ergebnis_; }

private:
    const iface::IAuftragsParameter* parameter_ = nullptr;
    QIRDaten* block_ = nullptr;
    const ProcessingContext* context_ = nullptr;
    rules::IErgebnis* ergebnis_ = nullptr;
};

} // namespace zaro::qir2
