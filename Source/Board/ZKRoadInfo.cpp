/*
 * Answers questions about a stored path from the vehicle's current position, which is looked up in
 * the path on each call instead of being tracked. Init has to come before SetPath, which finds the
 * goal block through the board. The marks themselves live on the board's cells; m_markedCells is a
 * snapshot that CollectMarkedCells refills and ClearMarks empties.
 */
#include "ZKRoadInfo.h"

#include "ZKBlock.h"
#include "ZKBoardCell.h"
#include "ZKBoardModel.h"

bool ZKRoadInfo::Init(ZKBoardModel* board, ZKBlock* vehicle)
{
    m_board = board;
    m_vehicle = vehicle;
    m_markedCells.reserve(32);
    m_path.reserve(32);
    return true;
}

void ZKRoadInfo::SetPath(const std::vector<ZKGridPoint>& points)
{
    m_path.assign(points.begin(), points.end());
    if (m_path.empty() || !m_board)
        return;
    // If the last cell holds no block, the goal is null and IsActive stays false.
    m_goal = m_board->GetBlock(m_path.back());
    if (m_goal)
        m_goal->Type = static_cast<ZKBlockType>(GoalTypeValue());
}

ZKGridPoint ZKRoadInfo::GetPathPoint(int i) const
{
    if (i < 0 || i >= GetPathLength())
        return ZKGridPoint::None();
    return m_path[static_cast<size_t>(i)];
}

int ZKRoadInfo::IndexFrom(int start, int x, int y) const
{
    // A cell that lies on the path twice gives its lowest index from start on.
    for (int i = start; i < GetPathLength(); ++i)
        if (m_path[static_cast<size_t>(i)] == ZKGridPoint(x, y))
            return i;
    return -1;
}

bool ZKRoadInfo::IsGoal(int x, int y) const
{
    // A path of one cell has no goal, since its end is also its start.
    return m_path.size() > 1 && m_path.back() == ZKGridPoint(x, y);
}

int ZKRoadInfo::GetNextIndex() const
{
    if (!m_vehicle)
        return -1;
    const int i = IndexOfPoint(m_vehicle->Position.x, m_vehicle->Position.y);
    // On the last cell of a 5-cell path this gives 5, one past the end, so callers must check the
    // upper bound too; -1 means off the path.
    return i < 0 ? -1 : i + 1;
}

ZKGridPoint ZKRoadInfo::GetNextPoint() const
{
    if (!IsActive())
        return ZKGridPoint::None();
    return GetPathPoint(GetNextIndex());
}

bool ZKRoadInfo::IsMarked(ZKGridPoint p) const
{
    const ZKBoardCell* c = m_board ? m_board->GetCell(p) : nullptr;
    return c && c->IsRoadMarked;
}

ZKGridPoint ZKRoadInfo::GetNextFreePoint() const
{
    const int next = GetNextIndex();
    if (next < 0 || !m_board)
        return ZKGridPoint::None();
    // Marked cells are skipped, but an unplayable one ends the search: with cell 2 marked and cell
    // 3 unplayable, a free cell 4 is not returned.
    for (int i = next; i < GetPathLength(); ++i)
    {
        const ZKGridPoint p = m_path[static_cast<size_t>(i)];
        if (!m_board->IsPlayable(p))
            break;
        if (!IsMarked(p))
            return p;
    }
    return ZKGridPoint::None();
}

bool ZKRoadInfo::IsPathPlayableAhead() const
{
    const int next = GetNextIndex();
    // With nothing left ahead the answer is false, not true for an empty stretch.
    if (next < 0 || next >= GetPathLength() || !m_board)
        return false;
    for (int i = next; i < GetPathLength(); ++i)
        if (!m_board->IsPlayable(m_path[static_cast<size_t>(i)]))
            return false;
    return true;
}

bool ZKRoadInfo::HasMarkedCell() const
{
    for (const ZKGridPoint& p : m_path)
        if (IsMarked(p))
            return true;
    return false;
}

bool ZKRoadInfo::CollectMarkedCells()
{
    m_markedCells.clear();
    for (const ZKGridPoint& p : m_path)
        if (IsMarked(p))
            m_markedCells.push_back(p);
    return !m_markedCells.empty();
}

void ZKRoadInfo::ClearMarks()
{
    for (const ZKGridPoint& p : m_path)
        if (ZKBoardCell* c = m_board ? m_board->GetCell(p) : nullptr)
            c->IsRoadMarked = false;
    m_markedCells.clear();
}

void ZKRoadInfo::SavePosition()
{
    m_savedPosition = m_vehicle ? m_vehicle->Position : ZKGridPoint::None();
}

void ZKRoadInfo::Clear()
{
    // Marks stay on the cells here; ClearMarks needs the board and the path, so it has to run
    // before this.
    m_board = nullptr;
    m_vehicle = nullptr;
    m_goal = nullptr;
    m_markedCells.clear();
    m_path.clear();
}
