#pragma once

#include "ZKRandom.h"
#include "ZKTriPeaksCardInfo.h"

#include <array>
#include <vector>

// The 52 cards, named 0..51 (suit = index / 13 + 1, number = index % 13 + 1),
// shuffled twice from one seed: the set-up list deals the board and the slot
// pile, the draw list feeds cards drawn during play.
class ZKTriPeaksDeck final
{
public:
    static constexpr int32_t CardCount = 52;

    ZKTriPeaksDeck() = default;
    explicit ZKTriPeaksDeck(ZKTickSource ticks) : m_random(ticks) {}

    // Seed 0 takes the clock. Draws exactly 104 values.
    void Init(int32_t seed);
    int32_t NextSetUpCard();
    bool AssignSuit(ZKTriPeaksCardInfo& card);
    int32_t DrawCard();
    int32_t GetRemainCount() const { return static_cast<int32_t>(m_draw.size()) - m_drawPos; }
    void ReturnCards(int32_t n);
    void Restart();
    void ClearTaken() { m_taken.fill(0); }
    int32_t GetSeed() const { return m_random.GetSeed(); }

    static ZKTriPeaksCardNumber NumberOf(int32_t index) { return static_cast<ZKTriPeaksCardNumber>(index % 13 + 1); }
    static ZKTriPeaksCardSuit SuitOf(int32_t index) { return static_cast<ZKTriPeaksCardSuit>(index / 13 + 1); }

    const std::vector<int32_t>& GetSetUpList() const { return m_setUp; }
    const std::vector<int32_t>& GetDrawList() const { return m_draw; }
    int32_t GetDrawPosition() const { return m_drawPos; }
    uint64_t GetDrawCount() const { return m_random.GetDrawCount(); }

private:
    void Shuffle(std::vector<int32_t>& into);

    ZKRandom m_random;
    std::vector<int32_t> m_setUp;
    int32_t m_setUpPos = 0;
    std::vector<int32_t> m_draw;
    int32_t m_drawPos = 0;
    std::array<int32_t, CardCount> m_taken{};
};
