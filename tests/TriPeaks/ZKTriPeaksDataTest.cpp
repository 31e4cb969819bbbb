// The play's small records: the command queue, consume items, the info
// data's items and steps, the start-info builder and the input pipes.

#include "ZKGameConstants.h"
#include "ZKInventoryState.h"
#include "ZKItemData.h"
#include "ZKTriPeaksCommandQueue.h"
#include "ZKTriPeaksIngameInfoData.h"
#include "ZKTriPeaksRequestSender.h"
#include "ZKTriPeaksStartInfoBuilder.h"

#include <gtest/gtest.h>

namespace
{
// Builds a small item table and replaces the global constants for as long as it lives. A test
// declares it first, so the constants are in place before any item is set up.
struct Items
{
    ZKItemCategory items{"ItemCategory"};
    // Member initialisers run before the constructor's body, so this holds the constants as they
    // were before the override.
    ZKGameConstantsTable saved = ZKGameConstants::Table;
    Items()
    {
        // Each pair is an item's own UID and the UID of the consume item it refers to: 1951 refers
        // to 1703, 1952 to 1701.
        for (auto [uid, ref] : {std::pair{1951u, 1703u}, {1952u, 1701u}})
        {
            auto row = std::make_unique<ZKItemData_TripeaksConsume>();
            row->UID = uid;
            row->ConsumeRefUID = ref;
            items.Datas.Insert(uid, std::move(row));
        }
        // A row that exists but is not a consume item, so that a refusal of 1901 comes from its
        // kind and not from a missing row.
        auto plain = std::make_unique<ZKItemData_Piece>();
        plain->UID = 1901;
        items.Datas.Insert(1901u, std::move(plain));
        // The order counts: 1703 stands third, which is what makes item 1951 kind C.
        ZKGameConstants::Table.ConsumeItemUIDs = {1701, 1702, 1703};
        ZKGameConstants::Table.TriPeaksConsumeItemUIDs = {1951, 1952};
    }
    ~Items() { ZKGameConstants::Table = saved; }
    // A copy would put the saved constants back when it died, while the first object still relied
    // on its own.
    Items(const Items&) = delete;
    Items& operator=(const Items&) = delete;
};

// Stands in for the machine and notes each input in the order it arrives. With a sender set, card
// 1 sends a second tap from inside the handling of the first.
struct Recorder final : ZKITriPeaksInputTarget
{
    std::vector<std::string> seen;
    ZKTriPeaksRequestSender* sender = nullptr;
    void SelectBoardCard(int32_t i) override
    {
        seen.push_back("card " + std::to_string(i));
        if (sender != nullptr && i == 1)
            sender->SelectSlotCard(); // a tap handled now that sends another
    }
    void PopSlotCard() override { seen.push_back("slot"); }
    void UseConsumeItem(uint32_t uid) override { seen.push_back("item " + std::to_string(uid)); }
};
} // namespace

TEST(TriPeaksData, TheCommandQueueIsAStackAndAnEmptyOneGivesNone)
{
    ZKTriPeaksCommandQueue q;
    ZKTriPeaksCommand c;
    EXPECT_EQ(q.Peek(), nullptr);
    EXPECT_FALSE(q.Pop(c));
    q.Push(ZKTriPeaksCommandType::Merge, 3, 0);
    q.Push(ZKTriPeaksCommandType::AddCombo, 1, 3);
    EXPECT_EQ(q.Get(0)->type, ZKTriPeaksCommandType::Merge) << "oldest first";
    EXPECT_EQ(q.Get(2), nullptr);
    ASSERT_TRUE(q.Pop(c));
    EXPECT_EQ(c, (ZKTriPeaksCommand{ZKTriPeaksCommandType::AddCombo, 1, 3})) << "newest first";
    EXPECT_EQ(q.Peek()->type, ZKTriPeaksCommandType::Merge);
}

TEST(TriPeaksData, FreeUsesGoFirstAndItemsAreKeptOncePerItem)
{
    Items t;
    auto item = std::make_unique<ZKTriPeaksConsumeItem>();
    ASSERT_TRUE(item->Init(1951, 3, &t.items));
    EXPECT_EQ(item->GetKind(), ZKTriPeaksConsumeKind::C) << "the third consume item: the wild card";
    item->SetFreeCount(1);
    // 1 free + 3 owned = 4; the uses below lower one count each and leave the other alone.
    EXPECT_EQ(item->GetTotalCount(), 4);
    item->UseFree();
    EXPECT_EQ(item->GetFreeCount(), 0);
    EXPECT_EQ(item->GetOwnedCount(), 3);
    item->UseOwned();
    EXPECT_EQ(item->GetOwnedCount(), 2);
    ZKTriPeaksConsumeItem none;
    EXPECT_FALSE(none.Init(4242, 1, &t.items)) << "no row";
    EXPECT_FALSE(none.Init(1901, 1, &t.items)) << "a row of another kind";

    ZKTriPeaksIngameInfoData info;
    EXPECT_TRUE(info.AddConsumeItem(std::move(item)));
    auto again = std::make_unique<ZKTriPeaksConsumeItem>();
    // The count of 9 differs, yet the item is refused: the UID alone decides what is a duplicate.
    again->Init(1951, 9, &t.items);
    EXPECT_FALSE(info.AddConsumeItem(std::move(again)));
    EXPECT_FALSE(info.AddConsumeItem(nullptr));
    EXPECT_EQ(info.GetConsumeItemCount(), 1);
    EXPECT_EQ(info.FindConsumeItemByRef(1703)->GetItemUID(), 1951u);
    // 1952 has a row in the table but was never added to this info data.
    EXPECT_EQ(info.GetConsumeItemIndex(1952), -1);
    EXPECT_EQ(info.GetConsumeItem(1), nullptr);

    // Ending a step that never began must leave the count at 0. At -1, the BeginStep below would
    // only bring it back to 0 and the play would not count as busy.
    info.EndStep();
    EXPECT_EQ(info.GetRunningSteps(), 0) << "never below 0";
    info.BeginStep();
    EXPECT_TRUE(info.IsBusy());
}

TEST(TriPeaksData, TheStartInfoCarriesEveryTriPeaksItemWithTheCountOfTheItemItDrawsOn)
{
    Items t;
    ZKTriPeaksStageCategory stages("TriPeaksStageCategory");
    stages.AddStage(201, std::make_unique<ZKTriPeaksStageData>());
    // Nothing is put into the inventory, yet both items are expected in the start info, in the
    // order of TriPeaksConsumeItemUIDs.
    ZKInventoryState inventory(t.items);
    auto info = ZKTriPeaksStartInfoBuilder::BuildStageStartInfo(4, 201, &inventory, &stages, &t.items);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->level, 4);
    EXPECT_FALSE(info->testPlay);
    EXPECT_EQ(info->items, (std::vector<ZKTriPeaksStartItem>{{1951, 0}, {1952, 0}})) << "none owned: 0";
}

TEST(TriPeaksData, TapsReachTheMachineInOrderAndDropWithoutAQueue)
{
    ZKTriPeaksRequestQueue queue;
    ZKTriPeaksRequestSender sender;
    Recorder machine;
    // No queue is set yet, so this tap is dropped.
    sender.SelectBoardCard(5);
    sender.Init(&queue);
    sender.SelectBoardCard(5);
    // The queue has no machine yet, and the tap is discarded rather than kept for later.
    EXPECT_EQ(queue.GetPendingCount(), 0u) << "flushed at once";
    queue.Init(&machine);
    machine.sender = &sender;
    sender.SelectBoardCard(1);
    sender.SelectConsumeItem(1951);
    // This command goes straight into the queue, past the sender, so the test flushes it itself.
    queue.Add(ZKTriPeaksInputCommand::Create(static_cast<ZKTriPeaksInputType>(7), 1));
    queue.Flush();
    // "slot" comes before "item 1951": the tap sent from within card 1 is handled before the next
    // SelectConsumeItem.
    EXPECT_EQ(machine.seen, (std::vector<std::string>{"card 1", "slot", "item 1951"}))
        << "the tap before a queue had a machine is gone, an unknown kind is ignored";
    sender.Release();
    sender.SelectSlotCard();
    // After Release the sender is back to having no queue, so the count stays at 3.
    EXPECT_EQ(machine.seen.size(), 3u);
}
