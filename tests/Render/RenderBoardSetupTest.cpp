// The board set-up, at once and over frames, and the cover layers drawn at
// the corner points between cells.

#include "ZKBoardTestSupport.h"
#include "ZKRenderFrameScript.h"

#include <gtest/gtest.h>

using namespace ZKRenderTest;

namespace
{
class RenderBoardSetup : public FrameScript
{
protected:
    // Rows of letters: R a red block, B a brick, C cement under a red
    // block, M a mushroom, K a cuckoo with one hit taken, k one with more
    // hit points left, . an empty cell.
    void Draw(const std::vector<std::string>& rows)
    {
        const int h = static_cast<int>(rows.size());
        const int w = static_cast<int>(rows[0].size());
        SetUpBoard(Board, w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
                ZKBlock* b = nullptr;
                switch (c)
                {
                case 'B':
                    b = Put(Board, x, y, ZKBlockColor::Gimmick, ZKBlockType::G_Brick, 1);
                    break;
                case 'M':
                    b = Put(Board, x, y, ZKBlockColor::Gimmick, ZKBlockType::G_Mushroom, 1);
                    break;
                case 'K':
                case 'k':
                    b = Put(Board, x, y, ZKBlockColor::Gimmick, ZKBlockType::G_Cuckoo, c == 'K' ? 1 : 3);
                    b->HitCount = 2;
                    break;
                case 'C':
                    b = Put(Board, x, y, ZKBlockColor::Red);
                    b->Cover = ZKBlockCover::Cement;
                    break;
                case '.':
                    break;
                default:
                    Put(Board, x, y, ZKBlockColor::Red);
                }
            }
        View.Columns = w;
        View.Rows = h;
        StartManager();
    }
    // What every block shows after a set-up, and every cover holder.
    std::vector<std::string> Snapshot() const
    {
        std::vector<std::string> out;
        for (const auto& b : Blocks.Blocks)
            out.push_back(std::to_string(b->Uid) + "@" + std::to_string(b->Grid.x) + "," +
                          std::to_string(b->Grid.y) + " v" + std::to_string(b->Visible) + " s" +
                          std::to_string(static_cast<int>(b->State)) + " h" + std::to_string(b->HitCount) +
                          " " + b->Background);
        for (const auto& [key, sprite] : View.Covers)
            out.push_back(std::to_string(std::get<0>(key)) + "," + std::to_string(std::get<1>(key)) + "/" +
                          std::to_string(std::get<2>(key)) + "=" + sprite);
        return out;
    }
};

TEST_F(RenderBoardSetup, BrickCornersNameTheCellsWithoutBricks)
{
    Draw({"RRR", "RBB", "RBB"});
    Manager.BuildBoardRenderBlocks();
    struct Case
    {
        int x, y;
        const char* sprite;
    } cases[] = {
        {0, 0, "hidden"},       // no brick on any of its four cells
        {2, 2, "Brick_All"},    // bricks on all four
        {1, 1, "Brick_RTLTLB"}, // a brick only on its right-bottom cell
        {2, 1, "Brick_LTRT"},   // bricks below it only
    };
    for (const Case& c : cases)
        EXPECT_EQ(View.At(c.x, c.y, ZKCoverLayer::Brick), c.sprite) << c.x << "," << c.y;
}

TEST_F(RenderBoardSetup, CementNextToOpenCellsUsesTheSecondSpriteFamily)
{
    Draw({"..R", ".CC", "RCC"});
    Manager.BuildBoardRenderBlocks();
    EXPECT_EQ(Manager.CountOpenCorners(1, 1), 3);
    EXPECT_EQ(View.At(1, 1, ZKCoverLayer::Cement), "Cement2_RTLTLB");
    EXPECT_EQ(Manager.CountOpenCorners(2, 2), 0);
    EXPECT_EQ(View.At(2, 2, ZKCoverLayer::Cement), "Cement_All");
}

TEST_F(RenderBoardSetup, AMushroomWithoutALinkedNeighbourHasNoBackground)
{
    Draw({"MRM", "MRR"});
    Manager.BuildBoardRenderBlocks();
    EXPECT_EQ(Blocks.Find(Board.GetBlock(2, 0)->Uid)->Background, "");
    EXPECT_EQ(Blocks.Find(Board.GetBlock(0, 0)->Uid)->Background, "G_MushroomBG_1D");
}

TEST_F(RenderBoardSetup, TheRoutineAppliesFiveBlocksAFrameThenOneCoverLayerAFrame)
{
    Draw({"RRRR", "RRRR", "RRRR"});
    Manager.StartBoardSetupRoutine();
    std::vector<int> made;
    int frames = 0;
    while (!Manager.StepBoardSetup() && frames < 50)
    {
        made.push_back(Blocks.GetCount());
        ++frames;
    }
    // 5, 5 and 2 blocks, one frame more, then five layers (the last ends it).
    const std::vector<int> expected{5, 10, 12, 12, 12, 12, 12, 12};
    EXPECT_EQ(made, expected);
    EXPECT_FALSE(Manager.IsBoardSetupRunning());
}

// Both forms of the set-up leave the board looking the same, hit cuckoos
// included: one about to come out shows, one with more to take idles hit.
TEST_F(RenderBoardSetup, AtOnceAndOverFramesLookTheSame)
{
    Draw({"KkBR", "CCMM", "RBB."});
    Manager.BuildBoardRenderBlocks();
    const std::vector<std::string> atOnce = Snapshot();
    EXPECT_EQ(Blocks.Find(Board.GetBlock(0, 0)->Uid)->State, ZKRenderBlockStateId::GimmickShow);
    EXPECT_EQ(Blocks.Find(Board.GetBlock(1, 0)->Uid)->State, ZKRenderBlockStateId::GimmickHit);
    View.Covers.clear();
    Manager.StartBoardSetupRoutine();
    for (int i = 0; i < 50 && !Manager.StepBoardSetup(); ++i)
    {
    }
    EXPECT_EQ(Snapshot(), atOnce);
}

TEST_F(RenderBoardSetup, DisabledPresentationBuildsNothingAtOnce)
{
    Draw({"RR"});
    Manager.RenderDisabled = true;
    Manager.BuildBoardRenderBlocks();
    EXPECT_EQ(Blocks.GetCount(), 0);
    Manager.RenderDisabled = false;
}
} // namespace
