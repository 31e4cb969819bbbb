/*
 * Owns a part's skeleton, poses it from the animator on the same object, and draws it as last
 * posed.
 */
#include "ZKCharacterSkeleton.h"

#include "ZKCharacterAnimator.h"

#include "engine/Object.h"

void ZKCharacterSkeleton::SetData(std::shared_ptr<const engine::SkeletonData> data)
{
    // Replaces the whole skeleton, so a pointer taken from GetSkeleton before this call must not
    // be used after it.
    m_skeleton = std::make_unique<engine::Skeleton>(std::move(data));
}

void ZKCharacterSkeleton::Pose()
{
    if (!m_skeleton)
        return;
    if (const auto* animator = GetObject().GetComponent<ZKCharacterAnimator>())
        animator->ApplyTo(*m_skeleton);
    // Comes after the animator, since world transforms are worked out from the local pose.
    m_skeleton->UpdateWorldTransform();
}

void ZKCharacterSkeleton::LateUpdate()
{
    if (m_bridge)
        Pose();
}

int ZKCharacterSkeleton::Draw(engine::ui::SpriteSource& sprites, engine::DrawList& list,
                              const engine::SkeletonRenderer::Placement& placement)
{
    return m_skeleton ? m_renderer.Draw(*m_skeleton, sprites, list, placement) : 0;
}
