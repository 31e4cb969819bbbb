#include "ZKRenderProcessor.h"

#include "ZKBlockRecord.h"
#include "ZKRenderPorts.h"

ZKRenderProcessor::ZKRenderProcessor()
{
    m_blockDestroyList.reserve(128);
}

bool ZKRenderProcessor::Init(ZKRenderKind kind, const ZKRenderServices& services)
{
    m_kind = kind;
    m_services = services;
    return true;
}

bool ZKRenderProcessor::Start(ZKRenderData* data)
{
    if (!data)
        return false;
    m_blockListTime = 0.0f;
    m_elapsedTime = 0.0f;
    m_handedOn = false;
    m_renderData = data;
    if (Begin(*data))
        return true;
    m_isFinished = true;
    return false;
}

void ZKRenderProcessor::Step(float delta)
{
    if (m_isFinished)
        return;
    m_elapsedTime += delta;
    UpdateBlockList(delta);
    if (!m_isWaitBlockList)
        Update();
    else if (m_blockDestroyList.empty())
        m_isFinished = true;
}

void ZKRenderProcessor::EndAndReset()
{
    End();
    m_renderData = nullptr;
    m_blockDestroyList.clear();
    m_isFinished = false;
    m_isWaitBlockList = false;
}

void ZKRenderProcessor::Release()
{
    m_services = {};
    m_renderData = nullptr;
    m_blockDestroyList.clear();
}

void ZKRenderProcessor::SetBlockList(const std::vector<ZKBlockRecord*>& records)
{
    m_blockDestroyList.clear();
    for (ZKBlockRecord* r : records)
        if (r)
            m_blockDestroyList.push_back(r);
    m_blockListTime = 0.0f;
    // The first frame's delta is already counted here, as the list's own
    // first step would; records due within it show at once.
    UpdateBlockList(0.0f);
}

void ZKRenderProcessor::UpdateBlockList(float delta)
{
    if (m_blockDestroyList.empty())
        return;
    m_blockListTime += delta;
    for (size_t i = 0; i < m_blockDestroyList.size();)
    {
        ZKBlockRecord* r = m_blockDestroyList[i];
        // A missing entry is skipped: finishing here would leave the rest of
        // the list's blocks standing on the board.
        if (r && r->Delay > m_blockListTime)
        {
            ++i;
            continue;
        }
        m_blockDestroyList.erase(m_blockDestroyList.begin() + static_cast<std::ptrdiff_t>(i));
        if (r)
            PresentDueRecord(*r);
    }
}

void ZKRenderProcessor::PresentDueRecord(const ZKBlockRecord& record)
{
    if (m_services.Effects)
    {
        if (record.ComboCount > 0)
            m_services.Effects->PlayComboPlus(record.Position, record.ComboCount);
        m_services.Effects->PlayBlockDestroyed(record.Position, record.Color, 0.1f);
    }
    if (m_services.Blocks)
        m_services.Blocks->ResetAndHide(record.Uid);
}
