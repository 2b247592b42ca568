/*
 * Offers sum, maximum and minimum as interchangeable ways to fold values one at a time into the
 * result so far. Besides the folding, each tells in which direction a missing value could still
 * move the result. The classes hold no state, so one object can serve many aggregates.
 */
#pragma once

#include "rules/runtime/values/qir_rational_number.h"

namespace dravikrules_39_0::BedingungsOperatorHelper {

/// One way of folding the values of repeated fields into an aggregate.
class Combiner {
public:
    virtual ~Combiner() = default;

    // `erster` marks the first value, for which maximum and minimum ignore `bisher`. Otherwise a
    // start value of 0 would win over -5 and -3 in a maximum.
    virtual QIRRationalNumber kombiniere(const QIRRationalNumber& bisher, const QIRRationalNumber& wert,
                                         bool erster) const = 0;
    virtual bool kannFehlendesVergroessern() const = 0;

    /// `kannNegativSein` is false only for a field whose number format allows no sign.
    virtual bool kannFehlendesVerkleinern(bool kannNegativSein) const = 0;
};

class SummeCombiner final : public Combiner {
public:
    QIRRationalNumber kombiniere(const QIRRationalNumber& bisher, const QIRRationalNumber& wert, bool) const override
    {
        // Adds `bisher` even for the first value, so a plain sum has to start from 0.
        return bisher + wert;
    }
    bool kannFehlendesVergroessern() const override { return true; }
    bool kannFehlendesVerkleinern(bool kannNegativSein) const override { return kannNegativSein; }
};

class MaxWertCombiner final : public Combiner {
public:
    QIRRationalNumber kombiniere(const QIRRationalNumber& bisher, const QIRRationalNumber& wert,
                                 bool erster) const override
    {
        return erster ? wert : max(bisher, wert);
    }
    bool kannFehlendesVergroessern() const override { return true; }
    // One more value can lift a maximum but never lower it, whatever its sign. The minimum below
    // mirrors this.
    bool kannFehlendesVerkleinern(bool) const override { return false; }
};

class MinWertCombiner final : public Combiner {
public:
    QIRRationalNumber kombiniere(const QIRRationalNumber& bisher, const QIRRationalNumber& wert,
                                 bool erster) const override
    {
        return erster ? wert : min(bisher, wert);
    }
    bool kannFehlendesVergroessern() const override { return false; }
    bool kannFehlendesVerkleinern(bool) const override { return true; }
};

} // namespace dravikrules_39_0::BedingungsOperatorHelper
