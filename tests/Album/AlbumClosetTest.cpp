/*
 * Opens the closet popup over a small made-up wardrobe and checks what it lists, marks as owned or
 * greys out, and what a tap passes on. The fixture fills the avatar services with lambdas that
 * answer from its own item map and owned set, so a test changes the closet's view of the world by
 * changing those. Open() builds the popup's arguments, lets frames pass and returns the closet, or
 * null when none is shown. Purchases travel back through two callbacks: the preview record's, then
 * the one given in the arguments.
 */
#include "ZKAvatarServices.h"
#include "ZKPopupOpener.h"
#include "ZKPopupTestSupport.h"
#include "ZKPopup_Closet.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace
{
using G = ZKGetterOwnType;
using Pose = ZKAvatarStateType;

class AlbumClosetTest : public ZKPopupTest
{
protected:
    AlbumClosetTest()
    {
        ZKPopup_Closet::RegisterTemplate(world.GetTemplates());
        Add(1101, Pose::Sit, G::Shop, 1);
        Add(1102, Pose::Sit, G::Shop, 5);
        Add(1103, Pose::Sit, G::StarChestTicket, 3); // this season's
        Add(1104, Pose::Sit, G::StarChestFree, 4);   // another season's
        Add(1105, Pose::Stand, G::Achievement, 0);
        ZKAvatarServices& s = ZKAvatarServices::Get();
        // The services get bare pointers while the map keeps ownership, so an item stays valid as
        // long as the fixture does.
        s.FindItem = [this](uint32_t uid) -> const ZKItemData*
        { return items.contains(uid) ? items.at(uid).get() : nullptr; };
        // The map walks by rising UID, so the list arrives as 1101, 1102, 1103 and so on. The
        // closet order the tests expect therefore has to come from the popup's own sorting.
        s.ItemsOfType = [this](ZKItemType type)
        {
            std::vector<const ZKItemData*> out;
            for (const auto& [uid, item] : items)
                if (item->itemType() == type)
                    out.push_back(item.get());
            return out;
        };
        s.Owns = [this](uint32_t uid) { return owned.contains(uid); };
        s.Buyable = [](const ZKItemData& item) { return item.UID == 1102; };
        s.IsStarChestReward = [](uint32_t uid) { return uid == 1103; };
        // Keeps the record instead of opening the try-on, so a test can play the buy by calling
        // the record's callback itself.
        s.OpenPreview = [this](ZKAvatarPreviewRecord record) { previews.push_back(std::move(record)); };
    }
    // The lambdas capture this, so they are dropped before the maps they read are destroyed.
    ~AlbumClosetTest() override { ZKAvatarServices::Reset(); }
    void Add(uint32_t uid, Pose pose, G getter, int32_t order)
    {
        auto item = std::make_unique<ZKItemData_Costume>();
        item->UID = uid;
        item->AvatarStateType = pose;
        item->ClosetOrderPoint = order;
        item->SetGetterItemLink(getter, 0, 0);
        items[uid] = std::move(item);
    }
    // The popup's callback writes into told, so the caller's vector must live as long as the
    // closet may report a buy.
    ZKPopup_Closet* Open(ZKItemType type, std::vector<uint32_t>* told)
    {
        auto args = std::make_shared<ZKPopupArgs_Closet>();
        args->ItemType = type;
        args->OnItemBought = [told](uint32_t uid) { told->push_back(uid); };
        ZKPopupOpener::OpenPopup(args);
        Frames(30);
        return Shown<ZKPopup_Closet>(ZKPopupType::Closet);
    }
    std::map<uint32_t, std::unique_ptr<ZKItemData>> items;
    std::set<uint32_t> owned{1101};
    std::vector<ZKAvatarPreviewRecord> previews;
};
} // namespace

TEST_F(AlbumClosetTest, BothPosesAreListedByClosetOrderWithoutOtherSeasonsStarChestItems)
{
    std::vector<uint32_t> told;
    ZKPopup_Closet* closet = Open(ZKItemType::Costume, &told);
    ASSERT_NE(closet, nullptr);
    // Higher order points come first: 1102 has 5, 1103 has 3, 1101 has 1. Item 1104 would stand
    // second with its 4, but its star chest isn't this season's.
    EXPECT_EQ(closet->ShownItems(closet->m_SitItemList), (std::vector<uint32_t>{1102, 1103, 1101}));
    EXPECT_EQ(closet->ShownItems(closet->m_StandItemList), (std::vector<uint32_t>{1105}));
    EXPECT_TRUE(closet->IsOwnedMarkShown(1101));
    EXPECT_FALSE(closet->IsGrey(1102)) << "buyable now";
    EXPECT_FALSE(closet->IsGrey(1103)) << "a star-chest ticket item";
    EXPECT_TRUE(closet->IsGrey(1105)) << "an achievement's item waits";

    // A tap opens the try-on without its closing on a buy; a buy there marks the item.
    closet->OpenPreview(1102);
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_FALSE(previews[0].CloseOnBuy);
    // Ownership changes before the buy is reported, because the Owns service answers from this
    // set.
    owned.insert(1102);
    previews[0].OnItemBought(1102);
    EXPECT_EQ(told, (std::vector<uint32_t>{1102}));
    EXPECT_TRUE(closet->IsOwnedMarkShown(1102));
    EXPECT_EQ(closet->ShownItems(closet->m_SitItemList), (std::vector<uint32_t>{1102, 1103, 1101})) << "no reorder";
}

TEST_F(AlbumClosetTest, AKindTheClosetDoesNotListOpensNothing)
{
    std::vector<uint32_t> told;
    EXPECT_EQ(Open(ZKItemType::Music, &told), nullptr);
    // A guitar closet after the costume one reuses its entries and hides the rest.
    ZKPopup_Closet* closet = Open(ZKItemType::Costume, &told);
    ASSERT_NE(closet, nullptr);
    closet->OnClickClose();
    // Gives the close time to finish, so the next Open starts from a closed popup.
    Frames(30);
    closet = Open(ZKItemType::Guitar, &told);
    ASSERT_NE(closet, nullptr);
    // The wardrobe holds costumes only, so a guitar closet has nothing to show.
    EXPECT_TRUE(closet->ShownItems(closet->m_SitItemList).empty());
    // The entries made for the costumes are still there, merely hidden. Code that walks Entries
    // must not take their number for the number of items shown.
    EXPECT_EQ(closet->m_SitItemList.Entries.size(), 4u);
}
