/*
 * Moves records from a waiting list into processors and back into pools. A record waits in
 * m_pending until its delay is over, then StartProcessor gives it to a processor in m_running;
 * when that finishes, Stop hands the record back and both return to their pools. Flush takes the
 * same way back early, while Release destroys everything instead of pooling it.
 */
#include "ZKTriPeaksRenderManager.h"

#include "ZKTimeUtil.h"
#include "ZKTriPeaksRenderFactory.h"

ZKTriPeaksRenderManager::ZKTriPeaksRenderManager()
{
    m_pending.reserve(32);
    m_running.reserve(32);
}

ZKTriPeaksRenderManager::~ZKTriPeaksRenderManager() = default;

bool ZKTriPeaksRenderManager::Init(const ZKTriPeaksRenderParts& parts)
{
    m_parts = parts;
    // Overrides whatever host the caller set, and must come before the loop, since CreateProcessor
    // passes m_parts to each processor's Init.
    m_parts.host = &m_host;
    m_processorPool.Init();
    m_dataPool.Init();
    for (int32_t k = 1; k < static_cast<int32_t>(ZKTriPeaksRenderKind::MaxCount); ++k)
    {
        const auto kind = static_cast<ZKTriPeaksRenderKind>(k);
        ReturnProcessor(CreateProcessor(kind));
        ReturnRenderData(ZKTriPeaksRenderFactory::CreateRenderData(kind));
    }
    return true;
}

void ZKTriPeaksRenderManager::Release()
{
    m_processorPool.Release([](ZKTriPeaksRenderProcessor& p) { p.Release(); });
    m_dataPool.Release([](ZKTriPeaksRenderData&) {});
    m_pending.clear();
    // Running processors are released and destroyed with the records they hold; nothing returns to
    // the pools, which are already emptied.
    for (auto& p : m_running)
        p->Release();
    m_running.clear();
    m_host.StopAll();
    m_parts = {};
}

void ZKTriPeaksRenderManager::Tick()
{
    const float dt = ZKTimeUtil::GetDeltaTime();
    // Running first, so a processor started in this Tick gets its first dt on the next one.
    UpdateRunning(dt);
    UpdatePending(dt);
}

void ZKTriPeaksRenderManager::UpdateRunning(float dt)
{
    for (size_t i = 0; i < m_running.size();)
    {
        m_running[i]->Tick(dt);
        if (!m_running[i]->IsFinished())
        {
            ++i;
            continue;
        }
        std::unique_ptr<ZKTriPeaksRenderProcessor> p = std::move(m_running[i]);
        // Erasing moves the next processor to index i, so i isn't raised: of A, B, C with B
        // finished at 1, C is looked at next, at 1.
        m_running.erase(m_running.begin() + static_cast<std::ptrdiff_t>(i));
        ReturnRenderData(p->Stop());
        ReturnProcessor(std::move(p));
    }
}

void ZKTriPeaksRenderManager::UpdatePending(float dt)
{
    for (size_t i = 0; i < m_pending.size();)
    {
        m_pending[i]->Advance(dt);
        if (!m_pending[i]->IsReady())
        {
            ++i;
            continue;
        }
        // Taken out before starting, since Start may add records and reallocate the list. A record
        // added that way is reached in this same pass, as the size is read anew.
        std::unique_ptr<ZKTriPeaksRenderData> r = std::move(m_pending[i]);
        m_pending.erase(m_pending.begin() + static_cast<std::ptrdiff_t>(i));
        StartProcessor(std::move(r));
    }
}

bool ZKTriPeaksRenderManager::AddRenderData(std::unique_ptr<ZKTriPeaksRenderData> record)
{
    if (!record)
        return false;
    // Needed for pooled records, whose Reset clears the delay but not the elapsed time: 0.5 left
    // from an earlier use would make a new delay of 0.3 count as over.
    record->ResetElapsed();
    m_pending.push_back(std::move(record));
    return true;
}

std::unique_ptr<ZKTriPeaksRenderData> ZKTriPeaksRenderManager::GetRenderData(ZKTriPeaksRenderKind kind)
{
    if (auto r = m_dataPool.Get(kind))
        return r;
    return ZKTriPeaksRenderFactory::CreateRenderData(kind);
}

void ZKTriPeaksRenderManager::ReturnRenderData(std::unique_ptr<ZKTriPeaksRenderData> record)
{
    if (!record)
        return;
    record->Reset();
    // Read before the move; inside the call the record could already be moved from when its kind
    // is asked for.
    const ZKTriPeaksRenderKind kind = record->GetKind();
    m_dataPool.Return(kind, std::move(record));
}

std::unique_ptr<ZKTriPeaksRenderProcessor> ZKTriPeaksRenderManager::GetProcessor(ZKTriPeaksRenderKind kind)
{
    if (auto p = m_processorPool.Get(kind))
        return p;
    return CreateProcessor(kind);
}

std::unique_ptr<ZKTriPeaksRenderProcessor> ZKTriPeaksRenderManager::CreateProcessor(ZKTriPeaksRenderKind kind)
{
    auto p = ZKTriPeaksRenderFactory::CreateProcessor(kind);
    // Init runs once, at creation; a processor taken from the pool is not initialized again.
    if (p)
        p->Init(m_parts);
    return p;
}

void ZKTriPeaksRenderManager::ReturnProcessor(std::unique_ptr<ZKTriPeaksRenderProcessor> processor)
{
    if (!processor)
        return;
    const ZKTriPeaksRenderKind kind = processor->GetKind();
    m_processorPool.Return(kind, std::move(processor));
}

bool ZKTriPeaksRenderManager::StartProcessor(std::unique_ptr<ZKTriPeaksRenderData> record)
{
    auto p = GetProcessor(record->GetKind());
    if (!p)
        return false; // a kind without a processor: the record is dropped
    // Enters the running list before Start and stays there whatever Start returns, until it
    // finishes or is flushed.
    m_running.push_back(std::move(p));
    return m_running.back()->Start(std::move(record));
}

void ZKTriPeaksRenderManager::Flush(bool keepRoutines)
{
    // Stopped first, so no waiting callback is left when the processors are stopped.
    if (!keepRoutines)
        m_host.StopAll();
    ReturnAllPending();
    // Takes the front one until the list is empty, so processors stop in the order they were
    // started.
    while (!m_running.empty())
    {
        std::unique_ptr<ZKTriPeaksRenderProcessor> p = std::move(m_running.front());
        m_running.erase(m_running.begin());
        ReturnRenderData(p->Stop());
        ReturnProcessor(std::move(p));
    }
}

void ZKTriPeaksRenderManager::ReturnAllPending()
{
    for (auto& r : m_pending)
        ReturnRenderData(std::move(r));
    m_pending.clear();
}
