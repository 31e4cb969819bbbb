/*
 * Holds the data of one cell as open fields, with small helpers that keep related fields in step.
 * A direct write to a field leaves the board's change marks alone, while ZKBoardModel::SetWall and
 * SetGenerator write and mark together. The portal role and the countdown each pair a set-up value
 * with a running one, and their setters write both.
 */
#pragma once

#include "ZKBoardTypes.h"
#include "ZKGridPoint.h"

// The fixed ground under one block slot: floor, walls, generator, portal,
// fall links, cell-path settings, plate, spawn colour, animal and counters.
// Cells never move; blocks move over them. Owned by the board's cell pool.
class ZKBoardCell final
{
public:
    ZKGridPoint Position;
    // A new cell starts at 0 here, while Reset and ClearFillOrderMark give -1.
    int FillOrderMark = 0;
    int FillQueueCount = 0;
    bool IsFillVisited = false;
    int PipeLoad = 0;
    ZKCellGeneratorKind Generator = ZKCellGeneratorKind::None;
    ZKGeneratorItem GeneratorItem = ZKGeneratorItem::None;
    // None means free to the cell pool, so a cell that stands in a grid must hold another value.
    ZKCellUsable Usable = ZKCellUsable::None;
    ZKCellFloor Floor = ZKCellFloor::None;
    ZKBoardDirection FallDirection = ZKBoardDirection::Top;
    ZKCellStart Start = ZKCellStart::None;
    ZKAnimalSize AnimalSize = ZKAnimalSize::None;
    ZKCellWall Walls = ZKCellWall::None;
    ZKSpawnColor SpawnColor = ZKSpawnColor::None;
    ZKPlateColor PlateColor = ZKPlateColor::None;
    bool IsOnFrogPath = false;
    bool IsOnCarPath = false;
    bool IsRoadMarked = false;
    int RemainCountStart = 0;
    int RemainCount = 0;
    bool IsFanCell = false;
    ZKPortalRole PortalRole = ZKPortalRole::None;
    ZKPortalRole CurrentPortalRole = ZKPortalRole::None;
    ZKGridPoint PortalLink;
    ZKMovingWalkType PathFill = ZKMovingWalkType::None;
    ZKEntrySide PathEntrySide = ZKEntrySide::None;
    ZKGridPoint PathPrev;
    ZKGridPoint PathNext;
    // Whoever writes these links must also call ZKBoardModel::NoteFallLayoutChanged, or a fall
    // layout kept under the old id would pass for current.
    ZKGridPoint FallTo = ZKGridPoint::None();
    ZKGridPoint FallFrom = ZKGridPoint::None();

    // Keeps Position, Usable, PortalLink, PathPrev and PathNext.
    bool Reset();
    void SetPosition(int x, int y) { Position = {x, y}; }
    void SetPortal(ZKPortalRole role, ZKGridPoint link);
    void SetPortalReversed(bool reversed);
    void SetRemainCount(int n) { RemainCountStart = RemainCount = n; }
    bool DecreaseCount();
    // After SetRemainCount(2), DecreaseCount answers true twice and this turns true; a third call
    // answers false. A cell that was given no count is done from the start.
    bool IsCountDone() const { return RemainCount < 1; }
    void AddPipeLoad() { ++PipeLoad; }
    bool TakePipeLoad();
    bool HasPipeLoad() const { return PipeLoad > 0; }
    void ResetFallSettings();
    void ClearFillVisit();
    void ClearFillOrderMark() { FillOrderMark = -1; }
    void ClearFillQueue() { FillQueueCount = 0; }
    void ClearFrogPath() { IsOnFrogPath = false; }
    void ClearCarPath() { IsOnCarPath = false; }
    void SetPathNeighbours(ZKGridPoint previous, ZKGridPoint next);
    bool IsPipe() const { return Floor == ZKCellFloor::Pipe; }
    bool IsPowerOutlet() const { return Floor == ZKCellFloor::PowerOutlet; }
    bool HasNoFloor() const { return Floor == ZKCellFloor::None; }
    bool IsGenerator() const { return Generator != ZKCellGeneratorKind::None; }
};
