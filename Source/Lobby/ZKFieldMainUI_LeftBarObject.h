#pragma once

#include "ZKLobbyState.h"

#include "engine/Component.h"
#include "engine/Handle.h"

#include <cstdint>
#include <string>
#include <functional>
#include <string_view>

namespace engine
{
class Object;
namespace ui
{
class Label;
class Sprite;
} // namespace ui
} // namespace engine

class ZKUISound;

// The left and right bars' buttons, listed once: name, icon sprite, caption
// text id, caption, whether code decides its visibility ("Frame": every
// refresh, "Show": when shown, "Scene": never), the state repeat (seconds,
// 0: none) and the badge repeat.
#define ZK_LEFT_BAR_BUTTONS(X)                                                                                      \
    X(TriPeaks, "lobby_TriPeaks", 901020, "Cards", Frame, 0.2f, 0.0f)                                                 \
    X(PuzzleContents, "lobby_Puzzle", 901021, "Puzzle", Frame, 0.2f, 0.0f)                                        \
    X(PVP, "hud_portrait_enemy", 901022, "PvP", Frame, 0.2f, 0.2f)                                                 \
    X(MergeMatch, "lobby_MergeMatch", 901023, "Merge", Frame, 0.2f, 0.2f)                                                 \
    X(Mail, "lobby_Mail", 901024, "Mail", Frame, 0.0f, 0.5f)                                                     \
    X(MusicPlay, "lobby_Music", 901025, "Music", Frame, 0.2f, 0.5f)                                               \
    X(MusicList, "lobby_Songs", 901026, "Songs", Scene, 0.0f, 0.5f)                                               \
    X(WatermeloneShop, "lobby_EventShop", 901027, "Event shop", Frame, 0.2f, 0.0f)                                     \
    X(SummerEventDailyReward, "lobby_EventGift", 901028, "Event gift", Frame, 0.2f, 0.0f)                              \
    X(SaleShop, "lobby_Sale", 901029, "Sale", Frame, 0.2f, 0.0f)                                                  \
    X(PiggyBank, "lobby_PiggyBank", 901030, "Piggy bank", Frame, 0.0f, 0.0f)                                            \
    X(StarChest, "lobby_StarChest", 901031, "Star chest", Scene, 0.2f, 0.5f)                                             \
    X(PremiumTicket, "lobby_Premium", 901032, "Premium", Frame, 0.2f, 0.0f)                                          \
    X(Mission, "lobby_Missions", 901033, "Missions", Scene, 0.0f, 0.5f)                                              \
    X(SNS, "hud_portrait", 901034, "Feed", Frame, 0.0f, 0.5f)                                                      \
    X(Collection, "lobby_Collection", 901035, "Collection", Show, 0.0f, 0.5f)                                          \
    X(AuthLogin, "hud_portrait", 901036, "Sign in", Frame, 0.2f, 0.0f)                                             \
    X(LadderGame, "lobby_Ladder", 901037, "Ladder", Frame, 0.2f, 0.0f)                                              \
    X(InappShop, "lobby_Shop", 901038, "Shop", Scene, 0.0f, 0.0f)                                                  \
    X(MoreGame, "lobby_MoreGames", 901039, "More games", Show, 0.0f, 0.0f)                                           \
    X(StartBundleBuy, "lobby_StarterPack", 901040, "Starter pack", Show, 0.0f, 0.0f)

enum class ZKLeftBarButton : int32_t
{
#define ZK_LEFT_BAR_ENUM(name, icon, text, caption, visibility, stateRepeat, badgeRepeat) name,
    ZK_LEFT_BAR_BUTTONS(ZK_LEFT_BAR_ENUM)
#undef ZK_LEFT_BAR_ENUM
        Count
};

// Who decides a button's visibility.
enum class ZKLeftBarVisibility : int32_t
{
    Frame, // its rule, at every refresh
    Show,  // its rule, when the strip is shown
    Scene, // never code: it keeps what the screen gave it
};

// What a button reads of the account, without any widget: the rules of
// each button, so the bar and its tests ask the same.
struct ZKLeftBarRules
{
    static std::string_view Name(ZKLeftBarButton button);
    static ZKLeftBarVisibility Visibility(ZKLeftBarButton button);
    static float StateRepeat(ZKLeftBarButton button);
    static float BadgeRepeat(ZKLeftBarButton button);
    static bool IsVisible(ZKLeftBarButton button, const ZKLobbyState& state);
    // A badge the button has lit; false for a button without one.
    static bool HasBadge(ZKLeftBarButton button, const ZKLobbyState& state);
    static bool HasBadgeGroup(ZKLeftBarButton button);
    // The button's counter or countdown; empty for one without.
    // The star chest counts the stars, less those still flying in.
    static std::string Label(ZKLeftBarButton button, const ZKLobbyState& state, int32_t starsFlying = 0);
    // "hh:mm" of the hours (0 to 23) and minutes left; "00:00" below a second.
    static std::string FormatHourMinute(int64_t seconds);
    // "{h}h" with hours left, else "mm:ss".
    static std::string FormatShortTime(int64_t seconds);
    // The star chest's days to wait: whole days + 1, at least 1.
    static int32_t StarChestWaitDays(int64_t seconds);
    // The mission popup's first page: 0 quests, 1 achievements.
    static int32_t MissionStartTab(const ZKLobbyState& state);
    // The press: what opens or which tab is selected; the toast of no network.
    static void Press(ZKLeftBarButton button, ZKLobbyState& state, std::function<void()> refresh);

    static constexpr uint32_t StarChestDaysText = 650498;
    static constexpr uint32_t DayText = 635394;
    static constexpr uint32_t NoNetworkText = 567298;
};

// One button of a strip. Its visibility goes through SetActive, which marks
// the strip for a grid reposition; its badge and labels refresh on their own
// repeats while the button is enabled.
class ZKFieldMainUI_LeftBarObject final : public engine::Component
{
public:
    ZKLeftBarButton Kind = ZKLeftBarButton::Mail;
    engine::Handle<engine::Object> m_GuideIcon;
    engine::Handle<engine::ui::Label> m_Label;
    engine::Handle<engine::ui::Sprite> m_Icon;
    engine::Handle<engine::ui::Sprite> m_FillSprite;
    engine::Handle<engine::Object> m_Balloon;

    bool Initialize();
    void Show();
    void UpdateUI();
    void Hide();
    void Release();
    void SetActive(bool active);
    bool IsActive() const;
    bool IsInitialized() const { return m_initialized; }
    // Reads and clears the mark a change of visibility left.
    bool NeedOnceReposition();
    void OnClickEnter();
    void UpdateGuideIcon();
    // The sign-in button's reminder, at most once per initialisation.
    void UpdateShowBalloon();
    // Repeats stepped by the frame's time (tests drive them frame by frame).
    void StepRepeats(float deltaSeconds);
    // The stars of a flight still on their way to the star chest.
    void SetStarsFlying(int32_t stars);
    // Some of them landed: the chest counts them, with its sound.
    void LandStars(int32_t stars);
    int32_t GetStarsFlying() const { return m_starsFlying; }
    static constexpr uint32_t StarIncSoundID = 195587;
    engine::Handle<ZKUISound> m_StarIncSound;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void OnRefresh();
    void OnShow();
    void RefreshState();
    ZKLobbyState* State() const;

    bool m_initialized = false;
    bool m_reposition = false;
    bool m_balloonChecked = false;
    float m_stateTimer = 0;
    float m_badgeTimer = 0;
    int32_t m_starsFlying = 0;
};
