// The in-game scene's presentation over the board views, as the game makes
// it: views built when a play is set up, built again for a restart, and let
// go when the play's context is released before the presentation goes (the
// scene's order).

#include "ZKActor.h"
#include "ZKBlock.h"
#include "ZKBoardCoordinateMapper.h"
#include "ZKGamePropertyData.h"
#include "ZKSingleton.h"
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
// The board is turned exactly for the PvP player whose own area is the top
// half, so that player's blocks are drawn nearest them, at the screen's bottom.
TEST_F(ViewPresentation, ThePlayerOfTheTopHalfSeesTheBoardTurned)
{
    struct Case
    {
        const char* name;
        bool pvp;
        int32_t firstActor;
        bool mirrored;
    } cases[] = {
        {"a stage of one player", false, 1, false},
        {"PvP, I move first and play the bottom half", true, 1, false},
        {"PvP, the bot moves first and I play the top half", true, 2, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZKIngameStartInfo start = ZKIngamePlayTest::Play::MakeStart(101, 0, c.pvp);
        start.MyActorId = 1;
        start.FirstActorId = c.firstActor;
        ASSERT_TRUE(play->Setup(start, 5, false).ok());
        ASSERT_TRUE(shown->IsAttached());
        EXPECT_EQ(shown->GetMapper().IsMirrored(), c.mirrored);
        const ZKActor* me = play->context.GetActors().FindActorBySide(ZKActorSide::Me);
        ASSERT_NE(me, nullptr);
        const ZKPlayArea own = me->GetOwnArea();
        const ZKBoardModel& model = play->context.GetBoard();
        // y grows upwards on screen: my own rows lie below the other rows.
        const float mine = shown->GetMapper().CellToWorld(0, (own.MinY + own.MaxY) / 2).y;
        const int otherRow = own.MinY > model.GetTop() ? model.GetTop() : model.GetBottom() - 1;
        if (c.pvp)
        {
            EXPECT_LT(mine, shown->GetMapper().CellToWorld(0, otherRow).y);
        }
        ExpectEveryBlockShown();
    }
}
// The views' swap angle is the game tuning's.
TEST_F(ViewPresentation, TheBlockViewsTakeTheTunedSwapAngle)
{
    ZKGamePropertyData tuned;
    tuned.m_BlockPossibleSwapAngle = 20.0f;
    ZKSingleton<ZKGamePropertyData>::SetInstance(&tuned);
    ASSERT_TRUE(play->Setup(ZKIngamePlayTest::Play::MakeStart(101), 5, true).ok());
    ZKSingleton<ZKGamePropertyData>::ClearInstance();
    const ZKBlock* b = play->context.GetBoard().GetBlock(2, 2);
    ASSERT_NE(b, nullptr);
    const ZKRenderBlock* rb = shown->GetBlockManager().GetById(b->Uid);
    ASSERT_NE(rb, nullptr);
    const auto* view = dynamic_cast<const ZKUIBlock*>(rb->GetView());
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->GetSwapAngle(), 20.0f);
}
} // namespace
