/*
 * Turns a stage setup into a filled board, or returns an error that names the faulty entry.
 * BuildLayout runs Validate before it touches the board, and the later passes rely on that: they
 * use cells and blocks by coordinate without testing them again. The passes build on each other:
 * plates come before blocks, blocks before roads, and usable states before multi-cell links.
 * Finish then derives the board's lists from the completed grid.
 */
#include "ZKBoardBuilder.h"

#include "ZKBlock.h"
#include "ZKBoardModel.h"
#include "ZKBoardSetup.h"
#include "ZKIngameUtil.h"

#include <string>
#include <vector>

namespace
{

// The cells of a multi-cell block with its head at (0, 0), row by row.
void ShapeOf(ZKBlockType type, std::vector<ZKGridPoint>& out)
{
    // The caller reuses one vector, so old offsets must go first. A 2 x 2 type gives (0,0), (1,0),
    // (0,1), (1,1); a type not named here gives just its head cell.
    out.clear();
    int w = 1, h = 1;
    if (ZKBlock::IsTwoByTwoType(type))
        w = h = 2;
    else if (type == ZKBlockType::G_Ticket2x1)
        w = 2;
    else if (type == ZKBlockType::G_Ticket1x2)
        h = 2;
    else if (type == ZKBlockType::G_Light3x3)
        w = h = 3;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.push_back({x, y});
}

// Tests coordinates against the board size in the setup, since the board itself has not been set
// up yet. An empty Status means success; an error carries the list name and entry index as its
// field.
class Checker
{
public:
    explicit Checker(const ZKBoardSettings& s) : m_w(s.Width), m_h(s.Height) {}

    engine::Status Point(int x, int y, const std::string& field, size_t index) const
    {
        if (x >= 0 && y >= 0 && x < m_w && y < m_h)
            return {};
        return engine::MakeError("point (" + std::to_string(x) + ", " + std::to_string(y) +
                                     ") is outside the " + std::to_string(m_w) + " x " + std::to_string(m_h) +
                                     " board",
                                 {}, 0, field + "[" + std::to_string(index) + "]");
    }

    engine::Status Rect(int x, int y, int w, int h, const std::string& field, size_t index) const
    {
        // The far edge may touch the border: on a board 9 wide, x = 7 with width 2 fits (9 <= 9),
        // and width 3 does not. An area with no width or height is refused.
        if (w >= 1 && h >= 1 && x >= 0 && y >= 0 && x + w <= m_w && y + h <= m_h)
            return {};
        return engine::MakeError("area (" + std::to_string(x) + ", " + std::to_string(y) + ") size " +
                                     std::to_string(w) + " x " + std::to_string(h) +
                                     " does not fit the board",
                                 {}, 0, field + "[" + std::to_string(index) + "]");
    }

private:
    int m_w;
    int m_h;
};

// Returns from the enclosing function on the first failure, so it works only where engine::Status
// is returned. The do/while makes it one statement, which lets it stand as the body of a loop
// without braces.
#define ZK_TRY(expr)                                                                                         \
    do                                                                                                       \
    {                                                                                                        \
        engine::Status zk_status = (expr);                                                                   \
        if (!zk_status)                                                                                      \
            return zk_status;                                                                                \
    } while (false)

// On these floors the remaining count matters, so BuildLayout raises a missing count to 1.
bool IsCountedFloor(ZKCellFloor f)
{
    return f == ZKCellFloor::Ice || f == ZKCellFloor::Oil || f == ZKCellFloor::Carpet ||
           f == ZKCellFloor::Grass;
}

// Recolours the block only if its cell has a plate and its match colour is a match or merge
// colour; other blocks stay as they are. The block must not be null, and its Position must already
// be right, because the cell is looked up from it.
void ApplyColorPlate(ZKBoardModel& board, ZKBlock* block)
{
    const ZKBoardCell* cell = board.GetCell(block->Position);
    if (board.HasColorPlates() && cell->PlateColor != ZKPlateColor::None &&
        ZKBlock::IsMatchOrMergeColor(block->GetMatchColor()))
    {
        ZKIngameUtil::SetBlockColor(block, ZKIngameUtil::CellColorToBlockColor(cell->PlateColor));
        block->ChangeReason = ZKBlockChangeReason::ChangeByColorPlate;
    }
}

} // namespace

// BuildLayout does this only for blocks listed in the setup. This pass goes over the plate cells
// instead and recolours whatever block stands there now.
void ZKBoardBuilder::ApplyColorPlates(ZKBoardModel& board)
{
    if (!board.HasColorPlates())
        return;
    for (int i = 0; i < board.GetColorPlateCellCount(); ++i)
        ApplyColorPlate(board, board.GetBlock(board.GetColorPlateCell(i)->Position));
}

// Reads the setup alone and stops at the first error, so a caller learns of one faulty entry at a
// time.
engine::Status ZKBoardBuilder::Validate(const ZKBoardSetup& setup)
{
    const ZKBoardSettings& s = setup.Settings;
    // Each side is limited before the two are multiplied, so the product is only computed from
    // small numbers. The product test is still needed, as two sides within the limit can together
    // exceed it.
    if (s.Width < 1 || s.Height < 1 || s.Width > ZKBoardModel::MaxCells ||
        s.Height > ZKBoardModel::MaxCells || s.Width * s.Height > ZKBoardModel::MaxCells)
        return engine::MakeError("board size " + std::to_string(s.Width) + " x " + std::to_string(s.Height) +
                                     " is outside 1 .. " + std::to_string(ZKBoardModel::MaxCells) + " cells",
                                 {}, 0, "SizeX/SizeY");
    // Only PvP boards have to fit the checksum; other boards may use the full MaxCells.
    if (setup.IsPvp && !ZKBoardModel::FitsChecksum(s.Width, s.Height))
        return engine::MakeError("a PvP board has at most " + std::to_string(ZKBoardModel::MaxChecksumCells) +
                                     " cells, so that both devices can compare its checksum; this one has " +
                                     std::to_string(s.Width * s.Height),
                                 {}, 0, "SizeX/SizeY");
    const Checker c(s);
    for (size_t i = 0; i < setup.Generators.size(); ++i)
        ZK_TRY(c.Point(setup.Generators[i].X, setup.Generators[i].Y, "SupplyList", i));
    for (size_t i = 0; i < setup.Walls.size(); ++i)
        ZK_TRY(c.Point(setup.Walls[i].X, setup.Walls[i].Y, "WallList", i));
    for (size_t i = 0; i < setup.Portals.size(); ++i)
    {
        ZK_TRY(c.Point(setup.Portals[i].First.x, setup.Portals[i].First.y, "PortalList", i));
        ZK_TRY(c.Point(setup.Portals[i].Second.x, setup.Portals[i].Second.y, "PortalList", i));
    }
    for (size_t i = 0; i < setup.SpawnCells.size(); ++i)
        ZK_TRY(c.Point(setup.SpawnCells[i].X, setup.SpawnCells[i].Y, "BalloonGenInfoList", i));
    for (size_t i = 0; i < setup.Plates.size(); ++i)
        ZK_TRY(c.Point(setup.Plates[i].X, setup.Plates[i].Y, "ColorPlateInfoList", i));
    for (size_t i = 0; i < setup.Floors.size(); ++i)
        ZK_TRY(c.Point(setup.Floors[i].X, setup.Floors[i].Y, "CellList", i));
    for (size_t i = 0; i < setup.Animals.size(); ++i)
        ZK_TRY(c.Point(setup.Animals[i].X, setup.Animals[i].Y, "AnimalList", i));
    // For roads and moving walks the reported index is that of the road or walk, not of the point
    // within it.
    for (size_t r = 0; r < setup.FrogRoads.size(); ++r)
        for (const ZKGridPoint& p : setup.FrogRoads[r])
            ZK_TRY(c.Point(p.x, p.y, "TrainRoadInfoList", r));
    for (size_t r = 0; r < setup.CarRoads.size(); ++r)
        for (const ZKGridPoint& p : setup.CarRoads[r])
            ZK_TRY(c.Point(p.x, p.y, "CarRoadInfoList", r));
    // Only a cell's own supply is bound to its point; Global records are not.
    for (size_t i = 0; i < setup.SupplyList.size(); ++i)
        if (setup.SupplyList[i].StageSupplyGenType != ZKSupplyKind::Global)
            ZK_TRY(c.Point(setup.SupplyList[i].X, setup.SupplyList[i].Y, "SupplyList", i));
    for (size_t i = 0; i < setup.FulldownDirInfoList.size(); ++i)
        ZK_TRY(c.Point(setup.FulldownDirInfoList[i].X, setup.FulldownDirInfoList[i].Y, "FulldownDirInfoList",
                       i));
    for (size_t w = 0; w < setup.MovingwalkInfoList.size(); ++w)
        for (const auto& cell : setup.MovingwalkInfoList[w])
            ZK_TRY(c.Point(cell.X, cell.Y, "MovingwalkInfoList", w));
    for (size_t i = 0; i < setup.Curtains.size(); ++i)
    {
        const auto& k = setup.Curtains[i];
        ZK_TRY(c.Rect(k.X, k.Y, k.Width, k.Height, "LayerCarpetInfoList", i));
    }
    for (size_t i = 0; i < setup.Blackouts.size(); ++i)
    {
        const auto& k = setup.Blackouts[i];
        ZK_TRY(c.Rect(k.X, k.Y, k.Width, k.Height, "LayerBlackoutInfoList", i));
    }

    // Every cell of a multi-cell block must lie on the board and belong to
    // that block alone, or the head would take in another block's part.
    std::vector<int> owner(static_cast<size_t>(s.Width * s.Height), -1);
    std::vector<ZKGridPoint> shape;
    for (size_t i = 0; i < setup.Blocks.size(); ++i)
    {
        const ZKBlockPlacementData& b = setup.Blocks[i];
        ZK_TRY(c.Point(b.X, b.Y, "BlockList", i));
        // Single-cell entries claim nothing, so one may lie under a multi-cell block; the linking
        // pass in BuildLayout later copies the head over it.
        if (!ZKBlock::IsMultiCellType(b.Type))
            continue;
        ShapeOf(b.Type, shape);
        for (const ZKGridPoint& o : shape)
        {
            const int x = b.X + o.x;
            const int y = b.Y + o.y;
            ZK_TRY(c.Point(x, y, "BlockList", i));
            int& slot = owner[static_cast<size_t>(x + y * s.Width)];
            if (slot >= 0)
                return engine::MakeError("multi-cell block overlaps the one of entry " +
                                             std::to_string(slot) + " at (" + std::to_string(x) + ", " +
                                             std::to_string(y) + ")",
                                         {}, 0, "BlockList[" + std::to_string(i) + "]");
            slot = static_cast<int>(i);
        }
    }
    return {};
}

// If Validate fails, the board has not been touched. The board is not ready for play afterwards:
// Finish still has to run, after any steps that change the grid.
engine::Status ZKBoardBuilder::BuildLayout(ZKBoardModel& board, const ZKBoardSetup& setup,
                                           ZKIBlockColorSource& colors)
{
    ZK_TRY(Validate(setup));
    ZK_TRY(board.Setup(setup.Settings));

    // A cell without a generator kind also loses its item, whatever the setup says.
    for (const auto& g : setup.Generators)
        board.SetGenerator(g.X, g.Y, g.Kind,
                           g.Kind == ZKCellGeneratorKind::None ? ZKGeneratorItem::None : g.Item);
    for (const auto& w : setup.Walls)
    {
        const ZKCellWall flags = ZKIngameUtil::ToWallFlags(static_cast<ZKWallSetting>(w.Setting));
        if (flags != ZKCellWall::None)
            board.SetWall(w.X, w.Y, flags);
    }
    // Each pair is written into both cells: First becomes the Dest side and stores Second, while
    // Second becomes the Src side and stores First.
    for (const auto& p : setup.Portals)
    {
        board.GetCell(p.First)->SetPortal(ZKPortalRole::Dest, p.Second);
        board.GetCell(p.Second)->SetPortal(ZKPortalRole::Src, p.First);
    }
    for (const auto& s : setup.SpawnCells)
        board.SetSpawnColor(s.X, s.Y, s.Color);
    // Must come before the placed blocks, which take their plate's colour as they are created.
    for (const auto& p : setup.Plates)
        board.SetColorPlate(p.X, p.Y, p.Color);
    for (const auto& f : setup.Floors)
    {
        ZKBoardCell* cell = board.GetCell(f.X, f.Y);
        cell->Floor = f.Kind;
        // Ice with count 0 is stored as 1 and Ice with 3 stays 3, while a floor outside
        // IsCountedFloor keeps the count it was given.
        cell->SetRemainCount((f.Count <= 0 && IsCountedFloor(f.Kind)) ? 1 : f.Count);
    }
    for (const auto& a : setup.Animals)
        board.GetCell(a.X, a.Y)->AnimalSize = a.Size;

    for (const ZKBlockPlacementData& p : setup.Blocks)
    {
        ZKBlock* block = board.GetBlock(p.X, p.Y);
        // Colours numbered above FallBlockStart are marked as set by the stage. If a plate
        // recolours the block below, ChangeByColorPlate replaces this reason.
        if (ZKToInt(p.Color) > ZKToInt(ZKBlockColor::FallBlockStart))
            block->ChangeReason = ZKBlockChangeReason::InitSetting;
        ZKIngameUtil::ApplyCreateInfo(block, &p, &colors);
        // Colour None marks a free pooled block: a kept empty entry is a free
        // place on the board, never a hole in the grid.
        if (block->Color == ZKBlockColor::None)
            block->Color = ZKBlockColor::Empty;
        // Comes last in the loop because it looks at the colour the block has just been given.
        ApplyColorPlate(board, block);
    }

    // Puts the vehicle on the road's first cell and its goal on the last, replacing the colour and
    // type a placed block may have had there. That is why roads follow the block list. Blocks
    // between the ends are not changed; their cells only get the path flag.
    auto placeRoad = [&](const std::vector<ZKGridPoint>& road, ZKBlockType vehicle, int vehicleHp,
                         ZKBlockType goal, bool frog)
    {
        if (road.empty())
            return;
        ZKBlock* first = board.GetBlock(road.front());
        first->Color = ZKBlockColor::Gimmick;
        first->Type = vehicle;
        first->SetHp(vehicleHp);
        ZKBlock* last = board.GetBlock(road.back());
        last->Color = ZKBlockColor::Gimmick;
        last->Type = goal;
        last->SetHp(100);
        for (const ZKGridPoint& p : road)
        {
            // The conditional picks which of the two flags to set. Both end cells are marked too.
            ZKBoardCell* cell = board.GetCell(p);
            (frog ? cell->IsOnFrogPath : cell->IsOnCarPath) = true;
        }
    };
    for (const auto& road : setup.FrogRoads)
    {
        // A frog starts with 1 HP, a car below with 100; the goals get 100 in both cases.
        placeRoad(road, ZKBlockType::G_Frog, 1, ZKBlockType::G_FrogGoal, true);
        board.AddFrogRoad(road);
    }
    for (const auto& road : setup.CarRoads)
    {
        placeRoad(road, ZKBlockType::G_Car, 100, ZKBlockType::G_CarGoal, false);
        board.AddCarRoad(road);
    }

    // Usable follows from the block's colour, so this waits until blocks and roads are placed. A
    // pipe cell's block is made Unusable first, which makes its cell unusable by the same rule.
    for (int i = 0; i < board.GetCellCount(); ++i)
    {
        ZKBoardCell* cell = board.GetCellAt(i);
        ZKBlock* block = board.GetBlockAt(i);
        if (cell->IsPipe())
            block->Color = ZKBlockColor::Unusable;
        cell->Usable = block->Color == ZKBlockColor::Unusable ? ZKCellUsable::Unusable : ZKCellUsable::Usable;
    }

    std::vector<ZKGridPoint> shape;
    for (int i = 0; i < board.GetBlockCount(); ++i)
    {
        ZKBlock* head = board.GetBlockAt(i);
        // Skips blocks that already belong to a head and heads that already have parts. Without
        // the OwnerUid test, a part filled in earlier in this loop could be taken for a head of
        // its own.
        if (!ZKBlock::IsMultiCellType(head->Type) || head->OwnerUid != 0 || head->GetLinkedIdCount() > 0)
            continue;
        const ZKCellUsable usable = board.GetCellAt(i)->Usable;
        ShapeOf(head->Type, shape);
        for (const ZKGridPoint& o : shape)
        {
            if (o.x == 0 && o.y == 0)
                continue;
            // No bounds test is needed for listed blocks: Validate has checked each cell of their
            // shape.
            const ZKGridPoint p = head->Position + o;
            ZKBlock* part = board.GetBlock(p);
            ZKIngameUtil::CopyBlock(part, head);
            // Set after the copy, so that the link holds whatever the copy wrote. The link runs
            // both ways: the part names its head here, and the head lists the part's Uid below.
            part->OwnerUid = head->Uid;
            // The parts' cells take the head cell's state, which is why the usable pass must run
            // first.
            board.GetCell(p)->Usable = usable;
            head->AddLinkedId(part->Uid);
        }
    }

    for (size_t i = 0; i < setup.Curtains.size(); ++i)
    {
        const auto& k = setup.Curtains[i];
        auto curtain = std::make_unique<ZKCurtainMissionInfo>();
        // The index in the setup list becomes the curtain's number, so the order of the list
        // matters. Blackouts below are numbered the same way, separately from curtains.
        curtain->Set(static_cast<int>(i), k.X, k.Y, k.Width, k.Height);
        for (const auto& color : k.Colors)
            curtain->AddRequirement(color.Color, color.Count);
        board.AddCurtain(std::move(curtain));
    }
    for (size_t i = 0; i < setup.Blackouts.size(); ++i)
    {
        const auto& k = setup.Blackouts[i];
        auto blackout = std::make_unique<ZKBlackoutArea>();
        blackout->Set(static_cast<int>(i), k.IsOn, k.X, k.Y, k.Width, k.Height);
        board.AddBlackout(std::move(blackout));
    }
    return {};
}

// Adds one path per walk and applies them together once all are known. The points are not checked
// here, so the setup should have passed Validate and the board should already be laid out.
void ZKBoardBuilder::ApplyCellPaths(ZKBoardModel& board, const ZKBoardSetup& setup)
{
    std::vector<ZKCellPathItem> items;
    for (const auto& walk : setup.MovingwalkInfoList)
    {
        // One vector serves all walks; without this, a walk would also contain the cells of those
        // before it.
        items.clear();
        for (const auto& cell : walk)
        {
            items.emplace_back();
            items.back().Set(cell.MovingwalkType, cell.X, cell.Y);
        }
        board.AddCellPath(items);
    }
    board.ApplyCellPaths();
}

// Call this once the grid is complete, as the lists are rebuilt from what it holds at that moment.
void ZKBoardBuilder::Finish(ZKBoardModel& board)
{
    board.RebuildLists();
    board.ClampBottom();
}

// Runs the layout and Finish with nothing in between, and skips Finish if the layout fails. A
// caller that needs cell paths or other steps before the lists are built calls the two parts
// itself.
engine::Status ZKBoardBuilder::Build(ZKBoardModel& board, const ZKBoardSetup& setup,
                                     ZKIBlockColorSource& colors)
{
    ZK_TRY(BuildLayout(board, setup, colors));
    Finish(board);
    return {};
}
