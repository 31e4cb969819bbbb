#include "UiTestSupport.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIDraw.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using namespace engine::ui;

namespace
{
// One atlas "Common" with a 40 x 40 "Frame" (10 border all round) on texture 7, grey copy 8.
class FakeSprites final : public SpriteSource
{
public:
    bool FindSprite(std::string_view atlas, std::string_view sprite, SpriteFrame& out) override
    {
        if (atlas != "Common" || sprite != "Frame")
            return false;
        out.texture = 7;
        out.grey = 8;
        out.size = {40, 40};
        out.border = {10, 10, 10, 10};
        return true;
    }
    TextureId FindTexture(std::string_view path) override { return path == "Pic" ? 9 : NoTexture; }
};
} // namespace

class UiDrawTest : public UiTest
{
protected:
    const std::vector<DrawList::Command>& Draw()
    {
        list.Clear();
        DrawUI(*rootObject, *root, {}, list, sprites, metrics);
        return list.GetCommands();
    }
    DrawList list;
    FakeSprites sprites;
    FakeMetrics metrics;
};

TEST_F(UiDrawTest, PanelsAndDepthsSetTheOrderAndClipsWrapAPanel)
{
    Sprite* back = Make<Sprite>("Back", {0, 0, 0}, 100, 100, 0);
    Sprite* front = Make<Sprite>("Front", {0, 0, 0}, 50, 50, 3);
    back->SetAtlas("Common");
    back->SetSpriteName("Frame");
    front->SetColor({1, 0, 0, 1});
    Panel* over = world.CreateObject("Over", rootObject)->AddComponent<Panel>();
    over->SetDepth(1);
    over->SetClipping(Clipping::SoftClip);
    over->SetClipSize({200, 100});
    Make<TextureWidget>("Pic", {0, 0, 0}, 20, 20, 0, &over->GetObject())->SetTexturePath("Pic");

    const auto& cmds = Draw();
    ASSERT_EQ(cmds.size(), 5u);
    EXPECT_EQ(cmds[0].texture, 7u);
    EXPECT_EQ(cmds[0].rect, (Rect{310, 590, 100, 100})); // y down on the screen
    EXPECT_EQ(cmds[1].color, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(cmds[2].kind, DrawList::Kind::PushClip);
    EXPECT_EQ(cmds[2].rect, (Rect{260, 590, 200, 100}));
    EXPECT_EQ(cmds[3].texture, 9u);
    EXPECT_EQ(cmds[4].kind, DrawList::Kind::PopClip);

    front->SetDepth(-1); // now under the back sprite
    back->SetAlpha(0);   // and an invisible widget draws nothing
    const auto& again = Draw();
    ASSERT_EQ(again.size(), 4u);
    EXPECT_EQ(again[0].color, (Color32{255, 0, 0, 255}));
}

TEST_F(UiDrawTest, SlicedFilledAndGreySprites)
{
    Sprite* s = Make<Sprite>("S", {0, 0, 0}, 100, 60);
    s->SetAtlas("Common");
    s->SetSpriteName("Frame");
    s->SetType(Sprite::Type::Sliced);
    auto cmds = Draw();
    ASSERT_EQ(cmds.size(), 9u);
    EXPECT_EQ(cmds[0].rect, (Rect{310, 610, 10, 10})); // top-left corner keeps its size
    EXPECT_EQ(cmds[4].rect, (Rect{320, 620, 80, 40})); // the centre stretches
    EXPECT_EQ(cmds[4].uv, (Rect{0.25f, 0.25f, 0.5f, 0.5f}));

    s->SetType(Sprite::Type::Filled);
    s->SetFillAmount(0.25f);
    s->SetGreyIntensity(0.5f);
    cmds = Draw();
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_EQ(cmds[0].rect, (Rect{310, 610, 25, 60}));
    EXPECT_EQ(cmds[0].uv.width, 0.25f);
    EXPECT_EQ(cmds[1].texture, 8u); // the grey copy over it at half strength
    EXPECT_EQ(cmds[1].color.a, 128);
}

// A gradient shades every part of the picture by where that part's edges
// lie between the picture's top and bottom, over the widget's own colour;
// the grey copy is shaded the same; off, the plain colour is back.
TEST_F(UiDrawTest, AGradientShadesEveryPartOfThePictureByItsHeight)
{
    Sprite* s = Make<Sprite>("S", {0, 0, 0}, 100, 60); // on the screen 310,610 to 410,670
    s->SetAtlas("Common");
    s->SetSpriteName("Frame");
    s->SetColor({1, 0.5f, 1, 1});
    s->SetApplyGradient(true);
    s->SetGradientTop({1, 1, 1, 1});
    s->SetGradientBottom({0.2f, 0.6f, 0, 0.5f});
    // The widget's colour times the gradient's, at a screen y of the picture.
    auto expected = [](float y)
    {
        const float t = (y - 610) / 60;
        auto ch = [](float v) { return static_cast<uint8_t>(std::lround(v * 255)); };
        return Color32{ch(1 + (0.2f - 1) * t), ch(0.5f * (1 + (0.6f - 1) * t)), ch(1 - t), ch(1 - 0.5f * t)};
    };
    struct Case
    {
        Sprite::Type type;
        float grey;
        size_t parts; // meshes drawn
    };
    const Case cases[] = {
        {Sprite::Type::Simple, 0, 1},
        {Sprite::Type::Sliced, 0, 9},
        {Sprite::Type::Filled, 0.5f, 2}, // the grey copy over it
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        s->SetType(c.type);
        s->SetFillAmount(0.5f);
        s->SetGreyIntensity(c.grey);
        const auto& cmds = Draw();
        ASSERT_EQ(cmds.size(), c.parts);
        for (const DrawList::Command& cmd : cmds)
        {
            ASSERT_EQ(cmd.kind, DrawList::Kind::Geometry);
            ASSERT_EQ(cmd.vertexCount, 4u);
            const Vertex2D* v = list.GetVertices().data() + cmd.firstVertex;
            const float greyShare = cmd.texture == 8u ? c.grey : 1.0f;
            for (int i = 0; i < 4; ++i)
            {
                Color32 want = expected(v[i].position.y);
                want.a = static_cast<uint8_t>(std::lround((1 - 0.5f * (v[i].position.y - 610) / 60) * greyShare * 255));
                EXPECT_EQ(v[i].color, want) << "vertex " << i << " at y " << v[i].position.y;
            }
        }
    }
    // Sliced: the top border's parts take the colours of its own 10 units.
    s->SetType(Sprite::Type::Sliced);
    s->SetGreyIntensity(0);
    const auto& sliced = Draw();
    const Vertex2D* corner = list.GetVertices().data() + sliced[0].firstVertex;
    EXPECT_EQ(corner[0].position.y, 610);
    EXPECT_EQ(corner[3].position.y, 620);
    EXPECT_EQ(corner[0].uv, (Vector2{0, 0}));
    EXPECT_EQ(corner[2].uv, (Vector2{0.25f, 0.25f}));

    // One colour top and bottom tints the picture as a plain quad.
    s->SetType(Sprite::Type::Simple);
    s->SetGradientBottom({0.5f, 1, 1, 1});
    s->SetGradientTop({0.5f, 1, 1, 1});
    const auto& flat = Draw();
    ASSERT_EQ(flat.size(), 1u);
    EXPECT_EQ(flat[0].kind, DrawList::Kind::Quad);
    EXPECT_EQ(flat[0].color, (Color32{128, 128, 255, 255}));

    s->SetApplyGradient(false);
    const auto& plain = Draw();
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].kind, DrawList::Kind::Quad);
    EXPECT_EQ(plain[0].color, (Color32{255, 128, 255, 255}));
}

// A scroll-bar thumb: only the region's part of the widget is drawn, and a
// sliced picture keeps its corners there.
TEST_F(UiDrawTest, ADrawRegionDrawsThePictureInThatPartOfTheWidget)
{
    Sprite* s = Make<Sprite>("S", {0, 0, 0}, 100, 200);
    s->SetAtlas("Common");
    s->SetSpriteName("Frame");
    EXPECT_EQ(s->GetDrawRegion(), (Sprite::Region{0, 0, 1, 1}));
    s->SetDrawRegion({0, 0.25f, 1, 0.75f}); // left, bottom, right, top
    auto cmds = Draw();
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0].rect, (Rect{310, 590, 100, 100})); // widget 310,540 100x200: the middle half
    EXPECT_EQ(cmds[0].uv, (Rect{0, 0, 1, 1}));

    s->SetDrawRegion({0.5f, 0, 1, 0.5f}); // right half, lower half
    cmds = Draw();
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0].rect, (Rect{360, 640, 50, 100}));

    s->SetType(Sprite::Type::Sliced);
    s->SetDrawRegion({0, 0.75f, 1, 1});
    cmds = Draw();
    ASSERT_EQ(cmds.size(), 9u);
    EXPECT_EQ(cmds[0].rect, (Rect{310, 540, 10, 10}));
    EXPECT_EQ(cmds[8].rect, (Rect{400, 580, 10, 10})); // bottom-right corner at the region's edge

    s->SetType(Sprite::Type::Filled);
    s->SetFillAmount(0.5f);
    s->SetDrawRegion({0, 0, 0.5f, 1});
    cmds = Draw();
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0].rect, (Rect{310, 540, 25, 200}));
}

TEST_F(UiTest, ADrawRegionStaysInsideTheWidget)
{
    Sprite* s = Make<Sprite>("S", {0, 0, 0}, 100, 100);
    const std::pair<Sprite::Region, Sprite::Region> cases[] = {
        {{-1, 0.2f, 2, 0.8f}, {0, 0.2f, 1, 0.8f}},
        {{0.7f, 0.9f, 0.3f, 0.1f}, {0.3f, 0.1f, 0.7f, 0.9f}}, // swapped edges put back in order
        {{NAN, 0, 1, INFINITY}, {0, 0, 1, 1}},
    };
    for (const auto& [given, kept] : cases)
    {
        s->SetDrawRegion(given);
        EXPECT_EQ(s->GetDrawRegion(), kept);
    }
}

TEST_F(UiDrawTest, LabelsDrawEachColouredRunOnItsLine)
{
    Label* l = Make<Label>("L", {0, 0, 0}, 100, 60);
    l->SetFontSize(20);
    l->SetAlignment(TextAlign::Center);
    l->SetText("ab [FF0000]red[-]\nxyz");
    Draw();
    EXPECT_EQ(list.GetTexts(), (std::vector<std::string>{"ab ", "red", "xyz"}));
    const auto& cmds = list.GetCommands();
    EXPECT_EQ(cmds[1].color, (Color32{255, 0, 0, 255}));
    EXPECT_FLOAT_EQ(cmds[0].rect.x, 330); // "ab red" is 60 wide, centred in 100 from 310
    EXPECT_FLOAT_EQ(cmds[2].rect.x, 345);
    EXPECT_FLOAT_EQ(cmds[2].rect.y, cmds[0].rect.y + 20);
}

// A label faded or recoloured after it was first drawn shows its colour now,
// not the one it had when its lines were laid out.
TEST_F(UiDrawTest, ALabelFadedInAfterItsFirstDrawShowsItsCurrentAlphaAndColour)
{
    Label* l = Make<Label>("L", {0, 0, 0}, 100, 60);
    l->SetFontSize(20);
    l->SetText("notice [00FF00]go[-]");
    l->SetColor({1, 1, 1, 1});
    l->SetAlpha(0.04f);
    Draw();
    l->SetAlpha(1);
    Draw();
    ASSERT_EQ(list.GetCommands().size(), 2u);
    EXPECT_EQ(list.GetCommands()[0].color, (Color32{255, 255, 255, 255}));
    EXPECT_EQ(list.GetCommands()[1].color, (Color32{0, 255, 0, 255}));
    l->SetColor({1, 0, 0, 0.5f});
    Draw();
    EXPECT_EQ(list.GetCommands()[0].color, (Color32{255, 0, 0, 128}));
}

TEST_F(UiDrawTest, CharacterSpacingIsDrawnWhereTheLayoutPutIt)
{
    Label* l = Make<Label>("L", {0, 0, 0}, 200, 40);
    l->SetFontSize(20);
    l->SetOverflow(Label::Overflow::ClampContent);
    l->SetAlignment(TextAlign::Center);
    l->SetSpacing(10, 0);
    l->SetText("ab[FF0000]\u0E01\u0E34[-]"); // a Thai letter with its vowel mark is one character
    Draw();
    // Three characters 10 wide with gaps of 10: 50 wide, centred in 200 from 260.
    ASSERT_FLOAT_EQ(l->GetPrintedSize().x, 50);
    EXPECT_EQ(list.GetTexts(), (std::vector<std::string>{"a", "b", "\u0E01\u0E34"}));
    const auto& cmds = list.GetCommands();
    ASSERT_EQ(cmds.size(), 3u);
    const float xs[] = {335, 355, 375};
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_FLOAT_EQ(cmds[i].rect.x, xs[i]) << i;
        EXPECT_FLOAT_EQ(cmds[i].rect.width, 10) << i;
    }
    EXPECT_EQ(cmds[2].color, (Color32{255, 0, 0, 255}));
}

TEST_F(UiDrawTest, ATextureWidgetShowsARenderTargetInPlaceOfItsPath)
{
    auto* shown = Make<TextureWidget>("Target", {0, 0, 0}, 20, 20);
    shown->SetTexturePath("Pic");
    shown->SetMainTexture(42);
    const auto& cmds = Draw();
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0].texture, 42u);
    shown->SetMainTexture(NoTexture);
    EXPECT_EQ(Draw()[0].texture, 9u);
}

TEST_F(UiDrawTest, FarModeDecidesWhetherWhatSitsBehindTheCameraDraws)
{
    Make<TextureWidget>("Behind", {0, 0, 1}, 20, 20)->SetTexturePath("Pic");
    Make<TextureWidget>("Front", {0, 0, -1}, 20, 20)->SetTexturePath("Pic");
    camera->GetTransform().SetLocalPosition({100, 0, 0});
    struct Case
    {
        float farClip;
        size_t quads;
    };
    const Case cases[] = {{0, 1}, {2, 2}};
    for (const Case& c : cases)
    {
        camera->SetFarClip(c.farClip);
        list.Clear();
        DrawUIThrough(*rootObject, *root, *camera, list, sprites, metrics);
        ASSERT_EQ(list.GetCommands().size(), c.quads) << c.farClip;
        // Seen from the camera's place: the widgets sit 100 units left of the screen's middle.
        EXPECT_FLOAT_EQ(list.GetCommands().back().rect.x, 360 - 100 - 10) << c.farClip;
    }
}
