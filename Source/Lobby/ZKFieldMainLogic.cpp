/*
 * Runs one visit to the lobby from loading to leaving. Init has to come first, because
 * AddLoadSteps takes in the switcher's own steps only if the switcher already exists. The queued
 * steps create the main screen, hand it to the switcher and hook up the home's Start; OnFieldReady
 * then joins the input chain and opens the home tab. Tab changes, the back key and frame updates
 * go on to the switcher, while popups and the entry request go through ZKLobbyServices, whose
 * hooks are tested before use. Release undoes the visit and also runs from the destructor.
 */
#include "ZKFieldMainLogic.h"

#include "ZKAlbumSceneManager.h"
#include "ZKContentsStates.h"
#include "ZKEffectPool.h"
#include "ZKFieldHomeLogic.h"
#include "ZKInputHelper.h"
#include "ZKLobbyServices.h"
#include "ZKMusicPlaylist.h"
#include "ZKSceneLoadFunctionList.h"
#include "ZKUIFieldMain.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUIRoot.h"

#include "engine/Log.h"

#include <algorithm>

ZKFieldMainLogic::~ZKFieldMainLogic()
{
    Release();
}

bool ZKFieldMainLogic::Init()
{
    m_switcher = std::make_unique<ZKFieldContentsSwitcher>();
    return m_switcher->Init();
}

void ZKFieldMainLogic::AddLoadSteps(ZKSceneLoadFunctionList& list)
{
    list.Add("FieldMain",
             [this]
             {
                 ZKUIRoot* ui = ZKUIRoot::Instance();
                 // With no ZKUIRoot the screen is still asked for, with a null parent. A failed
                 // create is logged and the step still returns true; m_main then stays empty,
                 // which is why its later users test it.
                 ZKUIFieldMain* main = ZKUIFieldMain::Create(ui ? ui->FieldUIParent() : nullptr);
                 if (!main)
                     engine::Log::Warning("Lobby: no main screen template; the tabs have no buttons");
                 else
                     main->Initialize([this](ZKFieldContentsType kind) { SelectContents(kind); });
                 m_main = main;
                 return true;
             });
    list.Add("FieldBind",
             [this]
             {
                 // Reads the m_main set by the step above, so FieldBind has to stay after
                 // FieldMain.
                 if (m_switcher)
                     m_switcher->Bind(m_main.Get());
                 return true;
             });
    if (m_switcher)
        m_switcher->AddLoadSteps(list);
    list.Add("FieldStartHook",
             [this]
             {
                 if (auto* home = m_switcher
                                      ? m_switcher->GetController<ZKFieldHomeLogic>(ZKFieldContentsType::Home)
                                      : nullptr)
                     home->SetStartStageCallback([this] { StartNextStage(); });
                 return true;
             });
    list.Add("FieldGoods",
             []
             {
                 InitCurrencyHud();
                 return true;
             });
    list.Add("FieldMusic",
             []
             {
                 ZKMusicPlaylist::Start();
                 return true;
             });
}

void ZKFieldMainLogic::InitCurrencyHud()
{
    ZKLobbyServices& s = ZKLobbyServices::Get();
    if (!s.State || !s.InitHud)
        return;
    // The bar starts below the saved gold by what is still to fly in. With 1000 saved, a
    // RewardGold of 300 and a bundle GoldChange of 200 it opens at 500.
    const int32_t saved = s.State->SavedGold();
    int32_t shown = saved;
    bool chocolatePending = false, melonsPending = false;
    if (ZKPendingRewardEntry* pending = s.State->PendingReward())
    {
        if (pending->RewardGold > 0)
        {
            // Never more gold to fly than the player has.
            pending->RewardGold = std::min(pending->RewardGold, saved);
            // The cut above was written back to the pending entry, so a later reader of it gets
            // the capped amount too.
            shown = saved - pending->RewardGold;
            if (pending->RewardBundle && pending->RewardBundle->GoldChange > 0)
                shown = std::max(0, shown - pending->RewardBundle->GoldChange);
        }
        chocolatePending = pending->RewardChoco >= 1;
        melonsPending = pending->RewardWatermelone >= 1;
    }
    s.InitHud(shown, chocolatePending, melonsPending);
    // Opened on the decoration tab (after the second level), the bar shows
    // its stars over the goods, as when the tab's button opens it.
    if (const ZKAlbumSceneManager* room = ZKAlbumSceneManager::Get();
        room && room->IsEditMode() && s.HudStarsOnly)
        s.HudStarsOnly(true);
}

void ZKFieldMainLogic::OnFieldReady()
{
    // The flag keeps a second call from adding this handler twice, and tells Release whether there
    // is anything to remove.
    if (!m_inInputHelper)
        if (ZKInputHelper* input = ZKInputHelper::Instance())
            m_inInputHelper = input->AddLast(this);
    if (!m_switcher)
        return;
    m_switcher->OnFieldReady();
    m_switcher->Select(ZKFieldContentsType::Home);
    if (ZKUIFieldMain* main = m_main.Get())
        main->InitShow(ZKFieldContentsType::Home);
}

void ZKFieldMainLogic::SelectContents(ZKFieldContentsType kind)
{
    if (!m_switcher || kind == m_switcher->GetCurrentType())
        return;
    // The screen is told before the switch, while GetCurrentType still names the tab being left.
    if (ZKUIFieldMain* main = m_main.Get())
        main->SetFieldContents(m_switcher->GetCurrentType(), kind);
    m_switcher->Select(kind);
    // The home takes the bar with it; every other tab is left through it.
    if (kind != ZKFieldContentsType::Home)
        if (ZKUIFieldMain* main = m_main.Get())
            main->PlayBottomButtonAnimation(true);
}

void ZKFieldMainLogic::StartNextStage()
{
    ZKLobbyServices& s = ZKLobbyServices::Get();
    if (!s.State)
        return;
    // Without a DrawInfiniteLevel hook the popup opens directly, on the infinite level the state
    // already holds.
    if (s.State->IsInfiniteNext() && s.DrawInfiniteLevel)
    {
        s.DrawInfiniteLevel(
            [](bool ok)
            {
                if (ok)
                    OpenEnterPopup();
                else if (ZKLobbyServices::Get().ShowRequestError)
                    ZKLobbyServices::Get().ShowRequestError();
            });
        return;
    }
    OpenEnterPopup();
}

void ZKFieldMainLogic::OpenEnterPopup()
{
    ZKLobbyServices& s = ZKLobbyServices::Get();
    if (!s.State)
        return;
    ZKLobbyPopupCall call;
    call.Popup = ZKLobbyPopup::IngameEnter;
    const bool infinite = s.State->IsInfiniteNext();
    call.Flag = infinite;
    if (infinite)
    {
        call.Value = s.State->InfiniteLevel();
        call.StageType = s.State->InfiniteStageType();
    }
    else
    {
        call.Value = s.State->NextStageLevel();
        if (!s.State->StageTypeOfLevel(call.Value, call.StageType))
        {
            engine::Log::Warning("Lobby: level " + std::to_string(call.Value) +
                                 " has no stage; Start does nothing");
            return;
        }
    }
    // Copied out of the call, so that Play enters the level the popup was opened with even if the
    // state has moved on. An infinite entry sends 0 as its level and is told apart by the flag.
    const int32_t level = call.Value;
    call.OnPlay = [level, infinite](const std::vector<uint32_t>& boosts, uint32_t freeBoost)
    {
        if (ZKLobbyServices::Get().SendEntry)
            ZKLobbyServices::Get().SendEntry(infinite ? 0 : level, infinite, boosts, freeBoost);
    };
    if (!s.Popups || !s.Popups->Open(call))
        engine::Log::Warning("Lobby: the stage enter popup did not open");
}

void ZKFieldMainLogic::OnUpdate(float deltaSeconds)
{
    const ZKLobbyState* state = ZKLobbyServices::Get().State;
    // The tabs stand still while a tutorial step runs. With no state at all they are updated as
    // usual.
    if (m_switcher && !(state && state->IsTutorialStepRunning()))
        m_switcher->Update(deltaSeconds);
}

bool ZKFieldMainLogic::OnInputEvent(ZKInputEventType event)
{
    if (event == ZKInputEventType::Escape)
        OnBackKey();
    return true;
}

void ZKFieldMainLogic::OnBackKey()
{
    ZKLobbyServices& s = ZKLobbyServices::Get();
    // The order matters: a running tutorial step swallows the key before the tab hears of it, then
    // the tab may use it, and only a key that neither took brings up the quit prompt.
    if ((s.State && s.State->IsTutorialStepRunning()) || (m_switcher && m_switcher->OnBackKey()))
        return;
    ZKLobbyPopupCall call;
    call.Popup = ZKLobbyPopup::QuitConfirm;
    call.Flag = true;
    call.OnClosed = nullptr;
    if (!s.Popups || !s.Popups->Open(call))
        engine::Log::Warning("Lobby: the quit prompt did not open");
}

void ZKFieldMainLogic::Release()
{
    // A second call, such as the destructor's after an explicit Release, finds no switcher, screen
    // or input entry left to undo.
    if (m_switcher)
    {
        m_switcher->Release();
        m_switcher.reset();
    }
    if (ZKUIFieldMain* main = m_main.Get())
        main->Release();
    m_main.Reset();
    // What the visit showed goes with it: the goods bar stops following the
    // goods until the next scene sets it up, and no UI effect flies on.
    ZKUIGoodsInfo::Clear();
    ZKEffectPool::Shared().DeactivateAll();
    if (m_inInputHelper)
        if (ZKInputHelper* input = ZKInputHelper::Instance())
            input->Remove(this);
    m_inInputHelper = false;
}
