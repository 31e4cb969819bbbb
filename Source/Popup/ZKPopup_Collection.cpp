/*
 * Builds the collection list popup, the popup shown when one collection completes, and the row
 * that both use. The list popup makes its rows once in OnInitialize; each later refresh runs
 * through RefreshItems, where the rows reread their data and cache the keys by which they are then
 * sorted. A row knows nothing of its popup: taps go out through the two callbacks given to Set,
 * and the popup answers them with an item preview or a reward request. Both answers lead back to
 * RefreshItems. Callbacks that can run later hold handles and test them, because the row or popup
 * may be gone by then.
 */
#include "ZKPopup_Collection.h"

#include "ZKAccountRecords.h"
#include "ZKCollectionData.h"
#include "ZKGameConstants.h"
#include "ZKItemData.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupServices.h"
#include "ZKPopupText.h"
#include "ZKRequestSender.h"
#include "ZKRewardLogic.h"
#include "ZKSocialServices.h"
#include "ZKUINumberText.h"
#include "ZKUISound.h"
#include "ZKUITextTranslation.h"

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
using engine::Object;
using P = ZKPopup_Collection;
using R = ZKUICollectionItemObject;
using T = ZKPopup_Collection::Texts;
using IS = ZKCollectionItemObjectState;

// Shared by the row's frame, the lock cover and the list's row size, so a change here moves all
// three together. The frame and the cover are drawn 10 shorter (240 of 250), which leaves a gap
// between neighbouring rows.
constexpr engine::Vector2 RowSize{580, 250};

// The services are optional callables, so test each one before calling it, as the code below does;
// a service that isn't set counts as "no" or "nothing".
const ZKSocialServices& S()
{
    return ZKSocialServices::Get();
}

// Gives null for uid 0 or when no finder is set, so callers have to cope with a missing item.
const ZKItemData* Item(uint32_t uid)
{
    const auto& find = ZKPopupServices::Get().FindItem;
    return find && uid ? find(uid) : nullptr;
}

void BuildRow(Object& root)
{
    auto* row = root.AddComponent<R>();
    // Wraps a row handler for a button: the row is looked up again at each tap, and taps are
    // dropped while a request has the input locked. Every button of the row goes through here, the
    // Get button included.
    const auto on = [row = engine::Handle<R>(row)](auto handler)
    {
        return [row, handler]
        {
            if (R* r = row.Get(); r && !ZKPopupRequest::IsInputLocked())
                handler(*r);
        };
    };
    engine::ui::Sprite* bg = B::AddSprite(root, "BG", B::CommonAtlas, "UI_Frame", {RowSize.x, RowSize.y - 10}, {}, 20);
    bg->SetColor({0.98f, 0.93f, 0.84f, 1});
    bg->SetHitTarget(true);
    B::AddButton(*bg, on([](R& r) { r.OnClickDragItem(); }));
    row->m_NameLabel = PB::Caption(root, "Label_Name", 30, {520, 40}, {0, 90, 0}, {}, 24);
    engine::ui::Label* desc = PB::Caption(root, "Label_Desc", 22, {520, 32}, {0, 55, 0}, {}, 24);
    desc->SetColor({0.35f, 0.45f, 0.2f, 1});
    row->m_DescLabel = desc;
    Object* icons = B::Child(root, "AvatarIcons", {0, -30, 0});
    row->m_AvatarIconParent = icons;
    for (size_t i = 0; i < R::IconSlots; ++i)
    {
        // Six slots 80 apart run from x -200 (slot 0) to 200 (slot 5), centred on the parent, so
        // the whole strip can be shifted by moving the parent alone.
        Object* slot = B::Child(*icons, "Icon_" + std::to_string(i),
                                {-200.0f + 80.0f * static_cast<float>(i), 0, 0});
        engine::ui::Sprite* frame = B::AddSprite(*slot, "Frame", B::CommonAtlas, "UI_Panel", {74, 74}, {}, 22);
        frame->SetHitTarget(true);
        B::AddButton(*frame, on([i](R& r) { r.OnClickEnter(i); }));
        row->m_AvatarIconSprite[i] = B::AddSprite(*slot, "Sprite", B::CommonAtlas, "UI_Panel", {60, 60}, {}, 23);
        Object* check = B::Child(*slot, "Check", {24, -24, 0}, false);
        B::AddSprite(*check, "Sprite_Check", B::CommonAtlas, "hud_check", {30, 30}, {}, 25);
        row->m_CompleteGroupCheckImg[i] = check;
        row->m_AvatarIcon[i] = slot;
    }
    // The reward, its count and its Get button stay inside the row's frame.
    Object* reward = B::Child(root, "Group_Reward", {215, -30, 0}, false);
    B::AddSprite(*reward, "Frame", B::CommonAtlas, "UI_Panel", {100, 96}, {0, 22, 0}, 22);
    row->m_RewardIcon =
        B::AddSprite(*reward, "Sprite_Reward", B::CommonAtlas, "UI_Panel", {60, 60}, {0, 30, 0}, 23);
    row->m_RewardCount = PB::Caption(*reward, "Label_Count", 22, {100, 26}, {0, -12, 0}, {}, 24);
    Object* get = PB::TextButton(*reward, "Button_Get", "UI_Button_Green", {0, -56, 0}, "",
                                 on([](R& r) { r.OnClickReward(); }), {110, 44});
    ZKUITextTranslation::Attach(get->FindChild("Label")->GetComponent<engine::ui::Label>(), T::Get, "Get");
    row->m_RewardGroup = reward;
    Object* guide = B::Child(root, "Group_Guide", {270, 105, 0}, false);
    B::AddSprite(*guide, "Sprite_Guide", B::CommonAtlas, "UI_Button_Red", {28, 28}, {}, 26);
    row->m_GuideGroup = guide;
    Object* done = B::Child(root, "Group_Complete", {0, -95, 0}, false);
    engine::ui::Label* doneLabel = PB::Caption(*done, "Label", 24, {300, 30}, {}, {}, 24);
    doneLabel->SetColor({0.2f, 0.5f, 0.15f, 1});
    ZKUITextTranslation::Attach(doneLabel, T::Complete, "Complete!");
    row->m_CompleteGroup = done;
    row->m_NotCompleteGroup = B::Child(root, "Group_NotComplete");
    Object* lock = B::Child(root, "Group_Lock", {}, false);
    // The cover and lock use 40 to 42, above the 20 to 26 given to the rest of the row, so they
    // lie over all of it.
    engine::ui::Sprite* cover = B::AddSprite(*lock, "Cover", B::CommonAtlas, "UI_Frame", {RowSize.x, RowSize.y - 10},
                                             {}, 40);
    cover->SetColor({0.6f, 0.6f, 0.6f, 0.75f});
    B::AddSprite(*lock, "Sprite_Lock", B::CommonAtlas, "hud_lock", {80, 80}, {0, -20, 0}, 41);
    ZKUITextTranslation::Attach(PB::Caption(*lock, "Label_Lock", 24, {400, 30}, {0, -80, 0}, {}, 42), T::Locked,
                                "Complete the one before to open");
    row->m_LockGroup = lock;
}

void Build(Object& root)
{
    // The popup component has to exist first, since the sound, the list and the close handler
    // below are all bound to it.
    auto* popup = root.AddComponent<P>();
    popup->m_RewardSound = PB::CustomSound(root, ZKSocialRewardSoundID);
    Object& panel = PB::Panel(root, {660, 1140});
    ZKUITextTranslation::Attach(PB::Caption(panel, "Label_Title", 44, {560, 60}, {0, 515, 0}), T::Title,
                                "Collections");
    popup->m_list = ZKPopupScrollList::Make(panel, {600, 900}, {0, 10, 0}, RowSize);
    Object* close = PB::TextButton(panel, "Button_Close", "UI_Button_Red", {0, -500, 0}, "Close",
                                   PB::On(popup, &P::OnClickClose));
    ZKUITextTranslation::Attach(close->FindChild("Label")->GetComponent<engine::ui::Label>(), T::Close, "Close");
}

void BuildComplete(Object& root)
{
    using C = ZKPopup_CollectionComplete;
    auto* popup = root.AddComponent<C>();
    popup->m_Sound = PB::CustomSound(root, C::SoundID);
    Object& panel = PB::Panel(root, {660, 500});
    ZKUITextTranslation::Attach(PB::Caption(panel, "Label_Title", 42, {560, 60}, {0, 185, 0}),
                                C::Texts::Title, "Collection complete!");
    Object* item = B::Child(panel, "CollectionItem", {0, 15, 0});
    // The same builder as for list rows, run on a plain child, so both popups show a collection
    // alike. It returns nothing, hence the lookup of the row component afterwards.
    BuildRow(*item);
    popup->m_CollectionItemObject = item->GetComponent<R>();
    Object* ok = PB::TextButton(panel, "Button_Ok", "UI_Button_Green", {0, -180, 0}, "OK",
                                PB::On(popup, &C::OnClickOk), {280, 90});
    ZKUITextTranslation::Attach(ok->FindChild("Label")->GetComponent<engine::ui::Label>(), C::Texts::Ok,
                                "OK");
}
} // namespace

void ZKUICollectionItemObject::RegisterTemplate(engine::TemplateLibrary& library)
{
    ZKPopupRows::Register(library, TemplatePath, "UICollectionItemObject", BuildRow);
}

ZKUICollectionItemObject* ZKUICollectionItemObject::Create(engine::Object& parent)
{
    return ZKPopupRows::Create<R>(TemplatePath, parent);
}

// Only stores its arguments. Nothing on screen changes until UpdateUIState runs, which needs the
// UID set here. Either callback may be empty, as the click handlers test them.
void ZKUICollectionItemObject::Set(uint32_t collectionUID, std::function<void(uint32_t)> onEnter,
                                   std::function<void(uint32_t, engine::Vector3)> onReward)
{
    m_uid = collectionUID;
    m_onEnter = std::move(onEnter);
    m_onReward = std::move(onReward);
}

// Redraws the row from the current entry and caches state, item state, group and level for
// CompareItems. If the entry or its table row is missing, it returns at once and the row keeps its
// former look and keys. With showReward false a waiting reward stays hidden.
void ZKUICollectionItemObject::UpdateUIState(bool showReward)
{
    const ZKCollectionEntry* entry = S().CollectionEntry ? S().CollectionEntry(m_uid) : nullptr;
    const ZKCollectionData* record = entry ? entry->GetRow() : nullptr;
    if (!record)
        return;
    const bool ready = showReward && S().IsCollectionRewardPending && S().IsCollectionRewardPending(m_uid);
    PB::SetShown(m_GuideGroup, ready);
    PB::SetShown(m_RewardGroup, ready);
    // Cleared first, so that an amount from an earlier refresh can't linger when no reward is
    // ready now.
    PB::SetText(m_RewardCount, {});
    if (ready && S().FirstRewardItem)
    {
        const auto [uid, count] = S().FirstRewardItem(record->CompleteRewardUID);
        if (engine::ui::Sprite* icon = m_RewardIcon.Get())
            B::ShowItemPicture(*icon, Item(uid), "UI_Panel");
        PB::SetText(m_RewardCount, "x" + ZKUINumberText::Grouped(count));
    }
    if (Object* icons = m_AvatarIconParent.Get())
        icons->GetTransform().SetLocalPosition({ready ? m_AvatarIconOffsetPosXByReward : 0, -30, 0});
    PB::SetShown(m_LockGroup, entry->State == ZKCollectionState::Lock);
    // The sort keys are taken before the season check can return, so a row that hides itself still
    // sorts by current values. The item state restarts at None because the loop below builds on
    // its former value.
    m_group = record->GroupID;
    m_level = record->Level;
    m_state = entry->State;
    m_itemState = IS::None;
    // A negative season means the collection isn't tied to tickets. Completed ones skip this
    // block, so they stay visible after their season has passed.
    if (m_state != ZKCollectionState::Complete && record->UseStarTicketSeason >= 0)
    {
        m_itemState = IS::StartPass;
        // A ticket season's collection shows only in its own season.
        const bool waiting = S().IsStarChestNextSeasonWaiting && S().IsStarChestNextSeasonWaiting();
        // Without the service the season is -1, which can't equal a record's season of 0 or more,
        // so the row hides.
        const int32_t season = S().StarChestTicketSeasonRewardIndex ? S().StarChestTicketSeasonRewardIndex() : -1;
        if (waiting || season != record->UseStarTicketSeason)
        {
            // Returning here leaves names and icons as they were. The row's handle stays in the
            // popup's list, so a later refresh in the right season reaches SetActive(true) below
            // and fills it in.
            GetObject().SetActive(false);
            return;
        }
    }
    GetObject().SetActive(true);
    PB::SetText(m_NameLabel, record->Name);
    PB::SetText(m_DescLabel, ZKPopupText::Format(record->Description, std::to_string(record->EffectValue)));
    PB::SetShown(m_CompleteGroup, m_state == ZKCollectionState::Complete);
    PB::SetShown(m_NotCompleteGroup, m_state != ZKCollectionState::Complete);
    const std::vector<uint32_t>& list = record->CollectItemIDList;
    for (size_t i = 0; i < IconSlots; ++i)
    {
        // Slots past the end of the list get id 0 and are hidden: with four items, slots 4 and 5
        // are cleared. Items after the sixth aren't shown and don't count towards the item state
        // either.
        m_iconItems[i] = i < list.size() ? list[i] : 0;
        PB::SetShown(m_AvatarIcon[i], i < list.size());
        if (i >= list.size())
            continue;
        const ZKItemData* item = Item(list[i]);
        const bool owned = S().HasAvatar && S().HasAvatar(list[i]);
        const bool buyable = item && S().IsShopAvatarBuyable && S().IsShopAvatarBuyable(*item);
        // Grey means that the player neither holds the item nor can get it by buying or through
        // star chest tickets. An item unknown to the item data ends up grey unless it is held.
        const bool grey = !owned && !buyable && !(item && item->GetterOwnType() == ZKGetterOwnType::StarChestTicket);
        if (engine::ui::Sprite* icon = m_AvatarIconSprite[i].Get())
        {
            B::ShowItemPicture(*icon, item, "UI_Panel");
            icon->SetGreyIntensity(grey ? 1.0f : 0.0f);
        }
        PB::SetShown(m_CompleteGroupCheckImg[i], owned);
        // The worst obstacle wins: a level lock replaces any other lock and is never lowered
        // again. Grey items that are other-locked, level-locked and other-locked give
        // ExistOtherLock, ExistLevelLock and again ExistLevelLock. A ticket collection keeps
        // StartPass whatever its items are.
        if (m_itemState != IS::StartPass && grey)
        {
            if (item && S().IsShopAvatarLevelLocked && S().IsShopAvatarLevelLocked(*item))
                m_itemState = IS::ExistLevelLock;
            else if (m_itemState != IS::ExistLevelLock)
                m_itemState = IS::ExistOtherLock;
        }
    }
    // Still None means that no icon came out grey. A completed collection can get this value too,
    // but CompareItems reads it only for open ones.
    if (m_itemState == IS::None)
        m_itemState = IS::IsAllCanBuy;
}

// Ignores slots out of range and empty ones (id 0), so callers may pass a slot without checking
// it.
void ZKUICollectionItemObject::OnClickEnter(size_t slot)
{
    if (slot < IconSlots && m_iconItems[slot] != 0 && m_onEnter)
        m_onEnter(m_iconItems[slot]);
}

void ZKUICollectionItemObject::OnClickReward()
{
    if (!m_onReward)
        return;
    const engine::ui::Sprite* icon = m_RewardIcon.Get();
    // The icon's position travels with the request and becomes the starting point handed to the
    // reward result; without an icon it is the zero vector.
    m_onReward(m_uid, icon ? icon->GetTransform().GetPosition() : engine::Vector3{});
}

// A tap on the row's background claims the reward if one is shown, and otherwise acts like a tap
// on one icon. With slots 0 and 1 held and slot 2 missing, it opens slot 2.
void ZKUICollectionItemObject::OnClickDragItem()
{
    if (PB::IsShown(m_RewardGroup))
        return OnClickReward();
    // The first item still missing; with all held, the first.
    size_t pick = 0;
    for (size_t i = 0; i < IconSlots; ++i)
        if (PB::IsShown(m_AvatarIcon[i]) && m_iconItems[i] != 0 && !(S().HasAvatar && S().HasAvatar(m_iconItems[i])))
        {
            pick = i;
            break;
        }
    OnClickEnter(pick);
}

// Registers the row as well, since OnInitialize creates rows from that template, and the
// completion popup, so this one call covers all three.
void ZKPopup_Collection::RegisterTemplate(engine::TemplateLibrary& library)
{
    R::RegisterTemplate(library);
    ZKPopupRows::Register(library, TemplatePath, "UIPopup_Collection", Build, false);
    ZKPopup_CollectionComplete::RegisterTemplate(library);
}

void ZKPopup_CollectionComplete::RegisterTemplate(engine::TemplateLibrary& library)
{
    ZKPopupRows::Register(library, TemplatePath, "UIPopup_CollectionComplete", BuildComplete, false);
}

// OnShow casts the args without a check of its own, so it relies on this test having turned other
// types away.
bool ZKPopup_CollectionComplete::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopupArgs_CollectionComplete*>(&args) != nullptr;
}

bool ZKPopup_CollectionComplete::OnShow(ZKPopupArgs& args)
{
    m_collection = static_cast<const ZKPopupArgs_CollectionComplete&>(args).CollectionUID;
    m_soundsPlayed += PB::PlaySound(m_Sound.Get());
    if (R* row = m_CollectionItemObject.Get())
    {
        // Empty handlers make the row display-only: with the reward hidden by the false below, a
        // tap ends in the first one and does nothing.
        row->Set(
            m_collection, [](uint32_t) {}, [](uint32_t, engine::Vector3) {});
        row->UpdateUIState(false);
    }
    return true;
}

bool ZKPopup_Collection::Open(std::function<void()> onClosed)
{
    return ZKOpenSocialPopup(std::make_shared<ZKPopupArgs_Collection>(), std::move(onClosed));
}

// Compares state, then for two open rows the item state, then group, then level. Both enums are
// compared by number, so renumbering one changes the order on screen. An open row of group 2 with
// IsAllCanBuy (1) comes before one of group 1 with ExistOtherLock (3). Equal rows give false both
// ways, as the sort requires.
bool ZKPopup_Collection::CompareItems(const R* a, const R* b)
{
    // Rows that no longer exist go last, and two of them count as equal.
    if (!a || !b)
        return a != nullptr && b == nullptr;
    if (a->State() != b->State())
        return static_cast<int>(a->State()) < static_cast<int>(b->State());
    if (a->State() == ZKCollectionState::Open && a->ItemObjectState() != b->ItemObjectState())
        return static_cast<int>(a->ItemObjectState()) < static_cast<int>(b->ItemObjectState());
    if (a->GroupID() != b->GroupID())
        return a->GroupID() < b->GroupID();
    return a->Level() < b->Level();
}

bool ZKPopup_Collection::OnInitialize()
{
    engine::ui::Grid* grid = m_list.Grid.Get();
    const ZKCollectionCategory* table = S().Collections ? S().Collections() : nullptr;
    // Rows are made only once, so a second call can't double them. A missing grid or table still
    // returns true, and the popup then opens without rows.
    if (!grid || !table || !m_rows.empty())
        return true;
    const engine::Handle<P> self(this);
    for (const auto& record : table->DataList)
    {
        if (!record)
            continue;
        R* row = R::Create(grid->GetObject());
        // One failed creation ends the loop; the rows made so far are kept.
        if (!row)
            break;
        row->Set(
            record->UID,
            [self](uint32_t item)
            {
                if (P* p = self.Get())
                    p->OpenItemPreview(item);
            },
            [self](uint32_t uid, engine::Vector3 at)
            {
                if (P* p = self.Get())
                    p->RequestReward(uid, at);
            });
        engine::Transform& t = row->GetObject().GetTransform();
        t.SetLocalScale({1, 1, 1});
        t.SetLocalPosition({});
        m_rows.emplace_back(row);
    }
    return true;
}

bool ZKPopup_Collection::OnShow(ZKPopupArgs&)
{
    // Refresh first: the rows get their state and order here, and the reposition with true then
    // works on the final list. Refreshes while the popup is open reposition with false only.
    RefreshItems();
    m_list.Reposition(true);
    return true;
}

void ZKPopup_Collection::Update()
{
    m_list.ShowRows(ZKPopupOpener::GetTopPopupType() == ZKPopupType::Collection);
}

// The order of steps matters: rows update before the sort, because CompareItems reads only what
// UpdateUIState cached, and names are given after it, because they number the sorted places.
void ZKPopup_Collection::RefreshItems()
{
    for (const auto& handle : m_rows)
        if (R* row = handle.Get())
            row->UpdateUIState(true);
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const engine::Handle<R>& a, const engine::Handle<R>& b) { return CompareItems(a.Get(), b.Get()); });
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (R* row = m_rows[i].Get())
        {
            char name[16];
            // Zero padding makes the names sort as text in row order, "0002" before "0010". The
            // modulo holds them to four digits, well within the buffer.
            std::snprintf(name, sizeof name, "%04zu", i % 10000);
            row->GetObject().SetName(name);
        }
    m_list.Reposition(false);
}

// Leaves out rows that hid themselves for being out of season. The order is that of the last
// RefreshItems.
std::vector<uint32_t> ZKPopup_Collection::ShownOrder() const
{
    std::vector<uint32_t> order;
    for (const auto& handle : m_rows)
        if (const R* row = handle.Get(); row && row->GetObject().IsActiveSelf())
            order.push_back(row->CollectionUID());
    return order;
}

void ZKPopup_Collection::OpenItemPreview(uint32_t itemUID)
{
    if (S().OpenAvatarPreview)
        S().OpenAvatarPreview(itemUID,
                              [self = engine::Handle<P>(this)]
                              {
                                  if (P* p = self.Get())
                                      p->RefreshItems();
                              });
}

void ZKPopup_Collection::RequestReward(uint32_t collectionUID, engine::Vector3 at)
{
    ZKRequestSender::GetAvatarCollectionReward(
        collectionUID, ZKPopupRequest::Locked(
                           [self = engine::Handle<P>(this), at](const ZKRequestRecordPtr& answer)
                           {
                               // A failed request shows the error and leaves the rows alone, so
                               // the reward and its Get button remain for another try.
                               if (!answer || !answer->IsSuccess)
                                   return ZKPopupOpener::ShowConfirmError();
                               const auto* paid = ZKRecordAs<ZKGetAvatarCollectionRewardResponse>(answer);
                               // Not called here but handed to the result display, so the reward
                               // leaves the row only when that calls back. The popup may have
                               // closed in the meantime, hence the test of the handle.
                               const auto refresh = [self](bool playSound)
                               {
                                   P* p = self.Get();
                                   if (!p)
                                       return;
                                   // The gold or chocolate has started to fly to the counters.
                                   if (playSound)
                                       p->m_rewardSounds += PB::PlaySound(p->m_RewardSound.Get());
                                   p->RefreshItems();
                               };
                               std::vector<ZKRewardEntry> entries = ZKRewardLogic::GetRewardEntryList(
                                   paid ? paid->Reward.get() : nullptr, false, ZKGameConstants::Table);
                               ZKPopupOpener::OpenItemGetResultFirst(at, &entries, refresh);
                           }));
}
