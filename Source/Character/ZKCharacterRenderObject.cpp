/*
 * Gives one shown part a single front: order, skin, colour and smile calls go to sibling
 * components, and drawing goes through the skeleton component. The methods that need a sibling run
 * the lookup first, directly or through GetSkeleton, so they also work before Awake. Where a
 * sibling is missing, the call does nothing or gives back null or zero.
 */
#include "ZKCharacterRenderObject.h"

#include "MwInGameCharacterActionController.h"
#include "ZKCharacterAnimator.h"
#include "ZKCharacterRenderSkinChanger.h"
#include "ZKCharacterSkeleton.h"

#include "engine/Object.h"

// Looks the siblings up once, even when it finds none: a component added after the first call
// stays unseen, so the part must be complete by then.
void ZKCharacterRenderObject::Initialize()
{
    if (m_initialized)
        return;
    engine::Object& o = GetObject();
    m_animator = o.GetComponent<ZKCharacterAnimator>();
    m_skeleton = o.GetComponent<ZKCharacterSkeleton>();
    m_skinChanger = o.GetComponent<ZKCharacterRenderSkinChanger>();
    m_actions = o.GetComponent<MwInGameCharacterActionController>();
    m_initialized = true;
}

ZKCharacterAnimator* ZKCharacterRenderObject::CharacterAnimator()
{
    Initialize();
    return m_animator;
}

ZKCharacterSkeleton* ZKCharacterRenderObject::GetSkeleton()
{
    Initialize();
    return m_skeleton;
}

void ZKCharacterRenderObject::SetSotringOrder(int order)
{
    if (ZKCharacterSkeleton* skeleton = GetSkeleton())
        skeleton->SetSortingOrder(order);
}

int ZKCharacterRenderObject::GetSortingOrder()
{
    const ZKCharacterSkeleton* skeleton = GetSkeleton();
    return skeleton ? skeleton->GetSortingOrder() : 0;
}

void ZKCharacterRenderObject::SetEnableMecanim(bool enabled)
{
    if (ZKCharacterSkeleton* skeleton = GetSkeleton())
        skeleton->SetBridgeEnabled(enabled);
}

void ZKCharacterRenderObject::SetSkin(ZKAvatarSkinType type)
{
    Initialize();
    if (m_skinChanger)
        m_skinChanger->SetSkin(type);
}

// Stores the fill for Draw to put into each placement. The first test is for the component, the
// second for the skeleton it holds, which is null until SetData. A stored fill stays until another
// call replaces it.
void ZKCharacterRenderObject::SetColor(engine::Color color, float fillPhase)
{
    ZKCharacterSkeleton* skeleton = GetSkeleton();
    if (!skeleton || !skeleton->GetSkeleton())
        return;
    m_hasFill = true;
    m_fillColor = color;
    m_fillPhase = fillPhase;
}

void ZKCharacterRenderObject::PlaySmile()
{
    Initialize();
    if (m_actions)
        m_actions->PlaySmile();
}

int ZKCharacterRenderObject::Draw(engine::ui::SpriteSource& sprites, engine::DrawList& list, engine::Vector2 origin,
                                  float scale)
{
    ZKCharacterSkeleton* skeleton = GetSkeleton();
    if (!skeleton)
        return 0;
    engine::SkeletonRenderer::Placement placement;
    placement.origin = origin;
    placement.scale = scale;
    if (m_hasFill)
    {
        placement.fillColor = m_fillColor;
        placement.fillPhase = m_fillPhase;
    }
    return skeleton->Draw(sprites, list, placement);
}
