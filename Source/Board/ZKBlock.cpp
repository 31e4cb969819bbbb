/*
 * Keeps the rules by which a block slot changes and answers questions about itself. The setters
 * write hit points together with a capped shown copy, while the Add methods that take hits move
 * the live value and raise a hit flag. Writes to turn marks and move states also put the block on
 * its board's lists, so the board can later clear just the blocks that may need it. The queries
 * combine colour, type, overlay and cover, mostly through constant type sets and numeric enum
 * ranges, so the order of the enums is part of the rules.
 */
#include "ZKBlock.h"

#include <algorithm>

namespace
{

using T = ZKBlockType;

// Caps from above only, so a negative value passes through unchanged.
constexpr int ShownOf(int v) { return std::min(100, v); }

// Types that stay put whatever their layers. Duck2x2 spans several cells but is not listed here,
// so without a sealing layer it is neither movable nor immovable, and IsMovableState has to test
// MultiCellTypes as well.
constexpr ZKBlockTypeSet FixedTypes{
    T::G_Brick,        T::G_LinkBrick,       T::G_GiftBox,     T::G_Chocolate,     T::G_LadyBug,
    T::G_Gingerbread,  T::G_LineDecreaser,   T::G_HeartRingBox, T::G_Frog,         T::G_FrogGoal,
    T::G_Mushroom,     T::G_CookieBox2x2,    T::G_Oven,        T::G_Phone,         T::G_IceBrickBox2x2,
    T::G_BigCandy2x2,  T::G_Harp,            T::G_Cuckoo,      T::G_Sweater,       T::G_Ruler,
    T::G_Gargoyle,     T::G_Ticket2x1,       T::G_Ticket1x2,   T::G_Car,           T::G_CarGoal,
    T::G_Dryer,        T::G_Light3x3,        T::G_LockBox2x2,  T::G_LightBottle};

// Fixed types that still let a walk along a road or path pass.
constexpr ZKBlockTypeSet PathPassableFixed{T::G_Gingerbread, T::G_HeartRingBox, T::G_Oven,    T::G_Phone,
                                           T::G_Harp,        T::G_Cuckoo,       T::G_Sweater, T::G_Gargoyle,
                                           T::G_LightBottle, T::G_Tambourine};

constexpr ZKBlockTypeSet MultiCellTypes{T::G_Duck2x2,   T::G_CookieBox2x2, T::G_IceBrickBox2x2,
                                        T::G_BigCandy2x2, T::G_Ticket2x1,  T::G_Ticket1x2,
                                        T::G_Light3x3,  T::G_LockBox2x2};

constexpr ZKBlockTypeSet TwoByTwoTypes{T::G_Duck2x2, T::G_CookieBox2x2, T::G_IceBrickBox2x2, T::G_BigCandy2x2,
                                       T::G_LockBox2x2};

constexpr ZKBlockTypeSet HpStageTypes{T::G_LineDecreaser,  T::G_LineDecreaserMatch, T::G_Mushroom, T::G_Oven,
                                      T::G_IceBrickBox2x2, T::G_RabbitCandyBox,     T::G_BigCandy2x2};

constexpr ZKBlockTypeSet TriggerTypes{T::G_WingBomb,      T::G_StripeBomb_X,       T::G_StripeBomb_Y,
                                      T::G_DiamondBomb,   T::G_CandyRainbow,       T::G_RainbowBomb,
                                      T::G_RainbowBombMatch, T::G_LineDecreaser,   T::G_LineDecreaserMatch,
                                      T::G_Key};

using ZKBlockRules::IsSealOverlayForHits;

// Light3x3 is left out because IsHittableGimmick lets its caller decide about it.
constexpr ZKBlockTypeSet HittableGimmicks{
    T::G_Brick,       T::G_LinkBrick,      T::G_GiftBox,     T::G_RainbowBomb,   T::G_Chocolate,
    T::G_LadyBug,     T::G_Gingerbread,    T::G_FireFly,     T::G_Bee,           T::G_LineDecreaser,
    T::G_HeartRingBox, T::G_Frog,          T::G_Clock,       T::G_Mushroom,      T::G_CookieBox2x2,
    T::G_Oven,        T::G_Butterfly,      T::G_Phone,       T::G_IceBrickBox2x2, T::G_RabbitCandy,
    T::G_RabbitCandyBox, T::G_BigCandy2x2, T::G_Harp,        T::G_Cuckoo,        T::G_Mirror,
    T::G_Sweater,     T::G_CarpetBundle,   T::G_Ruler,       T::G_Ticket2x1,     T::G_Ticket1x2,
    T::G_Key,         T::G_Flowerpot,      T::G_LightBottle, T::G_Tambourine};

// Exempt from every test in IsUsedUpState, including the one on ShownHp.
constexpr ZKBlockTypeSet NeverUsedUp{T::None,          T::Normal,       T::Fish,      T::StripeX,
                                     T::StripeY,       T::Diagonal,     T::CandyBomb, T::CandyBombExt,
                                     T::G_CookieBox2x2, T::G_Ruler,     T::G_Light3x3, T::G_LightBottle};

bool InTypeRange(ZKBlockType t, int lo, int hi) { return ZKToInt(t) >= lo && ZKToInt(t) <= hi; }

} // namespace

ZKBlock::ZKBlock(ZKBlockColor)
{
    // Binding stores the field's distance from the block, which lets a later write find the block
    // and mark its cell. Distance 0 stands for unbound; Uid comes first in the class, so no bound
    // field has it.
    for (auto* f : {&IsHeld, &IsRemoving, &IsSubHpHit, &IsThirdHpHit, &IsMatched})
        f->Bind(this);
    Color.Bind(this);
    Type.Bind(this);
    Overlay.Bind(this);
    Cover.Bind(this);
    CarriedValue.Bind(this);
    TurnMarker.Bind(this);
    // Clearing these vectors keeps their capacity, so a reused slot seldom allocates. Longer lists
    // still grow.
    LinkedUids.reserve(8);
    MoveSteps.reserve(16);
    Hitters.reserve(8);
}

// Writes the content of the slot but no marks, links, hitters or move steps. A slot that held
// another block needs Reset first, or those carry over.
void ZKBlock::Setup(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay overlay, ZKBlockCover cover, int hp,
                    int subHp, int thirdHp, int a, int b, int c)
{
    Color = color;
    Type = type;
    Overlay = overlay;
    Cover = cover;
    SetHp(hp);
    SetValues(a, b, c);
    SetSubHp(subHp);
    SetThirdHp(thirdHp);
}

void ZKBlock::SetValues(int a, int b, int c)
{
    // CarriedValue keeps the starting value, so ResetProgress can bring Progress back to it after
    // the count has moved.
    Progress = CarriedValue = a;
    ValueB = ValueBInitial = b;
    ValueC = ValueCInitial = c;
}

void ZKBlock::SetHp(int v)
{
    Hp = v;
    // SetHp(250) leaves Hp at 250 and ShownHp at 100.
    ShownHp = ShownOf(v);
}

void ZKBlock::SetSubHp(int v)
{
    SubHp = v;
    ShownSubHp = ShownOf(v);
}

void ZKBlock::SetThirdHp(int v)
{
    ThirdHp = v;
    ShownThirdHp = ShownOf(v);
}

// A hit passes a negative d: Hp 2 with d -3 ends at 0, not -1. ShownHp keeps its old value, so
// IsUsedUpState does not react to the hit.
void ZKBlock::AddHp(int d)
{
    Hp = std::max(Hp + d, 0);
    IsHpHit = true;
    // IsHpHit is a plain bool and cannot report itself, so the block is listed by hand. The sub
    // and third hit flags are rule fields, which list the block when they change.
    NoteTurnMark();
}

void ZKBlock::AddSubHp(int d)
{
    SubHp = std::max(SubHp + d, 0);
    IsSubHpHit = true;
}

void ZKBlock::AddThirdHp(int d)
{
    ThirdHp = std::max(ThirdHp + d, 0);
    IsThirdHpHit = true;
}

bool ZKBlock::CanAddCollectedColor(ZKColorFlag flag) const
{
    const int f = ZKToInt(flag);
    if (f <= 0)
        return false;
    // CarriedValue holds the colour count kind and ValueB the flags collected so far.
    const int kind = CarriedValue;
    if (kind == ZKToInt(ZKColorCountKind::Color_4) && f >= 16)
        return false;
    if (kind == ZKToInt(ZKColorCountKind::Color_5) && f > 31)
        return false;
    // True if the flag brings at least one new bit. With ValueB 5, flag 4 is refused because 5 | 4
    // is still 5, while flag 2 gives 7 and is accepted.
    return (ValueB | f) != ValueB;
}

bool ZKBlock::AddCollectedColor(ZKColorFlag flag)
{
    if (!CanAddCollectedColor(flag))
        return false;
    ValueB |= ZKToInt(flag);
    return true;
}

// Any kind other than Color_5 and Color_6 needs just the four base colours. Extra bits in flags do
// no harm.
bool ZKBlock::HasAllColorsFor(ZKColorCountKind kind, int flags)
{
    int need = ZKToInt(ZKColorFlag::Red) | ZKToInt(ZKColorFlag::Green) | ZKToInt(ZKColorFlag::Yellow) |
               ZKToInt(ZKColorFlag::Sky);
    if (kind == ZKColorCountKind::Color_5 || kind == ZKColorCountKind::Color_6)
        need |= ZKToInt(ZKColorFlag::Purple);
    if (kind == ZKColorCountKind::Color_6)
        need |= ZKToInt(ZKColorFlag::Orange);
    return (flags & need) == need;
}

uint32_t ZKBlock::GetLinkedId(int index) const
{
    if (index < 0 || index >= GetLinkedIdCount())
        return 0;
    return LinkedUids[static_cast<size_t>(index)];
}

uint32_t ZKBlock::PopLinkedId()
{
    if (LinkedUids.empty())
        return 0;
    const uint32_t uid = LinkedUids.back();
    LinkedUids.pop_back();
    return uid;
}

void ZKBlock::AddHitter(uint32_t uid)
{
    // Uid 0 means no block, here as in GetLinkedId and PopLinkedId. A repeated uid is stored
    // again.
    if (uid != 0)
    {
        Hitters.push_back(uid);
        // The vector is no rule field; unlisted, its entries could outlast the board's clear of
        // the turn marks.
        NoteTurnMark();
    }
}

bool ZKBlock::HasHitter(uint32_t uid) const
{
    return uid != 0 && std::find(Hitters.begin(), Hitters.end(), uid) != Hitters.end();
}

void ZKBlock::MarkFillOrder(int n)
{
    // The first call fixes the order and later ones just count: calls with 4 and then 7 leave
    // FirstFillOrder 4 and FillCount 2.
    if (FillCount == 0)
        FirstFillOrder = n;
    ++FillCount;
    IsFillMarked = false;
    NoteMoveState();
}

void ZKBlock::ClearFillOrder()
{
    IsFillMarked = false;
    FirstFillOrder = FillCount = 0;
}

void ZKBlock::AddMoveStep(int stepTime, ZKGridPoint from, ZKGridPoint to, ZKBoardDirection fromDirection,
                          ZKBoardDirection toDirection, bool isSlide, int slideUntil, int waitCount, bool isPortal,
                          bool sideFlag, ZKPipeRole pipeRole)
{
    ZKBlockMoveStep s;
    s.Time = s.RecordedTime = stepTime;
    s.From = from;
    s.To = to;
    s.FromDirection = fromDirection;
    s.ToDirection = toDirection;
    s.IsSlide = isSlide;
    s.SlideUntil = slideUntil;
    s.WaitCount = waitCount;
    s.IsPortal = isPortal;
    s.SideFlag = sideFlag;
    s.PipeRole = pipeRole;
    // GetLastMoveStepTime reads the last entry, not the largest time, so steps have to be added in
    // time order.
    MoveSteps.push_back(s);
    NoteMoveState();
}

ZKBlockMoveStep ZKBlock::GetMoveStep(int index) const
{
    if (index < 0 || index >= GetMoveStepCount())
        return {};
    return MoveSteps[static_cast<size_t>(index)];
}

// Must cover the same fields as HasMoveState, which decides whether a block is listed when it is
// bound to a board. It does not take the block off the list; UnlistMoveState does.
void ZKBlock::ClearMoveState()
{
    MoveSteps.clear();
    LastMoveStep = LastCheckStep = -1;
    IsFalling = IsSliding = HasLeftCell = IsFillMarked = IsSlideMarked = TurnMarker = false;
    FirstFillOrder = FillCount = 0;
    LeaveStep = -1;
    PendingTarget = ZKGridPoint::None();
}

// Pairs with HasTurnFlags, so a new turn flag belongs in both. If the block is unlisted before
// this call, clearing the first rule field can list it again while other flags still stand.
void ZKBlock::ClearTurnFlags()
{
    IsMatched = IsTargeted = IsTargetDone = IsHeld = false;
    IsHpHit = IsSubHpHit = IsThirdHpHit = false;
    Hitters.clear();
}

void ZKBlock::Reset()
{
    // The board lists are left alone: a block still listed stays there, and the next clear finds
    // nothing to change.
    ClearMoveState();
    ChangeReason = ZKBlockChangeReason::None;
    LinkedUids.clear();
    Hitters.clear();
    IsSwapped = IsMatched = IsHandled = false;
    IsHeld = IsSkillPicked = IsTargetDone = IsRemoving = IsTargeted = IsFrogMovable = false;
    IsHpHit = IsSubHpHit = IsThirdHpHit = false;
    SupplyKind = ZKSupplyKind::Global;
    Color = ZKBlockColor::Empty;
    Type = ZKBlockType::Normal;
    Overlay = ZKBlockOverlay::None;
    Cover = ZKBlockCover::None;
    OwnerUid = 0;
    Hp = ShownHp = Progress = CarriedValue = ValueB = ValueBInitial = ValueC = ValueCInitial = 0;
    HitCount = AuxValue = SubHp = ShownSubHp = ThirdHp = ShownThirdHp = 0;
}


bool ZKBlock::IsMatchable() const
{
    // Types 9 to 13 are left to IsFreeBomb, and type 8 passes neither test.
    return IsColored(Color) && InTypeRange(Type, 0, 7) && !HasOverlayOrCover();
}

bool ZKBlock::IsFreeBomb() const
{
    return IsColored(Color) && IsBombType(Type) && !HasOverlayOrCover();
}

bool ZKBlock::IsColorlessBomb() const
{
    // A colour bomb with a match colour is a colour carrier instead, so the two cases never
    // overlap.
    return IsSingleCellBlock() && !HasOverlayOrCover() && !IsUsedUpState() && IsColorBombType(Type) &&
           !IsMatchColor(Color);
}

bool ZKBlock::IsSwappable() const
{
    // Comes before the layer test, so an empty slot can be swapped whatever its layers hold.
    if (Color == ZKBlockColor::Empty)
        return true;
    if (HasOverlayOrCover())
        return false;
    return Type == T::G_Clock || IsColorCarrierType(Color, Type) || IsBombType(Type) || IsMatchableOrFreeBomb();
}

bool ZKBlock::IsUsedUpState() const
{
    if (NeverUsedUp.Contains(Type))
        return false;
    if ((Type == T::G_Butterfly || Type == T::G_Phone) && Progress == 0)
        return true;
    if (Type == T::G_Harp && Progress == 1)
        return true;
    // Reads the shown value, which AddHp leaves alone: after SetHp(6) and AddHp(-6), Hp is 0 but
    // the block still counts as used up.
    return ShownHp > 5;
}

bool ZKBlock::IsDamageable() const
{
    if (!IsColored(Color))
        return false;
    if (IsMatched || IsRemoving || Type == T::CandyBombExt)
        return false;
    // Any layer can still take damage, even when the block beneath it is used up.
    if (HasOverlayOrCover())
        return true;
    return !IsUsedUpState();
}

bool ZKBlock::IsSkillTarget(ZKBlockColor filter, bool excludeSealed, bool acceptMatchColor) const
{
    if (excludeSealed)
    {
        // A numeric range: an overlay inserted between Jelly and ColorBox in the enum would count
        // as sealed here.
        const int o = ZKToInt(Overlay);
        const bool sealed = o >= ZKToInt(ZKBlockOverlay::Jelly) && o <= ZKToInt(ZKBlockOverlay::ColorBox);
        if (Type == T::G_CandyRainbow || sealed || HasCement())
            return false;
    }
    // A block already hit this turn is not picked again, except CookieBox2x2, which may take
    // several hits.
    if (Type != T::G_CookieBox2x2 && (IsHpHit || IsSubHpHit || IsThirdHpHit || Type == T::CandyBombExt))
        return false;
    if (filter != ZKBlockColor::None)
    {
        const bool hit = Color == filter || (acceptMatchColor && GetMatchColor() == filter);
        if (!hit)
            return false;
    }
    // IsDamageable tests these too, but the HeartRingBox exception below would bypass it.
    if (IsMatched || IsRemoving)
        return false;
    return IsDamageable() || Type == T::G_HeartRingBox;
}


bool ZKBlock::IsValueTarget() const
{
    if (!IsColored(Color) || OwnerUid != 0 || IsMatched || IsRemoving || IsTargetDone || IsTargeted ||
        Type == T::CandyBombExt)
        return false;
    const bool joker = Color == ZKBlockColor::Joker;
    if (IsHpStageType(Type))
        return Hp >= 1 && !joker;
    switch (Type)
    {
    case T::G_HeartRingBox:
    case T::G_Tambourine:
        return Progress > 0 && !joker;
    case T::G_Butterfly:
    case T::G_Phone:
        // Progress 0 is the used-up state of these types and 1 that of the harp; a remaining layer
        // keeps the block a target even then.
        return (HasOverlayOrCover() || Progress != 0) && !joker;
    case T::G_Harp:
        return (HasOverlayOrCover() || Progress != 1) && !joker;
    case T::G_Car:
        return false;
    default:
        return !joker;
    }
}

bool ZKBlock::IsHittableGimmick(bool includeLight3x3) const
{
    if (IsSubHpHit || IsThirdHpHit)
        return false;
    if (Type == T::G_Light3x3)
        return includeLight3x3;
    return HittableGimmicks.Contains(Type);
}

bool ZKBlock::HasHittableOverlay() const
{
    // The third hit mark blocks a second hit on the overlay until ClearTurnFlags drops it.
    return IsSealOverlayForHits(Overlay) && !IsThirdHpHit;
}

bool ZKBlock::IsUnsealed() const
{
    return !IsSealOverlayForHits(Overlay) && !HasCement();
}

bool ZKBlock::IsSingleCellBlock() const
{
    return ZKToInt(Color) > ZKToInt(ZKBlockColor::Empty) && !MultiCellTypes.Contains(Type);
}


bool ZKBlock::IsSweaterReady(bool skipProgressOne) const
{
    if (Type != T::G_Sweater || HasOverlayOrCover() || Hp < 1)
        return false;
    return !skipProgressOne || Progress != 1;
}

bool ZKBlock::IsCollectGimmick() const
{
    return Type == T::G_HeartRingBox || Type == T::G_Harp || Type == T::G_Tambourine;
}

ZKBlockColor ZKBlock::GetCarriedMatchColor() const
{
    if (!IsColorCarrierType(Color, Type))
        return Color;
    if (ZKBlockRules::CarriedColorTypes.Contains(Type))
        return static_cast<ZKBlockColor>(CarriedValue);
    // CarriedValue is the merge level, so level 3 gives the colour three above MatchMerge0. Colour
    // bombs fall through to their own Color.
    if (Type == ZKBlockType::G_MergeMatch)
        return static_cast<ZKBlockColor>(CarriedValue + ZKToInt(ZKBlockColor::MatchMerge0));
    return Color;
}

bool ZKBlock::IsFixedType(ZKBlockType type)
{
    return FixedTypes.Contains(type);
}

bool ZKBlock::IsMovableState(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay overlay, ZKBlockCover cover)
{
    return IsColored(color) && !IsFixedType(type) && !IsSealingOverlay(overlay) && cover != ZKBlockCover::Cement &&
           !MultiCellTypes.Contains(type);
}

bool ZKBlock::IsImmovableState(ZKBlockType type, ZKBlockOverlay overlay, ZKBlockCover cover)
{
    return IsFixedType(type) || IsSealingOverlay(overlay) || cover == ZKBlockCover::Cement;
}

// Differs from IsSealOverlayForHits: SpiderWeb holds a block in place but is no seal for hits,
// while Bubble is the reverse.
bool ZKBlock::IsSealingOverlay(ZKBlockOverlay overlay)
{
    return overlay == ZKBlockOverlay::SpiderWeb || overlay == ZKBlockOverlay::Jelly ||
           overlay == ZKBlockOverlay::Freeze || overlay == ZKBlockOverlay::ColorBox;
}

// Jelly is missing on purpose of the rule: it stops a block from moving but not a walk from
// passing.
bool ZKBlock::IsPathBlockedState(ZKBlockType type, ZKBlockOverlay overlay, ZKBlockCover cover)
{
    return cover == ZKBlockCover::Cement || overlay == ZKBlockOverlay::SpiderWeb ||
           overlay == ZKBlockOverlay::Freeze || overlay == ZKBlockOverlay::ColorBox || IsPathFixedType(type);
}

bool ZKBlock::IsPathFixedType(ZKBlockType type)
{
    return IsFixedType(type) && !PathPassableFixed.Contains(type);
}


bool ZKBlock::IsBombType(ZKBlockType type)
{
    return InTypeRange(type, 9, 13);
}


// The overlay is ignored, so a sealed block keeps its trigger type.
bool ZKBlock::IsTriggerType(ZKBlockType type, ZKBlockOverlay)
{
    return TriggerTypes.Contains(type);
}

bool ZKBlock::IsHpStageType(ZKBlockType type)
{
    return HpStageTypes.Contains(type);
}

bool ZKBlock::IsTwoByTwoType(ZKBlockType type)
{
    return TwoByTwoTypes.Contains(type);
}

bool ZKBlock::IsMultiCellType(ZKBlockType type)
{
    return MultiCellTypes.Contains(type);
}

bool ZKBlock::IsMergeBlock(ZKBlockType type, int level)
{
    // Level 0 is no merge block, in line with MatchMerge0 matching nothing.
    return type == T::G_MergeMatch && level >= 1 && level <= 12;
}
