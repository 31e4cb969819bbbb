/*
 * Checks what happens when two specials, or a rainbow and some other block, are swapped onto each
 * other. Some tests call MergeSpecialPair or SwapRainbowWithBlock directly on the two cells;
 * others follow the whole swap, asking the finder about the pair, exchanging the blocks with
 * SwapBlocks and then calling RunSwapStep. Merges with a rainbow have a second phase, in which the
 * blocks of the taken colour become specials that wait in a pending count and go off in batches
 * during later block steps. The helpers build expected cells on a 7 x 7 board, the size of Board7.
 */
#include "ZKProcessTestSupport.h"

namespace
{
using T = ZKBlockType;
using Cells = std::set<std::pair<int, int>>;

const std::vector<std::string> Board7 = {
    "RRPYRGP", "PYRGPYR", "RGPYRGP", "PYRGPYR", "RGPYRGP", "PYRGPYR", "RGPYRGP",
};

Cells Square(int cx, int cy, int r, bool corners)
{
    Cells c;
    for (int x = cx - r; x <= cx + r; ++x)
        for (int y = cy - r; y <= cy + r; ++y)
        {
            // A corner is judged on the full square before clipping. Square(4, 3, 3, false) spans
            // x 1 to 7, so its right-hand corners are off the board anyway and only (1, 0) and (1,
            // 6) are left out, giving 40 cells.
            const bool corner = (x == cx - r || x == cx + r) && (y == cy - r || y == cy + r);
            if ((corners || !corner) && x >= 0 && y >= 0 && x < 7 && y < 7)
                c.insert({x, y});
        }
    return c;
}

Cells Rows(int y0, int y1)
{
    Cells c;
    for (int y = y0; y <= y1; ++y)
        for (int x = 0; x < 7; ++x)
            c.insert({x, y});
    return c;
}

Cells Columns(int x0, int x1)
{
    Cells c;
    for (int x = x0; x <= x1; ++x)
        for (int y = 0; y < 7; ++y)
            c.insert({x, y});
    return c;
}

Cells Union(Cells a, const Cells& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

// Board7 has 15 red cells, none of them at (3, 3) or (4, 3), so the two swapped cells have to be
// added to the set separately.
Cells Reds()
{
    Cells c;
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x)
            if (Board7[y][x] == 'R')
                c.insert({x, y});
    return c;
}

// The two pluses overlap in (3, 3) and (4, 3), so their union has eight cells, not ten.
const Cells PlusAtB = {{3, 3}, {4, 3}, {5, 3}, {4, 2}, {4, 4}};
const Cells PlusAtA = {{2, 3}, {3, 3}, {4, 3}, {3, 2}, {3, 4}};
} // namespace

// A at (3, 3) is swapped onto B at (4, 3); the merged effect happens at B.
TEST(ZKSpecialMerge, EachOfTheTenMergesChangesExactlyItsCells)
{
    // Here a stands at (3, 3) and b at (4, 3). The type in carried is what each shot in the air
    // must bring along; with no flights it is not looked at.
    struct Case
    {
        const char* name;
        T a;
        T b;
        Cells changed;
        size_t flights;
        ZKBlockType carried;
        bool turnsReds; // the red blocks become specials that go off later
    };
    const Cells reds = Union(Reds(), {{3, 3}, {4, 3}});
    // The areas follow from B at (4, 3): stripe + diamond takes rows 2 to 4 and columns 3 to 5, 21
    // + 21 - 9 = 33 cells. The double rainbow is written as a square around (3, 3) with its
    // corners, which is the whole board.
    const Case cases[] = {
        // Each wing goes off at its own cell with its own flight; three more from B.
        {"wing + wing", T::G_WingBomb, T::G_WingBomb, Union(PlusAtA, PlusAtB), 5, T::G_WingBomb, false},
        {"wing + stripe", T::G_WingBomb, T::G_StripeBomb_X, PlusAtB, 1, T::G_StripeBomb_X, false},
        {"wing + diamond", T::G_DiamondBomb, T::G_WingBomb, PlusAtB, 1, T::G_DiamondBomb, false},
        {"stripe + stripe", T::G_StripeBomb_X, T::G_StripeBomb_X, Union(Rows(3, 3), Columns(4, 4)), 0,
         T::None, false},
        {"stripe + diamond", T::G_StripeBomb_Y, T::G_DiamondBomb, Union(Rows(2, 4), Columns(3, 5)), 0,
         T::None, false},
        {"diamond + diamond", T::G_DiamondBomb, T::G_DiamondBomb, Square(4, 3, 3, false), 0, T::None, false},
        {"wing + rainbow", T::G_WingBomb, T::G_CandyRainbow, reds, 0, T::None, true},
        {"stripe + rainbow", T::G_CandyRainbow, T::G_StripeBomb_Y, reds, 0, T::None, true},
        {"rainbow + rainbow", T::G_CandyRainbow, T::G_CandyRainbow, Square(3, 3, 3, true), 0, T::None, false},
        {"diamond + rainbow", T::G_DiamondBomb, T::G_CandyRainbow, reds, 0, T::None, true},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Board7);
        // The partner of a rainbow is red, so red is the colour the rainbow takes and Reds() gives
        // the cells that turn.
        auto colorOf = [](T t) { return t == T::G_CandyRainbow ? ZKBlockColor::Gimmick : ZKBlockColor::Red; };
        play.Special(3, 3, c.a, colorOf(c.a));
        play.Special(4, 3, c.b, colorOf(c.b));
        const auto before = play.Snapshot();
        ASSERT_TRUE(play.Process.MergeSpecialPair({3, 3}, {4, 3})) << c.name;
        EXPECT_EQ(play.Changed(before), c.changed) << c.name;
        ASSERT_EQ(play.Process.GetLandingFlightCount(), c.flights) << c.name;
        for (const ZKBlockRecord* f : play.Process.GetLandingFlights())
            EXPECT_EQ(f->SourceType, c.carried) << c.name;
        EXPECT_TRUE(play.Process.GetSwapMadeMatch()) << c.name;
        EXPECT_EQ(play.Process.GetMergeCount(), 1) << c.name;
        if (c.turnsReds)
        {
            // The count is 15: the two merged blocks are not among the pending ones.
            EXPECT_EQ(play.Process.GetPendingRainbowSpecialCount(), Reds().size()) << c.name;
            for (auto [x, y] : Reds())
                EXPECT_TRUE(ZKBlock::IsBombType(play.Board.GetBlock(x, y)->Type)) << c.name;
            // The steps are driven by hand here, so the marks of the merge are cleared before the
            // next step.
            play.Process.ResetStepMarks();
            EXPECT_TRUE(play.Process.RunBlockStep()) << c.name;
            // With the default batch of ten, 5 of the 15 are left after the first step.
            EXPECT_EQ(play.Process.GetPendingRainbowSpecialCount(), Reds().size() - 10)
                << "ten go off per step";
            // Landing wing shots come first in a block step; the rest follow.
            for (int i = 0; i < 4 && play.Process.GetPendingRainbowSpecialCount() > 0; ++i)
                play.Process.RunBlockStep();
            EXPECT_EQ(play.Process.GetPendingRainbowSpecialCount(), 0u) << c.name;
        }
    }
}

TEST(ZKSpecialMerge, TheDoubleWingOptionAddsShots)
{
    struct Case
    {
        T a, b;
        size_t flights;
    };
    // Without the option these pairs send 5 shots and 1 shot, as in the table above; with it they
    // send 7 and 2.
    for (const Case& c : {Case{T::G_WingBomb, T::G_WingBomb, 7}, Case{T::G_WingBomb, T::G_StripeBomb_Y, 2}})
    {
        ZKProcessPlay play;
        play.Build(Board7);
        play.Info.HasWingBoost = true;
        play.Special(3, 3, c.a);
        play.Special(4, 3, c.b);
        ASSERT_TRUE(play.Process.MergeSpecialPair({3, 3}, {4, 3}));
        EXPECT_EQ(play.Process.GetLandingFlightCount(), c.flights);
    }
}

TEST(ZKSpecialMerge, ARainbowSwapThatRefusesItsColourCommitsNothing)
{
    ZKProcessPlay play;
    play.Build(Board7);
    ZKMissionTarget jam;
    jam.Init(10, ZKBlockColor::None, T::None, ZKBlockOverlay::None, ZKBlockCover::None, ZKCellFloor::Jam,
             false, false);
    play.Info.AddMissionTarget(jam);
    // The jam under the rainbow would reveal a swap that was only half refused, as it would have
    // spread to (4, 3).
    play.Board.GetCell(3, 3)->Floor = ZKCellFloor::Jam;
    play.Special(3, 3, T::G_CandyRainbow, ZKBlockColor::Gimmick);
    // A balloon carries the colour it matches as; an empty place is none.
    ZKBlock* balloon = play.Board.GetBlock(4, 3);
    // The colour the balloon matches as goes in as a plain number, the same value that
    // SetCarriedValue changes further down.
    balloon->Setup(ZKBlockColor::Gimmick, T::G_Balloon, ZKBlockOverlay::None, ZKBlockCover::None, 1, 0, 0,
                   ZKToInt(ZKBlockColor::Empty), 0, 0);
    const auto before = play.Snapshot();
    EXPECT_FALSE(play.Process.MergeSpecialPair({3, 3}, {4, 3})) << "a gimmick partner is no merge";
    EXPECT_FALSE(play.Process.SwapRainbowWithBlock({3, 3}, {4, 3}));
    EXPECT_EQ(play.Changed(before), Cells{});
    EXPECT_TRUE(play.Sink.GetQueue().empty()) << "no merge record is left unfilled";
    EXPECT_EQ(play.Board.GetCell(4, 3)->Floor, ZKCellFloor::None) << "no jam was spread";
    EXPECT_FALSE(play.Board.GetBlock(3, 3)->IsMatched);
    EXPECT_FALSE(balloon->IsMatched);
    EXPECT_FALSE(play.Process.GetSwapMadeMatch());

    // With a colour it goes ahead and takes every block of it.
    balloon->SetCarriedValue(ZKToInt(ZKBlockColor::Yellow));
    EXPECT_TRUE(play.Process.SwapRainbowWithBlock({3, 3}, {4, 3}));
    for (const ZKBlock* b : play.Board.GetBlocks())
        EXPECT_NE(b->Color, ZKBlockColor::Yellow);
}

TEST(ZKSpecialMerge, ARainbowSwappedWithAPlainBlockTakesThatColour)
{
    ZKProcessPlay play;
    play.Build(Board7);
    play.Special(3, 3, T::G_CandyRainbow, ZKBlockColor::Gimmick);
    ASSERT_EQ(play.Board.GetBlock(4, 3)->Color, ZKBlockColor::Purple);
    // A plain partner is refused as a merge and handled by SwapRainbowWithBlock instead, which
    // takes all the purple blocks as well as the rainbow itself.
    EXPECT_FALSE(play.Process.MergeSpecialPair({3, 3}, {4, 3}));
    EXPECT_TRUE(play.Process.SwapRainbowWithBlock({3, 3}, {4, 3}));
    for (const ZKBlock* b : play.Board.GetBlocks())
        EXPECT_NE(b->Color, ZKBlockColor::Purple);
    EXPECT_EQ(play.Board.GetBlock(3, 3)->Color, ZKBlockColor::Empty);
}

TEST(ZKSpecialMerge, SpecialsARainbowMergeMadeAllGoOffAfterTheBoardFalls)
{
    // Fifteen reds become wings; they go off a batch per step, and the board
    // falls between batches, so later ones no longer stand where they were made.
    ZKProcessPlay play;
    play.Build(Board7);
    play.Special(3, 3, T::G_WingBomb, ZKBlockColor::Red);
    play.Special(4, 3, T::G_CandyRainbow, ZKBlockColor::Gimmick);
    // The lambda copies the current settings and changes just the batch size, so the other values
    // stay as they were. At three a step, 15 wings need at least five batches.
    play.Process.SetSettings(
        [&]
        {
            ZKBlockProcessSettings s = play.Process.GetSettings();
            s.WillExecuteSpecialForCandyMergeBlockCount = 3;
            return s;
        }());
    ASSERT_TRUE(play.Process.MergeSpecialPair({3, 3}, {4, 3}));
    // Made wings are remembered by uid because the falls below move them away from the cells where
    // they were made.
    std::set<uint32_t> made;
    for (const ZKBlock* b : play.Board.GetBlocks())
        if (b->Type == T::G_WingBomb)
            made.insert(b->Uid);
    ASSERT_EQ(made.size(), Reds().size());
    ASSERT_EQ(play.Process.GetPendingRainbowSpecialCount(), made.size());
    play.Process.ResetStepMarks();
    // The loop ends when a block step has nothing left to do; the limit of 200 only keeps a fault
    // from running forever.
    for (int i = 0; i < 200; ++i)
    {
        play.Fall.StepDownAll();
        if (!play.Process.RunBlockStep())
            break;
    }
    EXPECT_EQ(play.Process.GetPendingRainbowSpecialCount(), 0u);
    for (const ZKBlock* b : play.Board.GetBlocks())
    {
        EXPECT_FALSE(b->IsRemoving) << "left taken at " << b->Position.x << ", " << b->Position.y;
        // A slot keeps its uid through falls and refills.
        EXPECT_FALSE(made.count(b->Uid) && b->Type == T::G_WingBomb)
            << "a made wing never went off, at " << b->Position.x << ", " << b->Position.y;
    }
}

// A rainbow at (3, 3) is dragged onto a partner carrying red at (4, 3); the
// input exchanges the two before the swap step, as for any rainbow swap.
TEST(ZKSpecialMerge, APartnerWithNoColourToLendIsNoRainbowPairAnywhere)
{
    // Both values are refused for different reasons in the data: Empty stands for no colour at
    // all, and Gimmick marks special blocks and is not a colour to match.
    for (const ZKBlockColor carried : {ZKBlockColor::Empty, ZKBlockColor::Gimmick})
    {
        ZKProcessPlay play;
        play.UseFinder = true;
        play.Build(Board7);
        play.Special(3, 3, T::G_CandyRainbow, ZKBlockColor::Gimmick);
        ZKBlock* balloon = play.Board.GetBlock(4, 3);
        balloon->Setup(ZKBlockColor::Gimmick, T::G_Balloon, ZKBlockOverlay::None, ZKBlockCover::None, 1, 0, 0,
                       ZKToInt(carried), 0, 0);
        // The input and the has-a-move check ask the finder; the swap step asks
        // the process: neither may take a pair the swap step would do nothing with.
        EXPECT_FALSE(play.Finder.IsSwapPairAny({3, 3}, {4, 3})) << ZKToInt(carried);
        EXPECT_FALSE(play.Finder.IsSwapPairAny({4, 3}, {3, 3})) << ZKToInt(carried);
        EXPECT_FALSE(play.Process.IsRainbowSwapPair({3, 3}, {4, 3})) << ZKToInt(carried);
        // The same balloon is accepted as soon as it carries red, so it is the missing colour and
        // not its type that rules it out.
        balloon->SetCarriedValue(ZKToInt(ZKBlockColor::Red));
        EXPECT_TRUE(play.Finder.IsSwapPairAny({3, 3}, {4, 3}));
        EXPECT_TRUE(play.Process.IsRainbowSwapPair({3, 3}, {4, 3}));
    }
}

TEST(ZKSpecialMerge, EveryPartnerOfARainbowComboIsARainbowSwap)
{
    struct Case
    {
        const char* name;
        T partner;
        size_t flights;  // the firecracker's shots
        size_t keyFlies; // the lock key goes to its box
    };
    const Case cases[] = {
        {"plain block", T::Normal, 0, 0},
        {"firecracker", T::G_Firecracker, 4, 0},
        {"lock key", T::G_LockKey, 0, 1},
        {"balloon", T::G_Balloon, 0, 0},
        {"jewel", T::G_Jewel, 0, 0},
        {"rainbow bomb match", T::G_RainbowBombMatch, 0, 0},
        {"line decreaser match", T::G_LineDecreaserMatch, 0, 0},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.UseFinder = true;
        play.Build(Board7);
        ZKBlock* box = nullptr;
        if (c.partner == T::G_LockKey)
        {
            // The box replaces the block at (0, 6) and starts with 2, so one delivered key must
            // leave it at 1. The lock boxes are refreshed after it is set up by hand. For the
            // other partners box stays null and the last check is skipped.
            box = play.Board.GetBlock(0, 6);
            box->Setup(ZKBlockColor::Gimmick, T::G_LockBox2x2, ZKBlockOverlay::None, ZKBlockCover::None, 1, 0,
                       0, 2, 0, 0);
            play.Board.RefreshLockBoxes();
        }
        play.Special(3, 3, T::G_CandyRainbow, ZKBlockColor::Gimmick);
        ZKBlock* partner = play.Board.GetBlock(4, 3);
        if (c.partner == T::Normal)
            play.Special(4, 3, T::Normal, ZKBlockColor::Red)->SetHp(0);
        else
            partner->Setup(ZKBlockColor::Gimmick, c.partner, ZKBlockOverlay::None, ZKBlockCover::None, 1, 0,
                           0, ZKToInt(ZKBlockColor::Red), 0, 0);
        // The pair must count as a rainbow swap and not as a merge, since the two take different
        // paths.
        EXPECT_TRUE(play.Finder.IsSwapPairAny({3, 3}, {4, 3})) << c.name;
        EXPECT_FALSE(play.Finder.IsMergePairAny({3, 3}, {4, 3})) << c.name;
        // The blocks are exchanged first, so the rainbow stands at (4, 3) when the swap step runs,
        // while the step is still given the cells in the order of the drag.
        ASSERT_TRUE(play.Board.SwapBlocks(3, 3, 4, 3));
        EXPECT_TRUE(play.Process.RunSwapStep({3, 3}, {4, 3}))
            << c.name << ": an accepted swap does something";
        EXPECT_TRUE(play.Process.GetSwapMadeMatch()) << c.name;
        for (const ZKBlock* b : play.Board.GetBlocks())
        {
            EXPECT_NE(b->Type, T::G_CandyRainbow) << c.name << ": the rainbow went off";
            EXPECT_FALSE(b->Type == T::Normal && b->Color == ZKBlockColor::Red)
                << c.name << ": red left at " << b->Position.x << ", " << b->Position.y;
        }
        // A shot may be waiting for launch or already in the air after the swap step, so both
        // counts are added.
        EXPECT_EQ(play.Process.GetQueuedFlightCount() + play.Process.GetLandingFlightCount(), c.flights)
            << c.name;
        EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::GimmickMoveLockKeyBlockToLockBox), c.keyFlies)
            << c.name;
        if (box)
        {
            EXPECT_EQ(box->Progress, 1) << "the box needs one key less";
        }
    }
}

TEST(ZKSpecialMerge, ARainbowSwappedWithAJokerThatCompletesALineOnlyMoves)
{
    // The joker at (3, 0) is dragged left onto the rainbow and completes
    // R R J; the other joker at (0, 2) is no business of the swap.
    ZKProcessPlay play;
    play.UseFinder = true;
    play.Build({"RRPGYP", "GPYSPY", "PYGPGS", "GSPGYG"});
    play.Special(2, 0, T::G_CandyRainbow, ZKBlockColor::Gimmick);
    play.Special(3, 0, T::Normal, ZKBlockColor::Joker)->SetHp(0);
    play.Special(0, 2, T::Normal, ZKBlockColor::Joker)->SetHp(0);
    const uint32_t rainbowUid = play.Board.GetBlock(2, 0)->Uid;
    // Neither pair rule accepts the joker, so the line it completes is what makes this swap a
    // valid one.
    EXPECT_FALSE(play.Finder.IsSwapPairAny({3, 0}, {2, 0}));
    EXPECT_FALSE(play.Finder.IsMergePairAny({3, 0}, {2, 0}));
    ASSERT_TRUE(play.Finder.CanSwap({3, 0}, {2, 0}));
    ASSERT_TRUE(play.Board.SwapBlocks(3, 0, 2, 0));
    EXPECT_TRUE(play.Process.RunSwapStep({3, 0}, {2, 0}));
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(play.Board.GetBlock(x, 0)->Color, ZKBlockColor::Empty) << "the line matched, x " << x;
    // After the exchange the joker stands at (2, 0) and is cleared with the two reds, while the
    // rainbow sits at (3, 0). The uid shows it is the same block and not a new rainbow.
    EXPECT_EQ(play.Board.GetBlock(3, 0)->Uid, rainbowUid) << "the rainbow only moved";
    EXPECT_EQ(play.Board.GetBlock(3, 0)->Type, T::G_CandyRainbow);
    // Had the rainbow taken the joker as its colour, this second joker would be gone too.
    EXPECT_EQ(play.Board.GetBlock(0, 2)->Color, ZKBlockColor::Joker);
}
