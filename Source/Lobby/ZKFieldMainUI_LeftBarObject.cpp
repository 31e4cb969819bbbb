/*
 * Works out what each lobby bar button shows and does. ZKLeftBarRules keeps no state: it answers
 * from the kRows table and the ZKLobbyState it is given, while ZKFieldMainUI_LeftBarObject applies
 * those answers to its object, label, sprites and badge. Initialize opens the gate for Show,
 * UpdateUI and Hide, and Release closes it. Two timers with periods from the table keep the state
 * and the badge fresh. A press can open a popup or change the tab, and for some buttons it
 * refreshes the button afterwards.
 */
#include "ZKFieldMainUI_LeftBarObject.h"

#include "ZKAnalytics.h"
#include "ZKLobbyServices.h"
#include "ZKMessageSender.h"
#include "ZKTextLookup.h"
#include "ZKUIMessages.h"
#include "ZKUISound.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace
{
using B = ZKLeftBarButton;

// One button's fixed settings. The repeats are periods in seconds, and zero or less means no
// repeat.
struct Row
{
    std::string_view name;
    ZKLeftBarVisibility visibility;
    float stateRepeat;
    float badgeRepeat;
};

// Built from the button list macro and read by enum value, so the order of that list must match
// the order of ZKLeftBarButton.
constexpr Row kRows[] = {
#define ZK_LEFT_BAR_ROW(name, icon, text, caption, visibility, stateRepeat, badgeRepeat)                            \
    {#name, ZKLeftBarVisibility::visibility, stateRepeat, badgeRepeat},
    ZK_LEFT_BAR_BUTTONS(ZK_LEFT_BAR_ROW)
#undef ZK_LEFT_BAR_ROW
};

const Row& RowOf(B button)
{
    const auto i = static_cast<size_t>(button);
    // A value past the end of the table reads the first row.
    return kRows[i < std::size(kRows) ? i : 0];
}

std::string Text(uint32_t id, std::string_view fallback)
{
    std::string text = ZKTextLookup::GetText(id);
    return text.empty() ? std::string(fallback) : text;
}

std::string Replace0(std::string text, const std::string& value)
{
    // Only the first {0} is replaced: "{0}d" with 3 gives "3d". A text without it comes back as it
    // was.
    const auto at = text.find("{0}");
    if (at != std::string::npos)
        text.replace(at, 3, value);
    return text;
}

bool Open(ZKLobbyPopup popup, std::function<void()> onClosed = nullptr, int32_t value = 0, bool flag = false)
{
    ZKLobbyPopupCall call;
    call.Popup = popup;
    call.Value = value;
    call.Flag = flag;
    call.OnClosed = std::move(onClosed);
    ZKILobbyPopups* popups = ZKLobbyServices::Get().Popups;
    return popups && popups->Open(call);
}

void SelectTab(ZKFieldContentsType tab)
{
    // The button does not know who owns the tabs; it asks for the switch by message.
    auto message = std::make_shared<ZKSelectFieldContentsMessage>();
    message->Contents = tab;
    ZKMessageSender::SendAndFlush(message);
}

// Signed in from the notice, the player goes on to the mode's tab.
void SignInNotice(const ZKLobbyState& state, ZKFieldContentsType tab)
{
    char level[16];
    std::snprintf(level, sizeof level, "%04d", static_cast<int>(state.BestClearLevel()));
    ZKAnalytics::LogEvent("chk_ShowPlayGameLogin", {{"BestClearLevel", level}});
    Open(ZKLobbyPopup::GameCenterLoginAlarm, nullptr, static_cast<int32_t>(tab));
}
} // namespace

std::string_view ZKLeftBarRules::Name(B button)
{
    return RowOf(button).name;
}

ZKLeftBarVisibility ZKLeftBarRules::Visibility(B button)
{
    return RowOf(button).visibility;
}

float ZKLeftBarRules::StateRepeat(B button)
{
    return RowOf(button).stateRepeat;
}

float ZKLeftBarRules::BadgeRepeat(B button)
{
    return RowOf(button).badgeRepeat;
}

bool ZKLeftBarRules::IsVisible(B button, const ZKLobbyState& s)
{
    // There is no default, so that a compiler with switch warnings on can name a button added
    // without a rule. The return after the switch covers values outside the enum.
    switch (button)
    {
    case B::TriPeaks: return s.IsTriPeaksPlayable();
    case B::PuzzleContents: return s.IsPuzzleContentsPlayable();
    case B::PVP: return s.IsPvpOpen();
    case B::MergeMatch: return s.IsMergeMatchOpen();
    case B::Mail: return s.HasLiveMail();
    case B::WatermeloneShop: return s.IsEventShopShown();
    case B::SummerEventDailyReward: return s.IsSummerEventActive();
    case B::SaleShop: return s.SaleShopRemainSec() > 0;
    case B::PiggyBank: return s.IsPiggyBankOpen();
    case B::PremiumTicket: return s.IsPremiumTicketActive();
    case B::SNS: return s.HasSNSFeed();
    case B::AuthLogin: return !s.IsSignedIn();
    case B::LadderGame: return s.IsLadderOpen();
    case B::StartBundleBuy: return !s.HasOneTimePurchase();
    case B::MusicPlay:
    case B::Collection:
    case B::MoreGame:
    case B::MusicList:
    case B::StarChest:
    case B::Mission:
    case B::InappShop:
    case B::Count: return true;
    }
    return true;
}

bool ZKLeftBarRules::HasBadgeGroup(B button)
{
    // Has to name the same buttons as HasBadge: UpdateGuideIcon leaves the badge of a button not
    // listed here untouched, whatever HasBadge says.
    switch (button)
    {
    case B::PVP:
    case B::MergeMatch:
    case B::Mail:
    case B::MusicPlay:
    case B::MusicList:
    case B::PiggyBank:
    case B::StarChest:
    case B::Mission:
    case B::SNS:
    case B::Collection:
    case B::LadderGame: return true;
    default: return false;
    }
}

bool ZKLeftBarRules::HasBadge(B button, const ZKLobbyState& s)
{
    switch (button)
    {
    // The rewards of both modes wait for the unbiased clock; without it the badge stays dark even
    // when a reward is ready.
    case B::PVP: return s.IsUnbiasedClockAvailable() && s.IsPvpSeasonRewardReady();
    case B::MergeMatch: return s.IsUnbiasedClockAvailable() && s.IsMergeMatchRewardReady();
    case B::Mail: return s.HasNewMail();
    case B::MusicPlay: return s.MusicPlayProgress() >= 1.0f;
    case B::MusicList: return s.HasNewMusic();
    case B::PiggyBank: return s.IsPiggyBankFull();
    case B::StarChest: return s.IsStarChestRewardReady();
    case B::Mission: return s.HasQuestRewardReady() || s.HasAchievementRewardReady();
    case B::SNS: return s.HasSNSUnrewarded();
    case B::Collection: return s.HasAvatarCollectionRewardPending();
    case B::LadderGame: return s.IsLadderOpen() && s.LadderAdsPlayCount() > 0 && s.LadderAdsCooldownSec() < 1;
    default: return false;
    }
}

std::string ZKLeftBarRules::FormatHourMinute(int64_t seconds)
{
    if (seconds < 1)
        return "00:00";
    char text[16];
    // Seconds are dropped: 11100 gives 03:05, and the last 59 seconds read 00:00 like a finished
    // time.
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>((seconds / 3600) % 24),
                  static_cast<int>((seconds / 60) % 60));
    return text;
}

std::string ZKLeftBarRules::FormatShortTime(int64_t seconds)
{
    seconds = std::max<int64_t>(0, seconds);
    char text[24];
    // From one hour up only whole hours are shown, below that minutes and seconds: 7300 gives 2h
    // and 3599 gives 59:59. Negative input reads 00:00.
    if (seconds / 3600 > 0)
        std::snprintf(text, sizeof text, "%dh", static_cast<int>(seconds / 3600));
    else
        std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(seconds / 60), static_cast<int>(seconds % 60));
    return text;
}

int32_t ZKLeftBarRules::StarChestWaitDays(int64_t seconds)
{
    // A started day counts in full: 3600 s gives 1, and 90000 s gives 1 + 1 = 2. Exactly 86400 s
    // also gives 2.
    return static_cast<int32_t>(std::max<int64_t>(1, seconds / 86400 + 1));
}

int32_t ZKLeftBarRules::MissionStartTab(const ZKLobbyState& s)
{
    // While the quests are locked, tab 1 opens whatever rewards wait. Otherwise a quest reward
    // comes first, and tab 1 is chosen only when the achievements alone have one.
    if (!s.IsQuestUnlocked())
        return 1;
    if (s.HasQuestRewardReady())
        return 0;
    return s.HasAchievementRewardReady() ? 1 : 0;
}

std::string ZKLeftBarRules::Label(B button, const ZKLobbyState& s, int32_t starsFlying)
{
    switch (button)
    {
    case B::SaleShop: return FormatHourMinute(s.SaleShopRemainSec());
    case B::StarChest:
    {
        // Before the next season the label counts days. Otherwise it shows the stars without those
        // still flying: 120 in total with 5 on the way reads 115, and it does not go below 0.
        const int64_t remain = s.StarChestNextSeasonRemainSec();
        if (remain < 1)
            return std::to_string(std::max(0, s.TotalStarCount() - starsFlying));
        return Replace0(Text(StarChestDaysText, "{0}d"), std::to_string(StarChestWaitDays(remain)));
    }
    case B::PremiumTicket: return std::to_string(s.PremiumTicketDay()) + Text(DayText, "d");
    case B::LadderGame:
        // For an open ladder this is the same condition that lights its badge in HasBadge, so the
        // button shows either the badge or a time. Change the two together.
        if (!s.IsLadderOpen() || (s.LadderAdsPlayCount() > 0 && s.LadderAdsCooldownSec() < 1))
            return {};
        return FormatShortTime(s.LadderAdsCooldownSec());
    default: return {};
    }
}

void ZKLeftBarRules::Press(B button, ZKLobbyState& s, std::function<void()> refresh)
{
    // Wrapped so that a closing popup can call it even when no refresh was given.
    const auto onClosed = [refresh] {
        if (refresh)
            refresh();
    };
    switch (button)
    {
    case B::TriPeaks:
        // The first press while the mode is marked as new shows its open popup and clears the
        // mark; a press without the mark goes to the tab. The puzzle button works the same way.
        if (s.IsNewOpen(ZKLobbyOpenKind::TriPeaks))
        {
            s.ClearNewOpen(ZKLobbyOpenKind::TriPeaks);
            Open(ZKLobbyPopup::TriPeaksOpen);
        }
        else
            SelectTab(ZKFieldContentsType::TriPeaks);
        return;
    case B::PuzzleContents:
        if (s.IsNewOpen(ZKLobbyOpenKind::Puzzle))
        {
            s.ClearNewOpen(ZKLobbyOpenKind::Puzzle);
            Open(ZKLobbyPopup::PuzzleContentsOpen);
        }
        else
            SelectTab(ZKFieldContentsType::PuzzleContents);
        return;
    case B::PVP:
    case B::MergeMatch:
        // Without the game service's id the modes cannot rank the player.
    {
        const ZKFieldContentsType tab = button == B::PVP ? ZKFieldContentsType::Pvp : ZKFieldContentsType::MergeMatch;
        if (s.PlayGameID().empty())
            SignInNotice(s, tab);
        else
            SelectTab(tab);
        return;
    }
    case B::Mail: Open(ZKLobbyPopup::Mail, onClosed); return;
    case B::MusicPlay: Open(ZKLobbyPopup::MusicPlayReward, onClosed); return;
    case B::MusicList: Open(ZKLobbyPopup::MusicList); return;
    case B::WatermeloneShop:
        // An event type other than 1 or 2 opens nothing, here and for the daily reward below.
        if (s.SummerEventType() == 2)
            Open(ZKLobbyPopup::HalloweenCandyShop);
        else if (s.SummerEventType() == 1)
            Open(ZKLobbyPopup::WatermeloneShop);
        return;
    case B::SummerEventDailyReward:
        if (s.SummerEventType() == 2)
            Open(ZKLobbyPopup::HalloweenDailyReward, nullptr, s.SummerEventRewardDay());
        else if (s.SummerEventType() == 1)
            Open(ZKLobbyPopup::SummerEventDailyReward, nullptr, s.SummerEventRewardDay());
        return;
    case B::SaleShop: Open(ZKLobbyPopup::SaleShop, nullptr, 0, true); return;
    case B::PiggyBank:
        Open(ZKLobbyPopup::PiggyBank);
        s.StorePiggyBankFull(false);
        // Refreshed right away and not when the popup closes. The full mark has to be stored
        // first, because the refresh reads the state again for the badge.
        if (refresh)
            refresh();
        return;
    case B::StarChest:
        // A press does nothing while the next season is awaited, the same time in which
        // RefreshState greys the icon.
        if (s.StarChestNextSeasonRemainSec() >= 1)
            return;
        if (s.IsStarChestNewSeason())
        {
            s.ClearStarChestNextSeason();
            Open(ZKLobbyPopup::StarChestSeasonNewOpen, [] { Open(ZKLobbyPopup::StarChest); });
        }
        else
            Open(ZKLobbyPopup::StarChest);
        return;
    case B::PremiumTicket: Open(ZKLobbyPopup::PremiumTicket); return;
    case B::Mission: Open(ZKLobbyPopup::Mission, nullptr, MissionStartTab(s)); return;
    case B::SNS: Open(ZKLobbyPopup::SNS); return;
    case B::Collection: Open(ZKLobbyPopup::Collection); return;
    case B::AuthLogin: Open(ZKLobbyPopup::AuthLogin); return;
    case B::LadderGame: Open(ZKLobbyPopup::LadderGame); return;
    case B::InappShop: Open(ZKLobbyPopup::GoldShop); return;
    case B::MoreGame:
        if (!s.IsNetworkReachable())
            Open(ZKLobbyPopup::MoreGameToast, nullptr, static_cast<int32_t>(NoNetworkText));
        return;
    case B::StartBundleBuy:
    case B::Count: return;
    }
}

ZKLobbyState* ZKFieldMainUI_LeftBarObject::State() const
{
    return ZKLobbyServices::Get().State;
}

bool ZKFieldMainUI_LeftBarObject::Initialize()
{
    m_initialized = true;
    if (engine::Object* balloon = m_Balloon.Get())
        balloon->SetActive(false);
    // Each Initialize allows one more look at the sign-in balloon.
    m_balloonChecked = false;
    if (Kind == B::PiggyBank)
        UpdateGuideIcon();
    return true;
}

void ZKFieldMainUI_LeftBarObject::Show()
{
    if (m_initialized)
        OnShow();
}

void ZKFieldMainUI_LeftBarObject::UpdateUI()
{
    if (m_initialized)
        OnRefresh();
}

void ZKFieldMainUI_LeftBarObject::Hide()
{
    if (m_initialized)
        SetActive(false);
}

void ZKFieldMainUI_LeftBarObject::Release()
{
    m_initialized = false;
}

void ZKFieldMainUI_LeftBarObject::SetActive(bool active)
{
    // Only a real change asks for a new layout; NeedOnceReposition hands that request out once and
    // clears it.
    if (GetObject().IsActiveSelf() == active)
        return;
    m_reposition = true;
    GetObject().SetActive(active);
}

bool ZKFieldMainUI_LeftBarObject::IsActive() const
{
    return GetObject().IsActiveSelf();
}

bool ZKFieldMainUI_LeftBarObject::NeedOnceReposition()
{
    const bool need = m_reposition;
    m_reposition = false;
    return need;
}

void ZKFieldMainUI_LeftBarObject::OnClickEnter()
{
    // The refresh holds a handle and not this, so a popup that closes after the button is gone
    // refreshes nothing.
    if (ZKLobbyState* state = State())
        ZKLeftBarRules::Press(Kind, *state,
                              [self = engine::Handle<ZKFieldMainUI_LeftBarObject>(this)]
                              {
                                  if (ZKFieldMainUI_LeftBarObject* b = self.Get())
                                      b->Show();
                              });
}

void ZKFieldMainUI_LeftBarObject::UpdateGuideIcon()
{
    const ZKLobbyState* state = State();
    engine::Object* badge = m_GuideIcon.Get();
    if (!state || !badge || !ZKLeftBarRules::HasBadgeGroup(Kind))
        return;
    const bool lit = ZKLeftBarRules::HasBadge(Kind, *state);
    if (badge->IsActiveSelf() != lit)
        badge->SetActive(lit);
}

void ZKFieldMainUI_LeftBarObject::UpdateShowBalloon()
{
    const ZKLobbyState* state = State();
    // Waiting for an idle UI does not use up the one look, since m_balloonChecked is set only
    // after this test passes.
    if (Kind != B::AuthLogin || !state || !IsActive() || m_balloonChecked || !state->IsUIIdle())
        return;
    m_balloonChecked = true;
    const int64_t now = state->UnixNow();
    // A delay of 24 hours means 86400 s since the stored time. If it is too early, the next look
    // comes only after another Initialize.
    if (now - state->AuthLoginBalloonTime() < static_cast<int64_t>(state->AuthLoginBalloonDelayHour()) * 3600)
        return;
    State()->StoreAuthLoginBalloonTime(now);
    if (engine::Object* balloon = m_Balloon.Get())
        balloon->SetActive(true);
}

void ZKFieldMainUI_LeftBarObject::RefreshState()
{
    const ZKLobbyState* state = State();
    if (!state)
        return;
    // Frame buttons are tested at every refresh, while Show buttons are tested only in OnShow.
    if (ZKLeftBarRules::Visibility(Kind) == ZKLeftBarVisibility::Frame)
        SetActive(ZKLeftBarRules::IsVisible(Kind, *state));
    if (engine::ui::Label* label = m_Label.Get())
    {
        std::string text = ZKLeftBarRules::Label(Kind, *state, m_starsFlying);
        if (label->GetText() != text)
            label->SetText(std::move(text));
    }
    // A button given a fill sprite shows the music progress here, whatever its Kind.
    if (engine::ui::Sprite* fill = m_FillSprite.Get())
        fill->SetFillAmount(std::clamp(state->MusicPlayProgress(), 0.0f, 1.0f));
    if (engine::ui::Sprite* icon = m_Icon.Get(); icon && Kind == B::StarChest)
        icon->SetGreyIntensity(state->StarChestNextSeasonRemainSec() >= 1 ? 1.0f : 0.0f);
    // These badges follow the state repeat as well as their own; for the ladder this lets the
    // label and the badge change in the same refresh.
    if (Kind == B::PVP || Kind == B::MergeMatch || Kind == B::LadderGame)
        UpdateGuideIcon();
}

void ZKFieldMainUI_LeftBarObject::OnRefresh()
{
    if (Kind == B::MusicPlay)
        SetActive(true);
    RefreshState();
}

void ZKFieldMainUI_LeftBarObject::OnShow()
{
    const ZKLobbyState* state = State();
    if (state && ZKLeftBarRules::Visibility(Kind) == ZKLeftBarVisibility::Show)
        SetActive(ZKLeftBarRules::IsVisible(Kind, *state));
    OnRefresh();
    UpdateGuideIcon();
}

void ZKFieldMainUI_LeftBarObject::OnEnable()
{
    // Every enable restarts the repeats, which run at once.
    m_stateTimer = 0;
    m_badgeTimer = 0;
}

void ZKFieldMainUI_LeftBarObject::StepRepeats(float deltaSeconds)
{
    // Frame times summed in floats land a hair short of the period.
    constexpr float kDue = 1e-4f;
    const float stateEvery = ZKLeftBarRules::StateRepeat(Kind);
    // A period of zero or less turns the repeat off and leaves the timer alone.
    if (stateEvery > 0 && (m_stateTimer -= deltaSeconds) <= kDue)
    {
        // Adding the period keeps the rhythm: with a period of 1, a timer at -0.1 goes to 0.9.
        // After a long frame, say at -2.8, adding still leaves -1.8, so the timer starts afresh
        // and the missed runs are not made up.
        m_stateTimer += stateEvery;
        if (m_stateTimer <= 0)
            m_stateTimer = stateEvery;
        RefreshState();
    }
    const float badgeEvery = ZKLeftBarRules::BadgeRepeat(Kind);
    if (badgeEvery > 0 && (m_badgeTimer -= deltaSeconds) <= kDue)
    {
        m_badgeTimer += badgeEvery;
        if (m_badgeTimer <= 0)
            m_badgeTimer = badgeEvery;
        UpdateGuideIcon();
    }
}

void ZKFieldMainUI_LeftBarObject::SetStarsFlying(int32_t stars)
{
    // Replaces the count and does not add to it. The chest's label stays lower by this much until
    // LandStars gives it back.
    m_starsFlying = stars;
    RefreshState();
}

void ZKFieldMainUI_LeftBarObject::LandStars(int32_t stars)
{
    // Stars that land with none in flight are ignored, without a sound. With 5 flying, 3 landing
    // leaves 2, and another 3 leaves 0.
    if (stars <= 0 || m_starsFlying <= 0)
        return;
    m_starsFlying = std::max(0, m_starsFlying - stars);
    RefreshState();
    if (ZKUISound* sound = m_StarIncSound.Get())
        sound->Play();
}

void ZKFieldMainUI_LeftBarObject::Update()
{
    StepRepeats(static_cast<float>(GetWorld().GetClock().GetDeltaTime()));
}
