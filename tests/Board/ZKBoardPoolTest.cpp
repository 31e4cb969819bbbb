#include "ZKBlock.h"
#include "ZKBlockListPool.h"
#include "ZKBlockRecord.h"
#include "ZKIngameInfoData.h"
#include "ZKMatchResult.h"

#include "ZKCaughtChecks.h"
#include "ZKCountingAllocator.h"
#include "ZKStageFixture.h"
#include "ZKTestPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

// Counts the allocations a test asks about, so it can show that warm pools
// hand out records and lists without any.
namespace
{
class AllocationCounter final
{
public:
    size_t Count() const { return ZKCountingAllocator::Count() - m_start; }

private:
    size_t m_start = ZKCountingAllocator::Count();
};
} // namespace

TEST(ZKBlockRecordPool, HandsOutTheOldestAndCountsWaitingRecords)
{
    ZKBlockRecord::ClearPool();
    ZKBlockRecord* a = ZKBlockRecord::Acquire();
    EXPECT_EQ(ZKBlockRecord::GetPoolCount(), 0);
    ZKBlockRecord* b = ZKBlockRecord::Acquire();
    EXPECT_TRUE(ZKBlockRecord::Release(a));
    EXPECT_TRUE(ZKBlockRecord::Release(b));
    EXPECT_FALSE(ZKBlockRecord::Release(nullptr));
    EXPECT_EQ(ZKBlockRecord::GetPoolCount(), 2);
    EXPECT_EQ(ZKBlockRecord::Acquire(), a) << "first in, first out";
    EXPECT_EQ(ZKBlockRecord::Acquire(), b);
    ZKBlockRecord::Release(a);
    ZKBlockRecord::Release(b);
    ZKBlockRecord::ClearPool();
    EXPECT_EQ(ZKBlockRecord::GetPoolCount(), 0);
}

TEST(ZKBlockRecordPool, ASecondReleaseIsCaughtAndRefused)
{
    ZKCaughtChecks caught;
    ZKBlockRecord* r = ZKBlockRecord::Acquire();
    const int32_t before = ZKBlockRecord::GetPoolCount();
    EXPECT_TRUE(ZKBlockRecord::Release(r));
    EXPECT_FALSE(ZKBlockRecord::Release(r)) << "one record must never have two owners";
    EXPECT_EQ(ZKBlockRecord::GetPoolCount(), before + 1);
    EXPECT_EQ(caught.Count(), ZKCaughtChecks::Expected(1));

    ZKMatchResult* m = ZKMatchResult::Acquire();
    EXPECT_TRUE(ZKMatchResult::Release(m));
    EXPECT_FALSE(ZKMatchResult::Release(m));
    EXPECT_EQ(caught.Count(), ZKCaughtChecks::Expected(2));
}

TEST(ZKBlockRecordPool, SnapshotsKeepFullHpAndClonesKeepOnlyJam)
{
    ZKBlock merge;
    merge.Setup(ZKBlockColor::Gimmick, ZKBlockType::G_MergeMatch, ZKBlockOverlay::None, ZKBlockCover::None,
                150, 0, 0, 3, 0, 0);
    ZKBlockRecord* r = ZKBlockRecord::Create(merge, 0.25f);
    EXPECT_EQ(r->Hp, 150);
    EXPECT_EQ(r->ShownHp, 100);
    EXPECT_EQ(r->Delay, 0.25f);
    EXPECT_EQ(r->GetMatchColor(), ZKBlockColor::MatchMerge3);
    r->SetArrivalTime(-0.5f);
    EXPECT_EQ(r->ArrivalTime, 0.0f);
    r->SetArrivalTime(0.25f);
    EXPECT_EQ(r->ArrivalTime, 0.25f);
    r->CarriesJam = true;
    r->MakesSpecialBlock = true;
    ZKBlockRecord* c = ZKBlockRecord::Clone(r);
    EXPECT_TRUE(c->CarriesJam);
    EXPECT_FALSE(c->MakesSpecialBlock);
    EXPECT_EQ(c->Hp, 150);
    EXPECT_EQ(c->ArrivalTime, 0.0f);

    ZKBlock firecracker;
    firecracker.Setup(ZKBlockColor::Gimmick, ZKBlockType::G_Firecracker, ZKBlockOverlay::None,
                      ZKBlockCover::None, 1, 0, 0, 8, 0, 0);
    EXPECT_FALSE(ZKBlockRecord::FillFromBlock(nullptr, &firecracker, 0.0f));
    ASSERT_TRUE(ZKBlockRecord::FillFromBlock(c, &firecracker, 0.0f));
    EXPECT_EQ(c->GetMatchColor(), ZKBlockColor::Gimmick) << "the snapshot answers its own colour";
    EXPECT_FALSE(c->CarriesJam);

    EXPECT_EQ(ZKBlockRecord::CompareByTypeDescending(r, c), ZKToInt(c->Type) - ZKToInt(r->Type));
    EXPECT_EQ(ZKBlockRecord::CompareBySortTime(nullptr, c), 1);
    EXPECT_EQ(ZKBlockRecord::CompareBySortTime(c, nullptr), -1);
    ZKBlockRecord::Release(r);
    ZKBlockRecord::Release(c);
}

TEST(ZKBoardPools, WarmPoolsAllocateNothingPerStep)
{
    ZKBlock block;
    block.Setup(ZKBlockColor::Red, ZKBlockType::Normal, ZKBlockOverlay::None, ZKBlockCover::None, 0, 0, 0, 0,
                0, 0);
    ZKBlockListPool lists;
    lists.Prepare();
    constexpr int PerStep = 200;
    std::vector<ZKBlockRecord*> records;
    std::vector<ZKMatchResult*> results;
    records.reserve(PerStep);
    results.reserve(PerStep);
    const auto step = [&]
    {
        for (int i = 0; i < PerStep; ++i)
        {
            records.push_back(ZKBlockRecord::Create(block, 0.1f));
            results.push_back(ZKMatchResult::Acquire());
            auto& list = lists.AcquireBlockList();
            for (int k = 0; k < 64; ++k)
                list.push_back(&block);
            lists.AcquireRecordList().push_back(records.back());
        }
        for (ZKBlockRecord* r : records)
            ZKBlockRecord::Release(r);
        for (ZKMatchResult* m : results)
            ZKMatchResult::Release(m);
        records.clear();
        results.clear();
        lists.Rewind();
    };
    step(); // warm-up
    AllocationCounter counter;
    for (int turn = 0; turn < 5; ++turn)
        step();
    EXPECT_EQ(counter.Count(), 0u);

    // The counter itself sees a list that does allocate.
    std::vector<int> grows;
    grows.reserve(8);
    EXPECT_EQ(counter.Count(), 1u);
}

// Refills and move searches of a warm board allocate nothing: blocks are
// reused, results come from their pool and every list keeps its storage.
TEST(ZKBoardPools, WarmRefillsAndMoveSearchesAllocateNothing)
{
    // Start-up puts results into their pool once, as the boot load does.
    std::vector<ZKMatchResult*> boot;
    for (int i = 0; i < 128; ++i)
        boot.push_back(ZKMatchResult::Acquire());
    for (ZKMatchResult* r : boot)
        ZKMatchResult::Release(r);
    ZKTestPlay play(5);
    ASSERT_TRUE(play.Fill(zkstage::Load("bricks-and-portal.stage")).ok());
    ZKBoardModel& board = play.board;
    ZKBlockGenerator& gen = play.gen;
    ZKMatchFinder& finder = play.finder;
    const ZKPlayArea window = play.Window();
    const auto turn = [&](int t)
    {
        for (int i = t % 5; i < board.GetBlockCount(); i += 5)
            if (board.GetBlockAt(i)->IsMovable())
                board.GetBlockAt(i)->Reset();
        gen.StepDownAll();
        finder.FindMatchesInArea(window, false, true);
        finder.ClearResults();
        finder.HasMoveInArea(window);
    };
    for (int t = 0; t < 20; ++t)
        turn(t);
    AllocationCounter counter;
    for (int t = 0; t < 10; ++t)
        turn(t);
    EXPECT_EQ(counter.Count(), 0u);
}

// The counting allocator replaces the global operators; a library call
// that takes its buffer with nothrow new must still free it cleanly.
TEST(ZKCountingAllocator, NothrowBuffersComeFromTheSameHeap)
{
    std::vector<int> values(257);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<int>((i * 7919) % 101);
    std::stable_sort(values.begin(), values.end());
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
}

// A play books every block kind it sees; after the first one, a kind seen for
// the first time later in the play (a turn that takes off a new gimmick)
// allocates nothing, also after the info is reset for the next play.
TEST(ZKBoardPools, SeenBlockKindsAllocateOnlyForTheFirstKind)
{
    ZKIngameInfoData info;
    for (const bool restarted : {false, true})
    {
        if (restarted)
            info.Reset();
        info.MarkBlockTypeSeen(ZKBlockType::Normal);
        AllocationCounter counter;
        for (int k = 0; k < 128; ++k)
            info.MarkBlockTypeSeen(static_cast<ZKBlockType>(k));
        EXPECT_EQ(counter.Count(), 0u) << (restarted ? "after a reset" : "first play");
        EXPECT_EQ(info.SeenBlockTypes.size(), 128u);
        EXPECT_TRUE(info.IsBlockTypeSeen(static_cast<ZKBlockType>(127)));
    }
}
