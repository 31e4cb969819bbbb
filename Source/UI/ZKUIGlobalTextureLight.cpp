/*
 * Plays a shine clip again and again with a random wait before each sweep. Update counts
 * m_countdown down while m_running is set, then draws the next wait and plays the clip. Start
 * leaves the light stopped, so sweeps need a Play or StopAndPlay after it.
 */
#include "ZKUIGlobalTextureLight.h"

#include "ZKSharedRandom.h"
#include "ZKTransformUtil.h"
#include "ZKUIClipAnimator.h"
#include "ZKUITemplate.h"

#include "engine/World.h"
#include "engine/ui/Sprite.h"

namespace
{
engine::Handle<ZKUIGlobalTextureLight> s_instance;
} // namespace

ZKUIGlobalTextureLight* ZKUIGlobalTextureLight::CreateInstance()
{
    engine::Object* object = ZKUITemplate::Instantiate(TemplatePath);
    ZKUIGlobalTextureLight* light = object ? object->GetComponent<ZKUIGlobalTextureLight>() : nullptr;
    // A failed creation keeps the earlier light registered.
    if (light)
        s_instance = light;
    return light;
}

ZKUIGlobalTextureLight* ZKUIGlobalTextureLight::Get()
{
    return s_instance.Get();
}

void ZKUIGlobalTextureLight::SetParent(engine::Object* parent)
{
    if (parent)
        ZKTransformUtil::AttachWithLayer(&parent->GetTransform(), &GetTransform());
}

void ZKUIGlobalTextureLight::DrawCountdown()
{
    // With the default range of 3.5 to 7 and a random 0.5 the wait is 3.5 + 3.5 * 0.5 = 5.25
    // seconds.
    m_countdown = m_RandomMinTime + (m_RandomMaxTime - m_RandomMinTime) * ZKSharedRandom::NextFloat01();
}

void ZKUIGlobalTextureLight::StopClip()
{
    if (ZKUIClipAnimator* animation = m_Animation.Get())
        animation->Stop();
}

void ZKUIGlobalTextureLight::Start()
{
    if (engine::ui::TextureWidget* widget = m_Widget.Get())
        widget->SetEnabled(false);
    StopClip();
    DrawCountdown();
    m_running = false;
}

// Begins with a full new wait, whereas Play goes on with the countdown as it stands.
void ZKUIGlobalTextureLight::StopAndPlay()
{
    StopClip();
    DrawCountdown();
    m_running = true;
}

void ZKUIGlobalTextureLight::Stop()
{
    StopClip();
    DrawCountdown();
    m_running = false;
}

void ZKUIGlobalTextureLight::Update()
{
    if (!m_running)
        return;
    m_countdown -= GetWorld().GetClock().GetDeltaTime();
    if (m_countdown > 0)
        return;
    // The next wait starts together with this sweep, so the clip's own length is part of it.
    DrawCountdown();
    if (ZKUIClipAnimator* animation = m_Animation.Get())
    {
        // The clip is registered under its name on the first sweep only.
        if (!animation->HasClip(m_ShineClip.name))
            animation->AddClip(m_ShineClip.name, m_ShineClip.length);
        animation->Play(m_ShineClip.name);
    }
}
