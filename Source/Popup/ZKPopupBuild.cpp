/*
 * Builds the parts that code-made popups share and runs the behaviour behind them: text and
 * visibility through handles, volume sliders and reward flights. The flight helpers work out a
 * target and a picture, then meet in FlyRewardFrom, which hands over to the RewardFlight hook or
 * lands the reward at once. Landing updates the goods bar before the caller's callback runs.
 * Handles are resolved at each use, so a widget that is already gone is skipped.
 */
#include "ZKPopupBuild.h"

#include "ZKUISound.h"

#include "ZKPopupServices.h"
#include "ZKItemData.h"
#include "ZKRewardLogic.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUINumberText.h"
#include "ZKSoundManager.h"

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

#include <cmath>
#include <vector>

engine::Object* ZKPopupBuild::Backdrop(engine::Object& root)
{
    engine::ui::Sprite* backdrop = B::AddSprite(root, "BGPanel", "", "", {720, 2000}, {}, 1);
    backdrop->SetColor({0.05f, 0.05f, 0.12f, 1});
    backdrop->GetObject().SetActive(false);
    return &backdrop->GetObject();
}

engine::Object& ZKPopupBuild::Panel(engine::Object& root, engine::Vector2 size, engine::Color color)
{
    // The dim takes every touch, so nothing under the popup hears one.
    engine::ui::Sprite* dim = B::AddSprite(root, "Dim", "", "", {720, 2000}, {}, 0);
    dim->SetColor({0, 0, 0, 0.6f});
    dim->SetHitTarget(true);
    engine::Object* panel = B::Child(root, "Panel");
    engine::ui::Sprite* bg = B::AddSprite(*panel, "BG", B::CommonAtlas, "UI_Panel", size, {}, 10);
    bg->SetColor(color);
    bg->SetHitTarget(true);
    return *panel;
}

engine::ui::Label* ZKPopupBuild::Caption(engine::Object& parent, std::string name, int fontSize,
                                         engine::Vector2 size, engine::Vector3 position, std::string text,
                                         int depth)
{
    engine::ui::Label* label = B::AddLabel(parent, std::move(name), fontSize, size, position, depth);
    label->SetColor(B::TextColor);
    label->SetText(std::move(text));
    return label;
}

engine::Object* ZKPopupBuild::TextButton(engine::Object& parent, std::string name, std::string sprite,
                                         engine::Vector3 position, std::string caption,
                                         std::function<void()> onClick, engine::Vector2 size)
{
    engine::ui::Sprite* bg = B::AddSprite(parent, std::move(name), B::CommonAtlas, std::move(sprite), size, position, 20);
    bg->SetHitTarget(true);
    B::AddButton(*bg, std::move(onClick));
    // The caption box is inset by 10 at each side and 8 above and below: the default 240 x 90
    // button leaves 220 x 74.
    engine::ui::Label* label = B::AddLabel(bg->GetObject(), "Label", 34, {size.x - 20, size.y - 16}, {}, 30);
    label->SetColor({1, 1, 1, 1});
    label->SetText(std::move(caption));
    return &bg->GetObject();
}

void ZKPopupBuild::SetText(const engine::Handle<engine::ui::Label>& label, std::string text)
{
    if (engine::ui::Label* l = label.Get())
        l->SetText(std::move(text));
}

void ZKPopupBuild::SetShown(const engine::Handle<engine::Object>& object, bool shown)
{
    // SetActive is called only on a real change, so this can be called repeatedly with the same
    // value at no cost to the object.
    if (engine::Object* o = object.Get(); o && o->IsActiveSelf() != shown)
        o->SetActive(shown);
}

bool ZKPopupBuild::IsShown(const engine::Handle<engine::Object>& object)
{
    const engine::Object* o = object.Get();
    return o && o->IsActiveSelf();
}

std::string ZKPopupBuild::LabelText(const engine::Handle<engine::ui::Label>& label)
{
    const engine::ui::Label* l = label.Get();
    return l ? std::string(l->GetText()) : std::string();
}

void ZKPopupBuild::ShowEntryPicture(engine::ui::Sprite& sprite, const ZKItemData* item, const ZKRewardEntry& entry)
{
    // The item's picture goes first because an entry that names a sprite but no atlas keeps the
    // atlas left here. An entry that names only an atlas changes nothing.
    B::ShowItemPicture(sprite, item, "UI_Panel");
    if (entry.IconSprite.empty())
        return;
    if (!entry.IconAtlas.empty())
        sprite.SetAtlas(entry.IconAtlas);
    sprite.SetSpriteName(entry.IconSprite);
}

void ZKPopupBuild::SetActions(ZKPopupArgs& args, std::function<void()> onConfirm, std::function<void()> onClose)
{
    // Wraps a plain action in the signature the record expects. The empty check runs at the call,
    // so both callbacks are set even when an action is missing.
    const auto run = [](std::function<void()> action)
    {
        return [action = std::move(action)](ZKPopupArgs&)
        {
            if (action)
                action();
        };
    };
    args.SetCallbacks(run(std::move(onConfirm)), run(std::move(onClose)));
}

void ZKPopupBuild::LiftAbovePanel(engine::Object& root, int floor)
{
    std::vector<engine::ui::Widget*> widgets;
    root.GetComponentsInChildren(widgets, true);
    // With a floor of 20, depth 5 becomes 25 and depth 20 stays. Lifted widgets keep their order
    // among themselves but can pass untouched ones, as 25 passes 22. Depths of 0 or more are not
    // lifted twice by a second call.
    for (engine::ui::Widget* widget : widgets)
        if (widget->GetDepth() < floor)
            widget->SetDepth(widget->GetDepth() + floor);
}

int32_t ZKPopupBuild::VolumePercent(float sliderValue)
{
    // In the default rounding mode 0.125 gives 12 and 0.375 gives 38. Nothing is clamped here, so
    // the slider's own range bounds the result.
    return static_cast<int32_t>(std::nearbyint(sliderValue * 100.0f));
}

void ZKPopupBuild::SyncVolumeSliders(engine::ui::Slider* bgm, engine::ui::Slider* sfx)
{
    const ZKSoundManager* sound = ZKSoundManager::Instance();
    if (!sound)
        return;
    if (bgm)
        bgm->SetValue(static_cast<float>(sound->GetBGMVolume()) / 100.0f, false);
    if (sfx)
        sfx->SetValue(static_cast<float>(sound->GetSfxVolume()) / 100.0f, false);
}

bool ZKPopupBuild::ApplyVolumeSliders(engine::ui::Slider* bgm, engine::ui::Slider* sfx)
{
    ZKSoundManager* sound = ZKSoundManager::Instance();
    if (!sound)
        return false;
    bool changed = false;
    // Compares whole percents, so a drag too small to matter is no change: at volume 50 a slider
    // at 0.504 still rounds to 50.
    if (bgm && VolumePercent(bgm->GetValue()) != sound->GetBGMVolume())
    {
        sound->SetBGMVolume(VolumePercent(bgm->GetValue()));
        changed = true;
    }
    if (sfx && VolumePercent(sfx->GetValue()) != sound->GetSfxVolume())
    {
        sound->SetSfxVolume(VolumePercent(sfx->GetValue()));
        changed = true;
    }
    // Reads the volumes back from the manager, so the sliders rest on whole percents: 0.337 sets
    // 34, and once the manager holds 34 the slider moves to 0.34.
    if (changed)
        SyncVolumeSliders(bgm, sfx);
    return changed;
}

ZKPopupItemIcon ZKPopupBuild::ItemIcon(engine::Object& parent, std::string name, engine::Vector3 at, float size,
                                       int depth)
{
    ZKPopupItemIcon icon;
    engine::Object* root = B::Child(parent, std::move(name), at, false);
    icon.Root = root;
    icon.Picture = B::AddSprite(*root, "Sprite_Item", B::CommonAtlas, "UI_Panel", {size, size}, {}, depth);
    // Placed from the picture's size: a size of 80 puts the count at y -54, in a box 120 wide, one
    // depth above the picture.
    icon.Count = Caption(*root, "Label_Count", 26, {size + 40, 32}, {0, -size / 2 - 14, 0}, {}, depth + 1);
    return icon;
}

void ZKPopupBuild::SetIcon(ZKPopupItemIcon& icon, uint32_t itemUID, int32_t count, const std::string& atlas,
                           const std::string& sprite)
{
    if (itemUID == 0)
        return;
    // Id and count are stored on the icon because FlyIcon later builds its flight from them.
    icon.ItemUID = itemUID;
    icon.ItemCount = count;
    SetShown(icon.Root, true);
    if (engine::ui::Sprite* picture = icon.Picture.Get())
    {
        const auto& find = ZKPopupServices::Get().FindItem;
        B::ShowItemPicture(*picture, find ? find(itemUID) : nullptr, "UI_Panel");
        // As in ShowEntryPicture, the given atlas matters only together with a sprite name.
        if (!sprite.empty())
        {
            if (!atlas.empty())
                picture->SetAtlas(atlas);
            picture->SetSpriteName(sprite);
        }
    }
    SetText(icon.Count, "x" + ZKUINumberText::Grouped(count));
}

bool ZKPopupBuild::IsHeartItem(const ZKItemData& item)
{
    // A money item is decided by its money type alone and never reaches the event test below.
    if (const auto* money = dynamic_cast<const ZKItemData_Money*>(&item))
        return money->MoneyType == ZKMoneyType::Stamina;
    if (const auto* event = dynamic_cast<const ZKItemData_Event*>(&item))
        return event->EventItemType == ZKEventItemType::Infinite_Heart;
    return false;
}

ZKRewardFlightTarget ZKPopupBuild::FlightTargetOf(const ZKItemData* item, bool toMail)
{
    // Comes before the mail test, so an unknown item has no target even when it was sent to the
    // mail.
    if (!item)
        return ZKRewardFlightTarget::None;
    // Comes before the kinds, so gold sent to the mail flies to the mail button and not to the
    // gold counter.
    if (toMail)
        return ZKRewardFlightTarget::Mail;
    // Stamina is a money item too; it is taken here, before the money types below are looked at.
    if (IsHeartItem(*item))
        return ZKRewardFlightTarget::Hearts;
    if (const auto* money = dynamic_cast<const ZKItemData_Money*>(item))
    {
        if (money->MoneyType == ZKMoneyType::Gold)
            return ZKRewardFlightTarget::Gold;
        if (money->MoneyType == ZKMoneyType::Chocolate)
            return ZKRewardFlightTarget::Chocolate;
        switch (money->MoneyType)
        {
        case ZKMoneyType::AdsSkipTicket:
        case ZKMoneyType::Watermelone:
        case ZKMoneyType::HalloweenCandy:
        case ZKMoneyType::ContinueTicket:
            return ZKRewardFlightTarget::EventCounter;
        default:
            break;
        }
    }
    return ZKRewardFlightTarget::None;
}

// The landing callback copies the target instead of keeping `flight`, which is a reference to the
// caller's object and may be gone by the time the picture arrives.
void ZKPopupBuild::FlyRewardFrom(const ZKRewardFlight& flight, bool flies, std::function<void()> landed)
{
    // Each counter rises as its own picture lands, not with another's.
    auto land = [target = flight.Target, landed = std::move(landed)]
    {
        // Gold and chocolate are synced before the refresh. Hearts, event counters and rewards
        // with no target get the refresh alone, and the mail gets neither.
        if (ZKUIGoodsInfo::Get())
        {
            if (target == ZKRewardFlightTarget::Gold)
                ZKUIGoodsInfo::SyncCurrGold();
            if (target == ZKRewardFlightTarget::Chocolate)
                ZKUIGoodsInfo::SyncCurrChoco();
            if (target != ZKRewardFlightTarget::Mail)
                ZKUIGoodsInfo::UpdateGoodsUIValues();
        }
        if (landed)
            landed();
    };
    // Whatever stops the flight, the landing still runs, so a caller waiting for `landed` always
    // goes on. A count of 0, for example, lands at once even with a valid target.
    if (!RewardFlight || !flies || flight.Target == ZKRewardFlightTarget::None || flight.ItemUID == 0 ||
        flight.Count == 0)
    {
        land();
        return;
    }
    // From here the landing is up to the hook, which has to call it for the goods bar and the
    // caller to go on.
    RewardFlight(flight, std::move(land));
}

namespace
{
void Fly(uint32_t itemUID, int32_t count, ZKRewardFlightTarget target, const engine::ui::Sprite* from,
         std::string atlas, std::string sprite, std::function<void()> landed)
{
    ZKRewardFlight flight;
    flight.ItemUID = itemUID;
    flight.Count = count;
    flight.Target = target;
    if (from)
    {
        // Place and size are copied now, so the flight does not depend on the widget while the
        // popup hides.
        flight.From = from->GetObject().GetTransform().GetPosition();
        flight.Size = {from->GetWidth(), from->GetHeight()};
    }
    flight.Atlas = std::move(atlas);
    flight.Sprite = std::move(sprite);
    ZKPopupBuild::FlyRewardFrom(flight, from != nullptr, std::move(landed));
}

const ZKItemData* FindItem(uint32_t itemUID)
{
    const auto& find = ZKPopupServices::Get().FindItem;
    // An id of 0 is never looked up, and an unset finder counts as an item not found.
    return itemUID != 0 && find ? find(itemUID) : nullptr;
}
} // namespace

void ZKPopupBuild::FlyReward(uint32_t itemUID, int32_t count, ZKRewardFlightTarget target,
                             const engine::ui::Sprite* picture, std::function<void()> landed)
{
    // Takes the picture as the widget shows it now, so an entry's own sprite set over the item's
    // is the one that flies.
    Fly(itemUID, count, target, picture, picture ? picture->GetAtlas() : std::string(),
        picture ? picture->GetSpriteName() : std::string(), std::move(landed));
}

void ZKPopupBuild::FlyIcon(const ZKPopupItemIcon& icon, bool toMail, std::function<void()> landed)
{
    // An icon that SetIcon never filled still has id 0: no item is found, the target is None and
    // it lands at once.
    FlyReward(icon.ItemUID, icon.ItemCount, FlightTargetOf(FindItem(icon.ItemUID), toMail), icon.Picture.Get(),
              std::move(landed));
}

void ZKPopupBuild::FlyItemFrom(uint32_t itemUID, int32_t count, const engine::ui::Sprite* at,
                               std::function<void()> landed)
{
    const ZKItemData* item = FindItem(itemUID);
    // `at` gives only the place and size; the picture comes from the item's icon fields.
    Fly(itemUID, count, FlightTargetOf(item, false), at, item ? item->IconAtlas : std::string(),
        item ? item->IconSprite : std::string(), std::move(landed));
}

ZKUISound* ZKPopupBuild::CustomSound(engine::Object& root, uint32_t soundId)
{
    // Each call adds another component to `root`, so keep the returned pointer for later plays.
    auto* sound = root.AddComponent<ZKUISound>();
    sound->SetSoundID(soundId);
    sound->SetTrigger(ZKUISoundTrigger::Custom);
    return sound;
}

bool ZKPopupBuild::PlaySound(ZKUISound* sound)
{
    if (!sound)
        return false;
    sound->Play();
    return true;
}

void ZKPopupBuild::CountGoodsIn(bool granted, const std::function<void()>& done)
{
    if (granted && ZKUIGoodsInfo::Get())
    {
        ZKUIGoodsInfo::SyncCurrGold();
        ZKUIGoodsInfo::SyncCurrChoco();
        ZKUIGoodsInfo::UpdateGoodsUIValues();
    }
    // Runs even when nothing was granted, so the popup's next step does not hang on the grant.
    if (done)
        done();
}
