#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine::ui
{
class Sprite;
class TweenAlpha;
} // namespace engine::ui

// An actor's half of the board: the locker over it while it is not the
// actor's turn, and the turn's time bar.
class ZKUIPlayerAreaObject final : public engine::Component
{
public:
    engine::Handle<engine::Object> m_AreaLocker;
    engine::Handle<engine::ui::Sprite> m_TimeBarSprite;
    engine::Handle<engine::ui::Sprite> m_TimeBarFill;
    // Fades the bar (the fill rides on it) in and out with the turn.
    engine::Handle<engine::ui::TweenAlpha> _timeBarAlpha;

    static ZKUIPlayerAreaObject* Create(engine::Object& parent, float barWidth);

    bool Initialize();
    void SetActiveAreaLocker(bool on);
    // The turn owner's bar fades in after the delay; the others' fade out
    // (one never shown stays hidden).
    void PlayAreaDirect(bool isCurrent, float duration, float delay);
    // The bar's fill := ratio (anything not finite is empty); answers the
    // world point where the fill ends.
    engine::Vector3 UpdateCurrentTimeBarSlider(float ratio);
    float GetTimeRatio() const { return m_ratio; }
    // Shown or fading in; a bar fading out is already the past turn's.
    bool IsTimeBarShown() const;

private:
    void PlayTimeBarShowHide(bool show, float duration, float delay);

    bool m_barShown = false;
    float m_ratio = 0;
};
