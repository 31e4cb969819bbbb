// How a play ends when the player gives up, and what the host may still
// answer after the play it was asked by is gone.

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
    play.RunToEnd(20000,
                  [&]
                  {
                      return play.Kind() == Kind::ProcessBlockLoop &&
                             play.context.GetInputController().IsTurnCommitted() &&
                             play.context.GetInfo().Turn == turn;
                  });
    return play.Kind() == Kind::ProcessBlockLoop && play.context.GetInfo().Turn == turn;
}

// The turn of a whole play's last move.
int32_t LastTurnOf(uint32_t stage)
{
    Play play;
    EXPECT_TRUE(play.Setup(Play::MakeStart(stage), Seed).ok());
    play.context.Start();
    play.RunToEnd();
    return play.context.GetInfo().Turn;
}

// Captures the warnings logged while it lives.
struct LogCapture
{
    std::vector<std::string> lines;
    engine::Log::Sink previous;
    LogCapture()
    {
        previous = engine::Log::SetSink([this](engine::LogLevel, std::string_view text)
                                        { lines.emplace_back(text); });
    }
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
        const int32_t turn = c.turn > 0 ? c.turn : LastTurnOf(c.stage);
        Play play;
        ASSERT_TRUE(play.Setup(Play::MakeStart(c.stage), Seed).ok());
        ASSERT_TRUE(play.context.Start());
        ASSERT_TRUE(RunToCascadeOf(play, turn));
        play.host.Clear();
        play.context.GiveUp();
        // The host shows the stage-enter flow; the scene still updates.
        const ZKIngameFrame frame;
        for (int i = 0; i < 300; ++i)
            play.context.Update(frame);
        EXPECT_EQ(play.host.Requests.size(), 1u);
        ASSERT_FALSE(play.host.Requests.empty());
        EXPECT_EQ(play.host.Requests[0].Kind, ZKIngameRequestKind::FailedNormalStage_Level);
        EXPECT_EQ(play.host.Requests[0].Values[0], 1);
        EXPECT_EQ(play.host.Reentries, 1);
        EXPECT_EQ(play.host.ClearPopups, 0);
        EXPECT_EQ(play.host.FailPopups, 0);
        EXPECT_TRUE(play.host.EndStages.empty());
        EXPECT_FALSE(play.host.HasLastStage);
        EXPECT_EQ(play.context.GetInfo().Turn, turn);
    }
}

TEST(IngameGiveUp, ASecondGiveUpSendsNoSecondFailure)
{
    Play play;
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
        ASSERT_EQ(play.host.Requests.size(), 1u);
        if (c.release)
            play.context.Release();
        else
        {
            ASSERT_TRUE(play.context.Restart(start, Seed).ok());
            ASSERT_TRUE(play.context.Start());
        }
        play.host.HasLastStage = true;
        LogCapture log;
        play.host.AnswerHeld();
        EXPECT_EQ(play.host.Reentries, 0);
        EXPECT_TRUE(play.host.HasLastStage);
        EXPECT_TRUE(log.Has("dropped"));
    }
}
