#include "ZKGameRequestBoot.h"

#include "ZKAccountHandlers.h"
#include "ZKAccountReceivers.h"
#include "ZKAppEnvironment.h"
#include "ZKBootLoadProcess.h"
#include "ZKBootServices.h"
#include "ZKClearBonusLedger.h"
#include "ZKContentsAccountRules.h"
#include "ZKContentsRankLines.h"
#include "ZKContentsHeartRules.h"
#include "ZKContentsRequestRules.h"
#include "ZKContentsRewardRules.h"
#include "ZKContentsRules.h"
#include "ZKContentsStates.h"
#include "ZKDeviceClock.h"
#include "ZKGameRestart.h"
#include "ZKISoundOptions.h"
#include "ZKIngameLocalData.h"
#include "ZKIngameSceneParts.h"
#include "ZKGameConstants.h"
#include "ZKLastStageStore.h"
#include "ZKInputLocker.h"
#include "ZKInventoryState.h"
#include "ZKItemData.h"
#include "ZKLocalDataManager.h"
#include "ZKLocalDataQuery.h"
#include "ZKLocalRequestProcessor.h"
#include "ZKLoginHandlers.h"
#include "ZKLoginScene.h"
#include "ZKLoginServices.h"
#include "ZKMailHandlers.h"
#include "ZKOptionSystem.h"
#include "ZKPlayerTutorialManager.h"
#include "ZKGameGoodsBar.h"
#include "ZKPopupManager.h"
#include "ZKPopup_DataSync.h"
#include "ZKRequestLoginService.h"
#include "ZKRequestSender.h"
#include "ZKRewardHandlers.h"
#include "ZKRewardReceivers.h"
#include "ZKGameQuestBook.h"
#include "ZKSNSState.h"
#include "ZKSaveNotices.h"
#include "ZKSceneChangeArgs.h"
#include "ZKSceneFrameworkManager.h"
#include "ZKSoundBoot.h"
#include "ZKSingleton.h"
#include "ZKStageCategory.h"
#include "ZKStageData.h"
#include "ZKStageEnums.h"
#include "ZKStageHandlers.h"
#include "ZKStageReceivers.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTextLookup.h"
#include "ZKUIGlobalError.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUILoadingObject.h"
#include "ZKUIUtilText.h"
#include "ZKUserAccountInfo.h"
#include "ZKUserDataRegistry.h"
#include "ZKUserMailBox.h"
#include "ZKUserQuestList.h"
#include "ZKWelcomeBackLedger.h"

// Shop, item and collection requests.
#include "ZKCollectionHandlers.h"
#include "ZKContentsCollectionRules.h"
#include "ZKContentsItemRewardRules.h"
#include "ZKContentsShopRules.h"
#include "ZKItemHandlers.h"
#include "ZKShopHandlers.h"
#include "ZKShopReceivers.h"
#include "ZKUserAlbumState.h"

// The backend and the save sync.
#include "ZKContentsCommonData.h"
#include "ZKDispatchQueue.h"
#include "ZKLongTimeNoSeeChecker.h"
#include "ZKServerIdTables.h"
#include "ZKStoredPrefs.h"
#include "ZKUnbiasedTime.h"
#include "ZKUserAuthProxy.h"
#include "ZKUserAuthServerSync.h"
// Puzzle, TriPeaks, Merge Match and PvP requests.
#include "ZKContentsSideModeRules.h"
#include "ZKMergeMatchHandlers.h"
#include "ZKPvpHandlers.h"
#include "ZKSeasonCalendar.h"
#include "ZKMergeMatchContentsManager.h"
#include "ZKPvpContentsManager.h"
#include "ZKPvpElo.h"
#include "ZKPvpNetworkManager.h"
#include "ZKBackendBridge.h"
#include "ZKSideModeHandlers.h"

#include "ZKPopupOpener.h"
#include "ZKSNSImageStore.h"

#include "engine/Log.h"
#include "engine/World.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace
{
struct Wiring;
Wiring& Wired();

// The sound manager's volumes are the stored sound option's.
class OptionSoundVolumes final : public ZKISoundOptions
{
public:
    explicit OptionSoundVolumes(ZKOptionSystem& options) : m_options(options) {}
    int32_t GetBGMVolume() const override { return m_options.GetSoundOption().BGMVolume; }
    int32_t GetSfxVolume() const override { return m_options.GetSoundOption().SfxVolume; }
    void SetBGMVolume(int32_t percent) override { SetVolumes(percent, GetSfxVolume()); }
    void SetSfxVolume(int32_t percent) override { SetVolumes(GetBGMVolume(), percent); }
    // One store of the record for both.
    void SetVolumes(int32_t bgmPercent, int32_t sfxPercent) override
    {
        ZKSoundOptionData option = m_options.GetSoundOption();
        option.BGMVolume = std::clamp<int32_t>(bgmPercent, 0, 100);
        option.SfxVolume = std::clamp<int32_t>(sfxPercent, 0, 100);
        m_options.SetSoundOption(option);
    }

private:
    ZKOptionSystem& m_options;
};

// What lives in the device's stored preferences rather than the account: the
// one-time flags, the options and the in-game flags, which a new account
// resets.
struct DevicePrefs
{
    explicit DevicePrefs(engine::Preferences& prefs) : stored(prefs), keys(stored), options(stored), ingame(prefs) {}
    ZKStoredPrefs stored;
    ZKPrefKeys keys;
    ZKOptionSystem options;
    OptionSoundVolumes volumes{options};
    ZKIngameLocalData ingame;
    bool ingameLoaded = false;
};

struct Wiring
{
    ZKContentsLoginRules login;
    ZKContentsStageRules stages;
    ZKContentsRewardGrantRules grants;
    ZKContentsHeartRules hearts;
    ZKSystemDeviceClock clock;
    std::unique_ptr<ZKRequestReceiver> receiver;
    std::unique_ptr<ZKLocalRequestProcessor> processor;
    // The album photos of the feed, in the data folder; before the registry,
    // whose posts read them.
    std::unique_ptr<ZKSNSImageStore> images;
    std::unique_ptr<ZKUserDataRegistry> registry;
    std::unique_ptr<ZKContentsStateData> states;
    ZKGameRequestBoot::ClearPiggyBank lastPiggy;
    // Shop, item and collection requests.
    ZKContentsShopRules shop;
    ZKContentsItemRewardRules itemRewards;
    ZKContentsCollectionRules collections;
    // Account housekeeping, rewards, star chests and mail.
    ZKContentsAccountRules accountRules;
    ZKContentsRewardRules rewardRules{{nullptr, [] { return Wired().query.get(); }}};
    std::unique_ptr<ZKLocalDataQuery> query;
    ZKClearBonusLedger clearBonus;
    ZKWelcomeBackLedger welcomeBack;
    // Restart and the save notices.
    std::unique_ptr<ZKGameRestart> restart;
    std::unique_ptr<ZKSaveNotices> notices;
    // The backend and the save sync; no backend: the game plays offline.
    std::string backendAddress;
    ZKUserAuthProxy proxy;
    ZKServerIdTables ids;
    std::unique_ptr<ZKUserAuthServerSync> sync;
    // The backend's clock (its Date header) and the absence check over it;
    // none with the embedded store, so no welcome-back gift there.
    std::unique_ptr<ZKUnbiasedTime> webTime;
    std::unique_ptr<ZKLongTimeNoSeeChecker> absence;
    // The zk-backend whose Date header sets the game clock; none: the device's.
    std::string timeAddress;
    std::string timeCaFile;
    ZKUnbiasedTime::Fetcher timeFetcher;
    std::unique_ptr<DevicePrefs> device;
    // A rank-line read under way, per board; its answer is dropped when the
    // backend was made anew meanwhile.
    uint64_t backendGeneration = 0;
    bool signInTried = false;
    bool offlineLogged = false;
    bool quitRequested = false;
};

Wiring& Wired()
{
    static Wiring wiring;
    return wiring;
}

// The rank boards go through the game's bridge, set on the backend running
// now: a restart may have replaced it since the frame's platform step.
ZKBackendBridge& BridgeOnTheRunningBackend()
{
    ZKBackendBridge& bridge = ZKBackendBridge::Get();
    bridge.SetBackend(Wired().proxy.Backend());
    return bridge;
}

// The signed-in account's id, as the analytics events name it; empty offline.
std::string AuthID()
{
    return Wired().sync ? Wired().sync->GetAuthID() : std::string();
}

engine::Preferences* Preferences()
{
    engine::World* world = engine::World::Current();
    return world ? &world->GetPreferences() : nullptr;
}

template <class T> std::function<T*()> Module()
{
    return [] { return Wired().registry ? Wired().registry->GetModuleByType<T>() : nullptr; };
}

std::string StageTypeName(uint32_t stageMapUID)
{
    auto* stages = ZKTagCategoryInstance<ZKStageCategory>::Get();
    const ZKStageData* row = stages ? stages->GetStageByUID(stageMapUID) : nullptr;
    return std::string(ZKTagEnumTraits<ZKStageType>::Meta().FindName(
        static_cast<int32_t>(row ? row->StageType : ZKStageType{})));
}

// Where a play in progress spends its goods: the mode, the stage's type and
// the level ("infinite_Hard_0042"); the main and endless modes name their
// field's stage type, the others are Normal. TriPeaks tells its own uses.
std::string PlayPlaceText()
{
    const auto* info = Module<ZKUserAccountInfo>()();
    const ZKPlayPlace place = info ? info->PlayPlace : ZKPlayPlace::None;
    if (place == ZKPlayPlace::TriPeaksStage)
        return {};
    const int32_t level = info ? info->PlayPlaceLevel : 0;
    const bool main = place == ZKPlayPlace::NormalStage || place == ZKPlayPlace::InfiniteStage;
    const auto field = main ? Wired().stages.NormalField(level) : std::nullopt;
    const char* source = place == ZKPlayPlace::InfiniteStage ? "infinite"
                         : place == ZKPlayPlace::PuzzleStage ? "pzgeneral"
                                                             : "general";
    return ZKAnalyticsEvents::StagePlace(source, field ? StageTypeName(field->StageMapUID) : "Normal", level);
}

// The region and the season numbers the PvP and Merge Match events name.
void AddSideModeEventServices(ZKStageReceivers::Services& stage)
{
    stage.Region = [] { return ZKAppEnvironment::GetRegion(); };
    stage.PvpSeasonIndex = [](int64_t start) { return ZKSeasonCalendar::PvpSeasonNumber(start); };
    stage.MergeMatchSeasonIndex = [](int64_t start) { return ZKSeasonCalendar::MergeMatchSeasonNumber(start); };
}

void RegisterReceivers(ZKRequestReceiver& receiver)
{
    ZKAccountReceivers::Services account;
    account.Goods = Module<ZKGoodsState>();
    account.Inventory = Module<ZKInventoryState>();
    account.Account = Module<ZKUserAccountInfo>();
    account.SummerEvent = Module<ZKSummerEventState>();
    account.StarChest = Module<ZKStarChestState>();
    account.MailBox = Module<ZKUserMailBox>();
    account.Quests = Module<ZKUserQuestList>();
    account.Tutorials = Module<ZKPlayerTutorialManager>();
    account.Feed = Module<ZKSNSState>();
    account.AuthID = &AuthID;
    account.App.AppVersion = ZKAppEnvironment::GetAppVersion();
    account.App.InstallerName = ZKAppEnvironment::GetInstallerName();
    account.BestClearStageLevel = [] { return ZKContentsRules::GetBestClearStageLevel(); };
    ZKAccountReceivers::Register(receiver, std::move(account));

    ZKStageReceivers::Services stage;
    stage.Goods = Module<ZKGoodsState>();
    stage.Inventory = Module<ZKInventoryState>();
    stage.Quests = Module<ZKUserQuestList>();
    stage.Feed = Module<ZKSNSState>();
    stage.States = [] { return Wired().states.get(); };
    stage.PiggyBankPaid = [](int32_t added, int32_t bank) { Wired().lastPiggy = {added, bank}; };
    stage.Field = [](int32_t level) { return Wired().stages.NormalField(level); };
    stage.IsHeartFreeTime = [] { return ZKContentsRules::IsHeartFreeTime(); };
    stage.Player = []
    {
        const auto* info = Module<ZKUserAccountInfo>()();
        return ZKAnalyticsPlayer{info ? info->UserID : std::string(), AuthID(),
                                 ZKContentsRules::GetBestClearStageLevel()};
    };
    stage.StageTypeName = &StageTypeName;
    AddSideModeEventServices(stage);
    ZKStageReceivers::Register(receiver, std::move(stage));

    // Shop, item and collection requests.
    ZKShopReceivers::Services shop;
    shop.Goods = Module<ZKGoodsState>();
    shop.Inventory = Module<ZKInventoryState>();
    shop.Quests = Module<ZKUserQuestList>();
    shop.Feed = Module<ZKSNSState>();
    shop.Albums = Module<ZKUserAlbumState>();
    shop.Images = [] { return Wired().images.get(); };
    shop.AuthID = &AuthID;
    shop.UserID = [] { return ZKContentsRules::Account().UserData.UserID; };
    shop.Region = [] { return ZKAppEnvironment::GetRegion(); };
    shop.BestClearStageLevel = [] { return ZKContentsRules::GetBestClearStageLevel(); };
    shop.TotalPurchaseCount = [] { return ZKContentsRules::Account().UserData.TotalPurchaseCount; };
    shop.TotalDecoStars = [] { return ZKContentsRules::Account().UserData.TotalDecoStarCount; };
    shop.HeartMaxCount = [] { return ZKContentsRules::GetHeartMaxCount(); };
    shop.PuzzleTickets = [] { return ZKContentsRules::GetPuzzleTicketCount(); };
    shop.TriPeaksTickets = [] { return ZKContentsRules::GetTriPeaksTicketCount(); };
    shop.MergeMatchTickets = [] { return ZKContentsRules::GetMergeMatchTicketCount(); };
    shop.ShopRewardFirstItem = [](uint32_t uid) { return Wired().shop.FirstRewardItem(uid); };
    shop.ItemType = [](uint32_t uid) -> std::optional<ZKItemType>
    {
        const ZKItemCategory* items = ZKTagCategoryInstance<ZKItemCategory>::Get();
        const ZKItemData* item = items ? items->GetItemByUID(uid) : nullptr;
        return item ? std::optional(item->itemType()) : std::nullopt;
    };
    shop.ChocoAvatarCounts = []
    {
        int32_t guitars = 0, costumes = 0;
        ZKContentsRules::CountChocoBoughtAvatars(guitars, costumes);
        return std::pair(guitars, costumes);
    };
    shop.CurrentMusic = [] { return ZKContentsRules::GetCurrentMusicID(); };
    shop.ClearMusicNew = [](uint32_t uid) { ZKContentsRules::ClearMusicNew(uid); };
    shop.PlayPlace = &PlayPlaceText;
    ZKShopReceivers::Register(receiver, std::move(shop));
    // Rewards, star chests and mail.
    ZKRewardReceivers::Services rewards;
    rewards.Goods = Module<ZKGoodsState>();
    rewards.Inventory = Module<ZKInventoryState>();
    rewards.StarChest = Module<ZKStarChestState>();
    rewards.MailBox = Module<ZKUserMailBox>();
    rewards.Feed = Module<ZKSNSState>();
    rewards.AuthID = &AuthID;
    rewards.States = [] { return Wired().states.get(); };
    rewards.UserID = []
    {
        const auto* info = Module<ZKUserAccountInfo>()();
        return info ? info->UserID : std::string();
    };
    rewards.BestClearStageLevel = [] { return ZKContentsRules::GetBestClearStageLevel(); };
    ZKRewardReceivers::Register(receiver, std::move(rewards));
}

ZKAnalytics::Parameters SaveReport()
{
    const auto* info = Module<ZKUserAccountInfo>()();
    return {{"UserID", info ? info->UserID : std::string()},
            {"AuthID", AuthID()},
            {"Version", ZKAppEnvironment::GetAppVersion()},
            {"InstallerName", ZKAppEnvironment::GetInstallerName()},
            {"InstallMode", ""}};
}

// Puzzle, TriPeaks, Merge Match and PvP requests over the contents rules;
// the rank scores go nowhere until the backend's rank store is set.
struct SideModeWiring
{
    ZKContentsSideModeRules sideModes;
    ZKContentsMergeMatchRules mergeMatch;
    ZKContentsPvpRules pvp;
};

SideModeWiring& SideModes()
{
    static SideModeWiring wiring;
    return wiring;
}

void RegisterSideModes(ZKLocalRequestProcessor& processor)
{
    ZKContentsRules::Context().Region = [] { return ZKAppEnvironment::GetRegion(); };
    // Unless a caller set its own, the scores go to the signed-in backend's
    // rank boards (nothing offline).
    if (!SideModes().mergeMatch.SendScore)
        SideModes().mergeMatch.SendScore =
            [](int32_t season, const std::string&, const std::string& name, int64_t score, int32_t best)
        { ZKGameRequestBoot::SendRankScore("mergematch", season, score, {name, best}); };
    if (!SideModes().pvp.SendScore)
        SideModes().pvp.SendScore = [](const ZKIPvpRules::RankScore& score)
        {
            ZKBackendRankLook look;
            look.Name = score.Name;
            look.Region = score.Region;
            look.Portrait = score.PortraitID;
            look.Wins = score.WinCount;
            look.Losses = score.LoseCount;
            ZKGameRequestBoot::SendRankScore("pvp", score.Season, score.Score, look);
        };
    ZKSideModeHandlers::Register(processor, SideModes().sideModes);
    ZKMergeMatchHandlers::Register(processor, SideModes().mergeMatch);
    ZKPvpHandlers::Register(processor, SideModes().pvp);
}

ZKSceneFrameworkManager* Scenes()
{
    return ZKSingleton<ZKSceneFrameworkManager>::Instance();
}

// What the PvP and Merge Match managers read and write: the save's seasons
// and rank lists, and the signed-in backend's rank boards and mode versions.
// Offline there is no backend to ask: the version stands and the list is the
// device's own (the season's bots and the player).
ZKRankContentsManager::Store RankStore(bool pvp)
{
    ZKRankContentsManager::Store s;
    s.Now = []() -> std::optional<int64_t>
    {
        const ZKIUnbiasedClock* clock = ZKContentsRules::Context().Unbiased;
        if (!clock || !clock->IsAvailable())
            return std::nullopt;
        return clock->UtcSeconds();
    };
    s.PlayGameID = [] { return ZKContentsRules::Context().Account ? ZKContentsRules::Account().UserData.PlayGameID : ""; };
    s.GetConfigVersion = [](const std::string& node, std::function<void(bool, int32_t)> done)
    {
        if (!ZKGameRequestBoot::IsSignedIn())
            return done(true, 0);
        ZKBackendBridge::Get().GetConfigVersion(node, std::move(done));
    };
    s.FetchRankUserList = [board = std::string(pvp ? "pvp" : "mergematch")](int32_t season,
                                                                             ZKRankContentsManager::LinesCallback done)
    {
        Wiring& w = Wired();
        if (!ZKGameRequestBoot::IsSignedIn() || !w.proxy.Backend())
            return done(true, {});
        ZKBackendBridge& bridge = BridgeOnTheRunningBackend();
        auto read = board == "pvp" ? &ZKBackendBridge::GetPvpRankValue : &ZKBackendBridge::GetMergeMatchRankValue;
        (bridge.*read)(
            season,
            [done = std::move(done), generation = w.backendGeneration](bool ok,
                                                                         const std::vector<ZKBackendRankLine>& lines)
            {
                // An answer for the account before a restart is nobody's.
                if (generation != Wired().backendGeneration)
                    return;
                std::vector<ZKRankFetchedLine> fetched;
                fetched.reserve(lines.size());
                for (const ZKBackendRankLine& line : lines)
                {
                    ZKRankFetchedLine& f = fetched.emplace_back();
                    f.ID = line.Id;
                    f.Score = line.Score;
                    f.Name = line.Name;
                    f.BestNumber = line.Best;
                    f.RC = line.Region;
                    f.PID = line.Portrait;
                    f.WC = line.Wins;
                    f.LC = line.Losses;
                }
                done(ok, std::move(fetched));
            });
    };
    if (pvp)
    {
        s.RankNextUpdateIntervalSec = [] { return ZKBackendBridge::Get().PvpRankNextUpdateIntervalSec(); };
        s.State = []
        {
            const ZKContentsContext& c = ZKContentsRules::Context();
            if (!c.Account || !c.PvpRank)
                return ZKRankSeasonState{};
            const ZKLocalPvpData& d = c.Account->PvpData;
            return ZKRankSeasonState{d.SeasonStartTimeSec, d.PrevSeasonStartTimeSec, d.PrevScore,
                                     c.PvpRank->CurrRankInfo.UpdatedTimeSec, c.PvpRank->PrevRankInfo.UpdatedTimeSec};
        };
        s.ChangeSeason = [](int64_t) { ZKContentsRankLines::ChangePvpSeason(); };
        s.TakeList = &ZKContentsRankLines::FillPvpList;
    }
    else
    {
        s.RankNextUpdateIntervalSec = [] { return ZKBackendBridge::Get().MergeMatchRankNextUpdateIntervalSec(); };
        s.State = []
        {
            const ZKContentsContext& c = ZKContentsRules::Context();
            if (!c.Account || !c.MMRank)
                return ZKRankSeasonState{};
            const ZKLocalMergeMatchData& d = c.Account->MergeMatchData;
            return ZKRankSeasonState{d.SeasonStartTimeSec, d.PrevSeasonStartTimeSec, d.PrevScore,
                                     c.MMRank->CurrRankInfo.UpdatedTimeSec, c.MMRank->PrevRankInfo.UpdatedTimeSec};
        };
        s.ChangeSeason = [](int64_t) { ZKContentsRankLines::ChangeMergeMatchSeason(); };
        s.TakeList = &ZKContentsRankLines::FillMergeMatchList;
    }
    return s;
}

void CreateRankManagers()
{
    ZKPvpContentsManager::s_clientVersion = ZKAppEnvironment::GetAndroidBuildNumber();
    // The bridge holds the defaults until the remote values load.
    ZKPvpElo::SetFactorSource(
        []
        {
            const ZKBackendBridge& remote = ZKBackendBridge::Get();
            return ZKPvpElo::Factors{remote.PvpEloValue01(), remote.PvpEloValue02(), remote.PvpEloValue03()};
        });
    if (ZKPvpContentsManager* pvp = ZKPvpContentsManager::CreateInstance())
        pvp->SetStore(RankStore(true));
    if (ZKMergeMatchContentsManager* mm = ZKMergeMatchContentsManager::CreateInstance())
        mm->SetStore(RankStore(false));
    // A PvP match against a person signs in to the room service as this backend's player.
    ZKPvpNetworkManager::SetSignInTokenSource(
        []
        {
            const ZKUserAuthBackend* backend = ZKGameRequestBoot::Backend();
            return backend ? backend->GetSignInToken() : std::string();
        });
}

void StopRankManagers()
{
    if (ZKPvpContentsManager* pvp = ZKPvpContentsManager::Instance())
        pvp->StopSync();
    if (ZKMergeMatchContentsManager* mm = ZKMergeMatchContentsManager::Instance())
        mm->StopSync();
}

// The managers keep their modes in step on the game clock, once the login
// filled the account: a season that ended turns, and a due list is taken.
void TurnSeasons()
{
    const ZKUserAccountInfo* info = Module<ZKUserAccountInfo>()();
    if (!Wired().webTime || !Wired().webTime->IsAvailable() || !info || info->UserID.empty())
        return;
    const auto refresh = [](ZKRankContentsManager* manager, bool open)
    {
        if (manager && open && !manager->IsSyncing() && manager->IsRefreshDue())
            manager->UpdateSync(false);
    };
    refresh(ZKMergeMatchContentsManager::Instance(), ZKContentsRules::IsMergeMatchOpenSignedIn());
    refresh(ZKPvpContentsManager::Instance(), ZKContentsRules::IsPvpOpenSignedIn());
}

void CreateGameServices(ZKLocalDataManager& data)
{
    Wiring& w = Wired();
    ZKGameRestart::Services restart;
    restart.Data = &data;
    restart.IsIntro = [] { return Scenes() && Scenes()->CurrentSceneType() == ZKSceneType::Intro; };
    restart.IsLoading = [] { return Scenes() && (Scenes()->IsLoading() || Scenes()->IsChanging()); };
    restart.RestartLogin = []
    {
        if (auto* login = Scenes() ? dynamic_cast<ZKLoginScene*>(Scenes()->CurrentFramework()) : nullptr)
            login->StartLogin();
    };
    restart.HoldInput = [](bool hold)
    {
        if (ZKInputLocker* locker = ZKInputLocker::Instance())
            hold ? locker->DirectLock("QueueNextScene") : locker->DirectUnLock("QueueNextScene");
    };
    restart.FreeAllInput = []
    {
        if (ZKInputLocker* locker = ZKInputLocker::Instance())
            locker->UnLockAll();
    };
    restart.GoToIntro = []
    {
        return Scenes() && Scenes()->NextScene(ZKSceneType::Intro, std::make_shared<ZKIntroSceneParam>(),
                                               false, ZKLoadingShowType::OnlyShow);
    };
    w.restart = std::make_unique<ZKGameRestart>(std::move(restart));

    ZKSaveNotices::Services notices;
    notices.Data = &data;
    notices.IsUIIdle = [] { return ZKGameRequestBoot::IsUIIdle(); };
    notices.ShowError =
        [](const std::string& title, const std::string& message, std::function<void()> onConfirm)
    {
        ZKUIGlobalError::ShowError(title, message, false,
                                   [onConfirm = std::move(onConfirm)](bool)
                                   {
                                       if (onConfirm)
                                           onConfirm();
                                   });
    };
    notices.Text = [](uint32_t id) { return ZKTextLookup::GetText(id); };
    // The account was written again before this; the stored preferences are
    // flushed too, then the program's loop ends the run.
    notices.Quit = []
    {
        if (engine::Preferences* prefs = Preferences(); prefs && prefs->IsDirty())
            if (const engine::Status saved = prefs->Save(); !saved.ok())
                engine::Log::Warning("Save notice: the preferences were not written: " +
                                     saved.error().ToString());
        engine::Log::Info("Save notice: the game ends after the save error");
        Wired().quitRequested = true;
    };
    notices.Report = &SaveReport;
    w.notices = std::make_unique<ZKSaveNotices>(std::move(notices));
    if (engine::World* world = engine::World::Current())
        ZKPopup_DataSync::RegisterTemplate(world->GetTemplates());
    static const bool added = []
    {
        ZKBootLoadProcess::AddFrameService("GameNotices", &ZKGameRequestBoot::Update);
        return true;
    }();
    (void)added;
}

void KeepPreference(const std::function<void(engine::Preferences&)>& change)
{
    engine::Preferences* prefs = Preferences();
    if (!prefs)
        return;
    change(*prefs);
    if (const engine::Status saved = prefs->Save(); !saved.ok())
        engine::Log::Warning("Backend: the sync state was not kept: " + saved.error().ToString());
}

// Once a run: the game goes on without the backend.
void LogOffline(const std::string& why)
{
    Wiring& w = Wired();
    if (w.offlineLogged)
        return;
    w.offlineLogged = true;
    engine::Log::Warning("Backend: " + why + "; the game plays offline");
}

// The data-sync choice: the backend's copy against this device's save in
// their popup; confirming takes the backend copy (the game restarts with it),
// closing keeps this device's save, which then replaces it. A device save
// last kept under another account is asked about in the error box.
void OpenSyncChoice(const ZKServerSyncChoice& choice)
{
    const ZKUserAuthServerSync* asked = Wired().sync.get();
    const auto answer = [asked](bool take)
    {
        // An answer after the backend was made anew belongs to no one.
        ZKUserAuthServerSync* sync = Wired().sync.get();
        if (!sync || sync != asked)
            return;
        take ? sync->AcceptServerData() : sync->RefuseServerData();
    };
    if (choice.HasCopy)
    {
        auto args = std::make_shared<ZKPopupArgs_DataSync>();
        args->LocalGold = choice.DeviceGold;
        args->LocalClearLevel = choice.DeviceLevel;
        args->ServerGold = choice.ServerGold;
        args->ServerClearLevel = choice.ServerLevel;
        args->SetCallbacks([answer](ZKPopupArgs&) { answer(true); }, [answer](ZKPopupArgs&) { answer(false); });
        if (ZKPopupManager* popups = ZKPopupManager::Instance(); popups && popups->OpenPopup(args))
            return;
        engine::Log::Warning("Backend sync: the choice could not be shown; the device keeps its save");
        return;
    }
    const std::string device = "level " + std::to_string(choice.DeviceLevel) + ", " +
                               ZKUIUtilText::FormatThousands(choice.DeviceGold) + " gold";
    ZKUIGlobalError::Show("Save to this account?",
                          "This device's progress (" + device +
                              ") was last saved to another account.\nSave it to this account too?",
                          ZKUIGlobalError::ButtonType::YesNo, false, answer);
    if (!ZKUIGlobalError::IsActive())
        engine::Log::Warning("Backend sync: the choice could not be shown; the device keeps its save");
}

ZKServerSyncContext SyncContext(ZKLocalDataManager& data, ZKUserAuthBackend& backend)
{
    Wiring& w = Wired();
    ZKServerSyncContext c;
    c.Backend = &backend;
    c.Account = &data.Account;
    c.MarkAccountDirty = [&data] { data.MarkAccountDirty(); };
    c.ClearMergeMatchRank = [&data]
    {
        data.MMRank = {};
        data.MarkMMRankDirty();
    };
    c.Clock = &w.clock;
    c.Tuning = []
    {
        const ZKContentsCommonCategory* t = ZKContentsRules::Context().Common;
        if (!t)
            return ZKServerSyncTuning{};
        return ZKServerSyncTuning{t->MinServerSaveClearStageCount, t->MaxServerSaveClearStageCount,
                                  t->MinServerSaveInterTimeSec,    t->MaxServerSaveInterTimeSec,
                                  t->ForceServerSaveGoldGap,       t->BalloonRewardNextRewardOpenTimeSec};
    };
    c.LastNormalStageLevel = [] { return Wired().login.MaxNormalLevel(); };
    w.ids = ZKServerIdTables::FromLoadedTables();
    c.Ids = w.ids.Check();
    c.LinkedAccount = []
    {
        const engine::Preferences* prefs = Preferences();
        return prefs ? prefs->GetString(ZKGameRequestBoot::LinkedAccountKey) : std::string();
    };
    c.SetLinkedAccount = [](const std::string& id)
    {
        const engine::Preferences* prefs = Preferences();
        if (prefs && prefs->GetString(ZKGameRequestBoot::LinkedAccountKey) == id)
            return;
        KeepPreference([&id](engine::Preferences& p)
                       { p.SetString(ZKGameRequestBoot::LinkedAccountKey, id); });
    };
    c.UploadOwed = []
    {
        const engine::Preferences* prefs = Preferences();
        return prefs && prefs->GetInt(ZKGameRequestBoot::UploadOwedKey) != 0;
    };
    c.SetUploadOwed = [](bool owed)
    {
        const engine::Preferences* prefs = Preferences();
        if (prefs && (prefs->GetInt(ZKGameRequestBoot::UploadOwedKey) != 0) == owed)
            return;
        KeepPreference([owed](engine::Preferences& p)
                       { p.SetInt(ZKGameRequestBoot::UploadOwedKey, owed ? 1 : 0); });
    };
    c.IsUIIdle = [] { return ZKGameRequestBoot::IsUIIdle(); };
    c.OpenChoice = &OpenSyncChoice;
    c.RestartGame = [] { ZKGameRequestBoot::RestartToIntro(); };
    c.AppVersion = ZKAppEnvironment::GetAppVersion();
    c.InstallerName = ZKAppEnvironment::GetInstallerName();
    return c;
}

// The game clock the seasons and events run on: the zk-backend's Date
// header, tried again every 5 s while out of reach; without one (the
// embedded store, or no backend) the device's UTC clock taken once, which is
// no server time, so no long absence is counted on it and no welcome-back
// gift is paid.
void CreateGameClock()
{
    Wiring& w = Wired();
    ZKUnbiasedTime::Fetcher fetcher = w.timeFetcher;
    // Over TLS beyond loopback, as the backend's own calls: a clear answer
    // could be changed on the way.
    const engine::Result<ZKBackendEndpoint> timeEndpoint = ZKUserAuthProxy::ParseEndpoint(w.timeAddress);
    if (!fetcher && !w.timeAddress.empty() && timeEndpoint)
        fetcher = ZKUnbiasedTime::HttpFetcher(
            timeEndpoint->Origin() + "/v1/time",
            [](std::function<void()> work) { ZKDispatchQueue::Post(std::move(work)); }, w.timeCaFile);
    if (!fetcher)
    {
        engine::Log::Info("Game clock: the device's, with no server time; no welcome-back gift");
        fetcher = [](std::function<void(const ZKUnbiasedTime::WebAnswer&)> done)
        { done({ZKUnbiasedTime::Outcome::HttpError, {}}); };
    }
    w.webTime = std::make_unique<ZKUnbiasedTime>(w.clock, std::move(fetcher));
    ZKLongTimeNoSeeChecker::Stored stored;
    stored.Get = []() -> int64_t { return Wired().device ? Wired().device->keys.GetLongTimeNoSeeServerTime() : 0; };
    stored.Set = [](int64_t seconds)
    {
        if (Wired().device)
            Wired().device->keys.SetLongTimeNoSeeServerTime(seconds);
    };
    w.absence = std::make_unique<ZKLongTimeNoSeeChecker>(*w.webTime, w.clock, std::move(stored));
    ZKContentsRules::Context().Unbiased = w.webTime.get();
    ZKUILoadingObject::GameLocalSeconds = []() -> std::optional<int64_t>
    {
        const ZKUnbiasedTime* clock = Wired().webTime.get();
        if (!clock || !clock->IsAvailable())
            return std::nullopt;
        return clock->LocalSeconds();
    };
    w.webTime->Initialize();
}

// The backend of the data folder (or of the configured address) and its sync.
void CreateBackend(ZKLocalDataManager& data)
{
    Wiring& w = Wired();
    w.offlineLogged = false;
    w.timeAddress.clear();
    // Offline or on the embedded store there is no server time: no gift.
    w.welcomeBack.ServerSign = [] { return Wired().absence && Wired().absence->HasServerSign(); };
    engine::World* world = engine::World::Current();
    if (!world)
    {
        LogOffline("no data folder");
        return;
    }
    ZKBackendConfig config;
    config.Address = w.backendAddress.empty()
                         ? world->GetPreferences().GetString(ZKGameRequestBoot::BackendAddressKey)
                         : w.backendAddress;
    config.DataFolder = world->GetDataFolder().GetPath();
    config.CaFile = world->GetPreferences().GetString(ZKGameRequestBoot::BackendCaFileKey);
    config.Post = [](std::function<void()> work) { ZKDispatchQueue::Post(std::move(work)); };
    w.proxy.Initialize(config);
    if (!w.proxy.Backend())
    {
        LogOffline("no backend could be made");
        return;
    }
    w.sync = std::make_unique<ZKUserAuthServerSync>(SyncContext(data, *w.proxy.Backend()));
    w.signInTried = false;
    w.timeAddress = config.Address;
    w.timeCaFile = config.CaFile;
}

void ReleaseBackend()
{
    Wiring& w = Wired();
    ZKContentsRules::Context().Unbiased = nullptr;
    ++w.backendGeneration;
    StopRankManagers();
    w.absence.reset();
    w.webTime.reset();
    w.timeAddress.clear();
    w.welcomeBack.ServerSign = nullptr;
    w.sync.reset();
    w.proxy.Release();
}

// The processor's sync entry: the first syncing request of a run (the
// login) signs in with the device's credential, and the sign-in pulls; later
// ones push when enough has changed.
void SyncWithBackend()
{
    Wiring& w = Wired();
    if (!w.sync)
        return;
    if (w.sync->IsSignedIn())
    {
        w.sync->Sync();
        return;
    }
    if (w.signInTried)
        return;
    w.signInTried = true;
    // A backend elsewhere hears of the player only once the player asked
    // for it; the store in the data folder never leaves the machine.
    const engine::Preferences* prefs = Preferences();
    if (ZKGameRequestBoot::IsRemoteBackend() && !(prefs && prefs->GetInt(ZKGameRequestBoot::PlayerSignInKey) == 1))
        return;
    w.sync->SignIn(
        [](bool ok, const std::string& text)
        {
            if (!ok)
                LogOffline("the sign-in failed (" + text + ")");
        });
}

// The one-time flags, the options (read now, before the sound manager takes
// its volumes from them) and the in-game flags; a new account resets them.
void CreateDevicePrefs(ZKContentsContext& context)
{
    Wiring& w = Wired();
    engine::Preferences* prefs = Preferences();
    if (!prefs)
        return;
    w.device = std::make_unique<DevicePrefs>(*prefs);
    w.device->options.Load();
    ZKSoundBoot::SetOptions(&w.device->volumes);
    context.PrefKeys = &w.device->keys;
    context.Options = &w.device->options;
    context.ResetIngameFlags = []
    {
        if (!Wired().device)
            return;
        if (Wired().device->ingameLoaded)
            Wired().device->ingame.ResetAll();
        Wired().device->stored.Save();
    };
}

void ReleaseDevicePrefs()
{
    Wiring& w = Wired();
    if (!w.device)
        return;
    ZKSoundBoot::SetOptions(nullptr);
    if (w.device->ingameLoaded)
        w.device->ingame.SaveAndClear();
    w.device.reset();
}

void CreateContents()
{
    Wiring& w = Wired();
    ZKLocalDataManager* data = ZKSingleton<ZKLocalDataManager>::Instance();
    if (!data || w.processor)
    {
        if (!data)
            engine::Log::Error("Boot: no local data manager; the requests stay unanswered");
        return;
    }
    ZKContentsContext context = ZKContentsContext::FromManager(*data);
    context.Goods = Module<ZKGoodsState>();
    // The purchase step boots first and tells which products the store sells;
    // the new context keeps that, or no offer of a product would ever open.
    context.HasInAppProduct = ZKContentsRules::Context().HasInAppProduct;
    CreateDevicePrefs(context);
    ZKContentsRules::SetContext(std::move(context));

    w.states = std::make_unique<ZKContentsStateData>();
    // Its entries (the stage clear's pending reward, which the lobby flies home) exist only once made.
    w.states->Init();
    w.lastPiggy = {};
    w.receiver = std::make_unique<ZKRequestReceiver>();
    RegisterReceivers(*w.receiver);
    CreateBackend(*data);
    CreateGameClock();
    CreateRankManagers();
    w.processor = std::make_unique<ZKLocalRequestProcessor>(
        ZKLocalRequestProcessor::Services{*data, *w.receiver, &SyncWithBackend, &w.grants});
    // A login after a long absence books the welcome-back gift.
    ZKLoginHandlers::Register(*w.processor, w.login, &w.welcomeBack);
    // The stage clears book the clear bonus their reward request pays.
    ZKStageHandlers::Register(*w.processor, w.stages, &w.clearBonus);
    // Shop, item and collection requests.
    ZKShopHandlers::Register(*w.processor, w.shop);
    ZKItemHandlers::Register(*w.processor, w.itemRewards);
    ZKCollectionHandlers::Register(*w.processor, w.collections);
    // Account housekeeping, rewards, star chests and mail.
    ZKAccountHandlers::Register(*w.processor, w.accountRules, &w.welcomeBack);
    ZKRewardHandlers::Register(*w.processor, w.rewardRules, &w.clearBonus);
    ZKMailHandlers::Register(*w.processor, w.rewardRules);
    RegisterSideModes(*w.processor);
    ZKRequestSender::SetProcessor(w.processor.get());
    CreateGameServices(*data);
    ZKLoginServices::SetLogin(std::make_shared<ZKRequestLoginService>(*data));
}

void ReleaseContents()
{
    Wiring& w = Wired();
    if (ZKRequestSender::GetProcessor() == w.processor.get())
        ZKRequestSender::SetProcessor(nullptr);
    ZKLoginServices::SetLogin(nullptr);
    w.notices.reset();
    w.restart.reset();
    w.processor.reset();
    ReleaseBackend();
    w.receiver.reset();
    w.states.reset();
    ZKContentsRules::SetContext({});
    ReleaseDevicePrefs();
}

void CreatePlayerLogic()
{
    Wiring& w = Wired();
    ZKLocalDataManager* data = ZKSingleton<ZKLocalDataManager>::Instance();
    if (!data || w.registry)
        return;
    static const ZKItemCategory noItems;
    const ZKItemCategory* items = ZKTagCategoryInstance<ZKItemCategory>::Get();
    if (engine::World* world = engine::World::Current())
    {
        ZKSNSImageStore::Settings pictures;
        pictures.DataFolder = world->GetDataFolder().GetPath();
        pictures.Version = ZKAppEnvironment::GetAppVersion();
        pictures.ShowToast = [](uint32_t id)
        { ZKPopupOpener::ShowToast(ZKTextLookup::GetText(id), 0, 0, true); };
        w.images = std::make_unique<ZKSNSImageStore>(std::move(pictures));
    }
    w.registry = std::make_unique<ZKUserDataRegistry>(
        ZKUserDataContext{w.clock, w.hearts, items ? *items : noItems, data->Account, w.images.get()});
    w.registry->SetTables(ZKUserDataTables::FromLoadedTables());
    w.registry->CreateAllModules();
    w.registry->ResetAll();
    w.query = std::make_unique<ZKLocalDataQuery>(*data, *w.registry, w.clock);
    if (w.device && !w.device->ingameLoaded)
        w.device->ingameLoaded = w.device->ingame.Init();
    static const bool added = []
    {
        ZKBootLoadProcess::AddFrameService("UserData",
                                           []
                                           {
                                               if (Wired().registry)
                                                   Wired().registry->UpdateAll();
                                           });
        return true;
    }();
    (void)added;
}

void ReleasePlayerLogic()
{
    Wiring& w = Wired();
    w.query.reset();
    if (w.device && w.device->ingameLoaded)
    {
        w.device->ingame.SaveAndClear();
        w.device->ingameLoaded = false;
    }
    if (w.registry)
        w.registry->ReleaseAll();
    w.registry.reset();
    w.images.reset();
}

// A restart through the intro may bring another save: nothing left open
// answers for the old one, and no rank list read for it lands after.
void ResetForIntro()
{
    if (ZKPopupManager* popups = ZKPopupManager::Instance())
        popups->CloseAllPopups();
    Wiring& w = Wired();
    ++w.backendGeneration;
    StopRankManagers();
    // The account signing in next has its rank found anew.
    SideModes().mergeMatch.SetMyCurrentRank(0);
    SideModes().pvp.SetMyCurrentRank(0);
}
} // namespace

void ZKGameRequestBoot::Update()
{
    Wiring& w = Wired();
    // In a stage or a card game the scene shows them, when its play may pause.
    const ZKSceneType scene = Scenes() ? Scenes()->CurrentSceneType() : ZKSceneType::None;
    const bool inStage = scene == ZKSceneType::InGame || scene == ZKSceneType::InGameTripeaks;
    if (w.notices)
    {
        w.notices->CheckSaveError();
        if (!inStage)
            w.notices->ShowDiskFullError();
    }
    if (w.restart)
        w.restart->Update();
    if (w.sync && !inStage)
        w.sync->ShowPendingSyncChoice();
    if (w.webTime)
        w.webTime->Update();
    if (w.absence)
        w.absence->Update();
    TurnSeasons();
}

void ZKGameRequestBoot::RestartToIntro()
{
    if (Wired().restart)
        Wired().restart->RestartToIntro();
}

void ZKGameRequestBoot::ShowDiskFullError()
{
    if (Wired().notices)
        Wired().notices->ShowDiskFullError();
}

ZKUserAccountInfo* ZKGameRequestBoot::AccountInfo()
{
    return Module<ZKUserAccountInfo>()();
}

bool ZKGameRequestBoot::IsUIIdle()
{
    const ZKInputLocker* locker = ZKInputLocker::Instance();
    const ZKPopupManager* popups = ZKPopupManager::Instance();
    return !(locker && locker->IsLocking()) && !ZKUIGlobalError::IsActive() &&
           !(popups && popups->GetOpenPopupCount() > 0);
}

void ZKGameRequestBoot::SetBackendAddress(std::string address)
{
    Wired().backendAddress = std::move(address);
}

bool ZKGameRequestBoot::IsQuitRequested()
{
    return Wired().quitRequested;
}

void ZKGameRequestBoot::RequestQuit()
{
    Wired().quitRequested = true;
}

ZKUserAuthServerSync* ZKGameRequestBoot::Sync()
{
    return Wired().sync.get();
}

bool ZKGameRequestBoot::IsRemoteBackend()
{
    return Wired().sync && !Wired().timeAddress.empty();
}

bool ZKGameRequestBoot::IsLongTimeNoSee()
{
    return Wired().absence && Wired().absence->GetIsLongTimeNoSee();
}

void ZKGameRequestBoot::ResetLongTimeNoSee()
{
    if (Wired().absence)
        Wired().absence->ResetLongTimeNoSee();
}

bool ZKGameRequestBoot::IsSignedIn()
{
    return Wired().sync && Wired().sync->IsSignedIn();
}

ZKUserAuthBackend* ZKGameRequestBoot::Backend()
{
    return Wired().proxy.Backend();
}

void ZKGameRequestBoot::SendRankScore(const std::string& board, int32_t season, int64_t score,
                                      const ZKBackendRankLook& look)
{
    Wiring& w = Wired();
    if (!IsSignedIn() || !w.proxy.Backend())
        return;
    // A name past the backend's bounds is cut rather than losing the line.
    ZKBackendRankLook shown = look;
    shown.Name = ZKBackendStore::ShownRankName(look.Name);
    shown.Best = std::clamp(shown.Best, 0, ZKBackendStore::MaxRankBest);
    // A region the board cannot hold is left out rather than losing the line.
    ZKBackendRankLook region;
    region.Region = shown.Region;
    if (!ZKBackendStore::IsRankLook(region))
        shown.Region.clear();
    shown.Wins = std::clamp(shown.Wins, 0, ZKBackendStore::MaxRankGames);
    shown.Losses = std::clamp(shown.Losses, 0, ZKBackendStore::MaxRankGames);
    ZKBackendBridge& bridge = BridgeOnTheRunningBackend();
    if (board == "pvp")
        bridge.SetPvpRankValue(season, score, shown);
    else
        bridge.SetMergeMatchRankValue(season, score, shown);
}

void ZKGameRequestBoot::SetRankScoreSenders(MergeMatchRankScoreSender mergeMatch, PvpRankScoreSender pvp)
{
    SideModes().mergeMatch.SendScore = std::move(mergeMatch);
    SideModes().pvp.SendScore = std::move(pvp);
}

void ZKGameRequestBoot::ForgetMergeMatchOwnRank()
{
    SideModes().mergeMatch.SetMyCurrentRank(0);
}

void ZKGameRequestBoot::ForgetPvpOwnRank()
{
    SideModes().pvp.SetMyCurrentRank(0);
}

void ZKGameRequestBoot::RefreshRankLists()
{
    TurnSeasons();
}

bool ZKGameRequestBoot::IsMergeMatchListReading()
{
    const ZKMergeMatchContentsManager* mm = ZKMergeMatchContentsManager::Instance();
    return mm && mm->IsSyncing();
}

bool ZKGameRequestBoot::IsPvpListReading()
{
    const ZKPvpContentsManager* pvp = ZKPvpContentsManager::Instance();
    return pvp && pvp->IsSyncing();
}

int32_t ZKGameRequestBoot::MergeMatchOwnRank()
{
    return SideModes().mergeMatch.MyCurrentRank();
}

int32_t ZKGameRequestBoot::PvpOwnRank()
{
    return SideModes().pvp.MyCurrentRank();
}

void ZKGameRequestBoot::Register()
{
    ZKBootServices::Register(ZKBootStep::ContentsManagers, {&CreateContents, &ReleaseContents});
    ZKBootServices::Register(ZKBootStep::PlayerLogic, {&CreatePlayerLogic, &ReleasePlayerLogic});
    ZKGameGoodsBar::Register();
    ZKLoginServices::IntroHooks hooks;
    hooks.SetUp = &ResetForIntro;
    hooks.LoginStarted = [] { ZKUIGoodsInfo::ReActive(); };
    // The device clock's sign of a long absence: the previous login's time.
    hooks.SaveLoaded = []
    {
        const ZKLocalDataManager* data = ZKSingleton<ZKLocalDataManager>::Instance();
        if (Wired().absence && data)
            Wired().absence->SetLastLoginTime(data->Account.OnlyClientData.LastLoginGlobalUtcNowTimeSec);
    };
    hooks.CanResumeMergeMatch = []
    {
        const ZKIUnbiasedClock* clock = ZKContentsRules::Context().Unbiased;
        return clock && clock->IsAvailable() && ZKContentsRules::GetMergeMatchResumeRemainSec() >= 1;
    };
    ZKLoginServices::SetIntroHooks(std::move(hooks));
    ZKLastStageStore::SetSource(&IngameLocalData);
    ZKIngameSceneParts::Factories& parts = ZKIngameSceneParts::Get();
    ZKGameQuestBook::Register();
    parts.SetPlayPlace = [](ZKPlayPlace place, int32_t level)
    {
        if (ZKUserAccountInfo* account = Module<ZKUserAccountInfo>()())
            account->SetPlayPlace(place, level);
    };
    parts.DirectLock = [](std::string_view key, bool lock)
    {
        if (ZKInputLocker* locker = ZKInputLocker::Instance())
            lock ? locker->DirectLock(key) : locker->DirectUnLock(key);
    };
    // The season picks the level: the seasons walk through the Merge Match fields.
    parts.MergeMatchLevel = []
    {
        const int32_t count = ZKGameConstants::Table.MaxMergeMatchFieldLevel;
        const int32_t season =
            ZKSeasonCalendar::MergeMatchSeasonNumber(ZKContentsRules::Account().MergeMatchData.SeasonStartTimeSec);
        return count > 0 ? season % count + 1 : 0;
    };
    parts.ShowSaveNotices = []
    {
        if (Wired().notices)
            Wired().notices->ShowDiskFullError();
        if (Wired().sync)
            Wired().sync->ShowPendingSyncChoice();
    };
}

ZKIngameLocalData* ZKGameRequestBoot::IngameLocalData()
{
    DevicePrefs* device = Wired().device.get();
    return device && device->ingameLoaded ? &device->ingame : nullptr;
}

ZKOptionSystem* ZKGameRequestBoot::Options()
{
    return Wired().device ? &Wired().device->options : nullptr;
}

const ZKLocalDataQuery* ZKGameRequestBoot::Query()
{
    return Wired().query.get();
}

ZKUserDataRegistry* ZKGameRequestBoot::Registry()
{
    return Wired().registry.get();
}

ZKPrefKeys* ZKGameRequestBoot::PrefKeys()
{
    return Wired().device ? &Wired().device->keys : nullptr;
}

const ZKIUnbiasedClock* ZKGameRequestBoot::GameClock()
{
    return Wired().webTime.get();
}

void ZKGameRequestBoot::SetGameClockFetcher(ZKUnbiasedTime::Fetcher fetcher)
{
    Wired().timeFetcher = std::move(fetcher);
}

const ZKPendingRewardEntry* ZKGameRequestBoot::PendingReward()
{
    return PendingRewardEntry();
}

ZKPendingRewardEntry* ZKGameRequestBoot::PendingRewardEntry()
{
    return Wired().states ? Wired().states->PendingReward() : nullptr;
}

void ZKGameRequestBoot::QuitGame()
{
    if (engine::Preferences* prefs = Preferences(); prefs && prefs->IsDirty())
        if (const engine::Status saved = prefs->Save(); !saved.ok())
            engine::Log::Warning("Quit: the preferences were not written: " + saved.error().ToString());
    engine::Log::Info("Quit: the player left from the lobby");
    Wired().quitRequested = true;
}

ZKGameRequestBoot::ClearPiggyBank ZKGameRequestBoot::TakeClearPiggyBank()
{
    return std::exchange(Wired().lastPiggy, {});
}
