#pragma once

#include "plugin/steps/anreichern.h"

namespace zaro::ustt93 {

/// The reference of this form: tax office (4), name code (4), the end of the postcode (2), tele number (3).
class UStT93Ordnungsmerkmal final : public qir2::IOrdnungsbegriff {
public:
    explicit UStT93Ordnungsmerkmal(const rules::IMetaDatenartVZApp& meta) : meta_(meta) {}

    std::string erzeuge(const iface::IAuftragsParameter& parameter, const qir2::QIRErklDaten& block,
                        const qir2::ProcessingContext& context) const override;

    /// The consonants of a name without its legal form, filled up with its vowels from the last, and then with "X".
    static std::string namensKuerzel(std::string_view name, std::size_t length);

private:
    const rules::IMetaDatenartVZApp& meta_;
};

} // namespace zaro::ustt93
