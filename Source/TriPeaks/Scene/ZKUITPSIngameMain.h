#pragma once

#include "ZKTriPeaksHeadlessViews.h"

#include "ZKRandom.h"

#include "engine/Handle.h"
#include "engine/Math.h"

#include <array>
#include <functional>
#include <vector>

class ZKAlbumUIManager;
class ZKIRenderSoundPort;
class ZKTriPeaksBoardLayout;
class ZKUISound;
class ZKValueAnimation;

namespace engine
{
class Object;
namespace ui
{
class Label;
class Sprite;
class TweenScale;
} // namespace ui
} // namespace engine

// The TriPeaks main screen: the board's cards, the slot pile, the main card,
// the combo gauge, the gold counter, the consume-item buttons, the pause,
// tutorial and exit buttons and the player's character beside the pile,
// built under the UI root's in-game parent. What each view
// shows is kept as plain state (the headless views' own), and the sprites
// follow it every frame; flights and card clips run on the frame's time.
class ZKUITPSIngameMain final : public ZKITriPeaksViews
{
public:
    // The scene's actions, in the order the screen's buttons hand them on.
    struct Actions
    {
        std::function<void()> CheatWin;
        std::function<void()> Pause;
        std::function<void()> Exit;
        std::function<void()> Tutorial;
    };
    // Where taps go (the play's request sender).
    struct Taps
    {
        std::function<void(int32_t cellIndex)> Board;
        std::function<void()> Slot;
        std::function<void(ZKTriPeaksConsumeKind kind)> Item;
    };
    // How long a card's clips last; a tap on a card in one does nothing.
    static constexpr float ShakeSeconds = 0.35f;
    static constexpr float MissSeconds = 0.3f;
    static constexpr int32_t FlightSprites = 12;
    static constexpr float CardWidth = 88.0f;
    static constexpr float CardHeight = 120.0f;
    // The board fits this box (centred at BoardY) in the 720 x 1280 screen.
    static constexpr float BoardWidth = 690.0f;
    static constexpr float BoardHeight = 560.0f;
    static constexpr float BoardY = 200.0f;
    static constexpr float SlotY = -330.0f;
    // The slot's fan: each card stands this far from the slot's origin along
    // its own up direction; the origin lies so far below the top card's place.
    static constexpr float SlotX = -150.0f;
    static constexpr float SlotCardDistance = 90.0f;
    // Where a slot card turned `angle` degrees lies.
    static engine::Vector2 SlotCardPosition(float angle);
    // The album's character stands by the pile, left of the slot.
    static constexpr engine::Vector3 AlbumParentPosition{-290, -300, 0};
    // The album shown; none: the player's current album.
    std::function<uint32_t()> CurrentAlbumUID;

    ZKUITPSIngameMain();
    ~ZKUITPSIngameMain() override;
    ZKUITPSIngameMain(const ZKUITPSIngameMain&) = delete;
    ZKUITPSIngameMain& operator=(const ZKUITPSIngameMain&) = delete;

    bool Create(engine::Object* parent);
    void Initialize(Actions actions, Taps taps);
    // The play's layout, read at every new deal.
    void SetLayout(const ZKTriPeaksBoardLayout* layout) { m_layout = layout; }
    // Where the play's sounds are heard; none: they are only recorded.
    void SetSoundPort(ZKIRenderSoundPort* sound) { m_sound = sound; }
    void Show(bool shown);
    void Update(float deltaSeconds);
    void Destroy();

    const ZKTriPeaksHeadlessViews& GetState() const { return m_state; }
    // The objects a player (or a test) taps; null when not built.
    engine::Object* GetCellObject(int32_t cellIndex) const;
    // The slot's top card.
    engine::Object* GetSlotObject() const;
    engine::Object* GetMainCardObject() const;
    engine::Object* GetItemObject(ZKTriPeaksConsumeKind kind) const;
    engine::Object* GetPauseObject() const;
    engine::Object* GetExitObject() const;
    engine::Object* GetTutorialObject() const { return m_tutorialButton.Get(); }
    ZKAlbumUIManager* GetAlbumUI() const;
    engine::Object* GetFocusDimObject() const { return m_focusDim.Get(); }
    // A card's shake, miss or flip is playing.
    bool IsCardInClip(int32_t cellIndex) const;
    int32_t GetFlyingCount() const;
    // The i-th card in the air, in the order they took off; null past the last.
    const engine::Object* GetFlyingCard(int32_t i) const;
    // Where a cell's card lies on the screen (the parent's space).
    engine::Vector2 CellPosition(int32_t cellIndex) const;

    // Gold from a card swells in over it, flies to the counter and pops there.
    static constexpr int32_t GoldCoins = 6;
    static constexpr float GoldStartSeconds = 0.2f;
    static constexpr float GoldEndSeconds = 0.25f;
    struct GoldCoin
    {
        enum class Phase : int32_t
        {
            Start,
            Moving,
            End,
            Done,
        };
        Phase phase = Phase::Done;
        engine::Vector2 at;
        float alpha = 0.0f;
        float scale = 1.0f;
    };
    // The coins in the air, oldest first.
    int32_t GetGoldCoinCount() const;
    GoldCoin GetGoldCoin(int32_t i) const;
    static engine::Vector2 GoldCounterPosition() { return {-110, 580}; }
    // The sound table's rows: the counter's tick as gold comes or goes, and a
    // tap on the slot.
    static constexpr uint32_t GoldSoundID = 195587;
    static constexpr uint32_t SlotSoundID = 1381379;
    // The counter counts to a new amount over this time and bumps meanwhile.
    static constexpr float GoldCountSeconds = 0.5f;
    static constexpr float GoldBumpSeconds = 0.2f;
    // The consume-item buttons pulse this much while no move is left.
    static constexpr float ItemPulseScale = 1.1f;
    static constexpr float ItemPulseSeconds = 0.5f;
    // The panel behind the board's cards: their bounds and these margins, the
    // panel lifted a little, never wider than the screen allows.
    static constexpr int32_t BoardBackMarginX = 20;
    static constexpr int32_t BoardBackMarginY = 30;
    static constexpr int32_t BoardBackLift = 20;
    static constexpr int32_t BoardBackMaxWidth = 720 - 10;

    // The combo lamps: lamp i stands for the (i + 1)-th board move of a combo.
    // Four lamps from the first of the reward in progress glow, the moves made
    // so far are lit, the lamps of paid rewards go dark; each reward's lamps
    // have a colour of their own (the sixth and later share one).
    static constexpr int32_t ComboLamps = 12;
    static constexpr int32_t ComboColours = 6;
    // A glow swells in and shrinks away unless the gauge is redrawn at once;
    // a lamp that lights or goes dark pops for a moment.
    static constexpr float LampGlowShowSeconds = 0.5f;
    static constexpr float LampGlowHideSeconds = 0.25f;
    static constexpr float LampLitSeconds = 0.15f;
    struct ComboLamp
    {
        bool lit = false;
        bool glow = false;
        int32_t group = 0;
        // How far the glow and the light have come (0 off, 1 on).
        float glowScale = 0.0f;
        float litScale = 0.0f;
    };
    static ComboLamp LampOf(int32_t lamp, int32_t combo, int32_t rewardsGiven, int32_t step);
    // As last drawn: the gauge changes only when it is redrawn.
    ComboLamp GetComboLamp(int32_t lamp) const;
    static engine::Vector2 LampPosition(int32_t lamp);
    // The reward group whose colour a combo's particle and its lamp share.
    static int32_t ComboGroup(int32_t shownCombo, int32_t step);

    // A combo's particle flies from the played card to the lamp of its move
    // along a curve bent to a random side, in its reward's colour, and fades
    // there; the lamp lights when it arrives.
    static constexpr int32_t ComboParticles = 6;
    static constexpr int32_t ComboTrail = 4;
    static constexpr float ComboCurveFactor = 96.0f;
    static constexpr float ComboWaitEndSeconds = 0.15f;
    struct ComboParticle
    {
        bool arrived = false; // at its lamp, fading
        engine::Vector2 at;
        float alpha = 0.0f;
        int32_t group = 0;
        int32_t lamp = 0;
    };
    // The particles in the air or fading, oldest first.
    int32_t GetComboParticleCount() const;
    ComboParticle GetComboParticle(int32_t i) const;
    // A point at t of the bent cubic path: the inner points a third and two
    // thirds of the way, both pushed `bend` square to the line (left > 0).
    static engine::Vector2 CubicPoint(engine::Vector2 from, engine::Vector2 to, float bend, float t);
    // A flying card's turn at t (of its time, before its rotation curve): the
    // angles as plain numbers without a flip (0 to 360 is one whole spin),
    // the shortest way with one.
    static float FlightAngle(const Flight& flight, float t);
    // The tuning's distances are in the UI's world units: one is half the
    // 1280-pixel screen height.
    static constexpr float PixelsPerUnit = 640.0f;

    // ZKITriPeaksViews.
    void Settings(const ZKTriPeaksBoard& board, const ZKTriPeaksIngameInfoData& info) override;
    bool SetConsumeItemCount(ZKTriPeaksConsumeKind kind, int32_t total, int32_t freeCount) override;
    bool SetConsumeItemUseable(ZKTriPeaksConsumeKind kind, bool useable) override;
    bool PlayCardMissMatch(int32_t cellIndex) override;
    void PlayCardShake(int32_t cellIndex) override;
    void ShakeMainCard() override;
    void SetActivePlusCardGroup(bool active) override;
    void SetActiveExitGroup(bool active) override;
    int32_t IncMainCardLogicOrder() override { return m_state.IncMainCardLogicOrder(); }
    void SetMainCardType(int32_t order, const ZKTriPeaksCardInfo& face) override;
    ZKTriPeaksCardInfo GetMainCardFace() const override { return m_state.GetMainCardFace(); }
    void IncSlotCount(int32_t n) override;
    void DecSlotCount(int32_t n) override;
    float GetTopSlotCardAngle() const override { return m_state.GetTopSlotCardAngle(); }
    bool HasCell(int32_t cellIndex) const override { return m_state.HasCell(cellIndex); }
    void SetCellActive(int32_t cellIndex, bool active) override;
    bool IsCardOpen(int32_t cellIndex) const override { return m_state.IsCardOpen(cellIndex); }
    void SetCardOpen(int32_t cellIndex, bool open, bool refreshNow) override;
    void PlayCardFlip(int32_t cellIndex) override;
    void SetCardNumber(int32_t cellIndex, ZKTriPeaksCardNumber number) override;
    void SetCardTypeEx(int32_t cellIndex, ZKTriPeaksCardType type) override;
    ZKTriPeaksCardInfo GetCardFace(int32_t cellIndex) const override
    {
        return m_state.GetCardFace(cellIndex);
    }
    void AddCombo(int32_t n) override;
    void DelCombo(int32_t n) override;
    void AddComboReward(int32_t n) override;
    void DelComboReward(int32_t n) override;
    void UpdateComboUI(bool immediately) override;
    void DeactiveComboBGAll(int32_t rewardsGiven) override;
    int32_t GetCurrCombo() const override { return m_state.GetCurrCombo(); }
    void PlayComboIconDirect() override;
    void AddGold(int32_t n) override;
    void DelGold(int32_t n) override;
    void SetTutorialFocusGroup(uint32_t tutorialUID, int32_t step, bool on) override;
    void StopAllEffects() override;
    void PlayCardFlight(const Flight& flight) override;
    void PlayAddCombo(int32_t shownCombo, int32_t comboStep, int32_t fromCell, float duration) override;
    float PlayAddGold(int32_t fromCell, float duration) override;
    void PlayGameWinAnim() override;
    void PlaySound(Sound sound) override;

    // The sprite a card shows: its face when open, else the back.
    static std::string FaceSprite(const ZKTriPeaksCardInfo& face, bool open);
    // The gimmick mark over a card; empty for none.
    static std::string GimmickSprite(ZKTriPeaksCardType type);
    // A bent flight's point at t in 0..1: a curve that bows to one side.
    static engine::Vector2 BentPoint(engine::Vector2 from, engine::Vector2 to, float bend, float t);

private:
    struct CellView
    {
        engine::Handle<engine::Object> root;
        engine::Handle<engine::ui::Sprite> card;
        engine::Handle<engine::ui::Sprite> mark;
        engine::Vector2 at;
        int depth = 0;
        float shake = 0.0f;
        float miss = 0.0f;
        float flip = 0.0f;
    };
    struct FlightView
    {
        engine::Handle<engine::ui::Sprite> sprite;
        Flight flight;
        engine::Vector2 from;
        engine::Vector2 to;
        float fromScale = 1.0f; // the card's size where it leaves, in card sizes
        float toScale = 1.0f;
        float bend = 0.0f;
        float time = 0.0f;
        int32_t order = 0;
        bool busy = false;
    };
    struct CoinView
    {
        engine::Handle<engine::ui::Sprite> sprite;
        GoldCoin coin;
        engine::Vector2 from;
        float bend = 0.0f;
        float time = 0.0f;
        float duration = 0.0f;
        uint64_t order = 0;
    };
    struct ParticleView
    {
        std::array<engine::Handle<engine::ui::Sprite>, ComboTrail> sprites;
        ComboParticle particle;
        engine::Vector2 from;
        engine::Vector2 to;
        float bend = 0.0f;
        float time = 0.0f;
        float duration = 0.0f;
        uint64_t order = 0;
        bool busy = false;
    };
    struct LampState
    {
        bool glow = false;
        bool lit = false;
        float glowScale = 0.0f;
        float litScale = 0.0f;
    };
    struct ItemView
    {
        engine::Handle<engine::ui::Sprite> button;
        engine::Handle<engine::ui::Label> count;
    };
    engine::Vector2 AnchorPosition(const Anchor& anchor) const;
    // How large a card is drawn there, in card sizes.
    float AnchorScale(const Anchor& anchor) const;
    void BuildBoard();
    void ClearBoard();
    void Refresh();
    void StepCoins(float dt);
    void StepParticles(float dt);
    void StepLamps(float dt);
    void SetLampGlow(int32_t lamp, bool on, bool immediately);
    void SetLampLit(int32_t lamp, bool on);
    void RedrawLamps(bool immediately, bool snapLights);
    void DrawLamps();
    void TapCell(int32_t cellIndex);
    void TapSlot();
    void FitBoardBackground();
    void PlayItemPulses(bool on);
    void BumpGold();

    ZKTriPeaksHeadlessViews m_state;
    const ZKTriPeaksBoard* m_board = nullptr;
    const ZKTriPeaksBoardLayout* m_layout = nullptr;
    ZKIRenderSoundPort* m_sound = nullptr;
    Actions m_actions;
    Taps m_taps;
    engine::Handle<engine::Object> m_root;
    engine::Handle<engine::Object> m_boardRoot;
    std::vector<CellView> m_cells;
    std::vector<FlightView> m_flights;
    std::array<ItemView, 3> m_items{};
    std::array<engine::Handle<engine::ui::Sprite>, SlotCells> m_slotCards{};
    engine::Handle<engine::ui::Label> m_slotCount;
    engine::Handle<engine::ui::Sprite> m_main;
    engine::Handle<engine::ui::Sprite> m_mainMark;
    engine::Handle<engine::ui::Label> m_gold;
    engine::Handle<ZKValueAnimation> m_goldCounter;
    engine::Handle<engine::ui::TweenScale> m_goldBump;
    engine::Handle<ZKUISound> m_goldSound;
    engine::Handle<ZKUISound> m_slotSound;
    std::array<engine::Handle<engine::ui::TweenScale>, 3> m_itemPulses{};
    engine::Handle<engine::ui::Sprite> m_boardBack;
    engine::Handle<engine::ui::Label> m_combo;
    struct LampView
    {
        engine::Handle<engine::ui::Sprite> back;
        engine::Handle<engine::ui::Sprite> lamp;
    };
    std::vector<LampView> m_lamps;
    std::array<LampState, ComboLamps> m_lampStates{};
    int32_t m_lampStep = 0;
    std::vector<ParticleView> m_particles;
    uint64_t m_particleOrder = 0;
    int32_t m_flightOrder = 0;
    uint32_t m_sideDraw = 0x2545F491u;
    // The presentation's own draws (which way a flight bows), seeded by the
    // deal so that a deal looks the same each time; the play's draws stay its own.
    ZKRandom m_random;
    // Combo particles in the air: the lamp each flies to, its time to land.
    std::vector<std::pair<int32_t, float>> m_lampsFlying;
    engine::Handle<engine::ui::Label> m_comboPop;
    engine::Handle<engine::Object> m_pause;
    engine::Handle<engine::Object> m_tutorialButton;
    engine::Handle<engine::Object> m_albumParent;
    engine::Handle<ZKAlbumUIManager> m_album;
    engine::Handle<engine::Object> m_exit;
    engine::Handle<engine::Object> m_plus;
    engine::Handle<engine::ui::Label> m_win;
    engine::Handle<engine::Object> m_focusDim;
    // What the tutorial's focus lifts above its dim.
    bool m_liftSlot = false;
    bool m_liftMainCard = false;
    bool m_liftBoard = false;
    float m_scale = 1.0f;
    float m_mainShake = 0.0f;
    float m_comboPopTime = 0.0f;
    engine::Vector2 m_comboPopAt;
    std::vector<CoinView> m_coins;
    uint64_t m_coinOrder = 0;
    float m_winTime = 0.0f;
};
