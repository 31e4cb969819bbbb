#pragma once

#include "ZKGridPoint.h"
#include "ZKIPlayAreaProvider.h"

#include <vector>

class ZKBlock;

// What the block generator asks of the match finder so that new blocks hand
// out no special move: the match finder answers it in a play.
class ZKIMoveFinder
{
public:
    virtual ~ZKIMoveFinder() = default;

    // HasSpecialMoveAt keeps the moves it found for CollectFirstMoveCells
    // until ClearResults; the other tests keep none.
    virtual bool HasSpecialMoveAt(int x, int y, const ZKPlayArea& area) = 0;
    virtual bool HasSpecialMoveNear(int x, int y, const ZKPlayArea& area) = 0;
    virtual bool HasLine5MoveAt(int x, int y, const ZKPlayArea& area) = 0;
    virtual bool HasLine5MoveNear(int x, int y, const ZKPlayArea& area) = 0;
    virtual bool HasShapeAt(const ZKBlock* block, ZKGridPoint point) const = 0;
    // The first kept move's first cell, then the cells of its shape; nothing
    // when no move is kept.
    virtual void CollectFirstMoveCells(std::vector<ZKGridPoint>& out) const = 0;
    virtual void ClearResults() = 0;
};
