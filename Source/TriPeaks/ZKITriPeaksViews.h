#pragma once

#include "ZKTriPeaksCardInfo.h"
#include "ZKTriPeaksRenderTuning.h"

#include <algorithm>
#include <cstdint>

class ZKTriPeaksBoard;
class ZKTriPeaksIngameInfoData;

// What the render system and its processors ask of the TriPeaks screen: the
// main card, slot, board cells, combo gauge, gold counter, consume-item
// buttons and the effects and sounds. The screen implements it over its views;
// headless plays use ZKTriPeaksHeadlessViews, which keeps the same state.
class ZKITriPeaksViews
{
public:
    // Where a flight starts or ends.
    struct Anchor
    {
        enum class Kind : int32_t
        {
            Cell = 0,     // the board cell `index`
            SlotTop = 1,  // the slot's top card
            MainCard = 2, // the main card
            WildItem = 3, // the wild-card item's sprite
        };
        Kind kind = Kind::Cell;
        int32_t index = -1;
    };
    enum class MoveSide : int32_t
    {
        Random = 0,
        Left = 1,
        Right = 2,
    };
    enum class MoveFlip : int32_t
    {
        None = 0,
        Forward = 1, // starts closed and turns open
        Reverse = 2, // starts open and turns closed
    };
    // One card flight, with the curves of the tuning set it belongs to.
    struct Flight
    {
        bool boardPath = true; // the board cards' own bend; false: a bend of the curves' factor
        MoveSide side = MoveSide::Random;
        MoveFlip flip = MoveFlip::None;
        ZKTriPeaksCardInfo face;
        Anchor from;
        Anchor to;
        float startAngle = 0.0f;
        float endAngle = 360.0f;
        float duration = 0.3f;
        ZKTriPeaksFlightCurves curves;
    };
    enum class Sound : int32_t
    {
        Combo01 = 112,
        Combo02 = 113,
        Combo03 = 114,
        Combo04 = 115,
        ComboComplete = 116,
    };

    // The stage the card game's tutorial is played on: it keeps the undo and
    // wild-card buttons and the tutorial button out of the way.
    static constexpr uint32_t TutorialStageUID = 1371395;
    // The card game's own tutorial; its step numbers name what a focus lifts.
    static constexpr uint32_t TutorialUID = 1372675;

    virtual ~ZKITriPeaksViews() = default;

    // A new deal: every view shows the board as it starts, the buttons of the
    // play's items are shown (those of kinds it lacks keep their state).
    virtual void Settings(const ZKTriPeaksBoard& board, const ZKTriPeaksIngameInfoData& info) = 0;

    // Consume-item buttons; false when the screen has no button of the kind.
    virtual bool SetConsumeItemCount(ZKTriPeaksConsumeKind kind, int32_t total, int32_t freeCount) = 0;
    virtual bool SetConsumeItemUseable(ZKTriPeaksConsumeKind kind, bool useable) = 0;

    // Card animations.
    virtual bool PlayCardMissMatch(int32_t cellIndex) = 0;
    virtual void PlayCardShake(int32_t cellIndex) = 0;
    virtual void ShakeMainCard() = 0;

    virtual void SetActivePlusCardGroup(bool active) = 0;
    virtual void SetActiveExitGroup(bool active) = 0;

    // The main card shows a face only when its order is newer than the face shown.
    virtual int32_t IncMainCardLogicOrder() = 0;
    virtual void SetMainCardType(int32_t order, const ZKTriPeaksCardInfo& face) = 0;
    virtual ZKTriPeaksCardInfo GetMainCardFace() const = 0;

    virtual void IncSlotCount(int32_t n) = 0;
    virtual void DecSlotCount(int32_t n) = 0;
    // The slot shows its stock as a fan of face-down cards, cell 0 on top.
    static constexpr int32_t SlotCells = 4;
    static constexpr float SlotFanDegrees = 90.0f;
    // Cell `cell`'s turn in degrees with `slotCount` cards left: the cards
    // shown spread evenly to both sides of the slot's up direction.
    static float SlotCardAngle(int32_t cell, int32_t slotCount)
    {
        const float step = SlotFanDegrees / static_cast<float>(SlotCells - 1);
        const int32_t shown = std::min(slotCount, SlotCells);
        return step * static_cast<float>(cell) - step * static_cast<float>(shown - 1) * 0.5f;
    }
    // The top card's turn as last laid out; an empty slot keeps the last one.
    virtual float GetTopSlotCardAngle() const = 0;

    // Board cells; a cell that does not exist is skipped.
    virtual bool HasCell(int32_t cellIndex) const = 0;
    virtual void SetCellActive(int32_t cellIndex, bool active) = 0;
    virtual bool IsCardOpen(int32_t cellIndex) const = 0;
    // refreshNow shows the face at once; else the card flips to it.
    virtual void SetCardOpen(int32_t cellIndex, bool open, bool refreshNow) = 0;
    virtual void PlayCardFlip(int32_t cellIndex) = 0;
    virtual void SetCardNumber(int32_t cellIndex, ZKTriPeaksCardNumber number) = 0;
    virtual void SetCardTypeEx(int32_t cellIndex, ZKTriPeaksCardType type) = 0;
    virtual ZKTriPeaksCardInfo GetCardFace(int32_t cellIndex) const = 0;

    // The combo gauge and the gold counter.
    virtual void AddCombo(int32_t n) = 0;
    virtual void DelCombo(int32_t n) = 0;
    virtual void AddComboReward(int32_t n) = 0;
    virtual void DelComboReward(int32_t n) = 0;
    virtual void UpdateComboUI(bool immediately) = 0;
    virtual void DeactiveComboBGAll(int32_t rewardsGiven) = 0;
    virtual int32_t GetCurrCombo() const = 0;
    virtual void PlayComboIconDirect() = 0;
    virtual void AddGold(int32_t n) = 0;
    virtual void DelGold(int32_t n) = 0;

    // The tutorial's dim and the parts it lifts above it, for one of its steps.
    virtual void SetTutorialFocusGroup(uint32_t tutorialUID, int32_t step, bool on) = 0;
    // Every effect still playing stops (a new stage begins).
    virtual void StopAllEffects() = 0;

    // Effects and sound.
    virtual void PlayCardFlight(const Flight& flight) = 0;
    virtual void PlayAddCombo(int32_t shownCombo, int32_t comboStep, int32_t fromCell, float duration) = 0;
    // The gold effect's whole time.
    virtual float PlayAddGold(int32_t fromCell, float duration) = 0;
    virtual void PlayGameWinAnim() = 0;
    virtual void PlaySound(Sound sound) = 0;
};
