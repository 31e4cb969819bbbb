#pragma once

#include "ZKBoardEnums.h"
#include "ZKCurve.h"
#include "ZKGamePropertyFields.h"
#include "ZKPropertyValue.h"
#include "engine/Math.h"
#include "engine/Result.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The global tuning record: durations, distances, factors, colours, curves
// and debug switches read across the in-game code. A fresh record holds the
// defaults; the shipped values come from its template data file.
class ZKGamePropertyData final
{
public:
    static constexpr std::string_view TemplatePath = "Prefab/Common/GamePropertyData";
    static constexpr std::string_view TypeName = "ZKGamePropertyData";
    static constexpr std::string_view ObjectName = "GamePropertyData";

    // The board's checkerboard cell colours and the cell decoration bases.
#define ZK_BOARD_CELL_COLOR_INFO_FIELDS(F)                                                                   \
    F(engine::Color, m_CellColorMine, Keep, 0.0f, 0.0f, 1.0f, 1.0f)                                          \
    F(engine::Color, m_CellColorOther, Keep, 1.0f, 0.0f, 0.0f, 1.0f)                                         \
    F(engine::Color, m_BaseCellDecoColor, Keep, 0.0f, 0.0f, 1.0f, 1.0f)                                      \
    F(engine::Color, m_BaseCellDecoColorForHard, Keep, 1.0f, 0.0f, 0.0f, 1.0f)                               \
    F(engine::Color, m_BaseCellDecoColorForSuper, Keep, 1.0f, 0.0f, 0.0f, 1.0f)                              \
    F(engine::Color, m_BaseCellDecoColorForDaily, Keep, 1.0f, 0.0f, 0.0f, 1.0f)
    struct BoardCellColorInfo
    {
        ZK_PROPERTY_FIELDS(ZK_BOARD_CELL_COLOR_INFO_FIELDS)
        bool operator==(const BoardCellColorInfo&) const = default;
        // Odd x + y take the other colour.
        const engine::Color& GetCellColor(int32_t x, int32_t y) const
        {
            return ((x + y) & 1) != 0 ? m_CellColorOther : m_CellColorMine;
        }
    };

    // A colour tween of a cell decoration, chosen by the share of hit points left.
#define ZK_CELL_DECO_TWEEN_DATA_FIELDS(F)                                                                    \
    F(float, HPRate, Keep, 1.0f)                                                                             \
    F(float, Delay, Keep, 0.5f)                                                                              \
    F(float, Duration, Keep, 0.5f)                                                                           \
    F(engine::Color, To, Keep, engine::Color::White())                                                       \
    F(ZKCurve, Curve, Keep, ZKCurve::Linear())
    struct CellDecoTweenData
    {
        ZK_PROPERTY_FIELDS(ZK_CELL_DECO_TWEEN_DATA_FIELDS)
        bool operator==(const CellDecoTweenData&) const = default;
    };

    enum class CharacterState : int32_t
    {
        Idle = 0,
        Happy = 1,
        Angry = 2,
        Sad = 3,
        Panic = 4,
    };
#define ZK_INGAME_ACTOR_ICON_STATE_FIELDS(F)                                                                 \
    F(int32_t, AccumDamage, Keep, 0)                                                                         \
    F(float, Scale, Keep, 1.0f)                                                                              \
    F(float, ReturnIdleDuration, Keep, 0.2f)                                                                 \
    F(CharacterState, CharacterStateType, Keep, CharacterState::Idle)
    struct IngameActorIconState
    {
        ZK_PROPERTY_FIELDS(ZK_INGAME_ACTOR_ICON_STATE_FIELDS)
        bool operator==(const IngameActorIconState&) const = default;
    };

    ZK_PROPERTY_FIELDS(ZK_GAME_PROPERTY_FIELDS)
    bool operator==(const ZKGamePropertyData&) const = default;

    // A record with the defaults and then the values of its template file
    // (under the assets folder); an error for a missing or bad template.
    static engine::Result<std::unique_ptr<ZKGamePropertyData>> Create();
    engine::Status ApplyTemplateText(std::string_view text, std::string_view fileName = {});
    // Refuses tuning that would keep a loop of the rules from ending: the
    // finish sets off at least one special per round, and the shuffle loop
    // limits are not negative.
    engine::Status Validate(std::string_view fileName) const;

    // Puts every debug and test switch back to its default, so a running
    // game never plays with a switch that a template left on.
    void InitDebugInfo();

    // False without a record.
    static bool GetDebugUIDeepLogMode(const ZKGamePropertyData* instance)
    {
        return instance && instance->m_DebugUIDeepLogMode;
    }

    // The speed-up of falling blocks after n falls in a row, capped.
    float GetBlockFulldownstepAddTimeScalePerFulldown(int32_t fallCount) const;
    float GetTotalMergeDirectTime() const
    {
        return m_SpecialBlockMergeDirectionTime + m_SpecialBlockMergeSwapTime;
    }

    // Colour lists indexed by block colour: HpHeart is entry 0, ..., Orange
    // entry 6, Gimmick entry 10; anything else, or a list too short, is white.
    engine::Color GetStripeEffectBlockTypeColor(ZKBlockColor color) const;
    engine::Color GetBombEffectBlockTypeColor(ZKBlockColor color) const;
    engine::Color GetDryerEffectBlockTypeColor(ZKBlockColor color) const;
    engine::Color GetLineDecreaserMatchDeclineBlockTypeColor(ZKBlockColor color) const;
    engine::Color GetBlockTypeJewelEffectBlockTypePrimaryColor(ZKBlockColor color) const;
    engine::Color GetBlockTypeJewelEffectBlockTypeSecondColor(ZKBlockColor color) const;
    engine::Color GetLightPlateDestroyPrimaryColor(int32_t index) const;
    engine::Color GetLightPlateDestroySecondColor(int32_t index) const;
    // The material name for a block colour (HpHeart first); null when none.
    const std::string* GetSkillPaletteMaterial(ZKBlockColor color) const;
    // 0 for a level outside the list.
    int32_t GetMergeMatchMakeBlockGold(int32_t level) const;
    // The first entry; null while the list is empty.
    const BoardCellColorInfo* GetBoardCellColorInfo() const;
    // Among the entries whose HPRate is at least the rate, the one with the
    // smallest HPRate (the later of equal ones); null when none.
    const CellDecoTweenData* GetDecoTweenDataByHpRate(float rate) const;
    const CellDecoTweenData* GetCellTweenDataByHpRate(float rate) const;

    void CopyFrom(const ZKGamePropertyData& other)
    {
        *this = other;
    }
    // Pads the Merge Match lists to one entry per merge level (0 points and
    // gold, scale 1); longer lists stay.
    void AssignForMergeMatchBlockListTypes();

    static constexpr size_t MergeLevelCount = 13;
};
