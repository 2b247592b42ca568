#pragma once

#include "rules/meta/datenart/feld_referenz.h"

#include <set>
#include <string_view>
#include <vector>

namespace dravikrules_39_0 {

class IMetaDataValidierung;
class IndexIteration;

/// An additive mandatory-field group: fields that become mandatory once fields of its trigger list are filled in.
class MetaLokalePflichtInfo {
public:
    /// The ranges, written "1-5", say which first and which last indices of the input may fill an open position.
    /// Throws `std::invalid_argument` for a range of another shape.
    MetaLokalePflichtInfo(const IMetaDataValidierung& metaDaten, std::vector<FeldReferenz> ausloeserFelder,
                          std::vector<FeldReferenz> pflichtFelder, std::string_view vordruckBereich,
                          std::string_view zeilenBereich);

    /// Adds the mandatory fields to `ausgabe`, provided that all of `eingabe` lies within the trigger list.
    void pruefe(const InterneIdentifierMenge& eingabe, int untersachbereich, InterneIdentifierMenge& ausgabe) const;

private:
    struct Bereich {
        long von = 0;
        long bis = 0;

        bool enthaelt(long index) const { return von <= index && index <= bis; }
    };

    static Bereich parseBereich(std::string_view text);
    bool imBereich(std::size_t position, const RtInternalIdentifier& identifier) const;
    IndexIteration baueIteration(const InterneIdentifierMenge& eingabe) const;
    bool istAusgeloest(const InterneIdentifierMenge& eingabe, IndexSpan tupel, int untersachbereich) const;

    std::vector<FeldReferenz> ausloeserFelder_;
    std::vector<FeldReferenz> pflichtFelder_;
    Bereich vordruckBereich_;
    Bereich zeilenBereich_;
    std::set<std::size_t> offenePositionen_;
    const IMetaDataValidierung* metaDaten_;
};

} // namespace dravikrules_39_0
