/*
 * Builds a small UI with an effect under a sprite and checks which render queue the effect's
 * materials receive. Data goes round in a loop: a world frame lets the component read its target's
 * draw call, and the drawing pass after it numbers the calls for the next frame. That lag is why
 * most tests run two frames after a change before they look. A second fixture covers the component
 * that switches finished effects off and the ones that set sorting order and layer.
 */
#include "ZKEffectRenderQueue.h"
#include "ZKEffectSorting.h"
#include "ZKEffectAutoDeactive.h"
#include "ZKFoundationStartup.h"

#include "engine/ParticleSystem.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
// Atlas "Mine" is on texture 1, "Other" on 2: pictures on different atlases draw in different calls.
class TwoAtlases final : public ui::SpriteSource
{
public:
    bool FindSprite(std::string_view atlas, std::string_view, ui::SpriteFrame& out) override
    {
        out.texture = atlas == "Mine" ? 1 : atlas == "Other" ? 2 : NoTexture;
        return out.texture != NoTexture;
    }
    TextureId FindTexture(std::string_view) override { return NoTexture; }
};
class NoMetrics final : public ui::TextMetrics
{
public:
    // Only sprites are drawn here, so no text needs a real size.
    Vector2 Measure(std::string_view, std::string_view, int) override { return {}; }
};

constexpr int Untouched = 2000; // every material's queue before the effect writes it

// Each call makes a separate material, so renderers that share the name "fx" still have queues
// that can differ.
std::shared_ptr<Material> MaterialNamed(const std::string& name)
{
    auto m = std::make_shared<Material>();
    m->name = name;
    m->renderQueue = Untouched;
    return m;
}

// A widget in a panel, and an effect under it: two particle systems, a mesh and a line.
class ZKEffectRenderQueueTest : public ::testing::Test
{
protected:
    ZKEffectRenderQueueTest()
    {
        // The world becomes current and the foundation is connected before any component exists.
        // Below that, order matters too: Picture needs the panel, and Particles hangs its objects
        // under the effect.
        world.MakeCurrent();
        ZKFoundationStartup::Connect();
        rootObject = world.CreateObject("UI Root");
        uiRoot = rootObject->AddComponent<ui::UIRoot>();
        panel = world.CreateObject("Panel", rootObject)->AddComponent<ui::Panel>();
        target = Picture("Target", 1);
        // The effect is a child of the target's object, which is how the component can find its
        // target by looking up the tree.
        effect = world.CreateObject("Effect", &target->GetObject());
        queue = effect->AddComponent<ZKEffectRenderQueue>();
        sparks = Particles("Sparks", "fx");
        smoke = Particles("Smoke", "fx");
        mesh = world.CreateObject("Mesh", effect)->AddComponent<MeshRenderer>();
        mesh->SetSharedMaterial(MaterialNamed("fx"));
        // The line hangs under the mesh, not directly under the effect, so it is reached only if
        // renderers are collected at every depth.
        line = world.CreateObject("Line", &mesh->GetObject())->AddComponent<LineRenderer>();
        line->SetSharedMaterial(MaterialNamed("fx"));
    }
    // The body runs before the members are destroyed, so the foundation is disconnected while the
    // world still exists.
    ~ZKEffectRenderQueueTest() override { ZKFoundationStartup::Disconnect(); }

    // A picture in the panel: its draw call is 3000 when it is the only one drawn.
    ui::Sprite* Picture(const std::string& name, int depth, const char* atlas = "Mine")
    {
        auto* s = world.CreateObject(name, &panel->GetObject())->AddComponent<ui::Sprite>();
        s->SetDepth(depth);
        s->SetAtlas(atlas);
        return s;
    }
    ParticleSystemRenderer* Particles(const std::string& name, const std::string& material)
    {
        Object* o = world.CreateObject(name, effect);
        o->AddComponent<ParticleSystem>()->playOnAwake = false;
        auto* r = o->AddComponent<ParticleSystemRenderer>();
        r->SetSharedMaterial(MaterialNamed(material));
        return r;
    }
    // One frame, then the drawing pass that numbers the draw calls the next frame reads.
    void Frame(double dt = 0.1)
    {
        world.RunFrame(dt);
        // The list itself is thrown away; what the tests need is the numbering that the pass
        // leaves behind.
        DrawList list;
        ui::DrawUI(*rootObject, *uiRoot, {}, list, sprites, metrics);
    }
    static int QueueOf(Renderer* r) { return r->GetMaterial()->renderQueue; }
    std::vector<int> Queues() { return {QueueOf(sparks), QueueOf(smoke), QueueOf(mesh), QueueOf(line)}; }
    std::vector<int> All(int q) { return {q, q, q, q}; }

    World world;
    TwoAtlases sprites;
    NoMetrics metrics;
    Object* rootObject = nullptr;
    ui::UIRoot* uiRoot = nullptr;
    ui::Panel* panel = nullptr;
    ui::Sprite* target = nullptr;
    Object* effect = nullptr;
    ZKEffectRenderQueue* queue = nullptr;
    ParticleSystemRenderer* sparks = nullptr;
    ParticleSystemRenderer* smoke = nullptr;
    MeshRenderer* mesh = nullptr;
    LineRenderer* line = nullptr;
};
} // namespace

TEST_F(ZKEffectRenderQueueTest, EachPlacementAgainstTheTargetWithTheOffset)
{
    struct Case
    {
        const char* type;
        int queue;
    };
    // The draw call is 3000 and the offset 2. Type 0 goes one above the target, 3000 + 1 + 2 =
    // 3003, type 1 one below, 3000 - 1 + 2 = 3001, and type 2 is level at 3002.
    const Case cases[] = {{"0", 3003}, {"1", 3001}, {"2", 3002}, {"7", 3002} /* unknown: level */};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        ASSERT_TRUE(queue->SetField("m_type", c.type));
        ASSERT_TRUE(queue->SetField("m_QueueOffset", "2"));
        // Forgets the last written queue, so that each row is written afresh even when it equals
        // the one before, as 3002 does in the last two rows.
        queue->RecalcRenderQueue();
        Frame();
        Frame();
        EXPECT_EQ(Queues(), All(c.queue));
    }
    // A number with trailing text and an unknown field name are both refused.
    EXPECT_FALSE(queue->SetField("m_QueueOffset", "2x"));
    EXPECT_FALSE(queue->SetField("m_Other", "2"));
}

TEST_F(ZKEffectRenderQueueTest, TheFirstFrameOnlyCollectsAndTheSecondWrites)
{
    Frame(); // the draw call exists from here on
    EXPECT_EQ(queue->m_Target.Get(), target) << "found up the tree";
    EXPECT_TRUE(queue->IsInitialised());
    EXPECT_EQ(Queues(), All(Untouched));
    Frame();
    // With no field set the effect sits one above its target: 3000 + 1.
    EXPECT_EQ(Queues(), All(3001));
    EXPECT_EQ(queue->GetLastQueue(), 3001);
}

TEST_F(ZKEffectRenderQueueTest, AHiddenTargetHidesTheParticlesAndLeavesTheQueue)
{
    Frame();
    Frame();
    ASSERT_EQ(Queues(), All(3001));
    target->SetAlpha(0); // not drawn from the next pass on
    // This frame still reads the old draw call and only its drawing pass leaves the target out.
    // The next frame finds no call and hides the particles.
    Frame();
    Frame();
    EXPECT_FALSE(sparks->IsEnabled());
    EXPECT_FALSE(smoke->IsEnabled());
    EXPECT_TRUE(mesh->IsEnabled() && line->IsEnabled()) << "meshes and lines are never hidden";
    EXPECT_EQ(Queues(), All(3001));

    // Shown again after a picture on another atlas: its call is now 3001.
    target->SetAlpha(1);
    // Depth 0 comes before the target's depth 1, and the other atlas prevents one shared call. The
    // target moves to 3001 and the effect to 3001 + 1 = 3002.
    Picture("Before", 0, "Other");
    Frame();
    Frame();
    EXPECT_TRUE(sparks->IsEnabled() && smoke->IsEnabled());
    EXPECT_EQ(Queues(), All(3002));
}

TEST_F(ZKEffectRenderQueueTest, TheDefaultMaterialsInstanceKeepsItsQueue)
{
    // Only its name sets this material apart from the others, and that is enough for the component
    // to leave its queue alone.
    smoke->SetSharedMaterial(MaterialNamed(Material::DefaultName));
    Frame();
    Frame();
    EXPECT_EQ(Queues(), (std::vector<int>{3001, Untouched, 3001, 3001}));
}

TEST_F(ZKEffectRenderQueueTest, RenderersTheTemplateLeftOffStayOffUntilTheTargetIsFirstHidden)
{
    // Switched off before the first frame, so the component already finds it off when it collects
    // the renderers. Since sparks is on, the particles count as visible and a drawn target gives
    // no reason to change anything.
    smoke->SetEnabled(false);
    Frame();
    Frame();
    EXPECT_TRUE(sparks->IsEnabled());
    EXPECT_FALSE(smoke->IsEnabled());
    // Hiding and showing act on all particle renderers together. Which of them were off beforehand
    // is not remembered, so smoke comes back on as well.
    target->SetAlpha(0);
    Frame();
    Frame();
    target->SetAlpha(1);
    Frame();
    Frame();
    EXPECT_TRUE(sparks->IsEnabled());
    EXPECT_TRUE(smoke->IsEnabled()) << "shown again, every particle renderer is on";

    // With every one left off, the first drawn frame turns them on.
    sparks->SetEnabled(false);
    smoke->SetEnabled(false);
    // Takes stock of the renderers again. With both off the particles count as hidden, and since
    // the target still has a draw call, a single frame shows them.
    queue->InitRenderer();
    EXPECT_FALSE(queue->AreParticlesVisible());
    Frame();
    EXPECT_TRUE(sparks->IsEnabled() && smoke->IsEnabled());
}

TEST_F(ZKEffectRenderQueueTest, AnEqualQueueIsWrittenOnceUntilRecalculated)
{
    Frame();
    Frame();
    // The computed queue is still 3001, the same as the last one written, so the component skips
    // the write and the 1 survives. Recalculating resets the remembered queue to 0, and 3001
    // differs from that.
    sparks->GetMaterial()->renderQueue = 1; // a later write would undo this
    Frame();
    Frame();
    EXPECT_EQ(QueueOf(sparks), 1);
    queue->RecalcRenderQueue();
    EXPECT_EQ(queue->GetLastQueue(), 0);
    Frame();
    EXPECT_EQ(QueueOf(sparks), 3001);
}

TEST_F(ZKEffectRenderQueueTest, SkinnedRenderersComeOnlyByHandAndTakeTheSortingOrder)
{
    panel->SetSortingOrder(4);
    auto* skinA = world.CreateObject("SkinA", effect)->AddComponent<SkinnedMeshRenderer>();
    auto* skinB = world.CreateObject("SkinB", effect)->AddComponent<SkinnedMeshRenderer>();
    skinA->SetSharedMaterial(MaterialNamed("skin"));
    skinB->SetSharedMaterial(MaterialNamed("skin"));
    // Both skinned renderers are under the effect, but only the one handed over here is managed.
    queue->AddSkinMeshRenderer(skinA);
    Frame();
    Frame();
    EXPECT_EQ(QueueOf(skinA), 3001) << "its own material, with no skin material set";
    EXPECT_EQ(skinA->GetSortingOrder(), 4);
    EXPECT_EQ(QueueOf(skinB), Untouched) << "never collected";
    EXPECT_EQ(skinB->GetSortingOrder(), 0);

    auto skin = MaterialNamed("shared skin");
    // The material is assigned at once, without waiting for a frame.
    queue->SetSkinMaterial(skin);
    EXPECT_EQ(skinA->GetSharedMaterial(), skin);
    EXPECT_FALSE(skinA->HasOwnMaterial());
    // The queue comes out as 3001 again, and an equal queue is not rewritten, so the remembered
    // one is reset to get it into the new material.
    queue->RecalcRenderQueue();
    Frame();
    // Read from the shared material directly and not through QueueOf, which would go through the
    // renderer's GetMaterial.
    EXPECT_EQ(skin->renderQueue, 3001);
    EXPECT_FALSE(skinA->HasOwnMaterial()) << "the skin material is written, not a copy";
}

TEST_F(ZKEffectRenderQueueTest, ATargetSetByHandRunsTheStepAtOnce)
{
    ui::Sprite* other = Picture("Other", 3, "Other"); // the call after the target's
    Frame();
    Frame();
    ASSERT_EQ(Queues(), All(3001));
    // The earlier passes have already numbered both pictures, 3000 for the target and 3001 for
    // this one, so the step can finish inside the call.
    queue->SetTarget(other);
    EXPECT_EQ(Queues(), All(3002)) << "no frame needed";
    queue->SetTarget(nullptr); // absent: found again up the tree
    EXPECT_EQ(queue->m_Target.Get(), target);
    EXPECT_EQ(Queues(), All(3001));

    // An effect at the root has no parent to look in: nothing happens.
    auto* lone = world.CreateObject("Lone")->AddComponent<ZKEffectRenderQueue>();
    Frame();
    EXPECT_FALSE(lone->IsInitialised());
    EXPECT_EQ(lone->m_Target.Get(), nullptr);
}

class ZKEffectAutoDeactiveTest : public ::testing::Test
{
protected:
    ZKEffectAutoDeactiveTest()
    {
        world.MakeCurrent();
        ZKFoundationStartup::Connect();
    }
    ~ZKEffectAutoDeactiveTest() override { ZKFoundationStartup::Disconnect(); }
    World world;
};

TEST_F(ZKEffectAutoDeactiveTest, TheLongestLifetimePassesThenTheEffectSwitchesOffAndRunsAgainWhenReused)
{
    Object* fx = world.CreateObject("Fx");
    auto* a = fx->AddComponent<ParticleSystem>();
    a->duration = 1.0f;
    a->startLifetime = 0.3f;
    auto* b = world.CreateObject("Child", fx)->AddComponent<ParticleSystem>();
    b->duration = 0.5f;
    b->startLifetime = 2.0f;
    auto* off = fx->AddComponent<ZKEffectAutoDeactive>();
    // Runs half-second frames until the object switches itself off and returns how many it took.
    // The limit of 20 ends the loop if that does not happen.
    auto framesUntilOff = [&]
    {
        int frames = 0;
        while (fx->IsActiveSelf() && frames < 20)
        {
            world.RunFrame(0.5);
            ++frames;
        }
        return frames;
    };
    // A system lasts its duration plus its start lifetime: 1.0 + 0.3 = 1.3 for the parent and 0.5
    // + 2.0 = 2.5 for the child, and the longer one counts. Steps of 0.5 add up to 2.5 exactly in
    // binary, so the fifth counting frame reaches the limit without rounding trouble.
    EXPECT_EQ(framesUntilOff(), 6) << "one frame measures, five count to 2.5";
    EXPECT_FLOAT_EQ(off->GetLifetime(), 2.5f);
    // Activating the object again clears the elapsed time but keeps the measured lifetime, so no
    // measuring frame is spent the second time.
    fx->SetActive(true);
    EXPECT_EQ(off->GetElapsed(), 0);
    EXPECT_EQ(framesUntilOff(), 5) << "measured once: the full lifetime counts from the first frame";

    // No particle systems: lifetime 0, off on the first counting frame.
    Object* bare = world.CreateObject("Bare");
    bare->AddComponent<ZKEffectAutoDeactive>();
    world.RunFrame(0.01);
    EXPECT_TRUE(bare->IsActiveSelf());
    world.RunFrame(0.01);
    EXPECT_FALSE(bare->IsActiveSelf());
}

TEST_F(ZKEffectAutoDeactiveTest, SortingComponentsPutTheirRendererOnTheDefaultLayer)
{
    auto* meshObject = world.CreateObject("Mesh");
    auto* mr = meshObject->AddComponent<MeshRenderer>();
    mr->SetSortingLayerId(5);
    meshObject->AddComponent<MeshSorting>();
    Object* ps = world.CreateObject("Particles");
    ps->AddComponent<ParticleSystem>();
    auto* pr = ps->AddComponent<ParticleSystemRenderer>();
    auto* sorting = ps->AddComponent<ParticleSorting>();
    ASSERT_TRUE(sorting->SetField("sortingOrder", "-7"));
    EXPECT_FALSE(sorting->SetField("sortingOrder", "x"));
    // Without a particle system the renderer is left alone.
    Object* lone = world.CreateObject("Lone");
    auto* loneRenderer = lone->AddComponent<ParticleSystemRenderer>();
    lone->AddComponent<ParticleSorting>();
    world.CreateObject("Empty")->AddComponent<MeshSorting>(); // nothing to sort: no harm
    world.RunFrame(0.1);
    // No field was set on the mesh's sorting component, so the 3 is its own value. The layer goes
    // from 5 back to 0.
    EXPECT_EQ(mr->GetSortingOrder(), 3);
    EXPECT_EQ(mr->GetSortingLayerId(), 0);
    EXPECT_EQ(pr->GetSortingOrder(), -7);
    EXPECT_EQ(loneRenderer->GetSortingOrder(), 0);
}
