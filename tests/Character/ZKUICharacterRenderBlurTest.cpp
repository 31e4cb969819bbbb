// The blur behind popups: on, fading off and off, the calls that must not
// restart or touch anything, the scene blurred once into its texture and the
// alpha tween that shows it; the scene-start fade and the common notice its
// object carries.
#include "ZKUICharacterRenderBlur.h"
#include "ZKResourceCache.h"
#include "ZKUICharacterRenderTextureSyncer_Base.h"
#include "ZKUIGlobalCommonAutoHide.h"

#include "engine/HeadlessPlatform.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIOrder.h"
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <map>
#include <vector>

namespace
{
class ZKUICharacterRenderBlurTest : public ::testing::Test
{
protected:
    ZKUICharacterRenderBlurTest()
    {
        world.MakeCurrent();
        ZKResourceLoaderRegistry::Initialize();
        ZKResourceCache::Clear();
        ZKUICharacterRenderBlur::RegisterTemplate(world.GetTemplates());
        blur = ZKUICharacterRenderBlur::CreateInstance();
    }
    ~ZKUICharacterRenderBlurTest() override { ZKResourceCache::Clear(); }
    engine::ui::Label* NoticeLabel() const { return blur->m_GlobalAutoHide.Get()->m_ContextLabel.Get(); }
    void Frames(int n, double dt = 0.1)
    {
        for (int i = 0; i < n; ++i)
            world.RunFrame(dt);
    }
    engine::World world;
    ZKUICharacterRenderBlur* blur = nullptr;
};

TEST_F(ZKUICharacterRenderBlurTest, TheTemplateStartsWithEverythingHidden)
{
    ASSERT_NE(blur, nullptr);
    ASSERT_NE(blur->m_RootObject.Get(), nullptr);
    ASSERT_NE(blur->m_BlurBGFadeAnimObject.Get(), nullptr);
    ASSERT_NE(blur->m_GlobalAutoHide.Get(), nullptr);
    EXPECT_FALSE(blur->GetActiveRootObject());
    EXPECT_FALSE(blur->m_BlurBGFadeAnimObject.Get()->IsActiveSelf());
    EXPECT_FALSE(blur->IsShowCommonAutoHide());
    // A template file already at the path is kept.
    engine::World other;
    other.MakeCurrent();
    bool ours = false;
    other.GetTemplates().Register(ZKUICharacterRenderBlur::TemplatePath,
                                  [&](engine::Object&) { ours = true; });
    ZKUICharacterRenderBlur::RegisterTemplate(other.GetTemplates());
    ZKResourceCache::Clear();
    EXPECT_EQ(ZKUICharacterRenderBlur::CreateInstance(), nullptr);
    EXPECT_TRUE(ours);
    world.MakeCurrent();
}

TEST_F(ZKUICharacterRenderBlurTest, TheNoticeFadesInStaysAndHidesAndASecondOneRestartsIt)
{
    blur->ShowCommonAutoHide("Closed early", 10, -20);
    EXPECT_TRUE(blur->IsShowCommonAutoHide());
    EXPECT_EQ(NoticeLabel()->GetText(), "Closed early");
    EXPECT_EQ(blur->m_GlobalAutoHide.Get()->m_PositionTransform.Get()->GetTransform().GetLocalPosition().y,
              -20);
    Frames(1);
    const float early = NoticeLabel()->GetAlpha();
    Frames(5);
    // Clear at first, whole after its half-second fade.
    EXPECT_LT(early, 0.5f);
    EXPECT_NEAR(NoticeLabel()->GetAlpha(), 1, 1e-4f);
    Frames(10);
    blur->ShowCommonAutoHide("Second", 0, 0);
    EXPECT_EQ(NoticeLabel()->GetText(), "Second");
    Frames(1);
    EXPECT_LT(NoticeLabel()->GetAlpha(), 0.5f);
    // Two seconds from the second, not the first.
    Frames(15);
    EXPECT_TRUE(blur->IsShowCommonAutoHide());
    Frames(6);
    EXPECT_FALSE(blur->IsShowCommonAutoHide());
}

TEST_F(ZKUICharacterRenderBlurTest, TheSceneStartFadeReplaysFromDark)
{
    engine::Object* fade = blur->m_BlurBGFadeAnimObject.Get();
    auto* dark = fade->FindChild("Dark")->GetComponent<engine::ui::Widget>();
    blur->PlayBGFade();
    EXPECT_TRUE(fade->IsActiveSelf());
    Frames(10);
    EXPECT_NEAR(dark->GetAlpha(), 0, 1e-4f);
    blur->PlayBGFade();
    Frames(1);
    EXPECT_GT(dark->GetAlpha(), 0.5f);
    // The fade does not blur.
    EXPECT_FALSE(blur->GetActiveRootObject());
}

// A scene may lift a panel over its UI layers (the lobby's level button in its
// clear flight); the start fade still covers it, while the veil behind the
// popups stays under it.
TEST_F(ZKUICharacterRenderBlurTest, TheSceneStartFadeDrawsOverALiftedPanel)
{
    engine::Object* ui = world.CreateObject("UIRoot");
    ui->AddComponent<engine::ui::Panel>();
    engine::Object* liftedObject = world.CreateObject("Lifted");
    liftedObject->GetTransform().SetParent(&ui->GetTransform(), false);
    auto* lifted = liftedObject->AddComponent<engine::ui::Panel>();
    auto* button = liftedObject->AddComponent<engine::ui::Widget>();
    blur->GetObject().GetTransform().SetParent(&ui->GetTransform(), false);
    blur->PlayBGFade();
    blur->SetActiveRootObject(true);
    const auto* dark =
        blur->m_BlurBGFadeAnimObject.Get()->FindChild("Dark")->GetComponent<engine::ui::Widget>();
    const auto panelOf = [](const engine::ui::UIOrder& order, const engine::ui::Widget* widget)
    {
        for (size_t p = 0; p < order.GetPanelCount(); ++p)
        {
            const auto widgets = order.GetWidgets(p);
            if (std::find(widgets.begin(), widgets.end(), widget) != widgets.end())
                return p;
        }
        return order.GetPanelCount();
    };
    for (const int liftedTo : {0, 1, 3})
    {
        SCOPED_TRACE(liftedTo);
        lifted->SetSortingOrder(liftedTo);
        engine::ui::UIOrder order;
        order.Refresh(*ui);
        const size_t buttonAt = panelOf(order, button);
        ASSERT_LT(buttonAt, order.GetPanelCount());
        ASSERT_LT(panelOf(order, dark), order.GetPanelCount());
        EXPECT_GT(panelOf(order, dark), buttonAt) << "the fade covers it";
        size_t veil = order.GetPanelCount();
        for (size_t p = 0; p < order.GetPanelCount(); ++p)
            if (&order.GetPanel(p) == blur->GetObject().GetComponent<engine::ui::Panel>())
                veil = p;
        ASSERT_LT(veil, order.GetPanelCount());
        EXPECT_EQ(veil<buttonAt, liftedTo> 0) << "the veil stays at the popups' order";
    }
}

TEST_F(ZKUICharacterRenderBlurTest, OnFadesInAndOffFadesOutThenHides)
{
    EXPECT_FALSE(blur->GetActiveRootObject());
    blur->PlayBlurOnDirect(true);
    EXPECT_TRUE(blur->GetActiveRootObject());
    EXPECT_NEAR(blur->GetAmount(), 0, 1e-5f);
    Frames(3);
    EXPECT_NEAR(blur->GetAmount(), 1, 1e-5f);
    blur->PlayBlurOffDirect(0.5f);
    EXPECT_TRUE(blur->IsFadingOff());
    Frames(2);
    // A second off while fading changes nothing and does not restart the wait.
    blur->PlayBlurOffDirect(5.0f);
    Frames(2);
    EXPECT_TRUE(blur->GetActiveRootObject());
    Frames(2);
    EXPECT_FALSE(blur->GetActiveRootObject());
    EXPECT_FALSE(blur->IsFadingOff());
    // Off while off does nothing.
    blur->PlayBlurOffDirect(0.5f);
    EXPECT_FALSE(blur->IsFadingOff());
}

TEST_F(ZKUICharacterRenderBlurTest, OnWhileFadingKeepsTheBlurAndImmediateOffEndsIt)
{
    blur->PlayBlurOnDirect(false);
    Frames(3);
    blur->PlayBlurOffDirect(0.3f);
    Frames(1);
    blur->PlayBlurOnDirect(false);
    EXPECT_FALSE(blur->IsFadingOff());
    Frames(10);
    EXPECT_TRUE(blur->GetActiveRootObject());
    blur->BlurOffImmediate();
    EXPECT_FALSE(blur->GetActiveRootObject());
    EXPECT_EQ(blur->GetAmount(), 0);
}

TEST_F(ZKUICharacterRenderBlurTest, OnWhileFadingRunsTheBlurAgainFromItsStart)
{
    blur->PlayBlurOnDirect(false);
    Frames(3);
    blur->PlayBlurOffDirect(1.0f);
    Frames(5);
    ASSERT_GT(blur->GetAmount(), 0.3f);
    // The blur tween always runs from its start value to its end, also when
    // it is called back half way out.
    blur->PlayBlurOnDirect(false);
    EXPECT_NEAR(blur->GetAmount(), 0, 1e-5f);
    Frames(3);
    EXPECT_NEAR(blur->GetAmount(), 1, 1e-5f);
}

// Counts what the list draws into each target, and on the screen.
struct Drawn
{
    std::map<engine::TextureId, int> intoTarget;
    std::vector<const engine::DrawList::Command*> onScreen;
};
Drawn Split(const engine::DrawList& list, size_t from)
{
    Drawn d;
    engine::TextureId target = engine::NoTexture;
    for (size_t i = from; i < list.GetCommands().size(); ++i)
    {
        const auto& c = list.GetCommands()[i];
        if (c.kind == engine::DrawList::Kind::SetTarget)
            target = c.texture;
        else if (target != engine::NoTexture)
            ++d.intoTarget[target];
        else
            d.onScreen.push_back(&c);
    }
    return d;
}

TEST_F(ZKUICharacterRenderBlurTest, TheSceneIsBlurredIntoItsTextureOnceAndTheTextureDrawnEachFrameWhileOn)
{
    engine::HeadlessPlatform platform;
    engine::PixelSize screen{1080, 1920};
    blur->TexturePlatform = &platform;
    blur->ScreenSize = [&] { return screen; };
    // The last frame: a board and its caption, and a picture drawn into a target of its own.
    engine::DrawList last;
    last.Quad({10, 10, 100, 100}, {200, 0, 0, 255});
    last.Text("Board", {0, 0, 100, 40}, 20, {255, 255, 255, 255});
    last.SetTarget(77, true);
    last.Quad({0, 0, 5, 5}, {1, 2, 3, 255});
    last.SetTarget(engine::NoTexture);
    last.Quad({300, 300, 50, 50}, {0, 0, 200, 255});
    EXPECT_FALSE(blur->Draw(last)) << "nothing while off";
    EXPECT_EQ(last.GetCommands().size(), 6u);
    last.Quad({0, 0, 720, 1280}, {0, 0, 0, 128}); // drawn after the blur's turn: no scene
    blur->PreviousFrame = [&] { return &last; };

    blur->PlayBlurOnDirect(true);
    // This frame already shows the popup; the scene comes from the frame before.
    engine::DrawList frame;
    frame.Quad({200, 400, 320, 400}, {255, 255, 255, 255});
    const size_t before = frame.GetCommands().size();
    Frames(1);
    ASSERT_TRUE(blur->Draw(frame));
    const engine::TextureId texture = blur->RenderTexture();
    ASSERT_NE(texture, engine::NoTexture);
    EXPECT_EQ(blur->BlurredCount(), 1);
    Drawn d = Split(frame, before);
    // The scene's three screen commands in the texture (the target's own
    // picture left out, the popup too), then spread both ways: a reach of
    // 10.5 pixels is five passes each way of two copies, by turns into the
    // scratch texture and back.
    ASSERT_EQ(d.intoTarget.size(), 2u);
    EXPECT_EQ(ZKUICharacterRenderBlur::PassShifts(10.5f).size(), 5u);
    EXPECT_EQ(d.intoTarget[texture], 3 + 10);
    EXPECT_EQ(d.intoTarget.begin()->second + std::next(d.intoTarget.begin())->second, 3 + 20);
    // The scene in the texture's pixels: 1.5 pixels a unit on this screen.
    const auto& board = frame.GetCommands()[before + 1];
    EXPECT_FLOAT_EQ(board.rect.x, 15);
    EXPECT_FLOAT_EQ(board.rect.width, 150);
    // On the screen: the texture over the whole layout, part way in, and the veil.
    ASSERT_EQ(d.onScreen.size(), 2u);
    EXPECT_EQ(d.onScreen[0]->texture, texture);
    EXPECT_FLOAT_EQ(d.onScreen[0]->rect.width, 720);
    EXPECT_FLOAT_EQ(d.onScreen[0]->rect.height, 1280);
    EXPECT_GT(d.onScreen[0]->color.a, 0);
    EXPECT_LT(d.onScreen[0]->color.a, 255);

    // Later frames draw the texture whole, without blurring again.
    Frames(3);
    engine::DrawList next;
    ASSERT_TRUE(blur->Draw(next));
    d = Split(next, 0);
    EXPECT_TRUE(d.intoTarget.empty());
    ASSERT_EQ(d.onScreen.size(), 2u);
    EXPECT_EQ(d.onScreen[0]->color.a, 255);
    EXPECT_EQ(blur->BlurredCount(), 1);

    // A new screen size: a new texture, the kept scene blurred into it once.
    screen = {1080, 2400};
    next.Clear();
    ASSERT_TRUE(blur->Draw(next));
    EXPECT_EQ(blur->CreateRenderTextureCount(), 2);
    EXPECT_EQ(blur->BlurredCount(), 2);
    EXPECT_FLOAT_EQ(Split(next, 0).onScreen[0]->rect.height, 2400 * 720.0f / 1080);
    next.Clear();
    blur->Draw(next);
    EXPECT_EQ(blur->BlurredCount(), 2);

    // Fading off: the sharp scene comes back over the off curve; then nothing.
    blur->PlayBlurOffDirect(1.0f);
    Frames(5);
    next.Clear();
    ASSERT_TRUE(blur->Draw(next));
    const uint8_t half = Split(next, 0).onScreen[0]->color.a;
    EXPECT_GT(half, 0);
    EXPECT_LT(half, 255);
    Frames(10);
    next.Clear();
    EXPECT_FALSE(blur->Draw(next));
    EXPECT_FALSE(blur->GetActiveRootObject());
    blur->Release();
}

// What the passes spread one pixel into, by where it lands: every place
// from one end to the other gets some of it (no gaps, which show as faint
// lines along strong edges), as wide as asked, and centred on the pixel.
TEST(ZKUICharacterRenderBlurSpread, ThePassesSpreadAPixelEvenlyWithoutGapsAndCentred)
{
    for (const float reach : {0.0f, 1.0f, 3.0f, 7.0f, 10.5f, 14.0f, 21.0f})
    {
        SCOPED_TRACE(reach);
        std::map<int, double> spread{{0, 1.0}};
        for (const int shift : ZKUICharacterRenderBlur::PassShifts(reach))
        {
            std::map<int, double> next;
            for (const auto& [at, weight] : spread)
            {
                next[at] += weight / 2;
                next[at + shift] += weight / 2;
            }
            spread = std::move(next);
        }
        const int first = spread.begin()->first, last = spread.rbegin()->first;
        const int width = 2 * static_cast<int>(std::lround(reach)) + 1;
        EXPECT_EQ(last - first + 1, width);
        EXPECT_LE(std::abs(first + last), 1) << "centred within half a pixel";
        double least = 1, most = 0;
        for (int at = first; at <= last; ++at)
        {
            least = std::min(least, spread[at]);
            most = std::max(most, spread[at]);
        }
        EXPECT_GT(least, 0) << "a gap in the spread";
        EXPECT_LE(most, 2.5 * least) << "the spread is even enough to read as one blur";
    }
}

// The blur draws its texture at the screen's scale itself: a texture made
// for a size of another scale counts as a scale change with the syncers'.
TEST_F(ZKUICharacterRenderBlurTest, ATextureOfANewScaleCountsWithTheSyncersScaleChanges)
{
    engine::HeadlessPlatform platform;
    engine::PixelSize screen{720, 1280};
    blur->TexturePlatform = &platform;
    blur->ScreenSize = [&] { return screen; };
    engine::DrawList last;
    last.Quad({10, 10, 100, 100}, {200, 0, 0, 255});
    blur->PreviousFrame = [&] { return &last; };
    blur->PlayBlurOnDirect(true);
    Frames(1);
    struct Step
    {
        engine::PixelSize screen;
        int counted; // scale changes this draw adds
    };
    const Step steps[] = {
        {{720, 1280}, 0},  // the layout's own size: scale 1, as an untouched widget
        {{1080, 1920}, 1}, // 2/3
        {{1080, 1920}, 0}, // drawn again, nothing made
        {{1080, 2400}, 0}, // a new texture, the same 2/3
        {{1536, 2048}, 1}, // 0.625
        {{720, 1280}, 1},  // back to 1
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(testing::Message() << step.screen.width << "x" << step.screen.height);
        screen = step.screen;
        const int before = ZKUICharacterRenderTextureSyncer_Base::ms_ChangeScaleCount;
        engine::DrawList frame;
        ASSERT_TRUE(blur->Draw(frame));
        EXPECT_EQ(ZKUICharacterRenderTextureSyncer_Base::ms_ChangeScaleCount - before, step.counted);
    }
    blur->Release();
}

TEST_F(ZKUICharacterRenderBlurTest, TheAlphaTweenFollowsTheOnAndOffCurves)
{
    // Halfway through each tween the sharp scene stands where its curve says.
    blur->m_AlphaBlurOnCurve = engine::ui::AnimationCurve::Linear(0, 0, 1, 0.2f);
    blur->m_AlphaBlurOffCurve = engine::ui::AnimationCurve::Linear(0, 0, 1, 0.6f);
    blur->m_InitDurationTime = 1.0f;
    EXPECT_EQ(blur->GetSharpAlpha(), 1);
    blur->PlayBlurOnDirect(true);
    Frames(5);
    EXPECT_NEAR(blur->GetSharpAlpha(), 1 - 0.1f, 1e-4f);
    Frames(6);
    EXPECT_NEAR(blur->GetSharpAlpha(), 1 - 0.2f, 1e-4f) << "the curve's end holds";
    blur->PlayBlurOffDirect(2.0f);
    Frames(10);
    EXPECT_NEAR(blur->GetSharpAlpha(), 0.3f, 1e-4f);
    // Empty curves run straight.
    blur->m_AlphaBlurOnCurve = {};
    blur->BlurOffImmediate();
    blur->PlayBlurOnDirect(true);
    Frames(5);
    EXPECT_NEAR(blur->GetSharpAlpha(), 0.5f, 1e-4f);
}
} // namespace
