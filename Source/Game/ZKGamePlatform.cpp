#include "ZKGamePlatform.h"

#include "ZKAnalytics.h"
#include "ZKAnalyticsCatalogue.h"
#include "ZKAppEnvironment.h"
#include "ZKAppUpdateChecker.h"
#include "ZKBackendBridge.h"
#include "ZKBootLoadProcess.h"
#include "ZKContentsRules.h"
#include "ZKGameCenter.h"
#include "ZKGameRequestBoot.h"
#include "ZKGoodsState.h"
#include "ZKHudBuild.h"
#include "ZKInAppPurchase.h"
#include "ZKInventoryState.h"
#include "ZKLocalData_Account.h"
#include "ZKLoginScene.h"
#include "ZKPlatformBoot.h"
#include "ZKPlatformWindows.h"
#include "ZKPopupOpener.h"
#include "ZKPopup_GoldShop.h"
#include "ZKRequestSender.h"
#include "ZKRewardAdsLogic.h"
#include "ZKSceneFrameworkManager.h"
#include "ZKShopData.h"
#include "ZKShopRecords.h"
#include "ZKSingleton.h"
#include "ZKTagCategoryInstance.h"
#include "ZKUIFieldContents_Home.h"
#include "ZKUIGlobalError.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUIRoot.h"
#include "ZKUITextTranslation.h"
#include "ZKUserAccountInfo.h"
#include "ZKUserAuthBackend.h"
#include "ZKUserDataRegistry.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <optional>
#include <string>
#include <string_view>

namespace
{
using B = ZKHudBuild;
// The update notice's words; {0} is the store's version.
constexpr uint32_t UpdateTitleText = 900750;
constexpr uint32_t UpdateMessageText = 900751;

struct Wiring
{
    engine::Handle<engine::Object> buttons;
    const ZKUserAuthBackend* remoteLoadedFor = nullptr;
    bool storeAsked = false;
    bool updateShown = false;
    bool advertRunning = false;
    // The scene whose beginning was last seen (only compared, never used).
    const void* begunScene = nullptr;
};

Wiring& W()
{
    static Wiring w;
    return w;
}

// The BuyCashItem request pays the goods; its answer is the grant's.
void Grant(const ZKCashItemGrant& grant, std::function<void(const ZKCashItemResult&)> done)
{
    ZKRequestSender::BuyCashItem(grant.productId, grant.storeType, grant.shopId, grant.shopItemId, grant.receipt,
                                 grant.signature, grant.purchaseData,
                                 [grant, done](const ZKRequestRecordPtr& record)
                                 {
                                     if (done)
                                         done(ZKGamePlatform::GrantResultOf(grant, record.get()));
                                 });
}

// On the home's right, under the settings button, where no room decoration
// stands (the floor's sign is at the foot of the room).
void ShowButtons(bool show)
{
    Wiring& w = W();
    if (!w.buttons.Get() && show)
    {
        ZKUIRoot* ui = ZKUIRoot::Instance();
        if (!ui || !ui->FieldUIParent())
            return;
        engine::Object* row = B::Child(*ui->FieldUIParent(), "PlatformButtons", {0, 365, 0});
        const auto words = [](engine::ui::Sprite* button, uint32_t textId, std::string text)
        {
            if (engine::Object* label = button->GetObject().FindChild("Label"))
                ZKUITextTranslation::Attach(label->GetComponent<engine::ui::Label>(), textId, std::move(text));
        };
        words(B::AddTextButton(*row, "Button_AdvertGold", "UI_Button_Green", {190, 96}, {0, 52, 0},
                               "Advert: +50 gold", 28, &ZKGamePlatform::PressAdvertButton),
              900611, "Advert: +50 gold");
        words(B::AddTextButton(*row, "Button_GoldPack", "UI_Button_Blue", {190, 96}, {0, -52, 0}, "Gold pack", 28,
                               &ZKGamePlatform::PressGoldPackButton),
              900612, "Gold pack");
        w.buttons = row;
    }
    if (engine::Object* row = w.buttons.Get(); row && row->IsActiveSelf() != show)
        row->SetActive(show);
}

// The store's catalogue: the usable in-app items, as the shop's list request answers.
void InitStoreIfNeeded()
{
    if (ZKShopPurchaseLogic::IsStoreReady() || W().storeAsked)
        return;
    W().storeAsked = true;
    ZKRequestSender::GetCashShopItemList(
        [](const ZKRequestRecordPtr& record)
        {
            const auto* r = ZKRecordAs<ZKGetCashShopItemListResponse>(record);
            if (!r || !r->IsSuccess)
            {
                W().storeAsked = false;
                return;
            }
            std::vector<uint32_t> ids;
            if (r->ProductUIDList)
                ids.assign(r->ProductUIDList->begin(), r->ProductUIDList->end());
            ZKShopPurchaseLogic::BuildStoreProducts(ids);
        });
}
} // namespace

ZKCashItemResult ZKGamePlatform::GrantResultOf(const ZKCashItemGrant& grant, const ZKRequestRecord* record)
{
    ZKCashItemResult result;
    result.shopId = grant.shopId;
    result.shopItemId = grant.shopItemId;
    if (!record)
    {
        result.reason = ZKPurchaseFailReason::NetworkOffline;
        return result;
    }
    const auto* r = ZKRecordAs<ZKBuyCashItemResponse>(record);
    if (!r)
        return result; // not the grant's answer: a server fault
    result.ok = r->IsSuccess;
    result.reason = r->ErrorCode;
    if (!result.ok)
        return result;
    if (r->Reward)
        result.goldAdded = r->Reward->GoldChange;
    // A premium ticket's purchase shows its first day's reward.
    result.reward = r->PremiumTicketReward ? r->PremiumTicketReward : r->Reward;
    result.firstOnceBuy = r->IsFirstOnceBuy;
    return result;
}

unsigned ZKGamePlatform::GoldPackItem()
{
    const ZKShopCategory* shops = ZKTagCategoryInstance<ZKShopCategory>::Get();
    const ZKShopData* shop = shops ? shops->GetByShopType(ZKShopType::InApp) : nullptr;
    if (!shop)
        return 0;
    for (const auto& item : shop->ShopItemDatas)
        if (item && item->IsUseable && item->InAppShopType == ZKInAppShopType::Simple)
            return item->UID;
    return 0;
}

void ZKGamePlatform::PressAdvertButton()
{
    if (W().advertRunning)
        return;
    W().advertRunning = true;
    ZKRewardAdsLogic::ShowRewardAd(ZKRewardAdsType::LadderGame,
                                   [](bool ok)
                                   {
                                       W().advertRunning = false;
                                       if (!ok || !ZKContentsRules::Context().Account)
                                           return;
                                       ZKContentsRules::AddGold(AdvertGold, false);
                                       const auto& goods = ZKContentsRules::Context().Goods;
                                       ZKGoodsState* g = goods ? goods() : nullptr;
                                       if (g)
                                           g->AddGold(AdvertGold);
                                       if (const auto& mark = ZKContentsRules::Context().MarkAccountDirty)
                                           mark();
                                       ZKAnalyticsCatalogue::LogGoldEarn(AdvertGold, g ? g->GetGold() : 0,
                                                                         "laddergame");
                                       // Shown at once: the bar's fly-in is still to come.
                                       ZKUIGoodsInfo::SyncCurrGold();
                                       ZKPopupOpener::ShowToast("+" + std::to_string(AdvertGold) + " gold", 0, 0, true);
                                   });
}

void ZKGamePlatform::PressGoldPackButton()
{
    ZKShopPurchaseLogic::OpenGoldShop();
}

void ZKGamePlatform::Update()
{
    Wiring& w = W();
    ZKUserAuthBackend* backend = ZKGameRequestBoot::Backend();
    ZKBackendBridge& bridge = ZKBackendBridge::Get();
    bridge.SetBackend(backend);
    // The PvP and Merge Match open checks read the bridge's switches.
    ZKContentsRules::Context().Switches = &bridge;
    // One remote load per backend, once signed in.
    if (backend && backend->IsSignedIn() && w.remoteLoadedFor != backend)
    {
        w.remoteLoadedFor = backend;
        bridge.FetchRemoteConfigs(
            [](std::string_view key) -> std::optional<int64_t>
            {
                engine::World* world = engine::World::Current();
                if (!world)
                    return std::nullopt;
                // The version check is asked for unless the setting says otherwise.
                if (key == ZKBackendBridge::VersionCheckKey)
                    return world->GetPreferences().GetInt(ZKBackendBridge::VersionCheckKey, 1);
                const std::string local = ZKBackendBridge::LocalValuePrefix + std::string(key);
                if (!world->GetPreferences().HasKey(local))
                    return std::nullopt;
                return world->GetPreferences().GetInt(local, 0);
            });
    }
    const auto* scenes = ZKSingleton<ZKSceneFrameworkManager>::Instance();
    // A play or the field beginning loads the advert its buttons may ask for
    // (the card game's scene loads its own as it starts).
    if (scenes && !scenes->IsLoading() && scenes->CurrentFramework() != w.begunScene)
    {
        w.begunScene = scenes->CurrentFramework();
        const ZKSceneType type = scenes->CurrentSceneType();
        if (type == ZKSceneType::InField || type == ZKSceneType::InGame)
            ZKRewardAdsLogic::PreloadRewardAd();
    }
    const bool inField = scenes && !scenes->IsLoading() && scenes->CurrentSceneType() == ZKSceneType::InField;
    // Only over the home: in the other tabs (the decoration room above all)
    // they would cover what the player taps.
    const ZKUIFieldContents_Home* home = inField ? ZKUIFieldContents_Home::Get() : nullptr;
    ShowButtons(home && home->GetObject().IsActiveInHierarchy());
    if (!inField)
        return;
    InitStoreIfNeeded();
    // The store offers a newer version: the player is told once a run.
    if (!w.updateShown && !ZKUIGlobalError::IsActive() &&
        ZKAppUpdateChecker::Get().NeedsUpdate(ZKAppEnvironment::GetAppVersion()))
    {
        w.updateShown = true;
        std::string message =
            ZKPlatformText(UpdateMessageText, "Version {0} is in the store.\nUpdate the game to get "
                                              "the newest stages.\nOpen the store page?");
        if (const size_t at = message.find("{0}"); at != std::string::npos)
            message.replace(at, 3, ZKAppUpdateChecker::Get().GetStoreVersion());
        ZKUIGlobalError::Show(ZKPlatformText(UpdateTitleText, "New version"), message,
                              ZKUIGlobalError::ButtonType::YesNo, false,
                              [](bool open)
                              {
                                  if (open)
                                      ZKAppUpdateChecker::OpenStorePage();
                              });
    }
}

void ZKGamePlatform::Register()
{
    W() = {};
    ZKPlatformBoot::SetGrant(&Grant);
    ZKPlatformBoot::SetFakeAds(&ZKPopupOpener::OpenFakeAds);
    // The advert flow's notices are the opener's fixed toasts of their texts.
    ZKPlatformBoot::SetNotice(&ZKPopupOpener::ShowFixedToastOf);
    ZKPlatformBoot::Register();
    // The game-service sign-in follows the login's answer, whatever it was.
    ZKLoginScene::SetLoginAnswered(
        [](bool loggedIn)
        {
            // The analytics records that follow belong to the account just
            // logged in, described by its first version, its map and installer.
            const ZKLocalData_Account* account = ZKContentsRules::Context().Account;
            if (loggedIn && account)
            {
                const ZKLocalUserData& user = account->UserData;
                ZKAnalytics::InitializeUser(user.UserID);
                ZKAnalytics::SetProperty("CreateVersion", user.CreateVersion);
                ZKAnalytics::SetProperty("UseMap", std::to_string(user.UseMapType));
                ZKAnalytics::SetProperty("ISN", ZKAppEnvironment::GetInstallerName());
            }
            ZKPlayGamesLogin::Login(
                [](bool ok, const std::string& message)
                {
                    if (!ok)
                        engine::Log::Info("Game service: not signed in (" + message + ")");
                });
        });
    // A purchase's result, the gold shop and its refresh are the popups'.
    ZKPopup_GoldShop::ConnectShopLogic();
    auto sources = ZKAnalyticsCatalogue::GetSources();
    sources.AuthID = []
    {
        const ZKUserAuthBackend* b = ZKGameRequestBoot::Backend();
        return b ? b->GetAuthID() : std::string();
    };
    sources.PlayPlace = []
    {
        const ZKUserAccountInfo* info = ZKGameRequestBoot::AccountInfo();
        return info ? ZKAnalyticsCatalogue::Place{ZKPlayPlaceName(info->PlayPlace), info->PlayPlaceLevel}
                    : ZKAnalyticsCatalogue::Place{};
    };
    sources.Inventory = []() -> ZKInventoryState*
    {
        ZKUserDataRegistry* registry = ZKGameRequestBoot::Registry();
        return registry ? registry->GetModuleByType<ZKInventoryState>() : nullptr;
    };
    ZKAnalyticsCatalogue::SetSources(std::move(sources));
    static const bool added = []
    {
        ZKBootLoadProcess::AddFrameService("PlatformGame", &ZKGamePlatform::Update);
        return true;
    }();
    (void)added;
}
