#pragma once

#include "ZKBoardTypes.h"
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

    // Grade points of a combo: the last entry serves every longer combo.
    static int32_t GetComboGradePoint(const std::vector<int32_t>& comboList, int n);
};
