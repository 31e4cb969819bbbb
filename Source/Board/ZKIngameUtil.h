#pragma once

#include "ZKBlockMoveStep.h"
#include "ZKBoardTypes.h"
#include "ZKFloatPoint.h"
#include "ZKGridPoint.h"

#include <cstdint>
#include <span>
#include <vector>

class ZKBlock;
class ZKBoardModel;
class ZKIBlockColorSource;
class ZKIngameInfoData;
class ZKMissionTarget;
struct ZKBlockPlacementData;
struct ZKBlockValuePointEntry;
struct ZKBoardTuning;

// A position on a fall through several steps: where, the step it lies in
// and how far into it.
struct ZKFallResult
{
    ZKFloatPoint Position;
    ZKBlockMoveStep Step;
    float Fraction = 0.0f;
};

// Stateless helpers of one play: colour and kind conversions, mode tests,
// block copies, value points and direction arithmetic. An argument outside a
// helper's domain gives its stated default; nothing fails.
class ZKIngameUtil final
{
public:
    ZKIngameUtil() = delete;

    // Conversions.
    static ZKColorFlag ColorToFlag(ZKBlockColor color);
    static ZKColorFlag IndexToColorFlag(int index);
    // 1 Red, 2 Green, 3 None (not Purple), 4 Yellow, 5 Sky.
    static ZKBlockColor IndexToColor(int index);
    static ZKBlockColor CellColorToBlockColor(ZKPlateColor color);
    static ZKBlockColor SpawnColorToBlockColor(ZKSpawnColor color);
    static int ColorToPlateColor(ZKBlockColor color);
    static ZKQuestCountKind ColorToQuestCount(ZKBlockColor color);
    static ZKQuestCountKind BombTypeToQuestCount(ZKBlockType type);
    static ZKGradePointEvent BombTypeToMakeKind(ZKBlockType type);
    static ZKBlockColor GetChangedColor(ZKBlockColor color);
    static int GetLightPlateIndex(int index);
    static ZKCellWall ToWallFlags(ZKWallSetting setting);
    static ZKBlockColor GetDisplayColor(ZKBlockColor color) { return color; }

    // Mode tests; a missing info is no play at all.
    static bool IsSoloMode(const ZKIngameInfoData* info);

    // Block state.
    static void ApplyCreateInfo(ZKBlock* block, const ZKBlockPlacementData* placement,
                                ZKIBlockColorSource* generator);
    // Shown (capped) hit points and setting values, so the target starts fresh.
    static void CopyBlock(ZKBlock* target, const ZKBlock* source);
    // Full hit points and current values, the further value too.
    static void CopyBlockState(const ZKBlock* source, ZKBlock* target);
    static void SetBlockColor(ZKBlock* block, ZKBlockColor color);
    static bool IsSameCountType(ZKBlockType type, ZKBlockType countedType);
    static bool IsMissionTargetAt(ZKGridPoint p, const ZKMissionTarget* target, const ZKBoardModel* board);

    // Board arithmetic (y grows downwards).
    static bool IsRowNearPlayWindow(const ZKBoardModel& board, int y);
    static ZKGridPoint GetNeighbour(ZKGridPoint p, ZKBoardDirection direction);
    static ZKGridPoint GetOffsetNeighbour(ZKGridPoint p, ZKBoardDirection direction, int offset);
    static ZKBoardSide GetOffsetSide(ZKGridPoint offset);
    static ZKEntrySide GetEntrySide(ZKGridPoint from, ZKGridPoint to);
    static ZKBoardDirection GetDirectionBetween(ZKGridPoint from, ZKGridPoint to);
    static bool IsNotOpposite(ZKBoardDirection a, ZKBoardDirection b);
    static ZKBoardDirection MirrorDirection(ZKMirrorMode mode, ZKBoardDirection direction);
    static bool IsFallEnd(const ZKBoardModel& board, int x, int y);

    // Value points of the wing bomb's target list.
    static int32_t FindBlockValuePoint(std::span<const ZKBlockValuePointEntry> entries, ZKBlockColor color,
                                       ZKBlockType type, ZKBlockOverlay overlay, ZKBlockCover cover,
                                       ZKCellFloor floor, ZKValuePointTargetKind targetKind,
                                       bool includeUnbeatable, int32_t value01, bool isPvp);
    static int32_t GetValuePoint(const ZKBlockValuePointEntry& entry, bool isPvp);

    // Move steps, as the presentation replays them. Nothing allocates; a
    // query that finds nothing answers the empty step (time index -1).
    using MoveSteps = std::vector<ZKBlockMoveStep>;
    static ZKBlockMoveStep EmptyMoveStep();
    static ZKBlockMoveStep FindMoveStep(const MoveSteps& list, int stepTime);
    static ZKBlockMoveStep GetFirstMoveStep(const MoveSteps& list);
    static ZKBlockMoveStep GetLastMoveStep(const MoveSteps& list);
    static ZKBlockMoveStep FindLatestStepAtOrBefore(const MoveSteps& list, int stepTime);
    static ZKBlockMoveStep FindFirstSlideStep(const MoveSteps& list);
    static ZKBlockMoveStep FindNextSlideStep(const MoveSteps& list, const ZKBlockMoveStep& step);
    static bool IsNearLastStep(const MoveSteps& list, float stepTime);
    static bool IsAfterLastMoveStep(const MoveSteps& list, float stepTime);
    static bool IsSameStepTime(const ZKBlockMoveStep& a, const ZKBlockMoveStep& b)
    {
        return a.Time == b.Time;
    }
    static bool IsStraightStep(const ZKBlockMoveStep& step);
    static bool IsAtPoint(ZKFloatPoint p, ZKGridPoint g);
    static ZKBlockMoveStep FindTurnStep(const MoveSteps& list, const ZKBlockMoveStep& step,
                                        const ZKBoardModel& board);
    static ZKBlockMoveStep GetStraightRunEnd(const MoveSteps& list, const ZKBlockMoveStep& step);
    static float GetJoinTimeOffset(const ZKBlockMoveStep& a, const ZKBlockMoveStep& b, float stepTime);
    // Each step's time less the running sum of the wait counts so far.
    static void RebaseMoveStepTimes(MoveSteps& list);
    static ZKFloatPoint MoveAlong(ZKFloatPoint p, ZKBoardDirection direction, float t);

    // Positions of a step at an absolute step time.
    static ZKFloatPoint GetLinearStepPosition(const ZKBlockMoveStep& step, float stepTime);
    // The form that answers the to cell only past t = 1.
    static ZKFloatPoint GetLinearStepPositionOpenEnd(const ZKBlockMoveStep& step, float stepTime);
    static ZKFloatPoint GetStepPosition(const ZKBlockMoveStep& step, float stepTime);
    static ZKFloatPoint GetCurvedStepPosition(const ZKBlockMoveStep& step, float stepTime,
                                              const ZKBoardTuning& tuning);
    static ZKFloatPoint GetArcStepPosition(const ZKBlockMoveStep& step, float offset, float progress,
                                           const ZKBoardTuning& tuning);
    static ZKFloatPoint GetArcPoint(ZKBoardDirection direction, float fromA, float toA, float fromB,
                                    float toB, float offset, float progress, const ZKBoardTuning& tuning);
    static ZKFloatPoint GetViaPointStepPosition(const ZKBlockMoveStep& step, float stepTime, ZKFloatPoint via,
                                                ZKFloatPoint second);
    static ZKFallResult EvaluateFallPosition(const MoveSteps& list, const ZKBlockMoveStep& start,
                                             const ZKBlockMoveStep& end, float stepTime,
                                             const ZKBoardTuning& tuning);

    // Timing.
    static float GetFallDistance(float t, const ZKBoardTuning& tuning);
    static float GetFallTime(float d, const ZKBoardTuning& tuning);
    static float GetMoveDuration(ZKFloatPoint a, ZKFloatPoint b, float minimum, float standardDistance,
                                 float factor);
    static float GetCandyDirectionTime(int n, const ZKBoardTuning& tuning);
    static float GetTambourineDirectionTime(int n, const ZKBoardTuning& tuning);

    // Grade points of a combo: the last entry serves every longer combo.
    static int32_t GetComboGradePoint(const std::vector<int32_t>& comboList, int n);
};
