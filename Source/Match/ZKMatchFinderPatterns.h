/*
 * Declares the adapter that presents a ZKMatchFinder through the ZKIMatchPatterns interface,
 * holding no match state beyond the last block made.
 */
#pragma once

#include "ZKIMatchPatterns.h"
#include "ZKMatchedBlock.h"

class ZKMatchFinder;

// The play's match finder as the block process asks for it: its patterns in
// its own order, its test points, its special-cell choice and its lines.
class ZKMatchFinderPatterns final : public ZKIMatchPatterns
{
public:
    // Keeps a reference and does not own the finder, which must outlive this object.
    explicit ZKMatchFinderPatterns(ZKMatchFinder& finder) : m_finder(finder) {}

    int GetPatternCount() const override;
    ZKMatchPatternKind GetPatternKind(int pattern) const override;
    const std::vector<ZKGridPoint>* FindShapeAt(int pattern, ZKGridPoint cell, ZKBlockColor color) override;
    // Points into this object: copy the block if it is needed after the next MakeBlock call.
    const ZKMatchedBlock* MakeBlock(int pattern, const std::vector<ZKGridPoint>& shape, ZKGridPoint cell,
                                    ZKBlockColor color, int carried) override;
    ZKBlock* ChooseSpecialBlock(ZKGridPoint a, ZKGridPoint b, const std::vector<ZKBlock*>& blocks) override;
    void CollectTestPoints(const ZKPlayArea& area, std::vector<ZKGridPoint>& out) override;
    void ExtendMatch(const std::vector<ZKGridPoint>& shape, ZKGridPoint origin, std::vector<ZKBlock*>& blocks,
                     std::vector<ZKBlock*>& scratch, ZKBlockColor color) override;
    bool HasMatchInArea(ZKBoardModel& board, const ZKPlayArea& area) override;
    bool HasMoveInArea(ZKBoardModel& board, const ZKPlayArea& area) override;
    bool HasLine5MoveOnBoard(ZKBoardModel& board) override;
    void CollectMovedMatchPoints(ZKBoardModel& board, const ZKPlayArea& area,
                                 std::vector<ZKGridPoint>& out) override;
    // Adds to out without clearing it, so calls for several areas can gather into one list.
    void CollectMoveBlocks(ZKBoardModel& board, const ZKPlayArea& area, std::vector<ZKBlock*>& out) override;
    // Replaces the contents of out, and unlike CollectMoveBlocks also keeps moves that make no
    // block.
    void CollectBestMoves(ZKBoardModel& board, const ZKPlayArea& area, std::vector<ZKPossibleMove>& out) override;
    void CollectSweaterNeighbours(ZKGridPoint cell, std::vector<ZKBlock*>& out,
                                  const std::vector<ZKBlockRecord*>& hit) override;

private:
    ZKMatchFinder& m_finder;
    // Storage behind the pointer MakeBlock returns, shared by all patterns, so two made blocks
    // cannot be held through it at once.
    ZKMatchedBlock m_made;
};
