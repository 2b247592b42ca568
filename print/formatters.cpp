/*
 * Turns stored field values into printed text and, beside it, the text for data capture. The
 * registry maps a field format name to a shared formatter object, and the caller then passes that
 * formatter a `FieldContext` with the field, the format state, the tax period and possibly the
 * print data. Formatters keep nothing between calls; what varies comes from the context, such as
 * print texts from the global variables and switches from the local ones. Where a value does not
 * fit the expected shape, several formatters hand it on unchanged instead of failing.
 */
#include "print/formatters.h"

#include "plugin/base/host/log.h"
#include "print/variablen.h"
#include "util/text/numbers.h"
#include "util/text/strings.h"

#include <algorithm>

namespace zaro::print2::businesslogic::formatter {
namespace {

using util::digitsOnly;

// A scope without a store reads like an empty text, so callers need no null check of their own.
std::string getVariable(const FieldContext& context, Scope scope, std::string_view name)
{
    const FormatStateVariables* store = context.state.getVariables(scope);
    return store != nullptr ? store->getText(name) : std::string();
}

/// The global text of that name with the value in place of "${wert}"; without such a text, the value.
Formatiert mitDrucktext(const FieldContext& context, std::string_view name)
{
    const std::string& wert = context.feld.wert;
    const std::string text = getVariable(context, Scope::Global, name);
    return {text.empty() ? wert : util::replaceAll(text, "${wert}", wert), wert};
}

/// A number without a comma counts cents.
std::string mitCent(std::string zahl)
{
    // Runs after points have become commas, so "12.5" arrives as "12,5" and is left alone, while
    // "1234" becomes "12,34".
    if (util::contains(zahl, ",")) {
        return zahl;
    }
    // The sign is kept out of the padding: "-5" is split into "-" and "005", and the comma before
    // the last two digits gives "-0,05".
    const std::size_t vorzeichen = zahl.starts_with('-') || zahl.starts_with('+') ? 1 : 0;
    zahl = zahl.substr(0, vorzeichen) + util::padLeft(zahl.substr(vorzeichen), 3, u'0');
    return zahl.insert(zahl.size() - 2, ",");
}

class StringFormatter : public Formatter {
public:
    Formatiert format(const FieldContext& context) const override { return {context.feld.wert, context.feld.wert}; }
};

class ZahlFormatter : public Formatter {
public:
    Formatiert format(const FieldContext& context) const override
    {
        const DataField& feld = context.feld;
        // A year leaves before the grouping below, which would treat it as an amount, and has no
        // text for data capture.
        if (feld.zahlenformat == "JJJJ") {
            return {feld.wert, ""};
        }
        std::string text;
        // Padding to five digits guarantees a digit before the first slash. "345" becomes "00345",
        // then "0/0345", then "0/03/45"; the second position is counted from the end, so the first
        // insertion does not shift it.
        if (feld.zahlenformat == "ha/a/m") {
            text = util::padLeft(feld.wert, 5, u'0');
            text.insert(text.size() - 4, "/");
            text.insert(text.size() - 2, "/");
        } else {
            text = util::replaceAll(feld.wert, ".", ",");
            text = feld.nachkommastellen == 2 ? mitCent(text) : text;
            // The test for empty text matters for fields without two decimal places, since
            // `mitCent` has already turned an empty value into "0,00".
            text = text.empty() ? text : util::groupThousands(text);
        }
        return {text, text};
    }
};

// Amounts differ from other numbers only by their field's decimal places.
using GeldMitCentFormatter = ZahlFormatter;
using GeldOhneCentFormatter = ZahlFormatter;
using DefaultFormatter = StringFormatter;

class DatumFormatter final : public Formatter {
public:
    Formatiert format(const FieldContext& context) const override
    {
        const std::string& wert = context.feld.wert;
        const std::string& muster = context.feld.datumsformat;
        // The value holds just the month, so the year comes from the tax period: "03" in 2021
        // gives "03.2021" for both texts.
        if (muster == "MM") {
            return {wert + "." + context.zeitraum, wert + "." + context.zeitraum};
        }
        if (muster == "JJJJMMTT") {
            // A value shorter than the pattern is printed as it is, because `substr` throws when
            // it starts beyond the end. "20210315" becomes "15.03.2021".
            const bool kurz = wert.size() < muster.size();
            return {kurz ? wert : wert.substr(6, 2) + "." + wert.substr(4, 2) + "." + wert.substr(0, 4), ""};
        }
        // "15.03." in 2021 prints as "15.03.2021", but the capture text is taken from the stored
        // value and stays "1503", without the year.
        return {muster == "TT.MM." ? wert + context.zeitraum : wert, digitsOnly(wert)};
    }
};

class DatumBereichFormatter final : public Formatter {
public:
    Formatiert format(const FieldContext& context) const override
    {
        const DataField& feld = context.feld;
        const std::string ziffern = digitsOnly(feld.wert);
        // Two dates of the form TT.MM.JJJJ and one separator make 21 characters with 16 digits.
        // The fixed offsets in `imZeitraum` rely on this, so other lengths keep their plain
        // digits.
        const bool mitJahren = feld.wert.size() == 21 && ziffern.size() == 16;
        const bool beschnitten =
            std::ranges::any_of(FelderImZeitraum, [&](auto name) { return feld.kennung.ends_with(name); });
        return {feld.wert, mitJahren && beschnitten ? imZeitraum(ziffern, context.zeitraum) : ziffern};
    }

private:
    /// For these, only the part of the range that lies in the tax period is captured.
    static constexpr std::array<std::string_view, 3> FelderImZeitraum{"/0500703", "/0501903", "/0503903"};

    /// From TTMMJJJJTTMMJJJJ to TTMMTTMM.
    static std::string imZeitraum(const std::string& ziffern, const std::string& zeitraum)
    {
        const std::string vonJahr = ziffern.substr(4, 4);
        const std::string bisJahr = ziffern.substr(12, 4);
        // Years of four digits compare correctly as text. A range wholly before or after the tax
        // period is not captured; with an empty tax period this holds for any range, as every year
        // is greater than an empty text.
        if (std::max(vonJahr, bisJahr) < zeitraum || std::min(vonJahr, bisJahr) > zeitraum) {
            return "keinWert";
        }
        // An end outside the tax period is moved to the first or last day of the year: 15.11.2020
        // to 10.02.2021 gives "01011002" for 2021.
        return (vonJahr < zeitraum ? "0101" : ziffern.substr(0, 4)) +
               (bisJahr > zeitraum ? "3112" : ziffern.substr(8, 4));
    }
};

class JaFormatter final : public Formatter {
public:
    Formatiert format(const FieldContext& context) const override { return mitDrucktext(context, key::TrueDrucktext); }
};

class JaNeinFormatter final : public Formatter {
public:
    Formatiert format(const FieldContext& context) const override
    {
        // What counts as yes is set by the local variable, not by a fixed value.
        const bool ja = context.feld.wert == getVariable(context, Scope::Local, "jaWert");
        return mitDrucktext(context, ja ? key::TrueDrucktext : key::FalseDrucktext);
    }
};

class VordefiniertFormatter final : public Formatter {
public:
    Formatiert format(const FieldContext& context) const override
    {
        const std::string& wert = context.feld.wert;
        const std::string& typ = context.feld.vordefinierterTyp;
        if (typ.empty()) {
            qir2::logError("Illegales Feldformat für VordefiniertFormatter: ", context.feld.kennung);
            return {wert, ""};
        }
        if (typ == "DATUM_MMJJ" || typ == "DATUM_TTMMJJ") {
            return {wert, digitsOnly(wert)};
        }
        // If the conversion yields nothing, the stored number is printed. The capture text is the
        // stored number in either case.
        if (typ == "Steuernummer" && context.printDaten != nullptr) {
            return {context.printDaten->getDruckParameter().konvertiereSteuernummer(wert).value_or(wert), wert};
        }
        return {wert, wert};
    }
};

class EnumerationFormatter final : public Formatter {
public:
    Formatiert format(const FieldContext& context) const override
    {
        const DataField& feld = context.feld;
        const FormatStateVariables* local = context.state.getVariables(Scope::Local);
        // The mere presence of the variable switches display texts on; its value is not looked at.
        if (local == nullptr || !local->hasVariable("oberflaechenwertDrucken") || context.printDaten == nullptr) {
            return {feld.wert, feld.wert};
        }
        return {context.printDaten->getOberflaechenwert(feld.kennung, feld.wert), feld.wert};
    }
};

} // namespace

// `default_` is declared before `formatters_` and therefore initialised first, which the map
// entries that copy it depend on.
FormatterRegistry::FormatterRegistry()
    : default_(makeObject<DefaultFormatter>()), formatters_{
                                                    {"String", default_},
                                                    {"NichtAbgeschlosseneEnumeration", default_},
                                                    {"Bundessteuernummer", default_},
                                                    {"Zahl", makeObject<ZahlFormatter>()},
                                                    {"GeldBetragMitCent", makeObject<GeldMitCentFormatter>()},
                                                    {"GeldBetragOhneCent", makeObject<GeldOhneCentFormatter>()},
                                                    {"Datum", makeObject<DatumFormatter>()},
                                                    {"DatumBereich", makeObject<DatumBereichFormatter>()},
                                                    {"Ja", makeObject<JaFormatter>()},
                                                    {"JaNein", makeObject<JaNeinFormatter>()},
                                                    {"Enumeration", makeObject<EnumerationFormatter>()},
                                                }
{
    const auto vordefiniert = makeObject<VordefiniertFormatter>();
    // The map keys are views that own no text, so names must outlive the registry, as these
    // literals do.
    for (const char* typ : {"EMail", "IDNr", "IBAN", "BIC", "Steuernummer", "Bundesfinanzamtsnummer", "Länderkürzel",
                            "Laenderkuerzel", "UStIdNr", "DATUM_MMJJ", "DATUM_TTMMJJ"}) {
        formatters_.emplace(typ, vordefiniert);
    }
}

const FormatterRegistry& FormatterRegistry::getInstance()
{
    // Initialisation of a local static is thread-safe, and the registry is const afterwards, so
    // threads can share it without a lock.
    static const FormatterRegistry registry;
    return registry;
}

const Formatter& FormatterRegistry::getFormatter(std::string_view feldformat) const
{
    if (const auto found = formatters_.find(feldformat); found != formatters_.end()) {
        return *found->second;
    }
    qir2::logError("Unbekanntes Feldformat: ", feldformat, ". Es wird das Feldformat 'String' verwendet.");
    return *default_;
}

} // namespace zaro::print2::businesslogic::formatter
