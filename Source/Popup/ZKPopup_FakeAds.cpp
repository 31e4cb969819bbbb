/*
 * Plays an advert for the game's own shop packs for a set time, then confirms, which runs the
 * onWatched given to Open. Build makes a group for each offer the shop table knows, and OnShow
 * starts ShowRoutine, which picks one of them, locks input, moves the bar and the countdown, and
 * finally unlocks and confirms. The routine, the lock flag and the elapsed time are kept in
 * members, so a new showing can take over from one that was cut short.
 */
#include "ZKPopup_FakeAds.h"

#include "ZKGameConstants.h"
#include "ZKInputLocker.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupText.h"
#include "ZKPopup_GoldShopItemList.h"
#include "ZKShopData.h"
#include "ZKTagCategoryInstance.h"
#include "ZKUIFakeAdsGoldShopSetter.h"
#include "ZKUIFakeAdsItemGroup.h"
#include "ZKUIGoldShopItemObject.h"
#include "ZKUITemplate.h"

#include "engine/TemplateLibrary.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_FakeAds;

const ZKShopItemData* ShopItem(uint32_t uid)
{
    // UID 0 stands for no offer, which is what RegularOfferUID returns when it finds none.
    const ZKShopCategory* shops = ZKTagCategoryInstance<ZKShopCategory>::Get();
    return shops && uid != 0 ? shops->GetShopItemDataByItemUID(uid) : nullptr;
}

// The regular promotion, always showable: the first usable bundle sold again and again.
uint32_t RegularOfferUID()
{
    const ZKShopCategory* shops = ZKTagCategoryInstance<ZKShopCategory>::Get();
    const ZKShopData* shop = shops ? shops->GetByShopType(ZKShopType::InApp) : nullptr;
    if (!shop)
        return 0;
    // The first match in table order wins. Packs sold once are passed over, as they could not be
    // offered again and again.
    for (const auto& item : shop->ShopItemDatas)
        if (item && item->IsUseable && item->ItemBuyType != ZKItemBuyType::Once &&
            item->InAppShopType == ZKInAppShopType::Bundle)
            return item->UID;
    return 0;
}

const char* CardPath(const ZKShopItemData& item)
{
    // Tested before the shop type, so a Simple pack sold once gets the once card, not the simple
    // one.
    if (item.ItemBuyType == ZKItemBuyType::Once)
        return ZKUIGoldShopItemObject::OncePath;
    switch (item.InAppShopType)
    {
    case ZKInAppShopType::Simple: return ZKUIGoldShopItemObject::SimplePath;
    case ZKInAppShopType::ChocoBundle: return ZKUIGoldShopItemObject::ChocoBundlePath;
    default: return ZKUIGoldShopItemObject::BundlePath;
    }
}

void AddGroup(P& popup, engine::Object& panel, const char* name, uint32_t shopItemUID, uint32_t pitchText,
              const char* pitch)
{
    const ZKShopItemData* item = ShopItem(shopItemUID);
    // An offer missing from the shop table gets no group, so the list can hold fewer than the four
    // Build asks for.
    if (!item)
        return;
    engine::Object* object = PB::B::Child(panel, name, {0, 10, 0});
    auto* group = object->AddComponent<ZKUIFakeAdsItemGroup>();
    auto* setter = object->AddComponent<ZKUIFakeAdsGoldShopSetter>();
    // The UID has to be in place before the group is switched on, because the setter fills its
    // card at that moment.
    setter->m_ShopItemUID = shopItemUID;
    group->m_Setter = setter;
    PB::Caption(*object, "Label_Pitch", 32, {580, 90}, {0, 135, 0}, ZKPopupText::Get(pitchText, pitch));
    // Made from the card templates directly: a tap on it does nothing, the screen is locked.
    if (engine::Object* card = ZKUITemplate::Instantiate(CardPath(*item), object))
        setter->m_GoldShopObject = card->GetComponent<ZKUIGoldShopItemObject>();
    // Stays off until UpdateUIState picks it.
    object->SetActive(false);
    popup.m_ItemGroupContainer.push_back(group);
}

void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {660, 620});
    PB::Caption(panel, "Label_Title", 46, {560, 64}, {0, 245, 0},
                ZKPopupText::Get(P::Texts::Title, "Advert"));
    const ZKGameConstantsTable& ids = ZKGameConstants::Table;
    // The groups are made once, while the popup is built, so the shop table must be loaded by
    // then.
    AddGroup(*popup, panel, "Group_Bundle", RegularOfferUID(), P::Texts::Bundle,
             "Gold and items for your stages, in one pack.");
    AddGroup(*popup, panel, "Group_Sale", ids.SaleShopItemUID, P::Texts::Sale, "On sale for a short time only!");
    AddGroup(*popup, panel, "Group_Summer", ids.SummerEventShopItemUID, P::Texts::Summer,
             "The summer event's pack: watermelons to spend.");
    AddGroup(*popup, panel, "Group_Halloween", ids.HalloweenEventShopItemUID, P::Texts::Halloween,
             "The Halloween pack: candies to spend.");
    popup->m_RemainLabel = PB::Caption(panel, "Label_Remain", 30, {560, 48}, {0, -150, 0});
    PB::B::AddSprite(panel, "Bar_BG", PB::B::CommonAtlas, "UI_Bar_BG", {520, 36}, {0, -215, 0}, 21);
    // The fill is 6 smaller than its background each way, which leaves a rim of 3 all round.
    popup->m_Slider = PB::B::AddFill(panel, "Bar_Fill", "UI_Bar_Fill", {514, 30}, {0, -215, 0}, 22);
}

std::mt19937& Random()
{
    // Seeded once, on the first call, and shared by later openings.
    static std::mt19937 random{std::random_device{}()};
    return random;
}
} // namespace

void ZKPopup_FakeAds::RegisterTemplate(engine::TemplateLibrary& library)
{
    // Done before the early return, so the card templates that Build instantiates are registered
    // even if the popup's own template already exists.
    ZKUIGoldShopItemList::RegisterItemTemplates(library);
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_FakeAds";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

bool ZKPopup_FakeAds::Open(std::function<void()> onWatched)
{
    auto args = std::make_shared<ZKPopupArgs_FakeAds>();
    PB::SetActions(*args, std::move(onWatched), nullptr);
    return ZKPopupOpener::OpenPopup(args);
}

bool ZKPopup_FakeAds::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopupArgs_FakeAds*>(&args) != nullptr;
}

bool ZKPopup_FakeAds::OnShow(ZKPopupArgs&)
{
    // A routine left from an earlier showing would move the same bar and elapsed time, so it is
    // stopped first.
    if (m_routine)
        StopRoutine(m_routine);
    m_routine = StartRoutine(ShowRoutine());
    return true;
}

void ZKPopup_FakeAds::ReleaseLock()
{
    // Unlocks only what this popup locked; with the flag cleared, a second call does nothing.
    if (m_locked)
        if (ZKInputLocker* locker = ZKInputLocker::Instance())
            locker->DirectUnLock(LockKey);
    m_locked = false;
}

void ZKPopup_FakeAds::UpdateUIState()
{
    std::vector<ZKUIFakeAdsItemGroup*> showable;
    for (const auto& handle : m_ItemGroupContainer)
        if (ZKUIFakeAdsItemGroup* group = handle.Get(); group && group->IsCanShow())
            showable.push_back(group);
    // With none showable (a shop table without the regular pack) the advert
    // still plays out, its card left empty.
    ZKUIFakeAdsItemGroup* picked = nullptr;
    // The range includes both ends, so three showable groups give an index from 0 to 2, each
    // equally likely. An empty list must be kept out, as its size minus one would wrap round.
    if (!showable.empty())
        picked = showable[std::uniform_int_distribution<size_t>(0, showable.size() - 1)(Random())];
    m_shown = picked;
    for (const auto& handle : m_ItemGroupContainer)
        if (ZKUIFakeAdsItemGroup* group = handle.Get())
        {
            // Off first, so the picked one's setter fills its card as it comes on.
            group->GetObject().SetActive(false);
            if (group == picked)
                group->GetObject().SetActive(true);
        }
}

void ZKPopup_FakeAds::SetProgress()
{
    const float duration = std::max(m_ShowDurationTime, 0.0f);
    // A duration of zero or less counts as a full bar and avoids dividing by zero. For 5 seconds
    // with 1.2 gone the share is 0.24 and the label, rounded up, says 4; it reaches 0 only at the
    // very end.
    const float share = duration > 0 ? m_elapsed / duration : 1.0f;
    if (engine::ui::Sprite* bar = m_Slider.Get())
        bar->SetFillAmount(share);
    const int remain = static_cast<int>(std::ceil(duration - m_elapsed));
    PB::SetText(m_RemainLabel, ZKPopupText::Format(ZKPopupText::Get(Texts::Remain, "Reward in {0} s"),
                                                   std::to_string(std::max(remain, 0))));
}

engine::Routine ZKPopup_FakeAds::ShowRoutine()
{
    UpdateUIState();
    m_elapsed = 0;
    // A routine stopped halfway never reached ReleaseLock, so m_locked may still be true here.
    // Keeping it true when DirectLock returns false makes sure the lock is still released at the
    // end.
    if (ZKInputLocker* locker = ZKInputLocker::Instance())
        m_locked = locker->DirectLock(LockKey) || m_locked;
    // Drawn before the first wait, so the bar does not start with what the last showing left.
    SetProgress();
    while (m_elapsed < m_ShowDurationTime)
    {
        co_await engine::NextFrame{};
        // Real time: a paused play under the advert must not stop it.
        m_elapsed = std::min(m_elapsed + GetWorld().GetClock().GetUnscaledDeltaTime(), m_ShowDurationTime);
        SetProgress();
    }
    m_elapsed = m_ShowDurationTime;
    SetProgress();
    // One more frame lets the full bar and the zero be seen before the popup confirms.
    co_await engine::NextFrame{};
    // The lock goes before Confirm, so the confirm action starts without it.
    ReleaseLock();
    // Cleared before Confirm as well: if the action opens the advert again, OnShow must not stop
    // the routine that is still running these lines.
    m_routine = {};
    Confirm();
}
