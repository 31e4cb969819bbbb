#pragma once

#include "ZKBoardEnums.h"
#include "ZKRandom.h"
#include "ZKUIAnimationEventAutoHide.h"

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/AnimationCurve.h"
#include "engine/ui/ClipAnimation.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class ZKSoundUIPlayer;

// What the four flock views share: made by their own CreateInstance, hung
// under a node of their owner, switched on and off as a whole.
class ZKUIFlockView : public engine::Component
{
public:
    // Re-parents with the local position, rotation and scale reset.
    void SetParent(engine::Object* parent);
    void SetActive(bool on);
    void SetRotateZ(float degrees);
    // The depth of the owner's main picture: a flock draws its own sprites
    // around it (wings behind, creatures in front).
    virtual void SetBaseDepth(int depth) = 0;

    engine::Object* CachedObject = nullptr;
    engine::Transform* CachedTransform = nullptr;

protected:
    // Sprites of one picture in the gimmick atlas, at a size in UI units.
    static engine::ui::Sprite* AddSprite(engine::Object& parent, const char* name, std::string sprite, float w,
                                         float h, engine::Vector3 at);
};

// The four wings of a wing bomb (and of the effects that fly one): they
// flap in a loop whose pose and speed the owner steers.
class ZKUIWingGroup final : public ZKUIFlockView
{
public:
    static constexpr int kWingCount = 4;
    static constexpr const char* kTemplate = "Prefab/UI/Ingame/UIBlockWingGroup";
    static constexpr const char* kFlapState = "Flap";
    static constexpr float kFlapLength = 0.5f;

    // Our template: four wings round the block, upper ones large, the right
    // pair mirrored, flapping; it shows the uncoloured gimmick wings.
    static ZKUIWingGroup* CreateInstance(engine::World& world, engine::Object* parent = nullptr);
    // Suffix 04 .. 01 for the wings in order; empty outside 0..3.
    static std::string GetWingSpriteName(ZKBlockColor color, int index, bool coloured);

    void UpdateWingImage(ZKBlockColor color, bool coloured);
    void SetAnimationSpeed(float speed) { m_speed = speed; }
    float GetAnimationSpeed() const { return m_speed; }
    void SetAnimTimeInfo(std::string_view state, float normalizedTime);
    struct StateInfo
    {
        std::string state;
        float normalizedTime = 0;
    };
    StateInfo GetCurrentAnimatorStateInfo() const;
    // The current state again from its start, posed at once.
    void ResetAnimation();
    void SetGrayScale(bool on);
    // Our wings carry no light material; kept so owners can call it blindly.
    void ClearLightMaterial() {}
    void SetBaseDepth(int depth) override;

    engine::ui::Animator* m_Animator = nullptr;
    std::vector<engine::ui::Sprite*> m_WingSpriteContainer;

protected:
    // The controller is stepped here, at the group's own speed.
    void Update() override;

private:
    float m_speed = 1;
};

// A bee or lady bug flock: creatures hovering over their gimmick, with a fly
// clip their owner plays.
class ZKUIClipFlock : public ZKUIFlockView
{
public:
    void PlayFlyEffect();
    void SetBaseDepth(int depth) override;

    std::string m_NormalAnimationiName;
    std::string m_FlyAnimationiName;
    engine::ui::ClipAnimation* m_Animation = nullptr;
    std::vector<engine::ui::Sprite*> m_Sprites;

protected:
    static void Build(ZKUIClipFlock& flock, const char* sprite, float size, float radius);
};

class ZKUIBeeGroup final : public ZKUIClipFlock
{
public:
    static constexpr const char* kTemplate = "Prefab/UI/Ingame/UIGimmickBeeGroup";
    static ZKUIBeeGroup* CreateInstance(engine::World& world, engine::Object* parent = nullptr);
    void SetAnimationSpeed(float) {}
};

class ZKUILadyBugGroup final : public ZKUIClipFlock
{
public:
    static constexpr const char* kTemplate = "Prefab/UI/Ingame/UIGimmickLadyBugGroup";
    static ZKUILadyBugGroup* CreateInstance(engine::World& world, engine::Object* parent = nullptr);
};

// Fireflies circling their jar: a slow turn of 20 to 30 seconds, or a quick
// one after a hit.
class ZKUIFireFlyGroup final : public ZKUIFlockView
{
public:
    static constexpr const char* kTemplate = "Prefab/UI/Ingame/UIGimmickFireFlyGroup";
    static constexpr float kSlowShortest = 20;
    static constexpr float kSlowLongest = 30;
    static ZKUIFireFlyGroup* CreateInstance(engine::World& world, engine::Object* parent = nullptr);

    void PlayFlyEffect();
    void PlayFlyEffectImmediate();
    void SetAnimationSpeed(float) {}
    void SetBaseDepth(int depth) override;
    // The random turn lengths come from here (a fixed seed replays them).
    void SetRandomSeed(int32_t seed) { m_random.SetSeed(seed); }

    float m_ImmediateDuration = 1;
    engine::ui::AnimationCurve m_ImmediateRotateCurve;
    engine::ui::TweenRotation* m_twRot = nullptr;
    std::vector<engine::ui::Sprite*> m_Sprites;

private:
    void Restart();
    ZKRandom m_random;
};

// Relays the named events of an authored clip to code: the end and
// middle-end callbacks, a sound and particles.
class ZKUIAnimationEvent final : public engine::Component
{
public:
    using Handler = std::function<void()>;

    void SetEventHandler(Handler onEnd, Handler onMiddleEnd);
    void OnEndAnimationEvent();
    void OnMiddleEndAnimationEvent();
    void OnPlaySound();
    void OnPlayParticle();
    // An event name from a clip: the operation of that name; others are ignored.
    void Relay(std::string_view event);
    // The clip's events reach this relay while both live.
    void Listen(engine::ui::ClipAnimation& animation);

    ZKSoundUIPlayer* m_SoundPlayer = nullptr;
    std::vector<engine::Handle<engine::ParticleSystem>> m_ParticleSystemList;

protected:
    void OnDestroy() override;

private:
    Handler m_onEnd;
    Handler m_onMiddleEnd;
};

// Hides its object when its clip ends; the UI's own relay does exactly that.
using ZKUIAnimationAutoHide = ZKUIAnimationEventAutoHide;
