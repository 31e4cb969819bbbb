/*
 * Answers the login and the creation of an account. Login first repairs and refreshes the save,
 * then copies it piece by piece into the response, so the order of steps decides which values the
 * caller sees: a repair has to run before the fields it affects are copied. On the way it settles
 * a PvP match that was cut off, fills empty album outfits and updates the rank lines. The helpers
 * mostly change the account without marking it, and the mark at the end of Login covers them.
 */
#include "ZKLoginHandlers.h"

#include "ZKLocalDataManager.h"
#include "ZKLocalRequestProcessor.h"
#include "ZKLoginRules.h"
#include "ZKPvpScore.h"
#include "ZKWelcomeBackLedger.h"

#include "ZKAnalytics.h"

#include "engine/Log.h"

#include <exception>
#include <string>

namespace
{
using Kind = ZKRequestKind;

// Pulls stored times that lie in the future back to the present, as happens after the device clock
// was set back: with a stored time of 1000 and a clock at 900, the time becomes 900. Times in the
// past stay as they are.
void RepairClocks(ZKLocalData_Account& account, const ZKILoginRules& rules)
{
    auto& user = account.UserData;
    auto& client = account.OnlyClientData;
    for (int64_t* time : {&user.HeartModifyTimeSec, &client.RewardAdsRevivalModifyTimeSec,
                          &client.RewardAdsHeartModifyTimeSec})
        if (const int64_t now = rules.UnixNow(); now < *time)
            *time = now;
    // A level above the current maximum is reset to 0, not lowered to the maximum.
    if (client.InfiniteStageLevel > rules.MaxNormalLevel())
        client.InfiniteStageLevel = 0;
    if (user.MusicPlayModifyTimeSec < 1)
        user.MusicPlayModifyTimeSec = rules.UnixNow();
}

std::shared_ptr<ZKDailyRewardState> DailyState(int32_t index, int64_t end, bool accepted)
{
    auto state = std::make_shared<ZKDailyRewardState>();
    state->TodayRewardIdx = index;
    state->EndTimeSec = end;
    state->IsAccepted = accepted;
    return state;
}

// The app ended during a PvP match: it counts as lost.
void SettleUnfinishedPvp(ZKLocalData_Account& account, ZKILoginRules& rules)
{
    auto& pvp = account.PvpData;
    // A nonzero enemy score is the sign of a match in progress. It is set back to 0 below, so the
    // same match is not charged again at the next login.
    if (pvp.PlayerEnemyScore == 0)
        return;
    // The lost match uses up one of the selected weapon, but the count never goes below zero here.
    if (account.WeaponData.SelectWeaponID != 0)
        if (auto* weapon = account.WeaponData.FindItem(account.WeaponData.SelectWeaponID);
            weapon && weapon->Count > 0)
            --weapon->Count;
    // Both scores feed the rating, so this must run before the enemy score is cleared. The last
    // argument, false, says the match was not won.
    const int64_t change = ZKPvpScore::KeepAtLeastZero(
        pvp, rules.AddPvpScore(rules.CalcEloModPoint(pvp.Score, pvp.PlayerEnemyScore, false)));
    ++pvp.TotalLoseCount;
    ++pvp.TotalPlayCount;
    ++pvp.LoseCount;
    ++pvp.PlayCount;
    pvp.PlayerEnemyScore = 0;
    rules.AddPvpPlayAchievement();
    ZKAnalytics::LogEvent("pv_LosePvpWhenAppStart", {{"MODS", std::to_string(change)},
                                                     {"CURS", std::to_string(pvp.Score)},
                                                     {"TP", std::to_string(pvp.TotalPlayCount)},
                                                     {"TW", std::to_string(pvp.TotalWinCount)},
                                                     {"TL", std::to_string(pvp.TotalLoseCount)}});
}

// Every album of a sit or stand avatar gets an outfit; a part filled here is
// owned from now on.
void FillAlbumOutfits(ZKLocalData_Account& account, const ZKILoginRules& rules)
{
    const ZKILoginRules::Outfit defaults = rules.DefaultOutfit();
    const auto& user = account.UserData;
    // A slot that is already set is left alone. An empty one takes the preferred part, or the
    // fallback if that is 0: with preferred 0 and fallback 501 it becomes 501, which is added to
    // the avatars if not yet owned. When both are 0 the slot stays empty.
    const auto fill = [&](uint32_t& slot, uint32_t preferred, uint32_t fallback)
    {
        if (slot != 0)
            return;
        slot = preferred != 0 ? preferred : fallback;
        if (slot != 0 && !account.AvatarData.HasItem(slot))
            account.AvatarData.AddItem(slot, false, rules.UnixNow());
    };
    for (ZKLocalAlbumData& album : account.AlbumCollectionData.AlbumList)
    {
        const std::optional<int32_t> state = rules.AlbumAvatarState(album.ID);
        // State 0 is sitting and 1 is standing; albums with another state or none keep their
        // outfit untouched.
        if (!state || (*state != 0 && *state != 1))
            continue;
        const bool sit = *state == 0;
        fill(album.EquipCostumeUID, sit ? user.EquipCostumeUID01 : user.EquipCostumeUID02,
             sit ? defaults.CostumeSit : defaults.CostumeStand);
        fill(album.EquipGuitarUID, sit ? user.EquipGuitarUID01 : user.EquipGuitarUID02,
             sit ? defaults.GuitarSit : defaults.GuitarStand);
        // The accessory has no preferred part, so an empty slot takes the default.
        fill(album.EquipAccessoryUID, 0, sit ? defaults.AccessorySit : defaults.AccessoryStand);
    }
}

// Lists what the account holds in the order of the constants table. Weapons appear when the save
// has an entry, even with a count of 0, while portraits and emotions appear only when owned, with
// a count of 1.
std::vector<ZKItemGrant> ItemSnapshot(ZKLocalData_Account& account, const ZKGameConstantsTable& constants)
{
    std::vector<ZKItemGrant> items;
    const auto& user = account.UserData;
    // Identifiers and counters are matched by position. A zero identifier is skipped but keeps its
    // place: 11, 0, 13 pairs 11 with the first counter and 13 with the third. Identifiers past the
    // third are listed with a count of 0.
    const auto counted = [&](const std::vector<uint32_t>& uids, const int32_t(&counts)[3])
    {
        for (size_t i = 0; i < uids.size(); ++i)
            if (uids[i] != 0)
                items.push_back({uids[i], i < 3 ? counts[i] : 0});
    };
    counted(constants.ConsumeItemUIDs, {user.RuneCount01, user.RuneCount02, user.RuneCount03});
    counted(constants.BoostItemUIDs, {user.BoostCount01, user.BoostCount02, user.BoostCount03});
    for (uint32_t uid : constants.WeaponItemUIDs)
        if (const auto* weapon = account.WeaponData.FindItem(uid))
            items.push_back({uid, weapon->Count, weapon->Level, 0, weapon->LastUseUtcTimeSec});
    for (uint32_t uid : constants.PortraitItemUIDs)
        if (account.PortraitData.HasItem(uid))
            items.push_back({uid, 1});
    for (uint32_t uid : constants.EmotionItemUIDs)
        if (account.EmotionData.HasItem(uid))
            items.push_back({uid, 1});
    return items;
}

// Brings the star counters back within each other's limits. The order matters, as later checks
// compare with values mended earlier: with 100 stars in total, 120 for decoration and 110 used on
// albums, the second becomes 100 and then the third does too.
void RepairStarCounters(ZKLocalDataManager& data, ZKILoginRules& rules)
{
    auto& user = data.Account.UserData;
    const int32_t m = rules.LastStarChestMaxStarCount(0);
    // Whole seasons paid for by a number of stars: with 100 stars to a season, 250 gives 2. A
    // maximum of 0 gives 0 and avoids a division by zero.
    const auto q = [m](int32_t stars) { return m == 0 ? 0 : stars / m; };
    const auto repair = [&](bool broken, auto&& mend)
    {
        if (!broken)
            return;
        mend();
        data.MarkAccountDirty();
    };
    repair(user.TotalDecoStarCount > user.TotalStarCount,
           [&] { user.TotalDecoStarCount = user.TotalStarCount; });
    repair(user.AlbumDecoTotalUseStar > user.TotalDecoStarCount,
           [&] { user.AlbumDecoTotalUseStar = user.TotalDecoStarCount; });
    repair(user.StarChestNormalAccumUseStar > user.TotalStarCount,
           [&]
           {
               user.StarChestNormalAccumUseStar = user.TotalStarCount;
               user.StarChestSeason = q(user.StarChestNormalAccumUseStar);
           });
    if (user.StarChestTicketSeasonRewardIndex < 0 ||
        user.StarChestTicketSeasonRewardIndex >= rules.TicketSeasonRewardCount())
    {
        const int32_t next = rules.FindNextTicketSeasonRewardIndex();
        // The search may return the index already stored; then nothing is mended and the save is
        // not marked.
        repair(next != user.StarChestTicketSeasonRewardIndex,
               [&] { user.StarChestTicketSeasonRewardIndex = next; });
    }
    repair(user.StarChestTicketAccumUseStar > user.TotalStarCount,
           [&] { user.StarChestTicketAccumUseStar = user.TotalStarCount; });
    repair(user.StarChestTicketAccumUseStar > m, [&] { user.StarChestTicketAccumUseStar = m; });
    if (rules.CanChangeStarChestSeason())
    {
        user.StarChestSeason = q(user.StarChestNormalAccumUseStar);
        user.StarChestTicketState = 0; // no ticket
        user.StarChestTicketAccumUseStar = 0;
    }
    // A season too high for the stars used is worked out again: 150 stars in season 2 at 100 each
    // is less than 200, so the season becomes 1. The product is made in 64 bits to keep it from
    // overflowing.
    if (int64_t{user.StarChestNormalAccumUseStar} <
        int64_t{user.StarChestSeason} * rules.LastStarChestMaxStarCount(user.StarChestSeason))
        user.StarChestSeason = q(user.StarChestNormalAccumUseStar);
}

// A rank line that cannot be made must not cost the player the login.
template <class F> void Guarded(const char* what, F&& step)
{
    try
    {
        step();
    }
    catch (const std::exception& e)
    {
        engine::Log::Error(std::string("Login: the ") + what + " rank lines failed: " + e.what());
    }
}

void Login(ZKRequestFrame<Kind::Login>& frame, ZKILoginRules& rules, ZKWelcomeBackLedger* welcomeBack)
{
    ZKLocalDataManager& data = frame.Processor().Data();
    ZKLocalData_Account& account = data.Account;
    // Checked before the first repair, so a refused login leaves the save as it was.
    if (!account.IsValidUserData())
        return frame.Refuse(ZKLoginResponse::Error::NetworkLoginFailed);

    auto& r = frame.GetResponse();
    auto& user = account.UserData;
    auto& client = account.OnlyClientData;
    RepairClocks(account, rules);
    rules.RefreshOnLogin();
    rules.MigrateDataVersion();
    rules.RecomputeAchievementSteps();
    rules.RegrantAchievementAvatars();
    rules.RecomputeCollectionEffects();
    const int64_t now = rules.UtcNowSeconds();
    // Read before the new time replaces it below, since the absence is the difference of the two.
    // The test for a positive value keeps a missing earlier login from counting as a very long
    // absence.
    const int64_t last = client.LastLoginGlobalUtcNowTimeSec;
    // A login again in the same process (a restart) keeps a gift not taken.
    if (welcomeBack && last > 0 && now - last >= ZKWelcomeBackLedger::AbsenceSec)
        welcomeBack->Owed = true;
    client.LastLoginGlobalUtcNowTimeSec = now;

    // These are copies, taken after the refresh and the migration; a later change to the account
    // does not reach them.
    r.UserID = user.UserID;
    r.Gold = user.Gold;
    r.Chocolate = user.Chocolate;
    r.AdsSkipTicket = user.AdsSkipTicket;
    r.Watermelone = user.Watermelone;
    r.ContinueTicket = user.ContinueTicket;
    r.AlbumDecoTotalUseStar = user.AlbumDecoTotalUseStar;
    r.HeartModifyTimeSec = user.HeartModifyTimeSec;
    r.EndHeartFreeTimeSec = client.EndHeartFreeTimeSec;
    r.EndMaxUpHeartTimeSec = user.EndMaxUpHeartTimeSec;
    r.DailyRewardState =
        DailyState(client.TodayDailyRewardIdx, client.EndDailyRewardTimeSec, client.DailyRewardAccepted);
    const auto& summer = account.SummerEventData;
    r.SummerDailyRewardState =
        DailyState(summer.TodayDailyRewardIdx, summer.EndDailyRewardTimeSec, summer.DailyRewardAccepted);

    if (user.BestClearStageLevel != 0 && user.BestClearStageLevel > rules.MaxNormalLevel())
    {
        user.BestClearStageLevel = rules.MaxNormalLevel();
        data.MarkAccountDirty();
    }
    // Settling may take away a weapon, so it has to come before the item list is built.
    SettleUnfinishedPvp(account, rules);
    FillAlbumOutfits(account, rules);
    r.ItemList = ItemSnapshot(account, rules.Constants());

    r.TutorialList.emplace();
    for (uint32_t id : account.TutorialData.CompleteTutorialIDList)
        r.TutorialList->push_back({id, ZKTutorialState::Complete});
    r.QuestEndTimeSec = client.QuestEndTimeSec;
    r.QuestList = rules.QuestList();
    r.MailList.emplace();
    for (const auto& mail : account.MailData.MailItemList)
        r.MailList->push_back(
            {mail.ID, mail.SendTimeSec, mail.LifeTimeSec, mail.Type, mail.Count, mail.Text});

    r.CreateVersion = user.CreateVersion;
    r.UseMapType = user.UseMapType;
    r.CreateVersionNumber = user.CreateVersionNumber;
    if (user.CurrAlbumUID == 0)
        user.CurrAlbumUID = rules.DefaultOutfit().Album;
    r.AlbumDecoList.emplace();
    for (const auto& album : account.AlbumCollectionData.AlbumList)
        for (const auto& deco : album.AlbumDecoList)
            r.AlbumDecoList->push_back({album.ID, deco.ID, deco.SelectItemOrder});

    // The chest values below are copied and computed from the mended counters, so the repair comes
    // first.
    RepairStarCounters(data, rules);
    r.StarChestNormalAccumUseStar = user.StarChestNormalAccumUseStar;
    r.StarChestTicketAccumUseStar = user.StarChestTicketAccumUseStar;
    r.StarChestSeason = rules.StarChestSeason();
    r.StarChestNormalIndex = rules.StarChestNormalIndex();
    r.StarChestTicketIndex = rules.StarChestTicketIndex();

    r.SNSList.emplace();
    for (const auto& post : account.SNSData.SNSItemList)
        r.SNSList->push_back({post.UID, post.Type, post.TypeValue01, post.TypeValue02, post.CreatedUtcSec,
                              post.LikeModifyUtcSec, post.IsGetRewarded});

    // The player's rank lines are part of the rank saves: a line the login
    // changed is written with them, not lost at the next start.
    const ZKLocalData_MMRank mmRankBefore = data.MMRank;
    Guarded("Merge Match", [&] { rules.UpdateMergeMatchRankLines(); });
    if (!(data.MMRank == mmRankBefore))
        data.MarkMMRankDirty();
    const ZKLocalData_PvpRank pvpRankBefore = data.PvpRank;
    Guarded("PvP", [&] { rules.UpdatePvpRankLines(); });
    if (!(data.PvpRank == pvpRankBefore))
        data.MarkPvpRankDirty();

    // The next sync with a signed-in backend pulls its copy first.
    client.NeedSyncFromServer = true;
    // Covers the changes made above without a mark of their own, such as the repaired clocks, the
    // settled match and the filled outfits.
    data.MarkAccountDirty();
}

// The identifier given to the new account is the one sent back, so the two agree. There is no
// refusal here; if a step throws, the processor turns that into one.
void CreateAccount(ZKRequestFrame<Kind::CreateAccount>& frame, ZKILoginRules& rules)
{
    const std::string id = rules.MakeNewUserID();
    rules.InitNewAccount(id);
    rules.ResetLocalPrefs();
    frame.GetResponse().ID = id;
}
} // namespace

// The rules are held by reference and the ledger by pointer, so both must live as long as the
// handlers. The ledger may be null; Login then skips the welcome-back check.
void ZKLoginHandlers::Register(ZKLocalRequestProcessor& processor, ZKILoginRules& rules,
                               ZKWelcomeBackLedger* welcomeBack)
{
    processor.Register<Kind::Login>([&rules, welcomeBack](ZKRequestFrame<Kind::Login>& frame)
                                    { Login(frame, rules, welcomeBack); });
    processor.Register<Kind::CreateAccount>([&rules](ZKRequestFrame<Kind::CreateAccount>& frame)
                                            { CreateAccount(frame, rules); });
}
