/*
 * Answers questions about match kinds, block types and pairs from fixed ranges, tables and type
 * sets, and gathers runs of one colour from a board. The kind tests compare enum numbers, so they
 * depend on the order in which the kinds are declared. Nothing is kept between calls; CollectRun
 * and AddMissing change only the list the caller passes in.
 */
#include "ZKBlockTypeRule.h"

#include "ZKBlock.h"
#include "ZKBlockTypeSet.h"
#include "ZKBoardModel.h"

#include <algorithm>

using K = ZKMatchPatternKind;
using T = ZKBlockType;

namespace
{

// Both ends are included.
bool InKinds(K kind, int lo, int hi)
{
    return ZKToInt(kind) >= lo && ZKToInt(kind) <= hi;
}

constexpr ZKBlockTypeSet CandyRainbowPartners{T::Normal,    T::G_RainbowBombMatch, T::G_LineDecreaserMatch,
                                              T::G_Balloon, T::G_Jewel,            T::G_LockKey,
                                              T::G_Firecracker};

constexpr ZKBlockTypeSet DropGimmicks{T::G_FireFly,      T::G_Duck1x1, T::G_Butterfly, T::G_RabbitCandyBox,
                                      T::G_CarpetBundle, T::G_Pig,     T::G_Key,       T::G_Flowerpot,
                                      T::G_LockKey};

// These four types are also in DropGimmicks, so a collected drop gimmick is a drop gimmick too.
constexpr ZKBlockTypeSet CollectedDropGimmicks{T::G_Duck1x1, T::G_RabbitCandyBox, T::G_CarpetBundle,
                                               T::G_Flowerpot};

} // namespace

bool ZKBlockTypeRule::IsSpecialMakingKind(ZKMatchPatternKind kind)
{
    return InKinds(kind, 4, 9);
}

// Accepts one kind more than IsSpecialMakingKind: number 10 has a shape but makes no special.
bool ZKBlockTypeRule::IsShapeMatch(ZKMatchPatternKind kind)
{
    return InKinds(kind, 4, 10);
}

bool ZKBlockTypeRule::IsBasicShapeKind(ZKMatchPatternKind kind)
{
    return kind == K::Line2x2 || kind == K::Line3;
}

bool ZKBlockTypeRule::IsMoveSearchKind(ZKMatchPatternKind kind)
{
    return kind == K::Active_Self || kind == K::Line2_Merge || kind == K::Line2_Swap || kind == K::Line2x2 ||
           kind == K::Line3;
}

int ZKBlockTypeRule::GetKindPriority(ZKMatchPatternKind kind)
{
    // Indexed by the kind's number, so the table must change with the enum. Kind 2 ranks highest
    // with 101, kinds 4 to 10 fall from 100 to 94, and kinds 3, 0 and 1 come last with 3, 2 and 1.
    static constexpr int Priority[11] = {2, 1, 101, 3, 100, 99, 98, 97, 96, 95, 94};
    const int k = ZKToInt(kind);
    return (k >= 0 && k <= 10) ? Priority[k] : 0;
}

bool ZKBlockTypeRule::IsSamePair(int a1, int a2, int b1, int b2)
{
    return (a1 == b1 && a2 == b2) || (a1 == b2 && a2 == b1);
}

// Both colours must be numbered HpHeart or higher, and the types may come in either order. Two
// candy rainbows give false, since the partner set does not contain that type.
bool ZKBlockTypeRule::IsCandyRainbowCombo(ZKBlockColor color1, ZKBlockColor color2, ZKBlockType type1,
                                          ZKBlockType type2)
{
    if (ZKToInt(color1) < ZKToInt(ZKBlockColor::HpHeart) || ZKToInt(color2) < ZKToInt(ZKBlockColor::HpHeart))
        return false;
    return (type1 == T::G_CandyRainbow && CandyRainbowPartners.Contains(type2)) ||
           (type2 == T::G_CandyRainbow && CandyRainbowPartners.Contains(type1));
}

void ZKBlockTypeRule::CollectRun(const ZKBoardModel* board, int x, int y, int dx, int dy, ZKBlockColor color,
                                 std::vector<ZKBlock*>& out)
{
    if (!board)
        return;
    // Starting from Joker over match colours A, A, B, the first A fixes the run's colour, the
    // second joins and B ends it.
    ZKBlockColor running = color;
    // A walk without a step would visit its start forever; one visit is all.
    const int limit = (dx == 0 && dy == 0) ? 1 : board->GetWidth() * board->GetHeight();
    for (int steps = 0; steps < limit && board->IsPlayable(x, y); ++steps, x += dx, y += dy)
    {
        ZKBlock* b = board->GetBlock(x, y);
        if (!b)
            return;
        const ZKBlockColor match = b->GetMatchColor();
        // A joker block fits a run of any colour and leaves an already fixed colour unchanged.
        const bool same = running == ZKBlockColor::Joker || b->Color == ZKBlockColor::Joker || running == match;
        if (!same)
            return;
        if (running == ZKBlockColor::Joker)
            running = match;
        // A block of the right colour still ends the run if it cannot be recoloured or is no
        // colour block; it is not appended.
        if (!b->IsRecolorable() || !b->IsColorBlock())
            return;
        out.push_back(b);
    }
}

// Keeps the target's order and appends at its end. A block listed twice in the source is added
// once, because the search also sees what was just added.
void ZKBlockTypeRule::AddMissing(std::vector<ZKBlock*>* target, const std::vector<ZKBlock*>* source)
{
    if (!target || !source)
        return;
    for (ZKBlock* b : *source)
    {
        if (std::find(target->begin(), target->end(), b) == target->end())
            target->push_back(b);
    }
}

// Levels stop at 12: 11 + 3 gives 12, not 14.
int ZKBlockTypeRule::AddMergeLevel(int level, int step)
{
    return std::min(level + step, 12);
}

bool ZKBlockTypeRule::IsDropGimmick(ZKBlockType type)
{
    return DropGimmicks.Contains(type);
}

bool ZKBlockTypeRule::IsCollectedDropGimmick(ZKBlockType type)
{
    return CollectedDropGimmicks.Contains(type);
}
