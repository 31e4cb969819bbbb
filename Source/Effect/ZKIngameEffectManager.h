#pragma once

#include "ZKBoardEnums.h"
#include "ZKEffectPool.h"
#include "ZKIngameSoundKind.h"
#include "ZKRandom.h"
#include "ZKSkillPropertyData.h"
#include "ZKUIEffectComponents.h"
#include "ZKUIEffectFollow.h"

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ZKBlockPropertyData;
class ZKGamePropertyData;
class ZKIRenderSoundPort;
class ZKIEffectPerspectiveCamera;
class ZKUIEffectPerspectiveMove;

// The perspective board views' cameras, by where a flight's target lies.
enum class ZKEffectCamera : int32_t
{
    Left = 0,
    Centre = 1,
    Right = 2,
};

// Which way a TriPeaks flight bows (Random: drawn by the presentation).
enum class ZKEffectSide : int32_t
{
    Random = 0,
    Left = 1,
    Right = 2,
};

// A TriPeaks card's flight from its place to the pile. The card's own
// fields (number, suit, kind) are the card effect's; the flight uses the rest.
struct ZKTriPeaksCardMove
{
    ZKEffectSide Side = ZKEffectSide::Random;
    int32_t Number = 0;
    int32_t Suit = 0;
    int32_t Kind = 0;
    engine::Vector3 Start;
    engine::Vector3 Target;
    float MoveTime = -1.0f;
};

// Where the mission flights end: the icon's burst, or the curtain's.
enum class ZKMissionMoveEnd : int32_t
{
    MissionEnd = 0,
    CurtainEnd = 1,
};

// The one door to a screen's effects: takes an effect of a kind from the
// pool (or makes it), hangs it under the parent of its depth, and offers one
// play per effect. Plays never change the game: they return true (or false
// when the play reports a skip) or the seconds the presentation takes, and a
// play that shows nothing (effects switched off, or its effect missing)
// calls its callback at once and returns its skip result.
class ZKIngameEffectManager final
{
public:
    struct Parents
    {
        const ZKEffectParent* Low = nullptr;
        const ZKEffectParent* Medium = nullptr;
        const ZKEffectParent* High = nullptr;
        const ZKEffectParent* Floor = nullptr;
    };

    explicit ZKIngameEffectManager(ZKEffectPool& pool = ZKEffectPool::Shared());
    ~ZKIngameEffectManager();
    ZKIngameEffectManager(const ZKIngameEffectManager&) = delete;
    ZKIngameEffectManager& operator=(const ZKIngameEffectManager&) = delete;

    // Any argument may be none; the routine host runs the manager's routines.
    void Initialize(ZKIRenderSoundPort* sound, const Parents& parents, engine::Component* routineHost);
    // Drops the template table and parents and stops the routines this
    // manager started; the host's other routines go on. Effects already
    // handed out are not touched.
    void Release();

    // The tuning the plays read; none reads the defaults (effects on).
    void SetProperties(const ZKGamePropertyData* game, const ZKBlockPropertyData* block);
    // Which templates the build has; none: every kind's.
    void SetTemplateCheck(std::function<bool(std::string_view path)> available);
    void SetClipTable(const ZKEffectClipTable* clips) { m_clips = clips; }

    int32_t SortingOrder = -1;

    template <class T> T* GetEffect(ZKIngameEffectKind kind)
    {
        // A kind asked for with another class than its template's is a
        // programming error; it shows nothing rather than the wrong effect.
        ZKUIEffect* effect = GetEffectAny(kind);
        T* typed = dynamic_cast<T*>(effect);
        if (effect && !typed)
            effect->SetActive(false);
        return typed;
    }
    ZKUIEffect* GetEffectAny(ZKIngameEffectKind kind);
    // A new, unparented effect of the kind, or none.
    ZKUIEffect* CreateEffect(ZKIngameEffectKind kind);
    const ZKEffectParent* GetDepthParent(ZKEffectDepthType depth) const;
    void PlaySound(ZKIngameSoundKind kind);
    engine::RoutineId StartRoutine(engine::Routine routine);
    void StopAllRoutines();
    // The routines it started that have not ended yet.
    size_t GetStartedRoutineCount() const { return m_routines.size(); }
    static ZKEffectCamera GetPerspectiveCamera(float targetX);
    // The perspective board views' cameras, by ZKEffectCamera (none: a
    // perspective flight stays where it was placed and ends on its time).
    void SetPerspectiveCameras(std::array<const ZKIEffectPerspectiveCamera*, 3> cameras)
    {
        m_cameras = cameras;
    }
    // How many of the placed points' units make one of the tuning's world
    // units, by the centre camera (1 without one).
    float GetUnitsPerWorld() const;
    // The camera for a target placed at x in the placed points' units (its
    // side is told in world units).
    ZKEffectCamera GetPlacedCamera(float placedX) const;
    // Starts a perspective flight seen through the camera of its target's
    // side, on the game tuning's arc; answers its seconds.
    float StartPerspectiveFlight(ZKUIEffectPerspectiveMove& flight, engine::Vector3 start,
                                 engine::Vector3 target, float duration, float showDelay);
    // The tint a colour's effects take (the blocks' own colours; the rest white).
    static engine::Color ColorTint(ZKBlockColor color);
    bool HasEffectTable() const { return m_hasTable; }
    ZKEffectPool& GetPool() { return m_pool; }
    // What the plays of ZKEffectBoardPlays.h read of the manager.
    const ZKGamePropertyData* GetGameProperties() const { return m_gameProperties; }
    const ZKBlockPropertyData* GetBlockProperties() const { return m_blockProperties; }
    bool AreEffectsOff() const { return EffectsOff(); }
    std::function<void()> Later(std::function<void(ZKIngameEffectManager&)> step) const
    {
        return FollowUp(std::move(step));
    }
    float DrawRange(float low, float high) { return UniformRange(low, high); }
    static engine::Color GetColorTint(ZKBlockColor color);

    // Block and special-block effects.
    bool PlayBlockDestroyed(ZKBlockColor color, engine::Vector3 position, float scale);
    bool PlayJewelDestroy(ZKBlockColor color, engine::Vector3 position);
    // A 3x3 light's plate going out, with the light's hit sound.
    bool PlayGimmickLight3x3PlateDestroy(engine::Vector3 position, int32_t plateColor);
    bool PlayBlockStripe(ZKBlockColor color, engine::Vector3 position, bool turned);
    bool PlayBlockDiagonal(ZKBlockColor color, engine::Vector3 position);
    bool PlayBlockStripeBombNew(engine::Vector3 position, std::string_view firstSprite,
                                std::string_view secondSprite);
    // Lands after moveTime, the bridge's own (0: after a second; below 0:
    // its clip's).
    bool PlayBlockFish(engine::Vector3 start, engine::Vector3 target, ZKBlockColor color, float moveTime);
    bool PlayFishUpgradeBooster(engine::Vector3 position);
    bool PlayBlockBoom(ZKBlockColor color, engine::Vector3 position, bool extended);
    bool PlayBlockBoomBigCandy(engine::Vector3 position);
    bool PlayDiamondBombBoomPlain(ZKBlockColor color, engine::Vector3 position);
    bool PlayDiamondBombBoom(ZKBlockColor color, engine::Vector3 position);
    bool PlayWingBombBoom(engine::Vector3 position);
    bool PlayBlackBlockBoom(std::string_view sprite, engine::Vector3 position);
    bool PlayBlockCandyLightning(engine::Vector3 from, engine::Vector3 to);
    bool PlayTambourineLightning(engine::Vector3 from, engine::Vector3 to);
    // Holds for duration, never shorter than its clip.
    bool PlayTambourineHit(engine::Vector3 position, float duration);
    bool PlayCandyLightningHit(engine::Vector3 position, float duration);
    bool PlayCandyLightningSphere(engine::Vector3 position, float duration);
    bool PlayRainbowBombLightningSphere(engine::Vector3 position, std::string_view sprite, float duration);
    bool PlayBlockMatchEffect(engine::Vector3 position);
    bool PlayBlockSwapMove(engine::Vector3 from, engine::Vector3 to, float moveTime);
    bool PlayBlockMakeSpecialBlock(engine::Vector3 position);
    bool PlayMakeSpecialBlockCell(engine::Vector3 position);
    bool PlayBlockMergeComplete(engine::Vector3 position);
    // offsetX: the horizontal shift the caller already added to the place;
    // a banner sticking out of the screen is mirrored by it, or without one
    // pushed just inside.
    bool PlayOneMoreTime(engine::Vector3 position, float offsetX);
    bool PlaySmoke(engine::Vector3 position);
    bool PlayFinishTimeMoveToTarget(engine::Vector3 start, engine::Vector3 target, ZKBlockColor color);
    float PlayIngameMakeGold(engine::Vector3 start, engine::Vector3 target);
    bool PlayComboPlus(engine::Vector3 position, int32_t combo);

    // The start banners and the turn and end notices: the seconds they show.
    // A start banner's pictures fly to their targets at its clip's event and
    // land when it ends; keepLocked: the HUD's own locker blocks the board.
    // The stage banner's icons show the pictures, in the targets' order.
    float PlayStageStartDirect(ZKStageDirectDifficulty difficulty, bool special,
                               std::vector<engine::Vector3> targets, bool keepLocked,
                               std::vector<ZKEffectIconPicture> pictures = {});
    float PlayPvpStartDirect(std::string myName, std::string enemyName, engine::Vector3 myTarget,
                             engine::Vector3 enemyTarget, bool keepLocked,
                             std::vector<ZKEffectIconPicture> pictures = {});
    float PlayGameWinAnim();
    float PlayMergeMatchGameEnd();
    float PlayPvpResultAnim(ZKPvpResultKind result);
    float PlayNotMatchForceGameEnd();
    float PlayShuffle(engine::Vector3 position);
    float PlayImpossibleSwapWarning(engine::Vector3 position, bool wall);
    float PlayImpossibleSelectWarning(engine::Vector3 position);

    // Mission flights: the seconds until the item reaches its icon (its
    // arrival clip and burst play on after); 0 when nothing flies.
    bool PlayMissionMoveStart(engine::Vector3 position, engine::Vector3 offset, float scale);
    bool PlayMissionMoveStart2(engine::Vector3 position, engine::Vector3 offset, float scale);
    bool PlayMissionMoveEnd(engine::Vector3 position);
    bool PlayCurtainMoveEnd(engine::Vector3 position);
    bool PlayCurtainDestroy(engine::Vector3 position);
    // It carries the picture of what was collected (none: a flight tinted in
    // the colour), after the later start a harp's note waits.
    float PlayGeneralMoveToMission(ZKBlockColor color, engine::Vector3 start, engine::Vector3 target,
                                   ZKMissionMoveEnd end = ZKMissionMoveEnd::MissionEnd,
                                   const ZKEffectIconPicture& picture = {}, float laterStart = 0.0f);
    // Its ice breaks, at the animal's size, where its flight ends.
    float PlayAnimalMoveToMission(engine::Vector3 start, engine::Vector3 target,
                                  ZKAnimalSize size = ZKAnimalSize::Animal_1x2);
    bool PlayAnimalIceDestroy(ZKAnimalSize size, engine::Vector3 position);
    float PlayFrogMoveToMission(engine::Vector3 start, engine::Vector3 target);
    float PlayCarMoveToMission(engine::Vector3 start, engine::Vector3 target);
    float PlayIceMoveToMission(engine::Vector3 start, engine::Vector3 target);
    float PlayCarpetMoveToMission(engine::Vector3 start, engine::Vector3 target);
    float PlayGingerbreadMoveToMission(engine::Vector3 start, engine::Vector3 target);
    float PlaySweaterMoveToMission(engine::Vector3 start, engine::Vector3 target);
    float PlayClockMoveToTarget(engine::Vector3 start, engine::Vector3 target);

    // Gimmick hits, destructions and changes that only place their effect.
#define ZK_EFFECT_PLACED_PLAY_DECL_(play, kind, component, sound, switchApplies)                             \
    bool play(engine::Vector3 position);
#include "ZKEffectPlacedPlayList.h"
    ZK_EFFECT_PLACED_PLAYS(ZK_EFFECT_PLACED_PLAY_DECL_)
#undef ZK_EFFECT_PLACED_PLAY_DECL_
    bool PlaySpiderWebDecreaseHP(int32_t value, engine::Vector3 position);
    bool PlayCuckooHit(engine::Vector3 position, bool on);
    bool PlayTambourineSphere(engine::Vector3 position, float duration);
    bool PlayCannonSphere(engine::Vector3 position, float duration);
    bool PlaySPCannonSphere(engine::Vector3 position, float duration);
    // The shots' bolts show for the shot's duration (refused: their clip's), silently.
    bool PlayCannonThunder(engine::Vector3 from, engine::Vector3 to, float duration);
    bool PlaySPCannonThunder(engine::Vector3 from, engine::Vector3 to, float duration);
    // The callback runs when the effect ends, or at once when none shows.
    bool PlayMirrorChange(engine::Vector3 position, ZKBlockColor color, std::function<void()> onEnd);
    bool PlayCarpetBundleDestroy(engine::Vector3 position, std::function<void()> onEnd);
    bool PlayMakeCellGrass(const std::vector<std::string>& sprites, engine::Vector3 position,
                           std::function<void()> onEnd);

    // Skill effects and the AI's hints (ZKIngameEffectSkillPlays.cpp). A
    // time is a flight's move time (below 0: its clip's) or a hold that never
    // ends before its clip.
    float PlaySkillCollectMoveTarget(engine::Vector3 start, engine::Vector3 target, ZKBlockColor color);
    bool PlaySkillActorDirect(engine::Vector3 position);
    bool PlaySkillMoveTarget(engine::Vector3 start, engine::Vector3 target, ZKEnemyRotate rotate,
                             ZKBlockColor color, float scale, float time);
    bool PlaySkillMoveTargetCurve(engine::Vector3 start, engine::Vector3 target, bool turned, float time);
    bool PlaySkillPaletteMoveTarget(ZKBlockColor color, engine::Vector3 start, engine::Vector3 target,
                                    float scale, float time);
    bool PlaySkillNormal(engine::Vector3 position, float scale, ZKEnemyRotate rotate, float time);
    // second: the other bolt kind.
    bool PlaySkillThunder(engine::Vector3 from, engine::Vector3 to, float time, bool second);
    bool PlaySkillBlockChangeComplete(engine::Vector3 position);
    // The seconds of its clip; 0 when nothing shows.
    float PlaySkillAutoSwapUpward(engine::Vector3 position, bool flipped);
    bool PlaySkillRotateBoard(engine::Vector3 position);
    // Flies from start to target for the block tuning's ready-for-skill time
    // along its move and scale curves; the callback runs once when it lands
    // (or when it is taken off screen first), at once when none shows.
    // Answers the seconds until it lands. It shows the weapon's own picture
    // when given one, else the clip's ring.
    float PlayReadyForActiveSkill(engine::Vector3 start, engine::Vector3 target, std::function<void()> onEnd,
                                  std::string_view weaponAtlas = {}, std::string_view weaponSprite = {});
    // The fingers slide from `from` to `to` in `time` (over their first
    // second at most) and show for `time`, or their clip's when longer.
    bool PlayAIFinger(engine::Vector3 from, engine::Vector3 to, float time);
    bool PlaySkillFinger(engine::Vector3 from, engine::Vector3 to, ZKEnemyRotate rotate, float time);
    // The broom over the block it sweeps: it follows the block's way and
    // ends after seconds (refused: its clip's length); on end runs then, or
    // at once when none shows.
    bool PlaySkillBroomStickFollower(const std::vector<ZKEffectFollowPoint>& way, float seconds,
                                     std::function<void()> onEnd = {});

    // The score and quest counters: the seconds they show (0: none).
    float PlayAddScoreDirect(engine::Vector3 position, int32_t score);
    // The quest's progress gathered ("+value"), or its done word once the
    // quest completes.
    bool PlayQuestAddValue(engine::Vector3 position, int32_t value, bool completes = false);
    static constexpr uint32_t QuestDoneText = 900728;
    // The special-block hint over a match, turned for a row; it stands until
    // acted says the player moved (none: for its own time). It shows even
    // with effects switched off.
    bool PlayMakeSpecialBlockExplain(engine::Vector3 position, bool turned, std::function<bool()> acted);
    // The seconds of the game tuning's score flight; 0 when nothing flies.
    float PlayMergeMatchIncScore(engine::Vector3 start, engine::Vector3 target);

    // TriPeaks: the card's flight, the combo and the gold flight (its seconds
    // until it lands).
    bool PlayTriPeaksMoveBoardCard(const ZKTriPeaksCardMove& move);
    bool PlayTriPeaksAddCombo(int32_t combo, engine::Vector3 start, engine::Vector3 target, float time);
    float PlayTriPeaksAddGold(ZKEffectSide side, engine::Vector3 start, engine::Vector3 target, float time);

    // Lobby gold: the amount split into pieces that fly one after another
    // from a point scattered about the start to the counter; each piece is
    // credited when it lands, on last after the last one. False when the
    // tuning gives the scatter no width: then nothing flies and the whole
    // amount is credited at once. Without a routine host it is credited at
    // once too.
    bool PlayGoldIncDirect(engine::Vector3 start, engine::Vector3 target, int32_t amount,
                           std::function<void(int32_t)> onIncrement, std::function<void()> onLast);
    // A gold piece's middle point: its scatter is taken from the start.
    engine::Vector3 ScatterGoldMiddlePoint(engine::Vector3 start);
    float PlayGoldIncDirectOnce(engine::Vector3 start, engine::Vector3 middle, engine::Vector3 target,
                                int32_t depth);
    // The lobby's other goods (ZKIngameEffectGoodsPlays.cpp), as gold: the
    // chocolates and counted items (spread false: the pieces rise in one
    // column), the music plays (each piece starts at its own point scattered
    // about the start), the stars (up to ten single ones, the rest as one
    // after them; none on last) and the album's one star.
    bool PlayChocoIncDirect(bool spread, uint32_t itemId, float iconWidth, float iconHeight,
                            engine::Vector3 start, engine::Vector3 target, int32_t amount,
                            std::function<void(int32_t)> onIncrement, std::function<void()> onLast);
    bool PlayMusicPlayIncDirect(engine::Vector3 start, engine::Vector3 target, int32_t amount,
                                std::function<void(int32_t)> onIncrement, std::function<void()> onLast);
    bool PlayStarIncDirect(engine::Vector3 start, engine::Vector3 target, int32_t count,
                           std::function<void(int32_t)> onIncrement);
    // on end runs when the star arrives (or it is taken off first, or at
    // once when none shows).
    bool PlayAlbumStarUseDirect(engine::Vector3 start, engine::Vector3 target, std::function<void()> onEnd);

    // The presentation's own random (never the play's).
    void SeedScatter(int32_t seed)
    {
        m_random.SetSeed(seed);
    }

private:
    // One lobby direct's tuning: its kind, piece count, interval and scatter.
    struct GoodsTuning
    {
        ZKIngameEffectKind Kind = ZKIngameEffectKind::GoldIncDirect;
        int32_t Divide = 10;
        float Interval = 0.05f;
        float Width = 0.4f;
        float Height = 0.4f;
        float Offset = 0.4f;
        // Each piece's start scattered in a box of this size first (0: none).
        float StartWidth = 0.0f;
        float StartHeight = 0.0f;
        engine::Vector3 PieceScale{1.0f, 1.0f, 1.0f};
    };
    GoodsTuning GoldTuning() const;
    bool PlayGoodsDirect(const GoodsTuning& tuning, engine::Vector3 start, engine::Vector3 target,
                         int32_t amount, std::function<void(int32_t)> onIncrement,
                         std::function<void()> onLast);
    // A point scattered about p in a box of width and height, raised by offset.
    engine::Vector3 ScatterInBox(engine::Vector3 p, float width, float height, float offset);
    float PlayGoodsPieceOnce(ZKIngameEffectKind kind, engine::Vector3 start, engine::Vector3 middle,
                             engine::Vector3 target, int32_t depth, engine::Vector3 scale);
    // waitAtZero: a delay of 0 still waits for the next frame.
    engine::Routine GoodsPieceRoutine(ZKIngameEffectKind kind, float delay, bool waitAtZero, int32_t amount,
                                      int32_t depth, engine::Vector3 start, engine::Vector3 middle,
                                      engine::Vector3 target, engine::Vector3 scale,
                                      std::function<void(int32_t)> onIncrement, std::function<void()> onLast);
    // duration below 0: the bolt's clip.
    bool PlayBolt(ZKIngameEffectKind kind, engine::Vector3 from, engine::Vector3 to, ZKIngameSoundKind sound,
                  float duration = -1.0f);
    // A TriPeaks flight's bow: to the left of its run for Left.
    float TriPeaksBow(ZKEffectSide side);
    template <class T>
    T* PlayFlight(ZKIngameEffectKind kind, engine::Vector3 start, engine::Vector3 target, float moveTime);
    // Runs the routine, then forgets its id (once *id is set).
    engine::Routine ForgetOnEnd(engine::Routine routine, std::shared_ptr<engine::RoutineId> id);
    // A step an effect runs later: it reaches this manager only while it lives.
    std::function<void()> FollowUp(std::function<void(ZKIngameEffectManager&)> step) const;
    float UniformRange(float low, float high);
    bool EffectsOff() const;
    template <class T> T* Placed(ZKIngameEffectKind kind, engine::Vector3 position)
    {
        T* effect = GetEffect<T>(kind);
        if (effect)
            effect->SetWorldPosition(position);
        return effect;
    }
    template <class T>
    T* PlayWithCallback(ZKIngameEffectKind kind, engine::Vector3 position, std::function<void()>& onEnd);
    template <class T> float PlayNotice(ZKIngameEffectKind kind, engine::Vector3 position, ZKIngameSoundKind sound);
    bool PlayStripe(ZKBlockColor color, engine::Vector3 position, float angle);
    bool PlayBoom(ZKIngameEffectKind kind, ZKBlockColor color, engine::Vector3 position);
    bool PlayTimedSphere(ZKIngameEffectKind kind, engine::Vector3 position, float duration);
    // Loops for the given time, then fades out; none when nothing shows.
    ZKUIEffect_BlockCandyLightningSphere* PlayLightningSphere(ZKIngameEffectKind kind,
                                                              engine::Vector3 position, float duration);
    bool PlayMissionStart(ZKIngameEffectKind kind, engine::Vector3 position, engine::Vector3 offset,
                          float scale);
    template <class T>
    float PlayMissionFlight(ZKIngameEffectKind kind, engine::Vector3 start, engine::Vector3 target,
                            ZKMissionMoveEnd end, ZKBlockColor color = ZKBlockColor::None);
    // The flight PlayMissionFlight starts; none when nothing flies.
    template <class T>
    T* StartMissionFlight(ZKIngameEffectKind kind, engine::Vector3 start, engine::Vector3 target,
                          ZKMissionMoveEnd end, ZKBlockColor color, float laterStart = 0.0f);
    float MissionShowDelay() const;
    float MissionMoveTime(engine::Vector3 start, engine::Vector3 target) const;

    ZKEffectPool& m_pool;
    bool m_hasTable = false;
    Parents m_parents;
    ZKIRenderSoundPort* m_sound = nullptr;
    engine::Handle<engine::Component> m_routineHost;
    std::vector<engine::RoutineId> m_routines;
    const ZKGamePropertyData* m_gameProperties = nullptr;
    const ZKBlockPropertyData* m_blockProperties = nullptr;
    const ZKEffectClipTable* m_clips = nullptr;
    std::function<bool(std::string_view)> m_templateAvailable;
    // Follow-up effects of flights reach the manager only while it lives.
    std::shared_ptr<ZKIngameEffectManager*> m_self;
    ZKRandom m_random;
    std::array<const ZKIEffectPerspectiveCamera*, 3> m_cameras{};
};
