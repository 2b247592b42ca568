/*
 * Copies findings into entries that outlast the call, or passes them along a chain of sinks. The
 * wrapper does both, while the filtering sink keeps nothing. Both leave counting to their target,
 * so a count reflects what the target holds.
 */
#include "rules/runtime/report/ergebnis.h"

#include <algorithm>

namespace dravikrules_39_0 {

// The finding's three field lists are not kept.
ErgebnisEintrag::ErgebnisEintrag(Meldungsart meldungsart, const Meldung& meldung)
    : art(meldungsart), regelName(meldung.regelName), meldungsId(meldung.meldungsId), identifier(meldung.identifier),
      text(meldung.text), kategorie(meldung.kategorie)
{}

void ErgebnisFacade::addHinweis(const Meldung& meldung)
{
    eintraege_.emplace_back(Meldungsart::Hinweis, meldung);
}

void ErgebnisFacade::addFehler(const Meldung& meldung)
{
    eintraege_.emplace_back(Meldungsart::Fehler, meldung);
}

int ErgebnisFacade::getAnzahl(Kategorie kategorie) const
{
    return static_cast<int>(std::ranges::count(eintraege_, kategorie, &ErgebnisEintrag::kategorie));
}

int ErgebnisFacade::getAnzahlMitText(std::string_view, Kategorie kategorie) const
{
    return getAnzahl(kategorie);
}

void ErgebnisWrapper::addHinweis(const Meldung& meldung)
{
    // Recorded before the target sees it, so the entry stays even when the target drops the
    // finding.
    protokoll_.emplace_back(Meldungsart::Hinweis, meldung);
    ziel_.addHinweis(meldung);
}

void ErgebnisWrapper::addFehler(const Meldung& meldung)
{
    protokoll_.emplace_back(Meldungsart::Fehler, meldung);
    ziel_.addFehler(meldung);
}

void SornErgebnisImpl::addHinweis(const Meldung& meldung)
{
    // A finding dropped here is missing from the target's count too.
    if (meldung.meldungsId != MeldungTestIDNummer) {
        ziel_.addHinweis(meldung);
    }
}

void SornErgebnisImpl::addFehler(const Meldung& meldung)
{
    if (meldung.meldungsId != MeldungTestIDNummer) {
        ziel_.addFehler(meldung);
    }
}

} // namespace dravikrules_39_0
