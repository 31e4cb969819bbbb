/*
 * Runs texture scrolling and quad building as components in a small engine world, advanced in
 * frames of fixed length. Each test sets a component's fields before running frames, because the
 * first frame already uses them. Results are read back from the material or mesh the component
 * writes to, and partly from its own state. The fixture makes its world current, then connects the
 * foundation layer, and disconnects it at the end.
 */
#include "ZKFoundationStartup.h"
#include "ZKUvAnimation.h"

#include "engine/MeshRenderer.h"
#include "engine/Renderer.h"
#include "engine/World.h"

#include <gtest/gtest.h>

namespace
{
class ZKUvAnimationTest : public ::testing::Test
{
protected:
    ZKUvAnimationTest()
    {
        world.MakeCurrent();
        ZKFoundationStartup::Connect();
    }
    // A destructor's body runs before the members are destroyed, so the world still exists while
    // the foundation disconnects.
    ~ZKUvAnimationTest() override { ZKFoundationStartup::Disconnect(); }
    void Frames(int n, double dt)
    {
        for (int i = 0; i < n; ++i)
            world.RunFrame(dt);
    }
    engine::World world;
};

TEST_F(ZKUvAnimationTest, AnimatedUVsScrollTheRenderersOwnTextureInScaledTime)
{
    engine::Object* o = world.CreateObject("water");
    auto shared = std::make_shared<engine::Material>();
    auto* renderer = o->AddComponent<engine::Renderer>();
    renderer->SetSharedMaterial(shared);
    auto* uv = o->AddComponent<ZKAnimatedUVs>();
    uv->textureName = "_Ripples";
    // Ten frames of 0.25 s make 2.5 s, hence an offset of 2.5 at one width a second.
    Frames(10, 0.25);
    EXPECT_NEAR(uv->GetOffset().x, 2.5f, 1e-4f) << "one width a second, never wrapped";
    EXPECT_NEAR(renderer->GetMaterial()->GetTexture("_Ripples").offset.x, 2.5f, 1e-4f);
    // The scroll is written to the renderer's own material, so other users of the shared one do
    // not move with it.
    EXPECT_EQ(shared->GetTexture("_Ripples").offset.x, 0.0f) << "the shared material is untouched";
    world.GetClock().SetTimeScale(0.0f);
    Frames(10, 0.25);
    EXPECT_NEAR(uv->GetOffset().x, 2.5f, 1e-4f) << "paused, it stands still";

    // Without a renderer it does nothing.
    auto* bare = world.CreateObject("bare")->AddComponent<ZKAnimatedUVs>();
    // The scale goes back to 1 first; at 0 the offset would stay at zero whether or not a renderer
    // was there.
    world.GetClock().SetTimeScale(1.0f);
    Frames(4, 0.25);
    EXPECT_EQ(bare->GetOffset().x, 0.0f);
}

TEST_F(ZKUvAnimationTest, OnePassScrollsAcrossTheTextureThenStops)
{
    struct Case
    {
        const char* what;
        bool repeat;
        float speed;
        float tiling;
        bool enabledAfter;
        float offsetAfter; // the main texture's offset after 11 frames of 0.25 s
    };
    const Case cases[] = {
        // Offset 2.75, shown as its fraction.
        {"endless", true, 1.0f, 1.0f, true, 0.75f},
        // The pass ends when its progress passes 1: the offset restores to 1 - 0 = 1, shown as 0.
        {"one pass", false, 1.0f, 1.0f, false, 0.0f},
        // Tiling 0.5: progress starts at 0.5, restore offset 0.5.
        {"one pass over a half tile", false, 1.0f, 0.5f, false, 0.5f},
        // Backwards: the offset's fraction stays negative.
        {"endless backwards", true, -0.5f, 1.0f, true, -0.375f},
    };
    // Objects of earlier cases stay in the world and run on during later ones; a material per case
    // keeps their results apart.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto material = std::make_shared<engine::Material>();
        auto* anim = world.CreateObject(c.what)->AddComponent<ZKUvAnimation>();
        anim->m_bRepeat = c.repeat;
        anim->m_fScrollSpeedX = c.speed;
        anim->m_fTilingX = c.tiling;
        // The tiling has to be set before this call, which writes it to the material at once: the
        // scale is checked before any frame runs.
        anim->SetMaterial(material);
        EXPECT_EQ(material->GetTexture(engine::Material::MainTexture).scale.x, c.tiling);
        // Eleven frames make 2.75 s, longer than either single pass lasts. Backwards at half speed
        // that is -1.375, shown as -0.375.
        Frames(11, 0.25);
        EXPECT_EQ(anim->IsEnabled(), c.enabledAfter);
        EXPECT_NEAR(material->GetTexture(engine::Material::MainTexture).offset.x, c.offsetAfter, 1e-4f);
    }
}

TEST_F(ZKUvAnimationTest, WithoutAMaterialNothingMoves)
{
    auto* anim = world.CreateObject("idle")->AddComponent<ZKUvAnimation>();
    Frames(5, 0.25);
    EXPECT_EQ(anim->m_fOffsetX, 0.0f);
    // A missing material does not switch the component off, unlike a finished pass.
    EXPECT_TRUE(anim->IsEnabled());
}
} // namespace

namespace
{
TEST_F(ZKUvAnimationTest, UVMappingGivesItsHolderTheEditorsQuadAtStart)
{
    engine::Object* o = world.CreateObject("banner");
    auto* mesh = o->AddComponent<engine::MeshRenderer>();
    auto* mapping = o->AddComponent<ZKUVMapping>();
    mapping->m_MeshFilter = mesh;
    // Corners go lower left, lower right, upper left, upper right, and both lists must keep that
    // order so each corner gets its own texture coordinate.
    mapping->m_UVContainer = {{{0.1f, 0.2f}, {0.9f, 0.2f}, {0.1f, 0.8f}, {0.9f, 0.8f}}};
    mapping->m_VertexContainer = {{{-2, -1, 0}, {2, -1, 0}, {-2, 1, 0}, {2, 1, 0}}};
    Frames(1, 0.1);
    ASSERT_EQ(mesh->mesh.positions.size(), 4u);
    EXPECT_EQ(mesh->mesh.positions[1].x, 2.0f);
    EXPECT_EQ(mesh->mesh.uvs[2].y, 0.8f);
    ASSERT_EQ(mesh->mesh.indices.size(), 6u) << "two triangles";
    for (int i : mesh->mesh.indices)
        EXPECT_LT(i, 4);

    // Emptying the mesh makes a second build visible: it would bring the four corners back.
    mesh->mesh.positions.clear();
    Frames(3, 0.1);
    EXPECT_TRUE(mesh->mesh.positions.empty()) << "the quad is built once, at start";

    // The defaults: every corner at the origin, and a missing holder is no fault.
    auto* plain = world.CreateObject("plain")->AddComponent<engine::MeshRenderer>();
    // The mapping sits on a different object from the renderer, so the quad must reach it through
    // m_MeshFilter.
    world.CreateObject("plainMapping")->AddComponent<ZKUVMapping>()->m_MeshFilter = plain;
    world.CreateObject("orphan")->AddComponent<ZKUVMapping>();
    Frames(1, 0.1);
    ASSERT_EQ(plain->mesh.positions.size(), 4u);
    // A sum of squares is zero only when all three coordinates are.
    for (const engine::Vector3& p : plain->mesh.positions)
        EXPECT_EQ(p.x * p.x + p.y * p.y + p.z * p.z, 0.0f);
}
} // namespace
