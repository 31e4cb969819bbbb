#include "ZKUserDataRegistry.h"

std::unique_ptr<ZKUserDataModule> ZKUserDataRegistry::CreateModule(int slot) const
{
    if (slot < 0 || slot >= static_cast<int>(ZKUserDataSlot::MaxCount))
        return nullptr;
    switch (static_cast<ZKUserDataSlot>(slot))
    {
    case ZKUserDataSlot::Goods:
        return std::make_unique<ZKGoodsState>(m_heartRules);
    case ZKUserDataSlot::Inven:
        return std::make_unique<ZKInventoryState>(m_items);
    default:
        return std::make_unique<ZKUserDataModule>();
    }
}

bool ZKUserDataRegistry::AddModule(int slot)
{
    std::unique_ptr<ZKUserDataModule> module = CreateModule(slot);
    if (!module)
        return false;
    module->Init();
    const std::type_index type(typeid(*module));
    if (type != std::type_index(typeid(ZKUserDataModule)))
        m_byType.emplace(type, module.get());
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
    for (const auto& module : m_list)
        module->Reset();
}

void ZKUserDataRegistry::ReleaseAll()
{
    for (const auto& module : m_list)
        module->Release();
    m_list.clear();
    m_byType.clear();
}
