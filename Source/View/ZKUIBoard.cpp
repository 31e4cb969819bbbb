/*
 * Builds the picture of a puzzle board from its model and changes it during play. Create makes the
 * node tree and its panels once, Initialize takes the model, the mapper and the tuning, and
 * SetBoardInfo or its routine then runs the BuildSteps list, where later steps read what earlier
 * ones stored in the cell views. Cell views form one grid; covers and outline pieces form two more
 * that lie on the cells' corners, and all three reuse their views between boards. Lookups use
 * model coordinates throughout, and a mirrored board turns positions, sprite names and corner
 * masks only where they are drawn. After the build, the remaining methods play effects, scroll the
 * window and update single cells by coordinate or id.
 */
#include "ZKUIBoard.h"

#include "ZKUIFulldownArrow.h"

#include "ZKBlock.h"
#include "ZKBoardModel.h"
#include "ZKCurve.h"
#include "ZKGamePropertyData.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameUtil.h"
#include "ZKRenderBlockStateParam.h"
#include "ZKRoadInfo.h"
#include "ZKUIClipAnimator.h"
#include "ZKUIIngameBlackoutInfo.h"
#include "ZKUIIngameCurtainInfo.h"
#include "ZKUIIngameCurtainMissionIconObject.h"
#include "ZKUIUtil.h"

#include "engine/World.h"

#include <algorithm>
#include <cmath>

namespace
{
// Also the picture of the tutorial's four edge strips, which take it from kTutorialLockerAtlas,
// while the floor cells take it from kBoardPieceAtlas; a new name has to exist in both atlases.
constexpr std::string_view kFloorSprite = "White_All";
// A fan is a strip across the edge its blocks come through, half over the
// neighbour (or the board's frame), half over its own cell.
constexpr float kFanWidth = 70;
constexpr float kFanHeight = 26;
// Distance from the cell's centre to the strip's centre. With a height of 26 the strip reaches
// from 36 - 13 = 23 to 36 + 13 = 49 units out. Supply images stand at the same distance, since
// they take the fan's place on the edge.
constexpr float kFanEdge = 36;
// A portal is a pill along the edge the blocks pass through.
constexpr float kPortalLength = 78;
constexpr float kPortalThickness = 30;
// Distance from the cell's centre to the pill's centre. With a thickness of 30 the pill covers 15
// to 45 units out; InitPortal negates the value for an entry, so entry and exit stand on opposite
// edges.
constexpr float kPortalEdge = 30;
// Used when no tuning record is given: a soft checkerboard and a warm outline.
constexpr engine::Color kCellMine{0.93f, 0.90f, 0.84f, 1.0f};
constexpr engine::Color kCellOther{0.85f, 0.81f, 0.74f, 1.0f};
constexpr engine::Color kDecoColor{0.55f, 0.42f, 0.30f, 1.0f};
// Without a tuning the window's floors darken a little toward its bottom.
constexpr engine::Color kCellGradientTop{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kCellGradientBottom{0.86f, 0.86f, 0.92f, 1.0f};
// A supply image is a small picture of what comes in, on the supply edge.
constexpr float kSupplyImageSize = 44;
// The area line bar: a red rail across the board.
constexpr std::string_view kAreaLineBarSprite = "Wall_H";
constexpr float kAreaLineBarThickness = 10;
// The tutorial locker's dimming, and how far its edge pieces reach past the
// board on every side.
constexpr engine::Color kTutorialShade{0.03f, 0.04f, 0.10f, 0.7f};
// Its pieces are flat, so they join without seams.
constexpr std::string_view kTutorialLockerAtlas = "Atlas/CommonUIAtlas";
// Serves as the width of the side strips and the height of the top and bottom ones. It is two
// screen heights because a strip has to run past the screen's edge from wherever the board's own
// edge happens to lie.
constexpr float kFocusEdgeReach = 2 * ZKUIBoard::kScreenHeight;
constexpr engine::Color kAreaLineBarColor{0.90f, 0.22f, 0.21f, 1.0f};

// The block a supply image shows for what the supply brings in.
struct SupplyPicture
{
    // The defaults are a picture in themselves: an empty SupplyPicture is a small duck without an
    // overlay, and GetSupplyPicture relies on that for its last case.
    ZKBlockColor Color = ZKBlockColor::Gimmick;
    ZKBlockType Type = ZKBlockType::G_Duck1x1;
    ZKBlockOverlay Overlay = ZKBlockOverlay::None;
};

SupplyPicture GetSupplyPicture(ZKGeneratorItem item)
{
    using I = ZKGeneratorItem;
    using T = ZKBlockType;
    // The bubble is the one case that sets an overlay. InitSupplyImage looks at the overlay to
    // choose between a mission icon and a plain block icon, so an entry with an overlay also needs
    // a mission icon to show.
    switch (item)
    {
    case I::Bubble:
        return {ZKBlockColor::Red, T::Normal, ZKBlockOverlay::Bubble};
    case I::ButterFly:
        return {ZKBlockColor::Gimmick, T::G_Butterfly};
    case I::Firefly:
        return {ZKBlockColor::Gimmick, T::G_FireFly};
    case I::G_Key:
        return {ZKBlockColor::Gimmick, T::G_Key};
    case I::SpecialBomb:
        return {ZKBlockColor::Gimmick, T::G_DiamondBomb};
    case I::SpecialStripe:
        return {ZKBlockColor::Gimmick, T::G_StripeBomb_X};
    case I::SpecialFish:
        return {ZKBlockColor::Gimmick, T::G_WingBomb};
    case I::SpecialCandyRainbow:
        return {ZKBlockColor::Gimmick, T::G_CandyRainbow};
    case I::G_LockKey:
        return {ZKBlockColor::Gimmick, T::G_LockKey};
    case I::FlowerPot:
        return {ZKBlockColor::Gimmick, T::G_Flowerpot};
    case I::RabbitCandyBox:
        return {ZKBlockColor::Gimmick, T::G_RabbitCandyBox};
    case I::CarpetBundle:
        return {ZKBlockColor::Gimmick, T::G_CarpetBundle};
    case I::G_Mirror:
        return {ZKBlockColor::Gimmick, T::G_Mirror};
    case I::G_Clock:
        return {ZKBlockColor::Gimmick, T::G_Clock};
    case I::G_Pig:
        return {ZKBlockColor::Gimmick, T::G_Pig};
    default:
        // The duck supply has no case of its own and lands here, getting the duck from
        // SupplyPicture's defaults. So does a value added to the enum without a case, which then
        // shows a duck as well.
        return {};
    }
}

engine::ui::AnimationCurve ToAnimationCurve(const ZKCurve& curve)
{
    // Keys are copied one for one with both tangents, so the tween follows the shape the tuning
    // record gives. A curve without keys yields an animation curve without keys.
    std::vector<engine::ui::AnimationCurve::Key> keys;
    keys.reserve(curve.GetKeys().size());
    for (const ZKCurve::Key& k : curve.GetKeys())
        keys.push_back({k.at, k.value, k.inTangent, k.outTangent});
    return engine::ui::AnimationCurve(std::move(keys));
}

// A tween restarted from its first pose toward its end.
void Restart(engine::ui::Tween& tween)
{
    // Three calls in this order: the direction is set to forward first, the reset then puts the
    // tween at its beginning, and the last call starts the run from there. That way a tween which
    // was halfway through or already finished begins again at its from value.
    tween.PlayForward();
    tween.ResetToBeginning();
    tween.PlayForward();
}

// What a supply brings in, told from the block that came out of it. The
// bubble's supply is not among them: the bubble is an overlay the port's
// block does not carry.
ZKGeneratorItem SupplyItemOfBlock(ZKBlockType type)
{
    using I = ZKGeneratorItem;
    using T = ZKBlockType;
    // Several block types can stand for one supply: both ducks give Duck and both stripe bombs
    // give SpecialStripe. PlayGenSwitchDirect compares the answer with the cell's supply, so a
    // block type missing here makes its supply's picture stay still when the block comes out.
    switch (type)
    {
    case T::G_Mirror:
        return I::G_Mirror;
    case T::G_CarpetBundle:
        return I::CarpetBundle;
    case T::G_Pig:
        return I::G_Pig;
    case T::G_Key:
        return I::G_Key;
    case T::G_Flowerpot:
        return I::FlowerPot;
    case T::G_LockKey:
        return I::G_LockKey;
    case T::G_Clock:
        return I::G_Clock;
    case T::G_Butterfly:
        return I::ButterFly;
    case T::G_RabbitCandyBox:
        return I::RabbitCandyBox;
    case T::G_Duck1x1:
    case T::G_Duck2x2:
        return I::Duck;
    case T::G_WingBomb:
        return I::SpecialFish;
    case T::G_StripeBomb_X:
    case T::G_StripeBomb_Y:
        return I::SpecialStripe;
    case T::G_DiamondBomb:
        return I::SpecialBomb;
    case T::G_CandyRainbow:
        return I::SpecialCandyRainbow;
    case T::G_FireFly:
        return I::Firefly;
    default:
        // None cannot match by accident: PlayGenSwitchDirect has already left for cells whose
        // supply is None before it compares.
        return I::None;
    }
}

template <class T> T& AddOrGet(engine::Object& o)
{
    // Looks for the component before adding one, so an effect replayed on the same piece restarts
    // its one tween instead of piling up several that write the same transform.
    T* t = o.GetComponent<T>();
    return t ? *t : *o.AddComponent<T>();
}

engine::Object* Child(engine::World& world, const char* name, engine::Object* parent)
{
    return world.CreateObject(name, parent);
}

void ResetLocal(engine::Object& o)
{
    engine::Transform& t = o.GetTransform();
    t.SetLocalPosition({});
    t.SetLocalRotation(engine::Quaternion::Identity());
    t.SetLocalScale({1, 1, 1});
}

template <class T> T* Dequeue(std::deque<T*>& pool)
{
    // An empty pool answers null, which tells RefillGrid to create a view. Otherwise the view that
    // has waited longest is handed out and leaves the pool, so no view can be in two places of a
    // grid.
    if (pool.empty())
        return nullptr;
    T* view = pool.front();
    pool.pop_front();
    return view;
}

bool IsCellShown(const ZKUICellObject* v)
{
    // Null counts as not shown, so the result of GetCellObject can be passed straight in, even for
    // a coordinate outside the board.
    return v && v->IsShow;
}
} // namespace

ZKCornerMask MirrorCornerMask(ZKCornerMask mask)
{
    const int m = static_cast<int>(mask);
    // A half turn swaps opposite quadrants: bit 1 trades places with bit 8 and bit 2 with bit 4.
    // The upper pair 1 + 2 = 3 becomes 8 + 4 = 12, the lower pair. Turning a mask twice gives it
    // back, and 0 and 15 stay as they are. The bits are those CornerMask sets.
    return static_cast<ZKCornerMask>(((m & 1) << 3) | ((m & 2) << 1) | ((m & 4) >> 1) | ((m & 8) >> 3));
}

std::string MirrorCornerSpriteName(std::string_view name)
{
    // The longest corner name that ends the sprite's name, after its "_".
    static constexpr std::pair<const char*, ZKCornerMask> kNames[] = {
#define ZK_VIEW_CORNER_NAME_(member, value) {#member, ZKCornerMask::member},
        ZK_CORNER_MASKS(ZK_VIEW_CORNER_NAME_)
#undef ZK_VIEW_CORNER_NAME_
    };
    // Only the text after the last underscore is looked at, and it has to equal a corner name
    // exactly. A name without an underscore or with any other ending comes back unchanged, so
    // sprites that have no corner in their name can be passed through safely on a turned board.
    const size_t cut = name.rfind('_');
    if (cut == std::string_view::npos)
        return std::string(name);
    const std::string_view suffix = name.substr(cut + 1);
    for (const auto& [corner, mask] : kNames)
        if (suffix == corner && mask != ZKCornerMask::None)
        {
            // The mask is turned and the table searched a second time for the member with that
            // value; its name replaces the old ending while the part up to and including the
            // underscore is kept.
            const ZKCornerMask turned = MirrorCornerMask(mask);
            for (const auto& [other, m] : kNames)
                if (m == turned)
                    return std::string(name.substr(0, cut + 1)) + other;
        }
    return std::string(name);
}

std::string MirrorRoadSpriteName(std::string_view name)
{
    // Every word after the stem that names sides turns by half a turn: the
    // shape (an end, a corner, a goal's side) and the lit sides after "_On".
    // Straight pieces and both ends of a straight line keep their name.
    static constexpr std::pair<std::string_view, std::string_view> kTurns[] = {
        {"AL", "AR"}, {"AR", "AL"}, {"AT", "AB"}, {"AB", "AT"}, {"TL", "BR"}, {"BR", "TL"},
        {"TR", "BL"}, {"BL", "TR"}, {"L", "R"},   {"R", "L"},   {"T", "B"},   {"B", "T"},
        {"l", "r"},   {"r", "l"},   {"t", "d"},   {"d", "t"},   {"tl", "rd"}, {"rd", "tl"},
        {"tr", "ld"}, {"ld", "tr"},
    };
    // Names with another stem are returned untouched. The words behind the stem are short, such as
    // L or T, so turning them in unrelated names would change names that only happen to contain
    // such a word.
    constexpr std::string_view stem = "C_Railroad_";
    if (name.substr(0, stem.size()) != stem)
        return std::string(name);
    std::string turned(stem);
    std::string_view rest = name.substr(stem.size());
    // Goes through the rest word by word, split at underscores. A name such as C_Railroad_TL_On_t
    // becomes C_Railroad_BR_On_d: TL and t are in the table, On is not and is copied. The flag
    // first lets the loop body run once even when nothing follows the stem, and a trailing
    // underscore is kept.
    for (bool first = true; !rest.empty() || first; first = false)
    {
        const size_t cut = rest.find('_');
        std::string_view word = rest.substr(0, cut);
        for (const auto& [from, to] : kTurns)
            if (word == from)
            {
                // The search has to stop at the first match. The table holds each pair both ways,
                // so going on with the new word would turn L into R and, one row later, R back
                // into L.
                word = to;
                break;
            }
        turned += word;
        if (cut == std::string_view::npos)
            break;
        turned += '_';
        rest = rest.substr(cut + 1);
    }
    return turned;
}

ZKBoardEdgeFlags GetFulldownArrowType(ZKBoardDirection own, const ZKBoardDirection* link)
{
    // The cell's own direction picks one bit from 16 to 128 and the cell it falls into adds one
    // from 1 to 8. Directions 0 and 0 give 16 + 2 = 18, a straight arrow in GetFulldownArrowShape;
    // 0 and 2 give 16 + 8 = 24, a curved one. Without a link the first bit stands alone, which is
    // also a straight arrow. The & 3 keeps the index inside the four entries.
    static constexpr int kOut[] = {16, 32, 64, 128};
    static constexpr int kIn[] = {2, 1, 8, 4};
    int type = kOut[static_cast<int>(own) & 3];
    if (link)
        type |= kIn[static_cast<int>(*link) & 3];
    return static_cast<ZKBoardEdgeFlags>(type);
}

bool GetFulldownArrowShape(int32_t arrowType, ZKFulldownArrowShape& out)
{
    struct Row
    {
        // A straight row lists its two bits alone and together, such as 2, 16 and 18, so an arrow
        // with only one end known still finds its shape. A curve needs both bits, and its single
        // value is repeated to fill the three places.
        int32_t types[3];
        bool curve;
        float degrees;
        bool flip;
    };
    static constexpr Row kRows[] = {
        {{1, 32, 33}, false, 0, false},     {{2, 16, 18}, false, 180, false},
        {{4, 128, 132}, false, 90, false},  {{8, 64, 72}, false, 270, false},
        {{20, 20, 20}, true, 180, false},   {{24, 24, 24}, true, 180, true},
        {{36, 36, 36}, true, 0, true},      {{40, 40, 40}, true, 0, false},
        {{65, 65, 65}, true, 270, true},    {{66, 66, 66}, true, 270, false},
        {{129, 129, 129}, true, 90, false}, {{130, 130, 130}, true, 90, true},
    };
    for (const Row& r : kRows)
        if (std::find(std::begin(r.types), std::end(r.types), arrowType) != std::end(r.types))
        {
            out = {r.curve, r.degrees, r.flip};
            return true;
        }
    // A combination that is in no row, such as 17, resets the answer to the default shape and
    // reports false, so the caller never reads values left from an earlier call.
    out = {};
    return false;
}

float GetFulldownDirectionDegrees(ZKBoardDirection direction)
{
    // The direction names the side the blocks come from, and the angle is the turn about z that
    // carries an upward vector to that side: 90 takes up to the left, 270 to the right. Top and
    // anything else answer 0. Portals, fans and supply images use it to place themselves, and
    // SeenSourceSide turns it into a letter.
    switch (direction)
    {
    case ZKBoardDirection::Bottom:
        return 180;
    case ZKBoardDirection::Left:
        return 90;
    case ZKBoardDirection::Right:
        return 270;
    default:
        return 0;
    }
}

ZKOverlayPlacement GetCurtainPlacement(const ZKBoardCoordinateMapper& mapper, int x, int y, int width,
                                       int height)
{
    // The mapper works with cell centres, which is why half cells appear below. For an area at x
    // 2, y 1 that is 3 wide and 2 high, the middle column is 2 + 1 = 3 and the hanging edge is row
    // 0.5, or 1 + 2 - 0.5 = 2.5 on the mirrored board.
    const auto w = static_cast<float>(mapper.GetCellWidth());
    const auto h = static_cast<float>(mapper.GetCellHeight());
    // The edge the cloth hangs from is the first row's top on a board seen
    // from below, the last row's bottom on the turned one.
    const float column = static_cast<float>(x) + static_cast<float>(width - 1) * 0.5f;
    const float edgeRow =
        mapper.IsMirrored() ? static_cast<float>(y + height) - 0.5f : static_cast<float>(y) - 0.5f;
    const engine::Vector2 top = mapper.CellToLocal(column, edgeRow);
    // The cloth picture is drawn inside its rectangle (it has no border art
    // hanging past it), so it spans every column of the area.
    const float clothWidth = w * static_cast<float>(std::max(width, 1));
    // The centre lies half the cloth's height below the hanging edge, in local space where y grows
    // upward. Width is held at one column or more, while the height is used as given.
    const float clothHeight = h * static_cast<float>(height);
    return {{top.x, top.y - clothHeight * 0.5f}, {clothWidth, clothHeight}};
}

ZKOverlayPlacement GetBlackoutPlacement(const ZKBoardCoordinateMapper& mapper, int x, int y, int width,
                                        int height)
{
    // The area's middle in cell centres: three columns from x 2 have their middle at column 3, two
    // columns at 2.5. The middle is the same point from both sides of the board, so no case for
    // the mirrored board is needed here, unlike with the curtain's edge.
    const engine::Vector2 centre =
        mapper.CellToLocal(static_cast<float>(x) + static_cast<float>(width - 1) * 0.5f,
                           static_cast<float>(y) + static_cast<float>(height - 1) * 0.5f);
    return {centre,
            {static_cast<float>(mapper.GetCellWidth() * width),
             static_cast<float>(mapper.GetCellHeight() * height)}};
}

ZKUIBoard* ZKUIBoard::Create(engine::World& world, engine::Object* parent)
{
    // The nested nodes separate the movements: the static offset holds the vertical shift and the
    // fit to the screen's width, the rotation node the skill's half turn, and the multi-round node
    // the scroll. Each can be reset or tweened without touching the others, and every panel hangs
    // below all three.
    engine::Object* root = world.CreateObject("UIBoard", parent);
    auto* board = root->AddComponent<ZKUIBoard>();
    board->m_staticOffset = Child(world, "BoardStaticOffset", root);
    board->m_rotation = Child(world, "BoardRotation", board->m_staticOffset);
    board->m_boardAnimation = board->m_staticOffset->AddComponent<ZKUIClipAnimator>();
    // The clips are added under the same names PlayBoardAnimation asks for, both taken from
    // GetBoardAnimationName; a new kind needs a name there and a clip here.
    board->m_boardAnimation->AddClip(std::string(GetBoardAnimationName(ZKBoardAnimationKind::Scale)),
                                     kBoardScaleClipSeconds);
    board->m_boardAnimation->AddClip(std::string(GetBoardAnimationName(ZKBoardAnimationKind::EarthQuake)),
                                     kBoardEarthQuakeClipSeconds);
    board->m_multiRoundOffset = Child(world, "MultiRoundBoardOffset", board->m_rotation);
    engine::Object* floor = Child(world, "FloorPanel", board->m_multiRoundOffset);
    board->m_floorPanel = floor->AddComponent<engine::ui::Panel>();
    board->m_cellGrid = Child(world, "CellGrid", floor);
    board->m_cellDecoGrid = Child(world, "CellDecorateGrid", floor);
    board->m_cellExParent = Child(world, "CellExParent", floor);
    engine::Object* blocks = Child(world, "BlockPanel", board->m_multiRoundOffset);
    board->m_blockPanel = blocks->AddComponent<engine::ui::Panel>();
    board->m_blockParent = Child(world, "BlockParent", blocks);
    engine::Object* high = Child(world, "HighPanel", board->m_multiRoundOffset);
    board->m_highPanel = high->AddComponent<engine::ui::Panel>();
    board->m_blockParentCell = Child(world, "BlockParent_Cell", high);
    // The parents under the high panel receive pieces from MoveToHigh: walls, portals, fans and
    // supply images go to the first, arrows and raised covers to the second. Both lie in a panel
    // above the blocks, so those pieces are not hidden by the blocks of their cells.
    board->m_highCellParent = Child(world, "HighCellParent", high);
    board->m_highCellParent2 = Child(world, "HighCellParent2", high);
    board->m_highBlockParent = Child(world, "HighBlockParent", high);
    // The tutorial's locker dims the whole board but its focus cells, so it
    // lies over everything else the board draws, in a panel of its own whose
    // alpha fades it in and out.
    engine::Object* tutorial = Child(world, "TutorialPanel", board->m_multiRoundOffset);
    board->m_tutorialPanel = tutorial->AddComponent<engine::ui::Panel>();
    board->m_tutorialPanelAlpha = tutorial->AddComponent<engine::ui::TweenAlpha>();
    // Tweens are switched off as soon as they are made, here and below, so that none runs with its
    // default values before a play method has given it its own.
    board->m_tutorialPanelAlpha->SetEnabled(false);
    board->m_tutorialLocker = Child(world, "TutorialFocusBlockLockerGroup", tutorial);
    board->m_focusBlockParent = Child(world, "FocusBlockParent", tutorial);
    const char* edgeNames[] = {"TutorialFocusBlockLeft", "TutorialFocusBlockTop", "TutorialFocusBlockRight",
                               "TutorialFocusBlockBottom"};
    // The pivot is the side that faces the board: the left strip hangs on its right edge, the top
    // strip on its bottom edge. ShowTutorialFocusLockerAll can then put each strip on the board's
    // rim and its size grows outward only. The order left, top, right, bottom is the one that
    // method relies on.
    const engine::ui::Pivot edgePivots[] = {engine::ui::Pivot::Right, engine::ui::Pivot::Bottom,
                                            engine::ui::Pivot::Left, engine::ui::Pivot::Top};
    for (int side = 0; side < 4; ++side)
    {
        auto* edge = Child(world, edgeNames[side], board->m_tutorialLocker)->AddComponent<engine::ui::Sprite>();
        edge->SetAtlas(std::string(kTutorialLockerAtlas));
        edge->SetSpriteName(std::string(kFloorSprite));
        edge->SetPivot(edgePivots[side]);
        edge->SetColor(kTutorialShade);
        edge->SetSnapToPixels(true);
        board->m_focusEdges[side] = edge;
    }
    engine::Object* curtains = Child(world, "CurtainPanel", board->m_multiRoundOffset);
    board->m_curtainPanel = curtains->AddComponent<engine::ui::Panel>();
    board->m_curtainParent = Child(world, "Curtains", curtains);
    engine::Object* lines = Child(world, "LineBarPanel", board->m_multiRoundOffset);
    board->m_lineBarPanel = lines->AddComponent<engine::ui::Panel>();
    // The offset node stands on the board's bottom edge and the bar moves inside it, so the bar's
    // local y is simply the number of blocked rows times the cell height.
    board->m_areaLineOffset = Child(world, "AreaLineOffset", lines);
    board->m_areaLineBar = Child(world, "AreaLineBar", board->m_areaLineOffset);
    auto* bar = board->m_areaLineBar->AddComponent<engine::ui::Sprite>();
    bar->SetAtlas(std::string(kBoardPieceAtlas));
    bar->SetSpriteName(std::string(kAreaLineBarSprite));
    bar->SetColor(kAreaLineBarColor);
    bar->SetDimensions(static_cast<float>(kUICellSize), kAreaLineBarThickness);
    board->m_areaLineTween = board->m_areaLineBar->AddComponent<engine::ui::TweenPosition>();
    board->m_areaLineTween->SetEnabled(false);
    board->m_areaLineOffset->SetActive(false);
    board->m_multiRoundTween = board->m_multiRoundOffset->AddComponent<engine::ui::TweenPosition>();
    board->m_multiRoundTween->SetEnabled(false);
    // The play's effects fly over the blocks and curtains, from the cells to
    // the counters and the HUD, so they draw in a panel of their own over
    // the rest of the board, unclipped by a tall board's window; its node
    // lies where the cell grid lies, so they are placed in the cells' space.
    engine::Object* effects = Child(world, "EffectPanel", board->m_multiRoundOffset);
    board->m_effectPanel = effects->AddComponent<engine::ui::Panel>();
    board->m_effectParent = Child(world, "EffectParent", effects);
    board->m_rotationTween = board->m_rotation->AddComponent<engine::ui::TweenRotation>();
    board->m_rotationTween->SetEnabled(false);
    board->m_tutorialLocker->SetActive(false);
    // Has to come after the last panel is made, as it sets the depth of every one of them through
    // its pointer.
    board->SetBlockPenelDepth(0);
    return board;
}

std::string_view ZKUIBoard::GetBoardAnimationName(ZKBoardAnimationKind kind)
{
    switch (kind)
    {
    case ZKBoardAnimationKind::Scale:
        return "Scale";
    case ZKBoardAnimationKind::EarthQuake:
        return "EarthQuake";
    }
    return {};
}

void ZKUIBoard::PlayBoardAnimation(ZKBoardAnimationKind kind)
{
    // Both names returned by GetBoardAnimationName belong to clips added in Create; the check
    // covers a board that was not set up through Create.
    if (m_boardAnimation)
        m_boardAnimation->Play(GetBoardAnimationName(kind));
}

bool ZKUIBoard::Initialize(ZKBoardCoordinateMapper* mapper, const ZKBoardModel* model, bool isPvp,
                           const ZKGamePropertyData* properties, const ZKIngameInfoData* info)
{
    // Stores the pointers without taking ownership, so the mapper and the model have to outlive
    // their use here, up to Clear. Nothing is drawn yet: the views are laid out when SetBoardInfo
    // or its routine runs afterwards.
    m_mapper = mapper;
    m_model = model;
    m_isPvp = isPvp;
    m_properties = properties;
    m_info = info;
    m_staticOffset->GetTransform().SetLocalPosition({0, isPvp ? 0.0f : m_staticOffsetY, 0});
    // The fit is applied to the node above the scroll and the rotation, so everything below can go
    // on counting in full-size cells. Without a model there is no width to fit and the scale stays
    // 1.
    const float fit = m_model ? FitScale(m_model->GetWidth()) : 1.0f;
    m_staticOffset->GetTransform().SetLocalScale({fit, fit, 1});
    ResetRotationBoardTransform();
    // The bar shows where rows may be blocked: below a hidden part of the
    // board or where a line decreaser still stands.
    bool lines = m_model && m_model->GetBlockedRows() > 0;
    // The blocks are searched only when no rows are blocked already. A line decreaser counts while
    // it has hit points left, and one is enough, so the search stops there.
    if (m_model && !lines)
        for (const ZKBlock* b : m_model->GetBlocks())
            if (b && b->Hp > 0 &&
                (b->Type == ZKBlockType::G_LineDecreaser || b->Type == ZKBlockType::G_LineDecreaserMatch))
            {
                lines = true;
                break;
            }
    SetActiveAreaLineBar(lines);
    m_areaLineTween->SetEnabled(false);
    m_addHighBlockPanelDepth = 0;
    if (m_mapper)
    {
        // The mapper needs the board's size and the cell size before the build steps ask it for
        // positions. The cell grid is its parent, so the positions it gives are meant for that
        // node's space.
        m_mapper->SetParent(m_cellGrid);
        if (m_model)
            m_mapper->SetSize(m_model->GetWidth(), m_model->GetHeight(), kUICellSize, kUICellSize);
    }
    return true;
}

const std::vector<ZKUIBoard::Step>& ZKUIBoard::BuildSteps()
{
    // The order carries the data. ResetTransforms comes before the scroll offset that would
    // otherwise be wiped; InitCell creates the views that InitCellShow and InitCellInfo fill;
    // pipes, carpets, ice and covers then read those fields. The outline needs IsShow, and the
    // active window comes after the pieces it switches on and off. A new step belongs after
    // everything it reads.
    static const std::vector<Step> steps = {
        &ZKUIBoard::ResetTransforms,
        &ZKUIBoard::InitMultiRoundBoardOffset,
        &ZKUIBoard::InitCell,
        &ZKUIBoard::InitCellEx,
        &ZKUIBoard::InitCellDeco,
        &ZKUIBoard::InitCellShow,
        &ZKUIBoard::InitCellInfo,
        &ZKUIBoard::InitAnimal,
        &ZKUIBoard::InitRoads,
        &ZKUIBoard::InitPipe,
        &ZKUIBoard::InitMovingWalk,
        &ZKUIBoard::InitColorPlate,
        &ZKUIBoard::InitCarpet,
        &ZKUIBoard::InitIce,
        &ZKUIBoard::InitPowerOutlet,
        &ZKUIBoard::InitRiver,
        &ZKUIBoard::InitWall,
        &ZKUIBoard::InitPortal,
        &ZKUIBoard::InitSupplyImage,
        &ZKUIBoard::InitCurtain,
        &ZKUIBoard::InitBlackout,
        &ZKUIBoard::InitFulldownIndicator,
        &ZKUIBoard::UpdateCellDecoSprite,
        &ZKUIBoard::UpdateCoverSprites,
        &ZKUIBoard::InitAreaLineBar,
        &ZKUIBoard::UpdateCellActiveWindow,
        &ZKUIBoard::HideTutorialLocker,
    };
    return steps;
}

void ZKUIBoard::SetBoardInfo()
{
    // Runs the whole list within one call, in contrast to the routine that spreads it over frames.
    // Without a model or mapper nothing is touched, so the steps themselves can use both pointers
    // unchecked.
    if (!m_model || !m_mapper)
        return;
    for (const Step step : BuildSteps())
        (this->*step)();
}

engine::Routine ZKUIBoard::SetBoardInfoRoutine()
{
    if (!m_model || !m_mapper)
        co_return;
    const std::vector<Step>& steps = BuildSteps();
    // One step runs per frame, with three waits after the first and none after the last. For the
    // 27 steps of the list that makes 3 + 25 = 28 waits, and the routine ends in the same frame in
    // which its last step has run.
    for (size_t i = 0; i < steps.size(); ++i)
    {
        (this->*steps[i])();
        // The first step waits three frames, as the screen settles.
        for (int f = 0; f < (i == 0 ? 3 : 1) && i + 1 < steps.size(); ++f)
            co_await engine::EndOfFrame{};
    }
}

void ZKUIBoard::Clear()
{
    // Dropping the model and the mapper makes the guarded methods answer as if there were no
    // board. LateUpdate then finds a clip set for a window that no longer exists and switches it
    // off. The views stay in their lists, and the next build's RefillGrid collects them for reuse.
    m_model = nullptr;
    m_mapper = nullptr;
    for (ZKUICellObject* v : m_cells)
        if (v)
            v->Clear();
    for (ZKUICellObjectEx* v : m_covers)
        if (v)
            v->Clear();
}

void ZKUIBoard::Release()
{
    // Only the pointers are forgotten, both the views in use and the pooled ones; nothing here
    // destroys the objects. The build counter goes up here as it does in ResetTransforms, so it
    // differs before and after a release.
    m_cellPool.clear();
    m_cells.clear();
    m_decos.clear();
    m_decoPool.clear();
    m_covers.clear();
    m_coverPool.clear();
    ++m_build;
}

ZKUICellObject* ZKUIBoard::GetCellObject(int x, int y) const
{
    // Answers null outside the board, so code that looks at neighbours can ask for x - 1 or y + 1
    // without checking the border itself. Inside, the list is row by row: on a board 9 wide, cell
    // (2, 3) is entry 2 + 3 * 9 = 29.
    if (x < 0 || y < 0 || x >= m_sizeX || y >= m_sizeY)
        return nullptr;
    return m_cells[static_cast<size_t>(x + y * m_sizeX)];
}

ZKUICellObjectEx* ZKUIBoard::GetCellObjectEx(int x, int y) const
{
    // This grid is indexed by corners, not cells: corner (x, y) is the upper left one of cell (x,
    // y), and each direction has one more corner than cells. Using a cell's width here would
    // misplace every row after the first.
    if (x < 0 || y < 0 || x >= m_cellExSizeX || y >= m_cellExSizeY)
        return nullptr;
    return m_covers[static_cast<size_t>(x + y * m_cellExSizeX)];
}

ZKUICellDecorateObject* ZKUIBoard::GetCellDecoObject(int x, int y) const
{
    // The corner grid's size is set by InitCellEx, one step before InitCellDeco fills this list.
    // With the routine a frame passes between them, so the index is also checked against the
    // list's real length.
    if (x < 0 || y < 0 || x >= m_cellExSizeX || y >= m_cellExSizeY ||
        static_cast<size_t>(x + y * m_cellExSizeX) >= m_decos.size())
        return nullptr;
    return m_decos[static_cast<size_t>(x + y * m_cellExSizeX)];
}

engine::Quaternion ZKUIBoard::PieceTurn(float degrees) const
{
    // A board seen from the other side turns every piece with it.
    return engine::Quaternion::Euler(0, 0, degrees + (IsMirrored() ? 180.0f : 0.0f));
}

engine::Vector3 ZKUIBoard::PieceOffset(engine::Vector3 offset) const
{
    // A half turn about z negates x and y and leaves the depth alone. It is the same turn as in
    // PieceTurn, applied to a plain offset instead of an angle.
    return IsMirrored() ? engine::Vector3{-offset.x, -offset.y, offset.z} : offset;
}

void ZKUIBoard::MoveToHigh(ZKUICellPiece& piece, engine::Object* highParent)
{
    engine::Object* o = piece.Object.Get();
    if (!o || !highParent)
        return;
    // Callers that place a piece do so in its cell's space first and move it here afterwards. The
    // new parent is noted on the piece, so its cell view can tell that the piece no longer hangs
    // below it. A piece without an object is skipped.
    o->GetTransform().SetParent(&highParent->GetTransform(), true);
    piece.HighParent = highParent;
}

template <class View, class Init>
void ZKUIBoard::RefillGrid(std::vector<View*>& list, std::deque<View*>& pool, int width, int height,
                           engine::Object* parent, int& created, const Init& init)
{
    // The last build's views go back first, so a board of any size reuses them.
    for (View* v : list)
        if (v)
        {
            // Views are cleared and hidden before they enter the pool, so nothing of the last
            // board shows on one that is not needed again. Going from 9 by 9 to 8 by 8 cells puts
            // 81 views in the pool and takes 64 out; 17 wait there and none is created.
            v->Clear();
            v->SetActive(false);
            pool.push_back(v);
        }
    // Starts the list with nulls at its new size, as the loop below writes by index. The counter
    // passed as created goes up only for views the pool could not supply.
    list.assign(static_cast<size_t>(width * height), nullptr);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            View* v = Dequeue(pool);
            if (!v)
            {
                v = View::Create(GetObject().GetWorld(), parent);
                ++created;
            }
            // The view is filled by init while it is still inactive and switched on afterwards, so
            // it does not become visible with the last board's place or picture.
            v->SetParent(parent);
            init(*v, x, y);
            v->SetActive(true);
            list[static_cast<size_t>(x + y * width)] = v;
        }
}

void ZKUIBoard::ResetTransforms()
{
    ResetLocal(GetObject());
    ResetLocal(*m_multiRoundOffset);
    m_multiRoundTween->SetEnabled(false);
    // The outline's state and the active rows are put back before the steps that read them.
    // UpdateCellDecoSprite runs before UpdateCellActiveWindow, and with row limits left from the
    // last board it would hide part of the new outline; the full height lets every row through
    // until the window is applied.
    m_outlineAlongWindow = true;
    m_activeRowsTop = 0;
    m_activeRowsBottom = m_model ? m_model->GetHeight() : 0;
    ++m_build;
}

void ZKUIBoard::InitMultiRoundBoardOffset()
{
    // Centres the visible window on the board's node. With 18 rows of which 9 are visible and a
    // top of 9, the shift is 9 - 4.5 = 4.5 cells up; with a top of 0 it is 4.5 cells down. A board
    // that is visible as a whole keeps the zero offset from ResetTransforms.
    const int visible = m_model->GetVisibleRows();
    const int height = m_model->GetHeight();
    if (visible > 0 && visible < height)
    {
        const float y =
            (static_cast<float>(m_model->GetTop()) - static_cast<float>(height - visible) * 0.5f) *
            static_cast<float>(m_mapper->GetCellHeight());
        m_multiRoundOffset->GetTransform().SetLocalPosition({0, y, 0});
    }
}

void ZKUIBoard::InitCell()
{
    // The sizes are stored first because GetCellObject checks and indexes by them. Coord keeps the
    // model's coordinate, which the grass and tutorial masks compare later; only the position from
    // the mapper depends on the side the board is seen from.
    m_sizeX = m_model->GetWidth();
    m_sizeY = m_model->GetHeight();
    RefillGrid(m_cells, m_cellPool, m_sizeX, m_sizeY, m_cellGrid, m_createdCells,
               [this](ZKUICellObject& v, int x, int y)
               {
                   v.Initialize(kBoardPieceAtlas, kFloorSprite);
                   v.Coord = {x, y};
                   v.SetLocalPosition(m_mapper->CellToLocal(x, y));
               });
}

void ZKUIBoard::InitCellEx()
{
    // A board of W by H cells has W + 1 by H + 1 corners, so 9 by 9 cells need 100 views. Both
    // sizes are kept and used again for the outline pieces, which share these corners.
    m_cellExSizeX = m_model->GetWidth() + 1;
    m_cellExSizeY = m_model->GetHeight() + 1;
    RefillGrid(m_covers, m_coverPool, m_cellExSizeX, m_cellExSizeY, m_cellExParent, m_createdCovers,
               [this](ZKUICellObjectEx& v, int x, int y)
               {
                   v.Initialize();
                   v.SetLocalPosition(m_mapper->GridCornerToLocal(x, y));
               });
}

void ZKUIBoard::InitCellDeco()
{
    engine::Color color = kDecoColor;
    // Only the list's first entry is used, and the stage type chooses among its three outline
    // colours; any stage other than Super and Hard takes the base one. With no tuning, or an empty
    // list, the fallback colour stays.
    if (m_properties && !m_properties->m_BoardCellColorInfoList.empty())
    {
        const ZKGamePropertyData::BoardCellColorInfo& info = m_properties->m_BoardCellColorInfoList.front();
        color = m_stageType == ZKStageType::Super  ? info.m_BaseCellDecoColorForSuper
                : m_stageType == ZKStageType::Hard ? info.m_BaseCellDecoColorForHard
                                                   : info.m_BaseCellDecoColor;
    }
    RefillGrid(m_decos, m_decoPool, m_cellExSizeX, m_cellExSizeY, m_cellDecoGrid, m_createdDecos,
               [this, color](ZKUICellDecorateObject& v, int x, int y)
               {
                   // The views start without a sprite name. Which corner each one draws depends on
                   // the neighbours' IsShow, which is set one step later, so UpdateCellDecoSprite
                   // fills the names in near the end of the build.
                   v.Initialize(kBoardPieceAtlas, {});
                   v.SetColor(color);
                   v.SetLocalPosition(m_mapper->GridCornerToLocal(x, y));
               });
}

void ZKUIBoard::InitCellShow()
{
    for (int x = 0; x < m_sizeX; ++x)
        for (int y = 0; y < m_sizeY; ++y)
        {
            const ZKBoardCell* cell = m_model->GetCell(x, y);
            ZKUICellObject* v = GetCellObject(x, y);
            // A cell that is missing in the model or not usable is a hole: its view exists, so
            // lookups work, but its floor is not drawn. IsShow is also what the outline, the
            // rivers, the arrows and the tutorial's focus test go by.
            v->IsShow = cell && cell->Usable == ZKCellUsable::Usable;
            v->GetFloorSprite()->SetEnabled(v->IsShow);
        }
    UpdateCellColorAll();
}

void ZKUIBoard::InitCellInfo()
{
    m_initialExistSupplyImage = false;
    for (int y = 0; y < m_sizeY; ++y)
        for (int x = 0; x < m_sizeX; ++x)
        {
            const ZKBoardCell* cell = m_model->GetCell(x, y);
            ZKUICellObject* v = GetCellObject(x, y);
            if (!cell)
                continue;
            // Copies the model cell's state into the view so that later steps and play methods can
            // work from the view alone. These copies do not follow the model by themselves: a
            // change during play has to be written to them, as SetCellWallInfo does for walls.
            v->FulldownDirType = cell->FallDirection;
            v->PortalType = cell->PortalRole;
            v->WallType = cell->Walls;
            v->SupplyImageType = cell->GeneratorItem;
            v->SupplyType = cell->Generator;
            v->MovingWalkType = cell->PathFill;
            v->PrevMovingWalkCoord = cell->PathPrev;
            v->NextMovingWalkCoord = cell->PathNext;
            // The model marks the side past an open walk's end on its first
            // cell; the side a wrapped block comes in from goes with it.
            v->MovingWalkFarTypeEnd =
                static_cast<ZKMovingWalkFarType>(static_cast<int32_t>(cell->PathEntrySide));
            // The start side is cleared first and worked out only for a cell that carries an end
            // side, so a view reused from another board does not keep an old start side.
            v->MovingWalkFarTypeStart = ZKMovingWalkFarType::None;
            if (v->MovingWalkFarTypeEnd != ZKMovingWalkFarType::None)
                v->UpdateMovingWalkDirTypeStart({x, y});
            // Remembers whether the board began with supply images. The cells cannot tell this
            // later, since HideSupplyImageAll sets their type to None.
            if (v->SupplyImageType != ZKGeneratorItem::None)
                m_initialExistSupplyImage = true;
            // Jam is kept as a flag of its own instead of a CellType, and the jam cover reads the
            // flag. Other floors store their kind and remaining count, which the pipe, ice, carpet
            // and cover steps go by; a cell without a floor writes neither.
            if (cell->Floor == ZKCellFloor::Jam)
                v->IsJam = true;
            else if (cell->Floor != ZKCellFloor::None)
            {
                v->CellType = cell->Floor;
                v->CellHP = cell->RemainCount;
            }
        }
}

void ZKUIBoard::InitAnimal()
{
    for (int y = 0; y < m_sizeY; ++y)
        for (int x = 0; x < m_sizeX; ++x)
        {
            const ZKBoardCell* cell = m_model->GetCell(x, y);
            if (!cell || cell->AnimalSize == ZKAnimalSize::None)
                continue;
            ZKUICellPiece& p = GetCellObject(x, y)->ShowCellTypeObjectType(ZKCellTypeObjectType::Animal);
            p.Sprite->SetSpriteName(ZKUIUtil::GetAnimalSpriteName(cell->AnimalSize));
            // The offset reaches from the animal's first cell to the middle of
            // its footprint: half a cell per further column and row. The
            // picture spans the whole footprint, as it is drawn.
            const engine::Vector3 offset = ZKUIUtil::GetAnimalOffset(cell->AnimalSize);
            const float pitch = static_cast<float>(kUICellSize);
            // The offset leads to the footprint's middle, so twice its size plus one cell is the
            // full extent: an offset of half a cell in x gives a width of two cells, one of a
            // whole cell gives three. The sign only tells the direction, hence the absolute value.
            p.Sprite->SetDimensions(pitch + 2 * std::abs(offset.x), pitch + 2 * std::abs(offset.y));
            p.Object->GetTransform().SetLocalPosition(PieceOffset(offset));
        }
}

void ZKUIBoard::InitRoads()
{
    // Frog roads first, then car roads; a road shows from its vehicle's cell
    // on, the way behind it is not drawn.
    auto lay = [this](const ZKRoadInfo& road, ZKCellTypeObjectType kind, bool frog)
    {
        // A road without a vehicle is not drawn at all, since its first visible cell is taken from
        // where the vehicle stands.
        const ZKBlock* vehicle = road.GetVehicle();
        if (!vehicle)
            return;
        const int start = road.IndexOfPoint(vehicle->Position.x, vehicle->Position.y);
        const auto pointOrNone = [&road](int i)
        { return i >= 0 && i < road.GetPathLength() ? road.GetPathPoint(i) : ZKGridPoint::None(); };
        // With a vehicle at index 3 the cells 0 to 2 behind it stay empty. Should the vehicle not
        // be on the path and its index be negative, the whole path is drawn and no cell gets the
        // lit floor, because no e equals start.
        for (int e = std::max(start, 0); e < road.GetPathLength(); ++e)
        {
            const ZKGridPoint p = road.GetPathPoint(e);
            ZKUICellObject* v = GetCellObject(p.x, p.y);
            if (!v)
                continue;
            ZKUICellPiece& piece = v->ShowCellTypeObjectType(kind);
            ZKUIRoadPiece& rail = ZKUIRoadPiece::Of(piece);
            // The rail piece may come from an earlier board with its light still on, so it is
            // reset before its picture and neighbours are set.
            rail.ResetRoad();
            const std::string name = frog ? ZKUIUtil::GetFrogRoadSpriteName(road, p.x, p.y)
                                          : ZKUIUtil::GetCarRoadSpriteName(road, p.x, p.y);
            // The rules name the model's shape; the top player sees it turned.
            rail.SetRailOffSpriteName(IsMirrored() ? MirrorRoadSpriteName(name) : name);
            // The neighbours are kept in model coordinates for RefreshRail and GetRoadNextCell,
            // with none at either end of the path. The first drawn cell still records the cell
            // behind the vehicle, where this road shows no piece.
            rail.SetNearCoordInfo(pointOrNone(e - 1), pointOrNone(e + 1));
            // The vehicle stands on a lit floor.
            if (e == start)
            {
                rail.SetActiveFloorSprite(true);
                rail.PlayFloorAnimation(ZKFloorAnimType::Show);
            }
        }
    };
    // Both kinds go through the same code and differ in the piece kind and the rule that names the
    // sprite. A cell crossed by a frog road and a car road holds a piece of each kind.
    for (int i = 0; i < m_model->GetFrogRoadCount(); ++i)
        lay(*m_model->GetFrogRoad(i), ZKCellTypeObjectType::FrogRoad, true);
    for (int i = 0; i < m_model->GetCarRoadCount(); ++i)
        lay(*m_model->GetCarRoad(i), ZKCellTypeObjectType::CarRoad, false);
}

void ZKUIBoard::InitPipe()
{
    for (int y = 0; y < m_sizeY; ++y)
        for (int x = 0; x < m_sizeX; ++x)
        {
            ZKUICellObject* v = GetCellObject(x, y);
            const ZKBoardCell* cell = m_model->GetCell(x, y);
            if (v->CellType != ZKCellFloor::Pipe || !cell)
                continue;
            // Open ends where the fall path goes on through another pipe.
            int ends = 0;
            // An end is open where the fall path does not continue in another pipe. A single pipe
            // has both ends open, the middle of a longer run has none, and a path that ends
            // altogether counts as open too.
            const ZKBoardCell* from = m_model->GetFallFromCell(cell);
            const ZKBoardCell* to = m_model->GetFallToCell(cell);
            // Seen from the other side the open top is at the bottom.
            const auto top = static_cast<int>(IsMirrored() ? ZKPipeEnds::B : ZKPipeEnds::T);
            const auto bottom = static_cast<int>(IsMirrored() ? ZKPipeEnds::T : ZKPipeEnds::B);
            if (!from || !from->IsPipe())
                ends |= top;
            if (!to || !to->IsPipe())
                ends |= bottom;
            ZKUICellPiece& p = v->ShowCellTypeObjectType(ZKCellTypeObjectType::Pipe);
            const bool sideways = cell->FallDirection == ZKBoardDirection::Left ||
                                  cell->FallDirection == ZKBoardDirection::Right;
            p.Sprite->SetSpriteName(ZKUIUtil::GetPipeSpriteName(
                static_cast<ZKPipeEnds>(ends), sideways ? ZKBoardSide::Left : ZKBoardSide::Top));
            // The picture is drawn for a vertical or a sideways pipe and then turned to its fall
            // direction. SetCellRotateZ sets the same turn plus its own angle, so a change to this
            // line has to be made there as well.
            p.Object->GetTransform().SetLocalRotation(
                engine::Quaternion::Euler(0, 0, GetFulldownDirectionDegrees(cell->FallDirection)));
            MoveToHigh(p, m_blockParentCell);
        }
}

void ZKUIBoard::InitMovingWalk()
{
    for (int y = 0; y < m_sizeY; ++y)
        for (int x = 0; x < m_sizeX; ++x)
        {
            const ZKBoardCell* cell = m_model->GetCell(x, y);
            if (!cell || cell->PathFill == ZKMovingWalkType::None)
                continue;
            // The sprites are drawn upright: on the turned board a neighbour
            // seen above lies below in the model.
            const ZKGridPoint at{x, y};
            // Mirrors a neighbour through the cell: seen from the other side, the neighbour (3, 3)
            // of cell (3, 4) counts as (3, 5). The shape rule then needs to know nothing about
            // turned boards.
            const auto seen = [&](ZKGridPoint n)
            { return IsMirrored() ? ZKGridPoint{2 * x - n.x, 2 * y - n.y} : n; };
            const ZKRoadDirection shape =
                ZKUIUtil::GetNeighbourDirections(at, seen(cell->PathPrev), seen(cell->PathNext));
            ZKUICellPiece& p =
                GetCellObject(x, y)->ShowCellTypeObjectType(ZKCellTypeObjectType::MovingWalkFill);
            p.Sprite->SetSpriteName(ZKUIUtil::GetMovingWalkSpriteName(shape));
        }
}

void ZKUIBoard::InitColorPlate()
{
    for (int y = 0; y < m_sizeY; ++y)
        for (int x = 0; x < m_sizeX; ++x)
        {
            const ZKBoardCell* cell = m_model->GetCell(x, y);
            if (!cell || cell->PlateColor == ZKPlateColor::None)
                continue;
            ZKUICellPiece& p = GetCellObject(x, y)->ShowCellTypeObjectType(ZKCellTypeObjectType::ColorPlate);
            p.Sprite->SetSpriteName(ZKUIUtil::GetColorPlateSpriteName(cell->PlateColor));
        }
}

void ZKUIBoard::InitCarpet()
{
    // Waits for InitCellInfo to have run over the whole board, because each carpet piece looks at
    // the floor of the cells to its left and right.
    for (int y = 0; y < m_sizeY; ++y)
        for (int x = 0; x < m_sizeX; ++x)
            UpdateCarpetType(x, y);
}

void ZKUIBoard::InitIce()
{
    for (int y = 0; y < m_sizeY; ++y)
        for (int x = 0; x < m_sizeX; ++x)
            UpdateIceType(x, y);
}

void ZKUIBoard::InitPowerOutlet()
{
    for (int y = 0; y < m_sizeY; ++y)
        for (int x = 0; x < m_sizeX; ++x)
        {
            ZKUICellObject* v = GetCellObject(x, y);
            // A cell whose outlet is already shown is left alone. The atlas is set by hand since
            // this picture lies in a block atlas and not with the board pieces.
            if (v->CellType != ZKCellFloor::PowerOutlet ||
                v->IsShowCellTypeObjectType(ZKCellTypeObjectType::PowerOutlet))
                continue;
            ZKUICellPiece& p = v->ShowCellTypeObjectType(ZKCellTypeObjectType::PowerOutlet);
            p.Sprite->SetAtlas("Atlas/IngameBlockAtlas3");
            p.Sprite->SetSpriteName("PowerOutlet");
        }
}

bool IsDuckPlay(const ZKIngameInfoData* info)
{
    if (!info)
        return false;
    // One duck among the mission targets is enough, small or large. Without mission data the
    // answer is no, and InitRiver then draws nothing.
    for (const ZKMissionTarget& m : info->MissionTargets)
        if (m.Color == ZKBlockColor::Gimmick &&
            (m.BlockType == ZKBlockType::G_Duck1x1 || m.BlockType == ZKBlockType::G_Duck2x2))
            return true;
    return false;
}

char ZKUIBoard::SeenSourceSide(ZKBoardDirection from) const
{
    // The toolkit draws sprites upright, so a piece that points takes the
    // picture drawn for its side rather than a turn.
    const int degrees = static_cast<int>(GetFulldownDirectionDegrees(from)) + (IsMirrored() ? 180 : 0);
    switch (degrees % 360)
    {
    case 90:
        return 'L';
    case 180:
        return 'B';
    case 270:
        return 'R';
    default:
        return 'T';
    }
}

void ZKUIBoard::InitRiver()
{
    if (!IsDuckPlay(m_info))
        return;
    for (int y = 0; y < m_sizeY; ++y)
        for (int x = 0; x < m_sizeX; ++x)
        {
            ZKUICellObject* v = GetCellObject(x, y);
            const ZKBoardCell* cell = m_model->GetCell(x, y);
            // A river lies only on shown cells where a fall path ends, as that is where a duck
            // leaves the board. The letter in the sprite's name is the side the blocks come from
            // as the player sees it, so a river under a fall from the top takes the T picture.
            if (!IsCellShown(v) || !cell || !ZKIngameUtil::IsFallEnd(*m_model, x, y))
                continue;
            // A gimmick collected where it stands has no river to leave by.
            if (const ZKBlock* b = m_model->GetBlock(x, y);
                b && (b->Type == ZKBlockType::G_HeartRingBox || b->Type == ZKBlockType::G_Harp ||
                      b->Type == ZKBlockType::G_Tambourine))
                continue;
            ZKUICellPiece& p = v->ShowCellTypeObjectType(ZKCellTypeObjectType::River);
            p.Sprite->SetSpriteName(std::string("G_River_") + SeenSourceSide(cell->FallDirection));
        }
}

void ZKUIBoard::InitWall()
{
    for (int y = 0; y < m_sizeY; ++y)
        for (int x = 0; x < m_sizeX; ++x)
            if (ZKUICellObject* v = GetCellObject(x, y); v->WallType != ZKCellWall::None)
                UpdateWallType(*v);
}

void ZKUIBoard::SetCellWallInfo(int x, int y, ZKCellWall walls)
{
    ZKUICellObject* v = GetCellObject(x, y);
    if (!v)
        return;
    // The view's copy is updated before the piece, as UpdateWallType reads the walls from there.
    // With no wall left the piece is hidden rather than removed and can be shown again later.
    v->WallType = walls;
    if (walls == ZKCellWall::None)
        v->HideCellTypeObjectType(ZKCellTypeObjectType::Wall);
    else
        UpdateWallType(*v);
}

void ZKUIBoard::UpdateWallType(ZKUICellObject& v)
{
    const float half = static_cast<float>(kUICellSize) * 0.5f;
    // One piece per wall: the right edge (LeftRight) and the bottom edge
    // (TopBottom); the cell view's own turn carries them to the other side
    // on a mirrored board.
    ZKUICellPiece& p = v.ShowCellTypeObjectType(ZKCellTypeObjectType::Wall);
    // The two walls are separate bits and a cell can have both. The bottom wall then takes the
    // main piece and the right wall becomes its child, while a cell with only a right wall uses
    // the main piece for that one.
    const bool right = (static_cast<int>(v.WallType) & static_cast<int>(ZKCellWall::LeftRight)) != 0;
    const bool bottom = (static_cast<int>(v.WallType) & static_cast<int>(ZKCellWall::TopBottom)) != 0;
    p.Sprite->SetSpriteName(bottom ? "Wall_H" : "Wall_V");
    p.Sprite->SetDimensions(bottom ? 78.0f : 12.0f, bottom ? 12.0f : 78.0f);
    p.Object->GetTransform().SetLocalPosition(PieceOffset({bottom ? 0.0f : half, bottom ? -half : 0.0f, 0}));
    if (right && bottom)
    {
        // Both walls: the second one rides on the first piece as a child.
        engine::Object* second = p.Object->FindChild("Right");
        if (!second)
        {
            // The child is made the first time a cell needs both walls. It is found by its name
            // after that, and it is switched off while the cell has only one wall, so changing
            // walls back and forth adds no further objects.
            second = GetObject().GetWorld().CreateObject("Right", p.Object.Get());
            auto* s = second->AddComponent<engine::ui::Sprite>();
            s->SetAtlas(std::string(kBoardPieceAtlas));
            s->SetSpriteName("Wall_V");
            s->SetDimensions(12, 78);
            s->SetDepth(p.Sprite->GetDepth());
        }
        second->SetActive(true);
        // Relative to the first piece, which already stands half a cell below the centre: half a
        // cell right and half a cell up from there is the middle of the cell's right edge. Both
        // offsets go through PieceOffset, so the sum also holds on the turned board.
        second->GetTransform().SetLocalPosition(PieceOffset({half, half, 0}));
    }
    else if (engine::Object* second = p.Object->FindChild("Right"))
        second->SetActive(false);
    MoveToHigh(p, m_highCellParent);
}

void ZKUIBoard::InitPortal()
{
    for (int y = 0; y < m_sizeY; ++y)
        for (int x = 0; x < m_sizeX; ++x)
        {
            ZKUICellObject* v = GetCellObject(x, y);
            if (v->PortalType == ZKPortalRole::None)
                continue;
            const bool src = v->PortalType == ZKPortalRole::Src;
            ZKUICellPiece& p = v->ShowCellTypeObjectType(src ? ZKCellTypeObjectType::PortalSrc
                                                             : ZKCellTypeObjectType::PortalDest);
            // Sprites draw upright, so a portal of a sideways fall takes the
            // upright picture drawn for its side instead of a turn.
            const char side = SeenSourceSide(v->FulldownDirType);
            // Blocks that pass from top to bottom need a pill lying flat, sideways falls an
            // upright one. That swaps the length and the thickness and adds the side to the name,
            // such as Portal_In_L.
            const bool across = side == 'T' || side == 'B';
            const std::string name = src ? "Portal_In" : "Portal_Out";
            p.Sprite->SetSpriteName(across ? name : name + "_" + side);
            p.Sprite->SetDimensions(across ? kPortalLength : kPortalThickness,
                                    across ? kPortalThickness : kPortalLength);
            // The entry sits on the edge the blocks leave by, the exit on the
            // edge they come in through.
            const engine::Quaternion turn = PieceTurn(GetFulldownDirectionDegrees(v->FulldownDirType));
            // For a fall from the top on an unturned board the entry stands at (0, -30), where
            // blocks drop out of the cell, and the exit at (0, 30), where they appear. Other
            // directions turn the same vector, while the sprite itself is not turned.
            p.Object->GetTransform().SetLocalPosition(
                turn * engine::Vector3{0, src ? -kPortalEdge : kPortalEdge, 0});
            MoveToHigh(p, m_highCellParent);
        }
}

namespace
{
char OppositeSide(char side)
{
    // The last case answers for R, and for any letter other than the four that SeenSourceSide
    // gives.
    switch (side)
    {
    case 'T':
        return 'B';
    case 'B':
        return 'T';
    case 'L':
        return 'R';
    default:
        return 'L';
    }
}
} // namespace

std::string ZKUIBoard::SeenFulldownArrowName(ZKBoardDirection own, const ZKBoardDirection* link) const
{
    // In by the side the blocks come from, out toward the cell they fall into
    // (through the side opposite that cell's own source side).
    const char in = SeenSourceSide(own);
    char out = link ? OppositeSide(SeenSourceSide(*link)) : OppositeSide(in);
    // An arrow cannot leave by the side it came in. When the next cell is fed from the opposite
    // side, as with T here and B there, the arrow is drawn straight instead, as it is for a cell
    // without a link.
    if (out == in)
        out = OppositeSide(in);
    return std::string(out == OppositeSide(in) ? "farrowforward_" : "farrowturn_") + in + out;
}

void ZKUIBoard::InitFulldownIndicator()
{
    // Boards without fall directions of their own have no arrows at all, and no fans either, since
    // the fans are placed in the loop below.
    if (!m_model->GetSettings().HasFallDirections)
        return;
    for (int y = 0; y < m_sizeY; ++y)
        for (int x = 0; x < m_sizeX; ++x)
        {
            ZKUICellObject* v = GetCellObject(x, y);
            const ZKBoardCell* cell = m_model->GetCell(x, y);
            if (!IsCellShown(v) || !cell)
                continue;
            const ZKBoardCell* link = m_model->GetFallToCell(cell);
            // A cell that answers itself as its next one is the end of its path and is treated
            // like a cell without a link, which gives it a straight arrow.
            if (link == cell)
                link = nullptr;
            ZKUICellPiece& p = v->ShowCellTypeObjectType(ZKCellTypeObjectType::Indicator);
            // Sprites draw upright: the arrow takes the picture drawn for its
            // way through the cell as the player sees it, not a turn.
            p.Sprite->SetSpriteName(
                SeenFulldownArrowName(cell->FallDirection, link ? &link->FallDirection : nullptr));
            p.Sprite->SetDimensions(40, 40);
            auto* arrow = p.Object->GetOrAddComponent<ZKUIFulldownArrow>();
            arrow->Reset(p.Sprite);
            // Neighbouring cells start half a cycle apart, in a checkerboard of odd and even x +
            // y.
            arrow->SetStartByHalfIndex((x + y) % 2 == 1);
            MoveToHigh(p, m_highCellParent2);
            // Where a fall path starts a fan blows the new blocks in, on the
            // edge they come through; a supply's own picture stands there instead.
            if (!cell->IsFanCell || cell->GeneratorItem != ZKGeneratorItem::None)
                continue;
            ZKUICellPiece& fan = v->ShowCellTypeObjectType(ZKCellTypeObjectType::Fan);
            const char side = SeenSourceSide(cell->FallDirection);
            fan.Sprite->SetSpriteName(std::string("G_Fan_") + side);
            const bool across = side == 'T' || side == 'B';
            fan.Sprite->SetDimensions(across ? kFanWidth : kFanHeight, across ? kFanHeight : kFanWidth);
            const engine::Quaternion turn = PieceTurn(GetFulldownDirectionDegrees(cell->FallDirection));
            fan.Object->GetTransform().SetLocalPosition(turn * engine::Vector3{0, kFanEdge, 0});
            MoveToHigh(fan, m_highCellParent);
        }
    // Down every supply's fall path the arrows light one after another; they
    // all run until the longest chain has lit.
    int longest = 0;
    for (int y = 0; y < m_sizeY; ++y)
        for (int x = 0; x < m_sizeX; ++x)
        {
            const ZKBoardCell* cell = m_model->GetCell(x, y);
            if (!cell || cell->Generator == ZKCellGeneratorKind::None)
                continue;
            // Numbers the arrows along the path from each supply: in a column of nine cells below
            // one supply they get 0 to 8, and longest becomes 8. Where two paths meet, the one
            // walked later overwrites the shared cells. The step limit ends the walk should a path
            // run in a circle.
            int n = 0;
            // A path never visits more cells than the board has.
            for (int steps = 0; cell && steps < m_sizeX * m_sizeY; ++steps)
            {
                if (ZKUIFulldownArrow* arrow = GetFulldownArrow(cell->Position.x, cell->Position.y))
                    arrow->SetDelay(n);
                longest = std::max(longest, n);
                const ZKBoardCell* next = m_model->GetFallToCell(cell);
                // The chain ends where the path ends, and before the next supply, which starts a
                // count of its own from 0.
                if (!next || next == cell || next->Generator != ZKCellGeneratorKind::None)
                    break;
                ++n;
                // A portal ends the chain too: the cell with the portal role gets no number from
                // this supply, so the lighting does not run on through portals.
                if (next->PortalRole != ZKPortalRole::None)
                    break;
                cell = next;
            }
        }
    // Needs a second pass, because the longest chain is known only after every supply has been
    // walked. All arrows get the same value and therefore share one cycle length.
    for (int y = 0; y < m_sizeY; ++y)
        for (int x = 0; x < m_sizeX; ++x)
            if (ZKUIFulldownArrow* arrow = GetFulldownArrow(x, y))
                arrow->SetIndicatorDurationFactor(longest);
}

ZKUIFulldownArrow* ZKUIBoard::GetFulldownArrow(int x, int y) const
{
    ZKUICellObject* v = GetCellObject(x, y);
    // The piece of an earlier board can still exist while it is hidden, so the shown state decides
    // and not the object's presence.
    if (!v || !v->IsShowCellTypeObjectType(ZKCellTypeObjectType::Indicator))
        return nullptr;
    return v->GetCellTypeObject(ZKCellTypeObjectType::Indicator)->Object->GetComponent<ZKUIFulldownArrow>();
}

void ZKUIBoard::PlayFulldownArrowDirect()
{
    for (int y = 0; y < m_sizeY; ++y)
        for (int x = 0; x < m_sizeX; ++x)
            if (ZKUIFulldownArrow* arrow = GetFulldownArrow(x, y))
                arrow->PlayAnimation(m_properties);
}

namespace
{
// The overlay at index, made when the list has none there yet, shown.
template <class Overlay>
Overlay* OverlayAt(std::vector<Overlay*>& list, size_t index, engine::Object& parent)
{
    // The list grows up to the index asked for and is never cut down. Overlays from a board with
    // more areas are kept hidden and reused, which is why the shown counts, and not the list's
    // size, tell how many are valid.
    while (list.size() <= index)
        list.push_back(Overlay::Create(parent));
    Overlay* overlay = list[index];
    overlay->GetObject().SetActive(true);
    return overlay;
}

template <class Overlay>
Overlay* FindOverlay(const std::vector<Overlay*>& list, int shown, int id)
{
    // A hidden overlay answers -1 and never matches.
    for (int i = 0; i < shown; ++i)
        if (list[static_cast<size_t>(i)]->GetID() == id && id != -1)
            return list[static_cast<size_t>(i)];
    return nullptr;
}
} // namespace

void ZKUIBoard::InitCurtain()
{
    // Every overlay is hidden first, since the last board may have had more curtains than this
    // one; those needed again are switched on by OverlayAt.
    for (ZKUIIngameCurtainInfo* c : m_curtains)
        c->SetActive(false);
    m_curtainsShown = m_model->GetCurtainCount();
    for (int i = 0; i < m_curtainsShown; ++i)
        OverlayAt(m_curtains, static_cast<size_t>(i), *m_curtainParent)->Initialize(m_model->GetCurtain(i), *m_mapper);
}

void ZKUIBoard::InitBlackout()
{
    for (ZKUIIngameBlackoutInfo* b : m_blackouts)
        b->SetActive(false);
    m_blackoutsShown = m_model->GetBlackoutCount();
    for (int i = 0; i < m_blackoutsShown; ++i)
    {
        // Blackouts share the curtains' parent and therefore their panel, so only the sprite depth
        // separates them; adding the index gives overlapping blackouts a fixed order.
        ZKUIIngameBlackoutInfo* dark = OverlayAt(m_blackouts, static_cast<size_t>(i), *m_curtainParent);
        dark->Initialize(m_model->GetBlackout(i), *m_mapper);
        // Over the curtains of the same panel.
        if (engine::ui::Sprite* layer = dark->m_BGSprite.Get())
            layer->SetDepth(100 + i);
    }
}

ZKUIIngameCurtainInfo* ZKUIBoard::GetCurtainOverlay(int index) const
{
    // An index past the shown count may still have an overlay in the list, kept from an earlier
    // board. It answers null so that the caller does not work on a hidden one.
    return index >= 0 && index < m_curtainsShown ? m_curtains[static_cast<size_t>(index)] : nullptr;
}

bool ZKUIBoard::GetCurtainMissionIconPosition(int id, engine::Vector2& at) const
{
    if (!m_model || !m_mapper)
        return false;
    // The curtain is searched in the model by id, and its calculated centre is the answer unless
    // an overlay with that id is on the board. The result is in the cell grid's space, the same
    // space the effects use. With an unknown id the function returns false and leaves at
    // unchanged.
    for (int i = 0; i < m_curtainsShown; ++i)
        if (const ZKCurtainMissionInfo* area = m_model->GetCurtain(i); area && area->Id == id)
        {
            at = GetCurtainPlacement(*m_mapper, area->X, area->Y, area->Width, area->Height).Centre;
            // The counter rides with the cloth (and its shake), so its goal
            // point is read where it stands.
            if (const ZKUIIngameCurtainInfo* overlay = FindCurtain(id))
                at = m_cellGrid->GetTransform().InverseTransformPoint(overlay->GetMissionIconObjectWorldPos()).xy();
            return true;
        }
    return false;
}

ZKBlockColor ZKUIBoard::GetCurtainMissionIconColor(int id) const
{
    if (!m_model)
        return ZKBlockColor::None;
    // Only the first requirement's colour is reported, even if the curtain asks for several. None
    // stands both for an unknown id and for a curtain without requirements.
    for (int i = 0; i < m_curtainsShown; ++i)
        if (const ZKCurtainMissionInfo* area = m_model->GetCurtain(i); area && area->Id == id)
            return area->Requirements.empty() ? ZKBlockColor::None : area->Requirements.front().Color;
    return ZKBlockColor::None;
}

ZKUIIngameBlackoutInfo* ZKUIBoard::GetBlackoutOverlay(int index) const
{
    return index >= 0 && index < m_blackoutsShown ? m_blackouts[static_cast<size_t>(index)] : nullptr;
}

ZKUIIngameCurtainInfo* ZKUIBoard::FindCurtain(int id) const
{
    // Searches only the overlays in use on this board. The methods below go through this lookup
    // and quietly do nothing for an id that is not there, so callers need not know whether the
    // curtain is still shown.
    return FindOverlay(m_curtains, m_curtainsShown, id);
}

ZKUIIngameBlackoutInfo* ZKUIBoard::FindBlackout(int id) const
{
    return FindOverlay(m_blackouts, m_blackoutsShown, id);
}

void ZKUIBoard::IncCurtainMissionIconCount(int id)
{
    if (ZKUIIngameCurtainInfo* curtain = FindCurtain(id))
        curtain->IncMissionIconObjectCount();
}

void ZKUIBoard::PlayCurtainHide(int id, float seconds)
{
    if (ZKUIIngameCurtainInfo* curtain = FindCurtain(id))
        curtain->StartHideDirectHide(seconds);
}

void ZKUIBoard::HideCurtain(int id)
{
    // Switches the overlay off at once, whereas PlayCurtainHide hands the hiding over to the
    // curtain with a time to take.
    if (ZKUIIngameCurtainInfo* curtain = FindCurtain(id))
        curtain->SetActive(false);
}

void ZKUIBoard::UpdateBlackoutActive(int id, bool on)
{
    if (ZKUIIngameBlackoutInfo* dark = FindBlackout(id))
        dark->UpdateBGActive(on);
}

float ZKUIBoard::FitScale(int width)
{
    // A wide board with its outline is wider than the 720-unit screen: it is
    // drawn smaller so the outline stays on screen.
    const float drawn = static_cast<float>(width * kUICellSize) + kOutlineMargin;
    // Never enlarges: a board that fits keeps scale 1. If the board with its margin came to 800
    // units, the scale would be 720 / 800 = 0.9.
    return drawn > kScreenWidth ? kScreenWidth / drawn : 1.0f;
}

void ZKUIBoard::ResetRotationBoardTransform()
{
    // The tween is stopped before the turn is cleared; one that is still running would write its
    // own angle again on its next update.
    m_rotationTween->SetEnabled(false);
    ResetLocal(*m_rotation);
}

float ZKUIBoard::GetBoardRotationDuration() const
{
    return m_properties ? m_properties->_SkillBoardChangeDuration : 0.5f;
}

void ZKUIBoard::PlayRotationBoardDirect()
{
    // The duration goes in before the tween starts, so the turn runs for
    // this skill's time from its first frame.
    m_rotationTween->SetDuration(GetBoardRotationDuration());
    // The turn runs from 0 to 180 about z on the rotation node, so it carries all panels at once.
    // It begins with the same forward, reset, forward sequence as Restart. The node is brought
    // back to zero by ResetRotationBoardTransform.
    m_rotationTween->from = {0, 0, 0};
    m_rotationTween->to = {0, 0, 180};
    m_rotationTween->PlayForward();
    m_rotationTween->ResetToBeginning();
    m_rotationTween->PlayForward();
}

float ZKUIBoard::GetBoardRotationTweenFactor() const
{
    return m_rotationTween->GetFactor();
}

float ZKUIBoard::GetBoardRotationRotateZ() const
{
    // The node's own turn about z, so a reset board answers 0 while the
    // tween keeps its last value.
    const engine::Quaternion q = m_rotation->GetTransform().GetLocalRotation();
    // The node turns about z only, so z and w hold the sine and cosine of half the angle: at a
    // half turn they are 1 and 0, atan2 gives a quarter circle, and doubled that is 180 degrees.
    // The factor converts from radians.
    return 2.0f * std::atan2(q.z, q.w) * 57.29578f;
}

void ZKUIBoard::SetCellRotateZ(float degrees)
{
    for (ZKUICellObject* v : m_cells)
    {
        // Only cells with a floor can hold a pipe or an outlet, so the others are passed over. The
        // angle is absolute and not added to the last one: a pipe fed from the left has 90 by
        // itself and stands at 270 with an angle of 180.
        if (!v || v->CellType == ZKCellFloor::None)
            continue;
        // A pipe keeps the turn of its fall on top of the angle.
        if (ZKUICellPiece* pipe = v->GetCellTypeObject(ZKCellTypeObjectType::Pipe))
            pipe->Object->GetTransform().SetLocalRotation(
                engine::Quaternion::Euler(0, 0, GetFulldownDirectionDegrees(v->FulldownDirType) + degrees));
        if (ZKUICellPiece* outlet = v->GetCellTypeObject(ZKCellTypeObjectType::PowerOutlet))
            outlet->Object->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 0, degrees));
    }
}

bool ZKUIBoard::QuadrantMissing(int cx, int cy, bool inWindowOnly) const
{
    const ZKUICellObject* v = GetCellObject(cx, cy);
    return !IsCellShown(v) || (inWindowOnly && m_model && !m_model->IsInPlayWindow(cx, cy));
}

ZKCornerMask ZKUIBoard::CornerMask(int x, int y, bool inWindowOnly, const auto& lacks) const
{
    // Corner (x, y) touches the cells (x - 1, y - 1), (x, y - 1), (x - 1, y) and (x, y), which set
    // the bits 1, 2, 4 and 8 when they lack the thing asked for. At the board's first corner only
    // the last cell exists, so the mask is at least 7. Mirrored, 7 becomes 14. A mask of 15 means
    // that none of the four has it.
    static constexpr int kDx[] = {-1, 0, -1, 0};
    static constexpr int kDy[] = {-1, -1, 0, 0};
    int mask = 0;
    for (int q = 0; q < 4; ++q)
    {
        const int cx = x + kDx[q];
        const int cy = y + kDy[q];
        const ZKUICellObject* v = GetCellObject(cx, cy);
        // Cells outside the board always count as lacking, so covers and outlines close along the
        // border. With inWindowOnly, cells outside the play window are treated in the same way,
        // which closes them along the window instead. The window test comes from the model and is
        // skipped without one.
        if (!v || lacks(*v) || (inWindowOnly && m_model && !m_model->IsInPlayWindow(cx, cy)))
            mask |= 1 << q;
    }
    // The picture is chosen as the player sees the corner: turned with the board.
    return IsMirrored() ? MirrorCornerMask(static_cast<ZKCornerMask>(mask)) : static_cast<ZKCornerMask>(mask);
}

ZKCornerMask ZKUIBoard::GetCellDecoNotExistType(int x, int y, bool inWindowOnly) const
{
    return CornerMask(x, y, inWindowOnly, [](const ZKUICellObject& v) { return !v.IsShow; });
}

ZKCornerMask ZKUIBoard::GetCellNotExistTypeJam(int x, int y, bool inWindowOnly) const
{
    // Goes by the IsJam flag, since InitCellInfo does not write jam into CellType; a comparison of
    // CellType would find no jam cell.
    return CornerMask(x, y, inWindowOnly, [](const ZKUICellObject& v) { return !v.IsJam; });
}

ZKCornerMask ZKUIBoard::GetCellNotExistTypeByCellType(int x, int y, bool inWindowOnly, ZKCellFloor type) const
{
    return CornerMask(x, y, inWindowOnly, [type](const ZKUICellObject& v) { return v.CellType != type; });
}

ZKCarpetEnds ZKUIBoard::GetCarpetConnectTypeByCellType(int x, int y, ZKCellFloor type) const
{
    int ends = 0;
    // A neighbour outside the board is null and gives no connection, so the carpet ends at the
    // border. The result names the sides where the same floor goes on: both for a middle piece,
    // none for a single one.
    if (const ZKUICellObject* l = GetCellObject(x - 1, y); l && l->CellType == type)
        ends |= static_cast<int>(ZKCarpetEnds::L);
    if (const ZKUICellObject* r = GetCellObject(x + 1, y); r && r->CellType == type)
        ends |= static_cast<int>(ZKCarpetEnds::R);
    // Upright sprites on the turned board: the model's left end is seen on the right.
    if (IsMirrored())
        ends = ((ends & static_cast<int>(ZKCarpetEnds::L)) != 0 ? static_cast<int>(ZKCarpetEnds::R) : 0) |
               ((ends & static_cast<int>(ZKCarpetEnds::R)) != 0 ? static_cast<int>(ZKCarpetEnds::L) : 0);
    return static_cast<ZKCarpetEnds>(ends);
}

void ZKUIBoard::UpdateIceType(int x, int y)
{
    ZKUICellObject* v = GetCellObject(x, y);
    if (!v || v->CellType != ZKCellFloor::Ice)
        return;
    // The piece is shown only if it is not shown yet; otherwise the existing one just takes the
    // sprite for its current hit points. CellHP has to be updated before the call, because the
    // picture is chosen from it.
    ZKUICellPiece* p = v->IsShowCellTypeObjectType(ZKCellTypeObjectType::Ice)
                           ? v->GetCellTypeObject(ZKCellTypeObjectType::Ice)
                           : &v->ShowCellTypeObjectType(ZKCellTypeObjectType::Ice);
    p->Sprite->SetSpriteName(ZKUIUtil::GetFloorSpriteName(ZKCellFloor::Ice, v->CellHP));
}

void ZKUIBoard::UpdateCarpetType(int x, int y)
{
    ZKUICellObject* v = GetCellObject(x, y);
    if (!v || v->CellType != ZKCellFloor::Carpet)
        return;
    // May be null for a cell that never had a carpet. It is replaced right below, as such a cell
    // is not shown either, so the pointer is valid by the time the sprite is set.
    ZKUICellPiece* p = v->GetCellTypeObject(ZKCellTypeObjectType::Carpet);
    if (!v->IsShowCellTypeObjectType(ZKCellTypeObjectType::Carpet))
    {
        // Shown afresh: no roll of an earlier play lies on it.
        p = &v->ShowCellTypeObjectType(ZKCellTypeObjectType::Carpet);
        ResetCarpetRolls(*p);
    }
    p->Sprite->SetSpriteName(
        ZKUIUtil::GetCarpetSpriteName(GetCarpetConnectTypeByCellType(x, y, ZKCellFloor::Carpet), false));
}

void ZKUIBoard::UpdateCarpetTypeWithAnimation(int x, int y, bool leftward)
{
    // The resting carpet is refreshed first, so the piece exists and already shows its final ends
    // when the roll is laid over it. A cell whose floor is not carpet shows no such piece and is
    // left here.
    UpdateCarpetType(x, y);
    ZKUICellObject* v = GetCellObject(x, y);
    if (!v || !v->IsShowCellTypeObjectType(ZKCellTypeObjectType::Carpet))
        return;
    ZKUICellPiece& carpet = *v->GetCellTypeObject(ZKCellTypeObjectType::Carpet);
    // The roll as the player sees it: the turned board sees it come the other way.
    const bool flip = leftward != IsMirrored();
    const ZKCarpetEnds ends = GetCarpetConnectTypeByCellType(x, y, ZKCellFloor::Carpet);
    std::vector<ZKCellCarpetAnimObject*> rolls;
    carpet.Object->GetComponentsInChildren<ZKCellCarpetAnimObject>(rolls, true);
    // A roll still lying on the cell stays; a new one stacks over the others.
    ZKCellCarpetAnimObject* roll = nullptr;
    int depth = 0;
    bool anyActive = false;
    // One pass collects two things: the depth just over the highest roll still running, and the
    // first idle roll that can be reused. With rolls at 0 and one step, the new one goes to two
    // steps. A roll is created only if all of them are running.
    for (ZKCellCarpetAnimObject* r : rolls)
        if (r->IsActive())
        {
            depth = std::max(depth, r->GetCurrModDepth() + kCarpetRollDepthStep);
            anyActive = true;
        }
        else if (!roll)
            roll = r;
    if (!anyActive)
        depth = 0;
    if (!roll)
    {
        roll = ZKCellCarpetAnimObject::Create(GetWorld(), carpet.Object.Get());
        ++m_createdCarpetRolls;
    }
    roll->SetCarpetSpriteName(ZKUIUtil::GetCarpetSpriteName(ends, true));
    roll->SetDirect(flip);
    roll->SetCoveredSprite(carpet.Sprite);
    roll->SetActive(true);
    roll->ModDepth(depth);
    // Rolls on rows further down the list lie over those of the rows before them, by a fixed
    // amount per row.
    roll->SetAddDepth(kCarpetRollRowDepth * y);
    // Rolling on into a carpet past the far edge continues; else it ends here.
    const bool toRight = (static_cast<int>(ends) & static_cast<int>(ZKCarpetEnds::R)) != 0;
    const bool toLeft = (static_cast<int>(ends) & static_cast<int>(ZKCarpetEnds::L)) != 0;
    // The argument tells whether the roll ends on this cell. Carpet on the left only: a roll to
    // the right ends here, one to the left goes on. A lone cell always ends it, and one between
    // two carpets never does. Both flip and the ends are as the player sees them, so they can be
    // compared directly on a turned board.
    switch (ends)
    {
    case ZKCarpetEnds::None:
        roll->PlayAnimation(true);
        break;
    case ZKCarpetEnds::L:
    case ZKCarpetEnds::R:
        roll->PlayAnimation(!(flip ? toLeft : toRight));
        break;
    case ZKCarpetEnds::LR:
        roll->PlayAnimation(false);
        break;
    }
}

void ZKUIBoard::ResetCarpetRolls(ZKUICellPiece& carpet)
{
    std::vector<ZKCellCarpetAnimObject*> rolls;
    // The search includes inactive rolls, since any of them can be handed out again by
    // UpdateCarpetTypeWithAnimation and must not keep the state of its last run.
    carpet.Object->GetComponentsInChildren<ZKCellCarpetAnimObject>(rolls, true);
    for (ZKCellCarpetAnimObject* r : rolls)
    {
        r->ResetAnimInfo();
        r->SetActive(false);
    }
}

void ZKUIBoard::PlayPortalEffect(ZKGridPoint cell, int kind)
{
    ZKUICellObject* v = GetCellObject(cell.x, cell.y);
    // The number comes from the caller and could name any piece, so only the two portal kinds are
    // let through, and only if the cell shows that piece now.
    const auto piece = static_cast<ZKCellTypeObjectType>(kind);
    if (!v || (piece != ZKCellTypeObjectType::PortalSrc && piece != ZKCellTypeObjectType::PortalDest) ||
        !v->IsShowCellTypeObjectType(piece))
        return;
    // The portal starts enlarged and settles at its normal size. The end value is fixed at 1, so
    // replaying the effect before it has finished does not make the portal grow step by step.
    auto& swell = AddOrGet<engine::ui::TweenScale>(*v->GetCellTypeObject(piece)->Object);
    swell.from = {kPortalEffectScale, kPortalEffectScale, 1};
    swell.to = {1, 1, 1};
    swell.SetDuration(kPortalEffectSeconds);
    Restart(swell);
}

void ZKUIBoard::PlayGenSwitchDirect(ZKGridPoint cell, ZKBlockColor /*color*/, ZKBlockType type)
{
    ZKUICellObject* v = GetCellObject(cell.x, cell.y);
    if (!v || v->SupplyImageType == ZKGeneratorItem::None ||
        !v->IsShowCellTypeObjectType(ZKCellTypeObjectType::GenSprite))
        return;
    // Only the block this supply brings in makes the picture turn; other blocks that pass through
    // the cell leave it still. Once HideSupplyImageAll has cleared the type, the check above ends
    // the call earlier.
    if (SupplyItemOfBlock(type) != v->SupplyImageType)
        return;
    auto& spin = AddOrGet<engine::ui::TweenRotation>(*v->GetCellTypeObject(ZKCellTypeObjectType::GenSprite)->Object);
    spin.from = {};
    // A whole turn, so the picture stands upright again at the end and needs no reset.
    spin.to = {0, 0, 360};
    spin.SetDuration(kSupplySwitchSeconds);
    Restart(spin);
}

void ZKUIBoard::UpdateCellCarpetSprite(int x, int y)
{
    // A carpet's ends depend on its direct neighbours, so a change at x can alter the pictures at
    // x - 1 and x + 1 as well. Cells outside the board or without a carpet are skipped by
    // UpdateCarpetType.
    UpdateCarpetType(x - 1, y);
    UpdateCarpetType(x, y);
    UpdateCarpetType(x + 1, y);
}

void ZKUIBoard::UpdateCornerCover(int x0, int x1, int y0, int y1, bool inWindowOnly,
                                  ZKCellTypeObjectExType kind, ZKCellFloor floor)
{
    // The ranges count corners and leave out x1 and y1. To refresh around one cell (x, y), its
    // four corners need x to x + 2 and y to y + 2. Values below 0 are raised here, and those past
    // the far edge find no view and are skipped.
    for (int y = std::max(y0, 0); y < y1; ++y)
        for (int x = std::max(x0, 0); x < x1; ++x)
        {
            ZKUICellObjectEx* v = GetCellObjectEx(x, y);
            if (!v)
                continue;
            const ZKCornerMask mask = kind == ZKCellTypeObjectExType::Jam
                                          ? GetCellNotExistTypeJam(x, y, inWindowOnly)
                                          : GetCellNotExistTypeByCellType(x, y, inWindowOnly, floor);
            // None of the four cells has the floor, so there is nothing to draw and a piece from
            // before is hidden. This is how a cover disappears when its last cell at this corner
            // is cleared.
            if (mask == ZKCornerMask::LTRTLBRB)
            {
                v->HideCellTypeObjectType(kind);
                continue;
            }
            const std::optional<std::string> name =
                kind == ZKCellTypeObjectExType::Jam   ? ZKUIUtil::GetJamCornerSpriteName(mask)
                : kind == ZKCellTypeObjectExType::Oil ? ZKUIUtil::GetOilCornerSpriteName(mask)
                                                      : ZKUIUtil::GetGrassCornerSpriteName(mask);
            // Any other mask has a corner picture. Should a rule answer no name, the piece is
            // shown with an empty name instead of keeping the picture it had.
            v->ShowCellTypeObjectType(kind).Sprite->SetSpriteName(name.value_or(std::string()));
        }
}

void ZKUIBoard::UpdateCellJamSprite(int x0, int x1, int y0, int y1, bool inWindowOnly)
{
    UpdateCornerCover(x0, x1, y0, y1, inWindowOnly, ZKCellTypeObjectExType::Jam, ZKCellFloor::Jam);
}

void ZKUIBoard::UpdateCellOilSprite(int x0, int x1, int y0, int y1, bool inWindowOnly)
{
    UpdateCornerCover(x0, x1, y0, y1, inWindowOnly, ZKCellTypeObjectExType::Oil, ZKCellFloor::Oil);
}

void ZKUIBoard::UpdateCellGrassSprite(int x0, int x1, int y0, int y1, bool inWindowOnly)
{
    UpdateCornerCover(x0, x1, y0, y1, inWindowOnly, ZKCellTypeObjectExType::Grass, ZKCellFloor::Grass);
}

void ZKUIBoard::UpdateCellCoverSpriteAll(bool inWindowOnly)
{
    UpdateCellJamSprite(0, m_cellExSizeX, 0, m_cellExSizeY, inWindowOnly);
    UpdateCellOilSprite(0, m_cellExSizeX, 0, m_cellExSizeY, inWindowOnly);
    UpdateCellGrassSprite(0, m_cellExSizeX, 0, m_cellExSizeY, inWindowOnly);
}

ZKCornerMask ZKUIBoard::GetCellGrassNotExistTypeByCellType(ZKGridPoint centre, int x, int y) const
{
    // Grass counts only within one cell of the centre; grass further away is treated as missing.
    // The result is the outline of the centre's own 3 by 3 patch, as if it stood alone.
    return CornerMask(x, y, false,
                      [centre](const ZKUICellObject& v)
                      {
                          return v.CellType != ZKCellFloor::Grass || std::abs(v.Coord.x - centre.x) > 1 ||
                                 std::abs(v.Coord.y - centre.y) > 1;
                      });
}

std::vector<std::string> ZKUIBoard::GetCellGrassSpriteNameList(ZKGridPoint centre, int x0, int x1, int y0,
                                                               int y1) const
{
    // Gives one entry per corner, row by row, with an empty string where nothing is drawn or no
    // corner exists. Because no entry is left out, the corner belonging to an index can be worked
    // out from the range; a 3 by 3 patch has 4 * 4 = 16 corners.
    std::vector<std::string> names;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
        {
            const ZKCornerMask mask = GetCellObjectEx(x, y) ? GetCellGrassNotExistTypeByCellType(centre, x, y)
                                                            : ZKCornerMask::LTRTLBRB;
            names.push_back(mask == ZKCornerMask::LTRTLBRB
                                ? std::string()
                                : ZKUIUtil::GetGrassCornerSpriteName(mask).value_or(std::string()));
        }
    return names;
}

void ZKUIBoard::UpdateCoverSprites()
{
    UpdateCellCoverSpriteAll(false);
}

void ZKUIBoard::UpdateCellDecoSprite()
{
    for (int y = 0; y < m_cellExSizeY; ++y)
        for (int x = 0; x < m_cellExSizeX; ++x)
        {
            ZKUICellDecorateObject* v = GetCellDecoObject(x, y);
            // A board taller than its window draws its outline along the
            // window while it stands on it, and around the board while it
            // scrolls, so no edge of a window crosses the screen.
            const ZKCornerMask mask = GetCellDecoNotExistType(x, y, IsWindowClipped() && m_outlineAlongWindow);
            // A corner without a name has no outline, such as one in the middle of the board. The
            // view stays in the grid and only its picture is switched off.
            const std::optional<std::string> name = ZKUIUtil::GetCellDecoCornerSpriteName(mask);
            v->SetInfo(kBoardPieceAtlas, name.value_or(std::string()));
            // Both limits are included because these are corner rows: cell rows 3 to 11, with a
            // top of 3 and a bottom of 12, have their edges at corner rows 3 and 12.
            v->SetActive(name.has_value() && m_activeRowsTop <= y && y <= m_activeRowsBottom);
            v->SetActiveSprite(name.has_value());
        }
}

void ZKUIBoard::UpdateCellActive(int top, int bottom)
{
    // Rows other than the model's window are those a scroll passes over.
    m_activeRowsTop = top;
    m_activeRowsBottom = bottom;
    // The outline follows the window only when the given rows are exactly the model's. Any other
    // range belongs to a scroll, during which the outline runs around the whole board.
    if (IsWindowClipped())
        FollowWindowWithOutline(m_model->GetTop() == top && m_model->GetBottom() == bottom);
    for (int y = 0; y < m_sizeY; ++y)
        for (int x = 0; x < m_sizeX; ++x)
        {
            // The bottom row itself is not part of the window, so this keeps one extra row of
            // cells alive on either side. A row entering during a scroll is then already there,
            // and the panels' clip cuts what lies outside.
            const bool on = top - 1 <= y && y <= bottom;
            GetCellObject(x, y)->SetActive(on);
            GetCellObject(x, y)->SetActiveHighDepth(on);
        }
    for (int y = 0; y < m_cellExSizeY; ++y)
        for (int x = 0; x < m_cellExSizeX; ++x)
        {
            const bool on = top <= y && y <= bottom;
            GetCellObjectEx(x, y)->SetActive(on);
            GetCellObjectEx(x, y)->SetActiveHighDepth(on);
            // This overrides the active state UpdateCellDecoSprite may just have set, also for
            // corners without an outline. They still show nothing, as their sprite was switched
            // off separately by SetActiveSprite.
            GetCellDecoObject(x, y)->SetActive(on);
        }
    // Forced, because the rows can change while the scroll offset stays the same, and
    // UpdateWindowClip would otherwise return early.
    UpdateWindowClip(true);
}

void ZKUIBoard::UpdateCellActiveWindow()
{
    UpdateCellActive(m_model->GetTop(), m_model->GetBottom());
}

void ZKUIBoard::FollowWindowWithOutline(bool alongWindow)
{
    // The flag is stored even for a board without a window, where it has no effect: the outline's
    // mask and the clip both ask IsWindowClipped as well.
    m_outlineAlongWindow = alongWindow;
    if (!IsWindowClipped())
        return;
    UpdateCellDecoSprite();
    UpdateWindowClip(true);
}

bool ZKUIBoard::IsWindowClipped() const
{
    // True only while there is a board that is taller than its visible part. A visible count of 0
    // means no window at all, so the whole board is shown without a clip.
    return m_model && m_mapper && m_model->GetVisibleRows() > 0 &&
           m_model->GetVisibleRows() < m_model->GetHeight();
}

void ZKUIBoard::UpdateWindowClip(bool force)
{
    const bool clipped = IsWindowClipped();
    const float offsetY = m_multiRoundOffset->GetTransform().GetLocalPosition().y;
    // Called every frame from LateUpdate, so it leaves early while neither the clipping nor the
    // scroll offset has changed. Whoever changes the window's rows or the outline has to force it,
    // as this test does not see those.
    if (!force && clipped == m_windowClipped && (!clipped || offsetY == m_windowClipOffsetY))
        return;
    m_windowClipped = clipped;
    m_windowClipOffsetY = offsetY;
    for (engine::ui::Panel* p : {m_floorPanel, m_blockPanel, m_highPanel})
        p->SetClipping(clipped ? engine::ui::Clipping::SoftClip : engine::ui::Clipping::None);
    if (!clipped)
        return;
    // The window stands still on the screen while the board scrolls under
    // it: the scroll offset centres the window on the board's node. The rows
    // kept alive past an edge for the scroll are cut there; the floor keeps
    // half a cell past it for the outline drawn along the window's edge.
    const float pitch = static_cast<float>(m_mapper->GetCellHeight());
    const float half = static_cast<float>(m_model->GetVisibleRows()) * pitch * 0.5f;
    // Two spare cells on each side, so nothing is cut to the left and right; the clip is meant for
    // the top and bottom only.
    const float width = static_cast<float>(m_sizeX + 4) * pitch;
    // While it scrolls rows pass both edges, whichever window it heads for.
    const bool above = !m_outlineAlongWindow || m_model->GetTop() > 0;
    // While the board stands on its window, an edge is cut only if rows are hidden beyond it: with
    // the window at the very top nothing lies above, so that side keeps its extra space.
    const bool below = !m_outlineAlongWindow || m_model->GetBottom() < m_model->GetHeight();
    for (engine::ui::Panel* p : {m_floorPanel, m_blockPanel, m_highPanel})
    {
        // The floor keeps the outline's outer half past an edge it is drawn along.
        const float edge = p == m_floorPanel && m_outlineAlongWindow ? pitch * 0.5f - 2 : 0.0f;
        // Where no rows lie past an edge nothing is cut there.
        const float top = half + (above ? edge : 2 * pitch);
        const float bottom = half + (below ? edge : 2 * pitch);
        p->SetClipSoftness({0, 0});
        // The two sides can differ, so the clip's centre moves by half the difference. For 9
        // visible rows cut above and free below, top is 4.5 cells and bottom 6.5: the size is 11
        // cells and the centre lies one cell lower. Subtracting the scroll offset cancels the
        // panels' own movement and holds the window still.
        p->SetClipSize({width, top + bottom});
        p->SetClipOffset({0, -offsetY + (top - bottom) * 0.5f});
    }
}

// Also runs while the last clip is still set though the board no longer needs one, so the change
// back to no clipping is made once and the frames after that cost nothing.
void ZKUIBoard::LateUpdate()
{
    // After the scroll's tween has moved the offset: the window's clip stays put.
    if (m_windowClipped || IsWindowClipped())
        UpdateWindowClip();
}

void ZKUIBoard::HideTutorialLocker()
{
    // A locker left from an earlier play goes with the build.
    HideTutorialFocusLockerAll();
}

ZKCornerMask ZKUIBoard::GetTutorialFocusBlockNotExistType(const std::vector<ZKGridPoint>& points, int x,
                                                          int y) const
{
    // The quadrants that are not shown focus cells, the complement of the answer.
    const auto outside = [&points](const ZKUICellObject& v)
    { return !v.IsShow || std::find(points.begin(), points.end(), v.Coord) == points.end(); };
    // The bits that remain are the focus cells, where no shade may lie: 0 is a corner to be dimmed
    // completely, 15 one in the middle of the focus. Cutting to four bits is needed because the
    // inversion also sets all the higher ones.
    return static_cast<ZKCornerMask>(~static_cast<int>(CornerMask(x, y, false, outside)) & 15);
}

void ZKUIBoard::ShowTutorialFocusLockerAll(const std::vector<ZKGridPoint>& points)
{
    // Stops a fade that may still be running from an earlier call, so the full alpha set here is
    // not overwritten.
    m_tutorialPanelAlpha->SetEnabled(false);
    m_tutorialPanel->SetAlpha(1);
    for (int y = 0; y < m_cellExSizeY; ++y)
        for (int x = 0; x < m_cellExSizeX; ++x)
        {
            ZKUICellObjectEx* v = GetCellObjectEx(x, y);
            if (!v)
                continue;
            const ZKCornerMask mask = GetTutorialFocusBlockNotExistType(points, x, y);
            // All four cells are in focus, so the corner stays clear, and a piece left from an
            // earlier set of points is hidden.
            if (mask == ZKCornerMask::LTRTLBRB)
            {
                v->HideCellTypeObjectType(ZKCellTypeObjectExType::TutorialLocker);
                continue;
            }
            ZKUICellPiece& p = v->ShowCellTypeObjectType(ZKCellTypeObjectExType::TutorialLocker);
            p.Sprite->SetAtlas(std::string(kTutorialLockerAtlas));
            p.Sprite->SetSpriteName(ZKUIUtil::GetWhiteCornerSpriteName(mask).value_or(std::string()));
            p.Sprite->SetColor(kTutorialShade);
            // See-through: on whole pixels the pieces meet, neither apart nor
            // over each other (which showed as darker lines).
            p.Sprite->SetDimensions(kUICellSize, kUICellSize);
            p.Sprite->SetSnapToPixels(true);
            MoveToHigh(p, m_focusBlockParent);
        }
    m_tutorialLocker->SetActive(true);
    // The edge pieces start where the outer corner pieces end and reach far
    // past the screen's edges.
    const float w = static_cast<float>(m_cellExSizeX * kUICellSize);
    const float h = static_cast<float>(m_cellExSizeY * kUICellSize);
    const engine::Vector3 at[] = {{-w * 0.5f, 0, 0}, {0, h * 0.5f, 0}, {w * 0.5f, 0, 0}, {0, -h * 0.5f, 0}};
    for (int side = 0; side < 4; ++side)
    {
        engine::ui::Sprite* edge = m_focusEdges[side];
        edge->GetObject().GetTransform().SetLocalPosition(at[side]);
        // The even strips are left and right and only as tall as the corner pieces; the top and
        // bottom ones are wider by the reach on both sides and fill the four outer corners. This
        // split keeps see-through strips from overlapping, which would show as darker areas.
        if (side % 2 == 0)
            edge->SetDimensions(kFocusEdgeReach, h);
        else
            edge->SetDimensions(w + 2 * kFocusEdgeReach, kFocusEdgeReach);
    }
}

void ZKUIBoard::HideTutorialFocusLockerAll()
{
    // Undoes everything the show method did: it stops the fade, makes the panel transparent, hides
    // the corner pieces and switches off the edge strips. It can be called when nothing is shown,
    // as the build does.
    m_tutorialPanelAlpha->SetEnabled(false);
    m_tutorialPanel->SetAlpha(0);
    for (ZKUICellObjectEx* v : m_covers)
        if (v)
            v->HideCellTypeObjectType(ZKCellTypeObjectExType::TutorialLocker);
    m_tutorialLocker->SetActive(false);
}

void ZKUIBoard::PlayTutorialPanelAlpha(bool show, float duration)
{
    // Changes the panel's alpha only. The locker's pieces have to be in place through
    // ShowTutorialFocusLockerAll before a fade in, and after a fade out they remain until
    // HideTutorialFocusLockerAll takes them away.
    m_tutorialPanelAlpha->from = show ? 0.0f : 1.0f;
    m_tutorialPanelAlpha->to = show ? 1.0f : 0.0f;
    m_tutorialPanelAlpha->SetDuration(duration);
    m_tutorialPanelAlpha->SetEnabled(true);
    m_tutorialPanelAlpha->ResetToBeginning();
    m_tutorialPanelAlpha->PlayForward();
}

void ZKUIBoard::UpdateCellColorAll()
{
    const ZKGamePropertyData::BoardCellColorInfo* info =
        m_properties && !m_properties->m_BoardCellColorInfoList.empty()
            ? &m_properties->m_BoardCellColorInfoList.front()
            : nullptr;
    // With tuning the record decides each cell's colour; without it, cells with an odd x + y take
    // one colour and even ones the other, so direct neighbours always differ.
    for (int y = 0; y < m_sizeY; ++y)
        for (int x = 0; x < m_sizeX; ++x)
            GetCellObject(x, y)->SetSpriteColor(info                 ? info->GetCellColor(x, y)
                                                : ((x + y) & 1) != 0 ? kCellOther
                                                                     : kCellMine);
    // The gradient is laid over the colours for the window where the board stands; while it
    // scrolls, MovingCellGradientColor takes over with the current offset.
    if (m_model)
        UpdateCellGradiantColor(0, static_cast<float>(m_sizeX), static_cast<float>(m_model->GetTop()),
                                static_cast<float>(m_model->GetBottom()));
}

namespace
{
engine::Color Lerp(engine::Color a, engine::Color b, float t)
{
    // Does not limit t itself; the values it gets here come from place, which keeps them between 0
    // and 1.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
} // namespace

void ZKUIBoard::UpdateCellGradiantColor(float /*left*/, float /*right*/, float top, float bottom)
{
    const engine::Color from = m_properties ? m_properties->m_CellGradientColorTop : kCellGradientTop;
    const engine::Color to = m_properties ? m_properties->m_CellGradientColorBottom : kCellGradientBottom;
    const float span = bottom - top;
    // The turned board draws its last row on the screen's top: the fade runs
    // down the screen, so there a row's upper edge is its edge y + 1 and the
    // window's upper edge is its bottom.
    const bool turned = IsMirrored();
    // Where row edge at lies between the window's upper and lower edge on
    // the screen; a window of no rows splits the board at its upper edge
    // instead of dividing by zero.
    auto place = [&](float at)
    {
        // Measures downward on the screen from the window's upper edge, in rows. For a window from
        // 0 to 9, edge 0 gives 0 on the normal board; on the turned one edge 9 gives 9 - 9 = 0, so
        // the last row starts the fade.
        const float from_upper = turned ? bottom - at : at - top;
        if (!(span > 0))
            return from_upper <= 0 ? 0.0f : 1.0f;
        return std::clamp(from_upper / span, 0.0f, 1.0f);
    };
    for (int y = 0; y < m_sizeY; ++y)
    {
        // Each row gets the colour at both of its edges, and a row's lower edge is the next one's
        // upper edge, so the fade runs through without steps. In a window of 9 rows the first row
        // goes from 0 to 1/9. Rows outside the window take the colour of the nearer end.
        const float upper = static_cast<float>(turned ? y + 1 : y);
        const float lower = static_cast<float>(turned ? y : y + 1);
        const engine::Color rowTop = Lerp(from, to, place(upper));
        const engine::Color rowBottom = Lerp(from, to, place(lower));
        for (int x = 0; x < m_sizeX; ++x)
            if (ZKUICellObject* v = GetCellObject(x, y))
                v->SetGradientColor(rowTop, rowBottom);
    }
}

void ZKUIBoard::MovingCellGradientColor()
{
    if (!m_model)
        return;
    // The start is a fraction of a row while the board is between two windows, so the fade stays
    // in place on the screen as the rows move through it. The length is the model's window, which
    // does not change with the offset.
    const float start = GetMultiRoundOffsetRows();
    UpdateCellGradiantColor(0, static_cast<float>(m_sizeX), start,
                            start + static_cast<float>(m_model->GetBottom() - m_model->GetTop()));
}

void ZKUIBoard::SetSortingOrder(int order)
{
    // The list has to hold every panel made in Create; one left out would keep its old order and
    // could sort in front of or behind the whole board.
    for (engine::ui::Panel* p :
         {m_floorPanel, m_highPanel, m_blockPanel, m_lineBarPanel, m_curtainPanel, m_tutorialPanel, m_effectPanel})
        p->SetSortingOrder(order);
}

void ZKUIBoard::SetBlockPenelDepth(int depth)
{
    // From back to front: floor, blocks, high pieces, curtains, line bar, tutorial, effects. The
    // extra depth moves the high panel alone; from -9 to 48 it stays above the blocks and below
    // the curtains, since 10 + 49 would reach their 59.
    m_floorPanel->SetDepth(depth - 100);
    m_highPanel->SetDepth(depth + m_addHighBlockPanelDepth + 10);
    m_blockPanel->SetDepth(depth);
    m_lineBarPanel->SetDepth(depth + 60);
    m_curtainPanel->SetDepth(depth + 59);
    m_tutorialPanel->SetDepth(depth + 61);
    m_effectPanel->SetDepth(depth + 62);
}

void ZKUIBoard::ShowCover(int x, int y, ZKCoverLayer layer, std::string_view sprite, bool highDepth)
{
    ZKUICellObjectEx* v = GetCellObjectEx(x, y);
    if (!v)
        return;
    // The number is carried over as it is, so the members of ZKCoverLayer must have the same
    // values as the matching members of ZKCellTypeObjectExType. HideCover depends on this too.
    const auto kind = static_cast<ZKCellTypeObjectExType>(static_cast<int32_t>(layer));
    ZKUICellPiece& p = v->ShowCellTypeObjectType(kind);
    p.Sprite->SetAtlas(layer == ZKCoverLayer::Cement ? "Atlas/IngameBlockAtlas2"
                                                     : std::string(kBoardPieceAtlas));
    // The caller names the corner as the model has it, and the name is turned here for the
    // mirrored board. The covers drawn by UpdateCornerCover need no such step, because their mask
    // has been turned already.
    p.Sprite->SetSpriteName(IsMirrored() ? MirrorCornerSpriteName(sprite) : std::string(sprite));
    if (highDepth)
        MoveToHigh(p, m_highCellParent2);
}

void ZKUIBoard::HideCover(int x, int y, ZKCoverLayer layer)
{
    if (ZKUICellObjectEx* v = GetCellObjectEx(x, y))
        v->HideCellTypeObjectType(static_cast<ZKCellTypeObjectExType>(static_cast<int32_t>(layer)));
}

// ---- supply images ----

void ZKUIBoard::InitSupplyImage()
{
    for (int y = 0; y < m_sizeY; ++y)
        for (int x = 0; x < m_sizeX; ++x)
        {
            ZKUICellObject* v = GetCellObject(x, y);
            if (v->SupplyImageType == ZKGeneratorItem::None)
                continue;
            ZKUICellPiece& p = v->ShowCellTypeObjectType(ZKCellTypeObjectType::GenSprite);
            const SupplyPicture picture = GetSupplyPicture(v->SupplyImageType);
            p.Sprite->SetAtlas(ZKUIUtil::GetBlockAtlasPath(picture.Color, picture.Type, picture.Overlay,
                                                          ZKBlockCover::None, ZKCellFloor::None));
            // A picture with an overlay is taken from the mission icons, as the plain block icon
            // is asked for without one. The atlas above is chosen from the same three values, so
            // both calls have to be given the same picture.
            p.Sprite->SetSpriteName(
                picture.Overlay != ZKBlockOverlay::None
                    ? ZKUIUtil::GetMissionIconSpriteName(picture.Color, picture.Type, picture.Overlay,
                                                         ZKBlockCover::None, ZKCellFloor::None, ZKAnimalSize::None)
                    : ZKUIUtil::GetBlockIconSpriteName(picture.Color, picture.Type, ZKBlockOverlay::None));
            p.Sprite->SetDimensions(kSupplyImageSize, kSupplyImageSize);
            // On the edge the blocks come through: a reversed supply feeds
            // from the other side. The picture itself stands upright.
            const float degrees = GetFulldownDirectionDegrees(v->FulldownDirType) +
                                  (v->SupplyType == ZKCellGeneratorKind::Reverse ? 180.0f : 0.0f);
            p.Object->GetTransform().SetLocalPosition(PieceTurn(degrees) * engine::Vector3{0, kFanEdge, 0});
            // A piece from an earlier play can still have its fade running, which would overwrite
            // the alpha set below.
            if (auto* fade = p.Object->GetComponent<engine::ui::TweenAlpha>())
                fade->SetEnabled(false);
            // In PvP each turn shows the other player's supplies.
            p.Sprite->SetAlpha(m_isPvp ? 0.0f : 1.0f);
            // Comes after the position is set, which is reckoned in the cell's own space.
            MoveToHigh(p, m_highCellParent);
        }
}

engine::ui::Sprite* ZKUIBoard::GetSupplyImage(int x, int y) const
{
    ZKUICellObject* v = GetCellObject(x, y);
    if (!v || !v->IsShowCellTypeObjectType(ZKCellTypeObjectType::GenSprite))
        return nullptr;
    return v->GetCellTypeObject(ZKCellTypeObjectType::GenSprite)->Sprite;
}

bool ZKUIBoard::IsExistSupplyImageType() const
{
    // Tells the present state, so it turns false once HideSupplyImageAll has run;
    // m_initialExistSupplyImage keeps the answer for the start of the board.
    for (const ZKUICellObject* v : m_cells)
        if (v && v->SupplyImageType != ZKGeneratorItem::None)
            return true;
    return false;
}

void ZKUIBoard::PlayGenGroupTween(ZKUICellObject& view, float from, float to, float duration)
{
    ZKUICellPiece* p = view.GetCellTypeObject(ZKCellTypeObjectType::GenSprite);
    if (!p || !view.IsShowCellTypeObjectType(ZKCellTypeObjectType::GenSprite))
        return;
    // The tween is added on first use and then kept on the piece, where InitSupplyImage and
    // SettingForMultiRoundMoveToStart look for it to stop it.
    auto* fade = p->Object->GetComponent<engine::ui::TweenAlpha>();
    if (!fade)
        fade = p->Object->AddComponent<engine::ui::TweenAlpha>();
    fade->from = from;
    fade->to = to;
    fade->SetDuration(duration);
    Restart(*fade);
}

void ZKUIBoard::ShowSupplyImageAll(float duration)
{
    for (ZKUICellObject* v : m_cells)
        if (v && v->SupplyImageType != ZKGeneratorItem::None)
            PlayGenGroupTween(*v, 0.0f, 1.0f, duration);
}

void ZKUIBoard::HideSupplyImageAll(float duration)
{
    for (ZKUICellObject* v : m_cells)
        if (v && v->SupplyImageType != ZKGeneratorItem::None)
        {
            PlayGenGroupTween(*v, 1.0f, 0.0f, duration);
            // Forgets the supply for good, not only its picture: later calls that show images,
            // spin them or ask whether any exist pass this cell over until the next build. The
            // fade itself goes on, as it depends on the piece and not on the type.
            v->SupplyImageType = ZKGeneratorItem::None;
        }
}

void ZKUIBoard::ShowAndHideSupplyImageAll(int top, int bottom, float duration, bool hideAll)
{
    for (int y = 0; y < m_sizeY; ++y)
        for (int x = 0; x < m_sizeX; ++x)
        {
            ZKUICellObject* v = GetCellObject(x, y);
            if (v->SupplyImageType == ZKGeneratorItem::None)
                continue;
            // Images in rows outside top to bottom fade in and those inside fade out: with 0 and 9
            // on a board of 18 rows, rows 9 to 17 appear and 0 to 8 go. With hideAll no image
            // fades in. An image that is already transparent is not faded out, as the tween begins
            // at full alpha and would make it flash.
            if ((y < top || y >= bottom) && !hideAll)
                PlayGenGroupTween(*v, 0.0f, 1.0f, duration);
            else if (const engine::ui::Sprite* s = GetSupplyImage(x, y); s && s->GetAlpha() > 0.0f)
                PlayGenGroupTween(*v, 1.0f, 0.0f, duration);
        }
}

// ---- the multi-round scroll ----

engine::Vector3 ZKUIBoard::GetMultiRoundStartOffset() const
{
    if (!m_model || !m_mapper)
        return {};
    // Gives the offset at which the model's present window is centred, by the same rule as
    // InitMultiRoundBoardOffset: with 9 of 18 rows hidden and a top of 9, it is 4.5 cells up.
    // Change the model's window first, then scroll to this point.
    const float hidden = static_cast<float>(m_model->GetHeight() - m_model->GetVisibleRows());
    return {0,
            (static_cast<float>(m_model->GetTop()) - hidden * 0.5f) * static_cast<float>(m_mapper->GetCellHeight()),
            0};
}

float ZKUIBoard::PlayMultiRoundBoardDirect(engine::Vector3 target, const ZKCurve& curve, float duration)
{
    engine::ui::TweenPosition& scroll = *m_multiRoundTween;
    // Starts from where the board is now, so a scroll begun during another one goes on without a
    // jump.
    scroll.from = m_multiRoundOffset->GetTransform().GetLocalPosition();
    scroll.to = target;
    scroll.SetCurve(ToAnimationCurve(curve));
    scroll.SetDuration(duration);
    Restart(scroll);
    // The outline runs around the whole board while it moves. It returns to the window through
    // UpdateCellActive with the model's own rows, or through FollowWindowWithOutline(true). The
    // duration is handed back for the caller to wait for.
    FollowWindowWithOutline(false);
    return duration;
}

float ZKUIBoard::PlayMultiRoundBoardDirect(const ZKCurve& curve, float duration)
{
    return PlayMultiRoundBoardDirect(GetMultiRoundStartOffset(), curve, duration);
}

void ZKUIBoard::SettingForMultiRoundMoveToStart(float rows)
{
    const float cell = m_mapper ? static_cast<float>(m_mapper->GetCellHeight()) : kUICellSize;
    // Stops a running scroll first, since it would pull the board away from the place set here.
    // The offset counts in rows, with positive values moving the board up.
    m_multiRoundTween->SetEnabled(false);
    m_multiRoundOffset->GetTransform().SetLocalPosition({0, cell * rows, 0});
    // Off its window until the opening scroll lands there.
    FollowWindowWithOutline(false);
    for (int y = 0; y < m_sizeY; ++y)
        for (int x = 0; x < m_sizeX; ++x)
            if (ZKUICellObject* v = GetCellObject(x, y); v->SupplyImageType != ZKGeneratorItem::None)
                if (engine::ui::Sprite* s = GetSupplyImage(x, y))
                {
                    // The supply images start invisible for the opening scroll; their fades are
                    // switched off beforehand so that none brings them back.
                    if (auto* fade = s->GetObject().GetComponent<engine::ui::TweenAlpha>())
                        fade->SetEnabled(false);
                    s->SetAlpha(0.0f);
                }
}

engine::Vector3 ZKUIBoard::GetMultiRoundOffset() const
{
    return m_multiRoundOffset->GetTransform().GetLocalPosition();
}

float ZKUIBoard::GetMultiRoundOffsetRows() const
{
    if (!m_model || !m_mapper || m_mapper->GetCellHeight() == 0)
        return 0.0f;
    // The reverse of GetMultiRoundStartOffset: it answers which row is at the window's top, as a
    // fraction during a scroll. With 9 of 18 rows hidden, an offset of 4.5 cells gives 4.5 + 4.5 =
    // 9, and -4.5 gives 0.
    return GetMultiRoundOffset().y / static_cast<float>(m_mapper->GetCellHeight()) +
           static_cast<float>(m_model->GetHeight() - m_model->GetVisibleRows()) * 0.5f;
}

// ---- the area line bar ----

void ZKUIBoard::SetActiveAreaLineBar(bool active)
{
    if (m_areaLineOffset->IsActiveSelf() != active)
        m_areaLineOffset->SetActive(active);
}

bool ZKUIBoard::IsActiveAreaLineBar() const
{
    return m_areaLineOffset->IsActiveSelf();
}

float ZKUIBoard::GetAreaLineBarHidePosY() const
{
    const float cell = static_cast<float>(UICellSizeY());
    const float rows = m_model ? static_cast<float>(m_model->GetWindowHeight()) : static_cast<float>(m_sizeY);
    // One cell more than the gap between the window's lower edge and the bottom of the screen, as
    // a negative y, so the bar is out of sight. With a cell of 80, 9 rows and a screen 1280 high,
    // the gap would be 640 - 360 = 280 and the answer -360.
    return -(cell + (kScreenHeight * 0.5f - std::fabs(rows * 0.5f * cell)));
}

void ZKUIBoard::ResetAreaLineBarPosition()
{
    m_areaLineTween->SetEnabled(false);
    m_areaLineBar->GetTransform().SetLocalPosition({0, GetAreaLineBarHidePosY(), 0});
}

void ZKUIBoard::InitAreaLineBar()
{
    const float cell = static_cast<float>(m_mapper->GetCellHeight());
    // Moves the bar's parent to the lower edge of the whole board, half its rows below the centre.
    // From there a height of 0 is the edge itself and each blocked row adds one cell.
    m_areaLineOffset->GetTransform().SetLocalPosition({0, static_cast<float>(m_sizeY) * 0.5f * -cell, 0});
    ResetLocal(*m_areaLineBar);
    m_areaLineBar->GetComponent<engine::ui::Sprite>()->SetDimensions(
        static_cast<float>(m_sizeX * m_mapper->GetCellWidth()), kAreaLineBarThickness);
    ResetAreaLineBarPosition();
    m_cantSwapHeight = 0;
}

void ZKUIBoard::InitAreaLineBarHeight(int rows)
{
    // No blocked rows means no bar to see, so it goes below the screen instead of lying on the
    // board's edge.
    if (rows == 0)
    {
        ResetAreaLineBarPosition();
        return;
    }
    m_cantSwapHeight = rows;
    const float cell = m_mapper ? static_cast<float>(m_mapper->GetCellHeight()) : kUICellSize;
    m_areaLineBar->GetTransform().SetLocalPosition({0, static_cast<float>(rows) * cell, 0});
}

void ZKUIBoard::PlayAreaLineBarTween(bool isDec, float duration, float delay, bool addHide)
{
    SetActiveAreaLineBar(true);
    engine::ui::TweenPosition& bar = *m_areaLineTween;
    bar.SetDuration(duration);
    bar.SetDelay(delay);
    // The two directions have curves of their own in the tuning. Without tuning the tween keeps
    // the curve it has.
    if (m_properties)
        bar.SetCurve(ToAnimationCurve(isDec ? m_properties->m_AreaLineAnimCurveDecLine
                                            : m_properties->m_AreaLineAnimCurveNormal));
    const float cell = m_mapper ? static_cast<float>(m_mapper->GetCellHeight()) : kUICellSize;
    // Starts at the bar's present place, so a change that comes while the bar is still moving
    // carries on from there. With addHide the goal lies lower by the hiding distance; at 0 rows
    // that is exactly where ResetAreaLineBarPosition puts it.
    bar.from = m_areaLineBar->GetTransform().GetLocalPosition();
    bar.to = {0, cell * static_cast<float>(m_cantSwapHeight) + (addHide ? GetAreaLineBarHidePosY() : 0.0f), 0};
    Restart(bar);
}

void ZKUIBoard::DecAndPlayCantSwapbleHeight(int rows, float duration, float delay, bool addHide)
{
    // The new count has to be stored before the tween is set up, because the goal is worked out
    // from it.
    m_cantSwapHeight = rows;
    PlayAreaLineBarTween(true, duration, delay, addHide);
}

void ZKUIBoard::IncAndPlayCantSwapbleHeight(int rows, float duration, float delay)
{
    m_cantSwapHeight = rows;
    PlayAreaLineBarTween(false, duration, delay, false);
}

int ZKUIBoard::GetHideLocalPosYToLineCountY() const
{
    // The hiding distance in whole rows, with the fraction cut off: -360 at a cell of 80 is -4.5,
    // which becomes -4 and then 4.
    return std::abs(static_cast<int>(GetAreaLineBarHidePosY() / static_cast<float>(UICellSizeY())));
}

int ZKUIBoard::GetModelBlockedRows() const
{
    return m_model ? m_model->GetBlockedRows() : 0;
}

// ---- roads ----

const ZKRoadInfo* ZKUIBoard::RoadThrough(bool frog, ZKGridPoint cell) const
{
    if (!m_model)
        return nullptr;
    // Returns the first road of the kind that contains the cell, or null. The two lists have
    // different types, so both entries are brought to the common base before they can be used in
    // one expression.
    const int n = frog ? m_model->GetFrogRoadCount() : m_model->GetCarRoadCount();
    for (int i = 0; i < n; ++i)
        if (const ZKRoadInfo* road = frog ? static_cast<const ZKRoadInfo*>(m_model->GetFrogRoad(i))
                                          : static_cast<const ZKRoadInfo*>(m_model->GetCarRoad(i));
            road && road->Contains(cell.x, cell.y))
            return road;
    return nullptr;
}

ZKUIRoadPiece* ZKUIBoard::GetRoadPiece(bool frog, int x, int y) const
{
    ZKUICellObject* v = GetCellObject(x, y);
    const ZKCellTypeObjectType kind = frog ? ZKCellTypeObjectType::FrogRoad : ZKCellTypeObjectType::CarRoad;
    // A piece that exists but is hidden does not count. The cells behind the vehicle and those of
    // roads from earlier boards therefore answer null, and the methods below leave without doing
    // anything.
    if (!v || !v->IsShowCellTypeObjectType(kind))
        return nullptr;
    return v->GetCellTypeObject(kind)->Object->GetComponent<ZKUIRoadPiece>();
}

void ZKUIBoard::SetRailOn(bool frog, ZKGridPoint cell, bool on)
{
    ZKUIRoadPiece* rail = GetRoadPiece(frog, cell.x, cell.y);
    if (!rail)
        return;
    // The light is switched on before the refresh, since RefreshRail leaves a rail that is not lit
    // alone. Only this cell gets a new picture; lit neighbours show their side toward it after a
    // RefreshRail of their own.
    rail->SetActiveRailOnSprite(on);
    if (on)
        RefreshRail(frog, cell);
}

void ZKUIBoard::RefreshRail(bool frog, ZKGridPoint cell)
{
    ZKUIRoadPiece* rail = GetRoadPiece(frog, cell.x, cell.y);
    const ZKRoadInfo* road = RoadThrough(frog, cell);
    if (!rail || !road || !rail->IsActiveRailOnSprite())
        return;
    // The sides toward lit neighbours are drawn lit too, so the light runs on.
    int lit = 0;
    for (const ZKGridPoint n : {rail->PrevCoord(), rail->NextCoord()})
        if (const ZKUIRoadPiece* other = n.IsNone() ? nullptr : GetRoadPiece(frog, n.x, n.y);
            other && other->IsActiveRailOnSprite())
            lit |= static_cast<int>(ZKUIUtil::GetNeighbourDirection(cell, n));
    const ZKRoadDirection shape = frog ? ZKUIUtil::GetFrogRoadShape(*road, cell.x, cell.y)
                                       : ZKUIUtil::GetCarRoadShape(*road, cell.x, cell.y);
    // The goal's piece lights as a whole.
    const bool goal = road->IndexOfPoint(cell.x, cell.y) == road->GetPathLength() - 1;
    const std::string name = goal ? ZKUIUtil::GetRailGoalSpriteName(shape)
                             : frog ? ZKUIUtil::GetFrogRailOnSpriteName(shape, static_cast<ZKRoadDirection>(lit))
                                    : ZKUIUtil::GetCarRailOnSpriteName(shape, static_cast<ZKRoadDirection>(lit));
    rail->SetRailOnSpriteName(IsMirrored() ? MirrorRoadSpriteName(name) : name);
}

ZKGridPoint ZKUIBoard::GetRoadNextCell(bool frog, ZKGridPoint cell) const
{
    const ZKUIRoadPiece* rail = GetRoadPiece(frog, cell.x, cell.y);
    return rail ? rail->NextCoord() : ZKGridPoint::None();
}

void ZKUIBoard::ShowRoadFloor(bool frog, ZKGridPoint cell, ZKRoadDirection side)
{
    ZKUIRoadPiece* rail = GetRoadPiece(frog, cell.x, cell.y);
    if (!rail)
        return;
    // Replaces the rail's picture by a floor picture for the given side, turned for the mirrored
    // board like the other road names, and lights the floor below it.
    const std::string name = ZKUIUtil::GetRailroadSpriteName(side, true);
    rail->SetRailOffSpriteName(IsMirrored() ? MirrorRoadSpriteName(name) : name);
    rail->SetActiveRailOffGroup(true);
    rail->SetActiveFloorSprite(true);
    rail->PlayFloorAnimation(ZKFloorAnimType::Show);
}

float ZKUIBoard::PlayRoadFloor(bool frog, ZKGridPoint cell, ZKFloorAnimType kind)
{
    ZKUIRoadPiece* rail = GetRoadPiece(frog, cell.x, cell.y);
    // A negative time tells the caller that there is no road piece here and nothing to wait for;
    // otherwise the answer is what the floor's animation gives.
    if (!rail)
        return -1.0f;
    // Both rail pictures go off before the floor plays, so the animation runs on a bare floor.
    // ShowRoadFloor, in contrast, leaves the unlit group on.
    rail->SetActiveRailOffGroup(false);
    rail->SetActiveRailOnSprite(false);
    rail->SetActiveFloorSprite(true);
    return rail->PlayFloorAnimation(kind);
}

void ZKUIBoard::HideRoadObject(bool frog, ZKGridPoint cell)
{
    // Hides the whole piece, rails and floor together. From then on GetRoadPiece answers null for
    // this cell, so its neighbours no longer count it as lit.
    if (ZKUICellObject* v = GetCellObject(cell.x, cell.y))
        v->HideCellTypeObjectType(frog ? ZKCellTypeObjectType::FrogRoad : ZKCellTypeObjectType::CarRoad);
}
