// Pictures of the calendars and the gifts at 720 x 1280
// (build/<tree>/popup-shots), for a person to look at: the login calendar,
// the summer and Halloween calendars, the beginner's and the welcome-back
// gift, and the chest of rewards once it opened.
#include "ZKPopupRewardTestWorld.h"

using namespace ZKContentsTestIds;

// Seeds the item, drop and account data by hand, then opens six popups one after another with
// fixed arguments and saves each as a picture. It holds no expectation on their looks, so a wrong
// picture has to be noticed by eye. The data must be in place before the first popup opens.
TEST_F(ZKPopupRewardTest, TheCalendarAndGiftPopupsDrawPictures)
{
    const std::pair<uint32_t, const char*> pictures[] = {
        {GoldMoney, "t_Coin"}, {ChocoMoney, "t_choco"}, {TicketCostume, "hud_character_smile"}};
    for (const auto& [uid, sprite] : pictures)
        if (ZKItemData* item = m_items->GetItemByUID(uid))
        {
            item->IconAtlas = "Atlas/CommonUIAtlas";
            item->IconSprite = sprite;
        }
    Put<ZKItemData_Event>(m_items->Datas, uint32_t{160}).Value01 = 3 * 3600;
    // Even indices give gold and odd ones chocolate, ten more each day: index 0 gives 10 gold,
    // index 3 gives 40 chocolate, and index 6 gives 70 gold with a costume besides.
    for (int32_t d = 0; d < 7; ++d)
    {
        auto& drop = FixedDrop(9501 + static_cast<uint32_t>(d), d % 2 ? ChocoMoney : GoldMoney, 10 * (d + 1));
        if (d == 6)
            AddDropEntry(drop, TicketCostume, 1);
        Add(m_daily->RewardList).RewardID = drop.UID;
    }
    for (int32_t d = 0; d < 14; ++d)
    {
        auto& drop = FixedDrop(9530 + static_cast<uint32_t>(d), d == 13 ? TicketCostume : GoldMoney, 5 * (d + 1));
        Add(m_daily->SummerEventRewardList).RewardID = drop.UID;
        Add(m_daily->HalloweenEventRewardList).RewardID = drop.UID;
    }
    auto& gift = FixedDrop(9560, 160, 1);
    m_common->BeginUserRewardID = gift.UID;
    auto& e = Account().SummerEventData;
    e.EventType = 1;
    e.EventState = 1;
    e.EventStartTicks = ZKTimeUtil::SecondsToTicks(LocalNow() - 3600);
    ZKPopupServices::Get().SummerEventRemainSec = [] { return int64_t{3 * 86400 + 5 * 3600}; };
    // Closing and settling after the drawing keeps one popup out of the next one's picture.
    const auto shoot = [&](const char* file)
    {
        Settle();
        Draw(file);
        ZKPopupOpener::CloseAllPopups();
        Settle();
    };
    ZKPopupOpener::OpenDailyReward(3, true, nullptr);
    shoot("daily-reward.png");
    ZKPopupOpener::OpenSummerEventDailyReward(4, true, nullptr);
    shoot("event-daily-reward-summer.png");
    ZKPopupOpener::OpenSummerEventDailyReward2(4, false, nullptr);
    shoot("event-daily-reward-halloween.png");
    ZKPopupOpener::OpenBeginUserReward(false, nullptr);
    shoot("beginner-gift.png");
    ZKPopupOpener::OpenBeginUserReward(true, nullptr);
    shoot("welcome-back-gift.png");
    ZKRewardResult reward;
    reward.GoldChange = 300;
    ZKPopupOpener::OpenItemChestReward(&reward, nullptr);
    // The chest needs these frames to open and bring out its reward; drawn sooner, the picture
    // would miss it.
    Frames(240);
    shoot("item-chest-reward.png");
}
