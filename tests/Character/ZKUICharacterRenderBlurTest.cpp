// The blur behind popups: on, fading off and off, the calls that must not
// restart or touch anything, and the softened redraw of what came before.
#include "ZKUICharacterRenderBlur.h"

#include "engine/Object.h"
#include "engine/World.h"

#include <gtest/gtest.h>

namespace
{
class ZKUICharacterRenderBlurTest : public ::testing::Test
{
protected:
    ZKUICharacterRenderBlurTest()
    {
        world.MakeCurrent();
        blur = world.CreateObject("RenderTextureBlur")->AddComponent<ZKUICharacterRenderBlur>();
    }
    void Frames(int n, double dt = 0.1)
    {
        for (int i = 0; i < n; ++i)
            world.RunFrame(dt);
    }
    engine::World world;
    ZKUICharacterRenderBlur* blur = nullptr;
};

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
