/*
 * Runs the goods bar with its gold, chocolate, hearts, stars and ticket counters, reached through
 * one static instance. The bar keeps the amounts it shows apart from the real ones in m_goods, and
 * a repeating Poll brings them together. Gains of gold and chocolate are left out of Poll, because
 * they are added as their fly-in lands. ApplyType decides which groups are visible, and a stack
 * lets a caller change the type and go back. InitGoodsInfoType starts the polling, Clear ends it,
 * and a disabled bar resumes it in OnEnable.
 */
#include "ZKUIGoodsInfo.h"

#include "ZKGameConstants.h"
#include "ZKGoodsState.h"
#include "ZKItemData.h"
#include "ZKObjectSpawnUtil.h"
#include "ZKResourceCache.h"
#include "ZKTextLookup.h"
#include "ZKUIGoodsInfoItemObject.h"
#include "ZKTransformUtil.h"
#include "ZKUISound.h"
#include "ZKUIUtilText.h"

#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClipAnimation.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"

#include <cstdio>

namespace
{
// The bar the static methods act on: the last one awakened or created, until it is destroyed or
// released.
ZKUIGoodsInfo* s_instance = nullptr;
// Plays a flight of goods; while it is empty, Fly counts them at once.
std::function<void(ZKGoodsFlyIn)> s_flyIn;
std::function<const ZKItemData*(uint32_t)> s_findItem;

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kSecondsPerDay = 86'400;

// Show and hide animations run this much faster while a type is applied at once.
constexpr float kInstantSpeed = 100.0f;

void SetActive(engine::Object* o, bool on)
{
    // Poll comes through here on every pass, so an object already in the wanted state is left
    // alone.
    if (o && o->IsActiveSelf() != on)
        o->SetActive(on);
}

void Pop(engine::ui::TweenScale* tween)
{
    if (!tween)
        return;
    tween->PlayForward();
    tween->ResetToBeginning();
}

void PlaySound(const engine::Handle<ZKUISound>& sound)
{
    if (ZKUISound* s = sound.Get())
        s->Play();
}

// Runs the end callback when nothing flies, so that a caller waiting for it can go on.
void EndAtOnce(const std::function<void()>& end)
{
    if (end)
        end();
}

void Write(engine::ui::Label* label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

std::string MinutesSeconds(int64_t minutes, int64_t seconds)
{
    // Two 64-bit numbers of up to 20 characters, the colon and the terminator make 42, which fits.
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(minutes),
                  static_cast<long long>(seconds));
    return text;
}
} // namespace

ZKUIGoodsInfo* ZKUIGoodsInfo::Get()
{
    return s_instance;
}

ZKUIGoodsInfo* ZKUIGoodsInfo::Create()
{
    const auto source = ZKResourceCache::GetCached<engine::ObjectTemplate>(TemplatePath);
    engine::Object* object = source ? ZKObjectSpawnUtil::InstantiateSafe(source.get()) : nullptr;
    ZKUIGoodsInfo* bar = object ? object->GetComponent<ZKUIGoodsInfo>() : nullptr;
    // If creation fails, the bar registered before stays in place.
    if (bar)
        s_instance = bar;
    return bar;
}

void ZKUIGoodsInfo::Awake()
{
    s_instance = this;
    if (engine::ui::ClipAnimation* stars = m_DecoStarAnimation.Get())
        stars->GetObject().SetActive(true);
}

void ZKUIGoodsInfo::OnEnable()
{
    // The engine stopped the routines with the object; the bar lives on, so
    // they pick up where they were.
    if (m_polling)
    {
        StopRoutine(m_poll);
        m_poll = InvokeRepeating(0, PollInterval, [this] { Poll(); });
    }
    if (m_staminaStopped)
    {
        // The pause keeps its end time, not its length: with an end at 105 and the bar enabled at
        // 103, 2 seconds remain. A pause that ran out while the bar was disabled is simply lifted.
        const double left = m_staminaPauseEnd - GetWorld().GetClock().GetTimeAsDouble();
        if (left > 0)
            StartPause(left);
        else
            m_staminaStopped = false;
    }
}

void ZKUIGoodsInfo::OnDisable()
{
    StopRoutines();
}

// Leaves m_polling and m_staminaStopped alone; OnEnable reads them to know what to start again.
void ZKUIGoodsInfo::StopRoutines()
{
    StopRoutine(m_poll);
    StopRoutine(m_staminaPause);
    m_poll = m_staminaPause = {};
}

void ZKUIGoodsInfo::StartPause(double seconds)
{
    // The earlier timer must go, or it would end the new pause too soon.
    StopRoutine(m_staminaPause);
    m_staminaPause = Invoke(seconds, [this] { m_staminaStopped = false; });
}

void ZKUIGoodsInfo::OnDestroy()
{
    // A newer bar may have registered since, and destroying the old one must not unregister it.
    if (s_instance == this)
        s_instance = nullptr;
}

// Gives up the static place while the object lives on; the static methods then find no bar.
void ZKUIGoodsInfo::Release()
{
    if (s_instance == this)
        s_instance = nullptr;
}

bool ZKUIGoodsInfo::InitGoodsInfoType(ZKGoodsInfoType type)
{
    // Covers only this ApplyType, so the bar appears in its first state almost at once and later
    // changes run at normal speed.
    m_instant = true;
    ApplyType(type);
    m_instant = false;
    m_polling = true;
    // A second call replaces the routine instead of adding another.
    StopRoutine(m_poll);
    m_poll = InvokeRepeating(0, PollInterval, [this] { Poll(); });
    return true;
}

void ZKUIGoodsInfo::ShowGroup(bool& shown, bool show, engine::ui::ClipAnimation* animation,
                              std::string_view showClip, std::string_view hideClip)
{
    // The flag holds the last requested state, so a clip is played only on a real change. It is
    // updated even when there is no animation.
    if (shown == show)
        return;
    shown = show;
    if (!animation)
        return;
    const std::string_view clip = show ? showClip : hideClip;
    // Set before each play, so the speed of an instant change does not stay on the clip.
    animation->SetSpeed(clip, m_instant ? kInstantSpeed : 1.0f);
    animation->Play(clip);
}

void ZKUIGoodsInfo::ApplyType(ZKGoodsInfoType type)
{
    if (type == m_type)
        return;
    // A bar without clips has nothing that slides it away: hidden, it leaves
    // the screen (a photo of the album must not show it).
    const bool animated = m_GoldAnimation.Get() != nullptr;
    SetActive(m_RootObject.Get(), type != ZKGoodsInfoType::AllHide || animated);
    if (engine::Object* visible = m_VisibleObject.Get())
        visible->GetTransform().SetLocalPosition({0, 0, 0});
    const bool goods = type == ZKGoodsInfoType::ShowGoodsAll || type == ZKGoodsInfoType::ShowGoodsAllPopup;
    const bool stars = type == ZKGoodsInfoType::ShowOnlyStar;
    // Other types leave the groups as they are and change only m_type and the buttons.
    if (goods || stars || type == ZKGoodsInfoType::AllHide)
    {
        ShowGroup(m_goldShown, goods, m_GoldAnimation.Get(), "ShowGoodsUIGold", "HideGoodsUIGold");
        ShowGroup(m_staminaShown, goods, m_StaminaAnimation.Get(), "ShowGoodsUIStamina", "HideGoodsUIStamina");
        ShowGroup(m_chocoShown, goods, m_ChocoAnimation.Get(), "ShowGoodsUIChoco", "HideGoodsUIChoco");
        ShowGroup(m_goodsShown, goods, m_GoodsAnimation.Get(), "ShowGoodsUIGoods", "HideGoodsUIGoods");
        ShowGroup(m_starShown, stars, m_DecoStarAnimation.Get(), "ShowGoodsUIStar", "HideGoodsUIStar");
    }
    // Stored before polling, because Poll can reach RefreshStaminaAddButton, which reads it.
    m_type = type;
    if (goods)
        Poll();
    else if (stars)
        PollStars();
    if (engine::ui::Button* add = m_GoldAddButton.Get())
        add->SetEnabled(true);
    RefreshStaminaAddButton();
}

void ZKUIGoodsInfo::RefreshStaminaAddButton()
{
    engine::ui::Button* add = m_StaminaAddButton.Get();
    if (!add)
        return;
    // Only the lobby's own bar sells hearts, and only to a player who has none.
    const bool noHearts = m_goods && m_goods->GetHeartCount() < 1 && !m_goods->IsInfiniteHeartActive();
    add->SetEnabled(m_type == ZKGoodsInfoType::ShowGoodsAll && noHearts);
}

void ZKUIGoodsInfo::SetAddActions(std::function<void()> openGoldShop, std::function<void()> openHeartsShort)
{
    s_openGoldShop = std::move(openGoldShop);
    s_openHeartsShort = std::move(openHeartsShort);
}

void ZKUIGoodsInfo::OnClickAddGold()
{
    if (s_openGoldShop)
        s_openGoldShop();
}

void ZKUIGoodsInfo::OnClickAddStamina()
{
    const ZKGoodsState* goods = s_instance ? s_instance->m_goods : nullptr;
    // Repeats the heart conditions of RefreshStaminaAddButton on the current amounts, as the
    // button shows only the state of its last refresh.
    if (!goods || goods->GetHeartCount() >= 1 || goods->IsInfiniteHeartActive() || !s_openHeartsShort)
        return;
    s_openHeartsShort();
}

void ZKUIGoodsInfo::SetGoodsInfoType(ZKGoodsInfoType type)
{
    if (s_instance)
        s_instance->ApplyType(type);
}

// Remembers the current type for PopLastGoodsInfoType. Pushes and pops nest: the last type pushed
// is the first restored.
void ZKUIGoodsInfo::PushCurrGoodsInfoType()
{
    if (s_instance)
        s_instance->m_stack.push_back(s_instance->m_type);
}

void ZKUIGoodsInfo::PopLastGoodsInfoType()
{
    // A pop without a push keeps the current type.
    if (!s_instance || s_instance->m_stack.empty())
        return;
    const ZKGoodsInfoType type = s_instance->m_stack.back();
    s_instance->m_stack.pop_back();
    s_instance->ApplyType(type);
}

// Forgets the remembered types without applying one, so the visible state does not change.
void ZKUIGoodsInfo::ClearPushGoodsInfoTypes()
{
    if (s_instance)
        s_instance->m_stack.clear();
}

void ZKUIGoodsInfo::Clear()
{
    if (!s_instance)
        return;
    s_instance->m_staminaStopped = false;
    // Without this the next OnEnable would start the polling again. InitGoodsInfoType turns it
    // back on.
    s_instance->m_polling = false;
    s_instance->StopRoutines();
}

// Sends the bar through OnDisable and OnEnable, which restarts its polling and what is left of a
// heart pause. A bar that was inactive ends up active.
void ZKUIGoodsInfo::ReActive()
{
    if (!s_instance)
        return;
    engine::Object& object = s_instance->GetObject();
    object.SetActive(false);
    object.SetActive(true);
}

void ZKUIGoodsInfo::SetParent(engine::Transform* parent)
{
    ZKTransformUtil::SetParentAndReset(parent, &GetTransform());
}

void ZKUIGoodsInfo::SetActiveRootObject(bool active)
{
    if (engine::Object* root = m_RootObject.Get())
        root->SetActive(active);
}

std::string_view ZKUIGoodsInfo::GetEventCounterSpriteName(int32_t summerEventType)
{
    switch (summerEventType)
    {
    case 1:
        return "t_Watermelone";
    case 2:
        return "t_HalloweenCandy";
    default:
        // An empty name tells UpdateEventUI to keep the icon it has.
        return {};
    }
}

void ZKUIGoodsInfo::UpdateEventUI()
{
    if (!s_instance || !s_instance->m_summerEventType)
        return;
    ZKUIGoodsInfoItemObject* counter = s_instance->m_WatermeloneItem.Get();
    engine::ui::Sprite* icon = counter ? counter->m_MainSprite.Get() : nullptr;
    const std::string_view name = GetEventCounterSpriteName(s_instance->m_summerEventType());
    if (icon && !name.empty())
        icon->SetSpriteName(std::string(name));
}

void ZKUIGoodsInfo::PopGold(int32_t value)
{
    // Records the shown amount, which Poll and later landings build on.
    m_gold = value;
    Pop(m_GoldAddedTween.Get());
    Write(m_GoldLabel.Get(), ZKUIUtilText::FormatThousands(value));
}

void ZKUIGoodsInfo::PopChoco(int32_t value)
{
    m_choco = value;
    Pop(m_ChocoAddedTween.Get());
    Write(m_ChocoLabel.Get(), ZKUIUtilText::FormatThousands(value));
}

// Brings gold, chocolate and the item counters to the real amounts, upwards as well as downwards,
// unlike Poll. Gold or chocolate that already matches does not pop. Hearts and stars are not
// touched here.
void ZKUIGoodsInfo::InitGoodsUIAll()
{
    if (!s_instance || !s_instance->m_goods)
        return;
    ZKUIGoodsInfo& bar = *s_instance;
    const ZKGoodsState& goods = *bar.m_goods;
    if (goods.GetGold() != bar.m_gold)
        bar.PopGold(goods.GetGold());
    if (goods.GetChocolate() != bar.m_choco)
        bar.PopChoco(goods.GetChocolate());
    if (ZKUIGoodsInfoItemObject* ads = bar.m_AdsSkipItem.Get())
        ads->Init(goods.GetAdsSkipTicket());
    if (ZKUIGoodsInfoItemObject* melons = bar.m_WatermeloneItem.Get())
        melons->Init(goods.GetWatermelone());
    if (ZKUIGoodsInfoItemObject* tickets = bar.m_ContinueTicketItem.Get())
        tickets->Init(goods.GetContinueTicket());
}

// Changes the shown amount without the pop animation.
void ZKUIGoodsInfo::SetCurrGold(int32_t value)
{
    m_gold = value;
    Write(m_GoldLabel.Get(), ZKUIUtilText::FormatThousands(value));
}

void ZKUIGoodsInfo::SetCurrChoco(int32_t value)
{
    m_choco = value;
    Write(m_ChocoLabel.Get(), ZKUIUtilText::FormatThousands(value));
}

void ZKUIGoodsInfo::SetCurrDecoStar(int32_t value)
{
    m_stars = value;
    Write(m_DecoStarLabel.Get(), ZKUIUtilText::FormatThousands(value));
}

// Shows the real gold at once, including gains that Poll holds back.
void ZKUIGoodsInfo::SyncCurrGold()
{
    if (s_instance && s_instance->m_goods)
        s_instance->SetCurrGold(s_instance->m_goods->GetGold());
}

void ZKUIGoodsInfo::SyncCurrChoco()
{
    if (s_instance && s_instance->m_goods)
        s_instance->SetCurrChoco(s_instance->m_goods->GetChocolate());
}

void ZKUIGoodsInfo::UpdateGoodsUIValues()
{
    if (s_instance)
        s_instance->Poll();
}

void ZKUIGoodsInfo::UpdateDecoStarUIValues()
{
    if (s_instance)
        s_instance->PollStars();
}

void ZKUIGoodsInfo::Poll()
{
    if (m_goods)
    {
        const ZKGoodsState& goods = *m_goods;
        // Only losses are taken over. With 100 shown and 80 owned the label drops to 80; with 150
        // owned it stays at 100 until the gain lands or a sync is called.
        if (goods.GetGold() < m_gold)
            PopGold(goods.GetGold());
        if (goods.GetChocolate() < m_choco)
            PopChoco(goods.GetChocolate());
        if (ZKUIGoodsInfoItemObject* ads = m_AdsSkipItem.Get())
            ads->UpdateValue(goods.GetAdsSkipTicket());
        if (ZKUIGoodsInfoItemObject* melons = m_WatermeloneItem.Get())
            melons->UpdateValue(goods.GetWatermelone());
        if (ZKUIGoodsInfoItemObject* tickets = m_ContinueTicketItem.Get())
            tickets->UpdateValue(goods.GetContinueTicket());
        // A pause holds back the hearts only; the other goods go on updating.
        if (!m_staminaStopped)
            PollHearts();
    }
    PollStars();
}

void ZKUIGoodsInfo::PollHearts()
{
    const ZKGoodsState& goods = *m_goods;
    // Hearts follow the real count in both directions, since PlayHeartDirect adds nothing to the
    // label when it lands.
    if (goods.GetHeartCount() != m_hearts)
    {
        m_hearts = goods.GetHeartCount();
        Pop(m_StaminaAddedTween.Get());
        Write(m_StaminaLabel.Get(), std::to_string(m_hearts));
    }
    const bool infinite = goods.IsInfiniteHeartActive();
    const bool maxUp = goods.IsHeartMaxUpActive();
    // The free and not-free groups exclude each other, while the max-up group can be shown with
    // either.
    SetActive(m_StaminaFreeGroup.Get(), infinite);
    SetActive(m_StaminaNotFreeGroup.Get(), !infinite);
    SetActive(m_StaminaMaxUpHeartGroup.Get(), maxUp);
    engine::ui::Label* time = m_StaminaTimeLabel.Get();
    engine::ui::Label* full = m_StaminaTimeFullLabel.Get();
    // Exactly one of the two is asked to show: the running time or the full text.
    auto showTime = [&](bool on)
    {
        SetActive(time ? &time->GetObject() : nullptr, on);
        SetActive(full ? &full->GetObject() : nullptr, !on);
    };
    if (infinite)
    {
        // Whole minutes, not wrapped at the hour: "75:03".
        const int64_t seconds = goods.GetInfiniteHeartRemainTicks() / kTicksPerSecond;
        // 4503 seconds give 4503 / 60 = 75 minutes and 4503 % 60 = 3 seconds.
        Write(time, MinutesSeconds(seconds / 60, seconds % 60));
        showTime(true);
    }
    else
    {
        if (goods.IsHeartFull())
            showTime(false);
        else
        {
            // Time to the next heart, with the fraction cut off: an interval of 1800 with 312.5
            // already charged leaves 1487.5, so 1487, shown as 24:47.
            const auto left = static_cast<int64_t>(static_cast<float>(goods.GetHeartChargeInterval()) -
                                                   goods.GetPartialRecharge());
            Write(time, MinutesSeconds(left / 60, left % 60));
            showTime(true);
        }
        if (maxUp)
        {
            // A started day counts as a whole one: 36 hours are 129600 seconds, 129600 / 86400 =
            // 1, plus 1 shows 2 days. Less than a day left shows 1.
            const int64_t days = goods.GetHeartMaxUpRemainTicks() / kTicksPerSecond / kSecondsPerDay + 1;
            std::string text = ZKTextLookup::GetText(MaxUpDaysTextId);
            // A text without the placeholder is shown unchanged.
            if (const size_t at = text.find("{0}"); at != std::string::npos)
                text.replace(at, 3, std::to_string(days));
            Write(m_StaminaMaxUpTimeLabel.Get(), text);
        }
    }
    RefreshStaminaAddButton();
}

void ZKUIGoodsInfo::PollStars()
{
    // Stars come from their own source, not from m_goods, so they update even when m_goods is
    // null.
    if (!m_freeStars)
        return;
    const int32_t stars = m_freeStars();
    if (stars != m_stars)
        SetCurrDecoStar(stars);
}

// Freezes the heart display for at most StaminaPauseSeconds. StartStaminaUIUpdate can end the
// pause earlier; a second stop begins the full time again.
void ZKUIGoodsInfo::StopStaminaUIUpdate()
{
    if (!s_instance)
        return;
    ZKUIGoodsInfo& bar = *s_instance;
    bar.m_staminaStopped = true;
    // Kept beside the timer because OnDisable stops the timer, and OnEnable works out the rest
    // from this time.
    bar.m_staminaPauseEnd = bar.GetWorld().GetClock().GetTimeAsDouble() + StaminaPauseSeconds;
    bar.StartPause(StaminaPauseSeconds);
}

void ZKUIGoodsInfo::StartStaminaUIUpdate()
{
    if (!s_instance)
        return;
    ZKUIGoodsInfo& bar = *s_instance;
    bar.m_staminaStopped = false;
    bar.StopRoutine(bar.m_staminaPause);
    bar.m_staminaPause = {};
    // Shows at once what changed during the pause instead of waiting for the next tick.
    bar.Poll();
}

void ZKUIGoodsInfo::SetFlyInPlayer(std::function<void(ZKGoodsFlyIn)> player)
{
    s_flyIn = std::move(player);
}

void ZKUIGoodsInfo::SetItemSource(std::function<const ZKItemData*(uint32_t)> find)
{
    s_findItem = std::move(find);
}

// Sends goods from start to the target's icon and reports arriving portions through landed and the
// finish through end. With nothing to send, only end runs. With no player or a hidden target the
// whole count lands in one portion, followed by end, so the shown amount still comes out right.
void ZKUIGoodsInfo::Fly(uint32_t itemUID, int32_t count, engine::Vector3 start, const engine::ui::Sprite* target,
                        std::function<void(int32_t)> landed, std::function<void()> end)
{
    if (count <= 0)
    {
        EndAtOnce(end);
        return;
    }
    if (!s_flyIn || !target || !target->GetObject().IsActiveInHierarchy())
    {
        if (landed)
            landed(count);
        EndAtOnce(end);
        return;
    }
    ZKGoodsFlyIn flight;
    flight.ItemUID = itemUID;
    flight.Count = count;
    flight.Start = start;
    // Position and size are read once at take-off, so the flight heads for where the icon is now.
    flight.Target = target->GetObject().GetTransform().GetPosition();
    flight.Size = {target->GetWidth(), target->GetHeight()};
    // A portion landing after the bar is gone counts nothing.
    flight.Landed = [bar = engine::Handle<ZKUIGoodsInfo>(this), landed = std::move(landed)](int32_t share)
    {
        if (bar.Get() && landed)
            landed(share);
    };
    // Handed over without the check that Landed has, so the bar's lifetime does not decide whether
    // the caller hears of the end.
    flight.End = std::move(end);
    s_flyIn(std::move(flight));
}

void ZKUIGoodsInfo::PlayGoodsDirect(uint32_t itemUID, int32_t count, engine::Vector3 start,
                                    std::function<void()> end)
{
    // An id or count of 0, or no item source, gives null. Both casts below then fail and only end
    // runs.
    const ZKItemData* item = itemUID != 0 && count != 0 && s_findItem ? s_findItem(itemUID) : nullptr;
    if (const auto* money = dynamic_cast<const ZKItemData_Money*>(item))
    {
        switch (money->MoneyType)
        {
        case ZKMoneyType::Stamina:
            PlayHeartDirect(itemUID, start, count, std::move(end));
            return;
        case ZKMoneyType::Gold:
            PlayGoldDirect(start, count, std::move(end));
            return;
        case ZKMoneyType::Chocolate:
            PlayChocoDirect(start, count, std::move(end));
            return;
        case ZKMoneyType::AdsSkipTicket:
            PlayAdsSkipTicketDirect(start, count, std::move(end));
            return;
        case ZKMoneyType::Watermelone:
        case ZKMoneyType::HalloweenCandy:
            PlayWatermeloneDirect(start, count, std::move(end));
            return;
        case ZKMoneyType::ContinueTicket:
            PlayContinueTicketDirect(start, count, std::move(end));
            return;
        default:
            break;
        }
    }
    // An infinite-heart item is an event item, not money, yet it flies to the heart icon like
    // ordinary hearts.
    const auto* event = dynamic_cast<const ZKItemData_Event*>(item);
    if (event && event->EventItemType == ZKEventItemType::Infinite_Heart)
    {
        PlayHeartDirect(itemUID, start, count, std::move(end));
        return;
    }
    EndAtOnce(end);
}

void ZKUIGoodsInfo::PlayGoldDirect(engine::Vector3 start, int32_t gold, std::function<void()> end)
{
    if (!s_instance)
        return EndAtOnce(end);
    ZKUIGoodsInfo& bar = *s_instance;
    // Each portion is added to the shown gold. With 100 shown and 150 owned, two portions of 25
    // make it 125 and then 150, and Poll does not interfere because the owned amount is never
    // below the shown one. The lambda may hold a plain reference to the bar, since Fly drops
    // portions that land after the bar is gone.
    bar.Fly(ZKGameConstants::Table.GoldItemUID, gold, start, bar.m_GoldSprite.Get(),
            [&bar](int32_t share)
            {
                bar.PopGold(static_cast<int32_t>(int64_t{bar.m_gold} + share));
                PlaySound(bar.m_GoldIncSound);
            },
            std::move(end));
}

void ZKUIGoodsInfo::PlayChocoDirect(engine::Vector3 start, int32_t count, std::function<void()> end)
{
    if (!s_instance)
        return EndAtOnce(end);
    ZKUIGoodsInfo& bar = *s_instance;
    bar.Fly(ZKGameConstants::Table.ChocolateItemUID, count, start, bar.m_ChocoSprite.Get(),
            [&bar](int32_t share)
            {
                bar.PopChoco(static_cast<int32_t>(int64_t{bar.m_choco} + share));
                PlaySound(bar.m_ChocoIncSound);
            },
            std::move(end));
}

void ZKUIGoodsInfo::PlayHeartDirect(uint32_t itemUID, engine::Vector3 start, int32_t count,
                                    std::function<void()> end)
{
    if (!s_instance)
        return EndAtOnce(end);
    ZKUIGoodsInfo& bar = *s_instance;
    // A landing only plays the sound, the same one as for gold; PollHearts writes the number from
    // the real count.
    bar.Fly(itemUID, count, start, bar.m_StaminaSprite.Get(), [&bar](int32_t) { PlaySound(bar.m_GoldIncSound); },
            std::move(end));
}

// Shared path of the item counters. The member pointer names the handle to use, so it is read only
// after the instance is known to exist. Without a bar or its counter only end runs.
void ZKUIGoodsInfo::FlyToCounter(engine::Handle<ZKUIGoodsInfoItemObject> ZKUIGoodsInfo::*counter, uint32_t itemUID,
                                 engine::Vector3 start, int32_t count, std::function<void()> end)
{
    ZKUIGoodsInfoItemObject* shown = s_instance ? (s_instance->*counter).Get() : nullptr;
    if (!shown)
        return EndAtOnce(end);
    // Must come before Fly, which takes an inactive target as a reason to land everything at once.
    shown->SetActive(true);
    // The counter gets its own handle check, because Fly looks only at the bar when a portion
    // lands.
    s_instance->Fly(itemUID, count, start, shown->m_MainSprite.Get(),
                    [handle = engine::Handle<ZKUIGoodsInfoItemObject>(shown)](int32_t share)
                    {
                        if (ZKUIGoodsInfoItemObject* c = handle.Get())
                            c->IncValue(share);
                    },
                    std::move(end));
}

void ZKUIGoodsInfo::PlayAdsSkipTicketDirect(engine::Vector3 start, int32_t count, std::function<void()> end)
{
    FlyToCounter(&ZKUIGoodsInfo::m_AdsSkipItem, ZKGameConstants::Table.AdsSkipTicketItemUID, start, count,
                 std::move(end));
}

void ZKUIGoodsInfo::PlayContinueTicketDirect(engine::Vector3 start, int32_t count, std::function<void()> end)
{
    FlyToCounter(&ZKUIGoodsInfo::m_ContinueTicketItem, ZKGameConstants::Table.ContinueTicketItemUID, start, count,
                 std::move(end));
}

void ZKUIGoodsInfo::PlayWatermeloneDirect(engine::Vector3 start, int32_t count, std::function<void()> end)
{
    // The Halloween event counts its candy on the same counter.
    const bool halloween = s_instance && s_instance->m_summerEventType && s_instance->m_summerEventType() == 2;
    const auto& table = ZKGameConstants::Table;
    FlyToCounter(&ZKUIGoodsInfo::m_WatermeloneItem, halloween ? table.HalloweenCandyItemUID : table.WatermeloneItemUID,
                 start, count, std::move(end));
}
