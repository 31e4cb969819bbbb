/*
 * Feeds the popups with game data and opens the ones the field and the play ask for. Register
 * keeps the two reward callbacks, fills the ZKPopupServices table, then hooks the stage picker and
 * the play's popup factories. The services are lambdas that read at call time; those that read the
 * save fall back to zero, false, empty or null without an account. A picked stage opens the entry
 * popup, its play button sends the entry request, and only a successful answer enters the stage.
 * When the play ends, the factories open a result popup and pass the player's choice back through
 * callbacks.
 */
#include "ZKGamePopups.h"

#include "ZKAppContext.h"
#include "ZKAICategory.h"
#include "ZKGamePropertyData.h"
#include "ZKSkillCategory.h"
#include "engine/ui/UIDraw.h"
#include "ZKAtlasLibrary.h"
#include "ZKCharacterBoot.h"
#include "ZKGameDataQuery.h"
#include "ZKGameRequestBoot.h"
#include "ZKGameSocialServices.h"
#include "ZKLocalDataQuery.h"
#include "ZKOptionSystem.h"
#include "ZKPlatformSwitches.h"
#include "ZKRewardData.h"
#include "ZKSNSState.h"
#include "ZKStoreReview.h"
#include "ZKTimeUtil.h"
#include "ZKContentsCommonData.h"
#include "ZKContentsRules.h"
#include "ZKContentsStates.h"
#include "ZKContentsTables.h"
#include "ZKDailyRewardData.h"
#include "ZKFieldData.h"
#include "ZKFieldSceneFramework.h"
#include "ZKGameConstants.h"
#include "ZKIngameSceneParts.h"
#include "ZKItemData.h"
#include "ZKLobbyBoot.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKUIGoodsInfo.h"
#include "ZKPopupPvpResult.h"
#include "ZKPopupRequest.h"
#include "ZKPopupServices.h"
#include "ZKPopupTemplates.h"
#include "ZKPopup_ConsumeItemExplain.h"
#include "ZKPopup_PvpWeaponList.h"
#include "ZKPopup_IngameClearNew.h"
#include "ZKPopup_IngameFailed.h"
#include "ZKPopupPuzzleContentsFailed.h"
#include "ZKRewardLogic.h"
#include "ZKRequestSender.h"
#include "ZKSceneFrameworkManager.h"
#include "ZKShopData.h"
#include "ZKSingleton.h"
#include "ZKStageCategory.h"
#include "ZKStageData.h"
#include "ZKStageRecords.h"
#include "ZKTagCategoryInstance.h"
#include "ZKUICharacterRenderBlur.h"
#include "ZKUserDataRegistry.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace
{
// Set by Register and possibly empty, so users test the function first and then the pointer it
// returns.
std::function<const ZKPendingRewardEntry*()> s_pending;
std::function<ZKGameRequestBoot::ClearPiggyBank()> s_piggyBank;

// Null while the common table is absent, so callers test the result before reading a field and
// choose their own fallback.
const ZKContentsCommonCategory* Common()
{
    return ZKTagCategoryInstance<ZKContentsCommonCategory>::Get();
}

// ZKContentsRules::Account() is used as a reference and leaves no null to test, so this check has
// to come before it.
bool HasAccount()
{
    return ZKContentsRules::Context().Account != nullptr;
}

// The event shop's unlimited-heart items, priced and timed. The time is read
// from the reward with fixed draws, so showing it moves no random sequence.
std::vector<ZKHeartOffer> InfiniteHeartOffers()
{
    std::vector<ZKHeartOffer> offers;
    const ZKShopCategory* shops = ZKTagCategoryInstance<ZKShopCategory>::Get();
    const ZKShopData* shop = shops ? shops->GetByID(ZKGameConstants::Table.EventShopUID) : nullptr;
    if (!shop)
        return offers;
    const ZKRewardLogic::Tables tables{ZKContentsTables::Drops(), ZKContentsTables::Items(), &ZKGameConstants::Table};
    for (uint32_t uid : ZKGameConstants::Table.EventShopItemUIDs)
    {
        // A listed item the shop does not hold is skipped, so the offers can be fewer than the
        // listed UIDs. Match an offer by its own UID, not by its position.
        const ZKShopItemData* row = shop->GetShopItemDataByID(uid);
        if (!row)
            continue;
        // Seconds starts at 0 and stays 0 when the reward turns out not to be a timed event item;
        // the offer is still listed with its price.
        ZKHeartOffer offer{row->UID, row->BuyPriceAmount, 0};
        const ZKRewardSummaryPtr reward = ZKRewardLogic::RollRewardDrop(tables, row->RewardID, [] { return 0.0f; });
        if (reward && reward->ItemList && !reward->ItemList->empty() && tables.Items)
        {
            // Only the reward's first item is looked at, so a timed item further down the list
            // would not set the time.
            const auto* item = tables.Items->Datas.Find(reward->ItemList->front().ItemUID);
            if (const auto* timed = item ? dynamic_cast<const ZKItemData_Event*>(item->get()) : nullptr)
                offer.Seconds = timed->Value01;
        }
        offers.push_back(offer);
    }
    return offers;
}

// The compensation's amount of one money kind: the first entry of each of
// its drop's groups is what the claim grants.
std::optional<int32_t> CompensationCount(ZKMoneyType type)
{
    // A missing table gives no value rather than 0, so the caller can tell an unknown amount from
    // a real zero.
    const ZKContentsCommonCategory* common = Common();
    const ZKItemCategory* items = ZKContentsTables::Items();
    if (!common || !items)
        return std::nullopt;
    for (const ZKRewardDropAssignItem* entry : ZKGameDataQuery::GetFirstAssignItems(common->CollectionErrorRewardID))
    {
        const auto* item = entry ? items->Datas.Find(entry->ItemRefUID) : nullptr;
        const auto* money = item ? dynamic_cast<const ZKItemData_Money*>(item->get()) : nullptr;
        // The first entry of the asked kind wins and later ones are not added to it. With entries
        // of 100 gold and 2 advert tickets, asking for AdsSkipTicket passes over the gold and
        // returns 2.
        if (money && money->MoneyType == type)
            return entry->MinCount;
    }
    return std::nullopt;
}

std::optional<ZKFeedPost> FindFeedPost(int64_t uid)
{
    ZKUserDataRegistry* registry = ZKGameRequestBoot::Registry();
    const ZKSNSState* feed = registry ? registry->GetModuleByType<ZKSNSState>() : nullptr;
    const ZKSNSFeedItem* item = feed ? feed->FindItemByID(uid) : nullptr;
    // No registry, no feed module and an unknown post all end here as the same empty answer.
    if (!item)
        return std::nullopt;
    ZKFeedPost post;
    post.IsPvpReward = item->Type == ZKSNSPostType::PvpReward;
    post.AtlasName = item->IconAtlas;
    post.SpriteName = item->IconSprite;
    const ZKLocalDataQuery* query = ZKGameRequestBoot::Query();
    // Without a query the post is still returned, only with an empty date.
    post.CreatedTimeText = query ? query->FormatDate(item->CreatedUtcSec, false) : std::string();
    post.ContentsText0 = item->ImageText1;
    post.ContentsText1 = item->ImageText2;
    post.ContentsText2 = item->GetPvpRewardValueText();
    return post;
}

// Declared ahead because the mission list below needs it, while its body stands at the end of this
// namespace.
const ZKStageData* StageOfLevel(int32_t level);

// A main level's missions as its play starts them: each target is the
// mission's count and its addition.
std::vector<ZKMissionTarget> StageMissionsOfLevel(int32_t level)
{
    std::vector<ZKMissionTarget> targets;
    if (const ZKStageData* stage = StageOfLevel(level))
        for (const auto& m : stage->MissionDataList)
            if (m)
            {
                // The target is built in place in the list and filled through this reference,
                // which must not be kept past the next emplace_back.
                ZKMissionTarget& target = targets.emplace_back();
                // A mission with Count 20 and AddCount 5 becomes a target of 25. Null missions are
                // left out, so the list holds only real targets.
                target.Init(m->Count + m->AddCount, m->BlockType, m->BlockTypeExt, m->BlockPropType,
                            m->BlockPropTypeExt, m->CellType, m->IsAnimal, false);
            }
    return targets;
}

// Each entry is a function and not a stored value, so a popup reads the present state whenever it
// asks, and the table can be filled before an account is there.
void FillServices()
{
    ZKPopupServices& s = ZKPopupServices::Get();
    s.BoostItemUIDs = [] { return ZKGameConstants::Table.BoostItemUIDs; };
    s.OwnedCount = [](uint32_t uid)
    {
        // BoosterCount answers with a pointer that can be null; that case and a missing account
        // both read as owning none.
        const int32_t* count = HasAccount() ? ZKContentsTables::BoosterCount(ZKContentsRules::Account().UserData, uid)
                                            : nullptr;
        return count ? *count : 0;
    };
    s.FindItem = [](uint32_t uid) -> const ZKItemData*
    {
        const ZKItemCategory* items = ZKTagCategoryInstance<ZKItemCategory>::Get();
        // Find gives a pointer to the table's holder, not to the item, so the holder is tested and
        // then unwrapped. The item stays the table's own.
        const auto* item = items ? items->Datas.Find(uid) : nullptr;
        return item ? item->get() : nullptr;
    };
    s.BestClearLevel = [] { return HasAccount() ? ZKContentsRules::Account().UserData.BestClearStageLevel : 0; };
    s.BoostStartLevel = [] { return Common() ? Common()->UseBoostStartLevel : 0; };
    s.Gold = [] { return HasAccount() ? ZKContentsRules::Account().UserData.Gold : 0; };
    s.Chocolate = [] { return HasAccount() ? ZKContentsRules::Account().UserData.Chocolate : 0; };
    s.Watermelone = [] { return HasAccount() ? ZKContentsRules::Account().UserData.Watermelone : 0; };
    s.FindShopItem = [](uint32_t link) -> const ZKShopItemData*
    {
        const ZKShopCategory* shops = ZKTagCategoryInstance<ZKShopCategory>::Get();
        return shops ? shops->GetShopItemDataByItemUID(link) : nullptr;
    };
    s.FindShop = [](int32_t type) -> const ZKShopData*
    {
        const ZKShopCategory* shops = ZKTagCategoryInstance<ZKShopCategory>::Get();
        return shops ? shops->GetByShopType(static_cast<ZKShopType>(type)) : nullptr;
    };
    s.Hearts = [] { return HasAccount() ? ZKContentsRules::GetHeartCount() : 0; };
    s.IsHeartFreeTime = [] { return HasAccount() && ZKContentsRules::IsHeartFreeTime(); };
    s.ContinueTickets = [] { return HasAccount() ? ZKContentsRules::Account().UserData.ContinueTicket : 0; };
    s.HeartRefillCost = [] { return Common() ? Common()->SteminaImmediateBuyCost : 0; };
    s.AdsHearts = [] { return HasAccount() ? ZKContentsRules::GetAdsHeartCount() : 0; };
    s.AdsHeartWaitSec = []() -> int64_t
    {
        const int64_t interval = ZKContentsRules::GetAdsHeartFillIntervalSec();
        // An interval of zero or less is turned away here because it is the divisor below.
        if (!HasAccount() || interval <= 0)
            return 0;
        // Can be negative when the device's clock reads earlier than the saved time.
        const int64_t since =
            ZKContentsRules::UnixNow() - ZKContentsRules::Account().OnlyClientData.RewardAdsHeartModifyTimeSec;
        // Seconds to the next whole interval, kept between 1 and the interval even for a negative
        // difference. With an interval of 600, 1450 seconds passed leave 250 into the current one,
        // so the wait is 350. A difference of -100 wraps to 500 and gives 100, and exactly 1200
        // gives a full 600, not 0.
        return interval - ((since % interval) + interval) % interval;
    };
    s.HeartsPerAdvert = [] { return Common() ? Common()->RewardAdsStaminaRewardCount : 0; };
    s.AdsSkipTickets = [] { return HasAccount() ? ZKContentsRules::GetAdsSkipTicketCount() : 0; };
    s.InfiniteHeartOffers = [] { return InfiniteHeartOffers(); };
    s.CompensationGold = [] { return CompensationCount(ZKMoneyType::Gold); };
    s.CompensationAdsSkip = [] { return CompensationCount(ZKMoneyType::AdsSkipTicket); };
    s.MusicPlay = []
    {
        ZKMusicPlayState music;
        // Without an account the popup gets the state as it is default-built, and none of the
        // music rules are called.
        if (!HasAccount())
            return music;
        music.ElapsedSec = ZKContentsRules::GetMusicPlayTimeSec();
        music.MaxSec = ZKContentsRules::GetMusicPlayMaxTimeSec();
        music.RewardCount = ZKContentsRules::GetMusicPlayRewardCount();
        music.CollectionBonus = ZKContentsRules::GetCollectionEffects().MusicRewardUpPercent;
        return music;
    };
    s.ReviewOption = []
    {
        const ZKOptionSystem* options = ZKGameRequestBoot::Options();
        return options ? options->GetAppEvaluateOption() : ZKAppEvaluateOptionData{};
    };
    // With no option system the new choice is dropped silently, and ReviewOption goes on answering
    // the default data.
    s.SetReviewOption = [](const ZKAppEvaluateOptionData& option)
    {
        if (ZKOptionSystem* options = ZKGameRequestBoot::Options())
            options->SetAppEvaluateOption(option);
    };
    s.UtcNowTicks = [] { return ZKTimeUtil::GetUtcNow().Ticks(); };
    // No platform review service on this machine: the request is logged.
    s.RequestStoreReview = [] { ZKStoreReview::RequestStoreReview(nullptr, ZKPlatformSwitches::Get().StorePageAddress); };
    s.FindFeedPost = &FindFeedPost;
    s.PictureSize = [](const std::string& atlas, const std::string& sprite)
        -> std::optional<std::pair<float, float>>
    {
        // Filled by FindSprite and read only when that succeeds; a missing library or sprite gives
        // no value instead of a zero size.
        engine::ui::SpriteFrame frame;
        ZKAtlasLibrary* library = ZKAtlasLibrary::Shared();
        if (!library || !library->FindSprite(atlas, sprite, frame))
            return std::nullopt;
        return std::pair{frame.size.x, frame.size.y};
    };
    s.StageMissions = [](int32_t level) { return StageMissionsOfLevel(level); };
    s.SummerEventType = [] { return HasAccount() ? ZKContentsRules::GetSummerEventType() : 0; };
    // The remaining time is asked for only while the event is active, so 0 stands for no event as
    // well as for no account.
    s.SummerEventRemainSec = []() -> int64_t
    { return HasAccount() && ZKContentsRules::IsSummerEventActive() ? ZKContentsRules::GetSummerEventRemainSec() : 0; };
    // The star chest and the reward calendars read the player's data as the lobby does.
    s.Query = [] { return HasAccount() ? ZKGameRequestBoot::Query() : nullptr; };
    // A weapon card's free charge: the save's count and the inventory's copy.
    // The boot's queries are its own, not const; only the accessor is.
    ZKPopup_PvpWeaponList::Hooks().AddFreeWeaponCharge = [](uint32_t weaponId)
    {
        auto* query = HasAccount() ? const_cast<ZKLocalDataQuery*>(ZKGameRequestBoot::Query()) : nullptr;
        return query && query->GrantFreeWeapon(weaponId);
    };
    s.DailyRewards = [] { return ZKTagCategoryInstance<ZKDailyRewardCategory>::Get(); };
    // The consume item explanation's flags and its demonstration's tables.
    s.IngameLocalData = [] { return ZKGameRequestBoot::IngameLocalData(); };
    s.SkillExplain = []
    {
        ZKSkillExplainContext::Services play;
        // The stage table is looked up at each call of FindStage, while the four pointers below
        // are taken when the bundle is built. They are not owned by it and can be null if their
        // table is absent.
        play.FindStage = [](uint32_t uid) -> const ZKStageData*
        {
            ZKStageCategory* stages = ZKTagCategoryInstance<ZKStageCategory>::Get();
            return stages ? stages->GetStageByUID(uid) : nullptr;
        };
        play.Skills = ZKTagCategoryInstance<ZKSkillCategory>::Get();
        play.Items = ZKTagCategoryInstance<ZKItemCategory>::Get();
        play.Properties = ZKSingleton<ZKGamePropertyData>::Instance();
        play.AITable = ZKTagCategoryInstance<ZKAICategory>::Get();
        return play;
    };
}

// The numbered main level a stage of the field's list plays; 0 for one
// outside the normal levels (PvP and test stages start at once).
int32_t NormalLevelOf(uint32_t stageUid)
{
    // The reverse of StageOfLevel: it walks the normal list for the field that plays this stage.
    // If two fields share a stage, the first with a level above 0 gives the number.
    const ZKFieldCategory* fields = ZKTagCategoryInstance<ZKFieldCategory>::Get();
    if (const ZKFieldCategory::FieldList* list = fields ? fields->GetNormalFieldList(0) : nullptr)
        for (const auto& field : *list)
            if (field && field->StageMapUID == stageUid && field->Level > 0)
                return field->Level;
    return 0;
}

// The cast gives null when the running scene is not the field, so callers must test the result
// even when a scene manager exists.
ZKFieldSceneFramework* CurrentField()
{
    const auto* manager = ZKSingleton<ZKSceneFrameworkManager>::Instance();
    return manager ? dynamic_cast<ZKFieldSceneFramework*>(manager->CurrentFramework()) : nullptr;
}

// Play sends the entry, which spends the heart and the boosters; only an
// answered entry changes the scene.
void SendEntry(uint32_t stageUid, int32_t level, const std::vector<uint32_t>& boosts, uint32_t freeBoost)
{
    // The answer comes through a callback, so the stage and boosters are captured by value; a
    // reference to the popup's list could be gone by then.
    ZKRequestSender::EnterNormalStageLevel(
        level, true, false, ZKAppContext::Get().OpenEveryStage, boosts, freeBoost,
        ZKPopupRequest::Locked([stageUid, boosts](const ZKRequestRecordPtr& answer)
        {
            // A null answer takes the same way as a refused one, and ShowEntryRefusal receives it
            // as it is.
            if (answer && answer->IsSuccess)
            {
                // The field is looked up again at the answer and not kept from the tap, since the
                // scene may have changed in between. If it is no longer the field, nothing is
                // entered.
                if (ZKFieldSceneFramework* field = CurrentField())
                    field->EnterStage(stageUid, true, boosts);
                return;
            }
            ZKLobbyBoot::ShowEntryRefusal(answer);
        }));
}

void PickStage(ZKFieldSceneFramework& field, uint32_t stageUid)
{
    const int32_t level = NormalLevelOf(stageUid);
    // A stage without a normal level has no entry to send, and without a request processor nothing
    // could answer one, so both start directly with no popup or request.
    if (level <= 0 || !ZKRequestSender::GetProcessor())
    {
        field.EnterStage(stageUid);
        return;
    }
    // A tap while another popup or transition holds the screen is dropped, not queued. The direct
    // start above comes first and is not held back by this.
    if (ZKPopupOpener::IsUIBusy())
        return;
    const ZKStageCategory* stages = ZKTagCategoryInstance<ZKStageCategory>::Get();
    const auto* stage = stages ? stages->Datas.Find(stageUid) : nullptr;
    // A stage missing from the table is shown as a normal one, so the entry popup can still open.
    const ZKStageType type = stage && *stage ? (*stage)->StageType : ZKStageType::Normal;
    // The two false values say that this is neither an infinite play nor a retry; RetryPopup
    // passes the play's own flag and true in the same places. The last null means that leaving the
    // popup needs no action.
    ZKPopupOpener::OpenIngameEnter(
        type, level, false, false,
        [stageUid, level](const std::vector<uint32_t>& boosts, uint32_t freeBoost)
        { SendEntry(stageUid, level, boosts, freeBoost); },
        nullptr);
}

using StagePlay = ZKIngameSceneParts::Factories::StagePlay;

void ShowClear(const StagePlay& play, std::function<void()> onClose)
{
    auto args = std::make_shared<ZKPopup_IngameClearNewArgs>();
    args->MergeMatchScore = play.MergeMatchScore;
    // Without the callback the piggy bank's fields keep the defaults of the popup's arguments.
    if (s_piggyBank)
    {
        const ZKGameRequestBoot::ClearPiggyBank piggy = s_piggyBank();
        args->AddPiggyBankGold = piggy.Added;
        args->CurrPiggyBankGold = piggy.Gold;
    }
    if (const ZKPendingRewardEntry* pending = s_pending ? s_pending() : nullptr)
    {
        // The amounts are copied into the arguments at opening, so later changes to the pending
        // entry do not reach this popup.
        args->RewardGold = pending->RewardGold;
        args->RewardStar = pending->RewardStar;
        args->RewardChoco = pending->RewardChoco;
        args->RewardWatermelone = pending->RewardWatermelone;
        args->AddGold = pending->LastGold;
        args->AddStar = pending->LastStar;
        args->AddChoco = pending->LastChoco;
    }
    const auto then = [onClose = std::move(onClose)](ZKPopupArgs&)
    {
        if (onClose)
            onClose();
    };
    // Both of the popup's answers lead to the same continuation, so the play goes on whichever way
    // it is closed.
    args->SetCallbacks(then, then);
    // If the popup cannot open, the continuation is run by hand; otherwise nothing would call
    // onClose and the play would stay at its end.
    if (!ZKPopupOpener::OpenPopup(args))
        then(*args);
}

// The stage type of a numbered main level, for its popups' look.
ZKStageType StageTypeOfLevel(int32_t level)
{
    // An unknown level reads as a normal stage, which only affects how the popup looks.
    const ZKStageData* stage = StageOfLevel(level);
    return stage ? stage->StageType : ZKStageType::Normal;
}

void ShowFail(const StagePlay& play, int32_t turns, std::function<void()> onRevive, std::function<void()> onGiveUp)
{
    auto args = std::make_shared<ZKPopup_IngameFailedArgs>();
    args->StageType = StageTypeOfLevel(play.FieldLevel);
    args->IsInfinite = play.IsInfinite;
    const ZKPopupServices& s = ZKPopupServices::Get();
    // Tests the service itself as well, since the table's entry is empty until FillServices has
    // run.
    args->ContinueTicketCount = s.ContinueTickets ? s.ContinueTickets() : 0;
    args->RevivalMoveTurn = turns;
    args->RevivalCost = Common() ? Common()->RevivalCost : 0;
    args->MissionTargets = play.Missions;
    // onRevive is moved in because it has no further use, but onGiveUp is copied since the
    // fallback below may still need it.
    args->SetCallbacks(
        [onRevive = std::move(onRevive)](ZKPopupArgs&)
        {
            if (onRevive)
                onRevive();
        },
        [onGiveUp](ZKPopupArgs&)
        {
            if (onGiveUp)
                onGiveUp();
        });
    // A popup that cannot open counts as giving up, so the failed play still ends. The open is
    // tried first, so onGiveUp is not called here when the popup shows.
    if (!ZKPopupOpener::OpenPopup(args) && onGiveUp)
        onGiveUp();
}

void ShowPvpResult(bool isWin, int64_t scoreChange, const ZKIngameSceneParts::Factories::PvpPlayer& me,
                   const ZKIngameSceneParts::Factories::PvpPlayer& other, std::function<void()> onClose)
{
    auto args = std::make_shared<ZKPopupArgs_PvpResult>();
    args->IsWin = isWin;
    args->ScoreChange = scoreChange;
    // Only the gold is taken from the pending entry; with none, the field keeps its default.
    if (const ZKPendingRewardEntry* pending = s_pending ? s_pending() : nullptr)
        args->RewardGold = pending->RewardGold;
    args->MyName = me.Name;
    args->MyPortraitID = me.PortraitID;
    args->MyWeaponID = me.WeaponID;
    args->OtherName = other.Name;
    args->OtherPortraitID = other.PortraitID;
    args->OtherWeaponID = other.WeaponID;
    ZKPopupBuild::SetActions(*args, nullptr, onClose);
    // The game leaves even when no popup can show.
    if (!ZKPopupOpener::OpenPopup(args) && onClose)
        onClose();
}

// The stage a numbered main level plays; none outside the normal levels.
const ZKStageData* StageOfLevel(int32_t level)
{
    const ZKFieldCategory* fields = ZKTagCategoryInstance<ZKFieldCategory>::Get();
    const ZKStageCategory* stages = ZKTagCategoryInstance<ZKStageCategory>::Get();
    // The list is fetched only when both tables exist, so stages can be used below without another
    // test.
    if (const ZKFieldCategory::FieldList* list = fields && stages ? fields->GetNormalFieldList(0) : nullptr)
        for (const auto& field : *list)
            if (field && field->Level == level)
                if (const auto* stage = stages->Datas.Find(field->StageMapUID); stage && *stage)
                    return stage->get();
    return nullptr;
}
} // namespace

void ZKGamePopups::Register(std::function<const ZKPendingRewardEntry*()> pendingReward,
                            std::function<ZKGameRequestBoot::ClearPiggyBank()> piggyBank)
{
    s_pending = std::move(pendingReward);
    s_piggyBank = std::move(piggyBank);
    // The templates go into the current world, so without one this step is skipped while the rest
    // is still registered.
    if (engine::World* world = engine::World::Current())
        ZKPopupTemplates::Register(world->GetTemplates());
    FillServices();
    ZKGameSocialServices::Fill();
    ZKPopupOpener::RegisterIngameOpeners();
    // Where the goods bar's "+" buttons lead.
    ZKUIGoodsInfo::SetAddActions(&ZKPopupOpener::OpenGoldShop, [] { ZKPopupOpener::OpenStaminaShort(); });
    // The popups' toast is the common notice on the characters' blur object.
    ZKPopupOpener::SetToastSink({[]
                                 {
                                     // The blur object is looked up at each call because it may
                                     // not exist yet. Until it does, no toast counts as showing
                                     // and a new one is not drawn.
                                     const ZKUICharacterRenderBlur* blur = ZKCharacterBoot::GetBlur();
                                     return blur && blur->IsShowCommonAutoHide();
                                 },
                                 [](const std::string& text, float x, float y)
                                 {
                                     if (ZKUICharacterRenderBlur* blur = ZKCharacterBoot::GetBlur())
                                         blur->ShowCommonAutoHide(text, x, y);
                                 }});
    // From here a stage picked on the field goes through PickStage, which decides between a direct
    // start and the entry popup.
    ZKFieldSceneFramework::SetStagePicker(&PickStage);
    ZKIngameSceneParts::Factories& parts = ZKIngameSceneParts::Get();
    parts.ClearPopup = &ShowClear;
    parts.FailPopup = &ShowFail;
    parts.PvpResultPopup = &ShowPvpResult;
    parts.PuzzleFailPopup = [](int32_t remainBlockCount, std::function<void()> onRetry, std::function<void()> onLeave)
    {
        // The play must end even when no popup can show.
        if (!ZKPopupPuzzleContentsFailed::Open(remainBlockCount, std::move(onRetry), onLeave) && onLeave)
            onLeave();
    };
    // Both branches hand onClosed on, so the play is told when the notice closes whether hearts
    // ran short or something else refused the retry.
    parts.RetryRefused = [](bool noHeart, std::function<void()> onClosed)
    {
        if (noHeart)
            ZKPopupOpener::OpenStaminaShort(std::move(onClosed));
        else
            ZKPopupOpener::ShowConfirmError(std::move(onClosed));
    };
    // The puzzle flag only chooses the kind of purchase; the item and the result callback are
    // passed on unchanged.
    parts.ConsumeItemShop = [](uint32_t itemUid, bool puzzle, std::function<void(bool)> onResult)
    {
        ZKPopupOpener::OpenConsumeItemShop(puzzle ? ZKShopBuyType::PuzzleConsume : ZKShopBuyType::Consume, itemUid,
                                           std::move(onResult));
    };
    parts.ConsumeItemExplain = [](uint32_t itemUid, ZKIngameLocalKind flag, std::function<void()> onUse)
    { ZKPopup_ConsumeItemExplain::Open(itemUid, flag, std::move(onUse)); };
    parts.CloseItemExplanation = [] { ZKPopupOpener::ClosePopup(ZKPopupType::ConsumeItemExplain); };
    // Opens the same entry popup as PickStage, marked as a retry. The chosen boosters go to the
    // caller's onPlay instead of SendEntry, so sending the entry is left to the play that asked.
    parts.RetryPopup =
        [](const StagePlay& play, ZKIngameSceneParts::Factories::RetryPlay onPlay, std::function<void()> onLeave)
    {
        ZKPopupOpener::OpenIngameEnter(
            StageTypeOfLevel(play.FieldLevel), play.FieldLevel, play.IsInfinite, true,
            [onPlay = std::move(onPlay)](const std::vector<uint32_t>& boosts, uint32_t freeBoost)
            {
                if (onPlay)
                    onPlay(boosts, freeBoost);
            },
            std::move(onLeave));
    };
}
