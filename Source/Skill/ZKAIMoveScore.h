#pragma once

#include "ZKBoardTypes.h"
#include "ZKGridPoint.h"
#include "ZKSkillEnums.h"

#include <cstdint>
#include <map>
#include <vector>

class ZKIngameInfoData;
class ZKMatchResult;

// Pull points the bot earns for bringing one block type closer.
struct ZKAIBlockPoint
{
    ZKBlockType TypeExt = ZKBlockType::None;
    int32_t Point = 0;
};

// The score of one candidate move (or skill target): the results it is made
// of, the point accumulators the simulation fills, the bonuses and the random
// tie value. Accumulators are keyed in ordered maps so that totals and
// multipliers never depend on hashing.
class ZKAIMoveScore final
{
public:
    using TurnPointTable = std::map<int32_t, int32_t>;

    ZKAIMoveScore(const ZKIngameInfoData* info, const TurnPointTable* turnPoints);

    std::vector<ZKMatchResult*> Results; // lent by the finder until the decision ends
    ZKGridPoint Anchor = ZKGridPoint::None();
    ZKSkillBehaviourKind SkillBehaviour = ZKSkillBehaviourKind::BlockDestroyOnce;
    ZKGridPoint TargetCell = ZKGridPoint::None();
    int32_t TieValue = 0;

    void AddGimmick(ZKBlockType type, int32_t points);
    void AddOverlay(ZKBlockOverlay overlay, int32_t points);
    void AddCover(ZKBlockCover cover, int32_t points);
    void AddFloor(ZKCellFloor floor, int32_t points);
    void AddColor(ZKBlockColor color, int32_t points);
    void AddMerge(ZKBlockType f, ZKBlockType g, int32_t points);
    void AddMadeSpecial(ZKBlockType type, int32_t points);
    void AddBlockPoint(ZKBlockType type, int32_t points);
    void AddWall(int32_t points) { AddIfPositive(Key::Wall, points); }
    void AddCurtain(int32_t points) { AddIfPositive(Key::Curtain, points); }
    void AddDryer(int32_t points) { AddIfPositive(Key::Dryer, points); }
    void AddBlackBlock(int32_t points) { m_blackBlock += points; }
    void AddLowRowBonus(int32_t points) { m_lowRowBonus += points; }
    void AddPowerUp(int32_t points) { m_powerUp += points; }
    void AddSpHeart(int32_t points) { m_spHeart += points; }
    void SetDuckSkip(int32_t n) { m_duckSkipInitial = m_duckSkip = n; }
    void UpdateAnchor();

    int32_t GetTotal() const;
    int32_t GetGimmickSum(bool includeBombs) const;
    int32_t GetMissionUrgency() const { return m_urgency; }
    int64_t GetOrderKey() const { return static_cast<int64_t>(GetTotal()) * 256 + TieValue; }
    void MultiplyWingBomb(int32_t factor);
    void MultiplyGimmicks(int32_t factor);

    // Which merge pairs and block types keep points at all.
    static bool HasMergeAccumulator(ZKBlockType f, ZKBlockType g);
    static bool HasGimmickAccumulator(ZKBlockType type);
    static bool IsBombAccumulator(ZKBlockType type);

private:
    // Accumulator keys: the kind in the high bits, the enumeration value low.
    enum class Key : int32_t
    {
        Type = 1 << 16,
        Overlay = 2 << 16,
        Cover = 3 << 16,
        Floor = 4 << 16,
        Colors = 5 << 16,
        HpHeart = (5 << 16) + 1,
        Wall = 6 << 16,
        Curtain = (6 << 16) + 1,
        Dryer = (6 << 16) + 2,
    };
    static int32_t KeyOf(Key kind, int32_t value) { return static_cast<int32_t>(kind) + value; }
    void AddIfPositive(Key key, int32_t points) { AddIfPositive(static_cast<int32_t>(key), points); }
    void AddIfPositive(int32_t key, int32_t points);
    void AddUrgency(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay overlay, ZKBlockCover cover,
                    ZKCellFloor floor);
    static int32_t MergeKey(ZKBlockType f, ZKBlockType g);

    const ZKIngameInfoData* m_info = nullptr;
    const TurnPointTable* m_turnPoints = nullptr;
    int32_t m_lowRowBonus = 0;
    int32_t m_powerUp = 0;
    int32_t m_spHeart = 0;
    int32_t m_urgency = 0;
    int32_t m_duckSkipInitial = 0;
    int32_t m_duckSkip = 0;
    int32_t m_blackBlock = 0;
    std::map<int32_t, int32_t> m_merges;
    std::map<ZKBlockType, int32_t> m_madeSpecials;
    std::vector<ZKAIBlockPoint> m_blockPoints;
    std::map<int32_t, int32_t> m_gimmicks;
};
