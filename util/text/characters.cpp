#include "util/text/characters.h"

#include "platform/files.h"
#include "util/text/conversions.h"

#include <algorithm>
#include <array>

namespace zaro::util {
namespace {

using enum CharCategory;

/// Each capital is followed by its small letter.
constexpr std::u16string_view CasePairs =
    u"AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZzÀàÁáÂâÃãÄäÅåÆæÇçÈèÉéÊêËëÌìÍí"
    u"ÎîÏïÐðÑñÒòÓóÔôÕõÖöØøÙùÚúÛûÜüÝýÞþĀāĂăĄąĆćĊċČčĎďĐđĒēĔĕĖėĘęĚěĞğĠġĢģĦħĨĩĪīĬĭĮįĴĵĶķĹĺ"
    u"ĻļĽľĿŀŁłŃńŅņŇňŊŋŌōŎŏŐőŒœŔŕŖŗŘřŚśŞşŠšŢţŤťŦŧŨũŪūŮůŰűŲųŴŵŶŷŸÿŹźŻżŽžƏəƠơƯưƷʒǍǎǏǐǑǒǓǔ"
    u"ǞǟǤǥǦǧǨǩǪǫǬǭǮǯǴǵǺǻǼǽǾǿȘșȚțȞȟȪȫȮȯȰȱȲȳḂḃḊḋḐḑḞḟḠḡḤḥḦḧḰḱṀṁṄṅṖṗṠṡṢṣṪṫẀẁẂẃẄẅẌẍẎẏẐẑẒẓẠạ"
    u"ẢảẤấẦầẪẫẮắẰằẲẳẴẵẶặẸẹẺẻẼẽẾếỀềỄễỆệỈỉỊịỌọỎỏỐốỒồỖỗỘộỚớỜờỤụỦủỨứỪừỬửỮữỰựỲỳỴỵỶỷỸỹ";

struct CharGroup {
    CharClass charClass;
    CharCategory category;
    std::u16string_view members;
};

/// Every character that is not part of a pair.
constexpr CharGroup CharGroups[] = {
    {CharClass::Control, Control, u"\t\n\r"},
    {CharClass::Number, DecimalDigit, u"0123456789"},
    {CharClass::Number, Other, u"²³¹¼½¾"},
    {CharClass::Punctuation, Other, u"!\"#%&'*,./:;?@\\¡·¿"},
    {CharClass::Punctuation, InitialQuote, u"«"},
    {CharClass::Punctuation, FinalQuote, u"»"},
    {CharClass::Punctuation, OpeningBracket, u"([{"},
    {CharClass::Punctuation, ClosingBracket, u")]}"},
    {CharClass::Punctuation, Dash, u"-"},
    {CharClass::Punctuation, Connector, u"_"},
    {CharClass::Letter, UpperCase, u"İẞẬ"},
    {CharClass::Letter, LowerCase, u"ªµºßıĸŉǰ"},
    {CharClass::Symbol, Other, u"¦§©®°¶"},
    {CharClass::Symbol, Modifier, u"^`¨¯´¸"},
    {CharClass::Symbol, Mathematical, u"+<=>|~¬±×÷"},
    {CharClass::Symbol, Currency, u"$¢£¤¥€"},
    {CharClass::Separator, Space, u" "},
};

/// ISO-8859-15 gave the bytes of these Latin-1 characters to the ones below them.
constexpr std::u16string_view IsoReplaced = u"¤¦¨´¸¼½¾";
constexpr std::u16string_view IsoReplacing = u"€ŠšŽžŒœŸ";
constexpr std::u16string_view IsoWithheld = u"\t\n\r©¶·";

/// The first records are indexed by code point. The others follow in ascending order, and last an absent one.
constexpr std::size_t IndexedCount = 512;
constexpr std::size_t RecordCount = 650;

constexpr std::uint8_t isoByteOf(char16_t codePoint)
{
    if (const std::size_t index = IsoReplacing.find(codePoint); index != NoPosition) {
        return static_cast<std::uint8_t>(IsoReplaced[index]);
    }
    return codePoint <= 0xFF && IsoReplaced.find(codePoint) == NoPosition ? static_cast<std::uint8_t>(codePoint) : 0;
}

constexpr std::array<CharInfo, RecordCount> CharTable = [] {
    std::array<CharInfo, RecordCount> table;
    table.fill({}); // Left to their defaults, g++ 12 turns records between the assigned ones into zeros.
    std::size_t end = IndexedCount;
    const auto enter = [&](char16_t codePoint, CharClass charClass, CharCategory category, char16_t partner) {
        const std::uint8_t isoByte = isoByteOf(codePoint);
        table[codePoint < IndexedCount ? codePoint : end++] = {
            .codePoint = codePoint,
            .charClass = charClass,
            .category = category,
            .isoByte = isoByte,
            .isoRepresentable = isoByte != 0 && IsoWithheld.find(codePoint) == NoPosition,
            .casePartner = partner,
        };
    };
    for (std::size_t i = 0; i < CasePairs.size(); i += 2) {
        enter(CasePairs[i], CharClass::Letter, UpperCase, CasePairs[i + 1]);
        enter(CasePairs[i + 1], CharClass::Letter, LowerCase, CasePairs[i]);
    }
    for (const CharGroup& group : CharGroups) {
        for (const char16_t member : group.members) {
            enter(member, group.charClass, group.category, member == u'ẞ' ? u'ß' : u'\0'); // The one-way partner.
        }
    }
    std::ranges::sort(table.begin() + IndexedCount, table.end(), {}, &CharInfo::codePoint);
    return table;
}();

static_assert(CharTable[RecordCount - 2].isPresent() && !CharTable.back().isPresent());

bool fitsBase(char16_t mark, char16_t base)
{
    const std::u16string_view bases = mark == CombiningCaron ? u"J" : u"DdLlMmNn";
    return bases.find(base) != NoPosition;
}

/// Appends the partner of a character of that category, and the bytes of any other.
void appendMapped(std::string& target, char16_t codePoint, std::string_view bytes, CharCategory category)
{
    const CharInfo& info = getCharInfo(codePoint);
    if (info.category == category && info.casePartner != 0) {
        writeUtf8Char(target, info.casePartner);
    } else {
        target += bytes;
    }
}

} // namespace

const CharInfo& getCharInfo(char16_t codePoint)
{
    if (codePoint < IndexedCount) {
        return CharTable[codePoint];
    }
    const auto* found = std::ranges::lower_bound(CharTable.begin() + IndexedCount, CharTable.end(), codePoint, {},
                                                 &CharInfo::codePoint);
    return found->codePoint == codePoint ? *found : CharTable.back();
}

std::size_t firstNonIsoPosition(std::string_view text, bool allowTabAndLineBreaks)
{
    for (std::size_t position = 0; position < text.size();) {
        const CharInfo& info = getCharInfo(decodeUtf8Char(position, text));
        if (!info.isoRepresentable && !(allowTabAndLineBreaks && info.charClass == CharClass::Control)) {
            return position;
        }
    }
    return NoPosition;
}

bool isAllowedText(std::string_view text, bool iso, std::size_t* position)
{
    std::size_t offender = NoPosition;
    char16_t base = NoChar;
    for (std::size_t next = 0; next < text.size() && offender == NoPosition;) {
        const std::size_t start = next;
        const char16_t codePoint = decodeUtf8Char(next, text);
        bool allowed = false;
        if (iso) {
            allowed = getCharInfo(codePoint).isoRepresentable;
        } else if (isCombiningMark(codePoint)) {
            allowed = fitsBase(codePoint, base);
        } else {
            allowed = getCharInfo(codePoint).isPresent();
            base = codePoint;
        }
        offender = allowed ? NoPosition : start;
    }
    if (position != nullptr) {
        *position = offender;
    }
    return offender == NoPosition;
}

// "ǰ" has no capital of its own: that is "J" with a combining caron.
std::string toLower(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    forEachChar(text, [&](char16_t codePoint, std::string_view bytes) {
        if (codePoint == CombiningCaron && result.ends_with('j')) {
            result.pop_back();
            writeUtf8Char(result, u'ǰ');
        } else {
            appendMapped(result, codePoint, bytes, UpperCase);
        }
    });
    return result;
}

std::string toUpper(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    forEachChar(text, [&](char16_t codePoint, std::string_view bytes) {
        if (codePoint == u'ǰ') {
            result += 'J';
            writeUtf8Char(result, CombiningCaron);
        } else {
            appendMapped(result, codePoint, bytes, LowerCase);
        }
    });
    return result;
}

void dumpCharTable()
{
    constexpr std::size_t EntriesPerLine = 16;
    std::string listing;
    std::size_t listed = 0;
    const auto list = [&](std::size_t entry) {
        listing += "0x" + toHexString(static_cast<std::uint16_t>(entry), false) + ", ";
        if (++listed % EntriesPerLine == 0) {
            listing += '\n';
        }
    };
    for (std::size_t record = 0; record < CharTable.size(); ++record) {
        while (listed < CharTable[record].codePoint) {
            list(NoChar);
        }
        list(record);
        if (CharTable[record].codePoint >= u'€') {
            break;
        }
    }
    tolvaren::platform::writeStandardOutput(listing);
}

} // namespace zaro::util
