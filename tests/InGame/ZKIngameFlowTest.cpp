// Whole headless plays of the sample stages, from StartGame to the result:
// the order of a turn's states, clear, fail, revival, give-up, a stuck board
// and PvP against a bot.

#include "ZKBlock.h"
#include "ZKBoardModel.h"
#include "ZKBoardTextFixture.h"
#include "ZKInGameTestSource.h"
#include "ZKIngameDrawnStage.h"
#include "ZKIngameElapsedTimeMode.h"
#include "ZKIngameEvents.h"
#include "ZKIngameMode_Simulation.h"
#include "ZKIngamePlayFixture.h"
#include "ZKIngamePlayState.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using ZKIngamePlayTest::Play;
using Kind = ZKIngameProcessKind;

using ZKIngamePlayTest::ClearingStage;
using ZKIngamePlayTest::FailingStage;
using ZKIngamePlayTest::Seed;

namespace
{
// Stage 103 fails its limit with this seed, also after a revival's extra turns.
constexpr int32_t FailingSeed = 999;
} // namespace
// Compares only the head of the visited list with one full turn and the state that opens the next,
// so whatever the play does later does not matter.
TEST(IngameFlow, ATurnRunsItsStatesInOrderAndTheNextTurnStartsAgain)
{
    Play play;
    ASSERT_TRUE(play.Setup(Play::MakeStart(ClearingStage), Seed).ok());
    ASSERT_TRUE(play.context.Start());
    // By the time the count reaches 2, the first turn has run through all its states.
    play.RunToEnd(20000, [&play] { return play.context.GetInfo().Turn >= 2; });
    std::vector<Kind> kinds;
    for (const auto& [kind, actor] : play.visited)
        kinds.push_back(kind);
    // The block loop stands here twice: once before the input, to settle the board, and once after
    // it, for the move's cascade.
    const std::vector<Kind> firstTurn = {Kind::StartGame,        Kind::PreStartTurn, Kind::StartTurn,
                                         Kind::ProcessBlockLoop, Kind::InputIdle,    Kind::ProcessBlockLoop,
                                         Kind::PreEndTurn,       Kind::EndTurn,      Kind::PreStartTurn};
    // std::equal gets no end for the second range, so a shorter list would be read past its end.
    ASSERT_GE(kinds.size(), firstTurn.size());
    EXPECT_TRUE(std::equal(firstTurn.begin(), firstTurn.end(), kinds.begin()));
}

TEST(IngameFlow, AClearedStagePlaysItsBonusAndReportsTheClear)
{
    Play play;
    ASSERT_TRUE(play.Setup(Play::MakeStart(ClearingStage), Seed).ok());
    ASSERT_TRUE(play.context.Start());
    play.RunToEnd();
    const ZKIngameInfoData& info = play.context.GetInfo();
    // The bonus time lies between the end of the game and the result, so both its state and its
    // flag are checked besides the clear itself.
    EXPECT_EQ(play.Kind(), Kind::ResultGame);
    EXPECT_TRUE(play.context.GetState().IsClear);
    EXPECT_TRUE(info.IsAllMissionComplete());
    EXPECT_TRUE(play.Visited(Kind::EndGame));
    EXPECT_TRUE(play.Visited(Kind::FinishTimeDirect));
    EXPECT_TRUE(info.IsFinishTime);
    const ZKIngameRequest* clear = play.FindRequest(ZKIngameRequestKind::ClearNormalStage_Level);
    ASSERT_NE(clear, nullptr);
    ASSERT_EQ(clear->Values.size(), 7u);
    EXPECT_EQ(clear->Values[0], 1); // nothing brought, nothing revived
    // The moves left in the request must be those the play's info shows once everything is over.
    EXPECT_EQ(clear->Values[3], info.RemainMoveTurn);
    EXPECT_EQ(clear->Values[4], (*ZKIngamePlayTest::Tables::Get().Stages->Datas.Find(ClearingStage))->MaxMoveTurnCountNormal)
        << "the stage's limit";
    EXPECT_EQ(play.host.ClearPopups, 1);
    ASSERT_EQ(play.host.EndStages.size(), 1u);
    EXPECT_TRUE(play.host.EndStages[0].IsWin);
    EXPECT_EQ(play.host.FailPopups, 0);
    // A frame that throws is counted and the play goes on, so without this check a broken frame
    // could hide behind a good result.
    EXPECT_EQ(play.context.GetFrameErrorCount(), 0);
    // Headless: no presentation ever held the turn.
    EXPECT_FALSE(info.IsAnyDirectBusy());
}

// Only what was brought or used counts against the mark: items merely held leave it at 1.
TEST(IngameFlow, AClearIsClearOfItemsUnlessItemsWereUsed)
{
    struct Case
    {
        const char* name;
        std::vector<ZKPlayerItemEntry> held;
        std::vector<ZKPlayerStartItem> brought;
        // Expected first value of the clear request: 1 for a clear without items, 0 otherwise.
        int64_t noItem;
        uint32_t used = 0; // an item the player uses at the first input
    };
    const Case cases[] = {
        {"nothing held or brought", {}, {}, 1},
        {"consume items held but never used", {{9001, 3}, {1702, 2}}, {}, 1},
        {"a start item brought", {}, {{9002}}, 0},
        {"a consume item used", {{1702, 2}}, {}, 0, 1702},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZKIngameStartInfo start = Play::MakeStart(ClearingStage);
        start.Players[0].ConsumeItems = c.held;
        start.Players[0].StartItems = c.brought;
        Play play;
        // The bot is left off when the case uses an item, or it could make a move before the item
        // is clicked.
        ASSERT_TRUE(play.Setup(start, Seed, c.used == 0).ok());
        ASSERT_TRUE(play.context.Start());
        if (c.used != 0)
        {
            play.RunToEnd(2000, [&play] { return play.Kind() == ZKIngameProcessKind::InputIdle; });
            play.context.GetInputController().OnClickItem(c.used);
            play.RunToEnd(play.frames + 200,
                          [&play] { return play.CountRecorded(ZKPlayCommandKind::UseItem) > 0; });
            // Asserted before the bot takes over, so a click that had no effect fails here and not
            // as a puzzling value at the end.
            ASSERT_EQ(play.CountRecorded(ZKPlayCommandKind::UseItem), 1);
            // Hands the rest of the stage to the bot, which plays it to the clear.
            play.context.GetBlockAI(1)->IsOn = true;
        }
        play.RunToEnd();
        const ZKIngameRequest* clear = play.FindRequest(ZKIngameRequestKind::ClearNormalStage_Level);
        ASSERT_NE(clear, nullptr);
        EXPECT_EQ(clear->Values[0], c.noItem);
    }
}

// Runs the failing stage with and without a revival. Each time the player declines in the end, and
// the play must send one marked-as-failed request and enter the stage again.
TEST(IngameFlow, AFailedStageOffersRevivalAndRetriesWhenDeclined)
{
    struct Case
    {
        const char* name;
        int32_t revivals;
        int failPopups;
        // The stage's limit is 24 turns and a revival adds 5, so the revived case ends on turn 29.
        // Its fail popup shows twice, once for the revival that is accepted and once for the one
        // that is declined.
        int32_t turnsPlayed;
        int failEvents;
    };
    // The first failure after a revival is not reported as a failure without one.
    for (const Case c : {Case{"declined", 0, 1, 24, 1}, Case{"revived once", 1, 2, 24 + 5, 1}})
    {
        SCOPED_TRACE(c.name);
        Play play;
        // The host accepts this many revival offers and declines the next.
        play.host.RevivalsToAccept = c.revivals;
        ASSERT_TRUE(play.Setup(Play::MakeStart(FailingStage), FailingSeed).ok());
        ASSERT_TRUE(play.context.Start());
        play.RunToEnd();
        const ZKIngameInfoData& info = play.context.GetInfo();
        EXPECT_EQ(play.Kind(), Kind::ResultGame);
        EXPECT_FALSE(play.context.GetState().IsClear);
        EXPECT_FALSE(play.Visited(Kind::FinishTimeDirect));
        EXPECT_EQ(info.RemainMoveTurn, 0);
        EXPECT_EQ(info.Turn, c.turnsPlayed);
        EXPECT_EQ(play.host.FailPopups, c.failPopups);
        EXPECT_EQ(play.context.GetState().RevivalCount, c.revivals);
        EXPECT_EQ(play.CountRequests(ZKIngameRequestKind::RevivalNormalStage_Level), c.revivals);
        EXPECT_EQ(play.CountRecorded(ZKPlayCommandKind::Revival), c.revivals);
        // One event in both cases: a failure that comes after a revival must not add a second.
        EXPECT_EQ(std::count(play.host.Events.begin(), play.host.Events.end(),
                             "lvlg_FailedGeneralStageExcludeRevival"),
                  c.failEvents);
        const ZKIngameRequest* fail = play.FindRequest(ZKIngameRequestKind::FailedNormalStage_Level);
        ASSERT_NE(fail, nullptr);
        EXPECT_EQ(fail->Values[0], 0); // not a give-up
        EXPECT_EQ(fail->Values[1], 1); // turns were played
        EXPECT_EQ(fail->Values[4], -1); // the stage has one mission
        EXPECT_EQ(fail->Values[5], -1);
        // Stays 24 for the revived case too, although 29 turns were played there.
        EXPECT_EQ(fail->Values[6], 24);
        // The failure event names the stage and what was left of its missions.
        const ZKAnalytics::Parameters* event = play.host.FindEvent("lvlg_FailedGeneralStageExcludeRevival");
        ASSERT_NE(event, nullptr);
        // Guards the index 5 and the comparison of the first five entries below.
        ASSERT_EQ(event->size(), 6u);
        // The first five parameters in order. The level is padded to 4 digits and the version to
        // 8, while the mission counts are not padded and show -1 for a mission the stage does not
        // have.
        const ZKAnalytics::Parameters head = {
            {"FieldLevel", "0001"},
            {"SVersion", ZKIngameEvents::Digits(play.context.GetState().StageVersion, 8)},
            {"RemainMissionCount01", std::to_string(fail->Values[3])},
            {"RemainMissionCount02", "-1"},
            {"RemainMissionCount03", "-1"}};
        EXPECT_TRUE(std::equal(head.begin(), head.end(), event->begin()));
        // A failed stage must have something left of its mission, which also rules out the -1 of a
        // missing one.
        EXPECT_GT(fail->Values[3], 0);
        EXPECT_EQ((*event)[5].first, "PlayTimeSec");
        // The play time is checked for its six digits and not for its value.
        EXPECT_EQ((*event)[5].second.size(), 6u);
        // Declining leads back into the stage, so there is a reentry and no end of stage.
        EXPECT_EQ(play.host.Reentries, 1);
        EXPECT_TRUE(play.host.EndStages.empty());
    }
}

// The player accepts the revival but the host refuses the request. The revival count stays 0
// although one request went out, the failure follows, and the play ends the stage where the
// declined case above enters it again.
TEST(IngameFlow, ARefusedRevivalSendsTheFailureAndLeaves)
{
    Play play;
    play.host.RevivalsToAccept = 1;
    play.host.RequestsSucceed = false;
    ASSERT_TRUE(play.Setup(Play::MakeStart(FailingStage), FailingSeed).ok());
    ASSERT_TRUE(play.context.Start());
    play.RunToEnd();
    EXPECT_EQ(play.context.GetState().RevivalCount, 0);
    EXPECT_EQ(play.CountRequests(ZKIngameRequestKind::RevivalNormalStage_Level), 1);
    EXPECT_EQ(play.CountRequests(ZKIngameRequestKind::FailedNormalStage_Level), 1);
    ASSERT_EQ(play.host.EndStages.size(), 1u);
    EXPECT_FALSE(play.host.EndStages[0].IsWin);
}

TEST(IngameFlow, GivingUpSendsAMarkedFailureAndRetries)
{
    Play play;
    ASSERT_TRUE(play.Setup(Play::MakeStart(FailingStage), Seed).ok());
    ASSERT_TRUE(play.context.Start());
    play.RunToEnd(20000, [&play] { return play.context.GetInfo().Turn >= 3; });
    // RunToEnd may also have stopped at its limit or at the end of the play, so the turn is
    // confirmed before giving up.
    ASSERT_EQ(play.context.GetInfo().Turn, 3);
    play.context.GiveUp();
    // No frame runs after GiveUp: the request and the reentry must both have happened within the
    // call.
    const ZKIngameRequest* fail = play.FindRequest(ZKIngameRequestKind::FailedNormalStage_Level);
    ASSERT_NE(fail, nullptr);
    EXPECT_EQ(fail->Values[0], 1); // the give-up mark
    EXPECT_EQ(fail->Values[1], 1);
    EXPECT_EQ(play.host.Reentries, 1);
    EXPECT_EQ(play.host.FailPopups, 0);
}

using ZKIngamePlayTest::DrawStage;
using ZKIngamePlayTest::StartOf;
using ZKIngamePlayTest::RecordingPresentation;

TEST(IngameFlow, AStuckBoardEndsTheStageAsADrawAndLeavesAfterTheGiveUpConfirm)
{
    // Two movable blocks and no move: the shuffle cannot help.
    ZKInGameTest::Source source;
    // The unusable cell between R and G and the row below them leave neither block a neighbour to
    // swap with, and without generators nothing new comes in. Shuffling two blocks cannot make a
    // match of three.
    source.Stages[900] = DrawStage(900, {"R#G", "###"}, 2, ZKBlockKind::Normal, ZKBlockColor::Red, false);
    Play play(&source);
    play.host.AppIdentity.AppVersion = "2.4.1";
    ZKIngameStartInfo start = StartOf(*source.Stages[900]);
    // A field number and level of different lengths show which one is padded in the event: the
    // level becomes 0042, the number stays 7.
    start.FieldUID = 7;
    start.FieldLevel = 42;
    ASSERT_TRUE(play.Setup(start, Seed).ok());
    ASSERT_TRUE(play.context.Start());
    play.RunToEnd();
    const ZKAnalytics::Parameters* draw = play.host.FindEvent("dev_DrawGame");
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(*draw, (ZKAnalytics::Parameters{
                         {"FieldUID", "7"}, {"FieldLevel", "0042"}, {"AppVersion", "2.4.1"}, {"StageUID", "900"}}));
    // The shuffle is tried first; the draw follows because it finds no move.
    EXPECT_TRUE(play.Visited(Kind::ShuffleBlock));
    EXPECT_TRUE(play.Visited(Kind::ResultGame));
    EXPECT_TRUE(play.context.GetState().IsDraw);
    // The draw takes the remaining moves to 0 although the drawn stage allows 10 and no turn was
    // played.
    EXPECT_EQ(play.context.GetInfo().RemainMoveTurn, 0);
    EXPECT_EQ(play.context.GetInfo().Turn, 0);
    EXPECT_EQ(std::count(play.host.Events.begin(), play.host.Events.end(), "dev_DrawGame"), 1);
    // A draw is reported to the host as a failure, and the stage ends without a win.
    EXPECT_EQ(play.CountRequests(ZKIngameRequestKind::FailedNormalStage_Level), 1);
    ASSERT_EQ(play.host.EndStages.size(), 1u);
    EXPECT_FALSE(play.host.EndStages[0].IsWin);
}

// The draw of a stuck board shows its banner.
TEST(IngameFlow, AStuckBoardShowsTheNoMatchBanner)
{
    ZKInGameTest::Source source;
    source.Stages[900] = DrawStage(900, {"R#G", "###"}, 2, ZKBlockKind::Normal, ZKBlockColor::Red, false);
    // Declared before the play, which gets a pointer to it through the services and so must be
    // gone first.
    RecordingPresentation shown;
    Play play([&shown](ZKIngameContext::Services& s) { s.Presentation = &shown; }, &source);
    ASSERT_TRUE(play.Setup(StartOf(*source.Stages[900]), Seed).ok());
    ASSERT_TRUE(play.context.Start());
    play.RunToEnd();
    ASSERT_TRUE(play.context.GetState().IsDraw);
    // Once and no more, even though the play goes on to its result after the banner is queued.
    EXPECT_EQ(shown.Sink.CountQueued(ZKRenderKind::NotMatchForceGameEnd), 1u);
}

// Plays the same lost puzzle twice and changes only the answer to the popup, so the difference in
// how the play leaves comes from that answer.
TEST(IngameFlow, AFailedPuzzleAsksWhetherToRetryOrLeave)
{
    struct Case
    {
        const char* name;
        bool retry;
    };
    for (const Case& c : {Case{"retry", true}, Case{"leave", false}})
    {
        SCOPED_TRACE(c.name);
        // A puzzle with a move that matches nothing of its mission, then none.
        ZKInGameTest::Source source;
        // Swapping the last two cells of the top row turns RRGR into RRRG, a match of three reds.
        // No generators refill the board, and the drawn mission asks for five bricks where the
        // board has one.
        source.Stages[902] =
            DrawStage(902, {"RRGR", "GGBG", "####"}, 3, ZKBlockKind::G_Brick, ZKBlockColor::Gimmick, false);
        // DrawStage makes a move-turn stage, so the mode is changed here, before StartOf fills the
        // start info from the stage.
        source.Stages[902]->StageMode = ZKStageMode::Puzzle;
        ZKIngameStartInfo start = StartOf(*source.Stages[902]);
        start.GameKind = ZKIngameGameKind::Puzzle;
        Play play(&source);
        play.host.PuzzleFailRetry = c.retry;
        ASSERT_TRUE(play.Setup(start, Seed).ok());
        ASSERT_TRUE(play.context.Start());
        play.RunToEnd();
        EXPECT_EQ(play.host.PuzzleFailPopups, 1);
        ASSERT_EQ(play.CountRequests(ZKIngameRequestKind::FailedPuzzleStage_Level), 1);
        EXPECT_EQ(play.FindRequest(ZKIngameRequestKind::FailedPuzzleStage_Level)->Values[0], 0);
        // One way out or the other: a retry enters the stage again, leaving ends it, and neither
        // case does both.
        EXPECT_EQ(play.host.Reentries, c.retry ? 1 : 0);
        EXPECT_EQ(play.host.EndStages.size(), c.retry ? 0u : 1u);
    }
}

// Goals in rounds still to come do not hold the window: only rows down to its
// bottom count.
TEST(IngameFlow, AMultiRoundBoardMovesOnOnceNoGoalIsLeftInTheWindow)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> rows;
        // Top row of the window after the first turn start. A window is 3 rows high, so 3 means
        // one round further and 0 means it stayed.
        int topAfterFirstTurnStart;
    };
    // The bricks lie in rows 1, 4 and 7, which belong to the windows of rows 0 to 2, 3 to 5 and 6
    // to 8. Only the brick in row 1 keeps the window at the top, and the one in row 7 does not
    // make it jump two rounds.
    const Case cases[] = {
        {"no brick anywhere: the next round at once", {"...", "...", "...", "...", "...", "..."}, 3},
        {"a brick in the first round: the window waits", {"...", "..B", "...", "...", "...", "..."}, 0},
        {"a brick in the second round: the next round at once",
         {"...", "...", "...", "...", "B..", "..."},
         3},
        {"a brick in the last of three rounds: one round on",
         {"...", "...", "...", "...", "...", "...", "...", ".B.", "..."},
         3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZKInGameTest::Source source;
        source.Stages[901] = DrawStage(901, c.rows, 3, ZKBlockKind::G_Brick, ZKBlockColor::Gimmick, true);
        Play play(&source);
        ASSERT_TRUE(play.Setup(StartOf(*source.Stages[901]), Seed).ok());
        ASSERT_TRUE(play.context.Start());
        // The window starts on the first round, so a move seen below happened while the turn was
        // being started and not during the setup.
        ASSERT_EQ(play.context.GetBoard().GetTop(), 0);
        play.RunToEnd(2000, [&play] { return play.Visited(Kind::StartTurn); });
        EXPECT_EQ(play.context.GetBoard().GetTop(), c.topAfterFirstTurnStart);
    }
}

// The turn start lists the line decreasers and takes a row off the bottom of
// the swappable area for each.
TEST(IngameFlow, TheTurnStartTakesARowOffTheSwappableAreaPerLineDecreaser)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> rows;
        // One row for each decreaser, wherever it stands: the two in rows 0 and 2 take as many
        // rows as two anywhere else would.
        int blockedRows;
    };
    const Case cases[] = {
        {"none", {"...", "...", "...", "..."}, 0},
        {"one", {"...", ".D.", "...", "..."}, 1},
        {"two", {"D..", "...", "..D", "..."}, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZKInGameTest::Source source;
        source.Stages[902] = DrawStage(902, c.rows, 4, ZKBlockKind::Normal, ZKBlockColor::Red, true);
        Play play(&source);
        ASSERT_TRUE(play.Setup(StartOf(*source.Stages[902]), Seed).ok());
        ASSERT_TRUE(play.context.Start());
        play.RunToEnd(2000, [&play] { return play.Visited(Kind::StartTurn); });
        // Without this a play that stopped early would pass the first case, where no row is taken.
        ASSERT_TRUE(play.Visited(Kind::StartTurn));
        EXPECT_EQ(play.context.GetBoard().GetBlockedRows(), c.blockedRows);
        // The rows come off the bottom of the four: with two decreasers the playable part ends at
        // 4 - 2 = 2.
        EXPECT_EQ(play.context.GetBoard().GetPlayBottom(), 4 - c.blockedRows);
    }
}

// The build looks for a move without the rows the line decreasers will take
// off, so a board whose only move lies there is shuffled before play, and the
// first turn opens on a move instead of a shuffle.
TEST(IngameFlow, TheBuildWantsAMoveAboveTheRowsTheLineDecreasersTake)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> rows;
        // Whether the built board must differ from the drawn one.
        bool shuffled;
    };
    // The row RRGR holds the move: swapping its last two cells gives RRRG. In the first case it is
    // the bottom row, which the decreaser will take, so it does not count. In the second it lies
    // one row higher, and in the third no decreaser takes a row.
    const Case cases[] = {
        {"the only move in the decreaser's row: shuffled", {"RGRD", "GGRR", "RRGR"}, true},
        {"a move above the decreaser's row: kept", {"RGRD", "RRGR", "GGRR"}, false},
        {"no decreaser: the bottom row's move is enough", {"RGR#", "GGRR", "RRGR"}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZKInGameTest::Source source;
        source.Stages[904] = DrawStage(904, c.rows, 3, ZKBlockKind::Normal, ZKBlockColor::Red, false);
        Play play(&source);
        ASSERT_TRUE(play.Setup(StartOf(*source.Stages[904]), Seed).ok());
        // Read after the setup and before Start, so a difference from the drawing is the work of
        // the build and not of a turn.
        const ZKBoardModel& board = play.context.GetBoard();
        EXPECT_EQ(board.GetBlockedRows(), 0) << "the build gives the rows back";
        // The board's dump shows the decreaser as another gimmick.
        std::vector<std::string> drawn = c.rows;
        for (std::string& row : drawn)
            std::replace(row.begin(), row.end(), 'D', '*');
        const std::vector<std::string> built = DumpBoard(board);
        ASSERT_EQ(built.size(), 3u);
        // Holds in both directions: the board must change when it lacks a usable move and must be
        // left alone when it has one.
        EXPECT_EQ(built != drawn, c.shuffled);
        EXPECT_EQ(built[2], drawn[2]) << "the taken row is left as it is";
        // The decreaser or the unusable cell in the top right corner must keep its place through a
        // shuffle.
        EXPECT_EQ(built[0][3], drawn[0][3]);
        ASSERT_TRUE(play.context.Start());
        play.RunToEnd(2000, [&play] { return play.Visited(Kind::InputIdle); });
        ASSERT_TRUE(play.Visited(Kind::InputIdle));
        // Checked at the first input, by which time the decreaser has taken its row: the move the
        // build looked for is still there.
        EXPECT_FALSE(play.Visited(Kind::ShuffleBlock)) << "no shuffle before the first input";
    }
}

// An entry meant for the play is never drawn in the first fill, and is drawn
// once the first turn has started.
TEST(IngameFlow, SupplyForThePlayComesOnlyAfterTheFirstFill)
{
    ZKInGameTest::Source source;
    source.Stages[903] =
        DrawStage(903, {"...", "...", "...", "...", "..."}, 5, ZKBlockKind::Normal, ZKBlockColor::Red, true);
    // Yellow gets 30 where DrawStage gives its three colours 1 each. If it were open to the first
    // fill, a board of 15 cells without a single yellow would be very unlikely, so a count of 0
    // means that the entry was held back.
    ZKInGameTest::AddGen(source.Stages[903]->GenInfo->GenList, ZKBlockColor::Yellow, 30).GenUseType =
        ZKGenUse::Playing;
    Play play(&source);
    ASSERT_TRUE(play.Setup(StartOf(*source.Stages[903]), Seed).ok());
    ASSERT_TRUE(play.context.Start());
    // Cells can be empty, so the block is tested before its colour is read.
    const auto yellows = [&play]
    {
        const ZKBoardModel& board = play.context.GetBoard();
        int n = 0;
        for (int y = 0; y < board.GetHeight(); ++y)
            for (int x = 0; x < board.GetWidth(); ++x)
                if (const ZKBlock* b = board.GetBlock(x, y); b && b->Color == ZKBlockColor::Yellow)
                    ++n;
        return n;
    };
    // The board is full and no move has been made yet at this point, so the count covers the first
    // fill alone.
    play.RunToEnd(2000, [&play] { return play.Visited(Kind::StartTurn); });
    ASSERT_TRUE(play.Visited(Kind::StartTurn));
    EXPECT_EQ(yellows(), 0) << "the first fill";
    // By the second turn at least one move has cleared blocks and the generators have replaced
    // them.
    play.RunToEnd(20000, [&play] { return play.context.GetInfo().Turn >= 2; });
    ASSERT_GE(play.context.GetInfo().Turn, 2);
    EXPECT_GT(yellows(), 0) << "the refills of the play";
}

// Both sides are played automatically until one actor has no HP left. The expected result is
// worked out from that actor's side, so the test holds whoever wins.
TEST(IngameFlow, APvpPlayAgainstABotAlternatesTurnsUntilOneSideIsDown)
{
    Play play;
    ZKIngameStartInfo start = Play::MakeStart(112, 0, true);
    ASSERT_EQ(start.Setting.StageMode, ZKStageMode::Pvp);
    ASSERT_TRUE(play.Setup(start, Seed).ok());
    ASSERT_TRUE(play.context.Start());
    play.RunToEnd(40000);
    EXPECT_EQ(play.Kind(), Kind::ResultGame);
    // One entry per turn, taken from the state that opens it, with the actor whose turn it is.
    std::vector<int32_t> turnActors;
    for (const auto& [kind, actor] : play.visited)
        if (kind == Kind::PreStartTurn)
            turnActors.push_back(actor);
    // Four turns give each side two, so a play that ended too early to show the alternation does
    // not pass.
    ASSERT_GE(turnActors.size(), 4u);
    for (size_t i = 1; i < turnActors.size(); ++i)
        EXPECT_NE(turnActors[i], turnActors[i - 1]) << "turn " << i;
    const ZKActorManager& actors = play.context.GetActors();
    const ZKActor* down = actors.FindActorOutOfHp();
    ASSERT_NE(down, nullptr);
    // The player wins when the actor that is down belongs to the enemy side.
    const bool won = down->GetSide() == ZKActorSide::Enemy;
    EXPECT_EQ(play.context.GetState().IsClear, won);
    // PvP has no bonus time, even when the player wins.
    EXPECT_FALSE(play.Visited(Kind::FinishTimeDirect));
    const ZKIngameRequest* result = play.FindRequest(ZKIngameRequestKind::ResultPvp);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->Values[1], 1);           // a bot match
    EXPECT_EQ(result->Values[2], won ? 0 : 1); // win or lose
    EXPECT_EQ(play.host.EndStages.size(), 1u);
    // PvP plays are never stored for a resume.
    EXPECT_FALSE(play.host.HasLastStage);
}

// The player's side gets no bot and no input, so its turn can only end by time. The bot's turn
// must then follow and come back to the player.
TEST(IngameFlow, InPvpAPlayerWhoLetsTheTurnRunOutPassesItToTheBot)
{
    Play play;
    ZKIngameStartInfo start = Play::MakeStart(112, 0, true);
    ASSERT_TRUE(play.Setup(start, Seed, false).ok());
    ASSERT_TRUE(play.context.Start());
    // The size is tested first, since back() may not be called on an empty list. More than two
    // visited states also means that the opening of the player's turn is over.
    play.RunToEnd(
        5000,
        [&play] {
            return play.visited.size() > 2 && play.visited.back() == std::pair{Kind::PreStartTurn, 2};
        });
    ASSERT_EQ(play.visited.back(), (std::pair{Kind::PreStartTurn, 2}));
    // Not before the turn's limit of 15 seconds of 60 frames.
    EXPECT_GE(play.frames, 15 * 60);
    // Running out of time passes the turn without recording a command.
    EXPECT_EQ(play.context.GetCommandQueue().GetRecordedCount(), 0);
    // The bot then plays its turn and hands it back.
    play.RunToEnd(play.frames + 2000,
                  [&play] {
                      return play.visited.back() == std::pair{Kind::PreStartTurn, 1};
                  });
    EXPECT_EQ(play.visited.back(), (std::pair{Kind::PreStartTurn, 1}));
    // The one command is the bot's, which shows that it really moved and did not let its turn run
    // out as well.
    EXPECT_EQ(play.context.GetCommandQueue().GetRecordedCount(), 1);
}

TEST(IngameFlow, GivingUpInPvpLosesAtOnce)
{
    Play play;
    ASSERT_TRUE(play.Setup(Play::MakeStart(112, 0, true), Seed).ok());
    ASSERT_TRUE(play.context.Start());
    play.RunToEnd(5000, [&play] { return play.context.GetInfo().Turn >= 2; });
    play.context.GiveUp();
    // The state changes within the GiveUp call, before another frame runs.
    EXPECT_EQ(play.Kind(), Kind::ResultGame);
    // A few more frames, so that the result state can do its work before its event and request are
    // checked.
    play.RunToEnd(play.frames + 10);
    EXPECT_FALSE(play.context.GetState().IsClear);
    EXPECT_EQ(std::count(play.host.Events.begin(), play.host.Events.end(), "pv_PvpGiveup_Lose"), 1);
    const ZKIngameRequest* result = play.FindRequest(ZKIngameRequestKind::ResultPvp);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->Values[2], 1); // lost
    // A PvP give-up goes out as a PvP result and must not also send the failure of a normal stage.
    EXPECT_EQ(play.CountRequests(ZKIngameRequestKind::FailedNormalStage_Level), 0);
    EXPECT_EQ(play.host.EndStages.size(), 1u);
}

TEST(IngameFlow, AStartThatCannotBeSetUpLeavesNothingToStart)
{
    struct Case
    {
        const char* name;
        ZKIngameStartInfo start;
    };
    ZKIngameStartInfo missing = Play::MakeStart(ClearingStage);
    // A stage number the tables do not have, so the setup cannot find its data.
    missing.Setting.StageUID = 999;
    ZKIngameStartInfo network = Play::MakeStart(112, 0, true);
    network.IsBotMatch = false; // the network mode comes with a room client
    ZKIngameStartInfo twoOnOneSide = Play::MakeStart(ClearingStage);
    // The copy takes over everything from the first player, its side included, and is given the
    // actor number 1.
    twoOnOneSide.Players.push_back(twoOnOneSide.Players.front());
    twoOnOneSide.Players.back().ActorId = 1;
    const Case cases[] = {{"no such stage", missing},
                          {"a network PvP start", network},
                          {"two players on one side", twoOnOneSide}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Play play;
        // A play that ran before must not be started again either.
        ASSERT_TRUE(play.Setup(Play::MakeStart(ClearingStage), Seed).ok());
        // Calls the context directly on a play that is already set up: the failed setup must also
        // drop the earlier mode, or Start would run the old play again.
        EXPECT_FALSE(play.context.SetupGame(c.start, Seed).ok());
        EXPECT_EQ(play.context.GetGameMode(), nullptr);
        EXPECT_FALSE(play.context.Start());
        play.context.Update(ZKIngameFrame{}); // nothing to run, nothing fails
        EXPECT_EQ(play.context.GetFrameErrorCount(), 0);
    }
}

namespace
{
// A single-play mode whose frame hook fails on the listed frames.
class FailingFramesMode final : public ZKIngameElapsedTimeMode
{
public:
    // Each entry pairs a frame number, counted from 1, with the text to throw on that frame.
    explicit FailingFramesMode(std::vector<std::pair<int, const char*>> failures)
        : m_failures(std::move(failures))
    {
    }
    void OnFrame(const ZKIngameFrame& frame) override
    {
        // The normal work of the frame comes first, so a failure here does not take the mode's
        // timekeeping from the play.
        ZKIngameElapsedTimeMode::OnFrame(frame);
        // Raised before the comparison, which makes the first call frame 1, and before the throw,
        // so that a failing frame is counted too and the later entries keep their places.
        ++m_frame;
        for (const auto& [at, what] : m_failures)
            if (at == m_frame)
                throw std::runtime_error(what);
    }

private:
    std::vector<std::pair<int, const char*>> m_failures;
    int m_frame = 0;
};
} // namespace

TEST(IngameFlow, AFrameThatFailsIsLoggedOnceCountedAndThePlayGoesOn)
{
    std::vector<std::string> errors;
    // Keeps error lines only, so other messages of the play do not disturb the count of two below.
    const engine::Log::Sink previous = engine::Log::SetSink(
        [&errors](engine::LogLevel level, std::string_view text)
        {
            if (level == engine::LogLevel::Error)
                errors.emplace_back(text);
        });
    Play play;
    // Must come before Setup, which creates the mode through this factory.
    play.context.SetModeFactory(
        [](const ZKIngameStartInfo&)
        {
            // Four failures with two different texts: the count must reach 4 while only two lines
            // are logged. Frame 12 repeats the first text after another one came between, so
            // comparing with the last message alone would log it again.
            return std::make_unique<FailingFramesMode>(std::vector<std::pair<int, const char*>>{
                {3, "lost a block"}, {4, "lost a block"}, {9, "bad cell"}, {12, "lost a block"}});
        });
    ASSERT_TRUE(play.Setup(Play::MakeStart(ClearingStage), Seed).ok());
    ASSERT_TRUE(play.context.Start());
    play.RunToEnd();
    // The sink refers to the local errors list, so the earlier one is put back before the test
    // ends.
    engine::Log::SetSink(previous);
    EXPECT_EQ(play.context.GetFrameErrorCount(), 4);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("lost a block"), std::string::npos);
    EXPECT_NE(errors[1].find("bad cell"), std::string::npos);
    // In spite of the four failed frames the play still reaches its result and clears the stage.
    EXPECT_EQ(play.Kind(), Kind::ResultGame);
    EXPECT_TRUE(play.context.GetState().IsClear);
}

namespace
{
// A PvP mode whose peer's commands come from a script, as a room would
// deliver them.
class ScriptedPeerMode final : public ZKIngameElapsedTimeMode
{
public:
    // Commands still to be delivered, oldest first; the test adds to it while the play is waiting.
    std::vector<ZKPvpPacket_Command> inbox;
    // One entry for each command the play has judged: true if it was played, false if it was
    // refused.
    std::vector<bool> applied;
    // Hands over one command per call and removes it, so none is played twice. An empty inbox
    // gives nullopt, and the play goes on waiting.
    std::optional<ZKPvpPacket_Command> GetNetworkCommand() override
    {
        if (inbox.empty())
            return std::nullopt;
        const ZKPvpPacket_Command next = inbox.front();
        inbox.erase(inbox.begin());
        return next;
    }
    void OnNetworkCommandApplied(bool ok) override { applied.push_back(ok); }
    // Holds the play for the room the whole time, so it is left waiting at the input until a
    // command comes from the inbox.
    bool HoldForNetwork() override { return true; }
};
} // namespace

// Sends the same legal swap three times, changing only the actor or the checksum, so a refusal
// comes from that difference and not from the move.
TEST(IngameFlow, APeersCommandIsPlayedOnlyForTheCurrentActorOnTheSameBoard)
{
    struct Case
    {
        const char* name;
        int32_t actor;
        // XORed into the checksum: 0 leaves it right, 1 flips its lowest bit and so makes it wrong
        // for the same board.
        uint32_t crcFlip;
        bool applied;
    };
    for (const Case c : {Case{"the current actor on the same board", 1, 0, true},
                         Case{"another actor", 2, 0, false}, Case{"a board that differs", 1, 1, false}})
    {
        SCOPED_TRACE(c.name);
        Play play;
        // Points into the mode the context owns. The factory sets it during Setup, so it may be
        // used only after that has succeeded.
        ScriptedPeerMode* mode = nullptr;
        play.context.SetModeFactory(
            [&mode](const ZKIngameStartInfo&)
            {
                auto m = std::make_unique<ScriptedPeerMode>();
                mode = m.get();
                return m;
            });
        ZKIngameStartInfo start = Play::MakeStart(112, 0, true);
        // Not a bot match, a start that is refused without a mode of its own; the factory above
        // supplies one.
        start.IsBotMatch = false;
        ASSERT_TRUE(play.Setup(start, Seed, false).ok());
        ASSERT_TRUE(play.context.Start());
        play.RunToEnd(2000, [&play] { return play.Kind() == Kind::InputIdle; });
        ASSERT_EQ(play.Kind(), Kind::InputIdle);
        // Held for the room: nothing happens without the peer's command.
        play.RunToEnd(play.frames + 30);
        EXPECT_EQ(play.Kind(), Kind::InputIdle);

        ZKBoardModel& board = play.context.GetBoard();
        // Takes the first swap of two neighbours in a row that the match finder allows. MaxX and
        // MaxY lie just outside the area, which is why x + 1 is compared, and both loops end as
        // soon as a swap is found.
        std::optional<std::pair<ZKGridPoint, ZKGridPoint>> swap;
        const ZKPlayArea area = play.context.GetBlockProcess().GetPlayArea(true);
        for (int y = area.MinY; y < area.MaxY && !swap; ++y)
            for (int x = area.MinX; x + 1 < area.MaxX && !swap; ++x)
                if (play.context.GetMatchFinder().CanSwap({x, y}, {x + 1, y}))
                    swap = std::pair{ZKGridPoint{x, y}, ZKGridPoint{x + 1, y}};
        ASSERT_TRUE(swap);
        ZKPvpPacket_Command packet;
        packet.Type = ZKPvpCommandType::SwapSuccess;
        packet.ActorID = c.actor;
        // Taken from the board as it stands. The play is waiting at its input, so nothing changes
        // between this and the delivery.
        packet.BoardCrc = *board.ComputeChecksum() ^ c.crcFlip;
        packet.X1 = swap->first.x;
        packet.Y1 = swap->first.y;
        packet.X2 = swap->second.x;
        packet.Y2 = swap->second.y;
        mode->inbox.push_back(packet);
        // Two frames are enough for the play to fetch the command and judge it.
        play.RunToEnd(play.frames + 2);
        ASSERT_EQ(mode->applied, std::vector<bool>{c.applied});
        // A refused command must leave no trace in the record; an accepted one is recorded like a
        // local swap.
        EXPECT_EQ(play.CountRecorded(ZKPlayCommandKind::SwapBlock), c.applied ? 1 : 0);
        // A command that does not fit ends the play as a draw, since the two sides no longer agree
        // on the game.
        EXPECT_EQ(play.context.GetState().IsDraw, !c.applied);
        if (!c.applied)
        {
            // Lets the result state run, so that its request has been sent when it is looked up.
            play.RunToEnd(play.frames + 10);
            EXPECT_TRUE(play.Visited(Kind::ResultGame));
            const ZKIngameRequest* result = play.FindRequest(ZKIngameRequestKind::ResultPvp);
            ASSERT_NE(result, nullptr);
            EXPECT_EQ(result->Values[2], 2); // a draw
        }
    }
}
