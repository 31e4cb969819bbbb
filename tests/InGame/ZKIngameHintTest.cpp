// What an idle player is shown: the possible-swap hint after its delay and
// again every interval, the fall-arrow wave after a while of idling, where
// each is off, and how input ends the hint.

#include "ZKBlock.h"
#include "ZKBoardModel.h"
#include "ZKGamePropertyData.h"
#include "ZKIngameMode_Simulation.h"
#include "ZKIngamePlayFixture.h"
#include "ZKIngamePlayState.h"
#include "ZKMatchFinder.h"
#include "ZKPlayerInputController.h"
#include "ZKRandom.h"
#include "ZKRenderSink.h"
#include "ZKSkillCategory.h"
#include "ZKSkillInstance.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

using ZKIngamePlayTest::Play;

namespace
{
constexpr uint32_t PlainStage = 101;
constexpr uint32_t FallPathStage = 105; // custom fall paths: the board shows fall arrows
constexpr uint32_t PvpStage = 112;
constexpr uint32_t MergeMatchStage = 113;
constexpr uint32_t PuzzleStage = 114;
constexpr double Frame = 1.0 / 60.0;

// The presentation is built before the play that is wired to it.
struct Recorded
{
    ZKIngamePlayTest::RecordingPresentation shown;
};

// A play with recorded output, brought to the first turn's input. Bases are built in the order
// listed and destroyed in reverse, so Recorded must stay first: the play then never holds a
// pointer to a presentation that is gone. As a plain member, shown would be built after Play.
struct HintPlay : Recorded, Play
{
    struct Options
    {
        int32_t fieldLevel = 6; // past the early fields: the usual first delay
        bool pvpBot = false;
        bool simulation = false;
        bool tutorial = false;
    };

    HintPlay(uint32_t stage, Options o)
        : Play([this](ZKIngameContext::Services& s) { s.Presentation = &shown; })
    {
        // The mode factory and the tutorial flag are set before Setup and Start, so the play has
        // them from its first frame.
        if (o.simulation)
            context.SetModeFactory([](const ZKIngameStartInfo&)
                                   { return std::make_unique<ZKIngameMode_Simulation>(); });
        host.TutorialStepRunning = o.tutorial;
        ZKIngameStartInfo start = MakeStart(stage, 0, o.pvpBot);
        start.FieldLevel = o.fieldLevel;
        EXPECT_TRUE(Setup(start, ZKIngamePlayTest::Seed, false).ok());
        context.Start();
        // Stops at frame 2000 or as soon as the condition holds. The check after it tells the two
        // apart, since a play that never got to input would make all later timings meaningless.
        RunToEnd(2000, [this] { return Kind() == ZKIngameProcessKind::InputIdle; });
        EXPECT_EQ(Kind(), ZKIngameProcessKind::InputIdle);
        // Zero point for the first hint's delay, in play time rather than real time.
        idleStart = Now();
    }

    double Now() { return context.GetState().PlayTime; }
    // A running total since the play began, so tests compare it with an earlier reading to see
    // what is new.
    size_t Count(ZKRenderKind kind) const { return shown.Sink.CountQueued(kind); }
    size_t Hints() const { return Count(ZKRenderKind::PossibleMatch); }
    size_t Arrows() const { return Count(ZKRenderKind::CustomFulldownArrowDirect); }
    int Stops() const { return shown.Sink.GetHintStopCount(); }
    // RunToEnd takes the frame number to stop at, not a number of frames, hence the sum with
    // frames. Adding 0.5 rounds to the nearest frame: 40 s gives 2400.
    void Seconds(double s) { RunToEnd(frames + static_cast<int>(s * 60.0 + 0.5)); }
    // The play's time when a record of the kind next comes, within the
    // seconds given; none when it does not.
    std::optional<double> Next(ZKRenderKind kind, double within)
    {
        const size_t before = Count(kind);
        const int end = frames + static_cast<int>(within * 60.0 + 0.5);
        // One frame at a time, so that the returned time is that of the very frame in which the
        // record came. A longer run would blur the intervals the tests measure.
        while (frames < end)
        {
            RunToEnd(frames + 1);
            if (Count(kind) > before)
                return Now();
        }
        return std::nullopt;
    }
    // The turn taken plays out up to the next turn's input.
    void ToNextTurn()
    {
        // Two runs are needed. Right after the input the play is still in InputIdle, so waiting
        // for that state alone would stop at once, in the old turn.
        RunToEnd(frames + 3000, [this] { return Kind() != ZKIngameProcessKind::InputIdle; });
        RunToEnd(frames + 3000, [this] { return Kind() == ZKIngameProcessKind::InputIdle; });
        EXPECT_EQ(Kind(), ZKIngameProcessKind::InputIdle);
    }
    // The cell must hold a block, as the pointer is used without a check.
    uint32_t Uid(ZKGridPoint p) { return context.GetBoard().GetBlock(p)->Uid; }
    std::optional<std::pair<ZKGridPoint, ZKGridPoint>> FindPair(bool matching)
    {
        // With true it looks for a swap that makes a match, with false for one that makes none;
        // empty when the board has no such pair.
        return ZKIngamePlayTest::FindSwapPair(context, matching);
    }
    void Drag(std::pair<ZKGridPoint, ZKGridPoint> pair)
    {
        ZKPlayerInputController& input = context.GetInputController();
        // Press comes first, since it picks the block that the drag then swaps with the second
        // one.
        input.OnPressBlock(Uid(pair.first));
        input.OnDragToBlock(Uid(pair.second));
    }

    double idleStart = 0.0;
};
} // namespace

TEST(IngameHints, TheHintAndTheFallArrowsShowOnlyWhereTheyHelp)
{
    struct Case
    {
        const char* name;
        uint32_t stage;
        HintPlay::Options options;
        bool hint;
        bool arrow;
    };
    // Options left out keep their defaults, so each row differs from an ordinary later field in
    // just what it names. The last two rows use the fall-path stage, where both displays would
    // otherwise appear.
    const Case cases[] = {
        {"a turn-limited stage with fall paths", FallPathStage, {}, true, true},
        {"a turn-limited stage without fall paths", PlainStage, {}, true, false},
        {"Merge Match (no turn limit)", MergeMatchStage, {}, true, false},
        {"a puzzle", PuzzleStage, {}, false, false},
        {"PvP against the bot", PvpStage, {.pvpBot = true}, false, false},
        {"while a tutorial step runs", FallPathStage, {.tutorial = true}, false, false},
        {"a simulation", FallPathStage, {.simulation = true}, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        HintPlay play(c.stage, c.options);
        // The board's opening may already have shown arrows before the first input, so just those
        // that come while idling are counted.
        const size_t arrowsBefore = play.Arrows();
        play.Seconds(40.0);
        EXPECT_EQ(play.Hints() > 0, c.hint);
        EXPECT_EQ(play.Arrows() > arrowsBefore, c.arrow);
    }
}

TEST(IngameHints, TheHintComesAfterItsFirstDelayThenEveryIntervalAndNamesAMoveThatMatches)
{
    // Expected times are read from the default tuning instead of being written out, so the test
    // follows a change of those defaults as long as the play uses them too.
    const ZKGamePropertyData tuning;
    struct Case
    {
        const char* name;
        uint32_t stage;
        int32_t fieldLevel;
        double firstDelay;
    };
    const Case cases[] = {
        {"a later field", PlainStage, 6, tuning.m_FindPossibleSwapBlockCheckTime},
        {"one of the first five fields", PlainStage, 1, tuning.m_FindPossibleSwapBlockCheckTimeEx},
        {"Merge Match, even in its first field", MergeMatchStage, 1, tuning.m_FindPossibleSwapBlockCheckTime},
    };
    // If the two delays were equal, the rows would pass whichever one the play had picked.
    ASSERT_NE(tuning.m_FindPossibleSwapBlockCheckTime, tuning.m_FindPossibleSwapBlockCheckTimeEx);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        HintPlay play(c.stage, {.fieldLevel = c.fieldLevel});
        std::optional<double> at = play.Next(ZKRenderKind::PossibleMatch, c.firstDelay + 1.0);
        ASSERT_TRUE(at);
        // Records come on whole frames, so the time may be off by a frame; one and a half frames
        // is 25 ms.
        EXPECT_NEAR(*at - play.idleStart, c.firstDelay, 1.5 * Frame);
        for (int i = 0; i < 3; ++i)
        {
            const double last = *at;
            const int stops = play.Stops();
            // The one second given here must be longer than the hint interval, or the next hint
            // would be missed.
            at = play.Next(ZKRenderKind::PossibleMatch, 1.0);
            ASSERT_TRUE(at);
            EXPECT_NEAR(*at - last, tuning.m_FindPossibleSwapBlockCheckTimeInterval, 1.5 * Frame);
            // Exactly one stop for each new hint: none would leave two hints on the board, and two
            // would end one twice.
            EXPECT_EQ(play.Stops(), stops + 1) << "the old hint ends before the new one";
        }
        const auto* hint = play.shown.Sink.FindQueued<ZKRenderData_PossibleMatch>();
        ASSERT_NE(hint, nullptr);
        ZKMatchFinder& finder = play.context.GetMatchFinder();
        // A hint may name an ordinary matching swap or one of the special pairs, so any one of the
        // three answers is enough.
        EXPECT_TRUE(finder.CanSwap(hint->Cell, hint->SecondCell) ||
                    finder.IsMergePairAny(hint->Cell, hint->SecondCell) ||
                    finder.IsSwapPairAny(hint->Cell, hint->SecondCell))
            << "the hint names a swap the player may make";
        EXPECT_FALSE(hint->Cells.empty());
    }
}

// The search behind the hint looks at the board without changing it: the
// board and the play's random generator are where they were.
TEST(IngameHints, HintingChangesNeitherTheBoardNorThePlaysRandomNumbers)
{
    // An early field, whose own first delay applies, so that the five seconds hold many searches.
    HintPlay play(PlainStage, {.fieldLevel = 1});
    const auto crc = play.context.GetBoard().ComputeChecksum();
    ASSERT_TRUE(crc.ok());
    const uint64_t draws = play.context.GetRandom().GetDrawCount();
    play.Seconds(5.0);
    // Makes sure the search really ran, more than ten times. Without hints the two comparisons
    // below would pass and prove nothing.
    EXPECT_GT(play.Hints(), 10u);
    const auto after = play.context.GetBoard().ComputeChecksum();
    ASSERT_TRUE(after.ok());
    EXPECT_EQ(*after, *crc);
    // A single extra draw would shift the random numbers of everything that follows, and the play
    // would then depend on how long the player idled.
    EXPECT_EQ(play.context.GetRandom().GetDrawCount(), draws);
}

TEST(IngameHints, TheFallArrowsPlayOnceAfterIdlingAndNotAgainWithinTheirInterval)
{
    const ZKGamePropertyData tuning;
    const double interval = tuning.m_FullstepdownArrowShowIntervalTimeSec;
    for (const bool move : {false, true})
    {
        SCOPED_TRACE(move ? "a move, then the next turn's idle" : "one long idle turn");
        HintPlay play(FallPathStage, {});
        // The board's first look showed them already.
        ASSERT_EQ(play.Arrows(), 1u);
        // Time of the opening wave. The next one is measured from here and not from idleStart, as
        // the interval runs from wave to wave.
        const double first = play.context.GetState().LastFallArrowTime;
        ASSERT_GT(first, 0.0);
        // Idle: not before their interval, however long the idle time.
        const std::optional<double> shown = play.Next(ZKRenderKind::CustomFulldownArrowDirect, 40.0);
        ASSERT_TRUE(shown);
        EXPECT_NEAR(*shown - first, interval, 1.5 * Frame);
        if (!move)
        {
            // After its one wave the turn stays quiet for 40 more seconds, even though the player
            // goes on idling.
            EXPECT_FALSE(play.Next(ZKRenderKind::CustomFulldownArrowDirect, 40.0)) << "once a turn";
            continue;
        }
        // The interval still counts from the last wave, not from the new turn.
        const auto pair = play.FindPair(true);
        ASSERT_TRUE(pair);
        play.Drag(*pair);
        play.ToNextTurn();
        // Checks that the new turn began with more than ten seconds of the interval left.
        // Otherwise a wave could rightly come during the quiet check that follows.
        ASSERT_LT(play.Now() - *shown, interval - 10.0);
        // The idle time needed within a turn passes here, with a second to spare, and still no
        // wave comes: idling long enough does not help until the interval is over too.
        EXPECT_FALSE(play.Next(ZKRenderKind::CustomFulldownArrowDirect,
                               tuning.m_FullstepdownArrowShowIntervalTimeInInputIdleSec + 1.0));
        const std::optional<double> again = play.Next(ZKRenderKind::CustomFulldownArrowDirect, 40.0);
        ASSERT_TRUE(again);
        // Measured from the previous wave across the change of turn. Both conditions must hold, so
        // the later one, here the interval, sets the time.
        EXPECT_NEAR(*again - *shown, interval, 1.5 * Frame);
    }
}

TEST(IngameHints, InputEndsTheHintAndItsDelayStartsAgain)
{
    const ZKGamePropertyData tuning;
    const double delay = tuning.m_FindPossibleSwapBlockCheckTime;
    // A row of the shared tables, reached through a const pointer. Its values are copied to a
    // local skill, so the changed ApplyType does not reach other tests.
    const ZKSkillData* random = ZKIngamePlayTest::Tables::Get().Skills->GetDataByUID(501);
    ASSERT_NE(random, nullptr);
    // The sample skill, made to wait for the player's pick.
    ZKSkillData picked;
    picked.UID = random->UID;
    picked.ActivateType = random->ActivateType;
    picked.UseBoardType = random->UseBoardType;
    picked.BehaviourType = random->BehaviourType;
    picked.Value01 = random->Value01;
    picked.Value02 = random->Value02;
    picked.Value03 = random->Value03;
    picked.ApplyType = ZKSkillApplyKind::SelectOnce;

    struct Case
    {
        const char* name;
        // Gives the input; answers whether the turn was taken.
        bool (*input)(HintPlay&, const ZKSkillData&);
    };
    // The inputs are plain function pointers, so these lambdas cannot capture anything; the
    // changed skill is handed in as an argument for that reason.
    const Case cases[] = {
        {"a swap that matches nothing",
         [](HintPlay& play, const ZKSkillData&)
         {
             const auto pair = play.FindPair(false);
             EXPECT_TRUE(pair);
             play.Drag(*pair);
             return false;
         }},
        {"a swap that matches",
         [](HintPlay& play, const ZKSkillData&)
         {
             const auto pair = play.FindPair(true);
             EXPECT_TRUE(pair);
             play.Drag(*pair);
             return true;
         }},
        {"a skill that waits for its target, then cancelled",
         [](HintPlay& play, const ZKSkillData& skillData)
         {
             auto skill = std::make_unique<ZKSkillInstance>();
             skill->Setup(501, ZKBlockColor::Red, 3);
             // The skill is given the address of picked, which is declared outside the loop and so
             // outlives each play.
             skill->SetSkillData(&skillData);
             // Filled up front, so the click can use the skill without any blocks being collected
             // first.
             skill->FillCollected();
             EXPECT_TRUE(play.context.GetActors().FindActorById(1)->GetSkillSet().AddSkill(std::move(skill)));
             ZKPlayerInputController& input = play.context.GetInputController();
             input.OnClickSkill();
             // Gives the click two frames to take effect before the selection mode is checked.
             play.RunToEnd(play.frames + 2);
             EXPECT_TRUE(play.context.GetState().IsBlockSelectMode);
             const size_t hints = play.Hints();
             play.Seconds(3.0);
             EXPECT_EQ(play.Hints(), hints) << "no swap hint while a target is picked";
             // Cancelling ends the selection without using up the turn, so the delay is measured
             // in the same turn, as after the swap that matches nothing.
             input.OnCancelSelectBlockMode();
             return false;
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        HintPlay play(PlainStage, {});
        // A hint must be on the board first, or the input would have nothing to end.
        ASSERT_TRUE(play.Next(ZKRenderKind::PossibleMatch, delay + 1.0));
        const int stops = play.Stops();
        const bool taken = c.input(play, picked);
        // More than one stop is allowed, since the skill row also runs for some seconds before
        // this check.
        EXPECT_GT(play.Stops(), stops) << "the hint on the board ended";
        if (taken)
        {
            // No hint while the move plays out; the next turn waits its own delay.
            const size_t hints = play.Hints();
            play.ToNextTurn();
            EXPECT_EQ(play.Hints(), hints);
        }
        else
            play.RunToEnd(play.frames + 1);
        // The start of the delay is read at the next turn's input, or one frame after an input
        // that kept the turn.
        const double from = play.Now();
        const std::optional<double> at = play.Next(ZKRenderKind::PossibleMatch, delay + 1.0);
        ASSERT_TRUE(at);
        // One frame more slack than in the other tests, because the delay may have started again a
        // frame before or after this reading.
        EXPECT_NEAR(*at - from, delay, 2.5 * Frame);
    }
}
