// Each shipped TriPeaks stage played the same way every time: its deal from
// its seed, the searched plan of choices, and after every move the commands
// it recorded and a digest of the whole board. A change to the rules or the
// deal that alters a stream rewrites tests/golden/tripeaks/ on purpose
// (ZK_UPDATE_GOLDEN=1) and says so in its commit.

#include "ZKGoldenFile.h"
#include "ZKSampleTableReader.h"
#include "ZKTriPeaksBoardDigest.h"
#include "ZKTriPeaksComboBoard.h"
#include "ZKTriPeaksData.h"
#include "ZKTriPeaksSolver.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace
{
std::string Hex(uint64_t v)
{
    char b[17];
    std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(v));
    return b;
}

// The stream of one play of the stage along the plan.
std::string Stream(const ZKTriPeaksStageData& stage, const ZKTriPeaksBoardValues& values,
                   const std::vector<ZKTriPeaksChoice>& plan)
{
    ZKTriPeaksComboBoard board;
    board.SetUp(1.0f, stage, values, false);
    board.SetListener(nullptr, values.MaxComboCount);
    std::string out = "stage " + std::to_string(stage.UID) + " seed " + std::to_string(board.GetSeed()) +
                      " deal " + Hex(ZKTriPeaksBoardDigest::Hash(ZKTriPeaksBoardDigest::Text(board))) + "\n";
    std::vector<ZKTriPeaksChoice> moves = {ZKTriPeaksChoice::Slot()};
    moves.insert(moves.end(), plan.begin(), plan.end());
    for (size_t n = 0; n < moves.size(); ++n)
    {
        const int32_t from = board.GetCommands().GetCount();
        const ZKTriPeaksChoice& c = moves[n];
        const bool done = c.kind == ZKTriPeaksChoice::Kind::Board ? board.PlayBoardCard(board.GetBoardCard(c.cardIndex))
                                                                  : board.PopSlotCard();
        out += std::to_string(n) + " " + c.ToString() + (done ? "" : " refused") + " |";
        for (int32_t i = from; i < board.GetCommands().GetCount(); ++i)
        {
            const ZKTriPeaksCommand* r = board.GetCommands().Get(i);
            out += " " + std::string(ZKTriPeaksCommandName(r->type)) + "(" + std::to_string(r->value) + "," +
                   std::to_string(r->valueExt) + ")";
        }
        out += " | " + Hex(ZKTriPeaksBoardDigest::Hash(ZKTriPeaksBoardDigest::Text(board))) + "\n";
    }
    out += board.IsCleared() ? "cleared" : "not cleared";
    out += " gold " + std::to_string(board.GetGold()) + " deck " + std::to_string(board.GetDeckRemainCount()) + "\n";
    return out;
}
} // namespace

TEST(TriPeaksGoldenPlay, EachSampleStagePlaysItsRecordedStream)
{
    auto stages = ZKReadSampleTable<ZKTriPeaksStageCategory>("TagRoot_TriPeaksStageCategory.txt");
    ASSERT_TRUE(stages);
    const ZKTriPeaksBoardValues values = ZKTriPeaksBoardValues::From(*stages);
    for (const auto& [uid, stage] : stages->Datas)
    {
        ZKTriPeaksComboBoard board;
        board.SetUp(1.0f, *stage, values, false);
        board.PopSlotCard();
        const auto solved = ZKTriPeaksSolver::Solve(board);
        ASSERT_TRUE(solved.cleared) << uid;
        const std::string got = Stream(*stage, values, solved.plan);
        EXPECT_EQ(got, Stream(*stage, values, solved.plan)) << uid << ": one deal, one stream";
        EXPECT_NE(got.find("\ncleared"), std::string::npos) << uid;

        const std::string path = ZKGoldenFile::PathOf("tripeaks/stage-" + std::to_string(uid) + ".txt");
        if (ZKGoldenFile::RewriteIfAsked(path, got))
            continue;
        const auto want = ZKGoldenFile::Read(path);
        ASSERT_TRUE(want) << path << " is missing (ZK_UPDATE_GOLDEN=1 writes it)";
        const auto a = ZKGoldenFile::Lines(*want), b = ZKGoldenFile::Lines(got);
        for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            ASSERT_EQ(b[i], a[i]) << path << " line " << i + 1 << ": the first move that plays differently";
        EXPECT_EQ(b.size(), a.size()) << path;
    }
}
