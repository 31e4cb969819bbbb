/*
 * Checks how render records are handed out by kind, queued, and returned to pools for reuse. In
 * record mode an enqueued record stays in the queue until Clear or the sink's destructor; in skip
 * mode it goes back at once. Block snapshots attached to a record return to their own pool with
 * it. That pool is shared by all sinks, so the tests compare its count with one read beforehand.
 */
#include "ZKRenderSink.h"
#include "ZKBlock.h"
#include "ZKBlockRecord.h"

#include "ZKCaughtChecks.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
struct KindRow
{
    ZKRenderKind kind;
    int32_t number;
    const char* name;
};

// The list macro expands one row per kind and drops the fields argument. A kind added to the list
// is therefore covered by each test that walks this array.
constexpr KindRow AllKinds[] = {
#define ZK_RENDER_KIND_ROW(name, number, fields) {ZKRenderKind::name, number, #name},
    ZK_RENDER_KINDS(ZK_RENDER_KIND_ROW)
#undef ZK_RENDER_KIND_ROW
};

// The block is a local that ends with this call, while the record lives on until the render data
// it is attached to gives it back.
ZKBlockRecord* Snapshot()
{
    ZKBlock b;
    b.Setup(ZKBlockColor::Red, ZKBlockType::Normal, ZKBlockOverlay::None, ZKBlockCover::None, 0, 0, 0, 0, 0,
            0);
    return ZKBlockRecord::Create(b, 0.0f);
}
} // namespace

TEST(ZKRenderSink, EveryListedKindHasItsOwnNumberNameAndRecordClass)
{
    std::set<int32_t> numbers;
    for (const KindRow& row : AllKinds)
    {
        // insert reports false in second when the number is already in the set.
        EXPECT_TRUE(numbers.insert(row.number).second) << row.name << " shares its number";
        EXPECT_GT(row.number, 0);
        EXPECT_LT(row.number, ZKToInt(ZKRenderKind::MaxCount));
        EXPECT_EQ(std::string(ZKRenderKindName(row.kind)), row.name);
        auto r = ZKRenderSink::MakeRecord(row.kind);
        ASSERT_NE(r, nullptr) << row.name;
        EXPECT_EQ(r->GetKind(), row.kind)
            << "a record returned to its pool must land in its own kind's queue";
        EXPECT_EQ(r->GetDelayTime(), 0.0f);
    }
    EXPECT_EQ(ZKRenderSink::MakeRecord(ZKRenderKind::None), nullptr);
    EXPECT_EQ(ZKRenderSink::MakeRecord(ZKRenderKind::MaxCount), nullptr) << "a kind outside the list";
    // Adding a kind to the list means raising this count too.
    EXPECT_EQ(numbers.size(), 131u) << "every kind from 1 to 131 is listed";
}

TEST(ZKRenderSink, SkipModeReturnsRecordsAndTheirSnapshotsAtOnce)
{
    ZKRenderSink sink(ZKRenderSink::Mode::Skip);
    ZKBlockRecord* snapshot = Snapshot();
    // Read after the snapshot is made, because Create may itself take a record from the pool.
    const int32_t poolBefore = ZKBlockRecord::GetPoolCount();
    auto* r =
        static_cast<ZKRenderData_BlockDestroyList*>(sink.CreateRenderData(ZKRenderKind::BlockDestroyList));
    ASSERT_NE(r, nullptr);
    r->Records.push_back(snapshot);
    r->SetDelayTime(0.5f);
    // From here on r serves only for comparing addresses, as the record already belongs to the
    // pool again.
    EXPECT_EQ(sink.EnqueueRenderData(r), nullptr) << "a skipped record may not be filled any further";
    EXPECT_TRUE(sink.GetQueue().empty());
    EXPECT_EQ(sink.GetOutstandingCount(), 0u);
    EXPECT_EQ(ZKBlockRecord::GetPoolCount(), poolBefore + 1) << "the snapshot went back with its record";
    EXPECT_FLOAT_EQ(sink.GetQueuedEndTime(), 0.5f) << "timings still count while skipping";

    auto* again = sink.CreateRenderData(ZKRenderKind::BlockDestroyList);
    EXPECT_EQ(again, r) << "the pool hands the same record out again";
    EXPECT_EQ(again->GetDelayTime(), 0.0f) << "a reused record carries no old delay";
    EXPECT_TRUE(static_cast<ZKRenderData_BlockDestroyList*>(again)->Records.empty());
    // Two creates but one record made, so the second was served by reuse.
    EXPECT_EQ(sink.GetMadeCount(), 1u);
    sink.EnqueueRenderData(again);
}

TEST(ZKRenderSink, RecordModeKeepsTheQueueInOrderUntilClear)
{
    ZKBlockRecord* a = Snapshot();
    ZKBlockRecord* b = Snapshot();
    ZKBlockRecord* c = Snapshot();
    // Read once all three snapshots are out, so each later rise is a snapshot coming back.
    const int32_t poolBefore = ZKBlockRecord::GetPoolCount();
    {
        // The inner scope ends the sink's life before the last pool check, which then sees what
        // the destructor returned.
        ZKRenderSink sink(ZKRenderSink::Mode::Record);
        // Queue creates and enqueues in one call, and in record mode the returned pointer can
        // still be filled until the queue is cleared.
        auto* cause = sink.Queue<ZKRenderData_MergeSuccess>(0.0f);
        auto* effect = sink.Queue<ZKRenderData_ProcessStripe>(0.3f);
        ASSERT_NE(cause, nullptr);
        ASSERT_NE(effect, nullptr);
        cause->RecordA = a; // filled after its consequence was queued
        cause->RecordB = b;
        ASSERT_EQ(sink.GetQueue().size(), 2u);
        EXPECT_EQ(sink.GetQueue()[0]->GetKind(), ZKRenderKind::MergeSuccess);
        EXPECT_EQ(sink.FindQueued<ZKRenderData_ProcessStripe>(), effect);
        EXPECT_EQ(sink.CountQueued(ZKRenderKind::MergeSuccess), 1u);
        EXPECT_EQ(sink.GetOutstandingCount(), 2u);
        sink.Clear();
        EXPECT_EQ(sink.GetOutstandingCount(), 0u);
        // The two are a and b; the stripe record carried no snapshot.
        EXPECT_EQ(ZKBlockRecord::GetPoolCount(), poolBefore + 2);
        // The destructor clears a queue left behind.
        auto* left = sink.Queue<ZKRenderData_ProcessFish>(0.0f);
        left->Record = c;
    }
    EXPECT_EQ(ZKBlockRecord::GetPoolCount(), poolBefore + 3);
}

TEST(ZKRenderSink, ARecordQueuedAfterItWentBackIsRefused)
{
    ZKCaughtChecks caught;
    ZKRenderSink sink(ZKRenderSink::Mode::Skip);
    ZKRenderData* r = sink.CreateRenderData(ZKRenderKind::GimmickHit);
    EXPECT_EQ(sink.EnqueueRenderData(r), nullptr);
    // Skip mode returns null for an accepted record too, so only in record mode do the null and
    // the empty queue prove a refusal.
    sink.SetMode(ZKRenderSink::Mode::Record);
    EXPECT_EQ(sink.EnqueueRenderData(r), nullptr) << "one record must never have two owners";
    EXPECT_TRUE(sink.GetQueue().empty());
    EXPECT_EQ(caught.Count(), ZKCaughtChecks::Expected(1));
}

TEST(ZKRenderSink, APrewarmedSinkMakesNoRecordForAKindsFirstUse)
{
    ZKRenderSink sink(ZKRenderSink::Mode::Record);
    sink.Prewarm(2);
    const size_t made = sink.GetMadeCount();
    // Two records for each of the 131 kinds make 262.
    EXPECT_EQ(made, 2 * std::size(AllKinds));
    for (const KindRow& row : AllKinds)
    {
        ZKRenderData* a = sink.CreateRenderData(row.kind);
        // Both records are taken before either is enqueued, so a pool holding just one of this
        // kind would have to make another and raise the made count.
        ZKRenderData* b = sink.CreateRenderData(row.kind);
        ASSERT_NE(a, nullptr);
        EXPECT_NE(a, b);
        EXPECT_FALSE(a->IsInPool());
        sink.EnqueueRenderData(a);
        sink.EnqueueRenderData(b);
    }
    EXPECT_EQ(sink.GetMadeCount(), made);
    // Record mode keeps what it is given, so all the prewarmed records are out until Clear.
    EXPECT_EQ(sink.GetOutstandingCount(), 2 * std::size(AllKinds));
    sink.Clear();
    EXPECT_EQ(sink.GetOutstandingCount(), 0u);
}
