#include "ZKGameGoodsBar.h"

#include "ZKBootLoadProcess.h"
#include "ZKBootServices.h"
#include "ZKContentsRules.h"
#include "ZKFieldMainLogic.h"
#include "ZKLobbyServices.h"
#include "ZKSceneFrameworkManager.h"
#include "ZKSingleton.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUIRoot.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"

#include <optional>

namespace
{
engine::Handle<ZKUIGoodsInfo> s_bar;
// The scene the bar was last set for; none: not set since it was made.
std::optional<ZKSceneType> s_shownFor;

void Create()
{
    ZKUIRoot* ui = ZKUIRoot::Instance();
    ZKUIGoodsInfo* bar = ui && ui->GoodsParent() ? ZKUIGoodsInfo::Create() : nullptr;
    if (!bar)
    {
        engine::Log::Warning("Goods bar: not made; no currency is shown");
        return;
    }
    bar->SetParent(&ui->GoodsParent()->GetTransform());
    bar->SetActiveRootObject(false);
    // The event counter shows the running event's fruit or candy.
    bar->SetSummerEventTypeSource(
        [] { return ZKContentsRules::Context().Account ? ZKContentsRules::GetSummerEventType() : 0; });
    s_bar = bar;
    s_shownFor.reset();
    static const bool added = []
    {
        ZKBootLoadProcess::AddFrameService("GoodsBar", &ZKGameGoodsBar::Update);
        return true;
    }();
    (void)added;
}

void Release()
{
    if (ZKUIGoodsInfo* bar = s_bar.Get())
    {
        ZKUIGoodsInfo::Clear();
        bar->Release();
        bar->GetWorld().DestroyImmediate(&bar->GetObject());
    }
    s_bar.Reset();
    s_shownFor.reset();
}
} // namespace

void ZKGameGoodsBar::Register()
{
    ZKBootServices::Register(ZKBootStep::GoodsDisplay, {&Create, &Release});
}

void ZKGameGoodsBar::Update()
{
    ZKUIGoodsInfo* bar = s_bar.Get();
    const auto* scenes = ZKSingleton<ZKSceneFrameworkManager>::Instance();
    if (!bar || !scenes || scenes->IsLoading())
        return;
    const ZKSceneType scene = scenes->CurrentSceneType();
    // A scene that left (a lobby visit) stops the bar: the next sets it up
    // again, even a lobby after a lobby.
    if (s_shownFor == scene && bar->IsPolling())
        return;
    s_shownFor = scene;
    // The module is made anew with each boot of the player data.
    bar->SetGoodsSource(ZKContentsRules::Context().Goods ? ZKContentsRules::Context().Goods() : nullptr);
    bar->SetFreeDecoStarSource([] { return ZKContentsRules::GetFreeDecoStarCount(); });
    ZKUIGoodsInfo::ClearPushGoodsInfoTypes();
    // In a play the HUD's top panel holds the moves and the missions: a popup
    // that shows the bar there has it just under that panel instead.
    constexpr float ingameDrop = -178.0f;
    bar->GetObject().GetTransform().SetLocalPosition(
        {0, scene == ZKSceneType::InGame ? ingameDrop : 0.0f, 0});
    if (scene == ZKSceneType::InField)
    {
        bar->InitGoodsInfoType(ZKGoodsInfoType::ShowGoodsAll);
        // The lobby's counters leave out what its flights will bring.
        if (ZKLobbyServices::Get().State)
            ZKFieldMainLogic::InitCurrencyHud();
        else
            ZKUIGoodsInfo::InitGoodsUIAll();
        bar->SetActiveRootObject(true);
        return;
    }
    // The in-game screen shows its own counters.
    bar->InitGoodsInfoType(ZKGoodsInfoType::AllHide);
    bar->SetActiveRootObject(false);
}
