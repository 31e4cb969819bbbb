#pragma once

#include "ZKIngameEffectKind.h"

#include "engine/Math.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class ZKEffectPool;

// A line an effect draws under its look (a streak's tail): its picture
// stretched between each two neighbouring points, in the effects' space.
struct ZKEffectLine
{
    std::string Sprite;
    float Width = 0.0f; // view units
    std::vector<engine::Vector3> Points;
};

// A node effects hang under: one of a screen's four depth parents, or the
// pool's own. Effects place themselves in its space (no scale or rotation).
struct ZKEffectParent
{
    std::string Name;
    engine::Vector3 WorldPosition;
};

// What an effect shows this frame, for whoever draws it.
struct ZKEffectLook
{
    std::string Atlas = "Atlas/IngameEffectAtlas";
    std::string Sprite;
    engine::Color Tint{1.0f, 1.0f, 1.0f, 1.0f};
    float Angle = 0.0f; // degrees from up, counter-clockwise
    float Size = 1.0f;  // of the sprite's own size
    float Alpha = 1.0f;
    // How many times its sprite sheet runs over the effect's life.
    int32_t SheetCycles = 1;
    // Frames a second instead, for a sheet that beats on while it lasts (a
    // flock's wings); 0: the sheet runs SheetCycles times over the life.
    float SheetFps = 0.0f;
    // Words drawn over the sprite (a quest's progress); none: the sprite alone.
    std::string Text;
    // A size of its own, in the view's units, that the sprite's own size
    // turns into as TargetProgress runs from 0 to 1 (a flight piece growing
    // to its mission icon's size); 0 wide or high: the sprite's own size.
    engine::Vector2 TargetSize{0.0f, 0.0f};
    float TargetProgress = 0.0f;
};

// How many frames the effect atlas holds for a sprite's sheet ("<sprite>_0"
// ..); 1: the sprite is one picture.
int32_t ZKEffectSheetFrames(std::string_view sprite);
// The picture of the sheet's frame i.
std::string ZKEffectSheetFrameName(std::string_view sprite, int32_t frame);

// The base of every effect: made once for its kind, then taken from the pool,
// placed, started, finished and returned again and again. Every effect ends:
// whatever its component waits for, it finishes once its duration is over,
// and its end callback runs exactly once.
class ZKUIEffect
{
public:
    virtual ~ZKUIEffect() = default;
    ZKUIEffect(const ZKUIEffect&) = delete;
    ZKUIEffect& operator=(const ZKUIEffect&) = delete;

    // Fields a template sets.
    bool m_FollowWorldPosZByParent = true;
    ZKEffectDepthType m_DepthType = ZKEffectDepthType::Low;
    float m_HideDelayTime = 0.0f;
    int32_t m_ModifySortingOrderFactor = 0;

    // Once per component, right after it is made.
    void Initialize(ZKIngameEffectKind kind, const ZKEffectClip& clip, ZKEffectPool* pool);
    void SetParent(const ZKEffectParent* parent);
    // True: joins the active list, the timer restarts. False: the effect
    // leaves the active list, its end callback (if any is still pending) runs,
    // then it goes back to the pool. Setting the state it already has does
    // nothing.
    void SetActive(bool active);
    // The component's signal that it is over; after the hide delay it deactivates.
    void Finish();
    void ResetTimer() { m_elapsed = 0.0f; }
    void UpdateSortingOrder(int32_t order) { m_sortingOrder = order; }
    int32_t GetSortingOrder() const { return m_sortingOrder + m_ModifySortingOrderFactor; }
    void SetWorldPosition(engine::Vector3 position);
    void SetOffsetLocalPos(engine::Vector3 offset) { m_localPosition += offset; }
    void SetScale(engine::Vector3 scale) { m_localScale = scale; }
    float GetParentPositionZ() const;
    void Release() { OnReleased(); }
    // The per-frame step with the scaled frame time.
    void Update(float deltaTime);

    // Runs once when the effect ends, by its own end or when it is taken
    // off screen; dropped afterwards, so a pooled effect never calls an old owner.
    void SetEndCallback(std::function<void()> callback) { m_onEnd = std::move(callback); }
    bool HasEndCallback() const { return static_cast<bool>(m_onEnd); }

    // The time from its start until it ends by itself.
    virtual float GetDuration() const { return m_clip.Length; }
    // True for effects that build their own widgets: the look view leaves them out.
    virtual bool DrawsItself() const { return false; }
    // The line drawn under its look this frame; none for most effects.
    virtual const ZKEffectLine* GetLine() const { return nullptr; }

    ZKIngameEffectKind GetKind() const { return m_kind; }
    bool IsActive() const { return m_active; }
    bool IsHiding() const { return m_hiding; }
    float GetElapsed() const { return m_elapsed; }
    const ZKEffectParent* GetParent() const { return m_parent; }
    engine::Vector3 GetLocalPosition() const { return m_localPosition; }
    engine::Vector3 GetWorldPosition() const;
    engine::Vector3 GetLocalScale() const { return m_localScale; }
    const ZKEffectClip& GetClip() const { return m_clip; }
    const ZKEffectLook& GetLook() const { return m_look; }
    // The picture its look shows now: the sheet frame its time has reached,
    // or the look's sprite when that has no sheet.
    std::string GetShownSprite() const;
    int32_t GetInitializeCount() const { return m_initializeCount; }
    // Counts activations: tells one play of a pooled effect from the next.
    uint32_t GetActivation() const { return m_activation; }
    // True once a play, on its first step: when its particles burst.
    bool TakeBurst()
    {
        if (m_burstActivation == m_activation)
            return false;
        m_burstActivation = m_activation;
        return true;
    }

protected:
    ZKUIEffect() = default;

    virtual void OnInitialized() {}
    virtual void OnActivated() {}
    virtual void OnUpdateEffect() {}
    virtual void OnDeactivated() {}
    virtual void OnReleased() {}

    ZKEffectLook& Look() { return m_look; }
    void RunEndCallback();
    // Puts its clock back (an effect held still by its owner).
    void RestoreElapsed(float elapsed) { m_elapsed = elapsed; }

private:
    ZKEffectPool* m_pool = nullptr;
    const ZKEffectParent* m_parent = nullptr;
    ZKIngameEffectKind m_kind = ZKIngameEffectKind::MaxCount;
    ZKEffectClip m_clip;
    float m_elapsed = 0.0f;
    int32_t m_sortingOrder = 0;
    bool m_active = false;
    bool m_hiding = false;
    int32_t m_initializeCount = 0;
    uint32_t m_activation = 0;
    uint32_t m_burstActivation = 0;
    engine::Vector3 m_localPosition;
    engine::Vector3 m_localScale{1.0f, 1.0f, 1.0f};
    ZKEffectLook m_look;
    std::function<void()> m_onEnd;
};
