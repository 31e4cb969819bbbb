#pragma once

#include "ZKHudBuild.h"
#include "ZKPopupArgs.h"
#include "ZKPopupRequest.h"

#include "engine/Handle.h"
#include "engine/Object.h"

#include <cstdint>
#include <functional>
#include <string>

class ZKItemData;
struct ZKRewardEntry;

namespace engine::ui
{
class Label;
class Slider;
class Sprite;
} // namespace engine::ui

class ZKUISound;

// Where a reward's picture flies as its popup hides.
enum class ZKRewardFlightTarget : int32_t
{
    // Nowhere: no counter shows it.
    None = 0,
    Gold,
    Chocolate,
    Hearts,
    // The lobby's mail button, for an item sent to the mail.
    Mail,
    // One of the goods bar's small event counters (watermelons or candy,
    // ads-skip or continue tickets): the bar flies it by kind.
    EventCounter,
};

// One reward picture on its way from a popup to where it is kept.
struct ZKRewardFlight
{
    uint32_t ItemUID = 0;
    int32_t Count = 0;
    ZKRewardFlightTarget Target = ZKRewardFlightTarget::None;
    // World position it starts from, and its picture there.
    engine::Vector3 From{};
    std::string Atlas;
    std::string Sprite;
    engine::Vector2 Size{};
};

// One reward picture with its count, as the reward popups and rows show it.
struct ZKPopupItemIcon
{
    engine::Handle<engine::Object> Root;
    engine::Handle<engine::ui::Sprite> Picture;
    engine::Handle<engine::ui::Label> Count;
    uint32_t ItemUID = 0;
    int32_t ItemCount = 0;
};

// The shapes the popups' code-built templates share: the dim that takes
// every touch under a popup, the panel, captions and buttons.
namespace ZKPopupBuild
{
using B = ZKHudBuild;

// The dim and a panel of that size, centred; returns the panel's object.
engine::Object& Panel(engine::Object& root, engine::Vector2 size, engine::Color color = {1, 1, 1, 1});
// A full-screen dark backdrop under the dim, hidden until a popup shows it
// (it covers the way from the lobby into a play).
engine::Object* Backdrop(engine::Object& root);
engine::ui::Label* Caption(engine::Object& parent, std::string name, int fontSize, engine::Vector2 size,
                           engine::Vector3 position, std::string text = {}, int depth = 20);
// A coloured button with a white caption; returns the button's object.
engine::Object* TextButton(engine::Object& parent, std::string name, std::string sprite, engine::Vector3 position,
                           std::string caption, std::function<void()> onClick, engine::Vector2 size = {240, 90});
void SetText(const engine::Handle<engine::ui::Label>& label, std::string text);
void SetShown(const engine::Handle<engine::Object>& object, bool shown);
bool IsShown(const engine::Handle<engine::Object>& object);
std::string LabelText(const engine::Handle<engine::ui::Label>& label);
// A reward's picture: the entry's own atlas and sprite where it names them,
// else the item's.
void ShowEntryPicture(engine::ui::Sprite& sprite, const ZKItemData* item, const ZKRewardEntry& entry);
// Hearts or an unlimited-heart period: the goods bar's heart counter waits for them.
bool IsHeartItem(const ZKItemData& item);
// The goods bar counts what was just granted in (when `granted`), then `done` runs.
void CountGoodsIn(bool granted, const std::function<void()>& done);
// The game's flight of a reward picture: it calls `landed` once the picture
// has arrived (at once when there is nowhere to fly). Unset, every picture
// lands at once.
inline std::function<void(const ZKRewardFlight& flight, std::function<void()> landed)> RewardFlight;
// What a reward's picture flies to: the mail button for an item sent there,
// else the goods bar's counter of its kind.
ZKRewardFlightTarget FlightTargetOf(const ZKItemData* item, bool toMail);
// Flies `picture` (the popup's icon of the item) to `target`; when it lands
// the goods bar counts the item's kind in (not for the mail), then `landed` runs.
void FlyReward(uint32_t itemUID, int32_t count, ZKRewardFlightTarget target, const engine::ui::Sprite* picture,
               std::function<void()> landed);
// A sound the popup's code plays itself (not on a click), on `root`.
ZKUISound* CustomSound(engine::Object& root, uint32_t soundId);
// Plays `sound` when there is one; returns whether it was asked to.
bool PlaySound(ZKUISound* sound);
// The same flight from a picture and place the caller names; without `flies`
// it lands at once.
void FlyRewardFrom(const ZKRewardFlight& flight, bool flies, std::function<void()> landed);
// The same for a reward icon's item, to the mail when it was sent there.
void FlyIcon(const ZKPopupItemIcon& icon, bool toMail, std::function<void()> landed);
// The same for an item in its own picture, starting where `at` stands.
void FlyItemFrom(uint32_t itemUID, int32_t count, const engine::ui::Sprite* at, std::function<void()> landed);
// Widgets the HUD's builders made under `root` (drawn at the HUD's low
// depths) rise above the panel's background: each below `floor` gains it.
void LiftAbovePanel(engine::Object& root, int floor = 20);
// The music and sound sliders of a popup over the sound manager's volumes:
// a slider's position as a volume percent (halves to even), the sliders set
// from the volumes, and the volumes set from the sliders (true when one moved).
int32_t VolumePercent(float sliderValue);
void SyncVolumeSliders(engine::ui::Slider* bgm, engine::ui::Slider* sfx);
bool ApplyVolumeSliders(engine::ui::Slider* bgm, engine::ui::Slider* sfx);

// The record's confirm and close callbacks as plain actions (each may be empty).
void SetActions(ZKPopupArgs& args, std::function<void()> onConfirm, std::function<void()> onClose);
// A reward picture with its count below, hidden until an item is shown.
ZKPopupItemIcon ItemIcon(engine::Object& parent, std::string name, engine::Vector3 at, float size, int depth = 22);
// Shows the item and "x<count>": the given picture, else the item's own. An
// item id of 0 leaves the icon as it was.
void SetIcon(ZKPopupItemIcon& icon, uint32_t itemUID, int32_t count, const std::string& atlas = {},
             const std::string& sprite = {});

// A handler of the popup, dropped once the popup is gone; a press while an
// answer is awaited does nothing.
template <class P> std::function<void()> On(P* popup, void (P::*handler)())
{
    return [popup = engine::Handle<P>(popup), handler]
    {
        P* p = popup.Get();
        if (p && !ZKPopupRequest::IsInputLocked())
            (p->*handler)();
    };
}
} // namespace ZKPopupBuild
