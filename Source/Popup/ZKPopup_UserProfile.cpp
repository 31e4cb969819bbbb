#include "ZKPopup_UserProfile.h"

#include "ZKItemData.h"
#include "ZKPopupBuild.h"
#include "ZKPopupScrollList.h"
#include "ZKPopupServices.h"
#include "ZKSocialServices.h"
#include "ZKUINumberText.h"
#include "ZKUITextTranslation.h"
#include "ZKUIUtilText.h"

#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace
{
namespace PB = ZKPopupBuild;
using B = ZKHudBuild;
using engine::Object;
using P = ZKPopup_UserProfile;
using R = ZKUserProfile_PortraitItem;
using T = ZKPopup_UserProfile::Texts;

const ZKSocialServices& S()
{
    return ZKSocialServices::Get();
}

const ZKItemData* Item(uint32_t uid)
{
    const auto& find = ZKPopupServices::Get().FindItem;
    return find ? find(uid) : nullptr;
}

void BuildRow(Object& root)
{
    auto* row = root.AddComponent<R>();
    const auto on = [row = engine::Handle<R>(row)](void (R::*handler)())
    {
        return [row, handler]
        {
            if (R* r = row.Get(); r && !ZKPopupRequest::IsInputLocked())
                (r->*handler)();
        };
    };
    engine::ui::Sprite* frame = B::AddSprite(root, "Frame", B::CommonAtlas, "UI_Frame", {150, 150}, {0, 20, 0}, 20);
    frame->SetHitTarget(true);
    B::AddButton(*frame, on(&R::OnClickEnter));
    row->m_Icon = B::AddSprite(root, "Sprite_Icon", B::CommonAtlas, "hud_portrait", {110, 110}, {0, 25, 0}, 22);
    row->m_Count = PB::Caption(root, "Label_Count", 20, {60, 26}, {45, -35, 0}, {}, 24);
    Object* active = B::Child(root, "Group_Active", {0, 20, 0}, false);
    B::AddSprite(*active, "Sprite_Active", B::CommonAtlas, "hud_hint_glow", {160, 160}, {}, 21);
    engine::ui::Label* inUse = PB::Caption(*active, "Label_InUse", 22, {140, 28}, {0, -95, 0}, {}, 25);
    ZKUITextTranslation::Attach(inUse, T::InUse, "In use");
    row->_activeGroup = active;
    Object* use = PB::TextButton(root, "Button_Use", "UI_Button_Green", {0, -75, 0}, "", on(&R::OnClickUse),
                                 {140, 52});
    ZKUITextTranslation::Attach(use->FindChild("Label")->GetComponent<engine::ui::Label>(), T::Use, "Use");
    use->SetActive(false);
    row->_useBtnGroup = use;
    Object* lock = B::Child(root, "Group_Lock", {0, 20, 0}, false);
    B::AddSprite(*lock, "Sprite_Lock", B::CommonAtlas, "hud_lock", {56, 56}, {0, 10, 0}, 26);
    row->_lockLevelLabel = PB::Caption(*lock, "Label_Lock", 22, {150, 28}, {0, -95, 0}, {}, 27);
    row->_lockGroup = lock;
    Object* buy = PB::TextButton(root, "Button_Buy", "UI_Button_Blue", {0, -75, 0}, "", on(&R::OnClickBuy),
                                 {140, 52});
    row->_buyPriceSprite = B::AddSprite(*buy, "Sprite_Price", B::CommonAtlas, "t_Coin", {32, 32}, {-42, 0, 0}, 31);
    engine::ui::Label* price = buy->FindChild("Label")->GetComponent<engine::ui::Label>();
    price->GetTransform().SetLocalPosition({18, 0, 0});
    price->SetDimensions(90, 40);
    row->_buyPriceLabel = price;
    buy->SetActive(false);
    row->_buyPriceGroup = buy;
}

void Build(Object& root)
{
    auto* popup = root.AddComponent<P>();
    Object& panel = PB::Panel(root, {660, 1100});
    ZKUITextTranslation::Attach(PB::Caption(panel, "Label_Title", 44, {560, 60}, {0, 495, 0}), T::Title, "Profile");
    const auto tab = [&](const char* name, float x, uint32_t text, const char* fallback, void (P::*on)(),
                         engine::Handle<engine::ui::Sprite>& lit)
    {
        Object* button = PB::TextButton(panel, name, "UI_Button_Grey", {x, 410, 0}, fallback, PB::On(popup, on),
                                        {280, 80});
        ZKUITextTranslation::Attach(button->FindChild("Label")->GetComponent<engine::ui::Label>(), text, fallback);
        lit = B::AddSprite(*button, "Sprite_On", B::CommonAtlas, "UI_Button_Blue", {280, 80}, {}, 25);
        button->FindChild("Label")->GetComponent<engine::ui::Label>()->SetDepth(30);
    };
    tab("Button_Portrait", -145, T::PortraitTab, "Portrait", &P::OnClickPortrait, popup->m_PortraitTabOn);
    tab("Button_Emotion", 145, T::EmotionTab, "Emotions", &P::OnClickEmotion, popup->m_EmotionTabOn);
    // The two pages; their own content fills them.
    popup->_uiPortrait = B::Child(panel, "Page_Portrait", {0, -20, 0}, false)->AddComponent<ZKUserProfileTabView>();
    popup->_uiEmotion = B::Child(panel, "Page_Emotion", {0, -20, 0}, false)->AddComponent<ZKUserProfileTabView>();
    Object* close = PB::TextButton(panel, "Button_Close", "UI_Button_Red", {0, -490, 0}, "Close",
                                   PB::On(popup, &P::OnClickClose));
    ZKUITextTranslation::Attach(close->FindChild("Label")->GetComponent<engine::ui::Label>(), T::Close, "Close");
}
} // namespace

void ZKUserProfile_PortraitItem::RegisterTemplate(engine::TemplateLibrary& library)
{
    ZKPopupRows::Register(library, TemplatePath, "UIUserProfilePortraitItem", BuildRow);
}

ZKUserProfile_PortraitItem* ZKUserProfile_PortraitItem::Create(engine::Object& parent)
{
    return ZKPopupRows::Create<R>(TemplatePath, parent);
}

void ZKUserProfile_PortraitItem::Set(uint32_t portraitUID, ActionCallback callback)
{
    m_uid = portraitUID;
    m_callback = std::move(callback);
}

bool ZKUserProfile_PortraitItem::IsLock() const
{
    const ZKItemData* item = Item(m_uid);
    if (!item)
        return false;
    switch (item->BuyNeedLevelType())
    {
    case ZKBuyNeedLevelType::BestPvpScore:
        return (S().BestPvpScore ? S().BestPvpScore() : 0) < item->GetterOwnValue();
    case ZKBuyNeedLevelType::BestClearStageLevel:
    {
        const auto& best = ZKPopupServices::Get().BestClearLevel;
        return (best ? best() : 0) < item->GetterOwnValue();
    }
    }
    return false;
}

void ZKUserProfile_PortraitItem::RefreshUI(uint32_t selectedUID)
{
    const ZKItemData* item = Item(m_uid);
    const int32_t count = S().PortraitCount ? S().PortraitCount(m_uid) : 0;
    const bool owned = count >= 1;
    const bool inUse = S().EquippedPortraitID && S().EquippedPortraitID() == m_uid;
    const bool locked = IsLock();
    const bool selected = selectedUID == m_uid;
    if (engine::ui::Sprite* icon = m_Icon.Get())
    {
        B::ShowItemPicture(*icon, item, "hud_portrait");
        icon->SetGreyIntensity(owned ? 0.0f : 1.0f);
    }
    PB::SetText(m_Count, owned ? std::to_string(count) : std::string());
    PB::SetShown(_activeGroup, owned && inUse);
    PB::SetShown(_useBtnGroup, owned && !inUse && selected);
    PB::SetShown(_lockGroup, !owned && locked);
    if (item)
        PB::SetText(_lockLevelLabel,
                    ZKUIUtilText::FormatLevelOrScore(item->BuyNeedLevelType() == ZKBuyNeedLevelType::BestPvpScore
                                                         ? ZKProfileRecordKind::BestPvpScore
                                                         : ZKProfileRecordKind::BestClearStageLevel,
                                                     item->GetterOwnValue()));
    PB::SetShown(_buyPriceGroup, !owned && !locked && selected);
    if (engine::ui::Sprite* currency = _buyPriceSprite.Get(); currency && item)
    {
        const ZKBuyPriceType kind = item->BuyPriceType();
        currency->SetSpriteName(kind == ZKBuyPriceType::Gold        ? ZKUIUtilText::GetCurrencySpriteName(ZKCurrencyType::Gold)
                                : kind == ZKBuyPriceType::Chocolate ? ZKUIUtilText::GetCurrencySpriteName(ZKCurrencyType::Chocolate)
                                                                    : std::string());
    }
    PB::SetText(_buyPriceLabel, item ? ZKUINumberText::Grouped(item->BuyPrice()) : std::string());
}

void ZKUserProfile_PortraitItem::OnClickEnter()
{
    if (!IsLock() && m_callback)
        m_callback(ZKUserProfileItemAction::Select, m_uid);
}

void ZKUserProfile_PortraitItem::OnClickUse()
{
    if (m_callback)
        m_callback(ZKUserProfileItemAction::Use, m_uid);
}

void ZKUserProfile_PortraitItem::OnClickBuy()
{
    if (m_callback)
        m_callback(ZKUserProfileItemAction::Buy, m_uid);
}

void ZKPopup_UserProfile::RegisterTemplate(engine::TemplateLibrary& library)
{
    R::RegisterTemplate(library);
    ZKPopupRows::Register(library, TemplatePath, "UIPopup_UserProfile", Build, false);
}

bool ZKPopup_UserProfile::Open(std::function<void()> onClosed)
{
    return ZKOpenSocialPopup(std::make_shared<ZKPopup_UserProfileArgs>(), std::move(onClosed));
}

bool ZKPopup_UserProfile::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopup_UserProfileArgs*>(&args) != nullptr;
}

bool ZKPopup_UserProfile::OnInitialize()
{
    // The pages' own answers do not stop the frame.
    if (ZKUserProfileTabView* page = _uiPortrait.Get())
        page->Initialize();
    if (ZKUserProfileTabView* page = _uiEmotion.Get())
        page->Initialize();
    return true;
}

void ZKPopup_UserProfile::OnRelease()
{
    if (ZKUserProfileTabView* page = _uiPortrait.Get())
        page->Release();
    if (ZKUserProfileTabView* page = _uiEmotion.Get())
        page->Release();
}

bool ZKPopup_UserProfile::OnShow(ZKPopupArgs&)
{
    SelectTab(ZKUserProfileTab::Portrait);
    return true;
}

void ZKPopup_UserProfile::OnClickPortrait()
{
    if (m_tab != ZKUserProfileTab::Portrait)
        SelectTab(ZKUserProfileTab::Portrait);
}

void ZKPopup_UserProfile::OnClickEmotion()
{
    if (m_tab != ZKUserProfileTab::Emotion)
        SelectTab(ZKUserProfileTab::Emotion);
}

void ZKPopup_UserProfile::SelectTab(ZKUserProfileTab tab)
{
    m_tab = tab;
    ZKUserProfileTabView* shown = (tab == ZKUserProfileTab::Emotion ? _uiEmotion : _uiPortrait).Get();
    ZKUserProfileTabView* hidden = (tab == ZKUserProfileTab::Emotion ? _uiPortrait : _uiEmotion).Get();
    if (shown)
        shown->Show();
    if (hidden)
        hidden->Hide();
    if (engine::ui::Sprite* lit = m_PortraitTabOn.Get())
        lit->GetObject().SetActive(tab == ZKUserProfileTab::Portrait);
    if (engine::ui::Sprite* lit = m_EmotionTabOn.Get())
        lit->GetObject().SetActive(tab == ZKUserProfileTab::Emotion);
}
