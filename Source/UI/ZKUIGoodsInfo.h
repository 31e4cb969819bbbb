#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace engine
{
class Object;
class Transform;
namespace ui
{
class Button;
class ClipAnimation;
class Label;
class Sprite;
class TweenScale;
} // namespace ui
} // namespace engine
class ZKGoodsState;
class ZKItemData;
class ZKUIGoodsInfoItemObject;
class ZKUISound;

enum class ZKGoodsInfoType : int32_t
{
    None = 0,
    AllHide = 1,
    ShowGoodsAll = 2,
    ShowGoodsAllPopup = 3,
    ShowOnlyStar = 4,
};

// One fly-in the game draws for the bar: pictures of the item, of that size,
// from `Start` to `Target`, the count split into portions; each portion calls
// `Landed` with its share as it arrives, and the last then `End`.
struct ZKGoodsFlyIn
{
    uint32_t ItemUID = 0;
    int32_t Count = 0;
    engine::Vector3 Start{};
    engine::Vector3 Target{};
    engine::Vector2 Size{};
    std::function<void(int32_t share)> Landed;
    std::function<void()> End;
};

// The one bar of the player's currencies at the top of the lobby and of most
// popups. Screens push the display type they found before they change it and
// pop it when they close. Values only fall by the 0.2 s poll: a rise comes
// with its fly-in (or a sync), so the bar never jumps ahead of the flight.
class ZKUIGoodsInfo final : public engine::Component
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Common/UIGoodsInfo";
    static constexpr float PollInterval = 0.2f;
    // Seconds the heart timer stays stopped after StopStaminaUIUpdate.
    static constexpr float StaminaPauseSeconds = 30.0f;
    // The raised heart maximum's notice: "{0}" days left (the day count plus 1).
    static constexpr uint32_t MaxUpDaysTextId = 650498;

    engine::Handle<engine::Object> m_RootObject;
    engine::Handle<engine::Object> m_VisibleObject;
    engine::Handle<engine::ui::Label> m_GoldLabel;
    engine::Handle<engine::ui::Sprite> m_GoldSprite;
    engine::Handle<engine::ui::Button> m_GoldAddButton;
    engine::Handle<engine::ui::TweenScale> m_GoldAddedTween;
    engine::Handle<ZKUISound> m_GoldIncSound;
    engine::Handle<engine::ui::ClipAnimation> m_GoldAnimation;
    engine::Handle<engine::ui::Label> m_ChocoLabel;
    engine::Handle<engine::ui::Sprite> m_ChocoSprite;
    engine::Handle<engine::ui::TweenScale> m_ChocoAddedTween;
    engine::Handle<ZKUISound> m_ChocoIncSound;
    engine::Handle<engine::ui::ClipAnimation> m_ChocoAnimation;
    engine::Handle<engine::ui::Label> m_StaminaLabel;
    engine::Handle<engine::ui::Sprite> m_StaminaSprite;
    engine::Handle<engine::ui::Button> m_StaminaAddButton;
    engine::Handle<engine::ui::TweenScale> m_StaminaAddedTween;
    engine::Handle<engine::ui::ClipAnimation> m_StaminaAnimation;
    engine::Handle<engine::Object> m_StaminaFreeGroup;
    engine::Handle<engine::Object> m_StaminaNotFreeGroup;
    engine::Handle<engine::Object> m_StaminaMaxUpHeartGroup;
    engine::Handle<engine::ui::Label> m_StaminaTimeLabel;
    engine::Handle<engine::ui::Label> m_StaminaTimeFullLabel;
    engine::Handle<engine::ui::Label> m_StaminaMaxUpTimeLabel;
    engine::Handle<engine::ui::ClipAnimation> m_GoodsAnimation;
    engine::Handle<engine::ui::ClipAnimation> m_DecoStarAnimation;
    engine::Handle<engine::ui::Label> m_DecoStarLabel;
    engine::Handle<ZKUIGoodsInfoItemObject> m_AdsSkipItem;
    engine::Handle<ZKUIGoodsInfoItemObject> m_WatermeloneItem;
    engine::Handle<ZKUIGoodsInfoItemObject> m_ContinueTicketItem;

    // The instance: the last bar made, until it is released or destroyed.
    static ZKUIGoodsInfo* Get();
    // The bar from its template; null without one.
    static ZKUIGoodsInfo* Create();

    // Where the bar reads the player's goods and free decoration stars; the
    // user-data modules hand them over when they exist.
    void SetGoodsSource(const ZKGoodsState* goods) { m_goods = goods; }
    void SetFreeDecoStarSource(std::function<int32_t()> stars) { m_freeStars = std::move(stars); }
    // The running summer event's type (1 summer, 2 Halloween, else none).
    void SetSummerEventTypeSource(std::function<int32_t()> type) { m_summerEventType = std::move(type); }

    // Applies the type at once (no show or hide animation) and starts the poll.
    bool InitGoodsInfoType(ZKGoodsInfoType type);
    ZKGoodsInfoType GetGoodsInfoType() const { return m_type; }

    static void SetGoodsInfoType(ZKGoodsInfoType type);
    static void PushCurrGoodsInfoType();
    static void PopLastGoodsInfoType();
    static void ClearPushGoodsInfoTypes();
    size_t GetPushedCount() const { return m_stack.size(); }
    // Stops the poll and the heart-timer pause until the next InitGoodsInfoType.
    static void Clear();
    // Whether the bar follows the goods (from InitGoodsInfoType to Clear).
    bool IsPolling() const { return m_polling; }
    void Release();
    // Deactivates and reactivates the bar's object; the poll and a running
    // heart-timer pause carry on.
    static void ReActive();
    // Hangs the bar under `parent` at its origin, unscaled and unturned.
    void SetParent(engine::Transform* parent);
    void SetActiveRootObject(bool active);
    // The event counter's icon follows the running summer event.
    static void UpdateEventUI();
    // The event counter's icon for a summer event type; empty for none.
    static std::string_view GetEventCounterSpriteName(int32_t summerEventType);

    static void InitGoodsUIAll();
    static void SyncCurrGold();
    static void SyncCurrChoco();
    static void UpdateGoodsUIValues();
    static void UpdateDecoStarUIValues();
    static void StopStaminaUIUpdate();
    static void StartStaminaUIUpdate();

    // Who draws the fly-ins and where the items are read; the game hands
    // them over once. Without either, or without a bar, a fly-in ends at once.
    static void SetFlyInPlayer(std::function<void(ZKGoodsFlyIn)> player);
    static void SetItemSource(std::function<const ZKItemData*(uint32_t itemUID)> find);
    // The goods of an item fly from `start` into their counter by kind; an
    // item no counter shows (or an id or count of 0) ends at once.
    static void PlayGoodsDirect(uint32_t itemUID, int32_t count, engine::Vector3 start, std::function<void()> end);
    static void PlayGoldDirect(engine::Vector3 start, int32_t gold, std::function<void()> end);
    static void PlayChocoDirect(engine::Vector3 start, int32_t count, std::function<void()> end);
    // The hearts only tick as they land: the count comes with the next poll.
    static void PlayHeartDirect(uint32_t itemUID, engine::Vector3 start, int32_t count, std::function<void()> end);
    // The event counters slide in first, then count up as each portion lands.
    static void PlayAdsSkipTicketDirect(engine::Vector3 start, int32_t count, std::function<void()> end);
    static void PlayContinueTicketDirect(engine::Vector3 start, int32_t count, std::function<void()> end);
    static void PlayWatermeloneDirect(engine::Vector3 start, int32_t count, std::function<void()> end);
    // The "+" buttons beside gold and hearts; the popups hand over where
    // they lead (the gold shop, the hearts-short popup).
    static void SetAddActions(std::function<void()> openGoldShop, std::function<void()> openHeartsShort);
    static void OnClickAddGold();
    // Only a player with no heart and no unlimited-heart period is offered more.
    static void OnClickAddStamina();

    void SetCurrGold(int32_t value);
    void SetCurrChoco(int32_t value);
    void SetCurrDecoStar(int32_t value);
    int32_t GetShownGold() const { return m_gold; }
    int32_t GetShownChoco() const { return m_choco; }
    int32_t GetShownHearts() const { return m_hearts; }
    int32_t GetShownStars() const { return m_stars; }
    bool IsStaminaTimerStopped() const { return m_staminaStopped; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ApplyType(ZKGoodsInfoType type);
    void StopRoutines();
    void StartPause(double seconds);
    void ShowGroup(bool& shown, bool show, engine::ui::ClipAnimation* animation, std::string_view showClip,
                   std::string_view hideClip);
    void RefreshStaminaAddButton();
    void Poll();
    void PollHearts();
    void PollStars();
    void PopGold(int32_t value);
    void PopChoco(int32_t value);
    // Flies to `target`; without a player or a shown target the goods are
    // counted in at once, so the counter still ends up right.
    void Fly(uint32_t itemUID, int32_t count, engine::Vector3 start, const engine::ui::Sprite* target,
             std::function<void(int32_t)> landed, std::function<void()> end);
    // An event counter of the bar shows, then counts each portion in as it lands.
    static void FlyToCounter(engine::Handle<ZKUIGoodsInfoItemObject> ZKUIGoodsInfo::*counter, uint32_t itemUID,
                             engine::Vector3 start, int32_t count, std::function<void()> end);

    const ZKGoodsState* m_goods = nullptr;
    std::function<int32_t()> m_freeStars;
    std::function<int32_t()> m_summerEventType;
    bool m_staminaStopped = false;
    bool m_instant = false;
    bool m_goldShown = true;
    bool m_staminaShown = true;
    bool m_chocoShown = true;
    bool m_starShown = true;
    bool m_goodsShown = true;
    int32_t m_gold = -1;
    int32_t m_hearts = -1;
    int32_t m_stars = -1;
    int32_t m_choco = -1;
    ZKGoodsInfoType m_type = ZKGoodsInfoType::None;
    engine::RoutineId m_poll{};
    engine::RoutineId m_staminaPause{};
    // From InitGoodsInfoType until Clear, kept across a deactivation.
    bool m_polling = false;
    // Clock time at which a running heart-timer pause ends.
    double m_staminaPauseEnd = 0;
    std::vector<ZKGoodsInfoType> m_stack;
    static inline std::function<void()> s_openGoldShop;
    static inline std::function<void()> s_openHeartsShort;
};
