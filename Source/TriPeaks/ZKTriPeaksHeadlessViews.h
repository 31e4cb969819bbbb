/*
 * Implements the play's view interface without a screen, by keeping what it is told in plain
 * fields. Calls that change the picture come in through the overrides, and the getters outside the
 * interface let a test read the result. Some overrides are questions, such as GetMainCardFace or
 * GetCurrCombo, so code that works through the interface gets its answers from this same state.
 */
#pragma once

#include "ZKITriPeaksViews.h"

#include <array>
#include <string>
#include <vector>

class ZKTriPeaksBoard;

// The TriPeaks screen as plain state: what each view would show. Headless
// plays, the simulation and tests read it; with a log on, every call is also
// written down in order.
class ZKTriPeaksHeadlessViews final : public ZKITriPeaksViews
{
public:
    // One board card. The shakes and missMatches are counts rather than flags, so a test can tell
    // a card that shook twice from one that shook once.
    struct Cell
    {
        bool active = false;
        bool open = false;
        ZKTriPeaksCardInfo face;
        int32_t shakes = 0;
        int32_t missMatches = 0;
    };
    // Both counts start at 0 and the button starts unusable but shown, so hidden and unusable are
    // separate states to check.
    struct Button
    {
        int32_t total = 0;
        int32_t freeCount = 0;
        bool useable = false;
        // As the screen's template has it until a play hides it.
        bool shown = true;
    };

    // The tutorial's last focus request.
    struct Focus
    {
        uint32_t tutorialUID = 0;
        int32_t step = 0;
        bool on = false;
    };
    // The screen as a fresh deal shows it.
    void Settings(const ZKTriPeaksBoard& board, const ZKTriPeaksIngameInfoData& info) override;
    // Only sets the flag: lines already in m_log stay until ClearLog. Logging is off by default,
    // and while it is on the list keeps growing.
    void SetLogging(bool on) { m_logging = on; }
    // A reference to the live list: later lines show up in it and ClearLog empties it, so copy it
    // to compare two moments.
    const std::vector<std::string>& GetLog() const { return m_log; }
    void ClearLog() { m_log.clear(); }

    // Throws std::out_of_range for an index without a cell. A negative index throws too, as the
    // cast turns -1 into a huge size_t. While m_cells is empty, even index 0 throws.
    const Cell& GetCell(int32_t i) const { return m_cells.at(static_cast<size_t>(i)); }
    const Button& GetButton(ZKTriPeaksConsumeKind k) const { return m_buttons.at(static_cast<size_t>(k)); }
    int32_t GetSlotCount() const { return m_slotCount; }
    int32_t GetGold() const { return m_gold; }
    int32_t GetComboRewards() const { return m_comboRewards; }
    bool IsExitGroupActive() const { return m_exitGroup; }
    bool IsPlusCardGroupActive() const { return m_plusGroup; }
    // The pause button stays hidden until the first deal.
    bool IsPauseButtonShown() const { return m_pauseShown; }
    bool IsTutorialButtonShown() const { return m_tutorialButtonShown; }
    int32_t GetMainCardShakes() const { return m_mainShakes; }
    // Check this before GetLastFlight: at 0 there is no real flight to look at.
    int32_t GetFlightCount() const { return m_flights; }
    // The flight started last (a default one before any).
    const Flight& GetLastFlight() const { return m_lastFlight; }
    int32_t GetWinAnimCount() const { return m_winAnims; }
    // The sounds themselves are kept, so a test can check which ones were asked for and not just
    // how many. ClearLog does not touch this list.
    const std::vector<Sound>& GetSounds() const { return m_sounds; }
    const Focus& GetFocus() const { return m_focus; }
    int32_t GetEffectStops() const { return m_effectStops; }
    void SetTutorialFocusGroup(uint32_t tutorialUID, int32_t step, bool on) override;
    void StopAllEffects() override;

    bool SetConsumeItemCount(ZKTriPeaksConsumeKind kind, int32_t total, int32_t freeCount) override;
    bool SetConsumeItemUseable(ZKTriPeaksConsumeKind kind, bool useable) override;
    bool PlayCardMissMatch(int32_t cellIndex) override;
    void PlayCardShake(int32_t cellIndex) override;
    void ShakeMainCard() override;
    void SetActivePlusCardGroup(bool active) override;
    void SetActiveExitGroup(bool active) override;
    // Adds before it returns, so a fresh object hands out 1, then 2. The start value 0 is
    // therefore not the number of a handed-out order.
    int32_t IncMainCardLogicOrder() override { return ++m_orderHandedOut; }
    void SetMainCardType(int32_t order, const ZKTriPeaksCardInfo& face) override;
    ZKTriPeaksCardInfo GetMainCardFace() const override { return m_mainFace; }
    void IncSlotCount(int32_t n) override;
    void DecSlotCount(int32_t n) override;
    float GetTopSlotCardAngle() const override { return m_topSlotAngle; }
    bool HasCell(int32_t cellIndex) const override;
    void SetCellActive(int32_t cellIndex, bool active) override;
    bool IsCardOpen(int32_t cellIndex) const override;
    void SetCardOpen(int32_t cellIndex, bool open, bool refreshNow) override;
    void PlayCardFlip(int32_t cellIndex) override;
    void SetCardNumber(int32_t cellIndex, ZKTriPeaksCardNumber number) override;
    void SetCardTypeEx(int32_t cellIndex, ZKTriPeaksCardType type) override;
    ZKTriPeaksCardInfo GetCardFace(int32_t cellIndex) const override;
    void AddCombo(int32_t n) override;
    void DelCombo(int32_t n) override;
    void AddComboReward(int32_t n) override;
    void DelComboReward(int32_t n) override;
    void UpdateComboUI(bool immediately) override;
    void DeactiveComboBGAll(int32_t rewardsGiven) override;
    int32_t GetCurrCombo() const override { return m_combo; }
    void PlayComboIconDirect() override;
    void AddGold(int32_t n) override;
    void DelGold(int32_t n) override;
    void PlayCardFlight(const Flight& flight) override;
    void PlayAddCombo(int32_t shownCombo, int32_t comboStep, int32_t fromCell, float duration) override;
    float PlayAddGold(int32_t fromCell, float duration) override;
    void PlayGameWinAnim() override;
    void PlaySound(Sound sound) override;

private:
    void Log(const std::string& line);
    Cell* CellAt(int32_t i);
    void LayOutSlot();

    bool m_logging = false;
    std::vector<std::string> m_log;
    std::vector<Cell> m_cells;
    // Indexed by the numeric value of the consume kind, so a kind with the value 3 or more makes
    // GetButton throw until the array grows.
    std::array<Button, 3> m_buttons{};
    // GetMainCardFace returns this placeholder until a face is set, so callers must allow for a
    // number and type of None.
    ZKTriPeaksCardInfo m_mainFace{ZKTriPeaksCardNumber::None, ZKTriPeaksCardSuit::Random,
                                  ZKTriPeaksCardType::None};
    int32_t m_orderHandedOut = 0;
    int32_t m_orderShown = 0;
    int32_t m_slotCount = 0;
    float m_topSlotAngle = 0.0f;
    int32_t m_combo = 0;
    int32_t m_comboRewards = 0;
    int32_t m_gold = 0;
    bool m_exitGroup = false;
    bool m_plusGroup = false;
    bool m_pauseShown = false;
    // Starts true while m_pauseShown starts false: before any deal the getters report the tutorial
    // button as shown and the pause button as hidden.
    bool m_tutorialButtonShown = true;
    int32_t m_mainShakes = 0;
    int32_t m_flights = 0;
    Flight m_lastFlight;
    int32_t m_winAnims = 0;
    std::vector<Sound> m_sounds;
    Focus m_focus;
    int32_t m_effectStops = 0;
};
