#pragma once

#include "ZKBoardChanges.h"
#include "ZKBoardTypes.h"
#include "ZKGridPoint.h"
#include "ZKIMoveFinder.h"
#include "ZKIPlayAreaProvider.h"
#include "ZKMatchPattern.h"
#include "ZKRestJoinMask.h"
#include "ZKRestShapeMask.h"
#include "ZKSwapColorSieve.h"
#include "ZKSwapShapeFits.h"

#include <memory>
#include <vector>

class ZKBlock;
class ZKBlockRecord;
class ZKBoardModel;
class ZKIngameInfoData;
class ZKMatchResult;

// Everything a play asks about matches: may a pair be swapped, is any move
// left, every possible move with its value, the shapes at rest, and the
// tests the generator uses to keep new blocks from handing out specials.
// It owns the eleven patterns and one list of pooled results that it lends
// to its callers until its next call. Searches that mark blocks clear the
// marks before they return, except CollectMatchPoints.
class ZKMatchFinder final : public ZKIMoveFinder
{
public:
    using ResultList = std::vector<ZKMatchResult*>;

    ZKMatchFinder();
    ~ZKMatchFinder() override;
    ZKMatchFinder(const ZKMatchFinder&) = delete;
    ZKMatchFinder& operator=(const ZKMatchFinder&) = delete;

    bool Init(ZKBoardModel* board, const ZKIngameInfoData* info, const ZKIPlayAreaProvider* playArea);
    void Release();
    ZKMatchPattern* GetPattern(int index) const;
    ZKMatchPattern* GetPattern(ZKMatchPatternKind kind) const { return GetPattern(ZKToInt(kind)); }
    int GetPatternCount() const { return static_cast<int>(m_patterns.size()); }
    const ResultList& GetResults() const { return m_results; }
    void ClearResults() override;
    void RemoveResultAt(int index);

    // Swap and move tests.
    bool MatchAt(const ZKMatchPattern& pattern, int x, int y, const ZKPlayArea& area, bool stopAtFirst,
                 bool keepUnmarked);
    bool CanSwap(ZKGridPoint a, ZKGridPoint b);
    bool IsSwapPairAny(ZKGridPoint a, ZKGridPoint b) const;
    bool IsMergePairAny(ZKGridPoint a, ZKGridPoint b) const;
    bool HasMoveInArea(const ZKPlayArea& area);
    const ResultList& CollectMoves(const ZKPlayArea& area, bool keepUnmarked);
    const ResultList& FindMatchesInArea(const ZKPlayArea& area, bool keepUnmarked, bool dropActiveSelf);
    const ResultList& FindBestMovesInArea(const ZKPlayArea& area, bool keepUnmarked, bool shapesOnly);
    // 0 below the wing bomb; then 66 per type step, the wing bomb being 1.
    static int64_t GetTypeValue(ZKBlockType type);

    // Tests of the generator. HasSpecialMoveAt leaves the found results in
    // the list for the caller; the others leave it empty.
    bool HasSpecialMoveAt(int x, int y, const ZKPlayArea& area) override;
    bool HasSpecialMoveNear(int x, int y, const ZKPlayArea& area) override;
    bool HasLine5MoveAt(int x, int y, const ZKPlayArea& area) override;
    bool HasLine5MoveNear(int x, int y, const ZKPlayArea& area) override;
    bool HasLine5MoveOnBoard();
    bool HasResultOnNewBlock(const ResultList& results) const;
    bool HasNewBlockSpecialMoveAt(int x, int y, const ZKPlayArea& area);
    bool HasNewBlockSpecialMoveNear(int x, int y, const ZKPlayArea& area);
    bool HasNewBlockSpecialMoveInArea(const ZKPlayArea& area);

    // Matching at rest.
    void CollectMatchPoints(const ZKPlayArea& area, std::vector<ZKGridPoint>& points);
    // pattern.FindShapeAt(origin, color), read off the at-rest scan's kept keys
    // while they can follow the board: a match step asks it between scans.
    const ZKMatchPattern::Shape* FindRestShapeAt(const ZKMatchPattern& pattern, ZKGridPoint origin,
                                                 ZKBlockColor color);
    void CollectMovedMatchPoints(const ZKPlayArea& area, std::vector<ZKGridPoint>& points);
    bool HasMatchInArea(const ZKPlayArea& area) const;
    bool HasShapeAt(const ZKBlock* block, ZKGridPoint point) const override;
    void CollectFirstMoveCells(std::vector<ZKGridPoint>& out) const override;
    bool HasMatchOnMovedBlocks() const;
    ZKBlock* ChooseSpecialBlock(ZKGridPoint swapA, ZKGridPoint swapB,
                                const std::vector<ZKBlock*>* groupBlocks) const;
    void CollectMatchLines(const ZKMatchPattern::Shape& shape, ZKGridPoint origin,
                           std::vector<ZKBlock*>& matched, std::vector<ZKBlock*>& scratch,
                           ZKBlockColor color) const;
    void CollectLinesThrough(ZKGridPoint cell, ZKBlockColor color, std::vector<ZKBlock*>& matched,
                             std::vector<ZKBlock*>& scratch) const;

    // Neighbours hit by a match, visited left, right, up, down.
    void CollectSweaterNeighbours(ZKGridPoint point, std::vector<ZKBlock*>& out,
                                  const std::vector<ZKBlockRecord*>& records) const;
    void CollectGimmickNeighbours(const ZKBlock* block, std::vector<ZKBlock*>& out) const;
    void CollectCoveredNeighbours(const ZKBlock* block, std::vector<ZKBlock*>& out) const;
    void CollectOverlayNeighbours(const ZKBlock* block, bool withColor, std::vector<ZKBlock*>& out) const;

    const std::vector<ZKGridPoint>& GetMovePoints() const { return m_movePoints; }

private:
    class SwapKeyScope;
    // Runs every move-search pattern over the area with stopAtFirst, pattern
    // by pattern in kind order, each in rows; stops when onMove(x, y) answers true.
    template <class OnMove> bool ForEachMoveSearchHit(const ZKPlayArea& area, OnMove onMove);
    template <class Pred>
    void CollectNeighbours(ZKGridPoint point, std::vector<ZKBlock*>& out, Pred pred) const;
    // Calls onShape(x, y) for each cell of the area where a 2 x 2 shape, then
    // a line of three, lies at rest; stops when it answers true.
    template <class OnShape> bool ForEachBasicShape(const ZKPlayArea& area, OnShape onShape) const;
    // The same over keys, testing only the origins reach says (bit x of grid
    // row y; all when null).
    template <class OnShape>
    bool ForEachBasicShapeIn(const ZKMatchKeyGrid& keys, const ZKRestShapeMask& shapes,
                             const ZKPlayArea& area, const uint64_t* reach, OnShape onShape) const;
    // The window, the area and the curtains of an at-rest scan: while they stay,
    // only the board's changed cells can make a shape fit.
    void ReadRestScanScope(const ZKPlayArea& area, std::vector<int>& out) const;
    bool IsRestScanScope(const ZKPlayArea& area, const std::vector<int>& scope) const;
    template <class OnValue> void ForEachRestScanScopeValue(const ZKPlayArea& area, OnValue onValue) const;
    // Brings the kept keys up to the board where the scope is the last scan's:
    // the changes it takes stay for the next scan. False where it is not.
    bool FollowRestKeys();
    bool AnyPatternAt(int x, int y, const ZKPlayArea& area, bool specialMaking, bool line5Only);
    template <class Pred> bool AnyNear(int x, int y, const ZKPlayArea& area, Pred test);
    void ValueResult(ZKMatchResult& result);
    void Prune(bool dropActiveSelf, bool dropSpecials, bool byPairOnly);
    void ClearAfterSearch();
    // What SwapMayMatch worked out for each cell's four swaps in this search.
    class SwapFitCache
    {
    public:
        static constexpr uint8_t Known = 16;
        // Bit i: the swap with neighbour i may fit; Known once worked out.
        struct Fits
        {
            // A line of three.
            uint8_t Line = 0;
            // A shape of a pattern that holds a line of three.
            uint8_t Large = 0;
        };
        void Start(const ZKBoardModel& board);
        void Stop() { m_on = false; }
        Fits* Find(ZKGridPoint p)
        {
            const int x = p.x - m_left;
            const int y = p.y - m_top;
            if (!m_on || x < 0 || y < 0 || x >= m_width || y >= m_height)
                return nullptr;
            return &m_bits[static_cast<size_t>(x + y * m_width)];
        }

    private:
        bool m_on = false;
        int m_left = 0;
        int m_top = 0;
        int m_width = 0;
        int m_height = 0;
        std::vector<Fits> m_bits;
    };
    // False only when pattern's swap test from at with its neighbour in
    // direction (the order of MatchAt) would find nothing, known without it.
    bool SwapMayMatch(const ZKMatchPattern& pattern, ZKGridPoint at, int direction, const ZKBlock* moving);
    // Bit i: the swap of moving at with neighbour i completes a line of three
    // (every bit for a moving joker); null where the search keeps no answers.
    const uint8_t* LineFitsAt(ZKGridPoint at, const ZKBlock* moving);
    // The same for the shapes of the patterns that hold a line of three: a
    // bit of LineFitsAt's where such a shape may complete.
    const uint8_t* LargeFitsAt(ZKGridPoint at, const ZKBlock* moving);
    // Bit k: MatchAt of the move-search pattern of kind k stops at a first hit at (x, y).
    uint32_t MoveSearchHitsAt(int x, int y, const ZKPlayArea& area);
    // The block at at where it may move, and its swap neighbours that may
    // (none for a block that is no colour block); null where it may not.
    const ZKBlock* MovingBlockAt(ZKGridPoint at, const ZKPlayArea& area,
                                 const ZKBlock* (&neighbours)[4]) const;
    // Whether MoveSearchHitsAt would answer any bit, stopping at the first hit.
    bool AnyMoveSearchHitAt(int x, int y, const ZKPlayArea& area);

    ZKBoardModel* m_board = nullptr;
    const ZKIngameInfoData* m_info = nullptr;
    const ZKIPlayAreaProvider* m_playArea = nullptr;
    std::vector<ZKGridPoint> m_movePoints;
    std::vector<uint32_t> m_moveHits;
    std::vector<ZKGridPoint> m_valueCells;
    ResultList m_results;
    std::vector<std::unique_ptr<ZKMatchPattern>> m_patterns;
    // Scratch of the at-rest and swap searches, rebuilt by each.
    mutable ZKMatchKeyGrid m_keys;
    // The at-rest scan's own keys, kept between scans and read again only at
    // the cells the board changed. At the end of a scan no shape fits in its
    // area (every origin that fit was marked), so the next one need test only
    // the origins whose shapes reach a changed cell.
    ZKMatchKeyGrid m_restKeys;
    bool m_restKeysValid = false;
    std::vector<int> m_restScope;
    std::vector<int> m_restScopeNow;
    ZKCellSet m_restChanged;
    // What FollowRestKeys took since the last scan, and the area of the scope.
    ZKCellSet m_restPending;
    ZKPlayArea m_restArea;
    // Bit x of row y: the changed cells of the grid, then the origins whose
    // shapes reach one.
    std::vector<uint64_t> m_restChangedRows;
    std::vector<uint64_t> m_restReachRows;
    // The farthest a shape at rest reaches from its origin.
    ZKGridPoint m_restReachMin;
    ZKGridPoint m_restReachMax;
    mutable ZKRestShapeMask m_restShapes;
    // The kept keys' masks, read again at the rows of the changed cells: the
    // marks a scan makes only take fits away, so masks read before them stay
    // a superset of the cells that may fit.
    ZKRestShapeMask m_keptShapes;
    // The joins of each origin's colour in the kept keys, which a match step's
    // shape tests of every pattern at one point share.
    ZKRestJoinMask m_restJoins;
    static bool UsesSwapJoins(const ZKMatchPattern& pattern);

    SwapFitCache m_swapFit;
    ZKSwapJoinMask m_swapJoins;
    // The line of three's and the square's swap tests on the search's keys.
    ZKSwapShapeFits m_swapLines;
    ZKSwapShapeFits m_swapSquares;
    // 1 or 0: whether shapes complete for moving swapped into its neighbour in
    // direction, answered as the pattern's swap test would; -1 where they
    // give no answer.
    int KeyedSwapFit(const ZKSwapShapeFits& shapes, ZKGridPoint at, int direction, const ZKBlock* moving);
    // Bit k: every shape of the larger pattern kind k holds a line of three,
    // and its swap test is the shapes'.
    uint32_t m_holdsLine3 = 0;
    // The farthest row from its target a move-search pattern's shape reads.
    int m_moveReachY = 0;
    // CanSwap's first look, over the shapes a swap of a real colour is tested
    // for: the line of three's and those of the patterns that hold none.
    ZKSwapColorSieve m_swapSieve;
};
