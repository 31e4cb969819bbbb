/*
 * Carries account responses into the runtime modules and the analytics events. Register moves the
 * services into one shared block, and each registered callback holds a Steps copy that points to
 * it. A step looks its modules up when a response arrives and skips those that are absent. Where a
 * step both changes state and logs, the change comes first, so that events read the new totals.
 */
#include "ZKAccountReceivers.h"

#include "ZKAssert.h"
#include "ZKGoodsState.h"
#include "ZKInventoryState.h"
#include "ZKRewardApply.h"
#include "ZKRewardReceiverSteps.h"
#include "ZKSNSState.h"
#include "ZKUIMessages.h"
#include "ZKUserAccountInfo.h"
#include "ZKUserMailBox.h"
#include "ZKUserQuestList.h"

#include "ZKAnalytics.h"
#include "ZKAnalyticsEvents.h"
#include "ZKMessageSender.h"

#include <memory>

namespace
{
using Kind = ZKRequestKind;
using Services = ZKAccountReceivers::Services;

// Event values are strings, and flags are written with a capital letter, so this spelling has to
// stay stable for whoever reads the events.
std::string Text(bool value)
{
    return value ? "True" : "False";
}

// Applies responses to whatever modules exist at that moment. It holds no module pointer between
// calls, so a module may appear, go away or be replaced between two responses.
struct Steps
{
    // Copying Steps into a callback copies only this pointer. The callbacks thus share one
    // Services block, which lives as long as the last of them, and const keeps a step from
    // changing it for the others.
    std::shared_ptr<const Services> s;

    // Two things can be missing here: the lookup function, since calling an empty std::function
    // throws, and the module it returns. Both cases come out as null, so callers of these lookups
    // have one check to make.
    ZKGoodsState* Goods() const { return s->Goods ? s->Goods() : nullptr; }
    ZKInventoryState* Inventory() const { return s->Inventory ? s->Inventory() : nullptr; }
    ZKUserAccountInfo* Account() const { return s->Account ? s->Account() : nullptr; }
    ZKSummerEventState* Summer() const { return s->SummerEvent ? s->SummerEvent() : nullptr; }
    ZKStarChestState* StarChest() const { return s->StarChest ? s->StarChest() : nullptr; }
    ZKUserMailBox* MailBox() const { return s->MailBox ? s->MailBox() : nullptr; }
    ZKUserQuestList* Quests() const { return s->Quests ? s->Quests() : nullptr; }
    ZKPlayerTutorialManager* Tutorials() const { return s->Tutorials ? s->Tutorials() : nullptr; }
    ZKSNSState* Feed() const { return s->Feed ? s->Feed() : nullptr; }

    // Entries are set one by one and the held quests are not cleared first, so a group missing
    // from the list is not touched here. An absent list does nothing.
    void QuestUpdates(const ZKOptionalList<ZKQuestServerItem>& list) const
    {
        if (auto* quests = Quests(); quests && list)
            for (const ZKQuestServerItem& q : *list)
                quests->SetQuest(q.QuestGroupID, q.DuringQuestID, q.QuestValue, q.IsComplete);
    }
    // A refresh that reset the quests brings the new end time with them.
    void QuestRefresh(int64_t endTimeSec, const ZKOptionalList<ZKQuestServerItem>& list) const
    {
        // Without a list no quests were reset, and the end time in the response may be just its
        // default of 0. Returning here keeps that 0 from replacing the end time held by the
        // module.
        if (!list)
            return;
        if (auto* quests = Quests())
            quests->QuestEndTimeSec = endTimeSec;
        QuestUpdates(list);
    }

    // A null state means the response says nothing about the calendar, so the held day, end time
    // and flag are kept.
    void DailyState(const std::shared_ptr<ZKDailyRewardState>& state) const
    {
        if (auto* account = Account(); account && state)
            account->SetDailyRewardState(state->TodayRewardIdx, state->EndTimeSec, state->IsAccepted);
    }
    // Has the same form as DailyState but writes to the summer event module. The two calendars
    // share one record type, so the compiler will not notice if the wrong one is passed.
    void SummerDailyState(const std::shared_ptr<ZKDailyRewardState>& state) const
    {
        if (auto* summer = Summer(); summer && state)
            summer->SetDailyRewardState(state->TodayRewardIdx, state->EndTimeSec, state->IsAccepted);
    }
    // The whole mailbox becomes the list.
    void Mails(const ZKOptionalList<ZKMailServerItem>& list) const
    {
        auto* box = MailBox();
        if (!box)
            return;
        // The box is cleared before the list is looked at, so an absent list leaves it empty just
        // as an empty list does. This also removes held mails that the response no longer names.
        box->Clear();
        if (list)
            for (const ZKMailServerItem& mail : *list)
                box->AddOrUpdate(mail.ID, static_cast<ZKMailType>(mail.Type), mail.Count, mail.SendTimeSec,
                                 mail.LifeTimeSec, mail.Text);
    }
    // The saved feed, in its saved order; a login without one keeps the feed held.
    void Posts(const ZKOptionalList<ZKSNSServerItem>& list) const
    {
        ZKSNSState* feed = Feed();
        // Unlike the mailbox, the feed is cleared only when a list is present. A present but empty
        // list does clear it.
        if (!feed || !list)
            return;
        feed->Clear();
        for (const ZKSNSServerItem& post : *list)
            ZKAddFeedPost(feed, post);
    }
    std::string AuthID() const { return s->AuthID ? s->AuthID() : std::string(); }
    // Builds the identity for the events from current lookups. Missing services give empty ids and
    // level 0, so an event can still be logged.
    ZKAnalyticsPlayer Player() const
    {
        return {UserID(), AuthID(), s->BestClearStageLevel ? s->BestClearStageLevel() : 0};
    }
    std::string BestLevel() const
    {
        return ZKPadded(s->BestClearStageLevel ? s->BestClearStageLevel() : 0, 4);
    }
    // Grants without logging earn events. It serves callers that log an event of their own, or
    // that have work to do between the grant and the earn events, as ClearQuest does.
    void Reward(const ZKRewardResultPtr& reward) const
    {
        ZKApplyRewardResult(reward.get(), Goods(), Inventory());
    }
    // The earn events come after the grant reached the modules, so their
    // totals include it.
    void EarnEvents(const ZKRewardResultPtr& reward, const std::string& place) const
    {
        ZKLogRewardEarn(reward.get(), place, Goods(), Player(), Inventory());
    }
    void Reward(const ZKRewardResultPtr& reward, const std::string& place) const
    {
        Reward(reward);
        EarnEvents(reward, place);
    }

    void Login(const ZKLoginResponse& r) const
    {
        // The id is stored first because UserID() reads it back from the account module, and the
        // player identity of later events depends on it.
        if (auto* account = Account())
            account->UserID = r.UserID;
        if (auto* goods = Goods())
        {
            // Login sets totals and does not add: a held 100 gold and a response of 250 give 250.
            // Handling the same login twice therefore does not double the goods.
            goods->SetGold(r.Gold);
            goods->SetWatermelone(r.Watermelone);
            goods->SetContinueTicket(r.ContinueTicket);
            goods->SetChocolate(r.Chocolate);
            goods->SetAdsSkipTicket(r.AdsSkipTicket);
            goods->SetAlbumDecoUsedStar(r.AlbumDecoTotalUseStar);
            goods->SetHeartChargeTime(r.HeartModifyTimeSec);
            goods->SetInfiniteHeartEndTime(r.EndHeartFreeTimeSec);
            goods->SetHeartMaxUpEndTime(r.EndMaxUpHeartTimeSec);
        }
        DailyState(r.DailyRewardState);
        SummerDailyState(r.SummerDailyRewardState);
        // Count and level are set from the response item by item. Items the list does not name are
        // not touched by this loop.
        if (auto* inventory = Inventory(); inventory && r.ItemList)
            for (const ZKItemGrant& item : *r.ItemList)
                inventory->SetItem(item.ItemUID, item.Count, item.Level, item.LastUseUtcTimeSec);
        // Login carries the full state, so the end time is stored even if no quest list came with
        // it. QuestRefresh, by contrast, ties the two together.
        if (auto* quests = Quests())
            quests->QuestEndTimeSec = r.QuestEndTimeSec;
        QuestUpdates(r.QuestList);
        if (auto* tutorials = Tutorials(); tutorials && r.TutorialList)
            for (const ZKTutorialServerItem& t : *r.TutorialList)
                tutorials->SetState(t.TutorialID, t.State);
        Mails(r.MailList);
        Posts(r.SNSList);
        // The five values are handed over in one call: both used-star totals, then the season,
        // then both indexes. Four of them form normal and ticket pairs of the same type, so their
        // order matters.
        if (auto* chest = StarChest())
            chest->Set(r.StarChestNormalAccumUseStar, r.StarChestTicketAccumUseStar, r.StarChestSeason,
                       r.StarChestNormalIndex, r.StarChestTicketIndex);
        // The goods are read after the setters above, so the event reports what the module now
        // holds. Without a goods module it reports the response's own numbers.
        const auto* goods = Goods();
        ZKAnalytics::LogEvent("usr_Login",
                              {{"UserID", r.UserID},
                               {"AuthID", AuthID()},
                               {"AppVersion", s->App.AppVersion},
                               {"BuildVersion", s->App.BuildVersion},
                               {"CreatedVersionNumber", std::to_string(r.CreateVersionNumber)},
                               {"CreatedVersion", r.CreateVersion},
                               {"InstallerName", s->App.InstallerName},
                               {"InstallMode", s->App.InstallMode},
                               {"Gold", std::to_string(goods ? goods->GetGold() : r.Gold)},
                               {"Choco", std::to_string(goods ? goods->GetChocolate() : r.Chocolate)}});
    }

    void CreateAccount(const ZKCreateAccountResponse& r) const
    {
        // The id is taken from the response because this step does not write it to the account
        // module; Login does that.
        ZKAnalytics::LogEvent("usr_CreateGuest", {{"UserID", r.ID},
                                                  {"AppVersion", s->App.AppVersion},
                                                  {"BuildVersion", s->App.BuildVersion},
                                                  {"BuildNumber", s->App.BuildNumber},
                                                  {"InstallerName", s->App.InstallerName},
                                                  {"InstallMode", s->App.InstallMode}});
    }

    void Achievement(const ZKGetAchievementRewardResponse& r) const
    {
        Reward(r.Reward, "achieve");
        ZKAnalyticsEvents::LogAchievementClear(Player(), r.AchievementUID, r.DuringIndex, r.AccumUseValue,
                                               r.DuringValue);
    }

    void ClearQuest(const ZKClearQuestResponse& r) const
    {
        // The grant comes first and its earn events wait until the quest list is up to date, which
        // is why the one-argument Reward is used here.
        Reward(r.GrantedReward);
        // The copy gives the closing event something to name when no cleared quest was sent: it
        // then logs the default ids. The null check below keeps that placeholder out of the quest
        // module.
        const ZKQuestServerItem cleared = r.ClearedQuest ? *r.ClearedQuest : ZKQuestServerItem{};
        if (auto* quests = Quests(); quests && r.ClearedQuest)
            quests->SetQuest(cleared.QuestGroupID, cleared.DuringQuestID, cleared.QuestValue,
                             cleared.IsComplete);
        // Applied after the cleared quest, so if the list names the same group, its entry is the
        // last one set.
        QuestUpdates(r.QuestUpdateList);
        EarnEvents(r.GrantedReward, "questreward");
        ZKAnalyticsEvents::LogDayMissionClear(Player(), cleared.QuestGroupID, cleared.DuringQuestID);
    }

#if ZK_DEBUG_BUILD
    void Cheat(const ZKCheatKeyResponse& r) const
    {
        // Amounts use this 32-bit copy, while the heart times below use r.Value1 itself. A value
        // such as 5000000000 does not fit into 32 bits, so a time must not be taken from v.
        const auto v = static_cast<int32_t>(r.Value1);
        auto* goods = Goods();
        switch (r.CheatKind)
        {
        case ZKCheatKind::GetFullHeart:
            if (goods)
                goods->SetHeartChargeTime(r.Value1);
            break;
        case ZKCheatKind::GetConsumeItemAll:
            AddToEvery(ZKItemType::Consume, v);
            break;
        // The amounts of gold and chocolate are added to what is held, unlike the totals in Login,
        // so handling the same response twice adds them twice.
        case ZKCheatKind::AddGold:
            if (goods)
                goods->AddGold(v);
            break;
        case ZKCheatKind::AddChoco:
            if (goods)
                goods->AddChocolate(v);
            break;
        case ZKCheatKind::StartFreeHeartTime:
            if (goods)
                goods->SetInfiniteHeartEndTime(r.Value1);
            break;
        case ZKCheatKind::EndFreeHeartTime:
            if (goods)
                goods->SetInfiniteHeartEndTime(0);
            break;
        case ZKCheatKind::GetReward:
            Reward(r.CheatReward);
            // Sent after the grant, so that whoever redraws on this message finds the new amounts.
            ZKMessageSender::Send(std::make_shared<ZKUpdateUIAllByRewardMessage>());
            break;
        case ZKCheatKind::GetWeaponAll:
            AddToEvery(ZKItemType::Weapon, v);
            break;
        case ZKCheatKind::OpenAllStage:
        case ZKCheatKind::GetRewardMail:
        case ZKCheatKind::AddStar:
        case ZKCheatKind::ClearAchievement:
            break;
        }
    }
#endif

    // Raises only the items the inventory returns for the type; no new item is created here.
    void AddToEvery(ZKItemType type, int32_t n) const
    {
        if (auto* inventory = Inventory())
            for (ZKInventoryItem* item : inventory->GetItemsByKind(type))
                item->AddCount(n);
    }

    std::string UserID() const
    {
        const auto* account = Account();
        return account ? account->UserID : std::string();
    }
};
} // namespace

void ZKAccountReceivers::Register(ZKRequestReceiver& receiver, Services services)
{
    // The block is built once and each callback below captures steps by value, so nothing refers
    // to this local after Register returns. What the lookup functions themselves capture must stay
    // valid for as long as the receiver keeps the callbacks.
    const Steps steps{std::make_shared<const Services>(std::move(services))};
    receiver.Register<Kind::Login>([steps](const ZKLoginResponse& r) { steps.Login(r); });
    receiver.Register<Kind::CreateAccount>([steps](const ZKCreateAccountResponse& r)
                                           { steps.CreateAccount(r); });
    receiver.Register<Kind::GetAchievementReward>([steps](const ZKGetAchievementRewardResponse& r)
                                                  { steps.Achievement(r); });
    receiver.Register<Kind::GetPremiumTicketReward>([steps](const ZKGetPremiumTicketRewardResponse& r)
                                                    { steps.Reward(r.Reward, "premiumTicket"); });
    receiver.Register<Kind::ClearQuest>([steps](const ZKClearQuestResponse& r) { steps.ClearQuest(r); });
    receiver.Register<Kind::UpdateDailyContents>(
        [steps](const ZKUpdateDailyContentsResponse& r)
        {
            steps.DailyState(r.DailyRewardState);
            steps.SummerDailyState(r.EventDailyRewardState);
            // Does nothing on an ordinary call in which no quests were reset, because the list is
            // then absent.
            steps.QuestRefresh(r.QuestEndTimeSec, r.QuestUpdateList);
        });
    receiver.Register<Kind::UpdateQuest>([steps](const ZKUpdateQuestResponse& r)
                                         { steps.QuestRefresh(r.QuestEndTimeSec, r.QuestUpdateList); });
    receiver.Register<Kind::ClearTutorial>(
        [steps](const ZKClearTutorialResponse& r)
        {
            if (auto* tutorials = steps.Tutorials())
                tutorials->SetState(r.TutorialID, ZKTutorialState::Complete);
        });
    receiver.Register<Kind::GetMailList>([steps](const ZKGetMailListResponse& r)
                                         { steps.Mails(r.MailList); });
    receiver.Register<Kind::RemoveMail>(
        [steps](const ZKRemoveMailResponse& r)
        {
            // The ids come from the response, so only mails confirmed as removed leave the box,
            // not all those that were asked for.
            if (auto* box = steps.MailBox(); box && r.MailIDList)
                for (int32_t id : *r.MailIDList)
                    box->RemoveMail(id);
        });
    receiver.Register<Kind::GetNormalDailyReward>(
        [steps](const ZKGetNormalDailyRewardResponse& r)
        {
            steps.Reward(r.DailyReward, "dailyreward");
            // The response brings the new calendar state with the reward, so the accepted flag is
            // taken over here without a further request.
            steps.DailyState(r.DailyRewardState);
        });
    receiver.Register<Kind::GetSummerEventDailyReward>(
        [steps](const ZKGetSummerEventDailyRewardResponse& r)
        {
            steps.Reward(r.DailyReward, "sevdailyreward");
            steps.SummerDailyState(r.SummerDailyRewardState);
        });
    receiver.Register<Kind::GetBeginUserReward>(
        [steps](const ZKGetBeginUserRewardResponse& r)
        {
            // This gift is logged by its own event, which tells the welcome-back case apart
            // through LTNS, and it sends no earn events.
            steps.Reward(r.GiftReward);
            ZKAnalytics::LogEvent("usr_BeginUserReward", {{"FieldLevel", steps.BestLevel()},
                                                          {"RewardID", std::to_string(r.RewardID)},
                                                          {"LTNS", Text(r.IsLongTimeNoSee)}});
        });
    receiver.Register<Kind::GetBugFixReward>(
        [steps](const ZKGetBugFixRewardResponse& r)
        {
            steps.Reward(r.GiftReward);
            ZKAnalytics::LogEvent("usr_PvpBugFixReward", {{"FieldLevel", steps.BestLevel()},
                                                          {"RewardID", std::to_string(r.RewardDropID)}});
        });
#if ZK_DEBUG_BUILD
    // Uses the same build switch as the handler's registration, so the command and its effect are
    // present or absent together.
    receiver.Register<Kind::CheatKey>([steps](const ZKCheatKeyResponse& r) { steps.Cheat(r); });
#endif
}
