/*
 * Turns the state of a board cell (colour, type, overlay, cement, floor and animal size) into what
 * the UI needs to draw it: sprite names, icon and block kinds, animal placement and atlas paths.
 * Most lookups test one property after another and return at the first that decides, so the order
 * of the tests is the rule for which layer wins. The helpers in the unnamed namespace each answer
 * for one property and report a miss as false or an empty string, which lets the public lookup
 * move on to the next. Apart from the constant atlas names nothing is kept between calls, and
 * SetBlockAtlas alone changes an object.
 */
#include "ZKUIUtil.h"

#include "ZKIngameInfoData.h"
#include "ZKMissionTarget.h"

#include "engine/ui/Sprite.h"

namespace
{

using Color = ZKBlockColor;
using Type = ZKBlockType;
using Icon = ZKMissionIconKind;

// Both ends count as inside. The test compares the enum's numeric values, so the answer depends on
// the order in which ZKBlockType declares its members: one inserted between the two ends joins the
// range without any edit here.
bool TypeIn(Type type, Type first, Type last)
{
    return ZKToInt(type) >= ZKToInt(first) && ZKToInt(type) <= ZKToInt(last);
}

// An empty result means the type has no mission icon of its own, and GetMissionIconSpriteName then
// falls back to the ordinary block icon. The colour matters just for the types that pass it on to
// a colour-aware helper; the others return the same name whatever the colour.
std::string MissionIconOfType(Color color, Type type)
{
    switch (type)
    {
    case Type::G_LinkBrick:
        return "G_LinkBrick205";
    case Type::G_RainbowBombMatch:
        return ZKUIUtil::GetRainbowBombSpriteName(color);
    case Type::G_LineDecreaserMatch:
        return ZKUIUtil::GetLineDecreaserSpriteName(color);
    // Asset names need not resemble the type, as here and for G_Car, so a name can't be built from
    // the enumerator and has to be listed.
    case Type::G_Frog:
        return "basketball_back";
    case Type::G_Clock:
        return "G_Clock";
    case Type::G_CookieBox2x2:
        return "G_CookieBox2x2mission";
    case Type::G_Oven:
        return "G_OvenOn";
    case Type::G_Butterfly:
        return "G_CandyBox_mission";
    case Type::G_Phone:
        return "G_PhoneOn";
    case Type::G_Balloon:
        return ZKUIUtil::GetBalloonSpriteName(color);
    case Type::G_Jewel:
        return ZKUIUtil::GetJewelSpriteName(color);
    case Type::G_Harp:
        return "G_Harp_mission";
    case Type::G_Cuckoo:
        return "G_CuckooOn";
    case Type::G_Mirror:
        return "G_catmirror01";
    case Type::G_Sweater:
        return "G_Sweater01";
    case Type::G_Car:
        return "pudding03";
    case Type::G_Light3x3:
        return "Light3x3MissionIcon";
    case Type::G_LockKey:
        return ZKUIUtil::GetLockKeySpriteName(color);
    case Type::G_LockBox2x2:
        return "G_LockBox2x2MissionIcon";
    default:
        return {};
    }
}

// Writes out and returns true for a listed type, and leaves out untouched on a miss.
// GetMissionIconKind relies on that when it hands the same variable to the next helper.
bool KindOfType(Type type, Icon& out)
{
    switch (type)
    {
// Each row expands to a case that ends in a return, so rows can't fall through into one another
// and their order is free. The two names are given separately because the enums don't agree on
// spelling: G_Butterfly pairs with ButterFly, and both stripe directions share StripeBomb.
#define ZK_ICON_(t, k)                                                                                       \
    case Type::t:                                                                                            \
        out = Icon::k;                                                                                       \
        return true;
        ZK_ICON_(G_Brick, Brick)
        ZK_ICON_(G_WingBomb, WingBomb)
        ZK_ICON_(G_StripeBomb_X, StripeBomb)
        ZK_ICON_(G_StripeBomb_Y, StripeBomb)
        ZK_ICON_(G_DiamondBomb, DiamondBomb)
        ZK_ICON_(G_CandyRainbow, RabbitCandy)
        ZK_ICON_(G_LinkBrick, LinkBrick)
        ZK_ICON_(G_RainbowBombMatch, RainbowbombMatch)
        ZK_ICON_(G_Chocolate, Chocolate)
        ZK_ICON_(G_LadyBug, LadyBug)
        ZK_ICON_(G_Gingerbread, Gingerbread)
        ZK_ICON_(G_FireFly, FireFly)
        ZK_ICON_(G_Firecracker, FireCracker)
        ZK_ICON_(G_LineDecreaserMatch, LineDecreaserMatch)
        ZK_ICON_(G_Duck1x1, Duck1x1)
        ZK_ICON_(G_Duck2x2, Duck2x2)
        ZK_ICON_(G_Frog, Frog)
        ZK_ICON_(G_Clock, Clock)
        ZK_ICON_(G_Mushroom, Mushroom)
        ZK_ICON_(G_CookieBox2x2, CookieBox2x2)
        ZK_ICON_(G_Oven, Oven)
        ZK_ICON_(G_Butterfly, ButterFly)
        ZK_ICON_(G_Phone, Phone)
        ZK_ICON_(G_Balloon, Balloon)
        ZK_ICON_(G_Jewel, Jewel)
        ZK_ICON_(G_RabbitCandy, RabbitCandy)
        ZK_ICON_(G_RabbitCandyBox, G_RabbitCandyBox)
        ZK_ICON_(G_BigCandy2x2, BigCandy2x2)
        ZK_ICON_(G_Harp, Harp)
        ZK_ICON_(G_Cuckoo, Cuckoo)
        ZK_ICON_(G_Mirror, Mirror)
        ZK_ICON_(G_Sweater, Sweater)
        ZK_ICON_(G_CarpetBundle, G_CarpetBundle)
        ZK_ICON_(G_Ruler, Ruler)
        ZK_ICON_(G_Gargoyle, Gargoyle)
        ZK_ICON_(G_Pig, Pig)
        ZK_ICON_(G_Ticket2x1, Ticket2x1)
        ZK_ICON_(G_Ticket1x2, Ticket1x2)
        ZK_ICON_(G_Car, Car)
        ZK_ICON_(G_Dryer, Dryer)
        ZK_ICON_(G_Light3x3, Light3x3)
        ZK_ICON_(G_Flowerpot, Flowerpot)
        ZK_ICON_(G_LockBox2x2, G_LockBox2x2)
        ZK_ICON_(G_LightBottle, LightBottle)
#undef ZK_ICON_
    default:
        // A type without a row is no error. The caller goes on to ask the colour, the floor and
        // the cover.
        return false;
    }
}

// Follows the same contract as KindOfType: out is set just when the result is true. Colours not
// listed give false, which lets the floor and cover still decide the icon.
bool KindOfColor(Color color, Icon& out)
{
    switch (color)
    {
    case Color::HpHeart:
        out = Icon::Heart;
        return true;
    case Color::Red:
        out = Icon::Red;
        return true;
    case Color::Green:
        out = Icon::Green;
        return true;
    case Color::Purple:
        out = Icon::Purple;
        return true;
    case Color::Yellow:
        out = Icon::Yellow;
        return true;
    case Color::Sky:
        out = Icon::Sky;
        return true;
    case Color::Orange:
        out = Icon::Orange;
        return true;
    case Color::Black:
        out = Icon::Black;
        return true;
    default:
        return false;
    }
}

// Accepts fewer floors than GetMissionIconSpriteName does: Pipe and PowerOutlet have a sprite name
// there but no kind here, so they report a miss.
bool KindOfFloor(ZKCellFloor floor, Icon& out)
{
    switch (floor)
    {
    case ZKCellFloor::Ice:
        out = Icon::Ice;
        return true;
    case ZKCellFloor::Jam:
        out = Icon::Jam;
        return true;
    case ZKCellFloor::Oil:
        out = Icon::Oil;
        return true;
    case ZKCellFloor::Carpet:
        out = Icon::Carpet;
        return true;
    case ZKCellFloor::Grass:
        out = Icon::Grass;
        return true;
    default:
        return false;
    }
}

bool KindOfCover(ZKBlockOverlay cover, Icon& out)
{
    switch (cover)
    {
    case ZKBlockOverlay::SpiderWeb:
        out = Icon::SpiderWeb;
        return true;
    case ZKBlockOverlay::Jelly:
        out = Icon::Jelly;
        return true;
    case ZKBlockOverlay::Bubble:
        out = Icon::Bubble;
        return true;
    case ZKBlockOverlay::ColorBox:
        out = Icon::ColorBox;
        return true;
    case ZKBlockOverlay::IceBrick:
        out = Icon::IceBrick;
        return true;
    default:
        return false;
    }
}

} // namespace

// Precedence runs floor, cover, cement, animal, type, and last the plain block icon. A
// Jelly-covered block on Ice therefore gives "Ice_MissionIcon", and the jelly is never looked at.
// Moving one of these steps changes the icon of each cell that carries two layers.
std::string ZKUIUtil::GetMissionIconSpriteName(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay cover,
                                               ZKBlockCover cement, ZKCellFloor floor, ZKAnimalSize animal)
{
    switch (floor)
    {
    case ZKCellFloor::Ice:
        return "Ice_MissionIcon";
    case ZKCellFloor::Oil:
        return "Oil_MissionIcon";
    case ZKCellFloor::Carpet:
        return "G_CarpetTile_mission";
    case ZKCellFloor::Grass:
        return "Grass_MissionIcon";
    case ZKCellFloor::Pipe:
    case ZKCellFloor::Jam:
    case ZKCellFloor::PowerOutlet:
        return GetFloorSpriteName(floor, 1);
    // Other floors carry no mission icon, so the search goes on with the layers above the floor.
    default:
        break;
    }
    switch (cover)
    {
    case ZKBlockOverlay::SpiderWeb:
        return "G_SpiderWeb";
    case ZKBlockOverlay::Jelly:
        return "G_Jelly01";
    case ZKBlockOverlay::Bubble:
        return "G_Bubble01";
    case ZKBlockOverlay::ColorBox:
        return GetColorBoxSpriteName(color, 1);
    case ZKBlockOverlay::IceBrick:
        return "G_IceBrick02";
    default:
        break;
    }
    if (cement == ZKBlockCover::Cement)
        return GetCementSpriteName(1);
    // Any size but None ends the search here, so the block's type and colour have no say for an
    // animal.
    if (animal != ZKAnimalSize::None)
        return GetAnimalSpriteName(animal);
    // An empty name also comes back when a colour-aware helper returns one, and that case falls
    // through to the generic icon below in the same way as an unlisted type.
    std::string byType = MissionIconOfType(color, type);
    if (!byType.empty())
        return byType;
    return GetBlockIconSpriteName(color, type, cover);
}

std::string ZKUIUtil::GetAnimalSpriteName(ZKAnimalSize size)
{
    switch (size)
    {
    case ZKAnimalSize::Animal_1x2:
        return "F_Animal03";
    case ZKAnimalSize::Animal_2x1:
        return "F_Animal02";
    case ZKAnimalSize::Animal_2x4:
        return "F_Animal06";
    case ZKAnimalSize::Animal_4x2:
        return "F_Animal05";
    default:
        return {};
    }
}

// Passes an empty stem through unchanged, so a size without a sprite doesn't turn into the bare
// name "_Ice". Animal_1x2 gives "F_Animal03_Ice".
std::string ZKUIUtil::GetAnimalIceSpriteName(ZKAnimalSize size)
{
    const std::string stem = GetAnimalSpriteName(size);
    return stem.empty() ? stem : stem + "_Ice";
}

// The shift grows by 39 for each cell beyond the first, to the right for columns and downward
// (negative y) for rows, with rows named first in the enumerator. Animal_2x4 has 2 rows and 4
// columns, so x is 3 * 39 = 117 and y is -1 * 39 = -39. A new size should keep to this pattern,
// and an unlisted one isn't shifted.
engine::Vector3 ZKUIUtil::GetAnimalOffset(ZKAnimalSize size)
{
    switch (size)
    {
    case ZKAnimalSize::Animal_1x2:
        return {39, 0, 0};
    case ZKAnimalSize::Animal_2x1:
        return {0, -39, 0};
    case ZKAnimalSize::Animal_2x2:
        return {39, -39, 0};
    case ZKAnimalSize::Animal_2x4:
        return {117, -39, 0};
    case ZKAnimalSize::Animal_4x2:
        return {39, -117, 0};
    default:
        return {0, 0, 0};
    }
}

// The factor depends on the area and not on the orientation: sizes of two or four cells use 1.2,
// those of eight cells use 2.0, and anything else stays at its natural scale.
float ZKUIUtil::GetAnimalScale(ZKAnimalSize size)
{
    switch (size)
    {
    case ZKAnimalSize::Animal_1x2:
    case ZKAnimalSize::Animal_2x1:
    case ZKAnimalSize::Animal_2x2:
        return 1.2f;
    case ZKAnimalSize::Animal_2x4:
    case ZKAnimalSize::Animal_4x2:
        return 2.0f;
    default:
        return 1.0f;
    }
}

// The two flags are tested first and override whatever the target's other fields hold. After them
// the order is type, colour, floor, cover, cement, which differs from GetMissionIconSpriteName,
// where the floor comes first. A target with an unlisted type, colour Red and floor Ice is shown
// as Red.
ZKMissionIconKind ZKUIUtil::GetMissionIconKind(const ZKMissionTarget& target)
{
    if (target.IsAnimal)
        return Icon::Animal;
    if (target.IsAny)
        return Icon::PuzzleContents;
    Icon kind = Icon::General;
    // The || chain stops at the first helper that succeeds, so kind holds that helper's answer and
    // a later one can't overwrite it.
    if (KindOfType(target.BlockType, kind) || KindOfColor(target.Color, kind) ||
        KindOfFloor(target.CellType, kind) || KindOfCover(target.CoverType, kind))
        return kind;
    if (target.CementType == ZKBlockCover::Cement)
        return Icon::Cement;
    return Icon::General;
}

// S::Duck has no case and gets its icon from the default. S::None lands there too, so a caller
// that wants no icon for None must test for it before calling.
ZKMissionIconKind ZKUIUtil::GetMissionIconKindOfSpecial(ZKSpecialIconKind kind)
{
    using S = ZKSpecialIconKind;
    switch (kind)
    {
    case S::Bubble:
        return Icon::Bubble;
    case S::ButterFly:
        return Icon::ButterFly;
    case S::Firefly:
        return Icon::FireFly;
    case S::G_Key:
        return Icon::G_Key;
    case S::SpecialBomb:
        return Icon::DiamondBomb;
    case S::SpecialStripe:
        return Icon::StripeBomb;
    case S::SpecialFish:
        return Icon::WingBomb;
    case S::SpecialCandyRainbow:
        return Icon::CandyRainbow;
    case S::G_LockKey:
        return Icon::G_LockKey;
    case S::FlowerPot:
        return Icon::Flowerpot;
    case S::RabbitCandyBox:
        return Icon::G_RabbitCandyBox;
    case S::CarpetBundle:
        return Icon::G_CarpetBundle;
    case S::G_Mirror:
        return Icon::Mirror;
    case S::G_Clock:
        return Icon::Clock;
    case S::G_Pig:
        return Icon::Pig;
    default:
        return Icon::Duck1x1;
    }
}

// The type outranks the cover: a G_Clock inside a bubble gives G_Clock. The bubble counts just for
// types not listed here, and hideBubble turns it into None without affecting any other result. The
// colour plays no part.
ZKSpecialIconKind ZKUIUtil::GetSpecialIconKind(ZKBlockColor /*color*/, ZKBlockType type, ZKBlockOverlay cover,
                                               bool hideBubble)
{
    using S = ZKSpecialIconKind;
    switch (type)
    {
    case Type::G_WingBomb:
        return S::SpecialFish;
    case Type::G_StripeBomb_X:
    case Type::G_StripeBomb_Y:
        return S::SpecialStripe;
    case Type::G_DiamondBomb:
        return S::SpecialBomb;
    case Type::G_CandyRainbow:
        return S::SpecialCandyRainbow;
    case Type::G_FireFly:
        return S::Firefly;
    case Type::G_Duck1x1:
    case Type::G_Duck2x2:
        return S::Duck;
    case Type::G_Clock:
        return S::G_Clock;
    case Type::G_Butterfly:
        return S::ButterFly;
    case Type::G_RabbitCandyBox:
        return S::RabbitCandyBox;
    case Type::G_Mirror:
        return S::G_Mirror;
    case Type::G_CarpetBundle:
        return S::CarpetBundle;
    case Type::G_Pig:
        return S::G_Pig;
    case Type::G_Key:
        return S::G_Key;
    case Type::G_Flowerpot:
        return S::FlowerPot;
    case Type::G_LockKey:
        return S::G_LockKey;
    default:
        return cover == ZKBlockOverlay::Bubble && !hideBubble ? S::Bubble : S::None;
    }
}

// Outside PvP there is a single owner, so enemySide has an effect just when the info reports PvP
// mode.
ZKMissionIconOwner ZKUIUtil::GetMissionIconOwner(const ZKIngameInfoData& info, bool enemySide)
{
    if (!info.IsPvpMode())
        return ZKMissionIconOwner::Mission;
    return enemySide ? ZKMissionIconOwner::PvpEnemy : ZKMissionIconOwner::PvpMe;
}

// The type decides first and the colour is asked just when no type matches. G_Clock with
// Color::None is therefore still Clock, while an unlisted type with that colour gives None.
ZKUIBlockKind ZKUIUtil::GetUIBlockKind(ZKBlockColor color, ZKBlockType type)
{
    if (type == Type::StripeX || type == Type::StripeY)
        return ZKUIBlockKind::Stripe;
    if (type == Type::CandyBomb || type == Type::CandyBombExt)
        return ZKUIBlockKind::CandyBomb;
    switch (type)
    {
    case Type::Fish:
        return ZKUIBlockKind::Fish;
    case Type::Diagonal:
        return ZKUIBlockKind::Diagonal;
// Pastes the member name into both enums, so a row compiles just when the type is called G_ plus
// the exact name of the block kind. The second argument takes no part in the expansion.
#define ZK_VIEW_(member, value)                                                                              \
    case Type::G_##member:                                                                                   \
        return ZKUIBlockKind::member;
        ZK_VIEW_(Brick, 0)
        ZK_VIEW_(WingBomb, 0)
        ZK_VIEW_(StripeBomb_X, 0)
        ZK_VIEW_(StripeBomb_Y, 0)
        ZK_VIEW_(DiamondBomb, 0)
        ZK_VIEW_(CandyRainbow, 0)
        ZK_VIEW_(LinkBrick, 0)
        ZK_VIEW_(RainbowBomb, 0)
        ZK_VIEW_(RainbowBombMatch, 0)
        ZK_VIEW_(Chocolate, 0)
        ZK_VIEW_(LadyBug, 0)
        ZK_VIEW_(Gingerbread, 0)
        ZK_VIEW_(FireFly, 0)
        ZK_VIEW_(Bee, 0)
        ZK_VIEW_(LineDecreaser, 0)
        ZK_VIEW_(LineDecreaserMatch, 0)
        ZK_VIEW_(HeartRingBox, 0)
        ZK_VIEW_(Duck1x1, 0)
        ZK_VIEW_(Duck2x2, 0)
        ZK_VIEW_(Frog, 0)
        ZK_VIEW_(FrogGoal, 0)
        ZK_VIEW_(Clock, 0)
        ZK_VIEW_(Mushroom, 0)
        ZK_VIEW_(CookieBox2x2, 0)
        ZK_VIEW_(Oven, 0)
        ZK_VIEW_(Phone, 0)
        ZK_VIEW_(Balloon, 0)
        ZK_VIEW_(Jewel, 0)
        ZK_VIEW_(IceBrickBox2x2, 0)
        ZK_VIEW_(RabbitCandy, 0)
        ZK_VIEW_(RabbitCandyBox, 0)
        ZK_VIEW_(BigCandy2x2, 0)
        ZK_VIEW_(Harp, 0)
        ZK_VIEW_(Cuckoo, 0)
        ZK_VIEW_(Mirror, 0)
        ZK_VIEW_(Sweater, 0)
        ZK_VIEW_(CarpetBundle, 0)
        ZK_VIEW_(Ruler, 0)
        ZK_VIEW_(Gargoyle, 0)
        ZK_VIEW_(Pig, 0)
        ZK_VIEW_(Ticket2x1, 0)
        ZK_VIEW_(Ticket1x2, 0)
        ZK_VIEW_(Key, 0)
        ZK_VIEW_(Car, 0)
        ZK_VIEW_(CarGoal, 0)
        ZK_VIEW_(Dryer, 0)
        ZK_VIEW_(Light3x3, 0)
        ZK_VIEW_(Flowerpot, 0)
        ZK_VIEW_(LockKey, 0)
        ZK_VIEW_(LockBox2x2, 0)
        ZK_VIEW_(LightBottle, 0)
        ZK_VIEW_(MergeMatch, 0)
        ZK_VIEW_(Cannon, 0)
        ZK_VIEW_(SPCannon, 0)
        ZK_VIEW_(Tambourine, 0)
#undef ZK_VIEW_
    case Type::G_Firecracker:
        return ZKUIBlockKind::FireCracker;
    case Type::G_Butterfly:
        return ZKUIBlockKind::ButterFly;
    default:
        break;
    }
    // Reached for types without a view of their own. The colours listed stand for no drawable
    // plain block, and each remaining colour is an ordinary one.
    switch (color)
    {
    case Color::None:
    case Color::Unusable:
    case Color::Empty:
    case Color::FallBlockStart:
    case Color::Gimmick:
    case Color::OnlyProp:
    case Color::OnlyPropExt:
    case Color::Dummy:
    case Color::FallBlockEnd:
        return ZKUIBlockKind::None;
    default:
        return ZKUIBlockKind::Normal;
    }
}

// Converts by arithmetic instead of a table: an overlay with value 3 becomes PropStart + 2. This
// needs the block kinds from PropStart on to follow the overlays in the same order and without
// gaps. Reordering either enum would still compile but give the wrong kind.
ZKUIBlockKind ZKUIUtil::GetCoverUIBlockKind(ZKBlockOverlay cover)
{
    const int c = ZKToInt(cover);
    // Keeps overlays outside SpiderWeb to IceBrick away from the cast below, which would otherwise
    // yield an unrelated block kind.
    if (c < ZKToInt(ZKBlockOverlay::SpiderWeb) || c > ZKToInt(ZKBlockOverlay::IceBrick))
        return ZKUIBlockKind::None;
    return static_cast<ZKUIBlockKind>(ZKToInt(ZKUIBlockKind::PropStart) + c - 1);
}

ZKUIBlockKind ZKUIUtil::GetCementUIBlockKind(ZKBlockCover cement)
{
    return cement == ZKBlockCover::Cement ? ZKUIBlockKind::Cement : ZKUIBlockKind::None;
}

// Tests floor, cement, cover, type and then colour, and the first match wins. Cement comes before
// the cover, so a cemented cell uses the second block atlas even when it also has a SpiderWeb.
// Floors other than Grass and PowerOutlet don't influence the atlas.
std::string ZKUIUtil::GetBlockAtlasPath(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay cover,
                                        ZKBlockCover cement, ZKCellFloor floor)
{
    static const std::string kIngame = "Atlas/IngameAtlas";
    static const std::string kAtlas1 = "Atlas/IngameBlockAtlas1";
    static const std::string kAtlas1Light = "Atlas/IngameBlockAtlas1_Light";
    static const std::string kAtlas2 = "Atlas/IngameBlockAtlas2";
    static const std::string kAtlas3 = "Atlas/IngameBlockAtlas3";
    if (floor == ZKCellFloor::Grass)
        return kIngame;
    if (floor == ZKCellFloor::PowerOutlet)
        return kAtlas3;
    if (cement == ZKBlockCover::Cement)
        return kAtlas2;
    switch (cover)
    {
    case ZKBlockOverlay::SpiderWeb:
    case ZKBlockOverlay::Jelly:
        return kAtlas1;
    case ZKBlockOverlay::ColorBox:
    case ZKBlockOverlay::IceBrick:
        return kAtlas2;
    // Bubble and the remaining overlays don't pick an atlas, so the block beneath decides.
    default:
        break;
    }
    switch (type)
    {
    case Type::G_WingBomb:
    case Type::G_StripeBomb_X:
    case Type::G_StripeBomb_Y:
    case Type::G_DiamondBomb:
    case Type::G_CookieBox2x2:
    case Type::G_LockKey:
    case Type::G_LockBox2x2:
    case Type::G_LightBottle:
        return kAtlas1;
    case Type::G_LinkBrick:
    case Type::G_Balloon:
    case Type::G_RabbitCandy:
    case Type::G_BigCandy2x2:
    case Type::G_Dryer:
    case Type::G_Flowerpot:
        return kAtlas2;
    case Type::G_Duck2x2:
    case Type::G_Phone:
    case Type::G_Jewel:
    case Type::G_Cannon:
    case Type::G_SPCannon:
    case Type::G_Tambourine:
        return kAtlas3;
    case Type::G_Light3x3:
        return kIngame;
    default:
        break;
    }
    // Covers the run of types from G_Cuckoo to G_Key in declaration order. It comes after the
    // switch, so a type named there keeps its own atlas even if it lies within the run.
    if (TypeIn(type, Type::G_Cuckoo, Type::G_Key))
        return kAtlas2;
    // Splits the colours by numeric value: Gimmick and those declared after it use the full atlas,
    // and the ones before it the light one. A new colour's place in the enum therefore picks its
    // atlas.
    return ZKToInt(color) >= ZKToInt(Color::Gimmick) ? kAtlas1 : kAtlas1Light;
}

// Does nothing for a null sprite, so callers may pass an optional one.
void ZKUIUtil::SetBlockAtlas(engine::ui::Sprite* sprite, ZKBlockColor color, ZKBlockType type,
                             ZKBlockOverlay cover, ZKBlockCover cement, ZKCellFloor floor)
{
    if (!sprite)
        return;
    // The toolkit draws a sprite's atlas afresh each pass, so a changed name is all it needs.
    std::string atlas = GetBlockAtlasPath(color, type, cover, cement, floor);
    // Skips the setter when the name is already right. The string is moved into the call, so atlas
    // must not be read after this point.
    if (sprite->GetAtlas() != atlas)
        sprite->SetAtlas(std::move(atlas));
}
