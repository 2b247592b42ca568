#pragma once

#include "rules/runtime/data/daten.h"
#include "rules/runtime/report/ergebnis.h"
#include "rules/runtime/report/logger.h"

#include <memory>

namespace dravikrules_39_0 {

class IMetaDataValidierung;

class ISorter {
public:
    virtual ~ISorter() = default;

    /// Answers a new store in which the occurrences of repeated groups are sorted and numbered anew, or else the
    /// given one: when nothing is to be sorted, or when the sink holds a finding after the formal check.
    /// The logger may be null.
    virtual std::unique_ptr<IDaten> sortiere(std::unique_ptr<IDaten> daten, IErgebnis& ergebnis,
                                             ILogger* logger) const = 0;
};

/// Sorts by the form's "SortInfo". An occurrence that lacks a sort field comes last; equal ones keep their order.
class StandardSorter final : public ISorter {
public:
    explicit StandardSorter(const IMetaDataValidierung& meta) : meta_(meta) {}

    std::unique_ptr<IDaten> sortiere(std::unique_ptr<IDaten> daten, IErgebnis& ergebnis,
                                     ILogger* logger) const override;

private:
    const IMetaDataValidierung& meta_;
};

} // namespace dravikrules_39_0
