// What the turn states show on the main screen as they change it: the PvP
// turn clock every frame it runs, a side's skill gauge after its skill, the
// turns-left warning, the emotions sent, the focus marker over a tapped
// block, the block-select mode and the finish-time bonus's dim, gold counter
// and skip button.

#include "ZKActor.h"
#include "ZKBlock.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBoardModel.h"
#include "ZKContentsCommonData.h"
#include "ZKGamePropertyData.h"
#include "ZKIIngameTurnScreen.h"
#include "ZKIngamePlayFixture.h"
#include "ZKIngamePlayState.h"
#include "ZKIngameProcess_InputIdle.h"
#include "ZKIngameStartInfoBuilder.h"
#include "ZKIngameStateFinishTime.h"
#include "ZKPlayerInputController.h"
#include "ZKRenderSink.h"
#include "ZKSkillCategory.h"
#include "ZKSkillInstance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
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
    // The turn owners the screen was given, and whether it showed them.
    bool turnShown = true;
    std::vector<int32_t> owners;
    bool SetCurrentPlayerUI(int32_t actorId) override
    {
        owners.push_back(actorId);
        return turnShown;
    }
    std::vector<bool> panelFades;
    void SetActiveActorManagerAlpha(bool on) override { panelFades.push_back(on); }

    // Everything else it was asked to show, in order, with the play's time
    // (seconds) it came at.
    const double* clock = nullptr;
    std::vector<std::pair<double, std::string>> shown;
    std::function<void()> skip;
    void Log(std::string what) { shown.emplace_back(clock ? *clock : 0.0, std::move(what)); }
    void ShowRemainTurnBalloon(int32_t turns) override { Log("turns left " + std::to_string(turns)); }
    void ShowEmotionBalloon(int32_t actorId, uint32_t uid) override
    {
        Log("emotion " + std::to_string(uid) + " of " + std::to_string(actorId));
    }
    void StartBlockSelectMode(ZKActorSide side, uint32_t skillUid, uint32_t itemUid) override
    {
        Log("select " + std::to_string(static_cast<int>(side)) + " " + std::to_string(skillUid) + " " +
            std::to_string(itemUid));
    }
    void CancelBlockSelectMode() override { Log("select off"); }
    void PlaySelectedBlockDirect(ZKGridPoint cell) override
    {
        Log("focus " + std::to_string(cell.x) + "," + std::to_string(cell.y));
    }
    void StopSelectedBlockDirect() override { Log("focus off"); }
    void UpdateRemainMoveTurnLabel() override { Log("moves shown"); }
    void SetItemCount(int32_t actorId, uint32_t itemUid, int32_t count, int32_t freeCount) override
    {
        Log("item " + std::to_string(itemUid) + " of " + std::to_string(actorId) + ": " +
            std::to_string(count) + (freeCount > 0 ? " free " + std::to_string(freeCount) : ""));
    }
    std::function<void()> onDim;
    void SetActiveFinishTimeDirectGroup(bool on) override
    {
        Log(on ? "dim on" : "dim off");
        if (on && onDim)
            onDim();
    }
    void SetFinishTimeSkipFunc(std::function<void()> onSkip) override
    {
        skip = std::move(onSkip);
        Log(skip ? "skip armed" : "skip disarmed");
    }
    void SetActiveFinishTimeSkipBtn(bool on) override { Log(on ? "skip shown" : "skip hidden"); }
    void PlayFinishTimeSkipButtonDirect() override { Log("skip direct"); }
    void SettingForGoldUI() override { Log("gold counter"); }
    void SetRewardGold(int32_t gold) override { Log("gold " + std::to_string(gold)); }
    void SetGoldNoDirect(int32_t gold) override { Log("gold at once " + std::to_string(gold)); }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& [f, text] : shown)
            texts.push_back(text);
        return texts;
    }
    // The time of the first entry with that text; -1 when none came.
    double TimeOf(const std::string& text) const
    {
        for (const auto& [f, t] : shown)
            if (t == text)
                return f;
        return -1;
    }
    int Count(const std::string& text) const
    {
        return static_cast<int>(
            std::count_if(shown.begin(), shown.end(), [&text](const auto& e) { return e.second == text; }));
    }
};

// Sets the play up on the screen and runs it to the player's first command.
void StartShown(Play& play, RecordingScreen& screen, const ZKIngameStartInfo& start)
{
    screen.actors = &play.context.GetActors();
    EXPECT_TRUE(play.Setup(start, ZKIngamePlayTest::Seed, false).ok());
    play.context.Start();
    play.RunToEnd(2000, [&play] { return play.Kind() == ZKIngameProcessKind::InputIdle; });
    EXPECT_EQ(play.Kind(), ZKIngameProcessKind::InputIdle);
}

// A play whose turn states show on the recording screen, waiting for the
// player's first command.
struct ShownPlay : Play
{
    RecordingScreen screen;
    explicit ShownPlay(const ZKIngameStartInfo& start)
        : Play([this](ZKIngameContext::Services& s) { s.Screen = &screen; })
    {
        StartShown(*this, screen, start);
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

namespace
{
// A play the bot clears, shown on the recording screen, with tuning of its
// own. The tuning comes first, so the play is wired over made records.
struct ClearedPlayTuning
{
    ZKIngamePlayTest::RecordingPresentation shown;
    RecordingScreen screen;
    ZKGamePropertyData properties;
    ZKContentsCommonCategory common;
};
struct ClearedPlay : ClearedPlayTuning, Play
{
    double clock = 0;
    explicit ClearedPlay(const ZKIngameStartInfo& start, const std::function<void(ClearedPlay&)>& tune = {},
                         int32_t seed = ZKIngamePlayTest::Seed)
        : Play(
              [this](ZKIngameContext::Services& s)
              {
                  s.Screen = &screen;
                  s.Presentation = &shown;
                  s.Properties = &properties;
                  s.ContentsCommon = &common;
              })
    {
        if (tune)
            tune(*this);
        screen.actors = &context.GetActors();
        screen.clock = &clock;
        EXPECT_TRUE(Setup(start, seed).ok());
        context.Start();
    }
    // Frames of the given length until the condition holds, the stage is
    // left or the state machine stops.
    template <class Until> void Run(float seconds, int maxFrames, Until until)
    {
        ZKIngameFrame frame;
        frame.Delta = frame.UnscaledDelta = seconds;
        for (int i = 0; i < maxFrames && !host.HasLeft() && !until() && Kind() != ZKIngameProcessKind::None;
             ++i)
        {
            context.Update(frame);
            clock += seconds;
        }
    }
};
} // namespace

// The bonus after a clear dims the screen and puts the gold counter in the
// mission icons' place; the skip button comes only once its delay has run
// since then, and its click skips the bonus once. The bonus over, a click
// that comes late reaches nothing.
TEST(IngameTurnScreen, TheFinishTimeBonusDimsShowsItsGoldAndArmsTheSkipAfterItsDelay)
{
    ClearedPlay play(Play::MakeStart(ZKIngamePlayTest::ClearingStage));
    const double delay = play.properties.m_DelayFinishTimeShowSkipTime;
    play.RunToEnd(20000, [&play] { return play.Kind() == ZKIngameProcessKind::FinishTimeDirect; });
    ASSERT_EQ(play.Kind(), ZKIngameProcessKind::FinishTimeDirect);
    EXPECT_EQ(play.screen.TimeOf("dim on"), -1) << "nothing before the bonus starts";
    auto* finish = dynamic_cast<ZKIngameStateFinishTime*>(play.context.GetGameMode()->GetCurrentState());
    ASSERT_NE(finish, nullptr);
    // The bonus's first presentations hold it, as on screen, while its time runs.
    play.screen.onDim = [&play] { play.shown.Hold = true; };
    const float step = 1.0f / 60.0f;
    play.Run(step, 2000, [&play] { return play.screen.skip != nullptr; });
    ASSERT_EQ(play.Kind(), ZKIngameProcessKind::FinishTimeDirect) << "the bonus ended before its skip showed";
    const double dim = play.screen.TimeOf("dim on");
    ASSERT_GE(dim, 0);
    const std::vector<std::string> setting = {"dim on", "gold counter", "gold 0"};
    const std::vector<std::string> texts = play.screen.Texts();
    ASSERT_GE(texts.size(), setting.size());
    EXPECT_TRUE(std::equal(setting.begin(), setting.end(), texts.begin()));
    const double armed = play.screen.TimeOf("skip armed");
    EXPECT_GE(armed - dim, delay - step - 1e-6) << "the button came before its delay";
    EXPECT_LE(armed - dim, delay + step + 1e-6);
    EXPECT_GT(play.screen.TimeOf("skip shown"), armed - 1e-9);
    EXPECT_GT(play.screen.TimeOf("skip direct"), armed - 1e-9);

    const std::function<void()> late = play.screen.skip;
    EXPECT_TRUE(play.shown.SkipRenders.empty());
    play.screen.skip();
    play.shown.Hold = false;
    // The presentation is cut off at the press and plays again once the
    // bonus is over.
    EXPECT_EQ(play.shown.SkipRenders, std::vector<bool>{true});
    EXPECT_TRUE(finish->IsSkipped());
    EXPECT_TRUE(play.context.GetState().FinishTimeDirectDone);
    EXPECT_EQ(play.screen.Count("skip hidden"), 1);
    play.RunToEnd();
    EXPECT_EQ(play.Kind(), ZKIngameProcessKind::ResultGame);
    EXPECT_EQ(play.shown.SkipRenders, (std::vector<bool>{true, false}));
    EXPECT_EQ(play.screen.skip, nullptr) << "the button's action is dropped with the bonus";
    ASSERT_FALSE(play.screen.shown.empty());
    EXPECT_EQ(play.screen.Count("gold at once " + std::to_string(play.context.GetState().Gold)), 1);
    EXPECT_EQ(play.screen.Count("skip hidden"), 1) << "a skipped bonus hid its button once";
    late();
    EXPECT_EQ(play.screen.Count("skip armed"), 1);
}

// The bonus's gold counter starts from the gold the clear of the stage's
// type pays, and the play's gold holds it with the bonus's own.
TEST(IngameTurnScreen, TheBonusGoldStartsFromTheStagesClearGold)
{
    const struct
    {
        ZKStageType type;
        int32_t gold;
    } cases[] = {{ZKStageType::Normal, 10}, {ZKStageType::Hard, 20}, {ZKStageType::Super, 30}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.gold);
        ClearedPlay play(Play::MakeStart(ZKIngamePlayTest::ClearingStage),
                         [](ClearedPlay& p)
                         {
                             p.common.IngameClearRewardGoldNormal = 10;
                             p.common.IngameClearRewardGoldHard = 20;
                             p.common.IngameClearRewardGoldSuper = 30;
                             p.common.IngameClearRewardGoldPerNotChangeRemainMoveTurn = 7;
                         });
        play.context.GetState().StageType = c.type;
        play.RunToEnd();
        ASSERT_EQ(play.Kind(), ZKIngameProcessKind::ResultGame);
        const std::vector<std::string> texts = play.screen.Texts();
        const auto counter = std::find(texts.begin(), texts.end(), "gold counter");
        ASSERT_NE(counter, texts.end());
        ASSERT_NE(counter + 1, texts.end());
        EXPECT_EQ(*(counter + 1), "gold " + std::to_string(c.gold));
        EXPECT_EQ(play.context.GetState().Gold,
                  c.gold + static_cast<int32_t>(play.context.GetBlockProcess().GetRewardGold()));
        const ZKIngameRequest* clear = play.FindRequest(ZKIngameRequestKind::ClearNormalStage_Level);
        ASSERT_NE(clear, nullptr);
        ASSERT_GE(clear->Values.size(), 6u);
        EXPECT_EQ(clear->Values[5], play.context.GetState().Gold) << "the clear pays the gold shown";
    }
}

// A clear outside PvP fades the actor panels out once; a failure and a PvP
// match leave them as they are.
TEST(IngameTurnScreen, AClearFadesTheActorPanelsOut)
{
    const struct
    {
        const char* name;
        ZKIngameStartInfo start;
        int32_t seed;
        std::vector<bool> fades;
    } cases[] = {
        {"cleared", Play::MakeStart(ZKIngamePlayTest::ClearingStage), ZKIngamePlayTest::Seed, {true}},
        {"failed", Play::MakeStart(ZKIngamePlayTest::FailingStage), 999, {}},
        {"PvP", Play::MakeStart(112, 0, true), ZKIngamePlayTest::Seed, {}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ClearedPlay play(c.start, {}, c.seed);
        play.RunToEnd(40000);
        ASSERT_EQ(play.Kind(), ZKIngameProcessKind::ResultGame);
        EXPECT_EQ(play.screen.panelFades, c.fades);
    }
}

// Each PvP turn hands its owner to the screen; the turn change plays when
// the screen showed the change, and not when it did not.
TEST(IngameTurnScreen, APvpTurnThatTheScreenShowsPlaysTheTurnChange)
{
    for (const bool shownByScreen : {true, false})
    {
        SCOPED_TRACE(shownByScreen);
        ClearedPlay play(Play::MakeStart(112, 0, true),
                         [shownByScreen](ClearedPlay& p) { p.screen.turnShown = shownByScreen; });
        play.RunToEnd(40000, [&play] { return play.screen.owners.size() >= 4; });
        ASSERT_GE(play.screen.owners.size(), 4u);
        std::vector<int32_t> turnActors;
        for (const auto& [kind, actor] : play.visited)
            if (kind == ZKIngameProcessKind::PreStartTurn)
                turnActors.push_back(actor);
        EXPECT_EQ(play.screen.owners, turnActors) << "one owner a turn, the turn's own";
        EXPECT_EQ(play.shown.Sink.CountQueued(ZKRenderKind::ChangedTurn),
                  shownByScreen ? play.screen.owners.size() : 0u);
    }
}

// The few-turns-left warning shows once a play, at the turn the count
// first reaches the table's threshold, on single-player stages only.
TEST(IngameTurnScreen, TheTurnsLeftWarningShowsOnceWhenFewTurnsAreLeft)
{
    const struct
    {
        const char* name;
        ZKIngameStartInfo start;
        int32_t threshold;
        int expected; // the turns shown, or 0 for none
    } cases[] = {
        {"from the start", Play::MakeStart(ZKIngamePlayTest::FailingStage, 4), 5, 4},
        {"later in the play", Play::MakeStart(ZKIngamePlayTest::FailingStage, 8), 5, 5},
        {"a threshold of 0", Play::MakeStart(ZKIngamePlayTest::FailingStage, 8), 0, 0},
        {"PvP", Play::MakeStart(112, 0, true), 50, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ClearedPlay play(c.start, [&c](ClearedPlay& p) { p.common.RemainTurnWarningTurn = c.threshold; });
        play.RunToEnd(3000);
        int shown = 0;
        for (const std::string& text : play.screen.Texts())
            shown += text.rfind("turns left ", 0) == 0 ? 1 : 0;
        if (c.expected == 0)
        {
            EXPECT_EQ(shown, 0);
            continue;
        }
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(play.screen.Count("turns left " + std::to_string(c.expected)), 1);
    }
}

// An emotion the player sends shows at once over the player's own panel.
TEST(IngameTurnScreen, ASentEmotionShowsOnTheSendersPanel)
{
    ShownPlay play(Play::MakeStart(112, 0, true));
    play.context.GetInputController().OnClickEmotion(2101);
    play.RunToEnd(play.frames + 3);
    EXPECT_EQ(
        play.screen.Count("emotion 2101 of " + std::to_string(play.context.GetInputController().MyActorId)),
        1);
}

namespace
{
// The sample skill made to wait for one pick of the player.
void PickedOnce(const ZKSkillData& from, ZKSkillData& to)
{
    to.UID = from.UID;
    to.ActivateType = from.ActivateType;
    to.UseBoardType = from.UseBoardType;
    to.BehaviourType = from.BehaviourType;
    to.Value01 = from.Value01;
    to.Value02 = from.Value02;
    to.Value03 = from.Value03;
    to.Value04 = from.Value04;
    to.Value05 = from.Value05;
    to.Value06 = from.Value06;
    to.ApplyType = ZKSkillApplyKind::SelectOnce;
}
} // namespace

// A skill that needs the player's pick enters the block-select mode instead
// of going off; the cancel button leaves it, and a tapped block is the
// target the skill goes off at, which leaves the mode too.
TEST(IngameTurnScreen, ASkillThatNeedsATargetWaitsInTheBlockSelectMode)
{
    const ZKSkillData* random = ZKIngamePlayTest::Tables::Get().Skills->GetDataByUID(501);
    ASSERT_NE(random, nullptr);
    ZKSkillData picked;
    PickedOnce(*random, picked);
    for (const bool cancel : {true, false})
    {
        SCOPED_TRACE(cancel ? "cancelled" : "a block picked");
        ShownPlay play(Play::MakeStart(101));
        auto skill = std::make_unique<ZKSkillInstance>();
        skill->Setup(501, ZKBlockColor::Red, 3);
        skill->SetSkillData(&picked);
        skill->FillCollected();
        ZKActor* me = play.context.GetActors().FindActorById(1);
        ASSERT_TRUE(me->GetSkillSet().AddSkill(std::move(skill)));
        ZKPlayerInputController& input = play.context.GetInputController();
        play.visited.clear();
        input.OnClickSkill();
        play.RunToEnd(play.frames + 2);
        EXPECT_TRUE(play.context.GetState().IsBlockSelectMode);
        EXPECT_EQ(play.screen.Texts(), std::vector<std::string>{"select 0 501 0"});
        EXPECT_EQ(play.Kind(), ZKIngameProcessKind::InputIdle) << "nothing goes off before the pick";
        if (cancel)
        {
            input.OnCancelSelectBlockMode();
            play.RunToEnd(play.frames + 2);
            EXPECT_EQ(play.Kind(), ZKIngameProcessKind::InputIdle);
            EXPECT_TRUE(me->GetSkillSet().GetSkillAt(0)->IsCharged());
        }
        else
        {
            const ZKBoardModel& board = play.context.GetBoard();
            const ZKBlock* target = board.GetBlock({board.GetWidth() / 2, board.GetTop() + 3});
            ASSERT_NE(target, nullptr);
            input.OnClickBlock(target->Uid);
            play.RunToEnd(play.frames + 200,
                          [&play] { return play.Visited(ZKIngameProcessKind::PreStartTurn); });
            EXPECT_EQ(play.screen.syncs, std::vector<ZKActorSide>{ZKActorSide::Me}) << "the skill went off";
        }
        EXPECT_FALSE(play.context.GetState().IsBlockSelectMode);
        EXPECT_EQ(play.screen.Count("select off"), 1);
    }
}

namespace
{
// A record sink that also keeps every list of blocks the select mode made glow.
struct HighlightSink final : ZKIRenderSink
{
    ZKRenderSink inner{ZKRenderSink::Mode::Record};
    std::vector<std::vector<uint32_t>> glows;

    ZKRenderData* CreateRenderData(ZKRenderKind kind) override { return inner.CreateRenderData(kind); }
    ZKRenderData* EnqueueRenderData(ZKRenderData* r) override { return inner.EnqueueRenderData(r); }
    bool IsSkipping() const override { return inner.IsSkipping(); }
    float GetQueuedEndTime() const override { return inner.GetQueuedEndTime(); }
    void BeginStep() override { inner.BeginStep(); }
    float GetWingShotFlightTime(ZKGridPoint a, ZKGridPoint b) const override
    {
        return inner.GetWingShotFlightTime(a, b);
    }
    float GetBeeFlightTime(ZKGridPoint a, ZKGridPoint b) const override
    {
        return inner.GetBeeFlightTime(a, b);
    }
    float GetFirecrackerFlightTime(ZKGridPoint a, ZKGridPoint b) const override
    {
        return inner.GetFirecrackerFlightTime(a, b);
    }
    void ShowSelectableBlocks(const std::vector<uint32_t>& uids) override { glows.push_back(uids); }

    std::vector<ZKGridPoint> Warnings() const
    {
        std::vector<ZKGridPoint> cells;
        while (const auto* w = inner.FindQueued<ZKRenderData_ImpossibleSelectBlockWarning>(cells.size()))
            cells.push_back(w->Cell);
        return cells;
    }
};

struct HighlightPresentation final : ZKIIngamePresentation
{
    HighlightSink Sink;
    ZKIRenderSink& GetRenderSink() override { return Sink; }
    bool HasQueuedPresentation() const override { return false; }
    void Update(const ZKIngameFrame&) override {}
    void SetSkip(bool) override {}
    void ClearWork() override {}
    void Reset() override { Sink.inner.Clear(); }
};

// Made before the play, which is wired over them.
struct SelectingParts
{
    RecordingScreen screen;
    HighlightPresentation shown;
};

struct SelectingPlay : SelectingParts, Play
{
    explicit SelectingPlay(const ZKIngameStartInfo& start)
        : Play(
              [this](ZKIngameContext::Services& s)
              {
                  s.Screen = &screen;
                  s.Presentation = &shown;
              })
    {
        StartShown(*this, screen, start);
    }
};
} // namespace

// While a skill waits for its target the blocks it may be aimed at glow, and
// only those; a pick the skill refuses warns at the tapped block and keeps
// the mode; leaving the mode, by a pick or the cancel button, puts the glow out.
TEST(IngameTurnScreen, TheBlockSelectModeShowsItsTargetsAndWarnsOfARefusedPick)
{
    const ZKSkillData* base = ZKIngamePlayTest::Tables::Get().Skills->GetDataByUID(501);
    ASSERT_NE(base, nullptr);
    enum class Pick
    {
        Cancel,
        Target,
        Refused,
    };
    const struct
    {
        const char* name;
        ZKIngameStartInfo start;
        ZKSkillBoardKind board; // PvP: the half the skill is aimed at
        Pick pick;
        bool modeAfter;
        size_t warnings;
    } cases[] = {
        {"cancelled", Play::MakeStart(101), ZKSkillBoardKind::All, Pick::Cancel, false, 0},
        {"a glowing block picked", Play::MakeStart(101), ZKSkillBoardKind::All, Pick::Target, false, 0},
        {"a block of the other half picked", Play::MakeStart(112, 0, true), ZKSkillBoardKind::MyBoard,
         Pick::Refused, true, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZKSkillData picked;
        PickedOnce(*base, picked);
        picked.UseBoardType = c.board;
        SelectingPlay play(c.start);
        auto skill = std::make_unique<ZKSkillInstance>();
        skill->Setup(501, ZKBlockColor::Red, 3);
        skill->SetSkillData(&picked);
        skill->FillCollected();
        ASSERT_TRUE(play.context.GetActors().FindActorById(1)->GetSkillSet().AddSkill(std::move(skill)));
        ASSERT_EQ(play.context.GetActors().CurrentActorId, 1) << "the player's turn";
        HighlightSink& sink = play.shown.Sink;
        ZKPlayerInputController& input = play.context.GetInputController();
        input.OnClickSkill();
        play.RunToEnd(play.frames + 2);
        ASSERT_TRUE(play.context.GetState().IsBlockSelectMode);
        ASSERT_EQ(sink.glows.size(), 1u);
        const std::vector<uint32_t> glowing = sink.glows[0];
        ASSERT_FALSE(glowing.empty());

        const ZKBoardModel& board = play.context.GetBoard();
        const ZKBlock* glow = nullptr;
        const ZKBlock* dark = nullptr;
        for (int y = board.GetTop(); y < board.GetBottom(); ++y)
            for (int x = board.GetLeft(); x < board.GetRight(); ++x)
                if (const ZKBlock* b = board.GetBlock(x, y))
                {
                    const bool lit = std::binary_search(glowing.begin(), glowing.end(), b->Uid);
                    if (lit && y >= board.GetPlayBottom())
                        ADD_FAILURE() << "a block below the play area glows at " << x << "," << y;
                    const ZKBlock*& first = lit ? glow : dark;
                    if (first == nullptr)
                        first = b;
                }
        ASSERT_NE(glow, nullptr);
        if (c.pick == Pick::Cancel)
            input.OnCancelSelectBlockMode();
        else if (c.pick == Pick::Target)
            input.OnClickBlock(glow->Uid);
        else
        {
            ASSERT_NE(dark, nullptr) << "the board has no block the skill refuses";
            input.OnClickBlock(dark->Uid);
        }
        const ZKGridPoint tapped = dark ? dark->Position : ZKGridPoint::None();
        play.RunToEnd(play.frames + 2);
        EXPECT_EQ(play.context.GetState().IsBlockSelectMode, c.modeAfter);
        const std::vector<ZKGridPoint> warnings = sink.Warnings();
        ASSERT_EQ(warnings.size(), c.warnings);
        if (c.warnings > 0)
        {
            EXPECT_EQ(warnings[0], tapped) << "at the tapped block";
        }
        if (c.modeAfter)
        {
            EXPECT_EQ(sink.glows.size(), 1u) << "the glow stays while the player picks again";
        }
        else
        {
            ASSERT_EQ(sink.glows.size(), 2u);
            EXPECT_TRUE(sink.glows[1].empty()) << "the glow is out";
        }
    }
}

namespace
{
// The sample's hammer (1701) waits for the block it breaks; its shuffle
// (1702) picks its own blocks.
constexpr uint32_t Hammer = 1701;
constexpr uint32_t Shuffle = 1702;
constexpr uint32_t PlusFive = 1703;

ZKIngameStartInfo StartWithItems(std::vector<ZKPlayerItemEntry> items)
{
    ZKIngameStartInfo start = Play::MakeStart(101);
    start.Players[0].ConsumeItems = std::move(items);
    return start;
}

const ZKIngameConsumeItem* HeldItem(Play& play, uint32_t uid)
{
    return play.context.GetActors().FindActorById(1)->GetSkillSet().FindConsumeItem(uid);
}

uint32_t BlockInTheMiddle(Play& play)
{
    const ZKBoardModel& board = play.context.GetBoard();
    const ZKBlock* target = board.GetBlock({board.GetWidth() / 2, board.GetTop() + 3});
    return target != nullptr ? target->Uid : 0;
}
} // namespace

// The items a player brings are the actor's, in the order brought, each with
// the skill it runs; the buttons show their counts as the turn's input opens.
TEST(IngameTurnScreen, BroughtItemsAreHeldInTheirOrderAndShowTheirCounts)
{
    ShownPlay play(StartWithItems({{Shuffle, 1}, {Hammer, 2}, {9999, 4}}));
    const ZKActorSkillSet& set = play.context.GetActors().FindActorById(1)->GetSkillSet();
    ASSERT_EQ(set.GetConsumeItemCount(), 2) << "an item the table lacks is not held";
    EXPECT_EQ(set.GetConsumeItemAt(0)->GetItemUid(), Shuffle);
    EXPECT_EQ(set.GetConsumeItemAt(1)->GetItemUid(), Hammer);
    EXPECT_NE(set.FindItemSkillOf(*set.GetConsumeItemAt(1)), nullptr);
    EXPECT_EQ(set.GetSkillCount(), 0) << "an item's skill is no active skill";
    EXPECT_EQ(play.screen.Texts(), (std::vector<std::string>{"item 1702 of 1: 1", "item 1701 of 1: 2"}));
}

// An item whose skill needs a target waits in the block-select mode; its
// button again calls it off; a pick sets it off, costs one use, keeps the
// turn and is recorded with the item's slot and the picked block.
TEST(IngameTurnScreen, ATargetedItemWaitsForItsBlockAndGoesOffOnThePick)
{
    ShownPlay play(StartWithItems({{Shuffle, 1}, {Hammer, 2}}));
    ZKPlayerInputController& input = play.context.GetInputController();
    const int32_t turns = play.context.GetInfo().RemainMoveTurn;
    play.screen.shown.clear();
    input.OnClickItem(Hammer);
    play.RunToEnd(play.frames + 2);
    input.OnClickItem(Hammer);
    play.RunToEnd(play.frames + 2);
    EXPECT_EQ(play.screen.Texts(), (std::vector<std::string>{"select 0 0 1701", "select off"}));
    EXPECT_FALSE(play.context.GetState().IsBlockSelectMode);
    input.OnClickItem(Hammer);
    play.RunToEnd(play.frames + 2);
    ASSERT_TRUE(play.context.GetState().IsBlockSelectMode);
    EXPECT_EQ(play.Kind(), ZKIngameProcessKind::InputIdle) << "nothing goes off before the pick";
    EXPECT_EQ(HeldItem(play, Hammer)->GetCount(), 2);

    const uint32_t target = BlockInTheMiddle(play);
    ASSERT_NE(target, 0u);
    const uint32_t before = *play.context.GetBoard().ComputeChecksum();
    play.screen.shown.clear();
    play.visited.clear();
    input.OnClickBlock(target);
    play.RunToEnd(play.frames + 200, [&play] { return play.Visited(ZKIngameProcessKind::PreStartTurn); });
    EXPECT_EQ(HeldItem(play, Hammer)->GetCount(), 1);
    EXPECT_EQ(HeldItem(play, Shuffle)->GetCount(), 1);
    EXPECT_EQ(play.screen.Count("select off"), 1);
    EXPECT_EQ(play.screen.Count("item 1701 of 1: 1"), 1) << "the button shows the use at once";
    EXPECT_FALSE(play.context.GetState().IsBlockSelectMode);
    const auto& recorded = play.context.GetCommandQueue().GetRecorded();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].Kind, ZKPlayCommandKind::UseItem);
    EXPECT_EQ(recorded[0].Value01, 1u) << "the hammer's slot";
    EXPECT_EQ(recorded[0].Value02, target);
    EXPECT_NE(*play.context.GetBoard().ComputeChecksum(), before) << "the hammer broke a block";
    EXPECT_EQ(play.context.GetInfo().RemainMoveTurn, turns) << "an item uses no turn";
    EXPECT_EQ(play.context.GetState().ItemSlotUseCount[1], 1);
}

// An item whose skill picks its own blocks goes off at the button; an item
// with no use left, or one not held, does nothing. An owned use leaves the
// player's stock through one request; a free one costs the stock nothing.
TEST(IngameTurnScreen, ANoTargetItemGoesOffAtOnceAndAnEmptyOneNever)
{
    const struct
    {
        const char* name;
        uint32_t pressed;
        int32_t free;
        bool used;
        bool charged;
    } cases[] = {
        {"held", Shuffle, 0, true, true},
        {"held with a free use", Shuffle, 1, true, false},
        {"none left", Hammer, 0, false, false},
        {"not held", 1703, 0, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ShownPlay play(StartWithItems({{Shuffle, 2}, {Hammer, 0}}));
        play.context.GetActors().FindActorById(1)->GetSkillSet().FindConsumeItem(Shuffle)->SetFreeCount(
            c.free);
        const int32_t before = HeldItem(play, Shuffle)->GetCount();
        play.screen.shown.clear();
        play.visited.clear();
        play.context.GetInputController().OnClickItem(c.pressed);
        play.RunToEnd(play.frames + 200, [&play] { return play.Visited(ZKIngameProcessKind::PreStartTurn); });
        EXPECT_EQ(play.screen.Count("select 0 0 " + std::to_string(c.pressed)), 0);
        EXPECT_EQ(play.CountRecorded(ZKPlayCommandKind::UseItem), c.used ? 1 : 0);
        EXPECT_EQ(HeldItem(play, Shuffle)->GetCount(), before - (c.used ? 1 : 0));
        EXPECT_EQ(play.Visited(ZKIngameProcessKind::ProcessBlockLoop), c.used);
        std::vector<ZKIngameRequest> charges;
        for (const ZKIngameRequest& r : play.host.Requests)
            if (r.Kind == ZKIngameRequestKind::UseConsumeItem)
                charges.push_back(r);
        ASSERT_EQ(charges.size(), c.charged ? 1u : 0u);
        if (c.charged)
        {
            EXPECT_EQ(charges[0].Values, (std::vector<int64_t>{Shuffle}));
        }
    }
}

namespace
{
// The colours of the play window's blocks, counted; an empty cell counts as
// an empty colour.
std::map<ZKBlockColor, int> ColoursOnBoard(const ZKBoardModel& board)
{
    std::map<ZKBlockColor, int> colours;
    for (int y = board.GetTop(); y < board.GetBottom(); ++y)
        for (int x = 0; x < board.GetWidth(); ++x)
        {
            const ZKBlock* b = board.GetBlock(x, y);
            ++colours[b != nullptr ? b->Color.Get() : ZKBlockColor::Empty];
        }
    return colours;
}
} // namespace

// Each sample item does what its button says: the +5 gives five moves and
// the screen shows them; the shuffle moves the blocks to new places and
// leaves no cell empty. Neither uses a turn.
TEST(IngameTurnScreen, TheSampleItemsDoWhatTheirButtonsSay)
{
    const struct
    {
        const char* name;
        uint32_t item;
        int32_t movesGiven;
        bool boardShuffled;
    } cases[] = {
        {"+5 moves", PlusFive, 5, false},
        {"shuffle", Shuffle, 0, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ShownPlay play(StartWithItems({{Hammer, 1}, {Shuffle, 1}, {PlusFive, 1}}));
        const ZKBoardModel& board = play.context.GetBoard();
        const int32_t moves = play.context.GetInfo().RemainMoveTurn;
        const auto colours = ColoursOnBoard(board);
        ASSERT_EQ(colours.count(ZKBlockColor::Empty), 0u) << "the first fill fills every cell";
        const uint32_t before = *board.ComputeChecksum();
        play.screen.shown.clear();
        play.visited.clear();
        play.context.GetInputController().OnClickItem(c.item);
        play.RunToEnd(play.frames + 400, [&play] { return play.Visited(ZKIngameProcessKind::PreStartTurn); });
        play.RunToEnd(play.frames + 400, [&play] { return play.Kind() == ZKIngameProcessKind::InputIdle; });
        ASSERT_EQ(play.Kind(), ZKIngameProcessKind::InputIdle);
        EXPECT_EQ(HeldItem(play, c.item)->GetCount(), 0) << "the use is spent";
        EXPECT_EQ(play.context.GetInfo().RemainMoveTurn, moves + c.movesGiven);
        if (c.movesGiven > 0)
        {
            EXPECT_GE(play.screen.Count("moves shown"), 1) << "the moves label shows the new count";
        }
        EXPECT_EQ(ColoursOnBoard(board), colours) << "the same blocks, none broken and no cell left empty";
        EXPECT_EQ(*board.ComputeChecksum() != before, c.boardShuffled);
    }
}

// A stored play with an item use resumes to the same board, with the item
// spent once more from the count it started with.
TEST(IngameTurnScreen, AStoredItemUseReplaysToTheSameBoard)
{
    ShownPlay live(StartWithItems({{Shuffle, 1}, {Hammer, 2}}));
    ZKPlayerInputController& input = live.context.GetInputController();
    input.OnClickItem(Hammer);
    live.RunToEnd(live.frames + 2);
    input.OnClickBlock(BlockInTheMiddle(live));
    live.visited.clear();
    live.RunToEnd(live.frames + 400, [&live] { return live.Visited(ZKIngameProcessKind::PreStartTurn); });
    live.RunToEnd(live.frames + 400, [&live] { return live.Kind() == ZKIngameProcessKind::InputIdle; });
    ASSERT_EQ(live.Kind(), ZKIngameProcessKind::InputIdle);
    ASSERT_TRUE(live.host.HasLastStage);
    const ZKIngamePlayTest::AnyFieldSource source;
    auto start = ZKIngameStartInfoBuilder::BuildFromRecord(source, ZKIngameLoadType::LoadLastStage,
                                                           live.host.LastStage);
    ASSERT_TRUE(start.ok()) << start.error().message;
    ASSERT_EQ(start->Commands.size(), 1u);
    EXPECT_EQ(start->Players[0].ConsumeItems[1].Count, 2) << "the record keeps the count it started with";

    Play resumed(&source);
    resumed.host.HasLastStage = true;
    ASSERT_TRUE(resumed.Setup(*start, start->RandomSeed, false).ok());
    ASSERT_TRUE(resumed.context.StartWithCallback([] {}));
    resumed.context.FastForward(100000);
    resumed.RunToEnd(2000, [&resumed] { return resumed.Kind() == ZKIngameProcessKind::InputIdle; });
    EXPECT_EQ(*resumed.context.GetBoard().ComputeChecksum(), *live.context.GetBoard().ComputeChecksum());
    EXPECT_EQ(HeldItem(resumed, Hammer)->GetCount(), 1);
    EXPECT_EQ(resumed.context.GetCommandQueue().GetRecorded(), live.context.GetCommandQueue().GetRecorded());
    EXPECT_TRUE(resumed.host.EndStages.empty()) << "the replay went through";
    for (const ZKIngameRequest& r : resumed.host.Requests)
        EXPECT_NE(r.Kind, ZKIngameRequestKind::UseConsumeItem) << "the live play charged the stock already";
}

namespace
{
std::string FocusOn(ZKGridPoint p)
{
    return "focus " + std::to_string(p.x) + "," + std::to_string(p.y);
}

// The focus marker's entries alone, in order.
std::vector<std::string> FocusTexts(const RecordingScreen& screen)
{
    std::vector<std::string> focus;
    for (const std::string& t : screen.Texts())
        if (t.rfind("focus", 0) == 0)
            focus.push_back(t);
    return focus;
}

// A matching swap of plain blocks inside the play area: its cells.
bool FindPlainSwap(Play& play, ZKGridPoint& a, ZKGridPoint& b)
{
    const ZKPlayArea area = play.context.GetBlockProcess().GetPlayArea(true);
    const ZKBoardModel& board = play.context.GetBoard();
    const auto plain = [&board](ZKGridPoint p)
    {
        const ZKBlock* block = board.GetBlock(p);
        return block != nullptr && !block->IsGimmickOrBomb() && !block->HasOverlayOrCover();
    };
    for (int y = area.MinY; y < area.MaxY; ++y)
        for (int x = area.MinX; x < area.MaxX; ++x)
            for (const ZKGridPoint step : {ZKGridPoint{1, 0}, ZKGridPoint{0, 1}})
            {
                a = {x, y};
                b = {x + step.x, y + step.y};
                if (area.Contains(b.x, b.y) && plain(a) && plain(b) &&
                    play.context.GetMatchFinder().CanSwap(a, b))
                    return true;
            }
    return false;
}
} // namespace

// A tapped block is picked and the marker stands on its cell; the marker
// goes with the pick: a second tap on it, a swap by the second tap, another
// pick, a weapon's select mode, an item that moves the board, the turn
// passing in PvP. A covered block is never picked.
TEST(IngameTurnScreen, ATappedBlockShowsTheFocusMarkerWhileItIsPicked)
{
    enum class Then
    {
        TapAgain,
        TapNeighbour,
        TapFarBlock,
        Hammer,
        Shuffle,
        TurnPasses,
        Bubbled,
    };
    const struct
    {
        const char* name;
        ZKIngameStartInfo start;
        Then then;
    } cases[] = {
        {"tapped again", StartWithItems({{Hammer, 1}, {Shuffle, 1}}), Then::TapAgain},
        {"swapped with its neighbour", StartWithItems({{Hammer, 1}, {Shuffle, 1}}), Then::TapNeighbour},
        {"another block picked", StartWithItems({{Hammer, 1}, {Shuffle, 1}}), Then::TapFarBlock},
        {"the hammer's select mode", StartWithItems({{Hammer, 1}, {Shuffle, 1}}), Then::Hammer},
        {"the shuffle", StartWithItems({{Hammer, 1}, {Shuffle, 1}}), Then::Shuffle},
        {"the turn passes to the bot", Play::MakeStart(112, 0, true), Then::TurnPasses},
        {"a bubble over it", StartWithItems({{Hammer, 1}, {Shuffle, 1}}), Then::Bubbled},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ShownPlay play(c.start);
        ASSERT_EQ(play.context.GetActors().CurrentActorId, play.context.GetInputController().MyActorId);
        ZKGridPoint a, b;
        ASSERT_TRUE(FindPlainSwap(play, a, b)) << "the board has a swap of plain blocks";
        ZKBoardModel& board = play.context.GetBoard();
        ZKPlayerInputController& input = play.context.GetInputController();
        ZKIngameProcess_InputIdle& idle = *play.context.GetGameMode()->GetInputIdle();
        if (c.then == Then::Bubbled)
            board.GetBlock(a)->Overlay = ZKBlockOverlay::Bubble;
        play.screen.shown.clear();
        const uint32_t uidA = board.GetBlock(a)->Uid;
        input.OnClickBlock(uidA);
        play.RunToEnd(play.frames + 2);
        if (c.then == Then::Bubbled)
        {
            EXPECT_EQ(idle.GetSelectedBlockUid(), 0u);
            EXPECT_TRUE(FocusTexts(play.screen).empty());
            continue;
        }
        ASSERT_EQ(idle.GetSelectedBlockUid(), uidA);
        ASSERT_EQ(FocusTexts(play.screen), (std::vector<std::string>{FocusOn(a)}));

        std::vector<std::string> expected = {FocusOn(a), "focus off"};
        switch (c.then)
        {
        case Then::TapAgain:
            input.OnClickBlock(uidA);
            break;
        case Then::TapNeighbour:
            input.OnClickBlock(board.GetBlock(b)->Uid);
            break;
        case Then::TapFarBlock:
        {
            // Two rows down: no neighbour of the first.
            const ZKGridPoint far{a.x, a.y + 2};
            ASSERT_NE(board.GetBlock(far), nullptr);
            input.OnClickBlock(board.GetBlock(far)->Uid);
            expected = {FocusOn(a), FocusOn(far)};
            break;
        }
        case Then::Hammer:
            input.OnClickItem(Hammer);
            break;
        case Then::Shuffle:
            input.OnClickItem(Shuffle);
            break;
        default:
            break;
        }
        if (c.then == Then::TurnPasses)
            play.RunToEnd(play.frames + 4000,
                          [&] { return play.context.GetActors().CurrentActorId != input.MyActorId; });
        else
            play.RunToEnd(play.frames + 120);
        EXPECT_EQ(FocusTexts(play.screen), expected);
        if (c.then == Then::TapFarBlock)
            EXPECT_NE(idle.GetSelectedBlockUid(), 0u);
        else
            EXPECT_EQ(idle.GetSelectedBlockUid(), 0u);
        if (c.then == Then::TapNeighbour)
        {
            const auto& recorded = play.context.GetCommandQueue().GetRecorded();
            ASSERT_EQ(recorded.size(), 1u);
            EXPECT_EQ(recorded[0].Kind, ZKPlayCommandKind::SwapBlock);
        }
    }
}
