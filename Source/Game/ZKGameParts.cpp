/*
 * Joins the game's modules in one call by handing each the functions it will call later, many of
 * them ZKGameRequestBoot's own, passed by address. The small lambdas cover what has no ready
 * function: they look up the sync, the registry and its modules at call time and answer false or
 * null while those are absent. The wiring can therefore be done before a player's data exists.
 */
#include "ZKGameParts.h"

#include "ZKAlbumBoot.h"
#include "ZKBootLoadProcess.h"
#include "ZKCharacterBoot.h"
#include "ZKGameHud.h"
#include "ZKGamePlatform.h"
#include "ZKGamePopups.h"
#include "ZKGameRequestBoot.h"
#include "ZKGameScreen.h"
#include "ZKGameSettings.h"
#include "ZKInAppPurchase.h"
#include "ZKIngameEffectScene.h"
#include "ZKIngameViewPorts.h"
#include "ZKInventoryState.h"
#include "ZKLobbyBoot.h"
#include "ZKLobbyServices.h"
#include "ZKNetReachability.h"
#include "ZKPlayerTutorialManager.h"
#include "ZKPopupOpener.h"
#include "ZKTriPeaksSceneBoot.h"
#include "ZKTutorialBoot.h"
#include "ZKUIBootSteps.h"
#include "ZKUserAuthServerSync.h"
#include "ZKUserDataRegistry.h"
#if defined(ZK_DEBUG_TOOLS)
#include "ZKDebugBoot.h"
#endif

void ZKGameParts::Register()
{
    ZKGameScreen::RegisterSceneParts();
    ZKBootLoadProcess::RegisterBuiltInSteps();
    ZKUIBootSteps::Register();
    ZKGameHud::Register();
    ZKIngameEffectScene::Register();
    ZKIngameViewPorts::Register();
    // Starts the platform part's own state afresh on each call, but adds its per-frame service to
    // ZKBootLoadProcess only once per process.
    ZKGamePlatform::Register();
    ZKGameSettings::Register();
    // Both functions are kept and called when a result popup opens, so the popup shows the reward
    // and piggy bank of that moment, not of registration.
    ZKGamePopups::Register(&ZKGameRequestBoot::PendingReward, &ZKGameRequestBoot::TakeClearPiggyBank);
    ZKCharacterBoot::Register();
    // The field is the lobby.
    ZKLobbyBoot::Register({&ZKGameRequestBoot::PendingRewardEntry, &ZKGameRequestBoot::IsUIIdle,
                           &ZKGameRequestBoot::Query, &ZKGameRequestBoot::PrefKeys,
                           &ZKGameRequestBoot::IsSignedIn, &ZKGameRequestBoot::Registry,
                           &ZKShopPurchaseLogic::IsStoreReady, &ZKNetReachability::IsInternetReachable,
                           []
                           {
                               // No sync yet reads as not signed in with Apple, the same answer as
                               // any other provider.
                               const ZKUserAuthServerSync* sync = ZKGameRequestBoot::Sync();
                               return sync && sync->GetAuthType() == ZKAuthProviderKind::Apple;
                           },
                           &ZKGameRequestBoot::IsLongTimeNoSee, &ZKGameRequestBoot::ResetLongTimeNoSee});
    ZKPopupOpener::QuitApplication = &ZKGameRequestBoot::QuitGame;
    // The mode tabs' refresh runs on the game clock with the seasons.
    ZKLobbyBoot::SetModeRefresh({&ZKGameRequestBoot::RefreshRankLists, &ZKGameRequestBoot::IsMergeMatchListReading,
                                 &ZKGameRequestBoot::IsPvpListReading, &ZKGameRequestBoot::MergeMatchOwnRank,
                                 &ZKGameRequestBoot::ForgetMergeMatchOwnRank, &ZKGameRequestBoot::PvpOwnRank,
                                 &ZKGameRequestBoot::ForgetPvpOwnRank, &ZKGameRequestBoot::IsUIIdle});
    ZKAlbumBoot::Register({&ZKGameRequestBoot::Query, &ZKGameRequestBoot::Registry});
    ZKTutorialBoot::Register(
        []() -> ZKPlayerTutorialManager*
        {
            // Fetched on each call rather than captured, since a pointer taken here could be null
            // or outlive its registry.
            const ZKUserDataRegistry* registry = ZKGameRequestBoot::Registry();
            return registry ? registry->GetModuleByType<ZKPlayerTutorialManager>() : nullptr;
        });
    // The card game's scene, entered from the lobby's TriPeaks tab.
    ZKTriPeaksSceneBoot::Register(
        []() -> ZKInventoryState*
        {
            // A null answer means there is no registry, or no inventory module in it, so the
            // caller must expect null.
            ZKUserDataRegistry* registry = ZKGameRequestBoot::Registry();
            return registry ? registry->GetModuleByType<ZKInventoryState>() : nullptr;
        });
#if defined(ZK_DEBUG_TOOLS)
    // A developer build's console, over whatever scene runs.
    ZKDebugBoot::Register();
#endif
}
