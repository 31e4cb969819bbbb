#pragma once

#include "ZKBoardTypes.h"
#include "ZKGridPoint.h"

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Sprite.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The render bridge's names for the sides past a moving walk's ends.
enum class ZKMovingWalkFarType : int32_t;

// What a cell view shows on its cell, at most one object of each kind.
enum class ZKCellTypeObjectType : int32_t
{
    None = 0,
    FrogRoad = 1,
    Pipe = 2,
    River = 3,
    Animal = 4,
    Wall = 5,
    GenSprite = 6,
    PortalSrc = 7,
    PortalDest = 8,
    MovingWalkFill = 9,
    Indicator = 10,
    Carpet = 11,
    CarRoad = 12,
    Ice = 13,
    Fan = 14,
    ColorPlate = 15,
    PowerOutlet = 16,
};

// What a cover view draws across the corner between four cells.
enum class ZKCellTypeObjectExType : int32_t
{
    None = 0,
    Jam = 1,
    Brick = 2,
    LinkBrick = 3,
    Chocolate = 4,
    TutorialLocker = 5,
    Oil = 6,
    Cement = 7,
    Grass = 8,
};

// The atlas of the board's floor pieces.
inline constexpr std::string_view kBoardPieceAtlas = "Atlas/IngameAtlas";

// One picture a cell or cover view shows: a scene object with a sprite,
// made on first show and kept (hidden) until the view is cleared.
struct ZKUICellPiece
{
    int32_t Kind = 0;
    engine::Handle<engine::Object> Object;
    engine::ui::Sprite* Sprite = nullptr;
    // Where the high part draws while shown (over the blocks); none keeps it
    // under its view.
    engine::Handle<engine::Object> HighParent;
};

// The pieces of one view: show, hide and look up by kind.
class ZKUICellPieceSet
{
public:
    // Shows the kind (made on first use under parent) and resets its look.
    ZKUICellPiece& Show(engine::Object& parent, int32_t kind, int depth);
    void Hide(int32_t kind);
    bool IsShown(int32_t kind) const;
    ZKUICellPiece* Find(int32_t kind);
    // Every piece back under its view and hidden.
    void HideAll();
    // Every piece destroyed.
    void DestroyAll();
    int Count() const { return static_cast<int>(m_pieces.size()); }
    void SetActiveHighDepth(bool on);
    void SetGrey(bool on);

private:
    std::vector<ZKUICellPiece> m_pieces;
};

// What the three views of the board's grids share: placing under a parent
// with a fresh local transform, switching only when the state differs, and
// the point they sit at.
class ZKUIBoardGridView : public engine::Component
{
public:
    void SetParent(engine::Object* parent);
    void SetActive(bool on);
    void SetLocalPosition(engine::Vector2 p);
};

// The view of one board cell: the floor sprite, a copy of what the views
// need of the model cell, and the cell-type pieces drawn on it.
class ZKUICellObject final : public ZKUIBoardGridView
{
public:
    // A view with its floor sprite, under parent.
    static ZKUICellObject* Create(engine::World& world, engine::Object* parent);

    bool Initialize(std::string_view atlas, std::string_view sprite);
    void Clear() { m_pieces.HideAll(); }
    ZKUICellPiece& ShowCellTypeObjectType(ZKCellTypeObjectType kind);
    void HideCellTypeObjectType(ZKCellTypeObjectType kind) { m_pieces.Hide(static_cast<int32_t>(kind)); }
    bool IsShowCellTypeObjectType(ZKCellTypeObjectType kind) const
    {
        return m_pieces.IsShown(static_cast<int32_t>(kind));
    }
    ZKUICellPiece* GetCellTypeObject(ZKCellTypeObjectType kind)
    {
        return m_pieces.Find(static_cast<int32_t>(kind));
    }
    int GetCellTypeObjectCount() const { return m_pieces.Count(); }
    void SetActiveHighDepth(bool on) { m_pieces.SetActiveHighDepth(on); }

    engine::ui::Sprite* GetFloorSprite() const { return m_floor; }
    void SetSpriteColor(engine::Color c);
    // The floor shaded from top to bottom over its checkerboard colour (the
    // board's fade along its window); every Initialize turns it off.
    void SetGradientColor(engine::Color top, engine::Color bottom);

    // The floor layer as the play changes it; the pieces are redrawn by the
    // board view's refresh.
    void SetCellInfo(ZKCellFloor type, int hp)
    {
        CellType = type;
        CellHP = hp;
    }
    void DecCellHP() { --CellHP; }
    // The side a block comes in from before the walk's first cell: the one
    // away from the next cell of the walk; none when point is that cell.
    void UpdateMovingWalkDirTypeStart(ZKGridPoint point);

    bool IsShow = false;
    bool IsJam = false;
    int CellHP = 0;
    ZKCellFloor CellType = ZKCellFloor::None;
    ZKCellWall WallType = ZKCellWall::None;
    ZKPortalRole PortalType = ZKPortalRole::None;
    ZKBoardDirection FulldownDirType = ZKBoardDirection::Top;
    // What a supply cell brings in, shown on its edge; cleared by a hide of
    // every supply image, so later fades skip the cell.
    ZKGeneratorItem SupplyImageType = ZKGeneratorItem::None;
    ZKCellGeneratorKind SupplyType = ZKCellGeneratorKind::None;
    ZKGridPoint Coord;
    // The moving walk through the cell. At the first cell of an open walk a
    // block wrapping round leaves past the last cell (End) and comes in
    // before the first (Start); both are model sides, none elsewhere.
    ZKMovingWalkType MovingWalkType = ZKMovingWalkType::None;
    ZKMovingWalkFarType MovingWalkFarTypeEnd{};
    ZKMovingWalkFarType MovingWalkFarTypeStart{};
    ZKGridPoint PrevMovingWalkCoord;
    ZKGridPoint NextMovingWalkCoord;

private:
    engine::ui::Sprite* m_floor = nullptr;
    engine::Object* m_pieceParent = nullptr;
    ZKUICellPieceSet m_pieces;
};

// The view of one corner point: the covers drawn across the four cells
// around it.
class ZKUICellObjectEx final : public ZKUIBoardGridView
{
public:
    static ZKUICellObjectEx* Create(engine::World& world, engine::Object* parent);

    bool Initialize()
    {
        m_pieces.HideAll();
        return true;
    }
    void Clear() { m_pieces.HideAll(); }

    ZKUICellPiece& ShowCellTypeObjectType(ZKCellTypeObjectExType kind);
    void HideCellTypeObjectType(ZKCellTypeObjectExType kind) { m_pieces.Hide(static_cast<int32_t>(kind)); }
    bool IsShowCellTypeObjectType(ZKCellTypeObjectExType kind) const
    {
        return m_pieces.IsShown(static_cast<int32_t>(kind));
    }
    ZKUICellPiece* GetCellTypeObject(ZKCellTypeObjectExType kind)
    {
        return m_pieces.Find(static_cast<int32_t>(kind));
    }
    void SetActiveHighDepth(bool on) { m_pieces.SetActiveHighDepth(on); }
    void SetGrayScale(bool on) { m_pieces.SetGrey(on); }

private:
    ZKUICellPieceSet m_pieces;
};

// The board's outline piece at one corner point.
class ZKUICellDecorateObject final : public ZKUIBoardGridView
{
public:
    static ZKUICellDecorateObject* Create(engine::World& world, engine::Object* parent);

    bool Initialize(std::string_view atlas, std::string_view sprite);
    void SetInfo(std::string_view atlas, std::string_view sprite);
    void Clear() {}
    void SetActiveSprite(bool on);
    void SetColor(engine::Color c);
    // The outline takes no fade of its own: Initialize turns it off.
    void ApplyGradient(bool on);
    void SetGradientColorTop(engine::Color c);
    void SetGradientColorBottom(engine::Color c);
    engine::ui::Sprite* GetSprite() const { return m_sprite; }

private:
    engine::ui::Sprite* m_sprite = nullptr;
};
