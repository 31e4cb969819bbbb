/*
 * Shows a stage before it is played, with its name, difficulty, missions and a row of booster
 * slots, and sends the player's choice on. The slots are made once in OnInitialize; each show
 * resets them, redraws everything from the record and may then give one booster free. Each slot
 * keeps its own chosen or free state, and Play gathers these into the same record the popup was
 * opened with before it confirms. Game state comes through the callbacks of ZKPopupServices, many
 * of which are tested first because they may be unset.
 */
#include "ZKPopup_IngameEnterNew.h"

#include "ZKItemData.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupServices.h"
#include "ZKPopupText.h"
#include "ZKTutorialFocusObject.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUIMissionIconGroup.h"
#include "ZKUITemplate.h"
#include "ZKUIUtilText.h"

#include "engine/Log.h"
#include "engine/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <cstdio>

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_IngameEnterNew;
using BoostSlot = ZKPopup_IngameEnterBoostInfo;
// Slots are 130 wide, which leaves a gap of 20 between neighbours.
constexpr float SlotStep = 150;

void BuildSlot(engine::Object& root)
{
    auto* slot = root.AddComponent<BoostSlot>();
    engine::ui::Sprite* bg = PB::B::AddSprite(root, "BG", PB::B::CommonAtlas, "UI_Panel", {130, 150}, {}, 30);
    bg->SetColor({0.95f, 0.9f, 0.8f, 1});
    // The background takes the tap for the whole slot; the icon, lock and check have no buttons of
    // their own.
    bg->SetHitTarget(true);
    PB::B::AddButton(*bg, PB::On(slot, &BoostSlot::OnClickEnter));
    engine::Object* open = PB::B::Child(root, "Group_UnLock");
    slot->m_UnLockObject = open;
    slot->m_BoostIconSprite = PB::B::AddSprite(*open, "Sprite_Icon", PB::B::CommonAtlas, "Icon_Booster", {90, 90},
                                               {0, 14, 0}, 32);
    slot->m_CountLabel = PB::Caption(*open, "Label_Count", 30, {110, 40}, {0, -50, 0}, {}, 35);
    engine::Object* lock = PB::B::Child(root, "Group_Lock", {}, false);
    slot->m_LockObject = lock;
    PB::B::AddSprite(*lock, "Sprite_Lock", PB::B::CommonAtlas, "hud_lock", {70, 70}, {0, 10, 0}, 34);
    engine::Object* check = PB::B::Child(root, "Sprite_Check", {40, 50, 0}, false);
    PB::B::AddSprite(*check, "Sprite", PB::B::CommonAtlas, "hud_check", {50, 50}, {}, 36);
    slot->m_CheckSprite = check;
    // Where the count goes: a free booster is not bought, so it has no count.
    engine::Object* free = PB::B::Child(root, "Group_Free", {0, -50, 0}, false);
    PB::Caption(*free, "Label_Free", 24, {110, 30}, {}, ZKPopupText::Get(900312, "Free"), 37);
    slot->m_FreeSpriteGroup = free;
    // The sprites UpdateUIState greys while boosters are locked. It sets their colour outright, so
    // the background's tint from above lasts until the first update.
    slot->m_GraySpriteList = {bg, slot->m_BoostIconSprite.Get()};
}

void BuildEnter(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {640, 760});
    popup->m_BGSprite = PB::B::AddSprite(panel, "Sprite_BG", PB::B::CommonAtlas, "new_popup_BG_01", {640, 760}, {}, 11);
    popup->m_TopIconSprite =
        PB::B::AddSprite(panel, "Sprite_TopIcon", PB::B::CommonAtlas, "icon_beamnote01", {120, 120}, {0, 330, 0}, 21);
    // Two layouts of the title: the first has the name alone, the second the name with a
    // difficulty line below. UpdateUIState fills both and shows one.
    engine::Object* one = PB::B::Child(panel, "Group_LevelName1");
    popup->m_LevelNameGroup1 = one;
    popup->m_LevelNameLabel = PB::Caption(*one, "Label_LevelName", 52, {560, 70}, {0, 220, 0});
    engine::Object* two = PB::B::Child(panel, "Group_LevelName2", {}, false);
    popup->m_LevelNameGroup2 = two;
    popup->m_LevelNameLabel2 = PB::Caption(*two, "Label_LevelName", 52, {560, 70}, {0, 240, 0});
    popup->m_LevelDiffLabel = PB::Caption(*two, "Label_LevelDiff", 36, {560, 50}, {0, 180, 0});
    // The missions, or the endless mode's mark instead of them.
    engine::Object* missions = PB::B::Child(panel, "Group_Mission", {0, 135, 0});
    popup->m_MissionIconGroup = missions->AddComponent<ZKUIMissionIconGroup>();
    engine::Object* endless = PB::B::Child(panel, "Group_InfiniteMission", {0, 135, 0}, false);
    PB::B::AddSprite(*endless, "Sprite_Infinite", PB::B::CommonAtlas, ZKUIUtilText::GetNoteIconName(true, {}),
                     {90, 90}, {}, 22);
    popup->m_InfiniteMissionGroup = endless;
    PB::Caption(panel, "Label_Boosters", 34, {560, 50}, {0, 30, 0}, ZKPopupText::Get(P::Texts::Boosters, "Boosters"));
    popup->m_BoostItemGrid = PB::B::Child(panel, "Grid_Boost", {0, -80, 0});
    // Built with the sprites of a normal stage; UpdateUIState swaps them for the record's stage
    // type on each show.
    engine::Object* play = PB::TextButton(panel, "Button_Play", ZKUIUtilText::GetPlayButtonBGSpriteName(false, {}),
                                          {0, -260, 0}, ZKPopupText::Get(P::Texts::Play, "Play"),
                                          PB::On(popup, &P::OnClickPlay), {320, 110});
    // The button in the difficulty's colour, its badge beside the caption.
    popup->m_PlayBtnSprite = play->GetComponent<engine::ui::Sprite>();
    popup->m_PlayBtnCircleSprite = PB::B::AddSprite(*play, "Sprite_PlayBadge", PB::B::CommonAtlas,
                                                    ZKUIUtilText::GetPlayButtonCircleSpriteName(false, {}), {70, 70},
                                                    {-115, 0, 0}, 31);
    // The summer event's badge with the time it has left.
    engine::Object* event = PB::B::Child(panel, "Group_EventTime", {-170, 330, 0}, false);
    popup->_eventTimeSprite =
        PB::B::AddSprite(*event, "Sprite_Event", PB::B::CommonAtlas, "victory_Watermelone", {56, 56}, {-90, 0, 0}, 22);
    popup->_eventTimeLabel = PB::Caption(*event, "Label_EventTime", 22, {200, 50}, {30, 0, 0}, {}, 22);
    popup->_eventTimeGroup = event;
    engine::Object* close = PB::TextButton(panel, "Button_Close", "UI_Button_Red", {270, 330, 0}, "X",
                                           PB::On(popup, &P::OnClick_Close), {80, 80});
    (void)close;
    // The backdrop that stays while the scene changes.
    engine::Object* backdrop = PB::B::Child(root, "Panel_BG", {}, false);
    PB::B::AddSprite(*backdrop, "Sprite", "", "", {720, 2000}, {}, 40)->SetColor({0, 0, 0, 1});
    popup->m_BGPanel = backdrop;
}

void SetSpriteName(const engine::Handle<engine::ui::Sprite>& sprite, const std::string& name)
{
    // A handle yields null when its sprite is unset or gone, and the name is then dropped.
    if (engine::ui::Sprite* s = sprite.Get())
        s->SetSpriteName(name);
}
} // namespace

void ZKPopup_IngameEnterBoostInfo::RegisterTemplate(engine::TemplateLibrary& library)
{
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "ZKPopup_IngameEnterBoostInfo";
    library.Register(TemplatePath, std::move(node), BuildSlot);
}

// Null when the template can't be instantiated, which makes OnInitialize fail. The new object
// hangs under parent, and the popup keeps just a handle to its slot.
ZKPopup_IngameEnterBoostInfo* ZKPopup_IngameEnterBoostInfo::Create(engine::Object& parent, const std::string& name)
{
    engine::Object* object = ZKUITemplate::Instantiate(TemplatePath, &parent);
    if (!object)
        return nullptr;
    object->SetName(name);
    return object->GetComponent<BoostSlot>();
}

// Sets the booster and its picture but neither the count nor the lock; those wait for
// UpdateUIState. Without a FindItem service the picture call gets a null item and the name
// Icon_Booster.
bool ZKPopup_IngameEnterBoostInfo::Initialize(uint32_t boostUID)
{
    m_boostUID = boostUID;
    const auto& find = ZKPopupServices::Get().FindItem;
    if (engine::ui::Sprite* icon = m_BoostIconSprite.Get())
        ZKHudBuild::ShowItemPicture(*icon, find ? find(boostUID) : nullptr, "Icon_Booster");
    return true;
}

void ZKPopup_IngameEnterBoostInfo::SetFree()
{
    // A free booster is not also a chosen one. From here until the state is reset, taps on the
    // slot do nothing.
    m_isUse = false;
    m_isFree = true;
    UpdateUIState();
}

void ZKPopup_IngameEnterBoostInfo::UpdateUIState()
{
    const ZKPopupServices& services = ZKPopupServices::Get();
    const int32_t count = services.Owned(m_boostUID);
    // A free slot has a blank count, one with none owned shows "+" for the shop, and with three
    // owned it shows "3".
    PB::SetText(m_CountLabel, m_isFree ? std::string() : count < 1 ? "+" : std::to_string(count));
    PB::SetShown(m_CheckSprite, m_isUse || m_isFree);
    PB::SetShown(m_FreeSpriteGroup, m_isFree);
    // The booster given free before boosters open shows itself, not the lock.
    const bool open = services.IsBoostUnlocked() || m_isFree;
    PB::SetShown(m_LockObject, !open);
    PB::SetShown(m_UnLockObject, open);
    // A locked slot is drawn at 0.55, so its button is 0.55 at rest, about 0.48 under the pointer
    // and about 0.40 when pressed.
    const float grey = open ? 1.0f : 0.55f;
    for (const auto& sprite : m_GraySpriteList)
        if (engine::ui::Sprite* s = sprite.Get())
        {
            s->SetColor({grey, grey, grey, 1});
            // A press tints by state: the states follow the lock's grey.
            if (auto* button = s->GetObject().GetComponent<engine::ui::Button>())
                for (auto [state, shade] : {std::pair{engine::ui::Button::State::Normal, 1.0f},
                                            std::pair{engine::ui::Button::State::Hover, 0.88f},
                                            std::pair{engine::ui::Button::State::Pressed, 0.72f}})
                    button->SetStateColor(state, {grey * shade, grey * shade, grey * shade, 1});
        }
}

// The tests run from the strongest state down: a free slot ignores the tap, a locked one explains
// itself, an owned booster is switched on or off, and one that is not owned leads to the shop.
void ZKPopup_IngameEnterBoostInfo::OnClickEnter()
{
    if (m_isFree)
        return;
    const ZKPopupServices& services = ZKPopupServices::Get();
    if (!services.IsBoostUnlocked())
    {
        // The toast gets the start level plus one: a start level of 9 gives 10, and an unset
        // service gives 1.
        ZKPopupOpener::ShowBoostLockedToast((services.BoostStartLevel ? services.BoostStartLevel() : 0) + 1);
        return;
    }
    if (services.Owned(m_boostUID) > 0)
    {
        // Marks the choice without spending anything; the stock stays as it is, and OnClickPlay
        // merely lists the booster.
        m_isUse = !m_isUse;
        UpdateUIState();
        return;
    }
    // The shop answers later, when this slot may be gone. The handle then yields null and the
    // answer is dropped, where a captured this would dangle.
    ZKPopupOpener::OpenBoostShop(m_boostUID, [slot = engine::Handle<BoostSlot>(this)](bool bought)
                                 {
                                     if (BoostSlot* s = slot.Get())
                                         s->OnBoostShopResult(bought);
                                 });
}

void ZKPopup_IngameEnterNew::RegisterTemplate(engine::TemplateLibrary& library)
{
    // Registered ahead of the popup's own early return, since OnInitialize needs the slot template
    // to fill the grid.
    ZKPopup_IngameEnterBoostInfo::RegisterTemplate(library);
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_IngameEnterNew";
    node.active = false;
    library.Register(TemplatePath, std::move(node), BuildEnter);
}

bool ZKPopup_IngameEnterNew::OnInitialize()
{
    engine::Object* grid = m_BoostItemGrid.Get();
    if (!grid)
        return false;
    const auto& boosts = ZKPopupServices::Get().BoostItemUIDs;
    // Without the service the list is empty; the popup still initializes, with no slots.
    const std::vector<uint32_t> uids = boosts ? boosts() : std::vector<uint32_t>{};
    // Centres the row on the grid: three boosters give -150 * 2 / 2 = -150, so the slots stand at
    // -150, 0 and 150. The size is unsigned, and the test for empty keeps 0 - 1 from wrapping to a
    // huge number.
    const float left = -SlotStep * static_cast<float>(uids.size() - (uids.empty() ? 0 : 1)) / 2;
    for (size_t i = 0; i < uids.size(); ++i)
    {
        char name[32];
        // The index padded to four digits names both the slot and its tutorial mark: the third
        // slot is "0002" and "EnterBoost_0002".
        std::snprintf(name, sizeof name, "%04zu", i);
        BoostSlot* slot = BoostSlot::Create(*grid, name);
        if (!slot)
        {
            engine::Log::Error("the enter popup's booster slot template is missing");
            return false;
        }
        slot->GetObject().GetTransform().SetLocalPosition({left + SlotStep * static_cast<float>(i), 0, 0});
        slot->Initialize(uids[i]);
        ZKTutorialFocusObject::Mark(slot->GetObject(), std::string("EnterBoost_") + name);
        // Keeps the order of the booster list; OnShow depends on it when it picks the second slot
        // for the free booster.
        m_slots.emplace_back(slot);
    }
    return true;
}

// Not const, unlike a plain reader's: OnClickPlay writes the chosen boosters into the record that
// opened the popup.
ZKPopup_IngameEnterNewArgs* ZKPopup_IngameEnterNew::Record() const
{
    return dynamic_cast<ZKPopup_IngameEnterNewArgs*>(GetData().get());
}

bool ZKPopup_IngameEnterNew::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopup_IngameEnterNewArgs*>(&args) != nullptr;
}

bool ZKPopup_IngameEnterNew::OnShow(ZKPopupArgs&)
{
    const ZKPopupServices& services = ZKPopupServices::Get();
    const int32_t eventType = services.SummerEventType ? services.SummerEventType() : 0;
    // With no event running the sprite keeps its last picture.
    if (engine::ui::Sprite* sprite = _eventTimeSprite.Get(); sprite && eventType != 0)
        sprite->SetSpriteName(eventType == 2 ? "victory_HalloweenCandy" : "victory_Watermelone");
    const int32_t best = services.BestClearLevel ? services.BestClearLevel() : 0;
    const bool freeTutorial = services.FreeBoostTutorialPending && services.FreeBoostTutorialPending(best);
    // Must come before SetFree, because it resets every slot and would wipe the free booster.
    UpdateUIState();
    // The tutorial's free booster is the second slot; with fewer than two slots none is given.
    if (freeTutorial && m_slots.size() > 1)
        if (BoostSlot* second = m_slots[1].Get())
            second->SetFree();
    // Saves the goods bar's current type before the next line changes it; OnHide pops it again, so
    // the two must stay paired.
    ZKUIGoodsInfo::PushCurrGoodsInfoType();
    ZKUIGoodsInfo::SetGoodsInfoType(ZKGoodsInfoType::ShowGoodsAllPopup);
    ZKUIGoodsInfo::SyncCurrGold();
    // Without this a second show could leave two event clocks running.
    StopAllRoutines();
    StartRoutine(EventTimeRoutine());
    return true;
}

void ZKPopup_IngameEnterNew::OnHide()
{
    // The event clock loops forever and ends by being stopped here.
    StopAllRoutines();
    ZKUIGoodsInfo::PopLastGoodsInfoType();
}

// The back key closes as the close button does, backdrop included.
bool ZKPopup_IngameEnterNew::TryClose()
{
    // False means there was nothing to close. While shown the answer is true, even if CanCloseNow
    // forbids closing at that moment.
    if (!IsShow())
        return false;
    if (CanCloseNow())
        OnClick_Close();
    return true;
}

engine::Routine ZKPopup_IngameEnterNew::EventTimeRoutine()
{
    for (;;)
    {
        // Updates before the first wait, so the badge does not lag 0.2 seconds behind the popup.
        UpdateEventTime();
        co_await engine::Seconds(0.2f);
    }
}

void ZKPopup_IngameEnterNew::UpdateEventTime()
{
    const auto& remain = ZKPopupServices::Get().SummerEventRemainSec;
    const int64_t seconds = remain ? remain() : 0;
    // The badge vanishes by itself when the event ends while the popup is open, and stays hidden
    // if the service is unset.
    PB::SetShown(_eventTimeGroup, seconds > 0);
    if (seconds > 0)
        PB::SetText(_eventTimeLabel, ZKPopupText::Get(Texts::EventEnds, "Event ends in") + " : " +
                                         ZKUIUtilText::FormatDayHourTime(seconds));
}

void ZKPopup_IngameEnterNew::RefreshMissions(const ZKPopup_IngameEnterNewArgs& record)
{
    // Endless mode with a stage level still has missions: an infinite record at level 12 shows
    // that level's icons, one at level 0 the endless mark.
    const bool endless = record.IsInfinite && record.StageLevel == 0;
    PB::SetShown(m_InfiniteMissionGroup, endless);
    ZKUIMissionIconGroup* icons = m_MissionIconGroup.Get();
    if (!icons)
        return;
    icons->GetObject().SetActive(!endless);
    // Also turns off the icons that an earlier show may have left on.
    if (endless)
        return icons->DeactiveMissionIconObjectAll();
    const auto& missions = ZKPopupServices::Get().StageMissions;
    const std::vector<ZKMissionTarget> targets =
        missions ? missions(record.StageLevel) : std::vector<ZKMissionTarget>{};
    icons->Initialize(&targets);
    PB::LiftAbovePanel(icons->GetObject());
}

// Redraws the whole popup from the record and clears the booster choices, so a call while the
// popup is open would lose what the player picked.
void ZKPopup_IngameEnterNew::UpdateUIState()
{
    const ZKPopup_IngameEnterNewArgs* record = Record();
    if (!record)
        return;
    // An earlier Play or close may have left the backdrop up, and it would cover the popup.
    PB::SetShown(m_BGPanel, false);
    std::string title;
    std::string difficulty;
    if (record->IsInfinite)
        title = ZKPopupText::Get(Texts::Infinite, "Endless");
    else
    {
        // Stage 12 of type Hard gives the title "Level 12" and the difficulty "Hard", so the
        // second layout shows. Other stage types and the endless mode leave the difficulty empty
        // and use the first.
        title = ZKPopupText::Get(Texts::Level, "Level") + " " + std::to_string(record->StageLevel);
        if (record->StageType == ZKStageType::Hard)
            difficulty = ZKPopupText::Get(Texts::Hard, "Hard");
        else if (record->StageType == ZKStageType::Super)
            difficulty = ZKPopupText::Get(Texts::Super, "Super hard");
    }
    PB::SetText(m_LevelNameLabel, title);
    PB::SetText(m_LevelNameLabel2, title);
    PB::SetText(m_LevelDiffLabel, difficulty);
    PB::SetShown(m_LevelNameGroup1, difficulty.empty());
    PB::SetShown(m_LevelNameGroup2, !difficulty.empty());
    RefreshMissions(*record);
    // Every show starts from no choice.
    for (const auto& handle : m_slots)
        if (BoostSlot* slot = handle.Get())
        {
            slot->ResetInfo();
            slot->UpdateUIState();
        }
    using T = ZKUIUtilText;
    SetSpriteName(m_TopIconSprite, T::GetNoteIconName(record->IsInfinite, record->StageType));
    SetSpriteName(m_BGSprite, T::GetPopupBGSpriteName(record->IsInfinite, record->StageType));
    SetSpriteName(m_PlayBtnSprite, T::GetPlayButtonBGSpriteName(record->IsInfinite, record->StageType));
    SetSpriteName(m_PlayBtnCircleSprite, T::GetPlayButtonCircleSpriteName(record->IsInfinite, record->StageType));
}

void ZKPopup_IngameEnterNew::OnClickPlay()
{
    ZKPopup_IngameEnterNewArgs* record = Record();
    if (!record)
        return;
    const ZKPopupServices& services = ZKPopupServices::Get();
    // Tests that the player can pay for the play but takes no heart: either free time is running
    // or at least one heart is left. An unset service counts as no.
    const bool hasHeart = (services.IsHeartFreeTime && services.IsHeartFreeTime()) ||
                          (services.Hearts && services.Hearts() >= 1);
    if (!hasHeart)
    {
        ZKPopupOpener::OpenStaminaShort();
        // Returns before the record is touched, so the popup stays open with its choices intact.
        return;
    }
    // A free booster goes into the list like a chosen one and is named in freeBoost as well: with
    // the first slot chosen and the second free, the list holds both and freeBoost is the second.
    // Zero means none was free.
    std::vector<uint32_t> boosts;
    uint32_t freeBoost = 0;
    for (const auto& handle : m_slots)
        if (const BoostSlot* slot = handle.Get(); slot && (slot->IsUse() || slot->IsFree()))
        {
            boosts.push_back(slot->BoostUID());
            if (slot->IsFree())
                freeBoost = slot->BoostUID();
        }
    // The backdrop covers a play started from outside a stage; OnClick_Close uses the opposite
    // test and shows it when leaving a popup opened from within one.
    PB::SetShown(m_BGPanel, !record->IsFromIngame);
    // Written before Confirm, so that whatever Confirm sets off finds the choice in the record.
    record->BoostIDList = std::move(boosts);
    record->FreeBoostID = freeBoost;
    Confirm();
}

void ZKPopup_IngameEnterNew::OnClick_Close()
{
    // Without a record the backdrop is left alone, but the popup still closes.
    if (const ZKPopup_IngameEnterNewArgs* record = Record())
        PB::SetShown(m_BGPanel, record->IsFromIngame);
    Close();
}
