/*
 * Answers small lobby requests: a function checks the request against the rules and the account
 * save, then changes the save in memory and fills the response. The picture change is the
 * exception, as it only fills the response. Register ties each function to its request kind, and
 * the processor later calls it with a frame that carries the request, the response and the way
 * back to the processor. Refusals come before the first change, because nothing here undoes one.
 * Functions that change the account mark it dirty themselves.
 */
#include "ZKItemHandlers.h"

#include "ZKIItemRewardRules.h"
#include "ZKLocalDataManager.h"
#include "ZKLocalRequestProcessor.h"

#include "engine/Log.h"

#include <string>

namespace
{
using Kind = ZKRequestKind;
constexpr int32_t BalloonGold = 2;
constexpr int32_t BalloonChocolate = 1;

// Returns void so that a handler can refuse and leave in one return statement. Call it before
// changing the save: the processor logs an error when a refused request has raised a dirty flag.
template <Kind K> void Refuse(ZKRequestFrame<K>& frame, const char* why)
{
    engine::Log::Warning(std::string(ZKRequestKindName(K)) + " refused: " + why);
    frame.Refuse();
}

void MusicPlayReward(ZKRequestFrame<Kind::GetMusicPlayReward>& frame, ZKIItemRewardRules& rules)
{
    const auto& q = frame.GetRequest();
    auto& r = frame.GetResponse();
    auto& data = frame.Processor().Data();
    int32_t n = rules.MusicPlayRewardCount();
    if (n <= 0)
        return Refuse(frame, "nothing earned");
    // The doubling comes before the grant, so the chocolate paid, the response and the quest
    // progress agree: 3 earned with an ad gives 6 in all three.
    if (q.IsAds)
        n *= 2;
    rules.AddChocolate(n);
    // The stamp moves only on a paid claim; a refused one has returned above and leaves it as it
    // was.
    data.Account.UserData.MusicPlayModifyTimeSec = rules.UnixNow();
    data.MarkAccountDirty();
    r.IsAds = q.IsAds;
    r.Chocolate = n;
    r.QuestUpdateList = rules.AddQuestProgress(ZKQuestComplementType::CollectMusicReward, n);
}

void BalloonReward(ZKRequestFrame<Kind::GetBalloonReward>& frame, ZKIItemRewardRules& rules)
{
    auto& r = frame.GetResponse();
    auto& data = frame.Processor().Data();
    auto& client = data.Account.OnlyClientData;
    if (!rules.CanGetBalloonReward())
        return Refuse(frame, "the balloon is not there");
    const int32_t cap = rules.BalloonRewardMaxCount();
    if (rules.BalloonRewardKind() == 1)
    {
        rules.AddGold(BalloonGold, true);
        r.Gold = BalloonGold;
    }
    else
    {
        rules.AddChocolate(BalloonChocolate);
        r.Chocolate = BalloonChocolate;
    }
    // The claim that reaches the cap still pays and also closes the cycle. With a cap of 3, the
    // first two claims only pay, and the third raises the count to 3 and enters this branch.
    if (++client.BalloonRewardEarnCount >= cap)
    {
        // The cycle ends; the next one pays the other kind.
        r.HasReward = true;
        // The response carries the state of the cycle that just ended, so it is copied before the
        // increment.
        r.RewardState = client.BalloonCurrentRewardState;
        ++client.BalloonCurrentRewardState;
        client.BalloonRewardEarnCount = 0;
        client.BalloonRewardNextOpenTimeSec = rules.UnixNow() + rules.BalloonReopenSec();
        r.QuestUpdateList = rules.AddQuestProgress(ZKQuestComplementType::CollectBalloon, 1);
    }
    data.MarkAccountDirty();
}

// The ladder pays the lane it drew, and only with a play left.
void LadderReward(ZKRequestFrame<Kind::GetLadderGameReward>& frame, ZKIItemRewardRules& rules)
{
    const auto& q = frame.GetRequest();
    auto& r = frame.GetResponse();
    if (!rules.IsLadderReward(q.RewardID))
        return Refuse(frame, "not a reward of the ladder game");
    if (rules.LadderPlaysLeft() <= 0)
        return Refuse(frame, "no ladder play left");
    rules.UseLadderAdsPlay();
    r.RewardID = q.RewardID;
    r.Reward = frame.Processor().GrantRewardDrop(q.RewardID, true, false);
    // This mark covers the play spent above. The grant raises the flag only when it gives
    // something, so an empty roll would leave the used play unmarked.
    frame.Processor().Data().MarkAccountDirty();
}

void FreeWeaponAdsReward(ZKRequestFrame<Kind::GetFreeWeaponAdsReward>& frame, ZKIItemRewardRules& rules)
{
    const auto& q = frame.GetRequest();
    auto& r = frame.GetResponse();
    auto& data = frame.Processor().Data();
    // Points into the saved weapon list, so the increment below changes the save directly. The ad
    // adds to an entry the account already has and never creates one.
    ZKLocalWeaponItemData* weapon = data.Account.WeaponData.FindItem(q.WeaponID);
    if (!weapon)
        return Refuse(frame, "the weapon is not owned");
    if (rules.FreeWeaponAdsLeft() <= 0)
        return Refuse(frame, "no free weapon ad left");
    rules.UseFreeWeaponAds();
    ++weapon->Count;
    data.MarkAccountDirty();
    r.WeaponID = weapon->ID;
    r.Count = weapon->Count;
}

void WeaponGotchaReward(ZKRequestFrame<Kind::GetWeaponGotchaReward>& frame, ZKIItemRewardRules& rules)
{
    auto& r = frame.GetResponse();
    auto& processor = frame.Processor();
    auto& data = processor.Data();
    if (!rules.CanDrawWeapon())
        return Refuse(frame, "the draw's interval has not passed");
    // A draw without rows is refused before the time is stamped below, so it does not use up the
    // player's interval.
    const std::optional<ZKItemGrant> row = rules.DrawWeapon();
    if (!row)
        return Refuse(frame, "the draw has no rows");
    const ZKRewardSummaryPtr summary = rules.GoodsSummary(row->ItemUID, row->Count);
    r.Reward = processor.GrantRewardSummary(summary.get(), true, false);
    r.ItemID = row->ItemUID;
    data.Account.PvpData.WeaponGotchaRewardGetUtcDiffTimeSec = rules.UnixNow();
    data.MarkAccountDirty();
}

void UseConsumeItem(ZKRequestFrame<Kind::UseConsumeItem>& frame, ZKIItemRewardRules& rules)
{
    const auto& q = frame.GetRequest();
    auto& data = frame.Processor().Data();
    auto& user = data.Account.UserData;
    // Pointers to the saved counters, so the decrement works on the save itself. Index 0 picks
    // RuneCount01 and index 2 picks RuneCount03; any other index, such as -1 or 3, gives a null
    // pointer and is answered like an empty stock.
    int32_t* counts[] = {&user.RuneCount01, &user.RuneCount02, &user.RuneCount03};
    const int32_t index = rules.ConsumeItemIndex(q.ConsumeItemUID);
    int32_t* count = index >= 0 && index < 3 ? counts[index] : nullptr;
    if (!count || *count <= 0)
        return frame.Refuse(ZKUseConsumeItemResponse::Error::NotEnoughCount);
    --*count;
    data.MarkAccountDirty();
    frame.GetResponse().ConsumeItemUID = q.ConsumeItemUID;
}

void SNSReward(ZKRequestFrame<Kind::GetSNSReward>& frame, ZKIItemRewardRules& rules)
{
    const auto& q = frame.GetRequest();
    auto& r = frame.GetResponse();
    auto& data = frame.Processor().Data();
    ZKLocalSNSItemData* post = data.Account.SNSData.FindItem(q.SNSUID);
    // An unknown post and one already paid get the same error. The flag set below is what makes a
    // second request for the same post end here.
    if (!post || post->IsGetRewarded)
        return frame.Refuse(ZKGetSNSRewardResponse::Error::DataError);
    post->IsGetRewarded = true;
    r.Gold = rules.SNSRewardGold();
    rules.AddGold(r.Gold, true);
    data.MarkAccountDirty();
    r.SNSUID = q.SNSUID;
}

// The picture lives in the runtime image store; the save keeps none.
void ChangeSNSImage(ZKRequestFrame<Kind::ChangeSNSImage>& frame)
{
    const auto& q = frame.GetRequest();
    if (!q.Image)
        return Refuse(frame, "no picture");
    auto& r = frame.GetResponse();
    r.SNSType = q.SNSType;
    r.SNSUID = q.SNSUID;
    r.Image = q.Image;
}
} // namespace

// The lambdas hold a reference to the rules, so that object must live as long as the processor can
// call them. The result of each registration is dropped; a kind that is already taken shows up
// only in the processor's log.
void ZKItemHandlers::Register(ZKLocalRequestProcessor& processor, ZKIItemRewardRules& rules)
{
    processor.Register<Kind::GetMusicPlayReward>([&rules](ZKRequestFrame<Kind::GetMusicPlayReward>& f)
                                                 { MusicPlayReward(f, rules); });
    processor.Register<Kind::GetBalloonReward>([&rules](ZKRequestFrame<Kind::GetBalloonReward>& f)
                                               { BalloonReward(f, rules); });
    processor.Register<Kind::GetLadderGameReward>([&rules](ZKRequestFrame<Kind::GetLadderGameReward>& f)
                                                  { LadderReward(f, rules); });
    processor.Register<Kind::GetFreeWeaponAdsReward>([&rules](ZKRequestFrame<Kind::GetFreeWeaponAdsReward>& f)
                                                     { FreeWeaponAdsReward(f, rules); });
    processor.Register<Kind::GetWeaponGotchaReward>([&rules](ZKRequestFrame<Kind::GetWeaponGotchaReward>& f)
                                                    { WeaponGotchaReward(f, rules); });
    processor.Register<Kind::UseConsumeItem>([&rules](ZKRequestFrame<Kind::UseConsumeItem>& f)
                                             { UseConsumeItem(f, rules); });
    processor.Register<Kind::GetSNSReward>([&rules](ZKRequestFrame<Kind::GetSNSReward>& f)
                                           { SNSReward(f, rules); });
    processor.Register<Kind::ChangeSNSImage>([](ZKRequestFrame<Kind::ChangeSNSImage>& f)
                                             { ChangeSNSImage(f); });
}
