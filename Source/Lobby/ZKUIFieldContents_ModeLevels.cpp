/*
 * Builds and runs a tab that shows one theme's levels as a row of slots, with ticket counts and
 * the show that follows a clear. BuildScreen creates the objects and fills the handles that the
 * other methods read; UpdateUIState then gives the slots their level numbers and states from
 * FirstLevel, NextLevel and LevelsPerTheme. A tap goes through OnSelectItem to the PlayLevel hook,
 * whose callback refreshes the tickets. PlayDirectAll starts the clear show, and m_direct carries
 * it from frame to frame in Update: reward flight, reward popups, theme banner. Input is locked
 * during the flight and the banner, each under its own key.
 */
#include "ZKUIFieldContents_ModeLevels.h"

#include "ZKAnalytics.h"
#include "ZKContentsRules.h"
#include "ZKGameConstants.h"
#include "ZKHudBuild.h"
#include "ZKInputLocker.h"
#include "ZKLobbyServices.h"
#include "ZKPopupOpener.h"
#include "ZKRewardLogic.h"
#include "ZKTutorialFocusObject.h"
#include "ZKUITextTranslation.h"
#include "ZKUIUtilText.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <exception>

namespace
{
using B = ZKHudBuild;
namespace M = ZKUIFieldContents_ModeBuild;
using R = ZKUIFieldContents_ModeRules;
using V = ZKUIFieldContents_ModeLevels;
} // namespace

void ZKUIFieldContents_ModeLevels::BuildScreen(engine::Object& root, uint32_t titleTextId, const std::string& title)
{
    engine::Object& card = M::Card(root, titleTextId, title);
    // The theme's picture; shown once it is named.
    m_OriginalThemeSprite = B::AddSprite(card, "ThemePicture", B::CommonAtlas, "", {220, 160}, {0, 260, 0}, 14);
    m_OriginalThemeSprite.Get()->GetObject().SetActive(false);
    m_ThemeClearDateString = M::Text(card, "Label_ThemeClearDate", 24, {300, 30}, {0, 166, 0});
    // Two rows of five levels, the path of the theme.
    m_ItemList.clear();
    for (int32_t i = 0; i < RowLevels; ++i)
    {
        // The column is i % 5 and the row i / 5: index 7 is column 2 of the second row, at x = 0
        // and y = -60.
        const float x = -240.0f + 120.0f * static_cast<float>(i % 5);
        const float y = 90.0f - 150.0f * static_cast<float>(i / 5);
        Item item;
        engine::Object* slot = B::Child(card, "Level_" + std::to_string(i), {x, y, 0});
        item.Root = slot;
        ZKTutorialFocusObject::Mark(*slot, slot->GetName());
        engine::ui::Sprite* off = B::AddSprite(*slot, "BGOff", B::CommonAtlas, "UI_Button_Grey", {100, 100}, {}, 16);
        engine::ui::Sprite* on = B::AddSprite(*slot, "BGOn", B::CommonAtlas, "UI_Button_Green", {100, 100}, {}, 17);
        on->SetHitTarget(true);
        off->SetHitTarget(true);
        // The tap holds a handle and an index, not pointers to the view or the item: the handle
        // gives null once the view is gone, and the item's level and state are read at the time of
        // the tap.
        const auto tap = [view = engine::Handle<V>(this), index = static_cast<size_t>(i)]
        {
            if (V* v = view.Get())
                v->OnSelectItem(index);
        };
        // Both backgrounds take the same tap; OnSelectItem decides by the slot's state, so a tap
        // on a grey level is absorbed without effect.
        B::AddButton(*on, tap);
        B::AddButton(*off, tap);
        item.m_BGSpriteOn = on;
        item.m_BGSpriteOff = off;
        engine::ui::Label* number = B::AddLabel(*slot, "Label_Name", 40, {90, 50}, {}, 22);
        number->SetColor(engine::Color::White());
        item.m_NameLabel = number;
        engine::Object* reward = B::Child(*slot, "Reward", {34, 40, 0}, false);
        B::AddSprite(*reward, "Icon", B::CommonAtlas, ZKUIUtilText::GetCurrencySpriteName(ZKCurrencyType::Gold),
                     {40, 40}, {}, 24);
        item.m_RewardGroup = reward;
        engine::Object* clear = B::Child(*slot, "Clear", {0, -40, 0}, false);
        B::AddSprite(*clear, "Mark", B::CommonAtlas, "UI_Button_Blue", {70, 30}, {}, 24);
        M::Text(*clear, "Label", 20, {70, 26}, {}, 0, "OK")->SetColor(engine::Color::White());
        item.m_ClearGroup = clear;
        m_ItemList.push_back(item);
    }
    engine::Object* count = B::Child(card, "Count", {0, -200, 0});
    B::AddSprite(*count, "BG", B::CommonAtlas, "UI_Panel", {300, 80}, {}, 14)->SetColor({0.93f, 0.87f, 0.76f, 1});
    m_CountLabel = M::Text(*count, "Label_Count", 40, {260, 50}, {});
    m_CountGroup = count;
    // The button stands on the same spot as the count above; UpdateTicketTexts shows one of the
    // two, depending on whether a ticket is left.
    m_ChargeGroup = M::Button(card, "Button_Charge", "UI_Button_Red", {0, -200, 0}, {300, 90}, 901824,
                              "Get tickets",
                              [view = engine::Handle<V>(this)]
                              {
                                  if (V* v = view.Get())
                                      v->OnClickTicketCharge();
                              });
    // The button carries its own copy of the count because the count group is hidden while the
    // button shows.
    if (engine::Object* charge = m_ChargeGroup.Get())
        m_CountLabel2 = M::Text(*charge, "Label_Count2", 28, {200, 36}, {0, 64, 0});
    engine::Object* skip = B::Child(card, "AdsSkip", {0, -300, 0});
    M::Text(*skip, "Label", 26, {300, 36}, {-40, 0, 0}, 901822, "Ad-skip tickets");
    m_AdsSkipCountLabel = M::Text(*skip, "Label_Count", 30, {80, 36}, {150, 0, 0});
    // The clear's reward flies to the ticket count, over everything of the card.
    m_RewardMoverTargetTransform = count;
    engine::Object* mover = B::Child(card, "RewardMover", {}, false);
    B::AddSprite(*mover, "Icon", B::CommonAtlas, ZKUIUtilText::GetCurrencySpriteName(ZKCurrencyType::Gold), {64, 64},
                 {}, 30);
    m_RewardMover = mover->AddComponent<ZKUITriPeaksRewardMover>();
    // The theme's clear: a banner that grows over the levels, above them all.
    engine::Object* themeClear = B::Child(card, "ThemeClear", {0, 20, 0}, false);
    B::AddSprite(*themeClear, "BG", B::CommonAtlas, "UI_Button_Blue", {540, 150}, {}, 40);
    engine::ui::Label* themeClearText = B::AddLabel(*themeClear, "Label", 56, {500, 100}, {}, 42);
    themeClearText->SetColor(engine::Color::White());
    ZKUITextTranslation::Attach(themeClearText, ThemeClearTextId, "Theme clear!");
    m_ThemeClearAnimationGroup = themeClear;
}

// Looks the level up among the slots as last numbered by UpdateUIState. The zero vector is the
// answer for a level that is not on the row.
engine::Vector3 ZKUIFieldContents_ModeLevels::GetWorldPosByThemeFieldLevel(int32_t level) const
{
    const Item* item = GetLevelSelectItemByFieldLevel(level);
    const engine::Object* root = item ? item->Root.Get() : nullptr;
    return root ? root->GetTransform().GetPosition() : engine::Vector3{};
}

// Starts the flight from the slot's reward icon, or from the slot itself when it has no icon
// group, to the ticket count. If the slot, the mover or the target is missing, nothing starts and
// the answer is false.
bool ZKUIFieldContents_ModeLevels::PlayThemeClearRewardMover(int32_t level)
{
    const Item* item = GetLevelSelectItemByFieldLevel(level);
    const engine::Object* from = item ? (item->m_RewardGroup ? item->m_RewardGroup.Get() : item->Root.Get()) : nullptr;
    ZKUILevelRewardMover* mover = m_RewardMover.Get();
    const engine::Object* to = m_RewardMoverTargetTransform.Get();
    if (!from || !mover || !to)
        return false;
    // Show switches the mover off, so it has to be switched on again before each flight.
    mover->SetActive(true);
    mover->StartDirect(from->GetTransform().GetPosition(), to->GetTransform().GetPosition());
    return true;
}

// Entry to the clear show. A call during a running show is ignored whole, its themeCleared
// included. Without a reward the flight and popups are skipped and the theme banner, if due,
// starts at once.
void ZKUIFieldContents_ModeLevels::PlayDirectAll(bool themeCleared, int32_t clearLevel, ZKRewardResultPtr reward)
{
    if (m_direct != Direct::None)
        return;
    m_themeClearPending = themeCleared;
    if (!reward)
        return StartThemeClearOrEnd();
    if (ZKInputLocker* locker = ZKInputLocker::Instance())
        locker->DirectLock(RewardLockKey());
    // A row without the level skips the flight, not its wait or its popups.
    PlayThemeClearRewardMover(clearLevel);
    m_directReward = std::move(reward);
    // Without a mover the wait is 0, and the next Update ends the flight.
    m_directWait = m_RewardMover ? m_RewardMover.Get()->m_Duration : 0.0f;
    m_direct = Direct::Flight;
}

void ZKUIFieldContents_ModeLevels::PlayThemeClearAnimation()
{
    engine::Object* group = m_ThemeClearAnimationGroup.Get();
    if (!group)
        return;
    // Switching off first makes the group start afresh even if it was left shown by an earlier
    // clear. The AnimateThemeClear call below sets the half size right away, so the banner does
    // not appear for a frame at its old full size.
    group->SetActive(false);
    group->SetActive(true);
    m_themeClearTime = 0;
    AnimateThemeClear();
}

// Grows from half size in the first third of the clip, then holds.
void ZKUIFieldContents_ModeLevels::AnimateThemeClear()
{
    engine::Object* group = m_ThemeClearAnimationGroup.Get();
    if (!group)
        return;
    // The floor keeps the division below valid when the clip length is 0.
    const float third = std::max(m_ThemeClearAnimLength / 3, 0.001f);
    const float t = std::clamp(m_themeClearTime / third, 0.0f, 1.0f);
    // Quick at first, then slowing: with a clip of 3 seconds, 0.5 seconds gives t = 0.5 and a
    // scale of 0.5 + 0.5 * 0.75 = 0.875; from 1 second on it is 1.
    const float scale = 0.5f + 0.5f * (1 - (1 - t) * (1 - t));
    group->GetTransform().SetLocalScale({scale, scale, 1});
}

// Moves the clear show on by at most one state per frame. RewardPopups has no timer: it waits for
// the popup chain's callback to set AfterPopups.
void ZKUIFieldContents_ModeLevels::Update()
{
    const float dt = static_cast<float>(GetWorld().GetClock().GetDeltaTime());
    switch (m_direct)
    {
    case Direct::None:
    case Direct::RewardPopups:
        return;
    case Direct::Flight:
        m_directWait -= dt;
        if (m_directWait <= 0)
            EndRewardFlight();
        return;
    // The callback only changes the state, so the banner starts here, from the frame update, and
    // not inside the closing popup's call.
    case Direct::AfterPopups:
        return StartThemeClearOrEnd();
    case Direct::ThemeClear:
        m_themeClearTime += dt;
        AnimateThemeClear();
        if (m_themeClearTime >= m_ThemeClearAnimLength)
            m_direct = Direct::AfterThemeClear;
        return;
    // Input is given back one frame after the clip ends. The banner object is not switched off
    // here; Show does that on the next visit.
    case Direct::AfterThemeClear:
        if (ZKInputLocker* locker = ZKInputLocker::Instance())
            locker->DirectUnLock(ThemeClearLockKey());
        m_direct = Direct::None;
        return;
    }
}

// Turns the flight into the popups: input is unlocked first so the player can answer them, then
// the reward is unpacked into entries and let go.
void ZKUIFieldContents_ModeLevels::EndRewardFlight()
{
    if (ZKInputLocker* locker = ZKInputLocker::Instance())
        locker->DirectUnLock(RewardLockKey());
    // The chain receives a raw pointer to the list, so the callback shares ownership and keeps the
    // entries alive for as long as it is held.
    auto entries = std::make_shared<std::vector<ZKRewardEntry>>(
        ZKRewardLogic::GetRewardEntryList(m_directReward.get(), false, ZKGameConstants::Table));
    m_directReward.reset();
    // Set before the chain opens: a callback that ran at once would otherwise find the wrong
    // state, be ignored, and leave the show waiting in RewardPopups.
    m_direct = Direct::RewardPopups;
    ZKPopupOpener::OpenRewardChain(entries.get(),
                                   [entries, view = engine::Handle<V>(this), alive = std::weak_ptr<bool>(m_alive)]
                                   {
                                       // The callback may come after the view is gone, so both the
                                       // m_alive token and the handle must still hold; the state
                                       // check drops a call that no longer belongs to this step.
                                       V* v = alive.lock() ? view.Get() : nullptr;
                                       if (v && v->m_direct == Direct::RewardPopups)
                                           v->m_direct = Direct::AfterPopups;
                                   });
}

void ZKUIFieldContents_ModeLevels::StartThemeClearOrEnd()
{
    // Going to None first means the early return below simply ends the show.
    m_direct = Direct::None;
    if (!m_themeClearPending || !m_ThemeClearAnimationGroup)
        return;
    m_themeClearPending = false;
    PlayThemeClearAnimation();
    if (ZKInputLocker* locker = ZKInputLocker::Instance())
        locker->DirectLock(ThemeClearLockKey());
    m_direct = Direct::ThemeClear;
}

void ZKUIFieldContents_ModeLevels::Show()
{
    // Refreshed before it is switched on, so the tab does not open with the last visit's levels.
    UpdateUIState();
    GetObject().SetActive(true);
    // A flight of the last visit is not shown again; a clear direction starts its own.
    if (ZKUILevelRewardMover* mover = m_RewardMover.Get())
        mover->SetActive(false);
    // While a show is still running its banner is left alone.
    if (m_direct == Direct::None)
        M::Show(m_ThemeClearAnimationGroup, false);
}

void ZKUIFieldContents_ModeLevels::Hide(bool)
{
    GetObject().SetActive(false);
}

void ZKUIFieldContents_ModeLevels::Destroy()
{
    GetObject().SetActive(false);
    GetObject().Destroy();
}

void ZKUIFieldContents_ModeLevels::UpdateUIState()
{
    const int32_t first = FirstLevel();
    const int32_t next = NextLevel();
    const int32_t perTheme = LevelsPerTheme();
    for (size_t i = 0; i < m_ItemList.size(); ++i)
    {
        Item& item = m_ItemList[i];
        // Places count on from the theme's first level: with first = 21, index 3 holds level 24.
        // GetLevelSelectItemByFieldLevel searches by this number.
        item.FieldLevel = first + static_cast<int32_t>(i);
        item.State = R::LevelStateOf(item.FieldLevel, next);
        // A theme shorter than the row leaves its last places empty.
        M::Show(item.Root, perTheme < 1 || static_cast<int32_t>(i) < perTheme);
        M::SetText(item.m_NameLabel, std::to_string(R::LevelNumberInTheme(item.FieldLevel, perTheme)));
        // A cleared level has no background: its number stands on the card.
        if (engine::ui::Label* number = item.m_NameLabel.Get())
            number->SetColor(item.State == R::LevelState::Clear ? B::TextColor : engine::Color::White());
        M::Show(item.m_ClearGroup, item.State == R::LevelState::Clear);
        M::Show(item.m_RewardGroup, item.State != R::LevelState::Clear && LevelRewardID(item.FieldLevel) != 0);
        if (auto* on = item.m_BGSpriteOn.Get())
            on->GetObject().SetActive(item.State == R::LevelState::On);
        if (auto* off = item.m_BGSpriteOff.Get())
            off->GetObject().SetActive(item.State == R::LevelState::Off);
        // Only the current level goes by the name the tab's lesson looks for;
        // it is lifted whole, its number with it.
        if (engine::Object* slot = item.Root.Get())
            ZKTutorialFocusObject::Mark(*slot, item.State == R::LevelState::On ? CurrentLevelTarget()
                                                                               : slot->GetName());
    }
    UpdateTicketTexts();
    if (engine::ui::Sprite* theme = m_OriginalThemeSprite.Get())
    {
        theme->SetSpriteName(ThemeSprite());
        theme->GetObject().SetActive(!theme->GetSpriteName().empty());
    }
    UpdateClearDate();
}

void ZKUIFieldContents_ModeLevels::UpdateClearDate()
{
    // Emptied first, so that each early way out leaves no old date standing.
    M::SetText(m_ThemeClearDateString, "");
    const ZKLobbyState* state = ZKLobbyServices::Get().State;
    // The date belongs to the theme before the current one, the last one cleared. Without a lobby
    // state the time is 0, so the check below also guards the use of state further down.
    const int64_t cleared =
        state ? state->FeedPostTime(static_cast<int32_t>(ThemeClearPostKind()), CurrentTheme() - 1) : 0;
    if (cleared < 1)
        return;
    try
    {
        M::SetText(m_ThemeClearDateString, state->FormatShortDate(cleared));
    }
    catch (const std::exception& e)
    {
        ZKAnalytics::LogEvent("dev_DevException", {{"Place", DateFailurePlace()}, {"Text", e.what()}});
    }
}

// Separate from UpdateUIState so that the ticket and play callbacks can refresh the counts without
// touching the levels. Both count labels get the same text, as either may be the one shown.
void ZKUIFieldContents_ModeLevels::UpdateTicketTexts()
{
    const int32_t owned = Tickets();
    M::SetText(m_CountLabel, R::TicketText(owned, Refill()));
    M::SetText(m_CountLabel2, R::TicketText(owned, Refill()));
    M::Show(m_ChargeGroup, owned < 1);
    M::Show(m_CountGroup, owned >= 1);
    M::SetText(m_AdsSkipCountLabel, std::to_string(ZKContentsRules::GetAdsSkipTicketCount()));
}

void ZKUIFieldContents_ModeLevels::OnSelectItem(size_t index)
{
    // Only the current level can be played; cleared and locked ones end here, as does an index
    // beyond the list.
    if (index >= m_ItemList.size() || m_ItemList[index].State != R::LevelState::On)
        return;
    PlayLevel(m_ItemList[index].FieldLevel);
}

void ZKUIFieldContents_ModeLevels::OpenTicketBuy(std::function<void()> closed)
{
    // Without the hook nothing opens and closed is not called, so callers must not depend on it.
    if (ModeHooks().OpenTicketBuy)
        ModeHooks().OpenTicketBuy(std::move(closed));
}

void ZKUIFieldContents_ModeLevels::PlayLevel(int32_t level)
{
    if (!ModeHooks().PlayLevel)
        return engine::Log::Info("Lobby: no road into level " + std::to_string(level) + " of this tab yet");
    ModeHooks().PlayLevel(level,
                          [view = engine::Handle<V>(this)]
                          {
                              if (V* v = view.Get())
                                  v->UpdateTicketTexts();
                          });
}

void ZKUIFieldContents_ModeLevels::OnClickTicketCharge()
{
    OpenTicketBuy(
        [view = engine::Handle<V>(this)]
        {
            if (V* v = view.Get())
                v->UpdateTicketTexts();
        });
}

// Returns a pointer into m_ItemList, valid until BuildScreen fills the list again; null when no
// slot carries the level.
const ZKUIFieldContents_ModeLevels::Item* ZKUIFieldContents_ModeLevels::GetLevelSelectItemByFieldLevel(int32_t level) const
{
    for (const Item& item : m_ItemList)
        if (item.FieldLevel == level)
            return &item;
    return nullptr;
}
