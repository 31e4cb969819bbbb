#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <cstdint>

namespace engine::ui
{
class Label;
class Sprite;
class TweenScale;
} // namespace engine::ui
class UIPlayTweenEx;
class ZKUISound;

// One small event counter of the goods bar (watermelons, ads-skip tickets,
// continue tickets): it slides in when it changes and out again after a while.
class ZKUIGoodsInfoItemObject final : public engine::Component
{
public:
    float m_MaxLifeTime = 2;
    engine::Handle<engine::ui::Label> m_ValueLabel;
    engine::Handle<engine::ui::TweenScale> m_AddedTween;
    engine::Handle<ZKUISound> m_IncSound;
    engine::Handle<engine::ui::Sprite> m_MainSprite;
    engine::Handle<UIPlayTweenEx> m_PlayTween;

    // Shows the value without a pop, slid out.
    bool Init(int32_t value);
    // Pops the label when the value changes.
    void SetValueWithTween(int32_t value);
    // The poll: only a lower value shows at once; a higher one comes by fly-in.
    void UpdateValue(int32_t value);
    // A fly-in portion arrived: pop, sound, and stay in for the full life time.
    void IncValue(int32_t amount);
    // Slides in (for 10 seconds unless increased) or out.
    void SetActive(bool show);

    int32_t GetValue() const { return m_value; }
    float GetRemainLife() const { return m_life; }

protected:
    void Update() override;

private:
    void WriteLabel();

    int32_t m_value = -1;
    float m_life = 0;
};
