#pragma once

#include "ZKIngameEffectManager.h"

#include <string_view>

struct ZKSkillDirectSequenceInfoData;

// The gimmicks' flights and changes, the line decreasers' lightning, the
// skills' directs and the score label, each played through a manager: what
// a flight's play returns is the seconds until it lands (0 when nothing
// flies), what a timed effect's play returns is the seconds it shows.
namespace ZKEffectBoardPlays
{
using Vector3 = engine::Vector3;

// ---- gimmick flights

// The fish flies in perspective in its block's colour, sounding as it sets
// off whether effects are on or off, and lands as the bee does.
float PlayFishMoveTarget(ZKIngameEffectManager& m, Vector3 from, Vector3 to, float duration,
                         ZKBlockColor color);
// The bee flies in perspective and lands in a puff of smoke with the
// fish's landing sound.
float PlayBeeMoveTarget(ZKIngameEffectManager& m, Vector3 from, Vector3 to, float duration);
// The firecracker swings to one side of its run: the side its vertical
// direction gives when it starts near a board edge and flies steeply away
// from it, else a random one.
float PlayFirecrackerMoveTarget(ZKIngameEffectManager& m, Vector3 from, Vector3 to, float duration);
// Whether the firecracker's swing goes to its right; draws only when the
// rule leaves it open.
bool FirecrackerSwingsRight(ZKIngameEffectManager& m, Vector3 from, Vector3 to);
// The straight shots (heart ring, cannon and special cannon, ice brick):
// they land 0.1 s before the given time, but never take less than 0.1 s.
// Each but the ice brick sounds as it sets off.
float PlayLinearMoveTarget(ZKIngameEffectManager& m, ZKIngameEffectKind kind, Vector3 from, Vector3 to,
                           float duration);
// A perspective flight for the given time (the keys to their car and lock
// box, the rabbit candy): 0 flies a second, as every perspective flight.
// It shows the given picture when it has both names, else its clip's.
float PlayPerspectiveMoveTarget(ZKIngameEffectManager& m, ZKIngameEffectKind kind, Vector3 from, Vector3 to,
                                float duration, std::string_view atlas = {}, std::string_view sprite = {});
// A flight for exactly the given time (the red brick, with its sound).
float PlayTimedMoveTarget(ZKIngameEffectManager& m, ZKIngameEffectKind kind, Vector3 from, Vector3 to,
                          float duration);
// The flocks and the light bottle fly in perspective after the bee's show
// delay: their time grows with the distance by the game tuning; each lands
// in the mission end burst.
float PlayFlockMoveTarget(ZKIngameEffectManager& m, ZKIngameEffectKind kind, Vector3 from, Vector3 to);
// A skill's collected block to the actor's gauge.
float PlaySkillCollectMoveTarget(ZKIngameEffectManager& m, Vector3 from, Vector3 to, ZKBlockColor color);

// ---- line decreasers: each lasts its given time and 0.1 s more

// The times a sprite sheet runs in the given seconds, one run per perCycle
// seconds: the nearest whole number (a half to the even one), at least 1.
int32_t SheetCycles(float seconds, float perCycle);
float PlayDecreaserFocus(ZKIngameEffectManager& m, Vector3 at, float duration);
// Lightning from the decreaser up or down to the bar's height.
float PlayDecreaserMoveToLine(ZKIngameEffectManager& m, Vector3 at, Vector3 bar, float duration);
float PlayDecreaserLineLight(ZKIngameEffectManager& m, Vector3 bar, float duration);

// ---- other gimmicks

// The dryer's blast turned the way its direction value points (0, 1, 2;
// any other value unturned).
float PlayDryer(ZKIngameEffectManager& m, Vector3 at, int32_t direction, ZKBlockColor color);
float DryerAngle(int32_t direction);
// A copy of a balloon block: waits, floats to its next cell (or up and
// away when hiding) in the tuning's time, and ends after its end delay.
float PlayDummyBalloon(ZKIngameEffectManager& m, ZKBlockColor color, Vector3 from, Vector3 to, bool hide);

// ---- skills: the caller waits the info's own time

struct SkillPlay
{
    const ZKSkillDirectSequenceInfoData* Info = nullptr;
    Vector3 From;
    Vector3 To;
    float Duration = 0.0f;
    ZKBlockColor Color = ZKBlockColor::None;
    // The curved move's side: false bows to the left of its run, true to the right.
    bool Flip = false;
};
float PlaySkillMoveTarget(ZKIngameEffectManager& m, const SkillPlay& play);
float PlaySkillPaletteMoveTarget(ZKIngameEffectManager& m, const SkillPlay& play);
float PlaySkillMoveTargetCurve(ZKIngameEffectManager& m, const SkillPlay& play);
// The bolt lies on the target, along the run.
float PlaySkillThunder(ZKIngameEffectManager& m, const SkillPlay& play, bool second);
// Lasts the given time, or its clip's when that is longer.
float PlaySkillNormal(ZKIngameEffectManager& m, const SkillPlay& play);
float PlaySkillBlockChangeComplete(ZKIngameEffectManager& m, Vector3 at);
// The finger slides from the swap's block to the other one, and shows, for
// the swap's time.
float PlaySkillFinger(ZKIngameEffectManager& m, ZKIngameEffectKind kind, Vector3 from, Vector3 to, float duration);

// ---- goods and score

// The added score above the board, kept inside its width; 1.7 s.
float PlayAddScoreDirect(ZKIngameEffectManager& m, Vector3 at);
} // namespace ZKEffectBoardPlays
