#pragma once

#include "ZKBoardTypes.h"
#include "ZKFloatPoint.h"
#include "ZKGridPoint.h"
#include "ZKRenderGimmickPortTypes.h"
#include "ZKRenderProcessor.h"

#include <cstdint>
#include <memory>
#include <vector>

class ZKBlockRecord;
class ZKIRenderKindPort;

// Work that outlives its processor (a flight's landing, a routine's later
// steps, an effect's completion call): the values it needs, copied, in a
// slot of the processor's own. A slot is its work's until the work has run
// out, so two of them in the air never share one; slots are reused, and
// made only when every one is in use.
struct ZKRenderLanding
{
    using Body = void (*)(ZKRenderLanding& landing);

    ZKRenderServices Services;
    ZKIRenderKindPort* Port = nullptr;
    Body Run = nullptr;
    ZKGridPoint Cell = ZKGridPoint::None();
    ZKGridPoint To = ZKGridPoint::None();
    ZKFloatPoint At;
    ZKBlockColor Color = ZKBlockColor::None;
    uint32_t Uid = 0;
    int32_t Target = 0;
    int32_t Amount = 0;
    float Seconds = 0.0f;
    bool Flag = false;
    // A block record of the slot's own (a copy), released when the work ends.
    ZKBlockRecord* Record = nullptr;
    bool InUse = false;
    // Cut off: the remaining steps run at once.
    bool Cutting = false;
    // Counts the works the slot has held.
    uint32_t Ticket = 0;

    // Runs the body; the slot is free again unless the body went on with a
    // further step (Then).
    static void Land(void* landing);
    // The presentation is cut off before the work ran out: its remaining
    // steps run at once, without their sounds, so what they change on the
    // HUD still lands.
    static void Cut(void* landing);
    // The next step of the same work after the seconds, on the routine host
    // (at once without one, or once the work is cut off).
    void Then(float seconds, Body next);
    // The work as an effect's completion: held on the routine host until
    // the effect calls, and cut with the host like any other landing. A
    // call that comes after the cut does nothing.
    ZKRenderCompletion AsCompletion();

private:
    static void Completed(void* landing, uint32_t ticket);
};

class ZKRenderLandings
{
public:
    // A free slot with the play's services and kind port, the rest cleared.
    ZKRenderLanding& Take(const ZKRenderServices& services, ZKIRenderKindPort* port);
    size_t InUse() const;

private:
    std::vector<std::unique_ptr<ZKRenderLanding>> m_slots;
};

// A tuning time as a wait: below 0 or not a number waits nothing.
float ZKRenderWait(float seconds);
