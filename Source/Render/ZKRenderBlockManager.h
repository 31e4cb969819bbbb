#pragma once

#include "ZKRenderBlockServices.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class ZKIBlockViewPool;
class ZKIRenderBlockStateFactory;
class ZKRenderBlock;

// Owns every render block of one play: a pool of unbound ones, the bound
// ones in binding order, a uid lookup and the grid of which render block
// stands in which cell. Render blocks of blocks the presentation removed
// stay bound and hidden until Reset. Every render block is made once and
// reused; lookups by uid and by cell allocate nothing.
class ZKRenderBlockManager final
{
public:
    static constexpr size_t ActiveCapacity = 256;
    static constexpr size_t PendingCapacity = 64;
    static constexpr int32_t DefaultPrewarmCount = 100;

    ZKRenderBlockManager();
    ~ZKRenderBlockManager();
    ZKRenderBlockManager(const ZKRenderBlockManager&) = delete;
    ZKRenderBlockManager& operator=(const ZKRenderBlockManager&) = delete;

    // Keeps the services and the view pool (borrowed for the play) and makes
    // the pooled render blocks. The factory brings the states other
    // presentations build; none leaves those kinds refusing every record.
    bool Initialize(const ZKRenderBlockServices& services, ZKIBlockViewPool* viewPool,
                    ZKIRenderBlockStateFactory* stateFactory = nullptr,
                    int32_t prewarmCount = DefaultPrewarmCount);

    // Binds a render block to a block uid. Refused (false, logged, nothing
    // changes) for uid 0 and for a uid that is already bound: the first
    // binding keeps its render block.
    bool CreateRenderBlock(uint32_t uid);
    ZKRenderBlock* GetById(uint32_t uid) const;
    ZKRenderBlock* GetByIndex(int32_t index) const;
    int32_t GetCount() const { return static_cast<int32_t>(m_active.size()); }

    // The grid, columns x rows of the mapper.
    void ResetGrid();
    void PlaceAt(ZKRenderBlock* renderBlock, int32_t x, int32_t y, bool addRowDepth);
    ZKRenderBlock* GetAt(int32_t x, int32_t y) const;
    void ClearAt(int32_t x, int32_t y);

    // Reset and hide at the end of the next update, or at once.
    bool ReserveRemove(uint32_t uid);
    bool ResetAndHide(uint32_t uid);

    // Once per frame, right after the render manager's update, with that
    // frame's (scaled) delta.
    void Update(float delta);
    // Bound render blocks that are running busy presentation work.
    int32_t CountBusy() const;

    // Every bound render block back to the pool (between boards).
    void Reset();
    // Reset, then destroy the pool (the short board of a skill demonstration).
    void Clear();
    // End of the play.
    void Release();

    // For the pool balance checks.
    int32_t GetPooledCount() const { return static_cast<int32_t>(m_pool.size() - m_poolHead); }
    int32_t GetCreatedCount() const { return static_cast<int32_t>(m_all.size()); }
    int32_t GetPendingRemovalCount() const { return static_cast<int32_t>(m_pendingRemovals.size()); }
    const ZKRenderBlockServices& GetServices() const { return m_services; }

private:
    void CreatePooled();
    ZKRenderBlock* TakeFromPool();
    void ReturnToPool(ZKRenderBlock* renderBlock);
    void ReturnAllActive();
    void DestroyPool();
    void ProcessPendingRemovals();
    bool InGrid(int32_t x, int32_t y) const;
    int32_t Columns() const;
    int32_t Rows() const;

    std::vector<std::unique_ptr<ZKRenderBlock>> m_all; // owner of every render block
    std::vector<ZKRenderBlock*> m_active;
    std::vector<ZKRenderBlock*> m_grid;
    // Sorted by uid: lookups by search, no allocation per binding once warm.
    std::vector<std::pair<uint32_t, ZKRenderBlock*>> m_byUid;
    // First in, first out: the taken ones before m_poolHead are spent.
    std::vector<ZKRenderBlock*> m_pool;
    size_t m_poolHead = 0;
    std::vector<uint32_t> m_pendingRemovals;
    int32_t m_gridColumns = 0;
    ZKRenderBlockServices m_services;
    ZKIBlockViewPool* m_viewPool = nullptr;
    ZKIRenderBlockStateFactory* m_stateFactory = nullptr;
};
