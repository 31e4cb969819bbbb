/*
 * Takes one record through a run: Start stores it and calls OnBegin, Tick adds time and calls
 * OnUpdate until the finished flag is set, and Stop calls OnEnd and hands the record back.
 */
#include "ZKTriPeaksRenderProcessor.h"

#include "ZKTriPeaksRoutineHost.h"

bool ZKTriPeaksRenderProcessor::Start(std::unique_ptr<ZKTriPeaksRenderData> record)
{
    if (!record)
        return false;
    m_elapsed = 0.0f;
    m_current = std::move(record);
    if (OnBegin(*m_current))
        return true;
    // The record stays in m_current, so Stop is still needed to get it back.
    m_finished = true;
    return false;
}

void ZKTriPeaksRenderProcessor::Tick(float dt)
{
    if (m_finished)
        return;
    m_elapsed += dt;
    OnUpdate();
}

std::unique_ptr<ZKTriPeaksRenderData> ZKTriPeaksRenderProcessor::Stop()
{
    OnEnd();
    // Start does not clear this flag; left set, it would keep Tick from updating the next run.
    m_finished = false;
    return std::move(m_current);
}

void ZKTriPeaksRenderProcessor::CallAfter(float delay, std::function<void()> callback)
{
    if (m_parts.host != nullptr)
        m_parts.host->CallAfter(delay, std::move(callback));
}

void ZKTriPeaksRenderProcessor::SetCardOpen(ZKITriPeaksViews& views, int32_t cell, bool open)
{
    if (!views.HasCell(cell) || views.IsCardOpen(cell) == open)
        return;
    const ZKTriPeaksCardType t = views.GetCardFace(cell).Type;
    if (t >= ZKTriPeaksCardType::SlotCard1 && t <= ZKTriPeaksCardType::Wild)
        views.SetCardOpen(cell, open, true);
    else
    {
        views.SetCardOpen(cell, open, false);
        views.PlayCardFlip(cell);
    }
}
