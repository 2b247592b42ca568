/*
 * Holds a compile-time table that links sets of triggering fields to the fields they make
 * mandatory, and turns it into the metadata's own group objects. Small sets for totals and results
 * are combined into sets for whole sections, and these into the groups. On request, each set is
 * walked and its fields are looked up in the form model by number, which gives references by name
 * and index. A second function builds the same kind of references from text.
 */
#include "forms/t93_2021/tables/additiv_pflichtfelder.h"

#include "forms/t93_2021/tables/feldgruppen.h"
#include "rules/meta/model/meta_data_validierung.h"
#include "rules/runtime/values/strings.h"

namespace zaro_t93_2021 {
namespace {

using namespace dravikrules_39_0;

struct Gruppe {
    Felder ausloeser; ///< The group applies when all fields in question are among these.
    // May overlap with the triggers: a field can both set off the group and be demanded by it.
    Felder pflicht;
};

// The total of a section, and the line of the tax computation that takes it over.
constexpr Felder SummeUmsaetze{E3006001, E3009201};
constexpr Felder SummeErwerbe{E3101501, E3009401};
constexpr Felder SummeAuslagerung{E3102904, E3009602};
constexpr Felder SummeDreiecksgeschaefte{E3102401, E3009501};
constexpr Felder SummeLeistungsempfaenger{E3102601, E3009502};
constexpr Felder SummeVorsteuern{E3006901, E3009901};
constexpr Felder SummeNachtraeglichAbziehbar{E3008901, E3010001};
constexpr Felder SummeZurueckzuzahlen{E3008902, E3009701};

// The results that an amount passes through, from the line at which it enters the computation down to line 165.
constexpr Felder AbZeile165{E3010601};
// Each set contains the one defined before it, so the chain is built from the last result upwards
// and the order of these definitions matters.
constexpr Felder AbZeile160{E3010201, AbZeile165};
// Resolves to E3009801, E3010201 and E3010601: a tax amount changes all three results.
constexpr Felder AbZeile157{E3009801, AbZeile160};

// Whole sections: taxes, totals and bases.
constexpr Felder Umsaetze{SteuerAufUmsaetze, SummeUmsaetze, UmsaetzeDerRegelbesteuerung, E3005301, E3005003, E3005701};
// Taxes and totals come from the named sets; the fields listed singly are the bases.
constexpr Felder Erwerbe{SteuerAufErwerbe, SummeErwerbe, E3100902, E3101301, E3101303, E3101401};
constexpr Felder Auslagerung{E3102805, SummeAuslagerung, E3102804};
constexpr Felder Dreiecksgeschaefte{SteuerAufDreiecksgeschaefte, SummeDreiecksgeschaefte, E3101701, E3102301, E3102303};
constexpr Felder Leistungsempfaenger{SteuerAlsLeistungsempfaenger, SummeLeistungsempfaenger, E3102205, E3102307,
                                     E3102503};

// All that goes into a result, and the result itself.
constexpr Felder BisZeile157{Umsaetze, Erwerbe, Auslagerung, Dreiecksgeschaefte, Leistungsempfaenger, E3009801};
constexpr Felder BisZeile160{
    BisZeile157, Vorsteuern, SummeVorsteuern, NachtraeglichAbziehbar, SummeNachtraeglichAbziehbar, E3010201};
constexpr Felder BisZeile165{BisZeile160, Zurueckzuzahlen, SummeZurueckzuzahlen, PostenDerUmsatzsteuer, E3010601};

/// Base or tax of a line require each other, the total of their section and all results.
constexpr Gruppe steuerzeile(Feld bemessungsgrundlage, Feld steuer, const Felder& summe)
{
    return {.ausloeser = {bemessungsgrundlage, steuer}, .pflicht = {bemessungsgrundlage, steuer, summe, AbZeile157}};
}

// The groups overlap on purpose, from single lines to whole sections to results. E3003303 with
// E3005001 fits no single line but does fit Umsaetze, which demands the section's total and the
// results. E3003303 with E3100902 crosses sections, so just the result groups at the end of the
// table contain both.
constexpr Gruppe Gruppen[] = {
    {.ausloeser = {E3300204, E3300301}, .pflicht = E3300301},
    {.ausloeser = {E3201001, E3201002}, .pflicht = {E3200901, E3201001}},
    {.ausloeser = {E3201302, E3201303}, .pflicht = E3201302},
    {.ausloeser = {E3001401, E3001501}, .pflicht = E3001401},
    {.ausloeser = {E3002201, E3002202}, .pflicht = {E3002201, E3002202}},
    {.ausloeser = {E3001203, E3001204}, .pflicht = E3001203},
    steuerzeile(E3102303, E3102304, SummeDreiecksgeschaefte),
    steuerzeile(E3101701, E3101702, SummeDreiecksgeschaefte),
    steuerzeile(E3102301, E3102302, SummeDreiecksgeschaefte),
    steuerzeile(E3101303, E3101304, SummeErwerbe),
    steuerzeile(E3101401, E3101402, SummeErwerbe),
    steuerzeile(E3100902, E3100903, SummeErwerbe),
    steuerzeile(E3101301, E3101302, SummeErwerbe),
    {.ausloeser = Mandantennummern, .pflicht = AnschriftMitwirkender},
    steuerzeile(E3102205, E3102206, SummeLeistungsempfaenger),
    steuerzeile(E3102307, E3102308, SummeLeistungsempfaenger),
    steuerzeile(E3102503, E3102504, SummeLeistungsempfaenger),
    steuerzeile(E3003303, E3003304, SummeUmsaetze),
    steuerzeile(E3003405, E3003406, SummeUmsaetze),
    steuerzeile(E3003505, E3003506, SummeUmsaetze),
    steuerzeile(E3005001, E3005002, SummeUmsaetze),
    steuerzeile(E3004401, E3004402, SummeUmsaetze),
    steuerzeile(E3003703, E3003704, SummeUmsaetze),
    steuerzeile(E3003803, E3003804, SummeUmsaetze),
    steuerzeile(E3005301, E3005302, SummeUmsaetze),
    steuerzeile(E3005701, E3005702, SummeUmsaetze),
    steuerzeile(E3005003, E3005004, SummeUmsaetze),
    {.ausloeser = {AnrechenbareBetraege, E3202102}, .pflicht = E3202102},
    {.ausloeser = {SteuerfreiAusserhalbGesamtumsatz, E3104601}, .pflicht = E3104601},
    {.ausloeser = {Konto, E3200901}, .pflicht = E3200901},
    {.ausloeser = Auslagerung, .pflicht = {Auslagerung, AbZeile157}},
    {.ausloeser = {NachtraeglichAbziehbar, SummeNachtraeglichAbziehbar},
     .pflicht = {SummeNachtraeglichAbziehbar, AbZeile160}},
    {.ausloeser = {Zurueckzuzahlen, SummeZurueckzuzahlen}, .pflicht = {SummeZurueckzuzahlen, AbZeile165}},
    {.ausloeser = {WeitereSteuerfreieUmsaetze, E3104201}, .pflicht = E3104201},
    {.ausloeser = Dreiecksgeschaefte, .pflicht = {SummeDreiecksgeschaefte, AbZeile157}},
    {.ausloeser = Leistungsempfaenger, .pflicht = {SummeLeistungsempfaenger, AbZeile157}},
    {.ausloeser = Erwerbe, .pflicht = {SummeErwerbe, AbZeile157}},
    {.ausloeser = {Vorsteuern, SummeVorsteuern}, .pflicht = {SummeVorsteuern, AbZeile160}},
    {.ausloeser = Umsaetze, .pflicht = {SummeUmsaetze, AbZeile157}},
    {.ausloeser = BisZeile157, .pflicht = AbZeile157},
    {.ausloeser = BisZeile160, .pflicht = AbZeile160},
    {.ausloeser = BisZeile165, .pflicht = AbZeile165},
};

/// A field of a repeated group stands for any of its rows.
std::vector<FeldReferenz> alsReferenzen(const Formmodell& modell, const Felder& felder)
{
    std::vector<FeldReferenz> referenzen;
    referenzen.reserve(felder.size());
    // The set yields its fields in the order of the form and each one once, whatever order the
    // table lists them in.
    for (const Feld feld : felder) {
        // The field number serves as the index, so the model must list its fields in the same
        // order as felder.def.
        const FeldInfo& info = modell.getFelder()[nummer(feld)];
        // The reference stays valid while the indices are added, because nothing else is appended
        // to the vector in this round.
        FeldReferenz& referenz = referenzen.emplace_back(FeldReferenz{.name = info.uniqueName});
        for (const long maxIndex : info.maxIndices) {
            // Levels that can repeat accept any row, and the others are fixed at 1: maximum
            // indices of 1, 1, 20 and 1 give 1, 1, any, 1.
            referenz.indizes.push_back(maxIndex > 1 ? IndexBeliebig : 1);
        }
    }
    return referenzen;
}

} // namespace

// The result has one entry per table row, in table order.
std::vector<MetaLokalePflichtInfo> erzeugeAdditivPflichtfelder(const IMetaDataValidierung& metaDaten)
{
    // The ranges bound positions that follow an iteration, and no group has one.
    constexpr std::string_view KeinBereich = "0-0";

    const Formmodell& modell = metaDaten.getModell();
    std::vector<MetaLokalePflichtInfo> gruppen;
    gruppen.reserve(std::size(Gruppen));
    for (const Gruppe& gruppe : Gruppen) {
        gruppen.emplace_back(metaDaten, alsReferenzen(modell, gruppe.ausloeser), alsReferenzen(modell, gruppe.pflicht),
                             KeinBereich, KeinBereich);
    }
    return gruppen;
}

// Order and duplicates are kept as written, unlike in a Felder set. An empty text gives an empty
// list, and a trailing semicolon adds nothing.
std::vector<FeldReferenz> parseIdentifierListe(std::string_view text)
{
    std::vector<FeldReferenz> referenzen;
    for (const std::string& eintrag : split(text, ';')) {
        if (!eintrag.empty()) {
            referenzen.push_back(parseFeldReferenz(eintrag));
        }
    }
    return referenzen;
}

} // namespace zaro_t93_2021
