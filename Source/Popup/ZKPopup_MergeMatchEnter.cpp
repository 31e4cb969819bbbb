/*
 * Builds the Merge Match entry popup and decides what a press on Play leads to. Open packs the two
 * callbacks into the args, OnShow fills in the key count and the time, and Update then refreshes
 * the time but not the keys. Time and ticket numbers are read from ZKContentsRules at each use
 * instead of being kept here, so a press is judged on current values and not on what the label
 * last showed. The goods display type that OnShow pushes has to be popped again by OnHide.
 */
#include "ZKPopup_MergeMatchEnter.h"

#include "ZKContentsRules.h"
#include "ZKPopupBuild.h"
#include "ZKPopupManager.h"
#include "ZKPopupText.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUIUtilText.h"

#include "engine/Object.h"
#include "engine/TemplateLibrary.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace
{
using B = ZKHudBuild;
using P = ZKPopup_MergeMatchEnter;
// Update counts this down, so the time text and the button's colour follow the clock without being
// rebuilt every frame.
constexpr float RefreshSeconds = 0.2f;

void BuildEnter(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    popup->m_BGPanel = ZKPopupBuild::Backdrop(root);
    engine::Object& panel = ZKPopupBuild::Panel(root, {600, 560});
    ZKPopupBuild::Caption(panel, "Label_Title", 44, {500, 60}, {0, 210, 0},
                          ZKPopupText::Get(P::TitleTextId, "Merge Match"));
    popup->m_TimeLabel = ZKPopupBuild::Caption(panel, "Label_Time", 32, {520, 44}, {0, 120, 0});
    engine::Object* keys = B::Child(panel, "Keys", {0, 20, 0});
    B::AddSprite(*keys, "BG", B::CommonAtlas, "UI_Panel", {300, 80}, {}, 14)->SetColor({0.93f, 0.87f, 0.76f, 1});
    ZKPopupBuild::Caption(*keys, "Label_Keys", 28, {150, 40}, {-60, 0, 0}, ZKPopupText::Get(P::KeysTextId, "Keys"));
    popup->m_lbKey = ZKPopupBuild::Caption(*keys, "Label_Key", 40, {100, 50}, {80, 0, 0});
    popup->m_EnterBtn = ZKPopupBuild::TextButton(panel, "Button_Play", "UI_Button_Green", {0, -110, 0},
                                                 ZKPopupText::Get(P::PlayTextId, "Play"),
                                                 ZKPopupBuild::On(popup, &P::OnClickPlay), {320, 100});
    ZKPopupBuild::TextButton(panel, "Button_Close", "UI_Button_Red", {240, 230, 0}, "X",
                             ZKPopupBuild::On(popup, &P::OnClick_Close), {70, 70});
}
} // namespace

void ZKPopup_MergeMatchEnter::RegisterTemplate(engine::TemplateLibrary& library)
{
    // A repeated call finds the path taken and leaves the first template in place.
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_MergeMatchEnter";
    node.active = false;
    library.Register(TemplatePath, std::move(node), BuildEnter);
}

bool ZKPopup_MergeMatchEnter::Open(std::function<void()> play, std::function<void()> closed)
{
    ZKPopupManager* popups = ZKPopupManager::Instance();
    if (!popups)
        return false;
    auto args = std::make_shared<ZKPopupArgs_MergeMatchEnter>();
    ZKPopupBuild::SetActions(*args, std::move(play), std::move(closed));
    // Both tests must hold: if OpenPopup accepts the args but the popup is not on screen yet, the
    // caller still gets false.
    return popups->OpenPopup(args) && popups->IsPopupShown(ZKPopupType::MergeMatchEnter);
}

bool ZKPopup_MergeMatchEnter::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopupArgs_MergeMatchEnter*>(&args) != nullptr;
}

bool ZKPopup_MergeMatchEnter::OnShow(ZKPopupArgs& args)
{
    (void)args;
    // Kept for the two click handlers, which treat a null record like BackgroundOnClose false:
    // backdrop on for Play, off for Close.
    m_record = std::dynamic_pointer_cast<ZKPopupArgs_MergeMatchEnter>(GetData());
    UpdateUIState();
    // The push comes before the new type is set, so the pop in OnHide can bring back the type from
    // before this popup.
    ZKUIGoodsInfo::PushCurrGoodsInfoType();
    ZKUIGoodsInfo::SetGoodsInfoType(ZKGoodsInfoType::ShowGoodsAllPopup);
    ZKUIGoodsInfo::SyncCurrGold();
    m_goodsPushed = true;
    m_refreshLeft = RefreshSeconds;
    return true;
}

void ZKPopup_MergeMatchEnter::OnHide()
{
    // Reading the flag also clears it, so a second hide, or one without a show before it, pops
    // nothing that another screen pushed.
    if (std::exchange(m_goodsPushed, false))
        ZKUIGoodsInfo::PopLastGoodsInfoType();
}

void ZKPopup_MergeMatchEnter::Update()
{
    m_refreshLeft -= static_cast<float>(GetWorld().GetClock().GetDeltaTime());
    if (m_refreshLeft > 0)
        return;
    // Restarts from the full interval and drops the overshoot: with frames of 0.15 s, 0.2 goes to
    // 0.05 and then to -0.1, so the refresh comes after 0.3 s.
    m_refreshLeft = RefreshSeconds;
    RefreshTimeLabel();
}

void ZKPopup_MergeMatchEnter::RefreshTimeLabel()
{
    // A negative remainder, say -5, is shown as 0.
    const int64_t remain = std::max<int64_t>(0, ZKContentsRules::GetMergeMatchPlayRemainSec());
    ZKPopupBuild::SetText(m_TimeLabel, ZKPopupText::Get(TimeTextId, "Time left") + " : " +
                                           ZKUIUtilText::FormatRemainTime(remain));
    m_enterEnabled = ZKContentsRules::GetMergeMatchPlayRemainSec() > 0;
    // Only the sprite changes here; a grey button still reaches OnClickPlay, which makes its own
    // time test.
    if (engine::Object* button = m_EnterBtn.Get())
        if (auto* sprite = button->GetComponent<engine::ui::Sprite>())
            sprite->SetSpriteName(m_enterEnabled ? "UI_Button_Green" : "UI_Button_Grey");
}

void ZKPopup_MergeMatchEnter::UpdateUIState()
{
    // An earlier Play or Close may have left the backdrop on, so each show starts by turning it
    // off.
    ZKPopupBuild::SetShown(m_BGPanel, false);
    ZKPopupBuild::SetText(m_lbKey, std::to_string(ZKContentsRules::GetMergeMatchTicketCount()));
    RefreshTimeLabel();
}

void ZKPopup_MergeMatchEnter::OnClickPlay()
{
    // Time is tested before keys, so a player without keys is not sent to the refill once the play
    // time is over.
    if (ZKContentsRules::GetMergeMatchPlayRemainSec() < 1)
        return;
    if (ZKContentsRules::GetMergeMatchTicketCount() <= 0)
    {
        if (OpenTicketBuy)
            OpenTicketBuy(
                [self = engine::Handle<P>(this)]
                {
                    // The popup may be gone when the refill closes, hence the handle. Only the
                    // display is renewed; the player has to press Play again.
                    if (P* p = self.Get())
                        p->UpdateUIState();
                });
        return;
    }
    // The backdrop is set before Confirm, so it is already in its final state when the popup goes
    // away.
    ZKPopupBuild::SetShown(m_BGPanel, !(m_record && m_record->BackgroundOnClose));
    Confirm();
}

void ZKPopup_MergeMatchEnter::OnClick_Close()
{
    ZKPopupBuild::SetShown(m_BGPanel, m_record && m_record->BackgroundOnClose);
    Close(false);
}
