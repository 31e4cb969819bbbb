#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine::ui
{
class Sprite;
}

// An actor's half of the board: the locker over it while it is not the
// actor's turn, and the turn's time bar.
class ZKUIPlayerAreaObject final : public engine::Component
{
public:
    engine::Handle<engine::Object> m_AreaLocker;
    engine::Handle<engine::ui::Sprite> m_TimeBarSprite;
    engine::Handle<engine::ui::Sprite> m_TimeBarFill;

    static ZKUIPlayerAreaObject* Create(engine::Object& parent, float barWidth);

    bool Initialize();
    void SetActiveAreaLocker(bool on);
    void PlayAreaDirect(bool isCurrent);
    // The bar's fill := ratio (anything not finite is empty); answers the
    // world point where the fill ends.
    engine::Vector3 UpdateCurrentTimeBarSlider(float ratio);
    float GetTimeRatio() const { return m_ratio; }
    bool IsTimeBarShown() const;

private:
    float m_ratio = 0;
};
