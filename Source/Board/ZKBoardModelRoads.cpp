/*
 * Keeps the board's car roads, frog roads and cell paths, each in its own list of owned objects.
 * The templates at the top do the shared work, and most members only pass them the right list.
 * Lookups return plain pointers that the board still owns, so a road pointer must not be used
 * after ClearRoads. That call leaves the cell paths alone.
 */
#include "ZKBoardModel.h"

namespace
{

// The first point of the path has to hold a block of vehicleType. An empty path or another block
// there adds nothing and returns false.
template <class Road>
bool AddRoad(ZKBoardModel& board, std::vector<std::unique_ptr<Road>>& roads,
             const std::vector<ZKGridPoint>& path, ZKBlockType vehicleType)
{
    ZKBlock* vehicle = path.empty() ? nullptr : board.GetBlock(path.front());
    if (!vehicle || vehicle->Type != vehicleType)
        return false;
    auto road = std::make_unique<Road>();
    road->Init(&board, vehicle);
    road->SetPath(path);
    roads.push_back(std::move(road));
    return true;
}

template <class Road> Road* ByVehicle(const std::vector<std::unique_ptr<Road>>& roads, const ZKBlock* vehicle)
{
    // The null test keeps a null argument from matching a road that has no vehicle.
    for (const auto& r : roads)
        if (vehicle && r->GetVehicle() == vehicle)
            return r.get();
    return nullptr;
}

// Where roads share a cell, the one added first is returned.
template <class Road> Road* Through(const std::vector<std::unique_ptr<Road>>& roads, int x, int y)
{
    for (const auto& r : roads)
        if (r->Contains(x, y))
            return r.get();
    return nullptr;
}

template <class Road> Road* AtIndex(const std::vector<std::unique_ptr<Road>>& roads, int i)
{
    // The negative test has to come before the cast, which would turn -1 into a huge index.
    return (i < 0 || i >= static_cast<int>(roads.size())) ? nullptr : roads[static_cast<size_t>(i)].get();
}

template <class Road> bool AnyMarked(const std::vector<std::unique_ptr<Road>>& roads)
{
    for (const auto& r : roads)
        if (r->HasMarkedCell())
            return true;
    return false;
}

} // namespace

bool ZKBoardModel::AddCarRoad(const std::vector<ZKGridPoint>& path)
{
    return AddRoad(*this, m_carRoads, path, ZKBlockType::G_Car);
}

bool ZKBoardModel::AddFrogRoad(const std::vector<ZKGridPoint>& path)
{
    return AddRoad(*this, m_frogRoads, path, ZKBlockType::G_Frog);
}

ZKCarRoadInfo* ZKBoardModel::GetCarRoad(int i) const
{
    return AtIndex(m_carRoads, i);
}

ZKFrogRoadInfo* ZKBoardModel::GetFrogRoad(int i) const
{
    return AtIndex(m_frogRoads, i);
}

ZKCarRoadInfo* ZKBoardModel::FindCarRoadByVehicle(const ZKBlock* vehicle) const
{
    return ByVehicle(m_carRoads, vehicle);
}

ZKFrogRoadInfo* ZKBoardModel::FindFrogRoadByVehicle(const ZKBlock* vehicle) const
{
    return ByVehicle(m_frogRoads, vehicle);
}

ZKCarRoadInfo* ZKBoardModel::FindCarRoadThrough(int x, int y) const
{
    return Through(m_carRoads, x, y);
}

ZKFrogRoadInfo* ZKBoardModel::FindFrogRoadThrough(int x, int y) const
{
    return Through(m_frogRoads, x, y);
}

bool ZKBoardModel::HasMovableCarRoad() const
{
    return AnyMarked(m_carRoads);
}

bool ZKBoardModel::HasMovableFrogRoad() const
{
    return AnyMarked(m_frogRoads);
}

// Stricter than HasMovableCarRoad, since the same road has to be both active and marked.
bool ZKBoardModel::CanAnyCarAdvance() const
{
    for (const auto& r : m_carRoads)
        if (r->IsActive() && r->HasMarkedCell())
            return true;
    return false;
}

int ZKBoardModel::SumCarRoadFreeCells() const
{
    int sum = 0;
    for (const auto& r : m_carRoads)
        if (r->GetVehicle())
            sum += r->CountFreeCellsAhead();
    return sum;
}

void ZKBoardModel::ClearRoads()
{
    // All roads are cleared before the first one is destroyed.
    for (auto& r : m_carRoads)
        r->Clear();
    for (auto& r : m_frogRoads)
        r->Clear();
    m_carRoads.clear();
    m_frogRoads.clear();
}

// Items are not checked here and the result is always true, unlike for the roads.
bool ZKBoardModel::AddCellPath(const std::vector<ZKCellPathItem>& items)
{
    auto path = std::make_unique<ZKCellPathShifter>();
    path->Init(this, items);
    m_cellPaths.push_back(std::move(path));
    return true;
}

ZKCellPathShifter* ZKBoardModel::GetCellPath(int i) const
{
    return AtIndex(m_cellPaths, i);
}

void ZKBoardModel::ApplyCellPaths()
{
    for (auto& p : m_cellPaths)
        p->SetupCells();
}

bool ZKBoardModel::ShiftCellPaths()
{
    bool moved = false;
    for (auto& p : m_cellPaths)
        moved = p->Shift() || moved;
    return moved;
}

void ZKBoardModel::OpenIdleCellPaths()
{
    for (auto& p : m_cellPaths)
        p->OpenWhenOutside();
}
