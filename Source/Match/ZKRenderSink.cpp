/*
 * Lends out render records by kind and takes them back for reuse. A record comes from its kind's
 * free list, or is made when that is empty; enqueuing it either returns it at once or keeps it
 * queued until Clear. The m_owned lists hold each pooled record for the sink's lifetime, while
 * m_free and the queue only point to them.
 */
#include "ZKRenderSink.h"

#include "ZKAssert.h"

#include "engine/Log.h"

#include <algorithm>

ZKRenderSink::~ZKRenderSink()
{
    // Snapshots held by queued records go back to the process-wide pool.
    Clear();
}

std::unique_ptr<ZKRenderData> ZKRenderSink::MakeRecord(ZKRenderKind kind)
{
    switch (kind)
    {
#define ZK_RENDER_FACTORY_CASE(name, number, fields)                                                         \
    case ZKRenderKind::name:                                                                                 \
        return std::make_unique<ZKRenderData_##name>();
        ZK_RENDER_KINDS(ZK_RENDER_FACTORY_CASE)
#undef ZK_RENDER_FACTORY_CASE
    default:
        return nullptr;
    }
}

void ZKRenderSink::Prewarm(size_t perKind)
{
    for (int32_t k = 1; k < ZKToInt(ZKRenderKind::MaxCount); ++k)
    {
        const auto kind = static_cast<ZKRenderKind>(k);
        // The kind numbers have gaps, so each is probed with a throwaway record that is neither
        // kept nor counted.
        if (!MakeRecord(kind))
            continue; // not a listed kind
        std::vector<ZKRenderData*>& free = m_free[Slot(kind)];
        m_owned[Slot(kind)].reserve(m_owned[Slot(kind)].size() + perKind);
        free.reserve(free.size() + perKind);
        // Tops the free list up to perKind instead of adding that many: with 4 asked and 1 free,
        // three are made.
        while (free.size() < perKind)
        {
            std::unique_ptr<ZKRenderData> made = MakeRecord(kind);
            made->SetInPool(true);
            free.push_back(made.get());
            m_owned[Slot(kind)].push_back(std::move(made));
            ++m_made;
        }
    }
    m_queue.reserve(m_queue.size() + perKind);
}

ZKRenderData* ZKRenderSink::CreateRenderData(ZKRenderKind kind)
{
    const int32_t k = ZKToInt(kind);
    // The kind indexes arrays of MaxCount entries, so the range is checked before Slot is used. An
    // unlisted number within the range gets null from MakeRecord below, before any counter
    // changes.
    if (k <= 0 || k >= ZKToInt(ZKRenderKind::MaxCount))
        return nullptr;
    std::vector<ZKRenderData*>& free = m_free[Slot(kind)];
    ZKRenderData* r = nullptr;
    if (!free.empty())
    {
        r = free.back();
        free.pop_back();
    }
    else
    {
        std::unique_ptr<ZKRenderData> made = MakeRecord(kind);
        if (!made)
            return nullptr;
        r = made.get();
        m_owned[Slot(kind)].push_back(std::move(made));
        ++m_made;
    }
    r->SetInPool(false);
    ++m_outstanding;
    return r;
}

ZKRenderData* ZKRenderSink::EnqueueRenderData(ZKRenderData* record)
{
    if (!record)
        return nullptr;
    if (record->IsInPool())
    {
        // Its owner gave it up already: queuing it would give it two.
        ZK_ASSERT(!"a render record was queued after it went back to its pool");
        engine::Log::Error("render sink: a pooled record was queued; refused");
        return nullptr;
    }
    // Read before the record can be returned, since its reset zeroes the delay. Both modes thus
    // report the same end time: delays of 0.5 and 0.2 in one step give 0.5.
    m_stepEnd = std::max(m_stepEnd, record->GetDelayTime());
    if (m_mode == Mode::Skip)
    {
        Return(record);
        // Null tells the caller that the record is already back in its pool and must not be
        // touched.
        return nullptr;
    }
    m_queue.push_back(record);
    return record;
}

size_t ZKRenderSink::CountQueued(ZKRenderKind kind) const
{
    return static_cast<size_t>(std::count_if(m_queue.begin(), m_queue.end(),
                                             [kind](const ZKRenderData* r) { return r->GetKind() == kind; }));
}

void ZKRenderSink::Clear()
{
    // Return leaves the queue alone, so walking it here is sound; it is emptied afterwards.
    for (ZKRenderData* r : m_queue)
        Return(r);
    m_queue.clear();
    m_stepEnd = 0.0f;
}

bool ZKRenderSink::Return(ZKRenderData* record)
{
    if (record->IsInPool())
    {
        ZK_ASSERT(!"a render record was returned twice");
        engine::Log::Error("render sink: a record was returned twice; the second return is refused");
        return false;
    }
    // Reset comes before the record joins the free list, so the next CreateRenderData gets it
    // without the old snapshots.
    record->Reset();
    record->SetInPool(true);
    m_free[Slot(record->GetKind())].push_back(record);
    --m_outstanding;
    return true;
}
