#pragma once

#include "ZKGridPoint.h"
#include "ZKIngameStartInfo.h"
#include "ZKUIMessages.h"

#include <optional>
#include <vector>

// The scene messages the in-game scene hears on the global bus whose
// payloads carry in-game types; the others are in ZKUIMessages.h.

// Plays again at once inside the scene.
class ZKStartStageImmediateMessage final
    : public ZKUIMessageOf<ZKMessageKind::StartStageImmediate>
{
public:
    bool IsRetry = false;
    bool KeepViews = false;
    // The boosters the new try's entry pays for.
    std::vector<uint32_t> BoostIDList;
    uint32_t FreeBoostID = 0;
    std::optional<ZKIngameStartInfo> StartInfo; // none: back to the field as a loss
};

template <ZKMessageKind Id> class ZKStoryTellingMessage final : public ZKUIMessageOf<Id>
{
public:
    float Duration = 0.0f; // seconds
};
using ZKStartStoryTellingMessage = ZKStoryTellingMessage<ZKMessageKind::StartStoryTelling>;
using ZKEndStoryTellingMessage = ZKStoryTellingMessage<ZKMessageKind::EndStoryTelling>;

class ZKTutorialFocusBlockMessage final
    : public ZKUIMessageOf<ZKMessageKind::TutorialFocusBlock>
{
public:
    bool On = false;
    bool Raise = false;
    std::vector<ZKGridPoint> Points;
    float Delay = 0.0f; // seconds
};
