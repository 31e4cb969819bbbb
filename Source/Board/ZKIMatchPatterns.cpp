#include "ZKIMatchPatterns.h"

#include "ZKBlock.h"

ZKBlock* ZKIMatchPatterns::ChooseSpecialBlock(ZKGridPoint a, ZKGridPoint b,
                                              const std::vector<ZKBlock*>& blocks)
{
    for (ZKGridPoint p : {a, b})
        for (ZKBlock* block : blocks)
            if (!p.IsNone() && block && block->Position == p)
                return block;
    return blocks.empty() ? nullptr : blocks.front();
}

void ZKIMatchPatterns::CollectTestPoints(const ZKPlayArea& area, std::vector<ZKGridPoint>& out)
{
    out.clear();
    for (int y = area.MinY; y < area.MaxY; ++y)
        for (int x = area.MinX; x < area.MaxX; ++x)
            out.push_back({x, y});
}

void ZKIMatchPatterns::ExtendMatch(const std::vector<ZKGridPoint>&, ZKGridPoint, std::vector<ZKBlock*>&,
                                   std::vector<ZKBlock*>&, ZKBlockColor)
{
}
