/*
 * Answers the main-stage requests: it checks a request against the rules and the save, takes or
 * pays hearts, boosters, gold and stars, and fills in the response. Numbered and endless plays
 * share the helpers and one record, OnlyClientData.LastTryStageLevel, which an entry sets and a
 * failure or a clear resets to 0; a clear is accepted only while the record names its level.
 * InfiniteStageLevel separately keeps the endless level on offer, so a draw and the entry after it
 * agree. The checks come before the payments, and a path that changes the save marks the account
 * dirty.
 */
#include "ZKStageHandlers.h"

#include "ZKClearBonusLedger.h"
#include "ZKIStageRules.h"
#include "ZKLocalDataManager.h"
#include "ZKLocalRequestProcessor.h"

#include "ZKGameDataQuery.h"

#include "engine/Log.h"

#include <algorithm>
#include <string>

namespace
{
using Kind = ZKRequestKind;

// Turns an absent list into an empty one, so a request without boosters goes through the same
// UseBoosters call as one with them.
std::vector<uint32_t> Listed(const ZKOptionalList<uint32_t>& list)
{
    return list ? *list : std::vector<uint32_t>{};
}

// The checks and payments both entries share, after the level is known:
// a heart when one is needed, then the boosters; nothing is spent unless
// every check passes.
template <Kind K>
bool PayEntry(ZKRequestFrame<K>& frame, ZKIStageRules& rules, bool needHeart)
{
    using Error = typename ZKRequestFrame<K>::Response::Error;
    const auto& q = frame.GetRequest();
    // The heart is only counted here and taken at the end, because UseBoosters can still refuse
    // the entry and a heart taken now would be lost with it.
    if (needHeart && rules.HeartCount() < 1)
    {
        frame.Refuse(Error::NotEnoughHeart);
        return false;
    }
    // Placed after the heart check, because once the boosters are used nothing below may refuse.
    if (!rules.UseBoosters(Listed(q.BoostIDList), q.FreeBoostID))
    {
        frame.Refuse(Error::NotEnoughBoost);
        return false;
    }
    if (needHeart)
        rules.AddHearts(-1);
    return true;
}

// Runs after PayEntry has succeeded. It counts the entry, records the play and fills in the
// answer, and has no way to refuse.
template <Kind K>
void AnswerEntry(ZKRequestFrame<K>& frame, ZKIStageRules& rules, const ZKStageField& field)
{
    const auto& q = frame.GetRequest();
    auto& r = frame.GetResponse();
    auto& data = frame.Processor().Data();
    auto& user = data.Account.UserData;
    ++user.TotalEnterStageCount;
    // From here on this level is the play in progress, which a clear or a give-up has to match. A
    // new entry replaces the one before, whether numbered or endless.
    data.Account.OnlyClientData.LastTryStageLevel = field.Level;
    r.BoostIDList = q.BoostIDList;
    r.FreeBoostID = q.FreeBoostID;
    r.AddRevivalMoveCount = rules.CollectionEffect(ZKStageEffect::AddRevivalMoveTurnCount, false);
    r.Level = field.Level;
    r.IsRetry = q.IsRetry;
    // Read after the payment, so the answer carries any change that taking the heart made to this
    // time.
    r.HeartModifyTimeSec = user.HeartModifyTimeSec;
    r.StageMapUID = field.StageMapUID;
    r.TotalEnterStageCount = user.TotalEnterStageCount;
    data.MarkAccountDirty();
}

void EnterLevel(ZKRequestFrame<Kind::EnterNormalStage_Level>& frame, ZKIStageRules& rules)
{
    using Error = ZKEnterNormalStageLevelResponse::Error;
    const auto& q = frame.GetRequest();
    const auto& user = frame.Processor().Data().Account.UserData;
    const auto field = rules.NormalField(q.Level);
    if (!field)
        return frame.Refuse(Error::CannotJoinStage);
    if (!q.IgnoreLevelLock)
    {
        // The highest open level is one above the best clear, capped at the last level: a best of
        // 41 opens level 42, and a best of 500 out of 500 keeps 500 open rather than asking for
        // 501.
        const auto open = rules.NormalField(std::min(rules.MaxNormalLevel(), user.BestClearStageLevel + 1));
        // Lower levels pass, so a cleared level can be played again. If the open level has no
        // field, the entry is refused.
        if (!open || open->Level < field->Level)
            return frame.Refuse(Error::CannotJoinStage);
    }
    // Either the request or the free heart time can waive the heart; the boosters are paid for in
    // both cases.
    if (!PayEntry(frame, rules, q.UseHeart && !rules.IsHeartFreeTime()))
        return;
    // This repeats what the request asked for, so it can be true in free heart time although no
    // heart was taken. The receiver tests the free time itself before it reports a spent heart.
    frame.GetResponse().UsedHeart = q.UseHeart;
    AnswerEntry(frame, rules, *field);
}

void EnterInfinite(ZKRequestFrame<Kind::EnterNormalStage_Infinite>& frame, ZKIStageRules& rules)
{
    using Error = ZKEnterNormalStageInfiniteResponse::Error;
    auto& account = frame.Processor().Data().Account;
    std::optional<ZKStageField> field;
    // The same endless level is offered again until it is cleared.
    if (const int32_t kept = account.OnlyClientData.InfiniteStageLevel; kept != 0)
        field = rules.NormalField(kept);
    // A kept level whose field cannot be found is treated like no kept level, and a new one is
    // picked.
    if (!field)
        field = rules.PickInfiniteField();
    // Endless play opens once the last numbered level is cleared: with 500 levels, a best clear of
    // 499 is refused.
    if (!field || account.UserData.BestClearStageLevel < rules.MaxNormalLevel())
        return frame.Refuse(Error::CannotJoinStage);
    // A draw tells which level comes next without paying and without recording a play. Keeping the
    // level in the save lets the entry that follows start the same one.
    if (frame.GetRequest().DrawOnly)
    {
        auto& r = frame.GetResponse();
        r.DrawOnly = true;
        r.Level = field->Level;
        r.StageMapUID = field->StageMapUID;
        // Asking for the same draw again changes nothing, so the account is not marked then.
        if (account.OnlyClientData.InfiniteStageLevel != field->Level)
        {
            account.OnlyClientData.InfiniteStageLevel = field->Level;
            frame.Processor().Data().MarkAccountDirty();
        }
        return;
    }
    if (!PayEntry(frame, rules, !rules.IsHeartFreeTime()))
        return;
    // Stored after the payment has gone through, so an entry refused for hearts or boosters does
    // not fix a newly picked level.
    account.OnlyClientData.InfiniteStageLevel = field->Level;
    AnswerEntry(frame, rules, *field);
}

// The clear of a play the save no longer has in progress was paid already
// (the app ended after the clear was saved, and the play was resumed).
bool IsPlayInProgress(const ZKLocalData_Account& account, int32_t level, const char* kind)
{
    // Level 0 is turned down by itself, because 0 is also what the save holds when no play is in
    // progress.
    if (level != 0 && account.OnlyClientData.LastTryStageLevel == level)
        return true;
    engine::Log::Warning(std::string(kind) + " refused: level " + std::to_string(level) +
                         " is not the play in progress (" +
                         std::to_string(account.OnlyClientData.LastTryStageLevel) + ")");
    return false;
}

// A give-up before the first move gives the entry heart back: only the
// failure of the play in progress, once, as a clear does.
template <Kind K> void AnswerFailure(ZKRequestFrame<K>& frame, ZKIStageRules& rules)
{
    const auto& q = frame.GetRequest();
    auto& r = frame.GetResponse();
    auto& data = frame.Processor().Data();
    // Worked out before the level is reset just below, or it could not match any more. The order
    // of the conditions also keeps an ordinary failure from logging the warning.
    const bool entered = q.IsGiveUp && !q.HasMoved &&
                         IsPlayInProgress(data.Account, q.Level, "a heart back for a give-up");
    // Reset whatever level the failure names, so the play that was in progress can no longer be
    // cleared.
    data.Account.OnlyClientData.LastTryStageLevel = 0;
    r.Level = q.Level;
    r.RemainMissionCount01 = q.RemainMissionCount01;
    r.RemainMissionCount02 = q.RemainMissionCount02;
    r.RemainMissionCount03 = q.RemainMissionCount03;
    r.MoveLimit = q.MoveLimit;
    r.IsGiveUp = q.IsGiveUp;
    // In free heart time nothing is given back, in line with entries, which take no heart then.
    if (entered && !rules.IsHeartFreeTime())
    {
        rules.AddHearts(1);
        r.HeartModifyTimeSec = data.Account.UserData.HeartModifyTimeSec;
    }
    data.MarkAccountDirty();
}

// A rewarded advert pays for nothing; else a continue ticket, else gold.
template <Kind K> void PayRevival(ZKRequestFrame<K>& frame, ZKIStageRules& rules)
{
    using Error = typename ZKRequestFrame<K>::Response::Error;
    const auto& q = frame.GetRequest();
    auto& r = frame.GetResponse();
    auto& data = frame.Processor().Data();
    auto& user = data.Account.UserData;
    // Copied ahead of the payment, because the advert path returns right after this and its answer
    // needs these fields too.
    r.Level = q.Level;
    r.IsAds = q.IsAds;
    r.MoveLimit = q.MoveLimit;
    r.StageType = q.StageType;
    // Nothing in the account has changed at this point, so leaving without marking it dirty loses
    // nothing.
    if (q.IsAds)
        return;
    if (user.ContinueTicket >= 1)
    {
        // A ticket goes first even when the gold would cover the cost. Changes are answered as
        // negative numbers, which the receiver adds to its own goods.
        user.SpendContinueTicket(1);
        r.ContinueTicketChange = -1;
    }
    else
    {
        const int32_t cost = rules.RevivalCost();
        // Gold equal to the cost is enough: at a cost of 900, a balance of 900 passes and 899 is
        // refused.
        if (user.Gold < cost)
            return frame.Refuse(Error::IsNotEnoughGold);
        user.SpendGold(cost);
        r.GoldChange = -cost;
    }
    data.MarkAccountDirty();
}

// The amounts a clear pays: the play's gold and the stage type's chocolate
// and stars, with the owned collection effects.
struct ClearPay
{
    // These are the amounts paid out, bonuses included. The base amounts below are kept beside
    // them so that Amounts can work out the chocolate and star bonuses.
    int32_t gold = 0, chocolate = 0, stars = 0;
    int32_t baseChocolate = 0, baseStars = 0;
};

ClearPay PayAmounts(const ZKIStageRules& rules, ZKStageType type, int32_t playGold, int32_t baseStars)
{
    // Hard and Super share the hard-stage effects. For another type the lambda below gives 0,
    // which leaves the general StageClearGold effect as the one bonus, and that one touches gold
    // alone.
    const bool hard = type == ZKStageType::Hard || type == ZKStageType::Super;
    const auto effect = [&](ZKStageEffect e, bool multiply)
    { return hard ? rules.CollectionEffect(e, multiply) : 0; };
    // Flat and percent bonuses are each summed first and then applied in one call, so a general 10
    // percent and a hard-stage 5 percent go in as 15 and do not build on each other.
    const int32_t goldAdd = rules.CollectionEffect(ZKStageEffect::StageClearGold, false) +
                            effect(ZKStageEffect::HardStageClearGold, false);
    const int32_t goldPercent = rules.CollectionEffect(ZKStageEffect::StageClearGold, true) +
                                effect(ZKStageEffect::HardStageClearGold, true);
    ClearPay pay;
    pay.baseChocolate = rules.ClearTable(type).Chocolate;
    pay.baseStars = baseStars;
    pay.gold = ZKGameDataQuery::ApplyPercentBonus(playGold, goldAdd, goldPercent);
    pay.chocolate = ZKGameDataQuery::ApplyPercentBonus(pay.baseChocolate,
                                                       effect(ZKStageEffect::HardStageClearChoco, false),
                                                       effect(ZKStageEffect::HardStageClearChoco, true));
    pay.stars = ZKGameDataQuery::ApplyPercentBonus(baseStars, effect(ZKStageEffect::HardStageClearStar, false),
                                                   effect(ZKStageEffect::HardStageClearStar, true));
    return pay;
}

// What both clears do in the same way: the entry heart back, the piggy bank,
// the watermelons, the gold and chocolate, the quests and achievements.
template <Kind K> struct ClearSteps
{
    // The frame and the rules are borrowed, so this struct must not outlive the handler call that
    // made it.
    ZKRequestFrame<K>& frame;
    ZKIStageRules& rules;
    // May be null, and then no advert bonus is recorded.
    ZKClearBonusLedger* ledger;

    ZKLocalData_Account& Account() { return frame.Processor().Data().Account; }

    void HeartBack()
    {
        if (rules.IsHeartFreeTime())
            return;
        rules.AddHearts(1);
        // Set only when a heart came back. The receiver takes a time of 0 as no change.
        frame.GetResponse().HeartModifyTimeSec = Account().UserData.HeartModifyTimeSec;
    }
    void Quests()
    {
        const auto& q = frame.GetRequest();
        auto& r = frame.GetResponse();
        // Created before the progress calls, so the answer carries a list even when no quest
        // moved.
        r.QuestUpdateList.emplace();
        rules.AddQuestProgressFromPlay(r.QuestUpdateList, q.PlayStats);
        rules.AddStageClearQuestProgress(r.QuestUpdateList);
        rules.AddAchievementProgressFromPlay(q.PlayStats);
    }
    void PiggyBank()
    {
        auto& r = frame.GetResponse();
        if (!rules.IsPiggyBankOpen())
            return;
        // The bank is fed from the gold the play reported, without the collection bonuses that are
        // part of the gold paid.
        r.PiggyGoldAdded = rules.AddPiggyGold(frame.GetRequest().Gold, frame.GetRequest().StageType);
        // Read after the addition, so this is the new total, which the receiver compares with the
        // bank's limit.
        r.PiggyGold = Account().UserData.PiggyGold;
    }
    void Watermelons()
    {
        const auto& q = frame.GetRequest();
        if (!rules.IsSummerEventActive())
            return;
        // Each move left is worth one melon on top of the stage type's share: 3 from the table and
        // 7 moves left give 10.
        const int32_t melons = rules.ClearTable(q.StageType).Watermelons + q.RemainMoveCount;
        Account().UserData.AddWatermelone(melons);
        frame.GetResponse().Watermelone = melons;
    }
    // OwedGold is overwritten and not added to, so a new clear replaces a bonus from an earlier
    // one that is still owed.
    void Goods(const ClearPay& pay)
    {
        rules.AddGold(pay.gold, true);
        // The advert bonus of this clear is owed until it is taken.
        if (ledger)
            ledger->OwedGold = pay.gold;
        if (pay.chocolate > 0)
            rules.AddChocolate(pay.chocolate);
        auto& user = Account().UserData;
        // Summed in 64 bits before clamping, so the addition itself cannot overflow.
        user.TotalStarCount = ZKLocalUserData::Clamped(int64_t{user.TotalStarCount} + pay.stars);
    }
    void Amounts(const ClearPay& pay)
    {
        auto& r = frame.GetResponse();
        r.StageType = frame.GetRequest().StageType;
        r.Chocolate = pay.chocolate;
        r.Gold = pay.gold;
        r.Star = pay.stars;
        // The paid amounts above already contain the bonus: a base of 20 and a pay of 26 answer 26
        // with a bonus of 6, so adding the two would count the 6 twice.
        r.BonusChocolate = pay.chocolate - pay.baseChocolate;
        r.BonusGold = pay.gold - frame.GetRequest().Gold;
        r.BonusStar = pay.stars - pay.baseStars;
    }
    void Counters()
    {
        auto& user = Account().UserData;
        auto& client = Account().OnlyClientData;
        ++user.TotalClearStageCount;
        frame.GetResponse().TotalClearStageCount = user.TotalClearStageCount;
        // This makes a clear count once: the same result sent again no longer passes
        // IsPlayInProgress and is refused.
        client.LastTryStageLevel = 0;
        ++client.StageClearCount;
    }
};

void ClearLevel(ZKRequestFrame<Kind::ClearNormalStage_Level>& frame, ZKIStageRules& rules,
                ZKClearBonusLedger* ledger)
{
    const auto& q = frame.GetRequest();
    auto& r = frame.GetResponse();
    auto& data = frame.Processor().Data();
    auto& user = data.Account.UserData;
    const auto field = rules.NormalField(q.Level);
    if (!field)
    {
        engine::Log::Warning("ClearNormalStage_Level refused: level " + std::to_string(q.Level) +
                             " has no field");
        return frame.Refuse();
    }
    if (!IsPlayInProgress(data.Account, q.Level, "ClearNormalStage_Level"))
        return frame.Refuse();
    ClearSteps<Kind::ClearNormalStage_Level> steps{frame, rules, ledger};
    r.RemainMoveCount = q.RemainMoveCount;
    r.MoveLimit = q.MoveLimit;
    r.PlayTimeSec = q.PlayTimeSec;
    steps.HeartBack();
    r.Level = q.Level;
    r.IsCleanClear = q.IsCleanClear;
    // A best level of 0 means nothing has been cleared yet, so no field is looked up and the
    // comparison further down takes this clear as a new best.
    const auto best = user.BestClearStageLevel == 0 ? std::nullopt : rules.NormalField(user.BestClearStageLevel);
    steps.Quests();
    steps.PiggyBank();
    // Level 1 pays a fixed 2 stars, whatever its stage type's table says.
    const int32_t baseStars = q.Level == 1 ? 2 : rules.ClearTable(q.StageType).Stars;
    const ClearPay pay = PayAmounts(rules, q.StageType, q.Gold, baseStars);
    // Replaying a level at or below the best changes neither the best level nor the feed, so a
    // repeated clear does not post again.
    if (!best || best->Level < field->Level)
    {
        user.BestClearStageLevel = q.Level;
        const int32_t interval = rules.SNSClearInterval();
        // An interval of 0 or less turns the posts off, and testing it first also avoids a
        // division by zero. With an interval of 10, level 30 makes a post and level 31 does not.
        if (interval > 0 && q.Level % interval == 0)
            r.NewSNSPost = rules.AddSNSPost(ZKSNSPostType::NormalStage, user.BestClearStageLevel, 0);
    }
    steps.Watermelons();
    steps.Goods(pay);
    // The same stars are counted a second time here, beside the total that Goods has raised.
    user.TotalDecoStarCount = ZKLocalUserData::Clamped(int64_t{user.TotalDecoStarCount} + pay.stars);
    rules.UnlockChocoAvatarsAtLevel(q.Level);
    steps.Counters();
    // A numbered clear also drops the endless level on offer, so the next endless entry picks
    // afresh.
    data.Account.OnlyClientData.InfiniteStageLevel = 0;
    steps.Amounts(pay);
    r.StageVersion = field->StageVersion;
    data.MarkAccountDirty();
}

void ClearInfinite(ZKRequestFrame<Kind::ClearNormalStage_Infinite>& frame, ZKIStageRules& rules,
                   ZKClearBonusLedger* ledger)
{
    const auto& q = frame.GetRequest();
    auto& data = frame.Processor().Data();
    // Both records have to name the level. LastTryStageLevel is shared with the numbered plays, so
    // by itself it would not show that this play was an endless one.
    if (!IsPlayInProgress(data.Account, q.Level, "ClearNormalStage_Infinite") ||
        data.Account.OnlyClientData.InfiniteStageLevel != q.Level)
        return frame.Refuse();
    ClearSteps<Kind::ClearNormalStage_Infinite> steps{frame, rules, ledger};
    auto& r = frame.GetResponse();
    r.RemainMoveCount = q.RemainMoveCount;
    r.MoveLimit = q.MoveLimit;
    steps.HeartBack();
    r.Level = q.Level;
    // The play can be closed this early because nothing below refuses any more.
    steps.Counters();
    steps.PiggyBank();
    const ClearPay pay = PayAmounts(rules, q.StageType, q.Gold, rules.ClearTable(q.StageType).Stars);
    steps.Watermelons();
    // Endless clears give no decoration stars.
    steps.Goods(pay);
    steps.Amounts(pay);
    steps.Quests();
    // The next endless entry draws a new level.
    data.Account.OnlyClientData.InfiniteStageLevel = 0;
    data.MarkAccountDirty();
}
} // namespace

// The handlers keep a reference to rules and the plain ledger pointer, so both have to live as
// long as the processor can call them. A null ledger is allowed.
void ZKStageHandlers::Register(ZKLocalRequestProcessor& processor, ZKIStageRules& rules,
                               ZKClearBonusLedger* ledger)
{
    processor.Register<Kind::EnterNormalStage_Level>(
        [&rules](ZKRequestFrame<Kind::EnterNormalStage_Level>& f) { EnterLevel(f, rules); });
    processor.Register<Kind::EnterNormalStage_Infinite>(
        [&rules](ZKRequestFrame<Kind::EnterNormalStage_Infinite>& f) { EnterInfinite(f, rules); });
    processor.Register<Kind::FailedNormalStage_Level>(
        [&rules](ZKRequestFrame<Kind::FailedNormalStage_Level>& f)
        {
            AnswerFailure(f, rules);
            f.GetResponse().PlayTimeSec = f.GetRequest().PlayTimeSec;
            if (const auto field = rules.NormalField(f.GetRequest().Level))
                f.GetResponse().StageVersion = field->StageVersion;
        });
    processor.Register<Kind::FailedNormalStage_Infinite>(
        [&rules](ZKRequestFrame<Kind::FailedNormalStage_Infinite>& f) { AnswerFailure(f, rules); });
    processor.Register<Kind::RevivalNormalStage_Level>(
        [&rules](ZKRequestFrame<Kind::RevivalNormalStage_Level>& f)
        {
            // A level without a field leaves StageVersion unset, and the revival goes on all the
            // same.
            if (const auto field = rules.NormalField(f.GetRequest().Level))
                f.GetResponse().StageVersion = field->StageVersion;
            PayRevival(f, rules);
        });
    processor.Register<Kind::RevivalNormalStage_Infinite>(
        [&rules](ZKRequestFrame<Kind::RevivalNormalStage_Infinite>& f) { PayRevival(f, rules); });
    processor.Register<Kind::ClearNormalStage_Level>(
        [&rules, ledger](ZKRequestFrame<Kind::ClearNormalStage_Level>& f) { ClearLevel(f, rules, ledger); });
    processor.Register<Kind::ClearNormalStage_Infinite>(
        [&rules, ledger](ZKRequestFrame<Kind::ClearNormalStage_Infinite>& f)
        { ClearInfinite(f, rules, ledger); });
}
