#pragma once

#include "ZKDeviceClock.h"
#include "ZKGoodsState.h"
#include "ZKInventoryState.h"
#include "ZKUserDataModule.h"
#include "ZKUserDataTables.h"

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

class ZKSNSImageStore;
struct ZKLocalData_Account;

enum class ZKUserDataSlot
{
    Account = 0,
    Goods = 1,
    Inven = 2,
    Mail = 3,
    Quest = 4,
    Tutorial = 5,
    AlarmManager = 6,
    StarChest = 7,
    AlbumCollection = 8,
    AvatarCollectionManager = 9,
    SNS = 10,
    SummerEvent = 11,
    MaxCount = 12,
};

// What the modules read besides their own state.
struct ZKUserDataContext
{
    const ZKIDeviceClock& Clock;
    const ZKIHeartRules& HeartRules;
    const ZKItemCategory& Items;
    // The account save held in memory (the collection states and the
    // tutorial start conditions read it).
    const ZKLocalData_Account& Account;
    // The pictures of the feed's posts; none gives posts without pictures.
    const ZKSNSImageStore* Images = nullptr;
};

// Creates, holds and steps the runtime user-data modules, one per slot, in
// slot order. A slot whose module class is not built yet holds a plain
// module that does nothing, so list index and slot stay the same.
class ZKUserDataRegistry final
{
public:
    explicit ZKUserDataRegistry(const ZKUserDataContext& context) : m_context(context) {}
    // The modules hold on to this registry's tables: it stays where it was made.
    ZKUserDataRegistry(const ZKUserDataRegistry&) = delete;
    ZKUserDataRegistry& operator=(const ZKUserDataRegistry&) = delete;

    // The loaded tables; set after every table load, before ResetAll.
    void SetTables(const ZKUserDataTables& tables) { m_tables = tables; }
    const ZKUserDataTables& GetTables() const { return m_tables; }
    const ZKUserDataContext& GetContext() const { return m_context; }

    // A fresh module of the slot's class, neither initialised nor held;
    // none for a value outside the slots.
    std::unique_ptr<ZKUserDataModule> CreateModule(int slot) const;
    bool AddModule(int slot);
    void CreateAllModules();
    void UpdateAll();
    void ResetAll();
    void ReleaseAll();
    size_t ModuleCount() const { return m_list.size(); }

    template <class T> T* GetModule(ZKUserDataSlot slot) const
    {
        const auto index = static_cast<size_t>(slot);
        return index < m_list.size() ? dynamic_cast<T*>(m_list[index].get()) : nullptr;
    }
    template <class T> T* GetModuleByType() const
    {
        const auto it = m_byType.find(std::type_index(typeid(T)));
        return it == m_byType.end() ? nullptr : static_cast<T*>(it->second);
    }

private:
    ZKUserDataContext m_context;
    ZKUserDataTables m_tables;
    std::vector<std::unique_ptr<ZKUserDataModule>> m_list;
    std::map<std::type_index, ZKUserDataModule*> m_byType;
};
