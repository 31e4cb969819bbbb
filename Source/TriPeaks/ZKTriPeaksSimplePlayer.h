#pragma once

#include "ZKTriPeaksChoice.h"

#include <optional>
#include <vector>

class ZKTriPeaksComboBoard;
class ZKTriPeaksIngameInfoData;

// The player of headless plays. With a plan it follows it; without one (or
// once it is spent) it plays greedily: the deepest playable card, else the
// slot, else five more slot cards, else a wild card, while items last.
class ZKTriPeaksSimplePlayer final
{
public:
    ZKTriPeaksSimplePlayer() = default;
    explicit ZKTriPeaksSimplePlayer(std::vector<ZKTriPeaksChoice> plan) : m_plan(std::move(plan)) {}

    // None when nothing is left to do.
    std::optional<ZKTriPeaksChoice> Choose(ZKTriPeaksComboBoard& board, const ZKTriPeaksIngameInfoData& info);
    static std::optional<ZKTriPeaksChoice> Greedy(ZKTriPeaksComboBoard& board, const ZKTriPeaksIngameInfoData& info);

private:
    std::vector<ZKTriPeaksChoice> m_plan;
    size_t m_next = 0;
};
