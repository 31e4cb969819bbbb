// In the booted game a tap on an avatar among the rewards tries it on: the
// star chest's reward pictures and the event calendar's tiles open the
// album's try-on of that avatar.
#include "ZKPlatformBootedGame.h"

#include "ZKContentsTables.h"
#include "ZKItemData.h"
#include "ZKPopupOpener.h"
#include "ZKPopup_AvatarPreview.h"
#include "ZKPopup_StarChest.h"
#include "ZKPopup_SummerEventDailyReward.h"
#include "ZKUIStarChestItemObject.h"
#include "ZKUIStarChestItemRewardObject.h"

#include "engine/ui/Sprite.h"

namespace
{
class PlatformRewardPreview : public ZKPlatformBootedGame
{
protected:
    PlatformRewardPreview() : ZKPlatformBootedGame(true) {}
    // Runs up to 120 frames until the popup shows and can be closed. After that time a popup that
    // shows is returned even if it cannot be closed yet; null means it did not show.
    template <class Popup> Popup* ShownPopup(ZKPopupType type)
    {
        Popup* popup = nullptr;
        Frames(
            [&]
            {
                popup = ZKPopupOpener::GetPopup<Popup>(type);
                return popup && popup->IsShow() && popup->CanCloseNow();
            },
            120);
        return popup && popup->IsShow() ? popup : nullptr;
    }
    // The try-on that shows, with the item it shows; 0 when none does.
    uint32_t Previewed()
    {
        // With no try-on open this runs through all 120 frames, so a 0 also says that none
        // appeared during that time.
        const auto* preview = ShownPopup<ZKPopup_AvatarPreview>(ZKPopupType::AvatarPreview);
        return preview ? preview->GetItemUID() : 0;
    }
    static bool IsAvatar(uint32_t uid)
    {
        // An id without an item in the tables counts as no avatar.
        const ZKItemData* item = ZKContentsTables::Item(uid);
        return item && item->IsAvatar();
    }
};
} // namespace

TEST_F(PlatformRewardPreview, AnAvatarAmongTheStarChestsRewardsOpensItsTryOn)
{
    ASSERT_TRUE(InField(StartInField()));
    ZKPopupOpener::OpenStarChest(nullptr);
    auto* chest = ShownPopup<ZKPopup_StarChest>(ZKPopupType::StarChest);
    ASSERT_NE(chest, nullptr);
    Idle(10);
    const ZKUIStarChestItemRewardObject* avatar = nullptr;
    // Takes the first avatar, looking at a row's normal reward before its ticket reward. The loops
    // run on after a find, so both `!avatar` checks are needed to keep a later one from replacing
    // it.
    for (const auto& row : chest->Rows())
        if (const ZKUIStarChestItemObject* r = row.Get(); r && !avatar)
            for (const auto* cell : {r->m_NormalItemUI.Get(), r->m_TicketItemUI.Get()})
                if (cell && !avatar && IsAvatar(cell->m_RewardIconsetter.ItemUID))
                    avatar = cell;
    ASSERT_NE(avatar, nullptr) << "the season's chests hold an avatar";
    const engine::Object* picture = &avatar->m_RewardIconsetter.Picture.Get()->GetObject();
    // The tap goes to the picture's own object, not to the cell around it.
    Tap(*picture);
    EXPECT_EQ(Previewed(), avatar->m_RewardIconsetter.ItemUID);
    Idle(30);
    Shoot("reward-preview-star-chest");
}

TEST_F(PlatformRewardPreview, OnceTodayIsTakenTheEventCalendarsAvatarTileOpensItsTryOn)
{
    ASSERT_TRUE(InField(StartInField()));
    ZKPopupOpener::OpenSummerEventDailyReward(0, false, nullptr);
    auto* calendar = ShownPopup<ZKPopup_SummerEventDailyReward>(ZKPopupType::SummerEventDailyReward);
    ASSERT_NE(calendar, nullptr);
    Idle(10);
    const ZKUISummerEventDailyRewardItemObject* avatar = nullptr;
    const ZKUISummerEventDailyRewardItemObject* other = nullptr;
    // The conditional picks which of the two pointers is assigned, so each ends at the last active
    // tile of its kind. Hidden tiles are passed over because a tap needs something shown.
    for (const auto& handle : calendar->m_DailyRewardItemObjectList)
        if (const auto* tile = handle.Get(); tile && tile->GetObject().IsActiveInHierarchy())
            (IsAvatar(tile->RewardItemLinkID()) ? avatar : other) = tile;
    ASSERT_NE(avatar, nullptr) << "the calendar holds an avatar";
    ASSERT_NE(other, nullptr);
    // The other reward goes first, while no try-on is open. After the avatar's tap a try-on would
    // still be showing, and the 0 expected here could not be told from it.
    Tap(*other->GetObject().FindChild("BG"));
    Idle(30);
    EXPECT_EQ(Previewed(), 0u) << "other rewards are not tried on";
    Tap(*avatar->GetObject().FindChild("BG"));
    EXPECT_EQ(Previewed(), avatar->RewardItemLinkID());
    Idle(30);
    Shoot("reward-preview-event-calendar");
}
