/*
 * Spreads chocolate by one block per turn. The turn start stores the number of chocolates in the
 * info, and the turn end counts again and spreads only if the number is unchanged and not zero.
 * TrySpread then draws a source and a direction, converts the neighbour and reports it to the
 * mission targets and the renderer.
 */
#include "ZKGimmickProcess_Chocolate.h"

#include "ZKBlock.h"
#include "ZKBlockRecord.h"
#include "ZKBoardModel.h"
#include "ZKIRenderSink.h"
#include "ZKIngameInfoData.h"
#include "ZKRandom.h"

bool ZKGimmickProcess_Chocolate::OnInit()
{
    m_chocolates.reserve(128);
    m_candidates.reserve(8);
    m_candidateOffsets.reserve(4);
    return true;
}

void ZKGimmickProcess_Chocolate::OnRelease()
{
    m_chocolates.clear();
    m_candidates.clear();
    m_candidateOffsets.clear();
}

void ZKGimmickProcess_Chocolate::CollectChocolates()
{
    const ZKBoardModel& board = *m_refs.Board;
    m_chocolates.clear();
    // Spares the walk over the board; the list is already empty by then, so no pointers from an
    // earlier turn remain.
    if (!board.MayHoldType(ZKBlockType::G_Chocolate))
        return;
    board.ForEachPlayBlockByColumn(
        [this](ZKBlock* b, int, int)
        {
            if (b->Type == ZKBlockType::G_Chocolate)
                m_chocolates.push_back(b);
        });
}

bool ZKGimmickProcess_Chocolate::OnTurnStart(bool)
{
    CollectChocolates();
    m_refs.Info->ChocolateCount = static_cast<int32_t>(m_chocolates.size());
    return true;
}

bool ZKGimmickProcess_Chocolate::OnTurnEnd(bool)
{
    CollectChocolates();
    // A chocolate that went (or came) during the turn holds the spread back.
    if (m_chocolates.empty() || static_cast<int32_t>(m_chocolates.size()) != m_refs.Info->ChocolateCount)
        return false;
    // Corners are tried only when no chocolate has a spreadable side neighbour.
    return TrySpread(GetSideOffsets()) || TrySpread(GetCornerOffsets());
}

bool ZKGimmickProcess_Chocolate::TrySpread(const std::vector<ZKGimmickOffset>& offsets)
{
    ZKBoardModel& board = *m_refs.Board;
    auto targetOf = [&](const ZKBlock* from, const ZKGimmickOffset& o)
    { return board.GetBlock(from->Position.x + o.Offset.x, from->Position.y + o.Offset.y); };
    m_candidates.clear();
    for (ZKBlock* c : m_chocolates)
    {
        // A chocolate under an overlay or a cover still counts towards the total but cannot be a
        // source.
        if (c->HasOverlayOrCover() || !board.IsPlayable(c->Position))
            continue;
        for (const ZKGimmickOffset& o : offsets)
            if (IsSpreadable(targetOf(c, o)))
            {
                m_candidates.push_back(c);
                // One entry per chocolate, however many neighbours are free, so extra free sides
                // do not make it a likelier source.
                break;
            }
    }
    if (m_candidates.empty())
        return false;
    ZKRandom& rng = *m_refs.Random;
    ZKBlock* source =
        m_candidates[static_cast<size_t>(rng.Next() % static_cast<int32_t>(m_candidates.size()))];
    m_candidateOffsets.clear();
    // Only usable directions enter the sum, so the weights need no rescaling. With left (0.25) and
    // down (0.4) free the sum is 0.65; a draw of 0.3 passes left at 0.25 and stops at down.
    float sum = 0.0f;
    for (const ZKGimmickOffset& o : offsets)
        if (IsSpreadable(targetOf(source, o)))
        {
            m_candidateOffsets.push_back(o);
            sum += o.Weight;
        }
    const float drawn = rng.NextFloat(sum);
    // The list cannot be empty, since the source became a candidate by having a spreadable
    // neighbour in these same offsets. The last entry stands if no running sum reaches the draw.
    const ZKGimmickOffset* chosen = &m_candidateOffsets.back();
    float running = 0.0f;
    for (const ZKGimmickOffset& o : m_candidateOffsets)
    {
        running += o.Weight;
        if (!(running < drawn))
        {
            chosen = &o;
            break;
        }
    }
    ZKBlock* target = targetOf(source, *chosen);
    target->Color = ZKBlockColor::Gimmick;
    target->Type = ZKBlockType::G_Chocolate;
    target->SetHp(source->ShownHp);

    ZKIngameInfoData& info = *m_refs.Info;
    // A stage that asks for chocolate asks for the new one too.
    const int index = info.FindMissionTargetIndex(source->Color, source->Type, ZKBlockOverlay::None,
                                                  ZKBlockCover::None, ZKCellFloor::None, false, false);
    if (ZKMissionTarget* t = info.GetMissionTargetAt(index); t && !t->IsComplete())
        t->RaiseTarget();
    // Both records are made after the conversion, so RecordB shows the neighbour already as
    // chocolate.
    if (auto* r = m_refs.Render->Queue<ZKRenderData_GimmickRedBrickBlock>(0.0f))
    {
        r->RecordA = ZKBlockRecord::Create(*source, 0.0f);
        r->RecordB = ZKBlockRecord::Create(*target, 0.0f);
        r->Flag = true;
        r->Index = index;
    }
    return true;
}
