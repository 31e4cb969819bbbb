#pragma once

#include "ZKIPopupBlur.h"

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

#include <string>

namespace engine
{
class Object;
class TemplateLibrary;
} // namespace engine
class ZKUIGlobalCommonAutoHide;

// The blurred picture behind open popups: while on, what the frame drew
// before the UI is drawn again softened (copies shifted around a ring,
// averaged) under a light veil, so the popup stands out from the field or
// the board behind it. The popup manager switches it through ZKIPopupBlur.
// Its object also carries what must stand over every scene: the fade a scene
// replays as it starts, and the game's one short notice (the toast).
class ZKUICharacterRenderBlur final : public engine::Component, public ZKIPopupBlur
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Common/UICharacterRenderBlur";
    // Over every popup the opener stacks, under the error box.
    static constexpr int PanelDepth = 1900;
    // The built-in template, unless a template file already stands at its path.
    static void RegisterTemplate(engine::TemplateLibrary& templates);
    // A copy of the template; none when it is missing.
    static ZKUICharacterRenderBlur* CreateInstance();

    // Editor fields.
    float m_InitDurationTime = 0.3f;
    // How far the copies are shifted at full blur, in screen units.
    float m_BlurRadius = 7.0f;
    engine::Handle<engine::Object> m_RootObject;
    engine::Handle<engine::Object> m_BlurBGFadeAnimObject;
    engine::Handle<ZKUIGlobalCommonAutoHide> m_GlobalAutoHide;

    void PlayBlurOnDirect(bool keepFarPlane) override;
    void PlayBlurOffDirect(float duration) override;
    void BlurOffImmediate() override;

    // Replays the fade from its start.
    void PlayBGFade();
    bool IsShowCommonAutoHide() const;
    void ShowCommonAutoHide(const std::string& text, float x, float y);

    bool GetActiveRootObject() const;
    void SetActiveRootObject(bool active);
    bool IsFadingOff() const { return m_delayedHide != engine::RoutineId{}; }
    // 0 none .. 1 full, following the tweens.
    float GetAmount() const;

    // Redraws the commands [0, end) of the list softened by the current
    // amount, after them; nothing while off.
    void Draw(engine::DrawList& list);
    // The commands [first, end) of from, shifted and faded by alpha, onto into.
    static void AppendShifted(const engine::DrawList& from, size_t first, size_t end, engine::DrawList& into,
                              engine::Vector2 offset, float alpha);

protected:
    void Awake() override;

private:
    void Tween(float to, float duration);
    engine::Routine DelayHideRoutine(float delay);

    float m_from = 0;
    float m_to = 0;
    float m_tweenStart = 0;
    float m_tweenLength = 0;
    engine::RoutineId m_delayedHide{};
    engine::DrawList m_scratch;
};
