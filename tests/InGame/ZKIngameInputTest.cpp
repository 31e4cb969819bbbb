// The player's touches through the input controller into InputIdle: what a
// turn takes, and what it refuses.

#include "ZKActor.h"
#include "ZKBlock.h"
#include "ZKIngamePlayFixture.h"
#include "ZKSkillCategory.h"
#include "ZKSkillInstance.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using ZKIngamePlayTest::Play;

namespace
{
// A play of a sample stage waiting for the player's first command.
struct WaitingPlay : Play
{
    // Runs the stage up to the first InputIdle, so a test body starts with the board open to
    // input. The checks are EXPECT because gtest's fatal assertions can't be used in a
    // constructor; if one fails, the test body still runs.
    explicit WaitingPlay(const std::function<void(ZKIngameContext::Services&)>& adjust =
                             [](ZKIngameContext::Services&) {})
        : Play(adjust)
    {
        // The fixed seed gives separate plays of this stage the same starting board, so a cell
        // found in one play can be used in another.
        EXPECT_TRUE(Setup(MakeStart(101), 4711, false).ok());
        context.Start();
        RunToEnd(2000, [this] { return Kind() == ZKIngameProcessKind::InputIdle; });
        // The run also ends at its frame limit, so the state is checked again here.
        EXPECT_EQ(Kind(), ZKIngameProcessKind::InputIdle);
    }
    // The cell must hold a block, as the pointer is used directly.
    uint32_t Uid(ZKGridPoint p) { return context.GetBoard().GetBlock(p)->Uid; }
    // True asks for a swap that makes a match, false for one that makes none. The result is empty
    // if the board has no such pair, so callers assert it first.
    std::optional<std::pair<ZKGridPoint, ZKGridPoint>> FindPair(bool matching)
    {
        return ZKIngamePlayTest::FindSwapPair(context, matching);
    }
    // Calls the controller directly and runs no frame, so what a test reads right afterwards is
    // the immediate effect of the touches.
    void Drag(ZKGridPoint a, ZKGridPoint b)
    {
        ZKPlayerInputController& input = context.GetInputController();
        input.OnPressBlock(Uid(a));
        input.OnDragToBlock(Uid(b));
    }
};
} // namespace

TEST(IngameInput, ADragSwapsInItsOwnFrameAndOnlyTheFirstCommandOfATurnCounts)
{
    WaitingPlay play;
    const auto first = play.FindPair(true);
    ASSERT_TRUE(first);
    // Read before the drag: the swap moves this block to first->second, where it is looked up
    // again below.
    const uint32_t uidA = play.Uid(first->first);
    play.Drag(first->first, first->second);
    // Taken at once: the turn is used and the swap recorded before any frame.
    EXPECT_EQ(play.context.GetInfo().Turn, 1);
    // Fatal, because the next line indexes the first recorded command.
    ASSERT_EQ(play.CountRecorded(ZKPlayCommandKind::SwapBlock), 1);
    EXPECT_EQ(play.context.GetCommandQueue().GetRecorded()[0].Value01, uidA);
    EXPECT_EQ(play.context.GetBoard().GetBlock(first->second)->Uid, uidA);

    // Searched on the board as the first swap left it. The pair is a matching one, so a refusal
    // comes from the turn being used and not from a bad move.
    const auto second = play.FindPair(true);
    ASSERT_TRUE(second);
    play.Drag(second->first, second->second);
    EXPECT_EQ(play.context.GetInfo().Turn, 1);
    EXPECT_EQ(play.CountRecorded(ZKPlayCommandKind::SwapBlock), 1);
}

TEST(IngameInput, ASwapThatIsNotAllowedLeavesTheTurnOpen)
{
    struct Case
    {
        const char* name;
        ZKGridPoint a, b;
    };
    // Used just to find a pair that matches nothing. The cells stay valid in the plays below
    // because those start from the same stage and seed.
    WaitingPlay probe;
    const auto dead = probe.FindPair(false);
    ASSERT_TRUE(dead);
    const Case cases[] = {
        {"diagonal neighbours", {2, 2}, {3, 3}},
        {"two cells apart", {2, 2}, {4, 2}},
        {"a swap that matches nothing", dead->first, dead->second},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        WaitingPlay play;
        const uint32_t before = play.Uid(c.a);
        play.Drag(c.a, c.b);
        // The bound is a frame number, not a count, hence the current frame plus 3. These frames
        // give a late command or a swap back time to show before the checks.
        play.RunToEnd(play.frames + 3);
        EXPECT_EQ(play.context.GetInfo().Turn, 0);
        EXPECT_EQ(play.context.GetCommandQueue().GetRecordedCount(), 0);
        EXPECT_EQ(play.Uid(c.a), before);
        EXPECT_EQ(play.Kind(), ZKIngameProcessKind::InputIdle);
        // The turn is still open for a proper swap.
        const auto good = play.FindPair(true);
        ASSERT_TRUE(good);
        play.Drag(good->first, good->second);
        EXPECT_EQ(play.context.GetInfo().Turn, 1);
    }
}

TEST(IngameInput, TouchesOutsideThePlayersTurnAreDroppedButStillCloseTheEmotionPanel)
{
    // No play runs here: nothing takes requests off the queue, so its count is the running total
    // of what the controller let through.
    ZKIngameRequestQueue requests;
    ZKActorManager actors;
    for (const auto& [side, id] : {std::pair{ZKActorSide::Me, 1}, std::pair{ZKActorSide::Enemy, 2}})
    {
        auto a = std::make_unique<ZKActor>();
        a->Setup(side, id);
        actors.AddActor(std::move(a));
    }
    ZKPlayerInputController input;
    input.Init(&requests, &actors);
    input.SetMyActorId(1);
    int touches = 0;
    input.TouchCallback = [&touches] { ++touches; };

    // The enemy's turn. Press, click, skill and item each call the touch callback, which makes 4,
    // yet none queues a request.
    actors.CurrentActorId = 2;
    input.OnPressBlock(7);
    input.OnClickBlock(7);
    input.OnClickSkill();
    input.OnClickItem(1701);
    input.OnCancelSelectBlockMode(); // refused without a touch callback
    EXPECT_EQ(requests.GetCount(), 0u);
    EXPECT_EQ(touches, 4);
    input.OnClickEmotion(2101); // emotions go out whoever's turn it is
    input.OnClickEmotion(0);    // no emotion, no command
    EXPECT_EQ(requests.GetCount(), 1u);

    // Back to the player's turn with one request queued, the emotion. The drag without a press
    // adds none, the press makes it 2, and the drag onto the same block leaves it at 2 with block
    // 7 still pressed.
    actors.CurrentActorId = 1;
    input.OnDragToBlock(8); // nothing pressed
    EXPECT_EQ(requests.GetCount(), 1u);
    input.OnPressBlock(7);
    input.OnDragToBlock(7); // onto itself
    EXPECT_EQ(requests.GetCount(), 2u);
    EXPECT_EQ(input.PressedBlockUID, 7u);
}

TEST(IngameInput, AChargedSkillIsUsedWithoutAMoveAndTheTurnEndsWithoutTurnEndGimmicks)
{
    WaitingPlay play;
    auto skill = std::make_unique<ZKSkillInstance>();
    skill->Setup(501, ZKBlockColor::Red, 3);
    skill->SetSkillData(ZKIngamePlayTest::Tables::Get().Skills->GetDataByUID(501));
    ASSERT_NE(skill->GetSkillData(), nullptr);
    skill->FillCollected();
    // Taken before the move below empties the unique_ptr; the end of the test uses it to see that
    // the charge was spent.
    ZKSkillInstance* charged = skill.get();
    ZKActor* me = play.context.GetActors().FindActorById(1);
    ASSERT_TRUE(me->GetSkillSet().AddSkill(std::move(skill)));
    // Drops the start-up states, so the list compared below begins with the skill.
    play.visited.clear();

    play.context.GetInputController().OnClickSkill();
    play.RunToEnd(play.frames + 200, [&play] { return play.Visited(ZKIngameProcessKind::PreStartTurn); });
    EXPECT_EQ(play.CountRecorded(ZKPlayCommandKind::UseSkill), 1);
    EXPECT_EQ(play.context.GetInfo().Turn, 0); // no move used
    EXPECT_FALSE(charged->IsCharged());
    std::vector<ZKIngameProcessKind> kinds;
    for (const auto& [kind, actor] : play.visited)
        kinds.push_back(kind);
    const std::vector<ZKIngameProcessKind> expected = {
        ZKIngameProcessKind::ProcessBlockLoop, ZKIngameProcessKind::PreEndTurn, ZKIngameProcessKind::EndTurn,
        ZKIngameProcessKind::PreStartTurn};
    // Compares the whole sequence, so an extra state between the block loop and the next turn
    // fails as well as a missing one.
    EXPECT_EQ(kinds, expected);
}

TEST(IngameInput, WeaponsAndBoostsBecomeTheActorsSkillsAndABoostGoesOffOnceAtTheStart)
{
    struct Case
    {
        const char* name;
        std::vector<ZKPlayerWeaponEntry> weapons;
        std::vector<ZKPlayerStartItem> boosts;
        // Expected counts after Setup, before the play starts.
        int skills, boostSkills;
    };
    // The row with nothing brought must stay ahead of the boost row, because it supplies the board
    // the boost is compared with.
    const Case cases[] = {
        {"nothing brought", {}, {}, 0, 0},
        {"a weapon", {{1501, 1}}, {}, 1, 0},
        {"a boost", {}, {{1601}}, 0, 1},
        {"items of the wrong type add nothing", {{1601, 1}}, {{1501}}, 0, 0},
    };
    uint32_t plainBoard = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Play play;
        ZKIngameStartInfo start = Play::MakeStart(101);
        start.Players[0].Weapons = c.weapons;
        start.Players[0].StartItems = c.boosts;
        ASSERT_TRUE(play.Setup(start, 4711, false).ok());
        const ZKActorSkillSet& set = play.context.GetActors().FindActorById(1)->GetSkillSet();
        ASSERT_EQ(set.GetSkillCount(), c.skills);
        ASSERT_EQ(set.GetBoostSkillCount(), c.boostSkills);
        if (c.skills > 0)
        {
            // Weapon 1501 is expected to arrive as skill 501, so the uid in the start info and the
            // uid of the skill differ.
            EXPECT_EQ(set.GetSkillAt(0)->GetSkillUid(), 501u);
            EXPECT_EQ(set.GetSkillAt(0)->GetCollectColor(), ZKBlockColor::Red);
            EXPECT_EQ(set.GetSkillAt(0)->GetRequirement(), 10);
        }
        play.context.Start();
        play.RunToEnd(2000, [&play] { return play.Kind() == ZKIngameProcessKind::InputIdle; });
        // Holds for the rows without a boost too: the flag says the boost step is over, not that a
        // boost went off.
        EXPECT_TRUE(play.context.GetState().BoostsUsed);
        const uint32_t board = *play.context.GetBoard().ComputeChecksum();
        // True for the first row alone. The wrong-type row has no boost skill but does list a
        // weapon, so it takes neither branch.
        if (c.boostSkills == 0 && c.weapons.empty())
        {
            plainBoard = board;
        }
        else if (c.boostSkills > 0)
        {
            EXPECT_NE(board, plainBoard); // the boost changed the starting board
        }
    }
}

// An actor with two skills: the command names one, that one goes off, and the
// play record keeps which (its place in the actor's list), so a resume
// replays the same skill.
TEST(IngameInput, ASkillCommandRunsTheSkillItNamesAndTheRecordKeepsWhichOne)
{
    struct Case
    {
        const char* name;
        bool bot;
        bool secondCharged;
        bool runs;
    };
    const Case cases[] = {
        {"the HUD's button of the second skill", false, true, true},
        {"the bot's pick of the second skill", true, true, true},
        {"the HUD's button of a second skill not charged", false, false, false},
        {"the bot's pick of a second skill not charged", true, false, false},
    };
    // Owns the skill data. The instances are given raw pointers to it, so it is declared ahead of
    // the plays that use them.
    std::vector<std::unique_ptr<ZKSkillData>> rows;
    // The two behaviours queue different render kinds, which is how the checks below tell which
    // skill ran.
    for (const auto& [uid, behaviour] : {std::pair{991u, ZKSkillBehaviourKind::RotateBoard},
                                         std::pair{992u, ZKSkillBehaviourKind::BlockChangeRandomColor}})
    {
        auto row = std::make_unique<ZKSkillData>();
        row->UID = uid;
        row->BehaviourType = behaviour;
        row->ApplyType = ZKSkillApplyKind::SelectRandom;
        row->UseBoardType = ZKSkillBoardKind::All;
        rows.push_back(std::move(row));
    }
    // The player's first skill turns the board, the second recolours blocks.
    auto arm = [&rows](Play& play, bool secondCharged)
    {
        ZKActorSkillSet& set = play.context.GetActors().FindActorById(1)->GetSkillSet();
        // The order matters: 991 goes in at place 0 and 992 at place 1, and the record is checked
        // against that place.
        for (const auto& row : rows)
        {
            auto skill = std::make_unique<ZKSkillInstance>();
            skill->Setup(row->UID, ZKBlockColor::Red, 3);
            skill->SetSkillData(row.get());
            // The first skill is charged in each case, so a command that fell back to any ready
            // skill would turn the board and be caught.
            if (row->UID == 991u || secondCharged)
                skill->FillCollected();
            EXPECT_TRUE(set.AddSkill(std::move(skill)));
        }
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Declared before the play, which holds a pointer to it, so it is destroyed after the
        // play.
        ZKIngamePlayTest::RecordingPresentation shown;
        WaitingPlay play([&](ZKIngameContext::Services& s) { s.Presentation = &shown; });
        arm(play, c.secondCharged);
        // Forgets what the start-up showed; the counts below then belong to the skill command.
        shown.Sink.Clear();
        play.visited.clear();
        if (c.bot)
            play.context.GetGameMode()->OnExecuteSkillForAI(992, 0, 0);
        else
            play.context.GetInputController().OnClickSkill(992);
        // If the next turn never comes, as may happen when the skill is refused, the 200-frame
        // bound ends the run.
        play.RunToEnd(play.frames + 200, [&play] { return play.Visited(ZKIngameProcessKind::PreStartTurn); });
        EXPECT_EQ(shown.Sink.CountQueued(ZKRenderKind::SkillRotateBoard), 0u) << "the first skill went off";
        EXPECT_EQ(shown.Sink.CountQueued(ZKRenderKind::SkillBlockTypeChange) > 0, c.runs);
        std::vector<ZKPlayCommand> used;
        for (const ZKPlayCommand& command : play.context.GetCommandQueue().GetRecorded())
            if (command.Kind == ZKPlayCommandKind::UseSkill)
                used.push_back(command);
        // Checks both outcomes, and is fatal because used[0] is read next.
        ASSERT_EQ(used.size(), c.runs ? 1u : 0u);
        if (!c.runs)
            continue;
        // The record holds the place in the list, 1, and not the uid 992.
        EXPECT_EQ(used[0].Value01, 1u) << "the second skill of the list";

        ZKIngamePlayTest::RecordingPresentation replayed;
        WaitingPlay again([&](ZKIngameContext::Services& s) { s.Presentation = &replayed; });
        // Arms the new play in the same order, so place 1 names the same skill again. Cases that
        // get this far had the second skill charged, hence true.
        arm(again, true);
        replayed.Sink.Clear();
        // Applied straight to the game mode with no frame run afterwards, so the effect must
        // already be queued when the call returns.
        EXPECT_TRUE(again.context.GetGameMode()->ApplyRecordedCommand(used[0]));
        EXPECT_EQ(replayed.Sink.CountQueued(ZKRenderKind::SkillRotateBoard), 0u);
        EXPECT_GT(replayed.Sink.CountQueued(ZKRenderKind::SkillBlockTypeChange), 0u);
    }
}
