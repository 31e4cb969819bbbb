// The directs against the recording ports: turn changes, warnings, game
// ends, start banners and the scrolls of a tall board; what each shows and
// how long it holds the scheduler.

#include "ZKRenderKindScript.h"

#include "ZKRenderProcessors.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

using namespace ZKRenderTest;
using ::testing::ElementsAreArray;

namespace
{
// Plays presentation records on a board taller than its window, then compares the recorded log
// lines and the number of frames taken with a table of cases. SetUp gives the durations different
// values, so a frame count tells which one was used. The loops call Restart first and change
// KindFx, Info or the board after it, because the expected log holds one case's lines alone.
class RenderKindsDirect : public KindScript
{
protected:
    void SetUp() override
    {
        // A tall board: eight rows, four of them in the window.
        StartKinds(3, 8, 4);
        Board.ClampBottom();
        Properties.m_pvpTurnChangeDirectTime = 0.5f;
        Properties.m_PvpShowAndHideSupplyImageDuration = 0.3f;
        // The four game-end delays are 15, 45, 60 and 90 frames at 60 frames a second. The nearest
        // two are 15 frames apart and the tolerance is one frame, so a processor that took the
        // wrong delay cannot pass by chance.
        Properties.m_DelayGameWinTime = 0.25f;
        Properties.m_DelayGameLoseTime = 0.75f;
        Properties.m_DelayPvpGameWinTime = 1.0f;
        Properties.m_DelayPvpGameLoseTime = 1.5f;
    }
    // Plays one record of the kind: its lines, and the frames from its
    // start until the scheduler is free again.
    int Play(ZKRenderData* r)
    {
        Enqueue(r);
        int frames = 0;
        // Running is asked after a tick, since handing the record in need not have started it. The
        // limit of 600 frames turns a record that never ends into a wrong count instead of a test
        // that hangs.
        do
        {
            Tick();
            ++frames;
        } while (Running() > 0 && frames < 600);
        return frames;
    }
    template <class R> int Play() { return Play(Queue<R>()); }
    // Rounds to the nearest frame, because a quotient that comes out just below a whole number
    // would otherwise lose one; 0.2 s gives 12 frames.
    static int FramesFor(float seconds) { return static_cast<int>(seconds / Dt + 0.5f); }
};

TEST_F(RenderKindsDirect, ATurnChangeTurnsThePanelAndHoldsTheScheduler)
{
    struct Case
    {
        const char* name;
        bool hasActor;
        bool enemy;
        std::vector<std::string> log;
        // Includes the frame the record starts in, so the 0.5 s hold gives 1 + 30 = 31. The supply
        // images' 0.3 s would give 19, which shows that they do not decide the hold.
        int frames;
    } cases[] = {
        {"my turn",
         true,
         false,
         {"turn anim 1", "sound Common_ChangeMyTurn", "supply 0..4 for 0.3"},
         1 + FramesFor(0.5f)},
        {"the opponent's turn",
         true,
         true,
         {"turn anim 1", "sound Common_ChangeEnemyTurn", "supply 0..4 for 0.3"},
         1 + FramesFor(0.5f)},
        {"no current actor shows nothing and waits for nothing", false, false, {}, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        KindFx.HasActor = c.hasActor;
        KindFx.Actor.IsEnemy = c.enemy;
        const int frames = Play<ZKRenderData_ChangedTurn>();
        EXPECT_THAT(Shown(), ElementsAreArray(c.log));
        EXPECT_NEAR(frames, c.frames, 1);
    }
}

TEST_F(RenderKindsDirect, TheGameEndPlaysItsAnimationAndWaitsItsModesDelay)
{
    struct Case
    {
        const char* name;
        ZKStageMode mode;
        bool won;
        bool giveUp;
        std::string log;
        // Seconds the scheduler is held. Merge Match has won set and still expects the lose delay,
        // 1 + 45 = 46 frames. A give-up changes the animation of a PvP win but not its delay, and
        // leaves no mark on the line of a loss.
        float wait;
    } cases[] = {
        {"a cleared stage", ZKStageMode::MoveTurn, true, false, "game end win", 0.25f},
        {"a Merge Match end waits the lose delay", ZKStageMode::MergeMatch, true, false,
         "game end merge match end", 0.75f},
        {"a PvP win", ZKStageMode::Pvp, true, false, "game end pvp win", 1.0f},
        {"a PvP win by the opponent's give-up", ZKStageMode::Pvp, true, true, "game end pvp win give-up",
         1.0f},
        {"a PvP game not won", ZKStageMode::Pvp, false, true, "game end pvp lose", 1.5f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        Info.StageMode = c.mode;
        KindFx.Won = c.won;
        KindFx.GiveUp = c.giveUp;
        const int frames = Play<ZKRenderData_GameWinLoseAnim>();
        EXPECT_THAT(Shown(), ElementsAreArray({c.log}));
        EXPECT_NEAR(frames, 1 + FramesFor(c.wait), 1);
    }
}

TEST_F(RenderKindsDirect, WarningsBannersAndExplanationsShowAndEndAtTheirNextStep)
{
    auto* wall = Queue<ZKRenderData_ImpossibleSwapBlockWarning>();
    wall->Cell = {2, 1};
    wall->Value = 1;
    auto* swap = Queue<ZKRenderData_ImpossibleSwapBlockWarning>();
    swap->Cell = {0, 3};
    auto* select = Queue<ZKRenderData_ImpossibleSelectBlockWarning>();
    select->Cell = {1, 1};
    // Both explanations stand at the mean of their cells: x 0, 1, 2 at y 2 gives (1.0,2.0), and y
    // 0, 1 at x 1 gives (1.0,0.5). The direction is the axis along which the cells differ.
    auto* across = Queue<ZKRenderData_MakeSpecialBlockExpalin>();
    across->Cells = {{0, 2}, {1, 2}, {2, 2}};
    across->Value = 7;
    auto* down = Queue<ZKRenderData_MakeSpecialBlockExpalin>();
    down->Cells = {{1, 0}, {1, 1}};
    down->Value = 7;
    for (ZKRenderData* r : std::initializer_list<ZKRenderData*>{wall, swap, select, across, down})
        Enqueue(r);
    Enqueue(Queue<ZKRenderData_NotMatchForceGameEnd>());
    // One tick starts all six in the order they were handed in, so none of them waits for the one
    // before it.
    Tick();
    EXPECT_THAT(Shown(), ElementsAreArray({"wall warning (2,1)", "swap warning (0,3)", "select warning (1,1)",
                                           "explain 7 (1.0,2.0) horizontal", "explain 7 (1.0,0.5) vertical",
                                           "no match end"}));
    EXPECT_EQ(Running(), 6);
    Tick();
    EXPECT_EQ(Running(), 0);
}

TEST_F(RenderKindsDirect, StartBannersAreTimedFromTheFrameAfterTheirStart)
{
    struct Case
    {
        const char* name;
        ZKRenderKind kind;
        std::vector<std::string> log;
    } cases[] = {
        {"PvP", ZKRenderKind::PvpStartDirect, {"pvp banner", "user icons on"}},
        // The HUD's mission icons wait for the banner's copies to land.
        {"a stage", ZKRenderKind::StageStartDirect, {"stage banner 0", "mission icons off", "mission icons on"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        const int frames = Play(Manager.CreateRenderData(c.kind));
        EXPECT_THAT(Shown(), ElementsAreArray(c.log));
        EXPECT_NEAR(frames, 2 + FramesFor(KindFx.BannerSeconds), 1) << "one frame, then the banner's seconds";
    }
}

// A stage banner cut off before its copies land still shows the HUD's
// mission icons, once.
TEST_F(RenderKindsDirect, ACutStageBannerStillShowsTheMissionIcons)
{
    for (const int ticks : {0, 1, 3})
    {
        SCOPED_TRACE(ticks);
        Restart();
        Enqueue(Manager.CreateRenderData(ZKRenderKind::StageStartDirect));
        Ticks(ticks);
        Manager.ClearRenderWork();
        Ticks(3);
        const std::vector<std::string> shown = Shown();
        // The counts are compared with each other rather than with one: a banner cut before its
        // first tick may never have hidden the icons, and then none shown for none hidden is right
        // as well.
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "mission icons on"),
                  std::count(shown.begin(), shown.end(), "mission icons off"));
    }
}

TEST_F(RenderKindsDirect, ATallBoardScrollsToItsNextRowsAndSettlesOnTheWindow)
{
    Properties.m_NextRoundHideSupplyImageDuration = 0.2f;
    // The scroll lasts the minimum plus a share for each row moved: 1.0 + 2 x 0.25 = 1.5 s for two
    // rows, 2 s for four. At four rows it takes the second curve, which is constant 1 here so that
    // the log tells it from the other, logged as 0.5.
    Properties.m_NextRoundMoveDurationMinTime = 1.0f;
    Properties.m_NextRoundMoveDurationPerMoveY = 0.25f;
    Properties.m_NextRoundStartRoundCurve02MoveY = 4;
    Properties.m_NextRoundCurve02 = ZKCurve::Constant(1.0f);
    struct Case
    {
        const char* name;
        int scroll;
        int moveRows;
        bool newRound;
        bool supply;
        // The first cells line covers the old and the new window together, so that rows leaving
        // and rows arriving are both there during the scroll: window 0..4 moved by two gives 0..6.
        // The last line narrows this to the new window, 2..6, and the gradient ends on the same
        // rows.
        std::vector<std::string> log;
        float wait;
    } cases[] = {
        {"a frog moved on: no fade, the gentle curve",
         2,
         2,
         false,
         true,
         {"cells 0..6", "bg top on", "scroll 1.5 curve 0.5", "gradient 0,3,2,6", "cells 2..6"},
         0.0f},
        {"the next round fades the supply images out first",
         2,
         2,
         true,
         true,
         {"cells 0..6", "hide supply for 0.2", "bg top on", "scroll 1.5 curve 0.5", "gradient 0,3,2,6",
          "cells 2..6"},
         0.2f},
        {"a round without supply images does not fade",
         2,
         2,
         true,
         false,
         {"cells 0..6", "bg top on", "scroll 1.5 curve 0.5", "gradient 0,3,2,6", "cells 2..6"},
         0.0f},
        {"four rows take the other curve; the last row hides the bottom background",
         4,
         4,
         false,
         true,
         {"cells 0..8", "bg top on", "scroll 2 curve 1", "bg bottom off", "gradient 0,3,4,8", "cells 4..8"},
         0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        KindFx.HasSupplyImages = c.supply;
        KindFx.GradientFrames = 0;
        // The board moves first and the record then tells the presentation what to catch up with:
        // Cell holds the rows of the window before the move, Value the number of rows moved.
        Board.ScrollRows(c.scroll);
        auto* r = Queue<ZKRenderData_NextStageRound>();
        r->Cell = {0, 4};
        r->Value = c.moveRows;
        r->Flag = c.newRound;
        const int frames = Play(r);
        EXPECT_THAT(Shown(), ElementsAreArray(c.log));
        // The fade comes before the scroll and adds 12 frames when there is one. The hold outlasts
        // the scroll's own seconds by 0.1 s.
        EXPECT_NEAR(frames, 2 + FramesFor(c.wait) + FramesFor(KindFx.ScrollSeconds + 0.1f), 2);
        EXPECT_GT(KindFx.GradientFrames, 20) << "the cells' colour follows the scroll";
        EXPECT_FALSE(At(0, 0).IdleParticle) << "a row above the window idles without particles";
        EXPECT_TRUE(At(0, c.scroll).IdleParticle);
        EXPECT_FALSE(At(0, 0).RootActive) << "rows far above the window are not shown";
        // Takes the window back to row 0, from which the next case counts its rows.
        Board.ScrollRows(-c.scroll);
    }
}

TEST_F(RenderKindsDirect, AMultiRoundBoardScrollsUpFromItsBottomRowsToTheStart)
{
    // The way back has its own minimum and share: 1.0 + 4 x 0.125 = 1.5 s for the four hidden
    // rows. The supply images return over the 0.2 s that the other direction uses to hide them,
    // and this time is not part of the frames expected below.
    Properties.m_NextRoundMoveToStartDurationMinTime = 1.0f;
    Properties.m_NextRoundMoveToStartDurationPerMoveY = 0.125f;
    Properties.m_NextRoundHideSupplyImageDuration = 0.2f;
    const int frames = Play<ZKRenderData_MoveToStartMultiRound>();
    EXPECT_THAT(Shown(), ElementsAreArray({"bg top on", "scroll 1.5 curve 0.5", "show supply for 0.2",
                                           "bg top off", "gradient 0,3,0,4", "cells 0..4"}));
    EXPECT_NEAR(frames, 2 + FramesFor(KindFx.ScrollSeconds + 0.1f), 2);
    EXPECT_FALSE(At(0, 7).IdleParticle);
    EXPECT_TRUE(At(0, 0).IdleParticle);
}

// Before the opening scroll the board view stands on the last window with
// every row shown; skipped, or on a board that fits its window, nothing is.
class RenderKindsOpening : public RenderKindsDirect,
                           public ::testing::WithParamInterface<std::tuple<int, int, bool>>
{
protected:
    // Replaces the base SetUp without calling it, because the board's height and window come from
    // the parameter and not from the fixed eight by four.
    void SetUp() override
    {
        StartKinds(3, std::get<0>(GetParam()), std::get<1>(GetParam()));
        Board.ClampBottom();
    }
};

TEST_P(RenderKindsOpening, ATallBoardOpensOnItsLastRowsWithEveryRowShown)
{
    const auto [height, visible, skip] = GetParam();
    const int hidden = height - visible;
    const bool prepared = hidden > 0 && !skip;
    Manager.SetVisibleRowRange(0, visible);
    Manager.SkipRender = skip;
    Manager.PrepareMultiRoundMoveToStart();
    std::vector<std::string> log;
    if (prepared)
        log = {"board down " + KindFx.Num(0.5f * static_cast<float>(hidden)),
               "gradient 0,3," + std::to_string(hidden) + "," + std::to_string(height),
               "cells 0.." + std::to_string(height), "bg top on"};
    EXPECT_THAT(Shown(), ElementsAreArray(log));
    // Without preparation the last row is active when it lies within reach of the window: row 3 of
    // the four-row board does, row 7 of the skipped eight-row board does not.
    EXPECT_EQ(At(0, height - 1).RootActive, prepared || height - 1 <= visible) << "the last row";
    EXPECT_TRUE(At(0, 0).RootActive);
}

INSTANTIATE_TEST_SUITE_P(Boards, RenderKindsOpening,
                         ::testing::Values(std::tuple{8, 4, false}, std::tuple{7, 4, false},
                                           std::tuple{8, 4, true}, std::tuple{4, 4, false}));
} // namespace

// A sound record plays its sound through the throttled sound system and
// ends at the next step.
TEST_F(RenderKindsDirect, ASoundRecordPlaysItsSoundAndEnds)
{
    auto* r = Queue<ZKRenderData_PlaySound>();
    r->Value = static_cast<int32_t>(ZKIngameSoundKind::Common_WrongSwap);
    Enqueue(r);
    Tick();
    EXPECT_THAT(Shown(), ::testing::ElementsAre("sound Common_WrongSwap"));
    Tick();
    EXPECT_EQ(Running(), 0);
}
