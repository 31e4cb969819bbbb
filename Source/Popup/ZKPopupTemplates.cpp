#include "ZKPopupTemplates.h"

#include "ZKPopup_GameCenterLoginAlarm.h"

#include "ZKPopup_AlbumDecoComplete.h"
#include "ZKPopup_AppEvaluateRequest.h"
#include "ZKPopup_BugFixReward.h"
#include "ZKPopup_Common.h"
#include "ZKPopup_DecorateNoStar.h"
#include "ZKPopup_MusicPlayReward.h"
#include "ZKPopup_SNSGetDirect.h"
#include "ZKPopup_Setting.h"
#include "ZKPopup_SummerEventOpen.h"
#include "ZKUISummerEventDailyRewardItemObject.h"
#include "ZKPopup_IngameClearNew.h"
#include "ZKPopup_IngameEnterNew.h"
#include "ZKPopup_IngameFailed.h"
#include "ZKPopup_IngamePause.h"
#include "ZKPopup_PvpUserInfo.h"
#include "ZKPopup_PvpMatching.h"
#include "ZKPopup_PvpWeaponList.h"
#include "ZKPopup_WeaponInfo.h"
#include "ZKPopup_PvpRank.h"
#include "ZKPopup_ItemGetResult.h"
#include "ZKPopup_ItemListGetResult.h"
#include "ZKPopup_StaminaShort.h"
// The mail, missions, collections, feed, profile and music list.
#include "ZKPopup_Mail.h"
#include "ZKPopup_Mission.h"
#include "ZKPopup_Feed.h"
#include "ZKPopup_ScreenCapture.h"
#include "ZKPopup_MusicList.h"
#include "ZKPopup_Collection.h"
#include "ZKPopup_UserProfile.h"
#include "ZKPopup_MergeMatchEnter.h"
#include "ZKPopup_MergeMatchRank.h"
#include "ZKPopup_TicketRefill.h"
#include "ZKPopup_MiniGameOpen.h"
#include "ZKPopup_MergeMatchReward.h"
#include "ZKPopup_PvpReward.h"
#include "ZKPopupPuzzleContentsEnter.h"
#include "ZKPopupPuzzleContentsFailed.h"
#include "ZKPopupPvpResult.h"
#include "ZKPopup_BuyStarTicket.h"
#include "ZKPopup_BuyStarTicketResult.h"
#include "ZKPopup_StarChest.h"
#include "ZKPopup_BeginUserReward.h"
#include "ZKPopup_DailyReward.h"
#include "ZKPopup_ItemChestReward.h"
#include "ZKPopup_SummerEventDailyReward.h"
#include "ZKPopup_StarChestSeasonComplete.h"
#include "ZKPopup_StarChestSeasonNewOpen.h"
// The shops.
#include "ZKPopup_CashShopResult.h"
#include "ZKPopup_BoostShop.h"
#include "ZKPopup_GoldShop.h"
#include "ZKPopup_PiggyBank.h"
#include "ZKPopup_SaleShop.h"
#include "ZKPopup_PremiumTicket.h"
// The consume item shop, the weapon draw, the event shops and the once-only offer.
#include "ZKPopup_AdsBuyInduce.h"
#include "ZKPopup_ConsumeItemExplain.h"
#include "ZKPopup_ConsumeItemShop.h"
#include "ZKPopup_WatermeloneShop.h"
#include "ZKPopup_WeaponGotcha.h"
// The house advert.
#include "ZKPopup_FakeAds.h"

void ZKPopupTemplates::Register(engine::TemplateLibrary& library)
{
    ZKPopup_Common::RegisterTemplate(library);
    ZKPopup_ItemGetResult::RegisterTemplate(library);
    ZKPopup_ItemListGetResult::RegisterTemplate(library);
    ZKPopup_IngameEnterNew::RegisterTemplate(library);
    ZKPopup_IngameClearNew::RegisterTemplate(library);
    ZKPopup_IngameFailed::RegisterTemplate(library);
    ZKPopup_StaminaShort::RegisterTemplate(library);
    ZKPopup_IngamePause::RegisterTemplate(library);
    ZKPopup_PvpUserInfo::RegisterTemplate(library);
    ZKPopup_PvpMatching::RegisterTemplate(library);
    ZKPopup_BugFixReward::RegisterTemplate(library);
    ZKPopup_MusicPlayReward::RegisterTemplate(library);
    ZKPopup_DecorateNoStar::RegisterTemplate(library);
    ZKPopup_SummerEventOpen::RegisterTemplate(library);
    ZKPopup_AppEvaluateRequest::RegisterTemplate(library);
    ZKPopup_SNSGetDirect::RegisterTemplate(library);
    ZKUISummerEventDailyRewardItemObject::RegisterTemplate(library);
    ZKPopup_Setting::RegisterTemplates(library);
    // The mail, missions, collections, feed, profile and music list.
    ZKPopup_Mail::RegisterTemplate(library);
    ZKPopup_Mission::RegisterTemplate(library);
    ZKPopup_SNS::RegisterTemplate(library);
    ZKPopup_ScreenCaptureResult::RegisterTemplate(library);
    ZKPopup_MusicList::RegisterTemplate(library);
    ZKPopup_Collection::RegisterTemplate(library);
    ZKPopup_UserProfile::RegisterTemplate(library);
    ZKPopup_MergeMatchRank::RegisterTemplate(library);
    ZKPopup_MergeMatchEnter::RegisterTemplate(library);
    ZKPopup_TicketRefill::RegisterTemplate(library);
    ZKPopup_MiniGameOpen::RegisterTemplate(library);
    // The season rewards and the puzzle contents' enter and failed popups.
    ZKPopup_MergeMatchReward::RegisterTemplate(library);
    ZKPopup_PvpReward::RegisterTemplate(library);
    ZKPopupPuzzleContentsEnter::RegisterTemplate(library);
    ZKPopupPuzzleContentsFailed::RegisterTemplate(library);
    // The end of a PvP game.
    ZKPopupPvpResult::RegisterTemplate(library);
    // The star chest, its ticket and its seasons.
    ZKPopup_StarChest::RegisterTemplate(library);
    ZKPopup_BuyStarTicket::RegisterTemplate(library);
    ZKPopup_BuyStarTicketResult::RegisterTemplate(library);
    ZKPopup_StarChestSeasonComplete::RegisterTemplate(library);
    ZKPopup_StarChestSeasonNewOpen::RegisterTemplate(library);
    // The calendars, the gifts and the chest of rewards.
    ZKPopup_DailyReward::RegisterTemplate(library);
    ZKPopup_SummerEventDailyReward::RegisterTemplates(library);
    ZKPopup_BeginUserReward::RegisterTemplate(library);
    ZKPopup_ItemChestReward::RegisterTemplate(library);
    // The shops.
    ZKPopup_GoldShop::RegisterTemplate(library);
    ZKPopup_CashShopGetResult::RegisterTemplate(library);
    ZKPopup_PremiumTicket::RegisterTemplate(library);
    ZKPopup_BoostShop::RegisterTemplate(library);
    ZKPopup_PiggyBank::RegisterTemplate(library);
    ZKPopup_SaleShop::RegisterTemplate(library);
    ZKPopup_AlbumDecoComplete::RegisterTemplate(library);
    // The consume item shop, the weapon draw, the event shops and the once-only offer.
    ZKPopup_ConsumeItemShop::RegisterTemplate(library);
    ZKPopup_WeaponGotcha::RegisterTemplate(library);
    ZKPopup_WatermeloneShop::RegisterTemplate(library);
    ZKPopup_AdsBuyInduce::RegisterTemplate(library);
    // What a consume item does, before its first use in a play.
    ZKPopup_ConsumeItemExplain::RegisterTemplate(library);
    // The game-service sign-in notice of the ranked modes.
    ZKPopup_GameCenterLoginAlarm::RegisterTemplate(library);
    // The PvP tab's weapons.
    ZKPopup_PvpWeaponList::RegisterTemplate(library);
    ZKPopup_WeaponInfo::RegisterTemplate(library);
    ZKPopup_PvpRank::RegisterTemplate(library);
    // The house advert.
    ZKPopup_FakeAds::RegisterTemplate(library);
}
