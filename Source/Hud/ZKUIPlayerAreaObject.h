#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class ZKGamePropertyData;

namespace engine::ui
{
class Sprite;
class TweenAlpha;
class TweenPosition;
} // namespace engine::ui

// An actor's half of the board: the locker over it while it is not the
// actor's turn, and the turn's time bar. The area waits at its start place
// until the first turn direct slides it to its end place.
class ZKUIPlayerAreaObject final : public engine::Component
{
public:
    engine::Handle<engine::Object> m_AreaLocker;
    // The area's two places: siblings of the area, so their local positions
    // are the area's own.
    engine::Handle<engine::Object> m_AreaStartPos;
    engine::Handle<engine::Object> m_AreaEndPos;
    engine::Handle<engine::ui::TweenPosition> m_twAreaTransform;
    engine::Handle<engine::ui::Sprite> m_TimeBarSprite;
    engine::Handle<engine::ui::Sprite> m_TimeBarFill;
    // Fades the bar (the fill rides on it) in and out with the turn.
    engine::Handle<engine::ui::TweenAlpha> _timeBarAlpha;

    // The area at the parent's origin, its start place `startOffset` from it.
    static ZKUIPlayerAreaObject* Create(engine::Object& parent, float barWidth,
                                        engine::Vector3 startOffset = {});

    // Back at the start place, bar hidden, locker on; the slide follows the
    // properties' area curve (none: straight).
    bool Initialize(const ZKGamePropertyData* properties = nullptr);
    // The area back at its start place at once.
    void ResetLockPosition();
    void SetActiveAreaLocker(bool on);
    // The turn owner's bar fades in after the delay; the others' fade out
    // (one never shown stays hidden). Every area slides from where it stands
    // to its end place over the same time.
    void PlayAreaDirect(bool isCurrent, float duration, float delay);
    // The bar's fill := ratio (anything not finite is empty); answers the
    // world point where the fill ends.
    engine::Vector3 UpdateCurrentTimeBarSlider(float ratio);
    float GetTimeRatio() const { return m_ratio; }
    // Shown or fading in; a bar fading out is already the past turn's.
    bool IsTimeBarShown() const;

private:
    void PlayTimeBarShowHide(bool show, float duration, float delay);

    engine::Vector3 PlaceOf(const engine::Handle<engine::Object>& place) const;

    const ZKGamePropertyData* m_properties = nullptr;
    bool m_barShown = false;
    float m_ratio = 0;
};
