// The in-game scene's presentation over the board views, as the game makes
// it: views built when a play is set up, built again for a restart, and let
// go when the play's context is released before the presentation goes (the
// scene's order).

#include "ZKBlock.h"
#include "ZKIngameGameMode.h"
#include "ZKIngamePlayFixture.h"
#include "ZKManualEngineClock.h"
#include "ZKRenderBlock.h"
#include "ZKTimeUtil.h"
#include "ZKUIBlock.h"
#include "ZKViewPresentation.h"

#include "engine/World.h"
#include "engine/ui/UIRoot.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
constexpr float kDt = 1.0f / 60.0f;

class ViewPresentation : public ::testing::Test
{
protected:
    ViewPresentation()
    {
        world.MakeCurrent();
        ZKTimeUtil::SetEngineClock(&clock);
        engine::Object* root = world.CreateObject("UI Root");
        root->AddComponent<engine::ui::UIRoot>();
        world.CreateObject("Camera", root)->AddComponent<engine::ui::UICamera>();
        shown = std::make_unique<ZKViewPresentation>(world, world.CreateObject("Ingame", root),
                                                     world.CreateObject("Cache", root));
        play = std::make_unique<ZKIngamePlayTest::Play>([this](ZKIngameContext::Services& s)
                                                        { s.Presentation = shown.get(); });
    }
    ~ViewPresentation() override { ZKTimeUtil::SetEngineClock(nullptr); }

    void Frame()
    {
        clock.Step(kDt);
        play->context.Update(ZKIngameFrame{kDt, kDt, 1.0f});
        world.RunFrame(kDt);
    }
    // Every block of the play window has its view on its own cell.
    void ExpectEveryBlockShown()
    {
        const ZKBoardModel& model = play->context.GetBoard();
        int shownBlocks = 0;
        for (int y = model.GetTop(); y < model.GetBottom(); ++y)
            for (int x = 0; x < model.GetWidth(); ++x)
            {
                const ZKBlock* b = model.GetBlock(x, y);
                if (!b || b->Uid == 0 || b->Color == ZKBlockColor::Empty || b->Color == ZKBlockColor::Unusable)
                    continue;
                const ZKRenderBlock* rb = shown->GetBlockManager().GetById(b->Uid);
                ASSERT_NE(rb, nullptr) << x << "," << y;
                EXPECT_NE(dynamic_cast<ZKUIBlock*>(rb->GetView()), nullptr) << x << "," << y;
                EXPECT_EQ(rb->GetGridX(), x) << y;
                EXPECT_EQ(rb->GetGridY(), y) << x;
                ++shownBlocks;
            }
        EXPECT_GT(shownBlocks, 40);
    }

    engine::World world;
    ZKManualEngineClock clock;
    std::unique_ptr<ZKViewPresentation> shown;
    std::unique_ptr<ZKIngamePlayTest::Play> play;
};

TEST_F(ViewPresentation, EachPlaySetUpIsShownOnItsOwnBoard)
{
    EXPECT_FALSE(shown->IsAttached()) << "nothing is shown before a play is set up";
    ASSERT_TRUE(play->Setup(ZKIngamePlayTest::Play::MakeStart(101), 5, true).ok());
    ASSERT_TRUE(shown->IsAttached());
    ExpectEveryBlockShown();
    ASSERT_TRUE(play->context.Start());
    // The bot plays a few turns through the views.
    for (int i = 0; i < 900; ++i)
        Frame();
    ASSERT_NE(play->context.GetGameMode(), nullptr);

    // A restart (the stage again, another seed) on the same presentation.
    ASSERT_TRUE(play->Setup(ZKIngamePlayTest::Play::MakeStart(102), 9, true).ok());
    ASSERT_TRUE(shown->IsAttached());
    ExpectEveryBlockShown();
    EXPECT_EQ(shown->GetBoardView()->SizeX(), play->context.GetBoard().GetWidth());
}

TEST_F(ViewPresentation, TheContextReleasedFirstLeavesThePresentationNothingOfItsPlay)
{
    ASSERT_TRUE(play->Setup(ZKIngamePlayTest::Play::MakeStart(101), 5, true).ok());
    ASSERT_TRUE(play->context.Start());
    for (int i = 0; i < 120; ++i)
        Frame();
    // The in-game scene releases the context, then drops the presentation.
    play.reset();
    EXPECT_FALSE(shown->IsAttached());
    shown.reset();
}
} // namespace
