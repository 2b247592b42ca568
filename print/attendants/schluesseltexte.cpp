/*
 * Turns the legal-form or religion key in a field into German text by searching fixed tables. The
 * legal form depends on the key alone, while the religion also depends on the tax year, which
 * picks one of two wordings and rules out keys that did not exist yet. The religion key "10" has
 * no table entry: its text comes from another field of the data set, whose number freitextFeld
 * derives. A key for which the tables have no text yields a fixed message instead of an error.
 */
#include "plugin/base/host/log.h"
#include "print/access.h"
#include "print/attendants/iterator_attendants.h"
#include "util/text/conversions.h"
#include "util/text/numbers.h"
#include "util/text/pieces.h"

#include <algorithm>

// The texts that `BasicIteratorAttendant` has for keys.
namespace zaro::print2 {
namespace {

// Shared by both lookups: for a key that is absent from its table, and for a religion key that has
// no text in the tax year.
constexpr std::string_view Unbekannt = "Schlüssel unbekannt";

struct Rechtsform {
    int schluessel;
    std::string_view text;
};

// The key 0 must stay out of this table, because getRechtsformText uses it for a value that is not
// an integer.
constexpr Rechtsform Rechtsformen[] = {
    {11, "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz"},
    {12, "Sonstige(r) Einzelgewerbetreibende(r) (außer Hausgewerbetreibende oder gleichgestellte Person nach dem "
         "Heimarbeitergesetz)"},
    {13, "Land- oder Forstwirt"},
    {14, "Angehörige(r) der freien Berufe"},
    {15, "Sonstige selbstständig tätige Person"},
    {16, "Person mit Beteiligungen an gewerbl. Personengesellschaften"},
    {19, "Sonstige natürliche Person"},
    {20, "Atypische stille Gesellschaft"},
    {21, "Offene Handelsgesellschaft"},
    {22, "Kommanditgesellschaft"},
    {23, "GmbH u. Co. KG"},
    {24, "GmbH u. Co. OHG"},
    {25, "Aktiengesellschaft u. Co. KG"},
    {26, "Aktiengesellschaft u. Co. OHG"},
    {27, "Gesellschaft des bürgerlichen Rechts"},
    {28, "Europäische wirtschaftliche Interessenvereinigung"},
    {29, "Sonstige Personengesellschaft (z.B. Grundstücksgemeinschaft o.Ä.)"},
    {31, "Aktiengesellschaft"},
    {32, "Kommanditgesellschaft auf Aktien"},
    {33, "Kolonialgesellschaft"},
    {34, "Bergrechtliche Gewerkschaft"},
    {35, "Gesellschaft mit beschränkter Haftung"},
    {36, "Europäische Aktiengesellschaft"},
    {37, "Unternehmergesellschaft (haftungsbeschränkt)"},
    {39, "Sonstige Kapitalgesellschaft"},
    {41, "Kreditgenossenschaft, die Kredite ausschließlich an ihre Mitglieder gewährt"},
    {42, "Zentralkasse, die Kredite ausschließlich an ihre Mitglieder gewährt und sich auf genossenschaftl. Aufgaben "
         "beschränkt"},
    {43, "Landwirtschaftl. Nutzungs- oder Verwaltungsgenossenschaft"},
    {44, "Realgemeinde"},
    {45, "SCE Europäische Genossenschaft"},
    {49, "Andere Erwerbs- oder Wirtschaftsgenossenschaft"},
    {51, "Versicherungsverein auf Gegenseitigkeit"},
    {59, "Sonstige juristische Person des privaten Rechts"},
    {61, "Nichtrechtsfähiger Verein, Anstalt, Stiftung oder anderes Zweckvermögen"},
    {71, "Staatsbank"},
    {72, "Öffentliche oder unter Staatsaufsicht stehende Sparkasse"},
    {73, "Sonstige Kreditanstalt des öffentlichen Rechts"},
    {74, "Öffentl.-rechtl. Versorgungs-, Verkehrs- oder Hafenbetrieb"},
    {79, "Sonstiger Betrieb gewerblicher Art von jur. Personen des öffentlichen Rechts"},
    {81, "Gebietskörperschaft"},
    {82, "Öffentl.-rechtl. Religionsgemeinschaft"},
    {83, "Sonstige juristische Personen des öffentlichen Rechts"},
    {91, "Ausländische Körperschaft"},
    {92, "Ausländische Personengesellschaft"},
    {99, "Sonstige ausländische Rechtsform"},
};

// First tax year that gets the wording in neu: 2012 does, 2011 still gets alt.
constexpr int JahrDerNeufassung = 2012;
// Handled before the table is searched, so an entry for it in Religionen would have no effect.
constexpr std::string_view SonstigeReligion = "10";

/// A text is empty for the years in which the key did not exist.
struct Religion {
    // Compared as text, so the leading zero counts: "01" is found, "1" is not.
    std::string_view schluessel;
    std::string_view neu;
    std::string_view alt;
    // First tax year in which the key is accepted; the default 0 sets no lower limit. It is needed
    // where alt has a text that must not appear too early: "24" is unknown for 2005 and gives alt
    // from 2006 to 2011.
    int abJahr = 0;
};

constexpr Religion Religionen[] = {
    {"01", "Evangelisch-lutherisch", "evangelisch-lutherisch"},
    {"02", "Evangelisch", "evangelisch"},
    {"03", "Römisch-katholisch", "römisch-katholisch"},
    {"04", "Altkatholisch", "altkatholisch"},
    {"05", "Evangelisch-reformiert", "evangelisch-reformiert"},
    {"06", "", "evangelisch-uniert"},
    {"07", "Französisch-reformiert", "franz. reformiert"},
    {"08", "", "israelitisch"},
    {"09", "", "jüdisch"},
    {"11", "nicht kirchensteuerpflichtig", "keine Religion"},
    {"12", "Israelitische Religionsgemeinschaft Württemberg", "israelitisch-württembergisch"},
    {"13", "Freireligiöse Landesgemeinde Baden", "freireligiös - badisch"},
    {"14", "Freireligiöse Landesgemeinde Pfalz", "freireligiös - Pfalz"},
    {"15", "Freireligiöse Gemeinde Mainz", "freireligiös - Mainz"},
    {"16", "Freie Religionsgemeinschaft Alzey", "freie Religionsgemeinschaft Alzey"},
    {"17", "Freireligiöse Gemeinde Offenbach", "freireligiöse Gemeinde Offenbach"},
    {"18", "Jüdische Gemeinde Frankfurt (Hessen)", "israelitische Kultussteuer Frankfurt"},
    {"19", "Jüdische Gemeinden im Landesverband Hessen", "israelitische Kultussteuer Land Hessen"},
    {"20", "Evangelisch-reformierte Kirche Bückeburg", "evangelisch-reformierte Kirche Bückeburg", 2000},
    {"21", "Evangelisch-reformierte Kirche Stadthagen", "evangelisch-reformierte Kirche Stadthagen", 2000},
    {"22", "Evangelisch-reformierte Gemeinde Göttingen", "evangelisch-reformierte Gemeinde Göttingen", 2000},
    {"23", "Jüdische Gemeinde Hannover", "jüdische Gemeinde Hannover", 2000},
    {"24", "Jüdische Gemeinde Hamburg", "jüdische Gemeinde Hamburg", 2006},
    {"25", "Israelitische Religionsgemeinschaft Baden", ""},
    {"26", "Landesverband der israelitischen Kultusgemeinden in Bayern", ""},
    {"27", "Jüdische Kultusgemeinden Bad Kreuznach und Koblenz", ""},
    {"28", "Israelitisch (Saarland)", ""},
    {"29", "Nordrhein-Westfalen: Israelitisch (jüdisch)", ""},
};

/// The field that spells out another religion lies 20 numbers behind that of the key. Empty for any other field.
std::string freitextFeld(const std::string& name)
{
    // The name must have seven digits while the numbers compared below have six, so a name that
    // matches starts with a zero. A name of another form becomes 0, which lies outside the ranges.
    const int nummer = name.size() == 7 && util::isAllDigits(name) ? util::fromString<int>(name) : 0;
    const bool hatFreitext = nummer == 100402 || (nummer >= 100410 && nummer <= 100421) || nummer == 101002 ||
                             (nummer >= 101010 && nummer <= 101021);
    // The conversion to a number dropped the leading zero, so it is put back: "0100410" becomes
    // 100410, then 100430, and the result is "0100430".
    return hatFreitext ? "0" + std::to_string(nummer + 20) : "";
}

} // namespace

// A value that is not an integer is searched as 0, which the table lacks, and so ends like an
// unknown key. "35" gives "Gesellschaft mit beschränkter Haftung", "17" gives "Schlüssel
// unbekannt".
std::string BasicIteratorAttendant::getRechtsformText(const DataField& feld) const
{
    const int schluessel = util::isInteger(feld.wert) ? util::fromString(feld.wert, 0) : 0;
    const auto* rechtsform = std::ranges::find(Rechtsformen, schluessel, &Rechtsform::schluessel);
    return std::string(rechtsform != std::end(Rechtsformen) ? rechtsform->text : Unbekannt);
}

// Tries the free text for "10" first, then the table entry with its first year, then the wording
// for the year. Without the data set service the result is empty, even for a key that the table
// knows.
std::string BasicIteratorAttendant::getReligionText(const FormatState& state, const DataField& feld, int jahr) const
{
    const DataSetServiceZaroDataImpl* service = getDataSetService(state);
    if (service == nullptr) {
        return {};
    }
    qir2::logDetail("Veranlagerungszeitraum fuer Religion: ", jahr);
    qir2::logDetail("Religionskey wird ersetzt");
    const bool neu = jahr >= JahrDerNeufassung;
    if (feld.wert == SonstigeReligion) {
        qir2::logDetail("freieReligionField gelesen.");
        // freitextFeld expects a bare field number, so only the part of kennung after the last
        // slash is passed on. If findWert returns no value, the general word stands in,
        // capitalised from 2012 on.
        return findWert(*service, freitextFeld(util::textAfterLast(feld.kennung, "/")))
            .value_or(neu ? "Sonstige" : "sonstige");
    }
    const auto* religion = std::ranges::find(Religionen, feld.wert, &Religion::schluessel);
    // The test for the end has to come first, since religion may be dereferenced only when an
    // entry was found.
    if (religion == std::end(Religionen) || jahr < religion->abJahr) {
        return std::string(Unbekannt);
    }
    // An empty text marks a key that is not valid in these years: "06" gives "evangelisch-uniert"
    // for 2011 but "Schlüssel unbekannt" for 2012, while "25" is unknown for 2011 and has a text
    // for 2012.
    const std::string_view text = neu ? religion->neu : religion->alt;
    return std::string(text.empty() ? Unbekannt : text);
}

} // namespace zaro::print2
