#pragma once

#include "engine/Component.h"
#include "engine/Material.h"

#include <memory>

namespace engine
{

// Draws its object with a material. Many renderers may share one material;
// GetMaterial gives this renderer its own copy first, so a change stays local.
class Renderer : public Copyable<Renderer>
{
public:
    Renderer() = default;
    Renderer(const Renderer& other);

    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::shared_ptr<Material>& GetSharedMaterial() const { return m_shared; }
    // This renderer's own instance, made from the shared material on first
    // use and named after it with " (Instance)"; null when the renderer has no
    // material at all.
    Material* GetMaterial();
    bool HasOwnMaterial() const { return m_own != nullptr; }

    int GetSortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    // Layers draw in their order before sorting orders count; 0 is the default layer.
    int GetSortingLayerId() const { return m_sortingLayerId; }
    void SetSortingLayerId(int id) { m_sortingLayerId = id; }

private:
    std::shared_ptr<Material> m_shared;
    std::unique_ptr<Material> m_own;
    int m_sortingOrder = 0;
    int m_sortingLayerId = 0;
};

} // namespace engine
