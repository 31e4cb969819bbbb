#include "ZKBoardTestSupport.h"
#include "ZKFallFixtureStages.h"
#include "ZKStageFixture.h"
#include "ZKTestPlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The board resets the move states of the blocks listed as carrying one, not
// of every block. Two plays of one stage take the same holes and the same
// writes of move states between falls (the turn marker, move steps as the
// turn-end steps and the broomstick add them, fill marks, a block placed on
// two cells, a preview put back); before every fall one of them clears every
// grid block by hand, as the full reset did. A writer that does not list its
// block leaves a state the listed reset keeps, and the plays part.
namespace
{

std::string MoveState(const ZKBlock& b)
{
    std::string s = std::to_string(b.LastMoveStep) + "," + std::to_string(b.LastCheckStep) + "," +
                    std::to_string(b.FirstFillOrder) + "," + std::to_string(b.FillCount) + "," +
                    std::to_string(b.LeaveStep) + "," + b.PendingTarget.ToString() + ",";
    for (bool flag : {b.IsFalling, b.IsSliding, b.HasLeftCell, b.IsFillMarked, b.IsSlideMarked,
                      static_cast<bool>(b.TurnMarker)})
        s += flag ? '1' : '0';
    for (const ZKBlockMoveStep& m : b.MoveSteps)
        s += " " + std::to_string(m.Time) + ":" + m.From.ToString() + ">" + m.To.ToString() + "/" +
             std::to_string(m.WaitCount) + (m.IsSlide ? "s" : "") + (m.IsPortal ? "p" : "");
    return s;
}

std::string Differences(const ZKBoardModel& listed, const ZKBoardModel& full,
                        const std::vector<const ZKBlock*>& listedAside,
                        const std::vector<const ZKBlock*>& fullAside)
{
    std::string out;
    for (size_t i = 0; i < listed.GetBlocks().size() && out.size() < 400; ++i)
    {
        const ZKBlock* a = listed.GetBlocks()[i];
        const ZKBlock* b = full.GetBlocks()[i];
        if (a->Color != b->Color || a->Type != b->Type || a->Uid != b->Uid || MoveState(*a) != MoveState(*b))
            out += " " + a->Position.ToString() + " [" + MoveState(*a) + "] [" + MoveState(*b) + "]";
    }
    for (size_t i = 0; i < listedAside.size() && out.size() < 400; ++i)
        if (MoveState(*listedAside[i]) != MoveState(*fullAside[i]))
            out += " off the grid " + std::to_string(i);
    for (size_t i = 0; i < listed.GetCells().size() && out.size() < 400; ++i)
        if (listed.GetCells()[i]->FillOrderMark != full.GetCells()[i]->FillOrderMark ||
            listed.GetCells()[i]->FillQueueCount != full.GetCells()[i]->FillQueueCount)
            out += " cell " + listed.GetCells()[i]->Position.ToString();
    return out;
}

// The writes other steps make between falls, the same on both plays. A block
// put on two cells leaves the one it covered off the grid (kept in aside)
// until a later round puts it back.
void WriteStates(ZKTestPlay& play, int round, ZKRandom& pick, std::vector<const ZKBlock*>& aside)
{
    ZKBoardModel& board = play.board;
    const int w = board.GetWidth();
    const int h = board.GetBottom();
    auto any = [&]() { return board.GetBlock(pick.Range(0, w), pick.Range(0, h)); };
    switch (round % 6)
    {
    case 0:
        for (int i = 0; i < 3; ++i)
            if (ZKBlock* b = any())
                b->TurnMarker = true;
        break;
    case 1:
        if (ZKBlock* b = any())
            b->AddMoveStep(0, {b->Position.x, b->Position.y + 1}, b->Position, ZKBoardDirection::Bottom,
                           ZKBoardDirection::Bottom, false, -1, 0, false, false, ZKPipeRole::None);
        break;
    case 2:
        if (ZKBlock* b = any())
            b->MarkFillOrder(round);
        if (ZKBlock* b = any())
            b->SetFillMark();
        break;
    case 3:
    {
        // A marked block placed over its neighbour: on two cells for a while.
        ZKBlock* over = board.GetBlock(0, 0);
        ZKBlock* covered = board.GetBlock(1, 0);
        if (over && covered && w > 1)
        {
            over->TurnMarker = true;
            covered->AddMoveStep(0, {1, 0}, {1, 0}, ZKBoardDirection::Top, ZKBoardDirection::Top, false, -1,
                                 0, false, false, ZKPipeRole::None);
            board.SetBlock(1, 0, over);
            aside.push_back(covered);
        }
        break;
    }
    case 4:
        // The covered block comes back where it was, with what it carried.
        if (!aside.empty())
        {
            board.SetBlock(1, 0, const_cast<ZKBlock*>(aside.back()));
        }
        break;
    default:
        // A preview falls and is put back: its blocks return in the saved order.
        play.gen.BeginPreview();
        play.gen.StepDownPreview();
        play.gen.EndPreview();
        break;
    }
}

void ClearEveryBlock(ZKBoardModel& board)
{
    for (ZKBlock* b : board.GetBlocks())
        b->ClearMoveState();
}

// Counts in moved the falls that moved anything.
void PlayBoth(const ZKBoardSetup& setup, ZKStageMode mode, int32_t seed, const std::string& name, int& moved)
{
    ZKTestPlay listed(seed, mode);
    ZKTestPlay full(seed, mode);
    ASSERT_TRUE(listed.Fill(setup).ok() && full.Fill(setup).ok()) << name;
    listed.info.HasPlayStarted = full.info.HasPlayStarted = true;
    ZKRandom listedHoles, fullHoles, listedPick, fullPick;
    listedHoles.SetSeed(seed * 17 + 3);
    fullHoles.SetSeed(seed * 17 + 3);
    listedPick.SetSeed(seed * 5 + 1);
    fullPick.SetSeed(seed * 5 + 1);
    std::vector<const ZKBlock*> listedAside, fullAside;
    for (int round = 0; round < 24; ++round)
    {
        WriteStates(listed, round, listedPick, listedAside);
        WriteStates(full, round, fullPick, fullAside);
        if (round % 3 != 2) // some falls find nothing to fill
        {
            ZKPunchHoles(listed.board, listedHoles);
            ZKPunchHoles(full.board, fullHoles);
        }
        ClearEveryBlock(full.board);
        const bool listedMoved = listed.gen.StepDownAll();
        const bool fullMoved = full.gen.StepDownAll();
        ASSERT_EQ(listedMoved, fullMoved) << name << " round " << round;
        ASSERT_EQ(listed.rng.GetDrawCount(), full.rng.GetDrawCount()) << name << " round " << round;
        ASSERT_EQ(Differences(listed.board, full.board, listedAside, fullAside), "")
            << name << " round " << round;
        moved += listedMoved ? 1 : 0;
    }
}

} // namespace

TEST(MoveStatesListed, TheListedResetLeavesTheStatesOfAFullResetFallByFallOnFixtureAndSampleStages)
{
    int moved = 0;
    const int stages = ForEachFallFixtureAndSampleStage(
        [&moved](const ZKBoardSetup& setup, ZKStageMode mode, int32_t seed, const std::string& name)
        {
            PlayBoth(setup, mode, seed, name, moved);
            // Without generators the holes at the top stay: cells the fall
            // visits and cannot fill, whose blocks keep a visit until reset.
            ZKBoardSetup unfed = setup;
            unfed.Generators.clear();
            PlayBoth(unfed, mode, seed + 1, name + " without generators", moved);
        });
    EXPECT_GT(stages, 0);
    EXPECT_GT(moved, 50);
}

// A listed block that no longer stands at its cell makes the reset visit
// every grid block; the block off the grid keeps its state, as it did when
// the reset visited the grid alone.
TEST(MoveStatesListed, ABlockOffTheGridKeepsItsStateAndTheGridIsCleared)
{
    ZKBoardModel board;
    SetUpBoard(board, 3, 3);
    ZKBlock* over = board.GetBlock(0, 0);
    ZKBlock* covered = board.GetBlock(1, 0);
    board.ResetMoveStates();
    covered->TurnMarker = true;
    over->LastCheckStep = 3;
    // Placed on a second cell it is listed as it comes, and stands at one of them.
    board.SetBlock(1, 0, over);
    board.ResetMoveStates();
    EXPECT_TRUE(covered->TurnMarker);
    EXPECT_EQ(over->LastCheckStep, -1);
    for (const ZKBlock* b : board.GetBlocks())
        EXPECT_FALSE(b->HasMoveState()) << b->Position.ToString();
    // Put back, it is listed as it comes: the next reset clears it.
    board.SetBlock(1, 0, covered);
    board.ResetMoveStates();
    EXPECT_FALSE(covered->TurnMarker);
}
