// The reward list: one item shows in the item get popup, two to four in the
// list popup (four in its square), more than its row holds are cut, an item
// the tables lack ends the row, and the caller hears back once.
#include "ZKItemData.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupTestSupport.h"
#include "ZKPopup_ItemGetResult.h"
#include "ZKPopup_ItemListGetResult.h"

#include <vector>

namespace
{
ZKRewardEntry Entry(uint32_t uid, int32_t count)
{
    ZKRewardEntry e;
    e.ItemUID = uid;
    e.Count = count;
    return e;
}

// The fixture stocks an item table of its own and points the popups' item lookup at it, so each
// test decides which uids exist. A uid outside the table, such as 9999, stands for an item the
// tables lack.
class ZKPopupItemListTest : public ZKPopupTest
{
protected:
    ZKPopupItemListTest()
    {
        for (uint32_t uid = 1701; uid <= 1706; ++uid)
        {
            auto item = std::make_unique<ZKItemData>();
            item->UID = uid;
            item->IconAtlas = "Atlas/Item";
            item->IconSprite = "item_" + std::to_string(uid);
            items.Datas.Insert(uid, std::move(item));
        }
        // The lookup captures the fixture and hands out pointers owned by `items`, so both are
        // good only while the fixture lives. Find yields the address of the owning pointer, hence
        // the second step; an unknown uid gives null.
        ZKPopupServices::Get().FindItem = [this](uint32_t uid) -> const ZKItemData*
        {
            const auto* item = items.Datas.Find(uid);
            return item ? item->get() : nullptr;
        };
    }
    // Returns the uids of the icons on show, in slot order. Hidden slots are skipped, so a uid
    // left in one from an earlier list does not count. The four-icon square needs its own overload
    // because the array's size is part of its type.
    static std::vector<uint32_t> Pictured(const std::array<ZKPopup_ItemListGetResult::Icon, 3>& row)
    {
        std::vector<uint32_t> uids;
        for (const auto& icon : row)
            if (ZKPopupBuild::IsShown(icon.Root))
                uids.push_back(icon.ItemUID);
        return uids;
    }
    static std::vector<uint32_t> Pictured(const std::array<ZKPopup_ItemListGetResult::Icon, 4>& square)
    {
        std::vector<uint32_t> uids;
        for (const auto& icon : square)
            if (ZKPopupBuild::IsShown(icon.Root))
                uids.push_back(icon.ItemUID);
        return uids;
    }
    ZKItemCategory items;
};
} // namespace

TEST_F(ZKPopupItemListTest, TheListShowsEachItemInItsLayoutAndCallsBackOnceAfterTheClose)
{
    struct Case
    {
        std::vector<uint32_t> uids;
        bool single;
        std::vector<uint32_t> row;
        std::vector<uint32_t> square;
    };
    // Entries with uid 0 are dropped before the layout is chosen: {0, 1701} leaves one item and
    // opens the single popup, {1701, 0, 1702} leaves two and fills the row. Four fill the square,
    // but five go back to the row and show three.
    const std::vector<Case> cases = {
        {{0, 1701}, true, {}, {}},
        {{1701, 0, 1702}, false, {1701, 1702}, {}},
        {{1701, 1702, 1703}, false, {1701, 1702, 1703}, {}},
        {{1701, 1702, 1703, 1704}, false, {}, {1701, 1702, 1703, 1704}},
        {{1701, 1702, 1703, 1704, 1705}, false, {1701, 1702, 1703}, {}},
        // An item the tables lack ends the row there.
        {{1701, 9999, 1702}, false, {1701}, {}},
    };
    // SoundsPlayed is compared with a running total over the cases, so these counters must live
    // outside the loop. At the end they stand at 1 and 5.
    int singleJingles = 0;
    int listJingles = 0;
    for (const Case& c : cases)
    {
        std::vector<ZKRewardEntry> entries;
        for (uint32_t uid : c.uids)
            entries.push_back(Entry(uid, 2));
        int calls = 0;
        ZKPopupOpener::OpenRewardList(&entries, [&] { ++calls; });
        auto* single = Shown<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult);
        auto* list = Shown<ZKPopup_ItemListGetResult>(ZKPopupType::ItemListGetResult);
        // Exactly one of the two popups may be open. These must be asserts, since the sound check
        // below reads through `list` whenever `single` is null.
        ASSERT_EQ(single != nullptr, c.single) << c.uids.size();
        ASSERT_EQ(list != nullptr, !c.single) << c.uids.size();
        // Each show plays the popup's jingle once.
        (single ? singleJingles : listJingles) += 1;
        EXPECT_EQ(single ? single->SoundsPlayed() : list->SoundsPlayed(), single ? singleJingles : listJingles);
        if (list)
        {
            EXPECT_EQ(Pictured(list->m_RewardItemIconList), c.row);
            EXPECT_EQ(Pictured(list->m_RewardItemIconListFour), c.square);
            EXPECT_EQ(ZKPopupBuild::IsShown(list->m_Count4Group), !c.square.empty());
            EXPECT_EQ(ZKPopupBuild::IsShown(list->m_Count2Group), c.square.empty());
        }
        // Sixty frames without input show that neither opening nor waiting runs the callback.
        Frames(60);
        EXPECT_EQ(calls, 0);
        // The back key leads on as confirming does.
        ZKInputHelper::Instance()->Dispatch(ZKInputEventType::Escape);
        Frames(30);
        EXPECT_EQ(calls, 1) << c.uids.size();
        EXPECT_EQ(ZKPopupOpener::GetOpenPopupCount(), 0);
    }
}

TEST_F(ZKPopupItemListTest, AnEmptyOrMissingListCallsBackAtOnceWithoutAPopup)
{
    for (bool noList : {false, true})
    {
        // The only entry has uid 0, so nothing is left to show once it is dropped.
        std::vector<ZKRewardEntry> entries{Entry(0, 1)};
        int calls = 0;
        ZKPopupOpener::OpenRewardList(noList ? nullptr : &entries, [&] { ++calls; });
        // No frame has run yet: the callback must come from within OpenRewardList itself.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(ZKPopupOpener::GetOpenPopupCount(), 0);
        // The opener drops entries from the caller's own vector, so it comes back empty. In the
        // null case the vector was never passed.
        EXPECT_TRUE(noList || entries.empty());
    }
}

// A list closed and opened again never shows the earlier list's items.
TEST_F(ZKPopupItemListTest, AShorterListAfterALongerOneShowsOnlyItsOwnItems)
{
    std::vector<ZKRewardEntry> four{Entry(1701, 1), Entry(1702, 1),
                                    Entry(1703, 1), Entry(1704, 1)};
    std::vector<ZKRewardEntry> three(four.begin(), four.begin() + 3);
    std::vector<ZKRewardEntry> two{Entry(1705, 9), Entry(1706, 8)};
    ZKPopupOpener::OpenRewardList(&three, nullptr);
    Frames(60);
    // Confirming and the frames after it finish the close, so the second list meets a popup that
    // has already been used.
    Shown<ZKPopup_ItemListGetResult>(ZKPopupType::ItemListGetResult)->OnClickConfirm();
    Frames(30);
    ZKPopupOpener::OpenRewardList(&two, nullptr);
    auto* list = Shown<ZKPopup_ItemListGetResult>(ZKPopupType::ItemListGetResult);
    ASSERT_NE(list, nullptr);
    // The third slot pictured 1703 in the first list. If it were not hidden again, three uids
    // would come back here.
    EXPECT_EQ(Pictured(list->m_RewardItemIconList), (std::vector<uint32_t>{1705, 1706}));
    EXPECT_EQ(ZKPopupBuild::LabelText(list->m_RewardItemIconList[0].Count), "x9");
}
