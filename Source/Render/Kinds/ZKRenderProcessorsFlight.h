#pragma once

// Included by ZKRenderProcessors.h, which names each class to its kind.

#include "ZKRenderKindPort.h"
#include "ZKRenderKindProcessor.h"
#include "ZKRenderLanding.h"

#include <memory>
#include <vector>

class ZKIRenderSoundPort;
class ZKIngameInfoData;

// What a flight changes on the HUD when it lands. The logic has counted
// it already; the HUD shows it only now.
struct ZKRenderHudLanding
{
    enum class What : int32_t
    {
        None,
        MissionIcon, // index; Raise false: the target was complete, nothing rises
        CarpetIcon,  // owner carpet, index
        SkillGauge,  // owner player, amount
        Heal,        // owner player, amount
        Damage,      // owner player, amount
        RewardGold,  // amount
        GradePoints, // amount, then the score pop-up
    };
    What Kind = What::None;
    int32_t Index = -1;
    int32_t Owner = 0;
    int32_t Amount = 0;
    bool Raise = true;
};

// The landing a record of a flight kind carries, read from its fields;
// false for the other kinds.
bool ZKRenderHudLandingOf(const ZKRenderData& record, ZKRenderHudLanding& landing);

// Kinds whose records change the HUD when they land.
bool ZKRenderHasLanding(ZKRenderKind kind);
// The gimmick, cell-layer and vehicle kinds among them: their change reaches
// the HUD on the way (a landing, a later step, the goal), so a processor cut
// off before it handed the change on still owes it.
bool ZKRenderLandsWhenCut(ZKRenderKind kind);

// A record the presentation will not play (cut off, or dropped while the
// play skips its presentation) shows its HUD change at once, without its
// flight, sound or busy counter: the screen ends on the values of a watched
// play. False when the kind changes nothing on the HUD.
bool ZKRenderLandAtOnce(const ZKRenderData& record, const ZKRenderServices& services);

// The flight model: a processor plays its start effect and flight, raises
// the flight's busy counter and leaves its landing to a routine that runs
// when the flight's own seconds have passed; it finishes at once.
class ZKRenderFlightProcessor : public ZKRenderKindProcessor
{
protected:
    void Update() override { Finish(); }
    void End() override {}

    float PlayFlight(const ZKRenderFlight& flight) const;
    void PlayStart(const ZKRenderBoardPoint& at, float scale = 1.0f, ZKFloatPoint offset = {},
                   bool second = false) const;
    // Raises the landing's counter and lands after the seconds; without a
    // routine host it lands at once.
    void StartLanding(const ZKRenderHudLanding& landing, float seconds);
    // The flight, then the record's landing after the flight's seconds.
    void Fly(const ZKRenderData& data, const ZKRenderFlight& flight);
    void FlyToActor(const ZKRenderData& data, ZKRenderFlightEnd end);
    void FlyVehicle(const ZKRenderData& data, ZKRenderFlightLook look);

private:
    struct Slot
    {
        ZKRenderHudLanding Landing;
        ZKIRenderKindPort* Port = nullptr;
        ZKIRenderSoundPort* Sound = nullptr;
        ZKIngameInfoData* Info = nullptr;
        ZKRenderRoutineHost* Routines = nullptr;
        bool PopUp = false; // the grade points landed; the pop-up runs
        bool InUse = false;
    };
    static void LandSlot(void* slot);
    static void CutSlot(void* slot);
    static void Free(Slot& slot);
    // Landings outlive the processor's run; a slot is its landing's until
    // it lands or is cut (slots are reused, made when all are taken).
    std::vector<std::unique_ptr<Slot>> m_slots;
};

// A collected block flies to its mission icon; a block whose target is
// complete shows only its start puff (a lady bug flies anyway).
class ZKRenderProcessor_MoveTargetMissionBlock final : public ZKRenderFlightProcessor
{
protected:
    bool Begin(ZKRenderData& data) override;
};
ZK_RENDER_PROCESSOR_OF(MoveTargetMissionBlock, ZKRenderProcessor_MoveTargetMissionBlock)

// The puzzle mode's single target: every block flies as itself.
class ZKRenderProcessor_MoveTargetMissionPuzzleContentsBlock final : public ZKRenderFlightProcessor
{
protected:
    bool Begin(ZKRenderData& data) override;
};
ZK_RENDER_PROCESSOR_OF(MoveTargetMissionPuzzleContentsBlock,
                       ZKRenderProcessor_MoveTargetMissionPuzzleContentsBlock)

// An animal, a frog or a car that reached its goal, and single pieces of a
// cookie box, a light bottle and a 3x3 light, fly to their mission icon.
#define ZK_RENDER_FLIGHT_PROCESSOR(kind)                                                                     \
    class ZKRenderProcessor_##kind final : public ZKRenderFlightProcessor                                    \
    {                                                                                                        \
    protected:                                                                                               \
        bool Begin(ZKRenderData& data) override;                                                             \
    };                                                                                                       \
    ZK_RENDER_PROCESSOR_OF(kind, ZKRenderProcessor_##kind)

// The animal's picture leaves its cell after the block tuning's show delay,
// on a routine of its own beside the landing (so also for a flight of 0 s).
class ZKRenderProcessor_MoveTargetMissionAnimal final : public ZKRenderFlightProcessor
{
protected:
    bool Begin(ZKRenderData& data) override;

private:
    static void HideCell(ZKRenderLanding& hide);
    ZKRenderLandings m_hides;
};
ZK_RENDER_PROCESSOR_OF(MoveTargetMissionAnimal, ZKRenderProcessor_MoveTargetMissionAnimal)
ZK_RENDER_FLIGHT_PROCESSOR(MoveTargetMissionTrain)
ZK_RENDER_FLIGHT_PROCESSOR(MoveTargetMissionCar)
ZK_RENDER_FLIGHT_PROCESSOR(MoveTargetMissionCookieBox2x2)
ZK_RENDER_FLIGHT_PROCESSOR(MoveTargetMissionLightBottle)
ZK_RENDER_FLIGHT_PROCESSOR(MoveTargetMissionLight3x3)
// PvP: a heart fills its actor's gauge, a potion heals it, any other block
// hits the opponent.
ZK_RENDER_FLIGHT_PROCESSOR(MoveTargetSkillCollectBlock)
ZK_RENDER_FLIGHT_PROCESSOR(MoveTargetHealBlock)
ZK_RENDER_FLIGHT_PROCESSOR(MoveTargetAttackBlock)
// A block's colour flies to its carpet's icon on the board.
ZK_RENDER_FLIGHT_PROCESSOR(MoveToCarpetMission)
// A required count of a mission icon rises (no flight).
ZK_RENDER_FLIGHT_PROCESSOR(IncMaxMissionCount)

// A carpet whose missions are all met folds away over its lines' time.
class ZKRenderProcessor_CompleteCarpetMission final : public ZKRenderKindProcessor
{
public:
    // Cut off while it folds: the carpet is hidden at once.
    void Cut() override;

protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override;
    void End() override {}

private:
    void Hide();
    int32_t m_carpet = 0;
    float m_remain = 0.0f;
    bool m_hidden = false;
};
ZK_RENDER_PROCESSOR_OF(CompleteCarpetMission, ZKRenderProcessor_CompleteCarpetMission)

// Kinds that show their change in their first step, a frame after they
// start: quest progress, gold and Merge Match points flying to the HUD,
// grade points, and the grade-point talk balloon. A record cut off before
// that step still lands at once.
class ZKRenderFirstStepFlight : public ZKRenderFlightProcessor
{
public:
    // Cut off before the first step: the change lands at once.
    void Cut() override;

protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override;
    virtual void Show(const ZKRenderData& data) = 0;

private:
    bool m_played = false;
};

#define ZK_RENDER_FIRST_STEP_PROCESSOR(kind)                                                                 \
    class ZKRenderProcessor_##kind final : public ZKRenderFirstStepFlight                                    \
    {                                                                                                        \
    protected:                                                                                               \
        void Show(const ZKRenderData& data) override;                                                        \
    };                                                                                                       \
    ZK_RENDER_PROCESSOR_OF(kind, ZKRenderProcessor_##kind)

ZK_RENDER_FIRST_STEP_PROCESSOR(AddQuestValue)
ZK_RENDER_FIRST_STEP_PROCESSOR(MakeRewardGold)
ZK_RENDER_FIRST_STEP_PROCESSOR(AddMergeMatchGradePoint)
ZK_RENDER_FIRST_STEP_PROCESSOR(GradePointPlus)
ZK_RENDER_FIRST_STEP_PROCESSOR(GradePointAddDirect)

// The talk balloon's level of a grade-point total: the index of the last
// entry of the list not above it, -1 below the first.
int32_t ZKGradePointDirectLevel(const std::vector<int32_t>& list, int64_t total);

#undef ZK_RENDER_FLIGHT_PROCESSOR
#undef ZK_RENDER_FIRST_STEP_PROCESSOR
