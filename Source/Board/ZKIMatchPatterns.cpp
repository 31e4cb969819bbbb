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
