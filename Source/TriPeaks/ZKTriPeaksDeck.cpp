/*
 * Builds two shuffled orders of the same 52 cards from one seed and hands them out by moving a
 * position through each. The taken flags serve the shuffle first; after Init they mark cards that
 * AssignSuit has used up. Cards with a fixed number need AssignSuit before NextSetUpCard deals,
 * because NextSetUpCard skips flagged cards but flags none itself.
 */
#include "ZKTriPeaksDeck.h"

void ZKTriPeaksDeck::Shuffle(std::vector<int32_t>& into)
{
    into.clear();
    into.reserve(CardCount);
    ClearTaken();
    for (int32_t i = 0; i < CardCount; ++i)
    {
        // Picks the k-th card still left. The last pass draws a value too, though k can only be 0,
        // which keeps the number of draws fixed.
        const int32_t k = m_random.Next() % (CardCount - i);
        int32_t seen = 0;
        for (int32_t c = 0; c < CardCount; ++c)
        {
            if (m_taken[static_cast<size_t>(c)] != 0)
                continue;
            if (seen == k)
            {
                into.push_back(c);
                m_taken[static_cast<size_t>(c)] = 1;
                break;
            }
            ++seen;
        }
    }
}

void ZKTriPeaksDeck::Init(int32_t seed)
{
    m_random.SetSeed(seed);
    // A clock that gave 0 would be asked again when the play is replayed
    // from its recorded seed: such a deal takes seed 1 instead.
    if (m_random.GetSeed() == 0)
        m_random.SetSeed(1);
    m_setUpPos = 0;
    m_drawPos = 0;
    Shuffle(m_setUp);
    Shuffle(m_draw);
    // The second shuffle leaves every flag set; without this NextSetUpCard would skip all cards
    // and return -1.
    ClearTaken();
}

int32_t ZKTriPeaksDeck::NextSetUpCard()
{
    while (m_setUpPos < static_cast<int32_t>(m_setUp.size()))
    {
        const int32_t c = m_setUp[static_cast<size_t>(m_setUpPos++)];
        if (m_taken[static_cast<size_t>(c)] == 0)
            return c;
    }
    return -1;
}

bool ZKTriPeaksDeck::AssignSuit(ZKTriPeaksCardInfo& card)
{
    if (!ZKTriPeaksCardInfo::IsNumbered(card.Number))
        return false;
    const int32_t number = static_cast<int32_t>(card.Number);
    const int32_t r = m_random.Next() % 4;
    for (int32_t i = 0; i < 4; ++i)
    {
        const int32_t s = (r + i) % 4;
        // Number 5 with s = 2 lands on 2 * 13 + 5 - 1 = 30, the same card index the lists use.
        auto& flag = m_taken[static_cast<size_t>(s * 13 + number - 1)];
        if (flag == 0)
        {
            card.Suit = static_cast<ZKTriPeaksCardSuit>(s + 1);
            flag = 1;
            return true;
        }
    }
    return false;
}

int32_t ZKTriPeaksDeck::DrawCard()
{
    if (GetRemainCount() < 1)
        return -1;
    return m_draw[static_cast<size_t>(m_drawPos++)];
}

void ZKTriPeaksDeck::ReturnCards(int32_t n)
{
    // The same cards come again in the same order; a negative count, or one above what was drawn,
    // changes nothing.
    if (n >= 0 && m_drawPos >= n)
        m_drawPos -= n;
}

void ZKTriPeaksDeck::Restart()
{
    m_setUpPos = 0;
    m_drawPos = 0;
}
