/*
 * Declares the keeper of the actor panels, which holds them in two lists. Initialize fills the
 * active list, ClearUIActorObjects moves it to the pool for reuse, and Release empties both. The
 * lookups return null when nothing matches, so callers must check.
 */
#pragma once

#include "ZKUIActorObjectType.h"

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <cstdint>
#include <vector>

class ZKActorManager;
class ZKIngameInfoData;
class ZKUIActorObject;
// The fixed underlying type lets the enum be passed by value here without its enumerators.
enum class ZKActorSide : int32_t;

// The actor panels of a play, one per actor in actor order, pooled by panel
// kind from play to play.
class ZKUIActorObjectManager final : public engine::Component
{
public:
    enum class BoardTarget : int32_t
    {
        All = 0,
        MyBoard = 1,
        EnemyBoard = 2,
    };

    static ZKUIActorObjectType PanelTypeOf(const ZKIngameInfoData& info, ZKActorSide side);

    bool Initialize(ZKActorManager* actors, const ZKIngameInfoData* info);
    void ClearUIActorObjects();
    ZKUIActorObject* GetUIActorObjectByPlayerType(ZKActorSide side) const;
    ZKUIActorObject* GetUIActorObjectByPlayerID(int32_t actorId) const;
    ZKUIActorObject* GetActorObjectByIndex(int index) const;
    // Counts handles, including those whose panel has since been destroyed.
    int GetActiveCount() const { return static_cast<int>(m_active.size()); }
    int GetPooledCount() const { return static_cast<int>(m_pool.size()); }

    void SetActiveSkillSelectBoardLockerAll(BoardTarget target);
    engine::Vector3 UpdateCurrentTimeBarSlider(int32_t actorId, float ratio, float remainSeconds);
    bool PlayAreaDirect(int32_t currentActorId, float duration, float delay);
    void PlayBlockSelectMode();
    void PlayHideBlockSelectMode();
    void SetActiveActorObjectAll(bool on);
    void SetActiveUserIconAll(bool on);
    void Release();

private:
    ZKUIActorObject* GetOrCreateUIActorObject(ZKUIActorObjectType type);

    // Handles rather than pointers, so a destroyed panel reads as null. A panel is in one list at
    // a time.
    std::vector<engine::Handle<ZKUIActorObject>> m_active;
    std::vector<engine::Handle<ZKUIActorObject>> m_pool;
};
