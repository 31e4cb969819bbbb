#pragma once

#include "ZKGridPoint.h"

#include <vector>

class ZKBlock;
class ZKBoardModel;

// A fixed road of cells from a vehicle's start to its goal (the car's road
// and the frog's rail share it). The block process moves the vehicle and
// marks cleared cells; the road only keeps the path and answers.
class ZKRoadInfo
{
public:
    virtual ~ZKRoadInfo() = default;

    bool Init(ZKBoardModel* board, ZKBlock* vehicle);
    // Copies the path; the block on its last cell becomes the goal type.
    void SetPath(const std::vector<ZKGridPoint>& points);

    int GetPathLength() const { return static_cast<int>(m_path.size()); }
    int GetPointCount() const { return GetPathLength(); }
    ZKGridPoint GetPathPoint(int i) const;
    ZKGridPoint GetPoint(int i) const { return GetPathPoint(i); }
    int IndexOfPoint(int x, int y) const { return IndexFrom(0, x, y); }
    // The start cell never matches.
    int IndexAfterStart(int x, int y) const { return IndexFrom(1, x, y); }
    bool Contains(int x, int y) const { return IndexOfPoint(x, y) >= 0; }
    bool IsGoal(int x, int y) const;
    bool IsActive() const { return m_vehicle && m_goal; }
    ZKBlock* GetVehicle() const { return m_vehicle; }
    ZKBlock* GetGoal() const { return m_goal; }
    int GetNextIndex() const;
    ZKGridPoint GetNextPoint() const;
    bool IsNextPoint(int x, int y) const { return GetNextPoint() == ZKGridPoint(x, y); }
    // The first unmarked cell ahead, never past a cell out of play.
    ZKGridPoint GetNextFreePoint() const;
    bool IsPathPlayableAhead() const;
    bool HasMarkedCell() const;
    bool CollectMarkedCells();
    bool HasMarkedCells() const { return !m_markedCells.empty(); }
    void ClearMarks();
    void SavePosition();
    bool IsSavedPosition(int x, int y) const { return m_savedPosition == ZKGridPoint(x, y); }
    void ClearVehicle() { m_vehicle = nullptr; }
    void ClearGoal() { m_goal = nullptr; }
    void Clear();

protected:
    ZKRoadInfo() = default;
    virtual int GoalTypeValue() const = 0;
    int IndexFrom(int start, int x, int y) const;
    bool IsMarked(ZKGridPoint p) const;

    ZKBoardModel* m_board = nullptr;
    ZKBlock* m_vehicle = nullptr;
    ZKBlock* m_goal = nullptr;
    ZKGridPoint m_savedPosition = ZKGridPoint::None();
    std::vector<ZKGridPoint> m_markedCells;
    std::vector<ZKGridPoint> m_path;
};
