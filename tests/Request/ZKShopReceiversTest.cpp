/*
 * Feeds shop, ad, album and feed responses to a receiver and checks what the registered steps do
 * with them: the goods, inventory and feed they change, the analytics events they write and the
 * music or tracker calls they make. The steps reach the modules through services, which the
 * fixture fills with functions over its own members. Events go to a recorder set as the global
 * sink and messages to a local bus, both put in place in SetUp and taken out in TearDown. Order
 * matters in many checks: a payment is logged before the gain it bought, and totals are those
 * after the change.
 */
#include "ZKShopReceivers.h"
#include "ZKRequestTestWorld.h"
#include "ZKRewardApply.h"
#include "ZKUIMessages.h"

#include "ZKGoodsState.h"
#include "ZKInventoryState.h"
#include "ZKSNSState.h"
#include "ZKUserDataTables.h"

#include "ZKAnalytics.h"
#include "ZKAnalyticsEvents.h"
#include "ZKBoundMessageReceiver.h"
#include "ZKGameDataQuery.h"
#include "ZKMessageBus.h"
#include "ZKMessageSender.h"

#include "engine/Texture2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// The clock stands still at the same second as the world's. Hearts follow from the time passed
// since the modify time, one per 600 seconds and at most 5.
struct HeartRules final : ZKIHeartRules
{
    int64_t UnixNow() const override { return 1798675200; }
    int32_t HeartFillIntervalSec() const override { return 600; }
    int32_t HeartMaxCount() const override { return 5; }
};

template <class T> std::unique_ptr<ZKItemData> Row(uint32_t uid)
{
    auto row = std::make_unique<T>();
    row->UID = uid;
    return row;
}

// The shop, ad, album and feed kinds' steps over the goods, inventory and
// feed modules (a booster 501, a weapon 905, a guitar 601, a music 701),
// fed the responses straight.
class ZKShopReceiversTest : public ::testing::Test
{
protected:
    ZKRequestTestWorld world;
    HeartRules hearts;
    ZKItemCategory table;
    ZKGoodsState goods{hearts};
    std::unique_ptr<ZKInventoryState> inventory;
    ZKUserDataTables tables;
    ZKManualDeviceClock clock;
    // Built from the tables and the clock, so both have to be declared above it.
    ZKSNSState feed{tables, clock, nullptr};
    // What the CurrentMusic service answers. It is read at the moment of the call, so a test can
    // change it between two responses.
    uint32_t playing = 701;
    std::vector<std::string> calls; // music, new marks and the tracker, in order
    std::shared_ptr<ZKAnalytics::Recorder> events = std::make_shared<ZKAnalytics::Recorder>();
    std::shared_ptr<ZKAnalytics::Sink> previousSink;
    ZKMessageBus bus;

    void SetUp() override
    {
        table.Datas.Insert(501u, Row<ZKItemData_Boost>(501));
        table.Datas.Insert(905u, Row<ZKItemData_Weapon>(905));
        table.Datas.Insert(601u, Row<ZKItemData_Guitar>(601));
        inventory = std::make_unique<ZKInventoryState>(table);
        // One weapon is held from the start, while booster 501 has a row but is not held. Buying
        // thus covers both an item that grows and one that is new.
        inventory->SetItem(905, 1, 1, 0);
        ZKShopReceivers::Services s;
        s.Goods = [this] { return &goods; };
        s.Inventory = [this] { return inventory.get(); };
        s.Feed = [this] { return &feed; };
        s.UserID = [] { return std::string("u1"); };
        s.Region = [] { return std::string("kr"); };
        s.BestClearStageLevel = [] { return 12; };
        s.TotalPurchaseCount = [] { return 3; };
        s.TotalDecoStars = [] { return 40; };
        s.HeartMaxCount = [] { return 5; };
        s.TriPeaksTickets = [] { return 5; };
        // Shop item 30 leads to the guitar 601 and 31 to the music 701; other shop items answer 0,
        // which stands for no item.
        s.ShopRewardFirstItem = [](uint32_t shopItem) {
            return shopItem == 30 ? 601u : shopItem == 31 ? 701u : 0u;
        };
        // Music 701 has no row in the table, so its type comes back empty.
        s.ItemType = [this](uint32_t uid) -> std::optional<ZKItemType>
        {
            const ZKItemData* item = table.GetItemByUID(uid);
            return item ? std::optional(item->itemType()) : std::nullopt;
        };
        // The second number is the one the avatar event shows as ChocoCostumeCount.
        s.ChocoAvatarCounts = [] { return std::pair(1, 2); };
        s.CurrentMusic = [this] { return playing; };
        s.PlayMusic = [this](uint32_t m) { calls.push_back("play " + std::to_string(m)); };
        s.ClearMusicNew = [this](uint32_t m) { calls.push_back("seen " + std::to_string(m)); };
        s.Track = [this](std::string_view e) { calls.push_back(std::string(e)); };
        s.PlayPlace = [] { return std::string("infinite_Hard_0042"); };
        ZKShopReceivers::Register(world.receiver, s);
        previousSink = ZKAnalytics::SetSink(events);
        // The lookup is global and captures this fixture, so it must not outlive the test;
        // TearDown clears it.
        ZKMessageSender::SetBusLookup([this] { return &bus; });
        goods.SetGold(100);
    }
    void TearDown() override
    {
        ZKMessageSender::SetBusLookup(nullptr);
        ZKAnalytics::SetSink(previousSink);
    }
    // Callers name Resp themselves, since it can't be deduced from a lambda. Once it is named,
    // their lambdas taking auto& convert to the function type.
    template <class Resp> void Apply(std::function<void(Resp&)> fill)
    {
        auto r = std::make_shared<Resp>();
        fill(*r);
        bool called = false;
        // The flag is captured by reference and checked right after, so the answer has to come
        // within this call.
        world.receiver.ApplyResponse(r, [&](const ZKRequestRecordPtr&) { called = true; });
        EXPECT_TRUE(called) << "the caller is answered last";
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& e : events->GetEvents())
            names.push_back(e.name);
        return names;
    }
    std::string Param(size_t event, const std::string& key) const
    {
        for (const auto& [k, v] : events->GetEvents().at(event).parameters)
            if (k == key)
                return v;
        return "<none>";
    }
};

TEST_F(ZKShopReceiversTest, AShopPurchaseLogsItsPaymentAtTheShopsPlaceAndItsGrantWhereTheShopSays)
{
    // An empty place means that the case has no such event to check: the booster purchase gains no
    // gold and the watermelon shop case pays none.
    struct Case
    {
        const char* name;
        ZKShopBuyType type;
        int32_t goldChange, chocolateChange, rewardGold;
        uint32_t rewardItem;
        std::vector<std::string> names;
        std::string usePlace, earnPlace;
    };
    const Case cases[] = {
        {"a booster for gold",
         ZKShopBuyType::Booster,
         -50,
         0,
         0,
         501,
         {"itemuse_Gold", "itemern_Booster"},
         "buybooster_501",
         ""},
        {"gold from the watermelon shop",
         ZKShopBuyType::WatermeloneShop,
         0,
         0,
         40,
         0,
         {"itemern_Gold"},
         "",
         "watermeloneShop"},
        {"a weapon for gold",
         ZKShopBuyType::Weapon,
         -10,
         0,
         5,
         905,
         {"itemuse_Gold", "itemern_Weapon", "itemern_Gold"},
         "buyWeapon_905",
         "buyWeapon"},
        {"gold for chocolate elsewhere",
         ZKShopBuyType::Consume,
         0,
         -3,
         7,
         0,
         {"itemuse_Choco", "itemern_Gold"},
         "buyconsume",
         "shop"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        events->Clear();
        // Only the goods are reset between cases. The inventory carries over, which the counts
        // after the loop rely on: the weapon goes from 1 to 2 through its one purchase.
        goods.SetGold(100);
        goods.SetChocolate(10);
        Apply<ZKBuyShopItemResponse>(
            [&](auto& r)
            {
                r.BuyType = c.type;
                // The response's own changes are the payment, and those inside Reward are the
                // gain. Both reach the goods: the weapon case ends at 100 - 10 + 5 = 95 gold.
                r.GoldChange = c.goldChange;
                r.ChocolateChange = c.chocolateChange;
                r.Reward = std::make_shared<ZKRewardResult>();
                r.Reward->GoldChange = c.rewardGold;
                if (c.rewardItem)
                    r.Reward->ItemList = std::vector<ZKItemGrant>{{c.rewardItem, 1}};
            });
        EXPECT_EQ(Names(), c.names);
        EXPECT_EQ(goods.GetGold(), 100 + c.goldChange + c.rewardGold);
        EXPECT_EQ(goods.GetChocolate(), 10 + c.chocolateChange);
        if (!c.usePlace.empty())
        {
            // The payment is the first event. In each paying case just one of the two changes is
            // not zero, so their negated sum is the amount paid: 3 chocolates are logged as
            // 000003.
            EXPECT_EQ(Param(0, "Place"), c.usePlace);
            EXPECT_EQ(Param(0, "UseAmount"), ZKPadded(-(c.goldChange + c.chocolateChange), 6));
        }
        if (!c.earnPlace.empty())
        {
            // The gold gain is the last event, after the items. Its total already includes the
            // payment, so the weapon case logs 000095.
            EXPECT_EQ(Param(c.names.size() - 1, "Place"), c.earnPlace);
            EXPECT_EQ(Param(c.names.size() - 1, "TotalAmount"), ZKPadded(goods.GetGold(), 6))
                << "the total after the grant";
        }
    }
    EXPECT_EQ(inventory->FindItemByUID(501)->GetCount(), 1) << "the bought booster is in the inventory";
    EXPECT_EQ(inventory->FindItemByUID(905)->GetCount(), 2);
}

TEST_F(ZKShopReceiversTest, BuyingAnAvatarOrMusicNamesItAndOnlyANewTuneIsPlayed)
{
    // The response carries no reward and no price, so the naming event is the only one. The item
    // is found through the shop item: 30 gives 601, whose row makes it a Guitar.
    Apply<ZKBuyShopItemResponse>(
        [](auto& r)
        {
            r.BuyType = ZKShopBuyType::Guitar;
            r.ItemUID = 30;
        });
    ASSERT_EQ(Names(), std::vector<std::string>{"usr_BuyAvatar"});
    EXPECT_EQ(Param(0, "ItemType"), "Guitar");
    EXPECT_EQ(Param(0, "TotalPurchaseCount"), "0003");
    EXPECT_EQ(Param(0, "ChocoCostumeCount"), "2");
    // The first round buys the tune that is already playing, the second buys it while another one
    // plays.
    for (uint32_t current : {701u, 702u})
    {
        SCOPED_TRACE(current);
        calls.clear();
        playing = current;
        Apply<ZKBuyShopItemResponse>(
            [](auto& r)
            {
                r.BuyType = ZKShopBuyType::BGM;
                r.ItemUID = 31;
            });
        // The new mark is cleared in both rounds; when the tune is played at all, that comes
        // first.
        const std::vector<std::string> expected = current == 701
                                                      ? std::vector<std::string>{"seen 701"}
                                                      : std::vector<std::string>{"play 701", "seen 701"};
        EXPECT_EQ(calls, expected);
        // The recorder is not cleared between the rounds, so only the last event is looked at.
        EXPECT_EQ(events->GetEvents().back().name, "usr_BuyMusicBGM");
    }
}

TEST_F(ZKShopReceiversTest, HeartsAndTicketsLogTheirEarnAtTheirPlace)
{
    Apply<ZKBuyHeartResponse>(
        [](auto& r)
        {
            r.GoldChange = -30;
            r.HeartAdded = 2;
            // Three intervals of 600 seconds before the clock's present, which makes a heart count
            // of 3. HeartAdded does not raise that count.
            r.HeartModifyTimeSec = 1798675200 - 1800;
        });
    EXPECT_EQ(goods.GetGold(), 70);
    EXPECT_EQ(goods.GetHeartCount(), 3);
    ASSERT_EQ(Names(), (std::vector<std::string>{"itemuse_Gold", "itemern_Heart"}));
    EXPECT_EQ(Param(0, "Place"), "buynormalheart");
    // The player holds 3 hearts at this point, yet the event's total is 5.
    EXPECT_EQ(Param(1, "TotalAmount"), "000005") << "the heart maximum";
    EXPECT_EQ(Param(1, "Place"), "shop");

    // Cleared so that event 0 below is the ticket's and not the heart purchase's.
    events->Clear();
    Apply<ZKRewardAdsTriPeaksTicketResponse>([](auto& r) { r.Ticket = 5; });
    ASSERT_EQ(Names(), std::vector<std::string>{"itemern_PuzzleTicket"});
    EXPECT_EQ(Param(0, "Place"), "adsTriPeaksTicket");
    EXPECT_EQ(Param(0, "ItemName"), "PuzzleTicket");
}

TEST_F(ZKShopReceiversTest, ADecorationSpendsStarsLogsInOrderAndTheCatDecorationTellsTheTracker)
{
    Apply<ZKBuyAlbumDecoResponse>(
        [](auto& r)
        {
            r.AlbumID = 3;
            // For this decoration the steps also send "decobuy_cat" to the tracker, checked at the
            // end.
            r.DecoID = 33540;
            r.UseStar = 7;
            r.IsAlbumComplete = true;
            r.Reward = std::make_shared<ZKRewardResult>();
            r.Reward->GoldChange = 300;
            // The post arrives with the response and is added to the feed, where it is found under
            // its uid 77.
            r.NewSNSPost = std::make_shared<ZKSNSServerItem>(ZKSNSServerItem{77, 1, 2, 0, 0, 0, false});
        });
    EXPECT_EQ(goods.GetAlbumDecoUsedStar(), 7);
    // Spent stars come first, then the gold of the reward, the purchase and last the completed
    // album.
    EXPECT_EQ(Names(), (std::vector<std::string>{"itemuse_AlbumStar", "itemern_Gold", "usr_BuyAlbumDeco",
                                                 "usr_CompleteAlbum"}));
    // The total of 40 comes straight from the service; the 7 stars just spent are not taken off
    // it.
    EXPECT_EQ(Param(0, "TotalDecoStar"), "000040");
    EXPECT_EQ(Param(0, "UseAmount"), "000007");
    EXPECT_EQ(Param(2, "BestClearFieldLevel"), "0012");
    ASSERT_TRUE(feed.FindItemByID(77));
    EXPECT_EQ(calls, std::vector<std::string>{"decobuy_cat"});
}

// The shop's album-star and music lines are the catalogue's own.
TEST_F(ZKShopReceiversTest, ADecorationsStarsAndABoughtMusicWriteTheCataloguesLine)
{
    using P = ZKAnalytics::Parameters;
    // Has to match what the fixture's services answer, user "u1" and level 12, with an empty
    // AuthID, or the two lines would differ.
    const ZKAnalyticsPlayer who{"u1", "", 12};
    struct Case
    {
        const char* event;
        std::function<void()> response, catalogue;
        P expected;
    };
    const Case cases[] = {
        {"itemuse_AlbumStar",
         [&]
         {
             Apply<ZKBuyAlbumDecoResponse>(
                 [](auto& r)
                 {
                     r.AlbumID = 3;
                     r.DecoID = 31;
                     r.UseStar = 7;
                 });
         },
         [&] { ZKAnalyticsEvents::LogAlbumStarUse(who, 3, 31, 7, goods.GetAlbumDecoUsedStar(), 40); },
         {{"UserID", "u1"},
          {"AuthID", ""},
          {"AlbumID", "3"},
          {"DecoID", "31"},
          {"ItemName", "AlbumStar"},
          {"UseAmount", "000007"},
          {"TotalAmount", "000007"},
          {"TotalDecoStar", "000040"},
          {"BestClearFieldLevel", "0012"}}},
        {"usr_BuyMusicBGM",
         [&]
         {
             Apply<ZKBuyShopItemResponse>(
                 [](auto& r)
                 {
                     r.BuyType = ZKShopBuyType::BGM;
                     r.ItemUID = 31;
                 });
         },
         [&] { ZKAnalyticsEvents::LogBuyMusicBGM(who, 701); },
         {{"UserID", "u1"}, {"AuthID", ""}, {"ItemID", "701"}, {"BestClearLevel", "0012"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.event);
        // The helper empties the recorder before each run, so the response's line and the
        // catalogue's line can't be mixed up.
        const P sent = ZKEventLineOf(*events, c.event, c.response);
        EXPECT_EQ(sent, c.expected);
        // The response has to be applied before this, because the catalogue's album-star call
        // reads the used stars from the goods: they are 7 only once the decoration is paid for.
        // The fixed values above guard against both lines changing together.
        EXPECT_EQ(sent, ZKEventLineOf(*events, c.event, c.catalogue));
    }
}

TEST_F(ZKShopReceiversTest, WeaponsAndConsumeItemsTheInventoryLacksAreSkipped)
{
    // Weapon 906 is not held: the response is dropped without an event and the caller is still
    // answered, as Apply checks.
    Apply<ZKGetFreeWeaponAdsRewardResponse>(
        [](auto& r)
        {
            r.WeaponID = 906;
            r.Count = 4;
        });
    EXPECT_TRUE(Names().empty()) << "no event for a weapon not held";
    Apply<ZKGetFreeWeaponAdsRewardResponse>(
        [](auto& r)
        {
            r.WeaponID = 905;
            r.Count = 4;
        });
    // Count is the new amount and not an addition: the weapon goes from 1 to 4, not to 5.
    EXPECT_EQ(inventory->FindItemByUID(905)->GetCount(), 4);
    ASSERT_EQ(Names(), std::vector<std::string>{"usr_FreeWeaponAds"});
    EXPECT_EQ(Param(0, "REG"), "kr");
    // Item 808 is not held yet and is skipped. The next response takes one of 905, from 4 to 3.
    Apply<ZKUseConsumeItemResponse>([](auto& r) { r.ConsumeItemUID = 808; });
    Apply<ZKUseConsumeItemResponse>([](auto& r) { r.ConsumeItemUID = 905; });
    EXPECT_EQ(inventory->FindItemByUID(905)->GetCount(), 3);
}

TEST_F(ZKShopReceiversTest, AConsumeItemUsedInAPlayIsToldAtThePlaysPlaceWithWhatIsLeft)
{
    table.Datas.Insert(808u, Row<ZKItemData_Consume>(808));
    // The second argument is the count, so the player holds three before the use.
    inventory->SetItem(808, 3, 0, 0);
    Apply<ZKUseConsumeItemResponse>([](auto& r) { r.ConsumeItemUID = 808; });
    ASSERT_EQ(Names(), std::vector<std::string>{"itemuse_Consume"});
    // The total is what is left after the use, 3 - 1 = 2. The whole list is compared, so an added,
    // missing or reordered parameter fails as well.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"UserID", "u1"},
        {"AuthID", ""},
        {"ItemName", "consume_" + std::to_string(ZKGameDataQuery::GetConsumeItemIndex(808))},
        {"UseAmount", "000001"},
        {"TotalAmount", "000002"},
        {"Place", "infinite_Hard_0042"},
        {"BestClearFieldLevel", "0012"}};
    EXPECT_EQ(events->GetEvents().at(0).parameters, expected);

    // An item the player does not hold was not taken: nothing is told.
    events->Clear();
    Apply<ZKUseConsumeItemResponse>([](auto& r) { r.ConsumeItemUID = 809; });
    EXPECT_TRUE(Names().empty());
}

// A play that tells its own uses (no place) is taken from, but not told twice.
TEST_F(ZKShopReceiversTest, AConsumeItemUsedWhereThePlayTellsItItselfIsOnlyTaken)
{
    // Only the services this response needs are filled, and they go to a receiver of their own:
    // the world's receiver already has steps whose play place is not empty.
    ZKShopReceivers::Services s;
    s.Inventory = [this] { return inventory.get(); };
    s.PlayPlace = [] { return std::string(); };
    ZKRequestReceiver receiver;
    ZKShopReceivers::Register(receiver, s);
    table.Datas.Insert(808u, Row<ZKItemData_Consume>(808));
    inventory->SetItem(808, 3, 0, 0);
    auto r = std::make_shared<ZKUseConsumeItemResponse>();
    r->ConsumeItemUID = 808;
    // The response is applied without a callback, so the inventory and the recorder are the only
    // things to look at.
    receiver.ApplyResponse(r, nullptr);
    EXPECT_EQ(inventory->FindItemByUID(808)->GetCount(), 2);
    EXPECT_TRUE(Names().empty());
}

TEST_F(ZKShopReceiversTest, TheFeedMarksARewardedPostAndAnAlbumPictureIsSetAndAnnounced)
{
    auto post = feed.NewItem();
    // Post 44 belongs to album 2, the number by which the picture response below finds it.
    post->Set(44, ZKSNSPostType::AlbumDeco, 2, 0, 0, 0, false);
    feed.AddItem(std::move(post));
    Apply<ZKGetSNSRewardResponse>(
        [](auto& r)
        {
            r.SNSUID = 44;
            r.Gold = 25;
        });
    // The reward marks the post as taken and adds its 25 gold to the 100 from SetUp.
    EXPECT_TRUE(feed.FindItemByID(44)->IsGetRewarded);
    EXPECT_EQ(goods.GetGold(), 125);
    EXPECT_EQ(Param(0, "Place"), "snsreward");

    std::vector<int64_t> announced;
    struct Screen final : ZKBoundMessageReceiver
    {
        std::vector<int64_t>& seen;
        Screen(ZKMessageBus* b, std::vector<int64_t>& s) : ZKBoundMessageReceiver(b), seen(s) {}
        void OnMessageProc(const ZKUIMessage& m) override
        {
            // The cast holds because the screen registers for the ChangeSNSImage kind alone.
            seen.push_back(static_cast<const ZKChangeSNSImageMessage&>(m).SNSUID);
        }
    } screen(&bus, announced);
    screen.RegistReceiver(static_cast<int32_t>(ZKMessageKind::ChangeSNSImage));
    for (int64_t position : {3, 2}) // no post of album 3; album 2's post
        Apply<ZKChangeSNSImageResponse>(
            [&](auto& r)
            {
                r.SNSType = ZKSNSPostType::AlbumDeco;
                // For an album post the response carries the album's number here, not the post's
                // uid. Album 3 has no post and announces nothing; album 2 leads to post 44, whose
                // own uid is what the message carries.
                r.SNSUID = position;
                r.Image = std::make_shared<engine::Texture2D>(2, 2);
            });
    // Delivers what is still waiting on the bus, so that the announcements are complete before
    // they are compared.
    bus.Flush();
    EXPECT_EQ(announced, std::vector<int64_t>{44});
    EXPECT_TRUE(feed.FindItemByID(44)->GetImage());
}
} // namespace
