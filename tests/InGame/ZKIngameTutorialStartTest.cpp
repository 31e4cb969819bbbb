// What a tutorial due at a stage's start does to the play: its start gifts
// (a full first skill, free uses of a consume item) and a step that holds the
// turn while it shows.
#include "ZKActorManager.h"
#include "ZKCommandQueue.h"
#include "ZKIngameConsumeItem.h"
#include "ZKIngameInputMode.h"
#include "ZKIngameStartInfoBuilder.h"
#include "ZKIngameHookHost.h"
#include "ZKIngamePlayFixture.h"
#include "ZKIngamePlayState.h"
#include "ZKIngameProcess_InputIdle.h"
#include "ZKSkillInstance.h"
#include "ZKTutorialData.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace
{
using namespace ZKIngamePlayTest;

constexpr uint32_t Shuffle = 1702;
constexpr int32_t PlaySeed = 4711;

std::unique_ptr<ZKTutorialData> TutorialGiving(std::vector<std::pair<ZKTutorialStartRewardType, std::pair<uint32_t, int32_t>>> gifts)
{
    auto tutorial = std::make_unique<ZKTutorialData>();
    tutorial->UID = 9599;
    for (const auto& [kind, values] : gifts)
    {
        auto gift = std::make_unique<ZKTutorialStartRewardData>();
        gift->TutorialStartRewardType = kind;
        gift->Value1 = values.first;
        gift->Value2 = values.second;
        tutorial->StartRewardDataList.push_back(std::move(gift));
    }
    return tutorial;
}
// The start of a resumed play of stage 101 stored three turns in; turn is
// where it was stored.
std::optional<ZKIngameStartInfo> StoredPlay(const ZKIStartInfoSource& source, int32_t& turn)
{
    Play live;
    if (!live.Setup(Play::MakeStart(101), PlaySeed).ok() || !live.context.Start())
        return std::nullopt;
    live.RunToEnd(20000, [&]
                  { return live.Kind() == ZKIngameProcessKind::InputIdle && live.context.GetInfo().Turn >= 3; });
    if (!live.host.HasLastStage)
        return std::nullopt;
    turn = live.context.GetInfo().Turn;
    auto start =
        ZKIngameStartInfoBuilder::BuildFromRecord(source, ZKIngameLoadType::LoadLastStage, live.host.LastStage);
    if (!start.ok())
        return std::nullopt;
    return std::move(*start);
}
} // namespace

TEST(IngameTutorialStart, TheDueTutorialsGiftsReachThePlayAndMakeItNonResumable)
{
    using Kind = ZKTutorialStartRewardType;
    const struct
    {
        const char* name;
        bool anyTutorial;
        std::vector<std::pair<Kind, std::pair<uint32_t, int32_t>>> gifts;
        bool skillFull;
        int32_t freeShuffles;
        bool resumable;
    } cases[] = {
        {"no tutorial due", false, {}, false, 0, true},
        {"a tutorial without gifts", true, {}, false, 0, true},
        {"a full skill", true, {{Kind::Skill, {0, 0}}}, true, 0, false},
        {"three free shuffles", true, {{Kind::ConsumeItem, {Shuffle, 3}}}, false, 3, false},
        {"a count of 0 gives nothing", true, {{Kind::ConsumeItem, {Shuffle, 0}}}, false, 0, false},
        {"an item the player does not hold", true, {{Kind::ConsumeItem, {1701, 2}}}, false, 0, false},
        {"both", true, {{Kind::Skill, {0, 0}}, {Kind::ConsumeItem, {Shuffle, 2}}}, true, 2, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        HookPlay t;
        const auto tutorial = TutorialGiving(c.gifts);
        t.host->due = c.anyTutorial ? tutorial.get() : nullptr;
        ZKIngameStartInfo start = Play::MakeStart(101);
        start.Players[0].ConsumeItems = {{Shuffle, 1}};
        start.Players[0].Weapons = {{1501, 1}};
        ASSERT_TRUE(t.play->Setup(start, PlaySeed, false).ok());
        ASSERT_TRUE(t.play->context.Start());
        t.play->RunToEnd(2000, [&] { return t.play->Kind() == ZKIngameProcessKind::InputIdle; });
        ASSERT_EQ(t.play->Kind(), ZKIngameProcessKind::InputIdle);
        ASSERT_EQ(t.host->starts.size(), 1u) << "told once, when the start presentation is over";
        EXPECT_EQ(t.host->starts[0], (std::pair<uint32_t, bool>{101u, false}));
        const ZKSkillInstance* skill = t.Me().GetSkillSet().GetSkillAt(0);
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->IsCharged(), c.skillFull);
        const ZKIngameConsumeItem* shuffle = t.Me().GetSkillSet().FindConsumeItem(Shuffle);
        ASSERT_NE(shuffle, nullptr);
        EXPECT_EQ(shuffle->GetFreeCount(), c.freeShuffles);
        EXPECT_EQ(t.play->context.GetState().CanSaveLastStage, c.resumable);
    }
}

// A resumed play replays its recorded moves; a step that holds the turn
// keeps them waiting until it ends.
TEST(IngameTutorialStart, AStepThatHoldsTheTurnKeepsTheRecordedMovesWaitingUntilItEnds)
{
    const AnyFieldSource source;
    int32_t turn = 0;
    const auto start = StoredPlay(source, turn);
    ASSERT_TRUE(start.has_value());

    HookPlay t(&source);
    t.play->host.HasLastStage = true;
    t.host->holding = true;
    ASSERT_TRUE(t.play->Setup(*start, start->RandomSeed, false).ok());
    ASSERT_TRUE(t.play->context.StartWithCallback([] {}));
    t.play->RunToEnd(3000);
    ASSERT_EQ(t.host->starts.size(), 1u);
    EXPECT_TRUE(t.host->starts[0].second) << "told it is a resumed play";
    EXPECT_EQ(t.play->context.GetInfo().Turn, 0) << "the recorded moves wait";
    t.host->holding = false;
    t.play->RunToEnd(t.play->frames + 20000, [&]
                     { return t.play->Kind() == ZKIngameProcessKind::InputIdle && t.play->context.GetInfo().Turn >= turn; });
    EXPECT_EQ(t.play->context.GetInfo().Turn, turn) << "the step over, the play replays to where it was";
}

// What the player's buttons tell a tutorial: an item chosen (whether it
// picks its own blocks or waits for the player's), a pick called off; and a
// step teaching the swap takes no tap.
TEST(IngameTutorialStart, TheItemButtonsTellTheTutorialAndASwapStepTakesNoTap)
{
    using Op = ZKTutorialCompleteType;
    constexpr uint32_t Hammer = 1701;
    HookPlay t;
    ZKIngameStartInfo start = Play::MakeStart(101);
    start.Players[0].ConsumeItems = {{Hammer, 2}, {Shuffle, 2}};
    ASSERT_TRUE(t.play->Setup(start, PlaySeed, false).ok());
    ASSERT_TRUE(t.play->context.Start());
    t.play->RunToEnd(2000, [&] { return t.play->Kind() == ZKIngameProcessKind::InputIdle; });
    auto& input = t.play->context.GetInputController();

    input.OnClickItem(Hammer);
    t.play->RunToEnd(t.play->frames + 2);
    EXPECT_EQ(t.host->reports, (std::vector<Op>{Op::SelectItem})) << "the hammer waits for its block";
    input.OnClickItem(Hammer);
    t.play->RunToEnd(t.play->frames + 2);
    EXPECT_EQ(t.host->reports, (std::vector<Op>{Op::SelectItem, Op::UseOrCancelSkill})) << "called off";

    t.host->reports.clear();
    input.OnClickItem(Shuffle);
    t.play->RunToEnd(t.play->frames + 200, [&] { return t.play->CountRecorded(ZKPlayCommandKind::UseItem) > 0; });
    ASSERT_GE(t.host->reports.size(), 2u);
    EXPECT_EQ(t.host->reports[0], Op::SelectItem) << "the shuffle picks its own blocks and still tells it";
    EXPECT_EQ(t.host->reports[1], Op::UseItem);
    t.play->RunToEnd(t.play->frames + 2);
    t.play->RunToEnd(t.play->frames + 3000, [&] { return t.play->Kind() == ZKIngameProcessKind::InputIdle; });

    // A tap selects a block, except while a step teaches the swap.
    const auto pair = FindSwapPair(t.play->context, true);
    ASSERT_TRUE(pair.has_value());
    const ZKBlock* block = t.play->context.GetBoard().GetBlock(pair->first);
    ASSERT_NE(block, nullptr);
    ZKIngameProcess_InputIdle* idle = t.play->context.GetGameMode()->GetInputIdle();
    ASSERT_NE(idle, nullptr);
    t.host->waitingFor = Op::SwapBlock;
    input.OnClickBlock(block->Uid);
    t.play->RunToEnd(t.play->frames + 2);
    EXPECT_EQ(idle->GetSelectedBlockUid(), 0u);
    t.host->waitingFor.reset();
    input.OnClickBlock(block->Uid);
    t.play->RunToEnd(t.play->frames + 2);
    EXPECT_EQ(idle->GetSelectedBlockUid(), block->Uid) << "without the step the tap selects";
}

// While the board waits for the player it tells the tutorial whether its
// effects still play: a step that stops them begins only once they are over.
TEST(IngameTutorialStart, TheBoardWaitingForThePlayerSaysWhetherItsEffectsAreOver)
{
    HookPlay t;
    ASSERT_TRUE(t.play->Setup(Play::MakeStart(101), PlaySeed, false).ok());
    ASSERT_TRUE(t.play->context.Start());
    t.play->RunToEnd(2000, [&] { return t.play->Kind() == ZKIngameProcessKind::InputIdle; });
    ZKIngameInfoData& info = t.play->context.GetInfo();
    for (const bool holding : {false, true})
    {
        SCOPED_TRACE(holding ? "a step holds the turn" : "no step holds the turn");
        t.host->holding = holding;
        t.host->inputReady.clear();
        info.TargetMoveBusy = 1;
        t.play->RunToEnd(t.play->frames + 5);
        for (const bool idle : t.host->inputReady)
            EXPECT_FALSE(idle) << "a target still flies";
        info.TargetMoveBusy = 0;
        t.host->inputReady.clear();
        t.play->RunToEnd(t.play->frames + 5);
        ASSERT_FALSE(t.host->inputReady.empty());
        EXPECT_TRUE(t.host->inputReady.back());
    }
    t.host->holding = false;
}

// A lesson in the first PvP match takes as long as the player reads it: the
// turn clock stands still while a step shows, and so does a bot's thinking
// wait; both go on once the step is over. A turn that begins under a step
// gets no thinking wait.
TEST(IngameTutorialStart, APvpTurnClockAndABotsWaitStandStillWhileAStepShows)
{
    constexpr int Seconds = 60;
    const auto myTurn = [](HookPlay& t)
    {
        return t.play->Kind() == ZKIngameProcessKind::InputIdle &&
               t.play->context.GetActors().CurrentActorId == 1;
    };
    {
        SCOPED_TRACE("the player's turn");
        HookPlay t;
        ASSERT_TRUE(t.play->Setup(Play::MakeStart(112, 0, true), PlaySeed, false).ok());
        ASSERT_TRUE(t.play->context.Start());
        t.play->RunToEnd(20 * Seconds * 60, [&] { return myTurn(t); });
        ASSERT_TRUE(myTurn(t));
        const ZKIngameInputMode& mode = t.play->context.GetInputMode();
        const float before = mode.ElapsedTime;
        const int32_t turn = t.play->context.GetInfo().Turn;
        t.host->running = true;
        t.play->RunToEnd(t.play->frames + 20 * Seconds);
        EXPECT_EQ(mode.ElapsedTime, before) << "a 20 s lesson costs no time";
        EXPECT_FALSE(mode.TimeUp);
        EXPECT_TRUE(myTurn(t)) << "the turn is still the player's";
        EXPECT_EQ(t.play->context.GetInfo().Turn, turn);
        t.host->running = false;
        t.play->RunToEnd(t.play->frames + 2 * Seconds);
        EXPECT_GT(mode.ElapsedTime, before + 1.5f) << "the clock goes on after the step";
    }
    {
        SCOPED_TRACE("a bot's turn");
        HookPlay t;
        t.host->running = true;
        ASSERT_TRUE(t.play->Setup(Play::MakeStart(112, 0, true), PlaySeed).ok());
        ASSERT_TRUE(t.play->context.Start());
        t.play->RunToEnd(20 * Seconds * 60, [&] { return t.play->Kind() == ZKIngameProcessKind::InputIdle; });
        ASSERT_EQ(t.play->Kind(), ZKIngameProcessKind::InputIdle);
        EXPECT_EQ(t.play->context.GetInputMode().BotActTime, 0.0f) << "no thinking wait under a step";

        // A wait drawn before a step shows waits for it.
        t.host->running = false;
        const int32_t turn = t.play->context.GetInfo().Turn;
        t.play->RunToEnd(t.play->frames + 20 * Seconds * 60,
                         [&]
                         {
                             return t.play->Kind() == ZKIngameProcessKind::InputIdle &&
                                    t.play->context.GetInfo().Turn > turn &&
                                    t.play->context.GetInputMode().BotActTime > 0.5f;
                         });
        const ZKIngameInputMode& mode = t.play->context.GetInputMode();
        ASSERT_GT(mode.BotActTime, 0.5f);
        ASSERT_LT(mode.ElapsedTime, mode.BotActTime);
        const int32_t waiting = t.play->context.GetInfo().Turn;
        const float elapsed = mode.ElapsedTime;
        t.host->running = true;
        t.play->RunToEnd(t.play->frames + 10 * Seconds);
        EXPECT_EQ(mode.ElapsedTime, elapsed);
        EXPECT_EQ(t.play->context.GetInfo().Turn, waiting) << "the bot waits for the step";
        EXPECT_EQ(t.play->Kind(), ZKIngameProcessKind::InputIdle);
        t.host->running = false;
        t.play->RunToEnd(t.play->frames + 20 * Seconds * 60,
                         [&] { return t.play->context.GetInfo().Turn > waiting; });
        EXPECT_GT(t.play->context.GetInfo().Turn, waiting) << "the bot plays once the step is over";
    }
}

// A step may ask for the player's skill gauge full, in PvP: the turn that
// begins under it starts with the first skill charged; outside PvP, or
// without the ask, the gauge is left alone.
TEST(IngameTutorialStart, AStepThatAsksForAFullSkillFillsThePlayersGaugeInPvp)
{
    const struct
    {
        const char* name;
        bool pvp;
        bool ask;
        bool full;
    } cases[] = {
        {"PvP, asked", true, true, true},
        {"PvP, not asked", true, false, false},
        {"single player, asked", false, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        HookPlay t;
        t.host->running = true;
        t.host->skillFull = c.ask;
        ZKIngameStartInfo start = c.pvp ? Play::MakeStart(112, 0, true) : Play::MakeStart(101);
        start.Players[0].Weapons = {{1501, 1}};
        ASSERT_TRUE(t.play->Setup(start, PlaySeed, false).ok());
        ASSERT_TRUE(t.play->context.Start());
        t.play->RunToEnd(20 * 60 * 60,
                         [&]
                         {
                             return t.play->Kind() == ZKIngameProcessKind::InputIdle &&
                                    t.play->context.GetActors().CurrentActorId == 1;
                         });
        ASSERT_EQ(t.play->Kind(), ZKIngameProcessKind::InputIdle);
        const ZKSkillInstance* skill = t.Me().GetSkillSet().GetSkillAt(0);
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->IsCharged(), c.full);
    }
}

// A stage whose tutorial is due starts on its first board: a resumed play's
// recorded moves are dropped, so the lesson meets the board it was made for.
TEST(IngameTutorialStart, ADueTutorialDropsAResumedPlaysRecordedMoves)
{
    const AnyFieldSource source;
    int32_t turn = 0;
    const auto start = StoredPlay(source, turn);
    ASSERT_TRUE(start.has_value());
    ASSERT_FALSE(start->Commands.empty());

    for (const bool due : {false, true})
    {
        SCOPED_TRACE(due ? "a tutorial due" : "no tutorial due");
        HookPlay t(&source);
        const auto tutorial = TutorialGiving({});
        t.host->due = due ? tutorial.get() : nullptr;
        t.play->host.HasLastStage = true;
        ASSERT_TRUE(t.play->Setup(*start, start->RandomSeed, false).ok());
        ASSERT_TRUE(t.play->context.StartWithCallback([] {}));
        t.play->RunToEnd(3000, [&]
                         {
                             return t.play->Kind() == ZKIngameProcessKind::InputIdle &&
                                    t.play->context.GetCommandQueue().LoadType == ZKIngameLoadType::None;
                         });
        ASSERT_EQ(t.play->Kind(), ZKIngameProcessKind::InputIdle);
        EXPECT_EQ(t.play->context.GetInfo().Turn == 0, due);
        EXPECT_EQ(t.play->context.GetCommandQueue().GetPendingCount(), 0u);
    }
}
