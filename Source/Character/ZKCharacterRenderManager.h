#pragma once

#include "ZKCharacterRenderLoader.h"

#include "engine/Handle.h"
#include "engine/Routine.h"

#include <functional>
#include <vector>

enum class ZKCharacterChangeDirectType : int32_t
{
    Costume00_N = 0,
    Costume00_T = 1,
    Guitar00 = 2,
    Costume01 = 3,
    Guitar01 = 4,
};

// The one character the lobby, the album and the in-game screen show: the
// loader's parts plus a change effect over the character when the player
// equips another part, the sorting order of it all, and the anchors of the
// guitar icon and the talk balloon per pose.
class ZKCharacterRenderManager final : public ZKCharacterRenderLoader
{
public:
    static constexpr const char* TemplatePath = "Prefab/New/Character/Moravel/CharacterRenderManager";
    static constexpr const char* ChangeLock = "coChangeDirect";

    float m_ChangeDelayTime = 0.5f;
    // The effect's length (its clip's).
    float m_ChangeAvatarClipLength = 1.0f;
    std::vector<engine::Handle<engine::Object>> m_ChangeDirectContainer;
    engine::Handle<engine::Object> m_SitBalloonParent, m_StandBalloonParent;
    engine::Handle<engine::Object> m_SitGuitarParent, m_StandGuitarParent;

    // An instance of the manager's template; null without one.
    static ZKCharacterRenderManager* Create();

    void ChangeCostume(ZKAvatarStateType pose, ZKAvatarSkinType skin, uint32_t itemUID,
                       ShowCallback callback);
    void ChangeAccessory(ZKAvatarStateType pose, ZKAvatarSkinType skin, uint32_t itemUID,
                         ShowCallback callback);
    void ChangeGuitar(ZKAvatarStateType pose, ZKAvatarSkinType skin, uint32_t itemUID, ShowCallback callback);

    void SetSotringOrder(int order);
    int GetEffectPanelOrder() const { return m_effectOrder; }
    int GetEffectRendererOrder() const { return m_effectOrder + 1; }

    engine::Object* GetGuitarTransformByType(ZKAvatarStateType pose) const;
    engine::Object* GetBalloonTransformByType(ZKAvatarStateType pose) const;

    static ZKCharacterChangeDirectType CostumeDirect(ZKAvatarStateType pose, ZKAvatarSkinType skin);
    static ZKCharacterChangeDirectType GuitarDirect(ZKAvatarStateType pose);

    bool IsChangeDirectRunning() const { return m_running != engine::RoutineId{}; }
    // The container shown now; -1 when none.
    int GetShownContainer() const { return m_shown; }
    // Where the running effect stands, 0..1; 0 when none runs.
    float GetChangeDirectProgress() const;
    // The character and, while it runs, the change effect over it.
    int Draw(engine::ui::SpriteSource& sprites, engine::DrawList& list, engine::Vector2 origin, float scale);

protected:
    void Awake() override { ShowChangeDirectContainer(-1); }

private:
    void PlayChangeDirect(ZKCharacterChangeDirectType type, std::function<void()> exchange);
    void StopChangeDirect();
    void ShowChangeDirectContainer(int index);
    engine::Routine ChangeDirectRoutine(ZKCharacterChangeDirectType type, std::function<void()> exchange);
    // The shown container's look: each kind of change its own pictures,
    // colours and motion around the character.
    void DrawChangeDirect(engine::ui::SpriteSource& sprites, engine::DrawList& list, engine::Vector2 origin,
                          float scale) const;

    engine::RoutineId m_running{};
    int m_shown = -1;
    int m_effectOrder = 1;
    float m_effectStart = 0;
};
