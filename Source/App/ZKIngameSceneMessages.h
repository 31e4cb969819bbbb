#pragma once

#include "ZKGridPoint.h"
#include "ZKIngameStartInfo.h"
#include "ZKUIMessage.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// The scene messages the in-game scene hears on the global bus, by id.
enum class ZKIngameSceneMessageId : int32_t
{
    EndStage = 1,
    StartStageImmediate = 3,
    StartStoryTelling = 11,
    EndStoryTelling = 12,
    TutorialFocusBlock = 19,
    GoldShopBuySuccess = 22,
    SkipTutorial = 26,
};

template <ZKIngameSceneMessageId Id> class ZKIngameSceneMessage : public ZKUIMessage
{
public:
    ZKIngameSceneMessage() : ZKUIMessage(static_cast<int32_t>(Id)) {}
};

// Leaves the stage.
class ZKEndStageUIMessage final : public ZKIngameSceneMessage<ZKIngameSceneMessageId::EndStage>
{
public:
    bool WaitForLoading = false; // leave once the loading screen has gone
    bool IsWin = false;
    bool IsMergeMatch = false;
};

// Plays again at once inside the scene.
class ZKStartStageImmediateMessage final
    : public ZKIngameSceneMessage<ZKIngameSceneMessageId::StartStageImmediate>
{
public:
    bool IsRetry = false;
    bool KeepViews = false;
    std::optional<ZKIngameStartInfo> StartInfo; // none: back to the field as a loss
};

template <ZKIngameSceneMessageId Id> class ZKStoryTellingMessage final : public ZKIngameSceneMessage<Id>
{
public:
    float Duration = 0.0f; // seconds
};
using ZKStartStoryTellingMessage = ZKStoryTellingMessage<ZKIngameSceneMessageId::StartStoryTelling>;
using ZKEndStoryTellingMessage = ZKStoryTellingMessage<ZKIngameSceneMessageId::EndStoryTelling>;

class ZKTutorialFocusBlockMessage final
    : public ZKIngameSceneMessage<ZKIngameSceneMessageId::TutorialFocusBlock>
{
public:
    bool On = false;
    bool Raise = false;
    std::vector<ZKGridPoint> Points;
    float Delay = 0.0f; // seconds
};

class ZKGoldShopBuySuccessMessage final
    : public ZKIngameSceneMessage<ZKIngameSceneMessageId::GoldShopBuySuccess>
{
public:
    // (item uid, count) of every bought goods entry; none: nothing was bought.
    std::optional<std::vector<std::pair<uint32_t, int32_t>>> BoughtItems;
};

class ZKSkipTutorialMessage final : public ZKIngameSceneMessage<ZKIngameSceneMessageId::SkipTutorial>
{
public:
    uint32_t TutorialUid = 0;
};
