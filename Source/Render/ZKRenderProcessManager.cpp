/*
 * Carries render records through their waiting time and then through a pooled processor. Enqueue
 * adds a record to the pending list; Update steps the running processors, then ages the pending
 * records and starts those that are due; Recycle sends a finished processor and its record back to
 * the queues of their kind. The owner vectors hold the objects, while the queues and the pending
 * and active lists carry bare pointers to them. Init comes first, since a processor is given the
 * services when it is made.
 */
#include "ZKRenderProcessManager.h"

#include "ZKIngameInfoData.h"
#include "ZKRenderProcessFactory.h"
#include "ZKRenderProcessors.h"

#include "engine/Log.h"

#include <algorithm>
#include <string>

ZKRenderProcessManager::ZKRenderProcessManager()
{
    m_pending.reserve(128);
    m_active.reserve(128);
}

ZKRenderProcessManager::~ZKRenderProcessManager()
{
    Release();
}

bool ZKRenderProcessManager::Init(const ZKRenderServices& services)
{
    m_services = services;
    // Set before the prewarm loop below, because each processor made there is handed m_services as
    // it stands at that moment.
    m_services.Routines = &m_routines;
    m_routines.SetInfo(services.Info);
    m_initialised = true;
    for (int32_t k = 1; k < ZKToInt(ZKRenderKind::MaxCount); ++k)
    {
        const auto kind = static_cast<ZKRenderKind>(k);
        // The two frequent kinds are prewarmed 180 times into queues with room for 360; any other
        // kind gets one round and room for two. A kind without a processor still gets its records.
        const size_t rounds =
            kind == ZKRenderKind::BlockDestroyList || kind == ZKRenderKind::FullStepDownDirect
                ? FrequentPrewarm
                : 1;
        m_dataCache[Slot(kind)].Reserve(rounds * 2);
        m_processorPool[Slot(kind)].Reserve(rounds * 2);
        for (size_t i = 0; i < rounds; ++i)
        {
            if (ZKRenderProcessor* p = CreateProcessor(kind))
                ReturnProcessor(p);
            if (auto data = ZKRenderProcessFactory::CreateRenderData(kind))
            {
                // The bare pointer is taken before the move and stays good: when the owner vector
                // grows, only the unique_ptr moves, not the record.
                ZKRenderData* r = data.get();
                m_ownedData.push_back(std::move(data));
                ReturnRenderData(r);
            }
        }
    }
    return true;
}

ZKRenderData* ZKRenderProcessManager::GetRenderData(ZKRenderKind kind)
{
    if (ZKToInt(kind) <= 0 || Slot(kind) >= KindSlots)
        return nullptr;
    if (ZKRenderData* r = m_dataCache[Slot(kind)].Pop())
    {
        r->SetInPool(false);
        return r;
    }
    auto data = ZKRenderProcessFactory::CreateRenderData(kind);
    if (!data)
        return nullptr;
    m_ownedData.push_back(std::move(data));
    return m_ownedData.back().get();
}

bool ZKRenderProcessManager::Enqueue(ZKRenderData* record)
{
    if (!record || record->IsInPool())
        return false;
    record->ClearElapsedTime();
    m_pending.push_back(record);
    return true;
}

bool ZKRenderProcessManager::ReturnRenderData(ZKRenderData* record)
{
    if (!record || record->IsInPool())
        return false;
    // The slot is read after the reset, so a record's kind has to survive its Reset, or it would
    // be cached under another kind.
    record->Reset();
    record->SetInPool(true);
    m_dataCache[Slot(record->GetKind())].Push(record);
    return true;
}

ZKRenderProcessor* ZKRenderProcessManager::CreateProcessor(ZKRenderKind kind)
{
    auto p = ZKRenderProcessFactory::CreateProcessor(kind);
    if (!p)
        return nullptr;
    p->Init(kind, m_services);
    m_ownedProcessors.push_back(std::move(p));
    return m_ownedProcessors.back().get();
}

ZKRenderProcessor* ZKRenderProcessManager::GetProcessor(ZKRenderKind kind)
{
    if (ZKRenderProcessor* p = m_processorPool[Slot(kind)].Pop())
        return p;
    return CreateProcessor(kind);
}

void ZKRenderProcessManager::ReturnProcessor(ZKRenderProcessor* processor)
{
    if (processor)
        m_processorPool[Slot(processor->GetKind())].Push(processor);
}

void ZKRenderProcessManager::Recycle(ZKRenderProcessor* p)
{
    // The record goes back first because EndAndReset drops the processor's pointer to it. An End
    // override therefore runs with a record that has already been reset.
    ReturnRenderData(p->GetRenderData());
    p->EndAndReset();
    ReturnProcessor(p);
}

bool ZKRenderProcessManager::StartProcessor(ZKRenderData* record)
{
    ZKRenderProcessor* p = GetProcessor(record->GetKind());
    if (!p)
    {
        // Its presentation comes later: say so once per kind, and keep the
        // record in its pool rather than losing it.
        if (!m_reported.test(Slot(record->GetKind())))
        {
            m_reported.set(Slot(record->GetKind()));
            engine::Log::Warning(std::string("render: no presentation yet for ") +
                                 ZKRenderKindName(record->GetKind()));
        }
        ReturnRenderData(record);
        return false;
    }
    // Listed as active before Start: if Begin fails, Start marks the processor finished and the
    // next Update recycles it together with its record.
    m_active.push_back(p);
    return p->Start(record);
}

void ZKRenderProcessManager::Update(float delta)
{
    // This loop runs before the pending one, so a processor started this frame gets its first step
    // in the next. After an erase i stays put, as the next entry has moved into its place.
    for (size_t i = 0; i < m_active.size();)
    {
        ZKRenderProcessor* p = m_active[i];
        p->Step(delta);
        if (!p->IsFinished())
        {
            ++i;
            continue;
        }
        Recycle(p);
        m_active.erase(m_active.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Records a Begin enqueues join this walk and age by the same delta.
    for (size_t i = 0; i < m_pending.size();)
    {
        ZKRenderData* r = m_pending[i];
        r->AddElapsedTime(delta);
        if (!r->IsDue())
        {
            ++i;
            continue;
        }
        // Taken out before the start, because Begin may enqueue and so make m_pending reallocate;
        // r is a copy of the pointer and stays good.
        m_pending.erase(m_pending.begin() + static_cast<std::ptrdiff_t>(i));
        StartProcessor(r);
    }
    m_routines.Update(delta);
}

float ZKRenderProcessManager::GetMaxPendingDelay() const
{
    float m = 0.0f;
    for (const ZKRenderData* r : m_pending)
        m = std::max(m, r->GetDelayTime());
    return m;
}

void ZKRenderProcessManager::ClearPending()
{
    for (ZKRenderData* r : m_pending)
        ReturnRenderData(r);
    m_pending.clear();
}

void ZKRenderProcessManager::Clear(bool keepRoutines, bool land)
{
    if (!keepRoutines)
    {
        m_routines.StopAll(land);
        if (m_services.Info)
            m_services.Info->ResetDirectBusy();
    }
    // Landing reads the records, so it has to come before ClearPending resets them.
    if (land)
        for (const ZKRenderData* r : m_pending)
            ZKRenderLandAtOnce(*r, m_services);
    ClearPending();
    while (!m_active.empty())
    {
        ZKRenderProcessor* p = m_active.front();
        m_active.erase(m_active.begin());
        // Cut comes before Recycle, while the processor still holds its record.
        if (land)
            p->Cut();
        Recycle(p);
    }
}

void ZKRenderProcessManager::Release()
{
    if (!m_initialised)
        return;
    // Queued and running records still hold snapshots: they go back to the
    // snapshot pool before the records are destroyed; the ports may be gone
    // already, so nothing lands.
    Clear(false, false);
    // Lets a second call, such as the destructor's after an explicit Release, return at once.
    m_initialised = false;
    m_routines.SetInfo(nullptr);
    // The queues hold bare pointers, so they are emptied before the owner vectors destroy what
    // those point to.
    for (auto& q : m_dataCache)
        q.Clear();
    for (auto& q : m_processorPool)
        q.Clear();
    for (auto& p : m_ownedProcessors)
        p->Release();
    m_ownedProcessors.clear();
    m_ownedData.clear();
    m_services = {};
}

size_t ZKRenderProcessManager::GetIdleRecordCount() const
{
    size_t n = 0;
    for (const auto& q : m_dataCache)
        n += q.Size();
    return n;
}

size_t ZKRenderProcessManager::GetIdleProcessorCount() const
{
    size_t n = 0;
    for (const auto& q : m_processorPool)
        n += q.Size();
    return n;
}

bool ZKRenderProcessManager::IsPoolBalanced() const
{
    // Empty lists alone do not prove balance: with 5 records made, 4 cached and 1 taken but never
    // enqueued, nothing is pending, yet 4 against 5 gives false.
    return m_pending.empty() && m_active.empty() && GetIdleRecordCount() == m_ownedData.size() &&
           GetIdleProcessorCount() == m_ownedProcessors.size();
}
