// How a play ends when the player gives up, and what the host may still
// answer after the play it was asked by is gone.

#include "ZKIngameDrawnStage.h"
#include "ZKIngamePlayFixture.h"
#include "ZKIngamePlayState.h"
#include "ZKPlayerInputController.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ZKIngamePlayTest::ClearingStage;
using ZKIngamePlayTest::FailingStage;
using ZKIngamePlayTest::Play;
using ZKIngamePlayTest::Seed;
using Kind = ZKIngameProcessKind;

namespace
{
// Frames until the committed move of `turn` starts its cascade.
bool RunToCascadeOf(Play& play, int32_t turn)
{
    // The block loop also runs at the start of a turn, before the input, so the process kind alone
    // is not enough: IsTurnCommitted tells the move's own cascade from that opening pass.
    play.RunToEnd(20000,
                  [&]
                  {
                      return play.Kind() == Kind::ProcessBlockLoop &&
                             play.context.GetInputController().IsTurnCommitted() &&
                             play.context.GetInfo().Turn == turn;
                  });
    // RunToEnd also returns when its frame limit is reached or the play is over, so the state is
    // tested again and the caller can assert on it.
    return play.Kind() == Kind::ProcessBlockLoop && play.context.GetInfo().Turn == turn;
}

// Frames of a scene that still updates whatever the play has sent.
void KeepUpdating(Play& play, int frames)
{
    // Calls Update without any stop condition, so a result sent late, after the play seems over,
    // still reaches the host and is counted.
    const ZKIngameFrame frame;
    for (int i = 0; i < frames; ++i)
        play.context.Update(frame);
}

// The turn of a whole play's last move.
int32_t LastTurnOf(uint32_t stage)
{
    // Relies on a stage and a seed giving the same play each time: a full run here tells which
    // turn will be the last in the caller's own run.
    Play play;
    EXPECT_TRUE(play.Setup(Play::MakeStart(stage), Seed).ok());
    play.context.Start();
    play.RunToEnd();
    return play.context.GetInfo().Turn;
}

// Captures the warnings logged while it lives.
struct LogCapture
{
    // Gets the text of every line logged, whatever its level, because the sink ignores the level
    // it is given.
    std::vector<std::string> lines;
    engine::Log::Sink previous;
    LogCapture()
    {
        // The sink holds this object's address, so a capture must stay where it was made and must
        // not be copied or moved.
        previous = engine::Log::SetSink([this](engine::LogLevel, std::string_view text)
                                        { lines.emplace_back(text); });
    }
    // Puts the earlier sink back. Without this the log would go on calling into a destroyed
    // object.
    ~LogCapture() { engine::Log::SetSink(previous); }
    bool Has(std::string_view part) const
    {
        for (const std::string& l : lines)
            if (l.find(part) != std::string::npos)
                return true;
        return false;
    }
};
} // namespace

// Gives up in the middle of a move's cascade, where the cascade itself could still clear or fail
// the stage, and checks that the host hears of the give-up alone.
TEST(IngameGiveUp, AGiveUpDuringACascadeIsThePlaysOnlyResult)
{
    struct Case
    {
        const char* name;
        uint32_t stage;
        int32_t turn; // 0: the play's last move
    };
    const Case cases[] = {
        {"a cascade in the middle of the play", FailingStage, 3},
        {"the cascade that clears the stage", ClearingStage, 0},
        {"the last move's cascade of a failing stage", FailingStage, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The first case uses turn 3 as it is. The other two have 0 and first play the whole stage
        // in a separate play to learn the number of its last move.
        const int32_t turn = c.turn > 0 ? c.turn : LastTurnOf(c.stage);
        Play play;
        ASSERT_TRUE(play.Setup(Play::MakeStart(c.stage), Seed).ok());
        ASSERT_TRUE(play.context.Start());
        ASSERT_TRUE(RunToCascadeOf(play, turn));
        // Forgets what the host has recorded so far, so the counts below begin at the give-up.
        play.host.Clear();
        play.context.GiveUp();
        // The host shows the stage-enter flow; the scene still updates.
        KeepUpdating(play, 300);
        // The count is checked without stopping the test, but the next check must stop it:
        // Requests[0] needs at least one entry.
        EXPECT_EQ(play.host.Requests.size(), 1u);
        ASSERT_FALSE(play.host.Requests.empty());
        EXPECT_EQ(play.host.Requests[0].Kind, ZKIngameRequestKind::FailedNormalStage_Level);
        // 1 marks the failure as a give-up; a stage that simply runs out of turns sends 0 here.
        EXPECT_EQ(play.host.Requests[0].Values[0], 1);
        // The play leaves by one reentry. No popup, no end of stage and no stored stage may follow
        // from the cascade that was cut short.
        EXPECT_EQ(play.host.Reentries, 1);
        EXPECT_EQ(play.host.ClearPopups, 0);
        EXPECT_EQ(play.host.FailPopups, 0);
        EXPECT_TRUE(play.host.EndStages.empty());
        EXPECT_FALSE(play.host.HasLastStage);
        // The 300 updates after the give-up must not have started another turn.
        EXPECT_EQ(play.context.GetInfo().Turn, turn);
    }
}

TEST(IngameGiveUp, ASecondGiveUpSendsNoSecondFailure)
{
    Play play;
    // With the responses held, the second GiveUp arrives while the first failure is still
    // unanswered. The answer is then delivered once both calls are done.
    play.host.HoldResponses = true;
    ASSERT_TRUE(play.Setup(Play::MakeStart(FailingStage), Seed).ok());
    ASSERT_TRUE(play.context.Start());
    ASSERT_TRUE(RunToCascadeOf(play, 2));
    play.context.GiveUp();
    play.context.GiveUp();
    play.host.AnswerHeld();
    EXPECT_EQ(play.CountRequests(ZKIngameRequestKind::FailedNormalStage_Level), 1);
    EXPECT_EQ(play.host.Reentries, 1);
}

TEST(IngameGiveUp, AGiveUpAfterThePlaysResultSendsNothing)
{
    struct Case
    {
        const char* name;
        // True plays the drawn stage 900 to its draw, false plays the sample stage to its clear,
        // so both kinds of result are covered.
        bool draw; // else a stage the bot clears
        bool holdResponses;
    };
    const Case cases[] = {
        {"the stuck board's fail request is on its way", true, true},
        {"the stuck board has left the stage", true, false},
        {"the clear request is on its way", false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZKInGameTest::Source source;
        // Two movable blocks and no move: the shuffle cannot help.
        source.Stages[900] = ZKIngamePlayTest::DrawStage(900, {"R#G", "###"}, 2, ZKBlockKind::Normal,
                                                         ZKBlockColor::Red, false);
        // The sample tables unless the case needs the drawn stage. The local source is declared
        // before the play and so outlives it.
        const ZKIStartInfoSource* stages = &ZKIngamePlayTest::Tables::Get().Source;
        if (c.draw)
            stages = &source;
        Play play(stages);
        play.host.HoldResponses = c.holdResponses;
        const ZKIngameStartInfo start =
            c.draw ? ZKIngamePlayTest::StartOf(*source.Stages[900]) : Play::MakeStart(ClearingStage);
        ASSERT_TRUE(play.Setup(start, Seed).ok());
        ASSERT_TRUE(play.context.Start());
        // Counts failures and clears together, so one stop condition serves the drawn stage and
        // the cleared one alike.
        const auto resultSent = [&]
        {
            return play.CountRequests(ZKIngameRequestKind::FailedNormalStage_Level) +
                       play.CountRequests(ZKIngameRequestKind::ClearNormalStage_Level) >
                   0;
        };
        play.RunToEnd(20000, resultSent);
        ASSERT_TRUE(resultSent());
        // Sixty more frames. Where responses are held, the play is still waiting for its answer
        // after them; otherwise it has had time to leave the stage.
        play.RunToEnd(play.frames + 60);
        play.context.GiveUp();
        play.host.AnswerHeld();
        KeepUpdating(play, 60);
        // One request for the whole play: the result sent before the give-up stands, with no
        // reentry, and the single end of stage still says win for the clear and not for the draw.
        EXPECT_EQ(play.host.Requests.size(), 1u);
        EXPECT_EQ(play.host.Reentries, 0);
        ASSERT_EQ(play.host.EndStages.size(), 1u);
        EXPECT_EQ(play.host.EndStages[0].IsWin, !c.draw);
    }
}

// The failure request is held, the play that sent it is restarted or released, and only then does
// the answer come. It must change nothing for the host.
TEST(IngameHostResponse, AnAnswerForAPlayThatIsGoneIsDroppedAndLogged)
{
    struct Case
    {
        const char* name;
        bool release; // else the stage is set up again
    };
    for (const Case& c : {Case{"after a restart", false}, Case{"after the context was released", true}})
    {
        SCOPED_TRACE(c.name);
        Play play;
        play.host.HoldResponses = true;
        const ZKIngameStartInfo start = Play::MakeStart(FailingStage);
        ASSERT_TRUE(play.Setup(start, Seed).ok());
        ASSERT_TRUE(play.context.Start());
        play.RunToEnd(20000, [&] { return play.context.GetInfo().Turn >= 3; });
        play.context.GiveUp();
        // Exactly one request is waiting, so AnswerHeld below delivers the answer of the old play
        // and no other.
        ASSERT_EQ(play.host.Requests.size(), 1u);
        if (c.release)
            play.context.Release();
        else
        {
            ASSERT_TRUE(play.context.Restart(start, Seed).ok());
            ASSERT_TRUE(play.context.Start());
        }
        // Set by hand as a probe: a give-up that goes through leaves this false, so it stays true
        // only if the late answer is not acted on.
        play.host.HasLastStage = true;
        // Installed after the restart or release, so the lines it holds come from the answer
        // alone.
        LogCapture log;
        play.host.AnswerHeld();
        EXPECT_EQ(play.host.Reentries, 0);
        EXPECT_TRUE(play.host.HasLastStage);
        EXPECT_TRUE(log.Has("dropped"));
    }
}
