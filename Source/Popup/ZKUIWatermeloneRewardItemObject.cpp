/*
 * Shows one shop offer as a row and reports clicks on it through two callbacks. Create builds the
 * widgets, Initialize supplies the offer's data and callbacks, and SetBuyState decides how the row
 * looks and whether its button works. The row keeps the IDs and price it was given but does not
 * work out for itself whether the offer can be bought.
 */
#include "ZKUIWatermeloneRewardItemObject.h"

#include "ZKPopupText.h"

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace
{
namespace PB = ZKPopupBuild;
using V = ZKUIWatermeloneRewardItemObject;
constexpr uint32_t kBuyText = 901302;
constexpr uint32_t kSoldOutText = 902050;
} // namespace

V* ZKUIWatermeloneRewardItemObject::Create(engine::Object& parent, std::string name, engine::Vector3 at,
                                           const std::string& currency)
{
    engine::Object* row = PB::B::Child(parent, std::move(name), at);
    auto* view = row->AddComponent<V>();
    engine::ui::Sprite* bg = PB::B::AddSprite(*row, "BG", PB::B::CommonAtlas, "UI_Panel", {560, 130}, {}, 20);
    bg->SetColor({0.95f, 0.97f, 1, 1});
    // The background, the item picture and the price coin are collected here so that SetBuyState
    // can grey them together.
    view->m_SpriteListForGray.push_back(bg);
    view->m_RewardIconSetter01 = PB::ItemIcon(*row, "Icon_Reward", {-210, 0, 0}, 96);
    if (engine::ui::Sprite* picture = view->m_RewardIconSetter01.Picture.Get())
        view->m_SpriteListForGray.push_back(picture);
    // A fully transparent button over the item picture makes the picture clickable. At 110 units
    // against the picture's 96, it reaches 7 units past each side.
    PB::TextButton(*row, "Button_Image", "UI_Panel", {-210, 0, 0}, "", PB::On(view, &V::OnClickImage),
                   {110, 110})
        ->GetComponent<engine::ui::Sprite>()
        ->SetColor({1, 1, 1, 0});
    view->m_Namelabel = PB::Caption(*row, "Label_Name", 28, {230, 44}, {-30, 20, 0}, {}, 22);
    engine::ui::Sprite* coin =
        PB::B::AddSprite(*row, "Sprite_Price", PB::B::CommonAtlas, currency, {36, 36}, {-110, -28, 0}, 22);
    view->m_SpriteListForGray.push_back(coin);
    view->m_PriceLabel = PB::Caption(*row, "Label_Price", 28, {140, 40}, {-20, -28, 0}, {}, 22);
    engine::Object* can = PB::B::Child(*row, "Group_CanBuy", {190, 0, 0});
    engine::Object* buy =
        PB::TextButton(*can, "Button_Buy", "UI_Button_Green", {}, ZKPopupText::Get(kBuyText, "Buy"),
                       PB::On(view, &V::OnClickItem), {150, 80});
    view->m_CanBuyButton = buy->GetComponent<engine::ui::Button>();
    view->m_CanBuyGroup = can;
    // Sits at the same spot as the buy group and starts hidden; SetBuyState shows exactly one of
    // the two.
    engine::Object* cant = PB::B::Child(*row, "Group_CantBuy", {190, 0, 0}, false);
    PB::Caption(*cant, "Label_SoldOut", 28, {150, 44}, {}, ZKPopupText::Get(kSoldOutText, "Sold out"), 23);
    view->m_CantBuyGroup = cant;
    return view;
}

// Leaves the buy state alone, so a row reused for another offer keeps its old look until
// SetBuyState is called as well.
bool ZKUIWatermeloneRewardItemObject::Initialize(BuyCallback onBuy, ImageCallback onImage,
                                                 uint32_t shopItemUID, uint32_t rewardUID, uint32_t itemUID,
                                                 const std::string& name, int32_t count, int32_t price,
                                                 const std::string& atlas, const std::string& sprite)
{
    m_onBuy = std::move(onBuy);
    m_onImage = std::move(onImage);
    m_shopItemUID = shopItemUID;
    m_rewardUID = rewardUID;
    m_itemUID = itemUID;
    m_price = price;
    SetItemName(name);
    PB::SetIcon(m_RewardIconSetter01, itemUID, count, atlas, sprite);
    PB::SetText(m_PriceLabel, std::to_string(price));
    return true;
}

// The flags act separately: canBuy picks the group and the greying, while affordable only enables
// the button. With (true, false) the row keeps its colours and shows a disabled Buy button; with
// canBuy false it is grey and sold out, whatever affordable says.
void ZKUIWatermeloneRewardItemObject::SetBuyState(bool canBuy, bool affordable)
{
    PB::SetShown(m_CantBuyGroup, !canBuy);
    PB::SetShown(m_CanBuyGroup, canBuy);
    if (engine::ui::Button* button = m_CanBuyButton.Get())
        button->SetInteractable(affordable);
    for (const auto& handle : m_SpriteListForGray)
        if (engine::ui::Sprite* sprite = handle.Get())
            sprite->SetGreyIntensity(canBuy ? 0.0f : 1.0f);
}

// Changes nothing in the row itself. Before Initialize has set a callback, a click has no effect.
void ZKUIWatermeloneRewardItemObject::OnClickItem()
{
    if (m_onBuy)
        m_onBuy(m_shopItemUID, m_itemUID);
}

void ZKUIWatermeloneRewardItemObject::OnClickImage()
{
    if (m_onImage)
        m_onImage(m_itemUID, this);
}

void ZKUIWatermeloneRewardItemObject::SetItemName(const std::string& text)
{
    PB::SetText(m_Namelabel, text);
}

void ZKUIWatermeloneRewardItemObject::SetActive(bool active)
{
    engine::Object& object = GetObject();
    // Compares the object's own flag, so a repeated call with the same value does not reach
    // SetActive.
    if (object.IsActiveSelf() != active)
        object.SetActive(active);
}
