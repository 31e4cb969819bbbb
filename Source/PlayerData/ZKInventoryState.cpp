/*
 * Keeps the player's countable items as a list of separately allocated entries, each pointing at
 * its row in the item table. Changes look the uid up in the table first, so an unknown uid leaves
 * the list alone. Setting and adding create a missing entry through FindOrAdd, while subtracting
 * works only on one already held.
 */
#include "ZKInventoryState.h"

#include "ZKCount.h"

#include <algorithm>
#include <limits>

void ZKInventoryItem::Init(const ZKItemData* data)
{
    if (!data)
        return;
    // Only the address is kept, so the row must outlive this item.
    m_data = data;
    m_count = 0;
    m_level = 0;
    m_lastUseTime = 0;
}

void ZKInventoryItem::AddCount(int32_t n)
{
    // Summed in 64 bits, then clamped: 3 plus -5 gives 0.
    m_count = ZKClampedCount(int64_t{m_count} + n);
}

ZKInventoryItem* ZKInventoryState::FindItemByUID(uint32_t uid)
{
    for (const auto& item : m_items)
        if (item->GetItemUID() == uid)
            return item.get();
    return nullptr;
}

std::vector<ZKInventoryItem*> ZKInventoryState::GetItemsByKind(ZKItemType type)
{
    // These pointers are borrowed and end with the next Release or Reset.
    std::vector<ZKInventoryItem*> out;
    for (const auto& item : m_items)
        if (item->GetItemType() == type)
            out.push_back(item.get());
    return out;
}

ZKInventoryItem& ZKInventoryState::FindOrAdd(const ZKItemData& row)
{
    if (ZKInventoryItem* held = FindItemByUID(row.UID))
        return *held;
    // Each item has its own allocation, so pointers handed out earlier stay valid when the vector
    // grows.
    m_items.push_back(std::make_unique<ZKInventoryItem>());
    m_items.back()->Init(&row);
    return *m_items.back();
}

void ZKInventoryState::SetItem(uint32_t uid, int32_t count, int32_t level, int64_t lastUseTime)
{
    const ZKItemData* row = m_table.GetItemByUID(uid);
    if (!row)
        return;
    ZKInventoryItem& item = FindOrAdd(*row);
    // Overwrites a held item in place, which keeps its position in the list.
    item.SetCount(count);
    item.SetLevel(level);
    item.SetLastUseTime(lastUseTime);
}

bool ZKInventoryState::AddItemCount(uint32_t uid, int32_t amount)
{
    const ZKItemData* row = m_table.GetItemByUID(uid);
    if (!row || row->itemType() == ZKItemType::Event || row->IsAvatar())
        return false;
    FindOrAdd(*row).AddCount(amount);
    return true;
}

bool ZKInventoryState::SubtractItemCount(uint32_t uid, int32_t amount)
{
    if (!m_table.GetItemByUID(uid))
        return false;
    ZKInventoryItem* item = FindItemByUID(uid);
    if (!item)
        return false;
    item->SubtractCount(amount);
    return true;
}

void ZKInventoryState::Release()
{
    for (const auto& item : m_items)
        item->Release();
    m_items.clear();
}

void ZKInventoryState::ResetFromItemTable()
{
    // Emptying first puts the new entries in table order; items still held would keep their old
    // places.
    Release();
    for (const auto& [uid, row] : m_table.Datas)
    {
        const ZKItemType type = row->itemType();
        if (type == ZKItemType::Weapon || type == ZKItemType::Boost || type == ZKItemType::Consume ||
            type == ZKItemType::Portrait || type == ZKItemType::Emotion)
            SetItem(row->UID, 0, 0, 0);
    }
}
