/*
 * Lets renderers share a material until one asks for its own, which is then cloned once and
 * reused.
 */
#include "engine/Renderer.h"

namespace engine
{

Renderer::Renderer(const Renderer& other)
    : Copyable<Renderer>(other), m_shared(other.m_shared),
      m_own(other.m_own ? std::make_unique<Material>(*other.m_own) : nullptr),
      m_sortingOrder(other.m_sortingOrder), m_sortingLayerId(other.m_sortingLayerId)
{
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material)
{
    m_shared = std::move(material);
    // Drops the private copy, so pointers from an earlier GetMaterial dangle and the next call
    // clones the new material.
    m_own.reset();
}

Material* Renderer::GetMaterial()
{
    if (!m_own && m_shared)
    {
        m_own = std::make_unique<Material>(*m_shared);
        m_own->name += " (Instance)";
    }
    return m_own.get();
}

} // namespace engine
