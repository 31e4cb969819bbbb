#include "ZKFallFixtureStages.h"
#include "ZKStageFixture.h"
#include "ZKTestPlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The fall keeps its sweep order and generator rows between runs while the
// board's fall layout holds. Two plays of one stage take the same holes and
// the same layout changes between falls: one generator keeps its layout, the
// other forgets it before every fall and lays it out afresh. A kept layout
// that missed a change moves, draws or generates differently.
namespace
{

enum class LayoutChange
{
    None,
    AddGenerator,
    RemoveGenerator,
    FlipSide,
    NormalLinks,
    CustomLinks,
    Scroll,
    Count
};

// Every cell falls from the one above, as the normal links do, but the bottom
// cell of column x takes its block from the right: that column's upper cells
// fall no more and its right neighbour's path runs through it.
std::vector<ZKBoardSetup::FallLink> SidewaysLinks(const ZKBoardModel& board, int x)
{
    std::vector<ZKBoardSetup::FallLink> links;
    const int h = board.GetHeight();
    for (int y = 0; y < h; ++y)
        for (int cx = 0; cx < board.GetWidth(); ++cx)
        {
            const bool bottom = y == h - 1;
            const bool sideways = bottom && cx == x;
            const ZKCellStart start = bottom && cx != x + 1 ? ZKCellStart::Start : ZKCellStart::None;
            links.push_back({cx, y, start, sideways ? ZKBoardDirection::Right : ZKBoardDirection::Top});
        }
    return links;
}

void Change(ZKTestPlay& play, LayoutChange change, int round)
{
    ZKBoardModel& board = play.board;
    const int x = round % board.GetWidth();
    switch (change)
    {
    case LayoutChange::AddGenerator:
        // A row the generation pass may not have visited before.
        board.SetGenerator(x, (round / 2) % board.GetHeight(), ZKCellGeneratorKind::Normal,
                           ZKGeneratorItem::None);
        break;
    case LayoutChange::RemoveGenerator:
        for (int y = 0; y < board.GetHeight(); ++y)
            if (board.GetGeneratorKind(x, y) != ZKCellGeneratorKind::None)
                board.SetGenerator(x, y, ZKCellGeneratorKind::None, ZKGeneratorItem::None);
        break;
    case LayoutChange::FlipSide:
        play.gen.SetNormalSide(!play.gen.IsNormalSide());
        play.gen.RebuildFallLinksForSide();
        if (!play.gen.IsNormalSide())
            for (int cx = 0; cx < board.GetWidth(); ++cx)
                board.SetGenerator(cx, board.GetHeight() - 1, ZKCellGeneratorKind::Reverse,
                                   ZKGeneratorItem::None);
        break;
    case LayoutChange::NormalLinks:
        play.gen.SetNormalSide(true);
        play.gen.RebuildFallLinksForSide();
        break;
    case LayoutChange::CustomLinks:
        if (board.GetWidth() > 1)
            play.gen.BuildCustomFallLinks(SidewaysLinks(board, x % (board.GetWidth() - 1)));
        break;
    case LayoutChange::Scroll:
        if (board.GetBottom() < board.GetHeight())
            board.ScrollRows(1);
        else
            board.ClampBottom();
        break;
    default:
        break;
    }
    play.gen.CollectGeneratorCells();
}

std::string Differences(const ZKBoardModel& kept, const ZKBoardModel& fresh)
{
    std::string out;
    for (size_t i = 0; i < kept.GetBlocks().size() && out.size() < 400; ++i)
    {
        const ZKBlock* a = kept.GetBlocks()[i];
        const ZKBlock* b = fresh.GetBlocks()[i];
        bool same = a->Color == b->Color && a->Type == b->Type && a->Uid == b->Uid &&
                    a->GetMoveStepCount() == b->GetMoveStepCount() && a->FillCount == b->FillCount &&
                    a->FirstFillOrder == b->FirstFillOrder;
        for (int s = 0; same && s < a->GetMoveStepCount(); ++s)
            same = a->GetMoveStep(s).From == b->GetMoveStep(s).From &&
                   a->GetMoveStep(s).To == b->GetMoveStep(s).To &&
                   a->GetMoveStep(s).Time == b->GetMoveStep(s).Time;
        if (!same)
            out += " " + a->Position.ToString();
    }
    for (size_t i = 0; i < kept.GetCells().size() && out.size() < 400; ++i)
        if (kept.GetCells()[i]->FillOrderMark != fresh.GetCells()[i]->FillOrderMark ||
            kept.GetCells()[i]->FillQueueCount != fresh.GetCells()[i]->FillQueueCount)
            out += " cell " + kept.GetCells()[i]->Position.ToString();
    return out;
}

// Counts in moved the falls that moved anything.
void PlayBoth(const ZKBoardSetup& setup, ZKStageMode mode, int32_t seed, const std::string& name, int& moved)
{
    ZKTestPlay kept(seed, mode);
    ZKTestPlay fresh(seed, mode);
    ASSERT_TRUE(kept.Fill(setup).ok() && fresh.Fill(setup).ok()) << name;
    kept.info.HasPlayStarted = fresh.info.HasPlayStarted = true;
    ZKRandom keptHoles, freshHoles;
    keptHoles.SetSeed(seed * 17 + 3);
    freshHoles.SetSeed(seed * 17 + 3);
    constexpr int Changes = static_cast<int>(LayoutChange::Count);
    for (int round = 0; round < 4 * Changes; ++round)
    {
        // Every other fall keeps the layout the last fall used.
        const auto change = round % 2 ? LayoutChange::None : static_cast<LayoutChange>((round / 2) % Changes);
        Change(kept, change, round);
        Change(fresh, change, round);
        ZKPunchHoles(kept.board, keptHoles);
        ZKPunchHoles(fresh.board, freshHoles);
        fresh.gen.Init(&fresh.board, &fresh.rng, &fresh.info);
        const bool keptMoved = kept.gen.StepDownAll();
        const bool freshMoved = fresh.gen.StepDownAll();
        ASSERT_EQ(keptMoved, freshMoved) << name << " round " << round;
        ASSERT_EQ(kept.rng.GetDrawCount(), fresh.rng.GetDrawCount()) << name << " round " << round;
        const std::string differences = Differences(kept.board, fresh.board);
        ASSERT_EQ(differences, "") << name << " round " << round;
        moved += keptMoved ? 1 : 0;
    }
}

} // namespace

TEST(FallLayoutKept, AKeptLayoutFallsAsAFreshOneThroughEveryLayoutChangeOnFixtureAndSampleStages)
{
    int moved = 0;
    const int stages = ForEachFallFixtureAndSampleStage(
        [&moved](const ZKBoardSetup& setup, ZKStageMode mode, int32_t seed, const std::string& name)
        { PlayBoth(setup, mode, seed, name, moved); });
    EXPECT_GT(stages, 0);
    // The falls did move blocks, so a stale layout had something to get wrong.
    EXPECT_GT(moved, 100);
}
