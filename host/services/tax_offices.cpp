/*
 * Answers questions about tax numbers and offices from constant tables. The first two digits
 * select a row of `Laender`, which gives the display form and the check digit method; for Berlin,
 * office and district can change the method. No single offices are listed, so an office counts as
 * known as soon as its first two digits are. The check digit is not computed here: callers get the
 * factors and summands for it. Unknown numbers lead to empty results, not to exceptions.
 */
#include "host/services/tax_offices.h"

#include <algorithm>
#include <array>
#include <span>

namespace tolvaren::host {
namespace {

// A tax number has 13 digits: four of the office, a 0, seven of district and distinguishing number, the check digit.
constexpr std::size_t NumberDigits = 13;
constexpr std::size_t OfficeDigits = 4;
constexpr int DistrictAndDistinguishingDigits = 7;

struct Method {
    std::string_view name;
    // One factor for each digit before the check digit, 13 - 1 = 12. Index 4 is the fixed 0 of the
    // number, so every method has the factor 0 there.
    std::array<int, NumberDigits - 1> factors{};
    // Views a table with static lifetime, and stays empty for a method without summands.
    std::span<const int> summands;
};

constexpr std::array Summands{0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1};

constexpr Method S{"11er-Verfahren", {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}};
constexpr Method H{"11er-Verfahren", {0, 0, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}};
constexpr Method N{"11er-Verfahren", {0, 0, 2, 9, 0, 8, 7, 6, 5, 4, 3, 2}};
constexpr Method A{"11er-Verfahren", {0, 0, 0, 0, 0, 7, 6, 5, 8, 4, 3, 2}};
constexpr Method Z{"2er-Verfahren", {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2}, Summands};
constexpr Method R{"modifiziertes 11er-Verfahren", {0, 0, 1, 2, 0, 1, 2, 1, 2, 1, 2, 1}};
constexpr Method W{"11er-Verfahren-NRW", {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1}};
// Stands in for an unknown Land: an empty name, twelve zero factors and no summands.
constexpr Method NoMethod{};

// The defaults describe the commonest display form, so a row in the table names only where its
// Land departs from it.
struct Land {
    std::string_view name;
    int number;
    const Method* method;
    int officeDigits; ///< How many of the four the display form shows.
    int districtDigits = 3;
    std::string_view prefix;
    std::string_view afterOffice = "/";
    std::string_view afterDistrict = "/";
};

constexpr int Berlin = 11;

// clang-format off
constexpr Land Laender[] = {
    {.name = "SL", .number = 10, .method = &S, .officeDigits = 3},
    {.name = "BE", .number = Berlin, .method = &A, .officeDigits = 2},
    {.name = "SH", .number = 21, .method = &Z, .officeDigits = 2},
    {.name = "HH", .number = 22, .method = &H, .officeDigits = 2},
    {.name = "NI", .number = 23, .method = &N, .officeDigits = 2},
    {.name = "HB", .number = 24, .method = &H, .officeDigits = 2, .afterOffice = " ", .afterDistrict = " "},
    {.name = "HE", .number = 26, .method = &Z, .officeDigits = 2, .prefix = "0", .afterOffice = " ", .afterDistrict = " "},
    {.name = "RP", .number = 27, .method = &R, .officeDigits = 2},
    {.name = "BW", .number = 28, .method = &Z, .officeDigits = 2, .afterOffice = ""},
    {.name = "BB", .number = 30, .method = &S, .officeDigits = 3},
    {.name = "ST", .number = 31, .method = &S, .officeDigits = 3},
    {.name = "SN", .number = 32, .method = &S, .officeDigits = 3},
    {.name = "MV", .number = 40, .method = &S, .officeDigits = 3},
    {.name = "TH", .number = 41, .method = &S, .officeDigits = 3},
    {.name = "NW", .number = 51, .method = &W, .officeDigits = 3, .districtDigits = 4},
    {.name = "NW", .number = 52, .method = &W, .officeDigits = 3, .districtDigits = 4},
    {.name = "NW", .number = 53, .method = &W, .officeDigits = 3, .districtDigits = 4},
    {.name = "BY", .number = 91, .method = &S, .officeDigits = 3},
    {.name = "BY", .number = 92, .method = &S, .officeDigits = 3},
};
// clang-format on

struct Range {
    int first;
    // A range written with one number covers just that number: {680} runs from 680 to 680.
    int last = first;

    constexpr bool contains(int value) const { return value >= first && value <= last; }
};

/// Where Berlin uses method N in place of A.
constexpr struct {
    // A row applies when both of its ranges match, so an office with several district ranges needs
    // several rows. Office 1119 has three: 201 to 639, 680 and 684. District 650 is in none of
    // them and stays with method A.
    Range offices;
    Range districts;
} BerlinMethodN[] = {
    {{1113, 1114}, {201, 693}}, //
    {{1115}, {0, 999}},         //
    {{1116}, {1, 29}},          //
    {{1116}, {201, 693}},       //
    {{1116}, {875, 899}},       //
    {{1117}, {201, 693}},       //
    {{1118}, {0, 999}},         //
    {{1119}, {201, 639}},       //
    {{1119}, {680}},            //
    {{1119}, {684}},            //
    {{1120, 1121}, {201, 693}}, //
    {{1123, 1125}, {201, 693}}, //
    {{1131, 1137}, {0, 999}},
};

// The pointer leads into a constant table and stays valid; it is null for an unknown number.
const Land* findLand(int number)
{
    const auto* land = std::ranges::find(Laender, number, &Land::number);
    return land != std::end(Laender) ? land : nullptr;
}

/// The Land whose number begins a text of exactly so many digits.
const Land* landOf(std::string_view text, std::size_t digits)
{
    // Checking the length first also makes the access to the first two characters below valid.
    if (text.size() != digits || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return nullptr;
    }
    // The characters '9' and '1' give 10 * 9 + 1 = 91, a row of BY.
    return findLand(10 * (text[0] - '0') + (text[1] - '0'));
}

const Method& methodFor(int number, int office, int district)
{
    const auto applies = [&](const auto& row) {
        return row.offices.contains(office) && row.districts.contains(district);
    };
    // The exceptions come before the table, whose row for Berlin names method A. Office 1116 with
    // district 300 matches {201, 693} and gets N, while district 100 matches no row and gets A.
    if (number == Berlin && std::ranges::any_of(BerlinMethodN, applies)) {
        return N;
    }
    const Land* land = findLand(number);
    return land != nullptr ? *land->method : NoMethod;
}

} // namespace

std::optional<std::string> TaxOffices::konvertiereSteuernummer(std::string_view steuernummer) const
{
    const Land* land = landOf(steuernummer, NumberDigits);
    // The first test covers length, digits and Land, so the fifth digit exists by the time it is
    // read.
    if (land == nullptr || steuernummer[OfficeDigits] != '0') {
        return std::nullopt;
    }
    const std::string_view rest = steuernummer.substr(OfficeDigits + 1);
    // The office loses its leading digits, the fixed 0 is dropped and the check digit stays at the
    // end. For HE, 2612034567890 gives "0" + "12" + " " + "345" + " " + "67890", thus 012 345
    // 67890. For NW, with three office and four district digits, 5123045678901 becomes
    // 123/4567/8901.
    return std::string(land->prefix)
        .append(steuernummer.substr(OfficeDigits - land->officeDigits, land->officeDigits))
        .append(land->afterOffice)
        .append(rest.substr(0, land->districtDigits))
        .append(land->afterDistrict)
        .append(rest.substr(land->districtDigits));
}

std::optional<iface::FinanzamtAdresse> TaxOffices::getFinanzamtAdresse(std::string_view bufa) const
{
    if (landOf(bufa, OfficeDigits) == nullptr) {
        return std::nullopt;
    }
    // The name is made from the number itself, so 2612 becomes "Finanzamt 2612".
    return iface::FinanzamtAdresse{.name = "Finanzamt " + std::string(bufa)};
}

bool TaxOffices::istBufaBekannt(int bufa) const
{
    // Dropping the last two digits leaves the Land: 1116 / 100 = 11. A number with five digits
    // such as 11160 gives 111, which matches no row.
    return findLand(bufa / 100) != nullptr;
}

std::string& TaxOffices::getText(std::string& text, int land) const
{
    const Land* found = findLand(land);
    // An unknown number empties the caller's string, so no earlier content survives.
    return text = found != nullptr ? found->name : "";
}

bool TaxOffices::istLaenderkuerzelBekannt(std::string_view kuerzel) const
{
    // NW and BY have several rows; the first hit is enough. The comparison is case-sensitive.
    return std::ranges::find(Laender, kuerzel, &Land::name) != std::end(Laender);
}

iface::Formatierung TaxOffices::getFormatierung(int land) const
{
    const Land* found = findLand(land);
    if (found == nullptr) {
        return {};
    }
    // The distinguishing number gets what the district leaves of the seven digits: 7 - 3 = 4 as a
    // rule, and 7 - 4 = 3 for NW. The check digit is not counted.
    return {.stellenBezirk = found->districtDigits,
            .stellenFinanzamt = found->officeDigits,
            .stellenUnterscheidung = DistrictAndDistinguishingDigits - found->districtDigits,
            .praefix = std::string(found->prefix),
            .trenner1 = std::string(found->afterOffice),
            .trenner2 = std::string(found->afterDistrict)};
}

iface::Pruefziffernverfahren TaxOffices::getPruefziffernverfahren(int land, int bufa, int bezirk) const
{
    // The office must come with all four digits, Land included, because the Berlin ranges are
    // written that way: 1116, not 16.
    const Method& method = methodFor(land, bufa, bezirk);
    return {.bezeichnung = std::string(method.name),
            .faktoren = {method.factors.begin(), method.factors.end()},
            .summanden = {method.summands.begin(), method.summands.end()}};
}

} // namespace tolvaren::host
