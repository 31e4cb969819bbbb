#pragma once

#include "ZKIngameEnums.h"
#include "ZKStageEnums.h"

#include <array>
#include <cstdint>
#include <vector>

struct ZKIngameStartInfo;
class ZKContentsCommonCategory;
class ZKIngameInfoData;

// The flow's half of a play's state: what the turn machine, the result and
// the play record read beside the board's ZKIngameInfoData. One record lives
// as long as the context and is reset for every play.
class ZKIngamePlayState final
{
public:
    ZKIngameGameKind GameKind = ZKIngameGameKind::Normal;
    ZKIngamePlayKind PlayKind = ZKIngamePlayKind::Normal_Level;
    ZKStageType StageType = ZKStageType::Normal;
    bool IsInfinite = false;
    bool IsBotMatch = false;
    bool IsDebugStart = false;
    int64_t StageVersion = 0;
    int32_t StartMoveTurn = 0;
    int32_t RevivalTurnBonus = 0;
    int32_t RevivalCount = 0;
    ZKStageRule StageRule = ZKStageRule::None;
    int32_t StageRuleValue = 0;
    std::vector<int32_t> SubRandomSeeds;

    // Assist chances of new blocks: a base and a step per combo.
    float ReFulldownRate = 0.0f;
    float ReFulldownRateFactor = 0.0f;
    float DropMatchingCheckRate = 0.0f;
    float DropMatchingCheckRateFactor = 0.0f;
    float FinishTimeDropMatchingCheckRate = 0.0f;
    float FinishTimeDropMatchingCheckRateFactor = 0.0f;

    bool IsClear = false;
    bool IsDraw = false;
    bool IsGiveUp = false;
    bool BoostsUsed = false;
    bool CanSaveLastStage = true;
    bool FinishTimeDirectDone = false;
    bool IsBlockSelectMode = false;
    // The few-turns-left warning shows once per play.
    bool RemainTurnWarningShown = false;
    bool InitialFillDone = false;
    // Game seconds since the play was set up: what the idle hint and the
    // fall-arrow wave time themselves by.
    double PlayTime = 0.0;
    // When the fall-arrow wave last played over the board.
    double LastFallArrowTime = 0.0;
    int32_t BestCombo = 0;
    int32_t FallDownCount = 0;
    uint32_t TotalFallDownCount = 0;
    // The points of a block loop where a swap made during its cascade is
    // replayed, counted from the loop's start: one before each match pass,
    // whether or not its fall moved anything, and one when the loop has
    // finished. The fall count alone names some points twice; a count over
    // the whole play outgrows the record's byte.
    uint32_t SwapPointCount = 0;
    // Block steps that did work over the whole play: the cascades a
    // simulation reports.
    int64_t BlockSteps = 0;
    int32_t Gold = 0;
    // Consume items used in the play, by their slot in the actor's list.
    std::array<int32_t, 3> ItemSlotUseCount{};

    void Reset();
    // Fills both records from a start info: the flow's fields here, the
    // board's (actors, turns, missions, seeds, assist rates) in info.
    void Init(const ZKIngameStartInfo& start, ZKStageType stageType, ZKIngameInfoData& info);

    // The new-block assist chance of the kind for the current combo; the
    // special-block assist is off in the finish phase.
    enum class AssistKind
    {
        MatchingBlock,
        PossibleSpecial,
    };
    float GetAssistRate(AssistKind kind, int32_t combo, bool finishTime) const;

    static ZKIngamePlayKind PlayKindOf(ZKIngameGameKind kind, bool isInfinite);
    // The gold a clear of a stage of this type pays, from the contents
    // table (none: 0).
    int32_t GetClearRewardGold(const ZKContentsCommonCategory* common) const;
};
