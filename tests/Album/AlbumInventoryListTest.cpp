#include "ZKAvatarServices.h"
#include "ZKShopData.h"
#include "ZKShopRecords.h"
#include "ZKUICharacterInventoryItemList.h"
#include "ZKUICharacterInventoryItemObject.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
using Pose = ZKAvatarStateType;
using G = ZKGetterOwnType;

// Costumes of both poses: owned, for sale (gold or chocolate, buyable or
// waiting for a level), a star-chest ticket item, an achievement's.
class AlbumInventoryTest : public ::testing::Test
{
protected:
    AlbumInventoryTest()
    {
        world.MakeCurrent();
        Add(1101, Pose::Sit, G::Shop, 11, 5);   // owned, sit
        Add(1102, Pose::Stand, G::Shop, 12, 9); // owned, stand
        Add(1103, Pose::Sit, G::Shop, 13, 1);   // buyable for gold
        Add(1104, Pose::Sit, G::Shop, 14, 2);   // buyable for chocolate
        Add(1105, Pose::Sit, G::Shop, 15, 3);   // waits for level 20
        Add(1106, Pose::Sit, G::StarChestTicket, 0, 0);
        Add(1107, Pose::Sit, G::Achievement, 0, 0);
        Shop(13, ZKBuyPriceType::Gold, 1);
        Shop(14, ZKBuyPriceType::Chocolate, 1);
        Shop(15, ZKBuyPriceType::Gold, 20);
        owned = {1101, 1102};
        buyable = {1103, 1104};
        ZKAvatarServices& s = ZKAvatarServices::Get();
        s.FindItem = [this](uint32_t uid) -> const ZKItemData*
        { return items.contains(uid) ? items.at(uid).get() : nullptr; };
        s.ItemsOfType = [this](ZKItemType)
        {
            std::vector<const ZKItemData*> out;
            for (const auto& [uid, item] : items)
                out.push_back(item.get());
            return out;
        };
        s.FindShopItem = [this](uint32_t uid) -> const ZKShopItemData*
        { return shops.contains(uid) ? shops.at(uid).get() : nullptr; };
        s.Owns = [this](uint32_t uid) { return owned.contains(uid); };
        s.Buyable = [this](const ZKItemData& item) { return buyable.contains(item.UID); };
        s.IsStarChestReward = [this](uint32_t uid) { return seasonRewards.contains(uid); };
        s.IsEquipped = [this](uint32_t uid) { return uid == worn; };
        s.IsNew = [this](uint32_t uid) { return newFlags.contains(uid); };
        s.IsNewChoco = [this](uint32_t uid) { return newChoco.contains(uid); };
        s.CurrentPose = [this] { return pose; };
        s.BestClearLevel = [] { return 5; };
        s.Equip = [this](ZKItemType type, uint32_t uid, const ZKRequestCallback& cb)
        {
            calls.push_back("equip " + std::to_string(static_cast<int>(type)) + " " + std::to_string(uid));
            auto r = std::make_shared<ZKEquipCharacterCostumeResponse>();
            r->ItemID = uid;
            r->IsSuccess = equipOk;
            cb(r);
        };
        s.OpenPreview = [this](ZKAvatarPreviewRecord record)
        {
            calls.push_back("preview " + std::to_string(record.ItemUID));
            previews.push_back(std::move(record));
        };
        s.ShowError = [this] { calls.push_back("error"); };
        s.PlayChange = [this](ZKItemType, uint32_t uid)
        {
            calls.push_back("change " + std::to_string(uid));
            worn = uid;
        };
        root = world.CreateObject("Root");
        list = ZKUICharacterInventoryItemList::Create(*root);
    }
    ~AlbumInventoryTest() override { ZKAvatarServices::Reset(); }
    void Add(uint32_t uid, Pose p, G getter, uint32_t shop, int32_t order)
    {
        auto item = std::make_unique<ZKItemData_Costume>();
        item->UID = uid;
        item->AvatarStateType = p;
        item->UIOrderPoint = order;
        item->SetGetterItemLink(getter, shop, 0);
        items[uid] = std::move(item);
    }
    void Shop(uint32_t uid, ZKBuyPriceType price, int32_t level)
    {
        auto row = std::make_unique<ZKShopItemData>();
        row->UID = uid;
        row->ItemBuyPriceType = price;
        row->BuyPriceAmount = 100;
        row->BuyNeedLevel = level;
        shops[uid] = std::move(row);
    }
    std::vector<uint32_t> Order() const
    {
        std::vector<uint32_t> out;
        for (const auto* card : list->ShownInOrder())
            out.push_back(card->ItemUID());
        return out;
    }
    const ZKUICharacterInventoryItemObject* Card(uint32_t uid) const
    {
        for (const auto& h : list->GetCards())
            if (h.Get()->ItemUID() == uid)
                return h.Get();
        return nullptr;
    }

    engine::World world;
    std::map<uint32_t, std::unique_ptr<ZKItemData>> items;
    std::map<uint32_t, std::unique_ptr<ZKShopItemData>> shops;
    std::set<uint32_t> owned, buyable, seasonRewards, newFlags, newChoco;
    uint32_t worn = 1101;
    Pose pose = Pose::Sit;
    bool equipOk = true;
    std::vector<std::string> calls;
    std::vector<ZKAvatarPreviewRecord> previews;
    engine::Object* root = nullptr;
    ZKUICharacterInventoryItemList* list = nullptr;
};
} // namespace

TEST_F(AlbumInventoryTest, OwnedAndTheCurrentPoseComeFirstAndTheNamesFallWithThePoint)
{
    list->Initialize(ZKItemType::Costume);
    // The achievement's item and the ticket item of another season are not listed.
    EXPECT_EQ(Order(), (std::vector<uint32_t>{1101, 1104, 1103, 1102, 1105}));
    const struct
    {
        uint32_t uid;
        int32_t point;
    } points[] = {{1101, 11 * 256 + 1024 + 5},
                  {1104, 10 * 256 + 1024 + 2},
                  {1103, 9 * 256 + 1024 + 1},
                  {1105, 3 * 256 + 1024 + 3},
                  {1102, 11 * 256 + 9}};
    for (const auto& p : points)
    {
        EXPECT_EQ(Card(p.uid)->SortingPoint(), p.point) << p.uid;
        EXPECT_EQ(Card(p.uid)->GetObject().GetName(), ZKUICharacterInventoryItemObject::NameFor(p.point));
    }
    EXPECT_EQ(ZKUICharacterInventoryItemObject::NameFor(3845), "096155");
    EXPECT_TRUE(Card(1102)->IsGrey()) << "the other pose is greyed";
    EXPECT_FALSE(Card(1101)->IsGrey());

    // A stand album: the stand item moves ahead, the sit ones grey.
    seasonRewards = {1106};
    pose = Pose::Stand;
    list->UpdateUIState();
    EXPECT_EQ(Order().front(), 1102u);
    EXPECT_TRUE(Card(1101)->IsGrey());
    EXPECT_TRUE(Card(1106)->GetObject().IsActiveSelf()) << "this season's ticket item is listed";
}

TEST_F(AlbumInventoryTest, TheNewMarkShowsANewItemOrAnAffordableOpenedChocolateItemOfThePose)
{
    const struct
    {
        uint32_t uid;
        Pose pose;
        bool flagged; // the owned item's own new flag
        bool choco;   // just opened for chocolate, which the player has
        bool shown;
    } cases[] = {
        {1101, Pose::Sit, true, false, true},    {1101, Pose::Stand, true, false, false},
        {1101, Pose::Sit, false, false, false},  {1104, Pose::Sit, false, true, true},
        {1104, Pose::Stand, false, true, false}, {1104, Pose::Sit, false, false, false},
        {1103, Pose::Sit, true, false, false}, // a flag on an item not owned
    };
    list->Initialize(ZKItemType::Costume);
    for (const auto& c : cases)
    {
        pose = c.pose;
        newFlags = c.flagged ? std::set<uint32_t>{c.uid} : std::set<uint32_t>{};
        newChoco = c.choco ? std::set<uint32_t>{c.uid} : std::set<uint32_t>{};
        list->UpdateUIState();
        const engine::Object* mark = Card(c.uid)->m_NewIconGroup.Get();
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->IsActiveSelf(), c.shown) << c.uid << " pose " << static_cast<int>(c.pose);
    }
}

TEST_F(AlbumInventoryTest, ACardForSaleShowsItsCurrencysIcon)
{
    list->Initialize(ZKItemType::Costume);
    const struct
    {
        uint32_t uid;
        const char* sprite;
    } cases[] = {{1103, "t_Coin"}, {1104, "t_choco"}};
    for (const auto& c : cases)
    {
        const ZKUICharacterInventoryItemObject* card = Card(c.uid);
        ASSERT_TRUE(card->m_PriceGroup.Get()->IsActiveSelf()) << c.uid;
        ASSERT_NE(card->m_PriceIcon.Get(), nullptr);
        EXPECT_EQ(card->m_PriceIcon.Get()->GetSpriteName(), c.sprite) << c.uid;
    }
}

TEST_F(AlbumInventoryTest, EachTapWearsOrOpensTheTryOn)
{
    list->Initialize(ZKItemType::Costume);
    seasonRewards = {1106};
    list->UpdateUIState();
    const struct
    {
        uint32_t uid;
        std::vector<std::string> want;
    } taps[] = {
        {1101, {"preview 1101"}}, // worn: its try-on
        {1102, {"preview 1102"}}, // owned, the other pose: the try-on, not a wear
        {1103, {"preview 1103"}}, // for sale
        {1106, {"preview 1106"}}, // a star-chest item
        {1107, {}},               // an achievement's item: nothing
    };
    for (const auto& tap : taps)
    {
        calls.clear();
        list->OnItemClick(tap.uid);
        EXPECT_EQ(calls, tap.want) << tap.uid;
    }
    // An owned item of the current pose is worn at once, with the change.
    owned.insert(1105);
    calls.clear();
    list->OnItemClick(1105);
    EXPECT_EQ(calls, (std::vector<std::string>{"equip 1 1105", "change 1105"}));
    EXPECT_EQ(list->ChangeSoundsPlayed(), 1) << "only an accepted wear sounds";
    // A refused wear shows the error and changes nothing.
    owned.insert(1103);
    equipOk = false;
    calls.clear();
    list->OnItemClick(1103);
    EXPECT_EQ(calls, (std::vector<std::string>{"equip 1 1103", "error"}));
    EXPECT_EQ(worn, 1105u);
    EXPECT_EQ(list->ChangeSoundsPlayed(), 1);
}

TEST_F(AlbumInventoryTest, TheTryOnRecordClosesOnAMatchingBuyAndTheBoughtItemIsWorn)
{
    list->Initialize(ZKItemType::Costume);
    list->OnItemClick(1103);
    ASSERT_EQ(previews.size(), 1u);
    const ZKAvatarPreviewRecord& record = previews[0];
    EXPECT_TRUE(record.CloseOnBuy);
    EXPECT_EQ(record.MatchType, ZKItemType::Costume);
    EXPECT_EQ(record.MatchPose, Pose::Sit);
    // Bought: owned now, listed first among the buys, and worn.
    owned.insert(1103);
    calls.clear();
    record.OnItemBought(1103);
    EXPECT_EQ(calls, (std::vector<std::string>{"equip 1 1103", "change 1103"}));
    // A purchase of the other pose only refreshes the list.
    owned.insert(1102);
    calls.clear();
    record.OnItemBought(1102);
    EXPECT_TRUE(calls.empty());
}

// A strip longer than its window opens on the worn item: in the middle where
// the strip allows it, against the end where it does not, at the first row
// when nothing is worn.
TEST_F(AlbumInventoryTest, TheStripOpensOnTheWornItem)
{
    // Twelve owned sitting costumes: three rows of four in falling order.
    items.clear();
    owned.clear();
    for (uint32_t i = 0; i < 12; ++i)
    {
        Add(1200 + i, Pose::Sit, G::Shop, 0, 50 - static_cast<int32_t>(i));
        owned.insert(1200 + i);
    }
    // The end rows stand against the window's edge, inside its soft border.
    const float edge = ZKUICharacterInventoryItemList::WindowSize.y / 2 -
                       ZKUICharacterInventoryItemObject::CardSize.y / 2 - 4;
    const struct
    {
        uint32_t worn;
        float want; // its row's offset from the window's middle
    } cases[] = {{1201, edge}, {1205, 0}, {1210, -edge}, {0, edge}};
    list->Initialize(ZKItemType::Costume);
    ASSERT_EQ(Order().front(), 1200u);
    const engine::ui::Panel* clip = list->m_List.Clip.Get();
    ASSERT_NE(clip, nullptr);
    for (const auto& c : cases)
    {
        worn = c.worn;
        list->m_List.View->MoveRelative({0, 90, 0});
        list->UpdateUIState();
        const float middle = clip->GetTransform().GetPosition().y + clip->GetClipOffset().y;
        const uint32_t shown = c.worn ? c.worn : 1200;
        EXPECT_NEAR(Card(shown)->GetObject().GetTransform().GetPosition().y - middle, c.want, 1.0f) << c.worn;
    }

    // A tab refreshes its strip before it shows: the strip opens on the worn
    // item once shown, its cards in the window.
    worn = 1210;
    engine::Object* hidden = world.CreateObject("Hidden");
    hidden->SetActive(false);
    ZKUICharacterInventoryItemList* later = ZKUICharacterInventoryItemList::Create(*hidden);
    later->Initialize(ZKItemType::Costume);
    later->UpdateUIState();
    hidden->SetActive(true);
    world.RunFrame(1.0f / 60);
    const engine::ui::Panel* window = later->m_List.Clip.Get();
    const float middle = window->GetTransform().GetPosition().y + window->GetClipOffset().y;
    const ZKUICharacterInventoryItemObject* shown = later->ShownInOrder().at(10);
    ASSERT_EQ(shown->ItemUID(), worn);
    EXPECT_NEAR(shown->GetObject().GetTransform().GetPosition().y - middle, -edge, 1.0f);
}
