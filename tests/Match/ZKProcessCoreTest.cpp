/*
 * Drives the block process on small boards built from letter rows and checks how it removes
 * blocks, lays jam, bounds the play area, draws random numbers and gives records back. Each case
 * builds its own ZKProcessPlay, so board, mission info, random source and render sink start
 * afresh. A test sets up the blocks by hand, calls the process, then reads the result from the
 * board, the sink or the draw count.
 */
#include "ZKProcessTestSupport.h"

#include "ZKBlockRecord.h"

namespace
{
using T = ZKBlockType;
using Cells = std::set<std::pair<int, int>>;

// No two neighbours share a letter, so nothing matches here until a test changes a block.
const std::vector<std::string> Plain5 = {
    "RGPYR", "GPYRG", "PYRGP", "YRGPY", "RGPYR",
};
} // namespace

TEST(ZKProcessCore, DestroyBlockAnswersByLayerAndType)
{
    struct Row
    {
        const char* name;
        T type;
        ZKBlockCover cover;
        int thirdHp;
        ZKBlockOverlay overlay;
        int subHp;
        int hp;
        // What DestroyBlock returns, which is not whether the block went away: both cement rows
        // answer true while the block stays.
        bool answer;
        bool removed;
    };
    const Row rows[] = {
        {"plain block", T::Normal, ZKBlockCover::None, 0, ZKBlockOverlay::None, 0, 0, true, true},
        {"cement with HP left protects", T::Normal, ZKBlockCover::Cement, 1, ZKBlockOverlay::None, 0, 0, true,
         false},
        {"used-up cement only comes off", T::Normal, ZKBlockCover::Cement, 0, ZKBlockOverlay::None, 0, 0,
         true, false},
        {"jelly with HP left protects", T::Normal, ZKBlockCover::None, 0, ZKBlockOverlay::Jelly, 1, 0, true,
         false},
        {"bee dies with its overlay", T::G_Bee, ZKBlockCover::None, 0, ZKBlockOverlay::Jelly, 0, 1, true,
         true},
        {"candy bomb ext is never destroyed", T::CandyBombExt, ZKBlockCover::None, 0, ZKBlockOverlay::None, 0,
         0, false, false},
        {"gimmick with HP left stays", T::G_Brick, ZKBlockCover::None, 0, ZKBlockOverlay::None, 0, 2, false,
         false},
        {"gimmick at 0 HP goes", T::G_Brick, ZKBlockCover::None, 0, ZKBlockOverlay::None, 0, 0, true, true},
    };
    for (const Row& row : rows)
    {
        ZKProcessPlay play;
        play.Build(Plain5);
        ZKBlock* b = play.Board.GetBlock(2, 2);
        // Setup takes the HP of the block, then of the overlay, then of the cover, the reverse of
        // their order in Row. All three are ints, so swapping them would still compile.
        b->Setup(ZKBlockColor::Red, row.type, row.overlay, row.cover, row.hp, row.subHp, row.thirdHp, 0, 0,
                 0);
        EXPECT_EQ(play.Process.DestroyBlock(b, 0.0f), row.answer) << row.name;
        EXPECT_EQ(b->Color == ZKBlockColor::Empty, row.removed) << row.name;
        // Just the used-up cement row gets here. Its cover is on before the call, so this shows
        // that the call took it off, while the check above shows that the block under it stayed.
        if (row.cover != ZKBlockCover::None && row.thirdHp == 0)
        {
            EXPECT_FALSE(b->HasCover()) << row.name;
        }
    }
}

TEST(ZKProcessCore, RemovingAPartOfATwoByTwoRemovesAllFourCells)
{
    ZKProcessPlay play;
    play.Build(Plain5);
    ZKBlock* head = play.Board.GetBlock(1, 1);
    head->Setup(ZKBlockColor::Gimmick, T::G_CookieBox2x2, ZKBlockOverlay::None, ZKBlockCover::None, 0, 0, 0,
                0, 0, 0);
    // The group is tied both ways: each part stores the head's Uid as its owner, and the head
    // lists each part's Uid. The removal below starts at the part on (2, 2), not at the head, and
    // must still empty all four cells.
    for (ZKGridPoint p : {ZKGridPoint{2, 1}, ZKGridPoint{1, 2}, ZKGridPoint{2, 2}})
    {
        ZKBlock* part = play.Board.GetBlock(p);
        part->Setup(ZKBlockColor::Gimmick, T::G_CookieBox2x2, ZKBlockOverlay::None, ZKBlockCover::None, 0, 0,
                    0, 0, 0, 0);
        part->OwnerUid = head->Uid;
        head->AddLinkedId(part->Uid);
    }
    EXPECT_TRUE(play.Process.RemoveFromBoard(play.Board.GetBlock(2, 2)));
    EXPECT_EQ(EmptyCells(play.Board), (Cells{{1, 1}, {2, 1}, {1, 2}, {2, 2}}));
}

TEST(ZKProcessCore, JamSpreadsOnlyWhileItsMissionIsOpen)
{
    struct Row
    {
        const char* name;
        bool mission;
        bool finish;
        bool covered;
        ZKCellFloor floor;
        bool laid;
    };
    // Each row after the first changes one condition of the open case, so a failing row names the
    // condition that broke.
    const Row rows[] = {
        {"open mission, plain block", true, false, false, ZKCellFloor::None, true},
        {"no jam mission", false, false, false, ZKCellFloor::None, false},
        {"finish phase", true, true, false, ZKCellFloor::None, false},
        {"covered block", true, false, true, ZKCellFloor::None, false},
        {"cell with a floor", true, false, false, ZKCellFloor::Ice, false},
    };
    for (const Row& row : rows)
    {
        ZKProcessPlay play;
        play.Build(Plain5);
        if (row.mission)
        {
            // The target asks for 10 and nothing has been counted yet, so the mission is still
            // open when the jam is laid.
            ZKMissionTarget t;
            t.Init(10, ZKBlockColor::None, T::None, ZKBlockOverlay::None, ZKBlockCover::None,
                   ZKCellFloor::Jam, false, false);
            play.Info.AddMissionTarget(t);
        }
        play.Info.IsFinishTime = row.finish;
        if (row.covered)
            play.Board.GetBlock(1, 1)->Setup(ZKBlockColor::Red, T::Normal, ZKBlockOverlay::None,
                                             ZKBlockCover::Cement, 0, 0, 1, 0, 0, 0);
        play.Board.GetCell(1, 1)->Floor = row.floor;
        EXPECT_EQ(play.Process.MakeJam({1, 1}, 0.0f), row.laid) << row.name;
        EXPECT_EQ(play.Board.GetCell(1, 1)->Floor == ZKCellFloor::Jam, row.laid) << row.name;
        // The board and the view must agree: a laid jam queues one record, a refused one queues
        // none.
        EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::MakeCellJam), row.laid ? 1u : 0u) << row.name;
    }
}

TEST(ZKProcessCore, PlayAreaIsTheOwnHalfOnlyWhenAskedInPvp)
{
    ZKProcessPlay play;
    play.Build({"RGPYRG", "GPYRGP", "PYRGPY", "YRGPYR"});
    play.Info.StageMode = ZKStageMode::Pvp;
    // The Me actor plays the lower half.
    ZKActor* me = play.Actors.GetCurrentActor();
    // The actor's area is columns 0 to 6 and rows 2 to 4, the ends excluded. Row 3 is therefore
    // its own and row 0 is not, though both lie on the board.
    me->SetupPlay(100, true, 0, 6, 2, 4);
    EXPECT_FALSE(play.Process.IsInPlayArea(1, 0, true)) << "the opponent's half";
    EXPECT_TRUE(play.Process.IsInPlayArea(1, 3, true));
    EXPECT_TRUE(play.Process.IsInPlayArea(1, 0, false)) << "lines and flights cover the whole window";
}

TEST(ZKProcessCore, FinishCandidatesDrawExactly360Numbers)
{
    for (const bool empty : {false, true})
    {
        ZKProcessPlay play;
        play.Build(empty ? std::vector<std::string>{"..", ".."} : std::vector<std::string>{"R.", ".."});
        // Taken after Build and subtracted below, so that draws made while building the board
        // don't count.
        const uint64_t before = play.Rng.GetDrawCount();
        play.Process.CollectFinishCandidates();
        // The number of draws is part of the behaviour. Skipping them for a list of one, where
        // order can't matter, would shift every number drawn later from the same source.
        EXPECT_EQ(play.Rng.GetDrawCount() - before, empty ? 0u : 360u) << "a list of one entry draws all 360";
        EXPECT_EQ(play.Process.GetFinishCandidates().size(), empty ? 0u : 1u);
    }
}

TEST(ZKProcessCore, EveryStepListAndSnapshotGoesBackWhenTheRecordsAreCleared)
{
    ZKProcessPlay play;
    play.Build(Plain5);
    play.Special(2, 2, T::G_StripeBomb_X);
    // The baseline for the last check. The count may end above it, so that check asks for no fewer
    // records rather than for the same number.
    const int32_t pool = ZKBlockRecord::GetPoolCount();
    EXPECT_TRUE(play.Process.HitCell(play.Board.GetBlock(2, 2), 0.0f, false, 0));
    play.Process.FinishStep();
    // Without this the zero after Clear would prove nothing, since a step that handed out no lists
    // or records would pass as well.
    EXPECT_GT(play.Sink.GetOutstandingCount(), 0u);
    play.Sink.Clear();
    EXPECT_EQ(play.Sink.GetOutstandingCount(), 0u);
    EXPECT_GE(ZKBlockRecord::GetPoolCount(), pool) << "no snapshot is lost by the process";
}
