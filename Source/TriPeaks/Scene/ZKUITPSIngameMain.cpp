/*
 * Builds and draws the TriPeaks play screen: the table, the board's cards, the pile, the HUD, and
 * the cards, coins and sparks that fly between them. Create makes the objects, Initialize sets the
 * callbacks, and Settings starts a deal and rebuilds the cells. After that the play's calls change
 * m_state, which holds what should be shown, and start timers for clips and flights. Update
 * advances the timers and ends with Refresh, which copies m_state onto the sprites and labels.
 * Flights, coins and particles come from fixed pools made in Create, so playing one creates no
 * objects.
 */
#include "ZKUITPSIngameMain.h"

#include "ZKAlbumUIManager.h"
#include "ZKContentsRules.h"
#include "ZKHudBuild.h"
#include "ZKRenderPorts.h"
#include "ZKTriPeaksBoard.h"
#include "ZKTriPeaksBoardLayout.h"
#include "ZKTutorialFocusObject.h"
#include "ZKUISound.h"
#include "ZKUITextTranslation.h"
#include "ZKUIUtilText.h"
#include "ZKValueAnimation.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

namespace
{
using B = ZKHudBuild;

namespace Texts
{
// Ids of the translated words; each is attached together with an English fallback.
constexpr uint32_t Undo = 901950;
constexpr uint32_t FiveMore = 901951;
constexpr uint32_t Wild = 901952;
constexpr uint32_t Pause = 901953;
constexpr uint32_t GiveUp = 901954;
constexpr uint32_t Combo = 901955;
constexpr uint32_t Cleared = 901956;
} // namespace Texts

// Depths: the board's cards by their depth, the slot and main card above,
// flights over everything on the board, the HUD's words above its sprites.
constexpr int kBoardDepth = 100;
// The fan counts down from this depth, one per card, so its first card lies on top.
constexpr int kPileDepth = 200;
constexpr int kFlightDepth = 400;
constexpr int kHudDepth = 500;
// The tutorial's dim lies over the table; what it lifts rises above it.
constexpr int kFocusDimDepth = 300;
// Must carry the lowest card over the dim: a board card at 100 rises to 400 and the pile at 200 to
// 500, both above 300, while unlifted ones stay below it. Flights start at 400 and need no lift.
constexpr int kLift = 300;
// The screen's own panel sorts with the in-game layer it is built into.
constexpr int kPanelDepth = 30;
constexpr float kPi = 3.14159265f;

// One colour per reward of a combo: amber, orange, red, violet, blue, green.
const engine::Color kComboColours[ZKUITPSIngameMain::ComboColours] = {
    {1, 0.78f, 0.1f, 1},     {1, 0.5f, 0.1f, 1}, {0.95f, 0.2f, 0.2f, 1},
    {0.75f, 0.3f, 0.95f, 1}, {0.2f, 0.6f, 1, 1}, {0.3f, 0.9f, 0.4f, 1}};
// The colour of a dark lamp; DrawLamps blends from it to the lamp's group colour.
const engine::Color kLampOff{0.08f, 0.22f, 0.14f, 1};

// Past the last lamp the count starts over at the first.
int32_t WrapLamp(int32_t lamp)
{
    // The remainder of a negative number is negative in C++, so the lamp count is added before the
    // second remainder. With twelve lamps, 12 gives 0, 13 gives 1 and -1 gives 11.
    return (lamp % ZKUITPSIngameMain::ComboLamps + ZKUITPSIngameMain::ComboLamps) %
           ZKUITPSIngameMain::ComboLamps;
}

// Moves `value` towards `target` (0 or 1) over `seconds`.
float Approach(float value, bool target, float seconds, float dt)
{
    // A time of zero or less makes the whole change in one step. With 0.2 seconds and a frame of
    // 0.05 the value moves by 0.25, and the clamps stop it exactly at 0 or 1.
    const float step = seconds > 0 ? dt / seconds : 1.0f;
    return target ? std::min(1.0f, value + step) : std::max(0.0f, value - step);
}

template <class T> T* Get(const engine::Handle<T>& h)
{
    return h.Get();
}

void SetSprite(const engine::Handle<engine::ui::Sprite>& h, const std::string& name)
{
    // Refresh calls this every frame for every visible card, so the name is written only when it
    // differs. A handle whose sprite is gone is ignored.
    if (engine::ui::Sprite* s = h.Get(); s && s->GetSpriteName() != name)
        s->SetSpriteName(name);
}

void SetShown(engine::Object* o, bool shown)
{
    // Skips objects already in the wanted state, because most calls come from the per-frame
    // Refresh and change nothing.
    if (o && o->IsActiveSelf() != shown)
        o->SetActive(shown);
}

void SetLabel(const engine::Handle<engine::ui::Label>& h, const std::string& text)
{
    if (engine::ui::Label* l = h.Get(); l && l->GetText() != text)
        l->SetText(text);
}

engine::ui::Sprite* Card(engine::Object& parent, const std::string& name, engine::Vector3 at, int depth)
{
    // Starts with the back as its picture; Refresh or PlayCardFlight picks the real face later.
    engine::ui::Sprite* s =
        B::AddSprite(parent, name, B::CommonAtlas, "cardBack",
                     {ZKUITPSIngameMain::CardWidth, ZKUITPSIngameMain::CardHeight}, at, depth);
    s->SetType(engine::ui::Sprite::Type::Simple);
    return s;
}

engine::ui::Sprite* Mark(engine::Object& parent, int depth)
{
    engine::ui::Sprite* s = B::AddSprite(parent, "Mark", B::CommonAtlas, "", {44, 44}, {26, -40, 0}, depth);
    s->SetType(engine::ui::Sprite::Type::Simple);
    // Hidden and without a picture until Refresh finds a gimmick to show on the card.
    s->GetObject().SetActive(false);
    return s;
}

ZKUISound* AddSound(engine::Object& object, uint32_t soundId)
{
    auto* sound = object.AddComponent<ZKUISound>();
    sound->SetSoundID(soundId);
    sound->SetTrigger(ZKUISoundTrigger::Custom);
    return sound;
}

void PlayUISound(const engine::Handle<ZKUISound>& sound)
{
    if (ZKUISound* s = sound.Get())
        s->Play();
}

// A scale tween at rest: off, its object back at its own size.
void StopScaleTween(const engine::Handle<engine::ui::TweenScale>& tween)
{
    if (engine::ui::TweenScale* t = tween.Get())
    {
        // Disabling alone would leave the object at whatever size the tween had reached, so the
        // scale is put back too.
        t->SetEnabled(false);
        t->GetObject().GetTransform().SetLocalScale({1, 1, 1});
    }
}

engine::ui::TweenScale* AddScaleTween(engine::Object& object, float from, float to, float seconds,
                                      engine::ui::Tween::Style style)
{
    auto* tween = object.AddComponent<engine::ui::TweenScale>();
    tween->from = {from, from, 1};
    tween->to = {to, to, 1};
    tween->SetDuration(seconds);
    tween->SetStyle(style);
    // Stays off until BumpGold or PlayItemPulses starts it.
    tween->SetEnabled(false);
    return tween;
}

engine::ui::Label* Caption(engine::ui::Sprite& button, uint32_t textId, const char* fallback)
{
    // The text button keeps its words in a child named "Label". If that child or its label
    // component is absent, no translation is attached and null is returned.
    engine::ui::Label* label = button.GetObject().FindChild("Label")
                                   ? button.GetObject().FindChild("Label")->GetComponent<engine::ui::Label>()
                                   : nullptr;
    if (label)
        ZKUITextTranslation::Attach(label, textId, fallback);
    return label;
}
} // namespace

ZKUITPSIngameMain::ZKUITPSIngameMain() = default;

ZKUITPSIngameMain::~ZKUITPSIngameMain()
{
    // Destroy drops its handles, so it does no harm when the owner has already called it.
    Destroy();
}

bool ZKUITPSIngameMain::Create(engine::Object* parent)
{
    // Without a parent the screen goes into the current world; with neither, nothing is built and
    // the result is false.
    engine::World* world = parent ? &parent->GetWorld() : engine::World::Current();
    if (world == nullptr)
        return false;
    engine::Object* root = world->CreateObject("UITPSIngameMain", parent);
    m_root = root;
    // The character's picture goes with this panel, so it leaves with the screen.
    root->AddComponent<engine::ui::Panel>()->SetDepth(kPanelDepth);
    // The felt table under the cards; it takes no taps.
    engine::ui::Sprite* felt = B::AddSprite(*root, "Table", "", "", {720, 1280}, {}, 1);
    felt->SetColor({0.11f, 0.42f, 0.27f, 1});
    engine::ui::Sprite* band = B::AddSprite(*root, "TopBand", "", "", {720, 150}, {0, 565, 0}, 2);
    band->SetColor({0.06f, 0.25f, 0.16f, 1});
    engine::ui::Sprite* pile = B::AddSprite(*root, "PileBand", "", "", {720, 330}, {0, -395, 0}, 2);
    pile->SetColor({0.08f, 0.33f, 0.21f, 1});

    // Cells are placed relative to this object, while flights, coins and the pile hang on the
    // root. CellPosition adds BoardY to turn one space into the other, so both must use the same
    // offset.
    m_boardRoot = B::Child(*root, "Board", {0, BoardY, 0});
    // The panel behind the cards, fitted to them at every deal.
    engine::ui::Sprite* boardBack = B::AddSprite(*m_boardRoot.Get(), "BoardBG", "", "", {0, 0}, {}, 3);
    boardBack->SetColor({0.05f, 0.3f, 0.19f, 0.85f});
    m_boardBack = boardBack;

    // The slot's fan of face-down cards on the left, the main card beside it.
    // Every card of the fan draws the next one; the top card lies above.
    for (int32_t i = 0; i < SlotCells; ++i)
    {
        engine::ui::Sprite* slot =
            Card(*root, "SlotCard" + std::to_string(i), {SlotX, SlotY, 0}, kPileDepth - i);
        // Each card of the fan is a button of its own, so a tap still counts where only a lower
        // card sticks out.
        slot->SetHitTarget(true);
        B::AddButton(*slot, [this] { TapSlot(); });
        m_slotCards[static_cast<size_t>(i)] = slot;
    }
    m_slotSound = AddSound(*root, SlotSoundID);
    m_slotCount = B::AddLabel(*root, "SlotCount", 34, {120, 44}, {-150, SlotY - 95, 0}, kHudDepth);
    m_slotCount.Get()->SetColor({1, 1, 1, 1});
    // The place {40, SlotY} is repeated in Update, for the shake, and in AnchorPosition, for
    // flights; the three must change together.
    m_main = Card(*root, "MainCard", {40, SlotY, 0}, kPileDepth);
    m_mainMark = Mark(m_main.Get()->GetObject(), kPileDepth + 1);

    // The player's character stands by the pile.
    engine::Object* albumParent = B::Child(*root, "AlbumParent", AlbumParentPosition);
    m_albumParent = albumParent;
    // The album hangs on its own child object, and Initialize sets its parent again before
    // preparing it for the play.
    m_album = ZKAlbumUIManager::Create(*albumParent);

    // The HUD's top: pause and the tutorial, the gold counter, the combo gauge.
    // The pause button waits for the first deal.
    engine::ui::Sprite* pause =
        B::AddTextButton(*root, "Button_Pause", "UI_Button_Blue", {124, 76}, {-283, 580, 0}, "Pause", 26,
                         [this]
                         {
                             // The callback is looked up when the button is tapped, not when it is
                             // built, so Initialize may fill m_actions after Create. An unset
                             // action makes the tap do nothing.
                             if (m_actions.Pause)
                                 m_actions.Pause();
                         });
    Caption(*pause, Texts::Pause, "Pause");
    m_pause = &pause->GetObject();
    m_pause.Get()->SetActive(false);
    engine::ui::Sprite* tutorial =
        B::AddTextButton(*root, "Button_Tutorial", "UI_Button_Green", {66, 66}, {-184, 580, 0}, "?", 40,
                         [this]
                         {
                             if (m_actions.Tutorial)
                                 m_actions.Tutorial();
                         });
    m_tutorialButton = &tutorial->GetObject();
    // The icon sits at the point where StepCoins lands the coins, so moving the counter moves
    // their target too.
    const engine::Vector2 counter = GoldCounterPosition();
    B::AddSprite(*root, "GoldIcon", B::CommonAtlas, ZKUIUtilText::GetCurrencySpriteName(ZKCurrencyType::Gold),
                 {52, 52}, {counter.x, counter.y, 0}, kHudDepth)
        ->SetType(engine::ui::Sprite::Type::Simple);
    m_gold = B::AddLabel(*root, "GoldLabel", 36, {150, 50}, {-10, 580, 0}, kHudDepth);
    m_gold.Get()->SetColor({1, 0.86f, 0.3f, 1});
    ZKValueAnimation* goldCounter = B::AddCounter(*m_gold.Get());
    goldCounter->m_DurationTime = GoldCountSeconds;
    m_goldCounter = goldCounter;
    // Shrinks from 1.3 times the size back to normal, so after one run the label rests at its own
    // scale.
    m_goldBump =
        AddScaleTween(m_gold.Get()->GetObject(), 1.3f, 1.0f, GoldBumpSeconds, engine::ui::Tween::Style::Once);
    m_goldSound = AddSound(m_gold.Get()->GetObject(), GoldSoundID);
    engine::ui::Label* comboTitle = B::AddLabel(*root, "ComboTitle", 24, {200, 30}, {220, 610, 0}, kHudDepth);
    comboTitle->SetColor({1, 1, 1, 1});
    ZKUITextTranslation::Attach(comboTitle, Texts::Combo, "Combo");
    engine::ui::Sprite* gaugeBack =
        B::AddSprite(*root, "ComboGauge", "", "", {220, 26}, {220, 575, 0}, kHudDepth);
    gaugeBack->SetColor({0.03f, 0.15f, 0.09f, 1});
    for (int32_t i = 0; i < ComboLamps; ++i)
    {
        // Twelve lamps across the gauge, each with a glow behind it.
        const engine::Vector2 at = LampPosition(i);
        // The glow has the lower depth and is larger than its lamp, so it shows as a rim around
        // it. The index in m_lamps is the lamp's number, which DrawLamps relies on.
        LampView v;
        v.back = B::AddSprite(*root, "ComboLampGlow" + std::to_string(i), "", "", {18, 26}, {at.x, at.y, 0},
                              kHudDepth + 1);
        v.back.Get()->GetObject().SetActive(false);
        v.lamp = B::AddSprite(*root, "ComboLamp" + std::to_string(i), "", "", {12, 18}, {at.x, at.y, 0},
                              kHudDepth + 2);
        m_lamps.push_back(std::move(v));
    }
    m_combo = B::AddLabel(*root, "ComboLabel", 26, {220, 30}, {220, 540, 0}, kHudDepth + 2);
    m_combo.Get()->SetColor({1, 1, 1, 1});
    m_comboPop = B::AddLabel(*root, "ComboPop", 60, {400, 80}, {0, -130, 0}, kFlightDepth + 50);
    m_comboPop.Get()->SetColor({1, 0.9f, 0.2f, 1});
    // Update shows it while m_comboPopTime runs.
    m_comboPop.Get()->GetObject().SetActive(false);

    // The consume items along the bottom.
    // Each is a tutorial target by its own name.
    const std::tuple<ZKTriPeaksConsumeKind, uint32_t, const char*, const char*, float, const char*> items[] =
        {
            {ZKTriPeaksConsumeKind::A, Texts::Undo, "Undo", "UI_Button_Green", -230.0f, "TriPeaksItem_Undo"},
            {ZKTriPeaksConsumeKind::B, Texts::FiveMore, "+5", "UI_Button_Blue", 0.0f,
             "TriPeaksItem_FiveMore"},
            {ZKTriPeaksConsumeKind::C, Texts::Wild, "Wild", "UI_Button_Red", 230.0f, "TriPeaksItem_Wild"},
        };
    for (const auto& [kind, textId, fallback, sprite, x, target] : items)
    {
        // A structured binding cannot be captured by a lambda before C++20, so the kind is copied
        // into a plain variable first.
        const auto k = kind;
        engine::ui::Sprite* button = B::AddTextButton(*root, std::string("Button_Item") + fallback, sprite,
                                                      {200, 90}, {x, -560, 0}, fallback, 30,
                                                      [this, k]
                                                      {
                                                          if (m_taps.Item)
                                                              m_taps.Item(k);
                                                      });
        Caption(*button, textId, fallback);
        ZKTutorialFocusObject::Mark(button->GetObject(), target);
        // Stored under the kind's own number; Refresh casts the index back to a kind, so the kinds
        // must number the entries of m_items from zero.
        ItemView& view = m_items[static_cast<size_t>(kind)];
        view.button = button;
        view.count = B::AddLabel(button->GetObject(), "Count", 26, {80, 34}, {70, 40, 0}, kHudDepth + 5);
        view.count.Get()->SetColor({1, 1, 0.6f, 1});
        // Swings between normal size and ItemPulseScale while the exit offer is up.
        m_itemPulses[static_cast<size_t>(kind)] = AddScaleTween(
            button->GetObject(), 1.0f, ItemPulseScale, ItemPulseSeconds, engine::ui::Tween::Style::PingPong);
    }
    // The exit offer once no move is left, and the five-more hint.
    engine::ui::Sprite* exit =
        B::AddTextButton(*root, "Button_Exit", "UI_Button_Red", {260, 90}, {230, SlotY, 0}, "Give up", 30,
                         [this]
                         {
                             if (m_actions.Exit)
                                 m_actions.Exit();
                         });
    Caption(*exit, Texts::GiveUp, "Give up");
    m_exit = &exit->GetObject();
    // Refresh shows it when m_state says the exit group is active.
    m_exit.Get()->SetActive(false);
    m_plus = B::Child(*root, "PlusCardGroup", {0, -470, 0}, false);
    engine::ui::Sprite* plusArrow = B::AddSprite(*m_plus.Get(), "Arrow", "", "", {24, 40}, {}, kHudDepth);
    plusArrow->SetColor({1, 0.9f, 0.2f, 1});
    m_win = B::AddLabel(*root, "WinLabel", 72, {600, 100}, {0, 200, 0}, kFlightDepth + 60);
    m_win.Get()->SetColor({1, 0.92f, 0.3f, 1});
    ZKUITextTranslation::Attach(m_win.Get(), Texts::Cleared, "Cleared!");
    m_win.Get()->GetObject().SetActive(false);

    engine::ui::Sprite* dim =
        B::AddSprite(*root, "TutorialFocusGroup", "", "", {720, 1280}, {}, kFocusDimDepth);
    dim->SetColor({0, 0, 0, 0.6f});
    // Only SetTutorialFocusGroup switches the dim; Refresh leaves it alone.
    dim->GetObject().SetActive(false);
    m_focusDim = &dim->GetObject();

    for (int32_t i = 0; i < FlightSprites; ++i)
    {
        FlightView f;
        // Each pooled sprite has its own depth, so two crossing flights keep a fixed order instead
        // of sharing one depth.
        f.sprite = Card(*root, "Flight" + std::to_string(i), {}, kFlightDepth + i);
        f.sprite.Get()->GetObject().SetActive(false);
        m_flights.push_back(std::move(f));
    }
    for (int32_t i = 0; i < ComboParticles; ++i)
    {
        // A bright head and a fading tail behind it.
        ParticleView p;
        for (int32_t j = 0; j < ComboTrail; ++j)
        {
            // Each spark of the tail is smaller than the one ahead: 40, then 32.8, then 25.6. The
            // depth falls by one as well, so the head is drawn in front.
            const float size = 40.0f * (1.0f - 0.18f * static_cast<float>(j));
            engine::ui::Sprite* s =
                B::AddSprite(*root, "ComboParticle" + std::to_string(i) + "_" + std::to_string(j),
                             B::CommonAtlas, "tps_combo_spark", {size, size}, {}, kFlightDepth + 40 - j);
            s->SetType(engine::ui::Sprite::Type::Simple);
            s->GetObject().SetActive(false);
            p.sprites[static_cast<size_t>(j)] = s;
        }
        m_particles.push_back(std::move(p));
    }
    for (int32_t i = 0; i < GoldCoins; ++i)
    {
        CoinView c;
        c.sprite = B::AddSprite(*root, "GoldCoin" + std::to_string(i), B::CommonAtlas,
                                ZKUIUtilText::GetCurrencySpriteName(ZKCurrencyType::Gold), {52, 52}, {},
                                kFlightDepth + FlightSprites + i);
        c.sprite.Get()->SetType(engine::ui::Sprite::Type::Simple);
        // The coin's phase, not this flag, tells PlayAddGold whether the entry is free.
        c.sprite.Get()->GetObject().SetActive(false);
        m_coins.push_back(std::move(c));
    }
    return true;
}

void ZKUITPSIngameMain::Initialize(Actions actions, Taps taps)
{
    m_actions = std::move(actions);
    m_taps = std::move(taps);
    // Create must have run before this, or there is no album to set up and only the callbacks are
    // stored.
    if (ZKAlbumUIManager* album = m_album.Get())
    {
        if (engine::Object* parent = m_albumParent.Get())
            album->SetParent(*parent);
        // CurrentAlbumUID, when set, decides which album is shown; otherwise the contents rules
        // do.
        album->SettingForIngame(CurrentAlbumUID ? CurrentAlbumUID() : ZKContentsRules::GetCurrentAlbumUID(),
                                ZKAlbumUIManager::Mode::IngameTripeaks);
    }
    // The album's room stands behind the table: the felt lets it through.
    if (engine::Object* root = m_root.Get(); root && ZKAlbumUIManager::HandsRooms())
        for (const char* name : {"Table", "TopBand", "PileBand"})
            if (engine::Object* band = root->FindChild(name))
                if (auto* felt = band->GetComponent<engine::ui::Sprite>())
                    felt->SetAlpha(0.5f);
}

void ZKUITPSIngameMain::Show(bool shown)
{
    SetShown(m_root.Get(), shown);
}

void ZKUITPSIngameMain::Destroy()
{
    // The album is cleared for the play while its objects still exist, because it hangs below the
    // root that is destroyed next.
    if (ZKAlbumUIManager* album = m_album.Get())
        album->ClearForIngame();
    m_album = {};
    if (engine::Object* root = m_root.Get())
        root->Destroy();
    m_root = {};
    m_cells.clear();
    m_flights.clear();
    m_coins.clear();
    m_particles.clear();
    m_lamps.clear();
    // The board belongs to someone else and is only pointed at, so the pointer is dropped and
    // nothing is deleted.
    m_board = nullptr;
}

engine::Object* ZKUITPSIngameMain::GetCellObject(int32_t i) const
{
    // An index outside the current deal gives null, as does every index before the first Settings,
    // when there are no cells.
    if (i < 0 || i >= static_cast<int32_t>(m_cells.size()))
        return nullptr;
    return m_cells[static_cast<size_t>(i)].root.Get();
}

engine::Object* ZKUITPSIngameMain::GetSlotObject() const
{
    // Card 0 has the highest depth of the fan, so it is the one that stands for the slot.
    engine::ui::Sprite* top = m_slotCards[0].Get();
    return top ? &top->GetObject() : nullptr;
}

engine::Vector2 ZKUITPSIngameMain::SlotCardPosition(float angle)
{
    // Up after the turn, from an origin one distance below the top card's place.
    const float a = angle * kPi / 180.0f;
    // An angle of 0 gives exactly {SlotX, SlotY}. A positive angle moves the card left and down
    // along a circle of radius SlotCardDistance, which fits the counterclockwise turn that Refresh
    // gives the same card.
    return {SlotX - std::sin(a) * SlotCardDistance,
            SlotY - SlotCardDistance + std::cos(a) * SlotCardDistance};
}

engine::Object* ZKUITPSIngameMain::GetMainCardObject() const
{
    return m_main.Get() ? &m_main.Get()->GetObject() : nullptr;
}

engine::Object* ZKUITPSIngameMain::GetItemObject(ZKTriPeaksConsumeKind kind) const
{
    const auto k = static_cast<size_t>(kind);
    // A kind beyond the array or a button already destroyed gives null, which SetConsumeItemCount
    // and SetConsumeItemUseable report as false.
    return k < m_items.size() && m_items[k].button.Get() ? &m_items[k].button.Get()->GetObject() : nullptr;
}

engine::Object* ZKUITPSIngameMain::GetPauseObject() const
{
    return m_pause.Get();
}

ZKAlbumUIManager* ZKUITPSIngameMain::GetAlbumUI() const
{
    return m_album.Get();
}

engine::Object* ZKUITPSIngameMain::GetExitObject() const
{
    return m_exit.Get();
}

bool ZKUITPSIngameMain::IsCardInClip(int32_t i) const
{
    if (i < 0 || i >= static_cast<int32_t>(m_cells.size()))
        return false;
    const CellView& c = m_cells[static_cast<size_t>(i)];
    // The three timers run down to zero in Update. While one is above zero, TapCell refuses the
    // card.
    return c.shake > 0.0f || c.miss > 0.0f || c.flip > 0.0f;
}

int32_t ZKUITPSIngameMain::GetFlyingCount() const
{
    // Counts flights by their busy flag, so a card stops counting in the Update that ends its
    // flight.
    return static_cast<int32_t>(
        std::count_if(m_flights.begin(), m_flights.end(), [](const FlightView& f) { return f.busy; }));
}

const engine::Object* ZKUITPSIngameMain::GetFlyingCard(int32_t i) const
{
    std::vector<const FlightView*> flying;
    for (const FlightView& f : m_flights)
        if (f.busy && f.sprite.Get())
            flying.push_back(&f);
    // Pool entries are reused, so their place in m_flights says nothing about age. Sorting by the
    // launch number makes index 0 the flight that started first.
    std::sort(flying.begin(), flying.end(),
              [](const FlightView* a, const FlightView* b) { return a->order < b->order; });
    return i >= 0 && static_cast<size_t>(i) < flying.size()
               ? &flying[static_cast<size_t>(i)]->sprite.Get()->GetObject()
               : nullptr;
}

engine::Vector2 ZKUITPSIngameMain::CellPosition(int32_t i) const
{
    if (i < 0 || i >= static_cast<int32_t>(m_cells.size()))
        return {};
    // Returns the root's space, where flights and coins move. An index out of range gives the
    // centre, {0, 0}.
    return {m_cells[static_cast<size_t>(i)].at.x, m_cells[static_cast<size_t>(i)].at.y + BoardY};
}

std::string ZKUITPSIngameMain::FaceSprite(const ZKTriPeaksCardInfo& face, bool open)
{
    // The Random number with the Random suit stands for the back of a card.
    if (!open)
        return ZKUIUtilText::GetCardSpriteName(ZKCardNumber::Random, ZKCardSuit::Random);
    // Cards without a number of their own show their gimmick's picture whole.
    if (!ZKTriPeaksCardInfo::IsNumbered(face.Number) || face.Suit == ZKTriPeaksCardSuit::Random)
    {
        // A kind without a picture of its own falls back to the card back, so the sprite name is
        // never left empty by this branch.
        const std::string g = GimmickSprite(face.Type);
        return g.empty() ? ZKUIUtilText::GetCardSpriteName(ZKCardNumber::Random, ZKCardSuit::Random) : g;
    }
    // Number and suit are cast by value, so the two pairs of enums must keep matching numbers.
    return ZKUIUtilText::GetCardSpriteName(static_cast<ZKCardNumber>(static_cast<int32_t>(face.Number)),
                                           static_cast<ZKCardSuit>(static_cast<int32_t>(face.Suit)));
}

std::string ZKUITPSIngameMain::GimmickSprite(ZKTriPeaksCardType type)
{
    // The card kinds and the art's gimmick marks share their numbers.
    return ZKUIUtilText::GetCardGimmickSpriteName(static_cast<ZKCardGimmick>(static_cast<int32_t>(type)));
}

// A quadratic curve whose bend is a share of the distance, so long ways bow further. From {0, 0}
// to {100, 0} with bend 0.35 the control point is {50, 35}, and halfway the curve is at {50,
// 17.5}. The sign of the bend picks the side.
engine::Vector2 ZKUITPSIngameMain::BentPoint(engine::Vector2 from, engine::Vector2 to, float bend, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    const engine::Vector2 mid{(from.x + to.x) / 2, (from.y + to.y) / 2};
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    // The control point stands off the straight line, square to it.
    const engine::Vector2 control{mid.x - dy * bend, mid.y + dx * bend};
    const float u = 1 - t;
    return {u * u * from.x + 2 * u * t * control.x + t * t * to.x,
            u * u * from.y + 2 * u * t * control.y + t * t * to.y};
}

// A cubic curve whose bend is a fixed distance, whatever the length of the way. From {0, 0} to
// {90, 0} with bend 40 the inner points are {30, 40} and {60, 40}, and halfway the curve is at
// {45, 30}. BentPoint takes a share instead, so a bend made for one does not suit the other.
engine::Vector2 ZKUITPSIngameMain::CubicPoint(engine::Vector2 from, engine::Vector2 to, float bend, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    // Square to the line, to the left of the way from `from` to `to`.
    const float nx = d > 0.00001f ? -dy / d * bend : 0.0f;
    const float ny = d > 0.00001f ? dx / d * bend : 0.0f;
    const engine::Vector2 p1{from.x + dx / 3 + nx, from.y + dy / 3 + ny};
    const engine::Vector2 p2{from.x + dx * 2 / 3 + nx, from.y + dy * 2 / 3 + ny};
    const float u = 1 - t;
    const float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, e = t * t * t;
    return {a * from.x + b * p1.x + c * p2.x + e * to.x, a * from.y + b * p1.y + c * p2.y + e * to.y};
}

float ZKUITPSIngameMain::FlightAngle(const Flight& flight, float t)
{
    const float turned = flight.curves.rotation.Evaluate(std::clamp(t, 0.0f, 1.0f));
    float turn = flight.endAngle - flight.startAngle;
    // A flipping card takes the short way round: from 10 to 350 degrees the difference of 340
    // becomes -20. A card that does not flip turns through the full difference.
    if (flight.flip != MoveFlip::None)
        turn = std::remainder(turn, 360.0f);
    return flight.startAngle + turn * turned;
}

engine::Vector2 ZKUITPSIngameMain::LampPosition(int32_t lamp)
{
    // The gauge is 220 wide around x 220, so its left edge is 110. With twelve lamps, lamp 0
    // stands at about 119 and lamp 11 at about 321, each in the middle of its share.
    return {220 - 110 + 220.0f * (static_cast<float>(WrapLamp(lamp)) + 0.5f) / ComboLamps, 575};
}

int32_t ZKUITPSIngameMain::ComboGroup(int32_t shownCombo, int32_t step)
{
    // The combo counts from 1. With a step of 3, combos 1 to 3 give group 0 and 4 to 6 give group
    // 1; later ones stay at the last colour. A step of zero would divide by zero and gives group
    // 0.
    return step > 0 ? std::clamp((shownCombo - 1) / step, 0, ComboColours - 1) : 0;
}

void ZKUITPSIngameMain::ClearBoard()
{
    // The cell objects must go before the list does, since the handles here are what finds them
    // again.
    for (CellView& c : m_cells)
        if (engine::Object* o = c.root.Get())
            o->Destroy();
    m_cells.clear();
}

// Lays out one view per cell of the grid, in two passes: the first finds the bounds of the cells
// that hold a card, the second creates every cell, scaled and centred on those bounds. m_cells
// therefore has the grid's own indices, which taps, clips and m_state all use.
void ZKUITPSIngameMain::BuildBoard()
{
    ClearBoard();
    engine::Object* parent = m_boardRoot.Get();
    if (parent == nullptr || m_board == nullptr)
        return;
    const ZKTriPeaksBoardGrid& grid = m_board->GetGrid();
    // The column count turns a cell index into row and column. The layout's count wins; the grid's
    // width stands in when there is no layout, and the minimum of 1 prevents a division by zero.
    const int32_t columns =
        m_layout && m_layout->GetColumns() > 0 ? m_layout->GetColumns() : std::max(1, grid.Width);
    // Fit every cell that holds a card into the board's box.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    std::vector<engine::Vector2> raw(static_cast<size_t>(grid.GetCardCount()));
    for (int32_t i = 0; i < grid.GetCardCount(); ++i)
    {
        const ZKTriPeaksBoardCard* card = grid.GetCard(i);
        // A column is a card wide and a row half a card high, so each card
        // covers half of the two below it; the stage's offsets are in cells.
        const float x = (static_cast<float>(i % columns) + card->offsetX) * CardWidth;
        const float y = -(static_cast<float>(i / columns) + card->offsetY) * CardHeight * 0.5f;
        // Stored even for cells without a card, because the second pass reads a position for every
        // index.
        raw[static_cast<size_t>(i)] = {x, y};
        if (card->HasNoCard())
            continue;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    // Also read by AnchorScale and FitBoardBackground, so it must have a usable value even for a
    // deal without cards.
    m_scale = 1.0f;
    if (maxX >= minX)
    {
        // The bounds run between card centres, so one card's size is added to reach the outer
        // edges.
        const float w = maxX - minX + CardWidth;
        const float h = maxY - minY + CardHeight;
        // The tighter of the two directions decides: a deal twice as wide as its box shrinks to
        // 0.5. Small deals grow, but by no more than 1.2.
        m_scale = std::min({1.2f, BoardWidth / w, BoardHeight / h});
    }
    // With no card on the board the bounds are still inverted, so the centre is taken as 0.
    const float cx = maxX >= minX ? (minX + maxX) / 2 : 0;
    const float cy = maxY >= minY ? (minY + maxY) / 2 : 0;
    for (int32_t i = 0; i < grid.GetCardCount(); ++i)
    {
        const ZKTriPeaksBoardCard* card = grid.GetCard(i);
        CellView view;
        view.at = {(raw[static_cast<size_t>(i)].x - cx) * m_scale,
                   (raw[static_cast<size_t>(i)].y - cy) * m_scale};
        // Each layer of the board gets four depths, which leaves room for the marks. A cell of
        // depth 2 with index 5 lies at 100 + 8 + 1 = 109 and its mark at 110, still under layer 3,
        // which starts at 112.
        view.depth = kBoardDepth + std::max(0, card->depth) * 4 + (i % 4 == 0 ? 0 : 1);
        engine::Object* root = B::Child(*parent, "Cell" + std::to_string(i), {view.at.x, view.at.y, 0});
        root->GetTransform().SetLocalScale({m_scale, m_scale, 1});
        view.root = root;
        engine::ui::Sprite* sprite = Card(*root, "Card", {}, view.depth);
        sprite->SetHitTarget(true);
        // The index is captured by value, so it stays right after the loop; BuildBoard makes new
        // buttons for each deal.
        B::AddButton(*sprite, [this, i] { TapCell(i); });
        view.card = sprite;
        view.mark = Mark(*root, view.depth + 1);
        m_cells.push_back(std::move(view));
    }
}

void ZKUITPSIngameMain::TapSlot()
{
    // The sound answers the tap itself and plays whatever the callback makes of it.
    PlayUISound(m_slotSound);
    if (m_taps.Slot)
        m_taps.Slot();
}

// Reads the cells' places, their scale and their active flags, so it must run after both
// BuildBoard and m_state.Settings. It runs once per deal, so the panel keeps its size as cards
// leave.
void ZKUITPSIngameMain::FitBoardBackground()
{
    engine::ui::Sprite* back = m_boardBack.Get();
    if (back == nullptr)
        return;
    // The bounds of the cards the deal shows; hidden cells do not count.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    const float halfW = CardWidth * m_scale / 2;
    const float halfH = CardHeight * m_scale / 2;
    for (int32_t i = 0; i < static_cast<int32_t>(m_cells.size()); ++i)
    {
        if (!m_state.GetCell(i).active)
            continue;
        const engine::Vector2 at = m_cells[static_cast<size_t>(i)].at;
        minX = std::min(minX, at.x - halfW);
        maxX = std::max(maxX, at.x + halfW);
        minY = std::min(minY, at.y - halfH);
        maxY = std::max(maxY, at.y + halfH);
    }
    // The maximum stays below the minimum only when no cell is active; then the panel is hidden.
    SetShown(&back->GetObject(), maxX >= minX);
    if (maxX < minX)
        return;
    // Rounded to the nearest, halves to even (the default rounding mode).
    const float width = std::nearbyint(maxX - minX) + static_cast<float>(BoardBackMarginX);
    const float height = std::nearbyint(maxY - minY) + static_cast<float>(BoardBackMarginY);
    // Only the width has an upper limit; the height follows the cards.
    back->SetDimensions(std::min(width, static_cast<float>(BoardBackMaxWidth)), height);
    back->GetObject().GetTransform().SetLocalPosition(
        {(minX + maxX) / 2, (minY + maxY) / 2 + static_cast<float>(BoardBackLift), 0});
}

void ZKUITPSIngameMain::PlayItemPulses(bool on)
{
    for (const auto& pulse : m_itemPulses)
    {
        engine::ui::TweenScale* t = pulse.Get();
        if (t == nullptr)
            continue;
        if (!on)
        {
            // Stopping also restores the normal size, which a swinging tween would otherwise leave
            // anywhere in between.
            StopScaleTween(pulse);
            continue;
        }
        // Going back to the start makes all the buttons swing in step, even if one was still
        // running.
        t->PlayForward();
        t->ResetToBeginning();
    }
}

void ZKUITPSIngameMain::TapCell(int32_t cellIndex)
{
    // A card still shaking, showing its miss or turning takes no new tap.
    if (IsCardInClip(cellIndex))
        return;
    if (m_taps.Board)
        m_taps.Board(cellIndex);
}

// Gives the ends of a flight in the root's space. The main card's and the wild item's places
// repeat the numbers used in Create, so a change of layout there must be made here too.
engine::Vector2 ZKUITPSIngameMain::AnchorPosition(const Anchor& anchor) const
{
    switch (anchor.kind)
    {
    case Anchor::Kind::Cell:
        return CellPosition(anchor.index);
    case Anchor::Kind::SlotTop:
        // Taken from the fan as it stands at this moment; PlayCardFlight stores the result, so a
        // flight keeps its end even if the fan changes meanwhile.
        return SlotCardPosition(GetTopSlotCardAngle());
    case Anchor::Kind::MainCard:
        return {40, SlotY};
    case Anchor::Kind::WildItem:
        return {230, -560};
    }
    return {};
}

float ZKUITPSIngameMain::AnchorScale(const Anchor& anchor) const
{
    // The pile's cards and the wild card's flight are drawn at a card's own
    // size (the item's button is wider than a card); the deal is fitted.
    return anchor.kind == Anchor::Kind::Cell ? m_scale : 1.0f;
}

// Moves every clip, flight and effect on by dt seconds and then redraws. Refresh comes last, so
// the pictures it picks, such as the side of a flipping card, belong to the timers of the same
// frame.
void ZKUITPSIngameMain::Update(float dt)
{
    for (CellView& c : m_cells)
    {
        c.shake = std::max(0.0f, c.shake - dt);
        c.miss = std::max(0.0f, c.miss - dt);
        c.flip = std::max(0.0f, c.flip - dt);
        if (engine::Object* o = c.root.Get())
        {
            // A shake or a miss rocks the card sideways; a flip narrows it.
            const float wobble = c.shake > 0  ? std::sin(c.shake * 60.0f) * 8.0f
                                 : c.miss > 0 ? std::sin(c.miss * 45.0f) * 5.0f
                                              : 0.0f;
            // Written every frame from the stored place, so the wobble never adds up and the card
            // is back at its spot when the timer ends.
            o->GetTransform().SetLocalPosition({c.at.x + wobble, c.at.y, 0});
            // The flip timer runs from 0.25 to 0. The width goes from full at 0.25 to nothing at
            // 0.125 and back to full at 0, and at the narrow point Refresh changes the side. The
            // floor of 0.05 keeps the scale above zero.
            const float narrow = c.flip > 0 ? std::abs(c.flip / 0.25f * 2 - 1) : 1.0f;
            o->GetTransform().SetLocalScale({m_scale * std::max(0.05f, narrow), m_scale, 1});
        }
    }
    m_mainShake = std::max(0.0f, m_mainShake - dt);
    if (engine::ui::Sprite* main = m_main.Get())
        main->GetObject().GetTransform().SetLocalPosition(
            {40 + (m_mainShake > 0 ? std::sin(m_mainShake * 60.0f) * 8.0f : 0.0f), SlotY, 0});
    for (FlightView& f : m_flights)
    {
        if (!f.busy)
            continue;
        f.time += dt;
        // A flight without a duration is over in its first step.
        const float t = f.flight.duration > 0 ? f.time / f.flight.duration : 1.0f;
        engine::ui::Sprite* s = f.sprite.Get();
        // The end of a flight only hides the sprite and frees the entry. Showing the card where it
        // landed is up to m_state, which the play changes separately.
        if (t >= 1.0f || s == nullptr)
        {
            f.busy = false;
            if (s)
            {
                s->GetObject().SetActive(false);
                // PlayCardFlight sets place and scale but not rotation, so the next flight of this
                // sprite would start tilted without this.
                s->GetObject().GetTransform().SetLocalRotation(engine::Quaternion::Identity());
            }
            continue;
        }
        // The tuning's curves reshape time separately for path, turn and size, while the flip goes
        // by plain time.
        const float along = f.flight.curves.move.Evaluate(t);
        const engine::Vector2 p = f.flight.boardPath ? BentPoint(f.from, f.to, f.bend, along)
                                                     : CubicPoint(f.from, f.to, f.bend, along);
        s->GetObject().GetTransform().SetLocalPosition({p.x, p.y, 0});
        s->GetObject().GetTransform().SetLocalRotation(
            engine::Quaternion::Euler(0, 0, FlightAngle(f.flight, t)));
        const float size = f.fromScale + (f.toScale - f.fromScale) * f.flight.curves.scale.Evaluate(t);
        // The flip turns halfway; a reversed one ends on its back.
        bool open = f.flight.flip != MoveFlip::Forward;
        // A forward flip starts on its back and opens at half time; the other flip starts open and
        // closes. With no flip the face shows all the way.
        if (f.flight.flip != MoveFlip::None && t >= 0.5f)
            open = !open;
        // Narrowest at the half, where the side changes: t of 0.25 gives half the width, 0.5 the
        // floor of 0.05 and 0.75 half again.
        const float narrow = f.flight.flip != MoveFlip::None ? std::max(0.05f, std::abs(t * 2 - 1)) : 1.0f;
        s->GetObject().GetTransform().SetLocalScale({narrow * size, size, 1});
        SetSprite(f.sprite, FaceSprite(f.flight.face, open));
    }
    m_comboPopTime = std::max(0.0f, m_comboPopTime - dt);
    if (engine::ui::Label* pop = m_comboPop.Get())
    {
        SetShown(&pop->GetObject(), m_comboPopTime > 0);
        // The number rises as it goes.
        const float risen = (1.0f - m_comboPopTime / 0.6f) * 60.0f;
        pop->GetObject().GetTransform().SetLocalPosition(
            {m_comboPopAt.x, m_comboPopAt.y + std::max(0.0f, risen), 0});
    }
    // Coins, particles and lamps are stepped before the redraw, because DrawLamps in Refresh reads
    // the scales StepLamps sets.
    StepCoins(dt);
    StepParticles(dt);
    StepLamps(dt);
    // Runs on below zero on purpose: how far it is below tells PlayComboIconDirect that a landing
    // was missed.
    for (auto& f : m_lampsFlying)
        f.second -= dt;
    // Zero means the win has not been shown; PlayGameWinAnim starts the clock with a small value
    // above zero.
    if (m_winTime > 0)
        m_winTime += dt;
    Refresh();
}

// Copies m_state onto the objects and can be called at any time, since it advances no timer.
// Update runs it every frame; Settings, SetTutorialFocusGroup and StopAllEffects also call it so
// their change shows without waiting.
void ZKUITPSIngameMain::Refresh()
{
    if (!m_root.Get())
        return;
    for (int32_t i = 0; i < static_cast<int32_t>(m_cells.size()); ++i)
    {
        CellView& view = m_cells[static_cast<size_t>(i)];
        const ZKTriPeaksHeadlessViews::Cell& cell = m_state.GetCell(i);
        // The cell's root is switched, which hides card and mark together.
        SetShown(view.root.Get(), cell.active);
        if (!cell.active)
            continue;
        if (engine::ui::Sprite* s = view.card.Get())
            s->SetDepth(view.depth + (m_liftBoard ? kLift : 0));
        if (engine::ui::Sprite* s = view.mark.Get())
            s->SetDepth(view.depth + 1 + (m_liftBoard ? kLift : 0));
        // Past half a flip the other side shows.
        const bool open = view.flip > 0.125f ? !cell.open : cell.open;
        SetSprite(view.card, FaceSprite(cell.face, open));
        const bool numbered =
            ZKTriPeaksCardInfo::IsNumbered(cell.face.Number) && cell.face.Suit != ZKTriPeaksCardSuit::Random;
        // A card without a number shows its gimmick as the whole face, so only open, numbered
        // cards get a mark on top; a closed card must not give its kind away.
        const std::string mark = open && numbered ? GimmickSprite(cell.face.Type) : std::string();
        if (engine::ui::Sprite* m = view.mark.Get())
        {
            SetShown(&m->GetObject(), !mark.empty());
            if (!mark.empty())
                SetSprite(view.mark, mark);
        }
    }
    const ZKTriPeaksCardInfo main = m_state.GetMainCardFace();
    if (engine::ui::Sprite* s = m_main.Get())
    {
        // Before a main card is laid there is nothing to show in its place.
        SetShown(&s->GetObject(), !main.IsNone());
        SetSprite(m_main, FaceSprite(main, true));
        const bool numbered =
            ZKTriPeaksCardInfo::IsNumbered(main.Number) && main.Suit != ZKTriPeaksCardSuit::Random;
        // Of the gimmick marks the main card wears only the wild one.
        const std::string mark =
            numbered && main.Type == ZKTriPeaksCardType::Wild ? GimmickSprite(main.Type) : std::string();
        if (engine::ui::Sprite* m = m_mainMark.Get())
        {
            SetShown(&m->GetObject(), !mark.empty());
            if (!mark.empty())
                SetSprite(m_mainMark, mark);
        }
    }
    const int32_t slotCount = m_state.GetSlotCount();
    for (int32_t i = 0; i < SlotCells; ++i)
    {
        engine::ui::Sprite* s = m_slotCards[static_cast<size_t>(i)].Get();
        if (s == nullptr)
            continue;
        // The fan has room for SlotCells cards. A larger slot fills it, and only the count label
        // tells how many there are.
        const bool shown = i < slotCount;
        SetShown(&s->GetObject(), shown);
        s->SetDepth(kPileDepth - i + (m_liftSlot ? kLift : 0));
        if (!shown)
            continue;
        // Angles depend on the count, so every card of the fan shifts when one is drawn or added.
        const float angle = SlotCardAngle(i, slotCount);
        const engine::Vector2 at = SlotCardPosition(angle);
        s->GetObject().GetTransform().SetLocalPosition({at.x, at.y, 0});
        s->GetObject().GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 0, angle));
    }
    if (engine::ui::Sprite* s = m_main.Get())
        s->SetDepth(kPileDepth + (m_liftMainCard ? kLift : 0));
    if (engine::ui::Sprite* s = m_mainMark.Get())
        s->SetDepth(kPileDepth + 1 + (m_liftMainCard ? kLift : 0));
    // An empty slot shows no count.
    if (engine::ui::Label* count = m_slotCount.Get())
        SetShown(&count->GetObject(), slotCount >= 1);
    SetLabel(m_slotCount, std::to_string(std::max(0, slotCount)));
    // The label follows the state's combo at once, while the lamps have states of their own and
    // wait for their particles.
    const int32_t combo = m_state.GetCurrCombo();
    SetLabel(m_combo, "x" + std::to_string(combo));
    DrawLamps();
    for (size_t k = 0; k < m_items.size(); ++k)
    {
        const ZKTriPeaksHeadlessViews::Button& b = m_state.GetButton(static_cast<ZKTriPeaksConsumeKind>(k));
        // Free uses go first: while there are any, the button says "free" and the total is not
        // shown.
        SetLabel(m_items[k].count, b.freeCount > 0 ? "free" : std::to_string(b.total));
        if (engine::ui::Sprite* s = m_items[k].button.Get())
            s->SetAlpha(b.useable ? 1.0f : 0.45f);
    }
    for (size_t k = 0; k < m_items.size(); ++k)
        if (engine::ui::Sprite* s = m_items[k].button.Get())
            SetShown(&s->GetObject(), m_state.GetButton(static_cast<ZKTriPeaksConsumeKind>(k)).shown);
    SetShown(m_pause.Get(), m_state.IsPauseButtonShown());
    SetShown(m_tutorialButton.Get(), m_state.IsTutorialButtonShown());
    SetShown(m_exit.Get(), m_state.IsExitGroupActive());
    SetShown(m_plus.Get(), m_state.IsPlusCardGroupActive());
    if (engine::ui::Label* win = m_win.Get())
        SetShown(&win->GetObject(), m_winTime > 0);
}

// Starts a deal. The board is kept by pointer, so it must live until the next Settings or Destroy.
// The state is filled first, because the lamps, the background and the final redraw all read it;
// the cells must exist before the background is fitted to them.
void ZKUITPSIngameMain::Settings(const ZKTriPeaksBoard& board, const ZKTriPeaksIngameInfoData& info)
{
    m_board = &board;
    m_state.Settings(board, info);
    // The number of combo steps per reward; it sets which lamps share a colour and where the
    // glowing window starts.
    m_lampStep = board.GetValues().MaxComboCount;
    m_lampsFlying.clear();
    // A fresh deal shows its gauge as it is, without a pop.
    RedrawLamps(true, true);
    if (ZKValueAnimation* counter = m_goldCounter.Get())
        counter->Clear();
    // A bump or a pulse from the last deal may still be running, so both are put back to rest.
    StopScaleTween(m_goldBump);
    PlayItemPulses(false);
    // The deal's own seed, never zero (that would read the clock).
    m_random.SetSeed(board.GetSeed() != 0 ? board.GetSeed() : 1);
    BuildBoard();
    FitBoardBackground();
    Refresh();
}

bool ZKUITPSIngameMain::SetConsumeItemCount(ZKTriPeaksConsumeKind kind, int32_t total, int32_t freeCount)
{
    // The state is changed before the button is looked for, so the new count is kept even when the
    // result is false because the button is gone.
    return m_state.SetConsumeItemCount(kind, total, freeCount) && GetItemObject(kind) != nullptr;
}

bool ZKUITPSIngameMain::SetConsumeItemUseable(ZKTriPeaksConsumeKind kind, bool useable)
{
    return m_state.SetConsumeItemUseable(kind, useable) && GetItemObject(kind) != nullptr;
}

bool ZKUITPSIngameMain::PlayCardMissMatch(int32_t i)
{
    // If the state turns the call down no clip starts, so the card stays open to taps.
    if (!m_state.PlayCardMissMatch(i))
        return false;
    if (i >= 0 && i < static_cast<int32_t>(m_cells.size()))
        m_cells[static_cast<size_t>(i)].miss = MissSeconds;
    return true;
}

void ZKUITPSIngameMain::PlayCardShake(int32_t i)
{
    m_state.PlayCardShake(i);
    // Starting the timer is enough: Update plays the shake, and taps on the card are refused until
    // it ends. A second call restarts the clip at full length.
    if (i >= 0 && i < static_cast<int32_t>(m_cells.size()))
        m_cells[static_cast<size_t>(i)].shake = ShakeSeconds;
}

void ZKUITPSIngameMain::ShakeMainCard()
{
    m_state.ShakeMainCard();
    m_mainShake = ShakeSeconds;
}

void ZKUITPSIngameMain::SetActivePlusCardGroup(bool active)
{
    m_state.SetActivePlusCardGroup(active);
}

void ZKUITPSIngameMain::SetActiveExitGroup(bool active)
{
    // The item buttons pulse while the group is up, from the moment it comes.
    const bool was = m_state.IsExitGroupActive();
    m_state.SetActiveExitGroup(active);
    // A repeated call with the same value leaves running pulses alone instead of starting them
    // over.
    if (was != active)
        PlayItemPulses(active);
}

void ZKUITPSIngameMain::SetMainCardType(int32_t order, const ZKTriPeaksCardInfo& face)
{
    // Only the state changes here, as in the slot, cell, number and combo setters around it; the
    // next Refresh brings it to the screen.
    m_state.SetMainCardType(order, face);
}

void ZKUITPSIngameMain::IncSlotCount(int32_t n)
{
    m_state.IncSlotCount(n);
}

void ZKUITPSIngameMain::DecSlotCount(int32_t n)
{
    m_state.DecSlotCount(n);
}

void ZKUITPSIngameMain::SetCellActive(int32_t i, bool active)
{
    m_state.SetCellActive(i, active);
}

void ZKUITPSIngameMain::SetCardOpen(int32_t i, bool open, bool refreshNow)
{
    // The old side must be read before the state changes, because the flip plays only when the
    // side really changes. With refreshNow the card shows its new side without a clip.
    const bool was = m_state.IsCardOpen(i);
    m_state.SetCardOpen(i, open, refreshNow);
    if (!refreshNow && was != open && i >= 0 && i < static_cast<int32_t>(m_cells.size()))
        m_cells[static_cast<size_t>(i)].flip = 0.25f;
}

void ZKUITPSIngameMain::PlayCardFlip(int32_t i)
{
    m_state.PlayCardFlip(i);
    // Starts the clip without comparing sides, unlike SetCardOpen, so the card shows the opposite
    // of its state for the first half.
    if (i >= 0 && i < static_cast<int32_t>(m_cells.size()))
        m_cells[static_cast<size_t>(i)].flip = 0.25f;
}

void ZKUITPSIngameMain::SetCardNumber(int32_t i, ZKTriPeaksCardNumber number)
{
    m_state.SetCardNumber(i, number);
}

void ZKUITPSIngameMain::SetCardTypeEx(int32_t i, ZKTriPeaksCardType type)
{
    m_state.SetCardTypeEx(i, type);
}

void ZKUITPSIngameMain::AddCombo(int32_t n)
{
    // Changes the number only. The lamps follow when PlayComboIconDirect lights one or
    // UpdateComboUI redraws the gauge.
    m_state.AddCombo(n);
}

void ZKUITPSIngameMain::DelCombo(int32_t n)
{
    m_state.DelCombo(n);
}

void ZKUITPSIngameMain::AddComboReward(int32_t n)
{
    m_state.AddComboReward(n);
}

void ZKUITPSIngameMain::DelComboReward(int32_t n)
{
    m_state.DelComboReward(n);
}

ZKUITPSIngameMain::ComboLamp ZKUITPSIngameMain::LampOf(int32_t lamp, int32_t combo, int32_t rewardsGiven,
                                                       int32_t step)
{
    ComboLamp out;
    // The first lamp of the combo steps not yet rewarded. With a step of 3, one reward given and a
    // combo of 5, the base is 3: lamps 3 and 4 are lit, lamps 3 to 6 glow, and lamps 3 to 5 have
    // colour group 1.
    const int32_t base = rewardsGiven * step;
    out.lit = combo >= 1 && lamp >= base && lamp <= combo - 1;
    out.glow = lamp >= base && lamp <= base + 3;
    out.group = step > 0 ? std::min(lamp / step, 5) : 0;
    return out;
}

ZKUITPSIngameMain::ComboLamp ZKUITPSIngameMain::GetComboLamp(int32_t lamp) const
{
    // Called for the colour group alone, which depends only on lamp and step; with a combo of 0
    // nothing is lit. For a real lamp the remaining values come from its stored state, so they
    // show what is on screen and not what the combo would give.
    ComboLamp out = LampOf(lamp, 0, 0, m_lampStep);
    if (lamp < 0 || lamp >= ComboLamps)
        return out;
    const LampState& l = m_lampStates[static_cast<size_t>(lamp)];
    out.lit = l.lit;
    out.glow = l.glow;
    out.glowScale = l.glowScale;
    out.litScale = l.litScale;
    return out;
}

void ZKUITPSIngameMain::SetLampGlow(int32_t lamp, bool on, bool immediately)
{
    // The number is wrapped, so a combo longer than the gauge starts again at its first lamp.
    LampState& l = m_lampStates[static_cast<size_t>(WrapLamp(lamp))];
    l.glow = on;
    // Otherwise the scale keeps its value and StepLamps eases it towards the new state.
    if (immediately)
        l.glowScale = on ? 1.0f : 0.0f;
}

void ZKUITPSIngameMain::SetLampLit(int32_t lamp, bool on)
{
    // Sets the goal only; the light itself grows or fades in StepLamps.
    m_lampStates[static_cast<size_t>(WrapLamp(lamp))].lit = on;
}

// Sets every lamp from the state's combo and rewards, which also puts out lamps that no longer
// count. The two flags are separate: the first makes the glows jump, the second the lights.
// UpdateComboUI never snaps the lights, so they still change with their pop.
void ZKUITPSIngameMain::RedrawLamps(bool immediately, bool snapLights)
{
    for (int32_t i = 0; i < ComboLamps; ++i)
    {
        const ComboLamp l = LampOf(i, m_state.GetCurrCombo(), m_state.GetComboRewards(), m_lampStep);
        SetLampLit(i, l.lit);
        SetLampGlow(i, l.glow, immediately);
        if (snapLights)
            m_lampStates[static_cast<size_t>(i)].litScale = l.lit ? 1.0f : 0.0f;
    }
}

void ZKUITPSIngameMain::StepLamps(float dt)
{
    for (LampState& l : m_lampStates)
    {
        // Glows appear and vanish at different speeds, each in its own time for the full way, so a
        // change turned round midway takes only the part already covered.
        l.glowScale = Approach(l.glowScale, l.glow, l.glow ? LampGlowShowSeconds : LampGlowHideSeconds, dt);
        l.litScale = Approach(l.litScale, l.lit, LampLitSeconds, dt);
    }
}

void ZKUITPSIngameMain::DrawLamps()
{
    for (int32_t i = 0; i < static_cast<int32_t>(m_lamps.size()); ++i)
    {
        // Read through GetComboLamp so the drawing and outside callers see the same values.
        const ComboLamp l = GetComboLamp(i);
        const engine::Color c = kComboColours[std::clamp(l.group, 0, ComboColours - 1)];
        if (engine::ui::Sprite* back = m_lamps[static_cast<size_t>(i)].back.Get())
        {
            back->SetColor({c.r, c.g, c.b, 0.45f});
            SetShown(&back->GetObject(), l.glowScale > 0.0f);
            back->GetObject().GetTransform().SetLocalScale({l.glowScale, l.glowScale, 1});
        }
        if (engine::ui::Sprite* lamp = m_lamps[static_cast<size_t>(i)].lamp.Get())
        {
            const float k = l.litScale;
            // A straight blend: 0 is the dark colour, 1 the group's, and 0.5 lies halfway between
            // in each channel.
            lamp->SetColor({kLampOff.r + (c.r - kLampOff.r) * k, kLampOff.g + (c.g - kLampOff.g) * k,
                            kLampOff.b + (c.b - kLampOff.b) * k, 1});
            // Halfway through its change a lamp stands a third larger.
            const float pop = 1.0f + 0.35f * std::sin(kPi * k);
            lamp->GetObject().GetTransform().SetLocalScale({pop, pop, 1});
        }
    }
}

void ZKUITPSIngameMain::UpdateComboUI(bool immediately)
{
    m_state.UpdateComboUI(immediately);
    RedrawLamps(immediately, false);
}

void ZKUITPSIngameMain::DeactiveComboBGAll(int32_t rewardsGiven)
{
    m_state.DeactiveComboBGAll(rewardsGiven);
    // The window fades out, the other lamps' glows go at once.
    const int32_t base = rewardsGiven * m_lampStep;
    for (int32_t i = 0; i < ComboLamps; ++i)
        SetLampGlow(i, false, i < base || i > base + 3);
}

void ZKUITPSIngameMain::PlayComboIconDirect()
{
    m_state.PlayComboIconDirect();
    // The particle that lands now set off for the lamp of its own move (the
    // player may have played on meanwhile); a particle overdue has missed its
    // landing (the combo broke) and is forgotten.
    while (!m_lampsFlying.empty() && m_lampsFlying.front().second < -0.25f)
        m_lampsFlying.erase(m_lampsFlying.begin());
    // Used when no particle is waiting: the lamp of the current combo, counted from 0.
    int32_t lamp = m_state.GetCurrCombo() - 1;
    if (!m_lampsFlying.empty())
    {
        // Say a particle left for combo 4 and the player has reached 6 by now: this lights lamp 3,
        // not lamp 5. The front entry is the oldest launch, and taking it out leaves the next one
        // for the next landing.
        lamp = m_lampsFlying.front().first;
        m_lampsFlying.erase(m_lampsFlying.begin());
    }
    SetLampLit(lamp, true);
}

void ZKUITPSIngameMain::AddGold(int32_t n)
{
    m_state.AddGold(n);
    // The counter runs up to the state's new total, not by n, so quick gains in a row still end on
    // the right number.
    if (ZKValueAnimation* counter = m_goldCounter.Get())
        counter->PlayAnimation(m_state.GetGold());
    BumpGold();
}

void ZKUITPSIngameMain::DelGold(int32_t n)
{
    m_state.DelGold(n);
    // Taken back at once; the label never shows a debt.
    if (ZKValueAnimation* counter = m_goldCounter.Get())
        counter->Set(std::max(0, m_state.GetGold()));
    BumpGold();
}

void ZKUITPSIngameMain::BumpGold()
{
    if (engine::ui::TweenScale* bump = m_goldBump.Get())
    {
        // Starting over from the large size lets every gain show its own bump, even when the last
        // has not finished.
        bump->PlayForward();
        bump->ResetToBeginning();
    }
    PlayUISound(m_goldSound);
}

void ZKUITPSIngameMain::PlayCardFlight(const Flight& flight)
{
    // The state learns of the flight even when no sprite is free. In that case the flight is
    // simply not drawn, since cutting off a card in the air would be more visible; coins and
    // particles take the oldest one instead.
    m_state.PlayCardFlight(flight);
    auto free = std::find_if(m_flights.begin(), m_flights.end(), [](const FlightView& f) { return !f.busy; });
    if (free == m_flights.end() || free->sprite.Get() == nullptr)
        return;
    free->flight = flight;
    free->from = AnchorPosition(flight.from);
    free->to = AnchorPosition(flight.to);
    // Board cards bow out to their side on the way down.
    // Random: either side with an even chance, whichever way the card goes.
    const float side = flight.side == MoveSide::Left     ? -1.0f
                       : flight.side == MoveSide::Right  ? 1.0f
                       : m_random.NextFloat(1.0f) < 0.5f ? -1.0f
                                                         : 1.0f;
    // Slot cards: the inner points a third and two thirds of the way, both
    // pushed the tuning's factor to the side.
    free->bend = flight.boardPath ? 0.35f * side : flight.curves.curveFactor * PixelsPerUnit * side;
    free->fromScale = AnchorScale(flight.from);
    free->toScale = AnchorScale(flight.to);
    free->time = 0;
    // A growing launch number, which GetFlyingCard sorts by.
    free->order = ++m_flightOrder;
    free->busy = true;
    engine::Object& o = free->sprite.Get()->GetObject();
    // Placed before it is shown, or the sprite could appear where its last flight ended until the
    // next Update.
    o.GetTransform().SetLocalPosition({free->from.x, free->from.y, 0});
    o.GetTransform().SetLocalScale({free->fromScale, free->fromScale, 1});
    o.SetActive(true);
    SetSprite(free->sprite, FaceSprite(flight.face, flight.flip != MoveFlip::Forward));
}

void ZKUITPSIngameMain::PlayAddCombo(int32_t shownCombo, int32_t comboStep, int32_t fromCell, float duration)
{
    m_state.PlayAddCombo(shownCombo, comboStep, fromCell, duration);
    // Remembers which lamp this move is for and when the particle is due; PlayComboIconDirect
    // takes the entries in the order they were added.
    m_lampsFlying.emplace_back(shownCombo - 1, duration);
    SetLabel(m_comboPop, "x" + std::to_string(shownCombo));
    const engine::Vector2 at = CellPosition(fromCell);
    // The number starts above the card, but is kept within 200 of the middle so that it does not
    // run off the side of the table.
    m_comboPopAt = {std::clamp(at.x, -200.0f, 200.0f), at.y + 60};
    if (engine::ui::Label* pop = m_comboPop.Get())
        pop->GetObject().GetTransform().SetLocalPosition({m_comboPopAt.x, m_comboPopAt.y, 0});
    // Stays up for the particle's whole flight, and for at least the 0.6 seconds its rise takes.
    m_comboPopTime = std::max(0.6f, duration);

    // With every particle busy the oldest one starts over.
    auto p =
        std::find_if(m_particles.begin(), m_particles.end(), [](const ParticleView& v) { return !v.busy; });
    if (p == m_particles.end())
        p = std::min_element(m_particles.begin(), m_particles.end(),
                             [](const ParticleView& a, const ParticleView& b) { return a.order < b.order; });
    // The pool is empty before Create and after Destroy.
    if (p == m_particles.end())
        return;
    p->from = at;
    // Combo 14 with a step of 3 and twelve lamps gives colour group 4 and lamp 13, which wraps to
    // lamp 1. The colour goes by the true combo, the target by the wrapped lamp.
    p->particle = {false, at, 1.0f, ComboGroup(shownCombo, comboStep), WrapLamp(shownCombo - 1)};
    p->to = LampPosition(p->particle.lamp);
    // One side, drawn at random, for the whole flight.
    m_sideDraw = m_sideDraw * 1664525u + 1013904223u;
    p->bend = (m_sideDraw >> 31) != 0 ? ComboCurveFactor : -ComboCurveFactor;
    p->time = 0;
    p->duration = std::max(0.0f, duration);
    p->order = ++m_particleOrder;
    p->busy = true;
    // A step of zero time puts the new particle's sprites in place at once and moves no other
    // particle on.
    StepParticles(0);
}

int32_t ZKUITPSIngameMain::GetComboParticleCount() const
{
    return static_cast<int32_t>(
        std::count_if(m_particles.begin(), m_particles.end(), [](const ParticleView& v) { return v.busy; }));
}

ZKUITPSIngameMain::ComboParticle ZKUITPSIngameMain::GetComboParticle(int32_t i) const
{
    std::vector<const ParticleView*> busy;
    for (const ParticleView& v : m_particles)
        if (v.busy)
            busy.push_back(&v);
    // Ordered by launch, so index 0 is the oldest particle still running, whichever pool entry it
    // uses.
    std::sort(busy.begin(), busy.end(),
              [](const ParticleView* a, const ParticleView* b) { return a->order < b->order; });
    // An index past the running particles gives a default particle, not an error.
    if (i < 0 || i >= static_cast<int32_t>(busy.size()))
        return {};
    return busy[static_cast<size_t>(i)]->particle;
}

void ZKUITPSIngameMain::StepParticles(float dt)
{
    for (ParticleView& v : m_particles)
    {
        if (!v.busy)
            continue;
        v.time += dt;
        ComboParticle& p = v.particle;
        if (!p.arrived && v.time >= v.duration)
        {
            // The time past the landing counts towards the fade: with a flight of 0.5 seconds, a
            // clock at 0.52 starts the fade at 0.02.
            v.time -= v.duration;
            p.arrived = true;
        }
        // No early exit here: the loop below still has to run once with busy off to hide the
        // sprites.
        if (p.arrived && v.time >= ComboWaitEndSeconds)
            v.busy = false;
        // From the landing on the particle is held at the end of the curve, so it fades on its
        // lamp.
        const float t = p.arrived || v.duration <= 0 ? 1.0f : v.time / v.duration;
        p.at = CubicPoint(v.from, v.to, v.bend, t);
        p.alpha = p.arrived ? std::clamp(1.0f - v.time / ComboWaitEndSeconds, 0.0f, 1.0f) : 1.0f;
        const engine::Color c = kComboColours[std::clamp(p.group, 0, ComboColours - 1)];
        for (int32_t j = 0; j < ComboTrail; ++j)
        {
            engine::ui::Sprite* s = v.sprites[static_cast<size_t>(j)].Get();
            if (s == nullptr)
                continue;
            // The tail follows the head a little behind on the same curve.
            const float tj = std::max(0.0f, t - 0.07f * static_cast<float>(j));
            const engine::Vector2 at = CubicPoint(v.from, v.to, v.bend, tj);
            // On arrival the tail goes dark at once and only the head fades out.
            s->GetObject().SetActive(v.busy && (j == 0 || !p.arrived));
            s->GetObject().GetTransform().SetLocalPosition({at.x, at.y, 0});
            // The group's colour is lightened by 0.25 per channel, held at 1, and each spark of
            // the tail is 0.22 fainter than the one before.
            s->SetColor({std::min(1.0f, c.r + 0.25f), std::min(1.0f, c.g + 0.25f),
                         std::min(1.0f, c.b + 0.25f), p.alpha * (1.0f - 0.22f * static_cast<float>(j))});
        }
    }
}

float ZKUITPSIngameMain::PlayAddGold(int32_t fromCell, float duration)
{
    m_state.PlayAddGold(fromCell, duration);
    // With every coin in the air the oldest one starts over.
    auto coin = std::find_if(m_coins.begin(), m_coins.end(),
                             [](const CoinView& c) { return c.coin.phase == GoldCoin::Phase::Done; });
    // This happens only with no finished coin; an empty pool still gives the end, which the next
    // check catches.
    if (coin == m_coins.end())
        coin = std::min_element(m_coins.begin(), m_coins.end(),
                                [](const CoinView& a, const CoinView& b) { return a.order < b.order; });
    if (coin != m_coins.end())
    {
        coin->from = CellPosition(fromCell);
        // Coins of one move bow to alternate sides so they do not ride one line.
        coin->bend = (m_coinOrder % 2 == 0 ? 0.25f : -0.25f);
        coin->time = 0;
        coin->duration = std::max(0.0f, duration);
        coin->order = ++m_coinOrder;
        // Starts unseen and at half size; the zero step after it places the sprite before the next
        // frame.
        coin->coin = {GoldCoin::Phase::Start, coin->from, 0.0f, 0.5f};
        StepCoins(0);
    }
    // The counter rises when the coin arrives: after the swell and the flight.
    return GoldStartSeconds + std::max(0.0f, duration);
}

int32_t ZKUITPSIngameMain::GetGoldCoinCount() const
{
    return static_cast<int32_t>(std::count_if(m_coins.begin(), m_coins.end(),
                                              [](const CoinView& c)
                                              { return c.coin.phase != GoldCoin::Phase::Done; }));
}

ZKUITPSIngameMain::GoldCoin ZKUITPSIngameMain::GetGoldCoin(int32_t i) const
{
    std::vector<const CoinView*> flying;
    for (const CoinView& c : m_coins)
        if (c.coin.phase != GoldCoin::Phase::Done)
            flying.push_back(&c);
    // Sorted by launch number, so index 0 is the coin longest in the air. A finished coin drops
    // out and the later ones move up by one.
    std::sort(flying.begin(), flying.end(),
              [](const CoinView* a, const CoinView* b) { return a->order < b->order; });
    if (i < 0 || i >= static_cast<int32_t>(flying.size()))
        return {};
    return flying[static_cast<size_t>(i)]->coin;
}

void ZKUITPSIngameMain::StepCoins(float dt)
{
    using Phase = GoldCoin::Phase;
    const engine::Vector2 to = GoldCounterPosition();
    for (CoinView& c : m_coins)
    {
        GoldCoin& g = c.coin;
        if (g.phase == Phase::Done)
            continue;
        c.time += dt;
        // Each phase hands its spare time on, so a long frame skips ahead.
        if (g.phase == Phase::Start && c.time >= GoldStartSeconds)
        {
            c.time -= GoldStartSeconds;
            g.phase = Phase::Moving;
        }
        if (g.phase == Phase::Moving && c.time >= c.duration)
        {
            c.time -= c.duration;
            g.phase = Phase::End;
        }
        if (g.phase == Phase::End && c.time >= GoldEndSeconds)
            g.phase = Phase::Done;
        switch (g.phase)
        {
        case Phase::Start:
        {
            const float k = std::clamp(c.time / GoldStartSeconds, 0.0f, 1.0f);
            // Fades in while growing from half to full size on the card's place.
            g = {Phase::Start, c.from, k, 0.5f + 0.5f * k};
            break;
        }
        case Phase::Moving:
        {
            const float t = c.duration > 0 ? c.time / c.duration : 1.0f;
            g = {Phase::Moving, BentPoint(c.from, to, c.bend, t), 1.0f, 1.0f};
            break;
        }
        case Phase::End:
        {
            const float k = std::clamp(c.time / GoldEndSeconds, 0.0f, 1.0f);
            // At the counter the coin swells to 1.6 times its size while it fades to nothing.
            g = {Phase::End, to, 1.0f - k, 1.0f + 0.6f * k};
            break;
        }
        case Phase::Done:
            break;
        }
        engine::ui::Sprite* s = c.sprite.Get();
        if (s == nullptr)
            continue;
        // The step that reaches Done still comes through here and hides the sprite; later steps
        // skip the coin at the top of the loop.
        s->GetObject().SetActive(g.phase != Phase::Done);
        s->GetObject().GetTransform().SetLocalPosition({g.at.x, g.at.y, 0});
        s->GetObject().GetTransform().SetLocalScale({g.scale, g.scale, 1});
        s->SetAlpha(g.alpha);
    }
}

void ZKUITPSIngameMain::PlayGameWinAnim()
{
    m_state.PlayGameWinAnim();
    // Any value above zero starts the clock in Update, and the word stays up until StopAllEffects
    // sets it back to 0.
    m_winTime = 0.001f;
}

void ZKUITPSIngameMain::PlaySound(Sound sound)
{
    m_state.PlaySound(sound);
    // The card game's sounds share their numbers with the in-game sound kinds.
    if (m_sound)
        m_sound->PlaySound(static_cast<ZKIngameSoundKind>(sound));
}

void ZKUITPSIngameMain::SetTutorialFocusGroup(uint32_t tutorialUID, int32_t step, bool on)
{
    // Only the card game's own tutorial numbers its steps this way.
    if (tutorialUID != TutorialUID)
        return;
    m_state.SetTutorialFocusGroup(tutorialUID, step, on);
    SetShown(m_focusDim.Get(), on);
    // The slot's steps point at the pile; the first at the main card and the
    // board; the others at the board alone.
    const bool slotStep = step == 6 || step == 14;
    m_liftSlot = on && slotStep;
    m_liftMainCard = on && step == 1;
    m_liftBoard = on && !slotStep;
    // The depths are set only in Refresh, so without this call the dim would cover the lifted
    // cards until the next Update.
    Refresh();
}

// Breaks off everything in motion without finishing it: nothing lands, and the pool entries are
// free again. The gold counter and the scale tweens are not touched; Settings puts those back to
// rest.
void ZKUITPSIngameMain::StopAllEffects()
{
    m_state.StopAllEffects();
    for (FlightView& f : m_flights)
    {
        f.busy = false;
        if (engine::ui::Sprite* s = f.sprite.Get())
        {
            s->GetObject().SetActive(false);
            s->GetObject().GetTransform().SetLocalRotation(engine::Quaternion::Identity());
        }
    }
    // With the timers at zero the cards take taps again at once; the next Update sets their place
    // and scale straight.
    for (CellView& c : m_cells)
        c.shake = c.miss = c.flip = 0;
    m_mainShake = 0;
    // The number itself disappears with the next Update, since Refresh does not handle it.
    m_comboPopTime = 0;
    // The particles that would have lit these lamps are stopped too; a leftover entry would make
    // the next landing light the wrong lamp.
    m_lampsFlying.clear();
    for (ParticleView& v : m_particles)
    {
        v.busy = false;
        for (auto& h : v.sprites)
            if (engine::ui::Sprite* s = h.Get())
                s->GetObject().SetActive(false);
    }
    for (CoinView& c : m_coins)
    {
        // Done marks the entry as free, and StepCoins will not touch it again, so the sprite has
        // to be hidden here.
        c.coin.phase = GoldCoin::Phase::Done;
        if (engine::ui::Sprite* s = c.sprite.Get())
            s->GetObject().SetActive(false);
    }
    m_winTime = 0;
    Refresh();
}
