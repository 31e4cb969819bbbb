#pragma once

#include "ZKTriPeaksBoardGrid.h"
#include "ZKTriPeaksCommandQueue.h"
#include "ZKTriPeaksDeck.h"

#include <memory>
#include <optional>
#include <vector>

class ZKTriPeaksStageData;
class ZKTriPeaksStageCategory;

// The game-wide card values a board plays with (the stage category's).
struct ZKTriPeaksBoardValues
{
    int32_t CardSizeX = 88;
    int32_t CardSizeY = 120;
    int32_t MaxComboCount = 4;
    int32_t InitComboGold = 10;
    int32_t AddComboGold = 5;
    int32_t GoldGimmickAddGold = 5;

    static ZKTriPeaksBoardValues From(const ZKTriPeaksStageCategory& category);
};

// The state and rules of one TriPeaks play. Every change is made at once and
// recorded as a command (announced through the hooks) before anyone shows it;
// undo walks the records back.
class ZKTriPeaksBoard
{
public:
    ZKTriPeaksBoard() = default;
    explicit ZKTriPeaksBoard(ZKTickSource ticks) : m_deck(ticks) {}
    virtual ~ZKTriPeaksBoard() = default;
    ZKTriPeaksBoard(const ZKTriPeaksBoard&) = delete;
    ZKTriPeaksBoard& operator=(const ZKTriPeaksBoard&) = delete;

    // Deals from the stage's RandomSeed (the clock when it is 0 or when
    // clockSeed is set). False when the stage asks for more cards than the deck
    // has, or for a fifth card of one number: the deal stops there, as dealt.
    bool SetUp(float scale, const ZKTriPeaksStageData& stage, const ZKTriPeaksBoardValues& values, bool clockSeed);
    // The same deal from a given seed (a recorded play's).
    bool SetUpWithSeed(float scale, const ZKTriPeaksStageData& stage, const ZKTriPeaksBoardValues& values,
                       int32_t seed);
    static std::unique_ptr<ZKTriPeaksBoard> Create(float scale, const ZKTriPeaksStageData& stage,
                                                   const ZKTriPeaksBoardValues& values, bool clockSeed);
    void ResetPlay();
    void ClearPiles();

    bool PlayBoardCard(ZKTriPeaksBoardCard* card);
    bool PopSlotCard();
    bool UseWildCardItem();
    bool UseAddSlotCardItem();
    bool CanUndo() const;
    bool Undo(float delay);

    int32_t GetSlotRemainCount() const { return static_cast<int32_t>(m_slot.size()) - m_nextSlot; }
    bool CanPopSlotCard() const { return GetSlotRemainCount() > 0; }
    bool CanUseAddSlotCardItem() const { return GetSlotRemainCount() < 1 && m_deck.GetRemainCount() > 4; }
    bool IsMainCardWild() const;
    bool HasPlayableBoardCard();
    bool IsNoMoveLeft();
    bool IsCleared();
    int32_t GetBoardCardCount() const;
    int32_t GetDeckRemainCount() const { return m_deck.GetRemainCount(); }
    const ZKTriPeaksCardInfo* GetMainCard(int32_t n) const;
    const ZKTriPeaksCardInfo* GetSlotCard(int32_t i) const;
    const ZKTriPeaksCardInfo* GetNextSlotCard() const { return GetSlotCard(m_nextSlot); }
    ZKTriPeaksBoardCard* GetBoardCard(int32_t index) const { return m_grid.GetCard(index); }

    int32_t GetMainCount() const { return m_mainCount; }
    int32_t GetNextSlot() const { return m_nextSlot; }
    int32_t GetSlotCount() const { return static_cast<int32_t>(m_slot.size()); }
    int32_t GetCatIndex() const { return m_catIndex; }
    int32_t GetSeed() const { return m_deck.GetSeed(); }
    float GetRegionWidth() const { return m_regionWidth; }
    float GetRegionHeight() const { return m_regionHeight; }
    float GetCardWidth() const { return m_cardWidth; }
    float GetCardHeight() const { return m_cardHeight; }
    const ZKTriPeaksBoardValues& GetValues() const { return m_values; }
    ZKTriPeaksBoardGrid& GetGrid() { return m_grid; }
    const ZKTriPeaksBoardGrid& GetGrid() const { return m_grid; }
    const ZKTriPeaksCommandQueue& GetCommands() const { return m_commands; }
    const ZKTriPeaksDeck& GetDeck() const { return m_deck; }

    // The delay of number changes next to the card just played.
    static constexpr float LinkedNumberDelay = 0.383f;

protected:
    virtual void OnMerge(float /*delay*/, int32_t /*cardIndex*/) {}
    virtual void OnCommand(float /*delay*/, ZKTriPeaksCommandType /*type*/, int32_t /*value*/, int32_t /*valueExt*/) {}
    virtual void OnSlotPop(float /*delay*/) {}
    virtual void OnReset() {}
    virtual void OnUndo(float /*delay*/, ZKTriPeaksCommandType /*type*/, int32_t /*value*/, int32_t /*valueExt*/) {}

    bool PushCommand(float delay, ZKTriPeaksCommandType type, int32_t value, int32_t valueExt);

private:
    bool Deal(float scale, const ZKTriPeaksStageData& stage, int32_t seed);
    void PushMainCard(const ZKTriPeaksCardInfo* card);
    void DropMainCard();
    void DrawSlotCards(int32_t n);
    void ProcessOpenCards(bool linkedPass, const ZKTriPeaksBoardCard* played, float delay, bool moveCat);
    void CollectOpenGimmicks(float delay);
    // False when the record does not fit the board; goesOn tells whether the
    // record below belongs to the same player action.
    bool Reverse(const ZKTriPeaksCommand& c, bool& goesOn);

    ZKTriPeaksDeck m_deck;
    std::vector<ZKTriPeaksCardInfo> m_main;
    int32_t m_mainCount = 0;
    ZKTriPeaksBoardGrid m_grid;
    ZKTriPeaksCommandQueue m_commands;
    int32_t m_nextSlot = 0;
    float m_regionWidth = 0.0f;
    float m_regionHeight = 0.0f;
    float m_cardWidth = 0.0f;
    float m_cardHeight = 0.0f;
    std::vector<ZKTriPeaksCardInfo> m_slot;
    std::vector<ZKTriPeaksCardInfo> m_startSlot;
    int32_t m_catIndex = -1;
    int32_t m_catMoveCount = 3;
    int32_t m_catLeaveCount = 12;
    ZKTriPeaksBoardValues m_values;
};
