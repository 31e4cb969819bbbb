/*
 * Declares the queue between the board's reports and their presentation. A caller takes a record
 * with GetRenderData, fills in its fields and delay and gives it back with AddRenderData;
 * ownership moves with the pointer each time. From then on Tick drives it, and IsBusy stays true
 * until both lists are empty.
 */
#pragma once

#include "ZKTriPeaksRenderData.h"
#include "ZKTriPeaksRenderPool.h"
#include "ZKTriPeaksRenderProcessor.h"
#include "ZKTriPeaksRoutineHost.h"

#include <memory>
#include <vector>

// Keeps the records waiting for their delay and the processors running,
// advances both once a frame and pools both by kind.
class ZKTriPeaksRenderManager final
{
public:
    ZKTriPeaksRenderManager();
    ~ZKTriPeaksRenderManager();
    // Not copyable: m_parts.host points at this object's own m_host, and a copy would keep
    // pointing at the original's.
    ZKTriPeaksRenderManager(const ZKTriPeaksRenderManager&) = delete;
    ZKTriPeaksRenderManager& operator=(const ZKTriPeaksRenderManager&) = delete;

    // One idle record and processor of every kind.
    bool Init(const ZKTriPeaksRenderParts& parts);
    void Release();
    void Tick();
    // False for none.
    bool AddRenderData(std::unique_ptr<ZKTriPeaksRenderData> record);
    // A pooled record if one is idle, otherwise a new one; null for a kind the factory doesn't
    // know.
    std::unique_ptr<ZKTriPeaksRenderData> GetRenderData(ZKTriPeaksRenderKind kind);
    void ReturnRenderData(std::unique_ptr<ZKTriPeaksRenderData> record);
    std::unique_ptr<ZKTriPeaksRenderProcessor> GetProcessor(ZKTriPeaksRenderKind kind);
    std::unique_ptr<ZKTriPeaksRenderProcessor> CreateProcessor(ZKTriPeaksRenderKind kind);
    void ReturnProcessor(std::unique_ptr<ZKTriPeaksRenderProcessor> processor);
    bool StartProcessor(std::unique_ptr<ZKTriPeaksRenderData> record);
    // Callbacks waiting in the routine host are not counted.
    bool IsBusy() const { return !m_pending.empty() || !m_running.empty(); }
    // Without keepRoutines, waiting callbacks never run.
    void Flush(bool keepRoutines);
    void ReturnAllPending();

    ZKTriPeaksRoutineHost& GetRoutineHost() { return m_host; }
    size_t GetPendingCount() const { return m_pending.size(); }
    size_t GetRunningCount() const { return m_running.size(); }
    size_t GetIdleRecordCount(ZKTriPeaksRenderKind k) { return m_dataPool.GetIdleCount(k); }
    size_t GetIdleProcessorCount(ZKTriPeaksRenderKind k) { return m_processorPool.GetIdleCount(k); }

private:
    void UpdateRunning(float dt);
    void UpdatePending(float dt);

    ZKTriPeaksRenderParts m_parts;
    // Declared before the pools and lists, so it is destroyed after the processors that were given
    // a pointer to it.
    ZKTriPeaksRoutineHost m_host;
    ZKTriPeaksRenderPool<ZKTriPeaksRenderProcessor> m_processorPool;
    ZKTriPeaksRenderPool<ZKTriPeaksRenderData> m_dataPool;
    std::vector<std::unique_ptr<ZKTriPeaksRenderData>> m_pending;
    std::vector<std::unique_ptr<ZKTriPeaksRenderProcessor>> m_running;
};
