/*
 * Binds pooled render blocks to block uids and steps the bound ones once per frame.
 * CreateRenderBlock takes one from the pool and enters it in the binding-order list and in the
 * uid-sorted list; PlaceAt then records it in a grid that ResetGrid must have sized first. Update
 * steps the bound blocks and afterwards hides those reserved for removal, which stay bound. Reset
 * sends the bound ones back to the pool and drops the grid. Only m_all owns the objects; the other
 * block lists hold plain pointers.
 */
#include "ZKRenderBlockManager.h"

#include "ZKRenderBlock.h"

#include "engine/Log.h"

#include <algorithm>
#include <string>

namespace
{
bool UidLess(const std::pair<uint32_t, ZKRenderBlock*>& entry, uint32_t uid)
{
    return entry.first < uid;
}
} // namespace

ZKRenderBlockManager::ZKRenderBlockManager()
{
    m_active.reserve(ActiveCapacity);
    m_grid.reserve(ActiveCapacity);
    m_byUid.reserve(ActiveCapacity);
    m_pool.reserve(ActiveCapacity);
    m_all.reserve(ActiveCapacity);
    m_pendingRemovals.reserve(PendingCapacity);
}

ZKRenderBlockManager::~ZKRenderBlockManager()
{
    Release();
}

bool ZKRenderBlockManager::Initialize(const ZKRenderBlockServices& services, ZKIBlockViewPool* viewPool,
                                      ZKIRenderBlockStateFactory* stateFactory, int32_t prewarmCount)
{
    m_services = services;
    m_viewPool = viewPool;
    // Must be set before the loop below, since CreatePooled hands it to BuildStateTable.
    m_stateFactory = stateFactory;
    for (int32_t i = 0; i < prewarmCount; ++i)
        CreatePooled();
    return true;
}

void ZKRenderBlockManager::CreatePooled()
{
    auto renderBlock = std::make_unique<ZKRenderBlock>();
    renderBlock->BuildStateTable(m_stateFactory);
    m_pool.push_back(renderBlock.get());
    m_all.push_back(std::move(renderBlock));
}

ZKRenderBlock* ZKRenderBlockManager::TakeFromPool()
{
    // Also true for an empty pool, where both sides are 0, so running out makes one more render
    // block instead of failing.
    if (m_poolHead == m_pool.size())
    {
        // Spent: start the queue over without giving back its storage.
        m_pool.clear();
        m_poolHead = 0;
        CreatePooled();
    }
    ZKRenderBlock* renderBlock = m_pool[m_poolHead++];
    if (m_poolHead == m_pool.size())
    {
        m_pool.clear();
        m_poolHead = 0;
    }
    return renderBlock;
}

void ZKRenderBlockManager::ReturnToPool(ZKRenderBlock* renderBlock)
{
    // Keep the spent front from growing the queue for ever.
    if (m_poolHead > 0 && m_pool.size() == m_pool.capacity())
    {
        // With size and capacity at 256 and the head at 100, the 156 waiting entries move to the
        // front and the push below fits without a reallocation.
        m_pool.erase(m_pool.begin(), m_pool.begin() + static_cast<std::ptrdiff_t>(m_poolHead));
        m_poolHead = 0;
    }
    m_pool.push_back(renderBlock);
}

bool ZKRenderBlockManager::CreateRenderBlock(uint32_t uid)
{
    if (uid == 0)
    {
        engine::Log::Warning("render block: a block without uid cannot be bound");
        return false;
    }
    // Kept for the insert below, which puts the new pair at this spot and so keeps m_byUid sorted.
    // TakeFromPool does not touch that list, so the iterator stays valid.
    const auto at = std::lower_bound(m_byUid.begin(), m_byUid.end(), uid, UidLess);
    if (at != m_byUid.end() && at->first == uid)
    {
        // A second binding would leave one render block unreachable and
        // stepping a view no one placed; the first one stays.
        engine::Log::Warning("render block: uid " + std::to_string(uid) + " is already bound; refused");
        return false;
    }
    ZKRenderBlock* renderBlock = TakeFromPool();
    renderBlock->Initialize(uid, m_viewPool, &m_services);
    m_active.push_back(renderBlock);
    m_byUid.insert(at, {uid, renderBlock});
    return true;
}

ZKRenderBlock* ZKRenderBlockManager::GetById(uint32_t uid) const
{
    if (uid == 0)
        return nullptr;
    const auto at = std::lower_bound(m_byUid.begin(), m_byUid.end(), uid, UidLess);
    return at != m_byUid.end() && at->first == uid ? at->second : nullptr;
}

ZKRenderBlock* ZKRenderBlockManager::GetByIndex(int32_t index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_active[static_cast<size_t>(index)];
}

int32_t ZKRenderBlockManager::Columns() const
{
    return m_services.mapper ? std::max(0, m_services.mapper->GetColumns()) : 0;
}

int32_t ZKRenderBlockManager::Rows() const
{
    return m_services.mapper ? std::max(0, m_services.mapper->GetRows()) : 0;
}

void ZKRenderBlockManager::ResetGrid()
{
    m_gridColumns = Columns();
    // A board of 9 columns and 8 rows gives 72 empty slots, and cell (2, 3) is slot 2 + 3 * 9 =
    // 29. Without a mapper both sizes are 0 and every cell lies outside.
    m_grid.assign(static_cast<size_t>(m_gridColumns) * static_cast<size_t>(Rows()), nullptr);
}

bool ZKRenderBlockManager::InGrid(int32_t x, int32_t y) const
{
    // The grid's own size: a mapper that changed since ResetGrid never
    // indexes past it.
    if (x < 0 || y < 0 || x >= m_gridColumns || m_gridColumns == 0)
        return false;
    return static_cast<size_t>(y) < m_grid.size() / static_cast<size_t>(m_gridColumns);
}

void ZKRenderBlockManager::PlaceAt(ZKRenderBlock* renderBlock, int32_t x, int32_t y, bool addRowDepth)
{
    if (!renderBlock || !InGrid(x, y))
        return;
    const int32_t oldX = renderBlock->GetGridX();
    const int32_t oldY = renderBlock->GetGridY();
    if (oldX != -1 && oldY != -1 && InGrid(oldX, oldY))
    {
        // Emptied only if it still holds this block. When A at (0, 0) and B at (1, 0) trade
        // places, A is written to (1, 0) first, and placing B must not wipe it out.
        ZKRenderBlock*& oldSlot = m_grid[static_cast<size_t>(oldX + oldY * m_gridColumns)];
        if (oldSlot == renderBlock)
            oldSlot = nullptr;
    }
    renderBlock->SetGridPosition(x, y, addRowDepth);
    m_grid[static_cast<size_t>(x + y * m_gridColumns)] = renderBlock;
}

ZKRenderBlock* ZKRenderBlockManager::GetAt(int32_t x, int32_t y) const
{
    return InGrid(x, y) ? m_grid[static_cast<size_t>(x + y * m_gridColumns)] : nullptr;
}

void ZKRenderBlockManager::ClearAt(int32_t x, int32_t y)
{
    if (InGrid(x, y))
        m_grid[static_cast<size_t>(x + y * m_gridColumns)] = nullptr;
}

bool ZKRenderBlockManager::ReserveRemove(uint32_t uid)
{
    if (!GetById(uid))
        return false;
    // Stored as a uid, not a pointer, so a uid that is no longer bound when the list is processed
    // is skipped by ResetAndHide.
    m_pendingRemovals.push_back(uid);
    return true;
}

bool ZKRenderBlockManager::ResetAndHide(uint32_t uid)
{
    ZKRenderBlock* renderBlock = GetById(uid);
    if (!renderBlock)
        return false;
    // The lists and the grid are left as they are: the uid stays taken, and the cell keeps
    // pointing at the hidden block until ClearAt or another placement.
    renderBlock->Reset();
    renderBlock->SetVisible(false);
    return true;
}

void ZKRenderBlockManager::Update(float delta)
{
    // A frame handed in is its own smoothed time, as the render manager's
    // fall estimate counts it.
    // By index, the count read each time: a step may bind a new block.
    for (size_t i = 0; i < m_active.size(); ++i)
        m_active[i]->Update(delta, delta);
    // Runs after the loop, so a removal reserved during a step takes effect in the same frame,
    // once every bound block has been stepped.
    ProcessPendingRemovals();
}

void ZKRenderBlockManager::ProcessPendingRemovals()
{
    for (size_t i = 0; i < m_pendingRemovals.size(); ++i)
        ResetAndHide(m_pendingRemovals[i]);
    m_pendingRemovals.clear();
}

int32_t ZKRenderBlockManager::CountBusy() const
{
    int32_t busy = 0;
    for (const ZKRenderBlock* renderBlock : m_active)
        busy += renderBlock->IsBusy() ? 1 : 0;
    return busy;
}

void ZKRenderBlockManager::ReturnAllActive()
{
    for (ZKRenderBlock* renderBlock : m_active)
    {
        renderBlock->SetVisible(false);
        renderBlock->SetActive(false);
        renderBlock->ReleaseView();
        ReturnToPool(renderBlock);
    }
    m_active.clear();
    m_byUid.clear();
    m_grid.clear();
    m_gridColumns = 0;
}

void ZKRenderBlockManager::Reset()
{
    ReturnAllActive();
}

void ZKRenderBlockManager::DestroyPool()
{
    // Entries before the head were handed out earlier. Those returned since are queued again
    // further back, so starting here visits each pooled block once.
    for (size_t i = m_poolHead; i < m_pool.size(); ++i)
    {
        ZKRenderBlock* renderBlock = m_pool[i];
        renderBlock->SetVisible(false);
        renderBlock->SetActive(false);
        renderBlock->ReleaseView();
        renderBlock->Release();
    }
    m_pool.clear();
    m_poolHead = 0;
    // Every render block is pooled by now (callers return the active ones first).
    m_all.clear();
}

void ZKRenderBlockManager::Clear()
{
    Reset();
    DestroyPool();
}

// The destructor calls this again after an explicit Release; by then the lists are empty and the
// loops do nothing.
void ZKRenderBlockManager::Release()
{
    m_services = {};
    m_pendingRemovals.clear();
    ReturnAllActive();
    DestroyPool();
    m_viewPool = nullptr;
}
