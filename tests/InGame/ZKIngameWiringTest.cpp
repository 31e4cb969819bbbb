// What the play takes from the tables and hands to the board and skill rules:
// a part left unwired plays on with its defaults and nobody notices.

#include "ZKContentsCommonData.h"
#include "ZKGamePropertyData.h"
#include "ZKIngamePlayFixture.h"
#include "ZKIngameSimulation.h"
#include "ZKRenderSink.h"
#include "ZKSkillCategory.h"
#include "ZKSkillInstance.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using ZKIngamePlayTest::Play;
using ZKIngamePlayTest::Tables;

namespace
{
using Kind = ZKIngameProcessKind;
using ZKIngamePlayTest::RecordingPresentation;
} // namespace

// Two tables feed the tuning: the template text fills the properties, and the gold per wing comes
// from the common category. The stripe interval is named in neither, so it is compared with a
// default-built ZKBlockProcessSettings; loading must leave alone what the tables do not set.
TEST(IngameWiring, TheStageStartTunesTheBlockProcessFromTheLoadedTables)
{
    ZKGamePropertyData properties;
    const engine::Status applied =
        properties.ApplyTemplateText("name = GamePropertyData\n"
                                     "[ZKGamePropertyData]\n"
                                     "m_FinishTimeDirectPerSpecialBlockCount = 5\n"
                                     "m_MaxShuffleLoopCount = 17\n"
                                     "m_GimmickMushroomDestroyDelayTime = 0.9\n"
                                     "m_MergeMatchBoardBlockPointList = 4, 8, 16\n",
                                     "test.template");
    ASSERT_TRUE(applied.ok()) << applied.error().ToString();
    ZKContentsCommonCategory common;
    common.IngameClearRewardGoldPerSpecialBlockWing = 21;

    // The services hold plain pointers to both tables. Locals are destroyed in reverse order, so
    // declaring the tables ahead of the play keeps them alive for as long as it can read them.
    Play play(
        [&](ZKIngameContext::Services& s)
        {
            s.Properties = &properties;
            s.ContentsCommon = &common;
        });
    // A retry sets the same play up again and must arrive at the same tuning.
    for (int setup = 0; setup < 2; ++setup)
    {
        SCOPED_TRACE(setup == 0 ? "first setup" : "retry");
        ASSERT_TRUE(play.Setup(Play::MakeStart(101), 4711, false).ok());
        const ZKBlockProcessSettings& s = play.context.GetBlockProcess().GetSettings();
        EXPECT_EQ(s.FinishTimeDirectPerSpecialBlockCount, 5);
        EXPECT_EQ(s.MaxShuffleLoopCount, 17);
        EXPECT_FLOAT_EQ(s.GimmickMushroomDestroyDelayTime, 0.9f);
        // The whole list is compared, so a retry that appended instead of replacing would fail
        // here with 4, 8, 16, 4, 8, 16.
        EXPECT_EQ(s.MergeMatchBoardBlockPointList, (std::vector<int>{4, 8, 16}));
        EXPECT_EQ(s.GoldPerSpecialWing, 21);
        EXPECT_FLOAT_EQ(s.StripeDestroyIntervalPerBlock,
                        ZKBlockProcessSettings{}.StripeDestroyIntervalPerBlock);
    }
}

TEST(IngameWiring, ABoostsSkillShowsOnThePlaysOwnRenderSink)
{
    for (const bool boost : {false, true})
    {
        SCOPED_TRACE(boost ? "with a boost" : "without");
        // Each pass gets a fresh sink and play, so the count of queued entries starts at zero and
        // one pass cannot leak into the other.
        RecordingPresentation shown;
        Play play([&](ZKIngameContext::Services& s) { s.Presentation = &shown; });
        ZKIngameStartInfo start = Play::MakeStart(101);
        if (boost)
            start.Players[0].StartItems = {{1601}};
        ASSERT_TRUE(play.Setup(start, 4711, false).ok());
        ASSERT_TRUE(play.context.Start());
        play.RunToEnd(2000, [&play] { return play.Kind() == Kind::InputIdle; });
        ASSERT_EQ(play.Kind(), Kind::InputIdle);
        // This must hold in both passes, even with no boost to use. It proves the boost step has
        // already run, so an empty queue in the first pass means that no boost acted, not that it
        // is still to come.
        ASSERT_TRUE(play.context.GetState().BoostsUsed);
        EXPECT_EQ(shown.Sink.CountQueued(ZKRenderKind::SkillBlockDestroy) > 0, boost);
    }
}

TEST(IngameWiring, BoostsMakeTheirSpecialsOneBoosterIntervalApart)
{
    ZKGamePropertyData properties;
    properties.m_BoosterMakeInterval = 0.35f;
    RecordingPresentation shown;
    Play play(
        [&](ZKIngameContext::Services& s)
        {
            s.Properties = &properties;
            s.Presentation = &shown;
        });
    ASSERT_TRUE(play.Setup(Play::MakeStart(101), 4711, false).ok());
    // Two boosts that each make one rainbow.
    std::vector<std::unique_ptr<ZKSkillData>> rows;
    // The skills go in between Setup and Start: the actor is looked up in the play that Setup
    // prepared, and the boosts are spent before the first InputIdle, so adding them later would
    // miss that step.
    ZKActorSkillSet& set = play.context.GetActors().FindActorById(1)->GetSkillSet();
    for (uint32_t uid : {901u, 902u})
    {
        auto row = std::make_unique<ZKSkillData>();
        row->UID = uid;
        row->BehaviourType = ZKSkillBehaviourKind::BlockChangeRainbow;
        row->ApplyType = ZKSkillApplyKind::SelectRandom;
        row->UseBoardType = ZKSkillBoardKind::All;
        row->Value01 = 1.0f;
        auto skill = std::make_unique<ZKSkillInstance>();
        skill->Setup(uid, ZKBlockColor::None, 0);
        skill->SetSkillData(row.get());
        ASSERT_TRUE(set.AddBoostSkill(std::move(skill)));
        // The skill was given only a raw pointer to its row, so the vector owns the row for the
        // run. Moving the unique_ptr does not move the row itself, and the pointer stays valid.
        rows.push_back(std::move(row));
    }
    ASSERT_TRUE(play.context.Start());
    play.RunToEnd(2000, [&play] { return play.Kind() == Kind::InputIdle; });
    // One change per skill gives two entries. The count is asserted first because the next lines
    // dereference entries 0 and 1.
    ASSERT_EQ(shown.Sink.CountQueued(ZKRenderKind::SkillBlockTypeChange), 2u);
    EXPECT_FLOAT_EQ(shown.Sink.FindQueued<ZKRenderData_SkillBlockTypeChange>(0)->GetDelayTime(), 0.0f);
    // The delay grows by one interval per boost: the first starts at 0, the second at 0 + 0.35.
    EXPECT_FLOAT_EQ(shown.Sink.FindQueued<ZKRenderData_SkillBlockTypeChange>(1)->GetDelayTime(), 0.35f);
}

TEST(IngameWiring, AMergeMatchBoardShowsItsPointsWheneverTheBoardIsStill)
{
    ZKGamePropertyData properties;
    ASSERT_TRUE(properties
                    .ApplyTemplateText("name = GamePropertyData\n"
                                       "[ZKGamePropertyData]\n"
                                       "m_MergeMatchBoardBlockPointList = 1, 2, 4, 8, 16, 32, 64, 128\n",
                                       "test.template")
                    .ok());
    Play play([&](ZKIngameContext::Services& s) { s.Properties = &properties; });
    const ZKIngameStartInfo start = Play::MakeStart(113);
    ASSERT_EQ(start.Setting.StageMode, ZKStageMode::MergeMatch);
    ASSERT_TRUE(play.Setup(start, 4711).ok());
    // The cast is to a reference, so a sink of another type throws std::bad_cast here instead of
    // giving a null pointer to check later.
    const auto& sink = dynamic_cast<const ZKRenderSink&>(play.presentation.GetRenderSink());
    ZKBlockHitProcessor& process = play.context.GetBlockProcess();
    ASSERT_TRUE(play.context.Start());
    int stillBoards = 0;
    int changedPoints = 0;
    // No board is expected to show -1, so the first still board counts as a change. Points of 10,
    // 10, 14 would give 2 changes, which is why at least 2 are required below: one real change
    // after the first board.
    int shownBefore = -1;
    play.context.GetGameMode()->OnStateEntered = [&](Kind kind)
    {
        if (kind != Kind::InputIdle)
            return;
        ++stillBoards;
        EXPECT_EQ(sink.GetShownMergeMatchPoints(), process.SumMergeMatchBoardPoints())
            << "turn " << stillBoards;
        EXPECT_EQ(play.context.GetInfo().MergeMatchBoardPoints, process.SumMergeMatchBoardPoints());
        // The stored level may be higher than what the board holds now, so this is not an
        // equality.
        EXPECT_GE(play.context.GetInfo().BestMergeLevel, process.BestMergeLevel());
        changedPoints += sink.GetShownMergeMatchPoints() != shownBefore ? 1 : 0;
        shownBefore = sink.GetShownMergeMatchPoints();
    };
    play.RunToEnd(20000, [&] { return stillBoards >= 12; });
    EXPECT_GE(stillBoards, 12);
    EXPECT_GE(changedPoints, 2) << "the moves should have merged blocks";
}

TEST(IngameWiring, TheMatchingAssistBreaksUpMatchesThatFallsLineUp)
{
    ZKIngameSimulation::World world;
    world.Stages = &Tables::Get().Source;
    // The world only borrows the shared tables, and one simulation plays every stage of this test.
    world.AITable = Tables::Get().AI.get();
    ZKIngameSimulation simulation(world);
    ASSERT_TRUE(simulation.IsReady());
    // Cascades per turn over a few plays; at rate 1 every group a fall lines
    // up is re-rolled where the new blocks allow it.
    const auto cascadesPerTurn = [&](float rate)
    {
        ZKIngameStartInfo start = Play::MakeStart(101, 20);
        start.Setting.PlayerDropMatchingCheckRate = rate;
        int64_t cascades = 0;
        int64_t turns = 0;
        // Both rates play the same three seeds, so the rate is the only input that differs between
        // the two results.
        for (const int32_t seed : {4711, 815, 90210})
        {
            const auto result = simulation.PlayStage(start, seed);
            EXPECT_TRUE(result.ok() && result->Finished);
            // The lambda returns a number, so it cannot use ASSERT, which needs a void function.
            // The EXPECT above has already failed the test, and this return keeps the missing
            // result from being read.
            if (!result.ok())
                return 0.0;
            cascades += result->Cascades;
            turns += result->TurnsUsed;
        }
        // The totals are divided once, so a long play weighs more than a short one: 30 cascades in
        // 20 turns and 10 in 5 give 40 / 25 = 1.6. Without the casts, integer division would make
        // that 1.
        return turns > 0 ? static_cast<double>(cascades) / static_cast<double>(turns) : 0.0;
    };
    const double without = cascadesPerTurn(0.0f);
    const double with = cascadesPerTurn(1.0f);
    // With no cascades at rate 0 there would be nothing for the assist to reduce, and the
    // comparison below would say nothing.
    EXPECT_GT(without, 0.0);
    EXPECT_LT(with, without);
}
