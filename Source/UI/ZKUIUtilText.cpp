/*
 * Builds the strings and small value lists that the UI shows: counts, ranks, durations, reward
 * steps, country names, and sprite or prefab names. The time formatters share one path: SpanOf
 * cuts the seconds into parts, and TwoUnits or Clock joins them, with D2 padding each number. They
 * differ in how they treat negative input and in which units they drop, so they aren't
 * interchangeable. The sprite lookups add a short number to a fixed stem and handle values outside
 * their range explicitly. No state is kept between calls; localized unit words and rank brackets
 * are fetched when needed.
 */
#include "ZKUIUtilText.h"

#include "ZKGameDataQuery.h"
#include "ZKTextLookup.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace
{
constexpr int64_t SecondsPerDay = 86400;

// The day count and the hour, minute and second of a span, each signed like
// the span (a negative span has negative parts).
struct Span
{
    // Apart from days, each part is the remainder within the next larger unit, so hours stay
    // within 23 and minutes and seconds within 59, sign aside.
    int64_t days, hours, minutes, seconds;
};

// Straight from seconds rather than through ticks, so no duration overflows.
Span SpanOf(int64_t s)
{
    // Integer division and remainder both truncate toward zero, which gives each part the sign of
    // the span. 90061 becomes 1 day, 1 hour, 1 minute, 1 second, and -61 becomes minus 1 minute,
    // minus 1 second.
    return {s / SecondsPerDay, (s / 3600) % 24, (s / 60) % 60, s % 60};
}

// Pads to at least two digits without cutting longer numbers, and keeps the sign outside the
// padding: 5 gives "05", -5 gives "-05", 123 gives "123".
std::string D2(int64_t v)
{
    const bool negative = v < 0;
    // Negates in unsigned arithmetic because the smallest int64_t has no positive counterpart, and
    // negating it as a signed value would overflow.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 2)
        digits.insert(0, 2 - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

std::string Unit(uint32_t id)
{
    return ZKTextLookup::GetText(id);
}

// "{0:D2}{1} {2:D2}{3}": two amounts with their unit words.
std::string TwoUnits(int64_t a, uint32_t unitA, int64_t b, uint32_t unitB)
{
    return D2(a) + Unit(unitA) + " " + D2(b) + Unit(unitB);
}

// Expects parts from SpanOf. Days aren't passed in, so a span of 90061 seconds reads "01:01:01".
std::string Clock(int64_t h, int64_t m, int64_t s)
{
    return D2(h) + ":" + D2(m) + ":" + D2(s);
}

// One digit after the stem, which already ends in its "0".
std::string StageSuffix(bool infinite, ZKStageType type)
{
    // Infinite overrides the stage type, so the type may hold anything in that mode.
    if (infinite)
        return "4";
    switch (type)
    {
    case ZKStageType::Normal:
        return "1";
    case ZKStageType::Hard:
        return "2";
    case ZKStageType::Super:
        return "3";
    }
    // Reached when the type holds a value without a case. The empty suffix tells StageSprite that
    // there is no sprite.
    return {};
}

// Returns an empty name when there is no suffix, so that a bare stem is never used as a sprite
// name. The stem "icon_beamnote0" with a Hard stage gives "icon_beamnote02".
std::string StageSprite(const char* stem, bool infinite, ZKStageType type)
{
    std::string suffix = StageSuffix(infinite, type);
    return suffix.empty() ? std::string() : stem + suffix;
}

// Adds total / count to an accumulator count times, cutting a portion off
// whenever its whole part reaches 1; what is left over is one last portion.
// A portion never exceeds what is left, so the portions always sum to the
// total even where the float rounds up.
std::vector<uint64_t> SplitMagnitude(uint64_t magnitude, int32_t count)
{
    std::vector<uint64_t> out;
    uint64_t remaining = magnitude;
    // A count of zero would divide by zero, so it gets a step of 0. The loop doesn't run for zero
    // or a negative count, and the whole magnitude then comes out as a single portion.
    const float step = count != 0 ? static_cast<float>(magnitude) / static_cast<float>(count) : 0.0f;
    float accumulator = 0;
    for (int32_t i = 0; i < count; ++i)
    {
        accumulator += step;
        const float whole = std::trunc(accumulator);
        // Once the float reaches what is left, the exact integer is taken instead. For 16777217
        // and a count of 1 the float holds just 16777216, yet the portion is still 16777217. The
        // clamp at 0 keeps a negative float out of the unsigned cast.
        const uint64_t portion =
            whole >= static_cast<float>(remaining) ? remaining : static_cast<uint64_t>(std::max(whole, 0.0f));
        if (portion > 0)
        {
            out.push_back(portion);
            remaining -= portion;
            // Drops the fraction along with the whole part, so the remainder collects for the end.
            // Splitting 10 by 4 has a step of 2.5, cuts 2 four times and leaves 2, giving 2, 2, 2,
            // 2, 2. The list can thus hold one entry more than count, and with small totals it can
            // hold fewer.
            accumulator = 0;
        }
    }
    // A total of zero never gets a portion, so its result is an empty list.
    if (remaining > 0)
        out.push_back(remaining);
    return out;
}

// Every step combos advance the picture by one. With a step of 3, combo 7 gives (7 - 1) / 3 = 2
// and the suffix "03". Indexes outside 0 to 4 share the sixth picture, so combo 16 gives 5 and
// "06".
std::string ComboSprite(const char* stem, int32_t comboCount, int32_t step)
{
    // Widened to 64 bits before subtracting, so the smallest int32_t doesn't overflow. A step of
    // zero selects the first picture instead of dividing.
    const int64_t index = step == 0 ? 0 : (static_cast<int64_t>(comboCount) - 1) / step;
    const int64_t shown = index >= 0 && index <= 4 ? index + 1 : 6;
    return stem + D2(shown);
}

// The flags by country code; other codes have none.
constexpr std::pair<std::string_view, std::string_view> Flags[] = {
    {"ad", "Andorra"},
    {"ae", "United Arab Emirates"},
    {"af", "Afghanistan"},
    {"ag", "Antigua and Barbuda"},
    {"ai", "Anguilla"},
    {"al", "Albania"},
    {"am", "Armenia"},
    {"ao", "Angola"},
    {"aq", "Antarctica"},
    {"ar", "Argentina"},
    {"as", "American Samoa"},
    {"at", "Austria"},
    {"au", "Australia"},
    {"aw", "Aruba"},
    {"ax", "Aland"},
    {"az", "Azerbaijan"},
    {"ba", "Bosnia and Herzegovina"},
    {"bb", "Barbados"},
    {"bd", "Bangladesh"},
    {"be", "Belgium"},
    {"bf", "Burkina Faso"},
    {"bg", "Bulgaria"},
    {"bh", "Bahrain"},
    {"bi", "Burundi"},
    {"bj", "Benin"},
    {"bm", "Bermuda"},
    {"bn", "Brunei"},
    {"bo", "Bolivia"},
    {"br", "Brazil"},
    {"bs", "The Bahamas"},
    {"bt", "Bhutan"},
    {"bw", "Botswana"},
    {"by", "Belarus"},
    {"bz", "Belize"},
    {"ca", "Canada"},
    {"cd", "Democratic Republic of the Congo"},
    {"cf", "Central African Republic"},
    {"cg", "Republic of Congo"},
    {"ch", "Switzerland"},
    {"ck", "Cook Islands"},
    {"cl", "Chile"},
    {"cm", "Cameroon"},
    {"cn", "China"},
    {"co", "Colombia"},
    {"cr", "Costa Rica"},
    {"cu", "Cuba"},
    {"cv", "Cape Verde"},
    {"cy", "Cyprus"},
    {"cz", "Czech Republic"},
    {"de", "Germany"},
    {"dj", "Djibouti"},
    {"dk", "Denmark"},
    {"dm", "Dominica"},
    {"do", "Dominican Republic"},
    {"dz", "Algeria"},
    {"ec", "Ecuador"},
    {"ee", "Estonia"},
    {"eg", "Egypt"},
    {"eh", "Western Sahara"},
    {"er", "Eritrea"},
    {"es", "Spain"},
    {"et", "Ethiopia"},
    {"fi", "Finland"},
    {"fj", "Fiji"},
    {"fk", "Falkland Islands"},
    {"fm", "Federated States of Micronesia"},
    {"fr", "France"},
    {"ga", "Gabon"},
    {"gb", "United Kingdom"},
    {"gd", "Grenada"},
    {"ge", "Georgia"},
    {"gh", "Ghana"},
    {"gl", "Greenland"},
    {"gm", "Gambia"},
    {"gn", "Guinea"},
    {"gq", "Equatorial Guinea"},
    {"gr", "Greece"},
    {"gt", "Guatemala"},
    {"gu", "Guam"},
    {"gw", "Guinea-Bissau"},
    {"gy", "Guyana"},
    {"hk", "Hong Kong S.A.R."},
    {"hm", "Heard Island and McDonald Islands"},
    {"hn", "Honduras"},
    {"hr", "Croatia"},
    {"ht", "Haiti"},
    {"hu", "Hungary"},
    {"id", "Indonesia"},
    {"ie", "Ireland"},
    {"il", "Israel"},
    {"in", "India"},
    {"iq", "Iraq"},
    {"ir", "Iran"},
    {"is", "Iceland"},
    {"it", "Italy"},
    {"jm", "Jamaica"},
    {"jo", "Jordan"},
    {"jp", "Japan"},
    {"ke", "Kenya"},
    {"kg", "Kyrgyzstan"},
    {"kh", "Cambodia"},
    {"ki", "Kiribati"},
    {"km", "Comoros"},
    {"kn", "Saint Kitts and Nevis"},
    {"kp", "North Korea"},
    {"kr", "South Korea"},
    {"kw", "Kuwait"},
    {"ky", "Cayman Islands"},
    {"kz", "Kazakhstan"},
    {"la", "Laos"},
    {"lb", "Lebanon"},
    {"lc", "Saint Lucia"},
    {"li", "Liechtenstein"},
    {"lk", "Sri Lanka"},
    {"lr", "Liberia"},
    {"ls", "Lesotho"},
    {"lt", "Lithuania"},
    {"lu", "Luxembourg"},
    {"lv", "Latvia"},
    {"ly", "Libya"},
    {"ma", "Morocco"},
    {"mc", "Monaco"},
    {"md", "Moldova"},
    {"mg", "Madagascar"},
    {"mh", "Marshall Islands"},
    {"mk", "Macedonia"},
    {"ml", "Mali"},
    {"mm", "Myanmar"},
    {"mn", "Mongolia"},
    {"mo", "Macao S.A.R"},
    {"mp", "Northern Mariana Islands"},
    {"mr", "Mauritania"},
    {"ms", "Montserrat"},
    {"mt", "Malta"},
    {"mu", "Mauritius"},
    {"mw", "Malawi"},
    {"mx", "Mexico"},
    {"my", "Malaysia"},
    {"mz", "Mozambique"},
    {"na", "Namibia"},
    {"nc", "New Caledonia"},
    {"ne", "Niger"},
    {"nf", "Norfolk Island"},
    {"ng", "Nigeria"},
    {"ni", "Nicaragua"},
    {"nl", "Netherlands"},
    {"no", "Norway"},
    {"np", "Nepal"},
    {"nu", "Niue"},
    {"nz", "New Zealand"},
    {"om", "Oman"},
    {"pa", "Panama"},
    {"pe", "Peru"},
    {"pf", "French Polynesia"},
    {"pg", "Papua New Guinea"},
    {"ph", "Philippines"},
    {"pk", "Pakistan"},
    {"pl", "Poland"},
    {"pm", "Saint Pierre and Miquelon"},
    {"pn", "Pitcairn Islands"},
    {"pr", "Puerto Rico"},
    {"ps", "Palestine"},
    {"pt", "Portugal"},
    {"pw", "Palau"},
    {"py", "Paraguay"},
    {"qa", "Qatar"},
    {"ro", "Romania"},
    {"ru", "Russia"},
    {"rw", "Rwanda"},
    {"sa", "Saudi Arabia"},
    {"sb", "Solomon Islands"},
    {"sc", "Seychelles"},
    {"sd", "Sudan"},
    {"se", "Sweden"},
    {"sg", "Singapore"},
    {"sh", "Saint Helena"},
    {"si", "Slovenia"},
    {"sk", "Slovakia"},
    {"sl", "Sierra Leone"},
    {"sm", "San Marino"},
    {"sn", "Senegal"},
    {"so", "Somalia"},
    {"sr", "Suriname"},
    {"st", "Sao Tome and Principe"},
    {"sv", "El Salvador"},
    {"sy", "Syria"},
    {"sz", "Swaziland"},
    {"tc", "Turks and Caicos Islands"},
    {"td", "Chad"},
    {"tg", "Togo"},
    {"th", "Thailand"},
    {"tj", "Tajikistan"},
    {"tl", "East Timor"},
    {"tm", "Turkmenistan"},
    {"tn", "Tunisia"},
    {"to", "Tonga"},
    {"tr", "Turkey"},
    {"tt", "Trinidad and Tobago"},
    {"tw", "Taiwan"},
    {"tz", "United Republic of Tanzania"},
    {"ua", "Ukraine"},
    {"ug", "Uganda"},
    {"us", "United States of America"},
    {"uy", "Uruguay"},
    {"uz", "Uzbekistan"},
    {"vc", "Saint Vincent and the Grenadines"},
    {"ve", "Venezuela"},
    {"vg", "British Virgin Islands"},
    {"vi", "United States Virgin Islands"},
    {"vn", "Vietnam"},
    {"vu", "Vanuatu"},
    {"wf", "Wallis and Futuna"},
    {"ws", "Samoa"},
    {"ye", "Yemen"},
    {"za", "South Africa"},
    {"zm", "Zambia"},
    {"zw", "Zimbabwe"},
};
// Pins the number of rows, so adding or losing one stops the build until this figure is changed as
// well. It doesn't notice a repeated code; GetCountryName would return the first match.
static_assert(std::size(Flags) == 217);
} // namespace

// Zero and negative values both read "0", so the loop has no sign to deal with.
std::string ZKUIUtilText::FormatThousands(int64_t n)
{
    if (n < 1)
        return "0";
    const std::string digits = std::to_string(n);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i)
    {
        // A comma goes in where the digits still to come form whole groups of three. For 1234567
        // that is at i = 1 (6 left) and i = 4 (3 left), giving "1,234,567". The i > 0 test
        // prevents a leading comma in numbers such as 123456.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

// Ranks 1 to 500 are shown as numbers, and anything outside that range as a dash.
std::string ZKUIUtilText::FormatRank(int32_t n)
{
    return n < 1 || n > 500 ? "-" : std::to_string(n);
}

std::string ZKUIUtilText::FormatCount(int64_t n)
{
    return n < 1 ? "-" : std::to_string(n);
}

// The labels are fixed text and don't go through the text lookup. A kind without a case gives an
// empty string.
std::string ZKUIUtilText::FormatLevelOrScore(ZKProfileRecordKind kind, int64_t value)
{
    switch (kind)
    {
    case ZKProfileRecordKind::BestPvpScore:
        return "Score " + std::to_string(value);
    case ZKProfileRecordKind::BestClearStageLevel:
        return "Lv " + std::to_string(value);
    }
    return {};
}

// Shows the largest unit in use and the one below it, and drops the rest. 93784 seconds (1 day, 2
// hours, 3 minutes, 4 seconds) shows 01 day and 02 hours, while 125 seconds shows 02 minutes and
// 05 seconds. A span that has run out counts as zero.
std::string ZKUIUtilText::FormatRemainTime(int64_t seconds)
{
    const Span t = SpanOf(std::max<int64_t>(seconds, 0));
    if (t.days >= 1)
        return TwoUnits(t.days, DayUnitTextId, t.hours, HourUnitTextId);
    if (t.hours >= 1)
        return TwoUnits(t.hours, HourUnitTextId, t.minutes, MinuteUnitTextId);
    return TwoUnits(t.minutes, MinuteUnitTextId, t.seconds, SecondUnitTextId);
}

// Like FormatRemainTime but never goes down to seconds: 59 seconds reads as 00 hours and 00
// minutes.
std::string ZKUIUtilText::FormatDayHourTime(int64_t seconds)
{
    const Span t = SpanOf(std::max<int64_t>(seconds, 0));
    if (t.days >= 1)
        return TwoUnits(t.days, DayUnitTextId, t.hours, HourUnitTextId);
    return TwoUnits(t.hours, HourUnitTextId, t.minutes, MinuteUnitTextId);
}

// Pairs the hour with the minute, or with the second when the minute is zero: 3660 shows 01 hour
// and 01 minute, 3605 shows 01 hour and 05 seconds. Input isn't clamped, so a negative span keeps
// its signs and takes the last branch.
std::string ZKUIUtilText::FormatQuestRemainTime(int64_t seconds)
{
    const Span t = SpanOf(seconds);
    if (t.hours >= 1 && t.minutes >= 1)
        return TwoUnits(t.hours, HourUnitTextId, t.minutes, MinuteUnitTextId);
    if (t.hours >= 1)
        return TwoUnits(t.hours, HourUnitTextId, t.seconds, SecondUnitTextId);
    return TwoUnits(t.minutes, MinuteUnitTextId, t.seconds, SecondUnitTextId);
}

// Shows one unpadded unit and cuts off the rest, so 5400 seconds reads as 1 hour, not one and a
// half.
std::string ZKUIUtilText::FormatHourOrMinute(int64_t seconds)
{
    const Span t = SpanOf(seconds);
    if (t.hours >= 1)
        return std::to_string(t.hours) + " " + Unit(HourUnitTextId);
    return std::to_string(t.minutes) + " " + Unit(MinuteUnitTextId);
}

// Switches form at the hour: 3599 gives "59:59" and 3600 gives "1h", with the minutes no longer
// shown.
std::string ZKUIUtilText::FormatShortTime(int64_t seconds)
{
    const Span t = SpanOf(seconds);
    if (t.hours > 0)
        return std::to_string(t.hours) + "h";
    return D2(t.minutes) + ":" + D2(t.seconds);
}

// Clamps zero and negative input to "00:00:00". FormatClockTimeD2 gives the same text for positive
// spans but doesn't clamp, so -1 reads "00:00:-01" there.
std::string ZKUIUtilText::FormatClockTime(int64_t seconds)
{
    if (seconds < 1)
        return "00:00:00";
    const Span t = SpanOf(seconds);
    return Clock(t.hours, t.minutes, t.seconds);
}

std::string ZKUIUtilText::FormatClockTimeD2(int64_t seconds)
{
    const Span t = SpanOf(seconds);
    return Clock(t.hours, t.minutes, t.seconds);
}

// Seconds are cut, not rounded: 3725 gives "01:02", and 59 gives "00:00".
std::string ZKUIUtilText::FormatHourMinute(int64_t seconds)
{
    if (seconds < 1)
        return "00:00";
    const Span t = SpanOf(seconds);
    return D2(t.hours) + ":" + D2(t.minutes);
}

std::string ZKUIUtilText::FormatLabeledTime(int64_t seconds)
{
    const Span t = SpanOf(std::max<int64_t>(seconds, 0));
    return Unit(TimeLabelTextId) + " " + Clock(t.hours, t.minutes, t.seconds);
}

// A negative total gives an empty list, unlike in SplitIntoStepsLong. The cast back to int32_t
// can't overflow, because no portion is larger than the total.
std::vector<int32_t> ZKUIUtilText::SplitIntoSteps(int32_t total, int32_t count)
{
    std::vector<int32_t> out;
    if (total < 0)
        return out;
    for (const uint64_t portion : SplitMagnitude(static_cast<uint64_t>(total), count))
        out.push_back(static_cast<int32_t>(portion));
    return out;
}

// Splits the magnitude and puts the sign back on each portion, so the sum is still the total: -10
// by 4 gives five portions of -2.
std::vector<int64_t> ZKUIUtilText::SplitIntoStepsLong(int64_t total, int32_t count)
{
    const bool negative = total < 0;
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(total) : static_cast<uint64_t>(total);
    std::vector<int64_t> out;
    // The negation happens in unsigned arithmetic so that a portion of 2^63, possible when the
    // total is the smallest int64_t, doesn't overflow.
    for (const uint64_t portion : SplitMagnitude(magnitude, count))
        out.push_back(negative ? static_cast<int64_t>(0 - portion) : static_cast<int64_t>(portion));
    return out;
}

std::string ZKUIUtilText::GetMissionTitleName(bool infinite, ZKStageType type)
{
    return StageSprite("new_missionStartTitle0", infinite, type);
}

std::string ZKUIUtilText::GetMissionStartBGSpriteName(bool infinite, ZKStageType type)
{
    return StageSprite("new_missionStartBG0", infinite, type);
}

std::string ZKUIUtilText::GetNoteIconName(bool infinite, ZKStageType type)
{
    return StageSprite("icon_beamnote0", infinite, type);
}

std::string ZKUIUtilText::GetPopupBGSpriteName(bool infinite, ZKStageType type)
{
    return StageSprite("new_popup_BG_0", infinite, type);
}

std::string ZKUIUtilText::GetPlayButtonBGSpriteName(bool infinite, ZKStageType type)
{
    return StageSprite("btn_play_bg0", infinite, type);
}

std::string ZKUIUtilText::GetPlayButtonCircleSpriteName(bool infinite, ZKStageType type)
{
    return StageSprite("Btn_play_Circle0", infinite, type);
}

// Tiers are zero-based and the sprites one-based: tier 0 gives "rankgrade_01" and tier 6
// "rankgrade_07". Any other index, negative ones included, gets the eighth sprite, so there is no
// empty result.
std::string ZKUIUtilText::RankGradeSpriteOfTier(int32_t tier)
{
    return tier >= 0 && tier <= 6 ? "rankgrade_" + D2(tier + 1) : "rankgrade_08";
}

std::string ZKUIUtilText::GetRankGradeSpriteName(int32_t pvpRank)
{
    return RankGradeSpriteOfTier(ZKGameDataQuery::GetPvpRankBracketIndex(pvpRank));
}

std::string ZKUIUtilText::GetMergeMatchRankGradeSpriteName(int32_t mergeMatchRank)
{
    return RankGradeSpriteOfTier(ZKGameDataQuery::GetMMRankBracketIndex(mergeMatchRank));
}

std::string ZKUIUtilText::GetCurrencySpriteName(ZKCurrencyType currency)
{
    switch (currency)
    {
    case ZKCurrencyType::Gold:
        return "t_Coin";
    case ZKCurrencyType::Chocolate:
        return "t_choco";
    // Listed without a sprite, so the result is empty and callers must be ready for that.
    case ZKCurrencyType::Watermelone:
        break;
    }
    return {};
}

// Searches the table from the top for an exact, case-sensitive match: "kr" gives "South Korea",
// "KR" gives an empty string.
std::string ZKUIUtilText::GetCountryName(std::string_view countryCode)
{
    for (const auto& [code, name] : Flags)
        if (code == countryCode)
            return std::string(name);
    return {};
}

std::string ZKUIUtilText::GetCardSpriteName(ZKCardNumber number, ZKCardSuit suit)
{
    const int32_t n = static_cast<int32_t>(number);
    const int32_t s = static_cast<int32_t>(suit);
    // Checked before the range test, so one random half is enough to show the card back, whatever
    // the other half holds.
    if (number == ZKCardNumber::Random || suit == ZKCardSuit::Random)
        return "cardBack";
    // Suits run from 1 to 4 and numbers from 1 to 13; outside that the name is empty. Suit 2 with
    // number 11 gives "02_11".
    if (s < 1 || s > 4 || n < 1 || n > 13)
        return {};
    return D2(s) + "_" + D2(n);
}

std::string ZKUIUtilText::GetCardGimmickSpriteName(ZKCardGimmick gimmick)
{
    const int32_t g = static_cast<int32_t>(gimmick);
    return g >= 1 && g <= 15 ? "g_" + D2(g) : std::string();
}

// Merges gimmicks that belong to one kind: Up and Down, and the three slot cards. Those not listed
// give None, even though GetCardGimmickSpriteName may have a sprite for them.
ZKCardKind ZKUIUtilText::GetCardKindOfGimmick(ZKCardGimmick gimmick)
{
    switch (gimmick)
    {
    case ZKCardGimmick::Gold:
        return ZKCardKind::Gold;
    case ZKCardGimmick::Up:
    case ZKCardGimmick::Down:
        return ZKCardKind::UpDown;
    case ZKCardGimmick::SlotCard1:
    case ZKCardGimmick::SlotCard2:
    case ZKCardGimmick::SlotCard3:
        return ZKCardKind::SlotCardAdd;
    case ZKCardGimmick::Wild:
        return ZKCardKind::Wild;
    default:
        return ZKCardKind::None;
    }
}

// Tests just the sign of the number: zero and above is Normal, without the upper limit that
// GetCardSpriteName applies.
ZKCardKind ZKUIUtilText::GetCardKindOfNumber(ZKCardNumber number, ZKCardSuit /*suit*/)
{
    return static_cast<int32_t>(number) < 0 ? ZKCardKind::None : ZKCardKind::Normal;
}

std::string ZKUIUtilText::GetComboSpriteName(int32_t comboCount, int32_t step)
{
    return ComboSprite("comboOn_", comboCount, step);
}

std::string ZKUIUtilText::GetComboOffSpriteName(int32_t comboCount, int32_t step)
{
    return ComboSprite("comboOff_", comboCount, step);
}

// Types 0 to 3 map to the prefabs ending in 1 to 4. A value outside that range is logged and
// replaced by 0, so the caller still gets a usable path.
std::string ZKUIUtilText::GetAlbumSaleTemplatePath(ZKAlbumSaleTemplateType type)
{
    int32_t t = static_cast<int32_t>(type);
    if (t < 0 || t > 3)
    {
        engine::Log::Error("잘못된 Type [ " + std::to_string(t) + " ]");
        // Reset after logging, so that the message shows the value that was passed in.
        t = 0;
    }
    return "Prefab/UI/Album/Sale/AlbumDecoItemSalePrefabTypeA_" + std::to_string(t + 1);
}

std::string ZKUIUtilText::GetSaleIndicatorRightPath()
{
    return "Prefab/UI/Album/SaleIndicator/AlbumDecoItemSalePrefabType_Right";
}

std::string ZKUIUtilText::GetSaleIndicatorLeftPath()
{
    return "Prefab/UI/Album/SaleIndicator/AlbumDecoItemSalePrefabType_Left";
}
