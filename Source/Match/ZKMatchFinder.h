#pragma once

#include "ZKBoardTypes.h"
#include "ZKGridPoint.h"
#include "ZKIMoveFinder.h"
#include "ZKIPlayAreaProvider.h"
#include "ZKMatchPattern.h"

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
    // Runs every move-search pattern over the area with stopAtFirst; stops
    // when onMove(x, y) answers true.
    template <class OnMove> bool ForEachMoveSearchHit(const ZKPlayArea& area, OnMove onMove);
    template <class Pred>
    void CollectNeighbours(ZKGridPoint point, std::vector<ZKBlock*>& out, Pred pred) const;
    // Calls onShape(x, y) for each cell of the area where a 2 x 2 shape, then
    // a line of three, lies at rest; stops when it answers true.
    template <class OnShape> bool ForEachBasicShape(const ZKPlayArea& area, OnShape onShape) const;
    bool AnyPatternAt(int x, int y, const ZKPlayArea& area, bool specialMaking, bool line5Only);
    template <class Pred> bool AnyNear(int x, int y, const ZKPlayArea& area, Pred test);
    void ValueResult(ZKMatchResult& result);
    void Prune(bool dropActiveSelf, bool dropSpecials, bool byPairOnly);
    void ClearAfterSearch();

    ZKBoardModel* m_board = nullptr;
    const ZKIngameInfoData* m_info = nullptr;
    const ZKIPlayAreaProvider* m_playArea = nullptr;
    std::vector<ZKGridPoint> m_movePoints;
    std::vector<ZKGridPoint> m_valueCells;
    ResultList m_results;
    std::vector<std::unique_ptr<ZKMatchPattern>> m_patterns;
    // Scratch of the at-rest and swap searches, rebuilt by each.
    mutable ZKMatchKeyGrid m_keys;
};
