#pragma once

#include "ZKTriPeaksBoardCard.h"

#include <memory>
#include <vector>

// The board cards, cell (x, y) at x + y * Width. Cards are held by pointer so
// that links stay valid for the life of the grid.
class ZKTriPeaksBoardGrid final
{
public:
    int32_t Width = 0;
    int32_t Height = 0;

    bool Init(int32_t width, int32_t height);
    ZKTriPeaksBoardCard* GetCard(int32_t x, int32_t y) const;
    ZKTriPeaksBoardCard* GetCard(int32_t index) const;
    int32_t GetCardCount() const { return static_cast<int32_t>(m_cards.size()); }
    void RefreshOpen();
    // Open cards on the board in index order. The list is the grid's own and is
    // refilled by every call: finish with one answer before asking again.
    const std::vector<ZKTriPeaksBoardCard*>& GetOpenCards(bool includeLocked);
    // Even rows sit half a cell left of odd rows: a card touches two cells of
    // each neighbour row.
    void LinkNeighbours(int32_t index);

private:
    std::vector<std::unique_ptr<ZKTriPeaksBoardCard>> m_cards;
    std::vector<ZKTriPeaksBoardCard*> m_open;
};
