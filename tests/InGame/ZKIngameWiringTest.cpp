// What the play takes from the tables and hands to the board and skill rules:
// a part left unwired plays on with its defaults and nobody notices.

#include "ZKContentsCommonData.h"
#include "ZKGamePropertyData.h"
#include "ZKIngamePlayFixture.h"
#include "ZKRenderSink.h"

#include <gtest/gtest.h>

using ZKIngamePlayTest::Play;

namespace
{
using Kind = ZKIngameProcessKind;

// Keeps every record, but never makes a state wait for one.
struct RecordingPresentation final : ZKIIngamePresentation
{
    ZKRenderSink Sink{ZKRenderSink::Mode::Record};
    ZKIRenderSink& GetRenderSink() override { return Sink; }
    bool HasQueuedPresentation() const override { return false; }
    void Update(const ZKIngameFrame&) override {}
    void SetSkip(bool) override {}
    void ClearWork() override {}
    void Reset() override { Sink.Clear(); }
};
} // namespace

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
        RecordingPresentation shown;
        Play play([&](ZKIngameContext::Services& s) { s.Presentation = &shown; });
        ZKIngameStartInfo start = Play::MakeStart(101);
        if (boost)
            start.Players[0].StartItems = {{1601}};
        ASSERT_TRUE(play.Setup(start, 4711, false).ok());
        ASSERT_TRUE(play.context.Start());
        play.RunToEnd(2000, [&play] { return play.Kind() == Kind::InputIdle; });
        ASSERT_EQ(play.Kind(), Kind::InputIdle);
        ASSERT_TRUE(play.context.GetState().BoostsUsed);
        EXPECT_EQ(shown.Sink.CountQueued(ZKRenderKind::SkillBlockDestroy) > 0, boost);
    }
}
