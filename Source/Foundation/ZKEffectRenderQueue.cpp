/*
 * Ties the render queue of an effect's materials to that of a UI widget: one above, one below or
 * level, plus an offset. Step finds the widget, collects the renderers if that has not been done,
 * and from then on follows the widget's draw call, writing to the materials when the derived queue
 * changes. While there is no draw call the particle renderers are switched off. Renderers are kept
 * as handles and resolved at each use, and those that resolve to null are skipped.
 */
#include "ZKEffectRenderQueue.h"

#include "ZKEffectSorting.h"
#include "ZKSceneObjectUtil.h"

#include "engine/ParticleSystem.h"

namespace
{
// The name an instance of the engine's built-in material gets: its queue is
// the engine's, not the effect's.
const std::string DefaultInstance = std::string(engine::Material::DefaultName) + " (Instance)";

template <class T> std::vector<engine::Handle<T>> Handles(const std::vector<T*>& from)
{
    return {from.begin(), from.end()};
}
} // namespace

// Takes effect at once through Step. With a null target, Step looks for a widget among the parents
// instead.
void ZKEffectRenderQueue::SetTarget(engine::ui::Widget* target)
{
    m_Target = target;
    Step();
}

void ZKEffectRenderQueue::RecalcRenderQueue()
{
    // Forgetting the last queue makes the next Step that finds a draw call write again, for any
    // queue other than 0.
    m_lastQueue = 0;
    m_sortingOrder = 0;
}

void ZKEffectRenderQueue::SetSkinMaterial(std::shared_ptr<engine::Material> material)
{
    m_skinMaterial = std::move(material);
    for (const auto& h : m_skinned)
        if (engine::SkinnedMeshRenderer* r = h.Get())
            r->SetSharedMaterial(m_skinMaterial);
}

void ZKEffectRenderQueue::AddSkinMeshRenderer(engine::SkinnedMeshRenderer* renderer)
{
    m_skinned.emplace_back(renderer);
}

// Can be called again to rebuild the three lists. Skinned renderers are not collected here; they
// come in through AddSkinMeshRenderer.
void ZKEffectRenderQueue::InitRenderer()
{
    std::vector<engine::ParticleSystem*> systems;
    std::vector<engine::MeshRenderer*> meshes;
    std::vector<engine::LineRenderer*> lines;
    ZKSceneObjectUtil::CollectComponentsInChildren(&GetObject(), systems);
    ZKSceneObjectUtil::CollectComponentsInChildren(&GetObject(), meshes);
    ZKSceneObjectUtil::CollectComponentsInChildren(&GetObject(), lines);
    m_meshRenderers = Handles(meshes);
    m_lineRenderers = Handles(lines);
    // The other two lists are replaced whole, but this one is appended to and must be emptied
    // first.
    m_particleRenderers.clear();
    m_particlesVisible = false;
    for (engine::ParticleSystem* ps : systems)
    {
        auto* r = ps->GetObject().GetComponent<engine::ParticleSystemRenderer>();
        if (!r)
            continue; // a system without a renderer shows nothing to order
        m_particleRenderers.emplace_back(r);
        // The flag starts from the renderers' real state, true if at least one is enabled, because
        // SetParticlesVisible compares against it.
        if (r->IsEnabled())
            m_particlesVisible = true;
    }
    m_initialised = true;
}

void ZKEffectRenderQueue::Step()
{
    if (!m_Target && GetObject().GetParent())
        m_Target = GetObject().GetComponentInParent<engine::ui::Widget>();
    engine::ui::Widget* target = m_Target.Get();
    if (!target)
        return;
    if (!m_initialised && m_particleRenderers.empty() && m_meshRenderers.empty() && m_lineRenderers.empty())
    {
        // Collecting takes up this whole call; the first queue is written by a later Step.
        InitRenderer();
        return;
    }
    const engine::ui::DrawCall* call = target->GetDrawCall();
    if (!call)
    {
        SetParticlesVisible(false);
        return;
    }
    SetParticlesVisible(true);
    // A type outside the three sits level with the widget.
    const int32_t step = m_type == ZKEffectRenderQueueType::FRONT  ? 1
                         : m_type == ZKEffectRenderQueueType::BACK ? -1
                                                                   : 0;
    // With a draw call at 3000, FRONT and an offset of 5, 3001 is remembered and compared, and
    // 3006 is written.
    const int32_t queue = call->renderQueue + step;
    m_sortingOrder = call->sortingOrder;
    if (queue == m_lastQueue)
        return;
    m_lastQueue = queue;
    WriteQueue(queue + m_QueueOffset);
}

void ZKEffectRenderQueue::SetParticlesVisible(bool visible)
{
    // Step calls this each time it has a target and renderers, so they are touched only when the
    // state flips.
    if (visible == m_particlesVisible)
        return;
    m_particlesVisible = visible;
    for (const auto& h : m_particleRenderers)
        if (engine::Renderer* r = h.Get())
            r->SetEnabled(visible);
}

void ZKEffectRenderQueue::WriteQueue(int32_t queue)
{
    // Particle materials that are instances of the engine's default keep their own queue.
    for (const auto& h : m_particleRenderers)
        if (engine::Renderer* r = h.Get())
            if (engine::Material* m = r->GetMaterial(); m && m->name != DefaultInstance)
                m->renderQueue = queue;
    // The shared skin material needs one write for all skinned renderers; without it, the loop
    // below writes each renderer's own material.
    if (m_skinMaterial)
        m_skinMaterial->renderQueue = queue;
    for (const auto& h : m_skinned)
        if (engine::SkinnedMeshRenderer* r = h.Get())
        {
            r->SetSortingOrder(m_sortingOrder);
            if (!m_skinMaterial)
                if (engine::Material* m = r->GetMaterial())
                    m->renderQueue = queue;
        }
    auto write = [queue](engine::Renderer* r)
    {
        // Covers both a renderer that is gone and one without a material.
        if (engine::Material* m = r ? r->GetMaterial() : nullptr)
            m->renderQueue = queue;
    };
    for (const auto& h : m_meshRenderers)
        write(h.Get());
    for (const auto& h : m_lineRenderers)
        write(h.Get());
}

bool ZKEffectRenderQueue::SetField(std::string_view name, std::string_view value)
{
    int32_t v = 0;
    // The value must parse as an integer before the name is looked at, so a bad value and an
    // unknown name both return false.
    if (!ZKEffectSorting::ReadInt(value, v))
        return false;
    if (name == "m_type")
    {
        // The number is not checked against the enum; Step treats an unlisted one as level with
        // the widget.
        m_type = static_cast<ZKEffectRenderQueueType>(v);
        return true;
    }
    if (name == "m_QueueOffset")
    {
        m_QueueOffset = v;
        return true;
    }
    return false;
}
