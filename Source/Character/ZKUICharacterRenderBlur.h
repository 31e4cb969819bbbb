#pragma once

#include "ZKIPopupBlur.h"

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Routine.h"

// The blurred picture behind open popups: while on, what the frame drew
// before the UI is drawn again softened (copies shifted around a ring,
// averaged) under a light veil, so the popup stands out from the field or
// the board behind it. The popup manager switches it through ZKIPopupBlur.
class ZKUICharacterRenderBlur final : public engine::Component, public ZKIPopupBlur
{
public:
    float m_InitDurationTime = 0.3f;
    // How far the copies are shifted at full blur, in screen units.
    float m_BlurRadius = 7.0f;

    void PlayBlurOnDirect(bool keepFarPlane) override;
    void PlayBlurOffDirect(float duration) override;
    void BlurOffImmediate() override;

    bool GetActiveRootObject() const { return m_rootActive; }
    void SetActiveRootObject(bool active) { m_rootActive = active; }
    bool IsFadingOff() const { return m_delayedHide != engine::RoutineId{}; }
    // 0 none .. 1 full, following the tweens.
    float GetAmount() const;

    // Redraws the commands [0, end) of the list softened by the current
    // amount, after them; nothing while off.
    void Draw(engine::DrawList& list);
    // The commands [first, end) of from, shifted and faded by alpha, onto into.
    static void AppendShifted(const engine::DrawList& from, size_t first, size_t end, engine::DrawList& into,
                              engine::Vector2 offset, float alpha);

private:
    void Tween(float to, float duration);
    engine::Routine DelayHideRoutine(float delay);

    bool m_rootActive = false;
    float m_from = 0;
    float m_to = 0;
    float m_tweenStart = 0;
    float m_tweenLength = 0;
    engine::RoutineId m_delayedHide{};
    engine::DrawList m_scratch;
};
