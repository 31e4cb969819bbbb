#include "ZKGameRequestBoot.h"

#include "ZKAccountReceivers.h"
#include "ZKAppEnvironment.h"
#include "ZKBootLoadProcess.h"
#include "ZKBootServices.h"
#include "ZKContentsHeartRules.h"
#include "ZKContentsRequestRules.h"
#include "ZKContentsRules.h"
#include "ZKContentsStates.h"
#include "ZKDeviceClock.h"
#include "ZKInventoryState.h"
#include "ZKItemData.h"
#include "ZKLocalDataManager.h"
#include "ZKLocalRequestProcessor.h"
#include "ZKLoginHandlers.h"
#include "ZKLoginServices.h"
#include "ZKPlayerTutorialManager.h"
#include "ZKRequestLoginService.h"
#include "ZKRequestSender.h"
#include "ZKSNSState.h"
#include "ZKSingleton.h"
#include "ZKStageHandlers.h"
#include "ZKStageReceivers.h"
#include "ZKTagCategoryInstance.h"
#include "ZKUserAccountInfo.h"
#include "ZKUserDataRegistry.h"
#include "ZKUserMailBox.h"
#include "ZKUserQuestList.h"

// Shop, item and collection requests.
#include "ZKCollectionHandlers.h"
#include "ZKContentsCollectionRules.h"
#include "ZKContentsItemRewardRules.h"
#include "ZKContentsShopRules.h"
#include "ZKItemHandlers.h"
#include "ZKShopHandlers.h"
#include "ZKShopReceivers.h"
#include "ZKUserAlbumState.h"

#include "engine/Log.h"

#include <memory>

namespace
{
struct Wiring
{
    ZKContentsLoginRules login;
    ZKContentsStageRules stages;
    ZKContentsRewardGrantRules grants;
    ZKContentsHeartRules hearts;
    ZKSystemDeviceClock clock;
    std::unique_ptr<ZKRequestReceiver> receiver;
    std::unique_ptr<ZKLocalRequestProcessor> processor;
    std::unique_ptr<ZKUserDataRegistry> registry;
    std::unique_ptr<ZKContentsStateData> states;
    // Shop, item and collection requests.
    ZKContentsShopRules shop;
    ZKContentsItemRewardRules itemRewards;
    ZKContentsCollectionRules collections;
};

Wiring& Wired()
{
    static Wiring wiring;
    return wiring;
}

template <class T> std::function<T*()> Module()
{
    return [] { return Wired().registry ? Wired().registry->GetModuleByType<T>() : nullptr; };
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
    stage.Field = [](int32_t level) { return Wired().stages.NormalField(level); };
    stage.IsHeartFreeTime = [] { return ZKContentsRules::IsHeartFreeTime(); };
    ZKStageReceivers::Register(receiver, std::move(stage));

    // Shop, item and collection requests.
    ZKShopReceivers::Services shop;
    shop.Goods = Module<ZKGoodsState>();
    shop.Inventory = Module<ZKInventoryState>();
    shop.Quests = Module<ZKUserQuestList>();
    shop.Feed = Module<ZKSNSState>();
    shop.Albums = Module<ZKUserAlbumState>();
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
    ZKShopReceivers::Register(receiver, std::move(shop));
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
    ZKContentsRules::SetContext(std::move(context));

    w.states = std::make_unique<ZKContentsStateData>();
    w.receiver = std::make_unique<ZKRequestReceiver>();
    RegisterReceivers(*w.receiver);
    // No backend yet: nobody is signed in, so the sync has nothing to do.
    w.processor = std::make_unique<ZKLocalRequestProcessor>(
        ZKLocalRequestProcessor::Services{*data, *w.receiver, {}, &w.grants});
    ZKLoginHandlers::Register(*w.processor, w.login);
    ZKStageHandlers::Register(*w.processor, w.stages);
    // Shop, item and collection requests.
    ZKShopHandlers::Register(*w.processor, w.shop);
    ZKItemHandlers::Register(*w.processor, w.itemRewards);
    ZKCollectionHandlers::Register(*w.processor, w.collections);
    ZKRequestSender::SetProcessor(w.processor.get());
    ZKLoginServices::SetLogin(std::make_shared<ZKRequestLoginService>(*data));
}

void ReleaseContents()
{
    Wiring& w = Wired();
    if (ZKRequestSender::GetProcessor() == w.processor.get())
        ZKRequestSender::SetProcessor(nullptr);
    ZKLoginServices::SetLogin(nullptr);
    w.processor.reset();
    w.receiver.reset();
    w.states.reset();
    ZKContentsRules::SetContext({});
}

void CreatePlayerLogic()
{
    Wiring& w = Wired();
    ZKLocalDataManager* data = ZKSingleton<ZKLocalDataManager>::Instance();
    if (!data || w.registry)
        return;
    static const ZKItemCategory noItems;
    const ZKItemCategory* items = ZKTagCategoryInstance<ZKItemCategory>::Get();
    w.registry = std::make_unique<ZKUserDataRegistry>(
        ZKUserDataContext{w.clock, w.hearts, items ? *items : noItems, data->Account});
    w.registry->SetTables(ZKUserDataTables::FromLoadedTables());
    w.registry->CreateAllModules();
    w.registry->ResetAll();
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
    if (w.registry)
        w.registry->ReleaseAll();
    w.registry.reset();
}
} // namespace

void ZKGameRequestBoot::Register()
{
    ZKBootServices::Register(ZKBootStep::ContentsManagers, {&CreateContents, &ReleaseContents});
    ZKBootServices::Register(ZKBootStep::PlayerLogic, {&CreatePlayerLogic, &ReleasePlayerLogic});
}
