#pragma once

#include "ZKBoardSetup.h"
#include "ZKBoardTypes.h"
#include "ZKGridPoint.h"
#include "ZKIBlockColorSource.h"
#include "ZKIPlayAreaProvider.h"
#include "ZKSupplyEntry.h"
#include "ZKSupplySetting.h"

#include <optional>
#include <vector>

class ZKBlock;
class ZKBoardCell;
class ZKBoardModel;
class ZKIngameInfoData;
class ZKIMoveFinder;
class ZKMatchedGroup;
class ZKRandom;
struct ZKBoardTuning;

// The board's refill engine: which cell feeds which, how blocks fall,
// slide, pass portals and pipes and enter at generator cells (the fall
// half), and which block a hole receives (the supply half). Every random
// draw goes through the play's ZKRandom in a fixed order: the column
// shuffle of a generation pass, then each new block's draws in creation
// order. Pulls, slides, portals, pipes and previews draw nothing.
class ZKBlockGenerator final : public ZKIBlockColorSource
{
public:
    static constexpr int PassLimit = 1000;
    static constexpr int SeparationLimit = 100;

    ZKBlockGenerator();

    // Life cycle. Init refuses a missing board and binds nothing then.
    bool Init(ZKBoardModel* board, ZKRandom* rng, ZKIngameInfoData* info);
    void Reset();
    void Release();
    void SetTuning(ZKBoardTuning* tuning) { m_tuning = tuning; }

    // Fall links.
    void BuildFallLinks();
    void BuildCustomFallLinks(const std::vector<ZKBoardSetup::FallLink>& links);
    void RebuildFallLinksForSide();
    void SetNormalSide(bool normal) { m_normalSide = normal; }
    bool IsNormalSide() const { return m_normalSide; }
    bool GetDiagonalSide() const { return m_diagonalSide; }
    void CollectGeneratorCells();
    const std::vector<ZKBoardCell*>& GetStartCells() const { return m_startCells; }
    const std::vector<ZKBoardCell*>& GetGeneratorCells() const { return m_generatorCells; }
    void MarkSupplyMode() { m_pipeMode = true; }
    void MarkSpecialSupply() { m_columnShuffle = true; }
    bool IsPipeMode() const { return m_pipeMode; }
    bool IsColumnShuffle() const { return m_columnShuffle; }
    const std::vector<int>& GetColumnOrder() const { return m_columnOrder; }

    // Runs.
    void ResetMoveStates();
    bool StepDownAll();
    void BeginPreview();
    bool StepDownPreview();
    void EndPreview();
    bool IsActiveGenerator(const ZKBoardCell* cell) const;
    bool CanReceive(const ZKBlock* block, const ZKBoardCell* cell) const;
    // Cells from (x, y) up the links to the nearest feeder; -1 when fed
    // from nowhere. Excluded is a portal exit not to be taken again.
    int FeedDistance(int x, int y, ZKGridPoint excluded = ZKGridPoint::None()) const;
    bool IsFedFromAbove(int x, int y) const;
    static int PipeDelay(int stepTime, int start, int count);

    // Supply registration.
    ZKSupplySetting* FindSupplySetting(ZKSupplyKind kind, int x, int y);
    ZKSupplySetting* AddSupplySetting(ZKSupplyKind kind, int x, int y);
    void AddColor(ZKBlockColor color) { m_colors.push_back(color); }
    void AddPvpColor(ZKBlockColor color) { m_pvpColors.push_back(color); }
    void EnqueueSupply(const ZKSupplyEntry& entry) { m_queue.push_back(entry); }
    // The whole registration of a stage, in stage order.
    void RegisterSupply(const ZKBoardSetup& setup);
    int GetSupplySettingCount() const { return static_cast<int>(m_settings.size()); }
    const std::vector<ZKBlockColor>& GetColors() const { return m_colors; }
    int GetQueueCount() const { return static_cast<int>(m_queue.size() - m_queueHead); }

    // Supply.
    std::optional<ZKSupplyEntry> NextSupplyEntry(int x, int y, bool useQueue);
    ZKBlock* CreateFromSupply(int x, int y);
    void ApplyEntry(ZKBlock* block, const ZKSupplyEntry& entry);
    ZKBlockColor GetRandomColor() override;
    ZKBlockColor GetRandomPvpColor();
    int GetPvpColorCount() const { return static_cast<int>(m_pvpColors.size()); }

    // The first fill and the re-rolls.
    void Run(const ZKBoardSetup& stage, ZKIMoveFinder& finder);
    bool MatchesAt(int x, int y) const;
    bool PlaceNotMatch(int tryNumber);
    bool PlaceNotMatchRetry();
    bool HasAnyMatch() const;
    void FillHoles() { FillWhere(false, true); }
    void FillEmptyValueHoles() { FillWhere(true, true); }
    // A fillable block with a value is a placeholder kept for later.
    void FillPlaceholders() { FillWhere(true, false); }
    void ClearEmptyValues();
    bool CheckCandyRainbowPlacement(ZKIMoveFinder& finder, bool, bool);
    bool RerollNewBlockMatches(const std::vector<ZKMatchedGroup*>& groups, ZKIMoveFinder& finder);
    bool RerollPossibleMoves(ZKIMoveFinder& finder, const ZKPlayArea& area);
    void BuildRerollCandidates(int x, int y);
    const std::vector<ZKSupplyEntry>& GetCandidates() const { return m_candidates; }

private:
    // Fall.
    void ClearPassMarks();
    // The cells' fill counters and visit marks, unless no pass ran since
    // they were last cleared.
    void ClearCellRunMarks();
    void ClearMarksOfPass();
    void NoteVisited(ZKBoardCell* cell);
    void NoteFalling(ZKBlock* block);
    // The rows holding a generator cell, lowest first, as a generation pass
    // visits them.
    void FindGeneratorRows();
    // The cells of every path from its start, round by round, as each pass
    // sweeps them; the links hold still during a fall, and between falls
    // while the board's fall layout does.
    void BuildSweepOrder();
    bool PullSweep(int p);
    bool VisitSweptCell(int p, ZKBoardCell* cell, ZKBlock* hole);
    bool PullInto(int p, ZKBoardCell* cell, bool follow, bool onlyVisited);
    bool PullCell(int p, ZKBoardCell* cell, ZKBlock* hole, bool onlyVisited);
    void RecordMove(ZKBlock* hole, ZKBlock* mover, ZKBoardDirection toDirection, ZKGridPoint from,
                    ZKGridPoint to, int p, bool portal, ZKPipeRole pipeRole);
    bool Drop2x2(int p, ZKGridPoint to, ZKGridPoint from);
    bool ReserveVerticalFeed(ZKBoardCell* cell);
    int FeedDistanceWithin(int x, int y, ZKGridPoint excluded, int& budget) const;
    // Answers whether a block moved; clears allowDiagonal when no further
    // diagonal is to be tried for the cell.
    bool SlideDiagonal(ZKBoardDirection d, ZKBlock* hole, ZKGridPoint t, int offset, int p,
                       bool& allowDiagonal);
    bool PortalSlideCheck(const ZKBlock* hole, const ZKBlock* mover) const;
    bool GenerationPass(int p, bool moved);
    bool GenerateAt(ZKBoardCell* cell, ZKBlock* hole, int p);
    void ReservePipe(ZKBoardCell* cell);
    void ConsumePipeReservations(ZKBoardCell* cell);
    void CountPipeWait(int p, ZKBoardCell* cell);
    bool SeparateArrivals(int lastTime);
    bool DelayStepsFrom(ZKBlock* block, int t);
    void ColourPipeBlocks(ZKBlockColor color);
    int StepLimit() const;

    // Supply.
    std::optional<ZKSupplyEntry> DrawFromSetting(ZKSupplyKind kind, int x, int y, bool missionDrops);
    void CollectCandidates(int x, int y, const ZKSupplySetting& setting, bool missionDrops);
    bool IsDropAllowed(const ZKSupplyEntry& e, int x, int y, bool missionDrops) const;
    void ApplyColorRules(ZKBlockType type, ZKBlockOverlay overlay, bool recolorIce, ZKBlockColor& color,
                         int& value1);
    bool CountsForPlacement(const ZKBlock* block) const;
    bool IsFillable(int x, int y, bool needEmptyValue) const;
    void FillWhere(bool needEmptyValue, bool useQueue);
    template <class Test, class Stop> bool RemoveMatchesWith(bool skipPlates, Test selects, Stop removed);
    bool HasPlayStarted() const;
    bool IsFinishTime() const;
    ZKPlayArea Window() const;

    ZKBoardModel* m_board = nullptr;
    ZKRandom* m_random = nullptr;
    ZKIngameInfoData* m_info = nullptr;
    ZKBoardTuning* m_tuning = nullptr;

    std::vector<ZKBoardCell*> m_startCells;
    std::vector<ZKBoardCell*> m_sweepCells;
    std::vector<ZKBoardCell*> m_nextCells;
    // A cell with its block's slot on the board, read at every pass.
    struct SweptCell
    {
        ZKBoardCell* Cell = nullptr;
        size_t Slot = 0;
    };
    std::vector<SweptCell> m_sweepOrder;
    std::vector<ZKBoardCell*> m_visitedCells;
    std::vector<ZKBlock*> m_fallingBlocks;
    bool m_marksOverflow = false;
    bool m_cellMarksClean = false;
    std::vector<int> m_generatorRows;
    // The sweep order and generator rows are kept while the board's fall
    // layout keeps its name and the start cells stay the same.
    bool m_layoutKept = false;
    uint64_t m_layoutId = 0;
    std::vector<ZKBoardCell*> m_generatorCells;
    std::vector<int> m_columnOrder;
    bool m_normalSide = true;
    bool m_diagonalSide = true;
    bool m_pipeMode = false;
    bool m_columnShuffle = false;
    bool m_fixedEntryOn = false;
    ZKSupplyEntry m_fixedEntry;
    std::vector<ZKBlock*> m_previewEmpty;
    std::vector<ZKBlock*> m_previewUnusable;
    std::vector<ZKBlock*> m_movedBlocks;
    struct Place
    {
        ZKBlock* Block = nullptr;
        ZKGridPoint Cell;
        int Time = -1;
        int RecordedTime = -1;
    };
    std::vector<Place> m_places;

    std::vector<ZKSupplySetting> m_settings;
    std::vector<ZKSupplyEntry> m_candidates;
    std::vector<ZKBlockColor> m_colors;
    std::vector<ZKBlockColor> m_pvpColors;
    // A ring would do; a vector with a moving head keeps dequeues in order
    // and is emptied as a whole when it runs dry.
    std::vector<ZKSupplyEntry> m_queue;
    size_t m_queueHead = 0;
    std::vector<ZKGridPoint> m_changedPoints;
    std::vector<ZKGridPoint> m_moveCells;
};
