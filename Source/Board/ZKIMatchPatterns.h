#pragma once

#include "ZKBoardTypes.h"
#include "ZKGridPoint.h"
#include "ZKIPlayAreaProvider.h"

#include <cstdint>
#include <vector>

class ZKBlock;
class ZKBlockRecord;
class ZKBoardModel;
class ZKMatchedBlock;

// One move a swap or a tap would make, as the possible-swap hint shows it.
struct ZKPossibleMove
{
    ZKMatchPatternKind Kind = ZKMatchPatternKind::Line3;
    int64_t Value = 0;
    ZKGridPoint First;  // the block that moves, or the one tapped
    ZKGridPoint Second; // where it moves
    // The shape's cells after the move; empty for the pair kinds.
    std::vector<ZKGridPoint> Cells;
};

// What the block process asks of the match finder: its patterns in try order
// (larger shapes first), each able to find a shape at a cell for a colour
// and to name the block the shape makes.
class ZKIMatchPatterns
{
public:
    virtual ~ZKIMatchPatterns() = default;

    virtual int GetPatternCount() const = 0;
    virtual ZKMatchPatternKind GetPatternKind(int pattern) const = 0;
    // The offsets of a shape through the cell, or none. The list belongs to
    // the pattern and stays valid until the next call.
    virtual const std::vector<ZKGridPoint>* FindShapeAt(int pattern, ZKGridPoint cell,
                                                        ZKBlockColor color) = 0;
    // The special block the shape (as FindShapeAt gave it) makes, or none.
    virtual const ZKMatchedBlock* MakeBlock(int pattern, const std::vector<ZKGridPoint>& shape,
                                            ZKGridPoint cell, ZKBlockColor color, int carried) = 0;
    // The block that becomes the special: a swapped cell of the match when
    // there is one, else the first listed block.
    virtual ZKBlock* ChooseSpecialBlock(ZKGridPoint a, ZKGridPoint b, const std::vector<ZKBlock*>& blocks);
    // The cells a match step tests: every cell of the area unless the
    // finder knows better. It may mark the blocks of the cells it answers
    // (IsMatched), never another block.
    virtual void CollectTestPoints(const ZKPlayArea& area, std::vector<ZKGridPoint>& out);
    // Adds the straight runs of the colour through the matched cells.
    virtual void ExtendMatch(const std::vector<ZKGridPoint>& shape, ZKGridPoint origin,
                             std::vector<ZKBlock*>& blocks, std::vector<ZKBlock*>& scratch,
                             ZKBlockColor color);

    // What the shuffle asks. The defaults search with FindShapeAt, trying
    // the swap of every cell with its right and lower neighbour and putting
    // it back; the finder answers with its own searches.
    virtual bool HasMatchInArea(ZKBoardModel& board, const ZKPlayArea& area);
    virtual bool HasMoveInArea(ZKBoardModel& board, const ZKPlayArea& area);
    virtual bool HasLine5MoveOnBoard(ZKBoardModel& board);
    // The blocks of every possible move of the area that makes a special,
    // so random changes can spare them. Tries each swap and puts it back.
    virtual void CollectMoveBlocks(ZKBoardModel& board, const ZKPlayArea& area, std::vector<ZKBlock*>& out);
    // The best move of every swap of the area, for the hint. It leaves the
    // board as it found it and draws no random number. None unless the
    // finder knows them.
    virtual void CollectBestMoves(ZKBoardModel& board, const ZKPlayArea& area,
                                  std::vector<ZKPossibleMove>& out);
    // The cells of blocks a fall moved that stand in a shape now: every
    // cell whose block awaits its match check and has a shape at rest.
    virtual void CollectMovedMatchPoints(ZKBoardModel& board, const ZKPlayArea& area,
                                         std::vector<ZKGridPoint>& out);
    // The ready sweaters next to the cell that are not among the step's hit
    // sweaters; none unless the finder knows them.
    virtual void CollectSweaterNeighbours(ZKGridPoint cell, std::vector<ZKBlock*>& out,
                                          const std::vector<ZKBlockRecord*>& hit);

private:
    bool HasShapeAt(ZKBoardModel& board, ZKGridPoint cell, bool line5Only);
    bool HasSwapMove(ZKBoardModel& board, const ZKPlayArea& area, bool line5Only);
    // Every swap of a swappable block of the area with its right and lower
    // neighbour. before(a, b) sees the pair unswapped: false ends the search
    // (answering true) without swapping. after(p, q) runs on the swapped
    // board and true ends the search there. The board is always put back.
    template <class Before, class After>
    bool ForEachSwap(ZKBoardModel& board, const ZKPlayArea& area, Before&& before, After&& after);
};
