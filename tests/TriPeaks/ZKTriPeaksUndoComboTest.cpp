// Undo takes back one player action with all it caused; the combo board
// counts moves in a row and pays combo gold.

#include "ZKTriPeaksBoardFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using C = ZKTriPeaksCommandType;
using T = ZKTriPeaksCardType;
} // namespace

// Each case plays its setup on a new board, takes a digest, runs one action and then undoes it.
// Comparing the digests shows that the whole state came back, not just the fields a case happens
// to name.
TEST(TriPeaksUndo, EachActionAndItsConsequencesGoBackInOneUndo)
{
    using Step = std::function<bool(ZKTriPeaksBoardFixture&)>;
    // Shared by the table both as setup and as the action under test; a merge needs a popped card
    // to go on, so each setup starts with a pop.
    const Step pop = [](auto& f) { return f.board.PopSlotCard(); };
    struct Case
    {
        const char* name;
        std::vector<std::string> rows, slots;
        // Setup runs before the digest is taken, so its own records stay out of the comparison;
        // both steps must return true.
        Step before, action;
        // Board indexes are row * width + column: on the 3-wide boards the 7 in row 1, column 1 is
        // card 1 * 3 + 1 = 4.
        const char* records; // what the action recorded
    } cases[] = {
        {"a merge", {"9 5"}, {"8"}, pop, [](auto& f) { return f.Play(0); }, "Merge(0,0) AddCombo(1,0)"},
        {"a later slot pop", {"9 5"}, {"8", "2"}, pop, pop, "PopSlot(1,0)"},
        {"a pop that ends a combo", {"9 5"}, {"8", "2"}, [](auto& f) { return f.board.PopSlotCard() && f.Play(0); },
         pop, "PopSlot(1,0) DelCombo(1,0)"},
        {"broken ice", {"9i 5"}, {"8"}, pop, [](auto& f) { return f.Play(0); }, "BreakIce(0,0)"},
        {"a magic hat", {"?m 5"}, {"8"}, pop, [](auto& f) { return f.Play(0); }, "CopyMagicHat(0,0)"},
        {"numbers up and down", {"9 5u 7d"}, {"8"}, pop, [](auto& f) { return f.Play(0); },
         "Merge(0,0) AddCombo(1,0) NumberUp(1,0) NumberDown(2,0)"},
        {"a jewel", {"9j . .", ". 7 ."}, {"8"}, pop, [](auto& f) { return f.Play(4); },
         "Merge(4,0) AddCombo(1,4) AddJewel(0,0)"},
        {"a slot-card gimmick", {"?2 . .", ". 7 ."}, {"8"}, pop, [](auto& f) { return f.Play(4); },
         "Merge(4,0) AddCombo(1,4) SlotCard2(0,2)"},
        {"the cat leaving", {"5c 9 4"}, {"8"}, pop, [](auto& f) { return f.Play(1); },
         "Merge(1,0) AddCombo(1,1) CatDisappear(0,0)"},
    };
    // The combo step is 4 and no case merges more than once, so no ComboReward shows up in the
    // expected records.
    for (auto& c : cases)
    {
        // The cat case leaves after the first card gone.
        ZKTriPeaksBoardFixture f(c.rows, c.slots, 4, 3, 0);
        ASSERT_TRUE(c.before(f)) << c.name;
        const std::string before = f.Digest();
        // Counted after the setup, so Records(from) lists only what the action added.
        const int32_t from = f.board.GetCommands().GetCount();
        const size_t heard = f.listener.heard.size();
        ASSERT_TRUE(c.action(f)) << c.name;
        EXPECT_EQ(f.Records(from), c.records) << c.name;
        // Guards the check after the undo: if the digest missed the change, equal digests would
        // prove nothing.
        EXPECT_NE(f.Digest(), before) << c.name;
        ASSERT_TRUE(f.board.Undo(0.0f)) << c.name;
        EXPECT_EQ(f.Digest(), before) << c.name;
        // Everything the action recorded was heard undone, newest first.
        std::vector<C> done, undone;
        // The listener keeps one log for both directions, and the done flag tells a carried-out
        // command from one taken back.
        for (size_t i = heard; i < f.listener.heard.size(); ++i)
            (f.listener.heard[i].done ? done : undone).push_back(f.listener.heard[i].type);
        EXPECT_EQ(undone, std::vector<C>(done.rbegin(), done.rend())) << c.name;
    }
}

// With a combo step of 1 and a cat move count of 1, a single merge already pays a reward and moves
// the cat, so seven records must go back together.
TEST(TriPeaksUndo, OneUndoTakesBackAMergeThatPaidOpenedMovedRaisedAndCollected)
{
    // K (7) covers the gold card 1 and the twin 2; the cat sits on 5, an Up 4 on 9.
    ZKTriPeaksBoardFixture f({"7t 9g 8T . . 5c", ". K . 4u . ."}, {"A"}, 1, 1, 12);
    f.board.PopSlotCard();
    const std::string before = f.Digest();
    const size_t heard = f.listener.heard.size();
    // The king goes on the ace, so ranks wrap around.
    ASSERT_TRUE(f.Play(7));
    // Record 0 is the setup pop, so the merge's records start at 1.
    EXPECT_EQ(f.Records(1),
              "Merge(7,0) AddCombo(1,7) ComboReward(10,0) AddGold(1,20) OpenTwins(0,2) NumberUp(9,0) CatMove(5,1)");
    // 10 from the combo reward plus 20 from the gold card.
    EXPECT_EQ(f.board.GetGold(), 30);
    EXPECT_EQ(f.board.GetComboCount(), 1);

    ASSERT_TRUE(f.board.Undo(0.0f));
    EXPECT_EQ(f.Digest(), before);
    EXPECT_TRUE(f.board.GetBoardCard(7)->onBoard);
    EXPECT_TRUE(f.board.GetBoardCard(2)->locked) << "the twins lock again";
    EXPECT_EQ(f.board.GetBoardCard(5)->GetType(), T::Cat);
    EXPECT_EQ(f.board.GetBoardCard(1)->GetType(), T::Gold);
    EXPECT_EQ(f.board.GetGold(), 0);
    EXPECT_EQ(f.board.GetComboCount(), 0);
    // Skips the seven notices heard while the merge was carried out, leaving only the undone ones.
    EXPECT_EQ(f.listener.Types(heard + 7),
              "-CatMove -NumberUp -OpenTwins -AddGold -ComboReward -AddCombo -Merge");
    EXPECT_FALSE(f.board.Undo(0.0f)) << "the first pop stays";
}

TEST(TriPeaksUndo, UndoingAPopThatEndedACombiLetsTheNextMergeContinueIt)
{
    ZKTriPeaksBoardFixture f({"2 3 4 Q"}, {"A", "K"}, 3);
    f.board.PopSlotCard();
    ASSERT_TRUE(f.Play(0));
    ASSERT_TRUE(f.Play(1));
    // The king takes over from the 3 and resets the count of 2.
    ASSERT_TRUE(f.board.PopSlotCard());
    EXPECT_EQ(f.board.GetComboCount(), 0);
    ASSERT_TRUE(f.board.Undo(0.0f));
    EXPECT_EQ(f.board.GetComboCount(), 2);
    const int32_t from = f.board.GetCommands().GetCount();
    // The 4 fits only because the undo put the 3 back on top, and it pays only because the count
    // resumes at 2 and reaches the step of 3.
    ASSERT_TRUE(f.Play(2));
    EXPECT_EQ(f.Records(from), "Merge(2,0) AddCombo(1,2) ComboReward(10,0)") << "the third in a row pays";
}

// An item use acts as a barrier: moves made after it can be undone, but the undo stops there and
// never reaches the earlier merge.
TEST(TriPeaksUndo, ItemUsesAreNeverTakenBackAndHoldBackTheMovesBeforeThem)
{
    ZKTriPeaksBoardFixture f({"9 5"}, {"8"});
    f.board.PopSlotCard();
    ASSERT_TRUE(f.Play(0));
    EXPECT_TRUE(f.board.CanUndo());
    ASSERT_TRUE(f.board.UseWildCardItem());
    EXPECT_FALSE(f.board.CanUndo());
    const std::string before = f.Digest();
    EXPECT_FALSE(f.board.Undo(0.0f));
    EXPECT_EQ(f.Digest(), before);
    ASSERT_TRUE(f.Play(1)) << "5 on the wild card";
    ASSERT_TRUE(f.board.Undo(0.0f));
    EXPECT_EQ(f.Digest(), before) << "back to the wild card, and no further";
    EXPECT_FALSE(f.board.CanUndo());
}

TEST(TriPeaksCombo, EveryStepthMoveInARowPaysMoreAndAStepOfZeroNeverPays)
{
    // Returns the payouts as a flat list of merge number and gold in turn, plus the final gold;
    // each call builds its own board.
    const auto rewards = [](int32_t step)
    {
        // Each card is one above the last, starting from the ace, so all ten merge in index order
        // without breaking the combo.
        ZKTriPeaksBoardFixture f({"2 3 4 5 6 7 8 9 10 J"}, {"A"}, step);
        f.board.PopSlotCard();
        std::vector<int32_t> paid;
        for (int32_t i = 0; i < 10; ++i)
        {
            const int32_t from = f.board.GetCommands().GetCount();
            EXPECT_TRUE(f.Play(i));
            for (int32_t k = from; k < f.board.GetCommands().GetCount(); ++k)
                if (f.board.GetCommands().Get(k)->type == C::ComboReward)
                    paid.push_back(i + 1) , paid.push_back(f.board.GetCommands().Get(k)->value);
        }
        return std::make_pair(paid, f.board.GetGold());
    };
    // Merges 3, 6 and 9 pay 10, 15 and 20, which adds up to 45; the tenth falls between steps and
    // pays nothing.
    EXPECT_EQ(rewards(3).first, (std::vector<int32_t>{3, 10, 6, 15, 9, 20})) << "merge number, gold";
    EXPECT_EQ(rewards(3).second, 45);
    EXPECT_TRUE(rewards(0).first.empty());
    EXPECT_EQ(rewards(0).second, 0);
}

TEST(TriPeaksCombo, ARewardIsMarkedPaidOnceAndASlotPopEndsTheCombo)
{
    // With a step of 2, the second merge pays the only reward.
    ZKTriPeaksBoardFixture f({"2 3 4 5"}, {"A", "4"}, 2);
    f.board.PopSlotCard();
    f.Play(0);
    f.Play(1);
    EXPECT_EQ(f.board.GetRewardsGiven(), 1);
    EXPECT_EQ(f.board.GetCurrentComboReward(), 0) << "already paid";
    ASSERT_TRUE(f.board.PopSlotCard());
    // DelCombo carries what the pop wiped out, here a count of 2 and 1 reward given.
    EXPECT_EQ(f.Records(f.board.GetCommands().GetCount() - 2), "PopSlot(1,0) DelCombo(2,1)");
    EXPECT_EQ(f.board.GetComboCount(), 0);
    EXPECT_EQ(f.board.GetRewardsGiven(), 0);
}
