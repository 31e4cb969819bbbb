/*
 * Converts between the account save and the backend's copy, and between that copy and its JSON
 * text. For an upload, Build fills a copy from the save and Write turns it into text. For a
 * download, Read parses the text and lets it through when Check finds no fault, and Apply then
 * puts the copy into the save. Plain values travel both ways through the one pair list in
 * MapValues, while the lists are converted by hand in Build and in Apply, so a change to a list
 * record has to be made in both.
 */
#include "ZKUserAuthServerRecords.h"

#include "ZKLocalData_Account.h"

namespace
{
// Collects the outcome of one Check run. Its tests return true when the value passes, so they can
// be chained with && and stop at the first fault; the reason is kept in failure, which is what the
// caller looks at in the end.
struct Checker
{
    // Borrowed, not copied: the checker must not outlive the Check call that made it.
    const ZKServerIdCheck& ids;
    std::string failure;

    // Keeps the first reason and drops later ones. It returns false in every case, so "test ||
    // Fail(...)" gives the result of the test and records the reason in one expression.
    bool Fail(std::string what)
    {
        if (failure.empty())
            failure = std::move(what);
        return false;
    }
    // Takes int64_t so that 32-bit and 64-bit members both fit without loss. With -5 the first
    // half fails and records "below 0", and the upper limit is not tested. MaxCount itself still
    // passes.
    bool Count(const char* field, int64_t value)
    {
        return (value >= 0 || Fail(std::string(field) + ": below 0")) &&
               (value <= ZKUserAuthServerRecords::MaxCount || Fail(std::string(field) + ": past any table"));
    }
    // The limit is in bytes, so text with multi-byte characters reaches it with fewer characters.
    bool Text(const char* field, const std::string& value, size_t limit)
    {
        return value.size() <= limit || Fail(std::string(field) + ": text too long");
    }
    template <class T> bool List(const char* field, const std::vector<T>& list)
    {
        return list.size() <= ZKUserAuthServerRecords::MaxListCount ||
               Fail(std::string(field) + ": too many entries");
    }
    // An id of 0 means "none" where the save allows it.
    bool Id(const char* field, ZKServerIdKind kind, uint32_t id, bool noneAllowed)
    {
        // Zero is settled here and does not reach the id lookup.
        if (id == 0)
            return noneAllowed || Fail(std::string(field) + ": id 0");
        // Without a lookup function any id other than 0 passes.
        return !ids || ids(kind, id) || Fail(std::string(field) + ": unknown id " + std::to_string(id));
    }
};

// Every plain value the copy carries, as (copy field, save field) pairs: one
// list serves both directions, so upload and download cannot drift apart.
template <class Record, class Account, class F> void MapValues(Record& r, Account& a, F&& f)
{
    // Record and Account are deduced, so either side may be const, and f decides which side is
    // assigned. A new plain value needs a pair here besides its member and its Fields line in the
    // copy. The two sides should have the same type, as a plain assignment between integers of
    // different width could cut the value.
    f(r.ts, a.UserData.ServerTimeStamp);
    f(r.UID, a.UserData.UserID);
    f(r.PID, a.UserData.PlayGameID);
    f(r.PUN, a.UserData.PlayGameUserName);
    f(r.CV, a.UserData.CreateVersion);
    f(r.CVN, a.UserData.CreateVersionNumber);
    f(r.DVN, a.UserData.DataVersionNumber);
    f(r.MAP, a.UserData.UseMapType);
    f(r.Gold, a.UserData.Gold);
    f(r.CHO, a.UserData.Chocolate);
    f(r.ADSTC, a.UserData.AdsSkipTicket);
    f(r.CTC, a.UserData.ContinueTicket);
    f(r.WTM, a.UserData.Watermelone);
    f(r.PGold, a.UserData.PiggyGold);
    f(r.Level, a.UserData.BestClearStageLevel);
    f(r.TCC, a.UserData.TotalClearStageCount);
    f(r.TEC, a.UserData.TotalEnterStageCount);
    f(r.Star, a.UserData.TotalStarCount);
    f(r.DecoStar, a.UserData.TotalDecoStarCount);
    f(r.Purchase, a.UserData.TotalPurchaseCount);
    f(r.HMTS, a.UserData.HeartModifyTimeSec);
    f(r.EMUHTC, a.UserData.EndMaxUpHeartTimeSec);
    f(r.PTETS, a.UserData.PremiumTicketEndTimeSec);
    f(r.PTNRTS, a.UserData.PremiumTicketNextRewardTimeSec);
    f(r.MUT, a.UserData.MusicPlayModifyTimeSec);
    f(r.SSOT, a.UserData.SaleShopOpenTimeSec);
    f(r.SSOC, a.UserData.SaleShopOpenCount);
    f(r.ECUID01, a.UserData.EquipCostumeUID01);
    f(r.ECUID02, a.UserData.EquipCostumeUID02);
    f(r.EGUID01, a.UserData.EquipGuitarUID01);
    f(r.EGUID02, a.UserData.EquipGuitarUID02);
    f(r.CAUID, a.UserData.CurrAlbumUID);
    f(r.AUSTAR, a.UserData.AlbumDecoTotalUseStar);
    f(r.R01, a.UserData.RuneCount01);
    f(r.R02, a.UserData.RuneCount02);
    f(r.R03, a.UserData.RuneCount03);
    f(r.BT01, a.UserData.BoostCount01);
    f(r.BT02, a.UserData.BoostCount02);
    f(r.BT03, a.UserData.BoostCount03);
    f(r.SCS, a.UserData.StarChestSeason);
    f(r.SCSTS, a.UserData.StarChestNextSeasonStartTimeSec);
    f(r.SCTS, a.UserData.StarChestTicketState);
    f(r.SCSTI, a.UserData.StarChestTicketSeasonRewardIndex);
    f(r.SCNAUS, a.UserData.StarChestNormalAccumUseStar);
    f(r.SCTAUS, a.UserData.StarChestTicketAccumUseStar);
    f(r.AE, a.UserData.AppEvaluation);
    f(r.OP01, a.UserData.OnlyonePurchase01);
    f(r.PZCD.PZTC, a.PuzzleContentsData.PuzzleTicket);
    f(r.PZCD.CET, a.PuzzleContentsData.CurrEnterTheme);
    f(r.PZCD.BCL, a.PuzzleContentsData.BestClearLevel);
    f(r.PZCD.OTS, a.PuzzleContentsData.NextOpenTimeSec);
    // A vector pair works like a number: the assignment replaces the whole target list and does
    // not merge.
    f(r.PZCD.TMCT, a.PuzzleContentsData.ThemeClearUTCList);
    f(r.TPD.TC, a.TriPeaksData.Ticket);
    f(r.TPD.CET, a.TriPeaksData.CurrEnterTheme);
    f(r.TPD.BCL, a.TriPeaksData.BestClearLevel);
    f(r.TPD.BEL, a.TriPeaksData.BestEnteredLevel);
    f(r.TPD.OTS, a.TriPeaksData.NextOpenTimeSec);
    f(r.SEV.EV, a.SummerEventData.EventType);
    f(r.SEV.ES, a.SummerEventData.EventStartTicks);
    f(r.SEV.SS, a.SummerEventData.EventState);
    f(r.SEV.RT, a.SummerEventData.NextEventMailRewardSec);
    f(r.SEV.DI, a.SummerEventData.TodayDailyRewardIdx);
    f(r.SEV.ET, a.SummerEventData.EndDailyRewardTimeSec);
    f(r.SEV.DA, a.SummerEventData.DailyRewardAccepted);
    f(r.SEV.BRIDS, a.SummerEventData.BuyAlternativeRewardIdList);
    f(r.MMD.TC, a.MergeMatchData.Ticket);
    f(r.MMD.SC, a.MergeMatchData.Score);
    f(r.MMD.BN, a.MergeMatchData.BestNumber);
    f(r.MMD.ST, a.MergeMatchData.SeasonStartTimeSec);
    f(r.MMD.RT, a.MergeMatchData.RewardGetTimeSec);
    f(r.MMD.PBN, a.MergeMatchData.PrevBestNumber);
    f(r.MMD.PSC, a.MergeMatchData.PrevScore);
    f(r.MMD.PST, a.MergeMatchData.PrevSeasonStartTimeSec);
    f(r.PVPD.WGCTS, a.PvpData.WeaponGotchaRewardGetUtcDiffTimeSec);
    f(r.PVPD.WFAC, a.PvpData.WeaponFreeAdsRewardAdsCount);
    f(r.PVPD.WFNRS, a.PvpData.WeaponFreeNextRewardAdsCountResetTimeSec);
    f(r.PVPD.PES, a.PvpData.PlayerEnemyScore);
    f(r.PVPD.TBS, a.PvpData.TotalBestScore);
    f(r.PVPD.TWC, a.PvpData.TotalWinCount);
    f(r.PVPD.TLC, a.PvpData.TotalLoseCount);
    f(r.PVPD.TPC, a.PvpData.TotalPlayCount);
    f(r.PVPD.WC, a.PvpData.WinCount);
    f(r.PVPD.LC, a.PvpData.LoseCount);
    f(r.PVPD.PC, a.PvpData.PlayCount);
    f(r.PVPD.SC, a.PvpData.Score);
    f(r.PVPD.ST, a.PvpData.SeasonStartTimeSec);
    f(r.PVPD.RT, a.PvpData.RewardGetTimeSec);
    f(r.PVPD.PSC, a.PvpData.PrevScore);
    f(r.PVPD.PST, a.PvpData.PrevSeasonStartTimeSec);
    // The SNS items keep their ids across the copy, so the next id has to travel with them;
    // otherwise a later item could be given an id already in use.
    f(r.SND, a.SNSData.NextUID);
}
} // namespace

// Starts from a default record and leaves the account untouched. Save members that have no
// counterpart in the copy, such as the IsNewOpen flags, are left behind here.
ZKUserAuthServerData ZKUserAuthServerRecords::Build(const ZKLocalData_Account& account)
{
    ZKUserAuthServerData r;
    // The account is const here, so this lambda can assign in one direction only; Apply passes the
    // reverse one.
    MapValues(r, account, [](auto& copy, const auto& save) { copy = save; });

    for (const ZKLocalMailItemData& m : account.MailData.MailItemList)
        r.AddMail({m.ID, m.Type, m.SendTimeSec, m.LifeTimeSec, m.Count, m.Text, {}});
    // Flattens the albums into rows. Album 1 with decorations 10 and 11 and album 2 with none give
    // the rows (1, 10) and (1, 11).
    for (const ZKLocalAlbumData& album : account.AlbumCollectionData.AlbumList)
        for (const ZKLocalAlbumDecoData& deco : album.AlbumDecoList)
            r.AddAlbumDeco({album.ID, deco.ID, deco.SelectItemOrder, {}});
    // Adds a row for each album even when nothing is equipped. In the example above, album 2 has
    // no decoration row and reaches the other device through this list alone.
    for (const ZKLocalAlbumData& album : account.AlbumCollectionData.AlbumList)
        r.AddAlbumEquip({album.ID, album.EquipCostumeUID, album.EquipGuitarUID, album.EquipAccessoryUID, {}});
    for (const ZKLocalAvatarItemData& a : account.AvatarData.AvatarItemList)
        r.AddAvatar({a.ID, a.EarnGlobalUtcDiffTimeSec, {}});
    for (const ZKLocalAchievementItemData& a : account.AchievementData.AchievementDataList)
        r.AddAchievement({a.AchievenemtUID, a.DuringIndex, a.AccumUseValue, a.DuringValue, {}});
    // The copy stores a number, so the bool is spelled out as 1 or 0.
    for (const ZKLocalAvatarCollectionItemData& c : account.AvatarCollectionData.AvatarCollectionItemList)
        r.AddAvatarCollection({c.ID, c.IsRewardComplete ? 1 : 0, {}});
    for (const ZKLocalMusicItemData& m : account.MusicData.MusicItemList)
        r.AddMusic({m.ID, {}});
    for (const ZKLocalSNSItemData& s : account.SNSData.SNSItemList)
        r.AddSNS({s.UID,
                  s.Type,
                  s.TypeValue01,
                  s.TypeValue02,
                  s.CreatedUtcSec,
                  s.LikeModifyUtcSec,
                  s.IsGetRewarded,
                  {}});
    for (const ZKLocalWeaponItemData& w : account.WeaponData.WeaponItemList)
        r.AddWeapon({w.ID, w.Count, w.Level, w.LastUseUtcTimeSec, {}});
    for (const ZKLocalPortraitItemData& p : account.PortraitData.PortraitItemList)
        r.AddPortrait({p.ID, {}});
    for (const ZKLocalEmotionItemData& e : account.EmotionData.EmotionItemList)
        r.AddEmotion({e.ID, {}});

    return r;
}

// Overwrites the account with the copy. Plain values come first, then the lists, which are emptied
// and refilled, except for the achievements, which are updated in place.
void ZKUserAuthServerRecords::Apply(const ZKUserAuthServerData& r, ZKLocalData_Account& account)
{
    MapValues(r, account, [](const auto& copy, auto& save) { save = copy; });
    // The copy does not carry these flags. Without the reset they would keep whatever the device
    // had before.
    account.PuzzleContentsData.IsNewOpen = false;
    account.TriPeaksData.IsNewOpen = false;
    account.MergeMatchData.IsNewOpen = false;
    account.PvpData.IsNewOpen = false;

    // Emptied first, so that mail missing from the copy does not linger on the device. The same
    // holds for the other lists cleared below. The fixed true fills a member the copy has no value
    // for.
    account.MailData.Clear();
    for (const ZKUserAuthServerMailItemData& m : r.ML)
        account.MailData.AddItem({m.ID, m.Ty, m.STC, m.LTC, m.Co, m.Te, true, {}});

    ZKLocalAlbumCollectionData& albums = account.AlbumCollectionData;
    albums.Clear();
    // Finds the album or creates it. The decoration and equip rows both name albums by id, and
    // either may be the first to mention one. The second lookup is needed because fresh has been
    // moved from, and the caller must get the stored album.
    auto album = [&albums](uint32_t id) -> ZKLocalAlbumData&
    {
        if (ZKLocalAlbumData* found = albums.FindAlbum(id))
            return *found;
        ZKLocalAlbumData fresh;
        fresh.ID = id;
        albums.AddAlbum(std::move(fresh));
        return *albums.FindAlbum(id);
    };
    for (const ZKUserAuthServerAlbumDecoData& deco : r.AL)
    {
        ZKLocalAlbumData& a = album(deco.AID);
        // Clears the equips again with each decoration row, so this loop has to run before the
        // equip loop. With decorations (1, 10) and (1, 11) and an equip row giving album 1 costume
        // 5, the first loop leaves 0 and the second sets 5; in the other order the 5 would be
        // lost.
        a.EquipCostumeUID = a.EquipGuitarUID = a.EquipAccessoryUID = 0;
        a.AlbumScale = a.AlbumPosX = 0.0f;
        a.AddDeco({deco.DID, deco.SI, {}});
    }
    // Also creates the albums that have no decorations.
    for (const ZKUserAuthServerAlbumEquipData& equip : r.AEQL)
    {
        ZKLocalAlbumData& a = album(equip.AID);
        a.EquipCostumeUID = equip.ECID;
        a.EquipGuitarUID = equip.EGID;
        a.EquipAccessoryUID = equip.EAID;
    }

    account.AvatarData.Clear();
    for (const ZKUserAuthServerAvatarData& a : r.AVL)
        account.AvatarData.AddItem({a.ID, a.EGI, false, {}});
    // No clearing here: an achievement the copy does not mention keeps its values on the device,
    // and a row the device has no achievement for is passed over.
    for (const ZKUserAuthServerAchievementData& a : r.ACL)
        if (ZKLocalAchievementItemData* local = account.AchievementData.FindItem(a.ID))
        {
            local->DuringIndex = a.DI;
            local->AccumUseValue = a.UV;
            local->DuringValue = a.DV;
        }
    account.AvatarCollectionData.Clear();
    // Only 1 counts as complete; 0, 2 or a negative number gives false.
    for (const ZKUserAuthServerAvatarCollectionData& c : r.ACTL)
        account.AvatarCollectionData.AddItem({c.ID, c.RC == 1, {}});
    account.MusicData.Clear();
    for (const ZKUserAuthServerMusicData& m : r.AML)
        account.MusicData.AddItem(m.ID, false);
    // Empties just the item vector, so the next id that MapValues has set from SND stays in place.
    account.SNSData.SNSItemList.clear();
    for (const ZKUserAuthServerSNSData& s : r.ASL)
        account.SNSData.AddItem({s.ID, s.Ty, s.V01, s.V02, s.CS, s.LS, s.RD, {}});
    account.WeaponData.Clear();
    for (const ZKUserAuthServerWeaponData& w : r.WPL)
        account.WeaponData.AddItem({w.ID, w.CO, w.LV, w.UTSC, false, {}});
    account.PortraitData.Clear();
    for (const ZKUserAuthServerPortraitData& p : r.PRL)
        account.PortraitData.AddItem(p.ID, false);
    account.EmotionData.Clear();
    for (const ZKUserAuthServerEmotionData& e : r.EML)
        account.EmotionData.AddItem(e.ID, false);
}

std::string ZKUserAuthServerRecords::Write(const ZKUserAuthServerData& data)
{
    return ZKSaveJson::Write(data);
}

// Gives back a record only if size, JSON and content all pass; otherwise the error of the first
// step that failed.
engine::Result<ZKUserAuthServerData> ZKUserAuthServerRecords::Read(std::string_view text,
                                                                   const ZKServerIdCheck& ids)
{
    // Tested before parsing, so an oversized text costs no parsing work. A text of exactly
    // MaxTextBytes passes.
    if (text.size() > MaxTextBytes)
        return engine::MakeError("the backend copy is larger than " + std::to_string(MaxTextBytes) +
                                 " bytes");
    engine::Result<ZKUserAuthServerData> data = ZKSaveJson::Read<ZKUserAuthServerData>(text);
    if (!data)
        return data;
    if (engine::Status checked = Check(*data, ids); !checked)
        return checked.error();
    return data;
}

// Works in two rounds: first the root's own values and the list lengths, then the entries of the
// lists. Within a round the tests go on after a fault, but the error names the first one found.
engine::Status ZKUserAuthServerRecords::Check(const ZKUserAuthServerData& r, const ZKServerIdCheck& ids)
{
    Checker c{ids, {}};
    // The value of the chain is not used; a failed test leaves its reason in c.failure, which is
    // read further down. The same goes for the chains that follow.
    c.Text("UID", r.UID, MaxStringBytes) && c.Text("PID", r.PID, MaxStringBytes) &&
        c.Text("PUN", r.PUN, MaxStringBytes) && c.Text("CV", r.CV, MaxStringBytes);
    // One table for the values that share the same range, each widened to int64_t. Gold at -1 ends
    // as the error "Gold: below 0".
    const std::pair<const char*, int64_t> counts[] = {
        {"Gold", r.Gold},     {"CHO", r.CHO},           {"ADSTC", r.ADSTC},
        {"CTC", r.CTC},       {"WTM", r.WTM},           {"PGold", r.PGold},
        {"Level", r.Level},   {"TCC", r.TCC},           {"TEC", r.TEC},
        {"Star", r.Star},     {"DecoStar", r.DecoStar}, {"Purchase", r.Purchase},
        {"AUSTAR", r.AUSTAR}, {"R01", r.R01},           {"R02", r.R02},
        {"R03", r.R03},       {"BT01", r.BT01},         {"BT02", r.BT02},
        {"BT03", r.BT03},     {"SSOC", r.SSOC},         {"PZCD.PZTC", r.PZCD.PZTC},
        {"TPD.TC", r.TPD.TC}, {"MMD.TC", r.MMD.TC},     {"SND", r.SND},
    };
    for (const auto& [field, value] : counts)
        c.Count(field, value);
    // The true allows 0, which stands for nothing equipped or no album chosen.
    c.Id("ECUID01", ZKServerIdKind::Item, r.ECUID01, true);
    c.Id("ECUID02", ZKServerIdKind::Item, r.ECUID02, true);
    c.Id("EGUID01", ZKServerIdKind::Item, r.EGUID01, true);
    c.Id("EGUID02", ZKServerIdKind::Item, r.EGUID02, true);
    c.Id("CAUID", ZKServerIdKind::Album, r.CAUID, true);
    c.List("PZCD.TMCT", r.PZCD.TMCT);
    c.List("SEV.BRIDS", r.SEV.BRIDS);
    c.List("ML", r.ML) && c.List("AL", r.AL) && c.List("AEQL", r.AEQL) && c.List("AVL", r.AVL) &&
        c.List("ACL", r.ACL) && c.List("ACTL", r.ACTL) && c.List("AML", r.AML) && c.List("ASL", r.ASL) &&
        c.List("WPL", r.WPL) && c.List("PRL", r.PRL) && c.List("EML", r.EML);
    // Leaves before the second round when a list is too long, so the loops below run over at most
    // MaxListCount entries each.
    if (!c.failure.empty())
        return engine::MakeError(c.failure);

    for (const auto& m : r.ML)
        c.Text("ML.Te", m.Te, MaxMailTextBytes) && c.Count("ML.Co", m.Co);
    // Neither id may be 0: Apply creates an album for any AID it does not find, so a 0 here would
    // end up as an album with id 0.
    for (const auto& a : r.AL)
        c.Id("AL.AID", ZKServerIdKind::Album, a.AID, false) &&
            c.Id("AL.DID", ZKServerIdKind::AlbumDeco, a.DID, false);
    // The album must be named, but the three equip ids may be 0.
    for (const auto& a : r.AEQL)
        c.Id("AEQL.AID", ZKServerIdKind::Album, a.AID, false) &&
            c.Id("AEQL.ECID", ZKServerIdKind::Item, a.ECID, true) &&
            c.Id("AEQL.EGID", ZKServerIdKind::Item, a.EGID, true) &&
            c.Id("AEQL.EAID", ZKServerIdKind::Item, a.EAID, true);
    for (const auto& a : r.AVL)
        c.Id("AVL.ID", ZKServerIdKind::Item, a.ID, false);
    for (const auto& a : r.ACTL)
        c.Id("ACTL.ID", ZKServerIdKind::AvatarCollection, a.ID, false);
    for (const auto& m : r.AML)
        c.Id("AML.ID", ZKServerIdKind::Item, m.ID, false);
    // Besides the id, both numbers have to lie between 0 and MaxCount.
    for (const auto& w : r.WPL)
        c.Id("WPL.ID", ZKServerIdKind::Item, w.ID, false) && c.Count("WPL.CO", w.CO) &&
            c.Count("WPL.LV", w.LV);
    for (const auto& p : r.PRL)
        c.Id("PRL.ID", ZKServerIdKind::Item, p.ID, false);
    for (const auto& e : r.EML)
        c.Id("EML.ID", ZKServerIdKind::Item, e.ID, false);
    // The achievements update only what the device has, so an id the tables
    // lack is skipped on apply rather than refused here.
    if (!c.failure.empty())
        return engine::MakeError(c.failure);
    return {};
}
