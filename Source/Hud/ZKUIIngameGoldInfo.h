#pragma once

#include "ZKHudSoundCue.h"

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <cstdint>

class ZKValueAnimation;

namespace engine::ui
{
class Label;
class Sprite;
class TweenScale;
} // namespace engine::ui

// The reward-gold counter of the finish-time direct.
class ZKUIIngameGoldInfo final : public engine::Component
{
public:
    // The counter swells to this size and back each time gold is paid.
    static constexpr float PunchSeconds = 0.3f;
    static constexpr float PunchScale = 1.25f;

    engine::Handle<engine::ui::Label> m_CurrGradePointLabel;
    engine::Handle<engine::ui::TweenScale> m_Tween;
    engine::Handle<ZKValueAnimation> m_CurrGradePointLabelAnim;
    engine::Handle<engine::ui::Sprite> m_Icon;
    ZKHudSoundCue m_Sound;

    static ZKUIIngameGoldInfo* Create(engine::Object& parent);

    void SetGold(int32_t n);
    void AddGold(int32_t n);
    void SetGoldNoDirect(int32_t n);
    void ResetInfo();
    void SetActive(bool on);
    int32_t GetGold() const { return m_gold; }
    engine::Vector3 GetIconWorldPos() const;

private:
    void Show();
    void Punch();

    int32_t m_gold = 0;
};
