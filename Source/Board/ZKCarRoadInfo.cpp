/*
 * Answers two questions about a car on its road: how many unmarked cells lie ahead, and whether it
 * has moved off the first path point.
 */
#include "ZKCarRoadInfo.h"

#include "ZKBlock.h"
#include "ZKBoardModel.h"

int ZKCarRoadInfo::CountFreeCellsAhead() const
{
    const int next = GetNextIndex();
    if (next < 0 || !m_board)
        return 0;
    int count = 0;
    for (int i = next; i < GetPathLength(); ++i)
    {
        const ZKGridPoint p = GetPathPoint(i);
        if (!m_board->IsPlayable(p))
            break;
        // A marked cell adds nothing but does not end the count: free, marked, free, then a cell
        // out of play gives 2.
        count += IsMarked(p) ? 0 : 1;
    }
    return count;
}

bool ZKCarRoadInfo::HasLeftStart() const
{
    return m_vehicle && !m_path.empty() && m_vehicle->Position != m_path.front();
}
