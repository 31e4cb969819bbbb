#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <array>

namespace engine::ui
{
class Sprite;
class TweenColor;
class TweenPosition;
} // namespace engine::ui

// One swap marker of the hint overlay: a glow over a cell that pulses each
// time it is shown.
class ZKUIPossibleSwapEffect final : public engine::Component
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Ingame/UIPossibleSwapEffect";
    static constexpr float PulseSeconds = 0.6f;

    engine::Handle<engine::ui::TweenColor> m_twColor;

    static ZKUIPossibleSwapEffect* Create(engine::Object& parent);

    void SetParent(engine::Object& parent);
    void SetActive(bool on);
    void SetWorldPosition(engine::Vector3 position);
};

// The hint overlay: an arrow that shows which way to swap, and five swap
// markers over the cells of the match the swap would make.
class ZKUIIngamePossibleMatchInfo final : public engine::Component
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Ingame/UIIngamePossibleMatchInfo";
    static constexpr int SwapEffectCount = 5;
    // The arrow nudges this far along its direction and back.
    static constexpr float ArrowNudge = 16.0f;
    static constexpr float ArrowNudgeSeconds = 0.4f;
    // The arrow's picture facing the quarter turn nearest the angle.
    static const char* ArrowSpriteFor(float angleDegrees);

    engine::Handle<engine::Object> m_PossibleMatchArrowPositionParent;
    engine::Handle<engine::Object> m_PossibleMatchArrowRotateParent;
    engine::Handle<engine::ui::TweenPosition> m_PossibleMatchArrowTween;
    engine::Handle<engine::Object> m_PossibleMatchEffectParent;

    static ZKUIIngamePossibleMatchInfo* Create(engine::Object& parent);

    void SetParent(engine::Object& parent);
    void SetActive(bool on);
    // The arrow at a world point, turned by the angle (degrees about Z); its
    // nudge starts again.
    void SetRotatePossibleMatchArrowGroup(engine::Vector3 worldPosition, float angleDegrees);
    void SetActivePossibleMatchEffectAll(bool on);
    // None outside 0 .. SwapEffectCount - 1, or where a marker could not be made.
    ZKUIPossibleSwapEffect* GetPossibleSwapEffect(int index) const;

protected:
    void Awake() override;

private:
    std::array<engine::Handle<ZKUIPossibleSwapEffect>, SwapEffectCount> m_effects{};
    engine::Handle<engine::ui::Sprite> m_arrow;
};
