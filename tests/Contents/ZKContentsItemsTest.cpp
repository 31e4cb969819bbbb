/*
 * Checks the rules for avatar items, album outfits, emotions, the music play list and chocolate
 * purchases. The tests add records to the item and album tables, fill m_account to match, and then
 * call ZKContentsRules. CurrAlbumUID steers much of this, as it selects the album whose outfit,
 * view and avatar state the rules use. m_dirty counts save requests, and is cleared before a call
 * to prove that a repeated or refused change does not save again.
 */
#include "ZKContentsTestEnv.h"

using namespace ZKContentsTestIds;

namespace
{
// Gives the account two albums with empty outfits, Album and the standing album 802, and makes
// Album current. Tests switch state by changing CurrAlbumUID.
class ZKContentsItemsTest : public ZKContentsTest
{
protected:
    void SetUp() override
    {
        // The base runs first, because the lines below add to its tables and account.
        ZKContentsTest::SetUp();
        Add(m_albums->AlbumDataList).UID = 802;
        // back() is the record added on the line above, so nothing may be added between the two.
        m_albums->AlbumDataList.back()->UseAvatarStateType = ZKAvatarStateType::Stand;
        m_account.AlbumCollectionData.AlbumList = {{Album, 0, 0, 0, 0.0f, 0.0f, {}, {}},
                                                   {802, 0, 0, 0, 0.0f, 0.0f, {}, {}}};
        m_account.UserData.CurrAlbumUID = Album;
    }
};
} // namespace

TEST_F(ZKContentsItemsTest, NewAvatarMarksFollowTheCurrentAlbumsState)
{
    constexpr uint32_t standCostume = 141;
    Put<ZKItemData_Costume>(m_items->Datas, standCostume).AvatarStateType = ZKAvatarStateType::Stand;
    m_account.AvatarData.AddItem(standCostume, true, 0);
    // The costume is new but is for standing, and the current album is a sitting one, so no mark
    // shows until the album changes.
    EXPECT_FALSE(ZKContentsRules::HasNewAvatarOfType(ZKItemType::Costume));
    m_account.UserData.CurrAlbumUID = 802;
    EXPECT_TRUE(ZKContentsRules::HasNewAvatarOfType(ZKItemType::Costume));
    EXPECT_FALSE(ZKContentsRules::HasNewAvatarOfType(ZKItemType::Guitar));
    m_dirty = 0;
    ZKContentsRules::ClearAvatarItemNew(standCostume);
    ZKContentsRules::ClearAvatarItemNew(standCostume);
    // Two clears give one save, since the second finds no mark left to remove.
    EXPECT_EQ(m_dirty, 1);
    EXPECT_FALSE(ZKContentsRules::HasNewAvatarOfType(ZKItemType::Costume));
}

TEST_F(ZKContentsItemsTest, AnUnlockedChocolateAvatarShowsOnlyOnceAffordable)
{
    // Chocolate that would pay for it marks nothing before it opens.
    m_account.UserData.Chocolate = 30;
    EXPECT_FALSE(ZKContentsRules::IsNewAffordableChocoAvatar(ChocoCostume));
    EXPECT_TRUE(ZKContentsRules::UnlockChocoAvatarsAtLevel(0));
    // The return value says whether this call opened anything new, so repeating the same level
    // gives false.
    EXPECT_FALSE(ZKContentsRules::UnlockChocoAvatarsAtLevel(0));
    EXPECT_TRUE(ZKContentsRules::IsChocoUnlockedAvatar(ChocoCostume));
    // The price is 30, so one chocolate short hides the mark although the avatar stays unlocked.
    m_account.UserData.Chocolate = 29;
    EXPECT_FALSE(ZKContentsRules::HasNewAvatarOfType(ZKItemType::Costume));
    EXPECT_FALSE(ZKContentsRules::IsNewAffordableChocoAvatar(ChocoCostume));
    m_account.UserData.Chocolate = 30;
    EXPECT_TRUE(ZKContentsRules::HasNewAvatarOfType(ZKItemType::Costume));
    EXPECT_TRUE(ZKContentsRules::IsNewAffordableChocoAvatar(ChocoCostume));
    EXPECT_FALSE(ZKContentsRules::IsNewAffordableChocoAvatar(0));
}

TEST_F(ZKContentsItemsTest, AlbumOutfitAndProfileChoices)
{
    // The outfit is written to the current album alone, which is why the same costume is not
    // equipped after the switch to 802.
    ZKContentsRules::SetAlbumCostume(SitCostume);
    ZKContentsRules::SetAlbumGuitar(Guitar);
    EXPECT_TRUE(ZKContentsRules::IsEquippedInCurrentAlbum(SitCostume));
    EXPECT_TRUE(ZKContentsRules::IsEquippedInCurrentAlbum(Guitar));
    // Empty outfit slots hold 0, so a lookup of 0 must be refused before it can match one of them.
    EXPECT_FALSE(ZKContentsRules::IsEquippedInCurrentAlbum(0));
    m_account.UserData.CurrAlbumUID = 802;
    EXPECT_FALSE(ZKContentsRules::IsEquippedInCurrentAlbum(SitCostume));
    EXPECT_EQ(ZKContentsRules::GetCurrentAlbumAvatarState(), 1);
    // An album the table does not know reads as the sitting state.
    m_account.UserData.CurrAlbumUID = 999;
    EXPECT_EQ(ZKContentsRules::GetCurrentAlbumAvatarState(), 0);
    // The current album is still the unknown 999, so there is no outfit to write to, and the call
    // has to cope with that.
    ZKContentsRules::SetAlbumCostume(SitCostume);

    m_account.EmotionData.EquipIDList = {Emotion1, Emotion2};
    m_dirty = 0;
    // Two emotions are equipped, so the valid slots are 0 and 1. Slots 2 and -1 are ignored
    // without growing the list or saving.
    ZKContentsRules::SetEquippedEmotionID(2, 132);
    ZKContentsRules::SetEquippedEmotionID(-1, 132);
    EXPECT_EQ(m_account.EmotionData.EquipIDList, (std::vector<uint32_t>{Emotion1, Emotion2}));
    EXPECT_EQ(ZKContentsRules::GetEquippedEmotionID(2), 0u);
    EXPECT_EQ(m_dirty, 0);
    ZKContentsRules::SetEquippedPortraitID(Portrait);
    ZKContentsRules::SetEquippedPortraitID(Portrait);
    // Choosing the portrait that is already equipped does not save a second time.
    EXPECT_EQ(m_dirty, 1);
}

TEST_F(ZKContentsItemsTest, ThePlayListNeverEmptiesByRemoval)
{
    m_account.OnlyClientData.UseMusicItemIDList = {Music};
    m_dirty = 0;
    // Music is the only entry, so its removal is refused. Once 105 has joined the list the same
    // call succeeds.
    ZKContentsRules::RemoveFromMusicPlayList(Music);
    EXPECT_TRUE(ZKContentsRules::IsInMusicPlayList(Music));
    ZKContentsRules::AddToMusicPlayList(105);
    ZKContentsRules::AddToMusicPlayList(105);
    // One save covers all three calls above: the refused removal and the duplicate add must not
    // ask for one.
    EXPECT_EQ(m_dirty, 1);
    ZKContentsRules::RemoveFromMusicPlayList(Music);
    EXPECT_EQ(m_account.OnlyClientData.UseMusicItemIDList, (std::vector<uint32_t>{105}));
}

// One entry point sorts items by what they are: the guitar joins the avatar list marked as new,
// while consumables and boosters raise their counters.
TEST_F(ZKContentsItemsTest, GrantedItemsJoinTheirListsOrCounts)
{
    ZKContentsRules::AddItem(Guitar, 1);
    ZKContentsRules::AddItem(Consume, 3);
    ZKContentsRules::AddItem(Booster, 2);
    ZKContentsRules::AddItem(Weapon, 1);
    // A second grant of the same weapon adds to its entry, 1 + 2 = 3.
    ZKContentsRules::AddItem(Weapon, 2);
    ZKContentsRules::AddItem(4242, 1);
    EXPECT_TRUE(ZKContentsRules::IsAvatarItemNew(Guitar));
    EXPECT_EQ(m_account.UserData.RuneCount01, 3);
    EXPECT_EQ(m_account.UserData.BoostCount01, 2);
    EXPECT_EQ(m_account.WeaponData.FindItem(Weapon)->Count, 3);
}

TEST_F(ZKContentsItemsTest, AlbumViewMarksAndCollectionsOfItems)
{
    ZKContentsRules::SetAlbumView(1.5f, -20.0f);
    float scale = 0.0f;
    float x = 0.0f;
    ZKContentsRules::GetAlbumView(scale, x);
    EXPECT_FLOAT_EQ(scale, 1.5f);
    EXPECT_FLOAT_EQ(x, -20.0f);
    EXPECT_EQ(ZKContentsRules::GetCurrentAlbumIndex(), 0);
    ZKContentsRules::SetAlbumGuitar(Guitar);
    EXPECT_EQ(ZKContentsRules::GetCurrentAlbumEquips(), (ZKContentsRules::AlbumEquips{0, Guitar, 0}));
    // State 0 answers with the outfit of the album named here. State 1 has no outfit to show and
    // gives empty equips.
    ZKGameConstants::Table.FirstSitAlbumUID = Album;
    EXPECT_EQ(ZKContentsRules::GetStateAlbumEquips(0), (ZKContentsRules::AlbumEquips{0, Guitar, 0}));
    EXPECT_EQ(ZKContentsRules::GetStateAlbumEquips(1), ZKContentsRules::AlbumEquips{});
    m_account.UserData.CurrAlbumUID = 999;
    ZKContentsRules::GetAlbumView(scale, x);
    // With an unknown album the outputs are overwritten, so the caller does not keep the 1.5 read
    // earlier.
    EXPECT_EQ(scale, 0.0f);

    m_account.UserData.CurrAlbumUID = Album;
    m_account.AvatarData.AddItem(SitCostume, true, 0);
    m_account.AvatarData.AddItem(Guitar, true, 0);
    // Clears marks by item type, so the guitar keeps its own.
    ZKContentsRules::ClearAvatarNewMarksOfType(ZKItemType::Costume);
    EXPECT_FALSE(ZKContentsRules::IsAvatarItemNew(SitCostume));
    EXPECT_TRUE(ZKContentsRules::IsAvatarItemNew(Guitar));

    // Belonging to a collection is not enough. The UID is reported only after the account holds
    // that collection.
    m_items->GetItemByUID(Guitar)->SetCollectionUID(5001);
    EXPECT_EQ(ZKContentsRules::GetCompletedCollectionOfItem(Guitar), 0u);
    m_account.AvatarCollectionData.AddItem(5001u);
    EXPECT_EQ(ZKContentsRules::GetCompletedCollectionOfItem(Guitar), 5001u);

    m_account.AvatarData.AddItem(ChocoCostume, false, 0);
    // Started at -1 so that a count of 0 proves the output was written. The guitar and the sitting
    // costume are owned too, but are not chocolate avatars and are not counted.
    int32_t guitars = -1;
    int32_t costumes = -1;
    ZKContentsRules::CountChocoBoughtAvatars(guitars, costumes);
    EXPECT_EQ(guitars, 0);
    EXPECT_EQ(costumes, 1);
}

TEST_F(ZKContentsItemsTest, AStandingChocolateAvatarNeedsASecondAlbumOpen)
{
    constexpr uint32_t standing = 151;
    auto& item = Put<ZKItemData_Costume>(m_items->Datas, standing);
    item.AvatarStateType = ZKAvatarStateType::Stand;
    item.SetGetterItemLink(ZKGetterOwnType::Shop, 1, 5);
    item.SetPriceInfo(ZKBuyPriceType::Chocolate, 30);
    // Opens whatever is due at level 0 first, so the true result at level 5 can come only from the
    // new standing costume.
    ZKContentsRules::UnlockChocoAvatarsAtLevel(0);
    EXPECT_TRUE(ZKContentsRules::UnlockChocoAvatarsAtLevel(5));
    m_account.UserData.Chocolate = 30;
    int32_t lastOpen = 0;
    // The hook reads the local by reference, so changing lastOpen later changes what the rules
    // see.
    ZKContentsRules::Context().LastOpenAlbumIndex = [&lastOpen] { return lastOpen; };
    EXPECT_TRUE(ZKContentsRules::CanBuyChocoAvatar(ChocoCostume));
    EXPECT_FALSE(ZKContentsRules::CanBuyChocoAvatar(standing));
    // The mark is kept while the avatar cannot be bought. The same call removes it further down,
    // once a second album is open and 30 chocolate is held.
    ZKContentsRules::ConsumeChocoUnlockMark(standing);
    EXPECT_TRUE(ZKContentsRules::IsChocoUnlockedAvatar(standing));
    lastOpen = 1;
    EXPECT_TRUE(ZKContentsRules::CanBuyChocoAvatar(standing));
    m_account.UserData.Chocolate = 29;
    EXPECT_FALSE(ZKContentsRules::CanBuyChocoAvatar(standing));
    m_account.UserData.Chocolate = 30;
    ZKContentsRules::ConsumeChocoUnlockMark(standing);
    EXPECT_FALSE(ZKContentsRules::IsChocoUnlockedAvatar(standing));
    EXPECT_FALSE(ZKContentsRules::CanBuyChocoAvatar(0));
}
