/*
 * Copies the durations, delays and flight curves of the game-property record into a plain value,
 * so processors need not reach for the record; given null, the defaults from the header stand.
 */
#include "ZKTriPeaksRenderTuning.h"

#include "ZKGamePropertyData.h"

ZKTriPeaksRenderTuning ZKTriPeaksRenderTuning::From(const ZKGamePropertyData* p)
{
    ZKTriPeaksRenderTuning t;
    if (p == nullptr)
        return t;
    t.moveBoardCardDuration = p->m_TPSMoveBoardCardDuration;
    t.moveSlotCardDuration = p->m_TPSMoveSlotCardDuration;
    t.moveAddComboDuration = p->m_TPSMoveAddComboDuration;
    t.moveAddGoldDuration = p->m_TPSMoveAddGoldDuration;
    t.delayGameWinTime = p->m_DelayGameWinTime;
    t.delayFinishTimeDirectTime = p->m_DelayFinishTimeDirectTime;
    // Filled by position: bend, way, turn, size. The three curves share a type, so a swapped order
    // would still compile.
    t.boardCardFlight = {p->m_TPSMoveBoardCardCurveFactor, p->m_TPSMoveBoardCardMoveAnim,
                         p->m_TPSMoveBoardCardRotAnim, p->m_TPSMoveBoardCardScaleAnim};
    t.slotCardFlight = {p->m_TPSMoveSlotCardCurveFactor, p->m_TPSMoveSlotCardMoveAnim,
                        p->m_TPSMoveSlotCardRotAnim, p->m_TPSMoveSlotCardScaleAnim};
    return t;
}
