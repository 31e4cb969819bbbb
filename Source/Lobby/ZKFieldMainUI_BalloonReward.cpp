/*
 * Shows the free reward balloon and carries a tap from press to goodbye. The press on the hit
 * object stores its x, the click takes it into Tap, and the service's reply comes back in
 * OnReward, which flies the goods, pushes the balloon and refreshes it. Step polls the state for a
 * balloon that has become available or used up. While m_leaveTimer runs, the goodbye look-alike is
 * on screen and Refresh is held back, so that the real balloon does not appear beside it.
 */
#include "ZKFieldMainUI_BalloonReward.h"

#include "ZKLobbyServices.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/ClipAnimation.h"
#include "engine/ui/UIInput.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr float kRefreshSeconds = 0.5f;

void SetShown(const engine::Handle<engine::Object>& handle, bool shown)
{
    // Acts only on a change, so the repeated refresh does not set the same state again and again.
    if (engine::Object* o = handle.Get(); o && o->IsActiveSelf() != shown)
        o->SetActive(shown);
}

class BalloonPress final : public engine::Component, public engine::ui::PointerHandler
{
public:
    engine::Handle<ZKFieldMainUI_BalloonReward> balloon;

    void OnPressAt(engine::Vector3 worldPoint) override
    {
        if (ZKFieldMainUI_BalloonReward* b = balloon.Get())
            b->NotePress(worldPoint);
    }
};
} // namespace

void ZKFieldMainUI_BalloonReward::ListenForPresses(engine::Object& hit, ZKFieldMainUI_BalloonReward& balloon)
{
    hit.AddComponent<BalloonPress>()->balloon = &balloon;
}

void ZKFieldMainUI_BalloonReward::Awake()
{
    // Hidden at first, so that the first Refresh with a reward counts as an appearance and plays
    // the greeting.
    SetShown(m_RootObject, false);
    SetShown(m_ByeByeObject, false);
}

void ZKFieldMainUI_BalloonReward::OnEnable()
{
    // Zero makes the next Step refresh at once and start a new period.
    m_repeat = 0;
    if (m_leaveTimer <= 0)
        Refresh();
}

void ZKFieldMainUI_BalloonReward::UpdateUIState()
{
    if (m_leaveTimer <= 0)
        Refresh();
}

void ZKFieldMainUI_BalloonReward::PlayShow()
{
    const engine::Object* root = m_RootObject.Get();
    if (!root || !root->IsActiveSelf())
        return;
    PlayHi();
    ApplySkin();
}

void ZKFieldMainUI_BalloonReward::PlayHi()
{
    ++m_hiCount;
    if (engine::ui::ClipAnimation* animation = m_ByeByeAnim.Get())
    {
        animation->Play(m_HiClip);
        // Takes the clip's first pose now, since Refresh shows the root right after this.
        animation->Sample(0);
    }
}

void ZKFieldMainUI_BalloonReward::PlayByeBye(bool chocolate)
{
    engine::ui::ClipAnimation* animation = m_ByeByeAnim.Get();
    // The extra 0.1 s keeps the timer above zero even without an animation, so Step still gets to
    // hide the look-alike. A 1.2 s clip gives a leave of 1.3 s.
    m_leaveTimer = (animation ? animation->GetLength(m_ByeByeClip) : 0) + 0.1f;
    if (engine::Object* look = m_ByeByeObject.Get())
    {
        // It leaves from where the last push left the balloon.
        if (const engine::Object* root = m_RootObject.Get())
            look->GetTransform().SetLocalPosition(root->GetTransform().GetLocalPosition());
        SetShown(m_ByeByeChocoGroup, chocolate);
        SetShown(m_ByeByeGoldGroup, !chocolate);
        SetShown(m_ByeByeObject, true);
    }
    if (animation)
    {
        animation->Play(m_ByeByeClip);
        animation->Sample(0);
    }
}

void ZKFieldMainUI_BalloonReward::Refresh()
{
    const ZKLobbyState* state = ZKLobbyServices::Get().State;
    const engine::Object* root = m_RootObject.Get();
    const bool wasShown = root && root->IsActiveSelf();
    const bool can = state && state->CanGetBalloonReward();
    if (!wasShown && can)
    {
        PlayHi();
        ApplySkin();
    }
    SetShown(m_RootObject, can);
}

void ZKFieldMainUI_BalloonReward::ApplySkin()
{
    const ZKLobbyState* state = ZKLobbyServices::Get().State;
    const bool chocolate = state && state->BalloonRewardKind() == 0;
    SetShown(m_ChocoGroup, chocolate);
    SetShown(m_GoldGroup, !chocolate);
    SetShown(m_ChocoGroupBox, chocolate);
    SetShown(m_GoldGroupBox, !chocolate);
}

void ZKFieldMainUI_BalloonReward::OnClickEnter()
{
    // Each press is heard once: a later tap made by code has no touch.
    const std::optional<float> press = std::exchange(m_pressX, std::nullopt);
    Tap(press ? &*press : nullptr);
}

void ZKFieldMainUI_BalloonReward::Tap(const float* touchX)
{
    ZKLobbyServices& s = ZKLobbyServices::Get();
    if (!s.State || !s.State->CanGetBalloonReward() || !s.GetBalloonReward)
        return;
    // Copied by value: touchX points at a local of OnClickEnter, which is gone if the reply comes
    // later.
    const bool hasTouch = touchX != nullptr;
    const float x = hasTouch ? *touchX : 0.0f;
    s.GetBalloonReward(
        [self = engine::Handle<ZKFieldMainUI_BalloonReward>(this), hasTouch, x](bool ok, int32_t choco,
                                                                                int32_t gold)
        {
            if (ZKFieldMainUI_BalloonReward* balloon = self.Get())
                balloon->OnReward(ok, choco, gold, hasTouch, x);
        });
}

void ZKFieldMainUI_BalloonReward::OnReward(bool ok, int32_t chocolate, int32_t gold, bool hasTouch,
                                           float touchX)
{
    ZKLobbyServices& s = ZKLobbyServices::Get();
    if (ok && s.FlyGoods)
    {
        const engine::Object* from = m_Balloon.Get();
        // Only one kind flies, and chocolate wins: a reply of 2 chocolate and 50 gold sends just
        // the chocolate.
        s.FlyGoods(from ? from->GetTransform().GetPosition() : GetObject().GetTransform().GetPosition(),
                   chocolate < 1 ? gold : 0, chocolate < 1 ? 0 : chocolate, 0, nullptr);
    }
    // Pushed away from the finger, never further than the limit; the whole
    // group goes so that the string stays under the body.
    if (engine::Object* group = m_RootObject.Get(); group && hasTouch)
    {
        engine::Vector3 local = group->GetTransform().GetLocalPosition();
        // With the default factors of 50 and 60, a touch to the right of the group moves it from 0
        // to -50, and a second one stops at -60.
        const float offset = group->GetTransform().GetPosition().x < touchX ? -m_ShakeFactor : m_ShakeFactor;
        local.x = std::clamp(local.x + offset, -m_MaxShakeFactor, m_MaxShakeFactor);
        group->GetTransform().SetLocalPosition(local);
    }
    // Has to come before PlayByeBye: this hides the used-up balloon, and once the leave timer is
    // set it would be skipped, leaving both balloons on screen.
    if (m_leaveTimer <= 0)
        Refresh();
    if (s.State && !s.State->CanGetBalloonReward())
        PlayByeBye(chocolate >= 1);
}

void ZKFieldMainUI_BalloonReward::Step(float deltaSeconds)
{
    // The leave is counted down first, so a refresh due in the same frame can already bring the
    // balloon back.
    if (m_leaveTimer > 0 && (m_leaveTimer -= deltaSeconds) <= 0)
        SetShown(m_ByeByeObject, false);
    if ((m_repeat -= deltaSeconds) <= 0)
    {
        // Set, not added to, so a long frame gives one refresh and not several.
        m_repeat = kRefreshSeconds;
        UpdateUIState();
    }
}

void ZKFieldMainUI_BalloonReward::Update()
{
    Step(static_cast<float>(GetWorld().GetClock().GetDeltaTime()));
}
