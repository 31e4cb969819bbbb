/*
 * Changes the state of one cell: its defaults, its portal role and its two countdowns. The board
 * calls Reset on each pooled cell before the cell joins a grid, so the fields covered there carry
 * nothing over from an earlier board. The remaining count and the pipe load go down one unit at a
 * time and refuse to pass below zero.
 */
#include "ZKBoardCell.h"

// Usable must stay as it is: the pool reads None there as free, so clearing it would let Acquire
// hand out a cell that a grid still holds.
bool ZKBoardCell::Reset()
{
    Generator = ZKCellGeneratorKind::None;
    GeneratorItem = ZKGeneratorItem::None;
    PortalRole = CurrentPortalRole = ZKPortalRole::None;
    Floor = ZKCellFloor::None;
    FallDirection = ZKBoardDirection::Top;
    Start = ZKCellStart::None;
    AnimalSize = ZKAnimalSize::None;
    Walls = ZKCellWall::None;
    SpawnColor = ZKSpawnColor::None;
    PlateColor = ZKPlateColor::None;
    IsOnFrogPath = IsOnCarPath = IsRoadMarked = false;
    RemainCountStart = RemainCount = 0;
    IsFanCell = false;
    PathFill = ZKMovingWalkType::None;
    PathEntrySide = ZKEntrySide::None;
    FallTo = FallFrom = ZKGridPoint::None();
    IsFillVisited = false;
    PipeLoad = 0;
    FillOrderMark = -1;
    FillQueueCount = 0;
    return true;
}

void ZKBoardCell::SetPortal(ZKPortalRole role, ZKGridPoint link)
{
    PortalRole = CurrentPortalRole = role;
    PortalLink = link;
}

// Works from PortalRole, which stays as set, so repeating a call with the same value gives the
// same role instead of flipping it back.
void ZKBoardCell::SetPortalReversed(bool reversed)
{
    if (!reversed)
    {
        CurrentPortalRole = PortalRole;
        return;
    }
    switch (PortalRole)
    {
    case ZKPortalRole::Src:
        CurrentPortalRole = ZKPortalRole::Dest;
        break;
    case ZKPortalRole::Dest:
        CurrentPortalRole = ZKPortalRole::Src;
        break;
    default:
        CurrentPortalRole = ZKPortalRole::None;
        break;
    }
}

bool ZKBoardCell::DecreaseCount()
{
    if (RemainCount <= 0)
        return false;
    --RemainCount;
    return true;
}

bool ZKBoardCell::TakePipeLoad()
{
    if (PipeLoad <= 0)
        return false;
    --PipeLoad;
    return true;
}

void ZKBoardCell::ResetFallSettings()
{
    FallDirection = ZKBoardDirection::Top;
    Start = ZKCellStart::None;
    IsFanCell = false;
}

void ZKBoardCell::ClearFillVisit()
{
    IsFillVisited = false;
    PipeLoad = 0;
}

void ZKBoardCell::SetPathNeighbours(ZKGridPoint previous, ZKGridPoint next)
{
    PathPrev = previous;
    PathNext = next;
}
