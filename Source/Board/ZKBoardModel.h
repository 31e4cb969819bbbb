#pragma once

#include "ZKBlackoutArea.h"
#include "ZKBlock.h"
#include "ZKBlockPool.h"
#include "ZKBoardCell.h"
#include "ZKBoardEntryPool.h"
#include "ZKBoardSettings.h"
#include "ZKCarRoadInfo.h"
#include "ZKCellPathShifter.h"
#include "ZKCurtainMissionInfo.h"
#include "ZKFrogRoadInfo.h"

#include "engine/Result.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class ZKIngameInfoData;
class ZKRandom;

// The board of one play: width x height cells, each with one block slot, the
// play window (the rows in play on a tall, scrolling board), the stage values
// the generator reads and the lists derived from the grid. Pure data and
// rules: it draws nothing and never waits.
//
// Points outside 0 <= x < width, 0 <= y < height have no block and no cell:
// every operation rejects them instead of wrapping them into another row.
class ZKBoardModel final
{
public:
    // Cells a board may have, so that sizes from a stage file cannot ask for
    // an absurd grid; a tall scrolling board stays far below it.
    static constexpr int MaxCells = 4096;
    // The PvP checksum keeps each uid in one byte.
    static constexpr int MaxChecksumCells = 255;

    ZKBoardModel();

    // Life cycle.
    bool Init();
    // Refuses a size below 1 x 1 or above MaxCells, changing nothing.
    engine::Status Setup(const ZKBoardSettings& settings);
    void Clear() { ClearDerivedLists(); }
    void ClearDerivedLists();

    // Grid access.
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    bool IsInGrid(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    bool IsInGrid(ZKGridPoint p) const { return IsInGrid(p.x, p.y); }
    // Inline: the match search reads the grid one cell at a time.
    ZKBlock* GetBlock(int x, int y) const
    {
        return IsInGrid(x, y) ? m_blocks[static_cast<size_t>(x + y * m_width)] : nullptr;
    }
    ZKBlock* GetBlock(ZKGridPoint p) const { return GetBlock(p.x, p.y); }
    // The index of a cell of the grid in GetBlocks(), where its block stands.
    size_t GetBlockSlot(ZKGridPoint p) const { return static_cast<size_t>(p.x + p.y * m_width); }
    ZKBoardCell* GetCell(int x, int y) const
    {
        return IsInGrid(x, y) ? m_cells[static_cast<size_t>(x + y * m_width)] : nullptr;
    }
    ZKBoardCell* GetCell(ZKGridPoint p) const { return GetCell(p.x, p.y); }
    ZKBlock* GetBlockAt(int index) const;
    ZKBoardCell* GetCellAt(int index) const;
    int GetBlockCount() const { return static_cast<int>(m_blocks.size()); }
    int GetCellCount() const { return static_cast<int>(m_cells.size()); }
    ZKBlock* FindBlockById(uint32_t uid) const;
    ZKGridPoint GetBlockPosition(uint32_t uid) const;
    bool SetBlock(int x, int y, ZKBlock* block);
    bool SwapBlocks(int x1, int y1, int x2, int y2);
    // The same exchange, answering true when a point was outside (nothing done).
    bool SwapBlocksReportMiss(int x1, int y1, int x2, int y2) { return !SwapBlocks(x1, y1, x2, y2); }
    bool MoveToEmpty(int x1, int y1, int x2, int y2);
    bool ResetBlock(ZKBlock* block);
    void SaveBlockOrder();
    void RestoreBlockOrder();

    // The cells changed in what the match scan and the fall read, since each
    // reader last took them: written by the board's own changes and by every
    // write of a grid block's rule fields. Marking a cell changed that did not
    // is always safe; a reader that takes the set works only there.
    void MarkChanged(int x, int y) { m_changes->Mark(x, y); }
    void MarkAllChanged() { m_changes->MarkAll(); }
    const ZKCellSet& PeekChanges(ZKChangeReader reader) const { return m_changes->Peek(reader); }
    // False where no block of the board has held the type since the grid was made.
    bool MayHoldType(ZKBlockType type) const { return m_changes->MayHoldType(ZKToInt(type)); }
    // Whether TakeChanges would give the taker any cell.
    bool HasChangesFor(ZKChangeReader reader, const void* taker) const
    {
        return m_changes->HasNewFor(reader, taker);
    }
    void TakeChanges(ZKChangeReader reader, ZKCellSet& out, const void* taker = nullptr)
    {
        m_changes->Take(reader, out, taker);
    }
    const std::vector<ZKBlock*>& GetBlocks() const { return m_blocks; }
    const std::vector<ZKBoardCell*>& GetCells() const { return m_cells; }

    // Play window.
    int GetLeft() const { return m_left; }
    int GetTop() const { return m_top; }
    int GetRight() const { return m_right; }
    int GetBottom() const { return m_bottom; }
    int GetVisibleRows() const { return m_settings.VisibleRows; }
    int GetBlockedRows() const { return m_blockedRows; }
    void SetBlockedRows(int rows) { m_blockedRows = rows < 0 ? 0 : rows; }
    const ZKBoardSettings& GetSettings() const { return m_settings; }
    bool IsInPlayWindow(int x, int y) const
    {
        return m_left <= x && x < m_right && m_top <= y && y < m_bottom;
    }
    bool IsInPlayWindow(ZKGridPoint p) const { return IsInPlayWindow(p.x, p.y); }
    bool IsPlayable(int x, int y) const { return IsInPlayWindow(x, y) && !IsInCurtain(x, y); }
    bool IsPlayable(ZKGridPoint p) const { return IsPlayable(p.x, p.y); }
    // IsPlayable of the cells of row y from minX on, one a byte (1 or 0).
    void ReadPlayableRow(int y, int minX, std::span<uint8_t> out) const
    {
        const bool row = m_top <= y && y < m_bottom;
        for (size_t i = 0; i < out.size(); ++i)
        {
            const int x = minX + static_cast<int>(i);
            out[i] = row && m_left <= x && x < m_right ? 1 : 0;
        }
        for (const auto& c : m_curtains)
            for (size_t i = 0; i < out.size(); ++i)
                if (c->Contains(minX + static_cast<int>(i), y))
                    out[i] = 0;
    }
    bool IsBelowPlayWindow(ZKGridPoint p) const { return p.y >= m_bottom; }
    // Calls fn(block, x, y) for every block of the play window above the
    // blocked rows, column by column from the left, each from the top. The
    // window lies in the grid, so no slot is tested against it.
    template <class Fn> void ForEachPlayBlockByColumn(Fn&& fn) const
    {
        const int bottom = GetPlayBottom();
        for (int x = m_left; x < m_right; ++x)
            for (int y = m_top; y < bottom; ++y)
                if (ZKBlock* b = m_blocks[static_cast<size_t>(x + y * m_width)])
                    fn(b, x, y);
    }
    int GetWindowHeight() const { return m_bottom - m_top; }
    int GetPlayBottom() const { return std::min(m_height - m_blockedRows, m_bottom); }
    bool IsScrollable() const { return m_settings.VisibleRows < m_height; }
    bool IsScrollableWithFallDirections() const { return IsScrollable() && m_settings.HasFallDirections; }
    void ScrollRows(int n);
    void ScrollPage();
    void ClampBottom();

    // Walls and cell settings.
    bool HasWall(int x, int y, ZKCellWall flags) const
    {
        const ZKBoardCell* c = GetCell(x, y);
        return c && ZKHasWallFlags(c->Walls, flags);
    }
    // False unless a and b are neighbours across a wall. Inline: every swap
    // test of the match search asks it.
    bool HasWallBetween(ZKGridPoint a, ZKGridPoint b) const
    {
        const int64_t dx = static_cast<int64_t>(a.x) - b.x;
        const int64_t dy = static_cast<int64_t>(a.y) - b.y;
        if ((dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy) != 1)
            return false;
        if (dy == 0)
            return HasWall(dx < 0 ? a.x : b.x, a.y, ZKCellWall::LeftRight);
        return HasWall(a.x, dy < 0 ? a.y : b.y, ZKCellWall::TopBottom);
    }
    void SetWall(int x, int y, ZKCellWall walls);
    // Names what the fall lays its sweep out from: the grid, the cells' fall
    // links and generators, the play window's bottom row. Every change of them
    // gives a name that no board had before, so a layout kept under a name is
    // that of the board as it stands.
    uint64_t GetFallLayoutId() const { return m_fallLayoutId; }
    // For the writers of the cells' fall links, which are the cells' own fields.
    void NoteFallLayoutChanged();
    void SetGenerator(int x, int y, ZKCellGeneratorKind kind, ZKGeneratorItem item);
    ZKCellGeneratorKind GetGeneratorKind(int x, int y) const;
    ZKBoardCell* GetFallFromCell(const ZKBoardCell* cell) const;
    ZKBoardCell* GetFallToCell(const ZKBoardCell* cell) const;
    void SetPortalsReversed(bool reversed);
    void ResetCellCounters();

    // Per-turn block resets of every grid block; the move states' visits
    // only the blocks that may carry one.
    void ResetMoveStates();
    void ClearHitFlags();
    void ClearSwapMarks();
    void ClearSkillPicks();
    void ClearHandledMarks();
    void SetTurnMarkers(bool value);

    // CRC-32 over 16 bytes per block in grid order, the value both PvP devices
    // compare. A field outside 0 .. 255 is an error naming the block and the
    // field: both devices must agree, so nothing is truncated.
    engine::Result<uint32_t> ComputeChecksum() const;
    static bool FitsChecksum(int width, int height) { return width * height <= MaxChecksumCells; }

    // Curtains and blackouts (the board owns the records).
    bool AddCurtain(std::unique_ptr<ZKCurtainMissionInfo> curtain);
    bool AddBlackout(std::unique_ptr<ZKBlackoutArea> blackout);
    int GetCurtainCount() const { return static_cast<int>(m_curtains.size()); }
    ZKCurtainMissionInfo* GetCurtain(int index) const;
    bool HasCurtains() const { return !m_curtains.empty(); }
    int GetBlackoutCount() const { return static_cast<int>(m_blackouts.size()); }
    ZKBlackoutArea* GetBlackout(int index) const;
    bool HasBlackouts() const { return !m_blackouts.empty(); }
    bool IsInCurtain(int x, int y) const
    {
        for (const auto& c : m_curtains)
            if (c->Contains(x, y))
                return true;
        return false;
    }
    bool IsCellAvailable(int, int) const { return true; }
    ZKCurtainMissionInfo* GetCurtainForColor(ZKBlockColor color) const;
    bool IsInBlackout(int x, int y) const { return !m_blackouts.empty() && IsInLitBlackout(x, y); }

    // Car and frog roads. A road is made only when its first cell holds its
    // vehicle; the board owns the records.
    bool AddCarRoad(const std::vector<ZKGridPoint>& path);
    bool AddFrogRoad(const std::vector<ZKGridPoint>& path);
    int GetCarRoadCount() const { return static_cast<int>(m_carRoads.size()); }
    ZKCarRoadInfo* GetCarRoad(int i) const;
    int GetFrogRoadCount() const { return static_cast<int>(m_frogRoads.size()); }
    ZKFrogRoadInfo* GetFrogRoad(int i) const;
    ZKCarRoadInfo* FindCarRoadByVehicle(const ZKBlock* vehicle) const;
    ZKFrogRoadInfo* FindFrogRoadByVehicle(const ZKBlock* vehicle) const;
    ZKCarRoadInfo* FindCarRoadThrough(int x, int y) const;
    ZKFrogRoadInfo* FindFrogRoadThrough(int x, int y) const;
    bool HasMovableCarRoad() const;
    bool HasMovableFrogRoad() const;
    bool CanAnyCarAdvance() const;
    // Free cells ahead of every car still on its road.
    int SumCarRoadFreeCells() const;
    void ClearRoads();

    // Cell paths (moving walks), one shifter each.
    bool AddCellPath(const std::vector<ZKCellPathItem>& items);
    int GetCellPathCount() const { return static_cast<int>(m_cellPaths.size()); }
    ZKCellPathShifter* GetCellPath(int i) const;
    void ApplyCellPaths();
    bool ShiftCellPaths();
    void OpenIdleCellPaths();

    // Line decreasers.
    void RefreshLineDecreasers();
    int GetLineDecreaserCount() const { return static_cast<int>(m_listedLineDecreasers.size()); }
    ZKBlock* GetListedLineDecreaser(int index) const { return At(m_listedLineDecreasers, index); }
    bool HasListedLineDecreasers() const { return !m_listedLineDecreasers.empty(); }
    const std::vector<ZKBlock*>& GetNewLineDecreasers() const { return m_newLineDecreasers; }
    bool RemoveLineDecreaser(const ZKBlock* block) { return Remove(m_listedLineDecreasers, block); }
    void ClearNewLineDecreasers() { m_newLineDecreasers.clear(); }
    bool HasLineDecreaserWithHp() const;
    int CountLineDecreaserBlocks() const;

    // Gimmick lists, refreshed from the grid in index order.
    void RebuildLists();
    void RefreshHeartRingBoxes();
    void RefreshTambourines();
    void RefreshIceBrickBoxes();
    void RefreshRabbitCandyBoxes();
    void RefreshOvens();
    void RefreshDryers();
    void RefreshLights();
    void RefreshLockBoxes();
    void RefreshPhones();
    ZKBlock* NextPhoneToRing();
    int GetHeartRingBoxCount() const { return Count(m_heartRingBoxes); }
    bool HasHeartRingBoxes() const { return !m_heartRingBoxes.empty(); }
    ZKBlock* GetHeartRingBox(int i) const { return At(m_heartRingBoxes, i); }
    int GetTambourineCount() const { return Count(m_tambourines); }
    bool HasTambourines() const { return !m_tambourines.empty(); }
    ZKBlock* GetTambourine(int i) const { return At(m_tambourines, i); }
    int GetIceBrickBoxCount() const { return Count(m_iceBrickBoxes); }
    bool HasIceBrickBoxes() const { return !m_iceBrickBoxes.empty(); }
    ZKBlock* GetIceBrickBox(int i) const { return At(m_iceBrickBoxes, i); }
    int GetRabbitCandyBoxCount() const { return Count(m_rabbitCandyBoxes); }
    bool HasRabbitCandyBoxes() const { return !m_rabbitCandyBoxes.empty(); }
    ZKBlock* GetRabbitCandyBox(int i) const { return At(m_rabbitCandyBoxes, i); }
    int GetOvenCount() const { return Count(m_ovens); }
    bool HasOvens() const { return !m_ovens.empty(); }
    ZKBlock* GetOven(int i) const { return At(m_ovens, i); }
    void ClearOvens() { m_ovens.clear(); }
    int GetDryerCount() const { return Count(m_dryers); }
    bool HasDryers() const { return !m_dryers.empty(); }
    ZKBlock* GetDryer(int i) const { return At(m_dryers, i); }
    bool RemoveDryer(const ZKBlock* b) { return Remove(m_dryers, b); }
    int GetLightCount() const { return Count(m_lights); }
    bool HasLights() const { return !m_lights.empty(); }
    ZKBlock* GetLight(int i) const { return At(m_lights, i); }
    bool RemoveLight(const ZKBlock* b) { return Remove(m_lights, b); }
    int GetLockBoxCount() const { return Count(m_lockBoxes); }
    bool HasLockBoxes() const { return !m_lockBoxes.empty(); }
    ZKBlock* GetLockBox(int i) const { return At(m_lockBoxes, i); }
    bool RemoveLockBox(const ZKBlock* b) { return Remove(m_lockBoxes, b); }
    int GetPhoneCount() const { return Count(m_phones); }
    ZKBlock* GetPhone(int i) const { return At(m_phones, i); }
    uint32_t GetLastRungPhoneUid() const { return m_lastRungPhoneUid; }
    bool PhoneRingMoved = false;

    // Spawn and plate cells.
    void SetSpawnColor(int x, int y, ZKSpawnColor color);
    int GetSpawnCellCount() const { return static_cast<int>(m_spawnCells.size()); }
    ZKBoardCell* GetSpawnCell(int i) const;
    // 100 exchanges of two drawn entries; draws nothing without spawn cells.
    void ShuffleSpawnCells(ZKRandom& rng);
    void SetColorPlate(int x, int y, ZKPlateColor color);
    int GetColorPlateCellCount() const { return static_cast<int>(m_plateCells.size()); }
    ZKBoardCell* GetColorPlateCell(int i) const;
    bool HasColorPlates() const { return !m_plateCells.empty(); }

    // Searches and counts; x and y ranges are [from, to).
    int CountTypeInWindow(ZKBlockType type) const;
    int CountColorTypeInWindow(ZKBlockColor color, ZKBlockType type) const;
    int CountTypeInArea(int xFrom, int xTo, int yFrom, int yTo, ZKBlockType type) const;
    int CountFloorInWindow(ZKCellFloor floor) const;
    int CountDuck2x2InWindow() const;
    int CountOccupiedBlocks() const;
    bool HasAnimals() const;
    bool IsBlockOnJam(int x, int y) const;
    bool IsSwappableOnJam(int x, int y) const;
    ZKBlock* GetLowestDuck() const;
    ZKBlock* FindCollectorForColor(ZKBlockColor color) const;
    void CollectBlocksOfColors(int xFrom, int xTo, int yFrom, int yTo, ZKBlockColor a, ZKBlockColor b,
                               std::vector<ZKBlock*>& out) const;
    void CollectBlocksInRect(int xFrom, int xTo, int yFrom, int yTo, std::vector<ZKBlock*>& out) const;
    // info may be null: then no mission target is excluded.
    ZKBlockColor GetMostCommonColor(const ZKIngameInfoData* info, bool exclude);
    bool HasStageElement(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay overlay, ZKBlockCover cover,
                         ZKCellFloor floor) const;
    bool MatchesStageElement(ZKGridPoint p, ZKBlockColor color, ZKBlockType type, ZKBlockOverlay overlay,
                             ZKBlockCover cover, ZKCellFloor floor) const;
    bool CanSwapTo(const ZKBlock& block, int x, int y) const;
    // The fall, portal and pipe walks stop after width x height steps, so a
    // cycle of links answers false instead of looping.
    bool IsPipeLinked(const ZKBoardCell* a, const ZKBoardCell* b) const;
    bool HasTypeDownstream(int x, int y, ZKBlockType type) const;
    bool CanReachTypeUpstream(int x, int y, ZKBlockType type) const;

private:
    void CreateGrid(int w, int h);
    // Empties the list of blocks that may carry turn marks.
    void UnlistTurnMarked();
    void UnlistMoveStated();
    int StepLimit() const { return m_width * m_height; }
    template <class P> void RefreshList(std::vector<ZKBlock*>& list, ZKBlockType type, P pred);
    bool CountColors(const ZKIngameInfoData* info, bool exclude);

    template <class T> static T* At(const std::vector<T*>& list, int i)
    {
        return (i < 0 || i >= static_cast<int>(list.size())) ? nullptr : list[static_cast<size_t>(i)];
    }
    static int Count(const std::vector<ZKBlock*>& list) { return static_cast<int>(list.size()); }
    static bool Remove(std::vector<ZKBlock*>& list, const ZKBlock* block);

    int m_width = 0;
    int m_height = 0;
    int m_left = 0;
    int m_top = 0;
    int m_right = 0;
    int m_bottom = 0;
    int m_blockedRows = 0;
    uint64_t m_fallLayoutId = 0;
    ZKBoardSettings m_settings;

    ZKBlockPool m_blockPool;
    ZKBoardEntryPool m_cellPool;
    std::vector<ZKBlock*> m_blocks;
    std::vector<ZKBlock*> m_savedBlocks;
    bool m_hasSavedOrder = false;
    std::vector<ZKBoardCell*> m_cells;
    // On the heap, so that the blocks' pointer to it survives a move of the board.
    std::unique_ptr<ZKBoardChanges> m_changes = std::make_unique<ZKBoardChanges>();

    std::vector<ZKBoardCell*> m_spawnCells;
    std::vector<ZKBoardCell*> m_plateCells;
    std::vector<ZKBlock*> m_heartRingBoxes;
    std::vector<ZKBlock*> m_tambourines;
    std::vector<ZKBlock*> m_iceBrickBoxes;
    std::vector<ZKBlock*> m_rabbitCandyBoxes;
    std::vector<ZKBlock*> m_listedLineDecreasers;
    std::vector<ZKBlock*> m_newLineDecreasers;
    std::vector<ZKBlock*> m_ovens;
    uint32_t m_lastRungPhoneUid = 0;
    int m_lastRungPhoneOrder = 0;
    std::vector<ZKBlock*> m_phones;
    std::vector<ZKBlock*> m_dryers;
    std::vector<ZKBlock*> m_lights;
    std::vector<ZKBlock*> m_lockBoxes;
    std::vector<std::unique_ptr<ZKCurtainMissionInfo>> m_curtains;
    std::vector<std::unique_ptr<ZKCarRoadInfo>> m_carRoads;
    std::vector<std::unique_ptr<ZKFrogRoadInfo>> m_frogRoads;
    std::vector<std::unique_ptr<ZKCellPathShifter>> m_cellPaths;
    bool IsInLitBlackout(int x, int y) const;

    std::vector<std::unique_ptr<ZKBlackoutArea>> m_blackouts;
    std::array<int, 16> m_colorCounts{};
};
