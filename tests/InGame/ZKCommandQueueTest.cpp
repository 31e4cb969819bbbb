/*
 * Exercises the three pieces that carry player input through a turn. ZKCommandQueue keeps two
 * separate lists, actions waiting to be replayed and actions recorded during play.
 * ZKIngameRequestQueue collects input commands and, on Flush, turns each into a call on its
 * receiver, which here writes down what it hears. ZKIngameInputMode holds the one special mode of
 * a turn and the turn's clock.
 */
#include "ZKCommandQueue.h"
#include "ZKIIngameCommandReceiver.h"
#include "ZKIngameInputMode.h"
#include "ZKIngameRequestQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Kind = ZKPlayCommandKind;

// Peeking and consuming are separate steps: PeekCurrent can be called again without losing an
// action, and ConsumeCurrent is what moves the queue on to the next one.
TEST(ZKCommandQueue, ReplayHandsOutEachPendingActionUntilConsumed)
{
    ZKCommandQueue queue;
    EXPECT_TRUE(queue.IsReplayIdle());
    EXPECT_FALSE(queue.PeekCurrent().has_value());
    queue.EnqueuePending(ZKPlayCommand::Create(Kind::SwapBlock, 12, 13));
    queue.EnqueuePending(ZKPlayCommand::Create(Kind::Revival, 1));

    const auto first = queue.PeekCurrent();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(*first, ZKPlayCommand::Create(Kind::SwapBlock, 12, 13));
    EXPECT_EQ(queue.PeekCurrent(), first) << "a second peek without consuming returns the same action";
    EXPECT_FALSE(queue.IsReplayIdle());
    queue.ConsumeCurrent();
    EXPECT_EQ(queue.PeekCurrent(), ZKPlayCommand::Create(Kind::Revival, 1));
    queue.ConsumeCurrent();
    EXPECT_TRUE(queue.IsReplayIdle());

    // Peeking first puts the action in hand, so ClearPending has to drop more than the waiting
    // list for the queue to be idle again.
    queue.EnqueuePending(ZKPlayCommand::Create(Kind::UseSkill));
    (void)queue.PeekCurrent();
    queue.ClearPending();
    EXPECT_TRUE(queue.IsReplayIdle()) << "clearing also drops the action in hand";
}

// Recorded actions keep their order and all their arguments, including the 17. An index of -1, or
// of 2 with two records, gives an empty optional.
TEST(ZKCommandQueue, RecordsInOrderAndResetForgetsEverything)
{
    ZKCommandQueue queue;
    queue.LoadType = ZKIngameLoadType::LoadLastStage;
    queue.Record(Kind::SwapBlock, 1, 2);
    queue.Record(Kind::SwapBlockInDirect, 3, 4, 17);
    ASSERT_EQ(queue.GetRecordedCount(), 2);
    EXPECT_EQ(queue.GetRecordedAt(1), ZKPlayCommand::Create(Kind::SwapBlockInDirect, 3, 4, 17));
    EXPECT_FALSE(queue.GetRecordedAt(-1).has_value());
    EXPECT_FALSE(queue.GetRecordedAt(2).has_value());

    // With a pending action added, Init must empty the replay side as well as the records and put
    // the load type back to None.
    queue.EnqueuePending(ZKPlayCommand::Create(Kind::UseItem));
    EXPECT_TRUE(queue.Init());
    EXPECT_EQ(queue.LoadType, ZKIngameLoadType::None);
    EXPECT_EQ(queue.GetRecordedCount(), 0);
    EXPECT_TRUE(queue.IsReplayIdle());
}

// Writes each delivered command as text, and can add one more while the
// queue is being flushed.
class Receiver final : public ZKIIngameCommandReceiver
{
public:
    std::vector<std::string> Seen;
    // While set, the next swap adds one command to this queue from inside its own delivery.
    ZKIngameRequestQueue* AddDuringFlush = nullptr;

    void OnSwapBlock(uint32_t a, uint32_t b) override
    {
        Note("Swap " + std::to_string(a) + " " + std::to_string(b));
        if (AddDuringFlush != nullptr)
        {
            AddDuringFlush->Add(ZKInputCommand::Create(ZKInputCommandKind::SelectEmotion, 2, 9));
            // Cleared after one use, so a later swap adds nothing and the flush can come to an
            // end.
            AddDuringFlush = nullptr;
        }
    }
    void OnSrcSelectSwapBlock(uint32_t a) override { Note("Src " + std::to_string(a)); }
    void OnSelectBlock(uint32_t a) override { Note("Block " + std::to_string(a)); }
    void OnSelectSkill(uint32_t skill) override { Note("Skill " + std::to_string(skill)); }
    void OnSelectItem(uint32_t a) override { Note("Item " + std::to_string(a)); }
    void OnExecuteSkillForAI(uint32_t a, uint32_t b, uint32_t c) override
    {
        Note("AI " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c));
    }
    void OnCancelSelectBlockMode() override { Note("Cancel"); }
    void OnSelectEmotion(uint32_t a) override { Note("Emotion " + std::to_string(a)); }

private:
    void Note(std::string s) { Seen.push_back(std::move(s)); }
};

TEST(ZKIngameRequestQueue, FlushDeliversEveryKindInArrivalOrderWithItsArguments)
{
    using K = ZKInputCommandKind;
    // The first number given to Create after the kind does not reach the receiver: SwapBlock with
    // 1, 12, 13 is heard as "Swap 12 13". The remaining numbers arrive in their order, and a 0
    // among them is passed on like the rest.
    Receiver receiver;
    ZKIngameRequestQueue queue;
    ASSERT_TRUE(queue.Init(&receiver));
    queue.Add(ZKInputCommand::Create(K::SrcSelectSwapBlock, 1, 12));
    queue.Add(ZKInputCommand::Create(K::SwapBlock, 1, 12, 13));
    queue.Add(ZKInputCommand::Create(K::SelectBlock, 1, 7));
    queue.Add(ZKInputCommand::Create(K::SelectSkill, 1, 992));
    queue.Add(ZKInputCommand::Create(K::SelectItem, 1, 300));
    queue.Add(ZKInputCommand::Create(K::ExecuteSkillForAI, 2, 40, 41, 0));
    queue.Add(ZKInputCommand::Create(K::CancelSelectBlockMode, 1));
    queue.Add(ZKInputCommand::Create(K::SelectEmotion, 1, 5));
    queue.Flush();
    EXPECT_EQ(receiver.Seen, (std::vector<std::string>{"Src 12", "Swap 12 13", "Block 7", "Skill 992",
                                                       "Item 300", "AI 40 41 0", "Cancel", "Emotion 5"}));
    EXPECT_EQ(queue.GetCount(), 0u);
}

TEST(ZKIngameRequestQueue, CommandAddedWhileFlushingIsDeliveredInTheSameFlush)
{
    Receiver receiver;
    ZKIngameRequestQueue queue;
    ASSERT_TRUE(queue.Init(&receiver));
    // Flush must cope with the queue growing during a delivery. A flush over a count taken at the
    // start would leave the emotion behind, and the list would hold just the swap.
    receiver.AddDuringFlush = &queue;
    queue.Add(ZKInputCommand::Create(ZKInputCommandKind::SwapBlock, 1, 1, 2));
    queue.Flush();
    EXPECT_EQ(receiver.Seen, (std::vector<std::string>{"Swap 1 2", "Emotion 9"}));
    EXPECT_EQ(queue.GetCount(), 0u);
}

// Entering None succeeds without taking the turn's place, so UseSkill can still enter after it.
// The next mode is refused and UseSkill stays until ClearMode.
TEST(ZKIngameInputMode, FirstModeOfATurnStaysUntilTheTurnClearsIt)
{
    ZKIngameInputMode mode;
    EXPECT_TRUE(mode.TryEnterMode(ZKInputModeKind::None));
    EXPECT_TRUE(mode.IsNone()) << "entering None changes nothing";
    EXPECT_TRUE(mode.TryEnterMode(ZKInputModeKind::UseSkill));
    EXPECT_FALSE(mode.TryEnterMode(ZKInputModeKind::MakeSpecialBlock));
    EXPECT_EQ(mode.Mode, ZKInputModeKind::UseSkill);
    mode.ClearMode();
    EXPECT_TRUE(mode.IsNone());
}

// The clock grows by the larger of the two times: 0.5 against 0.016 adds 0.5, while 0.01 against
// 0.016 adds 0.016.
TEST(ZKIngameInputMode, TurnTimerRunsOnlyWhenEnabledAndNeverSlowerThanTheFrame)
{
    struct Case
    {
        bool enabled;
        float delta, unscaled;
        float expectElapsed;
    };
    const Case cases[] = {
        {false, 0.5f, 0.016f, 0.0f},  // non-PvP: the clock stands
        {true, 0.5f, 0.016f, 0.5f},   // a long frame counts in full
        {true, 0.0f, 0.016f, 0.016f}, // a paused frame still counts its real time
        {true, 0.01f, 0.016f, 0.016f},
    };
    for (const Case& c : cases)
    {
        ZKIngameInputMode mode;
        mode.TimerEnabled = c.enabled;
        // A limit of 10 is far above the rows' steps, so running out of time plays no part in
        // them.
        mode.TimeLimit = 10.0f;
        mode.UpdateTimer(c.delta, c.unscaled);
        EXPECT_FLOAT_EQ(mode.ElapsedTime, c.expectElapsed) << c.delta << " / " << c.unscaled;
    }

    ZKIngameInputMode mode;
    mode.TimerEnabled = true;
    mode.TimeLimit = 1.0f;
    mode.UpdateTimer(0.6f, 0.016f);
    EXPECT_FALSE(mode.TimeUp);
    // 0.6 + 0.4 comes to 1.0 in float, so reaching the limit is enough to set TimeUp. The next
    // update must add nothing, which leaves 1000 milliseconds until ResetTimer clears both the
    // time and the flag.
    mode.UpdateTimer(0.4f, 0.016f);
    EXPECT_TRUE(mode.TimeUp);
    const float atTimeUp = mode.ElapsedTime;
    mode.UpdateTimer(0.4f, 0.016f);
    EXPECT_EQ(mode.ElapsedTime, atTimeUp) << "the clock stops once the time is up";
    EXPECT_EQ(mode.GetElapsedMilliseconds(), 1000);
    mode.ResetTimer();
    EXPECT_FALSE(mode.TimeUp);
    EXPECT_EQ(mode.ElapsedTime, 0.0f);
}
} // namespace
