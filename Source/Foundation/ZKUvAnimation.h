#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Material.h"
#include "engine/Math.h"

#include <array>
#include <memory>
#include <string>

namespace engine
{
class MeshDrawer;
class Renderer;
}

// Scrolls one named texture of its renderer's material at a constant rate in
// scaled time; the offset grows without bound.
class ZKAnimatedUVs final : public engine::Component
{
public:
    int materialIndex = 0; // the renderer has one material: others are not animated
    engine::Vector2 uvAnimationRate{1.0f, 0.0f};
    std::string textureName = engine::Material::MainTexture;

    engine::Vector2 GetOffset() const { return m_offset; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Vector2 m_offset;
    engine::Renderer* m_renderer = nullptr;
};

// Scrolls the main texture of a material handed to it, endlessly or once
// across the texture, then it switches itself off.
class ZKUvAnimation final : public engine::Component
{
public:
    float m_fScrollSpeedX = 1.0f;
    float m_fScrollSpeedY = 0.0f;
    float m_fTilingX = 1.0f;
    float m_fTilingY = 1.0f;
    float m_fOffsetX = 0.0f;
    float m_fOffsetY = 0.0f;
    bool m_bRepeat = true;

    void SetMaterial(std::shared_ptr<engine::Material> material);

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    engine::Vector2 m_restore;
    engine::Vector2 m_progress;
    std::shared_ptr<engine::Material> m_material;
};

// Replaces the mesh of its mesh holder, once at start, by a quad with the
// four corners and texture coordinates set in the editor.
class ZKUVMapping final : public engine::Component
{
public:
    engine::Handle<engine::MeshDrawer> m_MeshFilter;
    std::array<engine::Vector2, 4> m_UVContainer{};
    std::array<engine::Vector3, 4> m_VertexContainer{};

protected:
    void Start() override;
};
