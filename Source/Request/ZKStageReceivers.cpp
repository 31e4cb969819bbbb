/*
 * Applies the answers to stage, side-mode, merge-match and PvP requests to the client's own
 * modules and reports them as analytics events. Register moves the services into one shared
 * constant block, and each receiver that needs it copies a small Steps object pointing there, so
 * the block lives as long as those receivers. Goods are changed before their earn or spend event
 * is built, because the events carry the balance after the change. Modules are asked for when they
 * are used, and a service left unset is skipped or replaced by a default.
 */
#include "ZKStageReceivers.h"

#include "ZKContentsStates.h"
#include "ZKGameDataQuery.h"
#include "ZKRewardApply.h"
#include "ZKStageEnums.h"

#include "ZKGoodsState.h"
#include "ZKInventoryState.h"
#include "ZKRewardReceiverSteps.h"
#include "ZKSNSState.h"
#include "ZKUserQuestList.h"

#include "ZKAnalytics.h"

#include <cmath>
#include <memory>
#include <string>

namespace
{
using Kind = ZKRequestKind;
using Services = ZKStageReceivers::Services;

// Test levels above this stay out of the general-stage events.
constexpr int32_t AnalyticsLevelLimit = 1000000;

// These exact words go out in the events, so changing them changes the reported data.
std::string Text(bool value)
{
    return value ? "True" : "False";
}
// Takes 64 bits, so counts and times in seconds pass through the same helper without being cut.
std::string Number(int64_t value)
{
    return std::to_string(value);
}
// Whole seconds, halves to even.
std::string Seconds(float seconds)
{
    // nearbyint follows the current rounding mode, which goes to the nearest even number unless
    // the program changes it: 2.5 gives 2 and 3.5 gives 4.
    return ZKPadded(static_cast<int64_t>(std::nearbyint(seconds)), 6);
}

// Holds what the receivers have in common. The lambdas copy it by value and a copy just shares the
// services, so the helpers are const and keep no state between answers.
struct Steps
{
    // Shared and not borrowed, because the local Steps in Register is gone by the time an answer
    // arrives.
    std::shared_ptr<const Services> s;

    // Null when the service is unset or has no module to give. It is asked again at each call, so
    // a module that appears after registration is still found; callers have to test the result.
    ZKGoodsState* Goods() const { return s->Goods ? s->Goods() : nullptr; }
    ZKInventoryState* Inventory() const { return s->Inventory ? s->Inventory() : nullptr; }
    ZKPendingRewardEntry* Pending() const
    {
        // Either the service or the states it returns can be absent, and both cases end in null.
        auto* states = s->States ? s->States() : nullptr;
        return states ? states->PendingReward() : nullptr;
    }
    std::string Version(int32_t level) const
    {
        // A level without a field is reported as version 0, so the event keeps the parameter.
        const auto field = s->Field ? s->Field(level) : std::nullopt;
        return ZKPadded(field ? field->StageVersion : 0, 8);
    }

    void HeartTime(int64_t heartModifyTimeSec) const
    {
        // A time of 0 means the answer carries no change, as when a clear in free heart time gave
        // no heart back. Passing it on would overwrite the charge time the goods already hold.
        if (auto* goods = Goods(); goods && heartModifyTimeSec != 0)
            goods->SetHeartChargeTime(heartModifyTimeSec);
    }
    ZKAnalyticsPlayer Player() const { return s->Player ? s->Player() : ZKAnalyticsPlayer{}; }
    // For answers that carry a map ID, whose type name has to be looked up. PlaceOf serves those
    // that carry the stage type itself.
    std::string Place(std::string_view source, uint32_t stageMapUID, int32_t level) const
    {
        // Without the lookup service the map is named Normal.
        return ZKAnalyticsEvents::StagePlace(source, s->StageTypeName ? s->StageTypeName(stageMapUID) : "Normal",
                                             level);
    }
    // Every chosen booster but the free one leaves the inventory, each with
    // its spend event; one the inventory lacks is skipped and the others
    // still go.
    template <class R> void Boosters(const R& r, std::string_view source) const
    {
        auto* inventory = Inventory();
        if (!inventory || !r.BoostIDList)
            return;
        for (uint32_t uid : *r.BoostIDList)
        {
            if (uid == r.FreeBoostID || !inventory->FindItemByUID(uid))
                continue;
            inventory->SubtractItemCount(uid, 1);
            // Looked up again after the subtraction, because the item may be gone once its last
            // piece is used; the event then reports 0 left. With 3 held before, it reports 2.
            const ZKInventoryItem* left = inventory->FindItemByUID(uid);
            ZKAnalyticsEvents::LogItemUse("itemuse_Booster", Player(),
                                          "booster_" + std::to_string(ZKGameDataQuery::GetBoosterItemIndex(uid)), 1,
                                          left ? left->GetCount() : 0, Place(source, r.StageMapUID, r.Level));
        }
    }
    // The entry's heart time; a heart the entry spent outside the free heart
    // time is told.
    template <class R> void EntryHeart(const R& r, bool usedHeart, std::string_view source) const
    {
        // With no heart time in the answer, the spend event is left out along with the charge
        // time.
        if (r.HeartModifyTimeSec == 0)
            return;
        HeartTime(r.HeartModifyTimeSec);
        // usedHeart is not enough by itself: a numbered entry answers it as requested, even when
        // free heart time meant that no heart was taken. The free time is judged when the answer
        // arrives.
        if (!usedHeart || (s->IsHeartFreeTime && s->IsHeartFreeTime()))
            return;
        const ZKGoodsState* goods = Goods();
        // The count is what the goods module reports after the charge time was set; no heart is
        // subtracted here.
        ZKAnalyticsEvents::LogItemUse("itemuse_Heart", Player(), "heart", 1, goods ? goods->GetHeartCount() : 0,
                                      Place(source, r.StageMapUID, r.Level));
    }
    // The spending comes first and the entry event last. The caller passes both event names and
    // IsRetry picks one, so numbered and endless entries send the same parameters.
    template <class R>
    void Entry(const R& r, bool usedHeart, std::string_view source, std::string_view retry,
               std::string_view enter) const
    {
        Boosters(r, source);
        EntryHeart(r, usedHeart, source);
        ZKAnalytics::LogEvent(r.IsRetry ? retry : enter, {{"FieldLevel", ZKPadded(r.Level, 4)},
                                                          {"SVersion", Version(r.Level)},
                                                          {"FreeBoostID", Number(r.FreeBoostID)},
                                                          {"ARMT", Number(r.AddRevivalMoveCount)},
                                                          {"TEC", Number(r.TotalEnterStageCount)}});
    }
    // Goods a play paid, told as earned at its place; nothing for none.
    void Earned(std::string_view event, std::string_view item, int32_t amount, int32_t total,
                const std::string& place) const
    {
        // The total has to include the amount already, so callers add the goods first. With 40
        // gold held and 10 earned, the event says 10 earned and 50 in all.
        if (amount > 0)
            ZKAnalyticsEvents::LogItemEarn(event, Player(), item, amount, total, place);
    }
    static std::string PlaceOf(std::string_view source, ZKStageType type, int32_t level)
    {
        // The type's name comes from the enum's own tag table, so the reported places follow that
        // table if a type is renamed.
        return ZKAnalyticsEvents::StagePlace(
            source, ZKTagEnumTraits<ZKStageType>::Meta().FindName(static_cast<int32_t>(type)), level);
    }
    void GoldEarned(int32_t gold, const std::string& place) const
    {
        // Call this after the gold has been added, because the balance is read straight from the
        // goods. Without a goods module the total is sent as 0.
        const ZKGoodsState* goods = Goods();
        Earned("itemern_Gold", "gold", gold, goods ? goods->GetGold() : 0, place);
    }
    // The goods of a clear, the full piggy bank and the quests; the pending
    // reward waits for the lobby with the clear's post, if it made one.
    template <class R> void Clear(const R& r, int64_t postUID, std::string_view source) const
    {
        HeartTime(r.HeartModifyTimeSec);
        if (auto* goods = Goods())
        {
            // All three goods are added before the first event, and each event then reads its own
            // new balance.
            goods->AddWatermelone(r.Watermelone);
            goods->AddGold(r.Gold);
            goods->AddChocolate(r.Chocolate);
            const std::string place = PlaceOf(source, r.StageType, r.Level);
            Earned("itemern_Watermelone", "melon", r.Watermelone, goods->GetWatermelone(), place);
            Earned("itemern_Gold", "gold", r.Gold, goods->GetGold(), place);
            Earned("itemern_Choco", "choco", r.Chocolate, goods->GetChocolate(), place);
        }
        // A clear marks the bank full only if it put something in: at a limit of 1000, a total of
        // 1000 with 50 added marks it, and the same total with 0 added does not.
        if (r.PiggyGold >= s->PiggyBankMaxGold && r.PiggyGoldAdded > 0 && s->MarkPiggyBankFull)
            s->MarkPiggyBankFull();
        // Called after a clear even when 0 was added, unlike the mark above.
        if (s->PiggyBankPaid)
            s->PiggyBankPaid(r.PiggyGoldAdded, r.PiggyGold);
        // Stars go into the pending reward alone; the goods above take melons, gold and chocolate.
        if (auto* pending = Pending())
            pending->AddStageClear(r.Gold, r.Star, r.Chocolate, r.Watermelone, postUID);
        ZKApplyQuestUpdates(s->Quests ? s->Quests() : nullptr, r.QuestUpdateList);
    }
    int64_t AddPost(const ZKSNSServerItemPtr& post) const
    {
        // The returned UID links a numbered clear's pending reward to its post. The side modes and
        // PvP ignore it.
        return ZKAddFeedPost(s->Feed ? s->Feed() : nullptr, post);
    }
    // A ticket mode's clear: its gold and reward into the modules and the
    // pending reward, its post into the feed, the reward's goods told.
    template <class R> void SideClear(const R& r, const std::string& place) const
    {
        // The gold gets no event here. The receivers call GoldEarned after their clear event,
        // which reports the right balance because the gold is already in.
        if (auto* goods = Goods())
            goods->AddGold(r.RewardGold);
        AddPost(r.NewSNSPost);
        if (r.ClearReward)
            Reward(r.ClearReward, place);
        // Reached without a reward too, so a clear that paid nothing but gold still shows up in
        // the pending reward.
        if (auto* pending = Pending())
            pending->AddGoldAndReward(r.RewardGold, r.ClearReward);
    }
    // The revival's ticket or gold leaves the goods, each with its spend
    // event at the stage's place.
    template <class R> void Revival(const R& r, std::string_view source) const
    {
        ZKGoodsState* goods = Goods();
        const std::string place = PlaceOf(source, r.StageType, r.Level);
        // The change arrives as a negative number, so adding it takes the gold away, and the event
        // sends its size: a cost of 900 arrives as -900 and is told as 900.
        if (r.GoldChange != 0)
        {
            if (goods)
                goods->AddGold(r.GoldChange);
            // Sent even without a goods module, and then with a balance of 0.
            ZKAnalyticsEvents::LogItemUse("itemuse_Gold", Player(), "gold", std::abs(r.GoldChange),
                                          goods ? goods->GetGold() : 0, place);
        }
        // The handler sets either the gold or the ticket change, not both, and an advert revival
        // sets neither, so one answer leads to at most one spend event.
        if (r.ContinueTicketChange != 0)
        {
            if (goods)
                goods->AddContinueTicket(r.ContinueTicketChange);
            ZKAnalyticsEvents::LogItemUse("itemuse_ContinueTicket", Player(), "ContinueTicket",
                                          std::abs(r.ContinueTicketChange),
                                          goods ? goods->GetContinueTicket() : 0, place);
        }
    }
    static ZKAnalytics::Parameters RevivalParameters(int32_t level, int32_t gold, int32_t tickets)
    {
        // FieldLevel has to stay first, because the numbered revival inserts SVersion right behind
        // it.
        return {{"FieldLevel", ZKPadded(level, 4)},
                {"UseGold", Number(std::abs(gold))},
                {"UseCTK", Number(std::abs(tickets))}};
    }
    void Reward(const ZKRewardResultPtr& reward, const std::string& place) const
    {
        // Applied before it is logged, so the modules already hold the reward when the log reads
        // them.
        ZKApplyRewardResult(reward.get(), Goods(), Inventory());
        ZKLogRewardEarn(reward.get(), place, Goods(), Player(), Inventory());
    }
    template <class R> static ZKAnalytics::Parameters Missions(const R& r)
    {
        // The numbered failure counts on FieldLevel being first when it adds its version, while
        // the endless one sends this list as it is.
        return {{"FieldLevel", ZKPadded(r.Level, 4)},
                {"RemainMissionCount01", Number(r.RemainMissionCount01)},
                {"RemainMissionCount02", Number(r.RemainMissionCount02)},
                {"RemainMissionCount03", Number(r.RemainMissionCount03)}};
    }
};

// The entry and failure receivers in here do nothing but log, so they capture nothing; those that
// can pay out copy steps. Ticket balances are not touched by any of them.
void RegisterSideModes(ZKRequestReceiver& receiver, const Steps& steps)
{
    receiver.Register<Kind::EnterPuzzleStage_Level>(
        [](const ZKEnterPuzzleStageLevelResponse& r)
        {
            ZKAnalytics::LogEvent(r.IsRetry ? "pzlv_RetryPuzzleStageLevel" : "pzlv_EnterPuzzleStageLevel",
                                  {{"FieldLevel", ZKPadded(r.Level, 4)}});
        });
    receiver.Register<Kind::ClearPuzzleStage_Level>(
        [steps](const ZKClearPuzzleStageLevelResponse& r)
        {
            // The order matters: SideClear adds the gold, the clear event follows, and GoldEarned
            // then reads the raised balance. Called earlier, it would report the total from before
            // the clear.
            steps.SideClear(r, "pzgeneral");
            ZKAnalytics::LogEvent("pzlv_ClearPuzzleStageLevel",
                                  {{"FieldLevel", ZKPadded(r.Level, 4)}, {"PlayTimeSec", Seconds(r.PlayTimeSec)}});
            // The place is built with the Normal type, as no stage type is read from the answer.
            steps.GoldEarned(r.RewardGold, Steps::PlaceOf("pzgeneral", ZKStageType::Normal, r.Level));
        });
    receiver.Register<Kind::FailedPuzzleStage_Level>(
        [](const ZKFailedPuzzleStageLevelResponse& r)
        {
            // Giving up and failing arrive in the same answer and differ in the event's name, not
            // in its parameters.
            ZKAnalytics::LogEvent(r.IsGiveUp ? "pzlv_GiveupPuzzleStageLevel" : "pzlv_FailedPuzzleStageLevel",
                                  {{"FieldLevel", ZKPadded(r.Level, 4)},
                                   {"RemainBlockCount", Number(r.RemainBlockCount)},
                                   {"PlayTimeSec", Seconds(r.PlayTimeSec)}});
        });
    receiver.Register<Kind::EnterTriPeaksStage_Level>(
        [](const ZKEnterTriPeaksStageLevelResponse& r)
        {
            ZKAnalytics::LogEvent(r.IsRetry ? "tplv_RetryTriPeaksStageLevel" : "tplv_EnterTriPeaksStageLevel",
                                  {{"FieldLevel", ZKPadded(r.Level, 4)}, {"MapUID", Number(r.StageMapUID)}});
        });
    receiver.Register<Kind::ClearTriPeaksStage_Level>(
        [steps](const ZKClearTriPeaksStageLevelResponse& r)
        {
            // RewardGold already includes the gold found during the play, so it is added once here
            // and nothing else has to be paid for it.
            steps.SideClear(r, "tps");
            ZKAnalytics::LogEvent("tplv_ClearTriPeaksStageLevel", {{"FieldLevel", ZKPadded(r.Level, 4)},
                                                                   {"MapUID", Number(r.StageMapUID)},
                                                                   {"RemainSurplus", Number(r.RemainSurplusCount)}});
            steps.GoldEarned(r.RewardGold, Steps::PlaceOf("tps", ZKStageType::Normal, r.Level));
        });
    receiver.Register<Kind::FailedTriPeaksStage_Level>(
        [](const ZKFailedTriPeaksStageLevelResponse& r)
        {
            ZKAnalytics::LogEvent(r.IsGiveUp ? "tplv_GiveupTriPeaksStageLevel" : "tplv_FailedTriPeaksStageLevel",
                                  {{"FieldLevel", ZKPadded(r.Level, 4)},
                                   {"MapUID", Number(r.StageMapUID)},
                                   {"RemainSurplus", Number(r.RemainSurplusCount)},
                                   {"RemainBoardCard", Number(r.RemainBoardCardCount)}});
        });
    receiver.Register<Kind::EnterMergeMatch>(
        [](const ZKEnterMergeMatchResponse& r)
        {
            ZKAnalytics::LogEvent(r.IsRetry ? "mm_RetryMergeMatch" : "mm_EnterMergeMatch",
                                  {{"FieldLevel", ZKPadded(r.Level, 4)}, {"SS", Number(r.SeasonStartTimeSec)}});
        });
    receiver.Register<Kind::ClearMergeMatch>(
        [steps](const ZKClearMergeMatchResponse& r)
        {
            // Logged ahead of the gold check, so a clear that pays nothing is still reported.
            ZKAnalytics::LogEvent("mm_ClearMergeMatch", {{"FieldLevel", ZKPadded(r.Level, 4)},
                                                         {"SS", Number(r.SeasonStartTimeSec)},
                                                         {"Score", Number(r.Score)},
                                                         {"BestScore", Number(r.BestScore)},
                                                         {"Number", Number(r.Number)},
                                                         {"BestNumber", Number(r.BestNumber)},
                                                         {"PlayTimeSec", Seconds(r.PlayTimeSec)}});
            // Without gold there is nothing to add, tell or hold for later. The test also keeps a
            // negative amount away from the goods.
            if (r.RewardGold < 1)
                return;
            if (auto* goods = steps.Goods())
                goods->AddGold(r.RewardGold);
            // Comes after AddGold, so the reported total contains this reward.
            steps.GoldEarned(r.RewardGold, Steps::PlaceOf("mm", ZKStageType::Normal, r.Level));
            if (auto* pending = steps.Pending())
                pending->AddGold(r.RewardGold);
        });
    receiver.Register<Kind::GetRankRewardMergeMatch>(
        [steps](const ZKGetRankRewardMergeMatchResponse& r)
        {
            // The event below is sent even when the rank brought no reward.
            if (r.Reward)
                steps.Reward(r.Reward, "mergematch");
            // A reference is enough, as steps keeps the services alive during the call. Without
            // the lookup the season is sent as 0.
            const auto& index = steps.s->MergeMatchSeasonIndex;
            ZKAnalytics::LogEvent("mm_RewardMergeMatch",
                                  {{"Season", Number(index ? index(r.RankSeasonStartTimeSec) : 0)},
                                   {"ST", Number(r.RankSeasonStartTimeSec)},
                                   {"RT", Number(r.RewardTimeSec)},
                                   {"IsPrev", Text(r.IsPrevSeason)},
                                   {"Score", Number(r.Score)},
                                   {"BN", Number(r.RankBestNumber)},
                                   {"Rank", Number(r.Rank)},
                                   {"RankUserCount", Number(r.RankUserCount)},
                                   {"RewardUID", Number(r.RewardID)}});
        });
    receiver.Register<Kind::FailedMergeMatch>(
        [](const ZKFailedMergeMatchResponse& r)
        {
            // A play that ran out of time is named as failed unless IsGiveUp is set; the TimeOut
            // parameter is what tells it apart.
            ZKAnalytics::LogEvent(r.IsGiveUp ? "mm_GiveupMergeMatch" : "mm_FailedMergeMatch",
                                  {{"FieldLevel", ZKPadded(r.Level, 4)},
                                   {"SS", Number(r.SeasonStartTimeSec)},
                                   {"PlayTimeSec", Seconds(r.PlayTimeSec)},
                                   {"TimeOut", Text(r.IsTimeOut)}});
        });
}

void RegisterPvp(ZKRequestReceiver& receiver, const Steps& steps)
{
    // The region is asked for when an event is sent and not at registration, so a later change
    // shows up. An unset service gives an empty text.
    const auto region = [steps] { return steps.s->Region ? steps.s->Region() : std::string(); };
    receiver.Register<Kind::EnterPvp>(
        [steps, region](const ZKEnterPvpResponse& r)
        {
            // Entering stamps the weapon's last use but leaves its count alone; the count comes
            // with the result. A weapon the inventory lacks is skipped.
            if (auto* inventory = steps.Inventory())
                if (ZKInventoryItem* weapon = inventory->FindItemByUID(r.WeaponID))
                    weapon->SetLastUseTime(r.LastUseUtcTimeSec);
            // A match against the AI has its own event name with the same parameters.
            ZKAnalytics::LogEvent(r.IsAI ? "pv_EnterPvp_ai" : "pv_EnterPvp", {{"PID", r.PlayGameID},
                                                                              {"WeaponID", Number(r.WeaponID)},
                                                                              {"WeaponCount", Number(r.WeaponCount)},
                                                                              {"CURS", Number(r.CurrentScore)},
                                                                              {"TP", Number(r.TotalPlay)},
                                                                              {"TW", Number(r.TotalWin)},
                                                                              {"TL", Number(r.TotalLose)},
                                                                              {"ES", Number(r.EnemyScore)},
                                                                              {"REG", region()}});
        });
    receiver.Register<Kind::ResultPvp>(
        [steps, region](const ZKResultPvpResponse& r)
        {
            // The count is set outright and not reduced by one, so applying the same result twice
            // leaves the same number.
            if (auto* inventory = steps.Inventory())
                if (ZKInventoryItem* weapon = inventory->FindItemByUID(r.WeaponID))
                    weapon->SetCount(r.WeaponCount);
            // As in the merge match, the gold goes into the goods first, then into the event, and
            // last into the pending reward.
            if (r.RewardGold > 0)
            {
                if (auto* goods = steps.Goods())
                    goods->AddGold(r.RewardGold);
                // The place is this bare word and is not built by StagePlace, so it names neither
                // a stage type nor a level.
                steps.GoldEarned(r.RewardGold, "pvp");
                if (auto* pending = steps.Pending())
                    pending->AddGold(r.RewardGold);
            }
            // A draw leaves early because its event has other parameters: it sends the enemy's
            // score, but no map, score change or result. The gold and the weapon count have been
            // applied by then.
            if (r.Result == ZKPvpResult::Draw)
                return ZKAnalytics::LogEvent("pv_DrawPvp", {{"PID", r.PlayGameID},
                                                            {"CURS", Number(r.CurrentScore)},
                                                            {"TP", Number(r.TotalPlay)},
                                                            {"TW", Number(r.TotalWin)},
                                                            {"TL", Number(r.TotalLose)},
                                                            {"WID", Number(r.WeaponID)},
                                                            {"ES", Number(r.EnemyScore)},
                                                            {"REG", region()}});
            // Draws are gone by this point, so a result other than a win is told as a loss.
            ZKAnalytics::LogEvent(r.IsAI ? "pv_ResultPvp_ai" : "pv_ResultPvp",
                                  {{"RESULT", r.Result == ZKPvpResult::Win ? "Win" : "Lose"},
                                   {"PID", r.PlayGameID},
                                   {"Map", Number(r.StageMapUID)},
                                   {"MODS", Number(r.ScoreChange)},
                                   {"CURS", Number(r.CurrentScore)},
                                   {"TP", Number(r.TotalPlay)},
                                   {"TW", Number(r.TotalWin)},
                                   {"TL", Number(r.TotalLose)},
                                   {"WID", Number(r.WeaponID)},
                                   {"REG", region()}});
        });
    receiver.Register<Kind::GetRankRewardPvp>(
        [steps](const ZKGetRankRewardPvpResponse& r)
        {
            if (r.Reward)
                steps.Reward(r.Reward, "Pvp");
            // Worked out once, because both events below send it; 0 stands in when the lookup is
            // unset.
            const std::string season =
                Number(steps.s->PvpSeasonIndex ? steps.s->PvpSeasonIndex(r.RankSeasonStartTimeSec) : 0);
            if (r.NewSNSPost)
            {
                steps.AddPost(r.NewSNSPost);
                // Rank and score are read from the post itself here, while the reward event below
                // takes them from the answer.
                ZKAnalytics::LogEvent("pv_SnsGet", {{"Season", season},
                                                    {"IsPrev", Text(r.IsPrevSeason)},
                                                    {"UserID", r.UserID},
                                                    {"UserName", r.UserName},
                                                    {"Rank", Number(r.NewSNSPost->TypeValue01)},
                                                    {"Score", Number(r.NewSNSPost->TypeValue02)}});
            }
            ZKAnalytics::LogEvent("pv_RewardPvp", {{"Season", season},
                                                   {"ST", Number(r.RankSeasonStartTimeSec)},
                                                   {"RT", Number(r.RewardTimeSec)},
                                                   {"IsPrev", Text(r.IsPrevSeason)},
                                                   {"Score", Number(r.Score)},
                                                   {"RC", r.RegionCode},
                                                   {"Rank", Number(r.Rank)},
                                                   {"RankUserCount", Number(r.RankUserCount)},
                                                   {"RewardUID", Number(r.RewardID)}});
        });
}
} // namespace

void ZKStageReceivers::Register(ZKRequestReceiver& receiver, Services services)
{
    // The services are moved in once, and copying steps afterwards copies just the pointer. Being
    // const, they cannot be replaced by a receiver later on.
    const Steps steps{std::make_shared<const Services>(std::move(services))};
    receiver.Register<Kind::EnterNormalStage_Level>(
        [steps](const ZKEnterNormalStageLevelResponse& r)
        {
            // A play that spent no heart logs its entry only on level 1.
            const bool logged = (r.UsedHeart || r.Level == 1) && r.Level <= AnalyticsLevelLimit;
            // Entry already takes the boosters and handles the heart, so this has to return;
            // falling through would take each booster twice.
            if (logged)
                return steps.Entry(r, r.UsedHeart, "general", "lvlg_RetryGeneralStage", "lvlg_EnterGeneralStage");
            // The goods still have to follow when the entry itself is not logged, for example on
            // level 5 played without a heart or on test level 1000001. The booster and heart spend
            // events are sent in that case too.
            steps.Boosters(r, "general");
            steps.EntryHeart(r, r.UsedHeart, "general");
        });
    receiver.Register<Kind::EnterNormalStage_Infinite>(
        [steps](const ZKEnterNormalStageInfiniteResponse& r)
        {
            // A draw enters nothing and spends nothing.
            if (!r.DrawOnly)
                steps.Entry(r, true, "infinite", "lvli_RetryInfiniteStage", "lvli_EnterInfiniteStage");
        });
    receiver.Register<Kind::ClearNormalStage_Level>(
        [steps](const ZKClearNormalStageLevelResponse& r)
        {
            // AddPost runs first as an argument, so the post is in the feed and its UID is known
            // before Clear hands it to the pending reward.
            steps.Clear(r, steps.AddPost(r.NewSNSPost), "general");
            // The limit cuts off nothing but the clear event; the goods, the quests and the post
            // have been applied by now. Level 1000000 itself is still logged.
            if (r.Level > AnalyticsLevelLimit)
                return;
            ZKAnalytics::LogEvent("lvlg_ClearGeneralStage", {{"IsCleanClear", Text(r.IsCleanClear)},
                                                             {"FieldLevel", ZKPadded(r.Level, 4)},
                                                             {"SVersion", ZKPadded(r.StageVersion, 8)},
                                                             {"RemainMoveCount", Number(r.RemainMoveCount)},
                                                             {"PlayTimeSec", Seconds(r.PlayTimeSec)},
                                                             {"TCC", Number(r.TotalClearStageCount)}});
        });
    receiver.Register<Kind::ClearNormalStage_Infinite>(
        [steps](const ZKClearNormalStageInfiniteResponse& r)
        {
            // An endless clear brings no post, so 0 is passed as its UID.
            steps.Clear(r, 0, "infinite");
            ZKAnalytics::LogEvent("lvli_ClearInfiniteStage", {{"FieldLevel", ZKPadded(r.Level, 4)},
                                                              {"RemainMoveCount", Number(r.RemainMoveCount)},
                                                              {"TCC", Number(r.TotalClearStageCount)}});
        });
    receiver.Register<Kind::FailedNormalStage_Level>(
        [steps](const ZKFailedNormalStageLevelResponse& r)
        {
            // Done before the level test, so a heart given back on a test level still updates the
            // charge time.
            steps.HeartTime(r.HeartModifyTimeSec);
            if (r.Level > AnalyticsLevelLimit)
                return;
            auto parameters = Steps::Missions(r);
            // The list already starts with FieldLevel, so begin() + 1 is a valid position and the
            // version lands right behind the level.
            parameters.insert(parameters.begin() + 1, {"SVersion", ZKPadded(r.StageVersion, 8)});
            parameters.push_back({"PlayTimeSec", Seconds(r.PlayTimeSec)});
            ZKAnalytics::LogEvent(r.IsGiveUp ? "lvlg_GiveupGeneralStage" : "lvlg_FailedGeneralStageIncludeRevival",
                                  parameters);
        });
    receiver.Register<Kind::FailedNormalStage_Infinite>(
        [steps](const ZKFailedNormalStageInfiniteResponse& r)
        {
            // The endless receivers have no level limit, so their events are sent whatever the
            // level.
            steps.HeartTime(r.HeartModifyTimeSec);
            ZKAnalytics::LogEvent(r.IsGiveUp ? "lvli_GiveupInfiniteStage" : "lvli_FailedInfiniteStage",
                                  Steps::Missions(r));
        });
    receiver.Register<Kind::RevivalNormalStage_Level>(
        [steps](const ZKRevivalNormalStageLevelResponse& r)
        {
            // The payment is applied before the level test, so a revival on a test level still
            // costs its gold or ticket and sends the spend event.
            steps.Revival(r, "general");
            if (r.Level > AnalyticsLevelLimit)
                return;
            // The signs are dropped inside: changes of -900 gold and 0 tickets go out as UseGold
            // 900 and UseCTK 0.
            auto parameters = Steps::RevivalParameters(r.Level, r.GoldChange, r.ContinueTicketChange);
            parameters.insert(parameters.begin() + 1, {"SVersion", ZKPadded(r.StageVersion, 8)});
            ZKAnalytics::LogEvent(r.IsAds ? "lvlg_AdsRevivalGeneralStage" : "lvlg_RevivalGeneralStage", parameters);
        });
    receiver.Register<Kind::RevivalNormalStage_Infinite>(
        [steps](const ZKRevivalNormalStageInfiniteResponse& r)
        {
            steps.Revival(r, "infinite");
            ZKAnalytics::LogEvent(r.IsAds ? "lvli_AdsRevivalInfiniteStage" : "lvli_RevivalInfiniteStage",
                                  Steps::RevivalParameters(r.Level, r.GoldChange, r.ContinueTicketChange));
        });
    // Both functions take steps by reference, but their lambdas copy it, so the local object may
    // go when this function returns.
    RegisterSideModes(receiver, steps);
    RegisterPvp(receiver, steps);
}
