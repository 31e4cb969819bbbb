/*
 * Builds one decoration's sale panel, places it beside the decoration and reports the player's
 * choice through two listeners. Show stores the album and decoration ids and picks the buy group
 * or the not-enough-stars group; OnClickBuy passes those ids on. While enabled, the component
 * watches UI clicks and drag starts, and a touch outside it calls the close listener. Neither
 * event hides the panel here: that is left to callers of Hide or HideAndClear.
 */
#include "ZKAlbumUISaleInfoButton.h"

#include "ZKAlbumServices.h"
#include "ZKHudBuild.h"
#include "ZKPopupObject.h"
#include "ZKPopupText.h"
#include "ZKTutorialMainUI.h"
#include "ZKUIHelper.h"

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIInput.h"

namespace
{
using B = ZKHudBuild;
using P = ZKAlbumUISaleInfoButton;
} // namespace

ZKAlbumUISaleInfoButton* ZKAlbumUISaleInfoButton::Create(engine::Object& parent)
{
    engine::Object* root = B::Child(parent, "SaleInfoButton", {}, false);
    auto* panel = root->AddComponent<ZKAlbumUISaleInfoButton>();
    engine::ui::Sprite* bg = B::AddSprite(*root, "BG", B::CommonAtlas, "UI_Panel", PanelSize, {}, 200);
    bg->SetColor({1, 0.97f, 0.90f, 1});
    bg->SetHitTarget(true);
    panel->m_BGSprite = bg;
    engine::ui::Label* name = B::AddLabel(*root, "Label_Name", 30, {PanelSize.x - 20, 44}, {0, 68, 0}, 202);
    name->SetColor(B::TextColor);
    panel->m_NameLabel = name;
    B::AddSprite(*root, "Icon_Star", B::CommonAtlas, "Icon_Star", {44, 44}, {-30, 22, 0}, 202);
    engine::ui::Label* price = B::AddLabel(*root, "Label_Price", 34, {80, 44}, {22, 22, 0}, 202);
    price->SetColor(B::TextColor);
    panel->m_PriceStarLabel = price;
    engine::Object* canBuy = B::Child(*root, "CanBuy");
    panel->m_CanBuyGroup = canBuy;
    // The click closure keeps a handle, not the raw pointer, and resolves it on each click, so a
    // click does nothing once the handle no longer resolves.
    const engine::Handle<P> self(panel);
    engine::ui::Sprite* buy = B::AddTextButton(*canBuy, "Button_Buy", "UI_Button_Green", {220, 76},
                                               {0, -52, 0}, ZKPopupText::Get(Texts::Buy, "Buy"), 30,
                                               [self]
                                               {
                                                   if (P* p = self.Get())
                                                       p->OnClickBuy();
                                               });
    // Over the panel's background, its word over it.
    buy->SetDepth(204);
    if (engine::Object* word = buy->GetObject().FindChild("Label"))
        if (auto* label = word->GetComponent<engine::ui::Label>())
            label->SetDepth(206);
    panel->m_BuyButton = &buy->GetObject();
    engine::ui::Label* price2 = B::AddLabel(*canBuy, "Label_Price2", 22, {60, 30}, {84, -52, 0}, 206);
    price2->SetColor({1, 1, 1, 1});
    panel->m_PriceStarLabel2 = price2;
    engine::Object* cannot = B::Child(*root, "CanNotBuy", {}, false);
    panel->m_CanNotBuyGroup = cannot;
    engine::ui::Sprite* grey =
        B::AddSprite(*cannot, "BG_Grey", B::CommonAtlas, "UI_Button_Grey", {260, 76}, {0, -52, 0}, 204);
    (void)grey;
    engine::ui::Label* need = B::AddLabel(*cannot, "Label_NeedStars", 24, {250, 40}, {0, -52, 0}, 206);
    need->SetColor({1, 1, 1, 1});
    need->SetText(ZKPopupText::Get(Texts::NeedStars, "More stars needed"));
    return panel;
}

void ZKAlbumUISaleInfoButton::SetEventListener(BuyListener onBuy, std::function<void()> onClose)
{
    m_onBuy = std::move(onBuy);
    m_onClose = std::move(onClose);
}

engine::Vector3 ZKAlbumUISaleInfoButton::PlaceFor(engine::Vector3 p, engine::Vector3 o, engine::Vector2 s,
                                                  float gap, engine::Vector2 panel)
{
    const float y = p.y + o.y;
    // The distance between the two centres: with a gap of 10, a decoration 80 high and a panel 210
    // high it is 155, so a decoration centred at y 100 puts the panel at -55. A centre at exactly
    // 0 counts as the lower half and sends the panel up.
    const float d = gap + s.y / 2 + panel.y / 2;
    engine::Vector3 out{p.x + o.x, y > 0 ? y - d : y + d, p.z + o.z};
    const float b = panel.x / 2;
    // Shifts the panel by just the part that sticks out: at x -300 with half width 165 the left
    // edge is -465, so x moves by 105 to -195. One side is enough while the panel is narrower than
    // the screen.
    if (out.x - b < -HalfScreenWidth)
        out.x += -HalfScreenWidth - (out.x - b);
    else if (out.x + b > HalfScreenWidth)
        out.x += HalfScreenWidth - (out.x + b);
    return out;
}

void ZKAlbumUISaleInfoButton::Show(uint32_t albumUID, uint32_t decoUID, int32_t price,
                                   const std::string& name, engine::Vector3 worldPos,
                                   engine::Vector3 centreOffset, engine::Vector2 size, int32_t freeStars)
{
    m_albumUID = albumUID;
    m_decoUID = decoUID;
    engine::Transform& t = GetObject().GetTransform();
    // The world position goes in first, so that the local position read back is in the parent's
    // space, where PlaceFor applies its width limits.
    t.SetPosition(worldPos);
    t.SetLocalPosition(PlaceFor(t.GetLocalPosition(), centreOffset, size, m_OffsetHeight, PanelSize));
    GetObject().SetActive(true);
    const std::string text = std::to_string(price);
    if (engine::ui::Label* l = m_PriceStarLabel.Get())
        l->SetText(text);
    if (engine::ui::Label* l = m_PriceStarLabel2.Get())
        l->SetText(text);
    if (engine::ui::Label* l = m_NameLabel.Get())
        l->SetText(name);
    // Exactly enough stars counts as affordable, and the opposite tests switch on one group at a
    // time.
    ZKUIHelper::SetActive(m_CanBuyGroup.Get(), freeStars >= price);
    ZKUIHelper::SetActive(m_CanNotBuyGroup.Get(), freeStars < price);
}

void ZKAlbumUISaleInfoButton::Hide()
{
    // The ids stay, so AlbumID and DecoID still name the last decoration shown.
    GetObject().SetActive(false);
}

void ZKAlbumUISaleInfoButton::HideAndClear()
{
    GetObject().SetActive(false);
    m_albumUID = 0;
    m_decoUID = 0;
}

bool ZKAlbumUISaleInfoButton::IsShown() const
{
    return GetObject().IsActiveSelf();
}

void ZKAlbumUISaleInfoButton::OnOutsideTouch(const engine::Object* target, bool inputLocked)
{
    if (!target || inputLocked || !IsShown() || IsIgnoredTouchTarget(*target))
        return;
    if (target == &GetObject() || target->GetTransform().IsChildOf(GetObject().GetTransform()))
        return;
    if (m_onClose)
        m_onClose();
}

bool ZKAlbumUISaleInfoButton::IsIgnoredTouchTarget(const engine::Object& target)
{
    if (target.GetComponentInParent<ZKPopupObject>() || target.GetComponentInParent<ZKTutorialMainUI>())
        return true;
    const auto* widget = target.GetComponent<engine::ui::Widget>();
    // An alpha of exactly 0.5 still counts as faded; a target with no widget of its own is not
    // ignored here.
    return widget && widget->GetColor().a <= 0.5f;
}

void ZKAlbumUISaleInfoButton::OnEnable()
{
    // An id of 0 means not registered, so a repeated enable adds no second pair of observers.
    if (m_clickObserver != 0)
        return;
    const engine::Handle<P> self(this);
    const auto touched = [self](engine::Object& target)
    {
        if (P* p = self.Get())
        {
            const auto& locked = ZKAlbumServices::Get().IsInputLocked;
            // An unset lock callback counts as unlocked.
            p->OnOutsideTouch(&target, locked && locked());
        }
    };
    m_clickObserver = engine::ui::UIInput::AddClickObserver(touched);
    m_dragStartObserver = engine::ui::UIInput::AddDragStartObserver(touched);
}

void ZKAlbumUISaleInfoButton::OnDisable()
{
    if (m_clickObserver != 0)
        engine::ui::UIInput::RemoveClickObserver(m_clickObserver);
    if (m_dragStartObserver != 0)
        engine::ui::UIInput::RemoveDragStartObserver(m_dragStartObserver);
    // Without this reset the guard in OnEnable would return early next time and outside touches
    // would go unnoticed.
    m_clickObserver = 0;
    m_dragStartObserver = 0;
}

void ZKAlbumUISaleInfoButton::OnClickBuy()
{
    // Before the first Show and after HideAndClear the ids are 0, so a click does nothing.
    if (m_albumUID != 0 && m_decoUID != 0 && m_onBuy)
        m_onBuy(m_albumUID, m_decoUID);
}
