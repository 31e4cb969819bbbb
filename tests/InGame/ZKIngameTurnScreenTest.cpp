// What the turn states show on the main screen as they change it: the PvP
// turn clock every frame it runs, and a side's skill gauge after its skill.

#include "ZKActor.h"
#include "ZKIIngameTurnScreen.h"
#include "ZKIngamePlayFixture.h"
#include "ZKSkillCategory.h"
#include "ZKSkillInstance.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using ZKIngamePlayTest::Play;

namespace
{
struct RecordingScreen final : ZKIIngameTurnScreen
{
    struct Clock
    {
        int32_t actor;
        int32_t current; // the play's current actor when it was shown
        float ratio;
        float remain;
    };
    const ZKActorManager* actors = nullptr;
    std::vector<Clock> clocks;
    std::vector<ZKActorSide> syncs;
    void SetCurrentTimeSlider(int32_t actorId, float ratio, float remainSeconds) override
    {
        clocks.push_back({actorId, actors->CurrentActorId, ratio, remainSeconds});
    }
    void SyncCurrSkillCollectCount(ZKActorSide side) override { syncs.push_back(side); }
};

// A play whose turn states show on the recording screen, waiting for the
// player's first command.
struct ShownPlay : Play
{
    RecordingScreen screen;
    explicit ShownPlay(const ZKIngameStartInfo& start)
        : Play([this](ZKIngameContext::Services& s) { s.Screen = &screen; })
    {
        screen.actors = &context.GetActors();
        EXPECT_TRUE(Setup(start, ZKIngamePlayTest::Seed, false).ok());
        context.Start();
        RunToEnd(2000, [this] { return Kind() == ZKIngameProcessKind::InputIdle; });
        EXPECT_EQ(Kind(), ZKIngameProcessKind::InputIdle);
    }
};
} // namespace

// The clock shows the actor whose turn it is, the share of the turn left
// and the seconds left, running down; a play without a turn clock shows
// none.
TEST(IngameTurnScreen, TheTurnClockShowsTheTimeLeftOfTheCurrentTurn)
{
    const struct
    {
        const char* name;
        ZKIngameStartInfo start;
        bool clock;
    } cases[] = {{"PvP against the bot", Play::MakeStart(112, 0, true), true},
                 {"single player", Play::MakeStart(101), false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ShownPlay play(c.start);
        play.RunToEnd(play.frames + 300);
        if (!c.clock)
        {
            EXPECT_TRUE(play.screen.clocks.empty());
            continue;
        }
        ASSERT_GT(play.screen.clocks.size(), 100u);
        const float limit = play.context.GetInputMode().TimeLimit;
        ASSERT_GT(limit, 0.0f);
        for (size_t i = 0; i < play.screen.clocks.size(); ++i)
        {
            const RecordingScreen::Clock& k = play.screen.clocks[i];
            EXPECT_EQ(k.actor, k.current);
            EXPECT_GE(k.ratio, 0.0f);
            EXPECT_LE(k.ratio, 1.0f);
            EXPECT_NEAR(k.remain, k.ratio * limit, limit * 1e-5f);
            if (i > 0 && play.screen.clocks[i - 1].actor == k.actor)
            {
                EXPECT_LE(k.remain, play.screen.clocks[i - 1].remain + 1e-4f) << "clock " << i;
            }
        }
        EXPECT_LT(play.screen.clocks.back().ratio, play.screen.clocks.front().ratio);
    }
}

// A skill that goes off spends its charge outside any block's landing, so
// its side's gauge reads it again; a refused skill leaves the gauge alone.
TEST(IngameTurnScreen, AUsedSkillResyncsItsSidesGauge)
{
    for (const bool charged : {true, false})
    {
        SCOPED_TRACE(charged ? "charged" : "not charged");
        ShownPlay play(Play::MakeStart(101));
        auto skill = std::make_unique<ZKSkillInstance>();
        skill->Setup(501, ZKBlockColor::Red, 3);
        skill->SetSkillData(ZKIngamePlayTest::Tables::Get().Skills->GetDataByUID(501));
        if (charged)
            skill->FillCollected();
        ASSERT_TRUE(play.context.GetActors().FindActorById(1)->GetSkillSet().AddSkill(std::move(skill)));
        play.visited.clear();
        play.context.GetInputController().OnClickSkill();
        play.RunToEnd(play.frames + 200, [&play] { return play.Visited(ZKIngameProcessKind::PreStartTurn); });
        EXPECT_EQ(play.screen.syncs,
                  charged ? std::vector<ZKActorSide>{ZKActorSide::Me} : std::vector<ZKActorSide>{});
    }
}
