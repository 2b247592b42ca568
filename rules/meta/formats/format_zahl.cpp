/*
 * Checks, converts and compares number and money texts by the rules of a `ZahlFormat`. A check
 * splits the text at the display separator and then looks at sign, digits and value in that order;
 * the first fault ends it, so one value yields at most one finding. The checks answer a pointer to
 * a constant `Befund`, and `melde` turns it into a message by choosing the error id that fits the
 * format and filling in the placeholders.
 */
#include "rules/meta/formats/format_zahl.h"

#include "rules/runtime/values/rational_number.h"
#include "rules/runtime/values/strings.h"

namespace dravikrules_39_0 {
namespace {

/// More digits could overflow in the rules' arithmetic.
constexpr std::size_t MaxStellen = 15;
constexpr FormalerFehler StelligkeitZuLang{"stelligkeitZuLang", 6};

/// A number text taken apart.
struct Zahltext {
    bool plus = false;
    bool minus = false;
    std::string_view vorkomma;
    std::string_view nachkomma; ///< Empty exactly when there is no separator.

    // An empty `nachkomma` counts as zero as well, because the search finds nothing in it: "0",
    // "000" and "0,00" are zero, "0,01" is not.
    bool istNull() const
    {
        return vorkomma.find_first_not_of('0') == std::string_view::npos &&
               nachkomma.find_first_not_of('0') == std::string_view::npos;
    }
};

/// Nothing unless the text is digits, perhaps with a sign before them and with a separator and more digits behind.
std::optional<Zahltext> zerlege(std::string_view text, char trenner)
{
    Zahltext zahl{.plus = text.starts_with('+'), .minus = text.starts_with('-')};
    text.remove_prefix(zahl.plus || zahl.minus ? 1 : 0);
    const auto ende = std::ranges::find_if_not(text, istZiffer);
    zahl.vorkomma = {text.begin(), ende};
    if (ende != text.end()) {
        // Skips the separator itself, which is checked in the next step: with ',' as separator,
        // "12,50" gives 12 and 50, while "12.50" is refused.
        zahl.nachkomma = {ende + 1, text.end()};
        if (*ende != trenner || !istZiffernfolge(zahl.nachkomma)) {
            return std::nullopt;
        }
    }
    // A digit is required before the separator, so ",5", "-" and the empty text give nothing.
    return zahl.vorkomma.empty() ? std::nullopt : std::optional(zahl);
}

// `mitVorzeichen` copies `ohneVorzeichen` when left out, so {9} means 9 for both; the copy needs
// this order of the fields.
struct FehlerIds {
    int ohneVorzeichen;
    int mitVorzeichen = ohneVorzeichen; ///< For a format that allows the minus sign.
};

/// One fault, with its error texts for the three kinds of numbers.
struct Befund {
    std::string_view schluessel;
    FehlerIds zahl;
    FehlerIds betragMitCent;
    FehlerIds andererBetrag;
};

/// In place of an error id: the text depends on the format's decimal places.
constexpr int JeNachAufbau = -1;
// Both markers may stand only in the `zahl` column, as `fehlerId` does not resolve them for money
// amounts and would pass them on as an id.
constexpr int JeNachStellen = -2;

// clang-format off
constexpr Befund UngueltigeZeichen       {"zahlHatUngueltigeZeichen",          {JeNachAufbau},  {34, 35}, {22, 23}};
constexpr Befund OhneDezimalTrenner      {"zahlOhneDezimalTrenner",            {JeNachAufbau},  {34, 35}, {22, 23}};
constexpr Befund FalscheNachkommastellen {"zahlFalscheAnzahlNachkommastellen", {JeNachAufbau},  {34, 35}, {22, 23}};
constexpr Befund HatDezimalTrenner       {"zahlHatDezimalTrenner",             {9},             {34},     {22, 23}};
constexpr Befund MitVorzeichen           {"zahlMitVorzeichen",                 {7},             {36},     {24}};
constexpr Befund MitPlus                 {"zahlMitPlus",                       {7, 8},          {36, 37}, {24, 25}};
constexpr Befund NullMitVorzeichen       {"zahlNullEnthaeltVorzeichen",        {10},            {38},     {26}};
constexpr Befund ZuvieleVorkommastellen  {"zahlZuvieleVorkommastellen",        {JeNachStellen}, {39, 40}, {27, 28}};
constexpr Befund IstNull                 {"zahlIstNull",                       {15, 16},        {15, 16}, {15, 16}};
constexpr Befund FuehrendeNullen         {"zahlHatFuehrendeNullen",            {17},            {41},     {29}};
constexpr Befund ZuKurz                  {"zahlZuKurz",                        {18},            {42},     {30}};
constexpr Befund ZuLang                  {"zahlZuLang",                        {19},            {43},     {31}};
constexpr Befund ZuKlein                 {"zahlZuKlein",                       {20},            {44},     {32}};
constexpr Befund ZuGross                 {"zahlZuGross",                       {21},            {45},     {33}};
// clang-format on

bool istGanzzahlig(const ZahlFormat& format)
{
    return format.nachkommastellen == 0 && format.maxNachkommastellen.value_or(0) == 0;
}

/// The decimal places of zero; none unless their number is fixed.
std::string nullen(const ZahlFormat& format)
{
    // Two places without a maximum, or with a maximum of two, give "00"; two with a maximum of
    // four give an empty text, as does a negative number.
    const int stellen = format.nachkommastellen;
    return std::string(stellen > 0 && format.maxNachkommastellen.value_or(stellen) == stellen ? stellen : 0, '0');
}

/// The texts that describe the whole layout: a whole number, from ... to ... places, exactly ... places, any number.
FehlerIds aufbauIds(const ZahlFormat& format)
{
    if (istGanzzahlig(format)) {
        return {1};
    }
    // An unset maximum compares as less than 0, so it fails the first test and is left to the
    // fixed or free layout below.
    if (format.maxNachkommastellen > 0 && format.maxNachkommastellen != format.nachkommastellen) {
        return {4};
    }
    return nullen(format).empty() ? FehlerIds{5} : FehlerIds{2, 3};
}

// The money columns depend on exactly two decimal places, not on the field type's name. For a
// signed format with two places, `ZuvieleVorkommastellen` yields 40 for money and, through {11,
// 12}, 12 for a plain number.
int fehlerId(const Befund& befund, const ZahlFormat& format)
{
    FehlerIds ids = befund.zahl;
    if (format.geldbetrag) {
        ids = format.nachkommastellen == 2 ? befund.betragMitCent : befund.andererBetrag;
    } else if (ids.ohneVorzeichen == JeNachAufbau) {
        ids = aufbauIds(format);
    } else if (ids.ohneVorzeichen == JeNachStellen) {
        ids = istGanzzahlig(format) ? FehlerIds{13, 14} : FehlerIds{11, 12}; // "Stellen" or "Vorkommastellen"
    }
    return format.vorzeichen ? ids.mitVorzeichen : ids.ohneVorzeichen;
}

PruefErgebnis melde(const Befund& befund, const ZahlFormat& format, const PruefKontext& kontext)
{
    const char trenner = kontext.konvertierung.getDezimalTrenner();
    // The placeholders hold views of temporaries and of `trenner`. These live until the call
    // returns, so the list has to be built inside this one expression.
    return meldeFormatfehler(
        {befund.schluessel, fehlerId(befund, format)}, kontext,
        {{"<decimalSeparator>", {&trenner, 1}},
         {"<decimalSeparatorInvalid>", trenner == '.' ? "Kommata" : "Punkte"},
         {"<zeros>", nullen(format)},
         {"<numberOfDecimalPlaces>", std::to_string(format.nachkommastellen)},
         {"<maxNumberOfDecimalPlaces>", std::to_string(format.maxNachkommastellen.value_or(Unbegrenzt))},
         {"<numberOfDigitsBeforeDecimalPoint>", std::to_string(format.vorkommastellen)},
         {"<minLength>", std::to_string(format.minLaenge)},
         {"<maxLength>", std::to_string(format.maxLaenge)},
         {"<minValue>", format.minWert},
         {"<maxValue>", format.maxWert}});
}

// In a format that allows the sign but not zero, "-0" passes here and is left to `pruefeWert`,
// which knows it as `IstNull`; with zero allowed it is `NullMitVorzeichen`.
const Befund* pruefeVorzeichen(const Zahltext& zahl, const ZahlFormat& format)
{
    if (!zahl.minus) {
        return nullptr;
    }
    if (!format.vorzeichen) {
        return zahl.istNull() && !format.nullErlaubt && format.geldbetrag ? &IstNull : &MitVorzeichen;
    }
    return zahl.istNull() && format.nullErlaubt ? &NullMitVorzeichen : nullptr;
}

// With two places and a maximum of four, "1,5" is wrong and "1,505" passes. A negative number of
// places without a maximum sets no limit, since `maxStellen` then stays below 1.
const Befund* pruefeStellen(const Zahltext& zahl, const ZahlFormat& format)
{
    const auto stellen = std::ssize(zahl.nachkomma);
    const int maxStellen = format.maxNachkommastellen.value_or(format.nachkommastellen);
    if (stellen > 0 && istGanzzahlig(format)) {
        return &HatDezimalTrenner;
    }
    if (stellen == 0 && format.nachkommastellen > 0) {
        return &OhneDezimalTrenner;
    }
    if (maxStellen > 0 && (stellen < format.nachkommastellen || stellen > maxStellen)) {
        return &FalscheNachkommastellen;
    }
    if (format.vorkommastellen > 0 && std::ssize(zahl.vorkomma) > format.vorkommastellen) {
        return &ZuvieleVorkommastellen;
    }
    return nullptr;
}

const Befund* pruefeWert(std::string_view text, const Zahltext& zahl, const ZahlFormat& format)
{
    if (!format.nullErlaubt && zahl.istNull()) {
        return &IstNull;
    }
    // The size test lets a lone zero through: "0" and "0,5" pass, "007" and "00,5" do not.
    if (!format.fuehrendeNullen && zahl.vorkomma.size() > 1 && zahl.vorkomma.starts_with('0')) {
        return &FuehrendeNullen;
    }
    // Lengths count the whole text with sign and separator, so "-1,50" has five.
    if (std::ssize(text) < format.minLaenge) {
        return &ZuKurz;
    }
    if (format.maxLaenge != Unbegrenzt && std::ssize(text) > format.maxLaenge) {
        return &ZuLang;
    }
    // An empty limit means none; a value equal to a limit passes.
    if (!format.minWert.empty() && RationalNumber(text) < RationalNumber(format.minWert)) {
        return &ZuKlein;
    }
    if (!format.maxWert.empty() && RationalNumber(text) > RationalNumber(format.maxWert)) {
        return &ZuGross;
    }
    return nullptr;
}

std::string_view feldtypVon(const ZahlFormat& format)
{
    if (!format.geldbetrag) {
        return "Zahl";
    }
    return format.nachkommastellen == 0 ? "GeldBetragOhneCent" : "GeldBetragMitCent";
}

} // namespace

// `feldtyp_` is derived from the format as given, before the body raises a negative number of
// places to 0. Otherwise a money format with -1 places and a maximum of 2 would be named
// "GeldBetragOhneCent" instead of "GeldBetragMitCent".
FormatDefinitionZahl::FormatDefinitionZahl(const ZahlFormat& format) : format_(format), feldtyp_(feldtypVon(format))
{
    // Without a positive maximum a negative number is kept, because `pruefeStellen` takes it as
    // free decimal places.
    if (format_.maxNachkommastellen > 0) {
        format_.nachkommastellen = getNachkommastellen();
    }
}

PruefErgebnis FormatDefinitionZahl::pruefe(const PruefKontext& kontext) const
{
    const std::optional<Zahltext> zahl = zerlege(kontext.wert, kontext.konvertierung.getDezimalTrenner());
    if (!zahl || zahl->plus) {
        return melde(zahl ? MitPlus : UngueltigeZeichen, format_, kontext);
    }
    // Leading zeros count, sign and separator do not. The test has to precede the value check,
    // which builds `RationalNumber` objects from the text.
    if (zahl->vorkomma.size() + zahl->nachkomma.size() > MaxStellen) {
        return meldeFormatfehler(StelligkeitZuLang, kontext, {{"<maxLength>", std::to_string(MaxStellen)}});
    }
    const Befund* befund = pruefeVorzeichen(*zahl, format_);
    if (befund == nullptr) {
        befund = pruefeStellen(*zahl, format_);
    }
    if (befund == nullptr) {
        befund = pruefeWert(kontext.wert, *zahl, format_);
    }
    return befund == nullptr ? PruefErgebnis::Gueltig : melde(*befund, format_, kontext);
}

std::string FormatDefinitionZahl::konvertiere(std::string_view wert, const KonvertierungsInformation& konvertierung,
                                              Richtung richtung, const IDefdatenSteuernummer*) const
{
    if (!konvertierung.istDezimalTrennerGesetzt()) {
        return std::string(wert);
    }
    const char intern = konvertierung.getStandardDezimalTrenner();
    const char darstellung = konvertierung.getDezimalTrenner();
    return richtung == Richtung::Intern ? ersetzeZeichen(wert, darstellung, intern)
                                        : ersetzeZeichen(wert, intern, darstellung);
}

int FormatDefinitionZahl::vergleiche(std::string_view a, std::string_view b) const
{
    return vergleicheWerte(RationalNumber(a), RationalNumber(b));
}

std::string FormatDefinitionZahl::getNullwert(const KonvertierungsInformation& konvertierung) const
{
    const std::string stellen = nullen(format_);
    // The brackets join the character to a string first; "0" plus a character would be pointer
    // arithmetic. Two fixed places and a comma give "0,00".
    return stellen.empty() ? "0" : "0" + (konvertierung.getDezimalTrenner() + stellen);
}

IFormatDefinition::Werte FormatDefinitionZahl::beschreibe() const
{
    // Takes the display lengths, not the `minLaenge` and `maxLaenge` that the check uses, and the
    // decimal places through the getters, so a negative `nachkommastellen` appears as 0.
    Werte werte{{"MinLaenge", format_.anzeigeMinLaenge},     {"MaxLaenge", format_.anzeigeMaxLaenge},
                {"Nachkommastellen", getNachkommastellen()}, {"MaxNachkommastellen", getMaxNachkommastellen()},
                {"NullErlaubt", format_.nullErlaubt},        {"FuehrendeNullen", format_.fuehrendeNullen},
                {"Vorzeichen", format_.vorzeichen}};
    if (format_.vorkommastellen != Unbegrenzt) {
        werte["Vorkommastellen"] = format_.vorkommastellen;
    }
    return werte;
}

} // namespace dravikrules_39_0
