#pragma once

#include "ZKBlockPropertyData.h"
#include "ZKIBlockView.h"

#include "engine/Component.h"
#include "engine/Math.h"

#include <array>

namespace engine::ui
{
class Sprite;
}

// The pose a state clip gives a block object's node at a time into it.
struct ZKBlockClipPose
{
    engine::Vector2 offset;
    engine::Vector2 scale{1, 1};
};

// The seconds of the clip (one cycle of a loop) a block object plays for a
// state; 0 for None and MaxCount, which have no clip (nothing plays and
// nobody waits).
float GetBlockObjectClipLength(ZKBlockObjectAnimState state);
// The possible-swap hint, the damage loops and show-idle run until stopped.
bool IsBlockObjectClipLooping(ZKBlockObjectAnimState state);
// At rest outside the clip, and at its start and end.
ZKBlockClipPose GetBlockObjectClipPose(ZKBlockObjectAnimState state, float time);

// The kinds that twinkle while they wait: the specials and the jewel.
bool HasBlockObjectIdleParticles(ZKUIBlockObjectType kind);

// The state clips and the flashes of one block object, drawn in code over the
// object's picture: a hit punches and shakes it and flashes white, a damage
// loop squashes it, a show pops it and a hide ducks it; the hit-idle looks
// are dark washes that stack with the hits taken. Making a special swells it
// under a gold glow; the kinds that have them twinkle while idle.
class ZKUIBlockObjectClips final : public engine::Component
{
public:
    static constexpr int kHitFlashCount = 3;
    static constexpr int kHitIdleGroupCount = 3;
    static constexpr float kFlashSeconds = 0.3f;
    static constexpr int kSparkleCount = 3;
    // One twinkle of a sparkle and the rest until its next.
    static constexpr float kSparkleSeconds = 1.8f;

    // On the block object's node, its glows sized to the picture, and the
    // idle sparkles of a kind that has them.
    static ZKUIBlockObjectClips* Create(engine::Object& object, float width, float height,
                                        ZKUIBlockObjectType kind);

    // From its start; a state without a clip plays nothing and, when asked
    // to stop first, puts the object at rest.
    void Play(ZKBlockObjectAnimState state, float speed, bool stopFirst);
    // The node at rest, no clip.
    void Stop();
    ZKBlockObjectAnimState GetPlaying() const { return m_state; }
    float GetTime() const { return m_time; }

    // The glow at clamp(hitCount - 1) flashes.
    void PlayHitEffect(int hitCount);
    // The looping glow of the count, then the damage look of the count (1 for
    // 1 or less, 3 for 3 or more); looks are only added here.
    void PlayHitIdleEffect(int hitCount);
    // The loops end and every damage look goes.
    void HideHitIdleObjectAll();
    void PlayShowEffect();
    void PlayHideEffect();
    // The idle sparkles (nothing for a kind without them).
    void SetActiveIdleParticle(bool on);
    bool HasIdleParticles() const { return m_sparkleRoot != nullptr; }
    bool IsIdleParticleShown() const;
    // Everything off and at rest, the idle sparkles on: the object's first look.
    void Reset();
    // The depth of the object's picture: looks and glows draw over it.
    void SetBaseDepth(int depth);

    bool IsHitFlashShown(int index) const;
    bool IsHitIdleFlashShown(int index) const;
    bool IsHitIdleFlashLooping(int index) const;
    bool IsHitIdleGroupShown(int index) const;
    bool IsShowFlashShown() const;
    bool IsHideFlashShown() const;
    bool IsMakeFlashShown() const;

protected:
    void Update() override;

private:
    struct Flash
    {
        engine::ui::Sprite* sprite = nullptr;
        float time = 0;
        float peak = 1;
        float length = kFlashSeconds;
        // A glow in and out (the damage loops) instead of a flash fading.
        bool pulse = false;
        bool loop = false;
    };
    static void Fire(Flash& flash, bool loop);
    static void StepFlash(Flash& flash, float delta);
    static bool IsShown(const Flash& flash);
    void Pose();
    void StepSparkles(float delta);
    template <class F> void ForEachFlash(F&& f)
    {
        for (Flash& h : m_hit)
            f(h);
        for (Flash& h : m_hitIdle)
            f(h);
        f(m_show);
        f(m_hide);
        f(m_make);
    }

    std::array<Flash, kHitFlashCount> m_hit{};
    std::array<Flash, kHitFlashCount> m_hitIdle{};
    std::array<engine::ui::Sprite*, kHitIdleGroupCount> m_groups{};
    Flash m_show;
    Flash m_hide;
    Flash m_make;
    engine::Object* m_sparkleRoot = nullptr;
    std::array<engine::ui::Sprite*, kSparkleCount> m_sparkles{};
    float m_sparkleTime = 0;
    float m_sparkleSize = 0;
    ZKBlockObjectAnimState m_state = ZKBlockObjectAnimState::None;
    float m_time = 0;
    float m_speed = 1;
};
