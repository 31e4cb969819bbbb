/*
 * Puts in-game effects on screen and tells the caller how long to wait where that matters. A play
 * usually sounds, checks the debug switch, gets an effect through GetEffectAny and then sets its
 * colour, size or path; GetEffectAny reuses one from the pool or has CreateEffect build it.
 * Effects come only between Initialize and Release. The bool plays answer true even if nothing
 * shows, and the timed ones answer 0 then, so game flow never hangs on a missing picture. Steps
 * that run later go through FollowUp, which lets them outlive the manager.
 */
#include "ZKIngameEffectManager.h"

#include "ZKBlockPropertyData.h"
#include "ZKEffectBoardPlays.h"
#include "ZKGamePropertyData.h"
#include "ZKRenderPorts.h"
#include "ZKUIUtilText.h"

#include "engine/RoutineScheduler.h"
#include "engine/World.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

engine::Color ZKIngameEffectManager::ColorTint(ZKBlockColor color)
{
    switch (color)
    {
    case ZKBlockColor::Red:
        return {0.93f, 0.26f, 0.26f, 1.0f};
    case ZKBlockColor::Green:
        return {0.30f, 0.80f, 0.35f, 1.0f};
    case ZKBlockColor::Purple:
        return {0.62f, 0.36f, 0.86f, 1.0f};
    case ZKBlockColor::Yellow:
        return {0.98f, 0.84f, 0.22f, 1.0f};
    case ZKBlockColor::Sky:
        return {0.30f, 0.72f, 0.96f, 1.0f};
    case ZKBlockColor::Orange:
        return {0.98f, 0.58f, 0.18f, 1.0f};
    // Colours without a case, None among them, give white. PlayAnimalMoveToMission passes None for
    // this reason and flies untinted.
    default:
        return {1.0f, 1.0f, 1.0f, 1.0f};
    }
}

namespace
{
// Single precision, as the offsets arrive: (1e-5)^2.
constexpr float OffsetThreshold = 9.9999994e-11f;
} // namespace

engine::Color ZKIngameEffectManager::GetColorTint(ZKBlockColor color)
{
    return ColorTint(color);
}

// m_self is a small shared cell that holds this manager's address. FollowUp hands out weak
// references to the cell, never to the manager itself, so the manager needs no shared ownership.
ZKIngameEffectManager::ZKIngameEffectManager(ZKEffectPool& pool)
    : m_pool(pool), m_self(std::make_shared<ZKIngameEffectManager*>(this))
{
    // The fixed seed makes the draws repeat from one manager to the next for the same sequence of
    // plays.
    m_random.SetSeed(1);
}

ZKIngameEffectManager::~ZKIngameEffectManager()
{
    *m_self = nullptr;
    // The cell is cleared before this, so a follow-up that runs while the routines are being
    // stopped finds null and does nothing.
    StopAllRoutines();
}

// Sound and routine host may both be null: PlaySound then stays silent and StartRoutine returns an
// empty id.
void ZKIngameEffectManager::Initialize(ZKIRenderSoundPort* sound, const Parents& parents,
                                       engine::Component* routineHost)
{
    m_sound = sound;
    m_parents = parents;
    m_routineHost = routineHost;
    m_pool.Initialize(nullptr);
    // Opens the gate that GetEffectAny and CreateEffect test; until then each of them returns null
    // and the plays show nothing.
    m_hasTable = true;
}

// Leaves the properties, the template check and the pool alone, so a later Initialize finds the
// first two still set.
void ZKIngameEffectManager::Release()
{
    m_hasTable = false;
    // Must come before the host is cleared. StopAllRoutines reaches the routines through the host,
    // and without it would forget their ids while they went on running.
    StopAllRoutines();
    m_routineHost = nullptr;
    m_parents = {};
    m_sound = nullptr;
    m_cameras = {};
}

// Either may be null. The plays then use numbers of their own, such as 0.18 for the versus
// banner's bow, and the debug switches count as off.
void ZKIngameEffectManager::SetProperties(const ZKGamePropertyData* game, const ZKBlockPropertyData* block)
{
    m_gameProperties = game;
    m_blockProperties = block;
}

// An empty function means no check. The check is asked only when an effect is created; one that
// comes back from the pool is not tested again.
void ZKIngameEffectManager::SetTemplateCheck(std::function<bool(std::string_view path)> available)
{
    m_templateAvailable = std::move(available);
}

// The single way an effect comes on screen for the plays here. Null is a normal answer: before
// Initialize, after Release, for a value that is no kind, during a drain or when creation fails.
// Each caller has to test for it.
ZKUIEffect* ZKIngameEffectManager::GetEffectAny(ZKIngameEffectKind kind)
{
    // While every effect is being taken off screen, nothing new comes on.
    if (!m_hasTable || !ZKIsEffectKind(kind) || m_pool.IsDraining())
        return nullptr;
    ZKUIEffect* effect = m_pool.Take(kind);
    if (!effect)
    {
        effect = CreateEffect(kind);
        if (!effect)
            return nullptr;
        // Only a newly created effect gets its clip here, from the manager's own table if one is
        // set and from the shared defaults otherwise. Changing the table does not make this method
        // pass the new clip to effects that are already pooled.
        effect->Initialize(kind, (m_clips ? *m_clips : ZKEffectClipTable::Defaults()).Get(kind), &m_pool);
    }
    // Parent and sorting order are set on each use, not just at creation, because a pooled effect
    // may date from other parents or another order. It is activated last, when both are in place.
    effect->SetParent(GetDepthParent(effect->m_DepthType));
    effect->UpdateSortingOrder(SortingOrder);
    effect->SetActive(true);
    return effect;
}

// Returns null without a table, without a path, when the template check refuses the path, or when
// the kind has no component.
ZKUIEffect* ZKIngameEffectManager::CreateEffect(ZKIngameEffectKind kind)
{
    if (!m_hasTable)
        return nullptr;
    const std::string_view path = ZKGetEffectTemplatePath(kind);
    if (path.empty() || (m_templateAvailable && !m_templateAvailable(path)))
        return nullptr;
    auto component = ZKCreateEffectComponent(kind);
    // Ownership moves into the pool here. What the plays get is a plain pointer that they must not
    // delete.
    return component ? m_pool.Adopt(std::move(component)) : nullptr;
}

const ZKEffectParent* ZKIngameEffectManager::GetDepthParent(ZKEffectDepthType depth) const
{
    switch (depth)
    {
    case ZKEffectDepthType::Low:
        return m_parents.Low;
    case ZKEffectDepthType::Medium:
        return m_parents.Medium;
    case ZKEffectDepthType::High:
        return m_parents.High;
    case ZKEffectDepthType::Floor:
        return m_parents.Floor;
    }
    // Reached only by a number outside the enumeration. A null can also come from the cases above,
    // when Initialize was given no parent for that depth.
    return nullptr;
}

// None is a valid argument meaning silence. PlayBolt and PlayNotice rely on it to serve plays with
// and without a sound.
void ZKIngameEffectManager::PlaySound(ZKIngameSoundKind kind)
{
    if (m_sound && kind != ZKIngameSoundKind::None)
        m_sound->PlaySound(kind);
}

// Wraps a routine so that its id leaves m_routines when it ends. The id exists only after the host
// has started the wrapper, so it arrives through a shared slot that StartRoutine fills afterwards.
// A routine that ends at once still sees the empty id, which is never in the list, and the erase
// finds nothing.
engine::Routine ZKIngameEffectManager::ForgetOnEnd(engine::Routine routine,
                                                   std::shared_ptr<engine::RoutineId> id)
{
    co_await routine;
    // Ended: its id is no longer the manager's to stop (a stopped routine
    // never gets here; stopping forgets it already).
    std::erase(m_routines, *id);
}

// Without a host the routine is dropped and the id is empty. A non-empty id may belong to a
// routine that has already ended.
engine::RoutineId ZKIngameEffectManager::StartRoutine(engine::Routine routine)
{
    engine::Component* host = m_routineHost.Get();
    if (!host)
        return {};
    auto slot = std::make_shared<engine::RoutineId>();
    const engine::RoutineId id = host->StartRoutine(ForgetOnEnd(std::move(routine), slot));
    // One that ended at once has nothing left to stop.
    if (id && host->GetWorld().GetRoutines().IsRunning(id))
    {
        *slot = id;
        m_routines.push_back(id);
    }
    return id;
}

void ZKIngameEffectManager::StopAllRoutines()
{
    // Only the manager's own: the host's set-up routines and its pending
    // callbacks are not the effects' to end.
    std::vector<engine::RoutineId> routines;
    // Taking the list away first means the loop below runs over its own copy, even if stopping a
    // routine leads to code that changes m_routines. It also empties the list when the host is
    // gone.
    routines.swap(m_routines);
    if (engine::Component* host = m_routineHost.Get())
        for (const engine::RoutineId id : routines)
            host->StopRoutine(id);
}

// Wraps a step for effects to call later. The callable can be kept longer than the manager lives
// and then does nothing.
std::function<void()> ZKIngameEffectManager::FollowUp(std::function<void(ZKIngameEffectManager&)> step) const
{
    return [self = std::weak_ptr<ZKIngameEffectManager*>(m_self), step = std::move(step)]
    {
        // Two tests are needed: the lock fails once the cell itself is gone, and the cell holds
        // null while the destructor is still running. The lock keeps only the cell alive, not the
        // manager.
        if (auto alive = self.lock(); alive && *alive)
            step(**alive);
    };
}

ZKEffectCamera ZKIngameEffectManager::GetPerspectiveCamera(float targetX)
{
    // Both edges belong to the centre: 0.1 gives Centre, 0.2 gives Right and -0.2 gives Left.
    if (targetX >= -0.1f && targetX <= 0.1f)
        return ZKEffectCamera::Centre;
    return targetX < 0.0f ? ZKEffectCamera::Left : ZKEffectCamera::Right;
}

// Without game properties effects are on. The switch concerns pictures; whether a sound is also
// held back depends on whether the play calls PlaySound before or after testing it.
bool ZKIngameEffectManager::EffectsOff() const
{
    return m_gameProperties && m_gameProperties->m_DebugDisableEffect;
}

// ---- block and special-block effects

bool ZKIngameEffectManager::PlayBlockDestroyed(ZKBlockColor color, engine::Vector3 position, float scale)
{
    if (EffectsOff())
        return true;
    auto* effect = Placed<ZKUIEffect_BlockDestroyed>(ZKIngameEffectKind::BlockDestroyed, position);
    if (!effect)
        return true;
    // The effect may have been used for another block before, so colour and scale are both set on
    // each play.
    effect->SetColor(ColorTint(color));
    effect->SetScale({scale, scale, scale});
    // With destroy effects off nothing shows, yet it still ends on its clip.
    if (m_gameProperties && m_gameProperties->m_DebugDisableDestroyEffect)
        effect->SetAlpha(0.0f);
    return true;
}

bool ZKIngameEffectManager::PlayJewelDestroy(ZKBlockColor color, engine::Vector3 position)
{
    if (EffectsOff())
        return true;
    if (auto* effect = Placed<ZKUIEffect_JewelDestroy>(ZKIngameEffectKind::JewelDestroy, position))
        effect->SetColor(ColorTint(color));
    return true;
}

bool ZKIngameEffectManager::PlayGimmickLight3x3PlateDestroy(engine::Vector3 position, int32_t /*plateColor*/)
{
    // Sounds before the switch is tested, so the hit is heard even with effects off.
    PlaySound(ZKIngameSoundKind::Gimmick_Light3x3Hit);
    if (!EffectsOff())
        Placed<ZKUIEffect_Light3x3PlateDestroy>(ZKIngameEffectKind::GimmickLight3x3PlateDestroy, position);
    return true;
}

// The bare picture, with neither sound nor switch. PlayBlockStripe and PlayBlockDiagonal deal with
// both, which lets the diagonal show two stripes under one sound.
bool ZKIngameEffectManager::PlayStripe(ZKBlockColor color, engine::Vector3 position, float angle)
{
    if (auto* effect = Placed<ZKUIEffect_BlockStripe>(ZKIngameEffectKind::BlockStripe, position))
    {
        effect->SetAngle(angle);
        effect->SetColor(ColorTint(color));
    }
    return true;
}

bool ZKIngameEffectManager::PlayBlockStripe(ZKBlockColor color, engine::Vector3 position, bool turned)
{
    PlaySound(ZKIngameSoundKind::Block_Stripe);
    // With effects off the left side is already true and PlayStripe is not called.
    return EffectsOff() || PlayStripe(color, position, turned ? 90.0f : 0.0f);
}

bool ZKIngameEffectManager::PlayBlockDiagonal(ZKBlockColor color, engine::Vector3 position)
{
    PlaySound(ZKIngameSoundKind::Block_Diagonal);
    if (EffectsOff())
        return true;
    // Two separate effects cross at the same point. If the first cannot be had, the second is
    // still tried.
    PlayStripe(color, position, 45.0f);
    return PlayStripe(color, position, -45.0f);
}

bool ZKIngameEffectManager::PlayBlockStripeBombNew(engine::Vector3 position, std::string_view firstSprite,
                                                   std::string_view secondSprite)
{
    if (EffectsOff())
        return true;
    if (auto* effect =
            Placed<ZKUIEffect_BlockStripeBombNew>(ZKIngameEffectKind::BlockStripeBombNew, position))
    {
        // The second sprite counts only when the first is empty. The sound hangs on the cue, so
        // without an effect there is none.
        effect->SetSprite(!firstSprite.empty() ? firstSprite : secondSprite);
        // The bomb sounds when its beams fire.
        effect->SetCue(FollowUp([](ZKIngameEffectManager& manager)
                                { manager.PlaySound(ZKIngameSoundKind::Block_StripeBomb); }));
    }
    return true;
}

bool ZKIngameEffectManager::PlayBlockFish(engine::Vector3 start, engine::Vector3 target, ZKBlockColor color,
                                          float moveTime)
{
    // Passes the whole play on, with the manager itself as the first argument; the debug switch is
    // not tested here.
    ZKEffectBoardPlays::PlayFishMoveTarget(*this, start, target, moveTime, color);
    return true;
}

bool ZKIngameEffectManager::PlayFishUpgradeBooster(engine::Vector3 position)
{
    PlaySound(ZKIngameSoundKind::Block_FishTargetMoveStart);
    if (!EffectsOff())
        Placed<ZKUIEffect_BlockFishUpgradeBooster>(ZKIngameEffectKind::BlockFishUpgradeBooster, position);
    return true;
}

// Shared by the normal, extended and both diamond booms. The kind list gives all four
// ZKUIEffect_BlockBoom, the type asked for below, so a further kind passed here needs that
// component too.
bool ZKIngameEffectManager::PlayBoom(ZKIngameEffectKind kind, ZKBlockColor color, engine::Vector3 position)
{
    PlaySound(ZKIngameSoundKind::Block_BombExplosion);
    if (EffectsOff())
        return true;
    if (auto* effect = Placed<ZKUIEffect_BlockBoom>(kind, position))
        effect->SetColor(ColorTint(color));
    return true;
}

bool ZKIngameEffectManager::PlayBlockBoom(ZKBlockColor color, engine::Vector3 position, bool extended)
{
    return PlayBoom(extended ? ZKIngameEffectKind::BlockBoomExtend : ZKIngameEffectKind::BlockBoom, color,
                    position);
}

bool ZKIngameEffectManager::PlayBlockBoomBigCandy(engine::Vector3 position)
{
    PlaySound(ZKIngameSoundKind::Block_BombExplosion);
    if (!EffectsOff())
        Placed<ZKUIEffect_BlockBoomBigCandy>(ZKIngameEffectKind::BlockBoomBigCandy, position);
    return true;
}

bool ZKIngameEffectManager::PlayDiamondBombBoomPlain(ZKBlockColor color, engine::Vector3 position)
{
    return PlayBoom(ZKIngameEffectKind::GimmickDiamondBombBoom, color, position);
}

bool ZKIngameEffectManager::PlayDiamondBombBoom(ZKBlockColor color, engine::Vector3 position)
{
    return PlayBoom(ZKIngameEffectKind::GimmickDiamondBombBoom13, color, position);
}

bool ZKIngameEffectManager::PlayWingBombBoom(engine::Vector3 position)
{
    if (!EffectsOff())
        Placed<ZKUIEffect_CommonEffectWithDuration>(ZKIngameEffectKind::GimmickWingBombBoom, position);
    return true;
}

bool ZKIngameEffectManager::PlayBlackBlockBoom(std::string_view sprite, engine::Vector3 position)
{
    if (EffectsOff())
        return true;
    if (auto* effect = Placed<ZKUIEffect_BlackBlockBoom>(ZKIngameEffectKind::GimmickBlackBlockBoom, position))
        effect->SetSprite(sprite);
    return true;
}

// Shared by the candy, tambourine and both cannon bolts, which the kind list gives the same
// component. A negative duration leaves the bolt its own time, while 0 is passed on.
bool ZKIngameEffectManager::PlayBolt(ZKIngameEffectKind kind, engine::Vector3 from, engine::Vector3 to,
                                     ZKIngameSoundKind sound, float duration)
{
    if (EffectsOff())
        return true;
    // Comes after the switch, unlike in PlayBoom: with effects off a bolt is silent as well.
    PlaySound(sound);
    // The bolt lies between its ends, its angle from up, its length in world units.
    if (auto* bolt = Placed<ZKUIEffect_BlockCandyLightning>(kind, from + (to - from) * 0.5f))
    {
        const engine::Vector3 d = to - from;
        // Measured from straight up with left positive, and turned from radians into degrees. From
        // (0, 0) to (3, 4) the bolt sits at (1.5, 2), its angle is atan2(-3, 4), about -36.9, and
        // its length is 5. A bolt pointing right gets -90.
        bolt->SetAngle(std::atan2(-d.x, d.y) * 57.29578f);
        // Depth is ignored, as in the angle. If both ends coincide the length is 0 and the bolt is
        // scaled to nothing.
        const float length = d.xy().Length();
        bolt->SetScale({1.0f, length, 1.0f});
        // Stretched along its length, whatever its kind's own picture.
        bolt->SetSprite("fx_bolt");
        if (duration >= 0.0f)
            bolt->SetDurationTime(duration);
    }
    return true;
}

bool ZKIngameEffectManager::PlayBlockCandyLightning(engine::Vector3 from, engine::Vector3 to)
{
    return PlayBolt(ZKIngameEffectKind::BlockCandyLightning, from, to,
                    ZKIngameSoundKind::Block_CandyLightning);
}

bool ZKIngameEffectManager::PlayTambourineLightning(engine::Vector3 from, engine::Vector3 to)
{
    return PlayBolt(ZKIngameEffectKind::GimmickTambourine, from, to, ZKIngameSoundKind::Block_CandyLightning);
}

bool ZKIngameEffectManager::PlayCannonThunder(engine::Vector3 from, engine::Vector3 to, float duration)
{
    // Silent by way of None, with the time chosen by the caller; the candy and tambourine bolts do
    // the opposite and leave the duration out.
    return PlayBolt(ZKIngameEffectKind::GimmickCannonThunder, from, to, ZKIngameSoundKind::None, duration);
}

bool ZKIngameEffectManager::PlaySPCannonThunder(engine::Vector3 from, engine::Vector3 to, float duration)
{
    return PlayBolt(ZKIngameEffectKind::GimmickSPCannonThunder, from, to, ZKIngameSoundKind::None, duration);
}

// Asks for the effect as ZKUIEffectTimed, because the duration is all it sets. The tambourine and
// both cannon spheres come through here, and sound is left to other plays.
bool ZKIngameEffectManager::PlayTimedSphere(ZKIngameEffectKind kind, engine::Vector3 position, float duration)
{
    if (EffectsOff())
        return true;
    if (auto* effect = Placed<ZKUIEffectTimed>(kind, position))
        effect->SetDurationTime(duration);
    return true;
}

bool ZKIngameEffectManager::PlayCandyLightningHit(engine::Vector3 position, float duration)
{
    if (EffectsOff())
        return true;
    if (auto* hit =
            Placed<ZKUIEffect_BlockCandyLightningHit>(ZKIngameEffectKind::BlockCandyLightningHit, position))
        hit->SetHoldTime(duration);
    return true;
}

bool ZKIngameEffectManager::PlayTambourineHit(engine::Vector3 position, float duration)
{
    if (EffectsOff())
        return true;
    if (auto* hit =
            Placed<ZKUIEffect_BlockCandyLightningHit>(ZKIngameEffectKind::GimmickTambourineHit, position))
        hit->SetHoldTime(duration);
    return true;
}

// Gives back the sphere so that PlayRainbowBombLightningSphere can change its sprite afterwards.
// Null means that effects are off or none could be had.
ZKUIEffect_BlockCandyLightningSphere*
ZKIngameEffectManager::PlayLightningSphere(ZKIngameEffectKind kind, engine::Vector3 position, float duration)
{
    if (EffectsOff())
        return nullptr;
    auto* sphere = Placed<ZKUIEffect_BlockCandyLightningSphere>(kind, position);
    // The loop gets two times: the caller's duration and an end delay from the tuning, 0.7 when no
    // properties are set.
    if (sphere)
        sphere->StartLoop(duration,
                          m_gameProperties ? m_gameProperties->m_CandyDirectEndDelayTimeForEffect : 0.7f);
    return sphere;
}

bool ZKIngameEffectManager::PlayCandyLightningSphere(engine::Vector3 position, float duration)
{
    PlayLightningSphere(ZKIngameEffectKind::BlockCandyLightningSphere, position, duration);
    return true;
}

bool ZKIngameEffectManager::PlayRainbowBombLightningSphere(engine::Vector3 position, std::string_view sprite,
                                                           float duration)
{
    if (auto* sphere =
            PlayLightningSphere(ZKIngameEffectKind::GimmickRainbowBombLightningSphere, position, duration))
        sphere->SetSprite(sprite);
    return true;
}

bool ZKIngameEffectManager::PlayBlockMatchEffect(engine::Vector3 position)
{
    if (!EffectsOff())
        Placed<ZKUIEffect_BlockMatchEffect>(ZKIngameEffectKind::BlockMatchEffect, position);
    return true;
}

bool ZKIngameEffectManager::PlayBlockSwapMove(engine::Vector3 from, engine::Vector3 to, float moveTime)
{
    if (EffectsOff())
        return true;
    // Uses GetEffect instead of Placed because the trail has no single position; Set gives it both
    // ends.
    if (auto* trail = GetEffect<ZKUIEffect_BlockSwapMove>(ZKIngameEffectKind::BlockSwapMove))
        trail->Set(from, to, moveTime);
    return true;
}

bool ZKIngameEffectManager::PlayBlockMakeSpecialBlock(engine::Vector3 position)
{
    if (!EffectsOff())
        Placed<ZKUIEffect_BlockMakeSpecialBlock>(ZKIngameEffectKind::BlockMakeSpecialBlock, position);
    return true;
}

bool ZKIngameEffectManager::PlayMakeSpecialBlockCell(engine::Vector3 position)
{
    if (!EffectsOff())
        Placed<ZKUIEffect_SimpleDestroy>(ZKIngameEffectKind::BlockMakeSpecialBlockCell, position);
    return true;
}

bool ZKIngameEffectManager::PlayBlockMergeComplete(engine::Vector3 position)
{
    PlaySound(ZKIngameSoundKind::Common_MergeSuccess);
    if (!EffectsOff())
        Placed<ZKUIEffect_BlockMergeComplete>(ZKIngameEffectKind::BlockMergeComplete, position);
    return true;
}

// Does not ask EffectsOff, so this message also appears while effects are switched off.
bool ZKIngameEffectManager::PlayOneMoreTime(engine::Vector3 position, float offsetX)
{
    PlaySound(ZKIngameSoundKind::Common_OneMoreTime);
    if (auto* effect = Placed<ZKUIEffect_OneMoreTime>(ZKIngameEffectKind::OneMoreTime, position))
    {
        // The shift is applied before Play starts the message.
        effect->AdjustLocalPos(offsetX);
        effect->Play();
    }
    return true;
}

// Returns the banner's duration for the caller to wait on, or 0 without a banner, so that a stage
// start goes straight on. The sound is heard either way, and EffectsOff is not asked.
float ZKIngameEffectManager::PlayStageStartDirect(ZKStageDirectDifficulty difficulty, bool special,
                                                  std::vector<engine::Vector3> targets, bool keepLocked,
                                                  std::vector<ZKEffectIconPicture> pictures)
{
    PlaySound(ZKIngameSoundKind::Common_StageStart);
    auto* banner = Placed<ZKUIEffect_StageStartDirect>(ZKIngameEffectKind::StageStartDirectMatch, {});
    if (!banner)
        return 0.0f;
    // The bow uses the same tuning value as the mission flights, so changing m_AnimalCurveFactor
    // bends both.
    banner->SetBow(m_blockProperties ? m_blockProperties->m_AnimalCurveFactor : 1.0f);
    banner->StartDirect(difficulty, special, std::move(targets), keepLocked);
    banner->SetIconPictures(std::move(pictures));
    return banner->GetDuration();
}

float ZKIngameEffectManager::PlayPvpStartDirect(std::string myName, std::string enemyName,
                                                engine::Vector3 myTarget, engine::Vector3 enemyTarget,
                                                bool keepLocked, std::vector<ZKEffectIconPicture> pictures)
{
    PlaySound(ZKIngameSoundKind::Common_StageStart);
    auto* banner = Placed<ZKUIEffect_PvpStartDirect>(ZKIngameEffectKind::PvpStartDirect, {});
    if (!banner)
        return 0.0f;
    // The versus banner has its own factor in the game properties, separate from the one the stage
    // banner reads.
    banner->SetBow(m_gameProperties ? m_gameProperties->m_PvpStageStartCurveFactor : 0.18f);
    banner->StartDirect(std::move(myName), std::move(enemyName), myTarget, enemyTarget, keepLocked);
    banner->SetIconPictures(std::move(pictures));
    return banner->GetDuration();
}

// Common path of the message banners and warnings: sound, place, start, return the duration. It
// ignores the debug switch, since these messages tell the player something. T must be the
// component the kind list names for the kind. Types derived from ZKUIEffectWarning also get their
// position recalculated before Play; for other types that call is not compiled, so they need no
// such method.
template <class T>
float ZKIngameEffectManager::PlayNotice(ZKIngameEffectKind kind, engine::Vector3 position, ZKIngameSoundKind sound)
{
    PlaySound(sound);
    auto* notice = Placed<T>(kind, position);
    if (!notice)
        return 0.0f;
    // On the 720-unit reference screen.
    if constexpr (std::is_base_of_v<ZKUIEffectWarning, T>)
        notice->RecalcPosition(720.0f);
    notice->Play();
    return notice->GetDuration();
}

float ZKIngameEffectManager::PlayGameWinAnim()
{
    return PlayNotice<ZKUIEffect_GameWinAnim>(ZKIngameEffectKind::GameWinAnim, {},
                                              ZKIngameSoundKind::Common_WinMessage);
}

float ZKIngameEffectManager::PlayMergeMatchGameEnd()
{
    return PlayNotice<ZKUIEffect_MergeMatchGameEnd>(ZKIngameEffectKind::MergeMatchGameEnd, {},
                                                    ZKIngameSoundKind::Common_WinMessage);
}

float ZKIngameEffectManager::PlayNotMatchForceGameEnd()
{
    return PlayNotice<ZKUIEffect_NotMatchForceGameEnd>(ZKIngameEffectKind::NotMatchForceGameEnd, {},
                                                       ZKIngameSoundKind::None);
}

float ZKIngameEffectManager::PlayShuffle(engine::Vector3 position)
{
    return PlayNotice<ZKUIEffect_Shuffle>(ZKIngameEffectKind::Shuffle, position, ZKIngameSoundKind::Common_Shuffle);
}

float ZKIngameEffectManager::PlayImpossibleSwapWarning(engine::Vector3 position, bool wall)
{
    // Wall and block warnings differ only in kind; component and sound are the same.
    return PlayNotice<ZKUIEffect_ImpossibleSwapBlockWarning>(
        wall ? ZKIngameEffectKind::ImpossibleSwapBlockWarningWall : ZKIngameEffectKind::ImpossibleSwapBlockWarning,
        position, ZKIngameSoundKind::Common_WrongSwap);
}

float ZKIngameEffectManager::PlayImpossibleSelectWarning(engine::Vector3 position)
{
    return PlayNotice<ZKUIEffect_ImpossibleSelectBlockWarning>(ZKIngameEffectKind::ImpossibleSelectBlockWarning,
                                                               position, ZKIngameSoundKind::Common_WrongSelectBlock);
}

float ZKIngameEffectManager::PlayPvpResultAnim(ZKPvpResultKind result)
{
    // Winning because the other side gave up counts as a win. Every other result takes the losing
    // sound, while the banner is given the exact result.
    const bool won = result == ZKPvpResultKind::Win || result == ZKPvpResultKind::WinWithGiveup;
    PlaySound(won ? ZKIngameSoundKind::Pvp_WinMessage : ZKIngameSoundKind::Pvp_LoseMessage);
    // Does not go through PlayNotice, because this Play needs the result as an argument.
    auto* banner = Placed<ZKUIEffect_PvpResultAnim>(ZKIngameEffectKind::PvpResultAnim, {});
    if (!banner)
        return 0.0f;
    banner->Play(result);
    return banner->GetDuration();
}

bool ZKIngameEffectManager::PlaySmoke(engine::Vector3 position)
{
    if (!EffectsOff())
        Placed<ZKUIEffect_Smoke>(ZKIngameEffectKind::Smoke, position);
    return true;
}

bool ZKIngameEffectManager::PlayFinishTimeMoveToTarget(engine::Vector3 start, engine::Vector3 target,
                                                       ZKBlockColor /*color*/)
{
    // Either switch is enough to leave the streak out: the general one or the one for the finish
    // alone.
    if (EffectsOff() || (m_gameProperties && m_gameProperties->m_DebugDisableFinishTimeDirect))
        return true;
    if (auto* flight =
            GetEffect<ZKUIEffect_FinishTimeMoveToTarget>(ZKIngameEffectKind::FinishTimeMoveToTarget))
    {
        // The streak's head first swings back behind the turn label, then
        // bows to a side drawn once per streak (0.15 world units); its clip
        // is the short wait at the block before it ends. Every streak is
        // white, whatever the colour of the block it lands on.
        const float bow = 0.15f * GetUnitsPerWorld();
        flight->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        // Without properties the move time passed is -1, the same value MissionMoveTime gives when
        // it has no tuning.
        flight->Set(start, target,
                    m_gameProperties ? m_gameProperties->m_FinishDirectChangeRandomSpecialBlockMoveTime : -1.0f);
        flight->SetControlPoints(-0.5f, 1.0f / 3.0f);
        // The two sides are equally likely: a draw of 0.2 gives -bow and one of 0.7 gives bow.
        // With 100 view units to a world unit the bow is 15.
        flight->SetCurveOffset(m_random.NextFloat(1.0f) < 0.5f ? -bow : bow);
        flight->StartDirect(0.0f);
    }
    return true;
}

// Returns when the gold arrives, so the caller can raise a counter at that moment. With no flight
// it is 0 and the counter need not wait.
float ZKIngameEffectManager::PlayIngameMakeGold(engine::Vector3 start, engine::Vector3 target)
{
    if (EffectsOff())
        return 0.0f;
    auto* flight = GetEffect<ZKUIEffect_IngameMakeGold>(ZKIngameEffectKind::IngameMakeGold);
    if (!flight)
        return 0.0f;
    flight->Set(start, target);
    flight->StartDirect(0.0f);
    return flight->GetArrivalTime();
}

bool ZKIngameEffectManager::PlayComboPlus(engine::Vector3 position, int32_t combo)
{
    if (EffectsOff() || (m_gameProperties && m_gameProperties->m_DebugDisableCommon2DEffect))
        return true;
    // The big picture starts at 10: a combo of 9 still shows fx_combo.
    if (auto* effect = Placed<ZKUIEffect_ComboPlus>(ZKIngameEffectKind::ComboPlus, position))
        effect->SetSprite(combo >= 10 ? "fx_combo_big" : "fx_combo");
    return true;
}

// ---- mission flights

bool ZKIngameEffectManager::PlayMissionStart(ZKIngameEffectKind kind, engine::Vector3 position,
                                             engine::Vector3 offset, float scale)
{
    auto* effect = Placed<ZKUIEffect_MissionMoveStart>(kind, position);
    if (!effect)
        return true;
    // The squared length is compared with the squared threshold, which saves a root. An offset of
    // 0.001 gives 0.000001 and is applied; one of 0.000001 falls below the threshold and
    // SetOffsetLocalPos is not called.
    const float squared = offset.x * offset.x + offset.y * offset.y + offset.z * offset.z;
    if (squared >= OffsetThreshold)
        effect->SetOffsetLocalPos(offset);
    effect->SetScale({scale, scale, scale});
    return true;
}

bool ZKIngameEffectManager::PlayMissionMoveStart(engine::Vector3 position, engine::Vector3 offset,
                                                 float scale)
{
    return PlayMissionStart(ZKIngameEffectKind::MissionMoveStart, position, offset, scale);
}

bool ZKIngameEffectManager::PlayMissionMoveStart2(engine::Vector3 position, engine::Vector3 offset,
                                                  float scale)
{
    return PlayMissionStart(ZKIngameEffectKind::MissionMoveStart2, position, offset, scale);
}

bool ZKIngameEffectManager::PlayMissionMoveEnd(engine::Vector3 position)
{
    // No switch is tested here. When a flight leads to this play, StartMissionFlight tested it at
    // launch, so a flight under way still gets its ending if effects are turned off meanwhile.
    Placed<ZKUIEffect_SimpleDestroy>(ZKIngameEffectKind::MissionMoveEnd, position);
    return true;
}

bool ZKIngameEffectManager::PlayCurtainMoveEnd(engine::Vector3 position)
{
    // The curtain's landing has a sound of its own, while PlayMissionMoveEnd is silent.
    PlaySound(ZKIngameSoundKind::Gimmick_CurtainHit);
    Placed<ZKUIEffect_SimpleDestroy>(ZKIngameEffectKind::CurtainMoveEnd, position);
    return true;
}

bool ZKIngameEffectManager::PlayCurtainDestroy(engine::Vector3 position)
{
    Placed<ZKUIEffect_SimpleDestroy>(ZKIngameEffectKind::CurtainDestroy, position);
    return true;
}

namespace
{
// A mission icon's side in the view's units: where the flying pieces end.
constexpr float MissionPieceSide = 78.0f;
} // namespace

float ZKIngameEffectManager::MissionShowDelay() const
{
    return m_blockProperties ? m_blockProperties->m_AnimalShowDelayTime : 0.0f;
}

// Longer ways can take longer, as the tuning decides. Positions are in view units, so a run of
// (300, 400) is 500 long and, at 100 units to a world unit, is looked up as 5. Depth does not
// count. Without block properties the answer is -1, which is no real time.
float ZKIngameEffectManager::MissionMoveTime(engine::Vector3 start, engine::Vector3 target) const
{
    if (!m_blockProperties)
        return -1.0f;
    // A standard distance of 0 would make the time infinite: the minimum then.
    if (!(m_blockProperties->m_AnimalMoveStandardDistance > 0.0f))
        return m_blockProperties->m_AnimalMoveMinSec;
    // The tuning's distances are in world units.
    return m_blockProperties->GetAnimalMoveTime((target - start).xy().Length() / GetUnitsPerWorld());
}

// Sets up and launches a flight to a mission counter; the public mission plays build on it. Null
// means no flight and also no landing effect. A target with x and y both exactly 0 counts as
// missing, whatever its z.
template <class T>
T* ZKIngameEffectManager::StartMissionFlight(ZKIngameEffectKind kind, engine::Vector3 start,
                                             engine::Vector3 target, ZKMissionMoveEnd end, ZKBlockColor color,
                                             float laterStart)
{
    // A counter that is not on screen has its icon at the origin.
    if (EffectsOff() || (target.x == 0.0f && target.y == 0.0f))
        return nullptr;
    T* flight = GetEffect<T>(kind);
    if (!flight)
        return nullptr;
    flight->SetColor(ColorTint(color));
    flight->Set(start, target, MissionMoveTime(start, target));
    // The side turns with the run's x, so the path bows upward on screen
    // whichever way it runs; the factor is in world units.
    const float side = target.x - start.x < 0.0f ? -1.0f : 1.0f;
    // A run from x 400 to x 100 goes left and gets side -1; with a factor of 1 and 100 units to a
    // world unit the offset is -100. A run straight up has no x change and gets +1.
    flight->SetCurveOffset(side * (m_blockProperties ? m_blockProperties->m_AnimalCurveFactor : 1.0f) *
                           GetUnitsPerWorld());
    // Target and ending are captured by value, because the landing comes long after this call has
    // returned. FollowUp covers a manager that is gone by then.
    flight->SetArriveCallback(FollowUp(
        [target, end](ZKIngameEffectManager& manager)
        {
            if (end == ZKMissionMoveEnd::CurtainEnd)
                manager.PlayCurtainMoveEnd(target);
            else
                manager.PlayMissionMoveEnd(target);
        }));
    // Launched last, once path, curve and landing are set. The wait is the tuning's show delay
    // plus the caller's: 0.2 and 0.3 give 0.5, while a negative laterStart counts as 0 and cannot
    // shorten the delay.
    flight->StartDirect(MissionShowDelay() + std::max(laterStart, 0.0f));
    return flight;
}

// For flights that need nothing more after launch. Returns the arrival time, or 0 when no flight
// was started, so a caller that waits for it goes on at once.
template <class T>
float ZKIngameEffectManager::PlayMissionFlight(ZKIngameEffectKind kind, engine::Vector3 start,
                                               engine::Vector3 target, ZKMissionMoveEnd end,
                                               ZKBlockColor color)
{
    T* flight = StartMissionFlight<T>(kind, start, target, end, color);
    return flight ? flight->GetArrivalTime() : 0.0f;
}

float ZKIngameEffectManager::PlayGeneralMoveToMission(ZKBlockColor color, engine::Vector3 start,
                                                      engine::Vector3 target, ZKMissionMoveEnd end,
                                                      const ZKEffectIconPicture& picture, float laterStart)
{
    auto* flight = StartMissionFlight<ZKUIEffect_GeneralMoveMission>(ZKIngameEffectKind::GeneralMoveToMission,
                                                                      start, target, end, color, laterStart);
    if (!flight)
        return 0.0f;
    // The picture has its own colours and size, and turns into a mission
    // icon's on the way.
    if (!picture.Sprite.empty())
    {
        flight->SetPicture(picture.Atlas, picture.Sprite);
        // Replaces the block tint that StartMissionFlight has set, which would otherwise colour
        // the picture. With an empty sprite name the flight keeps that tint.
        flight->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
        flight->SetTargetSize({MissionPieceSide, MissionPieceSide});
    }
    return flight->GetArrivalTime();
}

// Two things follow this flight: the landing effect from the arrive callback at the target, and
// the ice from the end callback at the flight's own position.
float ZKIngameEffectManager::PlayAnimalMoveToMission(engine::Vector3 start, engine::Vector3 target,
                                                     ZKAnimalSize size)
{
    auto* flight = StartMissionFlight<ZKUIEffect_AnimalMoveMission>(
        ZKIngameEffectKind::AnimalMoveToMission, start, target, ZKMissionMoveEnd::MissionEnd,
        ZKBlockColor::None);
    if (!flight)
        return 0.0f;
    // The end callback runs while the flight is still on screen, where it ended.
    flight->SetEndCallback(FollowUp([flight, size](ZKIngameEffectManager& manager)
                                    { manager.PlayAnimalIceDestroy(size, flight->GetWorldPosition()); }));
    // This is the time of arrival; the ice hangs on the end callback and is not counted in it.
    return flight->GetArrivalTime();
}

bool ZKIngameEffectManager::PlayAnimalIceDestroy(ZKAnimalSize size, engine::Vector3 position)
{
    if (EffectsOff())
        return true;
    if (auto* ice = Placed<ZKUIEffect_AnimalIceDestroy>(ZKIngameEffectKind::AnimalIceDestroy, position))
    {
        // The long animals' ice is twice the size.
        const float scale =
            size == ZKAnimalSize::Animal_2x4 || size == ZKAnimalSize::Animal_4x2 ? 2.0f : 1.0f;
        ice->SetScale({scale, scale, scale});
    }
    return true;
}

float ZKIngameEffectManager::PlayFrogMoveToMission(engine::Vector3 start, engine::Vector3 target)
{
    return PlayMissionFlight<ZKUIEffect_FrogMoveMission>(ZKIngameEffectKind::FrogMoveToMission, start, target,
                                                         ZKMissionMoveEnd::MissionEnd);
}

float ZKIngameEffectManager::PlayCarMoveToMission(engine::Vector3 start, engine::Vector3 target)
{
    return PlayMissionFlight<ZKUIEffect_CarMoveMission>(ZKIngameEffectKind::CarMoveToMission, start, target,
                                                        ZKMissionMoveEnd::MissionEnd);
}

float ZKIngameEffectManager::PlayIceMoveToMission(engine::Vector3 start, engine::Vector3 target)
{
    return PlayMissionFlight<ZKUIEffect_IceMoveMission>(ZKIngameEffectKind::IceMoveToMission, start, target,
                                                        ZKMissionMoveEnd::MissionEnd);
}

float ZKIngameEffectManager::PlayCarpetMoveToMission(engine::Vector3 start, engine::Vector3 target)
{
    // The carpet has its own kind and template but flies with the ice component, as the kind list
    // says.
    return PlayMissionFlight<ZKUIEffect_IceMoveMission>(ZKIngameEffectKind::CarpetMoveToMission, start,
                                                        target, ZKMissionMoveEnd::MissionEnd);
}

float ZKIngameEffectManager::PlayGingerbreadMoveToMission(engine::Vector3 start, engine::Vector3 target)
{
    // Repeats the test from StartMissionFlight, because the sound comes before the flight. Without
    // it the sound would play for a counter that is not on screen.
    if (EffectsOff() || (target.x == 0.0f && target.y == 0.0f))
        return 0.0f;
    PlaySound(ZKIngameSoundKind::Gimmick_Gingerbread);
    return PlayMissionFlight<ZKUIEffect_GingerbreadMoveMission>(ZKIngameEffectKind::GingerbreadMoveToMission,
                                                                start, target, ZKMissionMoveEnd::MissionEnd);
}

float ZKIngameEffectManager::PlaySweaterMoveToMission(engine::Vector3 start, engine::Vector3 target)
{
    return PlayMissionFlight<ZKUIEffect_SweaterMoveMission>(ZKIngameEffectKind::SweaterMoveToMission, start,
                                                            target, ZKMissionMoveEnd::MissionEnd);
}

float ZKIngameEffectManager::PlayClockMoveToTarget(engine::Vector3 start, engine::Vector3 target)
{
    return PlayMissionFlight<ZKUIEffect_ClockMoveTarget>(ZKIngameEffectKind::ClockMoveToTarget, start, target,
                                                         ZKMissionMoveEnd::MissionEnd);
}

// ---- gimmick hits, destructions and changes

#define ZK_EFFECT_PLACED_PLAY_DEF_(play, kind, component, sound, switchApplies)                              \
    bool ZKIngameEffectManager::play(engine::Vector3 position)                                               \
    {                                                                                                        \
        PlaySound(ZKIngameSoundKind::sound);                                                                 \
        if (!(switchApplies && EffectsOff()))                                                                \
            Placed<component>(ZKIngameEffectKind::kind, position);                                           \
        return true;                                                                                         \
    }
// Defines one play for each row of the list. The sound comes first and does not depend on the
// switch; a row with switchApplies false also shows its picture while effects are off. A new hit
// of this plain form needs only a row.
ZK_EFFECT_PLACED_PLAYS(ZK_EFFECT_PLACED_PLAY_DEF_)
#undef ZK_EFFECT_PLACED_PLAY_DEF_

bool ZKIngameEffectManager::PlaySpiderWebDecreaseHP(int32_t value, engine::Vector3 position)
{
    PlaySound(ZKIngameSoundKind::Prop_SpiderDestroy);
    // Only the value 2 picks fx_web_2; all other values show fx_web_1.
    if (auto* effect =
            Placed<ZKUIEffect_SpiderWebDecreaseHP>(ZKIngameEffectKind::SpiderWebDecreaseHP, position))
        effect->SetSprite(value == 2 ? "fx_web_2" : "fx_web_1");
    return true;
}

bool ZKIngameEffectManager::PlayCuckooHit(engine::Vector3 position, bool on)
{
    // The flag changes only the sound; the picture is the same in both cases.
    PlaySound(on ? ZKIngameSoundKind::Gimmick_CuckooHitOn : ZKIngameSoundKind::Gimmick_CuckooDestroy);
    if (!EffectsOff())
        Placed<ZKUIEffect_SimpleDestroy>(ZKIngameEffectKind::GimmickCuckooHit, position);
    return true;
}

bool ZKIngameEffectManager::PlayTambourineSphere(engine::Vector3 position, float duration)
{
    return PlayTimedSphere(ZKIngameEffectKind::GimmickTambourineSphere, position, duration);
}

bool ZKIngameEffectManager::PlayCannonSphere(engine::Vector3 position, float duration)
{
    return PlayTimedSphere(ZKIngameEffectKind::GimmickCannonSphere, position, duration);
}

bool ZKIngameEffectManager::PlaySPCannonSphere(engine::Vector3 position, float duration)
{
    return PlayTimedSphere(ZKIngameEffectKind::GimmickSPCannonSphere, position, duration);
}

// Starts an effect that reports its end, and sees to it that onEnd is not lost when there is no
// effect. It is taken by reference: either it is called here at once or it is moved into the
// effect, so the caller must not use it afterwards. An empty function is allowed.
template <class T>
T* ZKIngameEffectManager::PlayWithCallback(ZKIngameEffectKind kind, engine::Vector3 position,
                                           std::function<void()>& onEnd)
{
    T* effect = EffectsOff() ? nullptr : Placed<T>(kind, position);
    // Nothing shows: the caller must not be left waiting.
    if (!effect)
    {
        if (onEnd)
            onEnd();
        return nullptr;
    }
    // From here on the effect holds the callback and decides when it runs.
    effect->Play(std::move(onEnd));
    return effect;
}

bool ZKIngameEffectManager::PlayMirrorChange(engine::Vector3 position, ZKBlockColor color,
                                             std::function<void()> onEnd)
{
    PlaySound(ZKIngameSoundKind::Gimmick_MirrorChange);
    // With effects off onEnd has already run before this call returns, so code added below must
    // not assume the change is still under way. The tint is set only when there is a mirror to
    // show.
    if (auto* mirror = PlayWithCallback<ZKUIEffect_GimmickMirrorChange>(
            ZKIngameEffectKind::GimmickMirrorChange, position, onEnd))
        mirror->SetColor(ColorTint(color));
    return true;
}

bool ZKIngameEffectManager::PlayCarpetBundleDestroy(engine::Vector3 position, std::function<void()> onEnd)
{
    PlaySound(ZKIngameSoundKind::Gimmick_CarpetBundleDestroy);
    PlayWithCallback<ZKUIEffect_SimpleDestroyWithAnim>(ZKIngameEffectKind::GimmickCarpetBundleDestroy,
                                                       position, onEnd);
    return true;
}

bool ZKIngameEffectManager::PlayMakeCellGrass(const std::vector<std::string>& sprites,
                                              engine::Vector3 position, std::function<void()> onEnd)
{
    // No sound is played here, unlike in the mirror and carpet plays.
    auto* grass =
        PlayWithCallback<ZKUIEffect_MakeCellGrass>(ZKIngameEffectKind::GimmickMakeCellGrass, position, onEnd);
    // Only the first sprite of the list is used. With an empty list the effect keeps the look it
    // already has, and onEnd works the same either way.
    if (grass && !sprites.empty())
        grass->SetSprite(sprites.front());
    return true;
}
