#pragma once

#include "ZKBoardTypes.h"

// One goal of a stage and its progress. The descriptor names "cover" the
// overlay layer and "cement" the cover layer of a block.
class ZKMissionTarget final
{
public:
    int CurrentCount = 0;
    int TargetCount = 0;
    ZKBlockColor Color = ZKBlockColor::None;
    ZKBlockType BlockType = ZKBlockType::Normal;
    ZKBlockOverlay CoverType = ZKBlockOverlay::None;
    ZKBlockCover CementType = ZKBlockCover::None;
    ZKCellFloor CellType = ZKCellFloor::None;
    bool IsAnimal = false;
    bool IsAny = false;

    // A type None counts as Normal; a gimmick target's colour is Gimmick.
    void Init(int targetCount, ZKBlockColor color, ZKBlockType type, ZKBlockOverlay cover, ZKBlockCover cement,
              ZKCellFloor cell, bool isAnimal, bool isAny);
    bool IsComplete() const { return CurrentCount >= TargetCount; }
    int GetRemain() const { return TargetCount - CurrentCount; }
    bool AddCount();
    bool RaiseTarget()
    {
        ++TargetCount;
        return true;
    }
    bool Matches(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay cover, ZKBlockCover cement,
                 ZKCellFloor cell, bool isAnimal, bool any) const;

    // Ticket1x2 counts as Ticket2x1, Duck2x2 as Duck1x1, None as Normal.
    static ZKBlockType CanonicalCountType(ZKBlockType type);
};
