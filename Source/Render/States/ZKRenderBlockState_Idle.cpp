/*
 * Keeps a resting block lively by playing its emotion animation again and again with random pauses
 * between. OnEnter picks the first pause or asks for an emotion at once, and OnUpdate then goes
 * round between waiting and playing, restarting the clock at each change. The pauses come from the
 * play's idle random source where there is one, else from a fallback shared by the blocks without
 * one. Bomb types stay in this state without playing emotions.
 */
#include "ZKRenderBlockState_Idle.h"

#include "ZKRenderBlock.h"
#include "ZKRenderBlockIdleRandom.h"
#include "ZKRenderBlockServices.h"

#include "ZKBlockPropertyData.h"
#include "ZKGamePropertyData.h"

namespace
{
// Only when a play hands in no source of its own; fixed, so runs without one
// repeat, and still apart from the play's generator.
ZKRenderBlockIdleRandom& FallbackRandom()
{
    // Created at the first call and kept for the whole run, so the values a block gets depend on
    // how many were drawn before it.
    static ZKRenderBlockIdleRandom random(0x1D1Eu);
    return random;
}

bool IsBombGimmick(ZKBlockType type)
{
    // A range test: every type between these two in the enum counts as a bomb, so a type inserted
    // there would lose its idle emotions.
    const auto t = static_cast<int32_t>(type);
    return t >= static_cast<int32_t>(ZKBlockType::G_WingBomb) &&
           t <= static_cast<int32_t>(ZKBlockType::G_CandyRainbow);
}
} // namespace

void ZKRenderBlockState_Idle::ChooseNextEmotionDelay()
{
    ZKRenderBlockIdleRandom& random = Services().idleRandom ? *Services().idleRandom : FallbackRandom();
    const ZKRenderBlock& owner = Owner();
    const ZKBlockPropertyData& block = owner.BlockProperties();
    const ZKGamePropertyData& game = owner.GameProperties();
    // Maps a value from 0 to 1 onto the range: 3 to 7 with 0.25 gives 3 + 4 * 0.25 = 4.
    auto between = [&random](float min, float max) { return min + (max - min) * random.Value01(); };
    switch (owner.GetType())
    {
    case ZKBlockType::G_Frog:
        m_nextEmotionDelay =
            between(block.m_FrogEmotionAnimationStartTimeMin, block.m_FrogEmotionAnimationStartTimeMax);
        break;
    case ZKBlockType::G_Harp:
        m_nextEmotionDelay =
            between(block.m_HarpEmotionAnimationStartTimeMin, block.m_HarpEmotionAnimationStartTimeMax);
        break;
    case ZKBlockType::G_Sweater:
        m_nextEmotionDelay =
            between(block.m_SweaterEmotionAnimationStartTimeMin, block.m_SweaterEmotionAnimationStartTimeMax);
        break;
    case ZKBlockType::G_Car:
        m_nextEmotionDelay =
            between(block.m_CarEmotionAnimationStartTimeMin, block.m_CarEmotionAnimationStartTimeMax);
        break;
    case ZKBlockType::G_WingBomb:
    case ZKBlockType::G_StripeBomb_X:
    case ZKBlockType::G_StripeBomb_Y:
    case ZKBlockType::G_DiamondBomb:
    case ZKBlockType::G_CandyRainbow:
    case ZKBlockType::G_Phone:
    case ZKBlockType::G_Balloon:
    case ZKBlockType::G_Cuckoo:
        // No pause. For a type that IsBombGimmick does not cover, one emotion follows the other
        // directly.
        m_nextEmotionDelay = 0.0f;
        break;
    case ZKBlockType::G_Oven:
        // With hit points left, the delay keeps the value it already had.
        if (owner.GetHp() <= 0)
            m_nextEmotionDelay = 0.0f;
        break;
    default:
        m_nextEmotionDelay =
            between(game.m_BlockEmotionAnimationStartTimeMin, game.m_BlockEmotionAnimationStartTimeMax);
        break;
    }
}

void ZKRenderBlockState_Idle::PlayEmotion()
{
    ZKRenderBlock& owner = Owner();
    // A cover or an overlay hides the block: the topmost layer animates.
    const ZKUIBlockObjectType kind =
        owner.GetCover() != ZKBlockCover::None       ? GetCoverObjectType(owner.GetCover())
        : owner.GetOverlay() != ZKBlockOverlay::None ? GetOverlayObjectType(owner.GetOverlay())
                                                     : GetBlockObjectType(owner.GetColor(), owner.GetType());
    if (kind == ZKUIBlockObjectType::None)
    {
        // Without a component nothing plays, and the zero length lets the playing phase end
        // without a wait.
        m_emotionLength = 0.0f;
        return;
    }
    if (owner.CanPlayIdleAnimation())
        owner.PlayBlockObjectAnimation(kind, ZKBlockObjectAnimKind::Emotion, 1.0f, true);
    // The length is taken even when the block may not play now, so the cycle keeps its rhythm and
    // can show the next emotion.
    m_emotionLength = owner.GetBlockObjectAnimationLengthOf(kind, ZKBlockObjectAnimKind::Emotion);
}

bool ZKRenderBlockState_Idle::OnEnter(const ZKRenderBlockStateParam* param)
{
    const auto* record = Accept<ZKRenderBlockStateParam_Idle>(param);
    if (!record)
        return false;
    Owner().StopAnimation();
    Owner().HideHitIdleObjectAll(); // a hit-idle loop ends here
    ChooseNextEmotionDelay();
    // The emotion itself starts in the next OnUpdate, and the record's delay is ignored in this
    // case.
    if (record->playAtOnce)
        m_phase = PlayNext;
    else
    {
        // Zero means no delay was given and keeps the random one; a value such as 1.5 replaces it
        // for the first pause only.
        if (record->delay != 0.0f)
            m_nextEmotionDelay = record->delay;
        m_phase = Waiting;
    }
    return true;
}

void ZKRenderBlockState_Idle::OnUpdate()
{
    if (IsBombGimmick(Owner().GetType()))
        return;
    switch (m_phase)
    {
    case PlayNext:
        PlayEmotion();
        // The draw at the end of the playing phase picks the pause anew. This one still takes a
        // value from the shared source, so dropping it would shift the later draws of other
        // blocks.
        ChooseNextEmotionDelay();
        ResetElapsed();
        m_phase = Playing;
        break;
    case Waiting:
        if (Reached(m_nextEmotionDelay))
        {
            PlayEmotion();
            ChooseNextEmotionDelay();
            ResetElapsed();
            m_phase = Playing;
        }
        break;
    case Playing:
        if (Reached(m_emotionLength))
        {
            // The pause counts from the end of the emotion and not from its start.
            ChooseNextEmotionDelay();
            ResetElapsed();
            Owner().StopAnimation();
            m_phase = Waiting;
        }
        break;
    default:
        break;
    }
}

void ZKRenderBlockState_Idle::OnExit()
{
    Owner().ResetBlockObjectAnim();
}
