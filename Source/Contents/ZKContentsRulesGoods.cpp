// Hearts, tickets, currencies and timed rewards.

#include "ZKContentsRules.h"

#include "ZKContentsMissions.h"
#include "ZKContentsTables.h"
#include "ZKGameConstants.h"
#include "ZKGoodsState.h"
#include "ZKStageEnums.h"

#include <algorithm>
#include <cmath>

using namespace ZKContentsTables;

namespace
{
// The one copy of the collection bonuses, kept for the life of the process.
// RecomputeCollectionEffects fills it; heart and music times and the music reward read it.
ZKCollectionEffectTotals& Effects()
{
    static ZKCollectionEffectTotals totals;
    return totals;
}

// Reads one number of the common table, with 0 when the table is not loaded. Callers that divide
// by such a number must therefore check it first.
template <class Pick> int32_t Common32(Pick pick)
{
    return CommonValue(pick, int32_t{0});
}

// Brings a 64-bit result into the range of the stored counters, with 0 as the lower end. The sums
// passed in are widened before adding, as an overflow in 32 bits could not be undone here.
int32_t Clamp32(int64_t v)
{
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, INT32_MAX));
}

// Ladder and free-weapon plays: the maximum once the daily reset has come.
int32_t DailyPlaysLeft(int64_t resetRemain, int32_t max, int32_t stored)
{
    // The stored count is limited too: if the table lowers the maximum to 3 while 5 are stored, 3
    // are left.
    return resetRemain < 1 ? max : std::min(max, stored);
}
} // namespace

// Derives a stock from time alone: the whole intervals since t, at most cap. With t = 1000, an
// interval of 600 and now = 2500 it is 1500 / 600 = 2. A t that is now or in the future gives 0,
// as does an interval of 0 or less, which could not be divided by.
int32_t ZKContentsRules::GetRefillCount(int64_t t, int32_t cap, int32_t interval)
{
    const int64_t d = UnixNow() - t;
    if (d < 1 || interval <= 0)
        return 0;
    return static_cast<int32_t>(std::clamp<int64_t>(d / interval, 0, std::max(cap, 0)));
}

bool ZKContentsRules::IsHeartMaxUpActive()
{
    return UnixNow() < Account().UserData.EndMaxUpHeartTimeSec;
}

// The cap is applied when the stock is read, so raising it can show hearts at once: after 8
// intervals a cap of 5 shows 5 and a cap of 7 shows 7.
int32_t ZKContentsRules::GetHeartMaxCount()
{
    const int32_t base = Common32([](const ZKContentsCommonCategory& c) { return c.HeartMaxCount; });
    if (!IsHeartMaxUpActive())
        return base;
    return base + Common32([](const ZKContentsCommonCategory& c) { return c.HeartMaxUpCount; });
}

// The collection bonus shortens the interval by no more than its own length, so the result does
// not fall below 0: 1800 less 300 gives 1500.
int32_t ZKContentsRules::GetHeartFillIntervalSec()
{
    const int32_t table = Common32([](const ZKContentsCommonCategory& c) { return c.HeartFillIntervalSec; });
    return std::max(0, table - std::clamp(Effects().HeartTimeReduceSec, 0, std::max(table, 0)));
}

int32_t ZKContentsRules::GetHeartRefillCount(int64_t t)
{
    return GetRefillCount(t, GetHeartMaxCount(), GetHeartFillIntervalSec());
}

// Seconds until the next heart, or 0 when the stock is full or hearts do not refill.
int32_t ZKContentsRules::GetHeartRechargeRemainSec()
{
    const int32_t interval = GetHeartFillIntervalSec();
    if (interval <= 0 || GetHeartCount() >= GetHeartMaxCount())
        return 0;
    const int64_t d = UnixNow() - Account().UserData.HeartModifyTimeSec;
    // A reference time in the future (the clock was set back) waits for it.
    if (d < 0)
        return static_cast<int32_t>(std::min<int64_t>(-d + interval, INT32_MAX));
    // With an interval of 600 and 1500 seconds passed, 300 of the current interval are used and
    // 300 remain. Exactly at a full interval the next whole one is returned, not 0.
    return static_cast<int32_t>(interval - d % interval);
}

bool ZKContentsRules::IsHeartFreeTime()
{
    return UnixNow() < Account().OnlyClientData.EndHeartFreeTimeSec;
}

// Changes the stock by moving the reference time, as there is no stored count to change. A gift
// moves it back by one interval per heart and spending moves it forward, so the progress towards
// the next heart is kept. With an interval of 600 and 1500 seconds passed there are 2 hearts; a
// gift of 1 makes it 2100 seconds, which is 3 hearts and the same 300 seconds of progress.
void ZKContentsRules::AddHearts(int32_t n)
{
    if (n == 0)
        return;
    const int32_t max = GetHeartMaxCount();
    // 64 bits, so that the products with n below are not formed in 32.
    const int64_t iv = GetHeartFillIntervalSec();
    int64_t& t = Account().UserData.HeartModifyTimeSec;
    // Must be read before t is moved, since it decides which of the branches applies.
    const int32_t c = GetHeartRefillCount(t);
    if (n > 0)
    {
        // A full stock takes no more hearts, and nothing is saved. A gift to a stock below the
        // maximum may carry the time past it, but the count shown stays at the cap and the next
        // spending from full starts from the cap again.
        if (c >= max)
            return;
        t -= iv * n;
    }
    else if (c < max)
        t += iv * -int64_t{n};
    else
        // Spent from a full stock: the next heart takes a whole interval from now.
        t = UnixNow() - (max + int64_t{n}) * iv;
    Save();
}

int32_t ZKContentsRules::GetAdsHeartMaxCount()
{
    return Common32([](const ZKContentsCommonCategory& c) { return c.MaxRewardAdsHeartCount; });
}

int32_t ZKContentsRules::GetAdsHeartFillIntervalSec()
{
    return Common32([](const ZKContentsCommonCategory& c) { return c.RewardAdsHeartFillIntervalTimeSec; });
}

int32_t ZKContentsRules::GetAdsHeartCount()
{
    return GetRefillCount(Account().OnlyClientData.RewardAdsHeartModifyTimeSec, GetAdsHeartMaxCount(),
                          GetAdsHeartFillIntervalSec());
}

// Takes one charge by the same time scheme as the hearts. Below the maximum the time moves on by
// one interval and keeps its progress. From a full stock it is set anew: with a maximum of 3 and
// an interval of 600 it becomes now - 1200, which leaves 2 and a whole interval to wait. It
// expects at least one charge, as it does not check for that.
void ZKContentsRules::UseAdsHeart()
{
    const int32_t max = GetAdsHeartMaxCount();
    const int64_t iv = GetAdsHeartFillIntervalSec();
    int64_t& t = Account().OnlyClientData.RewardAdsHeartModifyTimeSec;
    if (GetAdsHeartCount() < max)
        t += iv;
    else
        t = UnixNow() - iv * (max - 1);
    Save();
}

// Does not call Save, and neither do the other currency and star methods down to
// AddTotalDecoStars, so several changes can be stored together by whoever calls them.
void ZKContentsRules::AddGold(int32_t n, bool countForAchievement)
{
    Account().UserData.AddGold(n);
    // Counted with the gold itself, so a grant's gold reaches the achievement
    // in the same change.
    if (countForAchievement && n > 0)
        ZKContentsMissions::AddAchievementProgress(ZKAchievementType::AccumGold, n);
}

void ZKContentsRules::SpendGold(int32_t n)
{
    Account().UserData.SpendGold(n);
}

// A negative n ends at 0 at the lowest, and the sum stops at INT32_MAX.
void ZKContentsRules::AddChocolate(int32_t n)
{
    int32_t& c = Account().UserData.Chocolate;
    c = Clamp32(int64_t{c} + n);
}

void ZKContentsRules::SpendChocolate(int32_t n)
{
    Account().UserData.SpendChocolate(n);
}

void ZKContentsRules::AddWatermelon(int32_t n)
{
    Account().UserData.AddWatermelone(n);
}

void ZKContentsRules::SpendWatermelon(int32_t n)
{
    Account().UserData.SpendWatermelone(n);
}

// Outside the event the amount is dropped, and false tells the caller that nothing was added.
bool ZKContentsRules::AddWatermelonIfEventActive(int32_t n)
{
    if (!IsSummerEventActive())
        return false;
    AddWatermelon(n);
    return true;
}

void ZKContentsRules::AddContinueTicket(int32_t n)
{
    Account().UserData.AddContinueTicket(n);
}

void ZKContentsRules::SpendContinueTicket(int32_t n)
{
    Account().UserData.SpendContinueTicket(n);
}

void ZKContentsRules::AddPurchaseCount()
{
    int32_t& c = Account().UserData.TotalPurchaseCount;
    c = Clamp32(int64_t{c} + 1);
}

void ZKContentsRules::AddTotalStars(int32_t n)
{
    int32_t& c = Account().UserData.TotalStarCount;
    c = Clamp32(int64_t{c} + n);
}

void ZKContentsRules::AddTotalDecoStars(int32_t n)
{
    int32_t& c = Account().UserData.TotalDecoStarCount;
    c = Clamp32(int64_t{c} + n);
}

int32_t ZKContentsRules::GetTotalStarCount()
{
    return Account().UserData.TotalStarCount;
}

// Spending raises the total used and leaves TotalDecoStarCount as it is. GetFreeDecoStarCount gets
// the balance from the difference.
void ZKContentsRules::AddAlbumDecoUseStars(int32_t n)
{
    int32_t& c = Account().UserData.AlbumDecoTotalUseStar;
    c = Clamp32(int64_t{c} + n);
    Save();
}

int32_t ZKContentsRules::GetFreeDecoStarCount()
{
    const ZKLocalUserData& u = Account().UserData;
    // With 50 earned and 20 used, 30 are free. More used than earned counts as 0.
    return Clamp32(int64_t{u.TotalDecoStarCount} - u.AlbumDecoTotalUseStar);
}

// Adds stage gold, multiplied by the factor of the stage type, up to the bank's limit and returns
// what really went in. Types without a case keep the factor 1.
int32_t ZKContentsRules::AddPiggyGold(int32_t gold, ZKStageType stageType)
{
    int32_t factor = 1;
    switch (stageType)
    {
    case ZKStageType::Normal:
        factor = Common32([](const ZKContentsCommonCategory& c) { return c.PiggyBankRewardGoldMulFactor_Normal; });
        break;
    case ZKStageType::Hard:
        factor = Common32([](const ZKContentsCommonCategory& c) { return c.PiggyBankRewardGoldMulFactor_Hard; });
        break;
    case ZKStageType::Super:
        factor = Common32([](const ZKContentsCommonCategory& c) { return c.PiggyBankRewardGoldMulFactor_Super; });
        break;
    default:
        break;
    }
    const int64_t cap = Common32([](const ZKContentsCommonCategory& c) { return c.PiggyBankMaxSaveGoldAmount; });
    int32_t& piggy = Account().UserData.PiggyGold;
    const int32_t old = piggy;
    // With a limit of 1000, 900 saved and 60 gold at factor 3, the sum of 1080 is cut to 1000 and
    // the result is 100.
    piggy = static_cast<int32_t>(std::min(cap, int64_t{old} + int64_t{gold} * factor));
    // A limit lowered below the saved amount makes the difference negative, which is reported as
    // 0.
    return std::max(0, piggy - old);
}

// Works in two passes: the first finds and checks the stocks, the second takes from them.
// Returning false in the first pass leaves them untouched. Saving is left to the caller.
bool ZKContentsRules::UseBoosters(const std::vector<uint32_t>& boosterUIDs, uint32_t freeBoosterUID)
{
    // All or nothing: every chosen booster must be held before any is taken.
    std::vector<int32_t*> take;
    for (uint32_t uid : boosterUIDs)
    {
        // The free booster is neither checked nor taken, so it may be used with none in stock.
        if (uid == freeBoosterUID)
            continue;
        int32_t* count = BoosterCount(Account().UserData, uid);
        // A booster named twice needs two in stock, so no count goes below 0.
        if (!count || *count < 1 + std::count(take.begin(), take.end(), count))
            return false;
        // Pointers are kept and not ids, so the count above recognises a repeated booster by its
        // stock. With 1 in stock, the second mention needs 2 and fails.
        take.push_back(count);
    }
    for (int32_t* count : take)
        *count -= 1;
    return true;
}

int32_t ZKContentsRules::GetPuzzleTicketCount()
{
    return Account().PuzzleContentsData.PuzzleTicket;
}

int32_t ZKContentsRules::GetTriPeaksTicketCount()
{
    return Account().TriPeaksData.Ticket;
}

int32_t ZKContentsRules::GetMergeMatchTicketCount()
{
    return Account().MergeMatchData.Ticket;
}

int32_t ZKContentsRules::GetAdsSkipTicketCount()
{
    return Account().UserData.AdsSkipTicket;
}

namespace
{
// Theme 1 gives 10, theme 2 gives 7, and any other value, 0 included, gives 5.
int32_t TicketRefillForTheme(int32_t theme)
{
    return theme == 1 ? 10 : theme == 2 ? 7 : 5;
}
} // namespace

int32_t ZKContentsRules::GetPuzzleTicketRefillCount()
{
    return TicketRefillForTheme(Account().PuzzleContentsData.CurrEnterTheme);
}

int32_t ZKContentsRules::GetTriPeaksTicketRefillCount()
{
    return TicketRefillForTheme(Account().TriPeaksData.CurrEnterTheme);
}

// 5 tickets as long as no season start is stored, 3 after that.
int32_t ZKContentsRules::GetMergeMatchSeasonTicketCount()
{
    return Account().MergeMatchData.SeasonStartTimeSec < 1 ? 5 : 3;
}

// Takes one ticket from the account and from the goods module, if there is one. The two hold
// separate counts and must change together. With none left it returns false and changes nothing.
bool ZKContentsRules::UseAdsSkipTicket()
{
    int32_t& tickets = Account().UserData.AdsSkipTicket;
    if (tickets <= 0)
        return false;
    --tickets;
    // The lobby and popups read the goods module, which would otherwise
    // still show the ticket until the next login rebuilds it.
    if (const auto& goods = Context().Goods)
        if (ZKGoodsState* module = goods())
            module->AddAdsSkipTicket(-1);
    Save();
    return true;
}

int32_t ZKContentsRules::GetMusicPlayMaxTimeSec()
{
    return Clamp32(
        int64_t{Common32([](const ZKContentsCommonCategory& c) { return c.MusicPlayRewardMaxTimeSec; })} +
        Effects().MusicMaxTimeUpSec);
}

// Seconds of play that count for the reward. A start of 0 or less means none is running, and a
// start in the future counts as 0. Time beyond the maximum earns nothing, so the result stays
// within it.
int32_t ZKContentsRules::GetMusicPlayTimeSec()
{
    const int64_t start = Account().UserData.MusicPlayModifyTimeSec;
    if (start <= 0)
        return 0;
    const int64_t d = UnixNow() - start;
    if (d <= 0)
        return 0;
    return static_cast<int32_t>(std::min<int64_t>(d, GetMusicPlayMaxTimeSec()));
}

float ZKContentsRules::GetMusicPlayProgress()
{
    const int32_t max = GetMusicPlayMaxTimeSec();
    // The play time is capped by the same maximum, so the quotient lies between 0 and 1; without a
    // maximum the division is left out.
    return max <= 0 ? 0.0f : static_cast<float>(GetMusicPlayTimeSec()) / static_cast<float>(max);
}

int32_t ZKContentsRules::GetMusicPlayRemainSec()
{
    return GetMusicPlayMaxTimeSec() - GetMusicPlayTimeSec();
}

int32_t ZKContentsRules::GetMusicPlayRewardIntervalSec()
{
    return Common32([](const ZKContentsCommonCategory& c) { return c.MusicPlayRewardGetInterverTimeSec; });
}

// Pays for whole intervals only: 1500 seconds at an interval of 600 are 2, and with 5 per interval
// the reward is 10.
int32_t ZKContentsRules::GetMusicPlayBaseReward(int32_t interval)
{
    if (interval <= 0)
        return 0;
    return Clamp32(int64_t{GetMusicPlayTimeSec() / interval} *
                   Common32([](const ZKContentsCommonCategory& c) { return c.MusicPlayRewardCount; }));
}

int32_t ZKContentsRules::GetMusicPlayRewardCount()
{
    const int64_t base = GetMusicPlayBaseReward(GetMusicPlayRewardIntervalSec());
    // Ceiling of base * (1 + percent / 100), in integers.
    const int64_t scaled = base * (100 + Effects().MusicRewardUpPercent);
    // Adding 99 before the division rounds up: a base of 10 with 15 percent is 1150, and 1249 /
    // 100 gives 12. Without a bonus, 1099 / 100 gives 10 again, so exact values are not raised.
    return Clamp32(scaled <= 0 ? 0 : (scaled + 99) / 100);
}

bool ZKContentsRules::HasMusicPlayReward()
{
    return GetMusicPlayRewardCount() > 0;
}

namespace
{
int32_t HeartAdsMax()
{
    return Common32([](const ZKContentsCommonCategory& c) { return c.MaxRewardAdsHeartCount; });
}

int32_t HeartAdsInterval()
{
    return Common32([](const ZKContentsCommonCategory& c) { return c.RewardAdsHeartFillIntervalTimeSec; });
}
} // namespace

// Reads the same stored time and table values as GetAdsHeartCount, so a charge taken through
// either pair of methods is gone for both.
int32_t ZKContentsRules::GetRewardAdsHeartCount()
{
    const int32_t max = HeartAdsMax();
    const int32_t interval = HeartAdsInterval();
    const int64_t d = UnixNow() - Account().OnlyClientData.RewardAdsHeartModifyTimeSec;
    if (d < 1 || interval == 0)
        return 0;
    // A negative interval makes the quotient negative, which the clamp turns into 0; the check
    // above has to exclude only 0.
    return static_cast<int32_t>(std::clamp<int64_t>(d / interval, 0, std::max(max, 0)));
}

// Below the maximum the progress towards the next charge is kept, while from a full stock the next
// charge takes a whole interval from now. As in UseAdsHeart, a charge has to be there before the
// call.
void ZKContentsRules::UseRewardAdsHeartCharge()
{
    const int32_t max = HeartAdsMax();
    const int32_t interval = HeartAdsInterval();
    int64_t& t = Account().OnlyClientData.RewardAdsHeartModifyTimeSec;
    if (GetRewardAdsHeartCount() < max)
        t += interval;
    else
        t = UnixNow() - static_cast<int64_t>(interval) * (max - 1);
    Save();
}

int32_t ZKContentsRules::GetLadderAdsMaxCount()
{
    return Common32([](const ZKContentsCommonCategory& c) { return c.LadderMaxRewardAdsCount; });
}

int32_t ZKContentsRules::GetLadderAdsIntervalSec()
{
    return Common32([](const ZKContentsCommonCategory& c) { return c.LadderRewardAdsFillIntervalTimeSec; });
}

// Below 1 means the reset has come, and the value goes on falling below 0 after that. The stored
// play count is not renewed at that moment; the readers go by this time until a play is used.
int64_t ZKContentsRules::GetLadderAdsResetRemainSec()
{
    return Account().OnlyClientData.LadderNextRewardAdsCountResetTimeSec - LocalNow();
}

int32_t ZKContentsRules::GetLadderAdsPlayCount()
{
    return DailyPlaysLeft(GetLadderAdsResetRemainSec(), GetLadderAdsMaxCount(),
                          Account().OnlyClientData.LadderRewardAdsCount);
}

bool ZKContentsRules::IsLadderAdsPlayFull()
{
    // The play count is limited to the maximum, so comparing for equality is enough.
    return GetLadderAdsPlayCount() == GetLadderAdsMaxCount();
}

// Needs the start level and either a stored play or a reset that has come. The second condition
// matters because the stored count can still be 0 from the old period.
bool ZKContentsRules::IsLadderAdsAvailable()
{
    return GetBestClearStageLevel() >= Common32([](const ZKContentsCommonCategory& c) { return c.LadderRewardStartStageLevel; }) &&
           (Account().OnlyClientData.LadderRewardAdsCount >= 1 || GetLadderAdsResetRemainSec() < 1);
}

// Returns 0 when no play is available as well, so 0 alone does not mean that one can start. After
// the wait is over the value turns negative.
int64_t ZKContentsRules::GetLadderAdsCooldownSec()
{
    if (!IsLadderAdsAvailable() || GetLadderAdsResetRemainSec() < 1)
        return 0;
    return Account().OnlyClientData.LadderNextRewardAdsPlayTimeSec - LocalNow();
}

// Uses one play and sets the times for the next. With a maximum of 3, the play from 3 to 2 sets no
// wait, and those from 2 to 1 and from 1 to 0 set one interval each.
void ZKContentsRules::UseLadderAdsPlay()
{
    const int32_t a = GetLadderAdsPlayCount();
    const int32_t cap = GetLadderAdsMaxCount();
    if (a <= 0)
        return;
    ZKLocalOnlyClientData& o = Account().OnlyClientData;
    // Must be read before the reset time is moved below.
    const bool resetCame = GetLadderAdsResetRemainSec() < 1;
    o.LadderRewardAdsCount = a - 1;
    int64_t t = LocalNow();
    // Without a new reset time, DailyPlaysLeft would go on returning the maximum and the lowered
    // count would have no effect.
    if (resetCame)
        o.LadderNextRewardAdsCountResetTimeSec = t + SecondsUntilNext0900(0);
    // The first play of a period is free of waiting.
    if (a != cap)
        t += GetLadderAdsIntervalSec();
    o.LadderNextRewardAdsPlayTimeSec = t;
    Save();
}

int32_t ZKContentsRules::GetFreeWeaponAdsMaxCount()
{
    return Common32([](const ZKContentsCommonCategory& c) { return c.PvpFreeWeaponMaxRewardAdsCount; });
}

int64_t ZKContentsRules::GetFreeWeaponAdsResetRemainSec()
{
    return Account().PvpData.WeaponFreeNextRewardAdsCountResetTimeSec - LocalNow();
}

int32_t ZKContentsRules::GetFreeWeaponAdsCount()
{
    return DailyPlaysLeft(GetFreeWeaponAdsResetRemainSec(), GetFreeWeaponAdsMaxCount(),
                          Account().PvpData.WeaponFreeAdsRewardAdsCount);
}

// Follows the daily scheme of the ladder plays, without a wait between two uses. The reset time
// moves on with the first use after a reset, which is what makes the stored count valid again.
void ZKContentsRules::UseFreeWeaponAds()
{
    const int32_t a = GetFreeWeaponAdsCount();
    if (a <= 0)
        return;
    ZKLocalPvpData& pvp = Account().PvpData;
    const bool resetCame = GetFreeWeaponAdsResetRemainSec() < 1;
    pvp.WeaponFreeAdsRewardAdsCount = a - 1;
    if (resetCame)
        pvp.WeaponFreeNextRewardAdsCountResetTimeSec = LocalNow() + SecondsUntilNext0900(0);
    Save();
}

// Turns negative once the interval has passed, so CanGetWeaponGotcha tests for less than 1 and not
// for 0.
int64_t ZKContentsRules::GetWeaponGotchaRemainSec()
{
    return Account().PvpData.WeaponGotchaRewardGetUtcDiffTimeSec +
           Common32([](const ZKContentsCommonCategory& c) { return c.WeaponGotchaTimeIntervalSec; }) - UnixNow();
}

bool ZKContentsRules::CanGetWeaponGotcha()
{
    return GetWeaponGotchaRemainSec() < 1;
}

int32_t ZKContentsRules::GetBalloonRewardKind()
{
    const int64_t state = Account().OnlyClientData.BalloonCurrentRewardState;
    // The kinds alternate with the state. In C++ the remainder of a negative number is negative,
    // so 2 is added before the second remainder: -3 gives -1, then 1.
    return static_cast<int32_t>(((state % 2) + 2) % 2);
}

int32_t ZKContentsRules::GetBalloonRewardMaxCount()
{
    if (GetBalloonRewardKind() == 1)
        return Common32([](const ZKContentsCommonCategory& c) { return c.MaxBalloonRewardCountGold; });
    return Common32([](const ZKContentsCommonCategory& c) { return c.MaxBalloonRewardCount; });
}

bool ZKContentsRules::CanGetBalloonReward()
{
    const ZKLocalOnlyClientData& o = Account().OnlyClientData;
    // The opening second itself does not count yet, and the limit depends on the kind that is due
    // now.
    return UnixNow() > o.BalloonRewardNextOpenTimeSec && o.BalloonRewardEarnCount < GetBalloonRewardMaxCount();
}

// A ticket stays active past its end while its next reward time still lies before that end, so
// rewards of its last days can be collected late. An end below 1 means there is no ticket.
bool ZKContentsRules::IsPremiumTicketActive()
{
    const ZKLocalUserData& u = Account().UserData;
    if (u.PremiumTicketEndTimeSec < 1)
        return false;
    if (LocalNow() < u.PremiumTicketEndTimeSec)
        return true;
    return u.PremiumTicketNextRewardTimeSec < u.PremiumTicketEndTimeSec;
}

// Counts the days already used up from the time left between the next reward and the end. With 30
// days and 10 days left the index is 20; with nothing left it is 30. A rest longer than the
// duration gives 0.
int32_t ZKContentsRules::GetPremiumTicketDayIndex()
{
    const ZKLocalUserData& u = Account().UserData;
    const int32_t days = Common32([](const ZKContentsCommonCategory& c) { return c.PremiumTicketDurationDay; });
    int64_t index = days;
    if (u.PremiumTicketEndTimeSec > u.PremiumTicketNextRewardTimeSec)
        index = days - (u.PremiumTicketEndTimeSec - u.PremiumTicketNextRewardTimeSec) / 86'400;
    return Clamp32(index);
}

int64_t ZKContentsRules::GetSaleShopRemainSec()
{
    const ZKLocalUserData& u = Account().UserData;
    return u.SaleShopOpenTimeSec +
           Common32([](const ZKContentsCommonCategory& c) { return c.SaleShopMaintainTimeSec; }) - UnixNow();
}

// The next opening lies one interval after the openings so far: with an interval of 20 and 2
// openings it is level 60.
int32_t ZKContentsRules::GetSaleShopNextOpenLevel()
{
    return Clamp32(
        int64_t{Common32([](const ZKContentsCommonCategory& c) { return c.SaleShopOpenLevelInterval; })} *
        (int64_t{Account().UserData.SaleShopOpenCount} + 1));
}

// Sums the bonuses of the completed collections and owned accessories from zero, so one that was
// lost drops out. The readers use the stored totals, so a change in what is owned has no effect on
// them until this has run again.
void ZKContentsRules::RecomputeCollectionEffects()
{
    ZKCollectionEffectTotals totals;
    if (const ZKCollectionCategory* collections = Collections())
        for (const auto& c : collections->DataList)
        {
            // Only completed collections count. Of their effects, the extra music time is
            // multiplied by 60 to match the seconds of the total, and effect types without a
            // branch add nothing.
            if (!HasAvatarCollection(c->UID))
                continue;
            if (c->EffectType == ZKCollectEffectType::HeartTimeReducer)
                totals.HeartTimeReduceSec = Clamp32(int64_t{totals.HeartTimeReduceSec} + c->EffectValue);
            else if (c->EffectType == ZKCollectEffectType::MusicPlayTotalRewardUp)
                totals.MusicRewardUpPercent = Clamp32(int64_t{totals.MusicRewardUpPercent} + c->EffectValue);
            else if (c->EffectType == ZKCollectEffectType::MusicPlayMaxTimeUp)
                totals.MusicMaxTimeUpSec = Clamp32(int64_t{totals.MusicMaxTimeUpSec} + int64_t{c->EffectValue} * 60);
        }
    for (const auto& owned : Account().AvatarData.AvatarItemList)
    {
        // A null item stays null through dynamic_cast, so unknown items and those that are no
        // accessory fall out in one check. Accessories contribute to the music reward alone.
        const auto* accessory = dynamic_cast<const ZKItemData_Accessory*>(Item(owned.ID));
        if (accessory && accessory->EffectType == ZKCollectEffectType::MusicPlayTotalRewardUp)
            totals.MusicRewardUpPercent = Clamp32(int64_t{totals.MusicRewardUpPercent} + accessory->EffectValue);
    }
    // Replaces the shared totals in one assignment after the sums are finished.
    Effects() = totals;
}

// Returns the shared totals themselves, so a reference that is kept shows new values after the
// next recompute. Copy it to compare before and after.
const ZKCollectionEffectTotals& ZKContentsRules::GetCollectionEffects()
{
    return Effects();
}

// Sums straight from the table and the completed collections, not from the stored totals, and so
// needs no recompute first. Values are raw: accessories are not included and nothing is converted
// to seconds.
int32_t ZKContentsRules::GetCollectionEffectValue(int32_t effectType, int32_t calcType)
{
    const ZKCollectionCategory* collections = Collections();
    if (!collections)
        return 0;
    const auto* list = collections->GetCollectEffectDataList(static_cast<ZKCollectEffectType>(effectType));
    if (!list)
        return 0;
    int64_t sum = 0;
    for (const auto* c : *list)
        if (static_cast<int32_t>(c->EffectCalcType) == calcType && HasAvatarCollection(c->UID))
            sum += c->EffectValue;
    // Unlike the stored totals, this sum may be negative.
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}
