/*
 * Owns the cells in row order, index = x + y * Width, and answers lookups with null outside the
 * grid. GetOpenCards reads stored flags, so RefreshOpen must run first after a change.
 */
#include "ZKTriPeaksBoardGrid.h"

bool ZKTriPeaksBoardGrid::Init(int32_t width, int32_t height)
{
    Width = width > 0 ? width : 0;
    Height = height > 0 ? height : 0;
    // Destroys the old cells, so pointers and links to them die here.
    m_cards.clear();
    m_cards.reserve(static_cast<size_t>(Width) * static_cast<size_t>(Height));
    for (int32_t i = 0; i < Width * Height; ++i)
    {
        m_cards.push_back(std::make_unique<ZKTriPeaksBoardCard>());
        m_cards.back()->Init(i);
    }
    m_open.clear();
    m_open.reserve(m_cards.size());
    return true;
}

ZKTriPeaksBoardCard* ZKTriPeaksBoardGrid::GetCard(int32_t x, int32_t y) const
{
    // Without the x check, x = -1 in row 1 would land on the last cell of row 0.
    if (x < 0 || y < 0 || x >= Width || y >= Height)
        return nullptr;
    return GetCard(x + y * Width);
}

ZKTriPeaksBoardCard* ZKTriPeaksBoardGrid::GetCard(int32_t index) const
{
    if (index < 0 || index >= GetCardCount())
        return nullptr;
    return m_cards[static_cast<size_t>(index)].get();
}

void ZKTriPeaksBoardGrid::RefreshOpen()
{
    for (auto& c : m_cards)
        c->RefreshOpen();
}

const std::vector<ZKTriPeaksBoardCard*>& ZKTriPeaksBoardGrid::GetOpenCards(bool includeLocked)
{
    // The list is shared: the next call overwrites what an earlier caller still refers to.
    m_open.clear();
    for (auto& c : m_cards)
        if (c->open && c->onBoard && (includeLocked || !c->locked))
            m_open.push_back(c.get());
    return m_open;
}

void ZKTriPeaksBoardGrid::LinkNeighbours(int32_t index)
{
    ZKTriPeaksBoardCard* card = GetCard(index);
    if (card == nullptr || Width <= 0)
        return;
    const int32_t x = index % Width;
    const int32_t y = index / Width;
    // Odd rows sit half a cell to the right. With Width 5, index 7 is (2, 1) and links to x 2 and
    // 3 in rows 0 and 2.
    const int32_t b = (y % 2 == 0) ? x - 1 : x;
    const int32_t candidates[4][2] = {{b, y - 1}, {b + 1, y - 1}, {b, y + 1}, {b + 1, y + 1}};
    for (const auto& c : candidates)
        if (ZKTriPeaksBoardCard* n = GetCard(c[0], c[1]))
            card->AddLink(n);
}
