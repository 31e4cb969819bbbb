/*
 * Turns the presentation's calls into work on the board view, the in-game HUD, the effect manager,
 * the sound port and the render manager. Register installs hooks that give a ZKViewPresentation
 * its ports when a scene or a skill demonstration joins. The ports reach their views through
 * getters in Targets that are asked on each use, so a call whose view is missing does nothing or
 * returns a fallback. Positions cross several spaces: At maps cells to the effect layer, FromHud
 * brings HUD points into that layer, and ForBanner moves layer points to where the banners hang.
 */
#include "ZKIngameViewPorts.h"

#include "ZKUIActorObject.h"

#include "ZKActorManager.h"
#include "ZKBlockRecord.h"
#include "ZKEffectLayerSpace.h"
#include "ZKGameRequestBoot.h"
#include "ZKHudMainScreen.h"
#include "ZKIngameCommonCategory.h"
#include "ZKIngameContext.h"
#include "ZKIngameEffectManager.h"
#include "ZKIngameEffectScene.h"
#include "ZKIngameMode_PvpNetwork.h"
#include "ZKIngameSceneFramework.h"
#include "ZKIngameSceneParts.h"
#include "ZKRenderBlockServices.h"
#include "ZKRenderBlockStateParam.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTextLookup.h"
#include "ZKUIBoard.h"
#include "ZKUICellObject.h"
#include "ZKUIUtil.h"

#include <cmath>
#include <string>
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ZKUIIngameMain.h"
#include "ZKUIIngameTopInfo.h"
#include "ZKUIIngameMissionIconObject.h"
#include "ZKUIMissionIconGroup.h"

// Puts the hooks into the shared ZKIngameSceneParts, so it has to run before a scene joins its
// presentation. Calling it again just replaces the same three hooks.
void ZKIngameViewPorts::Register()
{
    ZKIngameSceneParts::Get().JoinPresentation =
        [](ZKIIngamePresentation& presentation, const ZKIngameSceneFramework& scene)
    {
        // Another presentation (headless) has no views to join.
        auto* view = dynamic_cast<ZKViewPresentation*>(&presentation);
        if (!view)
            return;
        // The view takes over the ports object, while the ports refer back to the scene and the
        // view without owning them. Both must stay alive for as long as the ports are used.
        view->SetPorts(std::make_unique<ZKIngameViewPorts>(SceneTargets(scene, *view)));
        // The ports place effects in the board's cell space: the effects hang
        // in the board's effect layer, which lies where the cells lie, so
        // they sit on the cells they name and draw over the board.
        if (auto* effects = dynamic_cast<ZKIngameEffectScene*>(scene.GetEffectManager()))
            if (ZKUIBoard* board = view->GetBoardView())
                effects->SetBoardFrame(board->GetEffectParent());
    };
    ZKIngameSceneParts::Get().LocalData = [] { return ZKGameRequestBoot::IngameLocalData(); };
    // The skill demonstration's board plays on the effects and sound it made
    // for itself, its effects in its board's effect layer.
    ZKIngameSceneParts::Get().JoinDemoPresentation =
        [](ZKIIngamePresentation& presentation, ZKIIngameEffectManager& effects, ZKIIngameSound& sound)
    {
        auto* view = dynamic_cast<ZKViewPresentation*>(&presentation);
        if (!view)
            return;
        // Null when the demonstration runs on another kind of effect manager. The Effects getter
        // then gives null, and the effect calls do nothing.
        auto* scene = dynamic_cast<ZKIngameEffectScene*>(&effects);
        // The demonstration leaves Screen, StageWon, Actors, OpponentGaveUp, TurnInput and
        // PlayState unset. HUD calls therefore do nothing, IsStageWon and IsWinByGiveup answer
        // false and GetCurrentActor finds nobody. A port that uses one of these must test it
        // before the call, as an empty std::function throws.
        Targets t;
        t.Effects = [scene]() -> ZKIngameEffectManager* { return scene ? &scene->GetManager() : nullptr; };
        // Holds the sound by reference, so it must outlive the ports. A sound that is no
        // ZKIRenderSoundPort gives null and plays nothing.
        t.Sound = [&sound] { return dynamic_cast<ZKIRenderSoundPort*>(&sound); };
        t.Mapper = &view->GetMapper();
        t.Board = [view]() -> ZKUIBoard* { return view->GetBoardView(); };
        t.BlockView = [view](uint32_t uid) { return view->FindBlockView(uid); };
        t.Render = [view] { return &view->GetRenderManager(); };
        view->SetPorts(std::make_unique<ZKIngameViewPorts>(std::move(t)));
        if (scene)
            if (ZKUIBoard* board = view->GetBoardView())
                scene->SetBoardFrame(board->GetEffectParent());
    };
}

// The getters ask the scene each time, so a screen, context or effect manager that appears after
// this call is still found. Mapper and Common are read once, here, and are not looked up again.
ZKIngameViewPorts::Targets ZKIngameViewPorts::SceneTargets(const ZKIngameSceneFramework& scene,
                                                           ZKViewPresentation& view)
{
    Targets t;
    t.Screen = [&scene]() -> ZKUIIngameMain*
    {
        auto* hud = dynamic_cast<ZKHudMainScreen*>(scene.GetMainScreen());
        return hud ? hud->GetScreen() : nullptr;
    };
    t.Effects = [&scene]() -> ZKIngameEffectManager*
    {
        auto* effects = dynamic_cast<ZKIngameEffectScene*>(scene.GetEffectManager());
        return effects ? &effects->GetManager() : nullptr;
    };
    t.Sound = [&scene] { return dynamic_cast<ZKIRenderSoundPort*>(scene.GetSoundSystem()); };
    t.StageWon = [&scene]
    {
        ZKIngameContext* context = scene.GetContext();
        return context && context->GetState().IsClear;
    };
    t.Mapper = &view.GetMapper();
    t.Common = ZKTagCategoryInstance<ZKIngameCommonCategory>::Get();
    t.Board = [&view]() -> ZKUIBoard* { return view.GetBoardView(); };
    t.BlockView = [&view](uint32_t uid) { return view.FindBlockView(uid); };
    t.Render = [&view] { return &view.GetRenderManager(); };
    t.Actors = [&scene]() -> const ZKActorManager*
    {
        ZKIngameContext* context = scene.GetContext();
        return context ? &context->GetActors() : nullptr;
    };
    t.OpponentGaveUp = [&scene]
    {
        ZKIngameContext* context = scene.GetContext();
        // In a mode other than the network PvP the cast gives null, so nobody counts as having
        // given up.
        const auto* pvp = context ? dynamic_cast<const ZKIngameMode_PvpNetwork*>(context->GetGameMode()) : nullptr;
        return pvp && pvp->IsOpponentLeft();
    };
    t.TurnInput = [&scene]
    {
        ZKIngameContext* context = scene.GetContext();
        // With no context this answers true, as if the turn were committed, while StageWon and
        // OpponentGaveUp answer false in that case.
        return !context || context->GetInputController().IsTurnCommitted();
    };
    t.PlayState = [&scene]() -> const ZKIngamePlayState*
    {
        ZKIngameContext* context = scene.GetContext();
        return context ? &context->GetState() : nullptr;
    };
    return t;
}

// Finds where one piece of a multi-piece block is drawn. When it returns false, the caller must
// not rely on the position.
bool ZKIngameViewPorts::GetBlockPiecePosition(uint32_t uid, int32_t piece, ZKFloatPoint& at) const
{
    const ZKIBlockView* view = m_targets.BlockView ? m_targets.BlockView(uid) : nullptr;
    // Pieces count from 1 and the sprites from 0, so piece 3 asks for sprite 2. The block's kind
    // is not known here: the cookie box is tried first, and the light bottle if the view has no
    // such sprite.
    return view && (view->GetBlockObjectSpritePosition(ZKUIBlockObjectType::CookieBox2x2, piece - 1, at) ||
                    view->GetBlockObjectSpritePosition(ZKUIBlockObjectType::LightBottle, piece - 1, at));
}

// The way from a grid cell to its view for the single-cell ports. Null covers a missing board as
// well as a cell for which the board gives no object, so each caller needs one check.
ZKUICellObject* ZKIngameViewPorts::CellView(ZKGridPoint cell) const
{
    const ZKUIBoard* board = Board();
    return board ? board->GetCellObject(cell.x, cell.y) : nullptr;
}

bool ZKIngameViewPorts::GetCellView(ZKGridPoint cell, ZKRenderCellView& view) const
{
    const ZKUICellObject* c = CellView(cell);
    // On false the caller's view record is left as it was, so its fields mean something just after
    // a true.
    if (!c)
        return false;
    view.Floor = c->CellType;
    view.Hp = c->CellHP;
    view.Jam = c->IsJam;
    view.Walls = c->WallType;
    view.HasWallObject = c->IsShowCellTypeObjectType(ZKCellTypeObjectType::Wall);
    return true;
}

ZKUIBoard* ZKIngameViewPorts::Board() const
{
    return m_targets.Board ? m_targets.Board() : nullptr;
}

void ZKIngameViewPorts::DecCellHp(ZKGridPoint cell)
{
    if (ZKUICellObject* v = CellView(cell))
        v->DecCellHP();
}

void ZKIngameViewPorts::SetCellInfo(ZKGridPoint cell, ZKCellFloor floor, int32_t value)
{
    if (ZKUICellObject* v = CellView(cell))
        v->SetCellInfo(floor, value);
}

void ZKIngameViewPorts::HideCellTypeObject(ZKGridPoint cell, ZKCellTypeObject object)
{
    ZKUICellObject* v = CellView(cell);
    if (!v)
        return;
    // Translates the ports' own enum to the board's, case by case. A new ZKCellTypeObject needs a
    // case here, or the call hides nothing.
    switch (object)
    {
    case ZKCellTypeObject::Ice:
        v->HideCellTypeObjectType(ZKCellTypeObjectType::Ice);
        break;
    case ZKCellTypeObject::Carpet:
        v->HideCellTypeObjectType(ZKCellTypeObjectType::Carpet);
        break;
    case ZKCellTypeObject::Wall:
        v->HideCellTypeObjectType(ZKCellTypeObjectType::Wall);
        break;
    }
}

void ZKIngameViewPorts::SetCellJam(ZKGridPoint cell)
{
    if (ZKUICellObject* v = CellView(cell))
        v->IsJam = true;
}

void ZKIngameViewPorts::SetCellWalls(ZKGridPoint cell, ZKCellWall walls)
{
    if (ZKUIBoard* board = Board())
        board->SetCellWallInfo(cell.x, cell.y, walls);
}

void ZKIngameViewPorts::HideCellAnimal(ZKGridPoint cell)
{
    if (ZKUICellObject* v = CellView(cell))
        v->HideCellTypeObjectType(ZKCellTypeObjectType::Animal);
}

// The second argument is not used: one call is passed on as one step of the counter, whatever
// amount comes with it.
void ZKIngameViewPorts::IncCurtainMissionIconCount(int32_t curtainId, int32_t)
{
    if (ZKUIBoard* board = Board())
        board->IncCurtainMissionIconCount(curtainId);
}

void ZKIngameViewPorts::PlayCurtainClear(int32_t curtainId, float seconds)
{
    ZKUIBoard* board = Board();
    if (!board)
        return;
    // The carpet bursts at its counter, with a burst of the block it counted.
    engine::Vector2 counter;
    ZKIngameEffectManager* e = Effects();
    // The counter's position is valid just when the board returns true. Without it, or without
    // effects, the two bursts are left out and the curtain is still hidden below.
    if (e && board->GetCurtainMissionIconPosition(curtainId, counter))
    {
        e->PlayCurtainDestroy(engine::Vector3(counter));
        e->PlayJewelDestroy(board->GetCurtainMissionIconColor(curtainId), engine::Vector3(counter));
    }
    board->PlayCurtainHide(curtainId, seconds);
}

void ZKIngameViewPorts::HideCurtain(int32_t curtainId)
{
    if (ZKUIBoard* board = Board())
        board->HideCurtain(curtainId);
}

ZKUIIngameMain* ZKIngameViewPorts::Screen() const
{
    return m_targets.Screen ? m_targets.Screen() : nullptr;
}

ZKIngameEffectManager* ZKIngameViewPorts::Effects() const
{
    return m_targets.Effects ? m_targets.Effects() : nullptr;
}

// Maps a cell to the local space in which the effects are placed. Fractions are allowed: (2.5,
// 3.5) is the corner shared by cells 2 and 3 across and 3 and 4 down the grid. Without a mapper
// every cell maps to the origin.
engine::Vector3 ZKIngameViewPorts::At(ZKFloatPoint cell) const
{
    return m_targets.Mapper ? engine::Vector3(m_targets.Mapper->CellToLocal(cell.X, cell.Y))
                            : engine::Vector3{};
}

engine::Vector3 ZKIngameViewPorts::At(ZKGridPoint cell) const
{
    return At(ZKFloatPoint(static_cast<float>(cell.x), static_cast<float>(cell.y)));
}

void ZKIngameViewPorts::PlaySound(ZKIngameSoundKind kind)
{
    // Two steps can come up empty, no getter or no port behind it, and both end in silence.
    if (ZKIRenderSoundPort* sound = m_targets.Sound ? m_targets.Sound() : nullptr)
        sound->PlaySound(kind);
}

void ZKIngameViewPorts::PlayBlockMakeSpecialBlock(engine::Vector2 worldPosition)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayBlockMakeSpecialBlock(engine::Vector3(worldPosition));
}

void ZKIngameViewPorts::PlayBlockDestroyed(ZKGridPoint cell, ZKBlockColor color, float size)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayBlockDestroyed(color, At(cell), size);
}

void ZKIngameViewPorts::PlayJewelDestroy(ZKGridPoint cell, ZKBlockColor color)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayJewelDestroy(color, At(cell));
}

void ZKIngameViewPorts::PlayLightPlateDestroy(ZKFloatPoint at, int32_t plateColor)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayGimmickLight3x3PlateDestroy(At(at), plateColor);
}

void ZKIngameViewPorts::PlayBigCandyPiece(ZKGridPoint topLeft, int32_t, int32_t)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayBigCandy2x2PieceDestroy(
            At(ZKFloatPoint(static_cast<float>(topLeft.x) + 0.5f, static_cast<float>(topLeft.y) + 0.5f)));
}

void ZKIngameViewPorts::PlayComboPlus(ZKGridPoint cell, int32_t combo)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayComboPlus(At(cell), combo);
}

// Picks the effect for a hit block. The value matters in two cases: CuckooHit reads it as a yes or
// no, and SpiderWebDecrease passes it on. The others ignore it.
void ZKIngameViewPorts::PlayBlockHit(ZKGridPoint cell, ZKBlockHitEffect effect, int32_t value)
{
    ZKIngameEffectManager* e = Effects();
    if (!e)
        return;
    const engine::Vector3 at = At(cell);
    using H = ZKBlockHitEffect;
    switch (effect)
    {
    case H::BrickHit:
        e->PlayBrickHit(at);
        break;
    case H::LinkBrickHit:
        e->PlayLinkBrickHit(at);
        break;
    case H::MirrorHit:
        e->PlayMirrorHit(at);
        break;
    case H::CuckooHit:
        // Exactly 1 sets the flag; 0, 2 or any other number leaves it false.
        e->PlayCuckooHit(at, value == 1);
        break;
    case H::SweaterHit:
        e->PlaySweaterHit(at);
        break;
    case H::GargoyleHit:
        e->PlayGargoyleHit(at);
        break;
    case H::PigHit:
        e->PlayPigHit(at);
        break;
    case H::FlowerPotHit:
        e->PlayFlowerPotHit(at);
        break;
    case H::SpiderWebDecrease:
        e->PlaySpiderWebDecreaseHP(value, at);
        break;
    case H::JellyDecrease:
        e->PlayJellyDecreaseHP(at);
        break;
    case H::FreezeDecrease:
        e->PlayFreezeDecreaseHP(at);
        break;
    case H::BubbleDecrease:
        e->PlayBubbleDecreaseHP(at);
        break;
    case H::IceBrickDecrease:
        e->PlayIceBrickDecreaseHP(at);
        break;
    case H::CementDestroy:
        e->PlayCementDestroy(at);
        break;
    case H::ChocolateDestroy:
        e->PlayChocolateDestroy(at);
        break;
    case H::RulerDestroy:
        e->PlayRulerDestroy(at);
        break;
    }
}

void ZKIngameViewPorts::PlaySwapFinger(ZKGridPoint from, ZKGridPoint to, float seconds)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayAIFinger(At(from), At(to), seconds);
}

void ZKIngameViewPorts::StopAllEffects()
{
    if (ZKIngameEffectManager* e = Effects())
    {
        // Routines are stopped first, so that none is left running to bring an effect back after
        // the pool has been switched off.
        e->StopAllRoutines();
        e->GetPool().DeactivateAll();
    }
}

void ZKIngameViewPorts::DecMoveTurnCount()
{
    if (ZKUIIngameMain* screen = Screen())
        screen->DecMoveTurnCount();
}

ZKFloatPoint ZKIngameViewPorts::GetMoveTurnLabelPos() const
{
    const ZKUIIngameMain* screen = Screen();
    // Answers in the effect layer's space, not in the HUD's, so the result can serve directly as
    // the start of an effect such as PlayFinishTimeMoveToTarget.
    return screen ? FromHud(screen->GetMoveTurnLabelWorldPos()) : ZKFloatPoint{};
}

engine::Vector3 ZKIngameViewPorts::ForBanner(ZKFloatPoint layerPoint) const
{
    // The banners hang under the UI's in-game parent, not in the board's
    // effect layer the HUD's places are given in.
    const engine::Vector3 at{layerPoint.X, layerPoint.Y, 0.0f};
    ZKUIBoard* board = Board();
    const engine::Object* layer = board ? board->GetEffectParent() : nullptr;
    // Without a board there is no layer to convert from, so the point is returned unchanged.
    if (!layer)
        return at;
    // Two steps: from the layer's local space to the world, then from the world into the space of
    // the banners. The layer's own position and scale are thus taken into account. Depth is
    // dropped at the end, so banners stay at z 0.
    const engine::Vector3 world = layer->GetTransform().TransformPoint(at);
    const engine::Vector3 p = ZKEffectLayerSpace::Of(nullptr).FromWorld(world);
    return {p.x, p.y, 0.0f};
}

ZKFloatPoint ZKIngameViewPorts::FromHud(engine::Vector3 world) const
{
    // The HUD draws through a root and an eye of its own, so its point
    // reaches the effects' layer through the window.
    const ZKUIIngameMain* screen = Screen();
    ZKUIBoard* board = Board();
    const ZKEffectLayerSpace space = ZKEffectLayerSpace::Of(board ? board->GetEffectParent() : nullptr);
    // When the conversion cannot be made, the world x and y are returned as they are. Callers get
    // a point in any case and no sign that it was not converted.
    if (!screen || !space.IsKnown())
        return {world.x, world.y};
    // World to window by the HUD's own view, then window to layer by the layer's. Feeding the
    // HUD's world point straight into the layer would skip the difference between the two views.
    const engine::Vector3 at = space.FromWindow(screen->ToWindow(world));
    return {at.x, at.y};
}

// Adds the points that the common table gives for a special block made from the left-over turns.
void ZKIngameViewPorts::AddGradePoint(ZKGradePointEvent event)
{
    ZKUIIngameMain* screen = Screen();
    if (!screen)
        return;
    const ZKIngameCommonCategory* c = m_targets.Common;
    // Stays 0 without the common table or for an event not listed below, and the screen is then
    // still called, with 0.
    int32_t points = 0;
    if (c)
        switch (event)
        {
        case ZKGradePointEvent::MakeSpecialBlockWing:
            points = c->GradePointPerMakeSpecialBlockWing;
            break;
        case ZKGradePointEvent::MakeSpecialBlockStripe:
            points = c->GradePointPerMakeSpecialBlockStripe;
            break;
        case ZKGradePointEvent::MakeSpecialBlockDiamondBomb:
            points = c->GradePointPerMakeSpecialBlockDiamondBomb;
            break;
        case ZKGradePointEvent::MakeSpecialBlockCandyRainbow:
            points = c->GradePointPerMakeSpecialBlockCandyRainbow;
            break;
        default:
            break; // the left-over turns make only these four
        }
    screen->AddGradePoint(points);
}

bool ZKIngameViewPorts::IsStageWon() const
{
    // An unset getter, as in the skill demonstration, reads as not won.
    return m_targets.StageWon && m_targets.StageWon();
}

bool ZKIngameViewPorts::IsBoardMirrored() const
{
    return m_targets.Mapper && m_targets.Mapper->IsMirrored();
}

void ZKIngameViewPorts::PlayBlockMatchEffect(ZKGridPoint cell)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayBlockMatchEffect(At(cell));
}

void ZKIngameViewPorts::PlayFinishTimeMoveToTarget(ZKFloatPoint from, ZKGridPoint to, ZKBlockColor color)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayFinishTimeMoveToTarget({from.X, from.Y, 0.0f}, At(to), color);
}

void ZKIngameViewPorts::PlayBlockSwapMove(ZKFloatPoint from, ZKFloatPoint to, float duration)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayBlockSwapMove(At(from), At(to), duration);
}

void ZKIngameViewPorts::PlayMakeSpecialBlockCell(ZKGridPoint cell)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayMakeSpecialBlockCell(At(cell));
}

void ZKIngameViewPorts::PlayOneMoreTime(ZKFloatPoint cell, ZKFloatPoint offset, float adjustX)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayOneMoreTime(At(cell) + engine::Vector3{offset.X, offset.Y, 0.0f}, adjustX);
}

void ZKIngameViewPorts::PlayBlockStripe(ZKBlockColor color, ZKGridPoint cell, bool rotated)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayBlockStripe(color, At(cell), rotated);
}

void ZKIngameViewPorts::PlayBlockDiagonal(ZKBlockColor color, ZKGridPoint cell)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayBlockDiagonal(color, At(cell));
}

void ZKIngameViewPorts::PlayBlockBoom(ZKBlockColor color, ZKGridPoint cell, bool extended)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayBlockBoom(color, At(cell), extended);
}

void ZKIngameViewPorts::PlayBlockFishMove(const ZKRenderFishFlight& flight)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayBlockFish(At(flight.From), At(flight.To), flight.FishColor, flight.MoveTime);
}

void ZKIngameViewPorts::PlayCandyLightningSphere(ZKGridPoint cell, float duration)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayCandyLightningSphere(At(cell), duration);
}

void ZKIngameViewPorts::PlayBlockCandyLightning(ZKGridPoint from, ZKGridPoint to)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayBlockCandyLightning(At(from), At(to));
}

void ZKIngameViewPorts::PlayCandyLightningHit(ZKGridPoint cell)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayCandyLightningHit(At(cell), 0.0f);
}

// One entry for the effects a skill plays directly. The position is in cells and may be
// fractional. The meaning of value depends on the effect: the size for BlockDestroy, the duration
// for CandyLightningSphere, and unused in the other cases.
void ZKIngameViewPorts::PlaySkillEffect(ZKSkillDirectEffect effect, ZKBlockColor color, ZKFloatPoint at, float value)
{
    ZKIngameEffectManager* e = Effects();
    if (!e)
        return;
    using E = ZKSkillDirectEffect;
    switch (effect)
    {
    case E::BlockDestroy:
        e->PlayBlockDestroyed(color, At(at), value);
        break;
    case E::Boom:
    case E::BoomExtend:
        // Both kinds share one effect; BoomExtend sets its extended flag and Boom does not.
        e->PlayBlockBoom(color, At(at), effect == E::BoomExtend);
        break;
    case E::StripeX:
    case E::StripeY:
        // StripeY is the same stripe with the rotated flag on; StripeX leaves it off.
        e->PlayBlockStripe(color, At(at), effect == E::StripeY);
        break;
    case E::CandyLightningHit:
        e->PlayCandyLightningHit(At(at), 0.0f);
        break;
    case E::CandyLightningSphere:
        e->PlayCandyLightningSphere(At(at), value);
        break;
    // Other skill effects are not drawn through this port and are ignored.
    default:
        break;
    }
}

void ZKIngameViewPorts::PlayTambourineSphere(ZKGridPoint cell, float duration)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayTambourineSphere(At(cell), duration);
}

void ZKIngameViewPorts::PlayDiamondBombBoom(ZKBlockColor color, ZKGridPoint cell)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayDiamondBombBoom(color, At(cell));
}

void ZKIngameViewPorts::PlayBlockBoomBigCandy(ZKGridPoint cell)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayBlockBoomBigCandy(At(cell));
}

void ZKIngameViewPorts::PlayBigCandyDestroy(ZKGridPoint topLeft)
{
    // At the corner its four cells share.
    if (ZKIngameEffectManager* e = Effects())
        e->PlayBlockBoomBigCandy(
            At(ZKFloatPoint(static_cast<float>(topLeft.x) + 0.5f, static_cast<float>(topLeft.y) + 0.5f)));
}

void ZKIngameViewPorts::PlayWingBombBoom(ZKGridPoint cell)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayWingBombBoom(At(cell));
}

void ZKIngameViewPorts::PlayBlackBlockBoom(std::string_view sprite, ZKGridPoint cell, bool /*listed*/)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayBlackBlockBoom(sprite, At(cell));
}

void ZKIngameViewPorts::PlayShuffle(ZKFloatPoint centre)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayShuffle(At(centre));
}
void ZKIngameViewPorts::PlayCombineEffect(const ZKBlockRecord& /*first*/, const ZKBlockRecord& second)
{
    // The merge shows where the second block stood.
    if (ZKIngameEffectManager* e = Effects())
        e->PlayBlockMergeComplete(At(second.Position));
}

void ZKIngameViewPorts::PlayTambourineLightning(ZKGridPoint from, ZKGridPoint to)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayTambourineLightning(At(from), At(to));
}

void ZKIngameViewPorts::PlayTambourineHit(ZKGridPoint cell)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayTambourineHit(At(cell), 1.0f);
}

void ZKIngameViewPorts::PlayStripeBombMerge(ZKGridPoint cell, ZKRenderSprite first, ZKRenderSprite second)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayBlockStripeBombNew(At(cell), ZKUIUtil::GetColorBlockSpriteName(first.Color, first.Type),
                                  ZKUIUtil::GetColorBlockSpriteName(second.Color, second.Type));
}

void ZKIngameViewPorts::PlayDiamondBombBoomSmall(ZKBlockColor color, ZKGridPoint cell)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayDiamondBombBoomPlain(color, At(cell));
}

// The shock waves swing and pulse the render blocks themselves: no effect of
// the effect manager draws them.
void ZKIngameViewPorts::PlayShockWave(ZKGridPoint cell, ZKVirtualShockShape shape, bool extended)
{
    if (ZKRenderManager* render = m_targets.Render ? m_targets.Render() : nullptr)
        render->PlayShockWave(cell, shape, extended);
}

void ZKIngameViewPorts::PlayDiagonalShockWave(ZKGridPoint cell)
{
    if (ZKRenderManager* render = m_targets.Render ? m_targets.Render() : nullptr)
        render->PlayDiagonalShockWave(cell);
}
void ZKIngameViewPorts::PlayBoardAnimation(ZKRenderBoardAnimation animation)
{
    if (ZKUIIngameMain* screen = Screen())
        screen->PlayBoardAnimation(static_cast<ZKBoardAnimationKind>(animation));
}

// Describes the actor whose turn it is. The rows come from the area of the actor's skill set, not
// from the board. On false the record is left untouched.
bool ZKIngameViewPorts::GetCurrentActor(ZKRenderActor& actor) const
{
    const ZKActorManager* actors = m_targets.Actors ? m_targets.Actors() : nullptr;
    const ZKActor* current = actors ? actors->GetCurrentActor() : nullptr;
    if (!current)
        return false;
    const ZKActorSkillSet& set = current->GetSkillSet();
    actor.ActorId = current->GetActorId();
    actor.IsEnemy = current->GetSide() == ZKActorSide::Enemy;
    actor.FirstRow = set.GetAreaYMin();
    actor.EndRow = set.GetAreaYMax();
    return true;
}

bool ZKIngameViewPorts::IsWinByGiveup() const
{
    return m_targets.OpponentGaveUp && m_targets.OpponentGaveUp();
}

// The first argument is not used: the effect needs the cell, the value and whether the quest is
// completed by it.
void ZKIngameViewPorts::PlayQuestAddValue(uint32_t, ZKGridPoint cell, int32_t value, bool completes)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayQuestAddValue(At(cell), value, completes);
}

void ZKIngameViewPorts::ShowTalkBalloon(uint32_t textId)
{
    if (ZKUIIngameMain* screen = Screen())
        screen->ShowTalkBalloon(ZKTextLookup::GetText(textId));
}

void ZKIngameViewPorts::PlayMakeSpecialBlockExplain(int32_t, ZKFloatPoint centre, bool horizontal)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayMakeSpecialBlockExplain(At(centre), horizontal, m_targets.TurnInput);
}

bool ZKIngameViewPorts::IsEnemyActor(int32_t actorId) const
{
    const ZKActorManager* actors = m_targets.Actors ? m_targets.Actors() : nullptr;
    if (!actors)
        return false;
    // The first actor with this id decides. An id that nobody has, or a gap in the list, ends in
    // false, so an unknown actor is not taken for an enemy.
    for (int i = 0; i < actors->GetActorCount(); ++i)
        if (const ZKActor* actor = actors->GetActorAt(i); actor && actor->GetActorId() == actorId)
            return actor->GetSide() == ZKActorSide::Enemy;
    return false;
}

// The panel of the actor whose turn begins plays its turn change.
void ZKIngameViewPorts::PlayChangeTurnAnim(int32_t actorId)
{
    if (ZKUIIngameMain* screen = Screen())
        if (ZKUIActorObject* panel = screen->GetUIActorObjectByPlayerID(actorId))
            panel->PlayChangeTurnAnim();
}

ZKFloatPoint ZKIngameViewPorts::CellToWorld(ZKGridPoint cell) const
{
    const engine::Vector3 at = At(cell);
    // Gives the same point at which an effect on this cell would be placed, with the depth
    // dropped.
    return {at.x, at.y};
}

ZKMovingWalkFarType ZKIngameViewPorts::GetMovingWalkFarType(ZKGridPoint cell, bool end) const
{
    const ZKUICellObject* v = CellView(cell);
    if (!v)
        return ZKMovingWalkFarType::None;
    // A cell has one value for each end of the walk; the flag chooses between them.
    return end ? v->MovingWalkFarTypeEnd : v->MovingWalkFarTypeStart;
}

void ZKIngameViewPorts::GetCellGrassSpriteNames(int x0, int x1, int y0, int y1, std::vector<std::string>& names) const
{
    if (const ZKUIBoard* board = Board())
        names = board->GetCellGrassSpriteNameList({x0 + 1, y0 + 1}, x0, x1, y0, y1);
    else
        names.assign(static_cast<size_t>(std::max(0, x1 - x0) * std::max(0, y1 - y0)), std::string());
}

// Gives a HUD place as a point in the effect layer, so that effects can fly to it. What index
// means depends on the place: the mission's number for MissionIcon, a ZKActorSide for the three
// actor places, and nothing for the others.
ZKFloatPoint ZKIngameViewPorts::GetHudPosition(ZKHudPlace place, int32_t index) const
{
    // Handled before the screen is looked at, because the bar belongs to the board and has to be
    // found even with no HUD present.
    if (place == ZKHudPlace::AreaLineBar)
    {
        const ZKUIBoard* board = Board();
        if (!board)
            return {};
        // The bar is the board view's own, in the game's UI tree.
        const engine::Vector3 bar =
            ZKEffectLayerSpace::Of(board->GetEffectParent())
                .FromWorld(board->GetAreaLineBarTransform()->GetTransform().GetPosition());
        return {bar.x, bar.y};
    }
    const ZKUIIngameMain* screen = Screen();
    if (!screen)
        return {};
    engine::Vector3 at;
    switch (place)
    {
    case ZKHudPlace::MissionIcon:
        at = screen->GetMissionIconObjectWorldPos(index);
        break;
    case ZKHudPlace::MoveTurnIcon:
        at = screen->GetTopInfoMoveTurnIconWorldPosition();
        break;
    case ZKHudPlace::ActorHitTarget:
        // The index is the side itself, cast back. Callers must pass the number of a ZKActorSide
        // here and not a player id.
        at = screen->GetCenterTargetWorldPosition(static_cast<ZKActorSide>(index));
        break;
    case ZKHudPlace::ActorSkillIcon:
        at = screen->GetSkillStartWorldPos(static_cast<ZKActorSide>(index));
        break;
    case ZKHudPlace::ActorUserIcon:
        if (const ZKUIActorObject* panel = screen->GetUIActorObjectByPlayerType(static_cast<ZKActorSide>(index)))
            at = panel->GetUserIconTargetWorldPosition();
        break;
    default:
        break;
    }
    // The points above are in the HUD's own world space and share this one conversion. The bar's
    // point does not pass here, as it needs no way through the window.
    return FromHud(at);
}

// Applies a change when its effect arrives at the HUD. The target is a mission index for the two
// mission changes and a player id for ActorHp and SkillGauge; MoveTurns does not use it.
void ZKIngameViewPorts::ChangeHud(ZKHudChange change, int32_t target, int32_t amount)
{
    ZKUIIngameMain* screen = Screen();
    // The amount is a size, not a signed change: 0 or less does nothing, so a negative number
    // cannot be used to undo an earlier call.
    if (!screen || amount <= 0)
        return;
    switch (change)
    {
    case ZKHudChange::MissionCount:
        // The screen raises the count one step at a time, so an amount of 3 makes three calls.
        for (int32_t i = 0; i < amount; ++i)
            screen->IncMissionIconObjectCount(target);
        break;
    case ZKHudChange::MissionMaxCount:
        for (int32_t i = 0; i < amount; ++i)
            screen->IncMissionIconObjectMaxCount(target);
        break;
    case ZKHudChange::MoveTurns:
        // Unlike the mission counts, the turns are added in one call, and the animation plays once
        // however many there are.
        screen->IncMoveTurnCount(amount);
        screen->PlayIncMoveTurnAnim();
        break;
    case ZKHudChange::ActorHp:
        // A positive amount is damage: 5 takes 5 off the actor's HP. Healing goes through IncHP
        // instead.
        DecHP(target, amount);
        break;
    case ZKHudChange::SkillGauge:
        AddSkillCollectCount(target, amount);
        break;
    }
}

void ZKIngameViewPorts::IncMissionIconCount(int32_t missionIndex)
{
    if (ZKUIIngameMain* screen = Screen())
        screen->IncMissionIconObjectCount(missionIndex);
}

void ZKIngameViewPorts::IncMissionIconMaxCount(int32_t missionIndex)
{
    if (ZKUIIngameMain* screen = Screen())
        screen->IncMissionIconObjectMaxCount(missionIndex);
}

namespace
{
// Accepts a null screen so that callers can pass Screen() unchecked. It finds panels by player id,
// whereas GetHudPosition finds them by side; the two numbers must not be mixed.
ZKUIActorObject* ActorPanel(ZKUIIngameMain* screen, int32_t playerId)
{
    return screen ? screen->GetUIActorObjectByPlayerID(playerId) : nullptr;
}
} // namespace

void ZKIngameViewPorts::AddSkillCollectCount(int32_t playerId, int32_t amount)
{
    if (ZKUIActorObject* panel = ActorPanel(Screen(), playerId))
        panel->AddCurrSkillCollectCount(amount);
}

void ZKIngameViewPorts::IncHP(int32_t playerId, int32_t amount)
{
    if (ZKUIActorObject* panel = ActorPanel(Screen(), playerId))
        panel->IncHP(amount);
}

void ZKIngameViewPorts::DecHP(int32_t playerId, int32_t amount)
{
    if (ZKUIActorObject* panel = ActorPanel(Screen(), playerId))
        panel->DecHP(amount);
}

void ZKIngameViewPorts::AddRewardGold(int32_t gold)
{
    if (ZKUIIngameMain* screen = Screen())
        screen->AddRewardGold(gold);
}

void ZKIngameViewPorts::AddGradePoints(int64_t points)
{
    if (ZKUIIngameMain* screen = Screen())
        screen->AddGradePoint(points);
}

void ZKIngameViewPorts::SetGradePoint(int64_t points)
{
    if (ZKUIIngameMain* screen = Screen())
        screen->SetGradePoint(points);
}

void ZKIngameViewPorts::UpdateMergeMatchGoldGroup(int32_t level, int64_t gold)
{
    if (ZKUIIngameMain* screen = Screen())
        screen->UpdateMergeMatchGoldGroupUI(level, static_cast<int>(gold));
}

void ZKIngameViewPorts::SetActiveStartGameLocker(bool on)
{
    if (ZKUIIngameMain* screen = Screen())
        screen->SetActiveStartGameLocker(on);
}

void ZKIngameViewPorts::SetActiveUserIconAll(bool on)
{
    if (ZKUIIngameMain* screen = Screen())
        screen->SetActiveUserIconAll(on);
}

void ZKIngameViewPorts::SetActiveMissionIconAll(bool on)
{
    if (ZKUIIngameMain* screen = Screen())
        screen->SetActiveMissionIconAll(on);
}

void ZKIngameViewPorts::SetActiveMultiLineBGTop(bool on)
{
    if (ZKUIIngameMain* screen = Screen())
        screen->SetActiveMultiLineBGTop(on);
}

void ZKIngameViewPorts::SetActiveMultiLineBGBottom(bool on)
{
    if (ZKUIIngameMain* screen = Screen())
        screen->SetActiveMultiLineBGBottom(on);
}

float ZKIngameViewPorts::GetDirectDistance(ZKFloatPoint from, ZKFloatPoint to) const
{
    // The straight distance in whatever unit both points share: (0, 0) to (3, 4) gives 5. Nothing
    // is mapped, so a cell must not be measured against a layer point.
    return std::hypot(to.X - from.X, to.Y - from.Y);
}

void ZKIngameViewPorts::PlayImpossibleSwapWarning(ZKGridPoint cell, bool wall)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayImpossibleSwapWarning(At(cell), wall);
}

void ZKIngameViewPorts::PlayImpossibleSelectWarning(ZKGridPoint cell)
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayImpossibleSelectWarning(At(cell));
}

void ZKIngameViewPorts::PlayNotMatchForceGameEnd()
{
    if (ZKIngameEffectManager* e = Effects())
        e->PlayNotMatchForceGameEnd();
}

void ZKIngameViewPorts::PlayGameEnd(ZKRenderGameEnd end)
{
    ZKIngameEffectManager* e = Effects();
    if (!e)
        return;
    // Each end has its own animation, and the three PvP ends share one call that differs in the
    // result kind. A value without a case plays nothing.
    switch (end)
    {
    case ZKRenderGameEnd::Win:
        e->PlayGameWinAnim();
        break;
    case ZKRenderGameEnd::MergeMatchEnd:
        e->PlayMergeMatchGameEnd();
        break;
    case ZKRenderGameEnd::PvpWin:
        e->PlayPvpResultAnim(ZKPvpResultKind::Win);
        break;
    case ZKRenderGameEnd::PvpWinWithGiveup:
        e->PlayPvpResultAnim(ZKPvpResultKind::WinWithGiveup);
        break;
    case ZKRenderGameEnd::PvpLose:
        e->PlayPvpResultAnim(ZKPvpResultKind::Lose);
        break;
    }
}

float ZKIngameViewPorts::PlayPvpStartDirect(bool lockStartInput)
{
    ZKIngameEffectManager* e = Effects();
    // Without effects nothing plays, and the 0 tells the caller so.
    if (!e)
        return 0.0f;
    // Each player's name and picture as their panel shows them, flying to
    // that panel's portrait.
    std::string names[2];
    // Sized to two from the start: a side without a panel or portrait keeps an empty picture in
    // its own slot, and the other side does not move up.
    std::vector<ZKEffectIconPicture> pictures(2);
    engine::Vector3 targets[2];
    // This order ties the arrays together: index 0 is Me and index 1 is Enemy in names, pictures
    // and targets alike.
    const ZKActorSide sides[] = {ZKActorSide::Me, ZKActorSide::Enemy};
    const ZKUIIngameMain* screen = Screen();
    for (size_t i = 0; i < 2; ++i)
    {
        // Taken before the panel check, so the target is set even for a side that is skipped
        // below. The HUD point has to go through ForBanner, as the banner does not hang in the
        // effect layer.
        targets[i] = ForBanner(GetHudPosition(ZKHudPlace::ActorUserIcon, static_cast<int32_t>(sides[i])));
        const ZKUIActorObject* panel = screen ? screen->GetUIActorObjectByPlayerType(sides[i]) : nullptr;
        if (!panel)
            continue;
        if (const engine::ui::Label* name = panel->_userNameLabel.Get())
            names[i] = name->GetText();
        if (const engine::ui::Sprite* portrait = panel->_userIcon.Get())
            pictures[i] = {portrait->GetAtlas(), portrait->GetSpriteName()};
    }
    return e->PlayPvpStartDirect(names[0], names[1], targets[0], targets[1], lockStartInput, std::move(pictures));
}

float ZKIngameViewPorts::PlayStageStartDirect(const std::vector<uint32_t>& missionUids, bool lockStartInput)
{
    ZKIngameEffectManager* e = Effects();
    if (!e)
        return 0.0f;
    // One icon per mission, flying to that mission's HUD icon; without a
    // list, one per icon the HUD shows.
    size_t count = missionUids.size();
    // Just the length of the list is used, not the ids in it. Three missions give three icons; an
    // empty list with two active HUD icons gives two. With neither, the count stays 0 and the
    // banner plays without icons. The clamp keeps a negative count from turning into a huge
    // size_t.
    if (count == 0)
        if (const ZKUIIngameMain* screen = Screen())
            if (const ZKUIIngameTopInfo* top = screen->GetTopInfo())
                if (const ZKUIMissionIconGroup* icons = top->m_MissionIconGroup.Get())
                    count = static_cast<size_t>(std::max(0, icons->GetActiveMissionIconObjectCount()));
    std::vector<engine::Vector3> targets;
    std::vector<ZKEffectIconPicture> pictures;
    const ZKUIIngameMain* screen = Screen();
    const ZKUIIngameTopInfo* top = screen ? screen->GetTopInfo() : nullptr;
    const ZKUIMissionIconGroup* icons = top ? top->m_MissionIconGroup.Get() : nullptr;
    for (size_t i = 0; i < count; ++i)
    {
        // Mission i flies to HUD icon i, so the missions must be in the same order as the icons on
        // the HUD.
        targets.push_back(ForBanner(GetHudPosition(ZKHudPlace::MissionIcon, static_cast<int32_t>(i))));
        // Each carried icon looks like the HUD icon it lands on.
        const ZKUIIngameMissionIconObject* icon = icons ? icons->GetMissionIconObject(static_cast<int>(i)) : nullptr;
        const engine::ui::Sprite* sprite = icon ? icon->m_MissionIconSprite.Get() : nullptr;
        // An empty picture is pushed when the icon or its sprite is missing, so pictures and
        // targets stay equally long and entry i means the same mission in both.
        pictures.push_back(sprite ? ZKEffectIconPicture{sprite->GetAtlas(), sprite->GetSpriteName()}
                                  : ZKEffectIconPicture{});
    }
    // An endless stage stands on the special look, as the HUD's title does.
    const ZKIngamePlayState* state = m_targets.PlayState ? m_targets.PlayState() : nullptr;
    // Cast by number, so the stage types and ZKStageDirectDifficulty have to keep matching values.
    // Without a play state the stage is shown as Normal.
    const auto difficulty =
        state ? static_cast<ZKStageDirectDifficulty>(state->StageType) : ZKStageDirectDifficulty::Normal;
    const bool special = state && state->IsInfinite;
    return e->PlayStageStartDirect(difficulty, special, std::move(targets), lockStartInput,
                                   std::move(pictures));
}

// ---- the board view's directs ----

namespace
{
// The board tells its two kinds of road apart by a flag: Train gives true and any other road
// false. The road ports below pass their road through here, so a further kind of road would need
// more than this flag.
bool IsFrog(ZKRenderRoad road)
{
    return road == ZKRenderRoad::Train;
}
} // namespace

void ZKIngameViewPorts::SetRailOn(ZKRenderRoad road, ZKGridPoint cell, bool on)
{
    if (ZKUIBoard* board = Board())
        board->SetRailOn(IsFrog(road), cell, on);
}

void ZKIngameViewPorts::RefreshRail(ZKRenderRoad road, ZKGridPoint cell)
{
    if (ZKUIBoard* board = Board())
        board->RefreshRail(IsFrog(road), cell);
}

ZKGridPoint ZKIngameViewPorts::GetRoadNextCell(ZKRenderRoad road, ZKGridPoint cell) const
{
    const ZKUIBoard* board = Board();
    // None stands for no next cell, and a missing board answers the same, so callers need a single
    // check for the end of the road.
    return board ? board->GetRoadNextCell(IsFrog(road), cell) : ZKGridPoint::None();
}

void ZKIngameViewPorts::ShowRoadFloor(ZKRenderRoad road, ZKGridPoint cell, ZKRoadDirection side)
{
    if (ZKUIBoard* board = Board())
        board->ShowRoadFloor(IsFrog(road), cell, side);
}

float ZKIngameViewPorts::PlayRoadFloor(ZKRenderRoad road, ZKGridPoint cell, ZKRoadFloorAnimation animation)
{
    ZKUIBoard* board = Board();
    // Without a board the result is -1, which stays distinct from an animation that takes 0
    // seconds. The animation is cast by number, so both enums must keep the same order.
    return board ? board->PlayRoadFloor(IsFrog(road), cell, static_cast<ZKFloorAnimType>(animation)) : -1.0f;
}

void ZKIngameViewPorts::HideRoadObject(ZKRenderRoad road, ZKGridPoint cell)
{
    if (ZKUIBoard* board = Board())
        board->HideRoadObject(IsFrog(road), cell);
}

// Carries out one refresh asked for by the model. Each kind reads its own fields of the call: Cell
// for the single-cell refreshes, X0 to Y1 for the ranges, Value and Flag for the blackout,
// Duration and Delay for the blocked area. The other fields are ignored, so a caller fills in just
// those its kind needs.
void ZKIngameViewPorts::RefreshBoard(const ZKBoardRefreshCall& call)
{
    ZKUIBoard* board = Board();
    if (!board)
        return;
    // The covers are drawn over the whole board, as the build draws them.
    constexpr bool inWindowOnly = false;
    const ZKGridPoint c = call.Cell;
    switch (call.What)
    {
    case ZKBoardRefresh::IceType:
        board->UpdateIceType(c.x, c.y);
        break;
    case ZKBoardRefresh::CellOilSprite:
        board->UpdateCellOilSprite(call.X0, call.X1, call.Y0, call.Y1, inWindowOnly);
        break;
    case ZKBoardRefresh::CellCarpetSprite:
        board->UpdateCellCarpetSprite(c.x, c.y);
        break;
    case ZKBoardRefresh::CellGrassSprite:
        board->UpdateCellGrassSprite(call.X0, call.X1, call.Y0, call.Y1, inWindowOnly);
        break;
    case ZKBoardRefresh::CellJamSprite:
        board->UpdateCellJamSprite(call.X0, call.X1, call.Y0, call.Y1, inWindowOnly);
        break;
    case ZKBoardRefresh::CarpetType:
        board->UpdateCarpetType(c.x, c.y);
        break;
    case ZKBoardRefresh::CarpetTypeWithAnimation:
        board->UpdateCarpetTypeWithAnimation(c.x, c.y, call.Flag);
        break;
    case ZKBoardRefresh::BlackoutState:
        board->UpdateBlackoutActive(call.Value, call.Flag);
        break;
    // The bar follows the rows the model blocks now.
    case ZKBoardRefresh::RaiseBlockedArea:
        // The number of rows is read from the model at this moment and not from the call, so the
        // model has to be changed before the refresh is asked for.
        board->IncAndPlayCantSwapbleHeight(board->GetModelBlockedRows(), call.Duration, call.Delay);
        break;
    case ZKBoardRefresh::LowerBlockedArea:
        // Same reading of the model as when raising; lowering passes the call's Flag on as well.
        board->DecAndPlayCantSwapbleHeight(board->GetModelBlockedRows(), call.Duration, call.Delay,
                                           call.Flag);
        break;
    }
}

// ---- the PvP rotate skill's half turn ----

void ZKIngameViewPorts::PlaySkillRotateBoard()
{
    // The ring turns over the board's centre, the cell frame's origin.
    if (ZKIngameEffectManager* e = Effects())
        e->PlaySkillRotateBoard({});
}

void ZKIngameViewPorts::PlayRotationBoardDirect()
{
    if (ZKUIBoard* board = Board())
        board->PlayRotationBoardDirect();
}

float ZKIngameViewPorts::GetBoardRotationTweenFactor() const
{
    const ZKUIBoard* board = Board();
    // Without a board the factor is 1 and not 0, so a caller that waits for the turn to reach 1 is
    // not held up.
    return board ? board->GetBoardRotationTweenFactor() : 1.0f;
}

float ZKIngameViewPorts::GetBoardRotationRotateZ() const
{
    const ZKUIBoard* board = Board();
    // No board means no turn, hence an angle of 0.
    return board ? board->GetBoardRotationRotateZ() : 0.0f;
}

void ZKIngameViewPorts::ResetRotationBoardTransform()
{
    if (ZKUIBoard* board = Board())
        board->ResetRotationBoardTransform();
}

void ZKIngameViewPorts::SetCellRotateZ(float degrees)
{
    if (ZKUIBoard* board = Board())
        board->SetCellRotateZ(degrees);
}

int32_t ZKIngameViewPorts::GetHiddenLineCount() const
{
    const ZKUIBoard* board = Board();
    // Without a board no line counts as hidden.
    return board ? board->GetHideLocalPosYToLineCountY() : 0;
}

void ZKIngameViewPorts::ShowAndHideSupplyImageAll(int32_t firstRow, int32_t endRow, float seconds, bool hideAll)
{
    if (ZKUIBoard* board = Board())
        board->ShowAndHideSupplyImageAll(firstRow, endRow, seconds, hideAll);
}

bool ZKIngameViewPorts::IsExistSupplyImage() const
{
    const ZKUIBoard* board = Board();
    return board && board->IsExistSupplyImageType();
}

void ZKIngameViewPorts::HideSupplyImageAll(float seconds)
{
    if (ZKUIBoard* board = Board())
        board->HideSupplyImageAll(seconds);
}

void ZKIngameViewPorts::ShowSupplyImageAll(float seconds)
{
    if (ZKUIBoard* board = Board())
        board->ShowSupplyImageAll(seconds);
}

void ZKIngameViewPorts::UpdateCellActive(int32_t topRow, int32_t bottomRow)
{
    // Through the screen, which holds it back while a stored play replays;
    // straight to the board while no screen shows the play.
    if (ZKUIIngameMain* screen = Screen(); screen && screen->GetUIBoard())
        screen->UpdateCellActive(topRow, bottomRow);
    else if (ZKUIBoard* board = Board())
        board->UpdateCellActive(topRow, bottomRow);
}

void ZKIngameViewPorts::SettingForMultiRoundMoveToStart(float rows)
{
    // A screen that ignores directs must not have its board moved to the start. With no screen
    // there is nothing to ask, and the board is set up all the same.
    if (ZKUIIngameMain* screen = Screen(); screen && screen->GetIgnoreDirect())
        return;
    if (ZKUIBoard* board = Board())
        board->SettingForMultiRoundMoveToStart(rows);
}

float ZKIngameViewPorts::PlayMultiRoundBoardDirect(const ZKCurve& curve, float seconds)
{
    ZKUIBoard* board = Board();
    // The 0 of a missing board means that there is no movement to wait for.
    return board ? board->PlayMultiRoundBoardDirect(curve, seconds) : 0.0f;
}

void ZKIngameViewPorts::MovingCellGradientColor()
{
    if (ZKUIBoard* board = Board())
        board->MovingCellGradientColor();
}

void ZKIngameViewPorts::UpdateCellGradientColor(int32_t left, int32_t right, int32_t top, int32_t bottom)
{
    if (ZKUIBoard* board = Board())
        board->UpdateCellGradiantColor(static_cast<float>(left), static_cast<float>(right),
                                       static_cast<float>(top), static_cast<float>(bottom));
}
