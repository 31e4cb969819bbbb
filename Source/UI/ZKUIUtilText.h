#pragma once

#include "ZKStageEnums.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class ZKProfileRecordKind : int32_t
{
    BestClearStageLevel = 0,
    BestPvpScore = 1,
};

enum class ZKCurrencyType : int32_t
{
    Gold = 0,
    Chocolate = 1,
    Watermelone = 2,
};

enum class ZKCardNumber : int32_t
{
    None = -1,
    Random = 0,
    _A = 1,
    _J = 11,
    _Q = 12,
    _K = 13,
};

enum class ZKCardSuit : int32_t
{
    Random = 0,
    Spade = 1,
    Diamond = 2,
    Heart = 3,
    Clover = 4,
};

enum class ZKCardGimmick : int32_t
{
    None = 0,
    Gold,
    Jewel,
    Ice,
    Twins1,
    Twins2,
    Cat,
    Up,
    Down,
    SlotCard1,
    SlotCard2,
    SlotCard3,
    Wild,
    MagicHat,
    JokerRed,
    JokerBlack,
};

enum class ZKCardKind : int32_t
{
    None = 0,
    CardStart = 1,
    Normal = 2,
    CardEnd = 3,
    Gold = 1000,
    Jewel = 1001,
    Ice = 1002,
    Twins1 = 1003,
    Twins2 = 1004,
    Cat = 1005,
    UpDown = 1006,
    SlotCardAdd = 1007,
    Wild = 1008,
    MagicHat = 1009,
    JokerRed = 1010,
    JokerBlack = 1011,
    GimmickEnd = 1012,
};

enum class ZKAlbumSaleTemplateType : int32_t
{
    TypeA_1 = 0,
    TypeA_2 = 1,
    TypeA_3 = 2,
    TypeA_4 = 3,
};

// The texts lobby and popup screens show for amounts, ranks and remaining
// times, the split of a reward into fly-in portions, and the sprite names and
// template paths of menus, ranks and the card mini-game. Pure functions; the
// unit words of the time texts come from the string tables.
class ZKUIUtilText final
{
public:
    // Text ids of the unit words and of the labelled time's label.
    static constexpr uint32_t DayUnitTextId = 635394;
    static constexpr uint32_t HourUnitTextId = 640258;
    static constexpr uint32_t MinuteUnitTextId = 640002;
    static constexpr uint32_t SecondUnitTextId = 647426;
    static constexpr uint32_t TimeLabelTextId = 708354;

    // Numbers, the same in every device language.
    static std::string FormatThousands(int64_t n); // "1,234,567"; below 1 "0"
    static std::string FormatRank(int32_t n);      // "-" outside 1..500
    static std::string FormatCount(int64_t n);     // "-" below 1
    static std::string FormatLevelOrScore(ZKProfileRecordKind kind, int64_t value);

    // Times from whole seconds; formats without days drop whole days.
    static std::string FormatRemainTime(int64_t seconds);
    static std::string FormatDayHourTime(int64_t seconds);
    static std::string FormatQuestRemainTime(int64_t seconds);
    static std::string FormatHourOrMinute(int64_t seconds);
    static std::string FormatShortTime(int64_t seconds);
    static std::string FormatClockTime(int64_t seconds);
    static std::string FormatClockTimeD2(int64_t seconds);
    static std::string FormatHourMinute(int64_t seconds);
    static std::string FormatLabeledTime(int64_t seconds);

    // The portions a reward flies to its counter in; their sum is the total.
    static std::vector<int32_t> SplitIntoSteps(int32_t total, int32_t count);
    static std::vector<int64_t> SplitIntoStepsLong(int64_t total, int32_t count);

    // Stage popup and start sprites: "01" Normal, "02" Hard, "03" Super, "04" infinite.
    static std::string GetMissionTitleName(bool infinite, ZKStageType type);
    static std::string GetMissionStartBGSpriteName(bool infinite, ZKStageType type);
    static std::string GetNoteIconName(bool infinite, ZKStageType type);
    static std::string GetPopupBGSpriteName(bool infinite, ZKStageType type);
    static std::string GetPlayButtonBGSpriteName(bool infinite, ZKStageType type);
    static std::string GetPlayButtonCircleSpriteName(bool infinite, ZKStageType type);

    // "rankgrade_01".."rankgrade_07" by the season's reward tier, else "rankgrade_08".
    static std::string GetRankGradeSpriteName(int32_t pvpRank);
    static std::string GetMergeMatchRankGradeSpriteName(int32_t mergeMatchRank);
    static std::string RankGradeSpriteOfTier(int32_t tier);
    static std::string GetCurrencySpriteName(ZKCurrencyType currency);
    // The flag sprite of a lower-case two-letter country code; empty when none.
    static std::string GetCountryName(std::string_view countryCode);

    static std::string GetCardSpriteName(ZKCardNumber number, ZKCardSuit suit);
    static std::string GetCardGimmickSpriteName(ZKCardGimmick gimmick);
    static ZKCardKind GetCardKindOfGimmick(ZKCardGimmick gimmick);
    static ZKCardKind GetCardKindOfNumber(ZKCardNumber number, ZKCardSuit suit);
    static std::string GetComboSpriteName(int32_t comboCount, int32_t step);
    static std::string GetComboOffSpriteName(int32_t comboCount, int32_t step);

    static std::string GetAlbumSaleTemplatePath(ZKAlbumSaleTemplateType type);
    static std::string GetSaleIndicatorRightPath();
    static std::string GetSaleIndicatorLeftPath();
};
