/*
 * Spreads a blast over the board as delayed pushes and pulses on render blocks. Play picks reach
 * and strengths from the tuning by shape and passes them to a square or a stripe walk, which works
 * out a strength and a delay for each cell. Both walks end in Touch, which decides whether the
 * cell holds a block that can move. Diagonal waves are built from circle waves started along four
 * rays. The object keeps only references, so board, blocks and tuning must outlive it.
 */
#include "ZKRenderShockWave.h"

#include "ZKBlock.h"
#include "ZKBoardModel.h"
#include "ZKGamePropertyData.h"
#include "ZKRenderPorts.h"

#include <cmath>
#include <cstdlib>

// The isEx flag matters to Around and the stripes, while intervalScale reaches only Around. A
// shape without a case plays nothing.
void ZKRenderShockWave::Play(ZKGridPoint centre, ZKVirtualShockShape shape, bool isEx, float intervalScale) const
{
    const ZKGamePropertyData& t = m_tuning;
    switch (shape)
    {
    case ZKVirtualShockShape::Circle:
        PlaySquare(centre, t.m_BlockVirtualEffectCircleDistance, true, t.m_BlockCircleVirtualEffectFactor,
                   t.m_BlockCircleVirtualScaleEffectFactor, false, 1.0f);
        break;
    case ZKVirtualShockShape::CandyRainbowHit:
        PlaySquare(centre, t.m_BlockVirtualEffectCandyRainbowHitDistance, true,
                   t.m_BlockCandyRainbowHitVirtualEffectFactor, t.m_BlockCandyRainbowHitScaleEffectFactor, false,
                   1.0f);
        break;
    case ZKVirtualShockShape::Around:
        PlaySquare(centre, isEx ? t.m_BlockVirtualEffectAroundExDistance : t.m_BlockVirtualEffectAroundDistance,
                   false, isEx ? t.m_BlockAroundExVirtualEffectFactor : t.m_BlockAroundVirtualEffectFactor,
                   isEx ? t.m_BlockAroundExVirtualScaleEffectFactor : t.m_BlockAroundVirtualScaleEffectFactor, true,
                   intervalScale);
        break;
    case ZKVirtualShockShape::StripeX:
        PlayStripe(centre, true, isEx);
        break;
    case ZKVirtualShockShape::StripeY:
        PlayStripe(centre, false, isEx);
        break;
    default:
        break;
    }
}

// Visits the square of cells up to reach away on each axis, leaving out the centre. A reach of 0
// therefore touches nothing.
void ZKRenderShockWave::PlaySquare(ZKGridPoint centre, int reach, bool circleCut, float push, float pulse,
                                   bool around, float intervalScale) const
{
    const ZKGamePropertyData& t = m_tuning;
    for (int j = -reach; j <= reach; ++j)
        for (int i = -reach; i <= reach; ++i)
        {
            if (i == 0 && j == 0)
                continue;
            const float d = std::sqrt(static_cast<float>(i * i + j * j));
            // With a reach of 2, the cell at (1, 1) lies 1.41 away and stays, while (2, 1) at 2.24
            // and (2, 2) at 2.83 are cut. Without the cut all 24 cells around the centre take
            // part.
            if (circleCut && d > static_cast<float>(reach))
                continue;
            // The direct neighbours of a blast around it stand for a
            // farther cell in strength, not in time.
            const float base = around && i * j == 0 && std::abs(i + j) == 1
                                   ? t.m_BlockVirtualUnbeatableGimmickAdjustFactor + 1.0f
                                   : d;
            // Strength is divided by this. With an adjust factor of 1 and a distance factor of 1,
            // a direct neighbour in an around blast gets base 2 and so half the push, though its
            // delay still counts a distance of 1.
            const float f = std::pow(base, t.m_BlockVirtualEffectDistanceFactor);
            // Written as a negation so that a NaN from pow is skipped along with zero, before
            // either is used as a divisor.
            if (!(f > 0.0f))
                continue;
            // The scale stretches the push delay only; the pulse delay keeps its own interval.
            const float pushDelay = d * t.m_BlockVirtualEffectShockWaveInterval * (around ? intervalScale : 1.0f);
            Touch(centre.x + i, centre.y + j, centre, push / f, pushDelay, pulse / f,
                  d * t.m_BlockVirtualScaleEffectShockWaveInterval);
        }
}

// Runs over the whole length of the board, not just near the centre, and touches cells on both
// sides of the stripe. Cells in the stripe itself are left alone, as the offset is never 0. An Ex
// stripe starts at i = 1: with a reach of 3 it touches offsets 2 and 3, a normal one 1 to 3.
void ZKRenderShockWave::PlayStripe(ZKGridPoint centre, bool alongRow, bool isEx) const
{
    const ZKGamePropertyData& t = m_tuning;
    const int reach = alongRow ? t.m_BlockVirtualEffectStripeXDistance : t.m_BlockVirtualEffectStripeYDistance;
    const float push = alongRow ? t.m_BlockStripeXVirtualEffectFactor : t.m_BlockStripeYVirtualEffectFactor;
    const float pulse =
        alongRow ? t.m_BlockStripeXVirtualScaleEffectFactor : t.m_BlockStripeYVirtualScaleEffectFactor;
    const int first = alongRow ? m_board.GetLeft() : m_board.GetTop();
    const int end = alongRow ? m_board.GetRight() : m_board.GetBottom();
    for (int line = first; line < end; ++line)
        for (const int side : {-1, 1})
            for (int i = isEx ? 1 : 0; i < reach; ++i)
            {
                // The cell beside the stripe, and the stripe's cell it is pushed from.
                const int offset = side * (1 + i);
                const ZKGridPoint cell = alongRow ? ZKGridPoint{line, centre.y + offset}
                                                  : ZKGridPoint{centre.x + offset, line};
                // Lies on the same line as the cell, so the push runs straight across the stripe
                // instead of out from the blast's centre.
                const ZKGridPoint origin = alongRow ? ZKGridPoint{line, centre.y} : ZKGridPoint{centre.x, line};
                const int across = std::abs(offset);
                const int along = alongRow ? std::abs(centre.x - line) : std::abs(centre.y - line);
                float w = 1.0f / std::pow(static_cast<float>(across), t.m_BlockVirtualEffectDistanceFactor);
                // The centre's own line is left out, since a distance of 0 would make the divisor
                // 0. For a cell 2 across and 4 along, with factors 1 and 0.5, the weight is 1/2
                // divided by 2, so 0.25.
                if (along > 0 && t.m_BlockVirtualEffectStripeDistanceFactor > 0.0f)
                    w /= std::pow(static_cast<float>(along), t.m_BlockVirtualEffectStripeDistanceFactor);
                if (isEx)
                    w *= t.m_BlockVirtualEffectStripeExFactor;
                // The delay adds the way along the stripe to the way out from it: 3 along and i =
                // 1 with intervals 0.02 and 0.05 gives 0.06 + 0.05 = 0.11.
                Touch(cell.x, cell.y, origin, w * push,
                      static_cast<float>(along) * t.m_BlockVirtualEffectDistanceInterval +
                          static_cast<float>(i) * t.m_BlockVirtualEffectShockWaveInterval,
                      w * pulse,
                      static_cast<float>(along) * t.m_BlockVirtualScaleEffectDistanceInterval +
                          static_cast<float>(i) * t.m_BlockVirtualScaleEffectShockWaveInterval);
            }
}

void ZKRenderShockWave::PlayDiagonal(ZKGridPoint centre, float interval) const
{
    for (const auto& [dx, dy] : {std::pair{-1, -1}, std::pair{1, -1}, std::pair{-1, 1}, std::pair{1, 1}})
        PlayDiagonalRay(centre, dx, dy, interval);
}

void ZKRenderShockWave::PlayDiagonalRay(ZKGridPoint centre, int dx, int dy, float interval) const
{
    // Without a direction the ray would stand still and the loop below would never end.
    if (dx == 0 && dy == 0)
        return;
    // Starts one step out from the centre. A cell that is not playable sends no wave, but the ray
    // goes on past it.
    for (ZKGridPoint p{centre.x + dx, centre.y + dy}; m_board.IsInPlayWindow(p.x, p.y); p = {p.x + dx, p.y + dy})
        if (m_board.IsPlayable(p))
        {
            const float ddx = static_cast<float>(p.x - centre.x);
            const float ddy = static_cast<float>(p.y - centre.y);
            Play(p, ZKVirtualShockShape::Circle, false, std::sqrt(ddx * ddx + ddy * ddy) * interval);
        }
}

void ZKRenderShockWave::Touch(int x, int y, ZKGridPoint origin, float push, float pushDelay, float pulse,
                              float pulseDelay) const
{
    // The walks do not check their coordinates against the board's edges, so this test has to come
    // before the block is fetched.
    if (!m_board.IsPlayable(x, y))
        return;
    const ZKBlock* block = m_board.GetBlock(x, y);
    if (!block || block->Color == ZKBlockColor::Empty || block->Uid == 0)
        return;
    ZKIRenderBlock* rb = m_blocks.GetById(block->Uid);
    // The model may name a block that has no render block, or one that is inactive or cannot take
    // the tween now; such a block is passed over.
    if (!rb || !rb->IsActive() || !rb->CanPlayVirtualTween())
        return;
    rb->PlayVirtualPos(origin, push, pushDelay, m_tuning.m_BlockVirtualEffectDuration);
    rb->PlayVirtualScale(pulse, pulseDelay, m_tuning.m_BlockVirtualScaleEffectDuration);
}
