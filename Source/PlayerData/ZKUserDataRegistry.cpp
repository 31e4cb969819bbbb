/*
 * Creates one module per slot, owns them in a list and passes update, reset and release on to them
 * in the order they were added. A second index by concrete type points at the same objects without
 * owning them, so list and index have to be filled and cleared together.
 */
#include "ZKUserDataRegistry.h"

#include "ZKPlayerTutorialManager.h"
#include "ZKSNSState.h"
#include "ZKUserAccountInfo.h"
#include "ZKUserAlbumState.h"
#include "ZKUserMailBox.h"
#include "ZKUserQuestList.h"

std::unique_ptr<ZKUserDataModule> ZKUserDataRegistry::CreateModule(int slot) const
{
    if (slot < 0 || slot >= static_cast<int>(ZKUserDataSlot::MaxCount))
        return nullptr;
    const ZKUserDataContext& c = m_context;
    switch (static_cast<ZKUserDataSlot>(slot))
    {
    case ZKUserDataSlot::Account:
        return std::make_unique<ZKUserAccountInfo>(c.Clock);
    case ZKUserDataSlot::Goods:
        return std::make_unique<ZKGoodsState>(c.HeartRules);
    case ZKUserDataSlot::Inven:
        return std::make_unique<ZKInventoryState>(c.Items);
    case ZKUserDataSlot::Mail:
        return std::make_unique<ZKUserMailBox>();
    case ZKUserDataSlot::Quest:
        return std::make_unique<ZKUserQuestList>(m_tables);
    case ZKUserDataSlot::Tutorial:
        return std::make_unique<ZKPlayerTutorialManager>(m_tables, c.Account);
    case ZKUserDataSlot::StarChest:
        return std::make_unique<ZKStarChestState>();
    case ZKUserDataSlot::AlbumCollection:
        return std::make_unique<ZKUserAlbumState>(m_tables);
    case ZKUserDataSlot::AvatarCollectionManager:
        return std::make_unique<ZKUserCollectionState>(m_tables, c.Account);
    case ZKUserDataSlot::SNS:
        return std::make_unique<ZKSNSState>(m_tables, c.Clock, c.Images);
    case ZKUserDataSlot::SummerEvent:
        return std::make_unique<ZKSummerEventState>(c.Clock);
    // A plain base module, whose calls do nothing, fills the slot so that it still takes its place
    // in the list.
    default:
        // The contents state slot (alarm manager) belongs to the contents rules.
        return std::make_unique<ZKUserDataModule>();
    }
}

bool ZKUserDataRegistry::AddModule(int slot)
{
    std::unique_ptr<ZKUserDataModule> module = CreateModule(slot);
    if (!module)
        return false;
    module->Init();
    // Gives the concrete class, since the base is polymorphic. Plain base modules stay out of the
    // index, and emplace keeps the first module of a type if another is added.
    const std::type_index type(typeid(*module));
    if (type != std::type_index(typeid(ZKUserDataModule)))
        m_byType.emplace(type, module.get());
    // Comes last because the move empties the local pointer; the object itself stays put, so the
    // indexed address remains right.
    m_list.push_back(std::move(module));
    return true;
}

void ZKUserDataRegistry::CreateAllModules()
{
    for (int slot = 0; slot < static_cast<int>(ZKUserDataSlot::MaxCount); ++slot)
        AddModule(slot);
}

void ZKUserDataRegistry::UpdateAll()
{
    for (const auto& module : m_list)
        module->Update();
}

void ZKUserDataRegistry::ResetAll()
{
    // The album and collection modules fill themselves from the tables in Reset, not in Init, so
    // they are empty until this has run.
    for (const auto& module : m_list)
        module->Reset();
}

void ZKUserDataRegistry::ReleaseAll()
{
    // Every module is released while all of them still exist; only then are they destroyed.
    for (const auto& module : m_list)
        module->Release();
    m_list.clear();
    m_byType.clear();
}
