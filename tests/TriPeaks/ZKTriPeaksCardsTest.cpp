// Cards, the grid's open and link rules, the layout and the deck.

#include "ZKTriPeaksBoard.h"
#include "ZKTriPeaksBoardLayout.h"
#include "ZKTriPeaksDeck.h"
#include "ZKTriPeaksTestStage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace
{
using N = ZKTriPeaksCardNumber;
using S = ZKTriPeaksCardSuit;
using T = ZKTriPeaksCardType;

// The defaults make a plain spade, so a case that only names a number compares numbers alone.
// Jokers, wilds and hats are built with Random as number and suit, leaving the type to decide.
ZKTriPeaksCardInfo Card(N n, S s = S::Spade, T t = T::None)
{
    ZKTriPeaksCardInfo c;
    c.Number = n;
    c.Suit = s;
    c.Type = t;
    return c;
}
} // namespace

TEST(TriPeaksCards, PlayabilityFollowsNumbersJokersWildsAndHats)
{
    // Argument order matters: main is the card lying there and candidate the one to be put on it.
    // "red joker takes a heart" has the joker as main, "black joker plays on a clover" has it as
    // candidate, so the suit rule is tried from both sides.
    struct Case
    {
        const char* name;
        ZKTriPeaksCardInfo main, candidate;
        bool playable;
    } cases[] = {
        {"A on K", Card(N::_K), Card(N::_A), true},
        {"K on A", Card(N::_A), Card(N::_K), true},
        {"2 on A", Card(N::_A), Card(N::_2), true},
        {"Q on K", Card(N::_K), Card(N::_Q), true},
        {"same number", Card(N::_7), Card(N::_7, S::Heart), false},
        {"two apart", Card(N::_7), Card(N::_9), false},
        {"wild on wild", Card(N::Random, S::Random, T::Wild), Card(N::Random, S::Random, T::Wild), true},
        {"wild on a joker", Card(N::Random, S::Random, T::JokerBlack), Card(N::Random, S::Random, T::Wild), true},
        {"red joker takes a heart", Card(N::Random, S::Random, T::JokerRed), Card(N::_7, S::Heart), true},
        {"red joker refuses a spade", Card(N::Random, S::Random, T::JokerRed), Card(N::_7, S::Spade), false},
        {"black joker plays on a clover", Card(N::_3, S::Clover), Card(N::Random, S::Random, T::JokerBlack), true},
        {"black joker refuses a diamond", Card(N::_3, S::Diamond), Card(N::Random, S::Random, T::JokerBlack), false},
        {"red joker never on a black joker", Card(N::Random, S::Random, T::JokerBlack),
         Card(N::Random, S::Random, T::JokerRed), false},
        {"magic hat on anything", Card(N::_5, S::Diamond), Card(N::Random, S::Random, T::MagicHat), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZKTriPeaksCardInfo::IsPlayable(&c.main, &c.candidate), c.playable) << c.name;
    // The table above lets a wild card go on another wild and on a joker, so a refusal here can
    // only come from the null on the other side.
    const ZKTriPeaksCardInfo wild = Card(N::Random, S::Random, T::Wild);
    EXPECT_FALSE(ZKTriPeaksCardInfo::IsPlayable(nullptr, &wild)) << "no main card: not even a wild card";
    EXPECT_FALSE(ZKTriPeaksCardInfo::IsPlayable(&wild, nullptr));
}

TEST(TriPeaksCards, NumbersWrapAndMagicHatsCopyAndComeBack)
{
    ZKTriPeaksBoardCard c;
    c.Init(0);
    c.SetNumber(N::_K);
    c.NumberUp();
    EXPECT_EQ(c.GetNumber(), N::_A);
    c.NumberDown();
    EXPECT_EQ(c.GetNumber(), N::_K);
    // The ace is set directly this time, so the step down to the king is tested without a NumberUp
    // before it.
    c.SetNumber(N::_A);
    c.NumberDown();
    EXPECT_EQ(c.GetNumber(), N::_K);

    EXPECT_FALSE(c.CopyMagicHat(nullptr)) << "a plain card is no hat";
    c.SetType(T::MagicHat);
    const ZKTriPeaksCardInfo seven = Card(N::_7, S::Heart);
    EXPECT_TRUE(c.CopyMagicHat(&seven));
    EXPECT_EQ(c.info, seven);
    EXPECT_TRUE(c.RestoreMagicHat());
    EXPECT_EQ(c.GetType(), T::MagicHat);
    // The card was a king before it became a hat and a seven while it copied. Restoring gives back
    // neither number but Random, the number of an unused hat.
    EXPECT_EQ(c.GetNumber(), N::Random);
}

TEST(TriPeaksCards, LinksReachTheTwoOverlappingCellsOfEachNeighbourRow)
{
    // Four columns by three rows, with index = row * 4 + column. Card 5 is row 1, column 1, so its
    // neighbours are columns 1 and 2 of the rows above and below: 1, 2, 9 and 10.
    ZKTriPeaksBoardGrid g;
    g.Init(4, 3);
    // LinkNeighbours handles one cell per call, so all twelve cells are linked before any list is
    // read.
    for (int32_t i = 0; i < 12; ++i)
        g.LinkNeighbours(i);
    // The indices come back in stored order, unsorted, so the expectations also fix that order:
    // the row above before the row below, left before right.
    const auto links = [&g](int32_t i)
    {
        std::vector<int32_t> out;
        for (const auto* l : g.GetCard(i)->links)
            out.push_back(l->index);
        return out;
    };
    EXPECT_EQ(links(0), (std::vector<int32_t>{4})) << "column 0 of an even row: only column 0 below";
    EXPECT_EQ(links(2), (std::vector<int32_t>{5, 6})) << "top row: two links at most";
    EXPECT_EQ(links(5), (std::vector<int32_t>{1, 2, 9, 10})) << "odd row: x and x+1";
    EXPECT_EQ(links(9), (std::vector<int32_t>{4, 5})) << "bottom row, even: x-1 and x above";
    // Each link is asked for from its far end as well. The even and odd row rules must mirror each
    // other, or a card could cover a neighbour that doesn't know of it.
    for (int32_t a = 0; a < 12; ++a)
        for (const auto* b : g.GetCard(a)->links)
            EXPECT_TRUE(b->IsLinkedTo(g.GetCard(a))) << a << " and " << b->index << " link both ways";
}

TEST(TriPeaksCards, ACardIsOpenOnlyWhenNoLinkedCardOnTheBoardLiesAsHigh)
{
    // 3 lies under 7; 1 and 5 share depth 1 and keep each other closed.
    auto stage = ZKTestStage({"5 6@1 . 9", ". 7 . 8"}, {"A"});
    ZKTriPeaksBoard board;
    ASSERT_TRUE(board.SetUp(1.0f, *stage, {}, false));
    // Card 0 links only to cell 4, which is empty, so nothing can cover it. Card 7 links only to
    // card 3, which lies at the lesser depth.
    EXPECT_TRUE(board.GetBoardCard(0)->open);
    EXPECT_TRUE(board.GetBoardCard(7)->open);
    EXPECT_FALSE(board.GetBoardCard(3)->open) << "covered by a deeper card";
    EXPECT_FALSE(board.GetBoardCard(1)->open) << "equal depth keeps both closed";
    EXPECT_FALSE(board.GetBoardCard(5)->open);
    EXPECT_EQ(board.GetBoardCard(3)->GetShownDepth(), 0);
    EXPECT_EQ(board.GetBoardCard(2)->GetShownDepth(), -1) << "an empty cell shows nothing";

    const auto& first = board.GetGrid().GetOpenCards(true);
    ASSERT_EQ(first.size(), 2u);
    // The open flag is stored on each card and does not follow onBoard by itself, so RefreshOpen
    // has to run after a card leaves. Taking 7 away uncovers 3.
    board.GetBoardCard(7)->onBoard = false;
    board.GetGrid().RefreshOpen();
    const auto& second = board.GetGrid().GetOpenCards(true);
    EXPECT_EQ(&first, &second) << "one list, refilled";
    // The size stays 2 because 3 takes the place of 7. Code that needs an earlier answer after
    // asking again must copy the list first.
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1]->index, 3) << "the second answer overwrote the first";
}

TEST(TriPeaksCards, TheLayoutCentresTheGridWithRowZeroOnTop)
{
    // The middle of the grid is the origin: column 0 is at -(10 - 1) / 2 * 70 = -315 and row 0 at
    // (4 - 1) / 2 * 60 = 90. A shift of 0.5 adds half a column, 35, giving -280.
    ZKTriPeaksBoardLayout layout;
    layout.Init(10, 4, 70, 60, 88, 120);
    EXPECT_FLOAT_EQ(layout.GetX(0, 0.0f), -315.0f);
    EXPECT_FLOAT_EQ(layout.GetX(9, 0.0f), 315.0f);
    EXPECT_FLOAT_EQ(layout.GetX(0, 0.5f), -280.0f);
    EXPECT_FLOAT_EQ(layout.GetY(0, 0.0f), 90.0f);
    EXPECT_FLOAT_EQ(layout.GetY(3, 0.0f), -90.0f);
    layout.SetParent({100.0f, 50.0f, 2.0f});
    // The parent's scale applies before its offset: x = 100 + 2 * -315 = -530 and y = 50 + 2 * 90
    // = 230.
    EXPECT_EQ(layout.ToParentSpace(layout.GetCellPosition(0, 0)), (ZKTriPeaksBoardLayout::Point{-530.0f, 230.0f}));
}

TEST(TriPeaksDeck, OneSeedGivesTwoFixedPermutationsFrom104Draws)
{
    ZKTriPeaksDeck a, b;
    a.Init(1234);
    b.Init(1234);
    EXPECT_EQ(a.GetSetUpList(), b.GetSetUpList());
    EXPECT_EQ(a.GetDrawList(), b.GetDrawList());
    // Two lists of 52 cards at one draw per card make 104.
    EXPECT_EQ(a.GetDrawCount(), 104u);
    std::vector<int32_t> all(52);
    std::iota(all.begin(), all.end(), 0);
    // Each list is taken by value, because sorting the deck's own lists would make them equal and
    // break the comparison after the loop. A sorted copy equal to 0..51 proves that no card is
    // missing or doubled.
    for (auto list : {a.GetSetUpList(), a.GetDrawList()})
    {
        std::sort(list.begin(), list.end());
        EXPECT_EQ(list, all);
    }
    EXPECT_NE(a.GetSetUpList(), a.GetDrawList());
    ZKTriPeaksDeck other;
    other.Init(1235);
    EXPECT_NE(other.GetSetUpList(), a.GetSetUpList());

    // Being static, ticks can be read by a lambda without captures, and each later assignment
    // changes what the deck's clock returns.
    static uint64_t ticks = 0;
    ZKTriPeaksDeck clocked([] { return ticks; });
    ticks = 77;
    clocked.Init(0);
    EXPECT_EQ(clocked.GetSeed(), 77) << "seed 0 takes the clock";
    const auto first = clocked.GetSetUpList();
    ticks = 78;
    clocked.Init(0);
    EXPECT_NE(clocked.GetSetUpList(), first);

    // A clock giving 0 under its mask: the deal still records a seed it can be replayed from.
    ticks = 0x100000u * 3;
    // The clock now gives 0x300000, whose low 20 bits are all zero. Seed 0 means "take the clock",
    // so a recorded 0 could not be replayed; the deck has to settle on another value.
    clocked.Init(0);
    ASSERT_NE(clocked.GetSeed(), 0);
    ZKTriPeaksDeck replay;
    replay.Init(clocked.GetSeed());
    EXPECT_EQ(replay.GetSetUpList(), clocked.GetSetUpList());
}

TEST(TriPeaksDeck, SuitsRunOutAtTheFifthCardAndDrawsStepBackOnlyAsFarAsDrawn)
{
    ZKTriPeaksDeck d;
    d.Init(9);
    std::vector<S> suits;
    for (int i = 0; i < 4; ++i)
    {
        ZKTriPeaksCardInfo c = Card(N::_7, S::Random);
        ASSERT_TRUE(d.AssignSuit(c));
        suits.push_back(c.Suit);
    }
    // The order of the suits depends on the seed, so they are sorted into the enum's order before
    // comparing.
    std::sort(suits.begin(), suits.end());
    EXPECT_EQ(suits, (std::vector<S>{S::Spade, S::Diamond, S::Heart, S::Clover}));
    ZKTriPeaksCardInfo fifth = Card(N::_7, S::Random);
    EXPECT_FALSE(d.AssignSuit(fifth));
    // Without a fixed number there is no set of four suits to choose from, so the call fails
    // although most cards are still free.
    ZKTriPeaksCardInfo random = Card(N::Random, S::Random);
    EXPECT_FALSE(d.AssignSuit(random));
    // A negative result marks the end of the set-up list.
    for (int32_t k = d.NextSetUpCard(); k >= 0; k = d.NextSetUpCard())
        EXPECT_NE(ZKTriPeaksDeck::NumberOf(k), N::_7) << "the set-up list skips taken cards";

    const int32_t first = d.DrawCard();
    d.DrawCard();
    // 52 - 2 = 50: neither the four sevens handed out nor the used-up set-up list shortens the
    // draw list.
    EXPECT_EQ(d.GetRemainCount(), 50);
    d.ReturnCards(3);
    EXPECT_EQ(d.GetRemainCount(), 50) << "three back after two draws: nothing";
    // Going back exactly as far as was drawn is allowed, and the same first card comes up again,
    // so returned cards keep their order.
    d.ReturnCards(2);
    EXPECT_EQ(d.DrawCard(), first);
}

TEST(TriPeaksDeck, AFixedNumberDrawsItsSuitFromTheSeed)
{
    ZKTriPeaksDeck d;
    d.Init(31);
    std::vector<S> suits;
    // Each number is asked for once, with all four of its suits still free. A rule that took the
    // first free suit would therefore give the same suit thirteen times, which the last check
    // rules out.
    for (int32_t n = 1; n <= 13; ++n)
    {
        ZKTriPeaksCardInfo c = Card(static_cast<N>(n), S::Random);
        ASSERT_TRUE(d.AssignSuit(c));
        suits.push_back(c.Suit);
    }
    EXPECT_EQ(d.GetDrawCount(), 104u + 13u) << "one draw per suit";
    EXPECT_NE(std::count(suits.begin(), suits.end(), suits.front()), 13) << "not always the first free suit";
}
