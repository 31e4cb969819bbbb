#pragma once

#include "ZKRenderData.h"
#include "ZKRenderProcessor.h"
#include "ZKRenderRoutineHost.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <memory>
#include <vector>

// First in, first out over a vector that only grows: taking and returning
// allocate nothing once the queue has held its most.
template <class T> class ZKRenderFifo final
{
public:
    void Reserve(size_t n)
    {
        if (n > m_items.size())
            Grow(n);
    }
    bool Empty() const { return m_count == 0; }
    size_t Size() const { return m_count; }
    void Push(T* item)
    {
        if (m_count == m_items.size())
            Grow(m_items.empty() ? 8 : m_items.size() * 2);
        m_items[(m_head + m_count) % m_items.size()] = item;
        ++m_count;
    }
    T* Pop()
    {
        if (m_count == 0)
            return nullptr;
        T* item = m_items[m_head];
        m_head = (m_head + 1) % m_items.size();
        --m_count;
        return item;
    }
    void Clear() { m_head = m_count = 0; }

private:
    void Grow(size_t n)
    {
        std::vector<T*> items(n, nullptr);
        for (size_t i = 0; i < m_count; ++i)
            items[i] = m_items[(m_head + i) % m_items.size()];
        m_items.swap(items);
        m_head = 0;
    }
    std::vector<T*> m_items;
    size_t m_head = 0;
    size_t m_count = 0;
};

// The render scheduler of one play: records wait for their own delay, a
// processor of the record's kind starts when it is due and is stepped every
// frame until it finishes; both then go back to their pools. The scheduler
// owns every record and processor it ever made, for the whole play.
class ZKRenderProcessManager final
{
public:
    static constexpr size_t KindSlots = static_cast<size_t>(ZKRenderKind::MaxCount);
    static constexpr size_t FrequentPrewarm = 180;

    ZKRenderProcessManager();
    ~ZKRenderProcessManager();
    ZKRenderProcessManager(const ZKRenderProcessManager&) = delete;
    ZKRenderProcessManager& operator=(const ZKRenderProcessManager&) = delete;

    bool Init(const ZKRenderServices& services);
    // A reset record of the kind: the cache's oldest, else a new one. None
    // for a kind outside the list.
    ZKRenderData* GetRenderData(ZKRenderKind kind);
    bool Enqueue(ZKRenderData* record);
    // Resets the record and caches it; false for none or one already cached.
    bool ReturnRenderData(ZKRenderData* record);
    void Update(float delta);
    bool IsBusy() const { return !m_pending.empty() || !m_active.empty(); }
    float GetMaxPendingDelay() const;
    // Drops what is pending and running; land: what it would have shown on
    // the HUD (flights in the air included) lands at once.
    void Clear(bool keepRoutines, bool land = true);
    void Release();

    ZKRenderRoutineHost& GetRoutineHost() { return m_routines; }
    const ZKRenderServices& GetServices() const { return m_services; }
    size_t GetPendingCount() const { return m_pending.size(); }
    size_t GetActiveCount() const { return m_active.size(); }
    // Pool book-keeping: made so far, and idle in the pools now.
    size_t GetMadeRecordCount() const { return m_ownedData.size(); }
    size_t GetMadeProcessorCount() const { return m_ownedProcessors.size(); }
    size_t GetIdleRecordCount() const;
    size_t GetIdleProcessorCount() const;
    size_t GetIdleRecordCount(ZKRenderKind kind) const { return m_dataCache[Slot(kind)].Size(); }
    // Every record and processor made is idle again: nothing is pending,
    // running or lost. A play's end checks it.
    bool IsPoolBalanced() const;
    // Kinds that fell due with no processor, each reported once.
    size_t GetReportedKindCount() const { return m_reported.count(); }
    bool WasReported(ZKRenderKind kind) const { return m_reported.test(Slot(kind)); }

private:
    static size_t Slot(ZKRenderKind kind) { return static_cast<size_t>(ZKToInt(kind)); }
    ZKRenderProcessor* GetProcessor(ZKRenderKind kind);
    ZKRenderProcessor* CreateProcessor(ZKRenderKind kind);
    void ReturnProcessor(ZKRenderProcessor* processor);
    void Recycle(ZKRenderProcessor* processor);
    bool StartProcessor(ZKRenderData* record);
    void ClearPending();

    ZKRenderServices m_services;
    ZKRenderRoutineHost m_routines;
    std::vector<std::unique_ptr<ZKRenderData>> m_ownedData;
    std::vector<std::unique_ptr<ZKRenderProcessor>> m_ownedProcessors;
    std::array<ZKRenderFifo<ZKRenderData>, KindSlots> m_dataCache;
    std::array<ZKRenderFifo<ZKRenderProcessor>, KindSlots> m_processorPool;
    std::vector<ZKRenderData*> m_pending;
    std::vector<ZKRenderProcessor*> m_active;
    std::bitset<KindSlots> m_reported;
    bool m_initialised = false;
};
