/*
 * Runs DrawUI and DrawScene over small UI trees and checks the commands, vertices and draw call
 * numbers they leave in a DrawList, then checks particle emission and the naming of material
 * copies. The UI takes draw calls numbered from queue 3000, and lines, meshes and particles are
 * slotted between them by sorting order and queue, so the expected values depend on how the
 * sprites batch. AtlasSprites replaces real pictures with small texture numbers, which lets a test
 * read the draw order straight from the commands. Screen positions assume that the origin of the
 * UI lands at (360, 640) with y growing downwards.
 */
#include "UiTestSupport.h"

#include "engine/LineRenderer.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/EffectDraw.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIDraw.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;

namespace
{
// Atlas "A" on texture 7 (sprites "x" and "y"), atlas "B" on texture 8; texture paths "t<N>" are texture N.
class AtlasSprites final : public SpriteSource
{
public:
    // The sprite name is ignored and size and border stay as the caller set them, so SpriteOf can
    // leave the name out: the atlas alone decides the texture, and so which sprites may share a
    // draw call.
    bool FindSprite(std::string_view atlas, std::string_view, SpriteFrame& out) override
    {
        if (atlas != "A" && atlas != "B")
            return false;
        out.texture = atlas == "A" ? 7 : 8;
        return true;
    }
    TextureId FindTexture(std::string_view path) override
    {
        // "t5" gives texture 5; a path that is not two characters starting with 't' gives
        // NoTexture.
        return path.size() == 2 && path[0] == 't' ? static_cast<TextureId>(path[1] - '0') : NoTexture;
    }
};

// Each call makes a new material, so a test can change the colour of one without touching another
// effect. The queue is what places an effect among the UI's draw calls.
std::shared_ptr<Material> Queue(int queue)
{
    auto m = std::make_shared<Material>();
    m->name = "fx";
    m->renderQueue = queue;
    return m;
}
} // namespace

class UiEffectDrawTest : public UiTest
{
protected:
    Sprite* SpriteOf(const std::string& name, const char* atlas, int depth, Object* parent = nullptr)
    {
        Sprite* s = Make<Sprite>(name, {}, 20, 20, depth, parent);
        s->SetAtlas(atlas);
        return s;
    }
    // Gives "queue/sorting order", such as "3004/5", or "none" for a widget that holds no draw
    // call, so a failed comparison prints something readable.
    std::string Call(const Widget* w) const
    {
        const DrawCall* c = w->GetDrawCall();
        return c ? std::to_string(c->renderQueue) + "/" + std::to_string(c->sortingOrder) : "none";
    }
    DrawList list;
    AtlasSprites sprites;
    FakeMetrics metrics;
};

// Batching follows drawing order and not just the atlas: a1 and a2 are neighbours and share 3000,
// while a3 uses the same texture but comes after the label and b, so it opens 3003. The count
// carries on into the next panel, which is why "over" gets 3004, with the sorting order 5 of its
// panel.
TEST_F(UiEffectDrawTest, DrawCallsBatchByPictureAndNumberTheFrame)
{
    Sprite* a1 = SpriteOf("a1", "A", 0);
    Sprite* a2 = SpriteOf("a2", "A", 1); // same picture: the same call
    Label* text = Make<Label>("text", {}, 50, 20, 2);
    text->SetText("hi");
    Sprite* b = SpriteOf("b", "B", 3);
    Sprite* a3 = SpriteOf("a3", "A", 4); // the picture changed between: a new call
    Sprite* hidden = SpriteOf("hidden", "A", 5);
    hidden->SetAlpha(0);
    Widget* plain = Make("plain", {}, 10, 10, 6); // draws nothing
    Panel* top = world.CreateObject("Top", rootObject)->AddComponent<Panel>();
    top->SetSortingOrder(5);
    top->SetClipping(Clipping::SoftClip);
    Sprite* over = SpriteOf("over", "A", 0, &top->GetObject());

    std::vector<DrawCallSpan> spans;
    DrawUI(*rootObject, *root, {}, list, sprites, metrics, &spans);
    const std::vector<std::pair<const Widget*, std::string>> expected = {
        {a1, "3000/0"}, {a2, "3000/0"},   {text, "3001/0"}, {b, "3002/0"},
        {a3, "3003/0"}, {hidden, "none"}, {plain, "none"},  {over, "3004/5"},
    };
    for (const auto& [w, call] : expected)
        EXPECT_EQ(Call(w), call) << w->GetObject().GetName();
    // Five spans for five calls: a1 with a2, the label, b, a3 and the clipped panel. The hidden
    // and plain widgets add none. The end of a span is one past its last command, so the first
    // span holds two commands.
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_EQ(spans[0].end - spans[0].first, 2u);
    // The clipped panel's call carries its own clip.
    EXPECT_EQ(list.GetCommands()[spans[4].first].kind, DrawList::Kind::PushClip);
    EXPECT_EQ(list.GetCommands()[spans[4].end - 1].kind, DrawList::Kind::PopClip);

    // A widget switched off, or no longer drawn, loses its call.
    a3->GetObject().SetActive(false);
    // No draw happens between switching the object off and this check, so the call has to be
    // dropped at once and not at the next frame.
    EXPECT_EQ(Call(a3), "none");
    // Switching off the panel leaves its sprite's object active, so here the call is checked after
    // another draw, which no longer reaches the sprite.
    top->SetEnabled(false);
    list.Clear();
    DrawUI(*rootObject, *root, {}, list, sprites, metrics);
    EXPECT_EQ(Call(over), "none");
    // Switching the object on again does not bring the old call back; the widget has none until it
    // is drawn again.
    a3->GetObject().SetActive(true);
    EXPECT_EQ(Call(a3), "none") << "not drawn since";
}

// Sorting order is compared first, then the queue, and on a tie the UI's call goes before the
// effect. The two sprites need different atlases, since with one picture they would share call
// 3000 and leave no gap for "mid".
TEST_F(UiEffectDrawTest, EffectsDrawBetweenDrawCallsByQueueAndSortingOrder)
{
    SpriteOf("back", "A", 0);  // 3000
    SpriteOf("front", "B", 1); // 3001
    auto effect = [&](const std::string& name, int queue, int order)
    {
        Object* o = world.CreateObject(name, &panel->GetObject());
        auto* line = o->AddComponent<LineRenderer>();
        line->positions = {{0, 0, 0}, {10, 0, 0}};
        // The last digit of the queue becomes the texture, so 2999 shows as 9 and 3001 as 1.
        // Queues 3000 and 1000 both give 0 and are told apart by their place in the order.
        line->texture = "t" + std::to_string(queue % 10);
        line->SetSharedMaterial(Queue(queue));
        line->SetSortingOrder(order);
        return line;
    };
    effect("between", 3001, 0); // level with the front call: after it
    effect("under", 2999, 0);   // before everything
    effect("mid", 3000, 0);     // between back and front
    effect("later", 1000, 1);   // a higher sorting order beats any queue
    // If this disabled line were drawn, texture 2 would turn up in the order below.
    LineRenderer* off = effect("off", 3002, 0);
    off->SetEnabled(false);
    DrawScene(*rootObject, *root, {}, list, sprites, metrics);
    std::vector<TextureId> order;
    for (const DrawList::Command& c : list.GetCommands())
        order.push_back(c.texture);
    EXPECT_EQ(order, (std::vector<TextureId>{9, 7, 0, 8, 1, 0}));
    // Each line's geometry came along with it.
    for (const DrawList::Command& c : list.GetCommands())
        if (c.kind == DrawList::Kind::Geometry)
        {
            // Two points give two vertices each, so firstVertex is at the first point and
            // firstVertex + 2 at the second. The line runs along x, so its width moves the
            // vertices only in y and the x values are exact.
            ASSERT_EQ(c.vertexCount, 4u);
            EXPECT_EQ(list.GetVertices()[c.firstVertex].position.x, 360);
            EXPECT_EQ(list.GetVertices()[c.firstVertex + 2].position.x, 370);
        }
    EXPECT_FALSE(off->HasOwnMaterial()) << "drawing reads the shared material";
}

// The width is split evenly to both sides of the line: 20 at the start puts vertices at 460 + 10
// and 460 - 10, and 0 at the end puts both at 460.
TEST_F(UiEffectDrawTest, ALineIsAStripSquareToItsWayWithTaperAndTint)
{
    Object* o = world.CreateObject("Line", &panel->GetObject());
    o->GetTransform().SetLocalPosition({100, 0, 0});
    auto* line = o->AddComponent<LineRenderer>();
    line->positions = {{0, 0, 0}, {0, 100, 0}};
    line->startWidth = 20;
    line->endWidth = 0;
    line->startColor = {1, 0, 0, 1};
    line->endColor = {0, 0, 1, 1};
    auto m = Queue(3000);
    // The material's colour multiplies the line's own: alpha 1 * 0.5 * 255 = 127.5, rounded to 128
    // at both ends.
    m->color = {1, 1, 1, 0.5f};
    line->SetSharedMaterial(m);
    DrawScene(*rootObject, *root, {}, list, sprites, metrics);
    ASSERT_EQ(list.GetCommands().size(), 1u);
    const auto& v = list.GetVertices();
    ASSERT_EQ(v.size(), 4u);
    // Up the screen from (460, 640): the sides sit 10 left and right at the start, meet at the end.
    EXPECT_EQ(v[0].position, (Vector2{470, 640}));
    EXPECT_EQ(v[1].position, (Vector2{450, 640}));
    EXPECT_EQ(v[2].position, (Vector2{460, 540}));
    EXPECT_EQ(v[0].color, (Color32{255, 0, 0, 128}));
    EXPECT_EQ(v[3].color, (Color32{0, 0, 255, 128}));
    EXPECT_EQ(list.GetIndices(), (std::vector<int>{0, 1, 2, 1, 3, 2}));

    // Without the object's offset of 100 the line starts at x 360, so its right side moves from
    // 470 to 370.
    line->useWorldSpace = true; // the points no longer follow the object
    list.Clear();
    DrawScene(*rootObject, *root, {}, list, sprites, metrics);
    EXPECT_EQ(list.GetVertices()[0].position, (Vector2{370, 640}));
}

TEST_F(UiEffectDrawTest, AMeshDropsTrianglesThatPointPastItsVertices)
{
    auto* mesh = world.CreateObject("Mesh", &panel->GetObject())->AddComponent<MeshRenderer>();
    mesh->mesh.positions = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
    mesh->mesh.colors = {{255, 0, 0, 255}};
    // Read in threes: 0 1 2 is kept, 0 1 3 points past the three vertices, 2 -1 0 has a negative
    // index, and the single 1 left at the end makes no triangle.
    mesh->mesh.indices = {0, 1, 2, 0, 1, 3, 2, -1, 0, 1};
    DrawScene(*rootObject, *root, {}, list, sprites, metrics);
    ASSERT_EQ(list.GetCommands().size(), 1u);
    EXPECT_EQ(list.GetIndices(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list.GetVertices()[0].color, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(list.GetVertices()[1].color, (Color32{255, 255, 255, 255})) << "white where no colour is given";

    // With no triangle left the mesh adds no command at all, not an empty one.
    mesh->mesh.indices = {5, 6, 7};
    list.Clear();
    DrawScene(*rootObject, *root, {}, list, sprites, metrics);
    EXPECT_TRUE(list.GetCommands().empty());
}

class ParticleTest : public WorldTest
{
protected:
    // Short, round numbers that make the counts easy to work out: ten particles a second, each
    // living 0.6 s, in rounds of one second. Tests change what they need before the first frame
    // runs.
    ParticleSystem* Make(const std::string& name, uint32_t seed = 1, Object* parent = nullptr)
    {
        Object* o = world.CreateObject(name, parent);
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->emissionRate = 10;
        ps->startLifetime = 0.6f;
        ps->duration = 1;
        ps->seed = seed;
        return ps;
    }
};

// The first frame gives the burst of 3 plus 2 of the 2.5 due, so 5. The second has 3 due with the
// carried half, but only one fits under the limit of 6.
TEST_F(ParticleTest, EmitsAtItsRateLivesOutItsLifetimeAndStopsAfterOneRound)
{
    ParticleSystem* ps = Make("Sparks");
    ps->loop = false;
    ps->burst = 3;
    ps->maxParticles = 6;
    std::vector<size_t> alive;
    for (int i = 0; i < 8; ++i)
    {
        world.RunFrame(0.25);
        alive.push_back(ps->GetParticles().size());
    }
    // 3 at the start and 2.5 a frame (the half carried), never past 6; each
    // lives 0.6 s, so it goes in its third frame; the round ends after frame 4.
    EXPECT_EQ(alive, (std::vector<size_t>{5, 6, 5, 6, 5, 3, 0, 0}));
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameRunAndGravityBendsIt)
{
    ParticleSystem* a = Make("A", 42);
    ParticleSystem* b = Make("B", 42);
    ParticleSystem* c = Make("C", 43);
    for (ParticleSystem* ps : {a, b, c})
    {
        ps->gravity = {0, -1000, 0};
        ps->coneAngle = 90;
    }
    world.RunFrame(0.5);
    // Ten a second over half a second gives five particles.
    ASSERT_EQ(a->GetParticles().size(), 5u);
    ASSERT_EQ(b->GetParticles().size(), 5u);
    bool differs = false;
    for (size_t i = 0; i < 5; ++i)
    {
        EXPECT_EQ(a->GetParticles()[i].position, b->GetParticles()[i].position);
        EXPECT_EQ(a->GetParticles()[i].velocity, b->GetParticles()[i].velocity);
        // One differing velocity is enough; single particles may happen to match.
        differs |= !(a->GetParticles()[i].velocity == c->GetParticles()[i].velocity);
    }
    EXPECT_TRUE(differs) << "another seed, another run";
    world.RunFrame(0.5);
    // Every particle left upwards within 45 degrees, but gravity has turned them down by now.
    for (const ParticleSystem::Particle& p : a->GetParticles())
        EXPECT_TRUE(p.age <= 0.2f || p.velocity.y < 0) << p.age << " " << p.velocity.y;
    EXPECT_TRUE(a->IsPlaying()) << "looping";
}

// One particle with no speed stays at (360, 640), so a size of 10 gives a square from (355, 635).
// At 0.3 s of its 0.6 s the alpha is halfway from 1 to 0, which gives 128, and the red material
// removes green and blue.
TEST_F(ParticleTest, ParticlesDrawAsTintedSquaresFading)
{
    Object* rootObject = world.CreateObject("Root");
    auto* uiRoot = rootObject->AddComponent<UIRoot>();
    ParticleSystem* ps = Make("Glow", 1, rootObject);
    ps->emissionRate = 0;
    ps->burst = 1;
    ps->startSpeed = 0;
    ps->startSize = 10;
    ps->startColor = {1, 1, 1, 1};
    ps->endColor = {1, 1, 1, 0};
    auto* r = ps->GetObject().AddComponent<ParticleSystemRenderer>();
    auto m = std::make_shared<Material>();
    m->color = {1, 0, 0, 1};
    r->SetSharedMaterial(m);
    r->texture = "t5";
    world.RunFrame(0.3); // half its life
    DrawList list;
    AtlasSprites sprites;
    FakeMetrics metrics;
    DrawScene(*rootObject, *uiRoot, {}, list, sprites, metrics);
    ASSERT_EQ(list.GetCommands().size(), 1u);
    const DrawList::Command& q = list.GetCommands()[0];
    EXPECT_EQ(q.rect, (Rect{355, 635, 10, 10}));
    EXPECT_EQ(q.texture, 5u);
    EXPECT_EQ(q.color, (Color32{255, 0, 0, 128}));
}

// GetMaterial hands out a renamed copy, and the shared material keeps its name, so changes made
// through one renderer stay out of the others.
TEST(RendererMaterial, AnOwnCopyIsNamedAsAnInstance)
{
    World world;
    world.MakeCurrent();
    auto* r = world.CreateObject("R")->AddComponent<Renderer>();
    auto shared = std::make_shared<Material>();
    shared->name = Material::DefaultName;
    r->SetSharedMaterial(shared);
    EXPECT_EQ(r->GetMaterial()->name, "Default-Material (Instance)");
    EXPECT_EQ(shared->name, "Default-Material");
}
