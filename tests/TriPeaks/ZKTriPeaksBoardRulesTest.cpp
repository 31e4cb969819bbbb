// The board rules: the deal, moves, items, the gimmicks at their edges and
// the win and no-move questions.

#include "ZKTriPeaksBoardFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using N = ZKTriPeaksCardNumber;
using T = ZKTriPeaksCardType;
using C = ZKTriPeaksCommandType;
} // namespace

TEST(TriPeaksBoardRules, TheFirstPopMakesTheMainCardAndBoardMovesRunTheLinkedCardsFirst)
{
    // Cells are numbered row by row, with empty ones counted: Q is 0, K is 3 and 5 is 4. The lower
    // row lies on top, so K covers Q.
    ZKTriPeaksBoardFixture f({"Qu . .", "K 5u ."}, {"A", "7"});
    EXPECT_EQ(f.board.GetMainCard(0), nullptr);
    EXPECT_FALSE(f.board.HasPlayableBoardCard()) << "no main card: nothing plays";
    // The digest is text of the board's state; comparing it before and after shows that a refused
    // move left no trace.
    const std::string dealt = f.Digest();
    EXPECT_FALSE(f.Play(3));
    EXPECT_EQ(f.Digest(), dealt);

    ASSERT_TRUE(f.board.PopSlotCard());
    EXPECT_EQ(f.Records(), "PopSlot(0,0)") << "the first pop runs no gimmick";
    EXPECT_EQ(f.board.GetBoardCard(4)->GetNumber(), N::_5);
    EXPECT_EQ(f.board.GetMainCard(0)->Number, N::_A);

    EXPECT_FALSE(f.Play(4)) << "5 on A";
    ASSERT_TRUE(f.Play(3)) << "K on A";
    // The played card goes on top of the main pile, and the one it was played on moves to position
    // 1.
    EXPECT_EQ(f.board.GetMainCard(0)->Number, N::_K);
    EXPECT_EQ(f.board.GetMainCard(1)->Number, N::_A);
    // Q at cell 0 goes up before 5 at cell 4, because the card that the move uncovered takes its
    // turn ahead of those already open.
    EXPECT_EQ(f.Records(1), "Merge(3,0) AddCombo(1,3) NumberUp(0,0) NumberUp(4,0)");
    // The slot pop, Merge, AddCombo and two NumberUp make five, so entries 3 and 4 are the two
    // number changes.
    ASSERT_EQ(f.listener.heard.size(), 5u);
    EXPECT_FLOAT_EQ(f.listener.heard[3].delay, 0.383f) << "the card uncovered by the move";
    EXPECT_FLOAT_EQ(f.listener.heard[4].delay, 0.0f);
    EXPECT_EQ(f.board.GetBoardCard(0)->GetNumber(), N::_K) << "Q went up";
    EXPECT_EQ(f.board.GetBoardCard(4)->GetNumber(), N::_6);
    EXPECT_FALSE(f.board.IsCleared());
}

TEST(TriPeaksBoardRules, UpAndDownWrapAfterEachMove)
{
    ZKTriPeaksBoardFixture f({"Ku Ad 3"}, {"4", "9"});
    f.board.PopSlotCard();
    ASSERT_TRUE(f.Play(2)) << "3 on 4";
    // Numbers wrap at both ends: K goes up to A, and A goes down to K. The first pop moved
    // neither, so this is their first change.
    EXPECT_EQ(f.board.GetBoardCard(0)->GetNumber(), N::_A);
    EXPECT_EQ(f.board.GetBoardCard(1)->GetNumber(), N::_K);
    f.board.PopSlotCard();
    EXPECT_EQ(f.board.GetBoardCard(0)->GetNumber(), N::_2) << "a later slot pop also moves them";
    EXPECT_EQ(f.board.GetBoardCard(1)->GetNumber(), N::_Q);
}

TEST(TriPeaksBoardRules, AMagicHatCopiesTheMainCardAndStays)
{
    ZKTriPeaksBoardFixture f({"?m 8"}, {"7"});
    f.board.PopSlotCard();
    // Copied by value, so the later checks compare with the card as it was before the hat was
    // used.
    const ZKTriPeaksCardInfo main = *f.board.GetMainCard(0);
    ASSERT_TRUE(f.Play(0));
    // Neither a Merge nor an AddCombo follows: copying does not count as playing a card.
    EXPECT_EQ(f.Records(1), "CopyMagicHat(0,0)");
    EXPECT_EQ(f.board.GetBoardCard(0)->info, main) << "a copy of the main card";
    EXPECT_TRUE(f.board.GetBoardCard(0)->onBoard);
    EXPECT_EQ(*f.board.GetMainCard(0), main) << "the main card stays";
    EXPECT_EQ(f.board.GetMainCount(), 1);
    EXPECT_FALSE(f.Play(0)) << "a 7 does not play on a 7";
    // The 8 fits only if the main card is still the 7, which confirms that the hat did not replace
    // it.
    EXPECT_TRUE(f.Play(1));
}

TEST(TriPeaksBoardRules, IceUsesUpTheMainCardAndStays)
{
    ZKTriPeaksBoardFixture one({"8i 9"}, {"7", "6"});
    one.board.PopSlotCard();
    ASSERT_TRUE(one.Play(0));
    // The 8 fits the 7, but the move breaks the ice instead of taking the card: the card stays as
    // a plain one and the 7 is used up.
    EXPECT_EQ(one.Records(1), "BreakIce(0,0)");
    EXPECT_EQ(one.board.GetBoardCard(0)->GetType(), T::None);
    EXPECT_TRUE(one.board.GetBoardCard(0)->onBoard);
    EXPECT_EQ(one.board.GetMainCard(0), nullptr) << "one main card: none is left";
    EXPECT_FALSE(one.board.HasPlayableBoardCard());
    // With no main card nothing can be played, but the 6 in the slot pile can still become one, so
    // the game is not lost yet.
    EXPECT_FALSE(one.board.IsNoMoveLeft()) << "a slot card remains";

    ZKTriPeaksBoardFixture two({"5i 9"}, {"4", "6"});
    two.board.PopSlotCard();
    two.board.PopSlotCard();
    ASSERT_TRUE(two.Play(0)) << "5 on 6";
    // The 6 on top is used up, so the 4 popped before it is the main card again.
    EXPECT_EQ(two.board.GetMainCard(0)->Number, N::_4) << "the card below shows again";
}

TEST(TriPeaksBoardRules, TwinsOpenOnlyWhileBothAreOpen)
{
    ZKTriPeaksBoardFixture all({"5t 6T 9T 2"}, {"A", "3"});
    all.board.PopSlotCard();
    // The first pop runs no gimmick, so the twins are still locked although all of them lie open.
    EXPECT_TRUE(all.board.GetBoardCard(0)->locked);
    all.board.PopSlotCard();
    EXPECT_EQ(all.Records(1), "PopSlot(1,0) OpenTwins(0,1) OpenTwins(0,2)") << "one twin opens both partners";
    for (int32_t i : {0, 1, 2})
        EXPECT_FALSE(all.board.GetBoardCard(i)->locked) << i;

    // The 8 at cell 4 covers the twin at cell 1. A third slot card, the 7, is there so that the 8
    // can be played.
    ZKTriPeaksBoardFixture covered({"5t 9T@0 .", ". 8 ."}, {"A", "3", "7"});
    covered.board.PopSlotCard();
    covered.board.PopSlotCard();
    EXPECT_EQ(covered.Records(1), "PopSlot(1,0)") << "the partner lies covered";
    covered.board.PopSlotCard();
    ASSERT_TRUE(covered.Play(4));
    // The pair opens within the same move that uncovers the partner, after the card is merged and
    // the combo counted.
    EXPECT_EQ(covered.Records(3), "Merge(4,0) AddCombo(1,4) OpenTwins(0,1)");
}

namespace
{
// Plays the lowest playable card, else pops; the gone count after each move
// and whether that move moved the cat or made it leave.
struct CatRun
{
    struct Move
    {
        bool board;
        int32_t gone;
        bool catOpen;
        int32_t moves;
        bool left;
    };
    std::vector<Move> moves;
};

// Plays a simple game to its end and notes what each move did to the cat. The two arguments are
// passed on as the stage's cat move and cat leave counts.
CatRun RunCat(int32_t catMove, int32_t catLeave)
{
    // The cat's card comes first, then one slot-card gimmick and 18 more cards, all in a single
    // row so that none is covered. With 20 slot cards the deal needs 40 cards, which a deck of 52
    // can give.
    std::vector<std::string> row = {"5c", "?1"};
    for (int i = 0; i < 18; ++i)
        row.push_back("?");
    std::string line;
    for (const auto& t : row)
        line += t + " ";
    ZKTriPeaksBoardFixture f({line}, std::vector<std::string>(20, "?"), 4, catMove, catLeave);
    CatRun run;
    f.board.PopSlotCard();
    // The step limit only keeps a faulty rule from looping for ever; a normal game ends when the
    // board is cleared or no move is left.
    for (int step = 0; step < 200 && !f.board.IsCleared(); ++step)
    {
        // The queue keeps growing, so its length before the move marks where this move's commands
        // begin.
        const int32_t before = f.board.GetCommands().GetCount();
        const bool catOpenBefore = f.board.GetCatIndex() >= 0;
        bool played = false;
        for (auto* c : f.board.GetGrid().GetOpenCards(false))
            if (ZKTriPeaksCardInfo::IsPlayable(f.board.GetMainCard(0), &c->info))
            {
                // The loop is left right after the move, because the board has changed and the
                // list of open cards was made before it.
                played = f.board.PlayBoardCard(c);
                break;
            }
        if (!played && !f.board.PopSlotCard())
            break;
        CatRun::Move m{played, 0, catOpenBefore, 0, false};
        // Counts cells that held a card which has since left the board. Cells that were empty from
        // the start are passed over, and a gimmick card that removes itself is counted.
        for (int32_t i = 0; i < f.board.GetGrid().GetCardCount(); ++i)
            if (!f.board.GetBoardCard(i)->IsEmpty() && !f.board.GetBoardCard(i)->onBoard)
                ++m.gone;
        for (int32_t i = before; i < f.board.GetCommands().GetCount(); ++i)
        {
            // The comparison gives 0 or 1, so the sum is the number of cat moves in this turn.
            m.moves += f.board.GetCommands().Get(i)->type == C::CatMove;
            m.left |= f.board.GetCommands().Get(i)->type == C::CatDisappear;
        }
        run.moves.push_back(m);
    }
    return run;
}
} // namespace

TEST(TriPeaksBoardRules, TheCatMovesEveryThirdCardGoneAndLeavesAfterTheTwelfth)
{
    const CatRun run = RunCat(3, 12);
    int leftAt = -1;
    for (size_t i = 0; i < run.moves.size(); ++i)
    {
        const auto& m = run.moves[i];
        if (!m.board)
        {
            EXPECT_EQ(m.moves, 0) << "slot pops never move the cat";
            EXPECT_FALSE(m.left);
            continue;
        }
        // After the cat has left there is nothing more to expect of it.
        if (leftAt >= 0)
            continue;
        // Up to 12 cards gone, the cat moves exactly when the count is a multiple of three: 3, 6,
        // 9 and 12. The first board move that brings the count past 12 makes it leave.
        if (m.gone > 12)
        {
            EXPECT_TRUE(m.left) << "move " << i << ", " << m.gone << " gone";
            leftAt = static_cast<int>(i);
        }
        else
            EXPECT_EQ(m.moves > 0, m.gone % 3 == 0) << "move " << i << ", " << m.gone << " gone";
    }
    ASSERT_GE(leftAt, 0) << "the cat left";
    EXPECT_EQ(run.moves[static_cast<size_t>(leftAt)].gone, 13) << "the slot-card gimmick that left counts";

    // Moving and leaving have separate counts, so turning off the moves must not keep the cat on
    // the board.
    for (const auto& m : RunCat(0, 12).moves)
        EXPECT_EQ(m.moves, 0) << "a move count of 0 never moves the cat";
    bool left = false;
    for (const auto& m : RunCat(0, 12).moves)
        left |= m.left;
    EXPECT_TRUE(left) << "it still leaves";
}

TEST(TriPeaksBoardRules, OneCatPerStageAndALockedCatDoesNotKeepTheBoardUncleared)
{
    ZKTriPeaksBoardFixture two({"5c 6c"}, {"7"});
    // The first cat card in cell order is kept; the second turns into a plain, unlocked 6.
    EXPECT_EQ(two.board.GetCatIndex(), 0);
    EXPECT_EQ(two.board.GetBoardCard(1)->GetType(), T::None) << "the second cat is a plain card";
    EXPECT_FALSE(two.board.GetBoardCard(1)->locked);

    ZKTriPeaksBoardFixture f({"5c 6"}, {"7"});
    f.board.PopSlotCard();
    ASSERT_TRUE(f.Play(1));
    // The cat's card can't be played while it is locked, so counting it would make this board
    // impossible to win. It is still on the board, as the count of 1 shows.
    EXPECT_TRUE(f.board.IsCleared()) << "only the cat's locked card is left";
    EXPECT_EQ(f.board.GetBoardCardCount(), 1);
}

TEST(TriPeaksBoardRules, ASlotCardGimmickDrawsWhatTheDeckStillHolds)
{
    ZKTriPeaksBoardFixture f({"?3 . .", "K . ."}, {"Q"});
    f.board.PopSlotCard();
    // Each use adds five slot cards and is refused while any remain, so five pops have to come
    // before the next use. Ten rounds bring the deck down to its last two cards.
    for (int use = 0; use < 10; ++use)
    {
        ASSERT_TRUE(f.board.UseAddSlotCardItem()) << use;
        EXPECT_FALSE(f.board.UseAddSlotCardItem()) << "slot cards remain";
        for (int pop = 0; pop < 5; ++pop)
            ASSERT_TRUE(f.board.PopSlotCard());
    }
    EXPECT_EQ(f.board.GetDeckRemainCount(), 2);
    EXPECT_FALSE(f.board.CanUseAddSlotCardItem()) << "four or fewer left in the deck";
    // Which card the last pop gave is not known, so a wild card makes sure that the K can be
    // played.
    ASSERT_TRUE(f.board.UseWildCardItem());
    EXPECT_TRUE(f.board.IsMainCardWild());
    const int32_t from = f.board.GetCommands().GetCount();
    ASSERT_TRUE(f.Play(3)) << "K on the wild card";
    // Playing K uncovers the gimmick at cell 0, which asks for three cards but gets the two that
    // the deck still has; the second value is the number drawn.
    EXPECT_EQ(f.Records(from), "Merge(3,0) AddCombo(1,3) SlotCard3(0,2)");
    EXPECT_EQ(f.board.GetSlotRemainCount(), 2);
    EXPECT_FALSE(f.board.GetBoardCard(0)->onBoard);
    EXPECT_TRUE(f.board.IsCleared());
}

TEST(TriPeaksBoardRules, GoldAndJewelCardsPayWhenOpenAndStayAsPlainCards)
{
    ZKTriPeaksBoardFixture f({"9g 9j .", ". 8 ."}, {"7"});
    f.board.PopSlotCard();
    ASSERT_TRUE(f.Play(4));
    // The 8 at cell 4 covers both special cards, so one move opens both and each pays at once. The
    // 20 is the amount set by the fixture.
    EXPECT_EQ(f.Records(1), "Merge(4,0) AddCombo(1,4) AddGold(0,20) AddJewel(1,0)");
    // The first step of a combo pays no gold, so the total is the gimmick's 20 alone.
    EXPECT_EQ(f.board.GetGold(), 20);
    EXPECT_EQ(f.board.GetBoardCard(0)->GetType(), T::None);
    EXPECT_TRUE(f.board.GetBoardCard(0)->onBoard);
}

TEST(TriPeaksBoardRules, RefusedMovesChangeNothing)
{
    using Step = std::function<bool(ZKTriPeaksBoardFixture&)>;
    const Step pop = [](auto& f) { return f.board.PopSlotCard(); };
    const Step nothing = [](auto&) { return true; };
    // `before` brings the board into the state to test and has to succeed; `refused` is the move
    // that must return false. The cases with a wild card matter because it takes any number, so
    // the refusal there has to come from the cell being empty or covered.
    struct Case
    {
        const char* name;
        std::vector<std::string> rows, slots;
        Step before, refused;
    } cases[] = {
        {"a locked twin", {"5t 9"}, {"4"}, pop, [](auto& f) { return f.Play(0); }},
        {"the cat's card", {"5c 9"}, {"4"}, pop, [](auto& f) { return f.Play(0); }},
        {"a card that does not fit", {"5 9"}, {"4"}, pop, [](auto& f) { return f.Play(1); }},
        {"a card already played", {"5 9"}, {"4", "8"},
         [](auto& f) { return f.board.PopSlotCard() && f.Play(0) && f.board.PopSlotCard(); },
         [](auto& f) { return f.Play(0); }},
        {"an empty cell", {"5 ."}, {"4"}, pop, [](auto& f) { return f.Play(1); }},
        {"an empty cell under a wild card", {"5 ."}, {"4"},
         [](auto& f) { return f.board.PopSlotCard() && f.board.UseWildCardItem(); },
         [](auto& f) { return f.Play(1); }},
        {"a covered card under a wild card", {"5 . .", "9 . ."}, {"4"},
         [](auto& f) { return f.board.PopSlotCard() && f.board.UseWildCardItem(); },
         [](auto& f) { return f.Play(0); }},
        {"a cell off the board", {"5 ."}, {"4"}, pop, [](auto& f) { return f.Play(7); }},
        {"an empty slot pile", {"5 9"}, {"4"}, pop, pop},
        {"more slot cards while some remain", {"5 9"}, {"4", "8"}, pop,
         [](auto& f) { return f.board.UseAddSlotCardItem(); }},
        {"undo right after the deal", {"5 9"}, {"4"}, nothing, [](auto& f) { return f.board.Undo(0.0f); }},
        {"undo of the first pop", {"5 9"}, {"4"}, pop, [](auto& f) { return f.board.Undo(0.0f); }},
        {"undo over a wild card", {"5 9"}, {"4"},
         [](auto& f) { return f.board.PopSlotCard() && f.Play(0) && f.board.UseWildCardItem(); },
         [](auto& f) { return f.board.Undo(0.0f); }},
    };
    for (auto& c : cases)
    {
        ZKTriPeaksBoardFixture f(c.rows, c.slots);
        ASSERT_TRUE(c.before(f)) << c.name;
        // Taken after `before`, so only the refused move is measured.
        const std::string before = f.Digest();
        const size_t heard = f.listener.heard.size();
        EXPECT_FALSE(c.refused(f)) << c.name;
        EXPECT_EQ(f.Digest(), before) << c.name;
        // A move that told the listener and then took its change back would leave the digest
        // equal, so the notifications are counted as well.
        EXPECT_EQ(f.listener.heard.size(), heard) << c.name;
    }
}

TEST(TriPeaksBoardRules, ADealThatDoesNotFitTheDeckOrTheEditorsLimitsIsRefused)
{
    ZKTriPeaksBoard board;
    const ZKTriPeaksBoardValues v;
    // A deck holds four cards of each number, so a fifth 7 cannot be dealt.
    auto fifth = ZKTestStage({"7 7 7 7 7"}, {"A"});
    EXPECT_FALSE(board.SetUp(1.0f, *fifth, v, false)) << "a fifth 7";
    std::string sixty;
    for (int i = 0; i < 60; ++i)
        sixty += "? ";
    auto many = ZKTestStage({sixty}, {"?"});
    EXPECT_FALSE(board.SetUp(1.0f, *many, v, false)) << "61 cards from a deck of 52";
    auto huge = ZKTestStage({"5"}, {"A"});
    // The stage is valid until its size is overwritten. The product, 10,000,000,000 cells, does
    // not fit in 32 bits, so the size has to be refused before it is used to make a grid.
    huge->BoardData->SizeX = 100000;
    huge->BoardData->SizeY = 100000;
    EXPECT_FALSE(board.SetUp(1.0f, *huge, v, false)) << "a size past the limit";
    // The same board went through all three refusals and still holds no cards, so a failed deal
    // leaves nothing half done.
    EXPECT_EQ(board.GetGrid().GetCardCount(), 0);
}
