/*
 * Gives the skill AI tests rows for a point table, hand-made match results, and a snapshot that
 * shows whether thinking has changed the board.
 */
#pragma once

#include "ZKAICategory.h"
#include "ZKBoardModel.h"
#include "ZKMatchResult.h"

#include <memory>
#include <vector>

// The block types stay None for a kind of point that names no block. Rows are appended without a
// check for duplicates.
inline void AddPointRow(ZKAICategory& table, ZKAIPointKind kind, int32_t point,
                        ZKBlockKind type = ZKBlockKind::None, ZKBlockKind type2 = ZKBlockKind::None)
{
    auto row = std::make_unique<ZKAIBlockPointData>();
    row->PointType = kind;
    row->Point = point;
    row->BlockTypeExt = type;
    row->BlockTypeExt2 = type2;
    table.AIBlockPointDataList.push_back(std::move(row));
}

// Results made by hand go back to their pool with the holder.
struct ZKHandResults
{
    std::vector<ZKMatchResult*> List;
    ~ZKHandResults()
    {
        for (ZKMatchResult* r : List)
            ZKMatchResult::Release(r);
    }
    // The holder keeps ownership: the result is valid until the holder is destroyed, and the
    // caller must not release it as well.
    ZKMatchResult* Add(ZKMatchPatternKind kind, ZKGridPoint first, ZKGridPoint second)
    {
        ZKMatchResult* r = ZKMatchResult::Acquire();
        r->Setup(kind, nullptr, 0, first, second, nullptr);
        List.push_back(r);
        return r;
    }
};

// Every slot's block and the state a simulation could disturb.
inline std::vector<int64_t> ZKBoardFingerprint(const ZKBoardModel& board)
{
    // Each slot adds eleven values, row by row, so index 25 belongs to slot 25 / 11 = 2. Including
    // the uid reveals an exchange of two blocks that look alike.
    std::vector<int64_t> out;
    for (int y = 0; y < board.GetHeight(); ++y)
        for (int x = 0; x < board.GetWidth(); ++x)
        {
            const ZKBlock* b = board.GetBlock(x, y);
            out.insert(out.end(),
                       {b->Uid, ZKToInt(b->Color), ZKToInt(b->Type), ZKToInt(b->Overlay), ZKToInt(b->Cover),
                        b->Hp, b->SubHp, b->ThirdHp, b->Position.x, b->Position.y, b->IsMatched ? 1 : 0});
        }
    return out;
}
