// The collection popup over collections of the test's own: the icon slots,
// the order of the rows, the ticket season's collections, what a press
// previews, the completion reward, and a picture.
#include "ZKAccountRecords.h"
#include "ZKCollectionData.h"
#include "ZKGameConstants.h"
#include "ZKPopupOpener.h"
#include "ZKPopupPictureSupport.h"
#include "ZKPopupTestItems.h"
#include "ZKPopup_Collection.h"
#include "ZKPopup_ItemGetResult.h"
#include "ZKRequestTestWorld.h"
#include "ZKSocialServices.h"

#include "engine/ui/Label.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
using Kind = ZKRequestKind;
using CS = ZKCollectionState;
constexpr uint32_t TicketUID = 1004;
constexpr uint32_t GoldUID = 1001;

// Replaces the social services with fakes that read the fixture's own fields, so a test sets up a
// case by filling the sets and calling Collection before it opens the popup.
class ZKPopupCollectionTest : public ZKPopupPictureTest
{
protected:
    ZKPopupCollectionTest()
    {
        items.Add(std::make_unique<ZKItemData>(), TicketUID, "Icon_Ticket");
        items.Add(std::make_unique<ZKItemData>(), GoldUID, "t_Coin");
        // The popup must know which uid is gold, because the sound test grants GoldUID and expects
        // it to fly to the counters.
        ZKGameConstants::Table.GoldItemUID = GoldUID;
        for (uint32_t uid = 1101; uid <= 1112; ++uid)
            items.Add(std::make_unique<ZKItemData>(), uid, uid % 2 ? "hud_character" : "hud_character_smile");
        ZKSocialServices& s = ZKSocialServices::Get();
        s.Collections = [this] { return &table; };
        // The pointers handed out lead into a std::map, whose elements stay in place when others
        // are added. They end when a test clears the map.
        s.CollectionEntry = [this](uint32_t uid) -> const ZKCollectionEntry*
        { return entries.contains(uid) ? &entries.at(uid) : nullptr; };
        s.IsCollectionRewardPending = [this](uint32_t uid) { return pending.contains(uid); };
        s.HasAvatar = [this](uint32_t uid) { return held.contains(uid); };
        s.IsShopAvatarBuyable = [this](const ZKItemData& item) { return buyable.contains(item.UID); };
        s.IsShopAvatarLevelLocked = [this](const ZKItemData& item) { return levelLocked.contains(item.UID); };
        s.IsStarChestNextSeasonWaiting = [this] { return seasonWaiting; };
        s.StarChestTicketSeasonRewardIndex = [this] { return ticketSeason; };
        // This is only what a row shows as its reward. What a claim really grants is rewardItem in
        // the request handler below.
        s.FirstRewardItem = [](uint32_t) { return std::pair<uint32_t, int32_t>{TicketUID, 3}; };
        s.OpenAvatarPreview = [this](uint32_t uid, std::function<void()>) { previewed.push_back(uid); };
        requests.processor->Register<Kind::GetAvatarCollectionReward>(
            [this](ZKRequestFrame<Kind::GetAvatarCollectionReward>& f)
            {
                // Erasing the id both checks and takes the reward: a second claim finds nothing to
                // erase and is refused. The popup's rows ask the same set, so a claimed reward no
                // longer shows as waiting.
                if (!pending.erase(f.GetRequest().CollectionID))
                    return f.Refuse();
                auto reward = std::make_shared<ZKRewardResult>();
                reward->ItemList = std::vector<ZKItemGrant>{{rewardItem, 3}};
                f.GetResponse().Reward = reward;
            });
    }
    // The fakes capture this fixture, and the constants table is shared by all tests, so both are
    // put back.
    ~ZKPopupCollectionTest() override
    {
        ZKSocialServices::Reset();
        ZKGameConstants::Table = {};
    }
    // Adds a collection to the table and its state to the entries, which the popup looks up apart
    // from each other. A season of -1 means that it belongs to no ticket season.
    void Collection(uint32_t uid, CS state, int32_t group, int32_t level, std::vector<uint32_t> itemList,
                    int32_t season = -1)
    {
        auto row = std::make_unique<ZKCollectionData>();
        row->UID = uid;
        row->Name = "Collection " + std::to_string(uid);
        row->Description = "Hearts refill {0}s sooner";
        row->EffectValue = 30;
        row->GroupID = group;
        row->Level = level;
        row->UseStarTicketSeason = season;
        row->CollectItemIDList = std::move(itemList);
        // The entry is filled while row still owns the data, since row is null after the move into
        // the table. State is assigned after Set, so the state the test asks for stands.
        entries[uid].Set(*row, 0);
        entries[uid].State = state;
        table.DataList.push_back(std::move(row));
    }
    ZKPopup_Collection* Open()
    {
        EXPECT_TRUE(ZKPopup_Collection::Open());
        Frames(30);
        return Shown<ZKPopup_Collection>(ZKPopupType::Collection);
    }
    // An unknown uid fails the test and returns the first row so that a reference can still be
    // returned. The popup must therefore show at least one row.
    const ZKUICollectionItemObject& Row(const ZKPopup_Collection& popup, uint32_t uid)
    {
        for (const auto& r : popup.GetRows())
            if (r.Get()->CollectionUID() == uid)
                return *r.Get();
        ADD_FAILURE() << uid;
        return *popup.GetRows().front().Get();
    }
    // A handle that leads to no object counts as not shown.
    static bool On(const engine::Handle<engine::Object>& o) { return o.Get() && o.Get()->IsActiveSelf(); }

    ZKRequestTestWorld requests;
    ZKPopupTestItems items;
    ZKCollectionCategory table;
    std::map<uint32_t, ZKCollectionEntry> entries;
    std::set<uint32_t> pending, held, buyable, levelLocked;
    bool seasonWaiting = false;
    int32_t ticketSeason = -1;
    uint32_t rewardItem = TicketUID;
    std::vector<uint32_t> previewed;
};
} // namespace

TEST_F(ZKPopupCollectionTest, FourItemsShowFourIconsAndHideTheOtherSlots)
{
    Collection(1, CS::Open, 1, 1, {1101, 1102, 1103, 1104});
    held = {1102};
    ZKPopup_Collection* popup = Open();
    ASSERT_NE(popup, nullptr);
    const auto& row = Row(*popup, 1);
    // The popup has a fixed number of icon slots; with four items those from index 4 on must be
    // hidden.
    for (size_t i = 0; i < ZKUICollectionItemObject::IconSlots; ++i)
        EXPECT_EQ(On(row.m_AvatarIcon[i]), i < 4) << i;
    // Only 1102, the second item, is held, so the check mark is on at index 1 and off at index 0.
    EXPECT_TRUE(On(row.m_CompleteGroupCheckImg[1]));
    EXPECT_FALSE(On(row.m_CompleteGroupCheckImg[0]));
    EXPECT_EQ(row.m_DescLabel.Get()->GetText(), "Hearts refill 30s sooner");
}

// Completed first; open ones whose missing items can all be bought before
// those with a level-locked one; locked ones by group, then level.
TEST_F(ZKPopupCollectionTest, RowsSortByStateThenWhatBlocksThemThenGroupAndLevel)
{
    // The rows are added out of order on purpose, so that the order of the table cannot pass for
    // the sorted one.
    Collection(10, CS::Lock, 1, 2, {1101});
    Collection(11, CS::Open, 1, 1, {1102});
    Collection(12, CS::Lock, 1, 1, {1103});
    Collection(13, CS::Open, 3, 1, {1104});
    Collection(14, CS::Complete, 2, 1, {1105});
    levelLocked = {1102};
    buyable = {1104};
    held = {1105};
    ZKPopup_Collection* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Row(*popup, 13).ItemObjectState(), ZKCollectionItemObjectState::IsAllCanBuy);
    EXPECT_EQ(Row(*popup, 11).ItemObjectState(), ZKCollectionItemObjectState::ExistLevelLock);
    // 14 is complete. Of the open ones, 13 misses only the buyable 1104 and goes before 11, whose
    // 1102 is level-locked, although 13 has the higher group. The locked 12 and 10 share group 1,
    // so level 1 goes before level 2.
    EXPECT_EQ(popup->ShownOrder(), (std::vector<uint32_t>{14, 13, 11, 12, 10}));
    // The object's name carries the place in the order, counted from zero.
    EXPECT_EQ(Row(*popup, 14).GetObject().GetName(), "0000");
    EXPECT_TRUE(On(Row(*popup, 10).m_LockGroup));
    EXPECT_TRUE(On(Row(*popup, 14).m_CompleteGroup));
}

// A ticket season's collection shows in its own season only, and not while
// the next season waits to start.
TEST_F(ZKPopupCollectionTest, ATicketSeasonsCollectionShowsOnlyInItsSeason)
{
    struct Case
    {
        int32_t ticketSeason;
        bool waiting;
        bool shown;
    } const cases[] = {{0, false, true}, {1, false, false}, {0, true, false}, {-1, false, false}};
    // The collection belongs to season 0. It shows with season 0 running, but not with season 1,
    // not with season 0 while the next one waits, and not with -1, which matches no season.
    Collection(20, CS::Open, 1, 1, {1101}, 0);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.ticketSeason) + (c.waiting ? " waiting" : ""));
        ticketSeason = c.ticketSeason;
        seasonWaiting = c.waiting;
        ZKPopup_Collection* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->ShownOrder().size(), c.shown ? 1u : 0u);
        // Closed so that the next case opens the popup anew and builds its rows from the new
        // season values.
        ZKPopupOpener::CloseAllPopups();
        Frames(30);
    }
}

TEST_F(ZKPopupCollectionTest, APressPreviewsTheFirstItemStillMissing)
{
    Collection(1, CS::Open, 1, 1, {1101, 1102, 1103});
    Collection(2, CS::Complete, 1, 2, {1104, 1105});
    held = {1101, 1104, 1105};
    ZKPopup_Collection* popup = Open();
    ASSERT_NE(popup, nullptr);
    const_cast<ZKUICollectionItemObject&>(Row(*popup, 1)).OnClickDragItem();
    const_cast<ZKUICollectionItemObject&>(Row(*popup, 2)).OnClickDragItem();
    // In the first collection 1101 is held, so the press goes to 1102. The second misses nothing,
    // and the press falls back to its first item, 1104.
    EXPECT_EQ(previewed, (std::vector<uint32_t>{1102, 1104}));
}

TEST_F(ZKPopupCollectionTest, AWaitingRewardIsClaimedOnceAndTheRowRefreshes)
{
    Collection(1, CS::Complete, 1, 1, {1101});
    Collection(2, CS::Complete, 1, 2, {1102});
    held = {1101, 1102};
    // Both collections are complete, but only the first still has its reward waiting, so the two
    // rows show the difference.
    pending = {1};
    ZKPopup_Collection* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(On(Row(*popup, 1).m_RewardGroup));
    EXPECT_EQ(Row(*popup, 1).m_RewardCount.Get()->GetText(), "x3");
    EXPECT_FALSE(On(Row(*popup, 2).m_RewardGroup)) << "taken: only the complete mark";
    EXPECT_TRUE(On(Row(*popup, 2).m_CompleteGroup));
    // The same press that previews an item elsewhere claims the reward while one waits, which is
    // why previewed must still be empty at the end.
    const_cast<ZKUICollectionItemObject&>(Row(*popup, 1)).OnClickDragItem();
    Frames(5);
    auto* shown = Shown<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult);
    ASSERT_NE(shown, nullptr);
    shown->OnClickConfirm();
    Frames(30);
    // The handler has taken the id out of pending, so the refreshed row finds no reward.
    EXPECT_FALSE(On(Row(*popup, 1).m_RewardGroup));
    EXPECT_TRUE(previewed.empty());
}

// The reward is taken in the collection popup: the complete popup's row shows
// the collection without it, even while it waits.
TEST_F(ZKPopupCollectionTest, TheCompletePopupShowsItsCollectionWithoutTheReward)
{
    Collection(1, CS::Complete, 1, 1, {1101, 1102, 1103});
    held = {1101, 1102, 1103};
    // The reward is left waiting on purpose: otherwise its group would be hidden in any popup and
    // the check would prove nothing.
    pending = {1};
    auto args = std::make_shared<ZKPopupArgs_CollectionComplete>();
    args->CollectionUID = 1;
    ASSERT_TRUE(ZKPopupOpener::OpenPopup(args));
    Frames(30);
    auto* popup = Shown<ZKPopup_CollectionComplete>(ZKPopupType::CollectionComplete);
    ASSERT_NE(popup, nullptr);
    const ZKUICollectionItemObject* row = popup->m_CollectionItemObject.Get();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_NameLabel.Get()->GetText(), "Collection 1");
    EXPECT_TRUE(On(row->m_CompleteGroup));
    EXPECT_FALSE(On(row->m_RewardGroup));
    EXPECT_FALSE(On(row->m_GuideGroup));
    // In the collection popup this press would claim the waiting reward; here it must do nothing.
    const_cast<ZKUICollectionItemObject*>(row)->OnClickDragItem();
    EXPECT_TRUE(previewed.empty()) << "its row opens nothing";
    Draw("collection-complete.png");
}

// Gold or chocolate that flies to the counters sounds; an item shown in its
// own popup does not.
TEST_F(ZKPopupCollectionTest, AClaimedRewardSoundsOnlyWhenItFlies)
{
    struct Case
    {
        const char* name;
        uint32_t item;
        int sounds;
    } const cases[] = {{"gold", GoldUID, 1}, {"a ticket", TicketUID, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        rewardItem = c.item;
        // Without clearing, each case would add another row with uid 1, and Row would return the
        // first of them.
        table.DataList.clear();
        entries.clear();
        Collection(1, CS::Complete, 1, 1, {1101});
        held = {1101};
        pending = {1};
        ZKPopup_Collection* popup = Open();
        ASSERT_NE(popup, nullptr);
        // The count may run on from the case before, so only the sounds after this point are
        // compared.
        const int before = popup->RewardSoundsPlayed();
        const_cast<ZKUICollectionItemObject&>(Row(*popup, 1)).OnClickReward();
        Frames(5);
        // The item popup is confirmed if one is shown, as the ticket's is, so that the reward flow
        // ends before the count is read.
        if (auto* shown = Shown<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult))
        {
            shown->OnClickConfirm();
            Frames(30);
        }
        EXPECT_EQ(popup->RewardSoundsPlayed() - before, c.sounds);
        EXPECT_FALSE(On(Row(*popup, 1).m_RewardGroup)) << "the rows refresh either way";
        ZKPopupOpener::CloseAllPopups();
        Frames(30);
    }
}

TEST_F(ZKPopupCollectionTest, TheCollectionsDrawAPicture)
{
    ASSERT_TRUE(picture.IsReady());
    // One collection of each state in one picture: complete with its reward waiting, open with two
    // of six items held and one buyable, and locked.
    Collection(1, CS::Complete, 1, 1, {1101, 1102, 1103, 1104});
    Collection(2, CS::Open, 2, 1, {1105, 1106, 1107, 1108, 1109, 1110});
    Collection(3, CS::Lock, 2, 2, {1111, 1112});
    held = {1101, 1102, 1103, 1104, 1105, 1107};
    buyable = {1106};
    pending = {1};
    ASSERT_NE(Open(), nullptr);
    Draw("collections.png");
}
