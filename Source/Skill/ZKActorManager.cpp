/*
 * Owns the actors of a play and finds them by walking the list in the order they were added, with
 * null for no match.
 */
#include "ZKActorManager.h"

bool ZKActorManager::AddActor(std::unique_ptr<ZKActor> actor)
{
    // The side is read here, so Setup has to run before the actor is added; until then it counts
    // as Me.
    if (!actor || FindActorBySide(actor->GetSide()))
        return false;
    m_actors.push_back(std::move(actor));
    return true;
}

ZKActor* ZKActorManager::GetActorAt(int index) const
{
    return index < 0 || index >= GetActorCount() ? nullptr : m_actors[static_cast<size_t>(index)].get();
}

ZKActor* ZKActorManager::FindActorById(int32_t id) const
{
    for (const auto& a : m_actors)
        if (a->GetActorId() == id)
            return a.get();
    return nullptr;
}

ZKActor* ZKActorManager::FindActorBySide(ZKActorSide side) const
{
    for (const auto& a : m_actors)
        if (a->GetSide() == side)
            return a.get();
    return nullptr;
}

ZKActor* ZKActorManager::GetOpponentActor() const
{
    if (CurrentActorId == -1)
        return nullptr;
    // With ids 1 and 2 and CurrentActorId 2 this gives actor 1.
    for (const auto& a : m_actors)
        if (a->GetActorId() != CurrentActorId)
            return a.get();
    return nullptr;
}

ZKActor* ZKActorManager::FindActorOutOfHp() const
{
    // When several actors are out of hit points, the one added first is returned.
    for (const auto& a : m_actors)
        if (a->GetSkillSet().IsOutOfHp())
            return a.get();
    return nullptr;
}
