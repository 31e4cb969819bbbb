/*
 * Watches the screen size each frame and, when it differs from the last one seen, hands a reduced
 * resolution of the same shape to the apply callback. The frame after a change only records the
 * size that resulted.
 */
#include "ZKResolutionChanger.h"

#include "ZKAppContext.h"
#include "ZKAppEnvironment.h"

#include "engine/World.h"

namespace
{
ZKResolutionChanger* s_instance = nullptr;
}

// A later call returns the existing instance and ignores its arguments.
ZKResolutionChanger* ZKResolutionChanger::Create(engine::World& world, bool largeGraphicsMemory)
{
    if (s_instance)
        return s_instance;
    engine::Object* object = world.CreateObject("ResolutionChanger");
    object->SetKeepAlive();
    s_instance = object->AddComponent<ZKResolutionChanger>();
    s_instance->m_enabled = !largeGraphicsMemory;
    s_instance->m_screen = []
    {
        const engine::Platform* p = ZKAppContext::Get().Platform;
        return p ? p->GetWindowSize() : engine::PixelSize{};
    };
    return s_instance;
}

ZKResolutionChanger* ZKResolutionChanger::Instance()
{
    return s_instance;
}

void ZKResolutionChanger::OnDestroy()
{
    if (s_instance == this)
        s_instance = nullptr;
}

engine::PixelSize ZKResolutionChanger::TargetFor(engine::PixelSize screen)
{
    const int refW = ZKAppEnvironment::GetReferenceWidth();
    const int refH = ZKAppEnvironment::GetReferenceHeight();
    if (screen.width <= 0 || screen.height <= 0)
        return {refW, refH};
    // Comparing cross products avoids division, and long long keeps them from overflowing int.
    // With a 1000 x 500 reference and a 3000 x 1000 screen, 1500000 exceeds 1000000, so the screen
    // is wider: the height is 500 and the width 500 / 1000 * 3000 = 1500.
    const long long wide = static_cast<long long>(screen.width) * refH;
    const long long tall = static_cast<long long>(refW) * screen.height;
    if (wide > tall)
        return {static_cast<int>(static_cast<double>(refH) / screen.height * screen.width), refH};
    if (wide < tall)
        return {refW, static_cast<int>(static_cast<double>(refW) / screen.width * screen.height)};
    return {refW, refH};
}

void ZKResolutionChanger::Update()
{
    if (!m_enabled || !m_screen)
        return;
    const engine::PixelSize screen = m_screen();
    // The size right after a change is accepted unseen; otherwise the changer would react to its
    // own new resolution and use up its changes.
    if (m_justChanged)
    {
        m_seen = screen;
        m_justChanged = false;
        return;
    }
    if (screen == m_seen || m_changes >= MaxChanges)
        return;
    if (m_apply)
        m_apply(TargetFor(screen), true);
    m_justChanged = true;
    ++m_changes;
}
