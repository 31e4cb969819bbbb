#include "ZKLobbyBoot.h"

#include "ZKAccountRecords.h"
#include "ZKStageRecords.h"
#include "ZKTutorialController.h"

#include "ZKAppContext.h"
#include "ZKContentsRules.h"
#include "ZKFieldData.h"
#include "ZKIngameSceneArgs.h"
#include "ZKLobbySceneFramework.h"
#include "ZKLobbyServices.h"
#include "ZKPopupOpener.h"
#include "ZKPopupRequest.h"
#include "ZKPopupText.h"
#include "ZKPopup_Setting.h"
#include "ZKRequestSender.h"
#include "ZKSceneFrameworkManager.h"
#include "ZKSingleton.h"
#include "ZKUIFieldContents_Home.h"
#include "ZKUIFieldMain.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUILoading.h"

#include "engine/Log.h"
#include "engine/World.h"

#include <memory>

namespace
{
constexpr uint32_t kQuitTitle = 510722;
constexpr uint32_t kQuitText = 901050;
std::unique_ptr<ZKLobbyGameState> s_state;

void SyncHud()
{
    ZKUIGoodsInfo::SyncCurrGold();
    ZKUIGoodsInfo::SyncCurrChoco();
    ZKUIGoodsInfo::UpdateDecoStarUIValues();
}

// Maps the lobby's popups onto the game's opener. A popup counts as opened
// only once it shows; one that shows nothing (a post the feed lacks, gold
// that just flies in) is skipped, and its close callback never runs.
class GamePopupsImpl final : public ZKILobbyPopups
{
public:
    bool Open(const ZKLobbyPopupCall& call) override
    {
        auto armed = std::make_shared<bool>(false);
        const ZKPopupOpener::Action onEnd = [armed, done = call.OnClosed]
        {
            if (*armed && done)
                done();
        };
        const auto closed = [onEnd](ZKPopupArgs&) { onEnd(); };
        // A reward's goods land in the counters once its popups have closed.
        const ZKPopupOpener::Action rewarded = [onEnd]
        {
            SyncHud();
            onEnd();
        };
        const auto shown = [armed](ZKPopupType type)
        {
            *armed = ZKPopupOpener::IsPopupShown(type);
            return *armed;
        };
        switch (call.Popup)
        {
        case ZKLobbyPopup::QuitConfirm:
            ZKPopupOpener::OpenCommonPopup(
                ZKPopupText::Get(kQuitTitle, "Notice"), ZKPopupText::Get(kQuitText, "Quit the game?"),
                ZKCommonPopupButtonType::YesNo,
                [](ZKPopupArgs&)
                {
                    if (ZKLobbyServices::Get().QuitApplication)
                        ZKLobbyServices::Get().QuitApplication();
                },
                closed);
            return shown(ZKPopupType::Common);
        case ZKLobbyPopup::DecoMovePrompt:
            ZKPopupOpener::OpenCommonPopup(ZKPopupText::Get(kQuitTitle, "Notice"),
                                           ZKPopupText::Get(676866, "Decorate the newest album?"),
                                           ZKCommonPopupButtonType::YesNo, closed, nullptr);
            return shown(ZKPopupType::Common);
        case ZKLobbyPopup::IngameEnter:
        {
            auto play = call.OnPlay;
            ZKPopupOpener::OpenIngameEnter(call.StageType, call.Value, call.Flag, false,
                                           [play](const std::vector<uint32_t>& boosts, uint32_t freeBoost)
                                           {
                                               if (play)
                                                   play(boosts, freeBoost);
                                           },
                                           nullptr);
            return ZKPopupOpener::IsPopupShown(ZKPopupType::IngameEnterNew);
        }
        case ZKLobbyPopup::GoldShop: ZKPopupOpener::OpenGoldShop(); return true;
        case ZKLobbyPopup::Setting: return ZKPopup_Setting::Open();
        case ZKLobbyPopup::SnsGetDirect:
            ZKPopupOpener::OpenSnsGetDirect(call.Value, false, onEnd);
            return shown(ZKPopupType::SNSGetDirect);
        case ZKLobbyPopup::BugFixReward:
            ZKPopupOpener::OpenBugFixReward(rewarded);
            return shown(ZKPopupType::BugFixReward);
        case ZKLobbyPopup::SummerEventOpen:
            ZKPopupOpener::OpenSummerEventOpen(onEnd);
            return shown(ZKPopupType::SummerEventOpen);
        case ZKLobbyPopup::HalloweenOpen:
            ZKPopupOpener::OpenSummerEventOpen2(onEnd);
            return shown(ZKPopupType::HalloweenOpen);
        case ZKLobbyPopup::AppEvaluateRequest:
            ZKPopupOpener::OpenAppEvaluateRequest(onEnd);
            return shown(ZKPopupType::AppEvaluateRequest);
        case ZKLobbyPopup::MusicPlayReward:
            ZKPopupOpener::OpenMusicPlayReward(rewarded);
            return shown(ZKPopupType::MusicPlayReward);
        case ZKLobbyPopup::ItemGetResult:
            ZKPopupOpener::OpenItemGetResult(call.Flag, static_cast<uint32_t>(call.Value), call.Count,
                                             [rewarded](bool) { rewarded(); });
            return shown(ZKPopupType::ItemGetResult);
        default: return false;
        }
    }
};

GamePopupsImpl s_popups;

void InitHud(int32_t gold, bool chocolatePending, bool melonsPending)
{
    ZKUIGoodsInfo* bar = ZKUIGoodsInfo::Get();
    if (!bar)
        return;
    bar->SetGoodsSource(ZKContentsRules::Context().Goods ? ZKContentsRules::Context().Goods() : nullptr);
    bar->InitGoodsInfoType(ZKGoodsInfoType::ShowGoodsAll);
    const int32_t choco = bar->GetShownChoco();
    ZKUIGoodsInfo::InitGoodsUIAll();
    bar->SetCurrGold(gold);
    // With chocolate on its way the counter keeps what it showed.
    if (chocolatePending)
        bar->SetCurrChoco(choco);
    (void)melonsPending;
    ZKUIGoodsInfo::UpdateDecoStarUIValues();
}

void FlyGoods(int32_t gold, int32_t chocolate, int32_t, std::function<void()> done)
{
    // The counters count up to the saved values.
    ZKUIGoodsInfo* bar = ZKUIGoodsInfo::Get();
    if (bar && gold > 0)
        ZKUIGoodsInfo::SyncCurrGold();
    if (bar && chocolate > 0)
        ZKUIGoodsInfo::SyncCurrChoco();
    ZKUIGoodsInfo::UpdateDecoStarUIValues();
    if (done)
        done();
}

void StartStage(int32_t level, bool infinite, std::vector<uint32_t> boosts)
{
    auto args = std::make_shared<ZKIngameSceneArgs>();
    if (!infinite)
    {
        const ZKFieldData* field = ZKContentsRules::GetNormalFieldByLevel(level);
        args->StageUID = field ? field->StageMapUID : 0;
        args->FieldLevel = level;
    }
    args->EntryPaid = true;
    args->BoostIDList = std::move(boosts);
    if (ZKUILoading* loading = ZKUILoading::Get())
        loading->SetLoadingType(ZKLoadingType::FieldToSingle);
    if (auto* manager = ZKSingleton<ZKSceneFrameworkManager>::Instance())
        manager->NextScene(ZKSceneType::InGame, args);
}
} // namespace

ZKILobbyPopups& ZKLobbyBoot::GamePopups()
{
    return s_popups;
}

void ZKLobbyBoot::ShowEntryRefusal(const ZKRequestRecordPtr& answer)
{
    const auto* refused = dynamic_cast<const ZKEnterNormalStageLevelResponse*>(answer.get());
    if (refused && refused->ErrorCode == ZKEnterNormalStageLevelResponse::Error::NotEnoughHeart)
        ZKPopupOpener::OpenStaminaShort();
    else
        ZKPopupOpener::ShowConfirmError();
}

void ZKLobbyBoot::SendEntry(int32_t level, bool infinite, const std::vector<uint32_t>& boosts, uint32_t freeBoost)
{
    const auto answered = ZKPopupRequest::Locked(
        [level, infinite, boosts](const ZKRequestRecordPtr& answer)
        {
            if (answer && answer->IsSuccess)
            {
                StartStage(level, infinite, boosts);
                return;
            }
            ShowEntryRefusal(answer);
        });
    if (infinite)
        ZKRequestSender::EnterNormalStageInfinite(false, boosts, freeBoost, answered);
    else
        ZKRequestSender::EnterNormalStageLevel(level, true, false, ZKAppContext::Get().OpenEveryStage, boosts,
                                               freeBoost, answered);
}

void ZKLobbyBoot::RegisterTemplates()
{
    if (engine::World* world = engine::World::Current())
    {
        ZKUIFieldMain::RegisterTemplate(world->GetTemplates());
        ZKUIFieldContents_Home::RegisterTemplate(world->GetTemplates());
    }
}

void ZKLobbyBoot::Register(ZKLobbyGameState::Sources sources)
{
    s_state = std::make_unique<ZKLobbyGameState>(std::move(sources));
    ZKLobbyServices& s = ZKLobbyServices::Get();
    s = ZKLobbyServices{};
    s.State = s_state.get();
    s.Popups = &s_popups;
    s.InitHud = &InitHud;
    s.FlyGoods = &FlyGoods;
    s.SyncHud = &SyncHud;
    s.HudStarsOnly = [](bool starsOnly)
    {
        if (starsOnly)
        {
            ZKUIGoodsInfo::PushCurrGoodsInfoType();
            ZKUIGoodsInfo::SetGoodsInfoType(ZKGoodsInfoType::ShowOnlyStar);
        }
        else
            ZKUIGoodsInfo::PopLastGoodsInfoType();
    };
    s.SendEntry = &ZKLobbyBoot::SendEntry;
    s.TutorialTrigger = [](int32_t trigger, int32_t value)
    {
        if (ZKTutorialController* tutorial = ZKTutorialController::Instance())
            tutorial->NotifyTrigger(static_cast<ZKTutorialStartConditionType>(trigger),
                                    value > 0 ? static_cast<uint32_t>(value) : 0u);
    };
    s.GetBalloonReward = [](std::function<void(bool, int32_t, int32_t)> done)
    {
        ZKRequestSender::GetBalloonReward(ZKPopupRequest::Locked(
            [done](const ZKRequestRecordPtr& answer)
            {
                const auto* reward = dynamic_cast<const ZKGetBalloonRewardResponse*>(answer.get());
                if (done)
                    done(reward && reward->IsSuccess, reward ? reward->Chocolate : 0, reward ? reward->Gold : 0);
            }));
    };
    s.GetPremiumTicketReward = [](std::function<void(bool)> done)
    {
        ZKRequestSender::GetPremiumTicketReward(
            [done](const ZKRequestRecordPtr& answer)
            {
                if (done)
                    done(answer && answer->IsSuccess);
            });
    };
    ZKSceneFrameworkManager::SetFieldSceneFactory(
        [] { return std::unique_ptr<ZKSceneBase>(std::make_unique<ZKLobbySceneFramework>()); });
    RegisterTemplates();
}

void ZKLobbyBoot::Unregister()
{
    ZKSceneFrameworkManager::SetFieldSceneFactory(nullptr);
    ZKLobbyServices::Reset();
    s_state.reset();
}
