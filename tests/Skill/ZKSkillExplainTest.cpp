/*
 * Plays the skill demonstration frame by frame against a view that draws nothing, and checks that
 * its turn loops without drifting. A test calls Setup with a skill and a stage, then StartDemo,
 * then steps frames until the stage has been built a wanted number of times. Boards reach the test
 * by two paths: the view dumps one at each build, and Step dumps one when a turn ends, between the
 * context's two updates. Both lists are then compared with their own first entry. The sample
 * tables are shared by the tests, with a fixed random seed that keeps those comparisons stable.
 */
#include "ZKBoardTextFixture.h"
#include "ZKISkillExplainView.h"
#include "ZKRenderSink.h"
#include "ZKSkillExecuterFactory.h"
#include "ZKSkillExecuterList.h"
#include "ZKSkillExplainContext.h"
#include "ZKSkillExplainProcessFactory.h"
#include "ZKSkillExplainTestTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using ZKSkillExplainTest::Tables;

constexpr float Frame = 1.0f / 60.0f;

// Shows nothing; keeps the board of every build and of every turn's end.
struct RecordingView final : ZKISkillExplainView
{
    ZKRenderSink Sink{ZKRenderSink::Mode::Skip};
    // While true the turn is held; a test sets it by hand to stand for an animation still playing.
    bool Busy = false;
    std::vector<std::vector<std::string>> Built;
    int Resets = 0;
    ZKIRenderSink& GetRenderSink() override { return Sink; }
    bool HasQueuedPresentation() const override { return Busy; }
    void UpdatePresentation(float) override {}
    void ResetPresentation() override { ++Resets; }
    void ClearRenderBlocks() override {}
    void ShowBoard(ZKBoardModel& board, ZKIngameInfoData&, ZKBlockGenerator&) override
    {
        // Dumped to text at once, since the board goes on changing during the turn while this
        // entry has to stay as the build left it.
        Built.push_back(DumpBoard(board));
    }
};

// One demonstration and what its turns did, frame by frame.
struct Demo
{
    // Declared before the context, which is given a reference to it in Init, so the view is made
    // first and destroyed last.
    RecordingView view;
    ZKSkillExplainContext context;
    std::vector<ZKTurnProcessKind> kinds; // each new current kind
    std::vector<std::vector<std::string>> turnEnds;
    int maxRuns = 0;

    // Null means the sample skill table. Only a pointer to a given table is passed on, so that
    // table has to outlive the demo.
    explicit Demo(const ZKSkillCategory* skills = nullptr)
    {
        EXPECT_TRUE(context.Init(view, Tables::Get().Services(skills)));
    }
    ZKTurnProcessKind Current() const
    {
        // No machine counts as None, just like a machine with nothing current.
        const ZKSkillExplainStateMachine* m = context.GetStateMachine();
        return m != nullptr ? m->GetCurrentKind() : ZKTurnProcessKind::None;
    }
    void Step(float delta = Frame)
    {
        context.Update(delta);
        if (const ZKSkillExplainStateMachine* m = context.GetStateMachine())
            maxRuns = std::max(maxRuns, m->GetRunsInLastFrame());
        // The board as the turn left it, before the rest rebuilds it.
        if (Current() == ZKTurnProcessKind::EndTurn && (kinds.empty() || kinds.back() != Current()))
            turnEnds.push_back(DumpBoard(context.GetBoard()));
        // The kinds list grows only after this call, so the check above still sees the previous
        // frame's kind. That stores a turn's end once, even when EndTurn stays current for several
        // frames.
        context.UpdateRoutine(delta);
        if (kinds.empty() || kinds.back() != Current())
            kinds.push_back(Current());
    }
    // Frames until the stage has been built builds times; false when that
    // takes longer than any turn can.
    bool RunUntilBuilt(int builds)
    {
        for (int frame = 0; frame < builds * 2000; ++frame)
        {
            // Asked before the step, so the run stops right after the frame that made the build.
            // The build done by Setup counts too: waiting for 4 builds plays 3 turns.
            if (context.GetBuildCount() >= builds)
                return true;
            Step();
        }
        return false;
    }
};

uint32_t StageOf(uint32_t skillUid)
{
    // The uid has to be in the sample table, because the row found is dereferenced at once.
    return Tables::Get().Skills->GetDataByUID(skillUid)->ExplainStageMapUID;
}

// Every turn plays on the stage's own board again and ends the same way.
void ExpectRepeatedTurns(const Demo& demo, int loops)
{
    // One build more than turns: the first comes from Setup and each finished turn adds another.
    // The sizes are checked first because the loops below read entry 0.
    ASSERT_GE(demo.view.Built.size(), static_cast<size_t>(loops + 1));
    ASSERT_GE(demo.turnEnds.size(), static_cast<size_t>(loops));
    for (size_t i = 1; i < demo.view.Built.size(); ++i)
        EXPECT_EQ(demo.view.Built[i], demo.view.Built[0]) << "build " << i;
    for (size_t i = 1; i < demo.turnEnds.size(); ++i)
        EXPECT_EQ(demo.turnEnds[i], demo.turnEnds[0]) << "turn " << i;
    EXPECT_EQ(demo.context.GetFrameErrorCount(), 0);
    // Several processes may run within one frame, but their number has to stay under the machine's
    // limit.
    EXPECT_LE(demo.maxRuns, ZKSkillExplainStateMachine::MaxRunsPerFrame);
}
} // namespace

TEST(ZKSkillExplainTest, EverySampleSkillRepeatsTheSameTurnOnItsStage)
{
    const std::vector<uint32_t> skills = Tables::Get().SkillUids();
    ASSERT_FALSE(skills.empty());
    for (const uint32_t skill : skills)
    {
        SCOPED_TRACE("skill " + std::to_string(skill));
        Demo demo;
        demo.context.Setup(skill, 0, StageOf(skill));
        ASSERT_TRUE(demo.context.IsBuilt());
        demo.context.StartDemo();
        ASSERT_TRUE(demo.RunUntilBuilt(4));
        ExpectRepeatedTurns(demo, 3);
        // The skill changed the board it was shown on; the one that gives
        // moves leaves it as it was.
        const bool givesMoves = Tables::Get().Skills->GetDataByUID(skill)->BehaviourType ==
                                ZKSkillBehaviourKind::AddMoveTurn;
        EXPECT_EQ(demo.turnEnds[0] != demo.view.Built[0], !givesMoves);
    }
}

// Every behaviour that has an executer, shown on the first sample skill's
// stage: its turn ends and repeats, whether or not it found a target.
TEST(ZKSkillExplainTest, EveryBehaviourPlaysARepeatingTurn)
{
    const uint32_t stage = StageOf(Tables::Get().SkillUids().front());
    constexpr uint32_t Uid = 9001;
    // Filled from the executer list by macro, so a behaviour added there is tested here without
    // touching this array.
    const ZKSkillBehaviourKind behaviours[] = {
#define ZK_BEHAVIOUR_ENTRY(Behaviour, Class) ZKSkillBehaviourKind::Behaviour,
        ZK_SKILL_EXECUTERS(ZK_BEHAVIOUR_ENTRY)
#undef ZK_BEHAVIOUR_ENTRY
    };
    int shown = 0;
    for (const ZKSkillBehaviourKind behaviour : behaviours)
    {
        if (!ZKSkillExecuterFactory::HasExecuter(behaviour))
            continue;
        SCOPED_TRACE("behaviour " + std::to_string(static_cast<int>(behaviour)));
        ZKSkillCategory table;
        auto row = std::make_unique<ZKSkillData>();
        row->UID = Uid;
        row->BehaviourType = behaviour;
        row->Value03 = 3;
        row->Value04 = 3;
        row->ExplainStageMapUID = stage;
        ASSERT_TRUE(table.Datas.Insert(Uid, std::move(row)));
        // The table is declared before the demo inside the loop body, so it is still alive when
        // the demo is destroyed.
        Demo demo(&table);
        demo.context.Setup(Uid, 0, stage);
        demo.context.StartDemo();
        ASSERT_TRUE(demo.RunUntilBuilt(3));
        ExpectRepeatedTurns(demo, 2);
        ++shown;
    }
    // Behaviours without an executer are skipped above; this keeps the test from passing when
    // nearly all of them are.
    EXPECT_GT(shown, 10);
}

TEST(ZKSkillExplainTest, ATurnRunsItsProcessesInOrderAfterTheRest)
{
    const uint32_t skill = Tables::Get().SkillUids().front();
    Demo demo;
    demo.context.Setup(skill, 0, StageOf(skill));
    demo.context.StartDemo();
    // The rest before the turn: a second of frames with nothing current.
    for (int frame = 0; frame < 59; ++frame)
        demo.Step();
    // 59 frames of 1/60 are about 0.98 seconds, one frame short of the rest.
    EXPECT_EQ(demo.Current(), ZKTurnProcessKind::None);
    ASSERT_TRUE(demo.RunUntilBuilt(2));
    // The game start, the turn start and the skill run in one frame; the
    // skill's process is the one seen at its end.
    const std::vector<ZKTurnProcessKind> expected = {
        ZKTurnProcessKind::None,         ZKTurnProcessKind::StartGame,
        ZKTurnProcessKind::ExecuteSkill, ZKTurnProcessKind::ProcessBlockLoop,
        ZKTurnProcessKind::EndTurn,      ZKTurnProcessKind::None};
    ASSERT_GE(demo.kinds.size(), expected.size());
    // Kinds are noted once per frame, so StartTurn, which passes within a frame, is missing from
    // the list. Only the first six entries belong to this turn.
    EXPECT_EQ(std::vector<ZKTurnProcessKind>(demo.kinds.begin(), demo.kinds.begin() + 6), expected);
}

TEST(ZKSkillExplainTest, APlayingPresentationHoldsTheTurn)
{
    const uint32_t skill = Tables::Get().SkillUids().front();
    Demo demo;
    demo.context.Setup(skill, 0, StageOf(skill));
    demo.view.Busy = true;
    demo.context.StartDemo();
    for (int frame = 0; frame < 300; ++frame)
        demo.Step();
    // 300 frames are five seconds, far past the rest: the turn did begin, but got no further than
    // its first process.
    EXPECT_EQ(demo.Current(), ZKTurnProcessKind::StartGame);
    EXPECT_EQ(demo.turnEnds.size(), 0u);
    demo.view.Busy = false;
    ASSERT_TRUE(demo.RunUntilBuilt(2));
    // The held turn is neither lost nor played twice: one end lies between the first and the
    // second build.
    EXPECT_EQ(demo.turnEnds.size(), 1u);
}

TEST(ZKSkillExplainTest, NoStageBuildsNothingAndNothingPlays)
{
    const uint32_t skill = Tables::Get().SkillUids().front();
    struct Case
    {
        const char* name;
        uint32_t stage;
        bool builtBefore;
    };
    const Case cases[] = {{"no stage", 0, false},
                          {"unknown stage", 999999, false},
                          {"unknown stage after a build", 999999, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Demo demo;
        if (c.builtBefore)
        {
            demo.context.Setup(skill, 0, StageOf(skill));
            demo.context.StartDemo();
            // 70 frames reach past the 60 of the rest, so the second Setup does not merely
            // interrupt the wait.
            for (int frame = 0; frame < 70; ++frame)
                demo.Step();
        }
        // Counted before the Setup that fails, because the third case already has a build behind
        // it. The checks below ask for no growth rather than for zero.
        const size_t shown = demo.view.Built.size();
        const size_t turns = demo.turnEnds.size();
        demo.context.Setup(skill, 0, c.stage);
        demo.context.StartDemo();
        for (int frame = 0; frame < 600; ++frame)
            demo.Step();
        // A failed Setup also drops the stage built earlier, so the old demonstration cannot play
        // on.
        EXPECT_FALSE(demo.context.IsBuilt());
        EXPECT_EQ(demo.view.Built.size(), shown);
        EXPECT_EQ(demo.Current(), ZKTurnProcessKind::None);
        EXPECT_EQ(demo.turnEnds.size(), turns);
    }
}

TEST(ZKSkillExplainTest, AnEntryMeantForAnotherKindLeavesTheProcessAsItWas)
{
    ZKSkillExplainProcessFactory factory;
    factory.Init({});
    std::unique_ptr<ZKTurnProcess> process = factory.Create(ZKTurnProcessKind::ExecuteSkill);
    ASSERT_NE(process, nullptr);
    // An entry without an argument is accepted; the kind is compared only when an argument is
    // given.
    ASSERT_TRUE(process->Enter(nullptr));
    process->SetNextKind(ZKTurnProcessKind::ProcessBlockLoop);
    process->Finish();
    const ZKTurnProcessArg other{ZKTurnProcessKind::StartTurn};
    // The refused entry must not reset anything: the done flag and the next kind set above survive
    // it.
    EXPECT_FALSE(process->Enter(&other));
    EXPECT_TRUE(process->IsDone());
    EXPECT_EQ(process->GetNextKind(), ZKTurnProcessKind::ProcessBlockLoop);
    const ZKTurnProcessArg own{ZKTurnProcessKind::ExecuteSkill};
    // An entry of the right kind starts the process afresh, clearing both.
    EXPECT_TRUE(process->Enter(&own));
    EXPECT_FALSE(process->IsDone());
    EXPECT_EQ(process->GetNextKind(), ZKTurnProcessKind::None);
    EXPECT_EQ(factory.Create(ZKTurnProcessKind::None), nullptr);
    EXPECT_EQ(factory.Create(ZKTurnProcessKind::MaxCount), nullptr);
}

TEST(ZKSkillExplainTest, APvpStageShowsTwoActorsAndRepeats)
{
    const uint32_t skill = Tables::Get().SkillUids().front();
    constexpr uint32_t PvpStage = 112;
    // Guards the fixed uid: were the sample row to change its mode, the two-actor checks would be
    // testing something else.
    ASSERT_EQ(Tables::Get().Stages->GetStageByUID(PvpStage)->StageMode, ZKStageMode::Pvp);
    Demo demo;
    demo.context.Setup(skill, 0, PvpStage);
    ASSERT_TRUE(demo.context.IsBuilt());
    EXPECT_NE(demo.context.GetActors().FindActorBySide(ZKActorSide::Me), nullptr);
    EXPECT_NE(demo.context.GetActors().FindActorBySide(ZKActorSide::Enemy), nullptr);
    demo.context.StartDemo();
    ASSERT_TRUE(demo.RunUntilBuilt(3));
    ExpectRepeatedTurns(demo, 2);
    EXPECT_NE(demo.turnEnds[0], demo.view.Built[0]);
}
