/*
 * Serves the small-reward requests: most methods pass straight to ZKContentsRules, while ladder
 * lanes and the weapon draw are worked out here from the common table. Checking, drawing and using
 * up a play are separate calls, so a request has to combine them itself.
 */
#include "ZKContentsItemRewardRules.h"
#include "ZKContentsMissions.h"

#include "ZKContentsRules.h"
#include "ZKContentsTables.h"
#include "ZKGameConstants.h"
#include "ZKGameDataQuery.h"
#include "ZKMathUtil.h"
#include "ZKRewardLogic.h"

#include "engine/Log.h"

#include <algorithm>

using namespace ZKContentsTables;

int64_t ZKContentsItemRewardRules::UnixNow() const
{
    return ZKContentsRules::UnixNow();
}

void ZKContentsItemRewardRules::AddGold(int32_t n, bool countGold)
{
    ZKContentsRules::AddGold(n, countGold);
}

void ZKContentsItemRewardRules::AddChocolate(int32_t n)
{
    ZKContentsRules::AddChocolate(n);
}

ZKOptionalList<ZKQuestServerItem> ZKContentsItemRewardRules::AddQuestProgress(ZKQuestComplementType kind,
                                                                             int32_t amount)
{
    // Stays unset when no quest changed, because the list is created on the first change.
    ZKOptionalList<ZKQuestServerItem> changed;
    ZKContentsMissions::AddQuestProgress(changed, kind, amount);
    return changed;
}

int32_t ZKContentsItemRewardRules::MusicPlayRewardCount() const
{
    return ZKContentsRules::GetMusicPlayRewardCount();
}

bool ZKContentsItemRewardRules::CanGetBalloonReward() const
{
    return ZKContentsRules::CanGetBalloonReward();
}

int32_t ZKContentsItemRewardRules::BalloonRewardKind() const
{
    return ZKContentsRules::GetBalloonRewardKind();
}

int32_t ZKContentsItemRewardRules::BalloonRewardMaxCount() const
{
    return ZKContentsRules::GetBalloonRewardMaxCount();
}

int32_t ZKContentsItemRewardRules::BalloonReopenSec() const
{
    return CommonValue([](const ZKContentsCommonCategory& c)
                       { return c.BalloonRewardNextRewardOpenTimeSec; });
}

int32_t ZKContentsItemRewardRules::LadderPlaysLeft() const
{
    // A running cooldown reports 0 plays even when some remain: with 2 plays and 30 seconds to
    // wait the answer is 0, and it becomes 2 once the wait is over.
    if (!ZKContentsRules::IsLadderAdsAvailable() || ZKContentsRules::GetLadderAdsCooldownSec() > 0)
        return 0;
    return ZKContentsRules::GetLadderAdsPlayCount();
}

bool ZKContentsItemRewardRules::IsLadderReward(uint32_t rewardID) const
{
    const ZKContentsCommonCategory* common = Common();
    // 0 is refused before the search, so an empty lane holding 0 cannot match a request without a
    // reward.
    if (!common || rewardID == 0)
        return false;
    const auto& lanes = common->LadderRewardIDList;
    return std::find(lanes.begin(), lanes.end(), rewardID) != lanes.end();
}

void ZKContentsItemRewardRules::UseLadderAdsPlay()
{
    ZKContentsRules::UseLadderAdsPlay();
}

int32_t ZKContentsItemRewardRules::FreeWeaponAdsLeft() const
{
    return ZKContentsRules::GetFreeWeaponAdsCount();
}

void ZKContentsItemRewardRules::UseFreeWeaponAds()
{
    ZKContentsRules::UseFreeWeaponAds();
}

bool ZKContentsItemRewardRules::CanDrawWeapon() const
{
    return ZKContentsRules::CanGetWeaponGotcha();
}

std::optional<ZKItemGrant> ZKContentsItemRewardRules::DrawWeapon()
{
    const ZKContentsCommonCategory* common = Common();
    if (!common)
        return std::nullopt;
    const auto& rows = common->WeaponGotchaRewardDataList;
    std::vector<float> rates;
    // A null row still adds a weight, 0, so that a position in rates is the same position in rows.
    // Skipping it would make the pick name a later row.
    for (const auto& row : rows)
        rates.push_back(row ? row->Rate : 0.0f);
    const int32_t pick = ZKMathUtil::PickWeightedIndex(rates);
    // A negative pick means nothing could be drawn. The null test comes second because the pick
    // must be a valid index before rows is read.
    if (pick < 0 || !rows[static_cast<size_t>(pick)])
        return std::nullopt;
    const auto& row = *rows[static_cast<size_t>(pick)];
    return ZKItemGrant{row.ItemLinkID, row.Count};
}

ZKRewardSummaryPtr ZKContentsItemRewardRules::GoodsSummary(uint32_t itemUID, int32_t count) const
{
    return ZKRewardLogic::MakeGoodsSummary({Drops(), Items(), &ZKGameConstants::Table}, itemUID, count);
}

int32_t ZKContentsItemRewardRules::ConsumeItemIndex(uint32_t itemUID) const
{
    return ZKGameDataQuery::GetConsumeItemIndex(itemUID);
}

int32_t ZKContentsItemRewardRules::SNSRewardGold() const
{
    return CommonValue([](const ZKContentsCommonCategory& c) { return c.InstaRewardGold; });
}
