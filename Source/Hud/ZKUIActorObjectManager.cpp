/*
 * Gives each actor of a play a HUD panel and passes play-wide calls on to the panels. Initialize
 * first returns the old panels to the pool, then takes a panel of the right kind from it, or
 * creates one, for each actor. Lookups and group calls walk the active list only and pass over
 * handles whose panel is gone.
 */
#include "ZKUIActorObjectManager.h"

#include "ZKActor.h"
#include "ZKActorManager.h"
#include "ZKIngameInfoData.h"
#include "ZKUIActorObject.h"

#include "engine/Object.h"

namespace
{
// Where each kind of panel sits: the own one under the board, the
// opponent's over it.
engine::Vector3 PlaceOf(ZKUIActorObjectType type)
{
    switch (type)
    {
    case ZKUIActorObjectType::PvpEnemy:
        return {0, 385, 0};
    case ZKUIActorObjectType::PvpMe:
        return {0, -385, 0};
    case ZKUIActorObjectType::Mission:
        break;
    }
    // Mission panels land here, as would a value outside the enum.
    return {0, -400, 0};
}
} // namespace

ZKUIActorObjectType ZKUIActorObjectManager::PanelTypeOf(const ZKIngameInfoData& info, ZKActorSide side)
{
    // Outside PvP the side plays no part; within it, any side but Enemy gets the PvpMe panel.
    if (!info.IsPvpMode())
        return ZKUIActorObjectType::Mission;
    return side == ZKActorSide::Enemy ? ZKUIActorObjectType::PvpEnemy : ZKUIActorObjectType::PvpMe;
}

bool ZKUIActorObjectManager::Initialize(ZKActorManager* actors, const ZKIngameInfoData* info)
{
    // Checked before the clear, so a call with a null argument leaves the current panels as they
    // are.
    if (actors == nullptr || info == nullptr)
        return false;
    // Must come before the loop: the panels it frees are the ones the loop can reuse.
    ClearUIActorObjects();
    for (int i = 0; i < actors->GetActorCount(); ++i)
    {
        ZKActor* actor = actors->GetActorAt(i);
        // A null actor gets no panel, so panel indices can differ from actor indices: actors {A,
        // null, B} put B's panel at index 1.
        if (actor == nullptr)
            continue;
        ZKUIActorObject* panel = GetOrCreateUIActorObject(PanelTypeOf(*info, actor->GetSide()));
        panel->SetActor(actor);
        m_active.emplace_back(panel);
    }
    SetActiveActorObjectAll(true);
    return true;
}

void ZKUIActorObjectManager::ClearUIActorObjects()
{
    for (const auto& handle : m_active)
        if (ZKUIActorObject* panel = handle.Get())
        {
            // A panel waits in the pool hidden and without its actor, so no pointer to an old
            // play's actor stays in it.
            panel->SetActive(false);
            panel->SetActor(nullptr);
            m_pool.push_back(handle);
        }
    m_active.clear();
}

ZKUIActorObject* ZKUIActorObjectManager::GetOrCreateUIActorObject(ZKUIActorObjectType type)
{
    for (auto it = m_pool.begin(); it != m_pool.end(); ++it)
        if (ZKUIActorObject* panel = it->Get(); panel && panel->GetType() == type)
        {
            // Taken out of the pool so that two actors of one kind never share a panel. The erase
            // invalidates the iterator, so the loop must end here.
            m_pool.erase(it);
            panel->SetActive(true);
            return panel;
        }
    ZKUIActorObject* panel = ZKUIActorObject::Create(GetObject(), type);
    // Only a new panel is placed; one from the pool is not moved again.
    panel->GetTransform().SetLocalPosition(PlaceOf(type));
    return panel;
}

ZKUIActorObject* ZKUIActorObjectManager::GetUIActorObjectByPlayerType(ZKActorSide side) const
{
    // The first match in panel order wins, and the actor is checked before its side is read.
    for (const auto& handle : m_active)
        if (ZKUIActorObject* panel = handle.Get();
            panel && panel->GetActor() && panel->GetActor()->GetSide() == side)
            return panel;
    return nullptr;
}

ZKUIActorObject* ZKUIActorObjectManager::GetUIActorObjectByPlayerID(int32_t actorId) const
{
    for (const auto& handle : m_active)
        if (ZKUIActorObject* panel = handle.Get();
            panel && panel->GetActor() && panel->GetPlayerID() == actorId)
            return panel;
    return nullptr;
}

ZKUIActorObject* ZKUIActorObjectManager::GetActorObjectByIndex(int index) const
{
    if (index < 0 || index >= GetActiveCount())
        return nullptr;
    // Still null for a valid index if that panel has been destroyed.
    return m_active[static_cast<size_t>(index)].Get();
}

void ZKUIActorObjectManager::SetActiveSkillSelectBoardLockerAll(BoardTarget target)
{
    // Only the own side's panel is touched: All and MyBoard switch its locker on, EnemyBoard
    // switches it off.
    for (const auto& handle : m_active)
        if (ZKUIActorObject* panel = handle.Get(); panel && panel->IsSideMe())
            panel->SetActiveAreaLocker(target != BoardTarget::EnemyBoard);
}

engine::Vector3 ZKUIActorObjectManager::UpdateCurrentTimeBarSlider(int32_t actorId, float ratio,
                                                                   float remainSeconds)
{
    ZKUIActorObject* panel = GetUIActorObjectByPlayerID(actorId);
    return panel ? panel->UpdateCurrentTimeBarSlider(ratio, remainSeconds) : engine::Vector3{};
}

bool ZKUIActorObjectManager::PlayAreaDirect(int32_t currentActorId, float duration, float delay)
{
    // Every panel is told, not just the current one: with actors 1 and 2 and current id 2, panel 1
    // gets false and panel 2 true.
    for (const auto& handle : m_active)
        if (ZKUIActorObject* panel = handle.Get())
            panel->PlayAreaDirect(panel->GetPlayerID() == currentActorId, duration, delay);
    return true;
}

void ZKUIActorObjectManager::PlayBlockSelectMode()
{
    for (const auto& handle : m_active)
        if (ZKUIActorObject* panel = handle.Get())
            panel->SetActiveWeaponGroup(false);
}

void ZKUIActorObjectManager::PlayHideBlockSelectMode()
{
    for (const auto& handle : m_active)
        if (ZKUIActorObject* panel = handle.Get())
            panel->SetActiveWeaponGroup(true);
}

void ZKUIActorObjectManager::SetActiveActorObjectAll(bool on)
{
    for (const auto& handle : m_active)
        if (ZKUIActorObject* panel = handle.Get())
            panel->SetActive(on);
}

void ZKUIActorObjectManager::SetActiveUserIconAll(bool on)
{
    for (const auto& handle : m_active)
        if (ZKUIActorObject* panel = handle.Get())
            panel->SetActiveUserIcon(on);
}

void ZKUIActorObjectManager::Release()
{
    // Both lists are forgotten, so a later Initialize starts with new panels. The panel objects
    // are neither hidden nor destroyed here.
    for (auto* list : {&m_active, &m_pool})
    {
        for (const auto& handle : *list)
            if (ZKUIActorObject* panel = handle.Get())
                panel->SetActor(nullptr);
        list->clear();
    }
}
