/*
 * Builds the weapon list popup from code and fills it with one card for each saved weapon that has
 * a weapon row in the item table. Opening leads to OnShow, which makes the cards the first time,
 * then redraws them and scrolls to the selected one. A card keeps just its weapon id and callback;
 * count, price and selection are read again from the save, the item table and ZKContentsRules at
 * each redraw. A touch travels from the card through its callback to OnWeaponSelected, which
 * stores the choice and redraws the whole list. Entering a match, the info popup and free charges
 * go through the functions in Hooks, which may be unset.
 */
#include "ZKPopup_PvpWeaponList.h"

#include "ZKAnalytics.h"
#include "ZKContentsRules.h"
#include "ZKContentsTables.h"
#include "ZKItemData.h"
#include "ZKLocalCollectionData.h"
#include "ZKPopupOpener.h"
#include "ZKPopupServices.h"
#include "ZKPopupText.h"
#include "ZKUIUtilText.h"

#include "engine/Object.h"
#include "engine/TemplateLibrary.h"
#include "engine/Transform.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cstdio>

namespace
{
namespace PB = ZKPopupBuild;
using B = ZKHudBuild;
using P = ZKPopup_PvpWeaponList;
using Card = ZKUIPvpWeaponItem;

// The distance from one card to the next: the card's height of 170 plus a gap of 20. A taller card
// needs a larger step, or neighbours overlap.
constexpr float CardStep = 190;

// Turns a card method into a click action. The action holds a handle instead of the raw pointer,
// so a click that arrives after the card is gone does nothing.
template <void (Card::*Handler)()> std::function<void()> OnCard(Card* card)
{
    return [handle = engine::Handle<Card>(card)]
    {
        if (Card* c = handle.Get())
            (c->*Handler)();
    };
}

void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {660, 900});
    PB::Caption(panel, "Label_Title", 44, {500, 60}, {0, 395, 0}, ZKPopupText::Get(P::Texts::Title, "Weapons"));
    PB::TextButton(panel, "Button_Close", "UI_Button_Red", {270, 395, 0}, "X", PB::On(popup, &P::OnClick_Close),
                   {70, 70});
    popup->m_list = ZKPopupScrollList::Make(panel, {P::ListWidth, P::ListHeight}, {0, P::ListCentreY, 0},
                                            {P::ListWidth, CardStep});
    // The cards are children of the list's grid, which orders them by name.
    engine::Object* items = &popup->m_list.Grid.Get()->GetObject();
    items->SetName("Items");
    popup->_itemParent = items;
}
} // namespace

// Builds the card's widgets and stores handles to the ones that change later. The card has weapon
// id 0 and no callback until Set is called, and its name, count and price stay unfilled until
// RefreshUI.
ZKUIPvpWeaponItem* ZKUIPvpWeaponItem::Create(engine::Object& parent)
{
    engine::Object* root = B::Child(parent, "UIPvpWeaponItem");
    auto* card = root->AddComponent<Card>();
    // The whole card selects; the buttons on it sit above it.
    engine::Object* bg = PB::TextButton(*root, "BG", "UI_Panel", {}, {}, OnCard<&Card::OnClickSelect>(card),
                                        {Width, Height});
    if (auto* sprite = bg->GetComponent<engine::ui::Sprite>())
        sprite->SetColor({0.98f, 0.93f, 0.84f, 1});
    engine::Object* select = B::Child(*root, "SelectWidget", {}, false);
    // A bar along the card's left edge marks the weapon the match takes.
    B::AddSprite(*select, "Bar", B::CommonAtlas, "UI_Panel", {18, Height - 20}, {-Width / 2 + 14, 0, 0}, 23)
        ->SetColor({0.98f, 0.62f, 0.20f, 1});
    card->_selectWidget = select;
    card->WeaponIcon = PB::ItemIcon(*root, "WeaponIcon", {-220, 8, 0}, 110);

    // The count is the one under the picture.
    card->ItemCountLabel = card->WeaponIcon.Count;
    engine::ui::Label* name = B::AddLabel(*root, "NameLabel", 32, {300, 44}, {0, 50, 0}, 25);
    // The name comes from the item table, so it is drawn as it stands, without reading any of its
    // characters as markup.
    name->SetMarkup(false);
    name->SetAlignment(engine::TextAlign::Left);
    card->_nameLabel = name;
    card->_countNoneZeroGroup = B::Child(*root, "CountNoneZero");
    engine::Object* none = PB::TextButton(*root, "CountZeroGroup", "UI_Button_Blue", {-50, -5, 0},
                                          ZKPopupText::Get(P::Texts::CountZero, "Get more"),
                                          OnCard<&Card::OpenWeaponInfo>(card), {190, 60});
    card->_countZeroGroup = none;

    engine::Object* freeTime = B::Child(*root, "FreeTimeGroup", {-50, -55, 0}, false);
    engine::ui::Label* time = B::AddLabel(*freeTime, "FreeTimeLabel", 26, {260, 36}, {}, 25);
    card->_freeTimeLabel = time;
    card->_freetimeGroup = freeTime;

    engine::Object* play = PB::TextButton(*root, "InteractiveBtn", "UI_Button_Green", {170, -10, 0}, {},
                                          OnCard<&Card::OnClickPlay>(card), {220, 100});
    engine::Object* playGroup = B::Child(*play, "PlayGroup", {}, false);
    B::AddLabel(*playGroup, "Label", 36, {200, 50}, {}, 31)->SetColor({1, 1, 1, 1});
    if (auto* label = playGroup->GetTransform().Find("Label"))
        if (auto* l = label->GetObject().GetComponent<engine::ui::Label>())
            l->SetText(ZKPopupText::Get(P::Texts::Play, "Play"));
    card->PlayGroup = playGroup;
    engine::Object* buy = B::Child(*play, "BuyGoodsGroup", {}, false);
    card->PriceSprite = B::AddSprite(*buy, "PriceSprite", B::CommonAtlas, "", {44, 44}, {-55, 0, 0}, 31);
    engine::ui::Label* price = B::AddLabel(*buy, "PriceLabel", 34, {120, 44}, {25, 0, 0}, 31);
    price->SetColor({1, 1, 1, 1});
    card->PriceLabel = price;
    card->BuyGoodsGroup = buy;
    card->InteractiveBtn = play;
    card->WeaponInfoButton = PB::TextButton(*root, "WeaponInfoButton", "UI_Button_Blue", {250, 55, 0}, "i",
                                            OnCard<&Card::OpenWeaponInfo>(card), {56, 56});
    PB::LiftAbovePanel(*root);
    return card;
}

// Stores the values without drawing anything; the caller follows with RefreshUI, as the popup's
// OnShow does after Initialize.
void ZKUIPvpWeaponItem::Set(uint32_t weaponId, std::function<void(uint32_t)> onSelect)
{
    _weaponID = weaponId;
    _onSelect = std::move(onSelect);
}

// A weapon missing from the save counts as none held. Without an item row the name is empty, the
// price is 0 and the icon keeps what it had.
void ZKUIPvpWeaponItem::RefreshUI()
{
    const uint32_t selected = ZKContentsRules::GetSelectedWeaponID();
    const ZKLocalWeaponItemData* saved = P::SavedWeapon(_weaponID);
    const ZKItemData* row = P::WeaponRow(_weaponID);
    const int32_t count = saved ? saved->Count : 0;
    if (row)
        PB::SetIcon(WeaponIcon, _weaponID, count, row->IconAtlas, row->IconSprite);
    // This is the same label as WeaponIcon.Count, so it is written after SetIcon to make this text
    // the one that stays, also when there is no row.
    PB::SetText(ItemCountLabel, "x" + std::to_string(count));
    PB::SetText(_nameLabel, row ? row->Name : std::string{});
    PB::SetShown(_countNoneZeroGroup, count > 0);
    PB::SetShown(_countZeroGroup, count < 1);
    if (engine::ui::Sprite* sprite = PriceSprite.Get())
        sprite->SetSpriteName(row ? P::PriceSprite(*row) : std::string{});
    PB::SetText(PriceLabel, ZKUIUtilText::FormatThousands(row ? row->BuyPrice() : 0));
    const bool isSelected = _weaponID == selected;
    // Play and buy are two faces of this one button, so their groups need no update while the card
    // is not selected.
    PB::SetShown(InteractiveBtn, isSelected);
    PB::SetShown(WeaponInfoButton, isSelected);
    if (isSelected)
    {
        // A weapon that charges itself always offers play; the play of an
        // empty one leads to the info popup.
        const bool freeCharges = row && row->GetFreeChargeTimeSec() >= 1;
        // The two conditions are exact opposites, so one face shows at a time. With 3 held it is
        // play; with 0 held and no charge time it is the price; with 0 held and a charge time of
        // 3600 it is play again.
        PB::SetShown(PlayGroup, freeCharges || count > 0);
        PB::SetShown(BuyGoodsGroup, !freeCharges && count < 1);
    }
    PB::SetShown(_selectWidget, isSelected);
}

// Also true when the wait is over but the charge has not been granted yet, since the remaining
// time is then zero or negative but still present.
bool ZKUIPvpWeaponItem::IsFreeChargeRunning() const
{
    return P::FreeChargeRemainSec(_weaponID).has_value();
}

// Shows the countdown and, once it has run out, grants the charge. It can therefore change the
// save, not just the label.
void ZKUIPvpWeaponItem::UpdateAdsFreeTimeLabel()
{
    const std::optional<int64_t> left = P::FreeChargeRemainSec(_weaponID);
    if (!left)
    {
        PB::SetShown(_freetimeGroup, false);
        return;
    }
    // The selected card hides its countdown but carries on below, so its charge is granted like
    // that of any other card.
    PB::SetShown(_freetimeGroup, _weaponID != ZKContentsRules::GetSelectedWeaponID());
    const int64_t remain = *left;
    PB::SetText(_freeTimeLabel, ZKUIUtilText::FormatLabeledTime(remain));
    // Zero and negative values both mean due: a player who comes back 30 seconds late has -30 here
    // and gets the charge now.
    if (remain >= 1)
        return;
    const P::Services& s = P::Hooks();
    // When the hook is unset or refuses, nothing is logged or redrawn. The charge stays due, so a
    // later refresh tries again.
    if (!s.AddFreeWeaponCharge || !s.AddFreeWeaponCharge(_weaponID))
        return;
    ZKAnalytics::LogEvent("usr_FreeWeaponTime",
                          {{"WeaponID", std::to_string(_weaponID)}, {"REG", s.Region ? s.Region() : std::string{}}});
    PB::SetShown(_freetimeGroup, false);
    // The grant changed the count, so the count text, the "Get more" button and the play or buy
    // face have to be read anew.
    RefreshUI();
}

// Runs the countdown at the pace of m_refresh, not once a frame, and not at all while the card is
// hidden. A charge that comes due meanwhile is picked up by the popup's RefreshUI on the next
// show.
void ZKUIPvpWeaponItem::Update()
{
    if (!GetObject().IsActiveInHierarchy())
    {
        m_refresh.Reset();
        return;
    }
    if (m_refresh.Due())
        UpdateAdsFreeTimeLabel();
}

void ZKUIPvpWeaponItem::OnClickSelect()
{
    // The card does not mark itself. The popup stores the choice and redraws all cards, which
    // moves the bar from the old card to this one.
    if (_onSelect)
        _onSelect(_weaponID);
}

// Handles the button in both its play and buy faces. The play-time check comes first, so when it
// fails or its hook is unset, even the info popup stays closed.
void ZKUIPvpWeaponItem::OnClickPlay()
{
    const P::Services& s = P::Hooks();
    if (!s.IsCanPvpPlayTime || !s.IsCanPvpPlayTime())
        return;
    // The count is read from the save at the click, so it does not depend on when the card was
    // last drawn. EnterPvp is given no weapon id; the button shows on the selected card, so the
    // weapon checked here is the selected one.
    const ZKLocalWeaponItemData* saved = P::SavedWeapon(_weaponID);
    if (saved && saved->Count > 0)
    {
        if (s.EnterPvp)
            s.EnterPvp();
        return;
    }
    OpenWeaponInfo();
}

void ZKUIPvpWeaponItem::OpenWeaponInfo()
{
    const P::Services& s = P::Hooks();
    if (!s.OpenWeaponInfo)
        return;
    // The result is ignored: the card is redrawn either way, since the count may have changed. The
    // handle covers a card destroyed while the info popup was open.
    s.OpenWeaponInfo(_weaponID,
                     [card = engine::Handle<Card>(this)](bool)
                     {
                         if (Card* c = card.Get())
                         {
                             c->RefreshUI();
                             c->UpdateAdsFreeTimeLabel();
                         }
                     });
}

// One shared set, created at the first call and returned by reference so that its functions can be
// assigned. They start empty, which is why callers test them before use.
P::Services& ZKPopup_PvpWeaponList::Hooks()
{
    static Services services;
    return services;
}

// A template already at the path is kept, which also makes a second call harmless.
void ZKPopup_PvpWeaponList::RegisterTemplate(engine::TemplateLibrary& library)
{
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_PvpWeaponList";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

bool ZKPopup_PvpWeaponList::Open(std::function<void()> onEnd)
{
    auto args = std::make_shared<ZKPopupArgs_PvpWeaponList>();
    // The same callback fills both action slots, so the caller's end runs whichever of the two is
    // taken.
    PB::SetActions(*args, onEnd, onEnd);
    return ZKPopupOpener::OpenPopup(args);
}

ZKLocalWeaponItemData* ZKPopup_PvpWeaponList::SavedWeapon(uint32_t weaponId)
{
    return ZKContentsRules::Account().WeaponData.FindItem(weaponId);
}

// A row of another item type counts as absent, so such an id in the weapon save gets no card,
// price or free charge.
const ZKItemData* ZKPopup_PvpWeaponList::WeaponRow(uint32_t weaponId)
{
    const ZKPopupServices& s = ZKPopupServices::Get();
    const ZKItemData* row = s.FindItem ? s.FindItem(weaponId) : nullptr;
    return row && row->itemType() == ZKItemType::Weapon ? row : nullptr;
}

std::string ZKPopup_PvpWeaponList::PriceSprite(const ZKItemData& row)
{
    switch (row.BuyPriceType())
    {
    case ZKBuyPriceType::Gold: return ZKUIUtilText::GetCurrencySpriteName(ZKCurrencyType::Gold);
    case ZKBuyPriceType::Chocolate: return ZKUIUtilText::GetCurrencySpriteName(ZKCurrencyType::Chocolate);
    default: return {};
    }
}

std::optional<int64_t> ZKPopup_PvpWeaponList::FreeChargeRemainSec(uint32_t weaponId)
{
    const ZKLocalWeaponItemData* saved = SavedWeapon(weaponId);
    const ZKItemData* row = WeaponRow(weaponId);
    const ZKIUnbiasedClock* clock = ZKContentsRules::Context().Unbiased;
    // The null tests stand before the reads of the same pointers and must stay there.
    if (!saved || !row || !clock || !clock->IsAvailable() || saved->Count >= 1 || saved->LastUseUtcTimeSec <= 0 ||
        row->GetFreeChargeTimeSec() <= 0)
        return std::nullopt;
    // With a last use at 1000 and a charge time of 600, a clock at 1500 gives 100 seconds left and
    // one at 1700 gives -100. The negative value is kept, as it tells UpdateAdsFreeTimeLabel that
    // the charge is due.
    return saved->LastUseUtcTimeSec + row->GetFreeChargeTimeSec() - clock->UtcSeconds();
}

// Order point 300 gives "099700" and 250 gives "099750", so 300 sorts first. The zero padding
// makes text order match number order, which holds for points from -899999 to 100000. Equal points
// give equal names, so the name does not settle their order.
std::string ZKPopup_PvpWeaponList::CardName(int32_t uiOrderPoint)
{
    char name[16];
    std::snprintf(name, sizeof name, "%06d", 100000 - uiOrderPoint);
    return name;
}

bool ZKPopup_PvpWeaponList::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopupArgs_PvpWeaponList*>(&args) != nullptr;
}

bool ZKPopup_PvpWeaponList::OnInitialize()
{
    return true;
}

// Appends to _itemList without clearing it, so a second run would double the cards; m_built in
// OnShow prevents that. Weapons with a count of 0 get a card too, as long as they are in the save.
void ZKPopup_PvpWeaponList::Initialize()
{
    engine::Object* parent = _itemParent.Get();
    if (!parent)
        return;
    for (const ZKLocalWeaponItemData& saved : ZKContentsRules::Account().WeaponData.WeaponItemList)
    {
        const ZKItemData* row = WeaponRow(saved.ID);
        if (!row)
            continue;
        Card* card = Card::Create(*parent);
        card->GetObject().SetName(CardName(row->GetUIOrderPoint()));
        card->Set(saved.ID, [popup = engine::Handle<P>(this)](uint32_t id)
                  {
                      if (P* p = popup.Get())
                          p->OnWeaponSelected(id);
                  });
        _itemList.emplace_back(card);
    }
    // The grid's order: by name, so the highest order point comes first.
    m_list.Reposition(true);
}

bool ZKPopup_PvpWeaponList::OnShow(ZKPopupArgs&)
{
    // The cards are made once, for the weapons owned then.
    if (!m_built)
    {
        Initialize();
        m_built = true;
    }
    // Counts and selection may have changed since the last show, so this runs each time. Centring
    // comes last because it needs the cards made and placed.
    RefreshUI();
    CenterOnSelected();
    return true;
}

// The selected weapon's card comes into the window at once; a list whose
// selected weapon has no card stays where it is.
void ZKPopup_PvpWeaponList::CenterOnSelected()
{
    if (Card* card = FindCard(ZKContentsRules::GetSelectedWeaponID()))
        m_list.CenterOn(card->GetObject());
}

// Compares the top popup's type on each update, so the rows come back by themselves once this list
// is on top again.
void ZKPopup_PvpWeaponList::Update()
{
    // The list's clipped window draws above every popup: the weapon info
    // opened from a card would show the cards through it.
    m_list.ShowRows(ZKPopupOpener::GetTopPopupType() == ZKPopupType::PvpWeaponList);
}

ZKUIPvpWeaponItem* ZKPopup_PvpWeaponList::FindCard(uint32_t weaponId) const
{
    for (const auto& handle : _itemList)
        if (Card* card = handle.Get(); card && card->WeaponID() == weaponId)
            return card;
    return nullptr;
}

// The second call may grant a charge that is due, so a redraw of the list can also change the
// save.
void ZKPopup_PvpWeaponList::RefreshUI()
{
    for (const auto& handle : _itemList)
        if (Card* card = handle.Get())
        {
            card->RefreshUI();
            card->UpdateAdsFreeTimeLabel();
        }
}

void ZKPopup_PvpWeaponList::OnWeaponSelected(uint32_t weaponId)
{
    // Stored before the redraw, because the cards ask ZKContentsRules which weapon is selected.
    // The list does not scroll here.
    ZKContentsRules::SetSelectedWeaponID(weaponId);
    RefreshUI();
}
