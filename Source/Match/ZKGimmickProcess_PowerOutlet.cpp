/*
 * At the turn start, walks the acting area row by row and turns each spreadable block on a
 * power-outlet floor into a randomly drawn bomb. The walk order fixes which block gets which
 * random number, so changing it changes the outcome for the same generator state.
 */
#include "ZKGimmickProcess_PowerOutlet.h"

#include "ZKBlock.h"
#include "ZKBlockRecord.h"
#include "ZKBoardCell.h"
#include "ZKBoardModel.h"
#include "ZKIRenderSink.h"
#include "ZKRandom.h"

bool ZKGimmickProcess_PowerOutlet::OnInit()
{
    // The X stripe stands for both stripe directions here; listing Y as well would give stripes
    // two entries out of four instead of one out of three.
    m_bombTypes = {ZKBlockType::G_WingBomb, ZKBlockType::G_StripeBomb_X, ZKBlockType::G_DiamondBomb};
    return true;
}

void ZKGimmickProcess_PowerOutlet::OnRelease()
{
    m_bombTypes.clear();
}

bool ZKGimmickProcess_PowerOutlet::OnTurnStart(bool specialInputMode)
{
    if (specialInputMode)
        return false;
    ZKBoardModel& board = *m_refs.Board;
    ZKRandom& rng = *m_refs.Random;
    const ZKPlayArea area = GetActingArea();
    for (int y = area.MinY; y < area.MaxY; ++y)
        for (int x = area.MinX; x < area.MaxX; ++x)
        {
            const ZKBoardCell* cell = board.GetCell(x, y);
            if (!cell || cell->Floor != ZKCellFloor::PowerOutlet)
                continue;
            ZKBlock* block = board.GetBlock(x, y);
            if (!IsSpreadable(block))
                continue;
            ZKBlockType type =
                m_bombTypes[static_cast<size_t>(rng.Range(0, static_cast<int32_t>(m_bombTypes.size())))];
            // The second number is drawn only after a stripe came up, so a block uses one or two
            // draws.
            if (type == ZKBlockType::G_StripeBomb_X && rng.NextFloat(1.0f) < 0.5f)
                type = ZKBlockType::G_StripeBomb_Y;
            // Only type and hit points change; the block keeps its colour.
            block->Type = type;
            block->SetHp(1);
            if (auto* r = m_refs.Render->Queue<ZKRenderData_GimmickPowerOutlet>(0.0f))
                r->Record = ZKBlockRecord::Create(*block, 0.0f);
        }
    return true;
}
