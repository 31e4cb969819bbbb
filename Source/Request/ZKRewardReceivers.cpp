/*
 * Carries reward responses into the runtime modules and then sends the matching events. Register
 * wraps the services in one shared Steps object and binds a handler for each of four request
 * kinds. A handler looks up its modules when the response arrives and skips or passes on the ones
 * that are absent. Where earn events are sent, the grant is applied first, because the events read
 * their totals from the same modules.
 */
#include "ZKRewardReceivers.h"

#include "ZKContentsStates.h"
#include "ZKGoodsState.h"
#include "ZKRewardApply.h"
#include "ZKRewardReceiverSteps.h"
#include "ZKUserAccountInfo.h"
#include "ZKUserMailBox.h"

#include "ZKAnalytics.h"

#include <memory>

namespace
{
using Kind = ZKRequestKind;
using Services = ZKRewardReceivers::Services;

// Covers both a lookup that was not set, which would throw if called, and one that finds no module
// at the moment.
template <class T> T* Get(const std::function<T*()>& f)
{
    return f ? f() : nullptr;
}

struct Steps
{
    // Shared because each registered handler holds its own copy of Steps; the services live as
    // long as one handler does.
    std::shared_ptr<const Services> s;

    // Lookups that are not set give empty ids and level 0, so events can still be sent.
    ZKEarnEventContext Who() const
    {
        return {s->UserID ? s->UserID() : std::string(), s->AuthID ? s->AuthID() : std::string(),
                s->BestClearStageLevel ? s->BestClearStageLevel() : 0};
    }
    // The grant reaches the modules first, so the events' totals include it.
    void Reward(const ZKRewardResultPtr& reward, const std::string& place) const
    {
        ZKGoodsState* goods = Get(s->Goods);
        ZKApplyRewardResult(reward.get(), goods, Get(s->Inventory));
        ZKLogRewardEarn(reward.get(), place, goods, Who(), Get(s->Inventory));
    }
    // A template because the reward response and the season change carry the same five fields in
    // different types.
    template <class R> void StarChest(const R& r) const
    {
        if (auto* chest = Get(s->StarChest))
            chest->Set(r.StarChestNormalAccumUseStar, r.StarChestTicketAccumUseStar, r.StarChestSeason,
                       r.StarChestNormalIndex, r.StarChestTicketIndex);
    }
    void StarChestReward(const ZKGetStarChestRewardResponse& r) const
    {
        ZKGoodsState* goods = Get(s->Goods);
        ZKApplyRewardResult(r.GrantedReward.get(), goods, Get(s->Inventory));
        StarChest(r);
        ZKAddFeedPost(Get(s->Feed), r.NewSNSPost);
        // Read once, so the earn events and the chest event below name the same player state.
        const ZKEarnEventContext who = Who();
        ZKLogRewardEarn(r.GrantedReward.get(), "starchestreward", goods, who, Get(s->Inventory));
        ZKAnalyticsEvents::LogStarChestReward(who, r.StarChestSeason, r.StarChestNormalIndex,
                                              r.StarChestTicketIndex, r.IsSeasonChanged);
    }
    // The gold is an amount to add, not a new balance. It goes to the player's goods and also to
    // the pending reward, each only if it is there, and no earn event is sent.
    void ClearBonus(const ZKGetClearBonusRewardResponse& r) const
    {
        if (auto* goods = Get(s->Goods))
            goods->AddGold(r.Gold);
        if (auto* states = Get(s->States))
            if (auto* pending = states->PendingReward())
                pending->AddGold(r.Gold);
    }
    void MailReward(const ZKRewardNormalItemByMailResponse& r) const
    {
        // The mail is removed by the id in the response, whatever the reward holds.
        if (auto* box = Get(s->MailBox))
            box->RemoveMail(r.MailID);
        Reward(r.Reward, "mail");
    }
};
} // namespace

void ZKRewardReceivers::Register(ZKRequestReceiver& receiver, Services services)
{
    const Steps steps{std::make_shared<const Services>(std::move(services))};
    receiver.Register<Kind::GetClearBonusReward>([steps](const ZKGetClearBonusRewardResponse& r)
                                                 { steps.ClearBonus(r); });
    receiver.Register<Kind::GetStarChestReward>([steps](const ZKGetStarChestRewardResponse& r)
                                                { steps.StarChestReward(r); });
    receiver.Register<Kind::ChangeStarChestSeason>([steps](const ZKChangeStarChestSeasonResponse& r)
                                                   { steps.StarChest(r); });
    receiver.Register<Kind::RewardNormalItemByMail>([steps](const ZKRewardNormalItemByMailResponse& r)
                                                    { steps.MailReward(r); });
}
