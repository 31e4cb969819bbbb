#include "ZKBoardTextFixture.h"
#include "ZKStageFixture.h"
#include "ZKTestPlay.h"

#include "ZKGoldenFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace
{

// The board, its checksum, the draws so far and the move steps recorded.
void Record(std::ostream& out, const std::string& title, const ZKBoardModel& board, const ZKRandom& rng)
{
    auto crc = board.ComputeChecksum();
    int steps = 0;
    for (const ZKBlock* b : board.GetBlocks())
        steps += b->GetMoveStepCount();
    char hex[16];
    std::snprintf(hex, sizeof hex, "%08x", crc.ok() ? *crc : 0u);
    out << title << " crc=" << hex << " draws=" << rng.GetDrawCount() << " steps=" << steps << "\n";
    for (const std::string& row : DumpBoard(board))
        out << row << "\n";
}

// Holes punched by refill k (a row, a column, a square, a lattice).
bool IsPunched(int k, int x, int y)
{
    switch (k)
    {
    case 1:
        return y == 4;
    case 2:
        return x == 2;
    case 3:
        return x >= 3 && x < 6 && y >= 3 && y < 6;
    default:
        return (x + y) % 4 == 0;
    }
}

std::string Play(const char* stage, int32_t seed)
{
    const ZKBoardSetup setup = zkstage::Load(stage);
    ZKTestPlay play(seed);
    ZKBoardModel& board = play.board;
    const ZKRandom& rng = play.rng;
    std::ostringstream out;
    out << "stage " << stage << " seed " << seed << "\n";
    if (!play.Fill(setup).ok())
        return "build failed";
    Record(out, "fill", board, rng);
    play.info.HasPlayStarted = true;
    for (int k = 1; k <= 4; ++k)
    {
        for (ZKBlock* b : board.GetBlocks())
        {
            if (IsPunched(k, b->Position.x, b->Position.y) && b->IsMovable())
                b->Reset();
            b->SetMatchCheck(b->Color == ZKBlockColor::Empty);
        }
        play.gen.StepDownAll();
        Record(out, "refill " + std::to_string(k), board, rng);
    }
    return out.str();
}

} // namespace

// A first fill and four refills from fixed seeds. A change that alters this
// file changes every board the game deals: make it only on purpose and say
// so in the commit (ZK_UPDATE_GOLDEN=1 rewrites it).
TEST(BoardFillGolden, FirstFillAndRefillsFromAFixedSeed)
{
    const std::string path = ZKGoldenFile::PathOf("board-fill-refill.txt");
    const std::string got = Play("classic-9x9.stage", 12345) + Play("bricks-and-portal.stage", 777);
    if (ZKGoldenFile::RewriteIfAsked(path, got))
        GTEST_SKIP() << "rewrote " << path;
    const std::optional<std::string> want = ZKGoldenFile::Read(path);
    ASSERT_TRUE(want) << path;
    EXPECT_EQ(got, *want);
    EXPECT_EQ(Play("classic-9x9.stage", 12345), Play("classic-9x9.stage", 12345));
}
