#pragma once

#include "ZKActor.h"
#include "ZKIPlayActors.h"

#include <memory>
#include <vector>

// The actors of one play and whose turn it is (-1: nobody's).
class ZKActorManager final : public ZKIPlayActors
{
public:
    // False, and nothing added, for none or a side already present.
    bool AddActor(std::unique_ptr<ZKActor> actor);
    int GetActorCount() const { return static_cast<int>(m_actors.size()); }
    ZKActor* GetActorAt(int index) const;
    ZKActor* FindActorById(int32_t id) const;
    ZKActor* FindActorBySide(ZKActorSide side) const;
    ZKActor* GetCurrentActor() const override
    {
        return CurrentActorId == -1 ? nullptr : FindActorById(CurrentActorId);
    }
    // The first actor whose id is not the current one.
    ZKActor* GetOpponentActor() const override;
    bool IsAnyActorOutOfHp() const { return FindActorOutOfHp() != nullptr; }
    ZKActor* FindActorOutOfHp() const;
    void ClearCurrentActor() { CurrentActorId = -1; }
    void Release() { m_actors.clear(); }

    // Read and written by the in-game flow at every change of turn.
    int32_t CurrentActorId = -1;

private:
    std::vector<std::unique_ptr<ZKActor>> m_actors;
};
