/*
 * Builds and animates the small sprites laid over a block object's picture, such as cookies,
 * locks, bricks, lamps or a ruler. CreateFor makes the sprites for one kind, gives them a random
 * seed and calls Reset; after that Apply turns pushed values into shown or hidden pieces, and
 * Update steps whatever clips and fades are running. Nearly everything hangs on m_kind and on the
 * order of m_pieces, because a piece's index is also its place in the count that a push carries.
 * Methods that start an effect set a timer, and Update runs that timer down and puts the sprites
 * in their end state. Values don't survive Reset, so they have to be pushed again after it.
 */
#include "ZKUIBlockPieces.h"

#include "ZKIngameUtil.h"
#include "ZKUIUtil.h"

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
using O = ZKUIBlockObjectType;
using P = ZKBlockComponentPush;

// Half of the 78 unit step between lamps. It is both the distance of a quadrant's centre from the
// middle and the distance from a ruler cell's centre to its edge.
constexpr float kHalf = 39.0f;
constexpr float kLampSize = 40.0f;
constexpr float kRulerPiece = 53.0f;
constexpr float kRulerMin = 25.0f;
constexpr float kRulerThick = 40.0f;
constexpr float kRulerMoveTime = 0.3f;
constexpr float kHitFlashTime = 0.2f;
// How deep each lamp of the 3 x 3 grid lies over the item's depth.
constexpr int kLampDepthOffset[ZKUIBlockPieces::kLamps] = {1, 2, 1, 0, 0, 2, 0, 1, 2};
constexpr int kHopClip = 0;
// Doubles as the highest clip number, so GetPieceIdleClipLength needs a length for each of 0 to
// kLightClips.
constexpr int kLightClips = 3; // pulse, bob, sway: clips 1 to 3
// Counts up with each set of pieces made, so sets created together start from different seeds and
// need not hop in step.
int32_t g_piecesSeed = 0;

// Where the registry keeps the pieces: the cookies, locks and bricks in the
// first block atlas, the mouse and the ruler's pieces in the second.
const std::string kAtlas1 = "Atlas/IngameBlockAtlas1";
const std::string kAtlas2 = "Atlas/IngameBlockAtlas2";
const std::string kAtlas3 = "Atlas/IngameBlockAtlas3";
constexpr float kJewelRibbonSize = 70.0f;

// Quadrant q of a 2 x 2 footprint, row by row from the top left.
engine::Vector2 Quadrant(int q)
{
    // Up is positive: q = 1 gives (39, 39), the top right, and q = 2 gives (-39, -39), the bottom
    // left.
    return {q % 2 == 0 ? -kHalf : kHalf, q < 2 ? kHalf : -kHalf};
}

// Takes a single flag. Several flags joined in one value match no case and give None.
ZKBlockColor ColorOfFlag(ZKColorFlag flag)
{
    switch (flag)
    {
    case ZKColorFlag::Red:
        return ZKBlockColor::Red;
    case ZKColorFlag::Green:
        return ZKBlockColor::Green;
    case ZKColorFlag::Yellow:
        return ZKBlockColor::Yellow;
    case ZKColorFlag::Sky:
        return ZKBlockColor::Sky;
    case ZKColorFlag::Purple:
        return ZKBlockColor::Purple;
    case ZKColorFlag::Orange:
        return ZKBlockColor::Orange;
    default:
        return ZKBlockColor::None;
    }
}

// A mark stands for its colour's bit; marks past the six colours have none
// and always show.
bool MarkInMask(int mark, int32_t mask)
{
    // Without the zero test, mask & 0 would hide a mark that has no bit, whatever the mask.
    const auto bit = static_cast<int32_t>(ZKIngameUtil::IndexToColorFlag(mark));
    return bit == 0 || (mask & bit) != 0;
}

// Accepts null, so callers need not ask whether their kind has the sprite, and touches the object
// only when its state really changes.
void Show(engine::ui::Sprite* s, bool on)
{
    if (s && s->GetObject().IsActiveSelf() != on)
        s->GetObject().SetActive(on);
}

bool Shown(const engine::ui::Sprite* s)
{
    return s && s->GetObject().IsActiveSelf();
}

// Flips the lowest bit: 0 and 1 trade places, and so do 2 and 3. It is meant for 0 to 3 only,
// since -1 would become -2 and no longer read as "no direction"; InitRuler checks the range first.
int32_t TurnDirection(int32_t d)
{
    // Top and bottom, left and right swap.
    return d ^ 1;
}
} // namespace

// Has to agree with the switch in CreateFor. A kind built there but not listed here never gets
// that far, and a kind listed here without a case there gets an empty object.
bool ZKUIBlockPieces::HasPieces(ZKUIBlockObjectType kind)
{
    switch (kind)
    {
    case O::Light3x3:
    case O::CookieBox2x2:
    case O::IceBrickBox2x2:
    case O::LockBox2x2:
    case O::BigCandy2x2:
    case O::Sweater:
    case O::Ruler:
    case O::Jewel:
    case O::Mirror:
    case O::LightBottle:
    case O::RabbitCandyBox:
        return true;
    default:
        return false;
    }
}

// Returns nullptr for a kind without pieces, so the caller has to allow for that. Otherwise the
// pieces live on a child object of their own under the owner.
ZKUIBlockPieces* ZKUIBlockPieces::CreateFor(engine::Object& owner, ZKUIBlockObjectType kind)
{
    if (!HasPieces(kind))
        return nullptr;
    engine::Object* o = owner.GetWorld().CreateObject("Pieces", &owner);
    auto* pieces = o->AddComponent<ZKUIBlockPieces>();
    // Set before anything else runs, because Reset and Apply choose their work by it.
    pieces->m_kind = kind;
    switch (kind)
    {
    case O::Light3x3:
        pieces->BuildLight();
        break;
    case O::CookieBox2x2:
        for (int i = 0; i < kCookies; ++i)
            pieces->AddIdle(pieces->MakePiece("Cookie", kAtlas1, "G_CookieBox2x2_Cookie", Quadrant(i), 52, 52));
        break;
    case O::LockBox2x2:
        for (int i = 0; i < kLocks; ++i)
            pieces->AddIdle(pieces->MakePiece("Lock", kAtlas1, "G_LockBox2x2_Lock",
                                              Quadrant(i) + engine::Vector2{0, -4}, 44, 44));
        break;
    // Brick 4, for example, belongs to cell 4 / 3 = 1, the top right, and 1 - 4 % 3 = 0 leaves it
    // in the middle of its stack; bricks 3 and 5 lie 22 above and below it.
    case O::IceBrickBox2x2:
        // Three bricks stacked in each cell; the last brick of the list goes first.
        for (int i = 0; i < kBricks; ++i)
            pieces->MakePiece("Brick", kAtlas1, "G_IceBrickBox2x2_Brick",
                              Quadrant(i / 3) + engine::Vector2{0, 22.0f * static_cast<float>(1 - i % 3)}, 60, 20);
        // A shard per brick for its break, kept out of the piece list.
        for (int i = 0; i < kBricks; ++i)
        {
            engine::ui::Sprite* shard = pieces->MakePiece("BrickBreak", kAtlas1, "G_IceBrickBox2x2_Brick",
                                                          {}, 60, 20);
            // MakePiece has just added the shard to m_pieces. Taking it out again keeps
            // m_pieces[i] a brick and m_shards[i] the shard of that same brick, which Apply,
            // GetPiece and StepBreaks count on.
            pieces->m_pieces.pop_back();
            pieces->m_shards.push_back(shard);
        }
        // A negative time marks a shard that isn't breaking; 0 is already the first moment of a
        // break.
        pieces->m_shardTime.assign(kBricks, -1.0f);
        break;
    case O::BigCandy2x2:
        pieces->BuildBigCandy();
        break;
    case O::Sweater:
        // The run-in moves this root and not the mouse's own transform, so the mouse's place
        // relative to the root is left alone.
        pieces->m_mouseRoot = owner.GetWorld().CreateObject("MouseWorldTransform", o);
        pieces->m_mouse = pieces->MakePiece("Mouse", kAtlas2, "G_SweaterMouse", {16, -16}, 34, 34);
        pieces->m_mouse->GetObject().GetTransform().SetParent(&pieces->m_mouseRoot->GetTransform(), false);
        break;
    case O::Ruler:
        pieces->BuildRuler();
        break;
    // Green is a placeholder until Apply gets a SetBlockInfo whose colour has a ribbon.
    case O::Jewel:
        pieces->MakePiece("Ribbon", kAtlas3, ZKUIUtil::GetJewelRibbonSpriteName(ZKBlockColor::Green), {},
                          kJewelRibbonSize, kJewelRibbonSize);
        break;
    case O::Mirror:
        // Between the cat's ears, while a second hit is still needed.
        pieces->MakePiece("TopIcon", kAtlas2, "G_catmirror01_Top", {0, 27}, 30, 23);
        break;
    case O::LightBottle:
        // The lights stacked in the bottle, the first at the bottom.
        for (int i = 0; i < kBottleLights; ++i)
            pieces->MakePiece("HP", kAtlas1, kBottleLightSprite, {0, -18.0f + 18.0f * static_cast<float>(i)}, 22,
                              22);
        break;
    case O::RabbitCandyBox:
        // The candies along the box's front, the first on the left.
        for (int i = 0; i < kBoxCandies; ++i)
            pieces->MakePiece("HP", kAtlas1, kBoxCandySprite, {-22.0f + 22.0f * static_cast<float>(i), -20}, 26,
                              26);
        break;
    default:
        break;
    }
    // Only the current lamps idle. Those in m_lamps[1] serve to fade out the old colour and stay
    // at their grid places.
    if (kind == O::Light3x3)
        for (engine::ui::Sprite* lamp : pieces->m_lamps[0])
            pieces->AddIdle(lamp);
    pieces->SetRandomSeed(++g_piecesSeed);
    // Comes after the building, since it goes through the idle list and the shards and uses the
    // mouse root and ruler roots without checking them. It also hides what must not show before
    // the first value arrives.
    pieces->Reset();
    return pieces;
}

// Appends to m_pieces, so the order of the calls fixes the index by which Apply and GetPiece find
// a piece. Being in that list is also what lets SetBaseDepth, SetGrey and Reset reach it.
engine::ui::Sprite* ZKUIBlockPieces::MakePiece(const char* name, const std::string& atlas, const std::string& sprite,
                                               engine::Vector2 at, float w, float h)
{
    engine::Object* o = GetObject().GetWorld().CreateObject(name, &GetObject());
    o->GetTransform().SetLocalPosition({at.x, at.y, 0});
    auto* s = o->AddComponent<engine::ui::Sprite>();
    s->SetAtlas(atlas);
    s->SetSpriteName(sprite);
    s->SetDimensions(w, h);
    m_pieces.push_back(s);
    return s;
}

// Both sets take the same places, so the old colour can fade out exactly over the new one. Lamp 5,
// for example, is column 2 of row 1 and sits at (78, 0). The lamps have no picture until
// ShowPlateColor names one.
void ZKUIBlockPieces::BuildLight()
{
    const char* names[2] = {"CurrItem", "PrevItem"};
    for (int item = 0; item < 2; ++item)
        for (int i = 0; i < kLamps; ++i)
        {
            const engine::Vector2 at{static_cast<float>(i % 3 - 1) * 78.0f, static_cast<float>(1 - i / 3) * 78.0f};
            m_lamps[item][i] = MakePiece(names[item], kAtlas1, {}, at, kLampSize, kLampSize);
        }
}

void ZKUIBlockPieces::BuildBigCandy()
{
    // Four colours for a candy of four, five for one of five, in a row over
    // the cake's foot.
    for (int type = 0; type < 2; ++type)
    {
        // One parent per row, so InitBigCandyValueType can swap whole rows without disturbing the
        // marks inside them.
        m_candyParents[type] = GetObject().GetWorld().CreateObject("BigCandyTargetParent", &GetObject());
        const int count = type == 0 ? 4 : 5;
        for (int a = 0; a < count; ++a)
        {
            // The colour comes from the same flag that MarkInMask tests for this index, so a mark
            // is always painted in the colour its bit stands for.
            const ZKBlockColor color = ColorOfFlag(ZKIngameUtil::IndexToColorFlag(a));
            // Centres the row on 0: four marks stand at -42, -14, 14 and 42, five at -56, -28, 0,
            // 28 and 56.
            const float x = (static_cast<float>(a) - static_cast<float>(count - 1) * 0.5f) * 28.0f;
            engine::ui::Sprite* s =
                MakePiece("BigCandyTarget",
                          ZKUIUtil::GetBlockAtlasPath(color, ZKBlockType::Normal, {}, {}, ZKCellFloor::None),
                          ZKUIUtil::GetColorBlockSpriteNameNormal(color), {x, -52}, 26, 26);
            s->GetObject().GetTransform().SetParent(&m_candyParents[type]->GetTransform(), false);
            m_candyMarks[type].push_back(s);
        }
    }
}

// Builds a body for each of the four directions up front; InitRuler then shows at most one. The
// sprites start with no size and get one from UpdateRulerBody.
void ZKUIBlockPieces::BuildRuler()
{
    for (int d = 0; d < 4; ++d)
    {
        RulerBody& body = m_ruler[d];
        body.root = GetObject().GetWorld().CreateObject("RulerAnimObject", &GetObject());
        // Directions 0 and 1 run up and down, 2 and 3 left and right. UpdateRulerBody makes the
        // same split when it chooses which dimension is the length.
        const bool vertical = d < 2;
        const std::string v = vertical ? "V" : "";
        body.start = MakePiece("StartSprite", kAtlas2, "G_RulerStart" + v, {}, 0, 0);
        body.center = MakePiece("CenterSprite", kAtlas2, "G_RulerCenter" + v, {}, 0, 0);
        body.end = MakePiece("EndSprite", kAtlas2, "G_RulerEnd" + v, {}, 0, 0);
        for (engine::ui::Sprite* s : {body.start, body.center, body.end})
            s->GetObject().GetTransform().SetParent(&body.root->GetTransform(), false);
    }
}

void ZKUIBlockPieces::SetBaseDepth(int depth)
{
    // Kept because lamp changes and brick shards set their depths later, long after this call.
    m_baseDepth = depth;
    // The general depth goes first, as the mouse and the lamps are in m_pieces too and get their
    // own depths below.
    for (engine::ui::Sprite* s : m_pieces)
        s->SetDepth(depth + 1);
    if (m_mouse)
        m_mouse->SetDepth(depth + 2);
    if (m_kind == O::Light3x3)
    {
        SetLampDepths(0, depth + 1);
        // With offsets of 0 to 2 the current lamps take depth + 1 to depth + 3 and the old ones
        // depth + 6 to depth + 8, so every old lamp lies over every current one.
        SetLampDepths(1, depth + 6);
    }
}

void ZKUIBlockPieces::SetLampDepths(int item, int base)
{
    for (int i = 0; i < kLamps; ++i)
        m_lamps[item][i]->SetDepth(base + kLampDepthOffset[i]);
}

void ZKUIBlockPieces::SetGrey(bool on)
{
    // A grey jewel keeps its ribbon's colour: only the block under it greys.
    if (m_kind == O::Jewel)
        return;
    for (engine::ui::Sprite* s : m_pieces)
        s->SetGreyIntensity(on ? 1.0f : 0.0f);
}

// Stops every running effect and returns the pieces to the look they had when made. The base depth
// and the mirroring stay as they are.
void ZKUIBlockPieces::Reset()
{
    for (Idle& idle : m_idle)
    {
        // With no clip and no countdown, StepIdle draws a fresh delay the next time it steps the
        // piece, or starts a clip at once for the light.
        idle.countdown = 0;
        idle.clip = -1;
        idle.sprite->GetObject().GetTransform().SetLocalPosition(idle.rest);
        idle.sprite->GetObject().GetTransform().SetLocalScale({1, 1, 1});
    }
    for (size_t i = 0; i < m_shards.size(); ++i)
    {
        m_shardTime[i] = -1;
        Show(m_shards[i], false);
    }
    // Matches the bricks that the default case below shows again. PlaySpriteAnimation takes this
    // as the number it may break.
    m_bricksStanding = kBricks;
    m_fadeLeft = 0;
    m_rulerMoveLeft = 0;
    m_rulerAnimWidth = 0;
    m_hitLeft = 0;
    // A candy caught in mid-swell must get its size back before its index is forgotten; the loop
    // over m_pieces restores its alpha.
    if (m_candyLeaving >= 0)
        m_pieces[static_cast<size_t>(m_candyLeaving)]->GetObject().GetTransform().SetLocalScale({1, 1, 1});
    m_candyLeaving = -1;
    m_candyLeft = 0;
    for (engine::ui::Sprite* s : m_pieces)
    {
        // Undoes a fade or dimming that was cut short, and re-enables lamps that SetLightHp had
        // switched off.
        s->SetAlpha(1);
        s->SetEnabled(true);
    }
    switch (m_kind)
    {
    case O::Light3x3:
        for (auto& item : m_lamps)
            for (engine::ui::Sprite* s : item)
                Show(s, false);
        m_lightHp = 0;
        break;
    case O::BigCandy2x2:
        for (auto& marks : m_candyMarks)
            for (engine::ui::Sprite* s : marks)
                Show(s, false);
        for (engine::Object* parent : m_candyParents)
            parent->SetActive(false);
        break;
    case O::Sweater:
        m_mouseRoot->GetTransform().SetLocalPosition({});
        Show(m_mouse, false);
        break;
    case O::Ruler:
        m_rulerDirection = -1;
        for (RulerBody& body : m_ruler)
        {
            body.hp = 1;
            body.root->SetActive(false);
        }
        break;
    default:
        // The cookies, bricks and locks are all there until the values say otherwise.
        for (engine::ui::Sprite* s : m_pieces)
            Show(s, true);
        break;
    }
}

// What a and b mean depends on the kind: a may be hit points, a count of opened locks, a colour or
// a row type. The result tells whether this kind takes the push, not whether the picture changed.
bool ZKUIBlockPieces::Apply(ZKBlockComponentPush push, int32_t a, int32_t b)
{
    switch (m_kind)
    {
    case O::Light3x3:
        if (push != P::InitValue)
            return false;
        // A lamp needs both calls to be seen: SetLightHp enables it by its index and
        // ShowPlateColor activates it if the value has a colour. Neither undoes the other.
        SetLightHp(a);
        ShowPlateColor(b);
        return true;
    case O::CookieBox2x2:
        if (push != P::SetHP)
            return false;
        for (int i = 0; i < kCookies; ++i)
            Show(m_pieces[i], i < a);
        return true;
    case O::IceBrickBox2x2:
        if (push != P::SetValue)
            return false;
        // Must run before m_bricksStanding takes the new count, because the bricks between the two
        // are the ones that break. If 5 stand and a is 3, bricks 3 and 4 break.
        PlaySpriteAnimation(a);
        for (int i = 0; i < kBricks; ++i)
            Show(m_pieces[i], i < a);
        // A higher count also brings bricks back. The clamp keeps the number usable as a bound for
        // the brick and shard arrays.
        m_bricksStanding = std::clamp(a, 0, kBricks);
        return true;
    case O::LockBox2x2:
        if (push != P::SetHP)
            return false;
        // The value counts the locks opened: the first ones go.
        for (int i = 0; i < kLocks; ++i)
            Show(m_pieces[i], i >= a);
        return true;
    case O::BigCandy2x2:
        // Accepted without effect, as the marks don't depend on it.
        if (push == P::SetBGSprite)
            return true;
        if (push != P::InitBigCandyValueType)
            return false;
        InitBigCandyValueType(a, b);
        return true;
    case O::Sweater:
        // Only the second value of InitInfo matters here. SetHP is accepted but changes none of
        // the pieces.
        if (push == P::InitInfo)
            SetSweaterValue(b);
        return push == P::InitInfo || push == P::SetHP;
    case O::Ruler:
        if (push != P::InitInfo)
            return false;
        InitRuler(a, b);
        return true;
    case O::Jewel:
        // The block under the ribbon is the block object's own picture.
        if (push == P::SetBlockInfo)
            if (std::string name = ZKUIUtil::GetJewelRibbonSpriteName(static_cast<ZKBlockColor>(a)); !name.empty())
                m_pieces[0]->SetSpriteName(std::move(name));
        // Not reported as taken, even when the ribbon has just changed. A colour without a ribbon
        // name leaves the previous ribbon in place.
        return false;
    case O::Mirror:
        if (push != P::SetHP)
            return false;
        Show(m_pieces[0], a > 1);
        return true;
    case O::LightBottle:
        if (push != P::SetHP)
            return false;
        // A light per hit point; a count past the lights keeps the picture.
        if (a >= 1 && a <= kBottleLights)
            for (int i = 0; i < kBottleLights; ++i)
                Show(m_pieces[i], i < a);
        // A count below 1 keeps the picture too, and the push still counts as taken.
        return true;
    case O::RabbitCandyBox:
    {
        if (push != P::SetHP)
            return false;
        // The refresh sends the hit points left; each hit takes the first
        // candy still there. A full box (or one past the candies) keeps all.
        const int32_t taken = kBoxCandies - a;
        // After one hit taken is 1, so candy 0 goes and the others stay. At 0 hit points taken
        // equals kBoxCandies, which fails the test and leaves the picture as it was.
        if (taken >= 0 && taken < kBoxCandies)
            for (int i = 0; i < kBoxCandies; ++i)
                Show(m_pieces[i], i >= taken);
        return true;
    }
    default:
        return false;
    }
}

// Sets both lamp sets, so that during a colour change the old colour fades only where a lamp is
// lit. It uses the enabled flag and leaves the active one to the colour.
void ZKUIBlockPieces::SetLightHp(int32_t hp)
{
    m_lightHp = hp;
    for (auto& item : m_lamps)
        for (int i = 0; i < kLamps; ++i)
            item[i]->SetEnabled(i < hp);
}

void ZKUIBlockPieces::ShowPlateColor(int32_t value)
{
    if (m_kind != O::Light3x3)
        return;
    const ZKBlockColor color = ZKIngameUtil::IndexToColor(value);
    const std::string name = ZKUIUtil::GetBalloonSpriteName(color);
    for (engine::ui::Sprite* s : m_lamps[0])
    {
        s->SetAtlas(ZKUIUtil::GetBlockAtlasPath(color, ZKBlockType::G_Balloon, {}, {}, ZKCellFloor::None));
        s->SetSpriteName(name);
        s->SetAlpha(1);
        // A value with no colour shows no lamp picture at all.
        Show(s, !name.empty());
    }
    // Cuts short a fade that is still running; the new colour then stands alone at once.
    for (engine::ui::Sprite* s : m_lamps[1])
        Show(s, false);
    m_fadeLeft = 0;
    SetLampDepths(0, m_baseDepth + 1);
}

void ZKUIBlockPieces::SetLightValueWithTween(int32_t oldValue, int32_t newValue)
{
    if (m_kind != O::Light3x3)
        return;
    const ZKBlockColor oldColor = ZKIngameUtil::IndexToColor(oldValue);
    const std::string oldName = ZKUIUtil::GetBalloonSpriteName(oldColor);
    // Has to come before the old lamps are set up, because it hides m_lamps[1] and clears
    // m_fadeLeft.
    ShowPlateColor(newValue);
    // The old colour's lamps lie on top and fade out.
    for (engine::ui::Sprite* s : m_lamps[1])
    {
        s->SetAtlas(ZKUIUtil::GetBlockAtlasPath(oldColor, ZKBlockType::G_Balloon, {}, {}, ZKCellFloor::None));
        s->SetSpriteName(oldName);
        s->SetAlpha(1);
        Show(s, !oldName.empty());
    }
    SetLampDepths(1, m_baseDepth + 6);
    m_fadeLeft = kLightFade;
}

engine::ui::Sprite* ZKUIBlockPieces::GetCurrPlateSprite(int32_t k) const
{
    if (m_kind != O::Light3x3)
        return nullptr;
    // k counts from 1, and anything outside 1 to kLamps gives the first lamp, not nullptr.
    return m_lamps[0][k >= 1 && k <= kLamps ? k - 1 : 0];
}

engine::ui::Sprite* ZKUIBlockPieces::GetPiece(int32_t k) const
{
    if (m_kind != O::CookieBox2x2 && m_kind != O::IceBrickBox2x2 && m_kind != O::LockBox2x2 &&
        m_kind != O::LightBottle)
        return nullptr;
    // Also counts from 1, but here a number out of range gives nullptr.
    return k >= 1 && k <= static_cast<int32_t>(m_pieces.size()) ? m_pieces[k - 1] : nullptr;
}

// Type 0 is the row of four and type 1 the row of five. The chosen row ends up showing exactly the
// marks the mask allows.
void ZKUIBlockPieces::InitBigCandyValueType(int32_t type, int32_t mask)
{
    if (m_kind != O::BigCandy2x2 || type < 0 || type > 1)
        return;
    for (int t = 0; t < 2; ++t)
        m_candyParents[t]->SetActive(t == type);
    for (size_t a = 0; a < m_candyMarks[type].size(); ++a)
        Show(m_candyMarks[type][a], MarkInMask(static_cast<int>(a), mask));
}

// Only adds marks: those missing from the mask stay as they were, and the visible row isn't
// switched.
void ZKUIBlockPieces::SetBigCandyTargetType(int32_t type, int32_t mask)
{
    if (m_kind != O::BigCandy2x2 || type < 0 || type > 1)
        return;
    for (size_t a = 0; a < m_candyMarks[type].size(); ++a)
        if (MarkInMask(static_cast<int>(a), mask))
            Show(m_candyMarks[type][a], true);
}

void ZKUIBlockPieces::SetSweaterValue(int32_t value)
{
    Show(m_mouse, value == 1);
}

void ZKUIBlockPieces::SetMouseLocalPosition(engine::Vector2 position)
{
    // Only the sweater has a mouse root, so for other kinds this does nothing.
    if (!m_mouseRoot)
        return;
    // The mouse runs in from a neighbouring cell, which the top player sees
    // on the other side.
    if (m_mirrored)
        position = -position;
    m_mouseRoot->GetTransform().SetLocalPosition({position.x, position.y, 0});
}

bool ZKUIBlockPieces::IsMouseShown() const
{
    return Shown(m_mouse);
}

void ZKUIBlockPieces::InitRuler(int32_t hp, int32_t direction)
{
    if (m_kind != O::Ruler)
        return;
    const bool known = direction >= 0 && direction < 4;
    // When mirrored, a ruler pointing left (2) is kept as 3 and drawn to the right. An unknown
    // direction becomes -1, which matches no body below, so all four are hidden.
    m_rulerDirection = known ? (m_mirrored ? TurnDirection(direction) : direction) : -1;
    for (int d = 0; d < 4; ++d)
    {
        m_ruler[d].root->SetActive(d == m_rulerDirection);
        m_ruler[d].hp = hp;
    }
    // Drops a shrink still in progress, so the ruler appears at its resting length.
    m_rulerMoveLeft = 0;
    m_rulerAnimWidth = 0;
    if (m_rulerDirection >= 0)
        UpdateRulerBody(m_ruler[m_rulerDirection]);
}

// Expects the hit points left after the move. With hp going from 3 to 2, the one extra cell in
// m_rulerAnimWidth makes the centre as long as it was at 3, and Update then takes it back to the
// length for 2 without a jump.
void ZKUIBlockPieces::PlayRulerMoving(int32_t hp)
{
    if (m_kind != O::Ruler)
        return;
    for (RulerBody& body : m_ruler)
        body.hp = hp;
    // The clip shrinks the ruler by the cell it gave up.
    m_rulerMoveLeft = kRulerMoveTime;
    m_rulerAnimWidth = static_cast<float>(kRulerCell);
    if (m_rulerDirection >= 0)
        UpdateRulerBody(m_ruler[m_rulerDirection]);
}

void ZKUIBlockPieces::PlayRulerHitTween()
{
    // A hit during a running flash is ignored and doesn't restart it.
    if (m_kind == O::Ruler && m_hitLeft <= 0)
        m_hitLeft = kHitFlashTime;
}

int32_t ZKUIBlockPieces::GetRulerDirectionShown() const
{
    return m_rulerDirection;
}

float ZKUIBlockPieces::GetRulerCenterWidth() const
{
    if (m_rulerDirection < 0 || !Shown(m_ruler[m_rulerDirection].center))
        return 0.0f;
    // Its length: across for a ruler lying left or right, upright else.
    const engine::ui::Sprite* center = m_ruler[m_rulerDirection].center;
    return m_rulerDirection < 2 ? center->GetHeight() : center->GetWidth();
}

bool ZKUIBlockPieces::IsRulerEndShown() const
{
    // The end sprite is shown even at 1 hit point, as a short cap, so its visibility alone
    // wouldn't tell; the hp test leaves the cap out.
    return m_rulerDirection >= 0 && m_ruler[m_rulerDirection].hp > 1 && Shown(m_ruler[m_rulerDirection].end);
}

// Lays start, centre and end one after another along the body's direction. The start runs from -39
// to 14, and with a centre of 0 a cap of 25 ends at 39, so a ruler of 1 hit point fills exactly
// one cell.
void ZKUIBlockPieces::UpdateRulerBody(RulerBody& body)
{
    const float center = std::max(
        0.0f, m_rulerAnimWidth + static_cast<float>(kRulerMinus + kRulerCell * (std::max(body.hp, 1) - 1)));
    const float end = body.hp > 1 ? kRulerPiece : kRulerMin;
    // The direction is worked out from the address, so body must be an element of m_ruler itself;
    // a copy would give a meaningless index.
    const int d = static_cast<int>(&body - m_ruler.data());
    // Along the body, from the far side of its own cell towards its direction.
    const engine::Vector2 axis = d == 0 ? engine::Vector2{0, 1}
                                 : d == 1 ? engine::Vector2{0, -1}
                                 : d == 2 ? engine::Vector2{-1, 0}
                                          : engine::Vector2{1, 0};
    const bool vertical = d < 2;
    auto place = [&](engine::ui::Sprite* s, float from, float length)
    {
        // A sprite is positioned by its middle, hence half the length. The start's middle is -39 +
        // 26.5 = -12.5 along the axis, which for direction 1, pointing down, is y = 12.5.
        const engine::Vector2 at = axis * (from + length * 0.5f);
        s->GetObject().GetTransform().SetLocalPosition({at.x, at.y, 0});
        if (vertical)
            s->SetDimensions(kRulerThick, length);
        else
            s->SetDimensions(length, kRulerThick);
    };
    place(body.start, -kHalf, kRulerPiece);
    place(body.center, -kHalf + kRulerPiece, center);
    place(body.end, -kHalf + kRulerPiece + center, end);
    // Hiding an empty centre is also what makes GetRulerCenterWidth return 0 for it.
    Show(body.center, center > 0);
    Show(body.end, true);
}

float GetPieceIdleClipLength(int clip)
{
    static constexpr float kLengths[] = {0.6f, 1.0f, 1.4f, 1.8f};
    // Clip -1, a resting piece, has length 0, and GetPieceIdlePose answers that with its default
    // pose.
    return clip >= 0 && clip <= kLightClips ? kLengths[clip] : 0.0f;
}

ZKPieceIdlePose GetPieceIdlePose(int clip, float time)
{
    const float length = GetPieceIdleClipLength(clip);
    if (length <= 0 || time <= 0 || time >= length)
        return {};
    const float u = time / length;
    // Both curves are 0 at either end of the clip, so a clip starts and stops without a jump.
    // Halfway through the hop, at 0.3 s, bump is 1: the piece is 7 up at 1.06 times its size. The
    // bob peaks at +3 after a quarter of its time and at -3 after three quarters.
    const float bump = std::sin(std::numbers::pi_v<float> * u);
    const float wave = std::sin(2.0f * std::numbers::pi_v<float> * u);
    switch (clip)
    {
    case kHopClip: // up and back down, swelling a little at the top
        return {{0, 7.0f * bump}, 1.0f + 0.06f * bump};
    case 1: // the lamp glows bigger and settles
        return {{}, 1.0f + 0.1f * bump};
    case 2: // bobs up and down once
        return {{0, 3.0f * wave}, 1};
    default: // sways left and right once
        return {{3.0f * wave, 0}, 1};
    }
}

void ZKUIBlockPieces::AddIdle(engine::ui::Sprite* sprite)
{
    // Records the current position as the resting place, so the sprite must already be where it
    // belongs. Poses are added to this rest each time, so offsets can't pile up.
    m_idle.push_back({sprite, sprite->GetObject().GetTransform().GetLocalPosition()});
}

float ZKUIBlockPieces::RandomBetween(float lowest, float highest)
{
    // Next over MaxValue reaches both ends of the range.
    const float unit = static_cast<float>(m_random.Next()) / static_cast<float>(ZKRandom::MaxValue);
    return lowest + (highest - lowest) * unit;
}

int ZKUIBlockPieces::GetIdleClip(int k) const
{
    // k counts from 0 here, unlike in GetPiece, and -1 means either a resting piece or no such
    // piece.
    return k >= 0 && k < GetIdleCount() ? m_idle[static_cast<size_t>(k)].clip : -1;
}

float ZKUIBlockPieces::GetIdleCountdown(int k) const
{
    return k >= 0 && k < GetIdleCount() ? m_idle[static_cast<size_t>(k)].countdown : 0.0f;
}

// A piece is playing a clip, waiting with a countdown, or about to draw a new delay. A hop starts
// only once the countdown has run out, so when it ends a fresh delay is drawn in the same step and
// starts to run in the next.
void ZKUIBlockPieces::StepIdle(Idle& idle, float dt)
{
    // A hidden piece (an unlit lamp too) rests where it is.
    if (!Shown(idle.sprite) || !idle.sprite->IsEnabled())
        return;
    if (idle.clip >= 0)
    {
        idle.time += dt;
        if (idle.time >= GetPieceIdleClipLength(idle.clip))
            idle.clip = -1;
    }
    // The draw below can come out as exactly 3, which would give clip 4; the min holds it at 2 so
    // that the clip stays within 1 to 3.
    if (idle.clip < 0 && m_kind == O::Light3x3)
    {
        // The light's parts never rest: the next clip starts as one ends.
        idle.clip = 1 + std::min(static_cast<int>(RandomBetween(0, kLightClips)), kLightClips - 1);
        idle.time = 0;
    }
    else if (idle.clip < 0 && idle.countdown <= 0)
        idle.countdown = RandomBetween(kIdleShortest, kIdleLongest);
    else if (idle.clip < 0)
    {
        idle.countdown -= dt;
        if (idle.countdown <= 0)
        {
            idle.clip = kHopClip;
            idle.time = 0;
        }
    }
    // Written on every step, also while waiting, so anything else that moves or scales an idle
    // sprite is overwritten here.
    const ZKPieceIdlePose pose = GetPieceIdlePose(idle.clip, idle.time);
    engine::Transform& t = idle.sprite->GetObject().GetTransform();
    t.SetLocalPosition({idle.rest.x + pose.offset.x, idle.rest.y + pose.offset.y, idle.rest.z});
    t.SetLocalScale({pose.scale, pose.scale, 1});
}

// n is the number of bricks left.
void ZKUIBlockPieces::PlaySpriteAnimation(int32_t n)
{
    if (m_kind != O::IceBrickBox2x2)
        return;
    // Only bricks still standing break; one gone before has nothing to show.
    for (int32_t i = std::max(n, 0); i < m_bricksStanding; ++i)
    {
        engine::ui::Sprite* shard = m_shards[static_cast<size_t>(i)];
        shard->GetObject().GetTransform().SetLocalPosition(
            m_pieces[static_cast<size_t>(i)]->GetObject().GetTransform().GetLocalPosition());
        // Shards aren't in m_pieces, so SetBaseDepth misses them and each gets its depth as it
        // starts, one above the bricks.
        shard->SetDepth(m_baseDepth + 2);
        shard->SetAlpha(1);
        Show(shard, true);
        m_shardTime[static_cast<size_t>(i)] = 0;
        // Its shard takes its place.
        Show(m_pieces[static_cast<size_t>(i)], false);
    }
    // Makes a repeat harmless: if 5 stood and n is 3, a later SetValue of 3 finds 3 standing and
    // starts no shard twice. A larger n doesn't raise the count; Apply does that.
    m_bricksStanding = std::min(m_bricksStanding, std::max(n, 0));
}

void ZKUIBlockPieces::PlayHpAnimation(int32_t hp)
{
    // The candies go first to last: with hp left, candy kBoxCandies - hp - 1 went last.
    const int32_t candy = kBoxCandies - hp - 1;
    // hp = kBoxCandies - 1 picks candy 0. A full box gives -1 and a negative hp gives kBoxCandies
    // or more, so neither plays anything.
    if (m_kind != O::RabbitCandyBox || candy < 0 || candy >= kBoxCandies)
        return;
    m_candyLeaving = candy;
    m_candyLeft = kBreakTime;
    // The push for the same hit may already have hidden this candy, and it has to be visible to
    // swell and fade.
    Show(m_pieces[static_cast<size_t>(candy)], true);
}

bool ZKUIBlockPieces::IsBrickBreaking(int32_t index) const
{
    return index >= 0 && index < static_cast<int32_t>(m_shards.size()) && Shown(m_shards[static_cast<size_t>(index)]);
}

void ZKUIBlockPieces::StepBreaks(float dt)
{
    for (size_t i = 0; i < m_shards.size(); ++i)
    {
        if (m_shardTime[i] < 0)
            continue;
        m_shardTime[i] += dt;
        if (m_shardTime[i] >= kBreakTime)
        {
            m_shardTime[i] = -1;
            Show(m_shards[i], false);
            continue;
        }
        // Drops, shrinks and fades where its brick stood.
        const float u = m_shardTime[i] / kBreakTime;
        engine::Transform& t = m_shards[i]->GetObject().GetTransform();
        // The brick is hidden by now, but its transform still holds the place. Bricks aren't in
        // the idle list, so this doesn't shift during the break. Halfway through, the shard is 6
        // below it, at 0.8 of its size and half faded.
        const engine::Vector3 at = m_pieces[i]->GetObject().GetTransform().GetLocalPosition();
        t.SetLocalPosition({at.x, at.y - 24.0f * u * u, at.z});
        t.SetLocalScale({1.0f - 0.4f * u, 1.0f - 0.4f * u, 1});
        m_shards[i]->SetAlpha(1.0f - u);
    }
}

void ZKUIBlockPieces::Update()
{
    const float dt = GetWorld().GetClock().GetDeltaTime();
    for (Idle& idle : m_idle)
        StepIdle(idle, dt);
    StepBreaks(dt);
    if (m_candyLeft > 0 && m_candyLeaving >= 0)
    {
        // Stopping at exactly 0 makes the last step end with u = 1, fully faded, before the candy
        // is hidden.
        m_candyLeft = std::max(0.0f, m_candyLeft - dt);
        engine::ui::Sprite* candy = m_pieces[static_cast<size_t>(m_candyLeaving)];
        const float u = 1.0f - m_candyLeft / kBreakTime;
        candy->GetObject().GetTransform().SetLocalScale({1.0f + 0.5f * u, 1.0f + 0.5f * u, 1});
        candy->SetAlpha(1.0f - u);
        if (m_candyLeft <= 0)
        {
            Show(candy, false);
            // Alpha and size go back to normal while it is hidden, so it looks whole when a later
            // value shows it again.
            candy->SetAlpha(1);
            candy->GetObject().GetTransform().SetLocalScale({1, 1, 1});
        }
    }
    if (m_fadeLeft > 0)
    {
        m_fadeLeft = std::max(0.0f, m_fadeLeft - dt);
        for (engine::ui::Sprite* s : m_lamps[1])
            s->SetAlpha(m_fadeLeft / kLightFade);
        if (m_fadeLeft <= 0)
            for (engine::ui::Sprite* s : m_lamps[1])
                Show(s, false);
    }
    // From here on only a ruler with a direction is stepped, so effects of other kinds have to be
    // handled above this return.
    if (m_kind != O::Ruler || m_rulerDirection < 0)
        return;
    RulerBody& body = m_ruler[m_rulerDirection];
    if (m_rulerMoveLeft > 0)
    {
        m_rulerMoveLeft = std::max(0.0f, m_rulerMoveLeft - dt);
        // With 0.1 s of the 0.3 s left, a third of a cell is still added. At 0 nothing is, so the
        // last update leaves the resting length.
        m_rulerAnimWidth = static_cast<float>(kRulerCell) * m_rulerMoveLeft / kRulerMoveTime;
        UpdateRulerBody(body);
    }
    if (m_hitLeft > 0)
    {
        m_hitLeft = std::max(0.0f, m_hitLeft - dt);
        // Dim and back: half the time down, half up.
        const float t = m_hitLeft / kHitFlashTime;
        // t runs from 1 to 0, so alpha goes from 1 down to 0.5 at the middle and back to exactly 1
        // at the end; no extra step is needed to restore it.
        const float alpha = 0.5f + std::abs(t - 0.5f);
        for (engine::ui::Sprite* s : {body.start, body.center, body.end})
            s->SetAlpha(alpha);
    }
}
