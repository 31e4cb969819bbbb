#pragma once

#include "Kinds/ZKRenderKindPort.h"
#include "ZKViewPresentation.h"

#include "engine/Math.h"

#include <functional>

class ZKActorManager;
class ZKIngameCommonCategory;
class ZKIngameEffectManager;
class ZKIngamePlayState;
class ZKIngameSceneFramework;
class ZKIRenderBlockMapper;
class ZKUIBoard;
class ZKUICellObject;
class ZKUIIngameMain;

// The ports the game hands the board views' presentation: the render kinds'
// HUD operations reach the in-game main screen, their effects the in-game
// effects (a kind without a matching effect shows nothing), and the sounds
// the in-game sound. Each target is looked up on every call, so a part the
// scene has already let go of is simply not reached.
class ZKIngameViewPorts final : public ZKViewPresentation::Ports, public ZKIRenderKindPort
{
public:
    struct Targets
    {
        std::function<ZKUIIngameMain*()> Screen;
        std::function<ZKIngameEffectManager*()> Effects;
        std::function<ZKIRenderSoundPort*()> Sound;
        // The play's game-won flag.
        std::function<bool()> StageWon;
        // Cells to the effects' positions; none: every cell at the origin.
        const ZKIRenderBlockMapper* Mapper = nullptr;
        // The grade points of the specials made from left-over turns; none: 0.
        const ZKIngameCommonCategory* Common = nullptr;
        // The board view of the play shown now; none: no cell has a view
        // and no curtain or blackout an overlay.
        std::function<ZKUIBoard*()> Board;
        // The view of a block by uid; none: no block shows its pieces.
        std::function<const ZKIBlockView*(uint32_t)> BlockView;
        // The play's actors; none: nobody's turn.
        std::function<const ZKActorManager*()> Actors;
        // The rival left the match (a PvP win by give-up); none: never.
        std::function<bool()> OpponentGaveUp;
        // The player has made a move this turn; none: the special-block hint
        // stands for its own time.
        std::function<bool()> TurnInput;
        // The play's render manager; none: no block swings from a blast.
        std::function<ZKRenderManager*()> Render;
        // The play's flow state, for the start banner's difficulty look;
        // none: a normal stage's banner.
        std::function<const ZKIngamePlayState*()> PlayState;
    };

    explicit ZKIngameViewPorts(Targets targets) : m_targets(std::move(targets)) {}

    // Makes the in-game scene join its board views to its main screen,
    // effects and sound.
    static void Register();
    // The targets of a scene's own parts, for the views of that scene.
    static Targets SceneTargets(const ZKIngameSceneFramework& scene, ZKViewPresentation& view);

    // Sounds and the bridge's own effects.
    void PlaySound(ZKIngameSoundKind kind) override;
    void PlayBlockMakeSpecialBlock(engine::Vector2 worldPosition) override;
    void PlayBlockDestroyed(ZKGridPoint cell, ZKBlockColor color, float size) override;
    void PlayJewelDestroy(ZKGridPoint cell, ZKBlockColor color) override;
    void PlayLightPlateDestroy(ZKFloatPoint at, int32_t plateColor) override;
    void PlayBigCandyPiece(ZKGridPoint topLeft, int32_t variant, int32_t flag) override;
    void PlayComboPlus(ZKGridPoint cell, int32_t combo) override;
    void PlayBlockHit(ZKGridPoint cell, ZKBlockHitEffect effect, int32_t value) override;
    void PlaySwapFinger(ZKGridPoint from, ZKGridPoint to, float seconds) override;
    void StopAllEffects() override;

    // The HUD. The move-turn label's position is the screen's own, and the
    // finish-time flight starts there.
    void DecMoveTurnCount() override;
    ZKFloatPoint GetMoveTurnLabelPos() const override;
    void AddGradePoint(ZKGradePointEvent event) override;
    bool IsStageWon() const override;
    bool IsBoardMirrored() const override;

    // The kinds' effects.
    void PlayBlockMatchEffect(ZKGridPoint cell) override;
    void PlayFinishTimeMoveToTarget(ZKFloatPoint from, ZKGridPoint to, ZKBlockColor color) override;
    void PlayBlockSwapMove(ZKFloatPoint from, ZKFloatPoint to, float duration) override;
    void PlayShuffle(ZKFloatPoint centre) override;
    void PlayMakeSpecialBlockCell(ZKGridPoint cell) override;
    void PlayOneMoreTime(ZKFloatPoint cell, ZKFloatPoint offset, float adjustX) override;
    void PlayCombineEffect(const ZKBlockRecord& first, const ZKBlockRecord& second) override;
    void PlayBlockStripe(ZKBlockColor color, ZKGridPoint cell, bool rotated) override;
    void PlayBlockDiagonal(ZKBlockColor color, ZKGridPoint cell) override;
    void PlayBlockBoom(ZKBlockColor color, ZKGridPoint cell, bool extended) override;
    void PlayBlockFishMove(const ZKRenderFishFlight& flight) override;
    void PlayCandyLightningSphere(ZKGridPoint cell, float duration) override;
    void PlayBlockCandyLightning(ZKGridPoint from, ZKGridPoint to) override;
    void PlayCandyLightningHit(ZKGridPoint cell) override;
    void PlayTambourineSphere(ZKGridPoint cell, float duration) override;
    void PlayTambourineLightning(ZKGridPoint from, ZKGridPoint to) override;
    void PlayTambourineHit(ZKGridPoint cell) override;
    void PlayShockWave(ZKGridPoint cell, ZKVirtualShockShape shape, bool extended) override;
    void PlayDiagonalShockWave(ZKGridPoint cell) override;
    void PlayBoardAnimation(ZKRenderBoardAnimation animation) override;
    void PlayDiamondBombBoom(ZKBlockColor color, ZKGridPoint cell) override;
    void PlayStripeBombMerge(ZKGridPoint cell, ZKRenderSprite first, ZKRenderSprite second) override;
    void PlayBlockBoomBigCandy(ZKGridPoint cell) override;
    void PlayBigCandyDestroy(ZKGridPoint topLeft) override;
    void PlayWingBombBoom(ZKGridPoint cell) override;
    void PlayDiamondBombBoomSmall(ZKBlockColor color, ZKGridPoint cell) override;
    void PlayBlackBlockBoom(std::string_view sprite, ZKGridPoint cell, bool listed) override;

    // Moving gimmicks and carried blocks: the roads are the board view's
    // road pieces; the balloon's copy and the keys fly (ZKIngameViewPortsPlays.cpp).
    ZKFloatPoint CellToWorld(ZKGridPoint cell) const override;
    // The sides past an open moving walk's ends, kept on its first cell's
    // view; none for any other cell or without a board view.
    ZKMovingWalkFarType GetMovingWalkFarType(ZKGridPoint cell, bool end) const override;
    void PlayDummyBalloon(ZKBlockColor color, ZKBlockType type, ZKGridPoint to, ZKGridPoint from,
                          ZKRenderAnimationState wing) override;
    void SetRailOn(ZKRenderRoad road, ZKGridPoint cell, bool on) override;
    void RefreshRail(ZKRenderRoad road, ZKGridPoint cell) override;
    ZKGridPoint GetRoadNextCell(ZKRenderRoad road, ZKGridPoint cell) const override;
    void ShowRoadFloor(ZKRenderRoad road, ZKGridPoint cell, ZKRoadDirection side) override;
    float PlayRoadFloor(ZKRenderRoad road, ZKGridPoint cell, ZKRoadFloorAnimation animation) override;
    void HideRoadObject(ZKRenderRoad road, ZKGridPoint cell) override;
    void PlayKeyMoveToCar(ZKGridPoint key, ZKGridPoint car, float duration) override;
    float PlayMoveToDryer(ZKBlockColor, ZKGridPoint, ZKGridPoint) override { return 0.0f; }
    void PlayLockKeyMoveToLockBox(ZKGridPoint key, ZKFloatPoint box, std::string_view sprite,
                                  float duration) override;
    void PlayLockBoxHit(ZKFloatPoint box) override;

    // Gimmick presentations: each named effect plays and answers its
    // seconds (a flight: until it lands); a completion runs when its effect
    // ends, or at once when none shows. The cell layers' writes change the
    // board view's cell views, so a later read answers the floor the player
    // sees; the HUD takes the landed values.
    float PlayGimmickEffect(const ZKGimmickEffectCall& call) override;
    void PlayGimmickEffect(const ZKGimmickEffectCall& call, ZKRenderCompletion done) override;
    bool GetCellView(ZKGridPoint cell, ZKRenderCellView& view) const override;
    void DecCellHp(ZKGridPoint cell) override;
    void SetCellInfo(ZKGridPoint cell, ZKCellFloor floor, int32_t value) override;
    void HideCellTypeObject(ZKGridPoint cell, ZKCellTypeObject object) override;
    void SetCellJam(ZKGridPoint cell) override;
    void SetCellWalls(ZKGridPoint cell, ZKCellWall walls) override;
    ZKFloatPoint GetWallSpritePosition(ZKGridPoint cell, ZKCellWall) const override { return CellToWorld(cell); }
    bool HasBoardView() const override { return m_targets.Mapper != nullptr; }
    // The cell layers' redraws (ice, carpets, and the jam, oil and grass
    // covers over their corners), the blocked area's bar and a blackout's
    // turn. A carpet's roll is drawn as the carpet it leaves.
    void RefreshBoard(const ZKBoardRefreshCall& call) override;
    // The corners of the 3 x 3 cells around the grass that spread: the
    // rectangle starts a cell before its centre.
    void GetCellGrassSpriteNames(int x0, int x1, int y0, int y1, std::vector<std::string>& names) const override;
    // The rows the area line bar passes on its way out of sight.
    int32_t GetHiddenLineCount() const override;
    ZKFloatPoint GetHudPosition(ZKHudPlace place, int32_t index) const override;
    void ChangeHud(ZKHudChange change, int32_t target, int32_t amount) override;

    // Flights to the HUD: each answers the seconds until it lands, and what
    // it carries lands then (at once when nothing flies).
    void PlayMissionMoveStart(const ZKRenderBoardPoint& from, ZKFloatPoint offset, float scale,
                              bool second) override;
    float PlayFlight(const ZKRenderFlight& flight) override;
    void IncMissionIconCount(int32_t missionIndex) override;
    void IncMissionIconMaxCount(int32_t missionIndex) override;
    // A curtain's counter and clips are its overlay's on the board view.
    void IncCurtainMissionIconCount(int32_t curtainId, int32_t) override;
    void AddSkillCollectCount(int32_t playerId, int32_t amount) override;
    void IncHP(int32_t playerId, int32_t amount) override;
    void DecHP(int32_t playerId, int32_t amount) override;
    void AddRewardGold(int32_t gold) override;
    void AddGradePoints(int64_t points) override;
    void SetGradePoint(int64_t points) override;
    void UpdateMergeMatchGoldGroup(int32_t level, int64_t gold) override;
    float PlayAddScoreDirect(int32_t score) override;
    void PlayQuestAddValue(uint32_t questUid, ZKGridPoint cell, int32_t value, bool completes) override;
    // Over the player's own panel.
    void ShowTalkBalloon(uint32_t textId) override;
    void HideCellAnimal(ZKGridPoint cell) override;
    // A cookie of a cookie box (from 1); no other block shows such pieces yet.
    bool GetBlockPiecePosition(uint32_t uid, int32_t piece, ZKFloatPoint& at) const override;
    void PlayCurtainClear(int32_t curtainId, float seconds) override;
    void HideCurtain(int32_t curtainId) override;

    // The directs: the start banners (they answer their seconds; their
    // pictures fly to the HUD's mission icons or actor panels), the end
    // banners, the warnings and the screen's switches. The turn change is
    // the new turn owner's panel clip; the supply images, the tall board's
    // scroll and the cells' colour fade along it are the board view's.
    // The turn owner: its id, side and the rows of its half of the board.
    bool GetCurrentActor(ZKRenderActor& actor) const override;
    bool IsWinByGiveup() const override;
    void PlayChangeTurnAnim(int32_t actorId) override;
    void ShowAndHideSupplyImageAll(int32_t firstRow, int32_t endRow, float seconds, bool hideAll) override;
    void PlayImpossibleSwapWarning(ZKGridPoint cell, bool wall) override;
    void PlayImpossibleSelectWarning(ZKGridPoint cell) override;
    void PlayNotMatchForceGameEnd() override;
    void PlayGameEnd(ZKRenderGameEnd end) override;
    float PlayPvpStartDirect(bool lockStartInput) override;
    float PlayStageStartDirect(const std::vector<uint32_t>& missionUids, bool lockStartInput) override;
    void SetActiveStartGameLocker(bool on) override;
    void SetActiveUserIconAll(bool on) override;
    void SetActiveMissionIconAll(bool on) override;
    // It stands until the player's next move.
    void PlayMakeSpecialBlockExplain(int32_t pattern, ZKFloatPoint centre, bool horizontal) override;
    bool IsExistSupplyImage() const override;
    void HideSupplyImageAll(float seconds) override;
    void ShowSupplyImageAll(float seconds) override;
    void SetActiveMultiLineBGTop(bool on) override;
    void SetActiveMultiLineBGBottom(bool on) override;
    void UpdateCellActive(int32_t topRow, int32_t bottomRow) override;
    void SettingForMultiRoundMoveToStart(float rows) override;
    float PlayMultiRoundBoardDirect(const ZKCurve& curve, float seconds) override;
    void MovingCellGradientColor() override;
    void UpdateCellGradientColor(int32_t left, int32_t right, int32_t top, int32_t bottom) override;

    // Actor and skill directs: the skills' effects play for the times their
    // infos give (the caller waits those). The board's spin is the board
    // view's half turn; without a board view it is over at once.
    ZKFloatPoint GetDirectPosition(bool, uint32_t, ZKDirectTarget) const override { return {}; }
    float GetDirectDistance(ZKFloatPoint from, ZKFloatPoint to) const override;
    // An actor plays the enemy's side; unknown ids and no actors: not.
    bool IsEnemyActor(int32_t actorId) const override;
    void PlaySkillNormal(const ZKRenderSkillPlay& play) override;
    void PlaySkillMoveTarget(const ZKRenderSkillPlay& play) override;
    void PlaySkillMoveTargetCurve(const ZKRenderSkillPlay& play) override;
    void PlaySkillThunder(const ZKRenderSkillPlay& play, bool second) override;
    void PlaySkillPaletteMoveTarget(const ZKRenderSkillPlay& play) override;
    void PlaySkillEffect(ZKSkillDirectEffect effect, ZKBlockColor color, ZKFloatPoint at, float value) override;
    void PlaySmoke(ZKFloatPoint cell) override;
    void PlaySkillBlockChangeComplete(ZKFloatPoint cell) override;
    void PlaySkillSound(int32_t soundId, float delay) override;
    void PlayReadyForActiveSkill(ZKFloatPoint from, ZKFloatPoint to) override;
    // At the screen's fish-upgrade start point.
    void PlayBlockFishUpgradeBooster() override;
    void PlaySkillFinger(ZKFloatPoint from, ZKFloatPoint to, bool enemy, float duration) override;
    void PlaySkillAutoSwapUpward(ZKFloatPoint cell, bool flipped) override;
    // The broom follows the block's way, in the effects' space.
    void PlaySkillBroomStickFollower(uint32_t uid, const std::vector<ZKBlockMoveStep>& steps,
                                     float secondsPerStep, float seconds) override;
    void PlaySkillRotateBoard() override;
    void PlayRotationBoardDirect() override;
    float GetBoardRotationTweenFactor() const override;
    float GetBoardRotationRotateZ() const override;
    void ResetRotationBoardTransform() override;
    void SetCellRotateZ(float degrees) override;

private:
    ZKUIBoard* Board() const;
    // The cell's view on the board view shown now; none off the board.
    ZKUICellObject* CellView(ZKGridPoint cell) const;
    ZKUIIngameMain* Screen() const;
    ZKIngameEffectManager* Effects() const;
    // A point of the HUD's world where the effects place it.
    ZKFloatPoint FromHud(engine::Vector3 world) const;
    // A point of the effects' layer where the start banners draw it.
    engine::Vector3 ForBanner(ZKFloatPoint layerPoint) const;
    engine::Vector3 At(ZKFloatPoint cell) const;
    engine::Vector3 At(ZKGridPoint cell) const;
    engine::Vector3 At(const ZKRenderBoardPoint& point) const;
    // Where a flight lands; false: it lands nowhere on screen.
    bool FlightTarget(const ZKRenderFlight& flight, engine::Vector3& target) const;
    float PlayFlightOf(ZKIngameEffectManager& e, const ZKRenderFlight& flight, engine::Vector3 from,
                       engine::Vector3 to);
    engine::Vector3 Hud(ZKHudPlace place, int32_t index) const;

    Targets m_targets;
};
