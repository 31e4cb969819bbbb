#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/LineRenderer.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/Renderer.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <memory>
#include <vector>

// Where an effect draws against its widget's draw call.
enum class ZKEffectRenderQueueType : int32_t
{
    FRONT = 0, // one queue in front
    BACK = 1,  // one behind
    SAME = 2,  // level with it
};

// Keeps every material of an effect in front of, behind or level with the
// draw call of a UI widget, and hides the effect's particles while that
// widget is not drawn. Runs after the frame's updates, so it follows the draw
// call the toolkit numbered in the last drawing pass.
class ZKEffectRenderQueue final : public engine::Component
{
public:
    ZKEffectRenderQueueType m_type = ZKEffectRenderQueueType::FRONT;
    engine::Handle<engine::ui::Widget> m_Target;
    int32_t m_QueueOffset = 0;

    // The queue step now.
    void ForceUpdate() { Step(); }
    // A new widget to follow (none allowed), then the queue step.
    void SetTarget(engine::ui::Widget* target);
    // The next step writes the queue again, even if it has not moved.
    void RecalcRenderQueue();
    // The skinned renderers' material, put on each of them as their shared one.
    void SetSkinMaterial(std::shared_ptr<engine::Material> material);
    void AddSkinMeshRenderer(engine::SkinnedMeshRenderer* renderer);
    // Collects the particle, mesh and line renderers of the effect.
    void InitRenderer();

    bool SetField(std::string_view name, std::string_view value) override;

    bool IsInitialised() const { return m_initialised; }
    bool AreParticlesVisible() const { return m_particlesVisible; }
    int32_t GetLastQueue() const { return m_lastQueue; }
    int32_t GetSortingOrder() const { return m_sortingOrder; }

protected:
    void LateUpdate() override { Step(); }

private:
    void Step();
    void SetParticlesVisible(bool visible);
    void WriteQueue(int32_t queue);

    std::shared_ptr<engine::Material> m_skinMaterial;
    std::vector<engine::Handle<engine::SkinnedMeshRenderer>> m_skinned;
    bool m_initialised = false;
    bool m_particlesVisible = true;
    int32_t m_lastQueue = 0;
    int32_t m_sortingOrder = 0;
    std::vector<engine::Handle<engine::Renderer>> m_particleRenderers;
    std::vector<engine::Handle<engine::MeshRenderer>> m_meshRenderers;
    std::vector<engine::Handle<engine::LineRenderer>> m_lineRenderers;
};
