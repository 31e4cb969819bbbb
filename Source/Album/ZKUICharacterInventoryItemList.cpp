/*
 * Shows the items of one type as a strip of cards and handles wearing them, trying them on and
 * buying them. Building and refreshing share one order, visibility, card states, sorting, scroll,
 * because sorting places just the active cards and the scroll needs their final positions. A tap
 * ends in Equip, in OpenPreview or in nothing, and a purchase in the preview comes back through
 * OnPreviewBought, which may equip the item at once. These steps share m_pose, the pose taken at
 * the last refresh. The functions of ZKAvatarServices are optional and are tested before they are
 * called.
 */
#include "ZKUICharacterInventoryItemList.h"

#include "ZKAvatarServices.h"
#include "ZKHudBuild.h"
#include "ZKPopupBuild.h"
#include "ZKShopRecords.h"
#include "ZKUICharacterInventoryItemObject.h"
#include "ZKUIHelper.h"
#include "ZKUISound.h"

#include "engine/Object.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cstdio>

namespace
{
using B = ZKHudBuild;
using L = ZKUICharacterInventoryItemList;
using Card = ZKUICharacterInventoryItemObject;
} // namespace

L* ZKUICharacterInventoryItemList::Create(engine::Object& parent)
{
    engine::Object* root = B::Child(parent, "CharacterInventory");
    auto* list = root->AddComponent<L>();
    engine::ui::ScrollView* view = ZKPopupScrollList::MakeWindow(*root, WindowSize, WindowPosition);
    list->m_List.View = view;
    list->m_List.Clip = view->GetObject().GetComponent<engine::ui::Panel>();
    // Among the lobby's screens, under the goods bar and the popups.
    list->m_List.Clip->SetDepth(12);
    // Shifting the table by -WindowPosition.y cancels the window's own offset, so the first row
    // lies level with the list's origin. UpdateSorting counts on the same shift when it works out
    // the top of the bounds.
    list->m_Table = B::Child(view->GetObject(), "Table", {0, -WindowPosition.y, 0});
    list->m_ChangeSound = ZKPopupBuild::CustomSound(*root, ChangeSoundID);
    return list;
}

ZKAvatarStateType ZKUICharacterInventoryItemList::TakePose() const
{
    const auto& pose = ZKAvatarServices::Get().CurrentPose;
    return pose ? pose() : ZKAvatarStateType::Sit;
}

bool ZKUICharacterInventoryItemList::Initialize(ZKItemType type)
{
    // Both fields must be set before BuildItems, which picks the items by m_itemType and has the
    // cards updated for m_pose.
    m_pose = TakePose();
    m_itemType = type;
    BuildItems();
    return true;
}

// Makes a card for each item, shown or not, so a later change of ownership needs a new visibility
// pass and no rebuild. Cards are appended to m_cards, so this belongs to a single Initialize.
void ZKUICharacterInventoryItemList::BuildItems()
{
    const ZKAvatarServices& s = ZKAvatarServices::Get();
    engine::Object* table = m_Table.Get();
    if (!table)
        return;
    const std::vector<const ZKItemData*> items =
        s.ItemsOfType ? s.ItemsOfType(m_itemType) : std::vector<const ZKItemData*>{};
    for (size_t i = 0; i < items.size(); ++i)
    {
        Card* card = Card::Create(*table);
        // A drag on a card scrolls the strip.
        if (engine::ui::Sprite* bg = card->m_BGSprite.Get())
            bg->GetObject().AddComponent<engine::ui::DragScrollView>();
        const engine::Handle<L> self(this);
        card->SetEventListener(
            [self](uint32_t uid)
            {
                if (L* l = self.Get())
                    l->OnItemClick(uid);
            });
        char name[8];
        // Names compare as text in ShownInOrder, hence the padding: "002" comes before "010",
        // while a plain "2" would come after "10".
        std::snprintf(name, sizeof name, "%03d", static_cast<int>(i + 1));
        card->GetObject().SetName(name);
        m_cards.emplace_back(card);
        const ZKItemData* item = items[i];
        // Must come before the updates below, since UpdateVisibility reads the uid and the getter
        // type back from the card.
        card->Set(item->UID, item->GetAvatarState(), item->GetterOwnType(), item->GetterOwnLinkID());
    }
    UpdateVisibility();
    UpdateItemStates();
    UpdateSorting();
    ResetScroll();
}

void ZKUICharacterInventoryItemList::UpdateUIState()
{
    m_pose = TakePose();
    UpdateVisibility();
    UpdateItemStates();
    UpdateSorting();
    ResetScroll();
}

void ZKUICharacterInventoryItemList::ResetScroll()
{
    // A hidden strip puts the scroll off, and Update tries again until the object is active in the
    // hierarchy.
    m_scrollPending = !GetObject().IsActiveInHierarchy();
    if (m_scrollPending)
        return;
    if (engine::ui::ScrollView* view = m_List.View.Get())
        view->ResetPosition();
    // The first shown card that is equipped is brought to the middle. If there is none, the strip
    // stays at the start position set above.
    const auto& equipped = ZKAvatarServices::Get().IsEquipped;
    for (const auto& handle : m_cards)
        if (Card* card = handle.Get();
            card && card->GetObject().IsActiveSelf() && equipped && equipped(card->ItemUID()))
            return m_List.CenterOn(card->GetObject());
}

// Owned items and shop items show. A StarChestTicket item that is not owned shows while
// IsStarChestReward accepts it, and the other kinds, StarChestFree among them, need to be owned.
// An unset service counts as a no.
void ZKUICharacterInventoryItemList::UpdateVisibility()
{
    const ZKAvatarServices& s = ZKAvatarServices::Get();
    for (const auto& handle : m_cards)
        if (Card* card = handle.Get())
        {
            const uint32_t uid = card->ItemUID();
            bool shown = (s.Owns && s.Owns(uid)) || card->GetterType() == ZKGetterOwnType::Shop;
            if (!shown && card->GetterType() == ZKGetterOwnType::StarChestTicket)
                shown = s.IsStarChestReward && s.IsStarChestReward(uid);
            card->GetObject().SetActive(shown);
        }
}

void ZKUICharacterInventoryItemList::UpdateItemStates()
{
    for (const auto& handle : m_cards)
        if (Card* card = handle.Get())
            card->UpdateUIState(m_pose);
}

// Runs when the preview has been hidden. Inactive cards are skipped, unlike in UpdateItemStates,
// which also keeps the hidden ones up to date.
void ZKUICharacterInventoryItemList::UpdateItemItemGuideAll()
{
    for (const auto& handle : m_cards)
        if (Card* card = handle.Get(); card && card->GetObject().IsActiveSelf())
            card->UpdateItemGuide(m_pose);
}

std::vector<Card*> ZKUICharacterInventoryItemList::ShownInOrder() const
{
    std::vector<Card*> shown;
    for (const auto& handle : m_cards)
        if (Card* card = handle.Get(); card && card->GetObject().IsActiveSelf())
            shown.push_back(card);
    // The table orders by name; equal names keep the build order.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const Card* a, const Card* b)
                     { return a->GetObject().GetName() < b->GetObject().GetName(); });
    return shown;
}

void ZKUICharacterInventoryItemList::UpdateSorting()
{
    // Sorting points are brought up to date for the current pose before ShownInOrder reads the
    // order.
    for (const auto& handle : m_cards)
        if (Card* card = handle.Get())
            card->UpdateSortingPoint(m_pose);
    const std::vector<Card*> shown = ShownInOrder();
    for (size_t i = 0; i < shown.size(); ++i)
    {
        // Centres the columns on x 0 and fills them row by row. With 4 columns they stand at -1.5,
        // -0.5, 0.5 and 1.5 steps, and the card at i = 5 goes to the second column of the second
        // row.
        const float x = -Step.x * (Columns - 1) / 2.0f + Step.x * static_cast<float>(i % Columns);
        const float y = -Step.y * static_cast<float>(i / Columns);
        shown[i]->GetObject().GetTransform().SetLocalPosition({x, y, 0});
    }
    // The cards stand on a fixed grid, so the strip's box is known without
    // measuring every widget of every card (a scroll then costs nothing).
    if (engine::ui::ScrollView* view = m_List.View.Get())
    {
        // Integer division rounded up: with 4 columns, 9 cards give (9 + 3) / 4 = 3 rows, and no
        // cards give 0.
        const float rows = static_cast<float>((shown.size() + Columns - 1) / Columns);
        const engine::Vector2 card = Card::CardSize;
        const float top = -WindowPosition.y + card.y / 2;
        // Rows are one Step.y apart from centre to centre, so 3 rows take 2 steps plus one card
        // height. Without rows the height is 0 rather than a negative number.
        const float height = rows > 0 ? Step.y * (rows - 1) + card.y : 0.0f;
        const float width = Step.x * (Columns - 1) + card.x;
        view->SetStoredBounds({-width / 2, top - height, width, height});
    }
}

void ZKUICharacterInventoryItemList::Update()
{
    if (m_scrollPending)
        ResetScroll();
}

void ZKUICharacterInventoryItemList::SetActive(bool on)
{
    GetObject().SetActive(on);
}

// The order of the tests decides. An equipped item opens its preview, even though it is normally
// owned too; an owned one is equipped if its pose fits. One that is not owned opens the preview if
// it comes from the shop or a star chest, and otherwise the tap does nothing.
void ZKUICharacterInventoryItemList::OnItemClick(uint32_t uid)
{
    const ZKAvatarServices& s = ZKAvatarServices::Get();
    const ZKItemData* item = s.FindItem ? s.FindItem(uid) : nullptr;
    if (!item)
        return;
    if (s.IsEquipped && s.IsEquipped(uid))
        return OpenPreview(uid);
    if (s.Owns && s.Owns(uid))
    {
        // Worn only in an album of its own pose: the other pose is a try-on.
        if (item->GetAvatarState() == m_pose)
            return Equip(uid);
        return OpenPreview(uid);
    }
    const ZKGetterOwnType getter = item->GetterOwnType();
    if (getter == ZKGetterOwnType::Shop || getter == ZKGetterOwnType::StarChestFree ||
        getter == ZKGetterOwnType::StarChestTicket)
        OpenPreview(uid);
}

void ZKUICharacterInventoryItemList::OpenPreview(uint32_t uid)
{
    const ZKAvatarServices& s = ZKAvatarServices::Get();
    const ZKItemData* item = s.FindItem ? s.FindItem(uid) : nullptr;
    if (!item || !s.OpenPreview)
        return;
    // The preview can outlive this list, so both callbacks go through the handle and do nothing
    // once the list is gone.
    const engine::Handle<L> self(this);
    ZKAvatarPreviewRecord record;
    record.ItemUID = uid;
    record.CloseOnBuy = true;
    record.MatchType = item->itemType();
    record.MatchPose = m_pose;
    record.OnItemBought = [self](uint32_t bought)
    {
        if (L* l = self.Get())
            l->OnPreviewBought(bought);
    };
    record.OnHidden = [self]
    {
        if (L* l = self.Get())
            l->UpdateItemItemGuideAll();
    };
    s.OpenPreview(std::move(record));
}

void ZKUICharacterInventoryItemList::Equip(uint32_t uid)
{
    const ZKAvatarServices& s = ZKAvatarServices::Get();
    const ZKItemData* item = s.FindItem ? s.FindItem(uid) : nullptr;
    if (!item)
        return;
    const ZKItemType type = item->itemType();
    if (type != ZKItemType::Costume && type != ZKItemType::Guitar && type != ZKItemType::Accessory)
        return;
    // Ownership is checked again because OnPreviewBought also calls this, without the test that
    // OnItemClick makes. A refusal shows the error and sends no request.
    if (!(s.Owns && s.Owns(uid)))
    {
        if (s.ShowError)
            s.ShowError();
        return;
    }
    if (!s.Equip)
        return;
    const engine::Handle<L> self(this);
    s.Equip(type, uid,
            [self, type, uid](const ZKRequestRecordPtr& response)
            {
                if (L* l = self.Get())
                    l->OnEquipResponse(type, uid, response);
            });
}

// A null response counts as a failure, the same as one without IsSuccess: the error is shown and
// the cards keep their state.
void ZKUICharacterInventoryItemList::OnEquipResponse(ZKItemType type, uint32_t uid,
                                                     const ZKRequestRecordPtr& response)
{
    const ZKAvatarServices& s = ZKAvatarServices::Get();
    if (!response || !response->IsSuccess)
    {
        if (s.ShowError)
            s.ShowError();
        return;
    }
    m_changeSounds += ZKPopupBuild::PlaySound(m_ChangeSound.Get());
    // Redraws the card states without sorting or scrolling, so the strip stays where the player
    // left it.
    UpdateItemStates();
    if (s.PlayChange)
        s.PlayChange(type, uid);
}

// Refreshes first, so that the bought item's card is shown as owned and m_pose is current before
// it is compared. An item of another type or pose is left unequipped.
void ZKUICharacterInventoryItemList::OnPreviewBought(uint32_t uid)
{
    UpdateUIState();
    const ZKAvatarServices& s = ZKAvatarServices::Get();
    const ZKItemData* item = s.FindItem ? s.FindItem(uid) : nullptr;
    if (item && item->itemType() == m_itemType && item->GetAvatarState() == m_pose)
    {
        Equip(uid);
        ResetScroll();
    }
}
