#include "ZKSimPlayEntry.h"

#include "ZKHeadlessIngameHost.h"
#include "ZKHeadlessPresentation.h"
#include "ZKIngameContext.h"
#include "ZKIngameGameMode.h"
#include "ZKIngameMode_Simulation.h"

#include <string>

engine::Result<ZKSimPlayResult> ZKSimPlayEntry::Play(const ZKIngameStartInfo& start, int32_t seed) const
{
    ZKHeadlessIngameHost host;
    ZKHeadlessPresentation presentation;
    ZKIngameContext context;
    ZKIngameContext::Services services;
    services.Host = &host;
    services.Presentation = &presentation;
    services.Stages = &m_stages;
    services.AITable = m_ai;
    if (!context.Wire(services))
        return engine::MakeError("the in-game context could not be wired");
    context.SetModeFactory([](const ZKIngameStartInfo&)
                           { return std::make_unique<ZKIngameMode_Simulation>(); });
    if (auto st = context.SetupGame(start, seed); !st.ok())
        return st.error();
    if (!context.Start())
        return engine::MakeError("the play did not start");

    const ZKIngameFrame frame;
    int frames = 0;
    for (; frames < MaxFrames; ++frames)
    {
        const ZKIngameGameMode* mode = context.GetGameMode();
        if (mode == nullptr || mode->CurrentKind() == ZKIngameProcessKind::ResultGame)
            break;
        if (mode->CurrentKind() == ZKIngameProcessKind::None)
            return engine::MakeError("the play stopped before its result");
        if (context.GetInfo().Turn > MaxTurns)
            return engine::MakeError("no result after " + std::to_string(MaxTurns) + " turns");
        context.Update(frame);
    }
    if (frames == MaxFrames)
        return engine::MakeError("no result after " + std::to_string(MaxFrames) + " frames");
    if (context.GetFrameErrorCount() > 0)
        return engine::MakeError(std::to_string(context.GetFrameErrorCount()) +
                                 " frames failed (see the log)");

    ZKSimPlayResult result;
    result.IsClear = context.GetState().IsClear;
    result.TurnsUsed = context.GetInfo().Turn;
    result.Cascades = context.GetState().BlockSteps;
    const engine::Result<uint32_t> crc = context.GetBoard().ComputeChecksum();
    if (!crc.ok())
        return crc.error();
    result.BoardChecksum = *crc;
    for (const ZKMissionTarget& target : context.GetInfo().MissionTargets)
        result.Missions.push_back({target.TargetCount, target.CurrentCount});
    context.Release();
    return result;
}
