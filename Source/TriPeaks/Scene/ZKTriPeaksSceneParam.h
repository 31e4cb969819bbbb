#pragma once

#include "ZKSceneChangeArgs.h"
#include "ZKTriPeaksStageStartInfo.h"

// What the lobby hands the TriPeaks scene: the stage to play.
class ZKTriPeaksSceneParam final : public ZKSceneChangeArgs
{
public:
    ZKTriPeaksStageStartInfo StartInfo;
    // The characters' background fades in once the play has started.
    bool BackgroundFade = false;
};

#include "ZKUIMessages.h"

// Starts a stage again inside the running TriPeaks scene.
struct ZKStartStageImmediateTripeaksMessage final : ZKUIMessageOf<ZKMessageKind::StartStageImmediateTripeaks>
{
    ZKTriPeaksStageStartInfo StartInfo;
};
