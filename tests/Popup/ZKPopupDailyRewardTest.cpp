// The login calendar, the event's calendar, the beginner's gift and the chest
// of rewards over the real reward requests: which days show ticked and lit,
// the doubled and the alternative reward, the event's two equal buttons, and
// that a reward is taken once however often it is pressed or the game ends.
#include "ZKPopupRewardTestWorld.h"

#include "ZKPopupBuild.h"
#include "ZKPopup_BeginUserReward.h"
#include "ZKPopup_DailyReward.h"
#include "ZKPopup_ItemChestReward.h"
#include "ZKPopup_ItemGetResult.h"
#include "ZKPopup_ItemListGetResult.h"
#include "ZKPopupOpener.h"
#include "ZKPopupText.h"
#include "ZKPopup_SummerEventDailyReward.h"
#include "ZKSocialServices.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

using namespace ZKContentsTestIds;

namespace
{
namespace PB = ZKPopupBuild;
using Day = ZKDailyRewardDayState;
// Each base starts a block in which day d has the id base + d: 9501 to 9507 for the login
// calendar, 9530 to 9532 for the summer one, 9540 to 9542 for Halloween. A test that needs one
// more drop takes 9535, so a longer block has to keep clear of its neighbours.
constexpr uint32_t DayGold = 9501; // + day: 10 gold per day number
constexpr uint32_t AlternativeDrop = 9520;
constexpr uint32_t EventGold = 9530;
constexpr uint32_t HalloweenGold = 9540;
constexpr uint32_t GiftDrop = 9550;
constexpr uint32_t HeartTimeItem = 160;

// SetUp gives the calendars and the gift small known rewards, and the helpers put the account into
// a state, open a popup and confirm what it shows. The tests call the popups' button handlers
// directly and read the account right after, so they check the grant apart from its display.
// m_ends counts how often the end callback of a popup ran.
class ZKPopupDailyRewardTest : public ZKPopupRewardTest
{
protected:
    void SetUp() override
    {
        ZKPopupRewardTest::SetUp();
        // The amounts differ by day, so a balance tells which day was paid: index 3 gives 10 * (3
        // + 1) = 40 gold, the number most tests below look for.
        for (int32_t d = 0; d < 7; ++d)
        {
            auto& drop = FixedDrop(DayGold + static_cast<uint32_t>(d), GoldMoney, 10 * (d + 1));
            // The fourth day gives a costume besides.
            if (d == 3)
            {
                AddDropEntry(drop, TicketCostume, 1);
                drop.DisplayName = "Fourth day's gift";
            }
            Add(m_daily->RewardList).RewardID = DayGold + static_cast<uint32_t>(d);
        }
        FixedDrop(AlternativeDrop, ChocoMoney, 5);
        m_daily->AlternativeRewardID = AlternativeDrop;
        // Three days are fewer than the tiles the event popup may hold, which lets a test check
        // that the spare ones are hidden. The two lists differ in goods, gold against chocolate,
        // so a tile's item shows which list it was read from.
        for (int32_t d = 0; d < 3; ++d)
        {
            FixedDrop(EventGold + static_cast<uint32_t>(d), GoldMoney, 7);
            Add(m_daily->SummerEventRewardList).RewardID = EventGold + static_cast<uint32_t>(d);
            FixedDrop(HalloweenGold + static_cast<uint32_t>(d), ChocoMoney, 3);
            Add(m_daily->HalloweenEventRewardList).RewardID = HalloweenGold + static_cast<uint32_t>(d);
        }
        // The value is in seconds: 7200 of them make the two hours that the beginner's gift shows
        // in its time label.
        Put<ZKItemData_Event>(m_items->Datas, HeartTimeItem).Value01 = 2 * 3600;
        auto& gift = FixedDrop(GiftDrop, HeartTimeItem, 1);
        AddDropEntry(gift, GoldMoney, 50);
        m_common->BeginUserRewardID = GiftDrop;
        // The tests of the gift set the best cleared stage to this same 3, so the two have to
        // change together.
        m_common->BeginUserRewardStartLevel = 3;
        // From zero, the balance after a claim is the reward itself. The frame after the dirty
        // mark lets the account be written, so that a restart does not bring back older data.
        Account().UserData.Gold = 0;
        Data().MarkAccountDirty();
        Frame();
    }
    // Sets only the account's view of the day. The popup gets its own day and its own canReceive
    // when it opens, so a test that claims a reward has to make both agree, unless it wants them
    // to differ.
    void Today(int32_t index, bool taken)
    {
        Account().OnlyClientData.TodayDailyRewardIdx = index;
        Account().OnlyClientData.DailyRewardAccepted = taken;
    }
    // Gives null when the popup did not open, as for a day outside 0 to 6.
    ZKPopup_DailyReward* OpenDaily(int32_t today, bool canReceive)
    {
        ZKPopupOpener::OpenDailyReward(today, canReceive, [this] { ++m_ends; });
        Settle();
        return Shown<ZKPopup_DailyReward>(ZKPopupType::DailyReward);
    }
    // Type 1 is the summer event and type 2 the Halloween one, begun an hour ago so that it is
    // running now. Today's index and the accepted flag stay as they were; a test that depends on
    // them sets them itself.
    void RunEvent(int32_t type)
    {
        auto& e = Account().SummerEventData;
        e.EventType = type;
        e.EventState = 1;
        e.EventStartTicks = ZKTimeUtil::SecondsToTicks(LocalNow() - 3600);
    }
    // Every entry of the shown reward popup, confirmed.
    std::vector<ZKRewardEntry> TakeShown()
    {
        // Several rewards come in the list popup and a single one in the plain result popup, so
        // both are tried. The entries are copied before the confirm, because they belong to the
        // popup that it puts away. With neither popup shown the result is empty.
        std::vector<ZKRewardEntry> shown;
        if (auto* list = Shown<ZKPopup_ItemListGetResult>(ZKPopupType::ItemListGetResult))
        {
            shown = static_cast<const ZKPopup_ItemListGetResultArgs&>(*list->GetData()).RewardEntryList;
            list->OnClickConfirm();
            Settle();
        }
        else
        {
            ZKRewardEntry one;
            if (TakeShownReward(&one.ItemUID, &one.Count))
                shown.push_back(one);
        }
        // A costume that completed a collection says so after.
        if (auto* common = Shown<ZKPopupObject>(ZKPopupType::Common))
        {
            common->Confirm();
            Settle();
        }
        return shown;
    }
    // One character for each tile, in day order: v is ticked, * is lit and a dot is neither. The
    // tick is asked first, so a tile that was both ticked and lit would read v.
    static std::string Looks(const ZKPopup_DailyReward& popup)
    {
        std::string s;
        for (const auto& handle : popup.m_DailyRewardItemObjectList)
        {
            const ZKUIDailyRewardItemObject& tile = *handle.Get();
            s += PB::IsShown(tile.m_AlreadyGetRewardCheckGroup) ? "v" : PB::IsShown(tile.m_EfectGroup) ? "*" : ".";
        }
        return s;
    }
    int m_ends = 0;
};
} // namespace

TEST_F(ZKPopupDailyRewardTest, TheTilesTickThePastDaysAndLightTodayWhileItWaits)
{
    // Days count from 0, so today 3 is the fourth tile, with three ticks before it. Opened with
    // the day already taken, this calendar leaves today's tile plain, "vvv....", whereas a claim
    // made in the open popup ticks it, "vvvv...".
    const struct
    {
        int32_t today;
        bool canReceive;
        const char* looks;
    } cases[] = {{3, true, "vvv*..."}, {3, false, "vvv...."}, {0, true, "*......"}, {6, true, "vvvvvv*"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.today) + (c.canReceive ? " to take" : " taken"));
        ZKPopup_DailyReward* popup = OpenDaily(c.today, c.canReceive);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Looks(*popup), c.looks);
        // Exactly one of the two buttons shows: the take button while the reward waits, the close
        // button otherwise.
        EXPECT_EQ(PB::IsShown(popup->m_ConfirmButton), c.canReceive);
        EXPECT_NE(PB::IsShown(popup->m_CloseButton), c.canReceive);
        const ZKUIDailyRewardItemObject& first = *popup->m_DailyRewardItemObjectList[0].Get();
        EXPECT_EQ(PB::LabelText(first.m_DayLabel), "Day 1");
        EXPECT_EQ(first.m_RewardIconSetter01.ItemUID, GoldMoney);
        EXPECT_EQ(first.m_RewardIconSetter01.ItemCount, 10);
        ZKPopupOpener::CloseAllPopups();
        Settle();
    }
    EXPECT_EQ(OpenDaily(7, true), nullptr) << "a day past the tiles does not open";
    EXPECT_EQ(OpenDaily(-1, true), nullptr);
}

// The doubled button doubles the goods; the costume stays single. An owned
// costume turns the day into the calendar's alternative, shown and granted.
TEST_F(ZKPopupDailyRewardTest, TheDoubledAndTheAlternativeRewardAreShownAndGranted)
{
    // Day index 3 holds 40 gold and a costume, so two entries show. Doubling raises the amounts
    // and not the number of entries: 40 becomes 80. The alternative replaces the whole day, gold
    // included, with 5 chocolate, or 10 when doubled.
    const struct
    {
        const char* what;
        bool doubled;
        bool ownsCostume;
        int32_t gold, choco;
        size_t shown;
    } cases[] = {
        {"plain", false, false, 40, 0, 2},
        {"doubled", true, false, 80, 0, 2},
        {"alternative", false, true, 0, 5, 1},
        {"alternative doubled", true, true, 0, 10, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Every case starts from an empty purse and wardrobe. The costume has to be owned before
        // the popup opens, because the tile already shows the alternative before any button is
        // pressed.
        Restart();
        Today(3, false);
        Account().UserData.Gold = 0;
        Account().UserData.Chocolate = 0;
        Account().AvatarData.Clear();
        if (c.ownsCostume)
            Account().AvatarData.AddItem(TicketCostume, false, UnixNow());
        ZKPopup_DailyReward* popup = OpenDaily(3, true);
        ASSERT_NE(popup, nullptr);
        // Each case after the first finds the tile as the case before left it.
        const ZKUIDailyRewardItemObject& tile = *popup->m_DailyRewardItemObjectList[3].Get();
        EXPECT_EQ(tile.m_RewardIconSetter01.ItemUID, c.ownsCostume ? ChocoMoney : GoldMoney);
        EXPECT_EQ(PB::IsShown(tile.m_RewardIconSetter02.Root), !c.ownsCostume);
        // No frame runs between the press and the checks: the goods are in the account and the
        // tile is ticked by the time the handler returns. The reward popup only shows what was
        // already granted.
        c.doubled ? popup->OnClickAdsRewardBtn() : popup->OnClickNormalRewardBtn();
        EXPECT_EQ(Account().UserData.Gold, c.gold);
        EXPECT_EQ(Account().UserData.Chocolate, c.choco);
        EXPECT_TRUE(Account().AvatarData.HasItem(TicketCostume) || c.ownsCostume);
        EXPECT_EQ(Looks(*popup), "vvvv...");
        EXPECT_EQ(TakeShown().size(), c.shown);
        EXPECT_FALSE(popup->IsShow()) << "closes once its reward was shown ";
        ZKPopupOpener::CloseAllPopups();
        Settle();
    }
}

// Two rewards at once show under the name of the day's drop; one shows alone.
TEST_F(ZKPopupDailyRewardTest, TwoRewardsAtOnceShowUnderTheDaysName)
{
    Today(3, false);
    ZKPopup_DailyReward* popup = OpenDaily(3, true);
    ASSERT_NE(popup, nullptr);
    popup->OnClickNormalRewardBtn();
    Settle();
    auto* list = Shown<ZKPopup_ItemListGetResult>(ZKPopupType::ItemListGetResult);
    ASSERT_NE(list, nullptr);
    // The title comes from the DisplayName that SetUp gave this day's drop.
    EXPECT_EQ(PB::LabelText(list->m_TitleLabel), "Fourth day's gift");
    Draw("daily-reward-list-title.png");
    TakeShown();
    // A list opened without a title keeps the plain heading.
    std::vector<ZKRewardEntry> two(2);
    two[0].ItemUID = GoldMoney;
    two[1].ItemUID = ChocoMoney;
    two[0].Count = two[1].Count = 5;
    // The same kind of popup opens a second time here, so a title kept from the first list would
    // show up as a failure.
    ZKPopupOpener::OpenRewardList(&two, nullptr);
    Settle();
    list = Shown<ZKPopup_ItemListGetResult>(ZKPopupType::ItemListGetResult);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(PB::LabelText(list->m_TitleLabel), ZKPopupText::Get(ZKPopup_ItemGetResult::Texts::Title, "You got"));
}

TEST_F(ZKPopupDailyRewardTest, TheEventCalendarsTwoRewardsShowUnderTheDaysName)
{
    // The day's drop is set up again with a second reward, because a single one would come in the
    // plain result popup, which has no day's name to check.
    auto& drop = FixedDrop(EventGold + 1, GoldMoney, 7);
    AddDropEntry(drop, ChocoMoney, 2);
    drop.DisplayName = "Event day's gift";
    RunEvent(1);
    // The account and the popup are both told that day 1 waits: the popup's arguments decide what
    // it shows, and the claim is checked against the account.
    Account().SummerEventData.TodayDailyRewardIdx = 1;
    Account().SummerEventData.DailyRewardAccepted = false;
    ZKPopupOpener::OpenSummerEventDailyReward(1, true, nullptr);
    Settle();
    auto* popup = Shown<ZKPopup_SummerEventDailyReward>(ZKPopupType::SummerEventDailyReward);
    ASSERT_NE(popup, nullptr);
    popup->OnClickNormalRewardBtn();
    Settle();
    auto* list = Shown<ZKPopup_ItemListGetResult>(ZKPopupType::ItemListGetResult);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(PB::LabelText(list->m_TitleLabel), "Event day's gift");
}

// The take button, today's tile and the back key in one frame: one reward.
TEST_F(ZKPopupDailyRewardTest, TodaysRewardPressedThriceInOneFrameIsTakenOnce)
{
    Today(3, false);
    ZKPopup_DailyReward* popup = OpenDaily(3, true);
    ASSERT_NE(popup, nullptr);
    // The back key first: once the reward shows, the key would be its popup's.
    ZKInputHelper::Instance()->Dispatch(ZKInputEventType::Escape);
    // No frame passes between the back key and these three presses, so nothing but the popup's and
    // the request's own state can stop a second claim. The balance of 40 rules out the 80 of the
    // doubled button as well as any sum of claims.
    popup->OnClickNormalRewardBtn();
    popup->OnClickAdsRewardBtn();
    popup->OnClickRewardItem(3);
    EXPECT_EQ(Account().UserData.Gold, 40);
    EXPECT_EQ(TakeShown().size(), 2u);
    // Read again after the confirm, to show that putting the reward popup away grants nothing
    // more.
    EXPECT_EQ(Account().UserData.Gold, 40);
    EXPECT_EQ(m_ends, 1);
}

TEST_F(ZKPopupDailyRewardTest, OtherTilesAndATakenDayAskNothing)
{
    Today(3, false);
    ZKPopup_DailyReward* popup = OpenDaily(3, true);
    ASSERT_NE(popup, nullptr);
    // Tiles 2 and 4 stand on either side of today's tile 3, one past and one still to come.
    popup->OnClickRewardItem(2);
    popup->OnClickRewardItem(4);
    EXPECT_EQ(Account().UserData.Gold, 0);
    EXPECT_TRUE(popup->IsShow());
    // Taken elsewhere meanwhile: the refusal ticks today and leaves the popup open.
    Today(3, true);
    // The popup was opened with the reward waiting and still offers its button, but the account
    // now says it is taken. The request goes by the account, so nothing is paid. The close button
    // has to come back, since it was hidden while the reward waited.
    popup->OnClickNormalRewardBtn();
    EXPECT_EQ(Account().UserData.Gold, 0);
    EXPECT_EQ(Shown<ZKPopup_ItemListGetResult>(ZKPopupType::ItemListGetResult), nullptr);
    EXPECT_EQ(Looks(*popup), "vvvv...");
    EXPECT_TRUE(PB::IsShown(popup->m_CloseButton));
    EXPECT_TRUE(popup->IsShow());
}

// The game ends while the reward is shown: each claim is paid once, or (the
// game crashed before writing it) not at all and still owed, never twice.
TEST_F(ZKPopupDailyRewardTest, ARestartBetweenAClaimAndItsRewardPaysItOnce)
{
    // One kind of claim: owe puts the account into the state where the reward is due, owed asks
    // whether it still is, take opens the popup and presses its button, and gold is what a single
    // claim pays. They call Account() each time they run and hold no reference to it, because
    // restarts come between the calls.
    struct Claim
    {
        const char* name;
        int32_t gold;
        std::function<void()> owe;
        std::function<bool()> owed;
        std::function<void()> take;
    };
    const Claim claims[] = {
        {"daily", 40, [this] { Today(3, false); }, [this] { return !Account().OnlyClientData.DailyRewardAccepted; },
         [this]
         {
             ZKPopupOpener::OpenDailyReward(3, true, nullptr);
             Settle();
             Shown<ZKPopup_DailyReward>(ZKPopupType::DailyReward)->OnClickNormalRewardBtn();
         }},
        {"event", 7,
         [this]
         {
             RunEvent(1);
             Account().SummerEventData.TodayDailyRewardIdx = 1;
             Account().SummerEventData.DailyRewardAccepted = false;
         },
         [this] { return !Account().SummerEventData.DailyRewardAccepted; },
         [this]
         {
             // Pressing the event's second button here is no doubled claim; it pays the plain 7 as
             // well.
             ZKPopupOpener::OpenSummerEventDailyReward(1, true, nullptr);
             Settle();
             Shown<ZKPopup_SummerEventDailyReward>(ZKPopupType::SummerEventDailyReward)->OnClickAdsRewardBtn();
         }},
        {"beginner's gift", 50,
         [this]
         {
             // Stage 3 is the level the gift starts from in SetUp, and a count of 0 means it was
             // not given yet.
             Account().UserData.BestClearStageLevel = 3;
             Account().OnlyClientData.BeginUserRewardCount = 0;
         },
         [this] { return Account().OnlyClientData.BeginUserRewardCount == 0; },
         [this]
         {
             ZKPopupOpener::OpenBeginUserReward(false, nullptr);
             Settle();
             Shown<ZKPopup_BeginUserReward>(ZKPopupType::BeginUserReward)->OnClickNormalRewardBtn();
         }},
    };
    for (const Claim& claim : claims)
        for (bool written : {true, false})
        {
            SCOPED_TRACE(std::string(claim.name) + (written ? ", written" : ", crashed before the write"));
            Restart();
            claim.owe();
            Account().UserData.Gold = 0;
            // The wardrobe is emptied because a costume left from an earlier round would turn the
            // login day into its alternative, which pays chocolate and no gold.
            Account().AvatarData.Clear();
            Data().MarkAccountDirty();
            // This frame writes the debt itself. The crashed rounds fall back to that saved state,
            // in which the reward is due and the gold is 0.
            Frame();
            claim.take();
            EXPECT_EQ(Account().UserData.Gold, claim.gold);
            if (written)
                Frame();
            // The argument is true for a crash, which drops what was not written. Take the daily
            // claim: written, the account comes back with 40 gold and nothing owed, so take is not
            // run again. Crashed, it comes back with 0 and still owed, and the second take brings
            // it to 40. Both ways end at 40.
            RestartGame(!written);
            EXPECT_EQ(Account().UserData.Gold, written ? claim.gold : 0);
            EXPECT_EQ(claim.owed(), !written);
            // The lobby offers it again only while it is owed.
            if (claim.owed())
                claim.take();
            EXPECT_EQ(Account().UserData.Gold, claim.gold) << "paid once in all";
            ZKPopupOpener::CloseAllPopups();
            Settle();
        }
}

// The event has no doubled reward: either button takes the plain one, once.
TEST_F(ZKPopupDailyRewardTest, TheEventCalendarsTwoButtonsGiveTheSamePlainReward)
{
    for (bool second : {false, true})
    {
        SCOPED_TRACE(second ? "second button" : "first button");
        Restart();
        RunEvent(1);
        Account().SummerEventData.DailyRewardAccepted = false;
        Account().UserData.Gold = 0;
        ZKPopupOpener::OpenSummerEventDailyReward(1, true, [this] { ++m_ends; });
        Settle();
        auto* popup = Shown<ZKPopup_SummerEventDailyReward>(ZKPopupType::SummerEventDailyReward);
        ASSERT_NE(popup, nullptr);
        // Each button gets its turn as the first press, then both are pressed again. Three presses
        // must leave 7 gold: 14 would mean a doubled reward or a second claim.
        second ? popup->OnClickAdsRewardBtn() : popup->OnClickNormalRewardBtn();
        popup->OnClickAdsRewardBtn();
        popup->OnClickNormalRewardBtn();
        EXPECT_EQ(Account().UserData.Gold, 7);
        EXPECT_TRUE(Account().SummerEventData.DailyRewardAccepted);
        ASSERT_TRUE(TakeShownReward());
        EXPECT_FALSE(popup->IsShow());
    }
}

// Taken already, today shows ticked too; the Halloween template reads its own list.
TEST_F(ZKPopupDailyRewardTest, TheEventCalendarTicksTodayOnceTakenAndFollowsItsEvent)
{
    // Today is index 1 in every case. The last case runs the Halloween event, whose list pays
    // chocolate, so a popup that read the summer list would show gold and fail.
    const struct
    {
        int32_t type;
        bool canReceive;
        uint32_t item;
    } cases[] = {{1, true, GoldMoney}, {1, false, GoldMoney}, {2, true, ChocoMoney}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.type) + (c.canReceive ? " to take" : " taken"));
        RunEvent(c.type);
        // Each event has its own popup kind, but both are the same class, so one set of checks
        // serves them.
        const ZKPopupType kind = c.type == 2 ? ZKPopupType::HalloweenDailyReward : ZKPopupType::SummerEventDailyReward;
        c.type == 2 ? ZKPopupOpener::OpenSummerEventDailyReward2(1, c.canReceive, nullptr)
                    : ZKPopupOpener::OpenSummerEventDailyReward(1, c.canReceive, nullptr);
        Settle();
        auto* popup = Shown<ZKPopup_SummerEventDailyReward>(kind);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->_periodType, c.type);
        for (size_t i = 0; i < popup->m_DailyRewardItemObjectList.size(); ++i)
        {
            SCOPED_TRACE(i);
            const ZKUISummerEventDailyRewardItemObject& tile = *popup->m_DailyRewardItemObjectList[i].Get();
            // The calendar has three days; tiles from index 3 on are hidden and have no reward to
            // check.
            EXPECT_EQ(tile.GetObject().IsActiveSelf(), i < 3) << "only the calendar's days";
            if (i >= 3)
                continue;
            // While today waits only index 0 is ticked and index 1 is lit. Once it is taken, 0 and
            // 1 are both ticked and nothing is lit. The login calendar differs here: opened after
            // the claim, it leaves today's tile without a tick.
            const bool taken = c.canReceive ? i < 1 : i <= 1;
            EXPECT_EQ(PB::IsShown(tile.m_AlreadyGetRewardCheckGroups[0]), taken);
            EXPECT_EQ(PB::IsShown(tile.m_EfectGroup), c.canReceive && i == 1);
            EXPECT_EQ(tile.RewardItemLinkID(), c.item);
        }
        EXPECT_NE(PB::LabelText(popup->m_TimeLabel).find("Time left : "), std::string::npos);
        ZKPopupOpener::CloseAllPopups();
        Settle();
    }
}

// The beginner's gift: its hearts' time shown, only the first reward shown
// of the two it grants, and it cannot be taken twice.
TEST_F(ZKPopupDailyRewardTest, TheBeginnersGiftIsTakenOnce)
{
    Account().UserData.BestClearStageLevel = 3;
    // The popup opens in the second round too, although the gift was given in the first. It is the
    // claim that gives nothing then: the gold stays at 50 and the count at 1.
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        ZKPopupOpener::OpenBeginUserReward(false, [this] { ++m_ends; });
        Settle();
        auto* popup = Shown<ZKPopup_BeginUserReward>(ZKPopupType::BeginUserReward);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(PB::LabelText(popup->m_InfiniteTimeLabel).substr(0, 2), "2 ");
        ZKInputHelper::Instance()->Dispatch(ZKInputEventType::Escape);
        popup->OnClickNormalRewardBtn();
        EXPECT_EQ(Account().UserData.Gold, 50) << "granted once, whatever was pressed";
        EXPECT_EQ(Account().OnlyClientData.BeginUserRewardCount, 1);
        // Starts at 0 because the second round shows no reward to fill it, and the check below
        // expects that 0.
        uint32_t item = 0;
        EXPECT_EQ(TakeShownReward(&item), round == 0) << "the second time nothing is given";
        EXPECT_EQ(item, round == 0 ? GoldMoney : 0u) << "the goods come first of what it gave";
        Settle();
        EXPECT_FALSE(popup->IsShow());
    }
    // The end callback runs once in each round, also in the one where nothing was given, so a
    // caller waiting for it can go on.
    EXPECT_EQ(m_ends, 2);
}

// The chest shows its first reward only; once it flew out, the open button
// takes it and the popup closes; the back key waits until then.
TEST_F(ZKPopupDailyRewardTest, TheRewardChestShowsItsFirstRewardAndClosesWhenTaken)
{
    // Two kinds of goods go in, but the popup's arguments keep a single entry, and the icon has to
    // show that same one.
    ZKRewardResult reward;
    reward.GoldChange = 30;
    reward.ChocolateChange = 2;
    int ends = 0;
    ZKPopupOpener::OpenItemChestReward(&reward, [&] { ++ends; });
    // Two frames bring the popup up while the chest is still opening, which is the state the
    // hidden button and the ignored back key are checked in. Letting the opening run through first
    // would miss it.
    Frames(2);
    auto* popup = Shown<ZKPopup_ItemChestReward>(ZKPopupType::ItemChestReward);
    ASSERT_NE(popup, nullptr);
    const auto& args = static_cast<const ZKPopup_ItemChestRewardArgs&>(*popup->GetData());
    ASSERT_EQ(args.RewardEntryList.size(), 1u);
    EXPECT_EQ(popup->ItemIconList[0].Setter.ItemUID, args.RewardEntryList[0].ItemUID);
    EXPECT_FALSE(PB::IsShown(popup->m_NoneAdsButtonGroup));
    ZKInputHelper::Instance()->Dispatch(ZKInputEventType::Escape);
    EXPECT_TRUE(popup->IsShow()) << "the back key waits for the chest";
    Frames(240);
    ASSERT_TRUE(PB::IsShown(popup->m_NoneAdsButtonGroup));
    EXPECT_TRUE(PB::IsShown(popup->ItemIconList[0].Setter.Root));
    // Pressed twice in one frame, the button must still end the popup once, which the count of
    // ends checks.
    popup->OnClickOpenReward();
    popup->OnClickOpenReward();
    Frames(60);
    EXPECT_FALSE(popup->IsShow());
    EXPECT_EQ(ends, 1);
    // With nothing to show no popup opens, and the callback runs before the open call returns, as
    // no frame passes before the check. The caller is told either way.
    ZKRewardResult nothing;
    ZKPopupOpener::OpenItemChestReward(&nothing, [&] { ++ends; });
    EXPECT_EQ(Shown<ZKPopup_ItemChestReward>(ZKPopupType::ItemChestReward), nullptr);
    EXPECT_EQ(ends, 2);
}

// Once today is taken, an avatar's tile tries the avatar on and the other
// tiles do nothing; before, only today's tile answers (it takes the reward).
TEST_F(ZKPopupDailyRewardTest, AnAvatarTileOfTheEventCalendarTriesItOnOnceTodayIsTaken)
{
    std::vector<uint32_t> previews;
    // Stands in for the avatar preview and records which item was asked for. The calendar has to
    // pass an empty onBought.
    ZKSocialServices::Get().OpenAvatarPreview = [&](uint32_t item, std::function<void()> onBought)
    {
        previews.push_back(item);
        EXPECT_FALSE(onBought) << "nothing is sold from the calendar";
    };
    // Changes the third day from gold to the costume, so that tile 2 is an avatar's while tile 1
    // stays gold.
    FixedDrop(EventGold + 5, TicketCostume, 1);
    m_daily->SummerEventRewardList[2]->RewardID = EventGold + 5;
    RunEvent(1);
    for (const bool canReceive : {false, true})
    {
        SCOPED_TRACE(canReceive ? "today to take" : "today taken");
        previews.clear();
        // Today is index 0, so neither tile pressed below is today's. With today taken, the
        // costume's tile asks for one preview and the gold one for none; with today still waiting,
        // both stay silent.
        ZKPopupOpener::OpenSummerEventDailyReward(0, canReceive, nullptr);
        Settle();
        auto* popup = Shown<ZKPopup_SummerEventDailyReward>(ZKPopupType::SummerEventDailyReward);
        ASSERT_NE(popup, nullptr);
        popup->m_DailyRewardItemObjectList[1].Get()->OnClickEnter(); // gold
        popup->m_DailyRewardItemObjectList[2].Get()->OnClickEnter(); // the costume
        EXPECT_EQ(previews, canReceive ? std::vector<uint32_t>{} : std::vector<uint32_t>{TicketCostume});
        EXPECT_EQ(Account().UserData.Gold, 0) << "no other day is taken";
        ZKPopupOpener::CloseAllPopups();
        Settle();
    }
    // The service outlives the test, while the function set above refers to this test's own list,
    // so it must not stay behind.
    ZKSocialServices::Get().OpenAvatarPreview = nullptr;
}

// Taken, the chest's reward flies from its icon to its counter, or to the
// mail button when it was sent to the mail.
TEST_F(ZKPopupDailyRewardTest, TheRewardChestFliesItsRewardAsItCloses)
{
    std::vector<ZKRewardFlight> flights;
    // Records each flight and reports the landing at once, so whatever waits for it goes on
    // without a real animation. The landing callback may be empty, hence the check before the
    // call.
    ZKPopupBuild::RewardFlight = [&](const ZKRewardFlight& flight, std::function<void()> landed)
    {
        flights.push_back(flight);
        if (landed)
            landed();
    };
    struct Case
    {
        bool isMail;
        ZKRewardFlightTarget target;
    };
    for (const Case c : {Case{false, ZKRewardFlightTarget::Gold}, Case{true, ZKRewardFlightTarget::Mail}})
    {
        SCOPED_TRACE(c.isMail ? "to the mail" : "to the goods bar");
        flights.clear();
        // The arguments are built by hand because the test needs to set IsMail on the entry
        // itself. The entry is otherwise the same in both cases, so the flag alone decides the
        // target.
        auto args = std::make_shared<ZKPopup_ItemChestRewardArgs>();
        args->RewardEntryList.resize(1);
        args->RewardEntryList[0].ItemUID = GoldMoney;
        args->RewardEntryList[0].Count = 30;
        args->RewardEntryList[0].IsMail = c.isMail;
        ASSERT_TRUE(ZKPopupOpener::OpenPopup(args));
        Frames(240);
        auto* popup = Shown<ZKPopup_ItemChestReward>(ZKPopupType::ItemChestReward);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(PB::IsShown(popup->m_NoneAdsButtonGroup));
        const engine::ui::Sprite* icon = popup->ItemIconList[0].Setter.Picture.Get();
        ASSERT_NE(icon, nullptr);
        // Taken before the press, while the icon still rests where the player sees it; the flight
        // has to start from this very point.
        const engine::Vector3 from = icon->GetObject().GetTransform().GetPosition();
        EXPECT_TRUE(flights.empty()) << "nothing flies before it is taken";
        popup->OnClickOpenReward();
        Frames(60);
        EXPECT_FALSE(popup->IsShow());
        // Exactly one flight for the one entry, with its item and count and the icon's own sprite,
        // so that the picture that flies is the one that was shown.
        ASSERT_EQ(flights.size(), 1u);
        EXPECT_EQ(flights[0].Target, c.target);
        EXPECT_EQ(flights[0].ItemUID, GoldMoney);
        EXPECT_EQ(flights[0].Count, 30);
        EXPECT_EQ(flights[0].From.x, from.x);
        EXPECT_EQ(flights[0].From.y, from.y);
        EXPECT_EQ(flights[0].Sprite, icon->GetSpriteName());
    }
    // Removed for the same reason as any hook set here: it writes to a list that ends with this
    // test.
    ZKPopupBuild::RewardFlight = nullptr;
}
