/*
 * Colours a widget from the light object's rotation each frame, while a second component waits a
 * random time and then replays the tween. The two run independently: the replay timer goes on
 * while the light is off, and stopping the timer leaves the light as it was.
 */
#include "UIGemVirtualLight.h"

#include "ZKSharedRandom.h"

#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"

void UIGemVirtualLight::Stop()
{
    mLightOn = false;
    ResetTargetWidgetColor();
}

void UIGemVirtualLight::ResetTargetWidgetColor()
{
    if (engine::ui::Widget* w = m_TargetWidget.Get())
        w->SetColor({1, 1, 1, 1});
}

void UIGemVirtualLight::Update()
{
    engine::ui::Widget* w = m_TargetWidget.Get();
    if (!mLightOn || !w)
        return;
    // Each axis of the facing lies in -1..1, so adding 1 and halving fits it to a colour channel:
    // facing straight along z gives (0.5, 0.5, 1).
    const engine::Vector3 f = GetTransform().GetRotation() * engine::Vector3{0, 0, 1};
    w->SetColor({(f.x + 1) * 0.5f, (f.y + 1) * 0.5f, (f.z + 1) * 0.5f, w->GetColor().a});
}

float UIGemVirtualLightController::NextTime() const
{
    // With the default 3.5 and 7, a random 0.5 gives 5.25 seconds.
    return m_RandomMinTime + (m_RandomMaxTime - m_RandomMinTime) * ZKSharedRandom::NextFloat01();
}

void UIGemVirtualLightController::Start()
{
    mTimeLeft = NextTime();
}

void UIGemVirtualLightController::Update()
{
    if (!mRunning)
        return;
    mTimeLeft -= GetWorld().GetClock().GetDeltaTime();
    if (mTimeLeft > 0)
        return;
    // Assigned, not added to the overshoot, so one long frame causes a single replay.
    mTimeLeft = NextTime();
    if (engine::ui::Tween* t = m_Tweener.Get())
    {
        t->PlayForward();
        t->ResetToBeginning();
        t->PlayForward();
    }
}

void UIGemVirtualLightController::Stop()
{
    mRunning = false;
    if (engine::ui::Tween* t = m_Tweener.Get())
    {
        t->ResetToBeginning();
        t->SetEnabled(false);
    }
}

void UIGemVirtualLightController::PlayLight()
{
    if (UIGemVirtualLight* light = m_VirtualLight.Get())
        light->Play();
}

void UIGemVirtualLightController::StopLight()
{
    if (UIGemVirtualLight* light = m_VirtualLight.Get())
        light->Stop();
}
