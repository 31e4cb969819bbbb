#pragma once

#include "ZKIngameEnums.h"
#include "ZKIngameLocalEntry.h"
#include "ZKStagePlayStats.h"
#include "ZKTutorialData.h"

#include "ZKAnalytics.h"

#include "engine/Result.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The contents requests a play sends when it ends, buys a revival or uses
// up a held item.
enum class ZKIngameRequestKind : int32_t
{
    ClearNormalStage_Level,
    ClearNormalStage_Infinite,
    ClearPuzzleStage_Level,
    ClearMergeMatch,
    FailedNormalStage_Level,
    FailedNormalStage_Infinite,
    FailedPuzzleStage_Level,
    FailedMergeMatch,
    RevivalNormalStage_Level,
    RevivalNormalStage_Infinite,
    ResultPvp,
    // A held item's owned use in a live play leaves the player's stock: the
    // item's uid.
    UseConsumeItem,
};

struct ZKIngameRequest
{
    ZKIngameRequest() = default;
    ZKIngameRequest(ZKIngameRequestKind kind, std::vector<int64_t> values) : Kind(kind), Values(std::move(values)) {}

    ZKIngameRequestKind Kind = ZKIngameRequestKind::ClearNormalStage_Level;
    // The request's values in their documented order.
    std::vector<int64_t> Values;
    // A clear's counters for quests and achievements.
    ZKStagePlayStats PlayStats;
};

struct ZKIngameResponse
{
    bool Success = false;
    int32_t ErrorCode = 0;
    // A PvP result's move of the season score (0 for a draw or a refusal).
    int64_t ScoreChange = 0;
};

// What leaving the in-game scene carries.
struct ZKEndStageMessage
{
    bool IsWin = false;
    // Leave through the scene's end routine: wait for the loading screen first.
    bool WaitForLoading = false;
    // Play the season's Merge Match level next (the Merge Match tutorial's end).
    bool RestartMergeMatch = false;
};

// Who is playing, as the in-play analytics events name it.
struct ZKIngameAppIdentity
{
    std::string AppVersion;
    std::string InstallerName;
    std::string InstallMode;
};

// What a play needs from the game around it: the request sender, the result
// and confirm popups, the end-stage message and the stored last stage. The
// app wires the real ones; headless plays and tests use ZKHeadlessIngameHost.
// Every callback may run at once or later, always on the play's thread.
class ZKIIngameHost
{
public:
    using ResponseCallback = std::function<void(const ZKIngameResponse&)>;
    using Callback = std::function<void()>;

    virtual ~ZKIIngameHost() = default;

    virtual void SendRequest(const ZKIngameRequest& request, ResponseCallback onResponse) = 0;
    virtual void SendEndStage(const ZKEndStageMessage& message) = 0;
    // The same stage again, as a retry; the give-up's flag asks the enter popup first.
    virtual void ReenterStage(bool retry) = 0;

    // Popups: each answer runs its callback once.
    virtual void ShowClearPopup(Callback onClose) = 0;
    virtual void ShowFailPopup(int32_t revivalTurns, Callback onRevive, Callback onGiveUp) = 0;
    // A failed puzzle: retry the stage or leave it.
    virtual void ShowPuzzleFailPopup(int32_t remainBlockCount, Callback onRetry, Callback onLeave) = 0;
    // The end of a PvP game, with the season score the result moved.
    virtual void ShowPvpResultPopup(bool isClear, int64_t scoreChange, Callback onClose) = 0;
    virtual void ShowConfirm(int32_t titleTextId, int32_t messageTextId, Callback onConfirm,
                             Callback onCancel) = 0;

    // The stored record of the stage in progress, for resuming it.
    virtual engine::Status SaveLastStage(ZKIngameGameKind kind, int32_t fieldLevel,
                                         const std::vector<uint8_t>& record) = 0;
    virtual void ClearLastStage() = 0;
    // The build a stored record is stamped with; another build refuses it.
    virtual int32_t GetAppBuildNumber() const = 0;

    // Turns one revival gives (the contents table's common value).
    virtual int32_t GetRevivalMoveTurn() const = 0;
    virtual ZKIngameAppIdentity GetAppIdentity() const = 0;
    virtual void LogEvent(std::string_view name, const ZKAnalytics::Parameters& parameters) = 0;
    // Whether a tutorial step runs over the play now; the idle hints keep
    // out of its way.
    virtual bool IsTutorialStepRunning() const { return false; }
    // The running step waits for this operation of the player.
    virtual bool IsTutorialWaitingFor(ZKTutorialCompleteType /*op*/) const { return false; }
    // The running step holds the turn: the board waits until it ends.
    virtual bool IsTutorialHoldingTurn() const { return false; }
    // The running step asks for the player's skill gauge full.
    virtual bool IsTutorialSkillFull() const { return false; }
    // The player did what a tutorial step may wait for (a swap, a skill or
    // item chosen or used, a special block set off).
    virtual void OnTutorialOperation(ZKTutorialCompleteType /*op*/, uint32_t /*value1*/, uint32_t /*value2*/) {}
    // The board waits for the player: a pending tutorial step can show now;
    // one that stops the board's effects waits until effectsIdle.
    virtual void OnTutorialInputReady(bool /*effectsIdle*/) {}
    // The consume item shop for an item of the play (the puzzle's own shop
    // in a puzzle play); onBought gets the player's count of it after a
    // purchase. None: nothing opens.
    virtual void OpenConsumeItemShop(uint32_t /*itemUid*/, bool /*puzzle*/, std::function<void(int32_t)> /*onBought*/) {}
    // What a consume item does, before its first use from that slot's
    // "seen" flag; onUse runs when the player takes its use button, a close
    // runs nothing. None: nothing opens.
    virtual void OpenConsumeItemExplain(uint32_t /*itemUid*/, ZKIngameLocalKind /*flag*/, Callback /*onUse*/) {}
    // The start presentation is over: the stage's start tutorials get ready,
    // and the tutorial due now (none: nullptr) says what the play starts with.
    virtual const ZKTutorialData* OnTutorialStageStart(uint32_t /*stageUid*/, bool /*resumed*/) { return nullptr; }
};
