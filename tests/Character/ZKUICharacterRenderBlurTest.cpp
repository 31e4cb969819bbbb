// The blur behind popups: on, fading off and off, the calls that must not
// restart or touch anything, and the softened redraw of what came before;
// the scene-start fade and the common notice its object carries.
#include "ZKResourceCache.h"
#include "ZKUICharacterRenderBlur.h"
#include "ZKUIGlobalCommonAutoHide.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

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
    other.GetTemplates().Register(ZKUICharacterRenderBlur::TemplatePath, [&](engine::Object&) { ours = true; });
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
    EXPECT_EQ(blur->m_GlobalAutoHide.Get()->m_PositionTransform.Get()->GetTransform().GetLocalPosition().y, -20);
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

TEST_F(ZKUICharacterRenderBlurTest, TheSceneIsRedrawnSoftenedOnlyWhileOn)
{
    engine::DrawList list;
    list.Quad({10, 10, 100, 100}, {200, 0, 0, 255});
    list.Text("Board", {0, 0, 100, 40}, 20, {255, 255, 255, 255});
    blur->Draw(list);
    EXPECT_EQ(list.GetCommands().size(), 2u);
    blur->PlayBlurOnDirect(true);
    Frames(3);
    blur->Draw(list);
    // Eight shifted copies of both, then the veil.
    ASSERT_EQ(list.GetCommands().size(), 2u + 16u + 1u);
    const auto& first = list.GetCommands()[2];
    EXPECT_NE(first.rect.x, 10.0f);
    EXPECT_EQ(first.color.a, 128);
    EXPECT_EQ(list.GetCommands()[3].text, "Board");
}
} // namespace
