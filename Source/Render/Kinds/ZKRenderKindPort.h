#pragma once

#include "ZKBoardTypes.h"
#include "ZKFloatPoint.h"
#include "ZKGridPoint.h"
#include "ZKRenderGimmickPortTypes.h"
#include "ZKRenderPorts.h"
#include "ZKRenderKindPortFlights.h"
#include "ZKSkillPropertyData.h"

#include <cstdint>
#include <string_view>
#include <vector>

class ZKBlockRecord;
struct ZKRenderServices;
enum class ZKMovingWalkFarType : int32_t;
enum class ZKRoadDirection : int32_t;

enum class ZKRenderBoardAnimation : int32_t
{
    Scale = 0,
    EarthQuake = 1,
};

// A block sprite by colour and type.
struct ZKRenderSprite
{
    ZKBlockColor Color = ZKBlockColor::None;
    ZKBlockType Type = ZKBlockType::None;
};

// A fish's flight from its launch cell to its target.
struct ZKRenderFishFlight
{
    ZKGridPoint From = ZKGridPoint::None();
    ZKGridPoint To = ZKGridPoint::None();
    ZKBlockColor FishColor = ZKBlockColor::None;
    ZKBlockType FishType = ZKBlockType::None;
    bool WingDown = false;
    bool Jam = false;
    float MoveTime = 0.0f;
};

// The two roads a vehicle runs on: a train's railroad, a car's road.
enum class ZKRenderRoad : int32_t
{
    Train = 0,
    Car = 1,
};

// The floor animations of a road cell.
enum class ZKRoadFloorAnimation : int32_t
{
    Show = 0,
    Hide = 1,
    ShowAndHide = 2,
};

// What the block kinds show beyond the core ports: their own effects, the
// HUD's move-turn label and grade points. Positions are cells, as on the
// other ports; offsets are in the view's local units. The play's effect port
// implements it too; a play whose effect port does not skips these calls.
class ZKIRenderKindPort
{
public:
    virtual ~ZKIRenderKindPort() = default;
    virtual void PlayBlockMatchEffect(ZKGridPoint cell) = 0;
    virtual void PlayFinishTimeMoveToTarget(ZKFloatPoint from, ZKGridPoint to, ZKBlockColor color) = 0;
    virtual void DecMoveTurnCount() = 0;
    virtual ZKFloatPoint GetMoveTurnLabelPos() const = 0;
    // The HUD books the points its grade table gives the event.
    virtual void AddGradePoint(ZKGradePointEvent event) = 0;
    virtual bool IsStageWon() const = 0;

    // Swaps, shuffles and made specials.
    virtual void PlayBlockSwapMove(ZKFloatPoint from, ZKFloatPoint to, float duration) = 0;
    // The shuffle's effect and its sound.
    virtual void PlayShuffle(ZKFloatPoint centre) = 0;
    virtual void PlayMakeSpecialBlockCell(ZKGridPoint cell) = 0;
    // The one-more-move effect and its sound, at a cell plus an offset in
    // offset; the x offset is also the effect's own adjustment.
    virtual void PlayOneMoreTime(ZKFloatPoint cell, ZKFloatPoint offset, float adjustX) = 0;
    // The merge of two specials a swap brought together.
    virtual void PlayCombineEffect(const ZKBlockRecord& first, const ZKBlockRecord& second) = 0;
    virtual bool IsBoardMirrored() const = 0;

    // Special blocks going off. Each effect plays its own sound.
    virtual void PlayBlockStripe(ZKBlockColor color, ZKGridPoint cell, bool rotated) = 0;
    virtual void PlayBlockDiagonal(ZKBlockColor color, ZKGridPoint cell) = 0;
    virtual void PlayBlockBoom(ZKBlockColor color, ZKGridPoint cell, bool extended) = 0;
    virtual void PlayBlockFishMove(const ZKRenderFishFlight& flight) = 0;
    virtual void PlayCandyLightningSphere(ZKGridPoint cell, float duration) = 0;
    virtual void PlayBlockCandyLightning(ZKGridPoint from, ZKGridPoint to) = 0;
    virtual void PlayCandyLightningHit(ZKGridPoint cell) = 0;
    virtual void PlayTambourineSphere(ZKGridPoint cell, float duration) = 0;
    virtual void PlayTambourineLightning(ZKGridPoint from, ZKGridPoint to) = 0;
    virtual void PlayTambourineHit(ZKGridPoint cell) = 0;
    // The board's shock waves, which push the blocks around a cell, and
    // its pulse or quake.
    virtual void PlayShockWave(ZKGridPoint cell, ZKVirtualShockShape shape, bool extended) = 0;
    virtual void PlayDiagonalShockWave(ZKGridPoint cell) = 0;
    virtual void PlayBoardAnimation(ZKRenderBoardAnimation animation) = 0;

    // Specials merged into each other.
    virtual void PlayDiamondBombBoom(ZKBlockColor color, ZKGridPoint cell) = 0;
    // The stripe bomb and the diamond bomb of a merge, each drawn with its
    // colour (None: the colourless sprite).
    virtual void PlayStripeBombMerge(ZKGridPoint cell, ZKRenderSprite first, ZKRenderSprite second) = 0;
    virtual void PlayBlockBoomBigCandy(ZKGridPoint cell) = 0;
    // A big candy's own burst over its four cells, from its top-left one.
    virtual void PlayBigCandyDestroy(ZKGridPoint topLeft) = 0;

    // Bomb gimmicks and black blocks going off.
    virtual void PlayWingBombBoom(ZKGridPoint cell) = 0;
    virtual void PlayDiamondBombBoomSmall(ZKBlockColor color, ZKGridPoint cell) = 0;
    virtual void PlayBlackBlockBoom(std::string_view sprite, ZKGridPoint cell, bool listed) = 0;

    // Moving gimmicks: walks, balloons, trains, cars, and the blocks carried
    // into dryers and lock boxes. Cells without the road's object skip the
    // road calls.
    // A cell's world position, through the board's coordinate mapper.
    virtual ZKFloatPoint CellToWorld(ZKGridPoint cell) const = 0;
    // The side beyond a moving walk's end (or its start) at the cell.
    virtual ZKMovingWalkFarType GetMovingWalkFarType(ZKGridPoint cell, bool end) const = 0;
    // A balloon coming in from below the board, before its own block shows.
    virtual void PlayDummyBalloon(ZKBlockColor color, ZKBlockType type, ZKGridPoint to, ZKGridPoint from,
                                  ZKRenderAnimationState wingBomb) = 0;
    virtual void SetRailOn(ZKRenderRoad road, ZKGridPoint cell, bool on) = 0;
    // Redraws the rail of a lit road cell from its neighbours.
    virtual void RefreshRail(ZKRenderRoad road, ZKGridPoint cell) = 0;
    // The cell the road object of the cell leads on to; none without one.
    virtual ZKGridPoint GetRoadNextCell(ZKRenderRoad road, ZKGridPoint cell) const = 0;
    // The floor of a cell the vehicle has left behind shows again, its rail
    // drawn as the road's first piece toward the side.
    virtual void ShowRoadFloor(ZKRenderRoad road, ZKGridPoint cell, ZKRoadDirection side) = 0;
    // The rail sprites of the cell go off and its floor plays the animation;
    // answers the animation's length, or below 0 without a road object.
    virtual float PlayRoadFloor(ZKRenderRoad road, ZKGridPoint cell, ZKRoadFloorAnimation animation) = 0;
    virtual void HideRoadObject(ZKRenderRoad road, ZKGridPoint cell) = 0;
    virtual void PlayKeyMoveToCar(ZKGridPoint from, ZKGridPoint to, float duration) = 0;
    // A block of the colour flies into a dryer; answers the flight's time
    // (0 when it plays nothing).
    virtual float PlayMoveToDryer(ZKBlockColor color, ZKGridPoint from, ZKGridPoint to) = 0;
    virtual void PlayLockKeyMoveToLockBox(ZKGridPoint from, ZKFloatPoint to, std::string_view sprite,
                                          float duration) = 0;
    virtual void PlayLockBoxHit(ZKFloatPoint at) = 0;
    // Gimmick hits and changes, cell layers, clocks, ovens, flips and
    // cannons (ZKRenderGimmickPortTypes.h). An effect that flies answers its
    // flight time, 0 with effects off; one with a completion call runs it
    // when it has played out, at once with effects off.
    virtual float PlayGimmickEffect(const ZKGimmickEffectCall& call) = 0;
    virtual void PlayGimmickEffect(const ZKGimmickEffectCall& call, ZKRenderCompletion done) = 0;
    // The cell views; false outside the board.
    virtual bool GetCellView(ZKGridPoint cell, ZKRenderCellView& view) const = 0;
    virtual void DecCellHp(ZKGridPoint cell) = 0;
    virtual void SetCellInfo(ZKGridPoint cell, ZKCellFloor floor, int32_t value) = 0;
    virtual void HideCellTypeObject(ZKGridPoint cell, ZKCellTypeObject object) = 0;
    virtual void SetCellJam(ZKGridPoint cell) = 0;
    // Shows the walls left on the cell, or hides its wall object when none is.
    virtual void SetCellWalls(ZKGridPoint cell, ZKCellWall walls) = 0;
    virtual ZKFloatPoint GetWallSpritePosition(ZKGridPoint cell, ZKCellWall removed) const = 0;
    // The board view and its redraws.
    virtual bool HasBoardView() const = 0;
    virtual void RefreshBoard(const ZKBoardRefreshCall& call) = 0;
    // Row by row over the rectangle (upper bounds excluded); an empty name
    // for a cell without a grass sprite.
    virtual void GetCellGrassSpriteNames(int x0, int x1, int y0, int y1, std::vector<std::string>& names) const = 0;
    virtual int32_t GetHiddenLineCount() const = 0;
    // The HUD: where flights end, and the values they land.
    virtual ZKFloatPoint GetHudPosition(ZKHudPlace place, int32_t index) const = 0;
    virtual void ChangeHud(ZKHudChange change, int32_t target, int32_t amount) = 0;
    // ---- Flights to the HUD (missions, actors, carpets, gold, grade points) ----
    // The puff where a collected block leaves the board; Second: the harp's.
    virtual void PlayMissionMoveStart(const ZKRenderBoardPoint& at, ZKFloatPoint offset, float scale,
                                      bool second) = 0;
    // Plays the flight and answers its seconds; 0 when nothing is shown
    // (effects off, or no icon to fly to).
    virtual float PlayFlight(const ZKRenderFlight& flight) = 0;
    // What a landing changes; out-of-range indices and unknown players are
    // ignored by the HUD.
    virtual void IncMissionIconCount(int32_t missionIndex) = 0;
    virtual void IncMissionIconMaxCount(int32_t missionIndex) = 0;
    virtual void IncCurtainMissionIconCount(int32_t carpetId, int32_t iconIndex) = 0;
    virtual void AddSkillCollectCount(int32_t playerId, int32_t amount) = 0;
    virtual void IncHP(int32_t playerId, int32_t amount) = 0;
    virtual void DecHP(int32_t playerId, int32_t amount) = 0;
    virtual void AddRewardGold(int32_t gold) = 0;
    virtual void AddGradePoints(int64_t points) = 0;
    // The Merge Match values the block process reports as they change: the
    // board's points, and the best merge level with the gold it has paid.
    virtual void SetGradePoint(int64_t /*points*/) {}
    virtual void UpdateMergeMatchGoldGroup(int32_t /*level*/, int64_t /*gold*/) {}
    // The score pop-up at the reward-gold counter; its seconds.
    virtual float PlayAddScoreDirect(int32_t points) = 0;
    // The quest's progress since its last notice, and whether it completes it.
    virtual void PlayQuestAddValue(uint32_t questUid, ZKGridPoint cell, int32_t value, bool completes) = 0;
    virtual void ShowTalkBalloon(uint32_t textId) = 0;
    // An animal's own picture on its cell, hidden once it has flown.
    virtual void HideCellAnimal(ZKGridPoint cell) = 0;
    // Where one piece of a box or bottle is drawn, in cells; false when the
    // block shows no such piece.
    virtual bool GetBlockPiecePosition(uint32_t uid, int32_t piece, ZKFloatPoint& at) const = 0;
    // A carpet cleared: its bursts at its first icon and its fold over the
    // seconds; then it is hidden.
    virtual void PlayCurtainClear(int32_t carpetId, float seconds) = 0;
    virtual void HideCurtain(int32_t carpetId) = 0;

    // ---- Directs: turns, warnings, ends and starts ----
    // The actor whose turn it is; false when there is none.
    virtual bool GetCurrentActor(ZKRenderActor& actor) const = 0;
    virtual bool IsWinByGiveup() const = 0;
    virtual void PlayChangeTurnAnim(int32_t actorId) = 0;
    // Supply images outside rows first..end fade in, those inside fade out
    // (hideAll: every one fades out); first -1: the whole board.
    virtual void ShowAndHideSupplyImageAll(int32_t firstRow, int32_t endRow, float seconds, bool hideAll) = 0;
    virtual void PlayImpossibleSwapWarning(ZKGridPoint cell, bool wall) = 0;
    virtual void PlayImpossibleSelectWarning(ZKGridPoint cell) = 0;
    virtual void PlayNotMatchForceGameEnd() = 0;
    virtual void PlayGameEnd(ZKRenderGameEnd end) = 0;
    // The start banners; each answers its seconds.
    virtual float PlayPvpStartDirect(bool lockStartInput) = 0;
    virtual float PlayStageStartDirect(const std::vector<uint32_t>& missionUids, bool lockStartInput) = 0;
    virtual void SetActiveStartGameLocker(bool on) = 0;
    virtual void SetActiveUserIconAll(bool on) = 0;
    virtual void SetActiveMissionIconAll(bool on) = 0;
    virtual void PlayMakeSpecialBlockExplain(int32_t pattern, ZKFloatPoint centre, bool horizontal) = 0;
    // A tall board's scroll: the supply images, the backgrounds above and
    // below the window, the cells shown, the board's scroll tween (it
    // answers the tween's seconds) and the cells' colour fade.
    virtual bool IsExistSupplyImage() const = 0;
    virtual void HideSupplyImageAll(float seconds) = 0;
    virtual void ShowSupplyImageAll(float seconds) = 0;
    virtual void SetActiveMultiLineBGTop(bool on) = 0;
    virtual void SetActiveMultiLineBGBottom(bool on) = 0;
    virtual void UpdateCellActive(int32_t topRow, int32_t bottomRow) = 0;
    // The board stands rows below its centred place (its supply images
    // hidden) until a scroll brings it back.
    virtual void SettingForMultiRoundMoveToStart(float rows) = 0;
    virtual float PlayMultiRoundBoardDirect(const ZKCurve& curve, float seconds) = 0;
    virtual void MovingCellGradientColor() = 0;
    virtual void UpdateCellGradientColor(int32_t left, int32_t right, int32_t top, int32_t bottom) = 0;

    // ---- Directs: actors and skills ----
    // Where a panel, icon or the opponent's centre is, in cells (the zero
    // point when it cannot be found); never a block target.
    virtual ZKFloatPoint GetDirectPosition(bool enemy, uint32_t skillUid, ZKDirectTarget target) const = 0;
    // The distance on screen between two such points (what a flight's
    // speed is measured in).
    virtual float GetDirectDistance(ZKFloatPoint from, ZKFloatPoint to) const = 0;
    virtual bool IsEnemyActor(int32_t actorId) const = 0;
    virtual void PlaySkillNormal(const ZKRenderSkillPlay& play) = 0;
    virtual void PlaySkillMoveTarget(const ZKRenderSkillPlay& play) = 0;
    virtual void PlaySkillMoveTargetCurve(const ZKRenderSkillPlay& play) = 0;
    virtual void PlaySkillThunder(const ZKRenderSkillPlay& play, bool second) = 0;
    virtual void PlaySkillPaletteMoveTarget(const ZKRenderSkillPlay& play) = 0;
    // A skill's typed effect at its exact point in cells (a midpoint, a
    // panel), never snapped to a cell: a block's burst (BlockDestroy; value:
    // its size), a boom, a stripe, a lightning hit or a sphere (value: its
    // seconds). Other effects have calls of their own.
    virtual void PlaySkillEffect(ZKSkillDirectEffect effect, ZKBlockColor color, ZKFloatPoint at, float value) = 0;
    virtual void PlaySmoke(ZKFloatPoint at) = 0;
    virtual void PlaySkillBlockChangeComplete(ZKFloatPoint at) = 0;
    virtual void PlaySkillSound(int32_t soundId, float delay) = 0;
    // A side's skill got ready: its picture flies from the panel's portrait
    // to its skill icon (HUD places, as they are on screen); nothing waits.
    virtual void PlayReadyForActiveSkill(ZKFloatPoint from, ZKFloatPoint to) = 0;
    virtual void PlayBlockFishUpgradeBooster() = 0;
    virtual void PlaySkillFinger(ZKFloatPoint from, ZKFloatPoint to, bool enemy, float seconds) = 0;
    virtual void PlaySkillAutoSwapUpward(ZKFloatPoint at, bool enemy) = 0;
    // The broom over the block it sweeps: the block's way (its move steps, a
    // step every secondsPerStep) for seconds.
    virtual void PlaySkillBroomStickFollower(uint32_t uid, const std::vector<ZKBlockMoveStep>& steps,
                                             float secondsPerStep, float seconds) = 0;
    // The board's spin: the effect, the view's tween (restart, its factor
    // 0..1 and angle in degrees, back to upright) and the cells' own angle.
    virtual void PlaySkillRotateBoard() = 0;
    virtual void PlayRotationBoardDirect() = 0;
    virtual float GetBoardRotationTweenFactor() const = 0;
    virtual float GetBoardRotationRotateZ() const = 0;
    virtual void ResetRotationBoardTransform() = 0;
    virtual void SetCellRotateZ(float degrees) = 0;
};

// The kind port of a play, or none.
ZKIRenderKindPort* ZKRenderKindPortOf(const ZKRenderServices& services);
