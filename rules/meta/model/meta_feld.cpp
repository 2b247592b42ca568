#include "rules/meta/model/meta_feld.h"

#include "rules/meta/formats/format_string.h"
#include "rules/runtime/values/strings.h"

#include <algorithm>
#include <array>

namespace dravikrules_39_0 {
namespace {

using F = IMetaFeld;

/// The keys that the format answers and the field passes on as they are.
constexpr std::array FormatSchluessel{F::KEY_Feldtyp,
                                      F::KEY_Muster,
                                      F::KEY_Zeilenumbruch,
                                      F::KEY_Vorzeichen,
                                      F::KEY_Nachkommastellen,
                                      F::KEY_MaxNachkommastellen,
                                      F::KEY_Vorkommastellen,
                                      F::KEY_NullErlaubt,
                                      F::KEY_FuehrendeNullen,
                                      F::KEY_Format,
                                      F::KEY_WertWahr,
                                      F::KEY_WertFalsch,
                                      F::KEY_EnumerationWerte,
                                      F::KEY_EnumerationOberflaechenwerte,
                                      F::KEY_TeilBekanntArt,
                                      F::KEY_NoValueValidation,
                                      F::KEY_SValue};

/// The keys of the format whose answers the field improves on.
constexpr std::array ErgaenzteFormatSchluessel{F::KEY_MinLaenge, F::KEY_MaxLaenge, F::KEY_Fehlertext,
                                               F::KEY_EnumerationCategoryValues};

const SchluesselMenge& feldSchluessel()
{
    static const SchluesselMenge schluessel = [] {
        SchluesselMenge alle{F::KEY_Name, F::KEY_PfadName, F::KEY_UniqueName, F::KEY_Validierung, F::KEY_MaxZeile,
                             F::KEY_MaxIndices, F::KEY_DezimalTrenner, F::KEY_FormatKennzeichen, F::KEY_Sonderdruck,
                             F::KEY_EingefuegtKennzeichen, F::KEY_ErsteSeiteFeld, F::KEY_Pflichtfeld,
                             F::KEY_VordruckPflichtfeld, F::KEY_ExplicitlyMandatory, F::KEY_VordruckZeilennummer,
                             F::KEY_DruckText, F::KEY_OberflaechenText, F::KEY_GlobalesFeld, F::KEY_TransientField,
                             F::KEY_IndexField, F::KEY_SbKz, F::KEY_SbKzRepetition1,
                             F::KEY_IndexFieldRequired4SbKzQuery,
                             // These never hold a value.
                             F::KEY_WertZuordnung, "EnumerationFreitextBezeichnung", "InterneNr"};
        alle.insert(FormatSchluessel.begin(), FormatSchluessel.end());
        alle.insert(ErgaenzteFormatSchluessel.begin(), ErgaenzteFormatSchluessel.end());
        return alle;
    }();
    return schluessel;
}

/// None for a field that is no enumeration.
TextListe enumerationWerteVon(const FeldInfo& feld)
{
    const FormatDefinitionString* text = alsTextFormat(*feld.format);
    return text != nullptr ? text->getEnumerationWerte() : TextListe();
}

template <typename Liste>
bool enthaelt(const Liste& liste, std::string_view text)
{
    return std::ranges::find(liste, text) != liste.end();
}

bool istImmerPflicht(std::initializer_list<unsigned long> ersteIndizes)
{
    return std::ranges::find(ersteIndizes, 0UL) != ersteIndizes.end();
}

/// The occurrence that a code-number row stands for: the row gives the repeatable levels, all others are 1.
std::vector<long> vorkommenVon(const SbKzBeschreibung& zeile, IndexSpan maxIndices)
{
    std::vector<long> indizes;
    indizes.reserve(maxIndices.size());
    std::size_t naechster = 0;
    for (const long maxIndex : maxIndices) {
        indizes.push_back(maxIndex < 2 ? 1 : zeile.indizes.at(naechster++));
    }
    return indizes;
}

MetaFeld::SbKzTabelle baueSbKzTabelle(const FeldInfo& feld)
{
    MetaFeld::SbKzTabelle tabelle;
    for (const SbKzBeschreibung& zeile : feld.beschreibung->sbKz) {
        tabelle[vorkommenVon(zeile, feld.maxIndices)] = {zeile.sachbereich, zeile.kennzahl};
    }
    return tabelle;
}

} // namespace

MetaFeld::MetaFeld(const Formmodell& modell, const FeldInfo& info)
    : LazyEntity(feldSchluessel()), modell_(modell), info_(info), name_(info.name)
{}

bool MetaFeld::istFormatSchluessel(std::string_view schluessel)
{
    // "Zusatzpruefung" is answered although the key set does not list it.
    return schluessel == KEY_Zusatzpruefung || enthaelt(FormatSchluessel, schluessel) ||
           enthaelt(ErgaenzteFormatSchluessel, schluessel);
}

const boost::any& MetaFeld::getWert(std::string_view schluessel) const
{
    if (istFormatSchluessel(schluessel) && !enthaelt(ErgaenzteFormatSchluessel, schluessel)) {
        return info_.format->getWert(schluessel);
    }
    return LazyEntity::getWert(schluessel);
}

void MetaFeld::beschreibe(MetaEntity& werte) const
{
    const FeldBeschreibung& zeile = *info_.beschreibung;
    werte.setText(KEY_Name, name_);
    werte.setText(KEY_UniqueName, info_.uniqueName);
    werte.setText(KEY_PfadName, info_.pfad);
    werte.setWert(KEY_MaxZeile, long{zeile.maxZeile});
    werte.setWert(KEY_Validierung, info_.nummer);
    werte.setWert(KEY_DezimalTrenner, modell_.getDatenart().dezimaltrenner);
    werte.setWert(KEY_Pflichtfeld, istImmerPflicht(zeile.pflichtfeld));
    werte.setWert(KEY_VordruckPflichtfeld, istImmerPflicht(zeile.vordruckPflichtfeld));
    werte.setWert(KEY_ExplicitlyMandatory, zeile.explicitlyMandatory);
    werte.setText(KEY_FormatKennzeichen, zeile.formatKennzeichen);
    werte.setText(KEY_EingefuegtKennzeichen, zeile.eingefuegtKennzeichen);
    werte.setText(KEY_Sonderdruck, zeile.sonderdruck);
    werte.setWert(KEY_ErsteSeiteFeld, zeile.ersteSeiteFeld);
    werte.setText(KEY_VordruckZeilennummer, zeile.vordruckZeilennummer);
    werte.setText(KEY_DruckText, zeile.druckText);
    werte.setText(KEY_OberflaechenText, zeile.oberflaechenText);
    werte.setWert(KEY_GlobalesFeld, zeile.globalesFeld);
    werte.setWert(KEY_TransientField, zeile.transientField);
    werte.setWert(KEY_IndexField, zeile.indexField);
    werte.setWert(KEY_IndexFieldRequired4SbKzQuery, entityVon(getSbKzIndexFeld()));
    if (!std::empty(zeile.sbKzRepetition1)) {
        werte.setWert(KEY_SbKzRepetition1, std::vector<long>(zeile.sbKzRepetition1));
    }
    if (info_.eltern != nullptr) {
        werte.setWert(KEY_MaxIndices, info_.maxIndices);
        werte.setWert(KEY_SbKz, baueSbKzTabelle(info_));
    }
    beschreibeFormat(werte);
}

/// For texts and enumerations the field tells what an input mask needs, which is more than the format enforces.
void MetaFeld::beschreibeFormat(MetaEntity& werte) const
{
    for (const std::string_view schluessel : {KEY_MinLaenge, KEY_MaxLaenge, KEY_Fehlertext}) {
        werte.setWert(schluessel, info_.format->getWert(schluessel));
    }
    werte.setWert(KEY_EnumerationCategoryValues, EnumerationCategoryValues());

    const FormatDefinitionString* text = alsTextFormat(*info_.format);
    if (text != nullptr && text->istEnumeration()) {
        std::vector<int> laengen;
        for (const std::string_view wert : text->getEnumerationWerte()) {
            laengen.push_back(static_cast<int>(utf8Laenge(wert)));
        }
        werte.setWert(KEY_MinLaenge, laengen.empty() ? 0 : std::ranges::min(laengen));
        werte.setWert(KEY_MaxLaenge, laengen.empty() ? 0 : std::ranges::max(laengen));
        werte.setText(KEY_Fehlertext, text->getEnumerationFehlertext(modell_.getDatenart().quelldatenart));
        werte.setWert(KEY_EnumerationCategoryValues, text->getWert(KEY_EnumerationCategoryValues));
    } else if (text != nullptr && text->getFeldtyp() == "String") {
        werte.setWert(KEY_MinLaenge, text->getAnzeigeMinLaenge());
        werte.setWert(KEY_MaxLaenge, text->getAnzeigeMaxLaenge());
    }
}

std::string MetaFeld::getSbKz(IndexSpan indizes, std::string_view anfrage) const
{
    const SbKzBeschreibung* zeile = findeSbKz(indizes, anfrage);
    return zeile != nullptr ? zeile->sachbereich : "";
}

std::string MetaFeld::getSbKzZusatz(IndexSpan indizes, std::string_view anfrage) const
{
    const SbKzBeschreibung* zeile = findeSbKz(indizes, anfrage);
    return zeile != nullptr ? zeile->kennzahl : "";
}

const FeldInfo* MetaFeld::getSbKzIndexFeld() const
{
    return modell_.findeFeld(info_.beschreibung->indexFieldRequired4SbKzQuery);
}

bool MetaFeld::pruefeSbKzAnfrage(IndexSpan indizes, std::string_view anfrage) const
{
    if (!info_.hatVorkommen(indizes)) {
        return false;
    }
    const FeldInfo* indexFeld = getSbKzIndexFeld();
    return indexFeld != nullptr ? !anfrage.empty() && enthaelt(enumerationWerteVon(*indexFeld), anfrage)
                                : anfrage.empty();
}

/// The occurrence whose row answers a valid query.
std::vector<long> MetaFeld::bildeSbKzSchluessel(IndexSpan indizes, std::string_view anfrage) const
{
    std::vector<long> schluessel(indizes.begin(), indizes.end());
    if (const FeldInfo* indexFeld = getSbKzIndexFeld()) {
        const TextListe werte = enumerationWerteVon(*indexFeld);
        const std::size_t gruppenEbene = zaehleZeichen(indexFeld->pfad, '/') - 2;
        schluessel.at(gruppenEbene) = 1 + (std::ranges::find(werte, anfrage) - werte.begin());
    }
    for (const long ebene : info_.beschreibung->sbKzRepetition1) {
        schluessel.at(ebene) = 1;
    }
    return schluessel;
}

/// Of two rows for one occurrence, the later holds.
const SbKzBeschreibung* MetaFeld::findeSbKz(IndexSpan indizes, std::string_view anfrage) const
{
    if (!pruefeSbKzAnfrage(indizes, anfrage)) {
        return nullptr;
    }
    const std::vector<long> schluessel = bildeSbKzSchluessel(indizes, anfrage);
    const SbKzBeschreibung* treffer = nullptr;
    for (const SbKzBeschreibung& zeile : info_.beschreibung->sbKz) {
        if (vorkommenVon(zeile, info_.maxIndices) == schluessel) {
            treffer = &zeile;
        }
    }
    return treffer;
}

} // namespace dravikrules_39_0
