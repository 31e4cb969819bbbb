#pragma once

#include "engine/Component.h"
#include "engine/Skeleton.h"
#include "engine/SkeletonRenderer.h"

#include <memory>

class ZKCharacterAnimator;

// A part's skeleton, its renderer, and the bridge that poses it from the
// part's animator while the bridge is enabled.
class ZKCharacterSkeleton final : public engine::Component
{
public:
    void SetData(std::shared_ptr<const engine::SkeletonData> data);
    engine::Skeleton* GetSkeleton() { return m_skeleton.get(); }
    const engine::Skeleton* GetSkeleton() const { return m_skeleton.get(); }

    void SetBridgeEnabled(bool enabled) { m_bridge = enabled; }
    bool IsBridgeEnabled() const { return m_bridge; }
    // Poses the skeleton from the animator now (the bridge does it every late update).
    void Pose();

    int GetSortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    int Draw(engine::ui::SpriteSource& sprites, engine::DrawList& list,
             const engine::SkeletonRenderer::Placement& placement);
    const engine::SkeletonRenderer& GetRenderer() const { return m_renderer; }

    void LateUpdate() override;

private:
    std::unique_ptr<engine::Skeleton> m_skeleton;
    engine::SkeletonRenderer m_renderer;
    bool m_bridge = false;
    int m_sortingOrder = 0;
};
