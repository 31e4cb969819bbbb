#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <optional>
#include <string>

namespace engine
{
class Object;
namespace ui
{
class ClipAnimation;
}
} // namespace engine

// The balloon over the home tab with a small free reward. A tap collects it
// through the balloon request and pushes it away from the finger; once the
// cycle's collections are used up it waves goodbye until the cool-down ends.
class ZKFieldMainUI_BalloonReward final : public engine::Component
{
public:
    float m_ShakeFactor = 50;
    float m_MaxShakeFactor = 60;
    // Both clips play on m_ByeByeAnim; the leave lasts as long as its clip.
    std::string m_HiClip = "BalloonHi";
    std::string m_ByeByeClip = "BalloonByeBye";
    engine::Handle<engine::ui::ClipAnimation> m_ByeByeAnim;
    engine::Handle<engine::Object> m_Balloon;
    engine::Handle<engine::Object> m_RootObject;
    engine::Handle<engine::Object> m_ChocoGroup;
    engine::Handle<engine::Object> m_GoldGroup;
    engine::Handle<engine::Object> m_ChocoGroupBox;
    engine::Handle<engine::Object> m_GoldGroupBox;
    // What waves goodbye: the root is hidden as soon as the cycle is used up,
    // so the leave clip moves this look-alike, shown while the leave lasts
    // with the skin of the reward just collected.
    engine::Handle<engine::Object> m_ByeByeObject;
    engine::Handle<engine::Object> m_ByeByeChocoGroup;
    engine::Handle<engine::Object> m_ByeByeGoldGroup;

    void UpdateUIState();
    void PlayShow();
    // The tap: pushed away from where the press landed; a tap made by code
    // (no press heard) only collects.
    void OnClickEnter();
    // Where the pointer pressed the balloon, in world space; the balloon's
    // touch listener tells it.
    void NotePress(engine::Vector3 worldPoint) { m_pressX = worldPoint.x; }
    // Listens on the balloon's hit object for the presses a tap starts with.
    static void ListenForPresses(engine::Object& hit, ZKFieldMainUI_BalloonReward& balloon);
    void Tap(const float* touchX);
    bool IsLeaving() const { return m_leaveTimer > 0; }
    int GetHiCount() const { return m_hiCount; }
    // The frame's step: the leave timer and the 0.5 s refresh.
    void Step(float deltaSeconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Refresh();
    void ApplySkin();
    void PlayHi();
    void PlayByeBye(bool chocolate);
    void OnReward(bool ok, int32_t chocolate, int32_t gold, bool hasTouch, float touchX);

    float m_leaveTimer = 0;
    float m_repeat = 0;
    int m_hiCount = 0;
    std::optional<float> m_pressX;
};
