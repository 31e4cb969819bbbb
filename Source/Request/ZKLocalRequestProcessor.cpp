/*
 * Runs a request from start to finish on the caller's stack. Dispatch turns the runtime kind into
 * a template argument, and Handle checks the record, finds the handler, runs it on a frame and
 * then either answers the refusal or starts the sync and hands the response to the receiver. The
 * nesting depth is shared by all requests in progress, since a callback may dispatch another one.
 * Handlers come back in through the two grant methods, which write rewards into the save and
 * report what was given.
 */
#include "ZKLocalRequestProcessor.h"

#include "ZKIRewardGrantRules.h"
#include "ZKLocalDataManager.h"
#include "ZKRequestSyncRule.h"

#include "ZKItemData.h"

#include "engine/Log.h"

#include <exception>
#include <string>

namespace
{
std::string KindText(ZKRequestKind kind)
{
    return std::string(ZKRequestKindName(kind));
}

// A copy of the three dirty flags at one moment. Comparing two copies shows only flags that went
// from clear to set; if the account was already dirty before the handler ran, a further change to
// it does not count as raised.
struct DirtyFlags
{
    bool account, mmRank, pvpRank;
    explicit DirtyFlags(const ZKLocalDataManager& data)
        : account(data.IsAccountDirty()), mmRank(data.IsMMRankDirty()), pvpRank(data.IsPvpRankDirty())
    {
    }
    bool RaisedSince(const DirtyFlags& before) const
    {
        return (account && !before.account) || (mmRank && !before.mmRank) || (pvpRank && !before.pvpRank);
    }
};

// Ties the depth to a scope, so it drops again on an early return and on an exception alike.
// Copying is deleted because a second destructor would lower the count twice.
struct DepthGuard
{
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
};
} // namespace

void ZKLocalRequestProcessor::Dispatch(const ZKRequestRecordPtr& request, const ZKRequestCallback& callback)
{
    if (!request)
        return;
    switch (request->RequestKind)
    {
// The kind table expands into one case per kind, each calling its own instance of Handle. There is
// no default, so a value outside the table falls out of the switch unanswered.
#define ZK_DISPATCH_CASE(value, member, stem)                                                                \
    case ZKRequestKind::member:                                                                              \
        Handle<ZKRequestKind::member>(*request, callback);                                                   \
        return;
        ZK_REQUEST_KINDS(ZK_DISPATCH_CASE)
#undef ZK_DISPATCH_CASE
    case ZKRequestKind::None:
        return;
    }
}

template <ZKRequestKind K>
void ZKLocalRequestProcessor::Handle(const ZKRequestRecord& record, const ZKRequestCallback& callback)
{
    const auto* request = ZKRecordAs<ZKRequestOfKind<K>>(&record);
    if (!request)
    {
        // Only a response can carry a request's kind without being its request.
        engine::Log::Error("Request " + KindText(K) + ": a response was sent as a request");
        // The response is built by hand here because a frame needs a valid request to refer to.
        auto refused = std::make_shared<ZKResponseOfKind<K>>();
        refused->IsSuccess = false;
        if (callback)
            callback(refused);
        return;
    }
    ZKRequestFrame<K> frame(*request, *this);
    const auto refuse = [&](const std::string& why)
    {
        engine::Log::Warning("Request " + KindText(K) + " refused: " + why);
        frame.Refuse();
        if (callback)
            callback(frame.GetResponsePtr());
    };
    const auto& handler = m_handlers.Get<K>();
    if (!handler)
        return refuse("not built yet");
    // The outermost request sees depth 0 and raises it to 1. With a limit of 16, a request that
    // sees 15 still runs, and one sent from inside it sees 16 and is refused.
    if (m_depth >= MaxNestingDepth)
        return refuse("sent from callbacks nested " + std::to_string(m_depth) + " deep");

    // Lives until the end of Handle, so requests sent from the callback that the receiver runs are
    // counted as nested too.
    DepthGuard depth(m_depth);
    const DirtyFlags before(m_services.Data);
    // An exception becomes a refusal, so the caller still gets an answer. Changes made before the
    // throw stay in memory; the flag comparison below reports them.
    try
    {
        handler(frame);
    }
    catch (const std::exception& e)
    {
        engine::Log::Error("Request " + KindText(K) + ": the handler failed: " + e.what());
        frame.Refuse();
    }
    if (frame.IsRefused())
    {
        if (DirtyFlags(m_services.Data).RaisedSince(before))
            engine::Log::Error("Request " + KindText(K) + " was refused after it changed the save");
        if (callback)
            callback(frame.GetResponsePtr());
        return;
    }
    // The sync starts before the receiver runs, so a request nested in the callback comes after
    // it. Sync is tested because calling an empty std::function throws.
    if (ZKRequestSyncs(K) && m_services.Sync)
        m_services.Sync();
    m_services.Receiver.ApplyResponse(frame.GetResponsePtr(), callback);
}

void ZKLocalRequestProcessor::LogTaken(ZKRequestKind kind)
{
    engine::Log::Error("Request processor: " + KindText(kind) +
                       " has its handler already; the second registration is refused");
}

ZKRewardResultPtr ZKLocalRequestProcessor::GrantRewardSummary(const ZKRewardSummary* summary, bool countGold,
                                                              bool premiumMail)
{
    auto result = std::make_shared<ZKRewardResult>();
    if (!summary)
        return result;
    ZKIRewardGrantRules* rules = m_services.Grants;
    if (!rules)
    {
        engine::Log::Error("Request processor: a reward was to be granted without the contents rules");
        return result;
    }
    ZKLocalDataManager& data = m_services.Data;
    auto& user = data.Account.UserData;
    // A zero count is skipped, so a summary without goods leaves the save unmarked. A negative
    // count is passed on like a positive one.
    const auto grant = [&](int32_t count, auto&& apply)
    {
        if (count == 0)
            return;
        apply(count);
        data.MarkAccountDirty();
    };
    const ZKRewardSummary& s = *summary;
    grant(s.GoldCount,
          [&](int32_t n)
          {
              rules->AddGold(n, countGold);
              result->GoldChange += n;
          });
    grant(s.WatermeloneCount,
          [&](int32_t n)
          {
              user.AddWatermelone(n);
              result->WatermeloneChange += n;
          });
    // Halloween candies are kept as watermelons.
    grant(s.HalloweenCandyCount,
          [&](int32_t n)
          {
              user.AddWatermelone(n);
              result->HalloweenCandyChange += n;
          });
    grant(s.ContinueTicketCount,
          [&](int32_t n)
          {
              user.AddContinueTicket(n);
              result->ContinueTicketChange += n;
          });
    grant(s.ChocolateCount,
          [&](int32_t n)
          {
              // The sum is made in 64 bits before it is clamped: 2147483647 plus 1 would overflow
              // a 32-bit integer.
              user.Chocolate = ZKLocalUserData::Clamped(int64_t{user.Chocolate} + n);
              result->ChocolateChange += n;
          });
    grant(s.StarTicketCount,
          [&](int32_t n)
          {
              // Has a ticket, however many came; a final reward already
              // waiting keeps waiting, or no request could move the chest on.
              if (user.StarChestTicketState != 2)
                  rules->SetStarChestTicketState(1);
              result->StarTicketChange += n;
          });
    grant(s.AdsSkipTicketCount,
          [&](int32_t n)
          {
              user.AdsSkipTicket = ZKLocalUserData::Clamped(int64_t{user.AdsSkipTicket} + n);
              result->AdsSkipTicketChange += n;
          });
    grant(s.HeartCount,
          [&](int32_t n)
          {
              rules->AddHearts(n);
              result->HeartChange = n;
              // Read after the hearts are added, so the caller gets the time as it stands after
              // the grant.
              result->HeartModifyTimeSec = user.HeartModifyTimeSec;
          });

    if (s.ItemList && !s.ItemList->empty())
    {
        for (const ZKItemGrant& item : *s.ItemList)
        {
            // The item goes in first, because the heart end times reported below are read back
            // from the save and must include its effect.
            rules->AddItem(item.ItemUID, item.Count, true);
            // The list is created with the first item, so a reward without items leaves it unset
            // instead of empty.
            if (!result->ItemList)
                result->ItemList.emplace();
            result->ItemList->push_back(item);
            const auto* event = rules->Items().GetItemByUID<ZKItemData_Event>(item.ItemUID);
            if (!event)
                continue;
            if (event->EventItemType == ZKEventItemType::Maxup_Heart)
                result->EndMaxUpHeartTimeSec = user.EndMaxUpHeartTimeSec;
            else if (event->EventItemType == ZKEventItemType::Infinite_Heart)
                result->EndHeartFreeTimeSec = data.Account.OnlyClientData.EndHeartFreeTimeSec;
        }
        data.MarkAccountDirty();
    }
    if (s.MailItemList && !s.MailItemList->empty())
    {
        // Mail types: a reward item, or a premium continue-ticket reward.
        const int32_t mailType = premiumMail ? 3 : 0;
        // The lifetime is asked once, so all mails of one grant share it.
        const int64_t lifeTime = rules->MailLifeTimeSec(premiumMail);
        result->MailItemList.emplace();
        for (const ZKItemGrant& item : *s.MailItemList)
        {
            rules->AddMail(item.ItemUID, item.Count, mailType, lifeTime);
            result->MailItemList->push_back(item);
        }
        data.MarkAccountDirty();
    }
    return result;
}

ZKRewardResultPtr ZKLocalRequestProcessor::GrantRewardDrop(uint32_t dropID, bool countGold, bool premiumMail)
{
    // Without grant rules there is nothing to roll with. The null summary takes the early return
    // of GrantRewardSummary, so the caller gets an empty result and not a null pointer.
    if (!m_services.Grants)
        return GrantRewardSummary(nullptr, countGold, premiumMail);
    // The local pointer keeps the rolled summary alive while GrantRewardSummary works on the raw
    // one.
    const ZKRewardSummaryPtr summary = m_services.Grants->RollRewardDrop(dropID);
    return GrantRewardSummary(summary.get(), countGold, premiumMail);
}
