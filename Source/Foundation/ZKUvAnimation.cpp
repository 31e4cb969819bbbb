/*
 * Three components that change how a texture lies on a surface. Two add speed times delta time to
 * an offset each frame and write it to a material; the third builds a quad once at start. The
 * material scroller needs SetMaterial before Start, which derives its one-pass progress and end
 * offsets from the tiling.
 */
#include "ZKUvAnimation.h"

#include "ZKTimeUtil.h"

#include "engine/Object.h"
#include "engine/MeshRenderer.h"
#include "engine/Renderer.h"

#include <cmath>

namespace
{
// The value minus its integer part (toward zero), brought into 0..1.
float Fraction01(float v)
{
    // For example 2.25 gives 0.25, -0.25 gives 0.75, and a whole number gives 0.
    const float f = v - std::trunc(v);
    return f < 0.0f ? f + 1.0f : f;
}
} // namespace

void ZKAnimatedUVs::Awake()
{
    m_renderer = GetObject().GetComponent<engine::Renderer>();
}

void ZKAnimatedUVs::Update()
{
    if (!m_renderer)
        return;
    // The offset advances even when the index or a missing material keeps it from being written.
    m_offset = m_offset + uvAnimationRate * ZKTimeUtil::GetDeltaTime();
    if (materialIndex != 0)
        return;
    if (engine::Material* material = m_renderer->GetMaterial())
        material->SetTextureOffset(textureName, m_offset);
}

void ZKUvAnimation::SetMaterial(std::shared_ptr<engine::Material> material)
{
    m_material = std::move(material);
    // The tiling is written only here, so a later change of the tiling fields does not reach the
    // material.
    if (m_material)
        m_material->SetTextureScale(engine::Material::MainTexture, {m_fTilingX, m_fTilingY});
}

void ZKUvAnimation::OnEnable()
{
    m_fOffsetX = 0.0f;
    m_fOffsetY = 0.0f;
}

void ZKUvAnimation::Start()
{
    if (!m_material)
        return;
    // With offset 0 and tiling 0.25, progress starts at 0.25 and the end offset is 0.75.
    m_progress = {Fraction01(m_fOffsetX + m_fTilingX), Fraction01(m_fOffsetY + m_fTilingY)};
    m_restore = {1.0f - Fraction01(m_fTilingX), 1.0f - Fraction01(m_fTilingY)};
}

void ZKUvAnimation::Update()
{
    if (!m_material)
        return;
    // The scaled delta times the time scale once more, as the scroll was tuned.
    const float dt = ZKTimeUtil::GetDeltaTime() * ZKTimeUtil::GetTimeScale();
    const float stepX = dt * m_fScrollSpeedX;
    const float stepY = dt * m_fScrollSpeedY;
    m_fOffsetX += stepX;
    m_fOffsetY += stepY;
    if (!m_bRepeat)
    {
        m_progress.x += stepX;
        // Exactly 0 or 1 still counts as inside. Either axis leaving the range ends the scroll.
        if (m_progress.x < 0.0f || m_progress.x > 1.0f)
        {
            m_fOffsetX = m_restore.x;
            SetEnabled(false);
        }
        m_progress.y += stepY;
        if (m_progress.y < 0.0f || m_progress.y > 1.0f)
        {
            m_fOffsetY = m_restore.y;
            SetEnabled(false);
        }
    }
    // This also runs in the frame that disables the component, so the end offset is shown. The
    // sign is kept: -1.25 is written as -0.25, and an end offset of 1 as 0.
    m_material->SetTextureOffset(engine::Material::MainTexture,
                                 {m_fOffsetX - std::trunc(m_fOffsetX), m_fOffsetY - std::trunc(m_fOffsetY)});
}

void ZKUVMapping::Start()
{
    engine::MeshDrawer* holder = m_MeshFilter.Get();
    if (!holder)
        return;
    engine::Mesh quad = engine::MakeQuadMesh();
    quad.uvs.assign(m_UVContainer.begin(), m_UVContainer.end());
    quad.positions.assign(m_VertexContainer.begin(), m_VertexContainer.end());
    holder->mesh = std::move(quad);
}
