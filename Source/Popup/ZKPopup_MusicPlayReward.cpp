/*
 * Builds and runs the popup that pays out chocolate for listening time. Build lays out the widgets
 * and leaves handles to them on the component; OnShow fills the parts that stay fixed while it is
 * open, and Update re-reads the play state on each frame it is shown. Both buttons lead to
 * RequestReward, the advert one only after the advert was watched. A good answer opens the reward
 * window, and closing that window confirms the popup. OnShow and OnHide also raise and restore the
 * goods bar as a pair.
 */
#include "ZKPopup_MusicPlayReward.h"

#include "ZKAccountRecords.h"
#include "ZKGameConstants.h"
#include "ZKPopupBuild.h"
#include "ZKPopupGoodsPurchase.h"
#include "ZKPopupOpener.h"
#include "ZKPopupServices.h"
#include "ZKPopupText.h"
#include "ZKRequestSender.h"
#include "ZKRewardAdsLogic.h"

#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_MusicPlayReward;

// With no music service set, a default state comes back, so callers read its fields without a
// check of their own.
ZKMusicPlayState State()
{
    const auto& music = ZKPopupServices::Get().MusicPlay;
    return music ? music() : ZKMusicPlayState{};
}

// The handles stored here are what the refresh methods write through later; a widget that must
// change while the popup is open needs one.
void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {620, 640});
    PB::Caption(panel, "Label_Title", 44, {560, 60}, {0, 255, 0}, ZKPopupText::Get(P::Texts::Title, "Music reward"));
    PB::B::AddSprite(panel, "Sprite_Choco", PB::B::CommonAtlas, "t_choco", {120, 120}, {0, 140, 0}, 20);
    popup->m_ChocoRewardCountLabel = PB::Caption(panel, "Label_ChocoCount", 40, {300, 50}, {0, 55, 0}, "0");
    engine::ui::Sprite* back = PB::B::AddSprite(panel, "Slider", PB::B::CommonAtlas, "UI_Bar_BG", {460, 36}, {0, -10, 0}, 20);
    engine::ui::Sprite* fill =
        PB::B::AddSprite(back->GetObject(), "Foreground", PB::B::CommonAtlas, "UI_Bar_Fill", {460, 36}, {}, 21);
    auto* bar = back->GetObject().AddComponent<engine::ui::ProgressBar>();
    bar->SetBackground(back);
    bar->SetForeground(fill);
    popup->m_Slider = bar;
    popup->m_SliderLabel = PB::Caption(panel, "Label_Slider", 28, {460, 40}, {0, -55, 0});
    popup->m_CollectionEffectValueLabel = PB::Caption(panel, "Label_CollectionEffect", 26, {460, 36}, {0, -95, 0});
    engine::Object* take = PB::TextButton(panel, "Button_Get", "UI_Button_Green", {-130, -200, 0},
                                          ZKPopupText::Get(P::Texts::Take, "Take"), PB::On(popup, &P::OnClickGetReward));
    engine::Object* ads = PB::TextButton(panel, "Button_GetAds", "UI_Button_Blue", {130, -200, 0},
                                         ZKPopupText::Get(P::Texts::TakeDouble, "Advert: x2"),
                                         PB::On(popup, &P::OnClickGetRewardAds));
    engine::Object* skip = PB::B::Child(*ads, "Group_AdsSkip", {105, 40, 0});
    popup->m_AdsSkipGroup = skip;
    PB::B::AddSprite(*skip, "Icon", PB::B::CommonAtlas, "Icon_Ticket", {44, 44}, {}, 40);
    popup->m_AdsSkipLabel = PB::Caption(*skip, "Label_AdsSkip", 22, {60, 30}, {0, -30, 0}, "0", 41);
    engine::Object* notYet = &PB::Caption(panel, "Label_NotYet", 30, {540, 60}, {0, -200, 0},
                                          ZKPopupText::Get(P::Texts::NotYet, "Keep listening to earn chocolate."))
                                  ->GetObject();
    // The two lists are shown in turn, never together: both buttons when there is a reward, the
    // hint when there is none. UpdateGetGroups walks them, so a new widget only has to join the
    // right list.
    popup->m_CanGetGroup = {take, ads};
    popup->m_CantGetGroup = {notYet};
}
} // namespace

void ZKPopup_MusicPlayReward::RegisterTemplate(engine::TemplateLibrary& library)
{
    // A second call finds the path taken and leaves the first registration alone.
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_MusicPlayReward";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

bool ZKPopup_MusicPlayReward::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopupArgs_MusicPlayReward*>(&args) != nullptr;
}

bool ZKPopup_MusicPlayReward::OnShow(ZKPopupArgs&)
{
    // Has to be fetched before RefreshProgress below, which puts the unit behind both minute
    // figures.
    m_unit = ZKPopupText::Get(Texts::MinuteUnit, "min");
    UpdateAdsSkip();
    // Read once per opening, so a bonus that changes while the popup is open shows at the next
    // one. With 15 the fallback text reads "Collection bonus +15%"; with 0 the text is emptied and
    // the label hidden.
    const int32_t bonus = State().CollectionBonus;
    PB::SetText(m_CollectionEffectValueLabel,
                bonus < 1 ? std::string()
                          : ZKPopupText::Format(ZKPopupText::Get(Texts::CollectionBonus, "Collection bonus +{0}%"),
                                                std::to_string(bonus)));
    if (engine::ui::Label* label = m_CollectionEffectValueLabel.Get())
        label->GetObject().SetActive(bonus >= 1);
    RefreshProgress();
    // The chocolate it pays shows on the whole goods bar.
    if (!m_goodsShown)
        ZKPopupGoodsPurchase::ShowGoodsBar();
    // Remembers that the bar was raised, so a second OnShow with no OnHide between them does not
    // raise it again.
    m_goodsShown = true;
    return true;
}

void ZKPopup_MusicPlayReward::OnHide()
{
    // Restores the bar only if this popup raised it, and the cleared flag makes a repeated OnHide
    // do nothing.
    if (m_goodsShown)
        ZKPopupGoodsPurchase::RestoreGoodsBar();
    m_goodsShown = false;
}

void ZKPopup_MusicPlayReward::Update()
{
    // The listening time runs on while the popup is open.
    if (IsShow())
        RefreshProgress();
}

void ZKPopup_MusicPlayReward::RefreshProgress()
{
    const ZKMusicPlayState s = State();
    // The inner max keeps the upper bound from falling below 0, as std::clamp needs its bounds in
    // order. Time past the maximum stops counting: 4000 seconds of 3600 become 3600, a full bar
    // and 60 of 60 minutes.
    const int64_t elapsed = std::clamp<int64_t>(s.ElapsedSec, 0, std::max<int64_t>(s.MaxSec, 0));
    // A maximum of 0 gives an empty bar instead of a division by zero.
    if (engine::ui::ProgressBar* bar = m_Slider.Get())
        bar->SetValue(s.MaxSec > 0 ? static_cast<float>(elapsed) / static_cast<float>(s.MaxSec) : 0.0f);
    PB::SetText(m_SliderLabel, std::to_string(elapsed / 60) + m_unit + " / " + std::to_string(s.MaxSec / 60) + m_unit);
    PB::SetText(m_ChocoRewardCountLabel, std::to_string(s.RewardCount));
    // The groups follow the service's count on every refresh, so the hiding done in RequestReward
    // lasts as long as the service reports no reward.
    UpdateGetGroups(s.RewardCount > 0);
}

void ZKPopup_MusicPlayReward::UpdateGetGroups(bool ready)
{
    for (const auto& object : m_CanGetGroup)
        PB::SetShown(object, ready);
    for (const auto& object : m_CantGetGroup)
        PB::SetShown(object, !ready);
}

void ZKPopup_MusicPlayReward::UpdateAdsSkip()
{
    const auto& tickets = ZKPopupServices::Get().AdsSkipTickets;
    // No ticket service counts as no tickets, which hides the whole group.
    const int32_t n = tickets ? tickets() : 0;
    PB::SetShown(m_AdsSkipGroup, n > 0);
    PB::SetText(m_AdsSkipLabel, std::to_string(n));
}

bool ZKPopup_MusicPlayReward::IsReady() const
{
    // Asks the service again instead of trusting what is on screen, so a press is judged by the
    // count at that moment.
    return State().RewardCount > 0;
}

void ZKPopup_MusicPlayReward::OnClickGetReward()
{
    if (IsReady())
        RequestReward(false);
}

void ZKPopup_MusicPlayReward::OnClickGetRewardAds()
{
    if (!IsReady())
        return;
    // The advert can outlast the popup, so the callback holds a handle and gives up when the popup
    // is gone. An advert that was not watched to its reward requests nothing and leaves the
    // buttons as they were.
    ZKRewardAdsLogic::ShowRewardAd(ZKRewardAdsType::MusicPlay,
                                   [popup = engine::Handle<P>(this)](bool watched)
                                   {
                                       P* p = popup.Get();
                                       if (!p || !watched)
                                           return;
                                       // A skip ticket may have been spent.
                                       p->UpdateAdsSkip();
                                       p->RequestReward(true);
                                   });
}

void ZKPopup_MusicPlayReward::RequestReward(bool isAds)
{
    ZKRequestSender::GetMusicPlayReward(
        isAds, ZKPopupRequest::Locked(
                   [popup = engine::Handle<P>(this)](const ZKRequestRecordPtr& answer)
                   {
                       // A dynamic_cast of a null pointer yields null, so casting before the check
                       // on answer is fine. A missing, failed or differently typed answer ends in
                       // the error window, with the popup left open for another try.
                       const auto* response = dynamic_cast<const ZKGetMusicPlayRewardResponse*>(answer.get());
                       if (!answer || !answer->IsSuccess || !response)
                       {
                           ZKPopupOpener::ShowConfirmError();
                           return;
                       }
                       // Only this step needs the popup; the reward window below opens even if it
                       // has gone in the meantime.
                       if (P* p = popup.Get())
                           p->UpdateGetGroups(false);
                       ZKRewardEntry entry;
                       entry.ItemUID = ZKGameConstants::Table.ChocolateItemUID;
                       // The amount comes from the answer, not from the label, so the advert's
                       // doubling is not worked out here.
                       entry.Count = response->Chocolate;
                       ZKPopupOpener::OpenRewardResult(&entry,
                                                       [popup]
                                                       {
                                                           // The popup may have been hidden or destroyed while
                                                           // the reward window was open; it is confirmed only
                                                           // if still shown.
                                                           if (P* p = popup.Get(); p && p->IsShow())
                                                               p->Confirm();
                                                       });
                   }));
}
