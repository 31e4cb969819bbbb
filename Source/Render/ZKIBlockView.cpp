/*
 * Chooses which kind of view component shows a block, its overlay or its cover. The three
 * functions are lookups without state, so they can be called in any order and for the same block
 * independently. None means there is nothing to show for that layer.
 */
#include "ZKIBlockView.h"

// The type decides first, and the colour counts only for types without a case of their own. A Fish
// therefore gives Fish even with the colour Empty, while a type that isn't listed gives Normal or
// None by its colour.
ZKUIBlockObjectType GetBlockObjectType(ZKBlockColor color, ZKBlockType type)
{
    using T = ZKBlockType;
    using O = ZKUIBlockObjectType;
    switch (type)
    {
    case T::Fish:
        return O::Fish;
    // Both directions share one component, so the kind alone doesn't tell them apart. The
    // G_StripeBomb types below keep a kind for each direction.
    case T::StripeX:
    case T::StripeY:
        return O::Stripe;
    case T::Diagonal:
        return O::Diagonal;
    case T::CandyBomb:
    case T::CandyBombExt:
        return O::CandyBomb;
    case T::G_Brick:
        return O::Brick;
    case T::G_WingBomb:
        return O::WingBomb;
    case T::G_StripeBomb_X:
        return O::StripeBomb_X;
    case T::G_StripeBomb_Y:
        return O::StripeBomb_Y;
    case T::G_DiamondBomb:
        return O::DiamondBomb;
    case T::G_CandyRainbow:
        return O::CandyRainbow;
    case T::G_LinkBrick:
        return O::LinkBrick;
    case T::G_RainbowBomb:
        return O::RainbowBomb;
    case T::G_RainbowBombMatch:
        return O::RainbowBombMatch;
    case T::G_Chocolate:
        return O::Chocolate;
    case T::G_LadyBug:
        return O::LadyBug;
    case T::G_Gingerbread:
        return O::Gingerbread;
    case T::G_FireFly:
        return O::FireFly;
    case T::G_Bee:
        return O::Bee;
    case T::G_Firecracker:
        return O::FireCracker;
    case T::G_LineDecreaser:
        return O::LineDecreaser;
    case T::G_LineDecreaserMatch:
        return O::LineDecreaserMatch;
    case T::G_HeartRingBox:
        return O::HeartRingBox;
    case T::G_Duck1x1:
        return O::Duck1x1;
    case T::G_Duck2x2:
        return O::Duck2x2;
    case T::G_Frog:
        return O::Frog;
    case T::G_FrogGoal:
        return O::FrogGoal;
    case T::G_Clock:
        return O::Clock;
    case T::G_Mushroom:
        return O::Mushroom;
    case T::G_CookieBox2x2:
        return O::CookieBox2x2;
    case T::G_Oven:
        return O::Oven;
    case T::G_Butterfly:
        return O::ButterFly;
    case T::G_Phone:
        return O::Phone;
    case T::G_Balloon:
        return O::Balloon;
    case T::G_Jewel:
        return O::Jewel;
    case T::G_IceBrickBox2x2:
        return O::IceBrickBox2x2;
    case T::G_RabbitCandy:
        return O::RabbitCandy;
    case T::G_RabbitCandyBox:
        return O::RabbitCandyBox;
    case T::G_BigCandy2x2:
        return O::BigCandy2x2;
    case T::G_Harp:
        return O::Harp;
    case T::G_Cuckoo:
        return O::Cuckoo;
    case T::G_Mirror:
        return O::Mirror;
    case T::G_Sweater:
        return O::Sweater;
    case T::G_CarpetBundle:
        return O::CarpetBundle;
    case T::G_Ruler:
        return O::Ruler;
    case T::G_Gargoyle:
        return O::Gargoyle;
    case T::G_Pig:
        return O::Pig;
    case T::G_Ticket2x1:
        return O::Ticket2x1;
    case T::G_Ticket1x2:
        return O::Ticket1x2;
    case T::G_Key:
        return O::Key;
    case T::G_Car:
        return O::Car;
    case T::G_CarGoal:
        return O::CarGoal;
    case T::G_Dryer:
        return O::Dryer;
    case T::G_Light3x3:
        return O::Light3x3;
    case T::G_Flowerpot:
        return O::Flowerpot;
    case T::G_LockKey:
        return O::LockKey;
    case T::G_LockBox2x2:
        return O::LockBox2x2;
    case T::G_LightBottle:
        return O::LightBottle;
    case T::G_MergeMatch:
        return O::MergeMatch;
    case T::G_Cannon:
        return O::Cannon;
    case T::G_SPCannon:
        return O::SPCannon;
    case T::G_Tambourine:
        return O::Tambourine;
    // A type added without a case ends up here and is shown as a plain block if its colour allows,
    // with no error to point at the gap.
    default:
        break;
    }
    // Plain blocks (and the gift box, which has no component of its own):
    // every colour but the ones that mark no block. A stage lays its gift
    // boxes as gimmicks, and they still need the plain block's picture.
    if (type == T::G_GiftBox && color == ZKBlockColor::Gimmick)
        return O::Normal;
    switch (color)
    {
    case ZKBlockColor::None:
    case ZKBlockColor::Unusable:
    case ZKBlockColor::Empty:
    case ZKBlockColor::FallBlockStart:
    case ZKBlockColor::Gimmick:
    case ZKBlockColor::OnlyProp:
    case ZKBlockColor::OnlyPropExt:
    case ZKBlockColor::Dummy:
    case ZKBlockColor::FallBlockEnd:
        return O::None;
    // Colours are excluded by name, so a value added to the enum counts as a plain block until it
    // is listed above.
    default:
        return O::Normal;
    }
}

ZKUIBlockObjectType GetOverlayObjectType(ZKBlockOverlay overlay)
{
    // The kind is computed from the number: overlay 1 gives 10000 (SpiderWeb) and 6 gives 10005
    // (IceBrick), while 0 and 7 give None. The two enums must therefore keep the same order, and a
    // seventh overlay needs the upper bound raised as well as a new kind.
    const auto o = static_cast<int32_t>(overlay);
    if (o < 1 || o > 6)
        return ZKUIBlockObjectType::None;
    return static_cast<ZKUIBlockObjectType>(o + 9999);
}

ZKUIBlockObjectType GetCoverObjectType(ZKBlockCover cover)
{
    // Cement is the one cover with a component; every other value gives None.
    return cover == ZKBlockCover::Cement ? ZKUIBlockObjectType::Cement : ZKUIBlockObjectType::None;
}
