#pragma once

#include "ZKBoardTypes.h"
#include "ZKMissionTarget.h"
#include "ZKStageEnums.h"
#include "ZKStagePlayStats.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class ZKBlock;
class ZKBoardCell;

// The state record of one play, as far as the board model reads and books
// it: modes, turns, mission targets, grade points, seen types and the busy
// counters through which the presentation holds the turn. The in-game flow
// owns it and fills it from the start info.
class ZKIngameInfoData final
{
public:
    int32_t MyActorId = 1;
    int32_t FirstActorId = 1;
    uint32_t FieldUID = 0;
    int32_t FieldLevel = 0;
    bool IsSkillExplain = false;
    uint32_t StageUID = 0;
    uint32_t StageMapUID = 0;
    int32_t RemainMoveTurn = 0;
    int32_t AddedMoveTurn = 0; // turns given back during the play (clocks)
    int32_t Turn = 0;
    ZKStageMode StageMode = ZKStageMode::MoveTurn;
    std::vector<ZKMissionTarget> MissionTargets;
    int32_t RandomSeed = 0;
    int32_t PlayerRandomSeed = 0;
    bool IsFinishTime = false;
    bool HasPlayStarted = false;
    int32_t Combo = 0;
    int64_t Score = 0;     // every grade point of the play
    int64_t TurnScore = 0; // grade points booked outside the finish phase
    int64_t PlayGradePoint = 0;
    int64_t FinishGradePoint = 0;
    // Quest progress gathered since its last notice played, and whether it
    // reached the quest's goal; the notice shows and then clears them.
    int32_t QuestValueAccum = 0;
    bool QuestValueCompletes = false;
    void ResetQuestValueDirect()
    {
        QuestValueAccum = 0;
        QuestValueCompletes = false;
    }
    // What the play counts for quests and achievements; the finish phase
    // counts nothing.
    ZKStagePlayStats PlayStats;
    void CountColorCollect(ZKBlockColor color)
    {
        if (!IsFinishTime)
            PlayStats.CountColor(color);
    }
    void CountSpecialMade(ZKBlockType type)
    {
        if (!IsFinishTime)
            PlayStats.CountSpecialMade(type);
    }
    void CountSpecialMerge()
    {
        if (!IsFinishTime)
            PlayStats.CountSpecialMerge();
    }
    void CountItemSlotUse(int slot)
    {
        if (!IsFinishTime)
            PlayStats.CountItemSlotUse(slot);
    }
    // Merge Match: the points of the blocks on the board and the best level made.
    int32_t MergeMatchBoardPoints = 0;
    int32_t BestMergeLevel = 0;
    int32_t Grade = 0;
    std::vector<int64_t> GradeThresholds; // ascending totals of grades 1, 2, ...
    int32_t ContinuousSpecialCount = 0;
    bool HasWingBoost = false;
    std::vector<ZKBlockType> SeenBlockTypes;
    // Room for every block kind (the block-type sets' 128), taken once a play.
    static constexpr size_t SeenBlockTypeRoom = 128;
    // Once-per-turn drop gimmicks handed out this turn; the turn start
    // empties it.
    std::vector<ZKBlockType> SuppliedTypesThisTurn;
    // Refill tuning rates, 0 .. 1.
    float ExistPossibleMakeSpecialBlockInNewBlock = 0.0f;
    float ExistMatchingBlockInNewBlock = 0.0f;
    int32_t ChocolateCount = 0;
    int32_t TargetMoveBusy = 0;
    int32_t SkillCollectMoveBusy = 0;
    int32_t CarpetMissionMoveBusy = 0;
    int32_t CellChangeBusy = 0;
    int32_t AttackMoveBusy = 0;
    int32_t GimmickMoveBusy = 0;

    void Reset();

    bool IsMoveTurnMode() const { return StageMode == ZKStageMode::MoveTurn; }
    bool IsPuzzleMode() const { return StageMode == ZKStageMode::Puzzle; }
    bool IsMergeMatchMode() const { return StageMode == ZKStageMode::MergeMatch; }
    bool IsPvpMode() const { return StageMode == ZKStageMode::Pvp; }

    void AddMissionTarget(const ZKMissionTarget& target) { MissionTargets.push_back(target); }
    ZKMissionTarget* FindMissionTarget(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay cover,
                                       ZKBlockCover cement, ZKCellFloor cell, bool isAnimal, bool any);
    int FindMissionTargetIndex(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay cover,
                               ZKBlockCover cement, ZKCellFloor cell, bool isAnimal, bool any) const;
    ZKMissionTarget* GetMissionTargetAt(int index);
    int GetMissionTargetCount() const { return static_cast<int>(MissionTargets.size()); }
    int GetMissionTargetRemain(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay cover,
                               ZKBlockCover cement, ZKCellFloor cell, bool isAnimal) const;
    bool IsMissionTargetComplete(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay cover,
                                 ZKBlockCover cement, ZKCellFloor cell, bool isAnimal) const;
    bool HasOpenMissionTarget(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay cover, ZKBlockCover cement,
                              ZKCellFloor cell, bool isAnimal, bool any) const;
    bool HasOpenColorTarget(ZKBlockColor color) const;
    int GetTotalMissionRemain() const;
    bool IsAllMissionComplete() const;
    bool CountMissionBlock(const ZKBlock& block);
    bool CountMissionCellLayer(const ZKBoardCell& cell);

    void MarkBlockTypeSeen(ZKBlockType type);
    bool IsBlockTypeSeen(ZKBlockType type) const;

    // Grade booking: the two phase counters each take points only in their
    // own phase; the total always does and sets the grade.
    void AddFinishGradePoint(int64_t points);
    void AddPlayGradePoint(int64_t points);
    void AddGradePoint(ZKGradePointEvent event, int64_t points);

    void UseTurn();

    void BeginTargetMoveDirect() { ++TargetMoveBusy; }
    void EndTargetMoveDirect() { Lower(TargetMoveBusy); }
    void BeginSkillCollectMoveDirect() { ++SkillCollectMoveBusy; }
    void EndSkillCollectMoveDirect() { Lower(SkillCollectMoveBusy); }
    void BeginCarpetMissionMoveDirect() { ++CarpetMissionMoveBusy; }
    void EndCarpetMissionMoveDirect() { Lower(CarpetMissionMoveBusy); }
    void BeginCellChangeDirect() { ++CellChangeBusy; }
    void EndCellChangeDirect() { Lower(CellChangeBusy); }
    void BeginAttackMoveDirect() { ++AttackMoveBusy; }
    void EndAttackMoveDirect() { Lower(AttackMoveBusy); }
    void BeginGimmickMoveDirect() { ++GimmickMoveBusy; }
    void EndGimmickMoveDirect() { Lower(GimmickMoveBusy); }
    bool IsAnyDirectBusy() const;
    void ResetDirectBusy();

private:
    static void Lower(int32_t& counter)
    {
        if (counter > 0)
            --counter;
    }
};
