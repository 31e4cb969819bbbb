#pragma once

#include "ZKUserDataModule.h"

#include "ZKItemData.h"

#include <cstdint>
#include <memory>
#include <vector>

// One countable item the player holds; the table row is shared, not owned.
class ZKInventoryItem final
{
public:
    void Init(const ZKItemData* data);
    void Release()
    {
        m_data = nullptr;
        m_count = 0;
    }
    uint32_t GetItemUID() const { return m_data ? m_data->UID : 0; }
    ZKItemType GetItemType() const { return m_data ? m_data->itemType() : ZKItemType::None; }
    const ZKItemData* GetItemData() const { return m_data; }
    int32_t GetCount() const { return m_count; }
    void SetCount(int32_t count) { m_count = std::max(count, 0); }
    // Counts stay within 0 and the largest int.
    void AddCount(int32_t n);
    void SubtractCount(int32_t n) { AddCount(n == INT32_MIN ? INT32_MAX : -n); }
    int32_t GetLevel() const { return m_level; }
    void SetLevel(int32_t level) { m_level = level; }
    int64_t GetLastUseTime() const { return m_lastUseTime; }
    void SetLastUseTime(int64_t t) { m_lastUseTime = t; }
    bool CanFreeCharge() const
    {
        return m_count < 1 && m_lastUseTime > 0 && m_data && m_data->GetFreeChargeTimeSec() > 0;
    }

private:
    const ZKItemData* m_data = nullptr;
    int32_t m_count = 0;
    int32_t m_level = 0;
    int64_t m_lastUseTime = 0;
};

// The countable items (weapons, boosters, consume items, portraits,
// emotions) in order of first insertion, at most one per item uid.
class ZKInventoryState final : public ZKUserDataModule
{
public:
    explicit ZKInventoryState(const ZKItemCategory& items) : m_table(items) {}
    const ZKItemCategory& GetItemTable() const { return m_table; }

    ZKInventoryItem* FindItemByUID(uint32_t uid);
    std::vector<ZKInventoryItem*> GetItemsByKind(ZKItemType type);
    void SetItem(uint32_t uid, int32_t count, int32_t level, int64_t lastUseTime);
    // False for an uid without a row, an event item or an avatar item.
    bool AddItemCount(uint32_t uid, int32_t amount);
    // False for an uid without a row or not held; never below 0.
    bool SubtractItemCount(uint32_t uid, int32_t amount);
    // Every countable item of the table, at count 0, in table order.
    void ResetFromItemTable();
    size_t Count() const { return m_items.size(); }

    void Reset() override { ResetFromItemTable(); }
    void Release() override;

private:
    ZKInventoryItem& FindOrAdd(const ZKItemData& row);

    const ZKItemCategory& m_table;
    std::vector<std::unique_ptr<ZKInventoryItem>> m_items;
};
