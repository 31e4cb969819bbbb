/*
 * Turns one board cell's block into engine objects and carries its art, effects, motion and
 * touches. A view owns a chain of nested nodes, each reserved for one kind of movement, with the
 * block objects (one per shown kind) at the bottom. The usual path is that the pool hands out a
 * view, SetInfo clears it for a block, CalcOffsetPosition fixes type and footprint,
 * ShowBlockObjectType brings up a kind, and PushComponentData then changes its picture or number.
 * Touches run the other way, from the collider through the view to the input controller. Update
 * advances the timed motions, while bounce and virtual offsets are applied by calls of their own.
 */
#include "ZKUIBlock.h"

#include "ZKBlock.h"
#include "ZKBoardCoordinateMapper.h"
#include "ZKGamePropertyData.h"
#include "ZKPlayerInputController.h"
#include "ZKUIBlockObjectClips.h"
#include "ZKUIBlockPieces.h"
#include "ZKUIFlockViews.h"
#include "ZKUIBoardKinds.h"
#include "ZKSingleton.h"
#include "ZKUIUtil.h"

#include "engine/World.h"

#include <cmath>
#include <numbers>

namespace
{
using O = ZKUIBlockObjectType;
using P = ZKBlockComponentPush;

// Drawn side of a one-cell block. Larger footprints are sized as cells * kPitch - (kPitch -
// kBlockSize), so one cell gives exactly 70 whatever the pitch, and two cells give kPitch + 70,
// which covers the gap between them.
constexpr float kBlockSize = 70.0f;
// The looks of the gimmicks that show a state rather than a number: a phone
// or a cuckoo hidden or out, a butterfly out of its box or shut in, an oven
// on or off.
constexpr const char* kPhoneShownSprite = "G_PhoneOn";
constexpr const char* kPhoneHiddenSprite = "G_PhoneOff";
constexpr const char* kCuckooShownSprite = "G_CuckooOn";
constexpr const char* kCuckooHiddenSprite = "G_CuckooOff";
constexpr const char* kButterflyShownSprite = "G_CandyBox05";
constexpr const char* kButterflyHiddenSprite = "G_CandyBox05_Hide";
constexpr const char* kOvenOnSprite = "G_OvenOn";
constexpr const char* kOvenOffSprite = "G_OvenOff";
// The highlight and warning rims reach a little past the block, into the gap
// between cells.
constexpr float kRimMargin = 8.0f;

// Puts a node at rest under its parent: no offset, no turn, full size. SetParent needs it after a
// move to another layer, and the swap nudge uses it to drop a half-played offset.
void ResetLocal(engine::Object& o)
{
    engine::Transform& t = o.GetTransform();
    t.SetLocalPosition({});
    t.SetLocalRotation(engine::Quaternion::Identity());
    t.SetLocalScale({1, 1, 1});
}

// Kinds 1 to 63 are the block itself; anything above is a prop laid on it. The answer picks the
// parent node and depth at creation, and decides whether the view's block type reaches the atlas
// lookup in ResetInfo.
bool IsBlockLayer(O kind)
{
    const int k = static_cast<int>(kind);
    return k >= 1 && k <= 63;
}

// The six kinds from 10000 map in order onto the overlays numbered from 1, so 10000 gives 1 and
// 10005 gives 6. The arithmetic relies on both enums keeping the same order; inserting a member in
// one of them shifts the pictures.
ZKBlockOverlay OverlayOf(O kind)
{
    const int k = static_cast<int>(kind);
    return k >= 10000 && k <= 10005 ? static_cast<ZKBlockOverlay>(k - 10000 + 1) : ZKBlockOverlay::None;
}

// The type a kind shows when the block's own type is not at hand.
std::string DefaultSprite(O kind, ZKBlockType type)
{
    // Kinds that have a picture per count start on the one for 1, and the colour box on red. These
    // are only placeholders until the first push through Apply brings the real count or colour.
    switch (kind)
    {
    case O::Cement:
        return ZKUIUtil::GetCementSpriteName(1);
    case O::SpiderWeb:
        return ZKUIUtil::GetSpiderWebSpriteName(1);
    case O::Jelly:
        return ZKUIUtil::GetJellySpriteName(1);
    case O::Freeze:
        return ZKUIUtil::GetFreezeSpriteName(1);
    case O::Bubble:
        return ZKUIUtil::GetBubbleSpriteName(1);
    case O::IceBrick:
        return ZKUIUtil::GetIceBrickSpriteName(1);
    case O::ColorBox:
        return ZKUIUtil::GetColorBoxSpriteName(ZKBlockColor::Red, 1);
    default:
        return ZKUIUtil::GetGimmickSpriteName(type);
    }
}

// The specials lay their mark over the plain block of their colour.
std::string SpecialSpriteName(ZKBlockColor color, ZKBlockType type)
{
    // Builds the name by suffix, so a striped block of a colour is that colour's plain name plus
    // "_StripeX". CandyBombExt is the exception, with one picture for all colours, and a type
    // without a mark falls back to the plain block.
    const std::string plain = ZKUIUtil::GetColorBlockSpriteNameNormal(color);
    switch (type)
    {
    case ZKBlockType::Fish:
        return plain + "_Fish";
    case ZKBlockType::StripeX:
        return plain + "_StripeX";
    case ZKBlockType::StripeY:
        return plain + "_StripeY";
    case ZKBlockType::Diagonal:
        return plain + "_Diagonal";
    case ZKBlockType::CandyBomb:
        return plain + "_CandyBomb";
    case ZKBlockType::CandyBombExt:
        return "item_CandyBombExt";
    default:
        return plain;
    }
}

// Angle in degrees between two vectors; 0 when either is too short.
float AngleBetween(engine::Vector2 a, engine::Vector2 b)
{
    // Works on unit vectors: (3, 4) against (1, 0) becomes (0.6, 0.8) against (1, 0), a dot
    // product of 0.6 and an angle of about 53 degrees. A vector too short to have a direction
    // becomes zero, which the length test below then catches.
    const float la = a.Length();
    const float lb = b.Length();
    a = la > 0.00001f ? a / la : engine::Vector2{};
    b = lb > 0.00001f ? b / lb : engine::Vector2{};
    if (a.Length() * b.Length() < 1e-15f)
        return 0;
    // Rounding can leave the dot product of two unit vectors slightly above 1, and acos would then
    // return NaN, which fails any later comparison with the swap angle.
    const float c = std::clamp(engine::Vector2::Dot(a, b), -1.0f, 1.0f);
    return std::acos(c) * 57.29578f;
}
} // namespace

// Names the template of a kind, and doubles as the test for whether a kind can be made at all:
// CreateAndAddBlockObject gives up when the result is empty.
std::string ZKUIBlockTemplatePathOf(ZKUIBlockObjectType kind)
{
    // BlockEnd, PropEnd and PropExtEnd only mark the ends of ranges in the enum and None stands
    // for nothing, so they are turned away before the lookup.
    if (kind == O::None || kind == O::BlockEnd || kind == O::PropEnd || kind == O::PropExtEnd)
        return {};
    switch (static_cast<int32_t>(kind))
    {
// ZK_UI_BLOCK_KINDS runs this once per listed kind, making one case each with the member's name
// joined to the path as a literal. A kind added to that list gets its path here without further
// edits.
#define ZK_VIEW_BLOCK_PATH_(member, value)                                                                   \
    case value:                                                                                              \
        return "Prefab/UI/Ingame/Block/UIBlock_" #member;
        ZK_UI_BLOCK_KINDS(ZK_VIEW_BLOCK_PATH_)
#undef ZK_VIEW_BLOCK_PATH_
    default:
        return {};
    }
}

void ZKUIBlockObject::SetActive(bool on)
{
    if (GetObject().IsActiveSelf() != on)
        GetObject().SetActive(on);
}

// Gives a block object its starting look again. Block objects are hidden and shown rather than
// remade, so whatever the last showing left behind (grey, alpha, a number, a running tween) has to
// be undone here; a new lasting state needs its reset added too.
void ZKUIBlockObject::ResetInfo(ZKBlockType type)
{
    Sprite->SetEnabled(true);
    Sprite->SetAlpha(1);
    Sprite->SetGreyIntensity(0);
    Sprite->SetDepth(BaseDepth);
    Value->GetObject().SetActive(false);
    const ZKBlockOverlay overlay = OverlayOf(Kind);
    const ZKBlockCover cover = Kind == O::Cement ? ZKBlockCover::Cement : ZKBlockCover::None;
    // Props are looked up by overlay or cover alone, so the type of the block beneath must not
    // leak into their atlas. The result is kept in Type because a later SetBlockType push picks
    // its coloured atlas by it.
    const ZKBlockType shown = IsBlockLayer(Kind) ? type : ZKBlockType::Normal;
    Type = shown;
    Sprite->SetAtlas(
        ZKUIUtil::GetBlockAtlasPath(ZKBlockColor::Gimmick, shown, overlay, cover, ZKCellFloor::None));
    Sprite->SetSpriteName(DefaultSprite(Kind, shown));
    if (Wings)
    {
        Wings->SetGrayScale(false);
        Wings->ResetAnimation();
    }
    if (FireFlies)
        FireFlies->PlayFlyEffect();
    if (Pieces)
        Pieces->Reset();
    SetActiveBombTween(false);
    StopHighlight();
    StopWarning();
    if (Clips)
        Clips->Reset();
}

namespace
{
// A rim over the block whose alpha swings between faint and full, fast
// enough to catch the eye from across the board.
void MakePulse(engine::Object& owner, const char* name, const char* sprite, float w, float h, float period,
               engine::ui::Sprite*& outSprite, engine::ui::TweenColor*& outTween)
{
    // The rim is a child of the block object, so it moves, scales and hides with it. It is made
    // inactive with its tween disabled, and it is larger than the block by the margin: a width of
    // 70 gives 78, which is 4 on each side.
    engine::Object* o = owner.GetWorld().CreateObject(name, &owner);
    outSprite = o->AddComponent<engine::ui::Sprite>();
    outSprite->SetAtlas("Atlas/IngameBlockAtlas1");
    outSprite->SetSpriteName(sprite);
    outSprite->SetDimensions(w + kRimMargin, h + kRimMargin);
    outTween = o->AddComponent<engine::ui::TweenColor>();
    outTween->from = {1, 1, 1, 0.15f};
    outTween->to = {1, 1, 1, 1};
    outTween->SetDuration(period);
    outTween->SetStyle(engine::ui::Tween::Style::PingPong);
    outTween->SetEnabled(false);
    o->SetActive(false);
}

// Starts the swing afresh even when it is already running. A caller that repeats its request each
// frame must check first, as PlayWarning does, or the rim would stay near its first alpha.
void PlayPulse(engine::ui::Sprite* sprite, engine::ui::TweenColor* tween)
{
    sprite->GetObject().SetActive(true);
    tween->SetEnabled(true);
    tween->PlayForward();
    tween->ResetToBeginning();
    tween->PlayForward();
}

// MakePulse fills the sprite and tween together, so testing the sprite covers both.
void StopPulse(engine::ui::Sprite* sprite, engine::ui::TweenColor* tween)
{
    if (!sprite)
        return;
    sprite->GetObject().SetActive(false);
    tween->SetEnabled(false);
}
} // namespace

// The warning has the shorter period, 0.25 against 0.35, so it beats faster than the highlight and
// the two can be told apart.
void ZKUIBlockObject::CreatePulses(float width, float height)
{
    MakePulse(GetObject(), "Highlight", "G_BlockHighlight", width, height, 0.35f, HighlightSprite, HighlightTween);
    MakePulse(GetObject(), "Warning", "G_BlockWarning", width, height, 0.25f, WarningSprite, WarningTween);
}

void ZKUIBlockObject::PlayHighlight()
{
    if (HighlightSprite)
        PlayPulse(HighlightSprite, HighlightTween);
}

void ZKUIBlockObject::StopHighlight()
{
    StopPulse(HighlightSprite, HighlightTween);
}

// Leaves a warning that is already beating alone, so repeated calls do not break its rhythm.
// PlayHighlight, by contrast, starts over on each call.
void ZKUIBlockObject::PlayWarning()
{
    if (WarningSprite && !WarningTween->IsEnabled())
        PlayPulse(WarningSprite, WarningTween);
}

void ZKUIBlockObject::StopWarning()
{
    StopPulse(WarningSprite, WarningTween);
}

// Adds the animated creatures for the few kinds that have them. Each branch checks its pointer
// first, so a second call adds nothing; bees and ladybugs share Creatures because a block object
// has a single kind.
void ZKUIBlockObject::CreateFlock()
{
    engine::World& world = GetObject().GetWorld();
    switch (Kind)
    {
    case O::WingBomb:
        if (!Wings)
            Wings = ZKUIWingGroup::CreateInstance(world, world.CreateObject("FishParent", &GetObject()));
        break;
    case O::Bee:
        if (!Creatures)
            Creatures = ZKUIBeeGroup::CreateInstance(world, world.CreateObject("ObjectParent", &GetObject()));
        break;
    case O::LadyBug:
        if (!Creatures)
            Creatures = ZKUILadyBugGroup::CreateInstance(world, world.CreateObject("ObjectParent", &GetObject()));
        break;
    case O::FireFly:
        if (!FireFlies)
            FireFlies = ZKUIFireFlyGroup::CreateInstance(world, world.CreateObject("ObjectParent", &GetObject()));
        break;
    default:
        break;
    }
    // The new group does not know this object's depth yet. Adding 0 passes BaseDepth on to it.
    SetAddDepth(0);
}

void ZKUIBlockObject::SetActiveBombTween(bool on)
{
    if (!BombTween)
        return;
    if (on)
    {
        BombTween->SetEnabled(true);
        BombTween->ResetToBeginning();
        BombTween->PlayForward();
        return;
    }
    // When the tween is not running, the scale is left as it is. Otherwise the swell could be
    // caught halfway, so the tween is rewound, disabled and the scale then set back to 1
    // explicitly.
    if (!BombTween->IsEnabled())
        return;
    BombTween->ResetToBeginning();
    BombTween->SetEnabled(false);
    GetObject().GetTransform().SetLocalScale({1, 1, 1});
}

// Adds the parts that only certain kinds need, and can be called again without doubling them.
// CreateFor may give nothing for a kind, which is why users of Pieces test it first.
void ZKUIBlockObject::CreatePieces(bool mirrored)
{
    if (Kind == O::CandyBomb && !BombTween)
    {
        // The tween scales the block object itself, so the number and the rims, being its
        // children, swell with the picture, up to 1.15 times the size.
        BombTween = GetObject().AddComponent<engine::ui::TweenScale>();
        BombTween->from = {1, 1, 1};
        BombTween->to = {1.15f, 1.15f, 1};
        BombTween->SetDuration(0.3f);
        BombTween->SetStyle(engine::ui::Tween::Style::PingPong);
        BombTween->SetEnabled(false);
    }
    if (!Pieces)
        Pieces = ZKUIBlockPieces::CreateFor(GetObject(), Kind);
    if (Pieces)
        Pieces->SetMirrored(mirrored);
    SetAddDepth(0);
}

// Turns one push from the rules into a picture, a number or both. What a to d mean depends on the
// push: a is a colour for SetBlockInfo, a count for SetHP and a number to print for SetValue01.
// Pieces gets the first chance, and a push it accepts goes no further, so a new case below has no
// effect for a kind whose pieces already take that push.
void ZKUIBlockObject::Apply(ZKBlockComponentPush push, int32_t a, int32_t b, int32_t c, int32_t d)
{
    // Converted up front for all pushes, but it has a meaning only in the branches where a carries
    // a colour.
    const auto color = static_cast<ZKBlockColor>(a);
    auto showValue = [this](int32_t v)
    {
        Value->GetObject().SetActive(true);
        Value->SetText(std::to_string(v));
    };
    // This has to come before the pieces are asked, since they may accept the same push and end
    // the call before the sweater's own picture is changed.
    if (Kind == O::Sweater && (push == P::SetHP || push == P::InitInfo))
        SetName(ZKUIUtil::GetSweaterSpriteName(a));
    if (Pieces && Pieces->Apply(push, a, b))
    {
        // A ruler's body is its whole picture once it points somewhere.
        if (Kind == O::Ruler)
            Sprite->SetEnabled(Pieces->GetRulerDirectionShown() < 0);
        return;
    }
    switch (push)
    {
    case P::SetBlockInfo:
        switch (Kind)
        {
        case O::Normal:
        case O::Jewel:
            Sprite->SetAtlas(
                ZKUIUtil::GetBlockAtlasPath(color, ZKBlockType::Normal, {}, {}, ZKCellFloor::None));
            SetName(ZKUIUtil::GetColorBlockSpriteNameNormal(color));
            // A power that drops back to 0 takes its number away again.
            if (Kind == O::Normal)
            {
                // The label shows the power plus one: a power of 1 reads 2, a power of 3 reads 4,
                // and a power of 0 shows no number.
                if (b > 0)
                    showValue(b + 1);
                else
                    Value->GetObject().SetActive(false);
            }
            break;
        case O::Fish:
        case O::Stripe:
        case O::CandyBomb:
        case O::Diagonal:
            // Every special lies in the plain blocks' atlas, the colourless one too.
            Sprite->SetAtlas(ZKUIUtil::GetBlockAtlasPath(ZKBlockColor::Red, ZKBlockType::Normal, {}, {}, {}));
            // For the specials b carries the block type that chooses the mark, not a power as it
            // does for a normal block.
            SetName(SpecialSpriteName(color, static_cast<ZKBlockType>(b)));
            break;
        default:
        {
            // The type is derived from the view kind because the push carries only the colour.
            // Kinds not named here are drawn as G_WingBomb.
            const ZKBlockType type = Kind == O::StripeBomb_X   ? ZKBlockType::G_StripeBomb_X
                                     : Kind == O::StripeBomb_Y ? ZKBlockType::G_StripeBomb_Y
                                     : Kind == O::DiamondBomb  ? ZKBlockType::G_DiamondBomb
                                                               : ZKBlockType::G_WingBomb;
            Sprite->SetAtlas(ZKUIUtil::GetBlockAtlasPath(color, type, {}, {}, {}));
            SetName(ZKUIUtil::GetColorBlockSpriteName(color, type));
            if (Wings)
                Wings->UpdateWingImage(color, true);
            break;
        }
        }
        break;
    case P::SetHP:
        // Here a is the remaining count and selects the picture. Only the link brick also uses b,
        // and kinds without a case keep the picture they have.
        switch (Kind)
        {
        case O::Brick:
            SetName(ZKUIUtil::GetBrickSpriteName(a));
            break;
        case O::Gargoyle:
            SetName(ZKUIUtil::GetGargoyleSpriteName(a));
            break;
        case O::Pig:
            SetName(ZKUIUtil::GetPigSpriteName(a));
            break;
        case O::Flowerpot:
            SetName(ZKUIUtil::GetFlowerpotSpriteName(a));
            break;
        case O::Ticket2x1:
            SetName(ZKUIUtil::GetTicket2x1SpriteName(a));
            break;
        case O::Ticket1x2:
            SetName(ZKUIUtil::GetTicket1x2SpriteName(a));
            break;
        case O::LinkBrick:
            SetName(ZKUIUtil::GetLinkBrickSpriteName(a, b));
            break;
        case O::SpiderWeb:
            SetName(ZKUIUtil::GetSpiderWebSpriteName(a));
            break;
        case O::Jelly:
            SetName(ZKUIUtil::GetJellySpriteName(a));
            break;
        case O::Freeze:
            SetName(ZKUIUtil::GetFreezeSpriteName(a));
            break;
        case O::Bubble:
            SetName(ZKUIUtil::GetBubbleSpriteName(a));
            break;
        case O::IceBrick:
            SetName(ZKUIUtil::GetIceBrickSpriteName(a));
            break;
        case O::Cement:
            SetName(ZKUIUtil::GetCementSpriteName(a));
            break;
        case O::Oven:
            // The oven reads as on once its count is used up: 0 gives the on picture, 1 or more
            // the off picture.
            SetName(a < 1 ? kOvenOnSprite : kOvenOffSprite);
            break;
        case O::Cuckoo:
            // The cuckoo changes one step earlier than the oven: it shows from 2 upwards, while 1
            // and 0 both hide it.
            SetName(a <= 1 ? kCuckooHiddenSprite : kCuckooShownSprite);
            break;
        case O::RainbowBomb:
        case O::RainbowBombMatch:
            showValue(a);
            break;
        default:
            break;
        }
        break;
    // For four kinds the value picks a picture, and for the rest it is printed. The phone is
    // hidden by any value above 0, while the butterfly is out only at exactly 1, so the two tests
    // are not interchangeable.
    case P::SetValue:
        if (Kind == O::HeartRingBox)
            SetName(ZKUIUtil::GetHeartRingBoxSpriteName(a));
        else if (Kind == O::Tambourine)
            SetName(ZKUIUtil::GetTambourineSpriteName(a));
        else if (Kind == O::Phone)
            SetName(a > 0 ? kPhoneHiddenSprite : kPhoneShownSprite);
        else if (Kind == O::ButterFly)
            SetName(a == 1 ? kButterflyShownSprite : kButterflyHiddenSprite);
        else
            showValue(a);
        break;
    case P::SetValue01:
        showValue(a);
        break;
    // The atlas changes for any kind that gets this push, using the Type kept by ResetInfo; the
    // sprite name changes only for the kinds listed.
    case P::SetBlockType:
        // A gimmick of a colour draws from the atlas of its coloured pictures.
        Sprite->SetAtlas(ZKUIUtil::GetBlockAtlasPath(color, Type, {}, {}, {}));
        if (Kind == O::Balloon)
            SetName(ZKUIUtil::GetBalloonSpriteName(color));
        else if (Kind == O::LockKey)
            SetName(ZKUIUtil::GetLockKeySpriteName(color));
        else if (Kind == O::LineDecreaserMatch)
            SetName(ZKUIUtil::GetLineDecreaserSpriteName(color));
        else if (Kind == O::RainbowBomb || Kind == O::RainbowBombMatch)
            SetName(ZKUIUtil::GetRainbowBombSpriteName(color));
        break;
    case P::SetSprite:
        SetName(ZKUIUtil::GetColorBoxSpriteName(color, b));
        break;
    // Two facts travel in one push: c selects the picture and a is the number printed on it.
    case P::SetDryer:
        SetName(ZKUIUtil::GetDryerSpriteName(c));
        showValue(a);
        break;
    case P::SetMergeMatchType:
        // The grade's picture; the shadow sprite alone reads as an empty tile.
        SetName(ZKUIUtil::GetGradeSpriteName(a));
        break;
    case P::InitValue:
    case P::InitInfo:
        showValue(a);
        break;
    default:
        break;
    }
    (void)d;
}

void ZKUIBlockObject::SetName(std::string name)
{
    // A value the rules have no picture for keeps the picture shown, so a
    // block never turns invisible on a count the art does not cover.
    if (!name.empty())
        Sprite->SetSpriteName(std::move(name));
}

void ZKUIBlockObject::SetGrey(bool on)
{
    Sprite->SetGreyIntensity(on ? 1.0f : 0.0f);
    if (Wings)
        Wings->SetGrayScale(on);
    if (Pieces)
        Pieces->SetGrey(on);
}

// Sets the whole stack from BaseDepth, so repeated calls replace the earlier depth instead of
// adding to it. With BaseDepth 10 and depth 5 the picture lies at 15, the number at 16 and the
// rims at 18. Anything new that draws inside a block object has to be moved here as well, or it
// stays behind when the view is raised.
void ZKUIBlockObject::SetAddDepth(int depth)
{
    Sprite->SetDepth(BaseDepth + depth);
    Value->SetDepth(BaseDepth + depth + 1);
    for (engine::ui::Sprite* rim : {HighlightSprite, WarningSprite})
        if (rim)
            rim->SetDepth(BaseDepth + depth + 3);
    for (ZKUIFlockView* flock : {static_cast<ZKUIFlockView*>(Wings), static_cast<ZKUIFlockView*>(Creatures),
                                 static_cast<ZKUIFlockView*>(FireFlies)})
        if (flock)
            flock->SetBaseDepth(BaseDepth + depth);
    if (Pieces)
        Pieces->SetBaseDepth(BaseDepth + depth);
    if (Clips)
        Clips->SetBaseDepth(BaseDepth + depth);
}

void ZKUIBlockDragCollider::OnPress(bool pressed)
{
    Pressed = pressed;
    if (pressed)
        Dragged = {};
}

// Forgets the previous drag before telling the view, so an angle test made during this press
// cannot use a direction left from the last one.
void ZKUIBlockDragCollider::OnPressAt(engine::Vector3 worldPoint)
{
    PressWorld = {worldPoint.x, worldPoint.y};
    Dragged = {};
    if (Block)
        Block->OnPressBlock(PressWorld);
}

// The vector is the total since the press, not one step, so it replaces the old value instead of
// being added to it.
void ZKUIBlockDragCollider::OnDragFromPress(engine::Vector2 sincePress)
{
    Dragged = sincePress;
}

// Runs on the collider being entered, with the pressed object as its argument. An object without
// this component is no block, and is ignored.
void ZKUIBlockDragCollider::OnDragOver(engine::Object& dragged)
{
    if (!Block)
        return;
    if (const auto* from = dragged.GetComponent<ZKUIBlockDragCollider>())
        Block->OnDragOverBlock(*from);
}

void ZKUIBlockDragCollider::OnClick()
{
    if (Block)
        Block->OnClickBlock();
}

namespace
{
// Out and back: what a shock wave's nudge does without a tuning record.
const ZKCurve& DefaultNudge()
{
    // The curve is 0 at the start, 1 at the middle and 0 at the end. It is static because
    // CreateInstance hands out its address, which has to outlive the views.
    static const ZKCurve curve({{0, 0, 4, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, -4}});
    return curve;
}
} // namespace

// Builds the node chain for one view. Swap nudge, hiding, quake, virtual offset, bounce and scale
// each write to their own node, so they add up when they overlap and none overwrites another. The
// order matters, because a node's movement carries everything beneath it.
ZKUIBlock* ZKUIBlock::CreateInstance(engine::World& world, engine::Object* parent)
{
    engine::Object* o = world.CreateObject("UIBlockObject", parent);
    auto* view = o->AddComponent<ZKUIBlock>();
    view->m_root = world.CreateObject("Root", o);
    view->m_transferRoot = world.CreateObject("TransferRoot", view->m_root);
    // The collider hangs directly under TransferRoot, beside the drawn branch. It follows the
    // block's place on the board but not its nudges, quakes or hiding, so the touch area stays on
    // the cell.
    engine::Object* collider = world.CreateObject("DragCollider", view->m_transferRoot);
    view->m_collider = collider->AddComponent<ZKUIBlockDragCollider>();
    view->m_collider->Block = view;
    view->m_collider->Widget = collider->AddComponent<engine::ui::Widget>();
    view->m_collider->Widget->SetHitTarget(true);
    view->m_reserveSwap = world.CreateObject("ReserveSwapTransferRoot", view->m_transferRoot);
    view->m_blockObjectRoot = world.CreateObject("BlockObjectRoot", view->m_reserveSwap);
    view->m_visibleNode = world.CreateObject("Visible", view->m_blockObjectRoot);
    view->m_quakeNode = world.CreateObject("Quake", view->m_visibleNode);
    view->m_virtualNode = world.CreateObject("VirtualPosition", view->m_quakeNode);
    view->m_bounceHeightNode = world.CreateObject("BounceParentHeightScale", view->m_virtualNode);
    view->m_bounceNode = world.CreateObject("BounceParent", view->m_bounceHeightNode);
    view->m_bounceGroup = world.CreateObject("BounceGroup", view->m_bounceNode);
    if (const ZKGamePropertyData* game = ZKSingleton<ZKGamePropertyData>::Instance())
        view->m_motion.SetCurves(&game->m_BlockVirtualEffectAnimation, &game->m_BlockVirtualScaleEffectAnimation);
    else
        view->m_motion.SetCurves(&DefaultNudge(), &DefaultNudge());
    // Block kinds and props get sibling parents, so PlayBlockObjectScale can shrink or grow the
    // block without touching the props on it.
    view->m_forScale = world.CreateObject("BlockObjectParentForScale", view->m_bounceGroup);
    view->m_propParent = world.CreateObject("BlockObjectParent", view->m_bounceGroup);
    // A new view starts out of sight, and ResetInfo does not change that; it appears once
    // SetVisible(true) is called.
    view->m_visibleNode->GetTransform().SetLocalPosition(kHiddenPosition);
    view->ResetInfo();
    return view;
}

// Only records the two layers. The view moves when SetParent is next called with a different kind.
void ZKUIBlock::SetParentObjects(engine::Object* normal, engine::Object* high)
{
    m_normalParent = normal;
    m_highParent = high;
}

// Read from the transfer root, so bounces, quakes and the swap nudge do not disturb the direction
// worked out between two blocks.
engine::Vector2 ZKUIBlock::GetWorldPosition() const
{
    const engine::Vector3 p = m_transferRoot->GetTransform().GetPosition();
    return {p.x, p.y};
}

void ZKUIBlock::OnPressBlock(engine::Vector2)
{
    // A block id of 0 means the view stands for no block. The controller is null after Clear, so a
    // cleared view ignores presses.
    if (m_input && m_blockId != 0)
        m_input->OnPressBlock(m_blockId);
}

void ZKUIBlock::OnDragOverBlock(const ZKUIBlockDragCollider& pressed)
{
    // Nothing can be swapped while no block is pressed, and dragging within the pressed block
    // itself is no move.
    if (!m_input || !pressed.Block || m_input->PressedBlockUID == 0 || m_input->PressedBlockUID == m_blockId)
        return;
    // The pressed view's own drag against the way to this view: a drag that
    // only grazes a neighbour on its way elsewhere swaps nothing.
    const engine::Vector2 neighbour = GetWorldPosition() - pressed.Block->GetWorldPosition();
    // A drag of (30, 5) is about 9 degrees off a neighbour straight to the right but about 81
    // degrees off one straight above, so only the first can pass a moderate limit.
    const float angle = AngleBetween(pressed.Dragged, neighbour);
    // A drag outside the limit is still reported, with 0 in place of a block, so the controller
    // learns that no block is the target.
    m_input->OnDragToBlock(angle <= m_swapAngle ? m_blockId : 0);
}

void ZKUIBlock::OnClickBlock()
{
    if (m_input && m_blockId != 0)
        m_input->OnClickBlock(m_blockId);
}

// Hands the view to another block. A pooled view still holds the block objects of its last one, so
// they are destroyed first, and the kinds have to be shown again afterwards.
void ZKUIBlock::SetInfo(uint32_t uid)
{
    m_blockId = uid;
    DestroyBlockObjectAll();
    ResetInfo();
    // Park switches the collider's widget off, so a reused view would stay deaf to touches without
    // this.
    m_collider->SetEnabled(true);
    m_collider->Widget->SetEnabled(true);
}

// Returns the nodes, collider and depths to those of a plain one-cell block. Visibility and block
// type are left alone, and the footprint falls back to 1 by 1, so CalcOffsetPosition has to run
// after this, not before.
void ZKUIBlock::ResetInfo()
{
    m_blockObjectRoot->SetActive(true);
    m_root->SetActive(true);
    SetLocalRotateZ(0);
    SetGrayMode(false);
    SetScale(1);
    SetBlockObjectScale(1);
    ResetMotion();
    ResetReserveSwapTransferRoot();
    m_offset = {};
    m_footprint = {1, 1};
    m_collider->GetObject().GetTransform().SetLocalPosition({});
    m_collider->Widget->SetDimensions(kColliderCell, kColliderCell);
    m_collider->Widget->SetDepth(21);
    m_addDepth = 0;
    m_modDepth = 0;
    for (ZKUIBlockObject* o : m_objects)
        o->SetActive(false);
}

void ZKUIBlock::Clear()
{
    m_input = nullptr;
    StopAnimation();
}

void ZKUIBlock::DestroyBlockObjectAll()
{
    for (ZKUIBlockObject* o : m_objects)
    {
        o->SetActive(false);
        o->GetObject().Destroy();
    }
    // The entries point at objects that were just destroyed, so none may stay for FindBlockObject
    // to return.
    m_objects.clear();
}

// A call with the kind already in force does nothing, even if SetParentObjects has named new
// layers in between. Park sets the kind to None, which is what lets a reused view attach to the
// current board.
void ZKUIBlock::SetParent(ZKBlockViewParent parent)
{
    if (parent == m_parentKind)
        return;
    m_parentKind = parent;
    engine::Object* target =
        parent == ZKBlockViewParent::HighDepth ? m_highParent.Get() : m_normalParent.Get();
    GetObject().GetTransform().SetParent(target ? &target->GetTransform() : nullptr, false);
    ResetLocal(GetObject());
}

// Takes a view off the board and under the pool's parent. Its block objects stay until SetInfo
// clears them.
void ZKUIBlock::Park(engine::Object* poolParent)
{
    SetVisible(false);
    // A parked view left on the board would still catch the touches of the
    // cell it last stood on.
    SetColliderEnable(false);
    GetObject().GetTransform().SetParent(poolParent ? &poolParent->GetTransform() : nullptr, false);
    m_parentKind = ZKBlockViewParent::None;
}

// Hides by moving the drawn branch far away, not by deactivating it, so the block objects still
// count as active. The collider is outside that branch and keeps working, so switch it off
// separately where touches must stop.
void ZKUIBlock::SetVisible(bool on)
{
    m_visible = on;
    m_visibleNode->GetTransform().SetLocalPosition(on ? engine::Vector3{} : kHiddenPosition);
}

void ZKUIBlock::SetActive(bool on)
{
    if (GetObject().IsActiveSelf() != on)
        GetObject().SetActive(on);
}

// The collider lies under this node, so switching it off stops touches as well as drawing.
// SetActiveBlockObjectRootObject switches off the drawn branch alone.
void ZKUIBlock::SetActiveRootObject(bool on)
{
    m_root->SetActive(on);
}

void ZKUIBlock::SetActiveBlockObjectRootObject(bool on)
{
    m_blockObjectRoot->SetActive(on);
}

void ZKUIBlock::SetColliderEnable(bool on)
{
    m_collider->Widget->SetEnabled(on);
}

void ZKUIBlock::SetGrayMode(bool on)
{
    for (ZKUIBlockObject* o : m_objects)
        o->SetGrey(on);
}

// Reaches the block objects that exist now, hidden ones included. One shown later starts at full
// alpha, because ResetInfo sets it to 1.
void ZKUIBlock::SetSpriteAlpha(float alpha)
{
    for (ZKUIBlockObject* o : m_objects)
        o->Sprite->SetAlpha(alpha);
}

// Also finds hidden objects. ShowBlockObjectType relies on that to reuse one instead of adding a
// second of the same kind.
ZKUIBlockObject* ZKUIBlock::FindBlockObject(ZKUIBlockObjectType kind) const
{
    for (ZKUIBlockObject* o : m_objects)
        if (o->Kind == kind)
            return o;
    return nullptr;
}

// Builds a block object of one kind with everything it may need, and returns null for a kind that
// has no template. BaseDepth follows from the number: kind 5 lies at 0, 10003 at 10 and 20000 or
// more at 20, which leaves room between the layers for numbers and rims.
ZKUIBlockObject* ZKUIBlock::CreateAndAddBlockObject(ZKUIBlockObjectType kind)
{
    if (ZKUIBlockTemplatePathOf(kind).empty())
        return nullptr;
    engine::World& world = GetObject().GetWorld();
    engine::Object* o =
        world.CreateObject(ZKUIBlockTemplatePathOf(kind), IsBlockLayer(kind) ? m_forScale : m_propParent);
    auto* object = o->AddComponent<ZKUIBlockObject>();
    // Set before the clips, flock and pieces are made, because CreateFlock and CreatePieces choose
    // what to build by it.
    object->Kind = kind;
    // Props draw over the block, the cement cover over both.
    object->BaseDepth = IsBlockLayer(kind) ? 0 : static_cast<int>(kind) >= 20000 ? 20 : 10;
    object->Sprite = o->AddComponent<engine::ui::Sprite>();
    // The size comes from the footprint at this moment. CalcOffsetPosition resizes existing
    // objects by the same formula, so the two must be changed together.
    const float w = static_cast<float>(m_footprint.x) * kPitch - (kPitch - kBlockSize);
    const float h = static_cast<float>(m_footprint.y) * kPitch - (kPitch - kBlockSize);
    object->Sprite->SetDimensions(w, h);
    engine::Object* label = world.CreateObject("Value", o);
    // Places the number towards the lower right corner; for a one-cell block that is 21 right of
    // and 21 below the centre.
    label->GetTransform().SetLocalPosition({w * 0.3f, -h * 0.3f, 0});
    object->Value = label->AddComponent<engine::ui::Label>();
    object->Value->SetFontSize(24);
    object->Value->SetDimensions(40, 28);
    object->Value->SetColor({0.1f, 0.1f, 0.1f, 1});
    label->SetActive(false);
    object->CreatePulses(w, h);
    object->Clips = ZKUIBlockObjectClips::Create(*o, w, h, kind);
    object->CreateFlock();
    object->CreatePieces(m_mapper && m_mapper->IsMirrored());
    // ShowBlockObjectType leaves active objects alone, so a new one must be inactive, or its first
    // showing would skip ResetInfo.
    o->SetActive(false);
    m_objects.push_back(object);
    return object;
}

// Hides the other kinds of one layer, both ends of the range included. With a kind of 5 and a
// range of 1 to 63, any other block kind is hidden while overlays from 10000 up stay. Hidden
// objects are kept for reuse.
void ZKUIBlock::ClearBlockObjectExcludeTypeInRange(ZKUIBlockObjectType kind, int32_t lowest, int32_t highest)
{
    for (ZKUIBlockObject* o : m_objects)
    {
        const int k = static_cast<int>(o->Kind);
        if (o->Kind != kind && k >= lowest && k <= highest)
            o->SetActive(false);
    }
}

// Makes a kind visible, creating it on first use. One that is already shown is left untouched, so
// a repeated call does not wipe the counts and colours pushed to it.
void ZKUIBlock::ShowBlockObjectType(ZKUIBlockObjectType kind)
{
    if (kind == ZKUIBlockObjectType::None)
        return;
    ZKUIBlockObject* o = FindBlockObject(kind);
    if (!o)
        o = CreateAndAddBlockObject(kind);
    if (!o || o->IsActive())
        return;
    o->SetActive(true);
    o->ResetInfo(m_type);
    // Comes after ResetInfo, which puts the sprite back at its bare BaseDepth and would otherwise
    // lose the view's raised depth.
    o->SetAddDepth(m_addDepth + m_modDepth);
}

bool ZKUIBlock::IsShowBlockObjectType(ZKUIBlockObjectType kind) const
{
    const ZKUIBlockObject* o = FindBlockObject(kind);
    return o && o->IsActive();
}

// Show the kind before pushing to it: data for a kind not yet created is dropped, and data for a
// hidden one is overwritten by the reset on its next showing.
void ZKUIBlock::PushComponentData(ZKUIBlockObjectType kind, ZKBlockComponentPush push, int32_t a, int32_t b,
                                  int32_t c, int32_t d)
{
    if (ZKUIBlockObject* o = FindBlockObject(kind))
        o->Apply(push, a, b, c, d);
}

void ZKUIBlock::PlayBlockObjectHighlight(ZKUIBlockObjectType kind)
{
    if (ZKUIBlockObject* o = FindBlockObject(kind))
        o->PlayHighlight();
}

void ZKUIBlock::PlayBlockObjectWarning(ZKUIBlockObjectType kind)
{
    if (ZKUIBlockObject* o = FindBlockObject(kind))
        o->PlayWarning();
}

void ZKUIBlock::SetCandyBombTween(bool on)
{
    // The swell, then the highlight, as the bomb's blast comes.
    if (ZKUIBlockObject* bomb = FindBlockObject(O::CandyBomb); bomb && bomb->IsActive())
    {
        bomb->SetActiveBombTween(on);
        bomb->PlayHighlight();
    }
}

void ZKUIBlock::PlayBlockObjectAnimation(ZKUIBlockObjectType kind, ZKBlockObjectAnimKind anim, float speed,
                                         bool stopFirst)
{
    if (ZKUIBlockObject* o = FindBlockObject(kind))
        o->Clips->Play(anim, speed, stopFirst);
}

void ZKUIBlock::PlayBlockObjectAnimationAll(ZKBlockObjectAnimKind anim, float speed, bool stopFirst)
{
    ForEachActive([&](ZKUIBlockObject& o) { o.Clips->Play(anim, speed, stopFirst); });
}

float ZKUIBlock::GetBlockObjectAnimationLength(ZKBlockObjectAnimKind anim) const
{
    // Every kind plays the same clips: the length is the clip's while any
    // kind is shown to play it.
    for (const ZKUIBlockObject* o : m_objects)
        if (o->IsActive())
            return GetBlockObjectClipLength(anim);
    return 0;
}

// Unlike the length over all kinds, this asks only that the kind has been created, shown or not,
// and gives 0 when it has not.
float ZKUIBlock::GetBlockObjectAnimationLengthOf(ZKUIBlockObjectType kind, ZKBlockObjectAnimKind anim) const
{
    return FindBlockObject(kind) ? GetBlockObjectClipLength(anim) : 0.0f;
}

// Covers hidden objects too, whereas the play calls reach only the active ones; a clip begun
// before its object was hidden is stopped as well.
void ZKUIBlock::StopAnimation()
{
    for (ZKUIBlockObject* o : m_objects)
        o->Clips->Stop();
}

void ZKUIBlock::PlayShowEffect()
{
    ForEachActive([](ZKUIBlockObject& o) { o.Clips->PlayShowEffect(); });
}

void ZKUIBlock::PlayHideEffect()
{
    ForEachActive([](ZKUIBlockObject& o) { o.Clips->PlayHideEffect(); });
}

void ZKUIBlock::PlayHitEffect(int32_t hitCount)
{
    ForEachActive([hitCount](ZKUIBlockObject& o) { o.Clips->PlayHitEffect(hitCount); });
}

void ZKUIBlock::PlayHitIdleEffect(int32_t hitCount)
{
    ForEachActive([hitCount](ZKUIBlockObject& o) { o.Clips->PlayHitIdleEffect(hitCount); });
}

void ZKUIBlock::HideHitIdleObjectAll()
{
    ForEachActive([](ZKUIBlockObject& o) { o.Clips->HideHitIdleObjectAll(); });
}

void ZKUIBlock::SetActiveIdleParticle(bool on)
{
    ForEachActive([on](ZKUIBlockObject& o) { o.Clips->SetActiveIdleParticle(on); });
}

void ZKUIBlock::PlayHighlight()
{
    ForEachActive([](ZKUIBlockObject& o) { o.PlayHighlight(); });
}

void ZKUIBlock::StopHighlight()
{
    ForEachActive([](ZKUIBlockObject& o) { o.StopHighlight(); });
}

void ZKUIBlock::StopWarning()
{
    ForEachActive([](ZKUIBlockObject& o) { o.StopWarning(); });
}

// Folds three cases into one null: the kind was not created, it is hidden, or it has no pieces.
// Callers then need a single test.
ZKUIBlockPieces* ZKUIBlock::FindShownPieces(ZKUIBlockObjectType kind) const
{
    const ZKUIBlockObject* o = FindBlockObject(kind);
    return o && o->IsActive() ? o->Pieces : nullptr;
}

void ZKUIBlock::SetMouseLocalPosition(engine::Vector2 position)
{
    if (ZKUIBlockPieces* sweater = FindShownPieces(O::Sweater))
        sweater->SetMouseLocalPosition(position);
}

// Sends a call from the rules to the pieces of the kind it concerns. The result is false when that
// kind is not shown with pieces, and true once the call has been taken.
bool ZKUIBlock::PlayBlockObject(ZKBlockObjectCall call, int32_t a, int32_t b)
{
    using C = ZKBlockObjectCall;
    const bool ruler = call == C::RulerHitTween || call == C::RulerMoving || call == C::RulerHideHitTween;
    // Calls not named in this chain belong to the sweater, so a new call for another kind needs
    // its own entry here as well as a case below.
    const O kind = ruler                          ? O::Ruler
                   : call == C::Light3x3Value     ? O::Light3x3
                   : call == C::IceBrickBreak     ? O::IceBrickBox2x2
                   : call == C::RabbitCandyBoxHp  ? O::RabbitCandyBox
                   : call == C::BigCandyTarget    ? O::BigCandy2x2
                                                  : O::Sweater;
    // The sweater's picture is its block object's own.
    if (call == C::SweaterHp)
    {
        if (!FindShownPieces(kind))
            return false;
        PushComponentData(kind, ZKBlockComponentPush::SetHP, a, 0, 0, 0);
        return true;
    }
    ZKUIBlockPieces* pieces = FindShownPieces(kind);
    if (!pieces)
        return false;
    // The board's own cell width is used when a mapper is set, so steps counted in cells match the
    // board on screen; kPitch stands in without one.
    const auto pitch = static_cast<float>(m_mapper ? m_mapper->GetCellWidth() : kPitch);
    switch (call)
    {
    case C::RulerHitTween:
        pieces->PlayRulerHitTween();
        break;
    case C::RulerMoving:
        pieces->PlayRulerMoving(a);
        break;
    case C::RulerHideHitTween:
        break;
    case C::SweaterValue:
        pieces->SetSweaterValue(a);
        break;
    case C::SweaterMouse:
        // A step in cells, y down; the view's y is up.
        pieces->SetMouseLocalPosition({static_cast<float>(a) * pitch, -static_cast<float>(b) * pitch});
        break;
    case C::Light3x3Value:
        pieces->SetLightValueWithTween(a, b);
        break;
    case C::IceBrickBreak:
        pieces->PlaySpriteAnimation(a);
        break;
    case C::RabbitCandyBoxHp:
        pieces->PlayHpAnimation(a);
        break;
    case C::BigCandyTarget:
        pieces->SetBigCandyTargetType(a, b);
        break;
    case C::SweaterHp:
        break;
    }
    return true;
}

// Swaps the drawn node's position for its parent's to undo hiding. With a piece at x 1005, the
// hidden node at 1000 and its parent at 40, the piece counts as being at 45. For a shown view
// resting on its parent the two terms cancel out. The point is left unwritten on failure.
bool ZKUIBlock::CellOfPiece(const engine::ui::Sprite* piece, ZKFloatPoint& at) const
{
    if (!piece || !m_mapper)
        return false;
    // Where it stands when the view is shown: a hidden view's drawn node
    // is parked far off.
    const engine::Vector3 world = piece->GetObject().GetTransform().GetPosition() -
                                  m_visibleNode->GetTransform().GetPosition() +
                                  m_visibleNode->GetTransform().GetParent()->GetPosition();
    const engine::Vector2 cell = m_mapper->LocalToCell(m_mapper->WorldToLocal({world.x, world.y}));
    at = {cell.x, cell.y};
    return true;
}

bool ZKUIBlock::GetBlockObjectSpritePosition(ZKUIBlockObjectType kind, int32_t index, ZKFloatPoint& at) const
{
    const ZKUIBlockPieces* pieces = FindShownPieces(kind);
    if (!pieces)
        return false;
    // Callers count from 0 and the pieces from 1, so index 0 asks for piece 1. Light3x3 is asked
    // for its current plate instead of a fixed piece.
    const engine::ui::Sprite* piece =
        kind == O::Light3x3 ? pieces->GetCurrPlateSprite(index + 1) : pieces->GetPiece(index + 1);
    return CellOfPiece(piece, at);
}

bool ZKUIBlock::FindLockBoxItem(int32_t index, ZKFloatPoint& at, std::string_view& sprite) const
{
    const ZKUIBlockPieces* pieces = FindShownPieces(O::LockBox2x2);
    const engine::ui::Sprite* lock = pieces ? pieces->GetPiece(index + 1) : nullptr;
    if (!lock || !CellOfPiece(lock, at))
        return false;
    // This is a view of the name, not a copy, so a caller that wants to keep it must copy the
    // text. When the result is false, neither output has been written.
    sprite = lock->GetSpriteName();
    return true;
}

// Switches the sprite off but leaves the object active, so IsShowBlockObjectType still reports the
// goal as shown while its mark is hidden.
void ZKUIBlock::SetGoalMarkActive(bool on)
{
    for (ZKUIBlockObject* o : m_objects)
        if (o->Kind == O::FrogGoal || o->Kind == O::CarGoal)
            o->Sprite->SetEnabled(on);
}

bool ZKUIBlock::GetWingBombAnimationState(int32_t& hash, float& time) const
{
    const ZKUIBlockObject* o = FindBlockObject(O::WingBomb);
    if (!o || !o->IsActive() || !o->Wings)
        return false;
    const ZKUIWingGroup::StateInfo info = o->Wings->GetCurrentAnimatorStateInfo();
    // The state's name hashed the same way every run (FNV-1a), so a dummy
    // that names the state by hash flaps in step with the bomb.
    uint32_t h = 2166136261u;
    // The unsigned product wraps at 32 bits, as the hash requires, and the cast to uint8_t keeps a
    // negative char from spreading into the upper bits. The one-letter name "a" gives 0xE40C292C.
    for (const char c : info.state)
        h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    hash = static_cast<int32_t>(h);
    time = info.normalizedTime;
    return true;
}

// Stops a running scale first, since the next Update would otherwise write the tween's value over
// this one. SetScale does the same for the whole block.
void ZKUIBlock::SetBlockObjectScale(float scale)
{
    m_objectScale.running = false;
    m_forScale->GetTransform().SetLocalScale({scale, scale, scale});
}

// Fixes the type, footprint and centre offset, and resizes what already exists. Call it before
// showing kinds, because ShowBlockObjectType uses the type and new objects take their size from
// the footprint.
void ZKUIBlock::CalcOffsetPosition(ZKBlockType type, uint32_t ownerUid)
{
    m_type = type;
    // A cell a multi-cell block hides under its owner shows as one cell.
    m_footprint = ownerUid != 0 ? ZKGridPoint{1, 1} : GetBlockFootprint(type);
    const auto w = static_cast<float>(m_footprint.x);
    const auto h = static_cast<float>(m_footprint.y);
    // Moves from the centre of the top-left cell to the centre of the footprint, with y pointing
    // up. One cell gives (0, 0), and 2 by 2 gives half a pitch right and half a pitch down, which
    // mirroring turns into left and up. The result is only stored here; no node is moved.
    m_offset = engine::Vector2{(w * kPitch - kPitch) * 0.5f, (kPitch - h * kPitch) * 0.5f};
    // Seen from the other side the footprint lies left of and above its
    // top-left cell.
    if (m_mapper && m_mapper->IsMirrored())
        m_offset = -m_offset;
    m_collider->Widget->SetDimensions(kColliderCell * w, kColliderCell * h);
    // A one-cell collider lies one step above that of a larger block, so the two differ in order
    // where they overlap.
    m_collider->Widget->SetDepth(m_footprint.x * m_footprint.y > 1 ? 20 : 21);
    const float sw = w * kPitch - (kPitch - kBlockSize);
    const float sh = h * kPitch - (kPitch - kBlockSize);
    for (ZKUIBlockObject* o : m_objects)
    {
        if (o->Pieces)
            o->Pieces->SetMirrored(m_mapper && m_mapper->IsMirrored());
        o->Sprite->SetDimensions(sw, sh);
        o->HighlightSprite->SetDimensions(sw + kRimMargin, sh + kRimMargin);
        o->WarningSprite->SetDimensions(sw + kRimMargin, sh + kRimMargin);
    }
}

// Moves the transfer root, so the touch area travels with the picture.
void ZKUIBlock::SetLocalPosition(engine::Vector2 position)
{
    m_transferRoot->GetTransform().SetLocalPosition({position.x, position.y, 0});
}

void ZKUIBlock::AddSpriteDepth(int32_t depth)
{
    // The two depths are kept apart and added when applied, so either can change without losing
    // the other: 5 here and 3 from ModSpriteDepth give 8, and ResetSpriteDepth brings that back to
    // 5.
    m_addDepth = depth;
    for (ZKUIBlockObject* o : m_objects)
        o->SetAddDepth(m_addDepth + m_modDepth);
}

void ZKUIBlock::ModSpriteDepth(int32_t depth)
{
    m_modDepth = depth;
    AddSpriteDepth(m_addDepth);
}

void ZKUIBlock::ResetSpriteDepth()
{
    ModSpriteDepth(0);
}

void ZKUIBlock::SetLocalRotateZ(float angle)
{
    m_transferRoot->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 0, angle));
}

void ZKUIBlock::SetScale(float scale)
{
    m_scale.running = false;
    m_bounceGroup->GetTransform().SetLocalScale({scale, scale, scale});
}

void ZKUIBlock::PlayScaleTween(float duration, float scale)
{
    // Starts from the scale on screen, so a tween that replaces a running one does not jump. The
    // scale is uniform, so x alone stands for all three axes.
    const float now = m_bounceGroup->GetTransform().GetLocalScale().x;
    m_scale.Start({now, 0, 0}, {scale, 0, 0}, 0, duration, nullptr);
}

void ZKUIBlock::StopScaleTween()
{
    SetScale(1);
}

void ZKUIBlock::PlayBlockObjectScale(float duration, float scale)
{
    const float now = m_forScale->GetTransform().GetLocalScale().x;
    m_objectScale.Start({now, 0, 0}, {scale, 0, 0}, 0, duration, nullptr);
}

void ZKUIBlock::PlayAlphaShowDirect(float duration, const ZKCurve& curve)
{
    // The tween is given the address of its curve, so it has to point at the view's own copy; the
    // caller's curve may be gone before the fade ends.
    m_alphaCurve = curve;
    m_alpha.Start({0, 0, 0}, {1, 0, 0}, 0, duration, &m_alphaCurve);
    m_alphaValue = 0;
    // Applied at once, because the tween first writes in Update and the block could otherwise be
    // seen at full alpha before its fade.
    SetSpriteAlpha(0);
}

void ZKUIBlock::ResetAlphaDirectInfo()
{
    m_alpha.running = false;
    m_alphaValue = 1;
    SetSpriteAlpha(1);
}

// Hands the current pose to the motion, so a bounce begun during another can go on from where the
// nodes stand. The game data can turn bounces off; without a data record they play.
void ZKUIBlock::StartBounce(float heightScale, ZKBounceSide side)
{
    const ZKGamePropertyData* game = ZKSingleton<ZKGamePropertyData>::Instance();
    if (game != nullptr && !game->m_BlockBounceAnim)
        return;
    const engine::Vector3 scale = m_bounceNode->GetTransform().GetLocalScale();
    // The motion works with the difference from rest, so a scale of 1.2 is passed as 0.2.
    m_motion.StartBounce(heightScale, side, m_bounceHeightNode->GetTransform().GetLocalPosition(),
                         m_bounceNode->GetTransform().GetLocalPosition(), scale - engine::Vector3{1, 1, 1});
}

void ZKUIBlock::UpdateBounce()
{
    // With no pose to show the nodes are left as they are; EndBounce is what puts them back at
    // rest.
    const std::optional<ZKBlockViewMotion::BouncePose> pose = m_motion.GetBouncePose();
    if (!pose)
        return;
    m_bounceHeightNode->GetTransform().SetLocalPosition(pose->heightPos);
    m_bounceNode->GetTransform().SetLocalPosition(pose->pos);
    m_bounceNode->GetTransform().SetLocalScale(pose->scale);
}

void ZKUIBlock::EndBounce()
{
    m_motion.EndBounce();
    m_bounceHeightNode->GetTransform().SetLocalPosition({});
    m_bounceNode->GetTransform().SetLocalPosition({});
    m_bounceNode->GetTransform().SetLocalScale({1, 1, 1});
}

void ZKUIBlock::PlayVirtualPos(engine::Vector2 from, engine::Vector2 to, float delay, float duration)
{
    m_motion.PlayVirtualPos({from.x, from.y, 0}, {to.x, to.y, 0}, delay, duration);
}

void ZKUIBlock::PlayVirtualScale(engine::Vector3 from, engine::Vector3 to, float delay, float duration)
{
    m_motion.PlayVirtualScale(from, to, delay, duration);
}

void ZKUIBlock::UpdateVirtualPos()
{
    m_virtualNode->GetTransform().SetLocalPosition(m_motion.TakeVirtualPos());
}

void ZKUIBlock::UpdateVirtualScale()
{
    // The motion holds the change from full size, so 0.1 becomes a scale of 1.1 and no effect
    // leaves exactly 1.
    m_virtualNode->GetTransform().SetLocalScale(engine::Vector3{1, 1, 1} + m_motion.TakeVirtualScale());
}

// Ends all the timed effects except the swap nudge and puts the quake, virtual and bounce nodes at
// rest. The two scale tweens are only stopped where they stand; ResetInfo sets their sizes back to
// 1 beforehand.
void ZKUIBlock::ResetMotion()
{
    m_motion.ResetVirtual();
    m_motion.StopQuake();
    m_virtualNode->GetTransform().SetLocalPosition({});
    m_virtualNode->GetTransform().SetLocalScale({1, 1, 1});
    m_quakeNode->GetTransform().SetLocalPosition({});
    EndBounce();
    m_scale.running = false;
    m_objectScale.running = false;
    ResetAlphaDirectInfo();
}

// Steps the motions and writes quake, scale, alpha and swap nudge to their nodes. Bounce and
// virtual offsets advance here too but show only once UpdateBounce, UpdateVirtualPos or
// UpdateVirtualScale is called.
void ZKUIBlock::Update()
{
    const float delta = GetWorld().GetClock().GetDeltaTime();
    m_motion.Step(delta);
    m_quakeNode->GetTransform().SetLocalPosition(m_motion.GetQuakeOffset());
    if (m_scale.running)
    {
        m_scale.Step(delta);
        const float v = m_scale.Value().x;
        m_bounceGroup->GetTransform().SetLocalScale({v, v, v});
        // Checked after the value is written, so the last step still lands on the node before the
        // tween goes quiet. The other tweens here follow the same order.
        m_scale.running = !m_scale.Finished();
    }
    if (m_objectScale.running)
    {
        m_objectScale.Step(delta);
        const float v = m_objectScale.Value().x;
        m_forScale->GetTransform().SetLocalScale({v, v, v});
        m_objectScale.running = !m_objectScale.Finished();
    }
    if (m_alpha.running)
    {
        m_alpha.Step(delta);
        m_alphaValue = m_alpha.Value().x;
        SetSpriteAlpha(m_alphaValue);
        m_alpha.running = !m_alpha.Finished();
    }
    StepReserveSwap(delta);
}

void ZKUIBlock::PlayReserveSwapLocalPosition(float duration, float x, float y)
{
    m_reserveSwapRun.Start({}, {x, y, 0}, 0, duration, nullptr);
    // A step of zero time applies the start of the new run at once, replacing any offset left by
    // an earlier one.
    StepReserveSwap(0);
}

void ZKUIBlock::StepReserveSwap(float delta)
{
    if (!m_reserveSwapRun.running)
        return;
    m_reserveSwapRun.Step(delta);
    // Out and back: a refused swap must leave the block drawn on its own
    // cell, since the rules never moved it.
    const float bend = std::sin(m_reserveSwapRun.Progress() * std::numbers::pi_v<float>);
    // The end is set to exactly zero, because sin of a float pi is not quite 0 and the block would
    // rest slightly off its cell. Before that, a quarter of the way gives about 0.71 of the
    // distance and halfway gives all of it.
    const bool done = m_reserveSwapRun.Finished();
    m_reserveSwap->GetTransform().SetLocalPosition(done ? engine::Vector3{} : m_reserveSwapRun.to * bend);
    m_reserveSwapRun.running = !done;
}

void ZKUIBlock::ResetReserveSwapTransferRoot()
{
    m_reserveSwapRun.running = false;
    ResetLocal(*m_reserveSwap);
}

// Only the first call counts; a different world or parent is taken only after Release.
void ZKBlockViewPool::Initialize(engine::World& world, engine::Object* poolParent)
{
    if (m_world)
        return;
    m_world = &world;
    m_poolParent = poolParent;
}

// Forgets the idle views without destroying them. Until Initialize runs again, CreateAndActive
// returns null and EnqueueCache ignores what it is given.
void ZKBlockViewPool::Release()
{
    m_world = nullptr;
    m_poolParent.Reset();
    m_idle.clear();
}

void ZKBlockViewPool::SetBoardParents(engine::Object* normal, engine::Object* high)
{
    m_normal = normal;
    m_high = high;
}

// Hands out the view that has been idle longest, or a new one. It comes back on the normal layer
// but hidden, and a reused one still holds its old block objects, so the caller goes on with
// SetInfo and SetVisible.
ZKIBlockView* ZKBlockViewPool::CreateAndActive()
{
    if (!m_world)
        return nullptr;
    ZKUIBlock* view = nullptr;
    // A handle can come up empty if its view was destroyed while idle, so such entries are dropped
    // until a live view turns up or the queue runs out.
    while (!view && !m_idle.empty())
    {
        view = m_idle.front().Get();
        m_idle.pop_front();
    }
    if (!view)
    {
        view = ZKUIBlock::CreateInstance(*m_world, m_poolParent.Get());
        ++m_created;
    }
    view->SetActive(true);
    view->SetInputController(m_input);
    view->SetMapper(m_mapper);
    view->SetSwapAngle(m_swapAngle);
    // Must come before SetParent, which reads these layers when it attaches the view. The other
    // settings are also renewed on each use, since the board may have changed while the view was
    // idle.
    view->SetParentObjects(m_normal.Get(), m_high.Get());
    view->SetParent(ZKBlockViewParent::NormalDepth);
    return view;
}

void ZKBlockViewPool::EnqueueCache(ZKIBlockView* view)
{
    auto* block = dynamic_cast<ZKUIBlock*>(view);
    // The cast gives null both for a null view and for one of another class, so neither gets into
    // the queue.
    if (!m_world || !block)
        return;
    block->SetParentObjects(m_normal.Get(), m_high.Get());
    block->Park(m_poolParent.Get());
    m_idle.emplace_back(block);
}
