/*
 * Tests a pattern's shapes against the board, both at rest and for a swap, and builds the results
 * and special blocks that follow. Shapes are listed first, then Init derives from them the data
 * that lets later searches reject or fit shapes quickly. A swap test first settles whether the two
 * cells may swap and where cell keys are read from, then walks the shapes in listed order. The
 * base versions of the special matches and of MakeBlock find nothing, leaving those answers to
 * derived patterns.
 */
#include "ZKMatchPattern.h"

#include "ZKBlock.h"
#include "ZKBlockTypeRule.h"
#include "ZKBoardCell.h"
#include "ZKBoardModel.h"
#include "ZKIngameInfoData.h"
#include "ZKMatchResult.h"
#include "ZKMatchedBlock.h"

#include <algorithm>
#include <cstdlib>

ZKMatchPattern::ZKMatchPattern(ZKMatchPatternKind kind) : m_kind(kind)
{
    // Room to add shapes without reallocating, not a limit.
    m_shapes.reserve(32);
}

// Call after all shapes are listed: the side neighbour flag, the reach and the offset bits
// describe the list as it stands now. The three pointers are kept, not owned.
bool ZKMatchPattern::Init(ZKBoardModel* board, const ZKIngameInfoData* info,
                          const ZKIPlayAreaProvider* playArea)
{
    m_board = board;
    m_info = info;
    m_playArea = playArea;
    // One shape without a cell beside the origin turns this off for the whole pattern, because the
    // quick neighbour check would then reject places where that shape fits. {(1,0),(2,0)} passes
    // through (1,0); {(1,1)} alone would not, as 1+1 is 2.
    m_shapesHoldSideNeighbour = !m_shapes.empty();
    m_reach = 1;
    for (const Shape& shape : m_shapes)
    {
        m_shapesHoldSideNeighbour =
            m_shapesHoldSideNeighbour &&
            std::any_of(shape.begin(), shape.end(),
                        [](ZKGridPoint o) { return std::abs(o.x) + std::abs(o.y) == 1; });
        // The larger axis distance counts, not the sum: {(-2,0),(0,1)} reaches 2.
        for (const ZKGridPoint o : shape)
            m_reach = std::max({m_reach, std::abs(o.x), std::abs(o.y)});
    }
    // Left empty when a shape reaches too far for the bits. The differing sizes of m_shapeBits and
    // m_shapes then tell FindShapeIn and ForEachSwapShape not to use them.
    m_shapeBits.clear();
    if (m_reach <= ZKOffsetBits::Reach)
        for (const Shape& shape : m_shapes)
        {
            ZKOffsetBits bits;
            for (const ZKGridPoint o : shape)
                bits.Set(o);
            m_shapeBits.push_back(bits);
        }
    return true;
}

void ZKMatchPattern::Release()
{
    // Shapes and the data derived from them stay, so Init can be called again. Until then the
    // shape tests that read the board find nothing.
    m_board = nullptr;
    m_info = nullptr;
    m_playArea = nullptr;
}

bool ZKMatchPattern::IsSpecialMaking() const
{
    return ZKBlockTypeRule::IsSpecialMakingKind(m_kind);
}

bool ZKMatchPattern::IsShapeMatch() const
{
    return ZKBlockTypeRule::IsShapeMatch(m_kind);
}

bool ZKMatchPattern::IsBasicShape() const
{
    return ZKBlockTypeRule::IsBasicShapeKind(m_kind);
}

bool ZKMatchPattern::IsMoveSearch() const
{
    return ZKBlockTypeRule::IsMoveSearchKind(m_kind);
}

void ZKMatchPattern::AddRotations()
{
    // The count is fixed before the loop so that turned shapes are not turned again: 2 listed
    // shapes become 8. Each turn is complete before push_back, which may move the list.
    const size_t n = m_shapes.size();
    for (size_t i = 0; i < n; ++i)
        for (float degrees : {90.0f, 180.0f, 270.0f})
        {
            Shape turned;
            turned.reserve(m_shapes[i].size());
            for (const ZKGridPoint& p : m_shapes[i])
                turned.push_back(ZKGridPoint::Rotate(p, degrees));
            m_shapes.push_back(std::move(turned));
        }
}

// Running is written only when a real colour replaces a joker. Starting from joker, the blocks
// joker, A, A leave it joker, set it to A, then compare equal to A; a following B fails.
bool ZKMatchPattern::IsColorMatch(const ZKBlock* block, ZKBlockColor& running, bool strict)
{
    if (!block || (strict && !block->IsRecolorable()))
        return false;
    // A layer broken in this step: the block is not yet free to match.
    if (block->IsSubHpHit || block->IsThirdHpHit)
        return false;
    if (!block->IsColorBlock())
        return false;
    const ZKBlockColor match = block->GetMatchColor();
    if (!ZKBlock::IsMatchOrMergeColor(match))
        return false;
    if (block->Color == ZKBlockColor::Joker)
        return true;
    if (running != ZKBlockColor::Joker)
        return match == running;
    running = match;
    return true;
}

const ZKMatchPattern::Shape* ZKMatchPattern::FindShapeAt(ZKGridPoint origin, ZKBlockColor color) const
{
    if (!m_board)
        return nullptr;
    // Both rest flags are needed: the origin is tested for Origin and the shape's other cells for
    // Member.
    return FindShapeWith(origin, color,
                         [this](ZKGridPoint p)
                         { return ZKMatchKey::Of(*m_board, p.x, p.y, ZKMatchKey::Rest); });
}

bool ZKMatchPattern::MatchesShape(ZKGridPoint target, ZKGridPoint excluded, const Shape& shape,
                                  ZKBlockColor color, bool strict) const
{
    if (!m_board || !ZKBlock::IsMatchOrMergeColor(color))
        return false;
    // Strict asks for blocks that match at rest, which must be recolourable. Otherwise the swap
    // rule applies, which drops that demand but refuses cement and sealing overlays. The target
    // cell itself is not tested, as shapes do not list it.
    const uint8_t need = strict ? ZKMatchKey::Member : ZKMatchKey::SwapMember;
    return FitsWith(target, excluded, shape, color, need,
                    [this, need](ZKGridPoint p) { return ZKMatchKey::Of(*m_board, p.x, p.y, need); });
}

bool ZKMatchPattern::InPlayArea(ZKGridPoint p) const
{
    return m_playArea && m_playArea->IsInPlayArea(p.x, p.y, true);
}

void ZKMatchPattern::AppendResult(ResultList& results, const ZKMatchedBlock* made, ZKGridPoint first,
                                  ZKGridPoint second, const Shape& shape) const
{
    // The pointer is handed on through results, to which it is appended; made is null for a shape
    // that makes no block.
    ZKMatchResult* r = ZKMatchResult::Acquire();
    r->Setup(m_kind, made, 0, first, second, &shape);
    results.push_back(r);
}

// Returns false without calling onKeys when the swap is not allowed; otherwise returns what onKeys
// answers. The key source is passed as a callable so that one shape test serves the key grid and
// the live board.
template <class OnKeys>
bool ZKMatchPattern::WithSwapKeys(ZKGridPoint target, ZKGridPoint origin, const ZKBlock* targetBlock,
                                  const ZKBlock* movingBlock, OnKeys onKeys) const
{
    if (!m_board || !targetBlock || !movingBlock)
        return false;
    // Asked of the block itself because the SwapMember flag says nothing about recolourability.
    if (!movingBlock->IsRecolorable() || !movingBlock->IsColorBlock())
        return false;
    // Both cells must lie in the window, since MaySwap reads their keys without a bounds test. It
    // replaces the play area, wall and moving walk tests below, so the keys must have been built
    // with SwapSite.
    if (m_swapKeys && m_swapKeys->Covers(origin) && m_swapKeys->Covers(target))
    {
        if (!m_swapKeys->MaySwap(origin, target))
            return false;
        // Every cell a shape about target reads lies within the keys' border.
        if (m_reach <= ZKMatchKeyGrid::Border)
            return onKeys([this](ZKGridPoint p) { return m_swapKeys->AtNear(p); });
        return onKeys([this](ZKGridPoint p) { return m_swapKeys->At(p); });
    }
    if (!InPlayArea(origin) || !InPlayArea(target) || m_board->HasWallBetween(origin, target))
        return false;
    const ZKBoardCell* oc = m_board->GetCell(origin);
    const ZKBoardCell* tc = m_board->GetCell(target);
    if (!oc || !tc || oc->PathFill == ZKMovingWalkType::NotFill || tc->PathFill == ZKMovingWalkType::NotFill)
        return false;
    // Reached when one of the cells lies outside the key window. At gives an empty key out there,
    // so a shape needing such a cell fails.
    if (m_swapKeys)
        return onKeys([this](ZKGridPoint p) { return m_swapKeys->At(p); });
    return onKeys([this](ZKGridPoint p)
                  { return ZKMatchKey::Of(*m_board, p.x, p.y, ZKMatchKey::SwapMember); });
}

bool ZKMatchPattern::MatchBySwap(ZKGridPoint target, ZKGridPoint origin, const ZKBlock* targetBlock,
                                 const ZKBlock* movingBlock, ResultList& results) const
{
    // Appends to results and returns whether any shape fitted.
    return WithSwapKeys(target, origin, targetBlock, movingBlock,
                        [&](auto keyAt)
                        { return MatchBySwapWith(target, origin, movingBlock, results, keyAt); });
}

bool ZKMatchPattern::HasSwapShape(ZKGridPoint target, ZKGridPoint origin, const ZKBlock* targetBlock,
                                  const ZKBlock* movingBlock) const
{
    return WithSwapKeys(target, origin, targetBlock, movingBlock,
                        [&](auto keyAt)
                        {
                            // Answering true ends the walk at the first fit, and no block or
                            // result is made.
                            return ForEachSwapShape(target, origin, movingBlock->GetMatchColor(), keyAt,
                                                    [](const Shape&) { return true; });
                        });
}

// When this holds and other has no fit at a cell for a real colour, this pattern has none there
// either, so a search can skip it. {(1,0),(2,0),(3,0)} holds {(1,0),(2,0)}. An empty list on
// either side gives false.
bool ZKMatchPattern::HoldsShapesOf(const ZKMatchPattern& other) const
{
    auto holds = [](const Shape& outer, const Shape& inner)
    {
        return std::all_of(inner.begin(), inner.end(),
                           [&](ZKGridPoint o)
                           { return std::find(outer.begin(), outer.end(), o) != outer.end(); });
    };
    return !m_shapes.empty() &&
           std::all_of(m_shapes.begin(), m_shapes.end(),
                       [&](const Shape& shape)
                       {
                           return std::any_of(other.m_shapes.begin(), other.m_shapes.end(),
                                              [&](const Shape& inner) { return holds(shape, inner); });
                       });
}

template <class KeyAt, class OnShape>
bool ZKMatchPattern::ForEachSwapShape(ZKGridPoint target, ZKGridPoint origin, ZKBlockColor color, KeyAt keyAt,
                                      OnShape onShape) const
{
    if (!ZKBlock::IsMatchOrMergeColor(color))
        return false;
    bool any = false;
    // For a real colour a shape fits exactly where each of its cells joins
    // the swap (FitsWith), and the joins cover every offset of the shapes.
    const ZKOffsetBits* joins =
        m_swapJoins && m_shapeBits.size() == m_shapes.size() ? m_swapJoins->Find(target, origin, color) : nullptr;
    // Walks the shapes in the same order as the slower path below, so a caller that stops at the
    // first fit gets the same shape.
    if (joins)
    {
        for (size_t i = 0; i < m_shapes.size(); ++i)
            if (m_shapeBits[i].Within(*joins))
            {
                any = true;
                if (onShape(m_shapes[i]))
                    break;
            }
        return any;
    }
    // At most four key reads can rule out every shape at once.
    if (m_shapesHoldSideNeighbour && !MayFitAround(target, origin, color, ZKMatchKey::SwapMember, keyAt))
        return false;
    for (const Shape& shape : m_shapes)
    {
        // The origin is excluded because the moving block leaves it, and after the swap it holds
        // the target's block; counting it would use the moving block twice.
        if (!FitsWith(target, origin, shape, color, ZKMatchKey::SwapMember, keyAt))
            continue;
        any = true;
        if (onShape(shape))
            break;
    }
    return any;
}

template <class KeyAt>
bool ZKMatchPattern::MatchBySwapWith(ZKGridPoint target, ZKGridPoint origin, const ZKBlock* movingBlock,
                                     ResultList& results, KeyAt keyAt) const
{
    const ZKBlockColor color = movingBlock->GetMatchColor();
    return ForEachSwapShape(target, origin, color, keyAt,
                            [&](const Shape& shape)
                            {
                                // Fresh for each shape, so nothing of a block made for an earlier
                                // shape carries over.
                                ZKMatchedBlock made;
                                const bool hasMade =
                                    MakeBlock(shape, target, color, movingBlock->CarriedValue, made);
                                AppendResult(results, hasMade ? &made : nullptr, origin, target, shape);
                                // False keeps the walk going, so one swap yields a result for each
                                // shape that fits. With {(-1,0),(1,0)} and {(1,0),(2,0)} listed,
                                // matching cells at -1, 1 and 2 give two results.
                                return false;
                            });
}

bool ZKMatchPattern::MatchColorlessBomb(ZKGridPoint, const ZKPlayArea&, ZKBlockColor, ZKBlockType,
                                        ResultList&) const
{
    return false;
}

bool ZKMatchPattern::MatchSpecialPair(ZKGridPoint, const ZKPlayArea&, ZKBlockColor, ZKBlockType,
                                      ResultList&) const
{
    return false;
}

bool ZKMatchPattern::IsMergePair(ZKGridPoint, ZKGridPoint) const
{
    return false;
}

bool ZKMatchPattern::IsSwapPair(ZKGridPoint, ZKGridPoint) const
{
    return false;
}

// Out is left untouched, so callers must go by the return value.
bool ZKMatchPattern::MakeBlock(const Shape&, ZKGridPoint, ZKBlockColor, int, ZKMatchedBlock&) const
{
    return false;
}

// Without info the mode counts as off, and MakeSpecialBlock makes ordinary special blocks.
bool ZKMatchPattern::IsMergeMode() const
{
    return m_info && m_info->IsMergeMatchMode();
}

bool ZKMatchPattern::MakeMergeBlock(int level, int step, ZKMatchedBlock& out) const
{
    // Reset first, so that nothing from an earlier use of out remains.
    out = ZKMatchedBlock();
    out.Setup(ZKBlockColor::Gimmick, ZKBlockType::G_MergeMatch, ZKBlockOverlay::None, ZKBlockCover::None, 1,
              ZKBlockTypeRule::AddMergeLevel(level, step), 0, 0, 0, 0);
    return true;
}

bool ZKMatchPattern::MakeSpecialBlock(ZKBlockColor color, ZKBlockType type, int level, int step,
                                      ZKMatchedBlock& out) const
{
    // Merge mode drops the colour and type asked for; only level and step shape the block.
    if (IsMergeMode())
        return MakeMergeBlock(level, step, out);
    out = ZKMatchedBlock();
    out.Setup(color, type, ZKBlockOverlay::None, ZKBlockCover::None, 1, 0, 0, 0, 0, 0);
    return true;
}

// PvP keeps the colour of the match on the bomb; any other mode, or no info, gives Gimmick.
ZKBlockColor ZKMatchPattern::BombColor(ZKBlockColor matchColor) const
{
    return (m_info && m_info->IsPvpMode()) ? matchColor : ZKBlockColor::Gimmick;
}
