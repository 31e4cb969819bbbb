// The turn machine on probe states: how far one frame steps, when a change of
// state takes effect, waits and pauses, and the stage end rule.

#include "ZKIngameGameMode.h"
#include "ZKActor.h"
#include "ZKActorManager.h"
#include "ZKBlockHitProcessor.h"
#include "ZKCommandQueue.h"
#include "ZKHeadlessIngameHost.h"
#include "ZKHeadlessPresentation.h"
#include "ZKIngameInfoData.h"
#include "ZKIngamePlayState.h"
#include "ZKIngameProcess.h"
#include "ZKIngameProcessFactory.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace
{
// Stands in for a real state. A probe does nothing but count, and it waits, finishes or switches
// state only when OnEachStep makes it do so. Without a callback, the number of steps in a frame is
// therefore purely the machine's decision.
class Probe final : public ZKIngameProcess
{
public:
    int Enters = 0;
    int Exits = 0;
    int Steps = 0;
    // Called after Steps has gone up, so the callback sees 1 in the first step. Tests may set it
    // at any time after Machine is built, because an empty one is skipped.
    std::function<void(Probe&)> OnEachStep;

protected:
    void OnStep() override
    {
        ++Steps;
        if (OnEachStep)
            OnEachStep(*this);
    }
    // Enters counts accepted entries: the argument check in Enter comes before this call, so a
    // refused argument leaves the count unchanged.
    bool OnEnter(const ZKIngameProcessArg*) override
    {
        ++Enters;
        return true;
    }
    void OnExit() override { ++Exits; }
};

class TestMode final : public ZKIngameGameMode
{
protected:
    bool OnInitialize() override { return true; }
    void OnRelease() override {}
};

// The mode is given plain pointers to the members above it. They are declared first, so they are
// built before the mode and destroyed after it; keep mode below them.
struct Machine
{
    ZKIngameInfoData info;
    ZKIngamePlayState state;
    ZKHeadlessPresentation presentation;
    ZKHeadlessIngameHost host;
    ZKCommandQueue commands;
    ZKActorManager actors;
    ZKBlockHitProcessor process;
    TestMode mode;
    // Non-owning pointers, indexed by the number of the kind. Slot 0 stays null because the
    // constructor starts at 1, so At must not be asked for that kind.
    std::array<Probe*, ZKIngameProcessKindCount> probes{};

    Machine()
    {
        ZKIngameProcessRefs refs;
        refs.Info = &info;
        refs.State = &state;
        refs.Presentation = &presentation;
        refs.Commands = &commands;
        refs.GameMode = &mode;
        refs.Actors = &actors;
        ZKIngameProcessFactory factory;
        factory.Bind(refs);
        for (int k = 1; k < ZKIngameProcessKindCount; ++k)
            factory.Override(static_cast<ZKIngameProcessKind>(k),
                             [this, k]
                             {
                                 // The plain pointer has to be taken before the return gives the
                                 // probe away. It is what lets a test reach a state that the mode
                                 // works with.
                                 auto p = std::make_unique<Probe>();
                                 probes[static_cast<size_t>(k)] = p.get();
                                 return p;
                             });
        ZKIngameGameMode::Parts parts;
        parts.Info = &info;
        parts.State = &state;
        parts.Presentation = &presentation;
        parts.Commands = &commands;
        parts.Actors = &actors;
        parts.BlockProcess = &process;
        parts.Host = &host;
        // Making the states happens inside Init, so probes is filled from here on. ASSERT_TRUE
        // cannot be used in a constructor, as it returns a value, hence EXPECT_TRUE.
        EXPECT_TRUE(mode.Init(parts, factory));
    }
    Probe& At(ZKIngameProcessKind k) { return *probes[static_cast<size_t>(k)]; }
    // A paused frame has no scaled time.
    void Frame(float timeScale = 1.0f)
    {
        // The second time stays at 1/60 s even in a paused frame. A positive scale other than 1 is
        // passed on as it is and does not change the first time, which is still 1/60 s.
        mode.Update(ZKIngameFrame{timeScale > 0.0f ? 1.0f / 60.0f : 0.0f, 1.0f / 60.0f, timeScale});
    }
};
} // namespace

TEST(IngameGameMode, OneFrameStepsAReadyStateAtMostTenTimesAndSomeStatesOnce)
{
    struct Case
    {
        ZKIngameProcessKind kind;
        int steps;
    };
    // Half of the kinds step once a frame and the others up to ten times. The probes never finish
    // or wait here, so 10 is the machine's own limit.
    for (const Case c :
         {Case{ZKIngameProcessKind::StartGame, 1}, Case{ZKIngameProcessKind::PreStartTurn, 10},
          Case{ZKIngameProcessKind::ProcessBlockLoop, 10}, Case{ZKIngameProcessKind::InputIdle, 1},
          Case{ZKIngameProcessKind::PreEndTurn, 10}, Case{ZKIngameProcessKind::EndGame, 1},
          Case{ZKIngameProcessKind::FinishTimeDirect, 10}, Case{ZKIngameProcessKind::ResultGame, 1}})
    {
        SCOPED_TRACE(ZKIngameProcessKindName(c.kind));
        // A new machine for each row, so Steps starts at zero and no earlier state is current.
        Machine m;
        ASSERT_TRUE(m.mode.ChangeState(c.kind));
        m.Frame();
        EXPECT_EQ(m.At(c.kind).Steps, c.steps);
    }
}

TEST(IngameGameMode, AskingForTheCurrentStateNeitherLeavesNorEntersIt)
{
    Machine m;
    ASSERT_TRUE(m.mode.ChangeState(ZKIngameProcessKind::StartTurn));
    // The refusal shows in the return value and in the counts: Enters stays at 1 and Exits at 0. A
    // state therefore cannot be restarted by asking for it again.
    EXPECT_FALSE(m.mode.ChangeState(ZKIngameProcessKind::StartTurn));
    EXPECT_EQ(m.At(ZKIngameProcessKind::StartTurn).Enters, 1);
    EXPECT_EQ(m.At(ZKIngameProcessKind::StartTurn).Exits, 0);
    // ChangeState works at once, without a frame in between: the old state is left and CurrentKind
    // has changed when the call returns.
    EXPECT_TRUE(m.mode.ChangeState(ZKIngameProcessKind::EndTurn));
    EXPECT_EQ(m.At(ZKIngameProcessKind::StartTurn).Exits, 1);
    EXPECT_EQ(m.mode.CurrentKind(), ZKIngameProcessKind::EndTurn);
}

TEST(IngameGameMode, AFinishedStateMovesOnInTheNextFrameAndTheNewOneStepsFromTheFrameAfter)
{
    Machine m;
    m.At(ZKIngameProcessKind::StartTurn).OnEachStep = [](Probe& p)
    {
        // Unlike ChangeState, these two calls just leave a note on the state. Frame 1 steps it,
        // frame 2 does the switch without a step, and frame 3 gives PreEndTurn its ten steps.
        p.SetNextKind(ZKIngameProcessKind::PreEndTurn);
        p.Finish();
    };
    m.mode.ChangeState(ZKIngameProcessKind::StartTurn);
    m.Frame();
    EXPECT_EQ(m.At(ZKIngameProcessKind::StartTurn).Steps, 1);
    EXPECT_EQ(m.mode.CurrentKind(), ZKIngameProcessKind::StartTurn);
    m.Frame();
    EXPECT_EQ(m.mode.CurrentKind(), ZKIngameProcessKind::PreEndTurn);
    EXPECT_EQ(m.At(ZKIngameProcessKind::PreEndTurn).Steps, 0);
    m.Frame();
    EXPECT_EQ(m.At(ZKIngameProcessKind::PreEndTurn).Steps, 10);
}

TEST(IngameGameMode, AStateFinishedWithoutANextKindLeavesNoStateThatCommandsCouldReach)
{
    Machine m;
    m.At(ZKIngameProcessKind::EndTurn).OnEachStep = [](Probe& p) { p.Finish(); };
    m.mode.ChangeState(ZKIngameProcessKind::EndTurn);
    EXPECT_FALSE(m.mode.CanPause() && m.mode.CurrentKind() == ZKIngameProcessKind::None);
    // Two frames are needed: the first steps EndTurn, which finishes, and the second leaves it.
    // With no next kind set, the current kind becomes None.
    m.Frame();
    m.Frame();
    EXPECT_EQ(m.mode.CurrentKind(), ZKIngameProcessKind::None);
    EXPECT_EQ(m.At(ZKIngameProcessKind::EndTurn).Exits, 1);
    EXPECT_TRUE(m.mode.CanPause());
    EXPECT_FALSE(m.mode.IsGameOver());
    m.Frame(); // nothing to step, nothing fails
    EXPECT_EQ(m.At(ZKIngameProcessKind::EndTurn).Steps, 1);
}

TEST(IngameGameMode, AStepThatSwitchesTheStateGoesOnWithTheNewStateInTheSameFrame)
{
    Machine m;
    // The callback calls back into the mode while Update is running, so the step loop must look up
    // the current state again after each step.
    m.At(ZKIngameProcessKind::ProcessBlockLoop).OnEachStep = [&m](Probe&)
    { m.mode.ChangeState(ZKIngameProcessKind::PreEndTurn); };
    m.mode.ChangeState(ZKIngameProcessKind::ProcessBlockLoop);
    m.Frame();
    EXPECT_EQ(m.At(ZKIngameProcessKind::ProcessBlockLoop).Steps, 1);
    // Both states share the frame's limit of ten: one step of ProcessBlockLoop leaves nine for
    // PreEndTurn. A switch does not start a new count.
    EXPECT_EQ(m.At(ZKIngameProcessKind::PreEndTurn).Steps, 9);
}

TEST(IngameGameMode, AWaitHoldsTheNextStepAndAPauseStartsItAgain)
{
    Machine m;
    Probe& p = m.At(ZKIngameProcessKind::PreEndTurn);
    // The wait counts from the state's entry: between two and three frames.
    p.OnEachStep = [](Probe& self)
    {
        // The wait is set in the first step alone. Setting it in each step would hold the machine
        // again after one step and the last frame could not reach ten.
        if (self.Steps == 1)
            self.SetWaitTime(0.04f);
    };
    m.mode.ChangeState(ZKIngameProcessKind::PreEndTurn);
    m.Frame();
    EXPECT_EQ(p.Steps, 1);
    m.Frame();
    m.Frame(0.0f); // paused: the wait starts over
    m.Frame();
    m.Frame();
    // Without the restart, the three unpaused frames since the first step would add up to 0.05 s,
    // more than the 0.04 s wait, and the state would have stepped by now.
    EXPECT_EQ(p.Steps, 1);
    m.Frame();
    // Two frames after the pause make 0.033 s, which is too short; the third makes 0.05 s. That
    // frame then takes its full ten steps, so 1 + 10 = 11.
    EXPECT_EQ(p.Steps, 11);
}

TEST(IngameGameMode, AReplayOfAStoredPlayNeverWaits)
{
    Machine m;
    // The load type is the one difference from a normal play, where a wait set in a step ends the
    // frame's stepping. Here each step asks for five seconds and all ten still run in one frame.
    m.commands.LoadType = ZKIngameLoadType::LoadLastStage;
    Probe& p = m.At(ZKIngameProcessKind::PreEndTurn);
    p.OnEachStep = [](Probe& self) { self.SetWaitTime(5.0f); };
    m.mode.ChangeState(ZKIngameProcessKind::PreEndTurn);
    m.Frame();
    EXPECT_EQ(p.Steps, 10);
}

TEST(IngameGameMode, AStateRefusesAnArgumentMeantForAnotherState)
{
    Machine m;
    const ZKIngameProcessArg_EndGame end(true);
    const ZKIngameProcessArg_PreStartTurn turn(2);
    Probe& p = m.At(ZKIngameProcessKind::PreStartTurn);
    // Enter is called on the state itself, past the mode, so the argument check is tested without
    // any change of state.
    EXPECT_FALSE(p.Enter(&end));
    EXPECT_EQ(p.Enters, 0);
    EXPECT_TRUE(p.Enter(&turn));
    // No argument at all is accepted, so a state must be able to start without one.
    EXPECT_TRUE(p.Enter(nullptr));
    EXPECT_EQ(p.Enters, 2);
}

TEST(IngameGameMode, InitFailsWhenAKindHasNoState)
{
    ZKIngameInfoData info;
    ZKIngamePlayState state;
    ZKHeadlessPresentation presentation;
    ZKCommandQueue commands;
    TestMode mode;
    ZKIngameProcessRefs refs;
    refs.State = &state;
    refs.Presentation = &presentation;
    refs.Commands = &commands;
    refs.GameMode = &mode;
    ZKIngameProcessFactory factory;
    factory.Bind(refs);
    // The maker for this one kind answers with an empty pointer; the other kinds keep the makers
    // the factory has of its own, which is why it is bound to refs first.
    factory.Override(ZKIngameProcessKind::EndTurn, [] { return std::unique_ptr<ZKIngameProcess>(); });
    ZKIngameGameMode::Parts parts;
    parts.Info = &info;
    parts.State = &state;
    EXPECT_FALSE(mode.Init(parts, factory));
    // A failed Init does not throw away what it made: PreEndTurn can still be fetched, while the
    // kind without a state answers null. Callers must go by Init's result.
    EXPECT_NE(mode.GetState(ZKIngameProcessKind::PreEndTurn), nullptr);
    EXPECT_EQ(mode.GetState(ZKIngameProcessKind::EndTurn), nullptr);
}

TEST(IngameGameMode, TheStageEndRuleByStageMode)
{
    struct Case
    {
        const char* name;
        ZKStageMode mode;
        bool missionsDone;
        int32_t turnsLeft;
        int32_t meHp, enemyHp;
        ZKStageResult expected;
    };
    // In the move rows both actors stand, so missions and turns decide, and finished missions win
    // over used-up turns. In the PvP rows missions are open and no turns are left, yet the play
    // continues while both stand: there only hit points count.
    const Case cases[] = {
        {"moves: missions open, turns left", ZKStageMode::MoveTurn, false, 3, 1, 1, ZKStageResult::Continue},
        {"moves: missions done, turns left", ZKStageMode::MoveTurn, true, 3, 1, 1, ZKStageResult::Cleared},
        {"moves: missions done on the last turn", ZKStageMode::MoveTurn, true, 0, 1, 1,
         ZKStageResult::Cleared},
        {"moves: turns used up", ZKStageMode::MoveTurn, false, 0, 1, 1, ZKStageResult::Failed},
        {"pvp: both standing", ZKStageMode::Pvp, false, 0, 1, 1, ZKStageResult::Continue},
        {"pvp: the enemy is down", ZKStageMode::Pvp, false, 0, 1, 0, ZKStageResult::Cleared},
        {"pvp: the player is down", ZKStageMode::Pvp, false, 0, 0, 1, ZKStageResult::Failed},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Machine m;
        m.info.StageMode = c.mode;
        m.info.RemainMoveTurn = c.turnsLeft;
        ZKMissionTarget target;
        target.Init(1, ZKBlockColor::Red, ZKBlockType::Normal, ZKBlockOverlay::None, ZKBlockCover::None,
                    ZKCellFloor::None, false, false);
        // The target's count of 1 is reached or missed by this one value, which makes the single
        // mission done or open.
        target.CurrentCount = c.missionsDone ? 1 : 0;
        m.info.AddMissionTarget(target);
        for (const auto& [side, id, hp] :
             {std::tuple{ZKActorSide::Me, 1, c.meHp}, std::tuple{ZKActorSide::Enemy, 2, c.enemyHp}})
        {
            auto a = std::make_unique<ZKActor>();
            a->Setup(side, id);
            a->SetupPlay(10, side == ZKActorSide::Me, 0, 8, 0, 8);
            // Set after both setup calls, so that neither can replace the row's hit points.
            a->GetSkillSet().SetHp(hp);
            m.actors.AddActor(std::move(a));
        }
        EXPECT_EQ(m.mode.GetStageResult(), c.expected);
        // IsStageEnded has to agree with the result: true for Cleared and Failed alike, false just
        // for Continue.
        EXPECT_EQ(m.mode.IsStageEnded(), c.expected != ZKStageResult::Continue);
    }
}
