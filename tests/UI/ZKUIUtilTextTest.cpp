/*
 * Runs the static text and sprite-name helpers over tables of inputs and expected strings, with
 * the edge values in the same tables as the ordinary ones. The number, step and sprite tests call
 * the helpers directly. The time formats take their unit words from the shared text lookup, so
 * their tests run in a fixture that installs a small English store first and detaches it
 * afterwards. Enum values are often cast from plain integers to reach the fallback results, and
 * one test captures the log to see the message of such a fallback.
 */
#include "ZKUIUtilText.h"
#include "ZKAppEnvironment.h"
#include "ZKTextLookup.h"
#include "ZKTextTableStore.h"

#include "ZKLogCapture.h"

#include "engine/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

using U = ZKUIUtilText;

TEST(ZKUIUtilTextNumbers, GroupsDigitsTheSameInEveryLanguage)
{
    struct Case
    {
        int64_t n;
        const char* thousands;
        const char* count;
    } cases[] = {
        {-5, "0", "-"},
        {0, "0", "-"},
        {1, "1", "1"},
        {999, "999", "999"},
        {1000, "1,000", "1000"},
        {1234567, "1,234,567", "1234567"},
        {100000, "100,000", "100000"},
        {INT64_MAX, "9,223,372,036,854,775,807", "9223372036854775807"},
    };
    for (const Case& c : cases)
    {
        // Zero and negative numbers part ways here: the grouped form prints "0" for them, while
        // the plain count prints a dash. INT64_MAX shows that neither form goes through a narrower
        // type.
        EXPECT_EQ(U::FormatThousands(c.n), c.thousands) << c.n;
        EXPECT_EQ(U::FormatCount(c.n), c.count) << c.n;
    }
    // A rank prints as a number from 1 to 500 inclusive. Both 0 and 501 fall just outside and give
    // the dash.
    const std::pair<int32_t, const char*> ranks[] = {{0, "-"}, {1, "1"}, {500, "500"}, {501, "-"}, {-3, "-"}};
    for (const auto& [n, text] : ranks)
        EXPECT_EQ(U::FormatRank(n), text) << n;
    EXPECT_EQ(U::FormatLevelOrScore(ZKProfileRecordKind::BestPvpScore, 1500), "Score 1500");
    EXPECT_EQ(U::FormatLevelOrScore(ZKProfileRecordKind::BestClearStageLevel, 42), "Lv 42");
    // A kind without a label gives an empty string, not the bare number.
    EXPECT_EQ(U::FormatLevelOrScore(static_cast<ZKProfileRecordKind>(7), 42), "");
}

// The unit words as one-letter texts, so every format is readable in a table.
class ZKUIUtilTimeTest : public ::testing::Test
{
protected:
    // The store is filled before it is handed to the lookup, and the world comes first because its
    // preferences are needed by SetLanguage at the end.
    ZKUIUtilTimeTest()
    {
        world.MakeCurrent();
        store.Init(ZKLanguage::ENG, true, 1);
        store.SetText(ZKLanguage::ENG, U::DayUnitTextId, "d");
        store.SetText(ZKLanguage::ENG, U::HourUnitTextId, "h");
        store.SetText(ZKLanguage::ENG, U::MinuteUnitTextId, "m");
        store.SetText(ZKLanguage::ENG, U::SecondUnitTextId, "s");
        store.SetText(ZKLanguage::ENG, U::TimeLabelTextId, "Left");
        // The lookup gets the address of a member of this fixture, so it must be detached before
        // the fixture goes away.
        ZKTextLookup::SetStore(&store);
        ZKAppEnvironment::Reset();
        ZKAppEnvironment::SetLanguage(ZKLanguage::ENG, world.GetPreferences());
    }
    // The destructor body runs before the members are destroyed, so the static lookup lets go of
    // the store while the store still exists. The environment is reset as well, so the language
    // set here does not carry over to later tests.
    ~ZKUIUtilTimeTest() override
    {
        ZKTextLookup::SetStore(nullptr);
        ZKAppEnvironment::Reset();
    }
    engine::World world;
    ZKTextTableStore store;
};

// The formats differ mainly in what they do with whole days. For 90061 seconds, which is 1 day, 1
// hour, 1 minute and 1 second, FormatRemainTime keeps the day and gives "01d 01h", while
// FormatQuestRemainTime drops it and gives "01h 01m". The short, clock and hour-or-minute forms
// drop days too, so exactly 86400 seconds reads "00:00" in the short form. The quest form falls
// back to seconds when the minutes are zero: 3605 gives "01h 05s".
TEST_F(ZKUIUtilTimeTest, EveryFormatOverTheSameDurations)
{
    using F = std::string (*)(int64_t);
    // One function pointer type fits all the formats, so they share a table; the name is there
    // only to tell failures apart. In the INT64_MAX row, removing whole days leaves 55807 seconds,
    // which is 15 hours, 30 minutes and 7 seconds.
    struct Case
    {
        const char* name;
        F format;
        int64_t seconds;
        const char* text;
    } cases[] = {
        {"Remain", U::FormatRemainTime, 86400, "01d 00h"},
        {"Remain", U::FormatRemainTime, 90061, "01d 01h"},
        {"Remain", U::FormatRemainTime, 3725, "01h 02m"},
        {"Remain", U::FormatRemainTime, 59, "00m 59s"},
        {"Remain", U::FormatRemainTime, 0, "00m 00s"},
        {"Remain", U::FormatRemainTime, -100, "00m 00s"},
        {"Remain", U::FormatRemainTime, 100 * 86400, "100d 00h"},
        {"DayHour", U::FormatDayHourTime, 86400 + 7200, "01d 02h"},
        {"DayHour", U::FormatDayHourTime, 3725, "01h 02m"},
        {"DayHour", U::FormatDayHourTime, 59, "00h 00m"},
        {"DayHour", U::FormatDayHourTime, -1, "00h 00m"},
        {"Quest", U::FormatQuestRemainTime, 3725, "01h 02m"},
        {"Quest", U::FormatQuestRemainTime, 3600, "01h 00s"},
        {"Quest", U::FormatQuestRemainTime, 3605, "01h 05s"},
        {"Quest", U::FormatQuestRemainTime, 125, "02m 05s"},
        {"Quest", U::FormatQuestRemainTime, 90000 + 61, "01h 01m"},
        {"HourOrMinute", U::FormatHourOrMinute, 7300, "2 h"},
        {"HourOrMinute", U::FormatHourOrMinute, 3599, "59 m"},
        {"HourOrMinute", U::FormatHourOrMinute, 86400 + 60, "1 m"},
        {"Short", U::FormatShortTime, 90000, "1h"},
        {"Short", U::FormatShortTime, 65, "01:05"},
        {"Short", U::FormatShortTime, 86400, "00:00"},
        {"Clock", U::FormatClockTime, 0, "00:00:00"},
        {"Clock", U::FormatClockTime, -5, "00:00:00"},
        {"Clock", U::FormatClockTime, 3661, "01:01:01"},
        {"Clock", U::FormatClockTime, 86400 + 3661, "01:01:01"},
        {"ClockD2", U::FormatClockTimeD2, 45296, "12:34:56"},
        {"ClockD2", U::FormatClockTimeD2, 0, "00:00:00"},
        {"ClockD2", U::FormatClockTimeD2, -61, "00:-01:-01"},
        {"HourMinute", U::FormatHourMinute, 59, "00:00"},
        {"HourMinute", U::FormatHourMinute, 0, "00:00"},
        {"HourMinute", U::FormatHourMinute, 3660, "01:01"},
        {"Labeled", U::FormatLabeledTime, 0, "Left 00:00:00"},
        {"Labeled", U::FormatLabeledTime, -9, "Left 00:00:00"},
        {"Labeled", U::FormatLabeledTime, 3661, "Left 01:01:01"},
        // Far past what a clock in ticks can hold: still the right parts.
        {"Clock", U::FormatClockTime, INT64_MAX, "15:30:07"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.format(c.seconds), c.text) << c.name << " of " << c.seconds;
}

// The count sets the size of a portion, not how many come out. The size is the total divided by
// the count, rounded down but at least 1, and it repeats until the total is used up, with a
// smaller last portion for the rest. So 10 in 4 gives five portions of 2, and 1000 in 7 gives
// seven of 142 and one of 6. A count of zero or less gives the whole total as one portion, and a
// total of zero gives none.
TEST(ZKUIUtilTextSteps, PortionsOfAFlyIn)
{
    struct Case
    {
        int64_t total;
        int32_t count;
        std::vector<int64_t> portions;
    } cases[] = {
        {10, 4, {2, 2, 2, 2, 2}},
        {3, 5, {1, 1, 1}},
        {7, 3, {2, 2, 2, 1}},
        {1000, 7, {142, 142, 142, 142, 142, 142, 142, 6}},
        {9, 0, {9}},
        {9, -2, {9}},
        {0, 4, {}},
        {1, 1, {1}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(U::SplitIntoStepsLong(c.total, c.count), c.portions) << c.total << " in " << c.count;
        // The 32-bit version must agree with the long one; the totals in this table all fit the
        // cast.
        const std::vector<int32_t> narrow = U::SplitIntoSteps(static_cast<int32_t>(c.total), c.count);
        EXPECT_EQ(std::vector<int64_t>(narrow.begin(), narrow.end()), c.portions)
            << c.total << " in " << c.count;
    }
    // The two versions differ on negative totals: the long one splits them into negative portions,
    // the 32-bit one returns nothing.
    EXPECT_EQ(U::SplitIntoStepsLong(-10, 4), (std::vector<int64_t>{-2, -2, -2, -2, -2}));
    EXPECT_TRUE(U::SplitIntoSteps(-10, 4).empty());
}

// Where the float share rounds above the total the portions still add up to it.
TEST(ZKUIUtilTextSteps, PortionsSumToTheTotalAtAnySize)
{
    // These are totals that a float cannot hold exactly or that sit at the ends of a type. For
    // example, 16777219 becomes 16777220 as a float, one more than there is to hand out.
    const int64_t totals[] = {16777219, 2147483647, INT64_MAX, INT64_MIN, 123456789012345};
    for (const int64_t total : totals)
        for (const int32_t count : {1, 3, 10})
        {
            const std::vector<int64_t> portions = U::SplitIntoStepsLong(total, count);
            // Summed as unsigned: the magnitude of the smallest total does not fit a signed sum.
            uint64_t sum = 0;
            for (const int64_t p : portions)
            {
                // Each portion must carry the sign of the total. A zero portion or one that
                // overshoots and is paid back later would still pass the sum check below.
                EXPECT_TRUE(total < 0 ? p < 0 : p > 0) << total << " in " << count;
                // Negative portions wrap modulo 2^64, and the total is converted the same way for
                // the comparison, so both sides match without signed overflow.
                sum += static_cast<uint64_t>(p);
            }
            EXPECT_EQ(sum, static_cast<uint64_t>(total)) << total << " in " << count;
        }
    const std::vector<int32_t> big = U::SplitIntoSteps(2147483647, 1);
    // The int64_t start value makes accumulate add in 64 bits; a plain 0 would add in int.
    EXPECT_EQ(std::accumulate(big.begin(), big.end(), int64_t{0}), 2147483647);
}

TEST(ZKUIUtilTextSprites, StageSpritesByInfiniteFlagAndType)
{
    using F = std::string (*)(bool, ZKStageType);
    const std::pair<F, const char*> stems[] = {
        {U::GetMissionTitleName, "new_missionStartTitle0"},
        {U::GetMissionStartBGSpriteName, "new_missionStartBG0"},
        {U::GetNoteIconName, "icon_beamnote0"},
        {U::GetPopupBGSpriteName, "new_popup_BG_0"},
        {U::GetPlayButtonBGSpriteName, "btn_play_bg0"},
        {U::GetPlayButtonCircleSpriteName, "Btn_play_Circle0"},
    };
    // The infinite flag outranks the type: with it set the suffix is 4 even for a type outside the
    // known ones. Without it, an unknown type gives an empty name and not a bare stem.
    for (const auto& [f, stem] : stems)
    {
        const std::string s = stem;
        EXPECT_EQ(f(false, ZKStageType::Normal), s + "1");
        EXPECT_EQ(f(false, ZKStageType::Hard), s + "2");
        EXPECT_EQ(f(false, ZKStageType::Super), s + "3");
        EXPECT_EQ(f(true, ZKStageType::Hard), s + "4");
        EXPECT_EQ(f(true, static_cast<ZKStageType>(9)), s + "4");
        EXPECT_EQ(f(false, static_cast<ZKStageType>(9)), "");
    }
    EXPECT_EQ(U::GetNoteIconName(true, ZKStageType::Hard), "icon_beamnote04");
    EXPECT_EQ(U::GetPopupBGSpriteName(false, ZKStageType::Super), "new_popup_BG_03");
}

TEST(ZKUIUtilTextSprites, RankCurrencyCardAndComboSprites)
{
    // Tiers count from 0 while the sprite numbers count from 1, so tier 6 gives 07. Tiers below 0
    // or above 6 share 08.
    const std::pair<int32_t, const char*> tiers[] = {
        {-1, "rankgrade_08"}, {0, "rankgrade_01"}, {6, "rankgrade_07"}, {7, "rankgrade_08"}};
    for (const auto& [tier, name] : tiers)
        EXPECT_EQ(U::RankGradeSpriteOfTier(tier), name) << tier;
    EXPECT_EQ(U::GetRankGradeSpriteName(0), "rankgrade_08");
    EXPECT_EQ(U::GetMergeMatchRankGradeSpriteName(-4), "rankgrade_08");

    EXPECT_EQ(U::GetCurrencySpriteName(ZKCurrencyType::Gold), "t_Coin");
    EXPECT_EQ(U::GetCurrencySpriteName(ZKCurrencyType::Chocolate), "t_choco");
    EXPECT_EQ(U::GetCurrencySpriteName(ZKCurrencyType::Watermelone), "");

    // Takes plain integers so that numbers and suits outside the enums can be asked for. The name
    // puts the suit first: number 12 of suit 3 is "03_12".
    const auto card = [](int n, int s)
    { return U::GetCardSpriteName(static_cast<ZKCardNumber>(n), static_cast<ZKCardSuit>(s)); };
    EXPECT_EQ(card(1, 1), "01_01");
    EXPECT_EQ(card(12, 3), "03_12");
    EXPECT_EQ(card(13, 4), "04_13");
    // Zero for either the number or the suit means the card back, whereas a value outside the
    // valid range gives an empty name.
    EXPECT_EQ(card(0, 2), "cardBack");
    EXPECT_EQ(card(5, 0), "cardBack");
    EXPECT_EQ(card(14, 1), "");
    EXPECT_EQ(card(-1, 1), "");
    EXPECT_EQ(card(3, 5), "");

    // The loop goes one past each end of the valid gimmicks 1 to 15, and crosses from 9 to 10
    // where the padding zero disappears.
    for (int g = 0; g <= 16; ++g)
    {
        const std::string name = U::GetCardGimmickSpriteName(static_cast<ZKCardGimmick>(g));
        EXPECT_EQ(name, g >= 1 && g <= 15 ? (g < 10 ? "g_0" : "g_") + std::to_string(g) : "") << g;
    }
    const std::pair<ZKCardGimmick, ZKCardKind> kinds[] = {
        {ZKCardGimmick::Gold, ZKCardKind::Gold},
        {ZKCardGimmick::Up, ZKCardKind::UpDown},
        {ZKCardGimmick::Down, ZKCardKind::UpDown},
        {ZKCardGimmick::SlotCard1, ZKCardKind::SlotCardAdd},
        {ZKCardGimmick::SlotCard3, ZKCardKind::SlotCardAdd},
        {ZKCardGimmick::Wild, ZKCardKind::Wild},
        {ZKCardGimmick::Jewel, ZKCardKind::None},
        {ZKCardGimmick::JokerBlack, ZKCardKind::None},
        {ZKCardGimmick::None, ZKCardKind::None},
    };
    // Several gimmicks share a kind, as Up and Down do, and gimmicks without a kind of their own
    // map to None.
    for (const auto& [g, kind] : kinds)
        EXPECT_EQ(U::GetCardKindOfGimmick(g), kind) << static_cast<int>(g);
    EXPECT_EQ(U::GetCardKindOfNumber(ZKCardNumber::None, ZKCardSuit::Heart), ZKCardKind::None);
    EXPECT_EQ(U::GetCardKindOfNumber(ZKCardNumber::Random, ZKCardSuit::Heart), ZKCardKind::Normal);

    // The sprite number moves up after each full step and stops at 06: with a step of 3, counts 1
    // to 3 give 01, 4 gives 02 and 16 gives 06. A step of 0 must not be divided by and gives 01.
    // INT32_MIN with a step of -1 is listed because that quotient does not fit in 32 bits.
    struct Combo
    {
        int32_t count, step;
        const char* on;
    } combos[] = {{1, 3, "01"}, {3, 3, "01"}, {4, 3, "02"},  {15, 3, "05"},        {16, 3, "06"},
                  {5, 0, "01"}, {0, 3, "01"}, {-9, 3, "06"}, {INT32_MIN, -1, "06"}};
    for (const Combo& c : combos)
    {
        EXPECT_EQ(U::GetComboSpriteName(c.count, c.step), std::string("comboOn_") + c.on)
            << c.count << "/" << c.step;
        EXPECT_EQ(U::GetComboOffSpriteName(c.count, c.step), std::string("comboOff_") + c.on);
    }
}

TEST(ZKUIUtilTextSprites, CountryFlags)
{
    // Mixed in with the rest: the codes whose flags are easy to swap.
    const std::pair<const char*, const char*> flags[] = {
        {"kr", "South Korea"},
        {"vg", "British Virgin Islands"},
        {"vi", "United States Virgin Islands"},
        {"do", "Dominican Republic"},
        {"dm", "Dominica"},
        {"gw", "Guinea-Bissau"},
        {"gn", "Guinea"},
        {"hk", "Hong Kong S.A.R."},
        {"mo", "Macao S.A.R"},
        {"ad", "Andorra"},
        {"zw", "Zimbabwe"},
        {"KR", ""},
        {"kor", ""},
        {"", ""},
        {"k", ""},
    };
    // Codes match only as two lower-case letters, so "KR", "kor" and the empty string find
    // nothing.
    for (const auto& [code, name] : flags)
        EXPECT_EQ(U::GetCountryName(code), name) << code;
    for (const char* code : {"an", "bv", "cc", "ci", "cs", "cx", "fo", "gf", "gi", "gp", "gs", "io",
                             "mq", "mv", "nr", "re", "sj", "tf", "tk", "tv", "um", "va", "yt"})
        EXPECT_EQ(U::GetCountryName(code), "") << code;

    // Of every two-letter code, 217 have a flag, and no two share one.
    std::vector<std::string> names;
    // Tries all 676 pairs, so an entry added or lost by accident changes the count even if its
    // code is in neither list above.
    for (char a = 'a'; a <= 'z'; ++a)
        for (char b = 'a'; b <= 'z'; ++b)
            if (std::string n = U::GetCountryName(std::string{a, b}); !n.empty())
                names.push_back(n);
    EXPECT_EQ(names.size(), 217u);
    std::sort(names.begin(), names.end());
    // Sorting puts equal names side by side, so finding no equal neighbours means that no name
    // occurs twice.
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

TEST(ZKUIUtilTextSprites, AlbumSaleTemplates)
{
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(U::GetAlbumSaleTemplatePath(static_cast<ZKAlbumSaleTemplateType>(t)),
                  "Prefab/UI/Album/Sale/AlbumDecoItemSalePrefabTypeA_" + std::to_string(t + 1));
    // The capture begins after the valid types have been asked for, so the one line expected below
    // belongs to type 4, which falls back to the first template.
    ZKLogCapture log;
    EXPECT_EQ(U::GetAlbumSaleTemplatePath(static_cast<ZKAlbumSaleTemplateType>(4)),
              "Prefab/UI/Album/Sale/AlbumDecoItemSalePrefabTypeA_1");
    // An ASSERT, because the next check reads the first line and must not run on an empty list.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("잘못된 Type [ 4 ]"), std::string::npos);
    EXPECT_EQ(U::GetSaleIndicatorRightPath(),
              "Prefab/UI/Album/SaleIndicator/AlbumDecoItemSalePrefabType_Right");
    EXPECT_EQ(U::GetSaleIndicatorLeftPath(),
              "Prefab/UI/Album/SaleIndicator/AlbumDecoItemSalePrefabType_Left");
}
