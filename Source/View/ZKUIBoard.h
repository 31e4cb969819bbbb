#pragma once

#include "ZKBoardCoordinateMapper.h"
#include "ZKStageEnums.h"
#include "ZKRenderPorts.h"
#include "ZKUIBoardKinds.h"
#include "ZKUICellObject.h"

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

class ZKBoardModel;
class ZKGamePropertyData;
struct ZKIngameInfoData;

// The board's corner masks, over the four cells around a corner point:
// LT (x-1, y-1) 1, RT (x, y-1) 2, LB (x-1, y) 4, RB (x, y) 8.
ZKCornerMask MirrorCornerMask(ZKCornerMask mask);
// A corner piece's name ("Brick_LT") as the turned board shows it
// ("Brick_RB"); a name without a corner suffix is kept.
std::string MirrorCornerSpriteName(std::string_view name);
// A road picture ("C_Railroad_TL") as the top PvP player sees it ("_BR").
std::string MirrorRoadSpriteName(std::string_view name);
// The fall arrow of a cell: the out-bit of its own fall direction with the
// in-bit of the direction of the cell its blocks fall into.
ZKBoardEdgeFlags GetFulldownArrowType(ZKBoardDirection own, const ZKBoardDirection* link);
// The arrow's picture and its turn in degrees, counter-clockwise; false for a
// value that is no arrow (straight, unturned).
struct ZKFulldownArrowShape
{
    bool Curve = false;
    float Degrees = 0;
    bool Flip = false;
};
bool GetFulldownArrowShape(int32_t arrowType, ZKFulldownArrowShape& out);
// Whether a play's missions count ducks: only then do the ends of the fall
// paths show the river the ducks leave by.
bool IsDuckPlay(const ZKIngameInfoData* info);
// The turn of a piece that points along a fall direction (river, fan, portal).
float GetFulldownDirectionDegrees(ZKBoardDirection direction);

// Where an overlay over a rectangle of cells (top-left cell x, y; width and
// height in cells) is drawn, in board-local units: its centre and size.
struct ZKOverlayPlacement
{
    engine::Vector2 Centre;
    engine::Vector2 Size;
};
// A curtain hangs from the top edge (as the player sees it) of its rows,
// centred over its columns; its cloth leaves the outer columns to its border
// art, but a one-column curtain's cloth is one cell wide.
ZKOverlayPlacement GetCurtainPlacement(const ZKBoardCoordinateMapper& mapper, int x, int y, int width,
                                       int height);
// A blackout covers its rectangle exactly.
ZKOverlayPlacement GetBlackoutPlacement(const ZKBoardCoordinateMapper& mapper, int x, int y, int width,
                                        int height);

// The static part of a play's board on screen: cell floors and the pieces
// on them, the covers across the corners, the outline, and the layers the
// block views hang under. It reads the board model when a play starts and is
// refreshed by the render bridge through ZKIBoardViewPort. Views are pooled:
// a rebuild at any size returns every view first and reuses it.
class ZKUIBoard final : public engine::Component, public ZKIBoardViewPort
{
public:
    // The board's tree (static offset, rotation, scroll offset, then the
    // floor, block and high panels with their parents) under parent.
    static ZKUIBoard* Create(engine::World& world, engine::Object* parent);

    static constexpr int kUICellSize = 78;
    // The screen's width, and what the outline adds to the cells' on both
    // sides together, with a little air.
    static constexpr float kScreenWidth = 720.0f;
    static constexpr float kOutlineMargin = 96.0f;
    // The scale a board of this many columns is drawn at (1 when it fits).
    static float FitScale(int width);

    // Property and info may be none: the board then uses its own colours and
    // a normal difficulty.
    bool Initialize(ZKBoardCoordinateMapper* mapper, const ZKBoardModel* model, bool isPvp,
                    const ZKGamePropertyData* properties = nullptr, const ZKIngameInfoData* info = nullptr);
    // The stage's difficulty colours the board's outline; set before the build.
    void SetStageType(ZKStageType type) { m_stageType = type; }
    void SetBoardInfo();
    // The same build spread over frames, one step a frame.
    engine::Routine SetBoardInfoRoutine();
    void Clear();
    void Release();

    // Lookups: none outside the grids.
    ZKUICellObject* GetCellObject(int x, int y) const;
    ZKUICellObjectEx* GetCellObjectEx(int x, int y) const;
    ZKUICellDecorateObject* GetCellDecoObject(int x, int y) const;
    // The same for a caller that remembered the build it was made for: after
    // a rebuild it finds nothing.
    ZKUICellObject* GetCellObjectOfBuild(uint32_t build, int x, int y) const
    {
        return build == m_build ? GetCellObject(x, y) : nullptr;
    }
    uint32_t GetBuildId() const { return m_build; }

    int SizeX() const { return m_sizeX; }
    int SizeY() const { return m_sizeY; }
    int CellExSizeX() const { return m_cellExSizeX; }
    int CellExSizeY() const { return m_cellExSizeY; }
    int UICellSizeX() const { return kUICellSize; }
    int UICellSizeY() const { return kUICellSize; }
    // Views ever made, per grid: a rebuild makes none while the pools last.
    int GetCreatedCellObjects() const { return m_createdCells; }
    int GetCreatedCellObjectExs() const { return m_createdCovers; }
    int GetCreatedCellDecoObjects() const { return m_createdDecos; }

    // Masks of the quadrants that lack the trait around corner point (x, y).
    ZKCornerMask GetCellDecoNotExistType(int x, int y, bool inWindowOnly) const;
    ZKCornerMask GetCellNotExistTypeJam(int x, int y, bool inWindowOnly) const;
    ZKCornerMask GetCellNotExistTypeByCellType(int x, int y, bool inWindowOnly, ZKCellFloor type) const;
    ZKCarpetEnds GetCarpetConnectTypeByCellType(int x, int y, ZKCellFloor type) const;

    void UpdateCellActive(int top, int bottom);
    void UpdateCellColorAll();
    void UpdateIceType(int x, int y);
    void UpdateCarpetType(int x, int y);
    void UpdateCellCarpetSprite(int x, int y);
    void UpdateCellJamSprite(int x0, int x1, int y0, int y1, bool inWindowOnly);
    void UpdateCellOilSprite(int x0, int x1, int y0, int y1, bool inWindowOnly);
    void UpdateCellGrassSprite(int x0, int x1, int y0, int y1, bool inWindowOnly);
    void UpdateCellCoverSpriteAll(bool inWindowOnly);

    void SetSortingOrder(int order);
    void SetBlockPenelDepth(int depth);

    // The overlays of the model's curtains and blackouts, in the model's order;
    // none past the last one shown.
    engine::ui::Sprite* GetCurtainOverlay(int index) const;
    engine::ui::Sprite* GetBlackoutOverlay(int index) const;
    // Where the shown curtain of that id has its counter icon, in the cells'
    // space (the middle of its cloth); false when no curtain shown has it.
    bool GetCurtainMissionIconPosition(int id, engine::Vector2& at) const;

    // The PvP rotate skill's half turn of the whole board.
    void ResetRotationBoardTransform();
    void PlayRotationBoardDirect();
    float GetBoardRotationTweenFactor() const;
    float GetBoardRotationRotateZ() const;
    float GetBoardRotationDuration() const;

    // The tutorial's focus locker over the board; every build hides it.
    engine::Object* GetTutorialFocusBlockLockerGroup() const { return m_tutorialLocker; }

    engine::Object* GetBlockParent() const { return m_blockParent; }
    engine::Object* GetHighBlockParent() const { return m_highBlockParent; }
    engine::Object* GetCellGrid() const { return m_cellGrid; }
    engine::ui::Panel* GetFloorPanel() const { return m_floorPanel; }
    engine::ui::Panel* GetBlockPanel() const { return m_blockPanel; }
    engine::ui::Panel* GetHighPanel() const { return m_highPanel; }
    ZKBoardCoordinateMapper* GetMapper() const { return m_mapper; }

    // ZKIBoardViewPort
    int GetCellColumns() const override { return m_sizeX; }
    int GetCellRows() const override { return m_sizeY; }
    void PlayFulldownArrowDirect() override;
    void PlayPortalEffect(ZKGridPoint, int) override {}
    void PlayGenSwitchDirect(ZKGridPoint, ZKBlockColor, ZKBlockType) override {}
    bool HasCoverHolder(int x, int y) const override { return GetCellObjectEx(x, y) != nullptr; }
    void ShowCover(int x, int y, ZKCoverLayer layer, std::string_view sprite, bool highDepth) override;
    void HideCover(int x, int y, ZKCoverLayer layer) override;

private:
    using Step = void (ZKUIBoard::*)();
    static const std::vector<Step>& BuildSteps();

    void ResetTransforms();
    void InitMultiRoundBoardOffset();
    void InitCell();
    void InitCellEx();
    void InitCellDeco();
    void InitCellShow();
    void InitCellInfo();
    void InitAnimal();
    void InitRoads();
    void InitPipe();
    void InitMovingWalk();
    void InitColorPlate();
    void InitCarpet();
    void InitIce();
    void InitPowerOutlet();
    void InitRiver();
    // The side a fall path's blocks come from as the player sees it: T, B, L or R.
    char SeenSourceSide(ZKBoardDirection from) const;
    void InitWall();
    void InitPortal();
    void InitFulldownIndicator();
    void InitCurtain();
    void InitBlackout();
    engine::ui::Sprite* OverlayAt(std::vector<engine::ui::Sprite*>& list, size_t index, const char* name);
    void UpdateCellDecoSprite();
    void UpdateCoverSprites();
    void UpdateCellActiveWindow();
    void HideTutorialLocker();

    template <class View, class Init>
    void RefillGrid(std::vector<View*>& list, std::deque<View*>& pool, int width, int height,
                    engine::Object* parent, int& created, const Init& init);
    void UpdateCornerCover(int x0, int x1, int y0, int y1, bool inWindowOnly, ZKCellTypeObjectExType kind,
                           ZKCellFloor floor);
    bool QuadrantMissing(int cx, int cy, bool inWindowOnly) const;
    ZKCornerMask CornerMask(int x, int y, bool inWindowOnly, const auto& lacks) const;
    // The turn that a board seen from the other side adds to every piece.
    bool IsMirrored() const { return m_mapper && m_mapper->IsMirrored(); }
    engine::Quaternion PieceTurn(float degrees) const;
    engine::Vector3 PieceOffset(engine::Vector3 offset) const;
    void MoveToHigh(ZKUICellPiece& piece, engine::Object* highParent);

    ZKBoardCoordinateMapper* m_mapper = nullptr;
    const ZKBoardModel* m_model = nullptr;
    const ZKGamePropertyData* m_properties = nullptr;
    const ZKIngameInfoData* m_info = nullptr;
    ZKStageType m_stageType = ZKStageType::Normal;
    bool m_isPvp = false;

    std::vector<ZKUICellObject*> m_cells;
    std::deque<ZKUICellObject*> m_cellPool;
    std::vector<ZKUICellObjectEx*> m_covers;
    std::deque<ZKUICellObjectEx*> m_coverPool;
    std::vector<ZKUICellDecorateObject*> m_decos;
    std::deque<ZKUICellDecorateObject*> m_decoPool;
    int m_sizeX = 0;
    int m_sizeY = 0;
    int m_cellExSizeX = 0;
    int m_cellExSizeY = 0;
    uint32_t m_build = 0;
    int m_createdCells = 0;
    int m_createdCovers = 0;
    int m_createdDecos = 0;

    engine::Object* m_staticOffset = nullptr;
    engine::Object* m_rotation = nullptr;
    engine::Object* m_multiRoundOffset = nullptr;
    engine::Object* m_cellGrid = nullptr;
    engine::Object* m_cellDecoGrid = nullptr;
    engine::Object* m_cellExParent = nullptr;
    engine::Object* m_blockParent = nullptr;
    engine::Object* m_highBlockParent = nullptr;
    engine::Object* m_highCellParent = nullptr;
    engine::Object* m_highCellParent2 = nullptr;
    engine::Object* m_blockParentCell = nullptr;
    engine::Object* m_tutorialLocker = nullptr;
    engine::ui::Panel* m_floorPanel = nullptr;
    engine::ui::Panel* m_blockPanel = nullptr;
    engine::ui::Panel* m_highPanel = nullptr;
    engine::ui::Panel* m_curtainPanel = nullptr;
    engine::Object* m_curtainParent = nullptr;
    std::vector<engine::ui::Sprite*> m_curtains;
    std::vector<engine::ui::Sprite*> m_blackouts;
    int m_curtainsShown = 0;
    int m_blackoutsShown = 0;
    engine::ui::TweenRotation* m_rotationTween = nullptr;
    float m_staticOffsetY = -100.0f;
};
