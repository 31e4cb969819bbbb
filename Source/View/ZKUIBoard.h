#pragma once

#include "ZKBoardCoordinateMapper.h"
#include "ZKStageEnums.h"
#include "ZKRenderPorts.h"
#include "ZKUIBoardKinds.h"
#include "ZKUICellObject.h"
#include "ZKUIRoadPiece.h"

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

class ZKBoardModel;
class ZKCurve;
class ZKRoadInfo;
class ZKGamePropertyData;
class ZKUIIngameBlackoutInfo;
class ZKUIClipAnimator;
class ZKUIIngameCurtainInfo;
class ZKUIFulldownArrow;
class ZKIngameInfoData;

// The whole board's clips.
enum class ZKBoardAnimationKind : int32_t
{
    Scale = 0,
    EarthQuake = 1,
};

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
    static constexpr float kScreenHeight = 1280.0f;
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
    // A board taller than its window cuts the floor, block and high panels
    // at the window's rows (the floor half a cell past them, for the
    // outline), fixed on the screen while the board scrolls.
    bool IsWindowClipped() const;
    void UpdateWindowClip(bool force = false);
    // Whether the outline of a tall board runs along its window (standing on
    // it) or around the board's cells (while it scrolls).
    bool IsOutlineAlongWindow() const { return m_outlineAlongWindow; }
    void LateUpdate() override;
    void UpdateCellColorAll();
    // The floors' fade along the window: each row's top and bottom edges take
    // the tuning's gradient colours at their place between rows top and
    // bottom (fractions while a scroll runs); rows above take the top
    // colour, rows below the bottom one. Every column is recoloured.
    void UpdateCellGradiantColor(float left, float right, float top, float bottom);
    // The fade where the scroll stands now: every frame of a scroll.
    void MovingCellGradientColor();
    void UpdateIceType(int x, int y);
    void UpdateCarpetType(int x, int y);
    void UpdateCellCarpetSprite(int x, int y);
    void UpdateCellJamSprite(int x0, int x1, int y0, int y1, bool inWindowOnly);
    void UpdateCellOilSprite(int x0, int x1, int y0, int y1, bool inWindowOnly);
    void UpdateCellGrassSprite(int x0, int x1, int y0, int y1, bool inWindowOnly);
    void UpdateCellCoverSpriteAll(bool inWindowOnly);
    // The walls left on a cell, drawn again; none hides its wall piece.
    void SetCellWallInfo(int x, int y, ZKCellWall walls);
    // The grass pieces that spread around the centre cell would show at
    // corner points x0 <= x < x1, y0 <= y < y1, row by row: only the grass
    // of the 3 x 3 cells around it counts; an empty name where no piece
    // shows or no corner is.
    std::vector<std::string> GetCellGrassSpriteNameList(ZKGridPoint centre, int x0, int x1, int y0,
                                                        int y1) const;
    ZKCornerMask GetCellGrassNotExistTypeByCellType(ZKGridPoint centre, int x, int y) const;

    void SetSortingOrder(int order);
    void SetBlockPenelDepth(int depth);
    // What a tutorial focus adds to the high panel's depth, so the pieces
    // over the blocks stay over what the focus raises with them; it takes
    // effect at the next SetBlockPenelDepth and is 0 after Initialize.
    bool IsAddHighBlockPanel() const { return m_addHighBlockPanelDepth != 0; }
    int GetAddHighBlockPanelDepth() const { return m_addHighBlockPanelDepth; }
    void SetAddHighBlockPanelDepth(int depth) { m_addHighBlockPanelDepth = depth; }
    void ResetAddHighBlockPanelDepth() { m_addHighBlockPanelDepth = 0; }

    // The overlays of the model's curtains and blackouts, in the model's order;
    // none past the last one shown.
    ZKUIIngameCurtainInfo* GetCurtainOverlay(int index) const;
    ZKUIIngameBlackoutInfo* GetBlackoutOverlay(int index) const;
    // The overlay showing the area with the id; none once it is hidden.
    ZKUIIngameCurtainInfo* FindCurtain(int id) const;
    ZKUIIngameBlackoutInfo* FindBlackout(int id) const;
    // A block of the curtain's colour counted under it: the counter counts
    // one and the cloth shakes.
    void IncCurtainMissionIconCount(int id);
    // The curtain done: the cloth slides up over the seconds.
    void PlayCurtainHide(int id, float seconds);
    void HideCurtain(int id);
    // A blackout's turn on or off: dark, or the cells showing through.
    void UpdateBlackoutActive(int id, bool on);
    // Where the shown curtain of that id has its counter icon's goal point,
    // in the cells' space, as the cloth stands now; false when no curtain
    // shown has it.
    bool GetCurtainMissionIconPosition(int id, engine::Vector2& at) const;
    // The colour the curtain's first counter waits for; None without one.
    ZKBlockColor GetCurtainMissionIconColor(int id) const;

    // The whole board's clip of that kind ("Scale", "EarthQuake"; the empty
    // name, which plays nothing, for any other value).
    static std::string_view GetBoardAnimationName(ZKBoardAnimationKind kind);
    void PlayBoardAnimation(ZKBoardAnimationKind kind);
    ZKUIClipAnimator* GetBoardAnimation() const { return m_boardAnimation; }
    static constexpr float kBoardScaleClipSeconds = 0.3f;
    static constexpr float kBoardEarthQuakeClipSeconds = 0.5f;
    // The supply cells' kind pictures: this board draws none to switch.
    void SetActiveSupplyTypeAll(bool /*on*/) {}

    // The PvP rotate skill's half turn of the whole board.
    void ResetRotationBoardTransform();
    void PlayRotationBoardDirect();
    float GetBoardRotationTweenFactor() const;
    float GetBoardRotationRotateZ() const;
    float GetBoardRotationDuration() const;
    // The angle the floor pieces that must keep their screen turn (pipes,
    // power outlets) take against the board's turn; 0 sets them back.
    void SetCellRotateZ(float degrees);

    // Supply images: what a supply cell brings in, drawn on the edge its
    // blocks come through. They fade in (0 to 1) or out (1 to 0) over the
    // duration; a hide of them all clears each cell's supply image for good.
    bool IsInitialExistSupplyImage() const { return m_initialExistSupplyImage; }
    bool IsExistSupplyImageType() const;
    void ShowSupplyImageAll(float duration);
    void HideSupplyImageAll(float duration);
    // Those outside rows top..bottom (bottom excluded) fade in, the others
    // fade out where they are not already gone; hideAll fades every one out.
    void ShowAndHideSupplyImageAll(int top, int bottom, float duration, bool hideAll);
    // The cell's supply image; none where none is shown.
    engine::ui::Sprite* GetSupplyImage(int x, int y) const;

    // The scroll of a board taller than its window: the offset that shows
    // the model's window, and the scroll there from where the board stands
    // (it answers the scroll's seconds).
    engine::Vector3 GetMultiRoundStartOffset() const;
    float PlayMultiRoundBoardDirect(engine::Vector3 target, const ZKCurve& curve, float duration);
    float PlayMultiRoundBoardDirect(const ZKCurve& curve, float duration);
    // Before the opening scroll from the board's far end: the board stands
    // rows down and its supply images are out of sight.
    void SettingForMultiRoundMoveToStart(float rows);
    engine::Vector3 GetMultiRoundOffset() const;
    // The first row the scroll shows now, in rows (fractions while it runs).
    float GetMultiRoundOffsetRows() const;

    // The area line bar over the rows that cannot be swapped, counted from
    // the board's bottom edge.
    void SetActiveAreaLineBar(bool active);
    bool IsActiveAreaLineBar() const;
    // Where the bar stands out of sight below the screen.
    float GetAreaLineBarHidePosY() const;
    void ResetAreaLineBarPosition();
    void InitAreaLineBarHeight(int rows);
    void DecAndPlayCantSwapbleHeight(int rows, float duration, float delay, bool addHide);
    void IncAndPlayCantSwapbleHeight(int rows, float duration, float delay);
    // The rows between the bar's hidden place and the board's bottom edge.
    int GetHideLocalPosYToLineCountY() const;
    int CantSwapHeight() const { return m_cantSwapHeight; }
    engine::Object* GetAreaLineBarTransform() const { return m_areaLineBar; }
    // The rows the model blocks now; 0 without a model.
    int GetModelBlockedRows() const;

    // Roads: the frog's (train) or the car's road piece of a cell; none
    // where the cell shows no such road.
    ZKUIRoadPiece* GetRoadPiece(bool frog, int x, int y) const;
    // A road cell lit, or back to its plain rail.
    void SetRailOn(bool frog, ZKGridPoint cell, bool on);
    // A lit cell's rail redrawn from its lit neighbours.
    void RefreshRail(bool frog, ZKGridPoint cell);
    ZKGridPoint GetRoadNextCell(bool frog, ZKGridPoint cell) const;
    // A cell the vehicle left behind shows its floor again, its rail drawn
    // as a first piece pointing toward side.
    void ShowRoadFloor(bool frog, ZKGridPoint cell, ZKRoadDirection side);
    // The cell's rails go off and its floor plays the clip; answers the
    // clip's seconds, below 0 where the cell has no road.
    float PlayRoadFloor(bool frog, ZKGridPoint cell, ZKFloorAnimType kind);
    void HideRoadObject(bool frog, ZKGridPoint cell);

    // The tutorial's focus locker over the board; every build hides it.
    engine::Object* GetTutorialFocusBlockLockerGroup() const { return m_tutorialLocker; }
    // A tutorial's focus on some cells: every corner point not wholly among
    // the focus cells gets a locker piece leaving its focus quadrants open,
    // and the four edge pieces dim what lies around the board. The panel
    // shows at once; its alpha can then fade in or out over a duration.
    void ShowTutorialFocusLockerAll(const std::vector<ZKGridPoint>& points);
    void HideTutorialFocusLockerAll();
    void PlayTutorialPanelAlpha(bool show, float duration);
    // The quadrants around corner point (x, y) whose cell is shown and in
    // the focus list (LT 1, RT 2, LB 4, RB 8), as the player sees them.
    ZKCornerMask GetTutorialFocusBlockNotExistType(const std::vector<ZKGridPoint>& points, int x, int y) const;
    engine::ui::Panel* GetTutorialPanel() const { return m_tutorialPanel; }
    engine::Object* GetFocusBlockParent() const { return m_focusBlockParent; }
    // Left, top, right, bottom.
    engine::ui::Sprite* GetTutorialFocusEdge(int side) const { return m_focusEdges.at(side); }

    engine::Object* GetBlockParent() const { return m_blockParent; }
    engine::Object* GetHighBlockParent() const { return m_highBlockParent; }
    engine::Object* GetCellGrid() const { return m_cellGrid; }
    // Where the play's effects hang: in the cells' space, drawn over the
    // whole board (block panel depth + 62).
    engine::Object* GetEffectParent() const { return m_effectParent; }
    engine::ui::Panel* GetEffectPanel() const { return m_effectPanel; }
    engine::ui::Panel* GetFloorPanel() const { return m_floorPanel; }
    engine::ui::Panel* GetBlockPanel() const { return m_blockPanel; }
    engine::ui::Panel* GetHighPanel() const { return m_highPanel; }
    ZKBoardCoordinateMapper* GetMapper() const { return m_mapper; }

    // ZKIBoardViewPort
    int GetCellColumns() const override { return m_sizeX; }
    int GetCellRows() const override { return m_sizeY; }
    // The fall arrows' wave: each arrow fades in after its place in its
    // supply's chain.
    void PlayFulldownArrowDirect() override;
    // The cell's fall arrow; none where the cell shows none.
    ZKUIFulldownArrow* GetFulldownArrow(int x, int y) const;
    // The picture of a fall arrow through a cell whose blocks come from own
    // and fall into a cell whose blocks come from link (none: straight on).
    std::string SeenFulldownArrowName(ZKBoardDirection own, const ZKBoardDirection* link) const;
    // A block going through a portal: the portal's picture of that kind
    // (the entry 7, the exit 8) swells and settles back; nothing where the
    // cell shows no such portal.
    void PlayPortalEffect(ZKGridPoint cell, int kind) override;
    static constexpr float kPortalEffectSeconds = 0.3f;
    static constexpr float kPortalEffectScale = 1.35f;
    // A block of what the cell's supply brings in came out of it: the
    // supply image spins once round; nothing for another block.
    void PlayGenSwitchDirect(ZKGridPoint cell, ZKBlockColor color, ZKBlockType type) override;
    static constexpr float kSupplySwitchSeconds = 0.3f;
    // A carpet rolled onto the cell: a roll object of the cell's carpet
    // unrolls it from the edge it comes from (the right one when leftward)
    // and ends there or rolls on into the carpet past the far edge; then the
    // carpet rests as UpdateCarpetType draws it. A roll still lying on the
    // cell stays; the next stacks over it.
    void UpdateCarpetTypeWithAnimation(int x, int y, bool leftward);
    static constexpr float kCarpetRollSeconds = ZKCellCarpetAnimObject::kRollSeconds;
    static constexpr int kCarpetRollDepthStep = 5;
    static constexpr int kCarpetRollRowDepth = 30;
    // Roll objects ever made: a cell reuses its rolls once they are hidden.
    int GetCreatedCarpetRolls() const { return m_createdCarpetRolls; }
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
    void UpdateWallType(ZKUICellObject& view);
    void InitPortal();
    void InitSupplyImage();
    void PlayGenGroupTween(ZKUICellObject& view, float from, float to, float duration);
    void InitAreaLineBar();
    void PlayAreaLineBarTween(bool isDec, float duration, float delay, bool addHide);
    const ZKRoadInfo* RoadThrough(bool frog, ZKGridPoint cell) const;
    void InitFulldownIndicator();
    void InitCurtain();
    void InitBlackout();
    void UpdateCellDecoSprite();
    void UpdateCoverSprites();
    void UpdateCellActiveWindow();
    void FollowWindowWithOutline(bool alongWindow);
    void ResetCarpetRolls(ZKUICellPiece& carpet);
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
    int m_createdCarpetRolls = 0;

    engine::Object* m_staticOffset = nullptr;
    ZKUIClipAnimator* m_boardAnimation = nullptr;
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
    engine::ui::Panel* m_tutorialPanel = nullptr;
    engine::ui::TweenAlpha* m_tutorialPanelAlpha = nullptr;
    engine::Object* m_focusBlockParent = nullptr;
    std::array<engine::ui::Sprite*, 4> m_focusEdges{};
    engine::ui::Panel* m_floorPanel = nullptr;
    engine::ui::Panel* m_blockPanel = nullptr;
    engine::ui::Panel* m_highPanel = nullptr;
    engine::ui::Panel* m_curtainPanel = nullptr;
    engine::Object* m_curtainParent = nullptr;
    std::vector<ZKUIIngameCurtainInfo*> m_curtains;
    std::vector<ZKUIIngameBlackoutInfo*> m_blackouts;
    int m_curtainsShown = 0;
    int m_blackoutsShown = 0;
    engine::ui::TweenRotation* m_rotationTween = nullptr;
    engine::ui::TweenPosition* m_multiRoundTween = nullptr;
    engine::ui::Panel* m_lineBarPanel = nullptr;
    engine::ui::Panel* m_effectPanel = nullptr;
    engine::Object* m_effectParent = nullptr;
    bool m_windowClipped = false;
    bool m_outlineAlongWindow = true;
    // The rows UpdateCellActive keeps alive, those a scroll passes over included.
    int m_activeRowsTop = 0;
    int m_activeRowsBottom = 0;
    float m_windowClipOffsetY = 0;
    engine::Object* m_areaLineOffset = nullptr;
    engine::Object* m_areaLineBar = nullptr;
    engine::ui::TweenPosition* m_areaLineTween = nullptr;
    int m_cantSwapHeight = 0;
    int m_addHighBlockPanelDepth = 0;
    bool m_initialExistSupplyImage = false;
    float m_staticOffsetY = -100.0f;
};
