/*
 * Shows the player's profile in two tabs, one for portraits and one for emotions, where items are
 * selected, bought and put in use. The popup switches between two pages; each page owns a grid of
 * entries, and an entry reports taps to its page as an action with an item id. The page changes
 * its selection or calls the social services, then refreshes its entries, which read ownership and
 * use from those services again and keep no copy. Portraits go into use at once, while an emotion
 * first waits for the player to choose a slot. Templates must be registered before the popup is
 * initialized, because that is when the entries are created.
 */
#include "ZKPopup_UserProfile.h"

#include "ZKItemData.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupScrollList.h"
#include "ZKPopupServices.h"
#include "ZKSocialServices.h"
#include "ZKUINumberText.h"
#include "ZKUITextTranslation.h"
#include "ZKUIUtilText.h"

#include "engine/TemplateLibrary.h"
#include "engine/Transform.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/Sprite.h"

#include <cstdio>
#include <type_traits>

namespace
{
namespace PB = ZKPopupBuild;
using B = ZKHudBuild;
using engine::Object;
using P = ZKPopup_UserProfile;
using R = ZKUserProfile_PortraitItem;
using E = ZKUserProfile_EmotionItem;
using T = ZKPopup_UserProfile::Texts;

// Three cells of 190 make 570, which fits the list's width of 600.
constexpr engine::Vector2 RowCell{190, 250};

// The functions held here may be unset. The callers test each one first and fall back to 0, false
// or an empty list.
const ZKSocialServices& S()
{
    return ZKSocialServices::Get();
}

// Null when no finder has been set, so callers have to cope with an id that has no item.
const ZKItemData* Item(uint32_t uid)
{
    const auto& find = ZKPopupServices::Get().FindItem;
    return find ? find(uid) : nullptr;
}

// The look both rows share; a portrait also carries its lock.
template <class Row> void BuildItem(Object& root)
{
    auto* row = root.AddComponent<Row>();
    // Wraps a handler for a button: the tap is dropped if the row is gone or while a request has
    // the input locked.
    const auto on = [row = engine::Handle<Row>(row)](void (Row::*handler)())
    {
        return [row, handler]
        {
            if (Row* r = row.Get(); r && !ZKPopupRequest::IsInputLocked())
                (r->*handler)();
        };
    };
    engine::ui::Sprite* frame =
        B::AddSprite(root, "Frame", B::CommonAtlas, "UI_Frame", {150, 150}, {0, 20, 0}, 20);
    frame->SetHitTarget(true);
    B::AddButton(*frame, on(&Row::OnClickEnter));
    row->m_Icon =
        B::AddSprite(root, "Sprite_Icon", B::CommonAtlas, "hud_portrait", {110, 110}, {0, 25, 0}, 22);
    row->m_Count = PB::Caption(root, "Label_Count", 20, {60, 26}, {45, -35, 0}, {}, 24);
    Object* active = B::Child(root, "Group_Active", {0, 20, 0}, false);
    B::AddSprite(*active, "Sprite_Active", B::CommonAtlas, "hud_hint_glow", {160, 160}, {}, 21);
    engine::ui::Label* inUse = PB::Caption(*active, "Label_InUse", 22, {140, 28}, {0, -95, 0}, {}, 25);
    ZKUITextTranslation::Attach(inUse, T::InUse, "In use");
    row->_activeGroup = active;
    // Use and Buy sit on the same spot. They can share it because RefreshUI shows Use for owned
    // items and Buy for those not owned.
    Object* use = PB::TextButton(root, "Button_Use", "UI_Button_Green", {0, -75, 0}, "", on(&Row::OnClickUse),
                                 {140, 52});
    ZKUITextTranslation::Attach(use->FindChild("Label")->GetComponent<engine::ui::Label>(), T::Use, "Use");
    use->SetActive(false);
    row->_useBtnGroup = use;
    // Dropped at compile time for the emotion row, so the lock fields need to exist on the
    // portrait row alone.
    if constexpr (std::is_same_v<Row, R>)
    {
        Object* lock = B::Child(root, "Group_Lock", {0, 20, 0}, false);
        B::AddSprite(*lock, "Sprite_Lock", B::CommonAtlas, "hud_lock", {56, 56}, {0, 10, 0}, 26);
        row->_lockLevelLabel = PB::Caption(*lock, "Label_Lock", 22, {150, 28}, {0, -95, 0}, {}, 27);
        row->_lockGroup = lock;
    }
    Object* buy = PB::TextButton(root, "Button_Buy", "UI_Button_Blue", {0, -75, 0}, "", on(&Row::OnClickBuy),
                                 {140, 52});
    row->_buyPriceSprite =
        B::AddSprite(*buy, "Sprite_Price", B::CommonAtlas, "t_Coin", {32, 32}, {-42, 0, 0}, 31);
    engine::ui::Label* price = buy->FindChild("Label")->GetComponent<engine::ui::Label>();
    // Moved right and narrowed to leave room for the currency sprite, whose centre is at -42.
    price->GetTransform().SetLocalPosition({18, 0, 0});
    price->SetDimensions(90, 40);
    row->_buyPriceLabel = price;
    buy->SetActive(false);
    row->_buyPriceGroup = buy;
}

void BuildRow(Object& root)
{
    BuildItem<R>(root);
}

void BuildEmotionRow(Object& root)
{
    BuildItem<E>(root);
}

// A page: its tab button's lit look, and the grid of entries in three columns.
template <class Page> Page* BuildPage(Object& panel, const char* name, Object& tabButton, float listTop)
{
    Object* root = B::Child(panel, name, {0, -20, 0}, false);
    auto* page = root->AddComponent<Page>();
    // The lit sprite is looked up on the finished button, so the tabs must be built before their
    // pages.
    if (Object* lit = tabButton.FindChild("Sprite_On"))
        page->_showToggle = lit;
    constexpr float bottom = -425;
    // The list fills the space from listTop down to -425. For portraits, 150 gives a height of 575
    // centred at -137.5; for emotions, 95 gives 520 centred at -165.
    const float height = listTop - bottom;
    page->m_list = ZKPopupScrollList::Make(*root, {600, height}, {0, bottom + height / 2, 0}, RowCell);
    if (engine::ui::Grid* grid = page->m_list.Grid.Get())
        grid->SetMaxPerLine(3);
    return page;
}

// The help text and the slot prompt share y 150, above the list's top at 95. They are shown in
// turn: the prompt during a slot choice, the help otherwise.
void BuildEmotionPage(ZKUserProfile_Emotion& page)
{
    Object& root = page.GetObject();
    page._slotParent = B::Child(root, "Slots", {0, 285, 0});
    Object* explain = B::Child(root, "Group_Explain", {0, 150, 0});
    ZKUITextTranslation::Attach(PB::Caption(*explain, "Label_Explain", 24, {560, 60}, {}, {}, 24),
                                T::EmotionHelp, "Pick an emotion and press Use to put it in a slot.");
    page._explainGroup = explain;
    Object* choosing = B::Child(root, "Group_EquipSelecting", {0, 150, 0}, false);
    ZKUITextTranslation::Attach(PB::Caption(*choosing, "Label_Choose", 24, {380, 60}, {-80, 0, 0}, {}, 24),
                                T::ChooseSlot, "Tap the slot to put it in.");
    Object* cancel = PB::TextButton(*choosing, "Button_Cancel", "UI_Button_Red", {200, 0, 0}, "Cancel",
                                    PB::On(&page, &ZKUserProfile_Emotion::OnClickCancelSelect), {160, 56});
    ZKUITextTranslation::Attach(cancel->FindChild("Label")->GetComponent<engine::ui::Label>(), T::Cancel,
                                "Cancel");
    page._equipSelectingGroup = choosing;
}

void Build(Object& root)
{
    auto* popup = root.AddComponent<P>();
    Object& panel = PB::Panel(root, {660, 1100});
    ZKUITextTranslation::Attach(PB::Caption(panel, "Label_Title", 44, {560, 60}, {0, 495, 0}), T::Title,
                                "Profile");
    // Makes one tab button. Its lit look is a second sprite over the grey one, hidden at first and
    // switched by the page's Show and Hide.
    const auto tab = [&](const char* name, float x, uint32_t text, const char* fallback,
                         void (P::*on)()) -> Object&
    {
        Object* button = PB::TextButton(panel, name, "UI_Button_Grey", {x, 410, 0}, fallback,
                                        PB::On(popup, on), {280, 80});
        ZKUITextTranslation::Attach(button->FindChild("Label")->GetComponent<engine::ui::Label>(), text,
                                    fallback);
        B::AddSprite(*button, "Sprite_On", B::CommonAtlas, "UI_Button_Blue", {280, 80}, {}, 25)
            ->GetObject()
            .SetActive(false);
        // Raised above the lit sprite at depth 25, which would otherwise cover the caption.
        button->FindChild("Label")->GetComponent<engine::ui::Label>()->SetDepth(30);
        return *button;
    };
    Object& portraitTab = tab("Button_Portrait", -145, T::PortraitTab, "Portrait", &P::OnClickPortrait);
    Object& emotionTab = tab("Button_Emotion", 145, T::EmotionTab, "Emotions", &P::OnClickEmotion);
    // The portrait in use stands above the list; the emotion slots and the
    // slot choice above theirs.
    ZKUserProfile_Portrait* portraits =
        BuildPage<ZKUserProfile_Portrait>(panel, "Page_Portrait", portraitTab, 150);
    portraits->_equipParent = B::Child(portraits->GetObject(), "CurrEquip", {0, 255, 0});
    popup->_uiPortrait = portraits;
    ZKUserProfile_Emotion* emotions = BuildPage<ZKUserProfile_Emotion>(panel, "Page_Emotion", emotionTab, 95);
    BuildEmotionPage(*emotions);
    popup->_uiEmotion = emotions;
    Object* close = PB::TextButton(panel, "Button_Close", "UI_Button_Red", {0, -490, 0}, "Close",
                                   PB::On(popup, &P::OnClickClose));
    ZKUITextTranslation::Attach(close->FindChild("Label")->GetComponent<engine::ui::Label>(), T::Close,
                                "Close");
}

// Returns null when the grid is gone or the template gives no row; the pages then skip that item.
// The name passed in is the sort key from EntryName.
template <class Row> Row* MakeEntry(ZKUserProfileTabView& page, const std::string& name)
{
    engine::ui::Grid* grid = page.m_list.Grid.Get();
    Row* row = grid ? Row::Create(grid->GetObject()) : nullptr;
    if (!row)
        return nullptr;
    row->GetObject().SetName(name);
    engine::Transform& t = row->GetObject().GetTransform();
    t.SetLocalScale({1, 1, 1});
    t.SetLocalPosition({});
    return row;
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

void ZKUserProfile_EmotionItem::RegisterTemplate(engine::TemplateLibrary& library)
{
    ZKPopupRows::Register(library, TemplatePath, "UIUserProfileEmotionItem", BuildEmotionRow);
}

ZKUserProfile_EmotionItem* ZKUserProfile_EmotionItem::Create(engine::Object& parent)
{
    return ZKPopupRows::Create<E>(TemplatePath, parent);
}

// An empty callback is allowed and makes the entry display only, because Report tests it before
// calling.
void ZKUserProfileItem::Set(uint32_t uid, ActionCallback callback)
{
    m_uid = uid;
    m_callback = std::move(callback);
}

void ZKUserProfileItem::Report(ZKUserProfileItemAction action) const
{
    if (m_callback)
        m_callback(action, m_uid);
}

// Draws what both kinds of entry have in common. An item not owned is greyed and has no count, and
// a null item hides the icon and empties both texts.
void ZKUserProfileItem::ShowItem(const ZKItemData* item, int32_t count) const
{
    if (engine::ui::Sprite* icon = m_Icon.Get())
    {
        icon->GetObject().SetActive(item != nullptr);
        B::ShowItemPicture(*icon, item, "hud_portrait");
        icon->SetGreyIntensity(count >= 1 ? 0.0f : 1.0f);
    }
    PB::SetText(m_Count, item && count >= 1 ? std::to_string(count) : std::string());
    if (engine::ui::Sprite* currency = _buyPriceSprite.Get(); currency && item)
    {
        const ZKBuyPriceType kind = item->BuyPriceType();
        // Gold and chocolate have a sprite; another price type clears the name, so no currency
        // from an earlier item remains.
        currency->SetSpriteName(kind == ZKBuyPriceType::Gold
                                    ? ZKUIUtilText::GetCurrencySpriteName(ZKCurrencyType::Gold)
                                : kind == ZKBuyPriceType::Chocolate
                                    ? ZKUIUtilText::GetCurrencySpriteName(ZKCurrencyType::Chocolate)
                                    : std::string());
    }
    PB::SetText(_buyPriceLabel, item ? ZKUINumberText::Grouped(item->BuyPrice()) : std::string());
}

// The requirement is met when the best value equals it: with 10 needed, a best of 9 is locked and
// 10 is open. An unset service counts as a best of 0. An unknown item, or one with another kind of
// requirement, is not locked.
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

// The four groups exclude one another. An owned portrait shows the in-use mark, or Use if
// selected; one not owned shows its lock, or Buy if unlocked and selected. Ownership comes first,
// so an owned portrait shows no lock even when IsLock is true.
void ZKUserProfile_PortraitItem::RefreshUI(uint32_t selectedUID)
{
    const ZKItemData* item = Item(m_uid);
    const int32_t count = S().PortraitCount ? S().PortraitCount(m_uid) : 0;
    const bool owned = count >= 1;
    const bool inUse = S().EquippedPortraitID && S().EquippedPortraitID() == m_uid;
    const bool locked = IsLock();
    const bool selected = selectedUID == m_uid;
    ShowItem(item, count);
    PB::SetShown(_activeGroup, owned && inUse);
    PB::SetShown(_useBtnGroup, owned && !inUse && selected);
    PB::SetShown(_lockGroup, !owned && locked);
    // The text must match the comparison in IsLock: a PvP score for that requirement, a stage
    // level for the others.
    if (item)
        PB::SetText(_lockLevelLabel, ZKUIUtilText::FormatLevelOrScore(
                                         item->BuyNeedLevelType() == ZKBuyNeedLevelType::BestPvpScore
                                             ? ZKProfileRecordKind::BestPvpScore
                                             : ZKProfileRecordKind::BestClearStageLevel,
                                         item->GetterOwnValue()));
    PB::SetShown(_buyPriceGroup, !owned && !locked && selected);
}

// A tap on a locked portrait is not reported, so the page's selection stays where it was.
void ZKUserProfile_PortraitItem::OnClickEnter()
{
    if (!IsLock())
        Report(ZKUserProfileItemAction::Select);
}

// Id 0 stands for an empty slot: no item is looked up and the groups stay hidden. Testing the item
// also keeps an empty slot from counting as selected when selectedUID is 0 too.
void ZKUserProfile_EmotionItem::RefreshUI(uint32_t selectedUID)
{
    const ZKItemData* item = m_uid ? Item(m_uid) : nullptr;
    const int32_t count = item && S().EmotionCount ? S().EmotionCount(m_uid) : 0;
    const bool owned = count >= 1;
    const bool equipped = item && S().IsEmotionEquipped && S().IsEmotionEquipped(m_uid);
    const bool selected = item && selectedUID == m_uid;
    ShowItem(item, count);
    PB::SetShown(_activeGroup, owned && equipped);
    PB::SetShown(_useBtnGroup, owned && !equipped && selected);
    PB::SetShown(_buyPriceGroup, item && !owned && selected);
}

void ZKUserProfileTabView::Show()
{
    GetObject().SetActive(true);
    // Laid out once shown: a hidden list has no size to scroll back to its start by.
    m_list.Reposition(m_startAtTop);
    // The flag is used up by the first show after Initialize, so coming back to the tab later does
    // not ask for the start again.
    m_startAtTop = false;
    Refresh();
    PB::SetShown(_showToggle, true);
    PB::SetShown(_hideToggle, false);
}

void ZKUserProfileTabView::Hide()
{
    GetObject().SetActive(false);
    // The two toggles are opposites, and Show sets them the other way round. Either may be
    // missing: the pages built here fill in the show toggle alone.
    PB::SetShown(_showToggle, false);
    PB::SetShown(_hideToggle, true);
}

// The subtraction puts higher order points first, and padding to six digits makes text order agree
// with number order. Points of 20 give "099980", which sorts before "099995" for 5. An unknown
// item gets "100000" and sorts after both.
std::string ZKUserProfileTabView::EntryName(uint32_t itemUID)
{
    const ZKItemData* item = Item(itemUID);
    char name[16];
    std::snprintf(name, sizeof name, "%06d", 100000 - (item ? item->GetUIOrderPoint() : 0));
    return name;
}

void ZKUserProfileTabView::Buy(ZKShopBuyType kind, uint32_t itemUID)
{
    // Too few goods open the gold shop, a refusal the error box; what was
    // bought is shown, then selected (not put in use).
    ZKPopupOpener::BuyShopItemWithGoods(
        kind, itemUID,
        [page = engine::Handle<ZKUserProfileTabView>(this), itemUID](bool bought)
        {
            // The purchase may be answered after the page is gone. A failed one changes nothing
            // here, so the earlier selection remains.
            ZKUserProfileTabView* p = page.Get();
            if (!bought || !p)
                return;
            // Set before the refresh so that the bought item, now owned and selected, shows its
            // Use button straight away.
            p->m_selected = itemUID;
            p->Refresh();
        });
}

// Fills the list once. If no rows could be made, m_items stays empty and a later call tries again,
// which is why the tile for the portrait in use is tested separately before it is created.
bool ZKUserProfile_Portrait::Initialize()
{
    if (!m_items.empty())
        return true;
    const std::vector<uint32_t> uids = S().PortraitItems ? S().PortraitItems() : std::vector<uint32_t>{};
    const auto onAction =
        [page = engine::Handle<ZKUserProfile_Portrait>(this)](ZKUserProfileItemAction a, uint32_t id)
    {
        if (ZKUserProfile_Portrait* p = page.Get())
            p->OnItemAction(a, id);
    };
    for (uint32_t uid : uids)
        if (R* row = MakeEntry<R>(*this, EntryName(uid)))
        {
            row->Set(uid, onAction);
            m_items.emplace_back(row);
        }
    if (Object* parent = _equipParent.Get(); parent && !_currEquipPortrait.Get())
        _currEquipPortrait = R::Create(*parent);
    m_startAtTop = true;
    // Starts on the portrait in use, or on 0 when the service is unset.
    m_selected = S().EquippedPortraitID ? S().EquippedPortraitID() : 0;
    return true;
}

void ZKUserProfile_Portrait::OnItemAction(ZKUserProfileItemAction action, uint32_t uid)
{
    switch (action)
    {
    case ZKUserProfileItemAction::Select:
        m_selected = uid;
        RefreshItems();
        return;
    case ZKUserProfileItemAction::Use:
        // Stored before the refreshes, because the rows and the tile above the list read the
        // portrait in use back from the service.
        if (S().SetEquippedPortraitID)
            S().SetEquippedPortraitID(uid);
        RefreshItems();
        RefreshEquipped();
        return;
    case ZKUserProfileItemAction::Buy:
        // No refresh here: Buy does it once the purchase has succeeded.
        Buy(ZKShopBuyType::Portrait, uid);
        return;
    }
}

void ZKUserProfile_Portrait::RefreshItems()
{
    for (const auto& handle : m_items)
        if (R* row = handle.Get())
            row->RefreshUI(m_selected);
}

// The tile above the list is an ordinary portrait row without a callback, so tapping it has no
// effect on the page.
void ZKUserProfile_Portrait::RefreshEquipped()
{
    R* row = _currEquipPortrait.Get();
    if (!row)
        return;
    const uint32_t equipped = S().EquippedPortraitID ? S().EquippedPortraitID() : 0;
    row->Set(equipped, nullptr);
    row->RefreshUI(equipped);
}

ZKUserProfile_PortraitItem* ZKUserProfile_Portrait::FindItem(uint32_t uid) const
{
    for (const auto& handle : m_items)
        if (R* row = handle.Get(); row && row->PortraitID() == uid)
            return row;
    return nullptr;
}

// Builds the list, the slots and one spare entry that stands for the emotion being placed. Slots
// and spare are tested one by one, so a repeated call after an empty list does not create them
// twice.
bool ZKUserProfile_Emotion::Initialize()
{
    if (!m_items.empty())
        return true;
    const auto page = engine::Handle<ZKUserProfile_Emotion>(this);
    const std::vector<uint32_t> uids = S().EmotionItems ? S().EmotionItems() : std::vector<uint32_t>{};
    for (uint32_t uid : uids)
        if (E* row = MakeEntry<E>(*this, EntryName(uid)))
        {
            row->Set(uid,
                     [page](ZKUserProfileItemAction a, uint32_t id)
                     {
                         if (ZKUserProfile_Emotion* p = page.Get())
                             p->OnItemAction(a, id);
                     });
            m_items.emplace_back(row);
        }
    if (Object* parent = _slotParent.Get())
        for (size_t i = 0; i < SlotCount; ++i)
            if (!_currEquipEmotions[i].Get())
                if (E* slot = E::Create(*parent))
                {
                    engine::Transform& t = slot->GetObject().GetTransform();
                    t.SetLocalScale({0.7f, 0.7f, 1});
                    // Slots stand 120 apart: slot 0 at -240, slot 1 at -120, slot 2 at 0. At a
                    // scale of 0.7 the 150 wide frame takes 105, which leaves a gap of 15.
                    t.SetLocalPosition({-240.0f + 120.0f * static_cast<float>(i), 0, 0});
                    _currEquipEmotions[i] = slot;
                }
    // Created under the page and not in the grid, so it can be placed freely over an entry and
    // takes up no cell.
    if (!_reserveSelectEmotionItem.Get())
        if (E* picked = E::Create(GetObject()))
        {
            // Over its entry, which the list's clipped window draws above the popup.
            picked->GetObject().AddComponent<engine::ui::Panel>()->SetDepth(42);
            _reserveSelectEmotionItem = picked;
        }
    m_startAtTop = true;
    m_selected = 0;
    // Hides the spare entry and shows the help text, so the page does not begin in the middle of a
    // slot choice.
    EndSelect();
    return true;
}

// Select and Buy work as on the portrait page. Use equips nothing yet: it starts the slot choice,
// which ends in EquipToSlot or EndSelect.
void ZKUserProfile_Emotion::OnItemAction(ZKUserProfileItemAction action, uint32_t uid)
{
    switch (action)
    {
    case ZKUserProfileItemAction::Select:
        m_selected = uid;
        RefreshItems();
        return;
    case ZKUserProfileItemAction::Use:
    {
        E* picked = _reserveSelectEmotionItem.Get();
        if (!picked)
            return;
        // Lays the copy exactly over the tapped entry. If the entry cannot be found, the copy
        // stays at its last position.
        if (const E* entry = FindItem(uid))
            picked->GetObject().GetTransform().SetPosition(entry->GetObject().GetTransform().GetPosition());
        // Any tap on the picked emotion ends the choice.
        picked->Set(uid,
                    [page = engine::Handle<ZKUserProfile_Emotion>(this)](ZKUserProfileItemAction, uint32_t)
                    {
                        if (ZKUserProfile_Emotion* p = page.Get())
                            p->EndSelect();
                    });
        // This is what starts the choice, since IsChoosingSlot looks at whether the copy is
        // active.
        picked->GetObject().SetActive(true);
        // Passing 0 leaves the copy unselected, so it shows neither Use nor Buy.
        picked->RefreshUI(0);
        PB::SetShown(_equipSelectingGroup, true);
        PB::SetShown(_explainGroup, false);
        return;
    }
    case ZKUserProfileItemAction::Buy:
        Buy(ZKShopBuyType::Emotion, uid);
        return;
    }
}

// The copy's own active flag is the state, with no second variable to keep in step. Hiding a
// parent does not change that flag.
bool ZKUserProfile_Emotion::IsChoosingSlot() const
{
    const E* picked = _reserveSelectEmotionItem.Get();
    return picked && picked->GetObject().IsActiveSelf();
}

// Called for a tap on a slot, which does nothing outside a choice. The order matters: the id is
// read from the copy first, the slots and the list are refreshed from the stored result, and
// EndSelect clears the copy last.
void ZKUserProfile_Emotion::EquipToSlot(int32_t slot)
{
    if (!IsChoosingSlot())
        return;
    if (S().SetEquippedEmotionID)
        S().SetEquippedEmotionID(slot, _reserveSelectEmotionItem.Get()->EmotionID());
    RefreshSlots();
    RefreshItems();
    EndSelect();
}

void ZKUserProfile_Emotion::RefreshItems()
{
    for (const auto& handle : m_items)
        if (E* row = handle.Get())
            row->RefreshUI(m_selected);
}

// Gives each slot the emotion stored for it, or 0 when it is empty, and renews its callback.
void ZKUserProfile_Emotion::RefreshSlots()
{
    const auto page = engine::Handle<ZKUserProfile_Emotion>(this);
    for (size_t i = 0; i < SlotCount; ++i)
        if (E* slot = _currEquipEmotions[i].Get())
        {
            const auto index = static_cast<int32_t>(i);
            const uint32_t id = S().EquippedEmotionID ? S().EquippedEmotionID(index) : 0;
            // The callback ignores the reported action and id and uses the slot's index, so
            // tapping an empty slot or one already filled works the same way.
            slot->Set(id,
                      [page, index](ZKUserProfileItemAction, uint32_t)
                      {
                          if (ZKUserProfile_Emotion* p = page.Get())
                              p->EquipToSlot(index);
                      });
            // Passing its own id is harmless to the Use button: an equipped emotion shows the
            // in-use mark instead.
            slot->RefreshUI(id);
        }
}

// Returns the page to its resting state. It may be called with no choice under way, as Initialize
// does.
void ZKUserProfile_Emotion::EndSelect()
{
    if (E* picked = _reserveSelectEmotionItem.Get())
    {
        picked->Clear();
        picked->GetObject().SetActive(false);
    }
    PB::SetShown(_equipSelectingGroup, false);
    PB::SetShown(_explainGroup, true);
}

// Searches the list alone. The slots and the picked copy can hold the same id but are not
// considered, so the position used for the copy is that of a list entry.
ZKUserProfile_EmotionItem* ZKUserProfile_Emotion::FindItem(uint32_t uid) const
{
    for (const auto& handle : m_items)
        if (E* row = handle.Get(); row && row->EmotionID() == uid)
            return row;
    return nullptr;
}

void ZKPopup_UserProfile::RegisterTemplate(engine::TemplateLibrary& library)
{
    R::RegisterTemplate(library);
    E::RegisterTemplate(library);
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

// Both pages get their entries here, ahead of the first OnShow, whose SelectTab refreshes the page
// it shows.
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

void ZKPopup_UserProfile::Update()
{
    // Rows are shown while this popup is the top one. The lists' clipped windows draw above their
    // own popup, so the rows could otherwise appear over a popup opened on top of it.
    const bool top = ZKPopupOpener::GetTopPopupType() == ZKPopupType::UserProfile;
    if (ZKUserProfileTabView* page = _uiPortrait.Get())
        page->m_list.ShowRows(top);
    if (ZKUserProfileTabView* page = _uiEmotion.Get())
        page->m_list.ShowRows(top);
}

bool ZKPopup_UserProfile::OnShow(ZKPopupArgs&)
{
    // Calls SelectTab directly, because OnClickPortrait ignores a tap on the current tab and m_tab
    // keeps its value from the last showing. Going through it could skip the page's refresh.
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
    // The cast gives both branches the common base type, without which the two page pointers could
    // not meet in one expression.
    ZKUserProfileTabView* shown = tab == ZKUserProfileTab::Emotion
                                      ? static_cast<ZKUserProfileTabView*>(_uiEmotion.Get())
                                      : _uiPortrait.Get();
    ZKUserProfileTabView* hidden = tab == ZKUserProfileTab::Emotion
                                       ? static_cast<ZKUserProfileTabView*>(_uiPortrait.Get())
                                       : _uiEmotion.Get();
    // Show also refreshes the page, so changes made while it was hidden appear now. A page that is
    // missing is skipped without stopping the other.
    if (shown)
        shown->Show();
    if (hidden)
        hidden->Hide();
}
