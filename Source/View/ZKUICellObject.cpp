/*
 * Builds the views of the board's cells, corner covers and outline, and keeps the pictures drawn
 * on them. Each view comes from its own Create, which makes the scene object and any sprite the
 * later calls use, so Initialize and the setters rely on Create having run. The cell and cover
 * views pass their kinds as plain integers to a piece set, which makes a picture on its first show
 * and afterwards only hides and reuses it. Depth numbers keep the layers apart: the outline at 1,
 * cell pieces from 3 to 18, covers from 31.
 */
#include "ZKUICellObject.h"

#include "ZKRenderBlockStateParam.h"

#include "engine/World.h"

namespace
{
// Width and height of the floor, outline and piece sprites alike, so they all cover the same
// square.
constexpr float kCell = 78.0f;

void ResetLocal(engine::Object& o)
{
    engine::Transform& t = o.GetTransform();
    t.SetLocalPosition({});
    t.SetLocalRotation(engine::Quaternion::Identity());
    t.SetLocalScale({1, 1, 1});
}

// The local transform is overwritten after the parent changes, so a position set earlier is lost:
// attach first, place afterwards. A null parent detaches the object.
void Reparent(engine::Object& o, engine::Object* parent)
{
    o.GetTransform().SetParent(parent ? &parent->GetTransform() : nullptr, false);
    ResetLocal(o);
}

void SetLocal2D(engine::Object& o, engine::Vector2 p)
{
    o.GetTransform().SetLocalPosition({p.x, p.y, 0});
}

void SetActiveIfDiffers(engine::Object& o, bool on)
{
    if (o.IsActiveSelf() != on)
        o.SetActive(on);
}
} // namespace

void ZKUIBoardGridView::SetParent(engine::Object* parent)
{
    Reparent(GetObject(), parent);
}

void ZKUIBoardGridView::SetActive(bool on)
{
    SetActiveIfDiffers(GetObject(), on);
}

void ZKUIBoardGridView::SetLocalPosition(engine::Vector2 p)
{
    SetLocal2D(GetObject(), p);
}

// Finds a live piece of this kind or makes one, then resets its parent, transform, depth, size,
// colour and grey. The picture's name is left alone, so the caller chooses it. The result refers
// into the vector: a later Show that adds a kind may move it, so don't keep it.
ZKUICellPiece& ZKUICellPieceSet::Show(engine::Object& parent, int32_t kind, int depth)
{
    ZKUICellPiece* piece = Find(kind);
    if (!piece)
    {
        engine::Object* o = parent.GetWorld().CreateObject("Piece" + std::to_string(kind), &parent);
        ZKUICellPiece made;
        made.Kind = kind;
        made.Object = o;
        made.Sprite = o->AddComponent<engine::ui::Sprite>();
        made.Sprite->SetAtlas(std::string(kBoardPieceAtlas));
        made.Sprite->SetDimensions(kCell, kCell);
        m_pieces.push_back(made);
        // Taken after the push, because growing the vector can move its elements.
        piece = &m_pieces.back();
    }
    engine::Object* o = piece->Object.Get();
    // Every show starts from the piece's first look.
    o->GetTransform().SetParent(&parent.GetTransform(), false);
    ResetLocal(*o);
    // Without a high parent SetActiveHighDepth passes the piece by, so the caller sets it again
    // after each show that needs it.
    piece->HighParent.Reset();
    piece->Sprite->SetDepth(depth);
    piece->Sprite->SetDimensions(kCell, kCell);
    piece->Sprite->SetColor(engine::Color::White());
    piece->Sprite->SetGreyIntensity(0);
    SetActiveIfDiffers(*o, true);
    return *piece;
}

// A record whose object is gone counts as not found, which makes Show build a new piece for that
// kind.
ZKUICellPiece* ZKUICellPieceSet::Find(int32_t kind)
{
    for (ZKUICellPiece& p : m_pieces)
        if (p.Kind == kind && p.Object.Get())
            return &p;
    return nullptr;
}

void ZKUICellPieceSet::Hide(int32_t kind)
{
    if (ZKUICellPiece* p = Find(kind))
        SetActiveIfDiffers(*p->Object.Get(), false);
}

// Reads the piece's own active flag, so a piece can count as shown while its view is switched off.
// A record with a dead object doesn't end the search.
bool ZKUICellPieceSet::IsShown(int32_t kind) const
{
    for (const ZKUICellPiece& p : m_pieces)
        if (p.Kind == kind)
            if (const engine::Object* o = p.Object.Get())
                return o->IsActiveSelf();
    return false;
}

// Records and objects stay, so Count doesn't change and the next Show of a kind reuses its piece.
void ZKUICellPieceSet::HideAll()
{
    for (const ZKUICellPiece& p : m_pieces)
        if (engine::Object* o = p.Object.Get())
            SetActiveIfDiffers(*o, false);
}

// Pointers and references got from Find or Show are invalid after this.
void ZKUICellPieceSet::DestroyAll()
{
    for (const ZKUICellPiece& p : m_pieces)
        if (engine::Object* o = p.Object.Get())
            o->Destroy();
    m_pieces.clear();
}

void ZKUICellPieceSet::SetActiveHighDepth(bool on)
{
    // The high part is the whole piece: a second picture riding on it as a
    // child (a cell's other wall) goes out of sight with it.
    std::vector<engine::ui::Sprite*> sprites;
    for (const ZKUICellPiece& p : m_pieces)
        if (engine::Object* o = p.Object.Get(); o && p.HighParent.Get())
        {
            // One buffer serves the whole loop, so it is emptied before each piece.
            sprites.clear();
            o->GetComponentsInChildren<engine::ui::Sprite>(sprites, true);
            for (engine::ui::Sprite* s : sprites)
                s->SetEnabled(on);
        }
}

// Reaches each piece's own sprite, not sprites on its children. Show puts the grey back to 0, so
// grey a piece after showing it.
void ZKUICellPieceSet::SetGrey(bool on)
{
    for (const ZKUICellPiece& p : m_pieces)
        if (p.Object.Get() && p.Sprite)
            p.Sprite->SetGreyIntensity(on ? 1.0f : 0.0f);
}

ZKUICellObject* ZKUICellObject::Create(engine::World& world, engine::Object* parent)
{
    engine::Object* o = world.CreateObject("UICellObject", parent);
    auto* view = o->AddComponent<ZKUICellObject>();
    engine::Object* floor = world.CreateObject("Floor", o);
    view->m_floor = floor->AddComponent<engine::ui::Sprite>();
    view->m_floor->SetDimensions(kCell, kCell);
    // The pieces hang under an object of their own, beside the floor.
    view->m_pieceParent = world.CreateObject("CellTypeObjects", o);
    return view;
}

// Readies a view for reuse: floor picture on, gradient off, pieces hidden, cell state back to its
// defaults. Coord and the previous and next walk coordinates keep their values, as does the
// floor's colour.
bool ZKUICellObject::Initialize(std::string_view atlas, std::string_view sprite)
{
    m_floor->SetAtlas(std::string(atlas));
    m_floor->SetSpriteName(std::string(sprite));
    m_floor->SetEnabled(true);
    m_floor->SetApplyGradient(false);
    m_pieces.HideAll();
    IsShow = false;
    IsJam = false;
    CellHP = 0;
    CellType = ZKCellFloor::None;
    WallType = ZKCellWall::None;
    PortalType = ZKPortalRole::None;
    FulldownDirType = ZKBoardDirection::Top;
    SupplyImageType = ZKGeneratorItem::None;
    SupplyType = ZKCellGeneratorKind::None;
    MovingWalkType = ZKMovingWalkType::None;
    MovingWalkFarTypeEnd = ZKMovingWalkFarType::None;
    MovingWalkFarTypeStart = ZKMovingWalkFarType::None;
    return true;
}

// Reads NextMovingWalkCoord, so set that first. From (3,4) with next (2,4), 2 < 3 gives Right;
// with next (3,5), 5 > 4 gives Top. x is compared first and decides when both differ.
void ZKUICellObject::UpdateMovingWalkDirTypeStart(ZKGridPoint point)
{
    const ZKGridPoint next = NextMovingWalkCoord;
    MovingWalkFarTypeStart = next.x < point.x   ? ZKMovingWalkFarType::Right
                             : next.x > point.x ? ZKMovingWalkFarType::Left
                             : next.y < point.y ? ZKMovingWalkFarType::Bottom
                             : next.y > point.y ? ZKMovingWalkFarType::Top
                                                : ZKMovingWalkFarType::None;
}

ZKUICellPiece& ZKUICellObject::ShowCellTypeObjectType(ZKCellTypeObjectType kind)
{
    // Floor layers draw in the order of their kinds, over the floor sprite.
    return m_pieces.Show(*m_pieceParent, static_cast<int32_t>(kind), 2 + static_cast<int>(kind));
}

void ZKUICellObject::SetSpriteColor(engine::Color c)
{
    m_floor->SetColor(c);
}

void ZKUICellObject::SetGradientColor(engine::Color top, engine::Color bottom)
{
    m_floor->SetApplyGradient(true);
    m_floor->SetGradientTop(top);
    m_floor->SetGradientBottom(bottom);
}

ZKUICellObjectEx* ZKUICellObjectEx::Create(engine::World& world, engine::Object* parent)
{
    engine::Object* o = world.CreateObject("UICellObjectEx", parent);
    return o->AddComponent<ZKUICellObjectEx>();
}

// Jam gets depth 31 and Grass 38, above the highest cell piece, PowerOutlet at 2 + 16 = 18. The
// pieces sit directly under the view's own object.
ZKUICellPiece& ZKUICellObjectEx::ShowCellTypeObjectType(ZKCellTypeObjectExType kind)
{
    return m_pieces.Show(GetObject(), static_cast<int32_t>(kind), 30 + static_cast<int>(kind));
}

ZKUICellDecorateObject* ZKUICellDecorateObject::Create(engine::World& world, engine::Object* parent)
{
    engine::Object* o = world.CreateObject("UICellDecorateObject", parent);
    auto* view = o->AddComponent<ZKUICellDecorateObject>();
    view->m_sprite = o->AddComponent<engine::ui::Sprite>();
    view->m_sprite->SetDimensions(kCell, kCell);
    // Below the lowest cell piece, FrogRoad at 2 + 1 = 3.
    view->m_sprite->SetDepth(1);
    return view;
}

// Sets the picture and turns the gradient off; the colour and the sprite's enabled state carry
// over from earlier use.
bool ZKUICellDecorateObject::Initialize(std::string_view atlas, std::string_view sprite)
{
    SetInfo(atlas, sprite);
    ApplyGradient(false);
    return true;
}

void ZKUICellDecorateObject::ApplyGradient(bool on)
{
    m_sprite->SetApplyGradient(on);
}

void ZKUICellDecorateObject::SetGradientColorTop(engine::Color c)
{
    m_sprite->SetGradientTop(c);
}

void ZKUICellDecorateObject::SetGradientColorBottom(engine::Color c)
{
    m_sprite->SetGradientBottom(c);
}

void ZKUICellDecorateObject::SetInfo(std::string_view atlas, std::string_view sprite)
{
    m_sprite->SetAtlas(std::string(atlas));
    m_sprite->SetSpriteName(std::string(sprite));
}

// Switches the sprite component alone; the object's active state belongs to SetActive.
void ZKUICellDecorateObject::SetActiveSprite(bool on)
{
    m_sprite->SetEnabled(on);
}

void ZKUICellDecorateObject::SetColor(engine::Color c)
{
    m_sprite->SetColor(c);
}
